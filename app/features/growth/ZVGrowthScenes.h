// ZVGrowthScenes.h — the growth area's scenes: the growth path by its class name.
#pragma once

namespace Zadovov {

// Registers the scenes once at start-up.
void registerGrowthScenes();

}  // namespace Zadovov
