// BasketScene.h — opening a basket from a showcase screen: the host's web cart when the
// consultant's web basket is on, else the unified or the classic basket screen, each wired to
// its presenter, interactor and workers and presented in its own navigation controller.
#pragma once

#include <functional>
#include <memory>

#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "BasketInteractor.h"
#include "BasketPresenter.h"

namespace VizShowcase {

class BasketScene {
public:
    enum class Kind { webCart, unified, classic };
    // By the consultant's switches: "SHOW_WEBVIEW_BASKET", then "UNIFIED_BASKETS".
    static Kind kind();

    // Wires a basket screen: its presenter shows on it and its interactor sends through workers
    // that take the host's session headers (recorded answers under "UITest").
    static std::shared_ptr<BasketInteractor> configure(const std::shared_ptr<BasketViewControllerProtocol>& screen,
                                                       std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);

    // A wired basket screen of that kind (the classic one for anything but the unified kind).
    static std::shared_ptr<sdk::ViewController> makeScreen(Kind kind, std::function<void()> updateCompletion,
                                                           std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);

    // The basket screen of the consultant's switches, wired, inside its own navigation controller.
    static std::shared_ptr<sdk::NavigationController> make(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager,
                                                           std::function<void()> updateCompletion);

    // What the basket button of a showcase screen opens: the host's web cart with
    // synchronisation, or a basket screen presented over `from`. Returns the screen presented.
    static std::shared_ptr<sdk::NavigationController> open(const std::shared_ptr<sdk::ViewController>& from,
                                                           std::shared_ptr<ShowcaseHostManagerProtocol> hostManager,
                                                           std::function<void()> updateCompletion);
};

}  // namespace VizShowcase
