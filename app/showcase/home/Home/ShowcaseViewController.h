// ShowcaseViewController.h — the showcase home screen: what the presenter shows, the reactions
// to its views (brand tabs, banners, categories, offer cards, search field, error views), the
// basket button and its badge, the pending links, and when it reloads after coming back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <VirazEdad/Router.h>
#include <sdk/ui/ViewController.h>

#include "Cards/CardInteractor.h"
#include "Cards/CardPresenter.h"
#include "Home/ShowcaseInteractor.h"
#include "Home/ShowcasePresenter.h"
#include "Home/ShowcaseView.h"
#include "Offers/OfferCardsBasketFlow.h"
#include "Router/ShowcaseMainRouter.h"

namespace VizShowcase {

class FilterViewController;

class ShowcaseViewController final : public sdk::ViewController,
                                     public ShowcaseViewControllerProtocol,
                                     public SearchViewDelegate,
                                     public ShowcaseViewDelegate,
                                     public ShowcaseBannerViewDelegate,
                                     public ContextSelectorDelegate,
                                     public CategoryViewDelegate,
                                     public OfferCardsBasketFlow {
public:
    static constexpr const char* identifier = "showcase.root";

    ShowcaseViewController();

    std::shared_ptr<ShowcaseInteractorProtocol> interactor;
    std::shared_ptr<ShowcaseMainRouterDelegate> router;
    bool wentToBasket = false;
    std::string didTapOnPopoverCategory;
    bool loadedSubviews = false;
    std::optional<Context> selectedContext;
    std::optional<Category> selectedCategory;
    bool reloadContent = false;
    bool isForbiddenAccess = false;
    VizDS::AvailableTheme currentTheme = VizDS::AvailableTheme::onSurface;
    bool shouldReloadCards = false;
    bool shouldSyncBasket = false;
    std::weak_ptr<FilterViewController> filterViewController;
    std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter;
    ShowcaseNavigation navigationBar;

    std::shared_ptr<ShowcaseView> showcaseView();

    // The design-system theme the host application had before the showcase put its own in
    // place: it comes back once this screen leaves (popped off its navigation stack, or dismissed
    // with it). Nothing is given back when the screen was not opened through the module's start.
    void setHostTheme(VizDS::AvailableTheme theme) { hostTheme_ = theme; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void didMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) override;
    void viewDidLayoutSubviews() override;
    void didFinishSustainableTermFlow(bool);

    // The presenter's side.
    void displayShowcase(const ShowcaseModels::ViewModel& viewModel) override;
    void displayContextChange(const ShowcaseModels::ViewModel& viewModel) override;
    void displayBanners(const BannersSection& section) override;
    void displayHiddenBanners() override;
    void displayShowcaseError() override;
    void displayContextError() override;
    void displayCards(const OfferCardsModels::ViewModel& viewModel) override;
    void displayCardsError() override;
    void displayForbiddenAccess() override;
    void displayBasketBadge() override;
    void displayBannerURL(const std::string& url, const BannerWithLink& banner) override;
    void displayBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) override;
    void displayBannerContext(const BannerWithLink& banner) override;
    void displayBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                               const BannerWithLink& banner) override;

    // The views' side.
    void searchViewDidTapSearch() override;
    void searchViewDidTapSearchButton() override;
    void showcaseViewDidTapTryAgain() override;
    void showcaseViewDidTapTryAgainForContext() override;
    void showcaseViewDidExceedRetries() override;
    void showcaseBannerViewLoadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) override;
    void showcaseBannerViewDidSelectBanner(std::size_t index) override;
    void didSelect(Context context) override;
    void didSelectCategory(const Category& category, std::size_t position) override;
    void didTapFilter() override;
    void didTapSort() override;
    void loadMoreCards() override;
    void downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) override;
    void showProducts(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::int64_t index, bool shouldReloadCards) override;
    void tryAgain() override;
    void tryAgainExceeded() override;
    // A failed add also shows every row again as the cards say (the tapped one's button back on).
    void displayAddToBasketError(const std::string& message) override;

    // The sheets' reports. True when the filters started a reload of the cards.
    bool filterApplied(std::optional<FilterOptions> options);
    void sortOptionSelected(const SortOptionsModels::ViewModel::SortOption& option);

    void didTapBasket();
    void didTapHelp();
    // The update completion handed to every route.
    UpdateCompletion markCardsForReload();

    // The image downloader of the card pictures (the shared one unless a test gives another).
    std::shared_ptr<ImageDownloaderDelegate> cardImageDownloader;

private:
    void setupDelegates();
    void setupNavigation();
    void validateSessionAfterBasket();
    void openPendingLinks();
    void selectCategory(const Category& category);
    std::shared_ptr<sdk::ViewController> basketFlowScreen() override { return shared_from_this(); }
    std::shared_ptr<OffersView> basketFlowOffersView() override { return showcaseView()->offersView; }
    void refreshBasketBadge() override;
    void logScreenView(std::optional<Context> context);
    void logIconClick(const std::string& name);
    void openCardSearch();
    void openOffersList(Context context, const std::string& category, std::int64_t code);
    void endFilterLoading();
    std::shared_ptr<ShowcaseViewController> self();
    void giveBackHostTheme();

    std::shared_ptr<ShowcaseView> view_;
    std::optional<VizDS::AvailableTheme> hostTheme_;
};

// Wires the home scene and the card part of every card screen.
class ShowcaseConfigurator {
public:
    static void configure(const std::shared_ptr<ShowcaseViewController>& viewController,
                          std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);
    // A new card part on the screen.
    static std::shared_ptr<CardInteractor> cardPart(const std::shared_ptr<CardViewControllerProtocol>& viewController,
                                                    std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);
    // The worker rule: the host, and its own network service (a recorded-answer double only
    // under the test builds' "UITest").
    template <class Worker>
    static std::shared_ptr<Worker> setUp(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
        return std::make_shared<Worker>(std::move(hostManager), std::make_shared<VirazEdad::GraphQLNetworkService>());
    }
};

}  // namespace VizShowcase
