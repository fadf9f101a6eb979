// ZVAssistanceStack.h — how the attendance screens rearrange the navigation stack when a result
// screen leads back to the scanner or on to the manual entry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

using ZVScreenPredicate = std::function<bool(const std::shared_ptr<sdk::ViewController>&)>;

struct ZVAssistanceStack {
    // Back to the scanner: the stack loses every manual entry screen (without animation), then
    // its top screen is popped, animated. Without a navigation controller nothing happens.
    static void returnToScanner(const std::shared_ptr<sdk::NavigationController>& navigation,
                                const ZVScreenPredicate& isManualEntry);

    // On to the manual entry from a failure screen on top: when the stack already holds a manual
    // entry screen the top is popped so that it shows again; otherwise `makeManualEntry` builds
    // one, which goes under the failure screen, and the failure screen is popped, animated. False
    // when nothing could be done (no navigation controller, no screen made).
    static bool openManualEntry(const std::shared_ptr<sdk::NavigationController>& navigation,
                                const ZVScreenPredicate& isManualEntry,
                                const std::function<std::shared_ptr<sdk::ViewController>()>& makeManualEntry);
};

}  // namespace Zadovov
