// ZVGrowthScenes.h — the growth area's scenes: the growth path, the my-cycle container and the
// my-cycle screen by their class names, and the menu's cycle option.
#pragma once

namespace Zadovov {

// Registers the scenes once at start-up.
void registerGrowthScenes();

}  // namespace Zadovov
