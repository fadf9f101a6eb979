// ZVCampaignsHooks.h — what the awards screens take from other areas, filled in by the executable.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/graphql/clients/ZVOrderDetailViewModelType.h"

namespace Zadovov {

struct ZVCampaignsHooks {
    // The orders area's view model of the order `orderId`, asked through `client`.
    std::function<std::shared_ptr<ZVOrderDetailViewModelType>(const std::string& orderId,
                                                              std::shared_ptr<GraphQLOrderClientProtocol> client, ZVOrderInitMode mode)>
        makeOrderDetailViewModel;

    static ZVCampaignsHooks& shared();
};

}  // namespace Zadovov
