// ZVCampaignsHooks.cpp — the awards screens' hooks.
#include "features/campaigns/ZVCampaignsHooks.h"

namespace Zadovov {

ZVCampaignsHooks& ZVCampaignsHooks::shared() {
    static ZVCampaignsHooks hooks;
    return hooks;
}

}  // namespace Zadovov
