// ZVCampaignResellerViewModel.h — one reseller-indication campaign: its details, rules and
// indications, the names of the indicated persons, and the order of the indications list.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

struct ZVIndicationsOrder {
    std::string field = "name";
    bool reverse = false;
    bool operator==(const ZVIndicationsOrder&) const = default;
};

class ZVCampaignResellerViewModel final : public ZVViewModel,
                                          public std::enable_shared_from_this<ZVCampaignResellerViewModel> {
public:
    ZVCampaignResellerViewModel();

    std::function<void()> onCampaignDidLoad;
    std::function<void()> onCampaignsFilterFinished;
    std::function<void()> onPersonIndicationLoad;
    std::function<void()> showError;
    std::optional<ZVUser> user;
    std::optional<ZVCampaignsResellersDetails> campaignReseller;
    std::optional<std::vector<ZVCampaignPersonIndication>> personDetails;
    std::string campaingUid;
    ZVIndicationsOrder indicationsOrder;
    std::shared_ptr<GraphQLCampaignsResellersClientProtocol> graphQLProtocol;

    void loadCampaign();
    void loadPersonDetails();
    // The person ids of the campaign's indications, in answer order, duplicates kept.
    std::vector<std::string> personIds() const;
};

}  // namespace Zadovov
