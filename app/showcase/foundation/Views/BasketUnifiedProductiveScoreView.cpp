// BasketUnifiedProductiveScoreView.cpp — the ruler, the brand rows and the expanded section.
#include "Views/BasketUnifiedProductiveScoreView.h"

#include <cmath>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextMeasurement.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/AttributedTextBuilder.h"
#include "Foundation/HexColor.h"

namespace VizShowcase {
namespace zv_basket_unified_productive_score_view {
namespace {

// Draws the order points of a basket at three levels: a section with two brand rows, and in each
// row a ruler of three progress bars with a pill over them. Data goes down: the section's
// setupView gives each item to a row, the row fills its labels and hands the scale to its ruler,
// and the ruler colours the bars and places the pill. Taps go up: the help icon calls its row, the
// row calls the section, and the section asks its own delegate to show the popover. At each level
// the model field must be set before setupView, which may be called again to refresh.
sdk::Color hex(std::string_view text) { return colorFromHexString(text).value_or(sdk::Color::gray()); }

// The corners argument is a mask of the corners to round. With 0, as for the middle bar, the
// radius and the clipping are both off, so the bar stays square at both ends.
std::shared_ptr<sdk::ProgressView> segment(unsigned corners) {
    auto bar = std::make_shared<sdk::ProgressView>();
    bar->progressViewStyle = sdk::ProgressView::Style::bar;
    bar->setBackgroundColor(hex(ProductiveScorePointsRulerView::pointsRulerBackground));
    bar->trackTintColor = hex(ProductiveScorePointsRulerView::pointsRulerBackground);
    bar->layer()->cornerRadius = corners ? 4 : 0;
    bar->layer()->maskedCorners = corners;
    bar->setClipsToBounds(corners != 0);
    bar->translatesAutoresizingMaskIntoConstraints = false;
    return bar;
}

std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis, sdk::StackView::Distribution distribution, double spacing) {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = axis;
    s->distribution = distribution;
    s->spacing = spacing;
    s->translatesAutoresizingMaskIntoConstraints = false;
    return s;
}

// NaN and infinity become 0, so a bad fraction cannot reach a progress bar or the pill's offset.
float finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// The height of one line of text in the font.
double lineHeight(const sdk::Font& font) { return sdk::TextMeasurement::measure("X", font).height; }

}  // namespace
}  // namespace zv_basket_unified_productive_score_view

// An item with no name or no name text is not the main brand, so the section puts it in the second
// row. The comparison ignores ASCII case: "Zodod" matches, "Zodod " with a trailing space does
// not.
bool isMainBrandItem(const ProductiveScoreItemViewModel& item) {
    return item.name && item.name->text && sdk::ascii::uppercased(*item.name->text) == "ZODOD";
}

std::shared_ptr<ProductiveScorePointsRulerView> ProductiveScorePointsRulerView::make() {
    namespace z = zv_basket_unified_productive_score_view;
    auto ruler = std::make_shared<ProductiveScorePointsRulerView>();
    ruler->contentStackView = z::stack(sdk::StackView::Axis::horizontal, sdk::StackView::Distribution::fillEqually, 2);
    ruler->pointsPill = std::make_shared<sdk::View>();
    ruler->pointsPill->setBackgroundColor(VizDS::VizColors::highEmphasis());
    ruler->pointsPill->layer()->cornerRadius = 4;
    ruler->pointsPill->translatesAutoresizingMaskIntoConstraints = false;
    ruler->pointsPillLabel = std::make_shared<sdk::Label>();
    ruler->pointsPillLabel->font = VizDS::VizFonts::font(12, 2);
    ruler->pointsPillLabel->textColor = sdk::Color::whiteColor();
    ruler->pointsPillLabel->isAccessibilityElement = true;
    ruler->pointsPillLabel->accessibilityIdentifier = std::string(AccessibilityIdentifiers::pointsPillLabel);
    ruler->pointsPillLabel->translatesAutoresizingMaskIntoConstraints = false;
    // Only the outer ends are rounded, left here and right on the maximum bar, so the three bars
    // read as one ruler.
    ruler->minimumProgress = z::segment(sdk::Layer::minXMinY | sdk::Layer::minXMaxY);
    ruler->middleProgress = z::segment(0);
    ruler->maximumProgress = z::segment(sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY);
    return ruler;
}

void ProductiveScorePointsRulerView::setupView() {
    // The stack's superview marks whether the tree is already built, so later calls skip to the
    // constraints and the scale. The pill is added after the stack so that it lies over the bars.
    if (!contentStackView->superview()) {
        addSubview(contentStackView);
        addSubview(pointsPill);
        pointsPill->addSubview(pointsPillLabel);
        contentStackView->addArrangedSubview(minimumProgress);
        contentStackView->addArrangedSubview(middleProgress);
        contentStackView->addArrangedSubview(maximumProgress);
    }
    setupConstraints();
    configureScale();
}

void ProductiveScorePointsRulerView::setupConstraints() {
    // The constraints hold for the life of the view; activating them again on a refresh would only
    // add duplicates. The views must already be in the tree, since the constraints relate them to
    // this view.
    if (constrained_) return;
    constrained_ = true;
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        minimumProgress->heightAnchor().constraintEqualToConstant(12),
        middleProgress->heightAnchor().constraintEqualToConstant(12),
        maximumProgress->heightAnchor().constraintEqualToConstant(12),
        pointsPill->centerYAnchor().constraintEqualTo(centerYAnchor()),
        pointsPill->heightAnchor().constraintEqualToConstant(22),
        pointsPillLabel->centerXAnchor().constraintEqualTo(pointsPill->centerXAnchor()),
        pointsPillLabel->centerYAnchor().constraintEqualTo(pointsPill->centerYAnchor()),
    });
}

std::pair<int, double> ProductiveScorePointsRulerView::pillPlace(const ProgressPercentagesViewModel& f, float w) {
    using zv_basket_unified_productive_score_view::finite;
    // With all three fractions unusable, middle becomes 0 and the third case below applies, giving
    // the first segment at the smallest offset.
    const float minimum = finite(f.minimum), middle = finite(f.middle), maximum = finite(f.maximum);
    // The last segment is tested first, so it wins over whatever the other two hold. With w = 110
    // a maximum of 0.5 gives segment 2, offset 55. The exact comparison works because 0.5 has an
    // exact float value.
    if (maximum == 0.5f) return {2, std::ceil(0.5f * w)};
    // A partly filled middle bar puts the pill at its fill: 0.25 of 110 is 27.5, rounded up to 28.
    // A full middle bar with an untouched last one puts it at the middle bar's right end, offset
    // 110.
    if ((middle > 0 && middle < 1) || (middle == 1 && maximum == 0)) return {1, std::ceil(middle * w)};
    // In the first segment the offset is never below minConstantContraint: 0.125 of 110 rounds up
    // to 14 and is raised to 16, while 0.5 gives 55 and stays. A negative minimum is treated as 0.
    if ((minimum > 0 && minimum < 1) || middle == 0)
        return {0, std::max<double>(std::ceil(std::max(0.0f, minimum) * w), minConstantContraint)};
    return {0, minConstantContraint};
}

void ProductiveScorePointsRulerView::configureScale() {
    // Without a scale the ruler keeps what it last showed, including its pill constraints.
    if (!productiveScoreScale) return;
    // The previous pair must go before new ones are made, or the pill would be held to its old
    // place and width as well as the new ones.
    if (pillHorizontalPosition) sdk::Constraint::deactivate({pillHorizontalPosition});
    if (pointsPillWidth) sdk::Constraint::deactivate({pointsPillWidth});
    // The segment width is worked out from the screen, not from laid-out frames, so this can run
    // before the first layout. A 375-point screen gives 335 / 3, about 111.7.
    const float w = static_cast<float>((sdk::Screen::main().bounds().size.width - 40) / 3);
    const auto& scale = *productiveScoreScale;
    // The text has to be set before the pill's width is taken from the label's intrinsic size
    // further down; otherwise the pill would fit the previous text.
    pointsPillLabel->setText(scale.descriptionPoints && scale.descriptionPoints->text ? *scale.descriptionPoints->text : "");
    setProgressColor(scale.status);
    const auto fractions = scale.progressPercentages.value_or(ProgressPercentagesViewModel{});
    minimumProgress->setProgress(zv_basket_unified_productive_score_view::finite(fractions.minimum), false);
    middleProgress->setProgress(zv_basket_unified_productive_score_view::finite(fractions.middle), false);
    maximumProgress->setProgress(zv_basket_unified_productive_score_view::finite(fractions.maximum), false);
    const auto [index, offset] = pillPlace(fractions, w);
    const std::shared_ptr<sdk::ProgressView> segments[] = {minimumProgress, middleProgress, maximumProgress};
    // The pill's centre, not its left edge, is tied to the segment, so half of the pill lies on
    // each side of the point reached.
    pillHorizontalPosition = pointsPill->centerXAnchor().constraintEqualTo(segments[index]->leftAnchor(), offset);
    pointsPillWidth = pointsPill->widthAnchor().constraintEqualToConstant(pointsPillLabel->intrinsicContentSize().width + 8);
    // A priority of 250 makes both constraints optional, so they give way to stronger ones instead
    // of conflicting with them.
    pillHorizontalPosition->priority = 250;
    pointsPillWidth->priority = 250;
    sdk::Constraint::activate({pillHorizontalPosition, pointsPillWidth});
}

void ProductiveScorePointsRulerView::setProgressColor(std::optional<ProductiveScoreStatus> status) {
    using zv_basket_unified_productive_score_view::hex;
    // The starting tint equals the bars' track colour. With no status, or one not listed below,
    // the fill cannot be told from the track, whatever the progress.
    sdk::Color tint = hex(pointsRulerBackground);
    if (status == ProductiveScoreStatus::minimumNotReached) tint = hex(colorAlertDark);
    else if (status == ProductiveScoreStatus::minimumReached) tint = VizDS::VizColors::primary();
    else if (status == ProductiveScoreStatus::productiveReached) tint = hex(colorSuccessDark);
    for (const auto& bar : {minimumProgress, middleProgress, maximumProgress}) bar->progressTintColor = tint;
}

std::shared_ptr<BasketUnifiedItemProductiveScoreView> BasketUnifiedItemProductiveScoreView::make() {
    namespace z = zv_basket_unified_productive_score_view;
    auto row = std::make_shared<BasketUnifiedItemProductiveScoreView>();
    row->contentStackView = z::stack(sdk::StackView::Axis::vertical, sdk::StackView::Distribution::fill, 12);
    row->headerStackView = z::stack(sdk::StackView::Axis::horizontal, sdk::StackView::Distribution::fillProportionally, 4);
    row->headerBrandTitle = std::make_shared<sdk::Label>();
    row->headerBrandTitle->textColor = VizDS::VizColors::highlight();
    row->headerBrandTitle->font = VizDS::VizFonts::font(9, 2);
    row->headerBrandTitle->accessibilityIdentifier = "basketUnifiedProductsTotalTitle";
    row->headerMinimumPointsLabel = std::make_shared<sdk::Label>();
    row->headerMinimumPointsLabel->textColor = VizDS::VizColors::mediumEmphasis();
    row->headerMinimumPointsLabel->textAlignment = sdk::TextAlignment::right;
    row->headerMinimumPointsLabel->font = VizDS::VizFonts::font(12, 0);
    row->headerMinimumPointsLabel->isAccessibilityElement = true;
    row->headerMinimumPointsLabel->accessibilityIdentifier = "basketUnifiedMinimumPointsLabel";
    row->pointsRulerView = ProductiveScorePointsRulerView::make();
    row->footerStackView = z::stack(sdk::StackView::Axis::horizontal, sdk::StackView::Distribution::equalCentering, 4);
    row->placeholderPointsLabel = std::make_shared<sdk::Label>();
    row->placeholderPointsLabel->textColor = VizDS::VizColors::mediumEmphasis();
    row->placeholderPointsLabel->font = VizDS::VizFonts::font(12, 0);
    row->placeholderPointsLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    // Zero means no line limit, so the whole message wraps; placeholderLineCount then works out
    // how many lines the footer needs.
    row->placeholderPointsLabel->numberOfLines = 0;
    row->placeholderPointsLabel->isAccessibilityElement = true;
    row->placeholderPointsLabel->accessibilityIdentifier = "placeholderPointsLabel";
    row->discountIcon = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style{}, 0);
    row->discountIcon->configure(VizDSIcons::getIcon(207));
    row->discountIcon->isAccessibilityElement = true;
    row->discountIcon->accessibilityIdentifier = std::string(AccessibilityIdentifiers::discountTag);
    // The row owns the icon and the icon keeps this callback, so a strong capture would keep the
    // row alive for good.
    std::weak_ptr<sdk::View> weak = row;
    row->discountIcon->configure([weak] {
        if (auto self = std::static_pointer_cast<BasketUnifiedItemProductiveScoreView>(weak.lock())) self->didTapDiscountIcon();
    });
    return row;
}

void BasketUnifiedItemProductiveScoreView::setupView() {
    // The fixed part of the tree is built once; everything after this block runs on each call, so
    // a row can be given a new item and set up again.
    if (!built_) {
        built_ = true;
        addSubview(contentStackView);
        contentStackView->addArrangedSubview(headerStackView);
        headerStackView->addArrangedSubview(headerBrandTitle);
        headerStackView->addArrangedSubview(headerMinimumPointsLabel);
        contentStackView->addArrangedSubview(pointsRulerView);
        contentStackView->addArrangedSubview(footerStackView);
        footerStackView->addArrangedSubview(placeholderPointsLabel);
    }
    // The icon is the one part that comes and goes with the item. The row keeps its own pointer to
    // it, so taking it out of the footer does not destroy it and a later item can bring it back.
    const bool showIcon = productiveScoreItem && productiveScoreItem->showOfferButton;
    if (showIcon && !discountIcon->superview()) footerStackView->addArrangedSubview(discountIcon);
    if (!showIcon && discountIcon->superview()) discountIcon->removeFromSuperview();
    // Must come before configureView, which writes to footerStackViewHeight without a null check;
    // setupConstraints is what creates it.
    setupConstraints();
    configureView();
}

void BasketUnifiedItemProductiveScoreView::setupConstraints() {
    // The height constraint doubles as the first-run marker: while it is null the fixed
    // constraints are activated, and on later calls only the old height is retired.
    if (!footerStackViewHeight) {
        sdk::Constraint::activate({
            contentStackView->topAnchor().constraintEqualTo(topAnchor()),
            contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
            contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
            contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
            contentStackView->heightAnchor().constraintLessThanOrEqualToConstant(120),
        });
    } else {
        sdk::Constraint::deactivate({footerStackViewHeight});
    }
    // Created inactive with a height of 0. configureView sets the real value and activates it; if
    // that returns early for lack of an item or a scale, the footer has no fixed height.
    footerStackViewHeight = footerStackView->heightAnchor().constraintEqualToConstant(0);
}

int BasketUnifiedItemProductiveScoreView::placeholderLineCount() const {
    const auto& text = placeholderPointsLabel->text();
    if (text.empty()) return 0;
    const double width = sdk::Screen::main().bounds().size.width - 52;
    // Measured against the screen width less 52, so no layout is needed first; a 375-point screen
    // gives 323.
    const auto needed = sdk::TextMeasurement::measure(text, placeholderPointsLabel->font, width);
    const double line = zv_basket_unified_productive_score_view::lineHeight(placeholderPointsLabel->font);
    // A height of 40 with 16-point lines is 2.5, counted as 3. The tiny subtraction keeps a
    // quotient such as 2.0000000001, a rounding error on two lines, from counting as 3. A line
    // height of 0 gives 0 instead of a division by zero.
    return line > 0 ? static_cast<int>(std::ceil(needed.height / line - 1e-9)) : 0;
}

void BasketUnifiedItemProductiveScoreView::configureView() {
    // Without an item or its scale the row keeps its earlier texts, ruler, badge and popover.
    if (!productiveScoreItem || !productiveScoreItem->scale) return;
    const auto& item = *productiveScoreItem;
    auto text = [](const std::optional<Label>& label) { return label && label->text ? *label->text : std::string(); };
    headerBrandTitle->setText(text(item.name));
    placeholderPointsLabel->setText(text(item.placeholder));
    if (item.promotionalPoints)
        headerMinimumPointsLabel->setAttributedText(strikethroughText(text(item.description), item.minimumPoints.value_or(""), 12));
    else
        headerMinimumPointsLabel->setText(text(item.description));
    // The scale goes in first because the ruler's setupView reads it at once.
    pointsRulerView->productiveScoreScale = item.scale;
    pointsRulerView->setupView();
    configureBadge(item.scale->status);
    popoverMessage = item.popover;
    // Depends on the placeholder text set above: two lines of 16 points give 32, and an empty text
    // gives 0.
    footerStackViewHeight->constant = zv_basket_unified_productive_score_view::lineHeight(placeholderPointsLabel->font) * placeholderLineCount();
    footerStackViewHeight->priority = 1000;
    sdk::Constraint::activate({footerStackViewHeight});
}

void BasketUnifiedItemProductiveScoreView::configureBadge(std::optional<ProductiveScoreStatus> status) {
    // The number badge appears for either reached status; an absent status compares unequal to
    // both and gets the mark badge, as minimumNotReached does.
    const bool reached = status == ProductiveScoreStatus::minimumReached || status == ProductiveScoreStatus::productiveReached;
    auto badge = VizDS::ui::VizBadge::make(reached ? VizDS::ui::VizBadge::Style::number : VizDS::ui::VizBadge::Style::mark, 0,
                                           VizDS::AvailableTheme::onPrimary);
    discountIcon->configureBadge(badge);
}

void BasketUnifiedItemProductiveScoreView::didTapDiscountIcon() {
    // The delegate is weak, so a tap on a row that has outlived its section does nothing.
    auto section = delegate.lock();
    if (!section) return;
    // The row passes itself along, so the receiver can read its popoverMessage and knows which row
    // was tapped.
    section->didTapDiscountIcon(std::static_pointer_cast<BasketUnifiedItemProductiveScoreView>(shared_from_this()));
}

std::shared_ptr<BasketUnifiedProductiveScoreView> BasketUnifiedProductiveScoreView::make() {
    namespace z = zv_basket_unified_productive_score_view;
    auto section = std::make_shared<BasketUnifiedProductiveScoreView>();
    section->contentStackView = z::stack(sdk::StackView::Axis::vertical, sdk::StackView::Distribution::fill, 16);
    section->contentStackView->isLayoutMarginsRelativeArrangement = true;
    section->contentStackView->layoutMargins = sdk::EdgeInsets{0, 0, 0, 0};
    section->separator = std::make_shared<sdk::View>();
    section->separator->setBackgroundColor(VizDS::VizColors::mediumEmphasis());
    section->separator->translatesAutoresizingMaskIntoConstraints = false;
    section->zododItem = BasketUnifiedItemProductiveScoreView::make();
    section->vivoziItem = BasketUnifiedItemProductiveScoreView::make();
    // The section owns both rows, so they point back to it weakly. This needs a section already
    // held by a shared_ptr, which is why it is done here and not in a constructor.
    section->zododItem->delegate = std::static_pointer_cast<BasketItemProductiveScoreViewDelegate>(section);
    section->vivoziItem->delegate = std::static_pointer_cast<BasketItemProductiveScoreViewDelegate>(section);
    return section;
}

void BasketUnifiedProductiveScoreView::setupView() {
    if (!built_) {
        built_ = true;
        addSubview(contentStackView);
        contentStackView->addArrangedSubview(zododItem);
        contentStackView->addArrangedSubview(vivoziItem);
        contentStackView->addArrangedSubview(separator);
        setupConstraints();
    }
    // The tree is built even when there is no data yet; a later call with a section model then
    // only fills the rows.
    if (!productiveScoreSection || !productiveScoreSection->productiveScoreItems) return;
    for (const auto& item : *productiveScoreSection->productiveScoreItems) {
        // The rows keep their places whatever the order of the items. If two items fall to the
        // same row, the later one replaces the earlier, and a row that gets no item is left as it
        // was.
        auto row = isMainBrandItem(item) ? zododItem : vivoziItem;
        // The item must be stored before the row's setupView, which reads it to decide on the icon
        // and to fill the labels.
        row->productiveScoreItem = item;
        row->setupView();
    }
}

void BasketUnifiedProductiveScoreView::setupConstraints() {
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        separator->heightAnchor().constraintEqualToConstant(0.5),
        separator->widthAnchor().constraintEqualTo(contentStackView->widthAnchor()),
    });
}

void BasketUnifiedProductiveScoreView::didTapDiscountIcon(const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) {
    // The section adds itself to the row's tap and passes both on; if its host is gone, the tap is
    // dropped.
    if (auto host = delegate.lock())
        host->showPopover(std::static_pointer_cast<BasketUnifiedProductiveScoreView>(shared_from_this()), row);
}

}  // namespace VizShowcase
