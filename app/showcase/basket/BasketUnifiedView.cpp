// BasketUnifiedView.cpp — the unified basket's view tree, its sections, footer, popovers and
// analytics.
#include "BasketUnifiedView.h"

#include <cmath>
#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Window.h>

#include <VirazEdad/AnalyticsProvider.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/Localization.h"
#include "Foundation/TextCase.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "Foundation/ViewLayout.h"
#include "Models/ConsultantSingleton.h"
#include "Models/Price.h"

namespace VizShowcase {
namespace zv_basket_unified_view {
namespace {

using Axis = sdk::StackView::Axis;

std::shared_ptr<sdk::StackView> stack(Axis axis, double spacing = 0) {
    auto view = std::make_shared<sdk::StackView>();
    view->axis = axis;
    view->spacing = spacing;
    return view;
}

std::shared_ptr<sdk::View> block(double width, double height) {
    auto view = std::make_shared<sdk::View>();
    Shimmer::setShimmerPlaceholder(*view, true);
    view->translatesAutoresizingMaskIntoConstraints = false;
    std::vector<std::shared_ptr<sdk::Constraint>> constraints{view->heightAnchor().constraintEqualToConstant(height)};
    if (width > 0) constraints.push_back(view->widthAnchor().constraintEqualToConstant(width));
    sdk::Constraint::activate(constraints);
    return view;
}

std::shared_ptr<sdk::Label> label(const std::string& text, int size, int weight, const std::string& identifier = {}) {
    auto view = std::make_shared<sdk::Label>();
    view->setText(text);
    view->font = VizDS::VizFonts::font(size, weight);
    view->textColor = VizDS::VizColors::highEmphasis();
    view->accessibilityIdentifier = identifier;
    return view;
}

// A missing text and a text that Price cannot read both count as 0, so sums built on this never
// fail on one bad price.
double amount(const std::optional<std::string>& text) {
    if (!text) return 0;
    const auto value = Price::amount(*text);
    return value ? static_cast<double>(value.value()) : 0;
}

// Rounds to two places for analytics, so 12.5 becomes "12.50".
std::string twoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// "baixo estoque" as "Baixo Estoque".
std::string titleCased(std::string text) {
    // True at the start of the text and after each space. Only the letters a to z are raised;
    // everything else, including the bytes of accented letters, passes through unchanged.
    bool start = true;
    for (auto& c : text) {
        if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        start = c == ' ';
    }
    return text;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The cart of a brand by its place: the first cart is the main brand's, the second the second
// brand's; none when the basket has no cart there.
const Basket* cartOf(const std::optional<BasketSection>& section, Context context) {
    // The pointer returned leads into the section passed in, so it must not be kept after that
    // section is replaced. With a single cart, the second brand asks for index 1 of size 1 and
    // gets null.
    const std::size_t at = context == Context::zodod ? 0 : 1;
    if (!section || at >= section->carts.size()) return nullptr;
    return &section->carts[at];
}

void log(const std::string& name, sdk::PropertyDictionary parameters) { VirazEdad::AnalyticsProvider::shared().logEvent(name, parameters); }

}  // namespace
}  // namespace zv_basket_unified_view

// Mimics one product line while the basket loads: an image square beside two text lines, then a
// quantity control opposite two price lines.
std::shared_ptr<BasketUnifiedItemSkeletonView> BasketUnifiedItemSkeletonView::make() {
    namespace here = zv_basket_unified_view;
    auto view = std::make_shared<BasketUnifiedItemSkeletonView>();
    auto content = here::stack(here::Axis::vertical, 8);
    auto header = here::stack(here::Axis::horizontal, 4);
    header->distribution = sdk::StackView::Distribution::fillProportionally;
    auto labels = here::stack(here::Axis::vertical, 4);
    labels->alignment = sdk::StackView::Alignment::leading;
    labels->addArrangedSubview(here::block(250, 20));
    labels->addArrangedSubview(here::block(180, 20));
    header->addArrangedSubview(here::block(48, 48));
    header->addArrangedSubview(labels);
    auto footer = here::stack(here::Axis::horizontal);
    footer->distribution = sdk::StackView::Distribution::equalSpacing;
    auto values = here::stack(here::Axis::vertical, 4);
    values->addArrangedSubview(here::block(50, 20));
    values->addArrangedSubview(here::block(50, 20));
    footer->addArrangedSubview(here::block(96, 40));
    footer->addArrangedSubview(values);
    content->addArrangedSubview(header);
    content->addArrangedSubview(footer);
    view->addSubview(content);
    content->translatesAutoresizingMaskIntoConstraints = false;
    ViewLayout::constraintsTo(*content, view, ViewLayout::ConstraintKind::edges);
    return view;
}

std::shared_ptr<BasketUnifiedSkeletonView> BasketUnifiedSkeletonView::make() {
    namespace here = zv_basket_unified_view;
    auto view = std::make_shared<BasketUnifiedSkeletonView>();
    auto content = here::stack(here::Axis::vertical, 8);
    content->isLayoutMarginsRelativeArrangement = true;
    content->layoutMargins = sdk::EdgeInsets{16, 8, 0, 8};
    content->addArrangedSubview(here::block(0, 20));
    for (int i = 0; i < 3; ++i) content->addArrangedSubview(BasketUnifiedItemSkeletonView::make());
    // An empty view without a height of its own, which can take up the spare room and leave the
    // footer block at the bottom.
    content->addArrangedSubview(std::make_shared<sdk::View>());
    auto footer = here::stack(here::Axis::vertical, 20);
    footer->addArrangedSubview(here::block(0, 40));
    content->addArrangedSubview(footer);
    view->addSubview(content);
    content->translatesAutoresizingMaskIntoConstraints = false;
    ViewLayout::constraintsTo(*content, view, ViewLayout::ConstraintKind::edges);
    return view;
}

// Use this instead of the constructor: setupView calls shared_from_this, which only works once a
// shared_ptr owns the view. The popovers are made here too, because closePopover and
// tapOutsideToClose dereference them without a null check.
std::shared_ptr<BasketUnifiedView> BasketUnifiedView::make() {
    auto view = std::make_shared<BasketUnifiedView>();
    view->zododPopover = PopoverView::make();
    view->vivoziPopover = PopoverView::make();
    view->setupView();
    zv_basket_unified_view::log("screen_view", {{"screen_name", std::string("Bag")}});
    // Arms the view_cart event for the first basket displayed; display disarms it again.
    view->shouldTrackViewCart = true;
    return view;
}

void BasketUnifiedView::setupView() {
    namespace here = zv_basket_unified_view;
    // The strong pointer is handed out as data source and delegate. The closures below capture the
    // weak one, because they are stored in subviews this view owns and a strong capture would keep
    // the view alive forever.
    const auto self = std::static_pointer_cast<BasketUnifiedView>(shared_from_this());
    std::weak_ptr<BasketUnifiedView> weak = self;
    setBackgroundColor(sdk::Color::whiteColor());
    rootStackView = here::stack(here::Axis::vertical);
    rootStackView->accessibilityIdentifier = "basketUnifiedScreen";
    rootStackView->translatesAutoresizingMaskIntoConstraints = false;
    contentStackView = here::stack(here::Axis::vertical);
    contentStackView->accessibilityIdentifier = "basketUnifiedScreen";
    contentStackView->setBackgroundColor(VizDS::VizColors::background());
    // With the switch off productAddView stays null, so any later use of it needs a check, as in
    // setBasketProductAddDelegate.
    if (ConsultantSingleton::shared().isAddProductsByCodeEnabled()) {
        productAddView = BasketProductAddView::make();
        productAddView->setWhiteFieldBackgrounds();
        contentStackView->addArrangedSubview(productAddView);
    }
    productsTableView = std::make_shared<sdk::TableView>();
    productsTableView->setDataSource(self);
    productsTableView->setDelegate(self);
    productsTableView->setBackgroundColor(sdk::Color::clear());
    // The identifiers registered here must be the ones used for dequeuing in cellForRowAt and
    // viewForHeaderInSection.
    productsTableView->registerCell<BasketContextCell>(cellIdentifier);
    productsTableView->registerHeaderFooter(sectionIdentifier, [](const std::string& id) { return BasketContextSection::make(id); });
    productsTableView->showsVerticalScrollIndicator = false;
    productsTableView->rowHeight = sdk::TableView::automaticDimension;
    productsTableView->sectionHeaderHeight = sdk::TableView::automaticDimension;
    productsTableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    productsTableView->allowsSelection = false;
    productsTableView->accessibilityIdentifier = "productsTableView";
    contentStackView->addArrangedSubview(productsTableView);

    footerStackView = here::stack(here::Axis::vertical, 12);
    footerStackView->isLayoutMarginsRelativeArrangement = true;
    footerStackView->layoutMargins = sdk::EdgeInsets{12, 16, 0, 16};
    footerStackView->setBackgroundColor(VizDS::VizColors::surface());
    footerStackView->layer()->shadowColor = VizDS::VizColors::lowEmphasis();
    footerStackView->layer()->shadowOpacity = 1;
    footerStackView->layer()->shadowOffset = {0, -2};
    footerStackView->layer()->shadowRadius = 2;
    collapseFooterButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    // The up arrow stands for a folded footer, the same choice toggleFooter makes. It fits the
    // starting state, in which the detailed score and the products total are both hidden.
    collapseFooterButton->configure(std::string("filled-navigation-arrowtop"));
    collapseFooterButton->configure(std::function<void()>([weak] {
        if (auto view = weak.lock()) view->toggleFooter();
    }));
    collapseFooterButton->isUserInteractionEnabled = true;
    collapseFooterButton->accessibilityIdentifier = "collapseFooterButton";
    productiveScoreView = BasketUnifiedProductiveScoreView::make();
    productiveScoreView->setHidden(true);
    productiveScoreView->delegate = self;
    collapsedProductiveScoreView = CollapsedProductiveScoreView::make();
    auto footerContent = here::stack(here::Axis::vertical, 8);
    productsTotalStackView = here::stack(here::Axis::horizontal);
    productsTotalStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    productsTotalStackView->setHidden(true);
    productsTotalStackView->isAccessibilityElement = true;
    productsTotalStackView->accessibilityIdentifier = "productsTotalStackView";
    productsTotalStackView->addArrangedSubview(here::label(localizedShowcase("basketUnifiedProductsTotalTitle"), 12, 0, "basketUnifiedProductsTotalTitle"));
    productsTotalLabel = here::label("0", 12, 0, "productsTotalLabel");
    productsTotalStackView->addArrangedSubview(productsTotalLabel);
    auto totalValue = here::stack(here::Axis::horizontal);
    totalValue->distribution = sdk::StackView::Distribution::equalSpacing;
    totalValue->addArrangedSubview(here::label(localizedShowcase("basketUnifiedTotalValue"), 9, 2));
    // The same zero texts that updateTotals writes when there is no basket.
    totalValueLabel = here::label("R$ 0,00", 9, 2, "totalValueLabel");
    totalValue->addArrangedSubview(totalValueLabel);
    footerContent->addArrangedSubview(productsTotalStackView);
    footerContent->addArrangedSubview(totalValue);
    goToOrderButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium,
                                                             VizDS::AvailableTheme::onPrimary, 0);
    goToOrderButton->configure(localizedShowcase("basketUnifiedGoToOrderButton"));
    goToOrderButton->isAccessibilityElement = true;
    goToOrderButton->accessibilityIdentifier = "goToOrderButton";
    goToOrderButton->addAction([weak](sdk::Control&) {
        if (auto view = weak.lock()) view->didTapGoToOrder();
    }, sdk::ControlEvent::touchUpInside);
    footerStackView->addArrangedSubview(collapseFooterButton);
    footerStackView->addArrangedSubview(productiveScoreView);
    footerStackView->addArrangedSubview(collapsedProductiveScoreView);
    footerStackView->addArrangedSubview(footerContent);
    footerStackView->addArrangedSubview(goToOrderButton);
    contentStackView->addArrangedSubview(footerStackView);

    errorStackView = here::stack(here::Axis::vertical);
    errorStackView->isLayoutMarginsRelativeArrangement = true;
    errorStackView->layoutMargins = sdk::EdgeInsets{0, 16, 0, 16};
    errorStackView->setHidden(true);
    // Trying again swaps the error for the content before the delegate is asked to reload, so the
    // error is already gone when the new answer arrives.
    errorView = GenericErrorView::make(ShowcaseImages::named(ShowcaseImages::sadFace), localizedShowcase("errorTitleLabel"),
                                       localizedShowcase("basketErrorDescription"), localizedShowcase("basketErrorTryAgainButton"),
                                       ErrorAnalyticsModel{"click_error", "error bag", "load_cart"}, [weak] {
                                           auto view = weak.lock();
                                           if (!view) return;
                                           view->errorStackView->setHidden(true);
                                           view->contentStackView->setHidden(false);
                                           if (auto target = view->delegate.lock()) target->retryLoading();
                                       });
    // Once the error view reports that the retries are used up, the delegate is asked to open the
    // cart instead of loading again.
    errorView->tryAgainExceededAction = [weak] {
        auto view = weak.lock();
        if (!view) return;
        if (auto target = view->delegate.lock()) target->openCart();
    };
    errorStackView->addArrangedSubview(errorView);
    skeletonView = BasketUnifiedSkeletonView::make();
    // Content, skeleton and error share one root stack and take turns by being hidden. Here the
    // content and the skeleton start visible and the error hidden; display later hides the
    // skeleton.
    rootStackView->addArrangedSubview(contentStackView);
    rootStackView->addArrangedSubview(skeletonView);
    rootStackView->addArrangedSubview(errorStackView);
    addSubview(rootStackView);
    sdk::Constraint::activate({rootStackView->topAnchor().constraintEqualTo(safeAreaLayoutGuide()->topAnchor()),
                               rootStackView->leftAnchor().constraintEqualTo(safeAreaLayoutGuide()->leftAnchor()),
                               rootStackView->rightAnchor().constraintEqualTo(safeAreaLayoutGuide()->rightAnchor()),
                               rootStackView->bottomAnchor().constraintEqualTo(safeAreaLayoutGuide()->bottomAnchor())});

    // The overlay and its indicator are only prepared here. They join the view tree in
    // showProgress, which also sets their constraints.
    overlayView = std::make_shared<sdk::View>();
    overlayView->setBackgroundColor(sdk::Color::whiteColor().withAlphaComponent(0.4));
    overlayView->accessibilityIdentifier = "overlayView";
    overlayView->translatesAutoresizingMaskIntoConstraints = false;
    progressIndicator = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(2, false, 16);
    progressIndicator->accessibilityIdentifier = "progressIndicator";
    progressIndicator->translatesAutoresizingMaskIntoConstraints = false;
}

// The target is stored even when the add-by-code view is absent. That view is created in
// setupView, so the target reaches it only when this is called after make.
void BasketUnifiedView::setBasketProductAddDelegate(const std::shared_ptr<BasketProductAddDelegate>& target) {
    basketProductAddDelegate = target;
    if (productAddView) productAddView->delegate = target;
}

// Keeps two copies of the carts. basketSection holds the full basket, while displayedBaskets is
// what the table shows and loses a cart's products while its section is folded.
void BasketUnifiedView::display(const BasketSection& section) {
    basketSection = section;
    displayedBaskets = section.carts;
    // Every new basket arrives fully unfolded, so sections folded before are open again. This list
    // and both copies must be set before reloadData, since the table's callbacks read all three.
    expanded.assign(section.carts.size(), true);
    productsTableView->reloadData();
    updateTotals();
    contentStackView->setHidden(false);
    skeletonView->setHidden(true);
    Shimmer::stopShimmer(*skeletonView);
    // Only the first basket shown after make is logged as view_cart; later displays, such as those
    // after a quantity change, are not.
    if (shouldTrackViewCart) {
        logViewCart(section);
        shouldTrackViewCart = false;
    }
}

void BasketUnifiedView::updateTotals() {
    if (!basketSection) {
        productsTotalLabel->setText("0");
        totalValueLabel->setText("R$ 0,00");
        return;
    }
    productsTotalLabel->setText(std::to_string(basketSection->totalProducts.value_or(0)));
    // A basket without a total price empties the label; the zero text above is only for having no
    // basket at all.
    totalValueLabel->setText(basketSection->totalPrice.value_or(""));
}

// Call this after productiveScoreSection has changed. Without a section it hides the contents of
// both score views and leaves the popovers as they are.
void BasketUnifiedView::updateProductiveScore() {
    if (!productiveScoreSection) {
        productiveScoreView->contentStackView->setHidden(true);
        collapsedProductiveScoreView->contentStackView->setHidden(true);
        return;
    }
    // Both score views receive the section before their setupView runs, so that they are rebuilt
    // from the new data.
    productiveScoreView->productiveScoreSection = productiveScoreSection;
    collapsedProductiveScoreView->productiveScoreSection = productiveScoreSection;
    productiveScoreView->setupView();
    collapsedProductiveScoreView->setupView();
    // showPopover fills a popover only while it is not yet in this view, so one left in place
    // would go on showing the old texts. The loop goes through pointers to the members in order to
    // replace the members themselves.
    for (auto* popover : {&zododPopover, &vivoziPopover}) {
        (*popover)->removeFromSuperview();
        *popover = PopoverView::make();
    }
    // The stored positions belonged to the icons of the previous score section.
    zododBadgePosition = {};
    vivoziBadgePosition = {};
}

void BasketUnifiedView::showProgress() {
    // Both views must be in the tree before the constraints are activated, because a constraint
    // needs a common ancestor for the two views it ties together.
    addSubview(overlayView);
    overlayView->addSubview(progressIndicator);
    sdk::Constraint::activate({overlayView->topAnchor().constraintEqualTo(topAnchor()), overlayView->bottomAnchor().constraintEqualTo(bottomAnchor()),
                               overlayView->leftAnchor().constraintEqualTo(leftAnchor()), overlayView->rightAnchor().constraintEqualTo(rightAnchor()),
                               progressIndicator->centerXAnchor().constraintEqualTo(overlayView->centerXAnchor()),
                               progressIndicator->centerYAnchor().constraintEqualTo(overlayView->centerYAnchor())});
    progressIndicator->startAnimating();
}

// Switches the footer between the detailed score with the products total and the compact score.
// The flag changes at once, while the views follow in a block queued on the main queue.
void BasketUnifiedView::toggleFooter() {
    collapsedFooter = !collapsedFooter;
    std::weak_ptr<BasketUnifiedView> weak = std::static_pointer_cast<BasketUnifiedView>(shared_from_this());
    sdk::DispatchQueue::main().async([weak] {
        auto view = weak.lock();
        if (!view) return;
        sdk::View::animate(0.2, [view] {
            // The flag is read when the animation runs, not when the button was tapped, so after
            // two quick taps both queued blocks apply the final state.
            const bool collapsed = view->collapsedFooter;
            view->productiveScoreView->setAlpha(collapsed ? 0 : 1);
            view->productiveScoreView->setHidden(collapsed);
            view->productsTotalStackView->setHidden(collapsed);
            view->collapsedProductiveScoreView->setAlpha(collapsed ? 1 : 0);
            view->collapsedProductiveScoreView->setHidden(!collapsed);
        });
    });
    // Uses the flag already flipped above: up while folded, down while unfolded.
    collapseFooterButton->configure(std::string(collapsedFooter ? "filled-navigation-arrowtop" : "filled-navigation-arrowbottom"));
}

// Folds a section by emptying its products in the displayed copy only, so numberOfRowsInSection
// returns 0 for it. The full list stays in basketSection, from which expandSection restores it. An
// index out of range is ignored.
void BasketUnifiedView::collapseSection(int section) {
    if (!displayedBaskets || section < 0 || section >= static_cast<int>(displayedBaskets->size())) return;
    (*displayedBaskets)[static_cast<std::size_t>(section)].products.clear();
    productsTableView->beginUpdates();
    productsTableView->reloadSections({section}, sdk::TableView::RowAnimation::automatic);
    productsTableView->endUpdates();
}

void BasketUnifiedView::expandSection(int section) {
    // The section must exist in both copies, as products are read from one and written to the
    // other.
    if (!basketSection || !displayedBaskets || section < 0 || section >= static_cast<int>(displayedBaskets->size()) ||
        section >= static_cast<int>(basketSection->carts.size()))
        return;
    auto& shown = (*displayedBaskets)[static_cast<std::size_t>(section)];
    shown.products = basketSection->carts[static_cast<std::size_t>(section)].products;
    productsTableView->beginUpdates();
    productsTableView->reloadSections({section}, sdk::TableView::RowAnimation::automatic);
    productsTableView->endUpdates();
    // An empty cart has no row 0, and scrolling to a row that does not exist would be an error.
    if (!shown.products.empty()) productsTableView->scrollToRow(sdk::IndexPath{section, 0}, sdk::TableView::ScrollPosition::top, true);
}

// Each cart is one section, and before the first basket there are none.
int BasketUnifiedView::numberOfSections(sdk::TableView&) { return displayedBaskets ? static_cast<int>(displayedBaskets->size()) : 0; }

int BasketUnifiedView::numberOfRowsInSection(sdk::TableView&, int section) {
    if (!displayedBaskets || section < 0 || section >= static_cast<int>(displayedBaskets->size())) return 0;
    return static_cast<int>((*displayedBaskets)[static_cast<std::size_t>(section)].products.size());
}

// Fills a header for both the table and the measuring in heightForHeaderInSection, so the two
// cannot drift apart. Returns false and leaves the header untouched when the section does not
// exist.
bool BasketUnifiedView::configureHeader(BasketContextSection& header, int section) {
    if (!displayedBaskets || section < 0 || section >= static_cast<int>(displayedBaskets->size())) return false;
    const auto& shown = (*displayedBaskets)[static_cast<std::size_t>(section)];
    std::int64_t amount = 0;
    // The quantities are summed from the full basket, because a folded section has no products in
    // the displayed copy. Lines of 2 and 3 units give 5 whether the section is open or folded.
    if (basketSection && section < static_cast<int>(basketSection->carts.size()))
        for (const auto& line : basketSection->carts[static_cast<std::size_t>(section)].products) amount += line.quantity;
    header.configure(shown.context, amount, section, section < static_cast<int>(expanded.size()) && expanded[static_cast<std::size_t>(section)]);
    return true;
}

std::shared_ptr<sdk::View> BasketUnifiedView::viewForHeaderInSection(sdk::TableView& table, int section) {
    if (!displayedBaskets || section < 0 || section >= static_cast<int>(displayedBaskets->size())) return nullptr;
    auto header = std::dynamic_pointer_cast<BasketContextSection>(table.dequeueReusableHeaderFooterView(sectionIdentifier));
    if (!header) return nullptr;
    configureHeader(*header, section);
    // Headers are reused by the table, so the delegate is set each time one is handed out; without
    // it a tap would not reach didTapSection.
    header->delegate = std::static_pointer_cast<BasketUnifiedView>(shared_from_this());
    return header;
}

// The header's top gap, its two lines and its title row; the empty basket under it while it is
// unfolded without products. Measured on a header of its own, so that measuring takes none of
// the table's headers from it.
double BasketUnifiedView::heightForHeaderInSection(sdk::TableView& table, int section) {
    // Made on first use and kept for later measurements.
    if (!sizingHeader_) sizingHeader_ = BasketContextSection::make(sectionIdentifier);
    if (!sizingHeader_ || !configureHeader(*sizingHeader_, section)) return 0;
    // Before layout the table has no width, so 375 stands in for it. The width is part of the
    // cache key, which means a height measured this way is not reused once the real width differs.
    const double width = table.frame().size.width > 0 ? table.frame().size.width : 375;
    const auto& header = *sizingHeader_;
    // Holds the inputs that tell one measured header from another, with the height still 0 until
    // it is found or measured. Anything new in the header that can change its height must be added
    // here and to the comparison below, or stale heights will be returned.
    MeasuredHeader shown{header.titleLabel->text(), header.amountLabel->text(),
                         header.emptyView->basketEmptyDescriptionLabel->text(), !header.emptyView->isHidden(), width, 0};
    for (const auto& measured : measuredHeaders_) {
        if (measured.width == shown.width && measured.emptyShown == shown.emptyShown && measured.title == shown.title &&
            measured.amount == shown.amount && measured.emptyDescription == shown.emptyDescription)
            return measured.height;
    }
    // Rounded up to a whole point so that the content is not clipped: 71.2 becomes 72.
    shown.height = std::ceil(sizingHeader_->contentView()->systemLayoutSizeFitting({width, 0}).height);
    // A few of them are enough: both brands, folded and unfolded, at the table's width.
    constexpr std::size_t kept = 16;
    // The list is in order of measuring, so the entry dropped is the oldest one.
    if (measuredHeaders_.size() >= kept) measuredHeaders_.erase(measuredHeaders_.begin());
    measuredHeaders_.push_back(shown);
    return shown.height;
}

// The at calls throw for a row outside the displayed carts, so the table must be reloaded whenever
// displayedBaskets changes, as display, collapseSection and expandSection do.
std::shared_ptr<sdk::TableViewCell> BasketUnifiedView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<BasketContextCell>(cellIdentifier, indexPath);
    if (!cell || !displayedBaskets) return std::make_shared<sdk::TableViewCell>();
    const auto& shown = displayedBaskets->at(static_cast<std::size_t>(indexPath.section));
    cell->configure(shown.products.at(static_cast<std::size_t>(indexPath.row)), indexPath.row, shown.context);
    cell->delegate = contextCellDelegate;
    return cell;
}

// Reverses the fold state of one section when its header is tapped; an index without a state is
// ignored.
void BasketUnifiedView::didTapSection(int section) {
    if (section < 0 || section >= static_cast<int>(expanded.size())) return;
    const bool open = !expanded[static_cast<std::size_t>(section)];
    // Stored before the section reloads, because configureHeader reads it while the header is
    // being rebuilt.
    expanded[static_cast<std::size_t>(section)] = open;
    if (open) {
        expandSection(section);
    } else {
        collapseSection(section);
    }
}

// Builds the inside of one brand's popover: title, message, offers button and close button.
// Missing texts become empty labels.
std::shared_ptr<sdk::View> BasketUnifiedView::makePopoverContent(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                                                 bool isSecondBrand) {
    namespace here = zv_basket_unified_view;
    auto container = std::make_shared<sdk::View>();
    // Lets a label run over as many lines as it needs; the lowered compression resistance allows
    // it to be narrowed and wrap instead of pushing the popover wider.
    const auto wrapped = [](std::shared_ptr<sdk::Label> text) {
        text->setBackgroundColor(sdk::Color::clear());
        text->numberOfLines = 0;
        text->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        text->textAlignment = sdk::TextAlignment::left;
        text->compressionResistancePriority[0] = sdk::LayoutPriority::defaultLow;
        return text;
    };
    auto titleLabel = wrapped(here::label(title.value_or(""), 9, 2, "popoverTitleLabel"));
    auto messageLabel = wrapped(here::label(message.value_or(""), 12, 0, "popoverMessageLabel"));
    auto button = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::large,
                                                         VizDS::AvailableTheme::neutral, 0);
    button->configure(localizedShowcase("basketUnifiedSeeOffersButton"));
    // The tag carries the brand to goToOffers, which treats any value other than 0 as the second
    // brand.
    button->tag = isSecondBrand ? 1 : 0;
    button->accessibilityIdentifier = "seeOffersButton";
    std::weak_ptr<BasketUnifiedView> weak = std::static_pointer_cast<BasketUnifiedView>(shared_from_this());
    // The title is read from the button at the moment of the tap, so the analytics event reports
    // what the button then shows.
    button->addAction([weak](sdk::Control& sender) {
        auto view = weak.lock();
        auto* pressed = dynamic_cast<VizDS::ui::VizButton*>(&sender);
        if (view && pressed) view->goToOffers(pressed->tag, pressed->currentTitle());
    }, sdk::ControlEvent::touchUpInside);
    auto close = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    close->configure(std::string("outlined-navigation-close"));
    close->accessibilityIdentifier = "popoverCloseButton";
    // Closing also sends the tap-catching view behind the rest, or it would go on taking the
    // touches meant for the basket. That view exists by now, since showPopover creates it before
    // it asks for this content.
    close->configure(std::function<void()>([weak, isSecondBrand] {
        if (auto view = weak.lock()) {
            view->closePopover(isSecondBrand);
            view->sendSubviewToBack(view->tempTapView);
        }
    }));
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{titleLabel, messageLabel, button, close}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        container->addSubview(view);
    }
    // The chain from the container's top through title, message and button to its bottom has no
    // gaps, so the length of the texts decides the popover's height. The title stops 2 points
    // short of the close button.
    sdk::Constraint::activate({titleLabel->topAnchor().constraintEqualTo(container->topAnchor(), 30),
                               titleLabel->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 20),
                               titleLabel->trailingAnchor().constraintEqualTo(close->leadingAnchor(), -2),
                               messageLabel->topAnchor().constraintEqualTo(titleLabel->bottomAnchor(), 8),
                               messageLabel->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 20),
                               messageLabel->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -20),
                               button->topAnchor().constraintEqualTo(messageLabel->bottomAnchor(), 8),
                               button->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -20),
                               button->bottomAnchor().constraintEqualTo(container->bottomAnchor(), -22),
                               close->topAnchor().constraintEqualTo(container->topAnchor(), 30),
                               close->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -20)});
    return container;
}

void BasketUnifiedView::closePopover(bool secondBrand) { (secondBrand ? vivoziPopover : zododPopover)->close(); }

// Opens the popover of the tapped score item, building its content the first time and reusing it
// until updateProductiveScore replaces the popover. An item without a popover message does
// nothing.
void BasketUnifiedView::showPopover(const std::shared_ptr<BasketUnifiedProductiveScoreView>& section,
                                    const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& item) {
    if (!item || !item->popoverMessage) return;
    const auto self = shared_from_this();
    // One nearly transparent view serves both popovers; it lies beneath the open one and catches
    // taps outside it. It takes the size this view has on first use.
    if (!tempTapView) {
        tempTapView = std::make_shared<sdk::View>(frame());
        tempTapView->setBackgroundColor(sdk::Color::whiteColor().withAlphaComponent(0.1));
        tempTapView->accessibilityIdentifier = "tempTapView";
    }
    // The recognizer is added only together with the view, so opening popovers repeatedly does not
    // stack up several recognizers on it.
    if (tempTapView->superview().get() != this) {
        std::weak_ptr<BasketUnifiedView> weak = std::static_pointer_cast<BasketUnifiedView>(self);
        tempTapView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
            if (auto view = weak.lock()) view->tapOutsideToClose();
        }));
        addSubview(tempTapView);
    }
    bool second = false;
    // The brand is found by comparing pointers with the section's two items; an item that is
    // neither of them opens nothing.
    if (section && item == section->zododItem) {
        second = false;
    } else if (section && item == section->vivoziItem) {
        second = true;
    } else {
        return;
    }
    // A reference to the member itself, so that what follows acts on the popover this view keeps.
    auto& popover = second ? vivoziPopover : zododPopover;
    const auto& message = *item->popoverMessage;
    // The popover is in this view only after its content has been set. The offers category is
    // stored in the same step, because goToOffers needs it once the button is pressed.
    if (popover->superview().get() != this) {
        auto content = makePopoverContent(message.title, message.message, second);
        (second ? vivoziCategory : zododCategory) = message.linkPopoverButton;
        popoverTitle = message.title.value_or("");
        // Used as it stands when there is no key window or the item has no discount icon to point
        // at.
        sdk::Rect anchor{0, -18, 0, 0};
        sdk::Rect placed = anchor;
        if (auto window = sdk::Application::shared().keyWindow(); window && item->discountIcon) {
            // The stored badge position is in window coordinates, 18 points above the icon, while
            // the popover is placed in this view's own. With the icon at y 300 in the window and
            // this view starting at 88, the anchor is 282 and the popover is placed at 194.
            anchor = item->discountIcon->convert(item->discountIcon->bounds(), window);
            anchor.origin.y -= 18;
            // The popover is placed in this view, which may start below the navigation bar.
            placed = window->convert(anchor, self);
        }
        (second ? vivoziBadgePosition : zododBadgePosition) = anchor;
        popover->setContent(content, VizDS::VizColors::background(), placed);
        addSubview(popover);
    }
    // The order matters: the tap-catching view goes above the basket first, then the popover above
    // that view. The other way round, the popover's own buttons would be covered.
    bringSubviewToFront(tempTapView);
    bringSubviewToFront(popover);
    // Closes the other brand's popover first, so that at most one is open, which tapOutsideToClose
    // relies on.
    closePopover(!second);
    popover->open();
    // The item's own name stands in as the logged title when the message has none, and the text is
    // empty if the name is missing too.
    const auto shownTitle = item->productiveScoreItem && item->productiveScoreItem->name ? item->productiveScoreItem->name->text.value_or("")
                                                                                         : std::string();
    zv_basket_unified_view::log("view_modal", {{"modal_title", message.title.value_or(shownTitle)},
                                               {"modal_category", std::string("ofertas exclusivas")},
                                               {"flow", std::string("Showcase")}});
}

// Since at most one popover is open, closing the main brand's if it is open and otherwise the
// second brand's covers both cases. The catching view then goes back behind the basket, which can
// take touches again.
void BasketUnifiedView::tapOutsideToClose() {
    if (zododPopover->isOpened) {
        zododPopover->close();
    } else {
        vivoziPopover->close();
    }
    if (tempTapView) sendSubviewToBack(tempTapView);
}

// Logs the press, closes the popover it came from and asks the delegate to open that brand's
// offers.
void BasketUnifiedView::goToOffers(int tag, const std::string& buttonTitle) {
    const bool second = tag != 0;
    zv_basket_unified_view::log("click_modal", {{"modal_title", popoverTitle},
                                                {"modal_category", std::string("ofertas exclusivas")},
                                                {"modal_button_title", buttonTitle},
                                                {"flow", std::string("Showcase")}});
    closePopover(second);
    if (tempTapView) sendSubviewToBack(tempTapView);
    // A popover message without a link passes an empty category, leaving the delegate to handle
    // it.
    if (auto target = delegate.lock())
        target->openOffers((second ? vivoziCategory : zododCategory).value_or(""), second ? Context::vivozi : Context::zodod);
}

// Names the brands whose cart reaches its threshold: both, one or neither. The texts returned go
// into the analytics events as values, so changing them changes what is reported.
std::string BasketUnifiedView::orderScore(const std::optional<BasketSection>& section, bool productive) {
    const auto reaches = [&](Context context) {
        const auto* cart = zv_basket_unified_view::cartOf(section, context);
        if (!cart) return true;  // an empty cart: 0 points against no threshold
        // The productive check uses the cart's productive points. The other prefers the
        // promotional minimum over the regular one: with a minimum of 100, a promotional minimum
        // of 80 and 90 points, the cart passes. A threshold that is missing counts as 0.
        const auto threshold = productive ? cart->productivePointsOrder.value_or(0)
                                          : cart->minimumPromotionalPointsOrder.value_or(cart->minimumPointsOrder.value_or(0));
        // Reaching the threshold exactly is enough.
        return cart->totalPoints >= threshold;
    };
    const bool main = reaches(Context::zodod);
    const bool second = reaches(Context::vivozi);
    // A brand without a cart counts as reached, so an empty basket also ends up here.
    if (main && second) return "Mutuas";
    if (main) return "Zodod";
    if (second) return "Vivozi";
    return "Nenhuma";
}

void BasketUnifiedView::didTapGoToOrder() {
    // The order is handed to the delegate first; the rest of this method only gathers and logs the
    // analytics, and it runs even when there is no delegate.
    if (auto target = delegate.lock()) target->sendOrder();
    // Both scores are kept in fields as well as logged: the first against the minimum points, the
    // second against the productive points.
    goalOrderScore = orderScore(basketSection, false);
    productiveOrderScore = orderScore(basketSection, true);
    const auto points = [&](Context context) {
        // A missing cart is reported as 0 points, the same assumption orderScore makes.
        const auto* cart = zv_basket_unified_view::cartOf(basketSection, context);
        return std::to_string(cart ? cart->totalPoints : 0);
    };
    zv_basket_unified_view::log("click_go_to_order", {{"basket_id", AnalyticsSingleton::basketId()},
                                                      {"goal_order_score", goalOrderScore.value_or("")},
                                                      {"productive_order_score", productiveOrderScore.value_or("")},
                                                      {"vivozi_score", points(Context::vivozi)},
                                                      {"zodod_score", points(Context::zodod)},
                                                      {"flow", std::string("Showcase")}});
}

// Sends one view_cart event in which the lines of all carts form a single item list, each with its
// brand in lower case to tell them apart.
void BasketUnifiedView::logViewCart(const BasketSection& section) {
    namespace here = zv_basket_unified_view;
    sdk::PropertyArray items;
    double value = 0;
    for (const auto& cart : section.carts) {
        for (const auto& line : cart.products) {
            // A line without a stock status is reported as available.
            const auto stock = std::string(rawValue(line.stockStatus.value_or(StockStatus::available)));
            // Names are cut to 100 characters. A line with a price sends it as text with two
            // decimals, and one without sends the number 0.
            items.push_back(sdk::PropertyDictionary{
                {"item_name", prefixCharacters(line.name, 100)},
                {"item_id", line.code},
                {"item_company", here::lowered(rawValue(line.brand))},
                {"price", line.price && line.price->to ? sdk::PropertyValue(here::twoDecimals(here::amount(line.price->to))) : sdk::PropertyValue(0.0)},
                {"quantity", line.quantity},
                {"stock_status", here::titleCased(stock)}});
        }
        // The value adds up the carts' own totals, not price times quantity of the lines, so it
        // follows whatever the totals include. Totals of 10.50 and 20.00 are sent as "30.50".
        value += here::amount(cart.totalPrice);
    }
    here::log("view_cart", {{"items", items},
                            {"currency", std::string("BRL")},
                            {"value", here::twoDecimals(value)},
                            {"basket_id", AnalyticsSingleton::basketId()},
                            {"flow", std::string("Showcase")}});
}

}  // namespace VizShowcase
