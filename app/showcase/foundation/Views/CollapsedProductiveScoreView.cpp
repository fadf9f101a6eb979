// CollapsedProductiveScoreView.cpp — the collapsed order-points bar.
#include "Views/CollapsedProductiveScoreView.h"

#include <sdk/ui/Constraints.h>

#include "Foundation/AttributedTextBuilder.h"
#include "Foundation/HexColor.h"
#include "Views/BasketUnifiedProductiveScoreView.h"

namespace VizShowcase {
namespace zv_collapsed_productive_score_view {
namespace {

// Shows two brand items side by side, each a small round icon and a title, filled from a points
// section. The factory only creates the parts; the owner then sets productiveScoreSection and
// calls setupView, which builds the tree on its first call and refreshes the items on each call.
// For every item, configureItem picks the brand's label and icon, sets the text and passes the
// status on to setIconColor. Assigning a new section changes nothing on screen until setupView
// runs again.
std::shared_ptr<sdk::StackView> item() {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = sdk::StackView::Axis::horizontal;
    s->distribution = sdk::StackView::Distribution::fill;
    s->spacing = 4;
    s->isLayoutMarginsRelativeArrangement = true;
    s->layoutMargins = sdk::EdgeInsets{4, 0, 4, 0};
    return s;
}

// The radius 7 is half of the 14 side, which makes the square icon a circle; clipping is needed
// for the corners to be cut. setupView pins the same 14 by constraints, so size, radius and
// constraints have to change together.
std::shared_ptr<VizDS::ui::IconView> dot() {
    auto icon = std::make_shared<VizDS::ui::IconView>(14, VizDSIcons::getIcon(127));
    icon->layer()->cornerRadius = 7;
    icon->setClipsToBounds(true);
    icon->translatesAutoresizingMaskIntoConstraints = false;
    return icon;
}

std::shared_ptr<sdk::Label> title(const std::string& identifier) {
    auto label = std::make_shared<sdk::Label>();
    label->textColor = VizDS::VizColors::highlight();
    label->isAccessibilityElement = true;
    label->accessibilityIdentifier = identifier;
    return label;
}

}  // namespace
}  // namespace zv_collapsed_productive_score_view

// The returned view has no subviews yet and stays blank until setupView is called.
std::shared_ptr<CollapsedProductiveScoreView> CollapsedProductiveScoreView::make() {
    namespace z = zv_collapsed_productive_score_view;
    auto view = std::make_shared<CollapsedProductiveScoreView>();
    view->contentStackView = std::make_shared<sdk::StackView>();
    view->contentStackView->axis = sdk::StackView::Axis::horizontal;
    view->contentStackView->distribution = sdk::StackView::Distribution::equalCentering;
    view->contentStackView->spacing = 16;
    view->contentStackView->isLayoutMarginsRelativeArrangement = true;
    view->contentStackView->layoutMargins = sdk::EdgeInsets{0, 0, 0, 0};
    view->contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->zododItem = z::item();
    view->vivoziItem = z::item();
    view->zododIconView = z::dot();
    view->vivoziIconView = z::dot();
    view->zododTitle = z::title("collapsedZododTitle");
    view->vivoziTitle = z::title("collapsedVivoziTitle");
    return view;
}

void CollapsedProductiveScoreView::setupView() {
    // The tree and its constraints are made once; without the guard each refresh would activate a
    // second set of the same constraints.
    if (!built_) {
        built_ = true;
        addSubview(contentStackView);
        contentStackView->addArrangedSubview(zododItem);
        contentStackView->addArrangedSubview(vivoziItem);
        zododItem->addArrangedSubview(zododIconView);
        zododItem->addArrangedSubview(zododTitle);
        vivoziItem->addArrangedSubview(vivoziIconView);
        vivoziItem->addArrangedSubview(vivoziTitle);
        sdk::Constraint::activate({
            contentStackView->topAnchor().constraintEqualTo(topAnchor()),
            contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
            contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
            contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
            zododIconView->widthAnchor().constraintEqualToConstant(14),
            zododIconView->heightAnchor().constraintEqualToConstant(14),
            vivoziIconView->widthAnchor().constraintEqualToConstant(14),
            vivoziIconView->heightAnchor().constraintEqualToConstant(14),
        });
    }
    // With no section or no item list the labels and icons keep what they showed before; they are
    // not cleared.
    if (!productiveScoreSection || !productiveScoreSection->productiveScoreItems) return;
    // There are only two slots, so if two items fall to the same brand the later one overwrites
    // the earlier, and a brand absent from the list keeps its former content.
    for (const auto& item : *productiveScoreSection->productiveScoreItems) configureItem(item);
}

void CollapsedProductiveScoreView::configureItem(const ProductiveScoreItemViewModel& item) {
    // A missing label and a label without text both become an empty string.
    auto text = [](const std::optional<Label>& label) { return label && label->text ? *label->text : std::string(); };
    const std::string title = item.collapse ? text(item.collapse->title) : std::string();
    const std::string bold = item.collapse ? text(item.collapse->boldtitle) : std::string();
    // Only points that are present and equal to 0 count as empty. Missing points give false, and
    // the status then decides the colour.
    const bool isEmpty = item.collapse && item.collapse->currentPoints && *item.collapse->currentPoints == 0;
    const auto status = item.scale ? item.scale->status : std::nullopt;
    const bool main = isMainBrandItem(item);
    // References to the members, so one code path serves both brands; whatever is not the main
    // brand goes to the vivozi slot.
    auto& label = main ? zododTitle : vivoziTitle;
    auto& icon = main ? zododIconView : vivoziIconView;
    label->setAttributedText(highlightedText(title, bold, 9));
    setIconColor(status, isEmpty, *icon);
}

// Both background and tint are set on every path, so no colour of an earlier status survives a
// refresh. Zero points win over the status: an item with 0 points and minimumNotReached gets the
// neutral icon on a clear background, not the alert colour.
void CollapsedProductiveScoreView::setIconColor(std::optional<ProductiveScoreStatus> status, bool isEmpty, VizDS::ui::IconView& iconView) {
    auto paint = [&iconView](sdk::Color color) {
        iconView.setBackgroundColor(color);
        iconView.setTintColor(color);
    };
    if (isEmpty || !status || *status == ProductiveScoreStatus::unknown) {
        iconView.setTintColor(VizDS::VizColors::highEmphasis());
        iconView.setBackgroundColor(sdk::Color::clear());
        return;
    }
    // The fallback colours apply only if the hex string can't be parsed. The last branch takes
    // every remaining status, so a newly added one would be painted as success until it gets its
    // own case.
    if (*status == ProductiveScoreStatus::minimumNotReached) paint(colorFromHexString(colorAlertDark).value_or(sdk::Color::redColor()));
    else if (*status == ProductiveScoreStatus::minimumReached) paint(VizDS::VizColors::primary());
    else paint(colorFromHexString(colorSuccessDark).value_or(sdk::Color::greenColor()));
}

}  // namespace VizShowcase
