// ZVCurrentCycleView.cpp — the current-cycle card's views, share bar and level colours.
#include "features/growth/ZVCurrentCycleView.h"

#include <VizDS/VizDS.h>
#include <sdk/ui/Screen.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Turns a percentage of online sales into a two-part bar on a card and lays the card out by hand.
// This function picks the online width and the rounding; setupProgress stores its result in
// split_, and layoutSubviews later turns that into frames. The constructor only creates the views,
// make then joins them through setupView and fills them through configure. The country is read
// once at construction and steers the split, the hidden views and the layout, which must agree.
ZVCurrentCycleBarSplit currentCycleBarSplit(std::optional<double> share, double available, ZVCountryType country) {
    using R = ZVCurrentCycleBarSplit::Rounded;
    // Tested before the share, so Ecuador gets an online width of 0 even when a share is passed or
    // none is known.
    if (country == ZVCountryType::ecuador) return {0, R::offlineAllCorners};
    if (!share) return {available / 2, R::asDrawn};
    // The exact 0 and 100 cases must precede the range tests below, or a share of 0 would still
    // get a 5 wide online part.
    if (*share == 0) return {0, R::offlineAllCorners};
    if (*share == 100) return {available, R::onlineAllCorners};
    // Small shares get a fixed width so that they stay visible: 1 % of 295 would be 2.95 and
    // becomes 5, which is also the corner radius used in layout. The test for 97 and above keeps
    // the same 5 back for the offline side.
    if (*share <= 3) return {5, R::asDrawn};
    if (*share >= 97) return {available - 5, R::asDrawn};
    return {available * *share / 100, R::asDrawn};
}

namespace zv_current_cycle_view {
namespace {

std::shared_ptr<sdk::Label> makeLabel(const std::string& text, sdk::Font font, sdk::Color color = sdk::Color::hex("#333333")) {
    auto label = std::make_shared<sdk::Label>();
    label->setText(text);
    label->font = font;
    label->textColor = color;
    return label;
}

}  // namespace
}  // namespace zv_current_cycle_view

std::shared_ptr<ZVCurrentCycleView> ZVCurrentCycleView::make(const std::string& period, const std::string& pointsInCycle,
                                                             const std::string& onlineSales, const std::string& offlineSales,
                                                             const std::string& total, std::optional<double> onlinePercentage,
                                                             ZVUserLevelType levelType) {
    auto view = std::make_shared<ZVCurrentCycleView>();
    view->setupView();
    view->configure(period, pointsInCycle, onlineSales, offlineSales, total, onlinePercentage, levelType);
    return view;
}

// The name before :: is looked up among scopes and types only, so countryType::current() does not
// refer to the member being initialised. The dashes set below are placeholders until configure
// replaces them.
ZVCurrentCycleView::ZVCurrentCycleView() : sdk::View(sdk::Rect()), countryType(countryType::current()) {
    const auto gray = sdk::Color::hex("#777777");
    contentView = std::make_shared<sdk::View>();
    insideView = std::make_shared<sdk::View>();
    insideView->setBackgroundColor(sdk::Color::whiteColor());
    profileCalendarImage = std::make_shared<sdk::ImageView>(sdk::Image::named("profile-calendar"));
    periodLabel = zv_current_cycle_view::makeLabel("--", sdk::Font::systemFont(10, sdk::Font::Weight::medium), gray);
    periodLabel->accessibilityIdentifier = "currentCycle.period";
    pointsInCycleLabel = zv_current_cycle_view::makeLabel(growthText("current_cycle.points_in_cycle") + " --", sdk::Font::boldSystemFont(16));
    pointsInCycleLabel->accessibilityIdentifier = "currentCycle.points";
    currentCycleLabel = zv_current_cycle_view::makeLabel(growthText("current_cycle.current_cycle_title"), sdk::Font::systemFont(12, sdk::Font::Weight::medium), gray);
    offlineImage = std::make_shared<VizDS::ui::IconView>(20, VizDSIcons::getIcon(offlineIconNumber));
    offlineImage->setTintColor(gray);
    onlineImage = std::make_shared<VizDS::ui::IconView>(20, VizDSIcons::getIcon(onlineIconNumber));
    onlineImage->setTintColor(gray);
    onlinePointsLabel = zv_current_cycle_view::makeLabel("-- pts", sdk::Font::boldSystemFont(16));
    onlinePointsLabel->accessibilityIdentifier = "currentCycle.online";
    offlinePointsLabel = zv_current_cycle_view::makeLabel("-- pts", sdk::Font::boldSystemFont(16));
    offlinePointsLabel->accessibilityIdentifier = "currentCycle.offline";
    offlinePointsLabel->textAlignment = sdk::TextAlignment::right;
    progressPointsStackView = std::make_shared<sdk::View>();
    onlineProgressView = std::make_shared<sdk::View>();
    onlineProgressView->accessibilityIdentifier = "currentCycle.onlineBar";
    offlineProgressView = std::make_shared<sdk::View>();
    offlineProgressView->accessibilityIdentifier = "currentCycle.offlineBar";
    onlineBulletView = std::make_shared<sdk::View>();
    onlineBulletView->setBackgroundColor(sdk::Color::hex("#0000FF"));
    onlineSalesLabel = zv_current_cycle_view::makeLabel(growthText("current_cycle.online_sales"), sdk::Font::boldSystemFont(12), gray);
    offlineBulletView = std::make_shared<sdk::View>();
    offlineSalesLabel = zv_current_cycle_view::makeLabel(growthText("current_cycle.offline-sales"), sdk::Font::boldSystemFont(12), gray);
    offlineSalesLabel->textAlignment = sdk::TextAlignment::right;
    lineView = std::make_shared<sdk::View>();
    lineView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    bottomView = std::make_shared<sdk::View>();
    totalPointsLabel = zv_current_cycle_view::makeLabel("", sdk::Font::systemFont(16));
    totalPointsLabel->accessibilityIdentifier = "currentCycle.total";
    totalPointsLabel->textAlignment = sdk::TextAlignment::center;
    setText(*totalPointsLabel, "Total: ", "-- pts");
    accessibilityIdentifier = "currentCycle.card";
}

// Runs once, from make, because it attaches children to this view and hides views by country.
// Changing countryType afterwards would alter the layout but not what is hidden here.
void ZVCurrentCycleView::setupView() {
    addSubview(contentView);
    contentView->addSubview(insideView);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             periodLabel, profileCalendarImage, pointsInCycleLabel, currentCycleLabel, onlineImage, offlineImage, onlinePointsLabel,
             offlinePointsLabel, progressPointsStackView, onlineBulletView, onlineSalesLabel, offlineSalesLabel, offlineBulletView,
             lineView, bottomView})
        insideView->addSubview(v);
    bottomView->addSubview(totalPointsLabel);
    progressPointsStackView->addSubview(onlineProgressView);
    progressPointsStackView->addSubview(offlineProgressView);
    addShadow(*insideView, 5);
    Zadovov::setCornerRadius(*onlineBulletView, 6);
    Zadovov::setCornerRadius(*offlineBulletView, 6);
    // Ecuador lays out the offline row only: the online one stays out of sight.
    const bool ecuador = countryType == ZVCountryType::ecuador;
    // onlineProgressView is not in this list; for Ecuador it disappears through the zero width of
    // the split instead.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{onlineImage, onlinePointsLabel, onlineBulletView, onlineSalesLabel})
        v->setHidden(ecuador);
}

void ZVCurrentCycleView::configure(const std::string& period, const std::string& pointsInCycle, const std::string& onlineSales,
                                   const std::string& offlineSales, const std::string& total, std::optional<double> onlinePercentage,
                                   ZVUserLevelType levelType) {
    periodLabel->setText(uppercased(period));
    pointsInCycleLabel->setText(pointsInCycle);
    onlinePointsLabel->setText(onlineSales);
    offlinePointsLabel->setText(offlineSales);
    setText(*totalPointsLabel, "Total: ", total);
    setupProgress(onlinePercentage);
    applyLevelColors(levelType);
}

// The width comes from the screen, not from bounds(), because make calls this while the card still
// has an empty frame. A screen of 375 gives 295 to split. The result stays as it is until the next
// call, even if the card is resized, so layoutSubviews has to limit it to the real bar.
void ZVCurrentCycleView::setupProgress(std::optional<double> onlinePercentage) {
    split_ = currentCycleBarSplit(onlinePercentage, sdk::Screen::main().bounds().width() - 80, countryType);
    setNeedsLayout();
}

// Light marks online and dark marks offline on the figure, the bar and the bullet alike, so the
// bullets work as a legend for the bar.
void ZVCurrentCycleView::applyLevelColors(ZVUserLevelType level) {
    const auto light = levelLightColor(level), dark = levelDarkColor(level);
    onlinePointsLabel->textColor = light;
    onlineProgressView->setBackgroundColor(light);
    onlineBulletView->setBackgroundColor(light);
    offlinePointsLabel->textColor = dark;
    offlineProgressView->setBackgroundColor(dark);
    offlineBulletView->setBackgroundColor(dark);
}

void ZVCurrentCycleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const auto b = bounds();
    contentView->setFrame(b);
    insideView->setFrame(sdk::Rect(14, 0, std::max(0.0, b.width() - 28), std::max(0.0, b.height() - 10)));
    const double w = insideView->bounds().width();
    const double h = insideView->bounds().height();
    const bool ecuador = countryType == ZVCountryType::ecuador;
    periodLabel->setFrame(sdk::Rect(w / 2, 15, w / 2 - 15, 14));
    periodLabel->textAlignment = sdk::TextAlignment::right;
    // The period is right-aligned, so the icon is placed from the measured text and not from the
    // label's frame. With w 347 and a text 100 wide it starts at 211, 7 before the text. The cap
    // stops a long period from pushing it further left than the label's start allows.
    const double periodWidth = std::min(periodLabel->intrinsicContentSize().width, w / 2 - 15);
    profileCalendarImage->setFrame(sdk::Rect(w - 15 - periodWidth - 7 - 14, 15, 14, 14));
    pointsInCycleLabel->setFrame(sdk::Rect(24, 37, w - 48, 20));
    currentCycleLabel->setFrame(sdk::Rect(24, 61, w - 48, 16));
    // From here on Ecuador's offline views take the left-hand places that the online views have
    // elsewhere, and their text turns from right to left alignment to match.
    const double iconTop = 89;
    (ecuador ? offlineImage : onlineImage)->setFrame(sdk::Rect(28, iconTop, 20, 20));
    if (!ecuador) offlineImage->setFrame(sdk::Rect(w - 48, iconTop, 20, 20));
    const double pointsTop = iconTop + 28;
    (ecuador ? offlinePointsLabel : onlinePointsLabel)->setFrame(sdk::Rect(24, pointsTop, (w - 48) / 2, 20));
    if (ecuador) offlinePointsLabel->textAlignment = sdk::TextAlignment::left;
    if (!ecuador) offlinePointsLabel->setFrame(sdk::Rect(w / 2, pointsTop, w / 2 - 28, 20));
    const double barTop = pointsTop + 24;
    const double barWidth = w - 48;
    progressPointsStackView->setFrame(sdk::Rect(24, barTop, barWidth, 10));
    // The bar's two sides are a row 2 apart; the offline side takes what the online one leaves.
    constexpr double spacing = 2;
    // The stored width may exceed this bar when the card is narrower than the screen. The inner
    // max keeps the upper limit from going below 0, which std::clamp does not allow. For a bar of
    // 299 and a share of 40 % of 295, online is 118 and offline starts at 120 with 179.
    const double online = std::clamp(split_.onlineWidth, 0.0, std::max(0.0, barWidth - spacing));
    onlineProgressView->setFrame(sdk::Rect(0, 0, online, 10));
    offlineProgressView->setFrame(sdk::Rect(online + spacing, 0, std::max(0.0, barWidth - online - spacing), 10));
    using R = ZVCurrentCycleBarSplit::Rounded;
    // As drawn, each side is rounded only at its outer end, so the edges that face each other stay
    // square.
    onlineProgressView->layer()->cornerRadius = 5;
    onlineProgressView->layer()->maskedCorners =
        split_.rounded == R::onlineAllCorners ? sdk::Layer::allCorners : (sdk::Layer::minXMinY | sdk::Layer::minXMaxY);
    offlineProgressView->layer()->cornerRadius = 5;
    offlineProgressView->layer()->maskedCorners =
        split_.rounded == R::offlineAllCorners ? sdk::Layer::allCorners : (sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY);
    const double bulletTop = barTop + 10 + 11;
    (ecuador ? offlineBulletView : onlineBulletView)->setFrame(sdk::Rect(24, bulletTop, 12, 12));
    (ecuador ? offlineSalesLabel : onlineSalesLabel)->setFrame(sdk::Rect(44, bulletTop - 2, w / 2 - 44, 16));
    if (ecuador) offlineSalesLabel->textAlignment = sdk::TextAlignment::left;
    if (!ecuador) {
        // Mirrors the left legend: the bullet must stand 8 before right-aligned text, so its place
        // depends on the text's width. With w 347 and a text 60 wide, the text starts at 263 and
        // the bullet covers 243 to 255.
        const double labelWidth = std::min(offlineSalesLabel->intrinsicContentSize().width, w / 2 - 24);
        offlineSalesLabel->setFrame(sdk::Rect(w / 2, bulletTop - 2, w / 2 - 24, 16));
        offlineBulletView->setFrame(sdk::Rect(w - 24 - labelWidth - 8 - 12, bulletTop, 12, 12));
    }
    // The rows above have fixed offsets, which puts this line at 189. The total gets whatever
    // height is left: a card 240 high has 230 inside and leaves 40, while one too short leaves 0
    // rather than a negative height.
    const double lineTop = bulletTop + 12 + 15;
    lineView->setFrame(sdk::Rect(0, lineTop, w, 1));
    bottomView->setFrame(sdk::Rect(0, lineTop + 1, w, std::max(0.0, h - lineTop - 1)));
    totalPointsLabel->setFrame(sdk::Rect(0, 0, w, bottomView->bounds().height()));
}

}  // namespace Zadovov
