// ShowcaseMainRouter.cpp — the showcase's routes.
#include "Router/ShowcaseMainRouter.h"

#include <VizDS/Components.h>

#include "Filter/FilterViewController.h"
#include "Filter/UserSession.h"
#include "Sort/SortOptionsViewController.h"

namespace VizShowcase {
namespace zv_showcase_main_router {
namespace {

// Opens the showcase's screens on behalf of a view controller that the router does not keep alive.
// A route that builds a scene fetches its factory, gives up quietly if there is none, and then
// pushes or presents the result on the current navigation controller. The two offers-list
// factories are shared by all routers in the process and have to be set through
// setOffersListFactories before those routes do anything. Sort and filter sheets instead report
// through small adapter objects that turn a delegate call into a callback.
ShowcaseMainRouter::OffersListFactory& cardOffersList() {
    static ShowcaseMainRouter::OffersListFactory factory;
    return factory;
}

// The holder is built on the first call, so it does not depend on the start-up order of other
// static objects. It begins empty, which the route reads as "not set".
ShowcaseMainRouter::RemoteOffersListFactory& remoteOffersList() {
    static ShowcaseMainRouter::RemoteOffersListFactory factory;
    return factory;
}

// A full-screen navigation controller with the application's app bar, its bar shown.
void applyModalNavigation(sdk::NavigationController& navigation) {
    navigation.modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    VizDS::ui::configureAppBar(navigation, VizDS::AppBarColor::primary, VizDS::ui::AppBarContentType::ofText(""));
    VizDS::ui::configureAppBarElevation(navigation, true);
    navigation.setNavigationBarHidden(false);
}

class SortReport final : public SortOptionsViewControllerDelegate {
public:
    explicit SortReport(std::function<void(const SortOptionsModels::ViewModel::SortOption&)> onSelect) : onSelect_(std::move(onSelect)) {}
    void sortOptionsViewController(SortOptionsViewController&, const SortOptionsModels::ViewModel::SortOption& option) override {
        // An empty callback is skipped, because calling it would throw std::bad_function_call.
        if (onSelect_) onSelect_(option);
    }

private:
    std::function<void(const SortOptionsModels::ViewModel::SortOption&)> onSelect_;
};

class FilterReport final : public FilterViewControllerDelegate {
public:
    explicit FilterReport(std::function<bool(std::optional<FilterOptions>)> onApply) : onApply_(std::move(onApply)) {}
    bool filterViewController(FilterViewController&, const std::optional<FilterOptions>& filterOptions) override {
        // Without a callback the answer is false; otherwise the callback's own result goes back to
        // the sheet. An absent set of options is passed on as absent.
        return onApply_ && onApply_(filterOptions);
    }

private:
    std::function<bool(std::optional<FilterOptions>)> onApply_;
};

}  // namespace
}  // namespace zv_showcase_main_router

// Replaces both factories together, for every router. An empty argument switches its route off, so
// a caller that changes one factory has to pass the other again.
void ShowcaseMainRouter::setOffersListFactories(OffersListFactory card, RemoteOffersListFactory remote) {
    zv_showcase_main_router::cardOffersList() = std::move(card);
    zv_showcase_main_router::remoteOffersList() = std::move(remote);
}

const ShowcaseMainRouter::OffersListFactory& ShowcaseMainRouter::offersListFactory() { return zv_showcase_main_router::cardOffersList(); }
const ShowcaseMainRouter::RemoteOffersListFactory& ShowcaseMainRouter::remoteOffersListFactory() {
    return zv_showcase_main_router::remoteOffersList();
}

// The cart router is taken once, at construction; if there is none, routeToWebCart does nothing.
ShowcaseMainRouter::ShowcaseMainRouter(std::weak_ptr<sdk::ViewController> viewController,
                                       std::weak_ptr<ShowcaseHostManagerProtocol> hostManager)
    : viewController(std::move(viewController)), hostManager(std::move(hostManager)),
      cartRouter_(VirazEdad::Router::shared().cart()) {}

// Null covers two cases, a view controller that is gone and one outside any navigation controller,
// so callers need a single test.
std::shared_ptr<sdk::NavigationController> ShowcaseMainRouter::navigation() const {
    auto controller = viewController.lock();
    return controller ? controller->navigationController() : nullptr;
}

// The basket must not be null, as it is used at once. Its own presentation style differs from the
// full-screen one of the navigation controller around it, and that outer controller is the one
// routeToBasket presents.
std::shared_ptr<sdk::NavigationController> ShowcaseMainRouter::basketNavigation(const std::shared_ptr<sdk::ViewController>& basket) {
    basket->modalPresentationStyle = sdk::ModalPresentationStyle::overCurrentContext;
    auto navigation = std::make_shared<sdk::NavigationController>(basket);
    // Applied when the scene is made and once more before it is shown.
    zv_showcase_main_router::applyModalNavigation(*navigation);
    zv_showcase_main_router::applyModalNavigation(*navigation);
    return navigation;
}

std::shared_ptr<sdk::NavigationController> ShowcaseMainRouter::cardSearchNavigation(const std::shared_ptr<sdk::ViewController>& search) {
    auto navigation = std::make_shared<sdk::NavigationController>(search);
    zv_showcase_main_router::applyModalNavigation(*navigation);
    return navigation;
}

void ShowcaseMainRouter::routeToCardSearch(std::optional<std::string> startSearchText, std::optional<Category> selectedCategory,
                                           UpdateCompletion updateCompletion) {
    const auto& factory = ShowcaseScenes::cardSearchFactory();
    if (!factory) return;
    const CardSearchRoute route{std::move(startSearchText), std::move(selectedCategory)};
    auto scene = factory(route, std::move(updateCompletion), hostManager.lock());
    // The scene is built before the navigation controller is looked up, so with no navigation it
    // is simply dropped. Search appears without animation, while the offers lists and the basket
    // are animated.
    if (auto nav = navigation(); nav && scene) nav->present(scene, false);
}

void ShowcaseMainRouter::routeToOffersList(const OffersListRoute& route, UpdateCompletion updateCompletion) {
    const auto& factory = zv_showcase_main_router::cardOffersList();
    if (!factory) return;
    auto scene = factory(route, std::move(updateCompletion), hostManager.lock());
    if (auto nav = navigation(); nav && scene) nav->pushViewController(scene, true);
}

void ShowcaseMainRouter::routeToOffersList(Context context, const std::string& category, std::int64_t code,
                                           UpdateCompletion updateCompletion) {
    const auto& factory = zv_showcase_main_router::remoteOffersList();
    if (!factory) return;
    // The braces fill the route by position, so this order must match the order of its fields.
    auto scene = factory(RemoteOffersListRoute{context, category, code}, std::move(updateCompletion), hostManager.lock());
    if (auto nav = navigation(); nav && scene) nav->pushViewController(scene, true);
}

void ShowcaseMainRouter::routeToBasket(UpdateCompletion updateCompletion) { routeToBasket(BasketKind::classic, std::move(updateCompletion)); }

void ShowcaseMainRouter::routeToUnifiedBasket(UpdateCompletion updateCompletion) {
    routeToBasket(BasketKind::unified, std::move(updateCompletion));
}

void ShowcaseMainRouter::routeToBasket(BasketKind kind, UpdateCompletion updateCompletion) {
    const auto& factory = ShowcaseScenes::basketFactory();
    if (!factory) return;
    auto basket = factory(kind, std::move(updateCompletion), hostManager.lock());
    // Has to come before basketNavigation, which dereferences the basket.
    if (!basket) return;
    auto basketNav = basketNavigation(basket);
    if (auto nav = navigation()) nav->present(basketNav, true);
}

std::shared_ptr<sdk::ViewController> ShowcaseMainRouter::presentSortOptions(
    const SortOptionsModels::ViewModel& viewModel, std::function<void(const SortOptionsModels::ViewModel::SortOption&)> onSelect) {
    auto report = std::make_shared<zv_showcase_main_router::SortReport>(std::move(onSelect));
    std::shared_ptr<sdk::ViewController> sheet = SortOptionsViewController::present(viewController, viewModel.sortOptions, viewModel.theme, report);
    // Storing the report lets it outlive this call even if the sheet holds its delegate weakly.
    // When no sheet comes up, the report of an earlier one stays in place.
    if (sheet) sortSheetDelegate_ = report;
    return sheet;
}

std::shared_ptr<sdk::ViewController> ShowcaseMainRouter::presentFilter(VizDS::AvailableTheme theme,
                                                                       std::function<bool(std::optional<FilterOptions>)> onApply) {
    auto report = std::make_shared<zv_showcase_main_router::FilterReport>(std::move(onApply));
    // The filter starts from the view model in the shared user session, whereas the sort sheet
    // gets its options from the caller.
    std::shared_ptr<sdk::ViewController> sheet =
        FilterViewController::present(viewController, UserSession::shared().showcaseFilterViewModel, theme, report);
    if (sheet) filterSheetDelegate_ = report;
    return sheet;
}

void ShowcaseMainRouter::routeToWebCart(bool shouldSync) {
    // The navigation controller is passed on without a test, so startAt can receive null.
    if (cartRouter_) cartRouter_->startAt(navigation(), shouldSync);
}

}  // namespace VizShowcase
