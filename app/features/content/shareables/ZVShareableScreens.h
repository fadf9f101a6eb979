// ZVShareableScreens.h — the content screens the shareables screens open that live in other
// parts of this area (the image visor, the camera), set when the area registers its scenes.
#pragma once

#include <functional>
#include <memory>

#include <sdk/ui/ViewController.h>

#include "features/content/shareables/ZVShareable.h"

namespace Zadovov {

struct ZVShareableScreens {
    static ZVShareableScreens& shared();
    std::function<std::shared_ptr<sdk::ViewController>(const std::shared_ptr<ZVShareable>&)> imageVisor;
    std::function<std::shared_ptr<sdk::ViewController>()> camera;
};

}  // namespace Zadovov
