// ZVCampaignsHooks.h — what the awards screens take from other areas, filled in by the executable.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/graphql/clients/ZVOrderDetailViewModelType.h"

namespace Zadovov {

struct ZVCampaignsHooks {
    // A non-scrolling table of the given goals, each with its picture, title, description and a
    // gauge of its completion in percent; its content size is its full height. Empty, or nullptr
    // from it: the campaigns tab shows only its goal cards.
    std::function<std::shared_ptr<sdk::TableView>(const std::vector<ZVGoalCampaign>& goals)> makeGoalsTable;
    // The orders area's view model of the order `orderId`, asked through `client`.
    std::function<std::shared_ptr<ZVOrderDetailViewModelType>(const std::string& orderId,
                                                              std::shared_ptr<GraphQLOrderClientProtocol> client, ZVOrderInitMode mode)>
        makeOrderDetailViewModel;

    static ZVCampaignsHooks& shared();
};

// A standard campaign's goals for the goals table: the achieved share (1 is reached) as a percent.
std::vector<ZVGoalCampaign> goalsInPercent(const std::vector<ZVGoalCampaign>& goals);

}  // namespace Zadovov
