// CardSearchScene.cpp — builds and wires the card search for the showcase's router: the screen
// with the offer-card table, its search, autocomplete and card parts, each with its own
// workers, and its own navigation controller.
#include <memory>

#include <VirazEdad/VizSessionManager.h>

#include "CardSearch/CardSearchViewController.h"
#include "Router/ShowcaseMainRouter.h"
#include "Router/ShowcaseScenes.h"
#include "Views/CardSearchOffersTable.h"

namespace VizShowcase {
namespace zv_card_search_scene {
namespace {

// The search screen's routes through the showcase's router.
class SceneRouting final : public CardSearchRouting {
public:
    // The router must not be null, as the routes below use it without a check.
    explicit SceneRouting(std::shared_ptr<ShowcaseMainRouter> router) : router_(std::move(router)) {}
    void routeToBasket(std::function<void()> updateCompletion) override { router_->routeToBasket(std::move(updateCompletion)); }
    void routeToUnifiedBasket(std::function<void()> updateCompletion) override {
        router_->routeToUnifiedBasket(std::move(updateCompletion));
    }
    void routeToOffersList(const OfferCardsModels::CardViewModel& card, std::int64_t index, std::function<void()> updateCompletion) override {
        OffersListRoute route;
        route.cardViewModel = card;
        route.context = card.card.context;
        const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
        // Without a current cycle the number is 0, the same fallback the search requests use.
        route.cycleNumber = cycle ? cycle->number : 0;
        // The card's category text fills both of the first two fields, and is empty when the card
        // has none.
        route.category = Category{card.category.value_or(""), card.category.value_or(""), std::nullopt, std::nullopt};
        route.index = index;
        route.theme = VizDS::AvailableTheme::neutral;
        router_->routeToOffersList(route, std::move(updateCompletion));
    }

private:
    std::shared_ptr<ShowcaseMainRouter> router_;
};

// The screen is made first because the presenters and the router are given it. Its fields are
// filled before it is handed to the navigation: a view loaded earlier with a start text would show
// the skeleton but send no request, since search skips a missing interactor.
std::shared_ptr<sdk::ViewController> makeScene(const CardSearchRoute& route, UpdateCompletion updateCompletion,
                                               std::shared_ptr<ShowcaseHostManagerProtocol> host) {
    auto screen = CardSearchViewController::make(CardSearchOffersTable::make());
    screen->startSearchText = route.startSearchText;
    screen->selectedCategory = route.selectedCategory;
    screen->updateCompletion = std::move(updateCompletion);
    auto router = std::make_shared<ShowcaseMainRouter>(screen, host);
    screen->router = std::make_shared<SceneRouting>(router);
    // The interactor owns its presenter and the screen owns the interactor, so the presenter takes
    // the screen as a weak pointer. A strong one would close the circle and none of the three
    // would be freed.
    screen->interactor = std::make_shared<CardSearchInteractor>(std::make_shared<CardSearchWorker>(host), std::make_shared<ImageDownloader>(),
                                                                std::make_shared<CardSearchPresenter>(screen),
                                                                std::make_shared<CleanSearchHistoryWorker>(host),
                                                                std::make_shared<SyncBasketWorker>(host));
    // Adding from a result card and adding from a suggestion are separate paths, each with its own
    // basket workers; both report back to this screen.
    screen->cardInteractor = std::make_shared<CardInteractor>(std::make_shared<CardPresenter>(screen),
                                                              std::make_shared<AddToBasketMutationWorker>(host),
                                                              std::make_shared<UpdateBasketProductWorker>(host));
    // Read once, when the scene is built, and left empty without a cycle rather than set to 0. The
    // search interactor reads the cycle anew for each request.
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    screen->autocompleteInteractor = std::make_shared<AutocompleteInteractor>(
        std::make_shared<AutocompleteWorker>(host), std::make_shared<AddToBasketMutationWorker>(host),
        std::make_shared<UpdateBasketProductWorker>(host), std::make_shared<AutocompletePresenter>(screen),
        cycle ? std::optional(cycle->number) : std::nullopt);
    return ShowcaseMainRouter::cardSearchNavigation(screen);
}

// Built while the program's static objects are initialised, which hands makeScene over without any
// other code naming it. If this object file were left out of the link, the scene would not be
// registered.
const ShowcaseScenes::CardSearchRegistration registration(makeScene);

}  // namespace
}  // namespace zv_card_search_scene
}  // namespace VizShowcase

