// BasketScene.cpp — building and presenting the basket scene.
#include "BasketScene.h"

#include <VirazEdad/Router.h>

#include "BasketUnifiedViewController.h"
#include "BasketViewController.h"
#include "Models/ConsultantSingleton.h"
#include "Router/ShowcaseScenes.h"

namespace VizShowcase {
namespace zv_basket_scene {
namespace {

// The showcase's router opens the basket screens through this factory.
const ShowcaseScenes::BasketRegistration registration([](BasketKind kind, UpdateCompletion updateCompletion,
                                                         std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
    // Any kind other than unified opens the classic screen, so the router cannot reach the web
    // cart through this factory; BasketScene::open handles that case itself.
    return BasketScene::makeScreen(kind == BasketKind::unified ? BasketScene::Kind::unified : BasketScene::Kind::classic,
                                   std::move(updateCompletion), std::move(hostManager));
});

}  // namespace
}  // namespace zv_basket_scene

// The web basket switch is tested first and wins when both switches are on; the unified switch
// only counts once the web one is off.
BasketScene::Kind BasketScene::kind() {
    const auto& consultant = ConsultantSingleton::shared();
    if (consultant.isWebViewBasketEnabled()) return Kind::webCart;
    return consultant.isUnifiedBasketsEnabled() ? Kind::unified : Kind::classic;
}

std::shared_ptr<BasketInteractor> BasketScene::configure(const std::shared_ptr<BasketViewControllerProtocol>& screen,
                                                         std::shared_ptr<ShowcaseHostManagerProtocol> host) {
    // The presenter refers to the screen weakly while the screen holds the interactor, which is
    // built with the presenter. A strong reference from presenter to screen would close that ring
    // and keep a dismissed basket alive.
    auto presenter = std::make_shared<BasketPresenter>();
    presenter->viewController = screen;
    auto interactor = std::make_shared<BasketInteractor>(presenter, std::make_shared<BasketWorker>(host), std::make_shared<SendBasketOrderMutationWorker>(host),
                                                         std::make_shared<RemoveFromBasketWorker>(host), std::make_shared<UpdateBasketProductWorker>(host),
                                                         std::make_shared<AddToBasketMutationWorker>(host));
    // The screen keeps the interactor alive after this function returns. With a null screen
    // nothing stores it here, so the returned pointer is the caller's to keep.
    if (screen) screen->interactor = interactor;
    return interactor;
}

std::shared_ptr<sdk::ViewController> BasketScene::makeScreen(Kind kind, std::function<void()> updateCompletion,
                                                             std::shared_ptr<ShowcaseHostManagerProtocol> host) {
    if (kind == Kind::unified) {
        auto screen = std::make_shared<BasketUnifiedViewController>();
        screen->updateCompletion = std::move(updateCompletion);
        configure(screen, std::move(host));
        return screen;
    }
    auto screen = std::make_shared<BasketViewController>();
    screen->updateCompletion = std::move(updateCompletion);
    configure(screen, std::move(host));
    return screen;
}

std::shared_ptr<sdk::NavigationController> BasketScene::make(std::shared_ptr<ShowcaseHostManagerProtocol> host,
                                                             std::function<void()> updateCompletion) {
    // The web cart kind falls back to the classic screen here, because this function must return a
    // native basket; open has already dealt with the web cart before it calls make.
    auto root = makeScreen(kind() == Kind::unified ? Kind::unified : Kind::classic, std::move(updateCompletion), std::move(host));
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    return navigation;
}

std::shared_ptr<sdk::NavigationController> BasketScene::open(const std::shared_ptr<sdk::ViewController>& from,
                                                             std::shared_ptr<ShowcaseHostManagerProtocol> host,
                                                             std::function<void()> updateCompletion) {
    if (kind() == Kind::webCart) {
        // Without a cart router nothing opens. Without a starting screen the router gets a null
        // navigation controller. Both cases still return null, as no native screen was presented.
        if (auto router = VirazEdad::Router::shared().cart()) router->startAt(from ? from->navigationController() : nullptr, true);
        return nullptr;
    }
    auto navigation = make(std::move(host), std::move(updateCompletion));
    // When there is no screen to present from, the navigation controller is built and returned but
    // not shown.
    if (from) from->present(navigation, true);
    return navigation;
}

}  // namespace VizShowcase

