// ZVUIKitScenes.cpp — the UI kit's scenes by class name.
#include "platform/uikit/ZVUIKitScenes.h"

#include "platform/uikit/TableControls.h"
#include "platform/uikit/ZVErrorMessageViewController.h"

namespace Zadovov {

void registerUIKitScenes() {
    ZVViewController::registerScene<ZVErrorMessageViewController>();
    ZVUnderstood::registerNib();
}

}  // namespace Zadovov
