// BasketView.cpp — the classic basket's view tree, its states and its analytics.
#include "BasketView.h"

#include <sdk/foundation/StringFormat.h>

#include <VirazEdad/AnalyticsProvider.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "Foundation/TextCase.h"
#include "Foundation/ViewLayout.h"
#include "Models/ConsultantSingleton.h"
#include "Models/Price.h"

namespace VizShowcase {
namespace zv_basket_view {
namespace {

// Builds the basket's view tree once and then moves it between content, loading and error states.
// make() creates the tree and logs the screen view; after that configure() fills it from a loaded
// basket, while update() refreshes the brand blocks after a change. The error view and the scroll
// view take each other's place, so hideError() has to pin the scroll view again, whereas the
// loading overlay is laid over whatever is showing. Retry and give-up taps leave through the
// weakly held delegate.
double amount(const std::optional<std::string>& text) {
    if (!text) return 0;
    const auto value = Price::amount(*text);
    // Text that does not parse counts as 0, just like missing text, so one bad price cannot stop a
    // sum: totals of 30 and an unreadable one add up to 30.
    return value ? static_cast<double>(value.value()) : 0;
}

// The pointer leads into the section's own carts, so it is good only while that section lives and
// its carts are unchanged. With two carts of one brand the first wins, and a brand without a cart
// gives null.
const Basket* firstOf(const BasketSection& section, Context context) {
    for (const auto& cart : section.carts)
        if (cart.context == context) return &cart;
    return nullptr;
}

}  // namespace
}  // namespace zv_basket_view

std::shared_ptr<BasketView> BasketView::make() {
    auto view = std::make_shared<BasketView>();
    // setupViews() calls shared_from_this(), which needs a shared_ptr to own the object already.
    // That is why the tree is built here and not in a constructor.
    view->setupViews();
    AnalyticsSingleton::shared().provider().logEvent("screen_view", {{"screen_name", std::string("Bag")}});
    AnalyticsSingleton::shared().screenName = "Showcase - Bag";
    return view;
}

void BasketView::setupViews() {
    setBackgroundColor(VizDS::VizColors::background());
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = 8;
    contentStackView->accessibilityIdentifier = "basketScreen";
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    // When adding by code is off, productAddView stays null, so code that touches the row has to
    // test it first. The setting is read once, as the view is built.
    if (ConsultantSingleton::shared().isAddProductsByCodeEnabled()) {
        productAddView = BasketProductAddView::make();
        contentStackView->addArrangedSubview(productAddView);
    }
    availablePointsStackView = std::make_shared<sdk::StackView>();
    availablePointsStackView->axis = sdk::StackView::Axis::vertical;
    availablePointsStackView->setBackgroundColor(sdk::Color::whiteColor());
    availablePointsStackView->alignment = sdk::StackView::Alignment::center;
    availablePointsStackView->distribution = sdk::StackView::Distribution::equalCentering;
    availablePointsStackView->spacing = 12;
    auto pointsRow = std::make_shared<sdk::StackView>();
    pointsRow->axis = sdk::StackView::Axis::horizontal;
    pointsRow->alignment = sdk::StackView::Alignment::center;
    pointsRow->distribution = sdk::StackView::Distribution::fillProportionally;
    pointsRow->spacing = 8;
    pointsRow->isLayoutMarginsRelativeArrangement = true;
    pointsRow->layoutMargins = sdk::EdgeInsets{16, 0, 0, 0};
    // The placeholder marks are set on single views, while the controller starts and stops the
    // shimmer on the root view.
    Shimmer::setShimmerPlaceholder(*pointsRow, true);
    availablePointsTitleLabel = std::make_shared<sdk::Label>();
    availablePointsTitleLabel->setText(localizedShowcase("basketAvailablePointsTitle"));
    availablePointsTitleLabel->font = VizDS::VizFonts::font(9, 0);
    availablePointsTitleLabel->textAlignment = sdk::TextAlignment::right;
    Shimmer::setShimmerPlaceholder(*availablePointsTitleLabel, true);
    availablePointsLabel = std::make_shared<sdk::Label>();
    availablePointsLabel->setText("0pts");
    availablePointsLabel->font = VizDS::VizFonts::font(6, 2);
    availablePointsLabel->textAlignment = sdk::TextAlignment::left;
    Shimmer::setShimmerPlaceholder(*availablePointsLabel, true);
    availablePointsLabel->accessibilityIdentifier = "availablePointsLabel";
    pointsRow->addArrangedSubview(availablePointsTitleLabel);
    pointsRow->addArrangedSubview(availablePointsLabel);
    auto separator = std::make_shared<sdk::View>();
    separator->setBackgroundColor(VizDS::VizColors::mediumEmphasis());
    separator->translatesAutoresizingMaskIntoConstraints = false;
    availablePointsStackView->addArrangedSubview(pointsRow);
    availablePointsStackView->addArrangedSubview(separator);
    basketsStackView = std::make_shared<sdk::StackView>();
    basketsStackView->axis = sdk::StackView::Axis::vertical;
    basketsStackView->spacing = 16;
    zododContext = BasketContextView::make(Context::zodod);
    vivoziContext = BasketContextView::make(Context::vivozi);
    Shimmer::setShimmerPlaceholder(*zododContext, true);
    Shimmer::setShimmerPlaceholder(*vivoziContext, true);
    basketsStackView->addArrangedSubview(zododContext);
    basketsStackView->addArrangedSubview(vivoziContext);
    contentStackView->addArrangedSubview(availablePointsStackView);
    contentStackView->addArrangedSubview(basketsStackView);
    scrollView->addSubview(contentStackView);
    pinScrollView();
    // A zero height at low priority, there to give way to the height the content asks for.
    auto contentHeight = contentStackView->heightAnchor().constraintEqualToConstant(0);
    contentHeight->priority = 250;
    // Activated after the views are nested, because the separator's width refers to
    // contentStackView and both must share an ancestor. Tying the content's width to this view's
    // leaves vertical scrolling only, and the -16 keeps a gap below the last block.
    sdk::Constraint::activate({contentHeight,
                               contentStackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
                               contentStackView->leftAnchor().constraintEqualTo(scrollView->leftAnchor()),
                               contentStackView->rightAnchor().constraintEqualTo(scrollView->rightAnchor()),
                               contentStackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor(), -16),
                               contentStackView->widthAnchor().constraintEqualTo(widthAnchor()),
                               separator->heightAnchor().constraintEqualToConstant(0.5),
                               separator->widthAnchor().constraintEqualTo(contentStackView->widthAnchor())});

    // The error view belongs to this view and keeps these callbacks, so a strong capture would
    // form a cycle and neither would be freed.
    std::weak_ptr<BasketView> weak = std::static_pointer_cast<BasketView>(shared_from_this());
    errorView = GenericErrorView::make(ShowcaseImages::named(ShowcaseImages::sadFace), localizedShowcase("errorTitleLabel"),
                                       localizedShowcase("basketErrorDescription"), localizedShowcase("basketErrorTryAgainButton"),
                                       ErrorAnalyticsModel{"click_error", "error bag", "load_cart"}, [weak] {
                                           if (auto view = weak.lock()) view->tryAgain();
                                       });
    errorView->tryAgainExceededAction = [weak] {
        if (auto view = weak.lock()) view->giveUp();
    };
    errorView->translatesAutoresizingMaskIntoConstraints = false;
    // The overlay and its indicator are only prepared here. They join the tree in showLoading()
    // and leave it again in the controller's hideLoading().
    overlayView = std::make_shared<sdk::View>();
    overlayView->setBackgroundColor(sdk::Color::whiteColor().withAlphaComponent(0.4));
    overlayView->accessibilityIdentifier = "overlayView";
    overlayView->translatesAutoresizingMaskIntoConstraints = false;
    progressIndicator = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(2, false, 16);
    progressIndicator->accessibilityIdentifier = "progressIndicator";
    progressIndicator->translatesAutoresizingMaskIntoConstraints = false;
}

// Adding and constraining go together because this runs more than once: in setup, and again in
// hideError() after showError() has taken the scroll view out.
void BasketView::pinScrollView() {
    addSubview(scrollView);
    sdk::Constraint::activate({scrollView->topAnchor().constraintEqualTo(safeAreaLayoutGuide()->topAnchor()),
                               scrollView->bottomAnchor().constraintEqualTo(safeAreaLayoutGuide()->bottomAnchor()),
                               scrollView->leftAnchor().constraintEqualTo(leftAnchor()),
                               scrollView->rightAnchor().constraintEqualTo(rightAnchor())});
}

// Both brand blocks report to the same target, so the target tells them apart by the context that
// comes with a request.
void BasketView::setBasketContextDelegate(const std::shared_ptr<BasketContextViewDelegate>& target) {
    zododContext->delegate = target;
    vivoziContext->delegate = target;
}

void BasketView::setBasketProductAddDelegate(const std::shared_ptr<BasketProductAddDelegate>& target) {
    if (productAddView) productAddView->delegate = target;
}

// Fills the view from a full load. A brand with no cart in the section is skipped and its block
// keeps what it showed before: a section holding just a zodod cart leaves the vivozi block as it
// was.
void BasketView::configure(const BasketSection& section) {
    availablePointsLabel->setText(sdk::formatString(localizedShowcase("basketContextPointsSuffix"), {section.availablePoints.value_or(0)}));
    if (const auto* cart = zv_basket_view::firstOf(section, Context::zodod)) zododContext->configure(*cart);
    if (const auto* cart = zv_basket_view::firstOf(section, Context::vivozi)) vivoziContext->configure(*cart);
    // Needed when a retry succeeds, since the scroll view is out of the tree while the error view
    // shows. Without it the new content would stay unseen.
    hideError();
    logViewCart(section);
}

// Used after an add, a removal or a quantity change. Unlike configure() it leaves the points label
// alone and logs no view_cart event, so one visit is not counted again with each edit. The
// add-by-code row is reset after any of these changes, not just after an add.
void BasketView::update(const BasketSection& section) {
    if (const auto* cart = zv_basket_view::firstOf(section, Context::zodod)) zododContext->update(*cart);
    if (const auto* cart = zv_basket_view::firstOf(section, Context::vivozi)) vivoziContext->update(*cart);
    if (productAddView) productAddView->reset();
}

void BasketView::showLoading() {
    addSubview(overlayView);
    overlayView->addSubview(progressIndicator);
    // Pinned to the view's own edges and not to the safe area, so the overlay also covers the
    // margins around the scroll view.
    sdk::Constraint::activate({overlayView->topAnchor().constraintEqualTo(topAnchor()), overlayView->bottomAnchor().constraintEqualTo(bottomAnchor()),
                               overlayView->leftAnchor().constraintEqualTo(leftAnchor()), overlayView->rightAnchor().constraintEqualTo(rightAnchor()),
                               progressIndicator->centerXAnchor().constraintEqualTo(overlayView->centerXAnchor()),
                               progressIndicator->centerYAnchor().constraintEqualTo(overlayView->centerYAnchor())});
    progressIndicator->startAnimating();
}

void BasketView::showError() {
    // The scroll view is removed, not hidden, so its constraints to this view go with it and have
    // to be made anew later.
    scrollView->removeFromSuperview();
    addSubview(errorView);
    sdk::Constraint::activate({errorView->topAnchor().constraintEqualTo(topAnchor()), errorView->bottomAnchor().constraintEqualTo(bottomAnchor()),
                               errorView->leftAnchor().constraintEqualTo(leftAnchor(), 16),
                               errorView->rightAnchor().constraintEqualTo(rightAnchor(), -16)});
    AnalyticsSingleton::shared().logBagErrorView("load_cart");
}

void BasketView::hideError() {
    // Having a superview is the sign that the error is showing. configure() comes through here on
    // each load, and without this test it would add the scroll view and its constraints a second
    // time.
    if (!errorView->superview()) return;
    errorView->removeFromSuperview();
    pinScrollView();
}

void BasketView::tryAgain() {
    // The content returns before the delegate is told, so that the reload's shimmer runs on views
    // that can be seen. If the reload fails too, showError() swaps them again.
    hideError();
    if (auto target = delegate.lock()) target->didTapTryAgain();
}

// Leaves the error view in place, so it is still there behind whatever the delegate opens.
void BasketView::giveUp() {
    if (auto target = delegate.lock()) target->didExceedTryAgainLimit();
}

// Puts the lines of both brands into one flat list. Lines of 2 and 1 in one cart and 3 in the
// other give three items and 6 products; cart totals of 50 and 20 give a value of 70. An empty
// basket is still logged, with no items and zeros.
void BasketView::logViewCart(const BasketSection& section) {
    sdk::PropertyArray items;
    std::int64_t products = 0;
    double value = 0;
    for (const auto& cart : section.carts) {
        for (const auto& line : cart.products) {
            // Names are cut to their first 100 characters. A line without a price, or without a
            // current amount in it, is sent with price 0.
            items.push_back(sdk::PropertyDictionary{{"item_id", line.code},
                                                    {"item_name", prefixCharacters(line.name, 100)},
                                                    {"item_brand", std::string(rawValue(line.brand))},
                                                    {"quantity", line.quantity},
                                                    {"price", zv_basket_view::amount(line.price ? line.price->to : std::nullopt)}});
            products += line.quantity;
        }
        // The value comes from the carts' own totals and not from price times quantity, so it can
        // differ from what the items add up to.
        value += zv_basket_view::amount(cart.totalPrice);
    }
    VirazEdad::AnalyticsProvider::shared().logEvent("view_cart", {{"items", items},
                                                                  {"currency", std::string("BRL")},
                                                                  {"points", section.availablePoints.value_or(0)},
                                                                  {"products", products},
                                                                  {"value", value}});
}

}  // namespace VizShowcase
