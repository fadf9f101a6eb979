// ShowcaseViewController.cpp — the showcase home screen's life cycle, displays and reactions,
// and the scene assembly.
#include "Home/ShowcaseViewController.h"

#include <charconv>

#include <VirazEdad/AnalyticsProvider.h>
#include <VizShowcase/Showcase.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/Components.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Navigation.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/TextCase.h"
#include "Filter/FilterViewController.h"
#include "Filter/UserSession.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {
namespace zv_showcase_view_controller {
namespace {

// Asks the session manager for the brand at every call, so a result is not kept across a brand
// change. It is independent of selectedContext, which follows the tab tapped on this screen.
Context sessionContext() { return contextFromSessionBrand(VirazEdad::rawValue(VirazEdad::VizSessionManager::shared().getBrand())); }

// Reads the whole text as a decimal number or gives 0. "42" gives 42. "42a" gives 0, because
// parsing stops before the "a" and end falls short of the text's end. Absent, empty or overflowing
// text gives 0 too, as does a leading space or plus sign, which from_chars does not accept.
std::int64_t promotionCode(const std::optional<std::string>& text) {
    if (!text || text->empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

void logBanner(const BannerWithLink& banner) {
    AnalyticsSingleton::logSelectBanner(banner);
    AnalyticsSingleton::shared().logSelectPromotion(banner);
}

}  // namespace
}  // namespace zv_showcase_view_controller

ShowcaseViewController::ShowcaseViewController() : cartRouter(VirazEdad::Router::shared().cart()) {}

// shared_from_this needs the object to be owned by a shared_ptr already, so this cannot be called
// from the constructor. That is why the delegates and the bar's closures are set up in
// viewDidLoad.
std::shared_ptr<ShowcaseViewController> ShowcaseViewController::self() {
    return std::static_pointer_cast<ShowcaseViewController>(shared_from_this());
}

std::shared_ptr<ShowcaseView> ShowcaseViewController::showcaseView() {
    // The view is built on first use and kept. Callers that come before loadView get the same
    // instance that loadView later installs, so what they set on it is not lost.
    if (!view_) view_ = ShowcaseView::make();
    return view_;
}

void ShowcaseViewController::loadView() {
    setView(showcaseView());
    view()->accessibilityIdentifier = identifier;
}

void ShowcaseViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setTitle(ShowcaseRoot::title);
    setupDelegates();
    setupNavigation();
    // The app bar's own title label names the screen at its left: the bar shows no centred title
    // besides it (the screen keeps its title for the tab and the back list).
    navigationItem().title.clear();
    // Comes last, once the delegates and the bar are in place, so that whatever the warm-up leads
    // to finds a wired screen. The interactor must have been assigned before the view loads, or no
    // warm-up starts here.
    if (interactor) interactor->warmUp();
}

void ShowcaseViewController::setupDelegates() {
    auto me = self();
    auto root = showcaseView();
    root->searchView->delegate = me;
    root->bannerView->delegate = me;
    root->brandSelectorView->delegate = me;
    root->categoryView->delegate = me;
    root->offersView->delegate = me;
    root->delegate = me;
}

void ShowcaseViewController::setupNavigation() {
    // The closures go to a bar that is itself a member of this screen. Holding a strong pointer in
    // them would let the screen keep itself alive, so each one locks a weak pointer when tapped
    // and does nothing if the screen is gone.
    std::weak_ptr<ShowcaseViewController> weak = self();
    navigationBar.configure(
        *this,
        [weak] {
            auto me = weak.lock();
            if (!me) return;
            if (auto navigation = me->navigationController()) navigation->popViewController(true);
        },
        [weak] {
            if (auto me = weak.lock()) me->didTapBasket();
        },
        [weak] {
            if (auto me = weak.lock()) me->didTapHelp();
        });
    // The basket waits for the showcase.
    navigationBar.setBasketEnabled(false);
    // Help stays hidden until displayShowcase decides from the consultant's flags whether to show
    // it.
    navigationBar.helpButton->setHidden(true);
    refreshBasketBadge();
}

void ShowcaseViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    // Runs before the other steps and depends on wentToBasket alone, so a return from the basket
    // is handled even when no reload or forbidden access is pending.
    validateSessionAfterBasket();
    // Set by showcaseViewDidExceedRetries and tryAgainExceeded just before they go to the cart.
    // The showcase is fetched once on the way back, then the flag drops so that later appearances
    // do not fetch again.
    if (reloadContent) {
        if (interactor) interactor->fetchShowcase();
        reloadContent = false;
    }
    // Forbidden access wins over the pending basket sync. displayForbiddenAccess raises both
    // flags: the first return from the cart clears this one and sends the consultant home, while
    // shouldSyncBasket stays raised and is served at a later appearance, if there is one.
    if (isForbiddenAccess) {
        isForbiddenAccess = false;
        if (interactor && interactor->host()) interactor->host()->showHomeScreenAt(navigationController());
    } else if (shouldSyncBasket) {
        if (interactor) interactor->syncBasket(true);
        shouldSyncBasket = false;
    }
    refreshBasketBadge();
}

void ShowcaseViewController::validateSessionAfterBasket() {
    // wentToBasket is raised by every basket tap, but it is consumed here just for the web basket.
    // With that basket switched off, the second check returns first and the flag stays raised.
    if (!wentToBasket) return;
    if (!ConsultantSingleton::shared().isWebViewBasketEnabled()) return;
    if (interactor) {
        interactor->syncBasket(false);
        if (interactor->host()) interactor->host()->validateSession();
    }
    wentToBasket = false;
}

void ShowcaseViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    // Pending links are opened before the card reload is considered, and on every appearance, not
    // just the first one.
    openPendingLinks();
    // The flag comes from the completion made by markCardsForReload. Without a selected category
    // there is nothing to fetch, so it stays raised until an appearance that has one. The reload
    // goes through selectCategory and therefore also drops the chosen sort and filters.
    if (shouldReloadCards && selectedCategory) {
        showcaseView()->offersView->showSkeleton();
        Shimmer::startShimmer(*showcaseView()->offersView);
        selectCategory(*selectedCategory);
        shouldReloadCards = false;
    }
    logScreenView(selectedContext);
}

void ShowcaseViewController::viewDidDisappear(bool animated) {
    sdk::ViewController::viewDidDisappear(animated);
    // Gone for good: popped, or dismissed on its own or with the navigation that shows it. A
    // screen the showcase opens over itself (the basket, the search) leaves the theme alone.
    const auto navigation = navigationController();
    if (isMovingFromParent() || isBeingDismissed() || (navigation && navigation->isBeingDismissed())) giveBackHostTheme();
}

void ShowcaseViewController::didMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) {
    sdk::ViewController::didMoveToParent(parent);
    // Taken off the stack without being on top (the host popping to its root over the offers list).
    if (!parent) giveBackHostTheme();
}

void ShowcaseViewController::giveBackHostTheme() {
    // Leaving the screen can reach this from both viewDidDisappear and didMoveToParent. The first
    // call restores the theme and empties the optional, so a second one returns here and cannot
    // overwrite a theme the host has set since.
    if (!hostTheme_) return;
    VizDS::DesignSystem().configure(*hostTheme_);
    hostTheme_.reset();
}

void ShowcaseViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // Layout passes repeat, on rotation for example, but the full-screen skeleton must start once.
    // displayShowcase raises the same flag, so content that arrives before the first layout also
    // prevents it.
    if (loadedSubviews) return;
    Shimmer::startShimmer(*showcaseView());
    loadedSubviews = true;
}

void ShowcaseViewController::didFinishSustainableTermFlow(bool) {
    // The flow's outcome is ignored: whatever it was, the presented screen is closed. The check
    // keeps dismiss from being called with nothing presented over the showcase.
    if (presentedViewController()) dismiss(true);
}

void ShowcaseViewController::openPendingLinks() {
    auto& links = LinkSingleton::shared();
    for (const auto kind : LinkSingleton::kinds)
        if (links.isPending(kind)) showcaseView()->openPendingCategory(kind, links);
}

// Starts a category afresh. The sort and filters live in shared singletons, so they are cleared
// first, then the two labels are refreshed to match, and the old cards go before the fetch is made
// with neither sort nor filters. Callers put up the skeleton themselves beforehand.
void ShowcaseViewController::selectCategory(const Category& category) {
    ConsultantSingleton::shared().setSelectedSortOption(std::nullopt);
    UserSession::shared().showcaseFilterOptions.reset();
    showcaseView()->categoryView->updateSortLabel();
    showcaseView()->categoryView->updateFilterLabel();
    showcaseView()->offersView->clearCards();
    if (interactor) interactor->fetchCards(category, true, std::nullopt, std::nullopt);
}

// The completion just raises a flag. The reload itself waits for viewDidAppear, so several updates
// made on another screen cost one fetch on return. The weak pointer lets the completion outlive
// this screen harmlessly.
UpdateCompletion ShowcaseViewController::markCardsForReload() {
    std::weak_ptr<ShowcaseViewController> weak = self();
    return [weak] {
        if (auto me = weak.lock()) me->shouldReloadCards = true;
    };
}

void ShowcaseViewController::refreshBasketBadge() { navigationBar.setBadge(basketBadgeCount()); }

void ShowcaseViewController::logScreenView(std::optional<Context> context) {
    // Until a brand tab is tapped there is no selected context, and the view is logged as zodod.
    // The event carries the raw name, while the screenName kept for later analytics has its
    // initial capitalized.
    const Context shown = context.value_or(Context::zodod);
    VirazEdad::AnalyticsProvider::shared().logEvent("screen_view", {{"screen_name", "Showcase - " + std::string(rawValue(shown))}});
    AnalyticsSingleton::shared().screenName = "Showcase - " + capitalizedInitial(rawValue(shown));
}

void ShowcaseViewController::logIconClick(const std::string& name) {
    VirazEdad::AnalyticsProvider::shared().logEvent("select_content", {{"content_type", "showcase - icon " + name},
                                                                       {"category", "showcase"},
                                                                       {"action", "select icon"},
                                                                       {"label", name}});
}

void ShowcaseViewController::displayShowcase(const ShowcaseModels::ViewModel& viewModel) {
    auto root = showcaseView();
    // The skeleton waits for the content only until it comes: a first layout pass after it would
    // otherwise cover the loaded showcase with a skeleton that nothing takes away.
    loadedSubviews = true;
    Shimmer::stopShimmer(*root);
    root->brandSelectorView->configure(viewModel.contextSelectorSection.contexts, viewModel.contextSelectorSection.contextsInfo);
    root->showBanners(viewModel.bannerSection);
    Shimmer::stopShimmer(*root->showcaseCycleView);
    root->showcaseCycleView->configure(viewModel.cycle);
    root->categoryView->configure(viewModel.categorySection);
    navigationBar.setBasketEnabled(true);
    const auto& consultant = ConsultantSingleton::shared();
    // Both flags are needed: with unified baskets on but the help button off, or the reverse, the
    // button stays hidden.
    navigationBar.helpButton->setHidden(!(consultant.isUnifiedBasketsEnabled() && consultant.isHelpButtonEnabled()));
    if (consultant.isSustainableTermModalEnabled())
        if (auto terms = VirazEdad::Router::shared().terms()) terms->startSustainableTermIfNeededFromParent(shared_from_this());
    logScreenView(Context::zodod);
}

// Refreshes just the parts that depend on the brand. The brand tabs and the navigation bar keep
// what displayShowcase gave them, so this expects a showcase to have been shown before.
void ShowcaseViewController::displayContextChange(const ShowcaseModels::ViewModel& viewModel) {
    auto root = showcaseView();
    root->showBanners(viewModel.bannerSection);
    Shimmer::stopShimmer(*root->showcaseCycleView);
    root->showcaseCycleView->configure(viewModel.cycle);
    root->categoryView->configure(viewModel.categorySection);
    logScreenView(selectedContext);
}

void ShowcaseViewController::displayBanners(const BannersSection& section) { showcaseView()->showBanners(section); }
void ShowcaseViewController::displayHiddenBanners() { showcaseView()->hideBanners(); }

void ShowcaseViewController::displayShowcaseError() {
    std::weak_ptr<ShowcaseViewController> weak = self();
    // The retry closure is handed to a view this screen owns, hence the weak pointer. It goes
    // through showcaseViewDidTapTryAgain, which may have to warm the session up again before
    // fetching.
    showcaseView()->showError([weak] {
        if (auto me = weak.lock()) me->showcaseViewDidTapTryAgain();
    });
    AnalyticsSingleton::shared().provider().logEvent("screen_view", {{"screen_name", "Error Showcase"}});
    AnalyticsSingleton::shared().logGeneralErrorView();
}

void ShowcaseViewController::displayContextError() {
    std::weak_ptr<ShowcaseViewController> weak = self();
    // Retries the brand change and not the whole showcase: the handler repeats changeContext with
    // the selectedContext that didSelect stored.
    showcaseView()->showError([weak] {
        if (auto me = weak.lock()) me->showcaseViewDidTapTryAgainForContext();
    });
    AnalyticsSingleton::shared().logGeneralErrorView();
}

void ShowcaseViewController::displayCards(const OfferCardsModels::ViewModel& viewModel) {
    auto offers = showcaseView()->offersView;
    // The shimmer is stopped and the layout set up before the cards are configured.
    // displayCardsError keeps the same order before showing its error, so both outcomes leave the
    // loading state the same way.
    Shimmer::stopShimmer(*offers);
    offers->setupLayout();
    showcaseView()->configureOffers(viewModel, zv_showcase_view_controller::sessionContext() == Context::vivozi);
    endFilterLoading();
    // A category name left here is applied to the category view once, after its cards are shown,
    // then cleared so that the next page or reload does not select it again.
    if (!didTapOnPopoverCategory.empty()) {
        showcaseView()->categoryView->selectCategory(didTapOnPopoverCategory);
        didTapOnPopoverCategory.clear();
    }
}

void ShowcaseViewController::displayCardsError() {
    auto offers = showcaseView()->offersView;
    Shimmer::stopShimmer(*offers);
    offers->setupLayout();
    offers->showError();
    endFilterLoading();
}

void ShowcaseViewController::endFilterLoading() {
    // The open filter sheet stops its loading once the cards it asked for are shown or failed.
    if (auto sheet = filterViewController.lock(); sheet && sheet->filterView) sheet->filterView->hideLoading();
}

void ShowcaseViewController::displayForbiddenAccess() {
    // Raised before the cart is started, so that an appearance of this screen on return from the
    // cart finds them in viewWillAppear.
    isForbiddenAccess = true;
    shouldSyncBasket = true;
    auto navigation = navigationController();
    // Taken before the cart starts, as the call's own result is not used. The cart may be pushed,
    // which changes the top screen, or presented, which changes the presented one; comparing both
    // afterwards tells whether it opened. Without a navigation controller it counts as not shown.
    const auto top = navigation ? navigation->topViewController() : nullptr;
    const auto presented = navigation ? navigation->presentedViewController() : nullptr;
    if (cartRouter) cartRouter->startAt(navigation, false);
    const bool cartShown = navigation && (navigation->topViewController() != top || navigation->presentedViewController() != presented);
    // With no cart to go to, the consultant goes home at once rather than stay before an empty showcase.
    if (!cartShown) {
        // Cleared because the trip home happens right here. Left raised, it would make the next
        // viewWillAppear send the consultant home a second time.
        isForbiddenAccess = false;
        if (interactor && interactor->host()) interactor->host()->showHomeScreenAt(navigation);
    }
}

void ShowcaseViewController::displayBasketBadge() { refreshBasketBadge(); }

void ShowcaseViewController::displayBannerURL(const std::string& url, const BannerWithLink& banner) {
    sdk::Application::shared().open(url);
    zv_showcase_view_controller::logBanner(banner);
}

void ShowcaseViewController::displayBannerContext(const BannerWithLink& banner) {
    // The banner is recorded as the source of the brand selection just when no source is set yet,
    // so an earlier one is kept.
    if (!AnalyticsSingleton::shared().brandSelection()) AnalyticsSingleton::shared().setBrandSelection("banner");
    showcaseView()->openPendingCategory(LinkSingleton::Kind::banner, LinkSingleton::shared());
    zv_showcase_view_controller::logBanner(banner);
}

void ShowcaseViewController::displayBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) {
    if (router) router->routeToCardSearch(term, selectedCategory, markCardsForReload());
    zv_showcase_view_controller::logBanner(banner);
}

void ShowcaseViewController::displayBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                                                   const BannerWithLink& banner) {
    if (!AnalyticsSingleton::shared().brandSelection()) AnalyticsSingleton::shared().setBrandSelection("banner");
    const auto promotion = zv_showcase_view_controller::promotionCode(code);
    std::weak_ptr<ShowcaseViewController> weak = self();
    // The offers list opens from the category view's completion, which may run later. The closure
    // therefore owns copies of its values and locks the screen weakly. The promotion code was
    // already reduced to a number, 0 when the banner has no usable one.
    showcaseView()->categoryView->selectCategory(category, [weak, context, category, promotion] {
        if (auto me = weak.lock()) me->openOffersList(context, category, promotion);
    });
    zv_showcase_view_controller::logBanner(banner);
}

void ShowcaseViewController::openCardSearch() {
    showcaseView()->endEditing(true);
    if (router) router->routeToCardSearch(std::nullopt, selectedCategory, markCardsForReload());
}

void ShowcaseViewController::openOffersList(Context context, const std::string& category, std::int64_t code) {
    if (router) router->routeToOffersList(context, category, code, markCardsForReload());
}

void ShowcaseViewController::searchViewDidTapSearch() { openCardSearch(); }

void ShowcaseViewController::searchViewDidTapSearchButton() { openCardSearch(); }

void ShowcaseViewController::showcaseViewDidTapTryAgain() {
    if (!interactor) return;
    // A session the host could not ready is readied again first: the showcase cannot load without it.
    if (!interactor->isWarmedUp()) return interactor->warmUp();
    interactor->fetchShowcase();
}

void ShowcaseViewController::showcaseViewDidTapTryAgainForContext() {
    // Without a brand chosen on the tabs there is no change to repeat, and the tap does nothing.
    if (selectedContext && interactor) interactor->changeContext(*selectedContext);
}

void ShowcaseViewController::showcaseViewDidExceedRetries() {
    // Marks the showcase for a fresh fetch before leaving for the cart; viewWillAppear does it
    // when the consultant comes back.
    reloadContent = true;
    if (cartRouter) cartRouter->startAt(navigationController(), false);
}

void ShowcaseViewController::showcaseBannerViewLoadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) {
    if (interactor) interactor->downloadBannerImage(index, std::move(completion));
}

void ShowcaseViewController::showcaseBannerViewDidSelectBanner(std::size_t index) {
    if (interactor) interactor->selectBanner(index);
}

void ShowcaseViewController::didSelect(Context context) {
    // Stored before the interactor is asked: displayContextChange logs this value, and
    // displayContextError's retry sends it again. The carousel goes back to its first page and the
    // view is reset before the request, so an answer is not wiped by the reset.
    selectedContext = context;
    auto root = showcaseView();
    Shimmer::stopShimmer(*root->bannerView);
    root->bannerView->carousel->update(0);
    root->bannerView->carousel->updatePageIndicatorColor();
    root->resetForContextChange();
    if (interactor) interactor->changeContext(context);
}

void ShowcaseViewController::didSelectCategory(const Category& category, std::size_t position) {
    // Remembered for later: the sort and filter reloads, the reload after coming back, the search
    // and the offers list all read this category.
    selectedCategory = category;
    showcaseView()->offersView->showSkeleton();
    Shimmer::startShimmer(*showcaseView()->offersView);
    AnalyticsSingleton::shared().itemListId = static_cast<std::int64_t>(position);
    selectCategory(category);
}

void ShowcaseViewController::didTapSort() {
    const auto options = ConsultantSingleton::shared().sortOptions();
    // Options come from the consultant's data. While there are none, tapping sort opens nothing.
    if (!options || !router) return;
    std::weak_ptr<ShowcaseViewController> weak = self();
    router->presentSortOptions(SortOptionsModels::ViewModel{*options, showcaseTheme()},
                               [weak](const SortOptionsModels::ViewModel::SortOption& option) {
                                   if (auto me = weak.lock()) me->sortOptionSelected(option);
                               });
}

void ShowcaseViewController::didTapFilter() {
    if (!router) return;
    std::weak_ptr<ShowcaseViewController> weak = self();
    // Kept as a weak pointer, so this screen does not prolong the sheet's life. The cast gives
    // null when the router returns another kind of screen, and endFilterLoading then has no sheet
    // to act on.
    filterViewController = std::dynamic_pointer_cast<FilterViewController>(
        router->presentFilter(showcaseTheme(), [weak](std::optional<FilterOptions> options) {
            auto me = weak.lock();
            // A screen that is gone reports false, the same answer as when no reload was started.
            return me && me->filterApplied(std::move(options));
        }));
}

bool ShowcaseViewController::filterApplied(std::optional<FilterOptions> options) {
    // Stored and shown on the label before the category is checked, so the choice is kept even
    // when there is nothing to reload yet. The stored filters are also what sortOptionSelected
    // sends with its own fetch.
    UserSession::shared().showcaseFilterOptions = options;
    showcaseView()->categoryView->updateFilterLabel();
    if (!selectedCategory) return false;
    showcaseView()->offersView->clearCards();
    showcaseView()->offersView->showSkeleton();
    Shimmer::startShimmer(*showcaseView()->offersView);
    const auto sort = ConsultantSingleton::shared().selectedSortOption();
    if (!interactor) return false;
    interactor->fetchCards(*selectedCategory, true, sort ? std::optional<std::string>(sort->id) : std::nullopt, options);
    // True means that a fetch is under way. The sheet's loading is then ended by endFilterLoading,
    // from displayCards or displayCardsError.
    return true;
}

void ShowcaseViewController::sortOptionSelected(const SortOptionsModels::ViewModel::SortOption& option) {
    auto& consultant = ConsultantSingleton::shared();
    const auto current = consultant.selectedSortOption();
    // Picking the order already in use changes nothing, so the cards on show are kept and no fetch
    // is made. Options are compared by id.
    if (current && current->id == option.id) return;
    consultant.setSelectedSortOption(option);
    if (!selectedCategory) return;
    showcaseView()->categoryView->updateSortLabel();
    showcaseView()->offersView->clearCards();
    showcaseView()->offersView->showSkeleton();
    Shimmer::startShimmer(*showcaseView()->offersView);
    // The filters in use go along with the new order; leaving them out would bring back unfiltered
    // cards while the filters are still stored as chosen.
    if (interactor) interactor->fetchCards(*selectedCategory, true, option.id, UserSession::shared().showcaseFilterOptions);
}

void ShowcaseViewController::loadMoreCards() {
    if (interactor) interactor->loadMoreCards();
    AnalyticsSingleton::shared().logShowcaseItemList();
}

void ShowcaseViewController::downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) {
    if (!interactor) return;
    const auto address = sdk::URL::fromString(url);
    // An address that cannot be parsed ends here, without a download and without calling
    // completion.
    if (!address) return;
    auto downloader = cardImageDownloader ? cardImageDownloader : std::make_shared<ImageDownloader>();
    // The download may finish after the screen has gone. The weak pointer keeps it from holding
    // the interactor alive, and the image is then simply dropped.
    std::weak_ptr<ShowcaseInteractorProtocol> weakInteractor = interactor;
    downloader->download(*address, [weakInteractor, completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                                std::optional<sdk::Error>) {
        // The answer is passed to the main queue before the interactor and the completion, which
        // serves views, are touched. The lambda is mutable so that the downloaded bytes can be
        // moved on instead of copied.
        sdk::DispatchQueue::main().async([weakInteractor, completion, data = std::move(data)]() mutable {
            if (auto target = weakInteractor.lock()) target->loadImage(std::move(data), completion);
        });
    });
}

void ShowcaseViewController::showProducts(OffersView&, const OfferCardsModels::CardViewModel& card, std::int64_t index, bool) {
    if (!selectedCategory || !router) return;
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    // The route carries what the offers list needs from this moment: the session's brand, the
    // cycle number, or 0 when there is no current cycle, the category, the card's index and the
    // theme.
    OffersListRoute route{card, zv_showcase_view_controller::sessionContext(), cycle ? cycle->number : 0, selectedCategory, index, showcaseTheme()};
    router->routeToOffersList(route, markCardsForReload());
}

void ShowcaseViewController::tryAgain() {
    if (!interactor) return;
    // The category and filters come from the interactor and not from selectedCategory or the
    // shared session, so the retry follows the interactor's own record of them.
    const auto category = interactor->currentCategory();
    if (!category) return;
    // The sort on show goes with the filters: a retry without it would bring the cards back
    // unsorted while the sort label still names the chosen order.
    const auto sort = ConsultantSingleton::shared().selectedSortOption();
    interactor->fetchCards(*category, true, sort ? std::optional<std::string>(sort->id) : std::nullopt, interactor->currentFilterOptions());
}

void ShowcaseViewController::tryAgainExceeded() {
    reloadContent = true;
    if (cartRouter) cartRouter->startAt(navigationController(), false);
}

void ShowcaseViewController::displayAddToBasketError(const std::string& message) {
    // The qualified name calls the shared basket flow's version; a plain call would come back to
    // this override without end.
    OfferCardsBasketFlow::displayAddToBasketError(message);
    showcaseView()->offersView->offersTableView->reloadData();
}

void ShowcaseViewController::didTapBasket() {
    // Raised before routing, for validateSessionAfterBasket to find on the next appearance.
    wentToBasket = true;
    if (router) {
        const auto& consultant = ConsultantSingleton::shared();
        // The web basket takes precedence: with both flags on, it is the one that opens. It gets
        // no update completion, as its return is handled by validateSessionAfterBasket, whereas
        // the other two baskets mark the cards for reload.
        if (consultant.isWebViewBasketEnabled())
            router->routeToWebCart(true);
        else if (consultant.isUnifiedBasketsEnabled())
            router->routeToUnifiedBasket(markCardsForReload());
        else
            router->routeToBasket(markCardsForReload());
    }
    logIconClick("Bag");
}

void ShowcaseViewController::didTapHelp() {
    VirazEdad::AnalyticsProvider::shared().logEvent("click_question_mark", {{"content_name", "Tutorial"}, {"flow", "Showcase"}});
    auto guidance = VirazEdad::Router::shared().guidance();
    auto navigation = navigationController();
    if (!guidance || !navigation) return;
    // The guidance may have no screen to give, in which case nothing is presented. The tap has
    // been logged by then in either case.
    if (auto screen = guidance->start(0, false)) navigation->present(screen, true);
}

// Must run before the view loads, because viewDidLoad warms up the interactor set here. The screen
// owns the interactor, which is given the presenter, so the presenter receives the screen as a
// weak pointer; a strong one would close an ownership circle.
void ShowcaseConfigurator::configure(const std::shared_ptr<ShowcaseViewController>& viewController,
                                     std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
    auto router = std::make_shared<ShowcaseMainRouter>(viewController, hostManager);
    auto presenter = std::make_shared<ShowcasePresenter>(std::weak_ptr<ShowcaseViewControllerProtocol>(viewController));
    auto cards = cardPart(viewController, hostManager);
    auto interactor = std::make_shared<ShowcaseInteractor>(presenter, setUp<ShowcaseQueryWorker>(hostManager),
                                                           setUp<OfferCardsQueryWorker>(hostManager), setUp<SyncBasketWorker>(hostManager),
                                                           std::make_shared<ImageDownloader>(), hostManager);
    viewController->router = router;
    viewController->interactor = interactor;
    viewController->cardInteractor = cards;
}

// Builds a presenter and an interactor with their own workers at each call, so card screens do not
// share them. The caller has to keep the returned interactor, as configure does in cardInteractor.
std::shared_ptr<CardInteractor> ShowcaseConfigurator::cardPart(const std::shared_ptr<CardViewControllerProtocol>& viewController,
                                                               std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
    auto presenter = std::make_shared<CardPresenter>(viewController);
    return std::make_shared<CardInteractor>(presenter, setUp<AddToBasketMutationWorker>(hostManager),
                                            setUp<UpdateBasketProductWorker>(hostManager));
}

}  // namespace VizShowcase

