// ZVUIKitScenes.h — the UI kit's own scenes.
#pragma once

namespace Zadovov {

// Registers the generic error screen in "Common" under its class name (done once at start-up).
void registerUIKitScenes();

}  // namespace Zadovov
