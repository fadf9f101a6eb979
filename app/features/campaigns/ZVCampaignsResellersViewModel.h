// ZVCampaignsResellersViewModel.h — the reseller-indication campaigns of the consultant (type
// "OBJECTIVE"), optionally of one cycle, and the filter screen's definitions built from the answer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/campaigns/ZVCampaignsResellersRequestStrategy.h"
#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

struct CampaignsResellersOrder {
    std::string field;
    std::string order;
    bool operator==(const CampaignsResellersOrder&) const = default;
};

class ZVCampaignsResellersViewModel final : public ZVViewModel,
                                            public std::enable_shared_from_this<ZVCampaignsResellersViewModel> {
public:
    static constexpr const char* kCampaignType = "OBJECTIVE";

    ZVCampaignsResellersViewModel();

    std::function<void()> onCampaignsDidLoad;
    std::function<void()> onCampaignsFilterFinished;
    std::function<void()> showError;
    std::optional<ZVUser> user;
    std::optional<ZVCampaignsResellers> campaignsResellers;
    std::string activeFilter;
    std::optional<CampaignsResellersOrder> activeOrder;
    std::shared_ptr<ZVRequestFilter> requestFilter;
    std::shared_ptr<ZVCampaignsResellersRequestStrategy> requestStrategy;
    // The filter screen's definitions for this list.
    std::vector<std::shared_ptr<Filter>> filters;
    std::shared_ptr<GraphQLCampaignsResellersClientProtocol> graphQLProtocol;

    void loadCampaigns(std::optional<std::int64_t> cycle, bool isFiltering);
    // The definitions from an answer: its "dropdown" filters, then the first ordering group.
    void rebuildFilters(const ZVCampaignsResellers& answer);
    std::string personCode() const;
};

}  // namespace Zadovov
