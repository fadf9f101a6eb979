// OffersListScene.h — the offers list: the products of one promotion card eight at a time, from
// the card the consultant tapped (paged here, the card fetched again after a visit to the
// basket) or from a promotion a banner names (asked of the gateway); its presenter, its app bar
// and its view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include "Cards/CardPresenter.h"
#include "Foundation/ImageDownloader.h"
#include "Home/ShowcasePresenter.h"
#include "Network/QueryWorker.h"
#include "Offers/OfferCardsBasketFlow.h"
#include "Offers/OfferCardsConverter.h"
#include "Offers/OffersView.h"
#include "Views/GenericEmptyView.h"
#include "Views/ProgressiveDiscountHelpView.h"

namespace VizShowcase {

namespace OffersListModels {
// Carries the offers list round a loop: the view controller asks its interactor for products, the
// interactor hands cards to the presenter, and the presenter sends a ViewModel back through
// OffersListViewControllerDelegate. Two interactors stand behind one protocol, so the controller
// makes the same calls for a tapped card and for a promotion asked of the gateway. Ownership runs
// by shared_ptr from controller to interactor to presenter, and the presenter points back weakly,
// so the loop does not keep the screen alive. Paging state lives in the interactors.
struct ViewModel {
    OfferCardsModels::CardViewModel promotionCard;
    OfferCardsModels::ViewModel offersViewModel;
    // Absent is not the same as empty: in the defaulted comparison below a missing title differs
    // from an empty string, while two missing titles are equal.
    std::optional<std::string> helpTitle;
    std::optional<std::string> helpMessage;
    bool operator==(const ViewModel&) const = default;
};
}  // namespace OffersListModels

class OffersListViewControllerDelegate {
public:
    virtual ~OffersListViewControllerDelegate() = default;
    virtual void displayOffers(const OffersListModels::ViewModel& viewModel) = 0;
    virtual void displayProductsDescription(const std::string& description) = 0;
    virtual void displayError(const std::string& message) = 0;
};

class OffersListPresenterProtocol {
public:
    virtual ~OffersListPresenterProtocol() = default;
    virtual void presentPage(const std::vector<Card>& cards, const OfferCardsModels::CardViewModel& promotionCard, const Category& category,
                               bool isLastPage) = 0;
    virtual void presentProductsDescription(const std::string& description) = 0;
    virtual void presentError(const std::string& message) = 0;
    virtual void presentImage(ImageBytes data, ImageCompletion completion) = 0;
};

// Must be owned by a shared_ptr before shared_from_this is used on it; on an object that no
// shared_ptr owns, that call throws std::bad_weak_ptr.
class OffersListPresenter final : public OffersListPresenterProtocol, public std::enable_shared_from_this<OffersListPresenter> {
public:
    explicit OffersListPresenter(std::weak_ptr<OffersListViewControllerDelegate> viewController) : viewController(std::move(viewController)) {}
    // The presenter can outlive the screen, so each use has to lock this pointer and cope with
    // null.
    std::weak_ptr<OffersListViewControllerDelegate> viewController;

    void presentPage(const std::vector<Card>& cards, const OfferCardsModels::CardViewModel& promotionCard, const Category& category,
                       bool isLastPage) override;
    void presentProductsDescription(const std::string& description) override;
    void presentError(const std::string& message) override;
    void presentImage(ImageBytes data, ImageCompletion completion) override;
    static OffersListModels::ViewModel viewModel(const std::vector<Card>& cards, const OfferCardsModels::CardViewModel& promotionCard,
                                                 const Category& category, bool isLastPage);

private:
    // The display step is passed as a function of the delegate, so this helper, not each present
    // method, has to resolve the weak pointer.
    void onMain(std::function<void(OffersListViewControllerDelegate&)> display);
};

class OffersListInteractorProtocol {
public:
    virtual ~OffersListInteractorProtocol() = default;
    virtual void loadProducts() = 0;
    virtual void loadNextPage() = 0;
    virtual void reloadProducts() = 0;
    virtual void downloadImage(const std::string& url, ImageCompletion completion) = 0;
};

// The products of the card the consultant tapped.
class OffersListInteractor final : public OffersListInteractorProtocol, public std::enable_shared_from_this<OffersListInteractor> {
public:
    // Twenty products, for example, make pages of 8, 8 and 4. The remote interactor declares its
    // own constant, so a change here does not carry over to it.
    static constexpr std::int64_t pageSize = 8;

    std::int64_t index = 0;
    std::shared_ptr<OfferCardsQueryWorkerProtocol> offerCardsQueryWorker;
    OfferCardsModels::CardViewModel cardViewModel;
    // No value means that no list has been stored, which is different from a stored list without
    // products.
    std::optional<std::vector<Card>> cards;
    std::int64_t currentPage = 0;
    // The optional gives "not set" a state of its own, so every integer, 0 included, can still be
    // a code.
    std::optional<std::int64_t> cardCode;
    std::shared_ptr<OffersListPresenterProtocol> presenter;
    std::shared_ptr<ImageDownloaderDelegate> imageDownloader;
    std::string productsDescription;
    std::int64_t selectedCycleNumber = 0;
    Category selectedCategory;
    std::optional<std::int64_t> lastProductCode;
    std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker;

    void loadProducts() override;
    void loadNextPage() override;
    void reloadProducts() override;
    void downloadImage(const std::string& url, ImageCompletion completion) override;

    // One simple card a product of the promotion card.
    static Card card(const CardProducts& product, const Card& promotion, const std::string& categoryId);

private:
    void loadOfferCards();
};

// The products of a promotion a banner names, asked of the gateway.
class OffersListRemoteInteractor final : public OffersListInteractorProtocol,
                                          public std::enable_shared_from_this<OffersListRemoteInteractor> {
public:
    static constexpr std::int64_t pageSize = 8;

    std::shared_ptr<OffersListWorkerProtocol> offersListWorker;
    std::shared_ptr<ImageDownloaderDelegate> imageDownloader;
    std::shared_ptr<OffersListPresenterProtocol> presenter;
    // Context, category and code start with ordinary values, not an unset state, so whoever builds
    // the interactor has to assign all three before loadProducts.
    Context context = Context::zodod;
    Category category;
    std::int64_t code = 0;
    std::int64_t currentPage = 0;
    std::optional<Card> offerCard;
    std::optional<std::vector<Card>> cards;

    void loadProducts() override;
    void loadNextPage() override;
    // Asks the gateway again and starts from the first page.
    void reloadProducts() override;
    void downloadImage(const std::string& url, ImageCompletion completion) override;

    // Takes the context where the tapped-card version takes a category id. Both versions are
    // static, so they work from their arguments and cannot read an interactor's paging state.
    static Card card(const CardProducts& product, const Card& promotion, Context context);
};

class OffersListNavigation {
public:
    std::shared_ptr<VizDS::ui::VizIconButton> backButton;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<VizDS::ui::VizIconButton> basketButton;
    std::shared_ptr<sdk::StackView> navigationView;
    // The controller owns this object and, through it, the buttons. If a button keeps its action,
    // a strong capture of the controller there would form a cycle, so capture it weakly.
    void configure(sdk::ViewController& viewController, std::function<void()> backAction, std::function<void()> basketAction);
    void setBadge(std::int64_t count);
};

class OffersListView final : public sdk::View {
public:
    static std::shared_ptr<OffersListView> make();

    std::weak_ptr<OffersViewDelegate> offersViewDelegate;
    std::shared_ptr<sdk::StackView> rootStackView;
    std::shared_ptr<sdk::StackView> progressiveDiscountStackView;
    std::shared_ptr<sdk::Button> productsButton;
    std::shared_ptr<sdk::View> productsIndicatorView;
    std::shared_ptr<sdk::Button> helpButton;
    std::shared_ptr<sdk::View> helpIndicatorView;
    std::shared_ptr<ProgressiveDiscountHelpView> progressiveDiscountHelpView;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> titleStackView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<OffersView> offersView;
    std::shared_ptr<GenericEmptyView> emptyView;

    void display(const OffersListModels::ViewModel& viewModel, std::int64_t index, VizDS::AvailableTheme theme, bool shouldReset,
                 bool hidesTitle);
    void configureHeader(const OfferCardsModels::CardViewModel& card);
    void selectProductsTab();
    void selectHelpTab();
    void didTapProductsButton();
    void didTapProgressiveDiscountHelp();
};

// A declaration is enough while the controller only holds a shared_ptr to the router; code that
// calls the router needs the full type.
class ShowcaseMainRouterDelegate;

class OffersListViewController final : public sdk::ViewController,
                                       public OfferCardsBasketFlow,
                                       public OffersListViewControllerDelegate {
public:
    static constexpr const char* identifier = "showcase.offersList";
    OffersListViewController();

    // The route that names a promotion by code carries only context, category and code, so this
    // can be empty.
    std::optional<OfferCardsModels::CardViewModel> cardViewModel;
    std::shared_ptr<ShowcaseMainRouterDelegate> router;
    std::shared_ptr<OffersListInteractorProtocol> interactor;
    std::int64_t index = 0;
    std::optional<Context> context;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    // May be empty, and calling an empty std::function throws std::bad_function_call, so test it
    // before the call.
    std::function<void()> updateCompletion;
    bool shouldReloadCards = false;
    std::shared_ptr<OffersListView> offersListView;
    OffersListNavigation navigationBar;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void displayOffers(const OffersListModels::ViewModel& viewModel) override;
    void displayProductsDescription(const std::string& description) override;
    void displayError(const std::string& message) override;

    void loadMoreCards() override;
    void downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) override;
    // Requests to open a card's products are ignored, since this screen already lists the products
    // of one promotion.
    void showProducts(OffersView&, const OfferCardsModels::CardViewModel&, std::int64_t, bool) override {}
    // Neither retry callback reaches the interactor, so a reload cannot start from here.
    void tryAgain() override {}
    void tryAgainExceeded() override {}
    // A changed card is also reported to the screen that opened this one.
    void displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) override;

    void didTapBasket();

private:
    // Relies on the controller being owned by a shared_ptr, so the basket flow must not ask for
    // its screen from the constructor.
    std::shared_ptr<sdk::ViewController> basketFlowScreen() override { return shared_from_this(); }
    // Reads through offersListView without a null test, so that view has to be set before the
    // basket flow runs.
    std::shared_ptr<OffersView> basketFlowOffersView() override { return offersListView->offersView; }
    void refreshBasketBadge() override;
};

}  // namespace VizShowcase
