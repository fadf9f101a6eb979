// Showcase.h — the showcase's entry object: starts the module for a host and gives the home
// screen of the showcase, which keeps the host for the life of the showcase's screens.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include <VizShowcase/ShowcaseHostManagerProtocol.h>

namespace VizShowcase {

class Showcase {
public:
    Showcase() = default;
    // The home screen wired to the host, not inside a navigation controller: the host pushes or
    // presents it. It asks the host for the warm-up when it loads.
    std::shared_ptr<sdk::ViewController> start(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);

    // The consultant signed out: what the showcase's screens kept of her for the process goes
    // (her basket's count, her filters, sort orders, search history and cart, the categories a
    // basket or a banner left to open, the analytics state of her screens, the basket's bar),
    // so that the next consultant's showcase starts from nothing of hers. Main queue.
    static void endSession();
};

// The home screen's identifier and title, which the application's walks look for.
namespace ShowcaseRoot {
inline constexpr const char* identifier = "showcase.root";
inline constexpr const char* title = "Vitrina";
}  // namespace ShowcaseRoot

}  // namespace VizShowcase
