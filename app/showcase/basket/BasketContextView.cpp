// BasketContextView.cpp — the classic brand block and the unified section header.
#include "BasketContextView.h"

#include <cmath>

#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Gestures.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/HexColor.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ViewLayout.h"
#include "State/LinkSingleton.h"

namespace VizShowcase {
namespace zv_basket_context_view {
namespace {

using Axis = sdk::StackView::Axis;

std::shared_ptr<sdk::StackView> stack(Axis axis, double spacing = 0) {
    auto view = std::make_shared<sdk::StackView>();
    view->axis = axis;
    view->spacing = spacing;
    return view;
}

std::shared_ptr<sdk::Label> label(const std::string& text, int size, int weight, sdk::Color color, const std::string& identifier) {
    auto view = std::make_shared<sdk::Label>();
    view->setText(text);
    view->font = VizDS::VizFonts::font(size, weight);
    view->textColor = color;
    view->accessibilityIdentifier = identifier;
    return view;
}

// The height is fixed here and the width comes from the stack the line is put in. Autoresizing is
// turned off so that its generated constraints do not conflict with the height.
std::shared_ptr<sdk::View> separator(double height, sdk::Color color, const std::string& identifier) {
    auto view = std::make_shared<sdk::View>();
    view->setBackgroundColor(color);
    view->accessibilityIdentifier = identifier;
    view->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({view->heightAnchor().constraintEqualToConstant(height)});
    return view;
}

// The brand's coloured mark beside its title: clipped, its two right-hand corners rounded.
std::shared_ptr<sdk::View> titleIndicator(sdk::Color color) {
    auto view = std::make_shared<sdk::View>();
    view->setBackgroundColor(color);
    view->setClipsToBounds(true);
    view->layer()->cornerRadius = VizDS::VizBorderRadius::medium;
    view->layer()->maskedCorners = sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY;
    view->accessibilityIdentifier = "titleIndicatorView";
    return view;
}

// Any context other than vivozi reads as "Zodod". The result goes into the block's title and into
// the scores sent with the order event.
std::string capitalised(Context context) { return context == Context::vivozi ? "Vivozi" : "Zodod"; }
std::string points(std::int64_t value) { return sdk::formatString(localizedShowcase("basketContextPointsSuffix"), {value}); }

}  // namespace
}  // namespace zv_basket_context_view

// The steps depend on each other. context comes first because setupViews picks the button's theme
// and the empty view by it; setupViews needs the shared_ptr made here, as it calls
// shared_from_this; and setupBrand writes into views that setupViews has created.
std::shared_ptr<BasketContextView> BasketContextView::make(Context context) {
    auto view = std::make_shared<BasketContextView>();
    view->context = context;
    view->setupViews();
    view->setupBrand();
    return view;
}

// Builds the tree once, from top to bottom: title, table with its "more" button, cross-sell link
// between two separators, then the footer with totals and the order button. It leaves the brand's
// texts and colours to setupBrand and the figures to updateTotals.
void BasketContextView::setupViews() {
    namespace here = zv_basket_context_view;
    const auto self = std::static_pointer_cast<BasketContextView>(shared_from_this());
    std::weak_ptr<BasketContextView> weak = self;
    contentStackView = here::stack(here::Axis::vertical, 8);

    auto titleStack = here::stack(here::Axis::horizontal, 8);
    titleStack->alignment = sdk::StackView::Alignment::center;
    titleStack->isLayoutMarginsRelativeArrangement = true;
    titleStack->layoutMargins = sdk::EdgeInsets{12, 0, 0, 0};
    titleStack->isAccessibilityElement = true;
    titleStack->accessibilityIdentifier = "titleStackView";
    Shimmer::setShimmerPlaceholder(*titleStack, true);
    titleIndicatorView = here::titleIndicator(VizDS::VizColors::primary());
    titleLabel = here::label("", 7, 2, VizDS::VizColors::onBackground(), "contextTitleLabel");
    titleStack->addArrangedSubview(titleIndicatorView);
    titleStack->addArrangedSubview(titleLabel);

    auto tableStack = here::stack(here::Axis::vertical);
    tableStack->isLayoutMarginsRelativeArrangement = true;
    tableStack->layoutMargins = sdk::EdgeInsets{8, 0, 0, 0};
    tableStack->accessibilityIdentifier = "tableStackView";
    tableView = std::make_shared<sdk::TableView>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    tableView->setBackgroundColor(sdk::Color::clear());
    tableView->registerCell<BasketContextCell>(cellIdentifier);
    tableView->showsVerticalScrollIndicator = false;
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView->allowsSelection = false;
    // The table is meant to stand at the full height of its rows, which updateTableHeight works
    // out, so it shows no scroll bar and does not bounce.
    tableView->bounces = false;
    tableView->rowHeight = sdk::TableView::automaticDimension;
    tableView->accessibilityIdentifier = "contextTableView";
    tableView->translatesAutoresizingMaskIntoConstraints = false;
    // A starting height that gives the empty view some room behind the table. updateTableHeight
    // changes this constraint's constant once there are lines to measure, which is why the
    // constraint is kept in a member.
    tableViewHeight = tableView->heightAnchor().constraintEqualToConstant(96);
    moreProductsButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::medium,
                                                                VizDS::AvailableTheme::onPrimary, 0);
    moreProductsButton->configure(localizedShowcase("basketShowMoreProducts"));
    moreProductsButton->accessibilityIdentifier = "moreProductsButton";
    // This view owns its buttons and they own their actions, so the actions capture it weakly; a
    // strong pointer would keep the view alive for good.
    moreProductsButton->addAction([weak](sdk::Control&) {
        if (auto view = weak.lock()) view->moreProductsButtonTap();
    }, sdk::ControlEvent::touchUpInside);
    tableStack->addArrangedSubview(tableView);
    tableStack->addArrangedSubview(moreProductsButton);

    linkButtonTopSeparator = here::separator(1, VizDS::VizColors::mediumEmphasis(), "separator");
    crossSellCategoryButton = std::make_shared<sdk::Button>();
    crossSellCategoryButton->accessibilityIdentifier = "crossSellCategoryButton";
    crossSellCategoryButton->addAction([weak](sdk::Control&) {
        if (auto view = weak.lock()) view->crossSellCategoryButtonTap();
    }, sdk::ControlEvent::touchUpInside);
    linkIcon = VizDS::ui::VizBadge::make(VizDS::ui::VizBadge::Style::mark, 0, VizDS::AvailableTheme::onPrimary);
    linkIcon->accessibilityIdentifier = "linkIcon";
    // The badge lies on top of the button, so it must not take touches itself, or a tap on it
    // would miss the button's action.
    linkIcon->isUserInteractionEnabled = false;
    linkIcon->translatesAutoresizingMaskIntoConstraints = false;
    crossSellCategoryButton->addSubview(linkIcon);
    linkLabel = here::label("", 9, 0, VizDS::VizColors::link(), "linkLabel");
    crossSellCategoryButton->addSubview(linkLabel);
    linkLabel->translatesAutoresizingMaskIntoConstraints = false;
    linkButtonBottomSeparator = here::separator(1, VizDS::VizColors::mediumEmphasis(), "separator");

    auto footer = here::stack(here::Axis::vertical, 4);
    footer->isLayoutMarginsRelativeArrangement = true;
    footer->layoutMargins = sdk::EdgeInsets{0, 8, 0, 8};
    // Builds one title and value line, adds it to the footer and hands back two things: the value
    // label through the reference parameter, so updateTotals can write to it, and the line itself
    // for callers that need to change or hide it.
    const auto row = [&](const std::string& key, const std::string& titleId, const std::string& start, const std::string& valueId,
                         std::shared_ptr<sdk::Label>& value, const std::string& rowId) {
        auto line = here::stack(here::Axis::horizontal);
        line->accessibilityIdentifier = rowId;
        line->addArrangedSubview(here::label(localizedShowcase(key), 9, 0, VizDS::VizColors::mediumEmphasis(), titleId));
        value = here::label(start, 9, 2, VizDS::VizColors::onBackground(), valueId);
        // The value keeps to its text; its title takes the rest of the row.
        auto narrow = value->widthAnchor().constraintEqualToConstant(0);
        // At this low priority the zero width gives way to the text's own width and just stops the
        // label from growing. As a required constraint it would squeeze the value to nothing.
        narrow->priority = 250;
        sdk::Constraint::activate({narrow});
        line->addArrangedSubview(value);
        footer->addArrangedSubview(line);
        return line;
    };
    // The figures passed to these rows stand until the first updateTotals replaces them.
    row("basketContextProductsTotalTitle", "productsTotalTitleLabel", "0", "productsTotalLabel", productsTotalLabel, "productsTotalStackView")
        ->isAccessibilityElement = true;
    row("basketContextPointsTotalTitle", "pointsTotalTitleLabel", "0 pts", "pointsTotalLabel", pointsTotalLabel, "pointsTotalStackView");
    row("basketContextMinimumOrderTitle", "minimumOrderTitleLabel", "0 pts", "minimumOrderLabel", minimumOrderLabel, "minimumOrderStackView");
    // This line is kept because updateTotals hides the whole row when the basket has no total
    // price.
    orderValueStackView =
        row("basketContextOrderValue", "basketOrderValueTitleLabel", "R$ 0,00", "basketOrderValueLabel", orderValueLabel, "orderValueStackView");
    auto buttonRow = here::stack(here::Axis::vertical);
    buttonRow->isLayoutMarginsRelativeArrangement = true;
    buttonRow->layoutMargins = sdk::EdgeInsets{8, 0, 0, 0};
    goToOrderButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium,
                                                             context == Context::vivozi ? VizDS::AvailableTheme::vivozi : VizDS::AvailableTheme::zodod, 0);
    goToOrderButton->isAccessibilityElement = true;
    goToOrderButton->accessibilityIdentifier = "goToOrderButton";
    goToOrderButton->addAction([weak](sdk::Control&) {
        if (auto view = weak.lock()) view->didTapGoToOrder();
    }, sdk::ControlEvent::touchUpInside);
    buttonRow->addArrangedSubview(goToOrderButton);
    footer->addArrangedSubview(buttonRow);

    contentStackView->addArrangedSubview(titleStack);
    contentStackView->addArrangedSubview(tableStack);
    contentStackView->addArrangedSubview(linkButtonTopSeparator);
    contentStackView->addArrangedSubview(crossSellCategoryButton);
    contentStackView->addArrangedSubview(linkButtonBottomSeparator);
    contentStackView->addArrangedSubview(footer);
    addSubview(contentStackView);
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    ViewLayout::constraintsTo(*contentStackView, shared_from_this(), ViewLayout::ConstraintKind::edges);
    // Activated after the whole tree is joined up: constraints between two views need a common
    // ancestor, and here the icon, the label and the button have one.
    sdk::Constraint::activate({tableViewHeight, titleIndicatorView->widthAnchor().constraintEqualToConstant(8),
                               titleIndicatorView->heightAnchor().constraintEqualToConstant(20),
                               crossSellCategoryButton->heightAnchor().constraintEqualToConstant(40),
                               linkIcon->leftAnchor().constraintEqualTo(crossSellCategoryButton->leftAnchor(), 24),
                               linkIcon->centerYAnchor().constraintEqualTo(crossSellCategoryButton->centerYAnchor()),
                               linkLabel->leftAnchor().constraintEqualTo(linkIcon->rightAnchor(), 8),
                               linkLabel->centerYAnchor().constraintEqualTo(crossSellCategoryButton->centerYAnchor())});
    basketEmptyView = BasketEmptyView::make(context);
    basketEmptyView->isAccessibilityElement = true;
    basketEmptyView->accessibilityIdentifier = "basketEmptyView";
    // The table's background is where the empty view lives. showLines takes it away when there are
    // lines and puts it back when there are none.
    tableView->setBackgroundView(basketEmptyView);
    // The "more" button and the cross-sell strip start hidden. showLines decides on the first from
    // the number of lines, and configure decides on the second from the basket's cross-sell
    // category.
    moreProductsButton->setHidden(true);
    // The button is cast to View because the range loop deduces one element type for the whole
    // braced list.
    for (const auto& view : {linkButtonTopSeparator, std::static_pointer_cast<sdk::View>(crossSellCategoryButton), linkButtonBottomSeparator})
        view->setHidden(true);
}

// Writes what depends on the brand into views that exist already, so it has to follow setupViews.
// make calls it once; a context changed later would not reach these texts and colours.
void BasketContextView::setupBrand() {
    namespace here = zv_basket_context_view;
    const bool second = context == Context::vivozi;
    titleLabel->setText(sdk::formatString(localizedShowcase("basketContextTitle"), {here::capitalised(context)}));
    // The button's text takes the context's raw value, while the title above takes the capitalised
    // name.
    goToOrderButton->configure(sdk::formatString(localizedShowcase("basketContextGoToOrderButton"), {std::string(rawValue(context))}));
    sdk::TextAttributes underlined;
    underlined.underlineStyle = 1;
    linkLabel->setAttributedText(sdk::AttributedString(localizedShowcase(second ? "basketLinkLabelVivozi" : "basketLinkLabelZodod"), underlined));
    // The primary colour remains the fallback if the hex string does not parse.
    titleIndicatorView->setBackgroundColor(colorFromHexString(second ? "#6221BD" : "#F4AB34").value_or(VizDS::VizColors::primary()));
    // Replaces the plain identifier given in setupViews, so that the buttons of the two brands can
    // be told apart.
    goToOrderButton->accessibilityIdentifier = second ? "goToOrderButton_vivozi" : "goToOrderButton_zodod";
}

// Derives the rows the table shows from products and collapsed, so both must be set before the
// call. With a collapsedLines of 3, for instance, 5 products give 3 rows collapsed and 5 expanded,
// while 2 products give 2 either way, since min keeps the copy inside the vector.
void BasketContextView::updateDisplayedProducts() {
    const auto count = collapsed ? std::min(products.size(), collapsedLines) : products.size();
    displayedProducts.assign(products.begin(), products.begin() + static_cast<std::ptrdiff_t>(count));
    // Tells updateTableHeight that its last measurement belongs to older rows. Without this step a
    // change of lines at an unchanged width would keep the old height.
    ++displayedGeneration_;
    // The button names what a tap will do next, the opposite of the present state.
    moreProductsButton->configure(localizedShowcase(collapsed ? "basketShowMoreProducts" : "basketShowLessProducts"));
    // The table reads displayedProducts for both its row count and its cells, so it has to reload
    // as soon as the vector changes.
    tableView->reloadData();
}

// Brings the views around the rows in line with products. It comes after updateDisplayedProducts,
// because the height is measured from displayedProducts.
void BasketContextView::showLines() {
    // With no more lines than the collapsed table shows there is nothing to expand, so the button
    // goes away.
    moreProductsButton->setHidden(products.size() <= collapsedLines);
    tableView->setBackgroundView(products.empty() ? std::static_pointer_cast<sdk::View>(basketEmptyView) : nullptr);
    tableView->reloadData();
    updateTableHeight();
    // If the width was not known yet, the height could not be measured above; the layout pass
    // requested here tries again through layoutSubviews.
    setNeedsLayout();
}

// Shows a basket from the start: the table goes back to collapsed and the cross-sell strip is
// decided anew. update is the gentler path for changed lines and totals.
void BasketContextView::configure(const Basket& shown) {
    basket = shown;
    const bool crossSell = shown.crossSellCategory.has_value();
    for (const auto& view : {linkButtonTopSeparator, std::static_pointer_cast<sdk::View>(crossSellCategoryButton), linkButtonBottomSeparator})
        view->setHidden(!crossSell);
    products = shown.products;
    // Set before updateDisplayedProducts, which reads it to decide how many lines to copy.
    collapsed = true;
    updateDisplayedProducts();
    updateTotals(shown);
    showLines();
}

// Refreshes lines and totals but leaves collapsed alone, so a list the user has expanded stays
// expanded after, say, a quantity change.
void BasketContextView::update(const Basket& shown) {
    updateTotals(shown);
    products = shown.products;
    updateDisplayedProducts();
    showLines();
}

void BasketContextView::updateTotals(const Basket& shown) {
    namespace here = zv_basket_context_view;
    productsTotalLabel->setText(std::to_string(shown.totalProducts));
    pointsTotalLabel->setText(here::points(shown.totalPoints));
    // A basket without a minimum shows 0 points, whereas one without a total price loses its row
    // altogether.
    minimumOrderLabel->setText(here::points(shown.minimumPointsOrder.value_or(0)));
    orderValueLabel->setText(shown.totalPrice.value_or(""));
    orderValueStackView->setHidden(!shown.totalPrice);
}

// The width that the rows wrap at is settled by layout, so the height is checked again after each
// pass. The test on generation and width in updateTableHeight makes the repeated calls cheap.
void BasketContextView::layoutSubviews() {
    sdk::View::layoutSubviews();
    updateTableHeight();
}

// The table as high as its rows, each measured at the table's width; a new height marks the
// screen, which solves it in its next layout pass.
void BasketContextView::updateTableHeight() {
    // Without lines there is nothing to measure, and the table keeps its present height for the
    // empty view.
    if (products.empty()) return;
    // Before its first layout the table has no width, so this view's own width is used. If that is
    // zero too, the method returns without recording anything, and a later pass can still measure.
    const double width = tableView->frame().size.width > 0 ? tableView->frame().size.width : frame().size.width;
    if (width <= 0) return;
    // Skips the work when the same rows were already measured at this width. A new height causes
    // another layout pass, which comes back here, and this test ends that round. After a
    // measurement at 320, a width of 320.3 is skipped and 375 is measured again.
    if (measuredGeneration_ == displayedGeneration_ && std::abs(measuredWidth_ - width) < 0.5) return;
    measuredGeneration_ = displayedGeneration_;
    measuredWidth_ = width;
    // One cell, made on first need and kept, measures all the rows. isSizingRow is set before its
    // first configure so that measuring starts no downloads.
    if (!sizingCell_) {
        sizingCell_ = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, cellIdentifier);
        sizingCell_->isSizingRow = true;
    }
    double height = 0;
    for (std::size_t row = 0; row < displayedProducts.size(); ++row) {
        // The table does not recycle this cell, so it is reset by hand. configure leaves the
        // labels of missing prices untouched, and the previous line's price could otherwise count
        // towards this row's height.
        sizingCell_->prepareForReuse();
        sizingCell_->configure(displayedProducts[row], static_cast<std::int64_t>(row), context);
        // The width is given and the height is what is asked for. Rounding up per row keeps
        // fractions from cutting off the last one: heights of 120.2 and 98 add up to 121 + 98 =
        // 219.
        height += std::ceil(sizingCell_->systemLayoutSizeFitting({width, 0}).height);
    }
    // Differences of half a point or less are ignored, so that a result that is practically the
    // same does not set off another layout.
    if (height > 0 && std::abs(tableViewHeight->constant - height) > 0.5) tableViewHeight->constant = height;
}

// Flips the state and rebuilds the rows from the products already held. The button's visibility
// needs no change, because it depends on the number of products and not on collapsed.
void BasketContextView::moreProductsButtonTap() {
    collapsed = !collapsed;
    updateDisplayedProducts();
    updateTableHeight();
    setNeedsLayout();
}

void BasketContextView::crossSellCategoryButtonTap() {
    // Without a category there is nowhere to go, so the tap is neither passed on nor logged.
    if (!basket || !basket->crossSellCategory) return;
    const auto category = *basket->crossSellCategory;
    if (auto target = delegate.lock()) {
        // Recorded before the delegate is called, so the pending link is already in place when the
        // delegate acts on the request. With no delegate, nothing is left pending.
        LinkSingleton::shared().setPending(LinkSingleton::Kind::crossSell, category, context);
        target->didRequestCrossSellCategory(category, context);
    }
    auto& analytics = AnalyticsSingleton::shared();
    // The second argument is the other brand: a tap in the vivozi block logs zodod as the target,
    // and the other way round. This is logged whether or not a delegate was there.
    analytics.logCrossSellClick(context, std::string(rawValue(context == Context::zodod ? Context::vivozi : Context::zodod)));
    analytics.setBrandSelection("bag");
}

// Works out the values that didTapGoToOrder sends. The block knows just its own brand's points, so
// the other brand's score is "0": a vivozi basket with 120 points gives "120" for vivozi and "0"
// for zodod.
void BasketContextView::updateScores() {
    namespace here = zv_basket_context_view;
    const auto total = std::to_string(basket ? basket->totalPoints : 0);
    if (context == Context::vivozi) {
        vivoziScore = total;
        zododScore = "0";
    } else {
        zododScore = total;
        vivoziScore = "0";
    }
    if (!basket || !basket->pointsStatus) return;
    // Reaching the minimum names the brand in the goal score alone, with "Nenhuma" as the
    // productive one; reaching the productive level names it in both. Without a basket or a
    // status, the two fields stay as they were.
    if (*basket->pointsStatus == ProductiveScoreStatus::minimumReached) {
        goalOrderScore = here::capitalised(context);
        productiveOrderScore = "Nenhuma";
    } else if (*basket->pointsStatus == ProductiveScoreStatus::productiveReached) {
        goalOrderScore = here::capitalised(context);
        productiveOrderScore = here::capitalised(context);
    }
}

// The scores are refreshed first because the event reads them from the fields. The event is logged
// before the delegate is asked for the order, and also when there is no delegate.
void BasketContextView::didTapGoToOrder() {
    updateScores();
    VirazEdad::AnalyticsProvider::shared().logEvent("click_go_to_order", {{"basket_id", AnalyticsSingleton::basketId()},
                                                                          {"goal_order_score", goalOrderScore},
                                                                          {"productive_order_score", productiveOrderScore},
                                                                          {"vivozi_score", vivoziScore.value_or("")},
                                                                          {"zodod_score", zododScore.value_or("")},
                                                                          {"flow", std::string("Showcase")}});
    if (auto target = delegate.lock()) target->didRequestOrder(context);
}

// Counts displayedProducts and not products, since cellForRowAt indexes the same vector; in a
// collapsed block the two can differ.
int BasketContextView::numberOfRowsInSection(sdk::TableView&, int) { return static_cast<int>(displayedProducts.size()); }

std::shared_ptr<sdk::TableViewCell> BasketContextView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<BasketContextCell>(cellIdentifier, indexPath);
    // The data source has to return a cell, so a plain one fills the row if none of the registered
    // type comes back.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    // at() throws if the table asks for a row beyond the vector, so the rows must not change
    // without a reload. The row number given here comes back as index when the line is removed.
    cell->configure(displayedProducts.at(static_cast<std::size_t>(indexPath.row)), indexPath.row, context);
    // The cell holds its delegate weakly, so this does not tie the view and its cells into a
    // cycle. It is set on each call because a dequeued cell may be new.
    cell->delegate = std::static_pointer_cast<BasketContextView>(shared_from_this());
    return cell;
}

void BasketContextView::didTapRemove(BasketContextCell&, const std::optional<BasketProduct>& product, std::int64_t index,
                                     std::optional<Context> rowContext) {
    // A removal needs to know its basket, so one without a context is dropped. didChangeQuantity
    // passes the optional context on and leaves that decision to its own delegate.
    if (!rowContext) return;
    if (auto target = delegate.lock()) target->didRequestRemove(product, *rowContext, index);
}

void BasketContextView::didChangeQuantity(BasketContextCell&, const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                          std::optional<Context> rowContext) {
    if (auto target = delegate.lock()) target->didRequestQuantityChange(product, quantity, rowContext);
}

// setupViews calls shared_from_this, so the header must be owned by a shared_ptr before it runs.
// The brand is not known at this point; configure supplies it later.
std::shared_ptr<BasketContextSection> BasketContextSection::make(const std::string& reuseIdentifier) {
    auto header = std::make_shared<BasketContextSection>(reuseIdentifier);
    header->setupViews();
    return header;
}

void BasketContextSection::setupViews() {
    namespace here = zv_basket_context_view;
    const auto separatorColor = colorFromHexString("#E1E1E1").value_or(VizDS::VizColors::lowEmphasis());
    contentStackView = here::stack(here::Axis::vertical, 2);
    contentStackView->setBackgroundColor(sdk::Color::whiteColor());
    auto headerStack = here::stack(here::Axis::vertical);
    titleStackView = here::stack(here::Axis::horizontal, 8);
    titleStackView->alignment = sdk::StackView::Alignment::center;
    titleStackView->isAccessibilityElement = true;
    titleStackView->accessibilityIdentifier = "titleStackView";
    Shimmer::setShimmerPlaceholder(*titleStackView, true);
    titleIndicatorView = here::titleIndicator(colorFromHexString("#F6BE00").value_or(VizDS::VizColors::primary()));
    auto labels = here::stack(here::Axis::horizontal, 2);
    labels->alignment = sdk::StackView::Alignment::leading;  // top, for a horizontal row
    titleLabel = here::label("", 6, 2, VizDS::VizColors::onBackground(), "contextTitleLabel");
    amountLabel = here::label("", 6, 2, VizDS::VizColors::onBackground(), "amountLabel");
    labels->addArrangedSubview(titleLabel);
    labels->addArrangedSubview(amountLabel);
    iconButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardPrimary, 2);
    iconButton->configure(std::string("outlined-navigation-arrowbottom"));
    iconButton->isAccessibilityElement = true;
    iconButton->accessibilityIdentifier = "iconButton";
    std::weak_ptr<BasketContextSection> weak = std::static_pointer_cast<BasketContextSection>(shared_from_this());
    iconButton->configure(std::function<void()>([weak] {
        if (auto header = weak.lock()) header->stackViewTapped();
    }));
    // A tap on the title row does the same as one on the arrow: both end in stackViewTapped. The
    // weak pointer avoids a cycle through the gesture and the button.
    titleStackView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto header = weak.lock()) header->stackViewTapped();
    }));
    auto spacer = std::make_shared<sdk::View>();
    spacer->accessibilityIdentifier = "titleSpacerView";
    titleStackView->addArrangedSubview(titleIndicatorView);
    titleStackView->addArrangedSubview(labels);
    titleStackView->addArrangedSubview(spacer);
    titleStackView->addArrangedSubview(iconButton);
    headerStack->addArrangedSubview(here::separator(1, separatorColor, "separatorTop"));
    headerStack->addArrangedSubview(titleStackView);
    headerStack->addArrangedSubview(here::separator(1, separatorColor, "separatorBottom"));
    emptyView = BasketEmptyView::make(context);
    emptyView->accessibilityIdentifier = "basketEmptyView";
    // Hidden until setExpanded finds the section open and without products.
    emptyView->setHidden(true);
    contentStackView->addArrangedSubview(headerStack);
    contentStackView->addArrangedSubview(emptyView);
    auto content = contentView();
    content->addSubview(contentStackView);
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    auto contentHeight = contentStackView->heightAnchor().constraintEqualToConstant(0);
    // The low priority lets the content's own height win over this zero height, so the header
    // stays as low as its visible parts allow, with or without the empty view.
    contentHeight->priority = 250;
    sdk::Constraint::activate({contentHeight,
                               contentStackView->leftAnchor().constraintEqualTo(content->leftAnchor()),
                               contentStackView->topAnchor().constraintEqualTo(content->topAnchor(), 16),
                               contentStackView->rightAnchor().constraintEqualTo(content->rightAnchor()),
                               contentStackView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
                               titleIndicatorView->widthAnchor().constraintEqualToConstant(8),
                               titleIndicatorView->heightAnchor().constraintEqualToConstant(20)});
}

// Fills a header for its section and can be called again on a reused one, since it rewrites the
// texts, the arrow and the empty view. section is stored because stackViewTapped reports it.
void BasketContextSection::configure(Context shownContext, std::int64_t amount, int index, bool isExpanded) {
    context = shownContext;
    productsAmount = amount;
    section = index;
    // The wording has three forms: 1 takes the singular text, 5 the plural one with the number
    // filled in, and 0 the empty text without a number.
    if (amount == 1) {
        amountLabel->setText(sdk::formatString(localizedShowcase("basketUnifiedOneProductAmount"), {std::int64_t{1}}));
    } else if (amount >= 2) {
        amountLabel->setText(sdk::formatString(localizedShowcase("basketUnifiedMultipleProductsAmount"), {amount}));
    } else {
        amountLabel->setText(localizedShowcase("basketUnifiedEmptyAmount"));
    }
    titleLabel->setText(localizedShowcase(context == Context::vivozi ? "productiveScoreVivoziTitle" : "productiveScoreZododTitle"));
    // The empty view was made before the header knew its brand, so the context is handed over now
    // and the description refreshed after it, in that order.
    emptyView->context = context;
    emptyView->updateDescription();
    setExpanded(isExpanded, amount != 0);
}

void BasketContextSection::setExpanded(bool expanded, bool hasProducts) {
    iconButton->configure(std::string(expanded ? "outlined-navigation-arrowbottom" : "outlined-navigation-arrowtop"));
    // The empty view shows in one case out of four: expanded with no products. Collapsed sections
    // hide it, and so do expanded ones that have lines.
    emptyView->setHidden(!(expanded && !hasProducts));
}

// Just reports the tap and leaves the header as it is. The new state has to come back through
// configure or setExpanded, which keeps the owner of the sections in charge of what is open.
void BasketContextSection::stackViewTapped() {
    if (auto target = delegate.lock()) target->didTapSection(section);
}

}  // namespace VizShowcase
