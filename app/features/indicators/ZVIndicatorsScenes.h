// ZVIndicatorsScenes.h — the indicator area's scenes: the container, its embedded screen and the
// multiplier map by class name, and the menu's options that open them.
#pragma once

namespace Zadovov {

// Registers the scenes once at start-up.
void registerIndicatorsScenes();

}  // namespace Zadovov
