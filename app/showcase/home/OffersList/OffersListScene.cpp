// OffersListScene.cpp — the offers list's interactors, presenter, app bar, view and screen, and
// the two scene assemblies the router opens.
#include "OffersList/OffersListScene.h"

#include <charconv>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/Feedback.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Cards/CardInteractor.h"
#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Home/ShowcaseHomeViews.h"
#include "Home/ShowcaseViewController.h"
#include "Models/ConsultantSingleton.h"
#include "Router/ShowcaseMainRouter.h"
#include "State/LinkSingleton.h"

namespace VizShowcase {
namespace zv_offers_list_scene {
namespace {

// Shows the products of one promotion card as a paged list, fed by either of two interactors: one
// starts from a card handed to it, the other fetches the card by its code. Both turn the products
// into single-product cards, store them and announce a description through the presenter. The
// screen answers that announcement with loadNextPage(), which presents one slice and moves the
// page counter on; the load-more button takes the same path. A visit to the basket can set a flag
// that makes the screen fetch again and replace its cards. At load time the two scene factories
// are given to the router.
std::int64_t sessionCycleNumber() {
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    return cycle ? cycle->number : 0;
}

// Accepts a text only if the whole of it is a number: "123" gives 123, while "12a", "+5", an empty
// text and a value too large for 64 bits give nothing.
std::optional<std::int64_t> decimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // position has to be checked as well as the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A slice of eight from `page`; whether it is the last.
std::pair<std::vector<Card>, bool> slice(const std::vector<Card>& cards, std::int64_t page, std::int64_t size) {
    // Pages count from zero. With 20 cards and a size of 8, page 0 covers 0 to 7, page 1 covers 8
    // to 15 and page 2 covers 16 to 19. A negative page starts at the first card.
    const auto start = static_cast<std::size_t>(std::max<std::int64_t>(0, page * size));
    const auto end = std::min(start + static_cast<std::size_t>(size), cards.size());
    std::vector<Card> part;
    // For a page past the end the start lies beyond the end, for instance 24 against 20. The test
    // then leaves the part empty instead of building a reversed range.
    if (start < end) part.assign(cards.begin() + static_cast<std::ptrdiff_t>(start), cards.begin() + static_cast<std::ptrdiff_t>(end));
    // With exactly 16 cards, page 1 already counts as the last, so no empty page is offered after
    // it.
    return {part, end >= cards.size()};
}

// A simple card of one product of a promotion card, with the product itself as its one product:
// a card without a product list sends nothing to the basket, so an add from the list would
// otherwise fail without a word while its counter shows the quantity asked for.
Card productCard(const CardProducts& product, const Card& promotion, Context context, std::vector<std::string> categories) {
    Card c;
    c.image = product.image.value_or("");
    c.name = product.name.value_or("");
    c.brand = product.brand;
    c.context = context;
    c.discountTag = product.discountTag.value_or(std::vector<std::string>{});
    c.categories = std::move(categories);
    // The card takes the product's own code, not the promotion's, so the two kinds of card can be
    // told apart by code.
    c.code = std::to_string(product.code);
    c.points = product.points;
    c.purchasePrice = product.purchasePrice;
    c.resalePrice = product.resalePrice;
    // The simple type makes OffersView pick its simple card cell for this row, although the
    // promotion itself may be a list card.
    c.type = CardType::simple;
    c.uxType = CardUxType::common;
    c.promotionType = promotion.promotionType;
    c.percentageDiscount = 0;
    c.products = std::vector<CardProducts>{product};
    return c;
}

void download(const std::shared_ptr<ImageDownloaderDelegate>& downloader, const std::string& url, ImageCompletion completion,
              std::function<std::shared_ptr<OffersListPresenterProtocol>()> presenter) {
    // An address that does not parse, or a missing downloader, still ends in a completion with no
    // picture. It is posted and not called here, so the caller gets its answer after this function
    // has returned, as with a real download.
    const auto address = sdk::URL::fromString(url);
    if (!address || !downloader) {
        if (completion) sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
        return;
    }
    // The presenter is looked up when the data arrives. The lookup holds the interactor weakly, so
    // a slow download does not keep a closed screen's objects alive.
    downloader->download(*address, [completion, presenter](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                          std::optional<sdk::Error>) {
        if (!completion) return;
        if (!data) return sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
        // The presenter turns the bytes into an image. If the interactor has gone by now, the
        // completion is not called at all.
        if (auto target = presenter()) target->presentImage(std::move(*data), completion);
    });
}

// The button's background stays clear because the selected tab is marked by the strip beneath it,
// not by the button.
std::shared_ptr<sdk::Button> tabButton(const std::string& title, const char* identifier) {
    auto button = std::make_shared<sdk::Button>(sdk::Button::Type::custom);
    button->setTitle(title);
    button->setTitleColor(VizDS::VizColors::highEmphasis());
    button->titleLabel()->font = VizDS::VizFonts::font(8, 1);
    button->setBackgroundColor(sdk::Color::clear());
    button->contentEdgeInsets = sdk::EdgeInsets{16, 12, 16, 12};
    button->accessibilityIdentifier = identifier;
    return button;
}

// Starts clear; selectProductsTab() and selectHelpTab() give the strip of the chosen tab its
// colour.
std::shared_ptr<sdk::View> indicator() {
    auto view = std::make_shared<sdk::View>();
    view->setBackgroundColor(sdk::Color::clear());
    Shimmer::setShimmerPlaceholder(*view, true);
    return view;
}

}  // namespace
}  // namespace zv_offers_list_scene

// Presenter.

void OffersListPresenter::onMain(std::function<void(OffersListViewControllerDelegate&)> display) {
    // The presenter and the screen are both held weakly, so a display still queued when the scene
    // closes is dropped. The presenter must be owned by a shared_ptr, or the weak pointer is empty
    // from the start and nothing is shown.
    std::weak_ptr<OffersListPresenter> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, display = std::move(display)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto screen = self->viewController.lock()) display(*screen);
    });
}

OffersListModels::ViewModel OffersListPresenter::viewModel(const std::vector<Card>& cards, const OfferCardsModels::CardViewModel& promotionCard,
                                                           const Category& category, bool isLastPage) {
    OffersListModels::ViewModel model;
    model.promotionCard = promotionCard;
    model.offersViewModel = ShowcasePresenter::cardsViewModel(cards, isLastPage, category);
    return model;
}

void OffersListPresenter::presentPage(const std::vector<Card>& cards, const OfferCardsModels::CardViewModel& promotionCard,
                                        const Category& category, bool isLastPage) {
    // The model is built before the block is queued and moves into it, so the caller's cards and
    // category need not outlive this call.
    onMain([model = viewModel(cards, promotionCard, category, isLastPage)](auto& screen) { screen.displayOffers(model); });
}

// Also the signal that the cards are ready: the screen reacts by asking for the next page. An
// interactor must therefore store its cards before calling this.
void OffersListPresenter::presentProductsDescription(const std::string& description) {
    onMain([description](auto& screen) { screen.displayProductsDescription(description); });
}

void OffersListPresenter::presentError(const std::string& message) {
    onMain([message](auto& screen) { screen.displayError(message); });
}

void OffersListPresenter::presentImage(ImageBytes data, ImageCompletion completion) {
    if (!completion) return;
    // The bytes are made into an image inside the main-queue block. The screen is not checked
    // here; OffersView's own callback deals with a view or cell that has gone.
    sdk::DispatchQueue::main().async([completion = std::move(completion), data = std::move(data)] { completion(ShowcasePresenter::image(data)); });
}

// The local interactor.

Card OffersListInteractor::card(const CardProducts& product, const Card& promotion, const std::string& categoryId) {
    // Takes the context from the promotion and gives the card the selected category alone. The
    // remote interactor does the reverse: its own context, and the promotion's whole category
    // list.
    return zv_offers_list_scene::productCard(product, promotion, promotion.context, {categoryId});
}

// Works from the card already held, without a request. It leaves currentPage as it is, so a reload
// has to set that to zero first, as loadOfferCards() does.
void OffersListInteractor::loadProducts() {
    const auto& promotion = cardViewModel.card;
    // With no category chosen, the last of the promotion's categories is used, so a list of "a"
    // and "b" selects "b". Its text serves as both the id and the second field. The choice then
    // sticks, because the id is no longer empty on later calls.
    if (selectedCategory.id.empty() && !promotion.categories.empty())
        selectedCategory = Category{promotion.categories.back(), promotion.categories.back(), std::string(), std::nullopt};
    if (!promotion.products) return;
    std::vector<Card> made;
    for (const auto& product : *promotion.products) made.push_back(card(product, promotion, selectedCategory.id));
    cards = std::move(made);
    productsDescription = promotion.name;
    // Comes last on purpose: the screen's answer is loadNextPage(), which reads the cards stored
    // above.
    if (presenter) presenter->presentProductsDescription(productsDescription);
}

void OffersListInteractor::loadNextPage() {
    if (!presenter) return;
    // Before any products are stored, an empty page marked as the last one is presented, and
    // OffersView shows its empty state if it holds no cards either.
    if (!cards) return presenter->presentPage({}, cardViewModel, selectedCategory, true);
    const auto [part, last] = zv_offers_list_scene::slice(*cards, currentPage, pageSize);
    // Moves on with each request, so the next load-more starts where this slice ended. A request
    // past the end yields an empty last page.
    currentPage += 1;
    presenter->presentPage(part, cardViewModel, selectedCategory, last);
}

// Syncs the basket before the cards are fetched, so the badge and the cart id are up to date
// first. Without a sync worker the cards are fetched straight away.
void OffersListInteractor::reloadProducts() {
    std::weak_ptr<OffersListInteractor> weak = weak_from_this();
    if (!syncBasketWorker) return loadOfferCards();
    syncBasketWorker->execute(SyncBasketRequest({selectedCycleNumber}), [weak](SyncBasketWorker::Result result) {
        sdk::DispatchQueue::main().async([weak, result = std::move(result)] {
            auto self = weak.lock();
            if (!self) return;
            // A failed sync shows the error but does not stop the reload. When the cards arrive,
            // OffersListView::display() takes the error view away again.
            if (!result) {
                if (self->presenter) self->presenter->presentError(std::string(VirazEdad::errorDescription(result.error())));
            } else {
                const auto& sync = result.value().data.syncBasket;
                // A reply without a basket counts as an empty one: the badge goes to zero and the
                // cart id is cleared.
                setBasketBadgeCount(sync ? sync->total.value_or(0) : 0);
                ConsultantSingleton::shared().setCartId(sync ? sync->cartId.value_or("") : std::string());
            }
            self->loadOfferCards();
        });
    });
}

void OffersListInteractor::loadOfferCards() {
    if (!offerCardsQueryWorker) return;
    // A code that is not a whole number leaves this empty. The reply is then not searched, and the
    // products are rebuilt from the card already held.
    cardCode = zv_offers_list_scene::decimal(cardViewModel.card.code);
    OfferCardsModels::Request variables;
    variables.context = VirazEdad::rawValue(VirazEdad::VizSessionManager::shared().getBrand()) == 0 ? "ZODOD" : "VIVOZI";
    variables.category = selectedCategory.id;
    variables.cycle = selectedCycleNumber;
    variables.code = cardCode;
    // The request asks for the first page each time. Paging on the screen is done by slice() over
    // the products of the card, and does not reach the service.
    variables.page = 1;
    variables.size = pageSize;
    std::weak_ptr<OffersListInteractor> weak = weak_from_this();
    // The block holds the worker itself, so the worker is still there when the block runs even if
    // the interactor has gone. The interactor is held weakly and its absence ends the reply's
    // handling.
    auto worker = offerCardsQueryWorker;
    sdk::DispatchQueue::global().async([worker, weak, variables = std::move(variables)]() mutable {
        worker->execute(CardsQueryRequest(std::move(variables)), [weak](OfferCardsQueryWorker::Result result) {
            // The reply is moved to the main queue before it touches the interactor, whose cards
            // and page counter are also used by the screen's calls.
            sdk::DispatchQueue::main().async([weak, result = std::move(result)] {
                auto self = weak.lock();
                if (!self) return;
                if (!result) {
                    if (self->presenter) self->presenter->presentError(std::string(VirazEdad::errorDescription(result.error())));
                    return;
                }
                const auto& received = result.value().data.cardSection.cards;
                // Cleared first, so a reply without products does not leave the code of an earlier
                // one behind.
                self->lastProductCode.reset();
                if (!received.empty() && received.back().products && !received.back().products->empty())
                    self->lastProductCode = received.back().products->back().code;
                // The number is turned back into text because cards carry their code as a string.
                // The first match replaces the held card; with no match the old card stays.
                if (self->cardCode)
                    for (const auto& card : received)
                        if (card.code == std::to_string(*self->cardCode)) {
                            self->cardViewModel.card = card;
                            break;
                        }
                // Must precede loadProducts(), whose announcement leads to loadNextPage(). After
                // two pages had been shown, the reloaded list would otherwise begin with its third
                // slice.
                self->currentPage = 0;
                self->loadProducts();
            });
        });
    });
}

void OffersListInteractor::downloadImage(const std::string& url, ImageCompletion completion) {
    std::weak_ptr<OffersListInteractor> weak = weak_from_this();
    zv_offers_list_scene::download(imageDownloader, url, std::move(completion), [weak]() -> std::shared_ptr<OffersListPresenterProtocol> {
        auto self = weak.lock();
        return self ? self->presenter : nullptr;
    });
}

// The remote interactor.

Card OffersListRemoteInteractor::card(const CardProducts& product, const Card& promotion, Context context) {
    return zv_offers_list_scene::productCard(product, promotion, context, promotion.categories);
}

// Fetches the promotion instead of starting from one. The cycle is read from the session at each
// request and is zero when there is none; the local interactor uses the cycle its route gave it.
void OffersListRemoteInteractor::loadProducts() {
    if (!offersListWorker) return;
    OffersListModels::Request variables{std::string(rawValue(context)), category.id, code, zv_offers_list_scene::sessionCycleNumber()};
    std::weak_ptr<OffersListRemoteInteractor> weak = weak_from_this();
    auto worker = offersListWorker;
    sdk::DispatchQueue::global().async([worker, weak, variables = std::move(variables)]() mutable {
        worker->execute(OffersListRequest(std::move(variables)), [weak](OffersListWorker::Result result) {
            sdk::DispatchQueue::main().async([weak, result = std::move(result)] {
                auto self = weak.lock();
                if (!self || !self->presenter) return;
                if (!result) return self->presenter->presentError(std::string(VirazEdad::errorDescription(result.error())));
                const auto& received = result.value().data.cardSection.cards;
                // A reply with no cards, or whose first card has no product list, is treated as an
                // error. The empty message loses nothing, since the screen does not show the text.
                if (received.empty() || !received.front().products) return self->presenter->presentError("");
                const auto& first = received.front();
                std::vector<Card> made;
                // Just the first card of the reply is used; its products become the rows.
                for (const auto& product : *first.products) made.push_back(card(product, first, self->context));
                self->offerCard = first;
                self->cards = std::move(made);
                self->currentPage = 0;
                // The card, the rows and the page counter are all set before this call, because
                // the screen's answer depends on the three of them.
                self->presenter->presentProductsDescription(first.name);
            });
        });
    });
}

void OffersListRemoteInteractor::loadNextPage() {
    // A call that comes before the first reply is ignored, where the local interactor would
    // present an empty page.
    if (!offerCard || !cards || !presenter) return;
    const auto [part, last] = zv_offers_list_scene::slice(*cards, currentPage, pageSize);
    currentPage += 1;
    // The promotion's view model is converted again for each page, since the screen reads it at
    // every display.
    presenter->presentPage(part, OfferCardsConverter::viewModel(*offerCard), category, last);
}

// Fetches the promotion again without a basket sync. The page counter returns to zero when the
// reply arrives, not here.
void OffersListRemoteInteractor::reloadProducts() { loadProducts(); }

void OffersListRemoteInteractor::downloadImage(const std::string& url, ImageCompletion completion) {
    std::weak_ptr<OffersListRemoteInteractor> weak = weak_from_this();
    zv_offers_list_scene::download(imageDownloader, url, std::move(completion), [weak]() -> std::shared_ptr<OffersListPresenterProtocol> {
        auto self = weak.lock();
        return self ? self->presenter : nullptr;
    });
}

// App bar.

void OffersListNavigation::configure(sdk::ViewController& viewController, std::function<void()> backAction, std::function<void()> basketAction) {
    using Style = VizDS::VizIconButton::Style;
    // setBadge() and the screen's displayOffers() use the button and the label made here without
    // testing them, so this has to run before either, as viewDidLoad() arranges.
    backButton = std::make_shared<VizDS::ui::VizIconButton>(Style::standardDefault, 0);
    backButton->configure(VizDSIcons::getIcon("outlined-navigation-directionright"));
    backButton->accessibilityIdentifier = "appBarBackButton";
    backButton->accessibilityLabel = localized("backButton", accessibilityTable, VirazEdad::VizSessionManager::shared().getLanguage());
    backButton->isAccessibilityElement = true;
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->setText(localizedShowcase("offersListTitle"));
    titleLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::xl, VizDS::VizFonts::Weight::medium);
    titleLabel->accessibilityIdentifier = std::string(AccessibilityIdentifiers::appBarTitle);
    basketButton = std::make_shared<VizDS::ui::VizIconButton>(Style::standardDefault, 0);
    basketButton->configure(VizDSIcons::getIcon("outlined-finance-bag"));
    basketButton->accessibilityIdentifier = std::string(AccessibilityIdentifiers::appBarBagButton);
    basketButton->isAccessibilityElement = true;
    navigationView = std::make_shared<sdk::StackView>();
    navigationView->axis = sdk::StackView::Axis::horizontal;
    navigationView->alignment = sdk::StackView::Alignment::center;
    navigationView->spacing = 8;
    // Measured by its content at every layout of the bar, so a longer title (a progressive
    // discount's) widens it.
    navigationView->translatesAutoresizingMaskIntoConstraints = false;
    // The icon was given to each button above; this second form of configure() gives it the action
    // to run.
    backButton->configure(std::move(backAction));
    basketButton->configure(std::move(basketAction));
    VizDS::ui::configureAppBarActionRight(viewController, basketButton);
    // The order in which the two are added is the order in the bar: the back button first, then
    // the title.
    navigationView->addArrangedSubview(backButton);
    navigationView->addArrangedSubview(titleLabel);
    VizDS::ui::configureAppBarActionLeft(viewController, navigationView);
}

void OffersListNavigation::setBadge(std::int64_t count) {
    // A new badge is made for each count and handed to the button; no earlier one is kept here to
    // be updated.
    auto badge = VizDS::ui::VizBadge::make(VizDS::ui::VizBadge::Style::number, 0, VizDS::AvailableTheme::onPrimary);
    badge->configure(count);
    basketButton->configureBadge(badge);
}

// View.

std::shared_ptr<OffersListView> OffersListView::make() {
    using namespace zv_offers_list_scene;
    // Builds the whole tree and returns it with the products tab selected. The delegates are left
    // for the screen to set in viewDidLoad().
    auto view = std::make_shared<OffersListView>();
    view->setBackgroundColor(VizDS::VizColors::background());
    view->rootStackView = std::make_shared<sdk::StackView>();
    view->rootStackView->axis = sdk::StackView::Axis::vertical;
    view->rootStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->progressiveDiscountStackView = std::make_shared<sdk::StackView>();
    view->progressiveDiscountStackView->axis = sdk::StackView::Axis::horizontal;
    view->progressiveDiscountStackView->distribution = sdk::StackView::Distribution::fillEqually;
    view->productsButton = tabButton(localizedShowcase("offersListProducts"), "offersListProductsButton");
    Shimmer::setShimmerPlaceholder(*view->productsButton, true);
    view->helpButton = tabButton(localizedShowcase("offersListHelp"), "offersListHelpButton");
    view->productsIndicatorView = indicator();
    view->helpIndicatorView = indicator();
    // Each tab is a small vertical stack of a button over its strip, and the outer stack gives the
    // two equal widths.
    auto productsStack = std::make_shared<sdk::StackView>();
    productsStack->axis = sdk::StackView::Axis::vertical;
    productsStack->addArrangedSubview(view->productsButton);
    productsStack->addArrangedSubview(view->productsIndicatorView);
    auto helpStack = std::make_shared<sdk::StackView>();
    helpStack->axis = sdk::StackView::Axis::vertical;
    helpStack->addArrangedSubview(view->helpButton);
    helpStack->addArrangedSubview(view->helpIndicatorView);
    view->progressiveDiscountStackView->addArrangedSubview(productsStack);
    view->progressiveDiscountStackView->addArrangedSubview(helpStack);
    view->progressiveDiscountHelpView = std::make_shared<ProgressiveDiscountHelpView>();
    view->progressiveDiscountHelpView->setupLayout();
    view->scrollView = std::make_shared<sdk::ScrollView>();
    view->scrollView->showsVerticalScrollIndicator = false;
    view->scrollView->showsHorizontalScrollIndicator = false;
    view->scrollView->translatesAutoresizingMaskIntoConstraints = false;
    view->contentStackView = std::make_shared<sdk::StackView>();
    view->contentStackView->axis = sdk::StackView::Axis::vertical;
    view->contentStackView->spacing = 16;
    view->contentStackView->accessibilityIdentifier = "offersListView";
    view->contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->titleStackView = std::make_shared<sdk::StackView>();
    view->titleStackView->axis = sdk::StackView::Axis::vertical;
    view->titleStackView->isLayoutMarginsRelativeArrangement = true;
    view->titleStackView->layoutMargins = sdk::EdgeInsets{16, 8, 0, 8};
    view->titleLabel = std::make_shared<sdk::Label>();
    view->titleLabel->font = VizDS::VizFonts::font(9, 0);
    view->titleLabel->numberOfLines = 0;
    view->titleLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    view->titleLabel->isAccessibilityElement = true;
    view->titleLabel->accessibilityIdentifier = "offersListDescriptionLabel";
    view->offersView = OffersView::make();
    view->offersView->translatesAutoresizingMaskIntoConstraints = false;
    // Made without texts and not attached. displayError() puts it in the place of the title and
    // the offers.
    view->emptyView = GenericEmptyView::make(std::nullopt, std::string(), std::string(), false);
    view->addSubview(view->rootStackView);
    // The tabs come first, then the scroll view and the help view. One of these two is hidden at
    // any time after make(), so the other takes the room below the tabs.
    view->rootStackView->addArrangedSubview(view->progressiveDiscountStackView);
    view->rootStackView->addArrangedSubview(view->scrollView);
    view->rootStackView->addArrangedSubview(view->progressiveDiscountHelpView);
    view->scrollView->addSubview(view->contentStackView);
    view->titleStackView->addArrangedSubview(view->titleLabel);
    view->contentStackView->addArrangedSubview(view->titleStackView);
    view->contentStackView->addArrangedSubview(view->offersView);
    // A height of zero at priority 250 is a weak wish: the stack's real content overrides it, and
    // without content it settles the height.
    auto low = view->contentStackView->heightAnchor().constraintEqualToConstant(0);
    low->priority = 250;
    auto guide = view->safeAreaLayoutGuide();
    // Matching the content's width to the scroll view's leaves just vertical scrolling. The two
    // strips get a height of 4 because an empty view has none of its own.
    sdk::Constraint::activate({
        view->rootStackView->topAnchor().constraintEqualTo(guide->topAnchor()),
        view->rootStackView->bottomAnchor().constraintEqualTo(guide->bottomAnchor()),
        view->rootStackView->leftAnchor().constraintEqualTo(guide->leftAnchor()),
        view->rootStackView->rightAnchor().constraintEqualTo(guide->rightAnchor()),
        view->productsIndicatorView->heightAnchor().constraintEqualToConstant(4),
        view->helpIndicatorView->heightAnchor().constraintEqualToConstant(4),
        view->contentStackView->topAnchor().constraintEqualTo(view->scrollView->topAnchor()),
        view->contentStackView->bottomAnchor().constraintEqualTo(view->scrollView->bottomAnchor()),
        view->contentStackView->leftAnchor().constraintEqualTo(view->scrollView->leftAnchor()),
        view->contentStackView->rightAnchor().constraintEqualTo(view->scrollView->rightAnchor()),
        view->contentStackView->widthAnchor().constraintEqualTo(view->scrollView->widthAnchor()),
        low,
    });
    // The view owns the buttons, so their actions hold it weakly.
    std::weak_ptr<OffersListView> weak = view;
    view->productsButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->didTapProductsButton(); },
                                    sdk::ControlEvent::touchUpInside);
    view->helpButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->didTapProgressiveDiscountHelp(); },
                                sdk::ControlEvent::touchUpInside);
    // Selects the tab directly and not through didTapProductsButton(), so opening the screen does
    // not log a tab tap.
    view->selectProductsTab();
    return view;
}

void OffersListView::display(const OffersListModels::ViewModel& viewModel, std::int64_t, VizDS::AvailableTheme theme, bool shouldReset,
                             bool hidesTitle) {
    // A list that follows the error state (a failed basket sync is followed by the cards) takes
    // the empty view's place again: its cards would otherwise load into a table no longer shown.
    if (emptyView->superview()) {
        emptyView->removeFromSuperview();
        // Title first, then offers: the same order as in make(), since each is added at the end of
        // the stack.
        contentStackView->addArrangedSubview(titleStackView);
        contentStackView->addArrangedSubview(offersView);
    }
    Shimmer::stopShimmer(*offersView);
    // Takes the skeleton off and attaches the content stack before the cards go in. configure()
    // then finds the stack in place and does not repeat this, unless the list is empty and it
    // turns to its empty state.
    offersView->setupLayout();
    offersView->configure(viewModel.offersViewModel, theme, shouldReset);
    // The surrounding stack is hidden along with the label, because its margins would otherwise
    // still take up room above the cards.
    titleStackView->setHidden(hidesTitle);
    titleLabel->setHidden(hidesTitle);
    AnalyticsSingleton::shared().logViewPromotion();
}

// Texts that are absent become empty strings, so nothing from an earlier card remains. The tabs
// are shown just for a card whose progressive discount is not hidden.
void OffersListView::configureHeader(const OfferCardsModels::CardViewModel& card) {
    titleLabel->setText(card.name.text.value_or(""));
    progressiveDiscountStackView->setHidden(card.isProgressiveDiscountHidden);
    progressiveDiscountHelpView->titleLabel()->setText(card.offerHelpTitle.value_or(""));
    progressiveDiscountHelpView->contentLabel()->setText(card.offerHelpMessage.value_or(""));
    // Called again after make() did so, now that the help texts are filled in.
    progressiveDiscountHelpView->setupLayout();
}

// Together with selectHelpTab() this keeps one strip coloured and one of the two contents visible.
// A change to one method needs its mirror image in the other.
void OffersListView::selectProductsTab() {
    productsIndicatorView->setBackgroundColor(VizDS::VizColors::highEmphasis());
    helpIndicatorView->setBackgroundColor(sdk::Color::clear());
    scrollView->setHidden(false);
    progressiveDiscountHelpView->setHidden(true);
    // The stack places its shown views again: the tab's content takes the room below the tabs.
    setNeedsLayout();
}

void OffersListView::selectHelpTab() {
    productsIndicatorView->setBackgroundColor(sdk::Color::clear());
    helpIndicatorView->setBackgroundColor(VizDS::VizColors::highEmphasis());
    scrollView->setHidden(true);
    progressiveDiscountHelpView->setHidden(false);
    // The stack places its shown views again: the tab's content takes the room below the tabs.
    setNeedsLayout();
}

// Runs for real taps, also on the tab already selected, and logs the button's title as the name of
// the tab.
void OffersListView::didTapProductsButton() {
    selectProductsTab();
    AnalyticsSingleton::shared().logViewProgressiveDiscount(productsButton->title().value_or(""));
}

void OffersListView::didTapProgressiveDiscountHelp() {
    selectHelpTab();
    AnalyticsSingleton::shared().logViewProgressiveDiscount(helpButton->title().value_or(""));
}

// Screen.

OffersListViewController::OffersListViewController() : offersListView(OffersListView::make()) {}

// The view exists since the constructor, so the members that point into it can be used before the
// screen is loaded.
void OffersListViewController::loadView() {
    setView(offersListView);
    view()->accessibilityIdentifier = identifier;
}

void OffersListViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // Needs an owning shared_ptr, which is why the delegates and the bar are set up here and not
    // in the constructor.
    auto self = std::static_pointer_cast<OffersListViewController>(shared_from_this());
    offersListView->offersViewDelegate = self;
    offersListView->offersView->delegate = self;
    // The bar belongs to this screen, and its actions would keep the screen alive if they held it
    // strongly.
    std::weak_ptr<OffersListViewController> weak = self;
    navigationBar.configure(
        *this,
        [weak] {
            if (auto me = weak.lock())
                if (auto navigation = me->navigationController()) navigation->popViewController(true);
        },
        [weak] {
            if (auto me = weak.lock()) me->didTapBasket();
        });
    refreshBasketBadge();
    // Even the local interactor's answer goes through the main queue, so it is shown after this
    // method returns. Called directly, it would put the cards up first and the skeleton below
    // would cover them.
    if (interactor) interactor->loadProducts();
    offersListView->offersView->showSkeleton();
    Shimmer::startShimmer(*offersListView->offersView);
}

void OffersListViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    // The count may have changed on a screen that was on top of this one, so it is read again at
    // each appearance.
    refreshBasketBadge();
    // While a link to the basket is waiting, this screen takes itself off the navigation stack
    // instead of staying in view.
    if (LinkSingleton::shared().hasPendingBasketTarget())
        if (auto navigation = navigationController()) navigation->popViewController(true);
}

void OffersListViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    // The flag is not cleared here. It stays set until displayOffers() has used it to replace the
    // old cards, so 8 cards followed by a reloaded 8 give 8 and not 16.
    if (!shouldReloadCards) return;
    offersListView->offersView->showSkeleton();
    Shimmer::startShimmer(*offersListView->offersView);
    if (interactor) interactor->reloadProducts();
}

void OffersListViewController::refreshBasketBadge() { navigationBar.setBadge(basketBadgeCount()); }

void OffersListViewController::displayOffers(const OffersListModels::ViewModel& viewModel) {
    auto& analytics = AnalyticsSingleton::shared();
    // The shared analytics values are filled first because display() logs the promotion view
    // before it returns.
    analytics.promotionCard = viewModel.promotionCard.card;
    analytics.cards = viewModel.offersViewModel.rawCards;
    analytics.category = viewModel.offersViewModel.category;
    analytics.context = context;
    offersListView->display(viewModel, index, theme, shouldReloadCards, false);
    // A progressive discount has its own title in the bar, so the one above the cards is hidden.
    // This follows display(), which has just made that title visible by passing false.
    if (!viewModel.promotionCard.isProgressiveDiscountHidden) {
        navigationBar.titleLabel->setText(localizedShowcase("offersListProgressiveTitle"));
        offersListView->titleStackView->setHidden(true);
        offersListView->titleLabel->setHidden(true);
    }
    // Cleared after display() has read it as its reset flag, so pages from the load-more button
    // are appended again.
    shouldReloadCards = false;
    if (cardViewModel) offersListView->configureHeader(*cardViewModel);
}

// The text is not used. The call means that the products are stored, and the first page is asked
// for in return.
void OffersListViewController::displayProductsDescription(const std::string&) {
    if (interactor) interactor->loadNextPage();
}

// Replaces the title and the offers with the empty view, whatever the message. The reload flag is
// left alone, so cards that follow a failed basket sync still replace the old ones.
void OffersListViewController::displayError(const std::string&) {
    Shimmer::stopShimmer(*offersListView->offersView);
    // Puts the offers back into their card layout before they are detached, so the skeleton is
    // gone when display() attaches them again.
    offersListView->offersView->setupLayout();
    offersListView->titleStackView->removeFromSuperview();
    offersListView->offersView->removeFromSuperview();
    // Detached before it is added, so a second error in a row does not place it twice.
    offersListView->emptyView->removeFromSuperview();
    offersListView->contentStackView->addArrangedSubview(offersListView->emptyView);
}

void OffersListViewController::loadMoreCards() {
    if (interactor) interactor->loadNextPage();
}

void OffersListViewController::downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) {
    if (interactor) interactor->downloadImage(url, std::move(completion));
}

void OffersListViewController::displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t row) {
    // The shared basket flow updates the row first; the callback given by whoever opened this
    // screen is told afterwards.
    OfferCardsBasketFlow::displayUpdatedCard(card, row);
    if (updateCompletion) updateCompletion();
}

void OffersListViewController::didTapBasket() {
    if (router) {
        std::weak_ptr<OffersListViewController> weak = std::static_pointer_cast<OffersListViewController>(shared_from_this());
        // Handed to the native baskets. When it is called it informs the opener of this screen and
        // marks the cards as outdated, so the next viewDidAppear() reloads them.
        auto completion = [weak] {
            auto me = weak.lock();
            if (!me) return;
            if (me->updateCompletion) me->updateCompletion();
            me->shouldReloadCards = true;
        };
        // The web basket is tested first and wins when both settings are on; the unified basket
        // comes next, and the plain one is used when neither is on.
        const auto& consultant = ConsultantSingleton::shared();
        if (consultant.isWebViewBasketEnabled())
            router->routeToWebCart(true);
        else if (consultant.isUnifiedBasketsEnabled())
            router->routeToUnifiedBasket(completion);
        else
            router->routeToBasket(completion);
    }
    // Logged for each tap on the bag, also when no router is set and nothing opens.
    VirazEdad::AnalyticsProvider::shared().logEvent(
        "select_content", {{"content_type", "showcase - icon Bag"}, {"category", "showcase"}, {"action", "select brand"}, {"label", "Bag"}});
}

// Scene assemblies, registered with the router when the module loads.
namespace zv_offers_list_scene {
namespace {

std::shared_ptr<sdk::ViewController> makeCardOffersList(const OffersListRoute& route, UpdateCompletion updateCompletion,
                                                        std::shared_ptr<ShowcaseHostManagerProtocol> host) {
    auto screen = std::make_shared<OffersListViewController>();
    screen->updateCompletion = std::move(updateCompletion);
    // Ownership runs one way: the screen holds the interactor, the interactor holds the presenter,
    // and the presenter points back to the screen weakly. A strong pointer there would keep a
    // closed scene in memory.
    auto presenter = std::make_shared<OffersListPresenter>(std::weak_ptr<OffersListViewControllerDelegate>(screen));
    auto interactor = std::make_shared<OffersListInteractor>();
    interactor->offerCardsQueryWorker = ShowcaseConfigurator::setUp<OfferCardsQueryWorker>(host);
    interactor->syncBasketWorker = ShowcaseConfigurator::setUp<SyncBasketWorker>(host);
    interactor->imageDownloader = std::make_shared<ImageDownloader>();
    // The card goes to both the interactor and the screen. A reload updates the interactor's copy,
    // while the screen's header keeps using the card from the route.
    interactor->cardViewModel = route.cardViewModel;
    interactor->presenter = presenter;
    interactor->selectedCycleNumber = route.cycleNumber;
    // A route without a category gives an empty one, which loadProducts() then fills from the
    // card's own categories.
    interactor->selectedCategory = route.category.value_or(Category{});
    interactor->index = route.index;
    screen->cardInteractor = ShowcaseConfigurator::cardPart(screen, host);
    screen->router = std::make_shared<ShowcaseMainRouter>(screen, host);
    screen->cardViewModel = route.cardViewModel;
    screen->interactor = interactor;
    screen->index = route.index;
    screen->context = route.context;
    screen->theme = route.theme;
    return screen;
}

std::shared_ptr<sdk::ViewController> makeRemoteOffersList(const RemoteOffersListRoute& route, UpdateCompletion updateCompletion,
                                                          std::shared_ptr<ShowcaseHostManagerProtocol> host) {
    auto screen = std::make_shared<OffersListViewController>();
    screen->updateCompletion = std::move(updateCompletion);
    auto presenter = std::make_shared<OffersListPresenter>(std::weak_ptr<OffersListViewControllerDelegate>(screen));
    auto interactor = std::make_shared<OffersListRemoteInteractor>();
    interactor->offersListWorker = ShowcaseConfigurator::setUp<OffersListWorker>(host);
    interactor->imageDownloader = std::make_shared<ImageDownloader>();
    interactor->presenter = presenter;
    interactor->context = route.context;
    // The route names the category with a single text, which serves as both the id and the second
    // field.
    interactor->category = Category{route.category, route.category, std::string(), std::nullopt};
    interactor->code = route.code;
    screen->interactor = interactor;
    screen->cardInteractor = ShowcaseConfigurator::cardPart(screen, host);
    screen->router = std::make_shared<ShowcaseMainRouter>(screen, host);
    screen->index = 0;
    screen->context = route.context;
    // This route is not asked for a theme, so it follows from the context: vivozi gets its own and
    // any other context gets the zodod theme.
    screen->theme = route.context == Context::vivozi ? VizDS::AvailableTheme::vivozi : VizDS::AvailableTheme::zodod;
    return screen;
}

// The constant exists for its constructor, which runs while the module's static objects are set
// up. The router thus gets both factories without any function here being called by name.
const struct OffersListRegistration {
    OffersListRegistration() { ShowcaseMainRouter::setOffersListFactories(makeCardOffersList, makeRemoteOffersList); }
} registration;

}  // namespace
}  // namespace zv_offers_list_scene

}  // namespace VizShowcase
