// ZVCampaignResellerViewModel.cpp — the detail and person-name requests of one campaign.
#include "features/campaigns/ZVCampaignResellerViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

// Asks for one campaign in two steps: loadCampaign stores the details in campaignReseller, and
// loadPersonDetails then sends the person ids found there to get the names. Answers go into the
// public fields first and are announced through the callbacks afterwards, so a callback can read
// the new data. The request callbacks hold the view model weakly, so an answer arriving after its
// release is dropped; for the same reason it must be owned by a shared_ptr.
ZVCampaignResellerViewModel::ZVCampaignResellerViewModel()
    : user(loadStoredUser()),
      graphQLProtocol(std::make_shared<GraphQLCampaignsResellersClient>(VizGraphQLClient::VizGraphQLClient::shared())) {}

void ZVCampaignResellerViewModel::loadCampaign() {
    // Without a stored user the request goes out with person code 0.
    const std::string personCode = user ? std::to_string(user->code) : "0";
    if (!graphQLProtocol) {
        if (showError) showError();
        return;
    }
    std::weak_ptr<ZVCampaignResellerViewModel> weak = weak_from_this();
    graphQLProtocol->fetchCampaignsResellersDetails(personCode, campaingUid, [weak](Result<ZVCampaignsResellersDetails> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            if (self->showError) self->showError();
            return;
        }
        self->campaignReseller = *result.successValue();
        if (self->onCampaignDidLoad) self->onCampaignDidLoad();
    });
}

std::vector<std::string> ZVCampaignResellerViewModel::personIds() const {
    std::vector<std::string> ids;
    if (!campaignReseller || !campaignReseller->results) return ids;
    for (const auto& i : campaignReseller->results->indications) ids.push_back(i.personUid);
    return ids;
}

void ZVCampaignResellerViewModel::loadPersonDetails() {
    std::weak_ptr<ZVCampaignResellerViewModel> weak = weak_from_this();
    auto done = [weak](Result<std::vector<ZVCampaignPersonIndication>> result) {
        auto self = weak.lock();
        if (!self) return;
        // A failure stores an empty list and still calls onPersonIndicationLoad; showError is not
        // used for the names.
        self->personDetails = result.isSuccess() ? *result.successValue() : std::vector<ZVCampaignPersonIndication>{};
        if (self->onPersonIndicationLoad) self->onPersonIndicationLoad();
    };
    if (!graphQLProtocol) return done(Result<std::vector<ZVCampaignPersonIndication>>::error("no client"));
    graphQLProtocol->fetchPersonDetails(personIds(), done);
}

}  // namespace Zadovov
