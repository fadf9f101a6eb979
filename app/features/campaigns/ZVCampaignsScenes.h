// ZVCampaignsScenes.h — the campaigns area's scenes by class name and the menu options that open
// the awards area.
#pragma once

namespace Zadovov {

// Registers the scenes once at start-up.
void registerCampaignsScenes();

}  // namespace Zadovov
