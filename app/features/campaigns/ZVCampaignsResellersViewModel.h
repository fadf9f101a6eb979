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
#include "platform/uikit/filters/ZVFilterSources.h"

namespace Zadovov {

// The list's request filter: the request strategy with its values, the filter definitions the
// filter screen shows and hands back with their choices, and the structures it chose.
class ZVCampaignsResellersRequestFilter final : public ZVRequestFilterType {
public:
    explicit ZVCampaignsResellersRequestFilter(std::shared_ptr<ZVCampaignsResellersRequestStrategy> strategy)
        : request(std::make_shared<ZVRequestFilter>(strategy)), requestStrategy(std::move(strategy)) {}
    const std::shared_ptr<ZVRequestFilter> request;
    const std::shared_ptr<ZVCampaignsResellersRequestStrategy> requestStrategy;
    // The definitions, in order: the answer's "dropdown" filters, then the ordering.
    std::vector<std::shared_ptr<Filter>> definitions;
    std::vector<StructureFilter> structures;

    std::vector<std::shared_ptr<ZVFilter>> filters() const override;
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> filters) override { definitions.assign(filters.begin(), filters.end()); }
    std::optional<ZVFilterScreen> filterScreen() const override { return requestStrategy->screen(); }
    std::vector<StructureFilter> structurefilter() const override { return structures; }
    void setStructurefilter(std::vector<StructureFilter> s) override { structures = std::move(s); }
};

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
    std::shared_ptr<ZVCampaignsResellersRequestStrategy> requestStrategy;
    // Holds the filter screen's definitions for this list.
    std::shared_ptr<ZVCampaignsResellersRequestFilter> requestFilter;
    std::shared_ptr<GraphQLCampaignsResellersClientProtocol> graphQLProtocol;

    void loadCampaigns(std::optional<std::int64_t> cycle, bool isFiltering);
    // The definitions from an answer: its "dropdown" filters, then the first ordering group.
    void rebuildFilters(const ZVCampaignsResellers& answer);
    std::string personCode() const;
};

}  // namespace Zadovov
