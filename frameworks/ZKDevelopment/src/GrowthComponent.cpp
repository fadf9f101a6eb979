// GrowthComponent.cpp — the compact growth card: points bar, news card, card and screen.
#include "GrowthComponent.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "GrowthPathHomeViewController.h"
#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;
namespace Z = VizDS::VizSizes;

namespace {
std::string lowerCased(std::string s) { return sdk::ascii::lowercased(s); }
// A picture of the catalogue drawn in its button's tint.
sdk::Image templated(const std::string& name) {
    return asset(name).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate);
}
// A ratio of two values for a bar: 0 when the goal gives no scale or the result is not finite.
float barRatio(double value, double goal) {
    // The negated test also catches a NaN goal, which a plain goal <= 0 would let through. Zero
    // and negative goals end here too, so no division by zero follows.
    if (!(goal > 0)) return 0.f;
    const float r = static_cast<float>(value) / static_cast<float>(goal);
    // The ratio is not clamped: 100 of 250 gives 0.4, while 300 of 250 gives 1.2 and leaves here
    // as it is. A NaN or infinite value becomes 0, so the bar is not handed a number it cannot
    // draw.
    return std::isfinite(r) ? r : 0.f;
}
}  // namespace

// MARK: CustomBar

void CustomBar::buildViewHierarchy() {
    const auto markColor = Tag::Color::custom(sdk::Color::clear(), C::mediumEmphasis());
    // Built with empty text, because the name of the next level is known only once configure()
    // gets the data. The other tag has a fixed text and needs no later update.
    nextLevelTag = Tag::make(Tag::Style::defaultAlert(), markColor, Tag::Size::standard, ds::icon(73), std::string());
    maintainLevelTag = Tag::make(Tag::Style::defaultAlert(), markColor, Tag::Size::standard, ds::icon(73),
                                 localized("growthPath.thermomether.maintainLevelTag", "mantener nivel"));
    for (auto* tag : {nextLevelTag.get(), maintainLevelTag.get()}) {
        tag->setBorder(1, C::mediumEmphasis());
        tag->setClipsToBounds(true);
        tag->setCornerRadius(Z::standard / 2);
    }
    // Stroke only, with dashes and gaps of 2.5 each. The layer has no path yet, so it draws
    // nothing until configureMaintainLevelTag() gives it one.
    dashedLine = sdk::ShapeLayer::make();
    dashedLine->strokeColor = C::lowEmphasis();
    dashedLine->fillColor = std::nullopt;
    dashedLine->lineWidth = 1.5;
    dashedLine->lineDashPattern = {2.5, 2.5};
    nextLevelStackView = std::make_shared<sdk::StackView>();
    zododIcon = std::make_shared<VizDS::IconView>(Z::semi, ds::icon(20));
    currentBar = std::make_shared<sdk::ProgressView>();
    maintenanceBar = std::make_shared<sdk::ProgressView>();
    minimumPointsLabel = std::make_shared<sdk::Label>();
    maintenancePointsLabel = std::make_shared<sdk::Label>();
    maximumPointsLabel = std::make_shared<sdk::Label>();
    addSubview(maintainLevelTag);
    layer()->addSublayer(dashedLine);
    addSubview(nextLevelStackView);
    nextLevelStackView->addArrangedSubview(nextLevelTag);
    nextLevelStackView->addArrangedSubview(zododIcon);
    // The two bars share one frame, and the later subview is drawn on top. The maintenance bar
    // must therefore be added first, so that the fill for the current points lies over it.
    addSubview(maintenanceBar);
    addSubview(currentBar);
    addSubview(minimumPointsLabel);
    addSubview(maintenancePointsLabel);
    addSubview(maximumPointsLabel);
}

// Vertically, the bar hangs from barTopAnchor, the three labels hang from the bar, and their
// bottoms are tied to the bottom of the view, which gives the view its height. The maintenance
// label gets only limits here, at least S::micro away from its neighbours; its centre x is a
// constraint of its own, held in a field and handled in configureMaintainLevelTag().
void CustomBar::setupConstraints() {
    for (auto* v : std::initializer_list<sdk::View*>{nextLevelStackView.get(), currentBar.get(), maintenanceBar.get(),
                                                      minimumPointsLabel.get(), maintenancePointsLabel.get(),
                                                      maximumPointsLabel.get()}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    // Kept in a field because toogleExpand() swaps this one constraint. The maintenance bar is
    // tied to the edges of the current bar, so it moves along without a constraint to swap.
    barTopAnchor = currentBar->topAnchor().constraintEqualTo(topAnchor());
    activate({
        maintainLevelTag->topAnchor().constraintEqualTo(topAnchor(), S::micro),
        maintainLevelTag->trailingAnchor().constraintLessThanOrEqualTo(nextLevelStackView->leadingAnchor(), -S::micro),
        nextLevelStackView->topAnchor().constraintEqualTo(topAnchor(), S::micro),
        nextLevelStackView->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::micro),
        barTopAnchor,
        currentBar->leadingAnchor().constraintEqualTo(leadingAnchor()),
        currentBar->trailingAnchor().constraintEqualTo(trailingAnchor()),
        currentBar->heightAnchor().constraintEqualToConstant(progressBarSize),
        maintenanceBar->topAnchor().constraintEqualTo(currentBar->topAnchor()),
        maintenanceBar->leadingAnchor().constraintEqualTo(currentBar->leadingAnchor()),
        maintenanceBar->trailingAnchor().constraintEqualTo(currentBar->trailingAnchor()),
        maintenanceBar->heightAnchor().constraintEqualToConstant(progressBarSize),
        minimumPointsLabel->topAnchor().constraintEqualTo(currentBar->bottomAnchor(), S::tiny),
        minimumPointsLabel->leadingAnchor().constraintEqualTo(leadingAnchor()),
        minimumPointsLabel->bottomAnchor().constraintEqualTo(bottomAnchor()),
        maintenancePointsLabel->topAnchor().constraintEqualTo(currentBar->bottomAnchor(), S::tiny),
        maintenancePointsLabel->leadingAnchor().constraintGreaterThanOrEqualTo(minimumPointsLabel->trailingAnchor(),
                                                                              S::micro),
        maintenancePointsLabel->trailingAnchor().constraintLessThanOrEqualTo(maximumPointsLabel->leadingAnchor(),
                                                                            -S::micro),
        maintenancePointsLabel->bottomAnchor().constraintEqualTo(bottomAnchor()),
        maximumPointsLabel->topAnchor().constraintEqualTo(currentBar->bottomAnchor(), S::tiny),
        maximumPointsLabel->trailingAnchor().constraintEqualTo(trailingAnchor()),
        maximumPointsLabel->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

void CustomBar::configureViews() {
    translatesAutoresizingMaskIntoConstraints = false;
    for (auto* bar : {currentBar.get(), maintenanceBar.get()}) {
        bar->progressViewStyle = sdk::ProgressView::Style::bar;
        bar->setCornerRadius(4);
        bar->setClipsToBounds(true);
        bar->setProgress(0, false);
    }
    maintenanceBar->trackTintColor = C::lowEmphasis().withAlphaComponent(0.3);
    nextLevelStackView->axis = sdk::StackView::Axis::horizontal;
    nextLevelStackView->spacing = S::micro;
    zododIcon->contentMode = sdk::ContentMode::scaleAspectFill;
    zododIcon->setTintColor(C::mediumEmphasis());
    for (auto* l : {minimumPointsLabel.get(), maintenancePointsLabel.get(), maximumPointsLabel.get()}) {
        // Size case 11 is 12 points and weight case 0 is regular, by the table in DesignSystem.h.
        l->font = ds::font(11, 0);
        l->textColor = C::mediumEmphasis();
    }
    // Start values, shown until configure() replaces them with the figures of the presentation.
    minimumPointsLabel->setText(formatPointsText(0));
    maximumPointsLabel->setText(formatPointsText(250));
}

// Without thermometer data the bar keeps everything it showed before, including its level. With
// data, the fills, the state, the tags and the labels are all set from the same presentation. For
// 100 points, 50 to maintain the level and a goal of 250, setProgress() gets 0.4 and 0.2.
void CustomBar::configure(const CurrentLevelInfoPresentation& p) {
    if (!p.thermometerPresentation) return;
    const auto& t = *p.thermometerPresentation;
    // toogleExpand() reads this level for the colour of the points label, so a caller that wants
    // the right colour has to call it after configure().
    level = p.currentLevel;
    setProgress(barRatio(t.currentPoints, t.goalValue), barRatio(t.pointsToMaintainLevel, t.goalValue), t.currentLevel);
    // The goal is tested first and wins over the maintenance value. With a goal of 250, 250 points
    // give nextLevel whatever the maintenance value is; 120 points give maintained when that value
    // is 0 and initial when it is 30.
    if (t.goalValue <= t.currentPoints) {
        pointsState = PointsState::nextLevel;
    } else if (t.maintenanceValue <= 0) {
        pointsState = PointsState::maintained;
    } else {
        pointsState = PointsState::initial;
    }
    updateTags();
    minimumPointsLabel->setText(formatPointsText(t.currentPoints));
    maintenancePointsLabel->setText(formatPointsText(t.pointsToMaintainLevel));
    maximumPointsLabel->setText(formatPointsText(t.goalValue));
    zododIcon->setHidden(true);
    // On the last level, or when no next level is known, the tag keeps the text it already has,
    // which is empty on a newly built bar.
    if (!p.isCurrentLastLevel && p.nextLevel) {
        nextLevelTag->setText(lowerCased(consultantLevel::getLevelName(*p.nextLevel)));
        zododIcon->setTintColor(consultantLevel::textColor(*p.nextLevel));
    }
    configureMaintainLevelTag(p, t);
}

// Sets the current bar back to zero, then fills it in a later turn of the main queue, so that the
// zero state can be shown first and the fill has something to grow from. The tints are set at
// once; only the values wait. The maintenance fill uses the same level colour at a quarter of its
// opacity, so the two can be told apart.
void CustomBar::setProgress(float current, float maintenance, ConsultantLevel lvl) {
    currentBar->setProgress(0, false);
    currentBar->progressTintColor = consultantLevel::darkColor(lvl);
    maintenanceBar->progressTintColor = consultantLevel::darkColor(lvl).withAlphaComponent(0.25);
    // The delayed block owns the view, so the bar is still alive when it runs 0.01 seconds later,
    // even if the screen has gone by then. shared_from_this() needs the view to be held by a
    // shared_ptr already, so this method must not be called from a constructor.
    auto self = std::static_pointer_cast<CustomBar>(shared_from_this());
    sdk::DispatchQueue::main().asyncAfter(0.01, [self, current, maintenance] {
        // The values are set without the progress view's own animation. The layout pass inside the
        // animation block below is what spreads the change over 1.5 seconds.
        self->currentBar->setProgress(current, false);
        self->maintenanceBar->setProgress(maintenance, false);
        sdk::View::animate(1.5, [self] {
            self->currentBar->layoutIfNeeded();
            self->maintenanceBar->layoutIfNeeded();
        });
    });
}

// Hands the tags, the maintenance label, the bar and the two centre constraints kept by this view
// to placeKeepLevelMark(). When that returns no line, the dashed layer keeps its earlier path.
void CustomBar::configureMaintainLevelTag(const CurrentLevelInfoPresentation& p, const ThermometerPresentation& t) {
    const PointsBarMarks marks{*nextLevelTag, *maintainLevelTag, *maintenancePointsLabel, *currentBar,
                               maintainLevelTagCenterXConstraint, maintenancePointsCenterXConstraint};
    if (auto line = placeKeepLevelMark(marks, p, t)) dashedLine->path = *line;
}

void CustomBar::updateTags() { showLevelTags(*nextLevelTag, *maintainLevelTag, pointsState, ds::icon(73), ds::icon(2)); }

// True gives the bare bar: it moves to the top edge, and both tags and the dashed line are hidden.
// False puts the bar below the tags and shows them. The flag is thus the opposite of the card's
// own isExpanded, and HomeThermometerView::toggleExpand() passes it negated.
void CustomBar::toogleExpand(bool expanded) {
    // The old top constraint has to be switched off before the field is overwritten. Otherwise it
    // would stay active with nothing left here to reach it, and the bar would have two tops that
    // contradict each other. The null test covers a call made before setupConstraints() has filled
    // the field.
    if (barTopAnchor) barTopAnchor->setActive(false);
    if (expanded) {
        barTopAnchor = currentBar->topAnchor().constraintEqualTo(topAnchor());
        minimumPointsLabel->textColor = consultantLevel::darkColor(level);
        maintainLevelTag->setHidden(true);
    } else {
        barTopAnchor = currentBar->topAnchor().constraintEqualTo(nextLevelTag->bottomAnchor(), S::small);
        minimumPointsLabel->textColor = C::mediumEmphasis();
        maintainLevelTag->setHidden(false);
    }
    nextLevelTag->setHidden(expanded);
    dashedLine->isHidden = expanded;
    barTopAnchor->setActive(true);
    setNeedsLayout();
    layoutIfNeeded();
}

// MARK: InfoCardView

void InfoCardView::buildViewHierarchy() {
    confettiImageView = std::make_shared<sdk::ImageView>(asset("confetti"));
    confettiImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    confettiImageView->setClipsToBounds(true);
    levelStatusIcon = std::make_shared<VizDS::IconView>(Z::semiX, ds::icon("outlined-content-medal"));
    levelStatusIcon->setTintColor(C::highEmphasis());
    // Half the size as corner radius turns the square background into a disc, which configure()
    // then fills with the level's colour.
    levelStatusIcon->setCornerRadius(Z::semiX / 2);
    levelStatusIcon->setClipsToBounds(true);
    checkIcon = std::make_shared<VizDS::IconView>(24, ds::icon("filled-action-check"));
    checkIcon->setTintColor(C::success());
    checkIcon->setClipsToBounds(true);
    labelsStackView = std::make_shared<sdk::StackView>();
    labelsStackView->axis = sdk::StackView::Axis::vertical;
    labelsStackView->alignment = sdk::StackView::Alignment::leading;
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->textColor = C::highEmphasis();
    // Case 8 is 16 points in bold; the description below uses case 7, which is 17 points in
    // regular weight. A larger case number means a smaller font.
    titleLabel->font = ds::font(8, 1);
    titleLabel->numberOfLines = 0;
    titleLabel->textAlignment = sdk::TextAlignment::center;
    descriptionLabel = std::make_shared<sdk::Label>();
    descriptionLabel->font = ds::font(7, 0);
    descriptionLabel->numberOfLines = 0;
    descriptionLabel->textAlignment = sdk::TextAlignment::center;
    addSubview(levelStatusIcon);
    addSubview(checkIcon);
    addSubview(confettiImageView);
    addSubview(labelsStackView);
    labelsStackView->addArrangedSubview(titleLabel);
    labelsStackView->addArrangedSubview(descriptionLabel);
}

// Left to right, each element starts where the one before it ends: confetti, level icon, check
// mark, labels. Vertically, everything follows the centre of the labels, with the confetti raised
// by S::tiny. The height is fixed, so a longer text wraps but does not make the card taller.
void InfoCardView::setupConstraints() {
    anchor(*this, {.height = Z::largeXX});
    anchorCenter(*labelsStackView, {.centerY = centerYAnchor()});
    activate({labelsStackView->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor()),
              labelsStackView->leadingAnchor().constraintEqualTo(checkIcon->trailingAnchor())});
    anchor(*confettiImageView, {.leading = leadingAnchor(), .width = Z::semiX});
    anchorCenter(*confettiImageView, {.centerY = labelsStackView->centerYAnchor(), .paddingY = -S::tiny});
    anchor(*levelStatusIcon, {.leading = confettiImageView->trailingAnchor()});
    anchorCenter(*levelStatusIcon, {.centerY = labelsStackView->centerYAnchor()});
    anchorCenter(*checkIcon, {.centerY = levelStatusIcon->centerYAnchor()});
    // The negative offset makes the check mark overlap the edge of the level icon by S::tiny. It
    // is added as a subview after that icon, so it is drawn over it.
    activate({checkIcon->leadingAnchor().constraintEqualTo(levelStatusIcon->trailingAnchor(), -S::tiny)});
}

// Both branches set the icon and the two texts, so a second call with another status leaves
// nothing behind from the first. Every status other than levelUp takes the texts for a kept level.
void InfoCardView::configure(ConsultantLevel level, LevelStatus status) {
    levelStatusIcon->setBackgroundColor(consultantLevel::textColor(level).withAlphaComponent(0.25));
    if (status == LevelStatus::levelUp) {
        levelStatusIcon->icon = ds::icon("outlined-place-rocket");
        titleLabel->setText(localized("growthPath.home.levelup.title", "UAU!"));
        descriptionLabel->setText(localized("growthPath.home.levelup.description", "Lograste subir de nivel"));
    } else {
        levelStatusIcon->icon = ds::icon("outlined-content-medal");
        titleLabel->setText(localized("growthPath.home.maintainLevel.title", "Felicidades!"));
        descriptionLabel->setText(localized("growthPath.home.maintainLevel.description", "Te quedaste en tu nivel actual"));
    }
    setNeedsLayout();
    layoutIfNeeded();
}

// MARK: HomeThermometerView

void HomeThermometerView::buildViewHierarchy() {
    seePlanButton = std::make_shared<sdk::Button>();
    sdk::AttributedString seePlan("VER PLANO");
    sdk::TextAttributes underline;
    underline.underlineStyle = 1;
    seePlan.addAttributes(underline, sdk::Range{0, seePlan.length()});
    seePlanButton->setAttributedTitle(seePlan);
    seePlanButton->setTitle("VER PLANO");
    seePlanButton->titleLabel()->font = ds::font(11, 1);
    seePlanButton->setHidden(true);
    consultantHeaderView = CustomConsultantHeaderView::make();
    infoCard = InfoCardView::make();
    infoCard->setHidden(true);
    divider = DividerView::make();
    divider->setHidden(true);
    card = std::make_shared<VizDS::VizCard>();
    card->configure_elevation(true);
    cardPeriodStackView = std::make_shared<sdk::StackView>();
    cardPeriodStackView->axis = sdk::StackView::Axis::vertical;
    cardPeriodStackView->spacing = S::micro;
    cardPeriodStackView->setHidden(true);
    periodLabel = IconLabelWithDescription::make();
    cicleLabel = IconLabelWithDescription::make();
    pointsStackView = std::make_shared<sdk::StackView>();
    pointsStackView->axis = sdk::StackView::Axis::horizontal;
    pointsStackView->spacing = S::tiny;
    pointsStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    pointsStackView->alignment = sdk::StackView::Alignment::center;
    pointsStackView->setHidden(true);
    pointsLabel = std::make_shared<sdk::Label>();
    pointsLabel->setText("0 puntos");
    pointsLabel->font = ds::font(8, 1);
    pointsLabel->textColor = sdk::Color::rgb255(153, 102, 51);
    pointsDescriptionLabel = std::make_shared<sdk::Label>();
    pointsDescriptionLabel->setText("acumulados en el periodo");
    pointsDescriptionLabel->font = ds::font(11, 0);
    pointsDescriptionLabel->textColor = C::mediumEmphasis();
    pointsThermometerView = CustomBar::make();
    // The bar starts with its tags shown. Once thermometer data arrives, configure() switches it
    // to the bare form that belongs to the collapsed card.
    pointsThermometerView->toogleExpand(false);
    toggleButton = std::make_shared<sdk::Button>();
    toggleButton->setTitle("Abrir");
    toggleButton->titleLabel()->font = ds::font(11, 1);
    toggleButton->setImage(templated("outlined-navigation-arrowctrlcompactbottom"));
    // Forcing right to left places the image after the title, so the arrow stands at the right of
    // the word.
    toggleButton->semanticContentAttribute = sdk::SemanticContentAttribute::forceRightToLeft;

    addSubview(card);
    for (auto v : std::initializer_list<std::shared_ptr<sdk::View>>{infoCard, consultantHeaderView, toggleButton,
                                                                    cardPeriodStackView, divider, pointsStackView,
                                                                    pointsThermometerView, seePlanButton}) {
        card->addSubview(v);
    }
    cardPeriodStackView->addArrangedSubview(periodLabel);
    cardPeriodStackView->addArrangedSubview(cicleLabel);
    pointsStackView->addArrangedSubview(pointsLabel);
    pointsStackView->addArrangedSubview(pointsDescriptionLabel);
    // The view owns the button and the button owns its action, so a shared pointer in the action
    // would form a cycle and keep the view alive for good. With the weak pointer, a tap after the
    // view is gone does nothing.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    seePlanButton->addAction([weak](sdk::Control&) {
        if (auto self = std::static_pointer_cast<HomeThermometerView>(weak.lock())) self->openGrowthPath();
    }, sdk::ControlEvent::touchUpInside);
}

void HomeThermometerView::setupConstraints() {
    anchor(*card, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor()});
    anchor(*consultantHeaderView, {.top = card->topAnchor(), .paddingTop = S::tiny, .leading = card->leadingAnchor(),
                                   .paddingLeft = S::small});
    toggleButton->translatesAutoresizingMaskIntoConstraints = false;
    activate({consultantHeaderView->trailingAnchor().constraintLessThanOrEqualTo(toggleButton->leadingAnchor()),
              toggleButton->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -S::small),
              toggleButton->centerYAnchor().constraintEqualTo(consultantHeaderView->centerYAnchor())});
    // This also covers the views that start hidden: their constraints arrive only with a later
    // switchTo(), and constraints made from their autoresizing masks would clash with those.
    for (auto* v : std::initializer_list<sdk::View*>{cardPeriodStackView.get(), divider.get(), pointsStackView.get(),
                                                      pointsThermometerView.get(), seePlanButton.get(), infoCard.get()}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    showColapsed();
}

void HomeThermometerView::configureViews() {
    translatesAutoresizingMaskIntoConstraints = false;
    setBackgroundColor(C::background());
}

// Keeps one layout active at a time: collapsed, expanded and info card all go through here. The
// old set must be deactivated before it is overwritten, since the field is what still knows which
// constraints to turn off.
void HomeThermometerView::switchTo(std::vector<std::shared_ptr<sdk::Constraint>> constraints) {
    sdk::Constraint::deactivate(thermometerConstraints);
    thermometerConstraints = std::move(constraints);
    activate(thermometerConstraints);
}

// The bar alone links the header to the bottom of the card, so the card is only as tall as these
// two need. The period, divider and points views have no part in this set and add no height.
void HomeThermometerView::showColapsed() {
    auto bar = pointsThermometerView;
    switchTo({bar->topAnchor().constraintEqualTo(consultantHeaderView->bottomAnchor(), S::tiny),
              bar->leadingAnchor().constraintEqualTo(card->leadingAnchor(), S::small),
              bar->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -S::small),
              bar->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -S::tiny)});
}

// One chain from top to bottom: header, period, divider, points, bar, button, bottom of the card.
// The button's equal bottom constraint sets the card's height; the bar's own bottom is only an
// upper limit, because the button has to fit beneath it.
void HomeThermometerView::showExpand() {
    auto bar = pointsThermometerView;
    switchTo({cardPeriodStackView->topAnchor().constraintEqualTo(consultantHeaderView->bottomAnchor(), S::small),
              cardPeriodStackView->leadingAnchor().constraintEqualTo(card->leadingAnchor(), S::small),
              cardPeriodStackView->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -S::small),
              divider->topAnchor().constraintEqualTo(cardPeriodStackView->bottomAnchor(), S::tiny),
              divider->leadingAnchor().constraintEqualTo(cardPeriodStackView->leadingAnchor()),
              divider->trailingAnchor().constraintEqualTo(cardPeriodStackView->trailingAnchor()),
              pointsStackView->topAnchor().constraintEqualTo(divider->bottomAnchor(), S::tiny),
              pointsStackView->leadingAnchor().constraintEqualTo(divider->leadingAnchor()),
              pointsStackView->trailingAnchor().constraintLessThanOrEqualTo(divider->trailingAnchor()),
              bar->topAnchor().constraintEqualTo(pointsStackView->bottomAnchor(), S::small),
              bar->leadingAnchor().constraintEqualTo(card->leadingAnchor(), S::small),
              bar->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -S::small),
              bar->bottomAnchor().constraintLessThanOrEqualTo(card->bottomAnchor()),
              seePlanButton->topAnchor().constraintEqualTo(bar->bottomAnchor(), S::small),
              seePlanButton->centerXAnchor().constraintEqualTo(bar->centerXAnchor()),
              seePlanButton->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -S::small)});
}

// Makes no check of its own, despite the name: configure() decides and calls it only after it has
// filled the info card. The card then no longer expands, because the toggle button now opens the
// growth plan and the points bar is hidden.
void HomeThermometerView::showInfoCardIfNeeded() {
    toggleButton->setTitle("Ver plano");
    toggleButton->setImage(templated("outlined-navigation-arrowctrlcompactright"));
    pointsThermometerView->setHidden(true);
    infoCard->setHidden(false);
    divider->setHidden(false);
    setToggleAction(&HomeThermometerView::openGrowthPath);
    mode_ = Mode::infoCard;
    switchTo({divider->topAnchor().constraintEqualTo(consultantHeaderView->bottomAnchor(), S::tiny),
              divider->leadingAnchor().constraintEqualTo(consultantHeaderView->leadingAnchor()),
              divider->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -S::small),
              infoCard->topAnchor().constraintEqualTo(divider->bottomAnchor()),
              infoCard->leadingAnchor().constraintEqualTo(card->leadingAnchor(), S::small),
              infoCard->trailingAnchor().constraintLessThanOrEqualTo(card->trailingAnchor(), -S::small),
              bottomAnchor().constraintEqualTo(infoCard->bottomAnchor())});
}

void HomeThermometerView::setToggleAction(void (HomeThermometerView::*action)()) {
    // Token 0 means that no action has been registered yet. The earlier action is removed so that
    // one tap runs one action; after two calls of configure() a tap would otherwise call
    // toggleExpand() twice, and the card would end as it began.
    if (toggleToken_ != 0) toggleButton->removeAction(toggleToken_);
    std::weak_ptr<sdk::View> weak = weak_from_this();
    toggleToken_ = toggleButton->addAction([weak, action](sdk::Control&) {
        if (auto self = std::static_pointer_cast<HomeThermometerView>(weak.lock())) ((*self).*action)();
    }, sdk::ControlEvent::touchUpInside);
}

// Fills the bar and the labels first, then picks what the card shows. With a goal of 250 and 100
// points to maintain the level, 300 points show the level-up card if a next level is known, 150
// show the kept-level card, and 80 leave the bar with its expand button. Both comparisons are
// strict, so exactly 100 points also leave the bar. The bool parameter is not used.
void HomeThermometerView::configure(const CurrentLevelInfoPresentation& info, bool) {
    pointsLabel->textColor = consultantLevel::darkColor(info.currentLevel);
    if (info.thermometerPresentation) {
        pointsThermometerView->configure(info);
        pointsLabel->setText(info.currentPoints);
        pointsDescriptionLabel->setText(info.currentPointsDescription);
        periodLabel->configure(IconLabelModel{localized("growthPath.headingCard.period", "Periodo:"), ds::font(11, 2),
                                              C::highEmphasis(), sdk::AttributedString(info.period), ds::font(11, 0),
                                              ds::icon(78)});
        cicleLabel->configure(IconLabelModel{
            localized("growthPath.headingCard.actualCicle", "Ciclo actual:"), ds::font(11, 2), C::highEmphasis(),
            generateCicleAttributedText(info.actualCycle, info.cyclePeriod, info.cycleRemainingDays), ds::font(11, 0),
            ds::icon(69)});
        // Must follow the bar's configure(), which stores the level whose colour is applied here.
        pointsThermometerView->toogleExpand(true);
    }
    // Sets the header to the current level for every case; the level-up branch below overrides it
    // with the next level.
    consultantHeaderView->configure(info.currentLevel, false);
    if (info.thermometerPresentation) {
        const auto& t = *info.thermometerPresentation;
        std::optional<ConsultantLevel> colourLevel;
        bool handled = false;
        if (t.currentPoints > t.goalValue) {
            handled = true;  // a level up without a next level stays as it is
            if (info.nextLevel) {
                infoCard->configure(*info.nextLevel, LevelStatus::levelUp);
                consultantHeaderView->configure(*info.nextLevel, true);
                colourLevel = *info.nextLevel;
            }
        } else if (t.currentPoints > t.pointsToMaintainLevel) {
            infoCard->configure(info.currentLevel, LevelStatus::maintenedLevel);
            colourLevel = info.currentLevel;
        }
        // A value here means that the info card has been filled, so it doubles as the signal to
        // show it. The level-up card takes the colour of the next level, the other one that of the
        // current level.
        if (colourLevel) {
            toggleButton->setTintColor(consultantLevel::darkColor(*colourLevel));
            toggleButton->setTitleColor(consultantLevel::darkColor(*colourLevel));
            showInfoCardIfNeeded();
        } else if (!handled) {
            setToggleAction(&HomeThermometerView::toggleExpand);
            toggleButton->setTintColor(consultantLevel::darkColor(info.currentLevel));
            toggleButton->setTitleColor(consultantLevel::darkColor(info.currentLevel));
        }
    }
    setNeedsLayout();
    layoutIfNeeded();
    Loading::stopLoading();
}

// Hiding a view does not free its room in the layout, so the hidden flags and the constraint set
// have to change together. On opening, the details are shown, the bar gets false and shows its
// tags, and showExpand() makes the room; closing does the reverse.
void HomeThermometerView::toggleExpand() {
    isExpanded = !isExpanded;
    for (auto* v : std::initializer_list<sdk::View*>{seePlanButton.get(), cardPeriodStackView.get(),
                                                      pointsStackView.get(), divider.get()}) {
        v->setHidden(!isExpanded);
    }
    pointsThermometerView->toogleExpand(!isExpanded);
    toggleButton->setTitle(isExpanded ? "Fechar" : "Abrir");
    toggleButton->setImage(templated(isExpanded ? "outlined-navigation-arrowctrlcompacttop"
                                                : "outlined-navigation-arrowctrlcompactbottom"));
    if (isExpanded) {
        showExpand();
    } else {
        showColapsed();
    }
}

// The delegate is held weakly, so a tap does nothing when none was set or it no longer exists.
void HomeThermometerView::openGrowthPath() {
    if (auto d = delegate.lock()) d->goToGrowthPlan();
}

// MARK: the component screen

GrowthPathComponentViewController::GrowthPathComponentViewController(
    std::shared_ptr<GrowthPathHomeViewModelContract> vm)
    : ViewController(std::move(vm)), homeView(HomeThermometerView::make()), errorView(ErrorView::make()) {}

void GrowthPathComponentViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto root = view();
    root->addSubview(errorView);
    anchor(*errorView, {.top = root->layoutMarginsGuide()->topAnchor(),
                        .bottom = root->safeAreaLayoutGuide()->bottomAnchor(), .paddingBottom = S::semi,
                        .leading = root->leftAnchor(), .trailing = root->rightAnchor()});
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    errorView->didTapTryAgainButton = [weak] {
        if (auto self = std::static_pointer_cast<GrowthPathComponentViewController>(weak.lock())) self->retry();
    };
    // The indicator and the hidden state have to come before load(). An answer delivered during
    // that call may show a view or stop the indicator, and setting these afterwards would undo it.
    Loading::showLoading(root);
    homeView->setHidden(true);
    errorView->setHidden(true);
    load();
    // The delegate is needed only when a button is tapped, so it can be set after the load has
    // started.
    homeView->delegate = std::dynamic_pointer_cast<HomeThermometerViewDelegate>(shared_from_this());
}

void GrowthPathComponentViewController::load() {
    viewModel()->getGrowthData();
    // The points by brand are requested only when the view model is set to show them.
    if (viewModel()->displayPointsByBrand) viewModel()->getPointsDetail();
}

void GrowthPathComponentViewController::buildViewHierarchy() { view()->addSubview(homeView); }

void GrowthPathComponentViewController::setupConstraints() {
    auto safe = view()->safeAreaLayoutGuide();
    anchor(*homeView, {.top = safe->topAnchor(), .paddingTop = 10, .leading = safe->leadingAnchor(), .paddingLeft = 10,
                       .trailing = safe->trailingAnchor(), .paddingRight = 10});
    activate({homeView->bottomAnchor().constraintLessThanOrEqualTo(safe->bottomAnchor(), 10)});
}

void GrowthPathComponentViewController::configureViews() { view()->setBackgroundColor(C::background()); }

// Growth data that cannot be turned into a presentation is treated as an error. Otherwise the
// views are updated on the main queue, from a copy of the presentation, because the block may run
// after the caller's object is gone. The weak pointer lets a late answer end quietly when the
// screen has been closed.
void GrowthPathComponentViewController::displayConsultantData(const UserGrowth& userGrowth) {
    auto presentation = userGrowth.toCurrentLevelInfoPresensation();
    if (!presentation) return displayError();
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, p = *presentation] {
        auto self = std::static_pointer_cast<GrowthPathComponentViewController>(weak.lock());
        if (!self) return;
        Loading::stopLoading();
        // An error shown by an earlier answer stays in front of the data.
        self->homeView->setHidden(false);
        self->homeView->configure(p, self->viewModel()->displayPointsByBrand);
    });
}

void GrowthPathComponentViewController::displayError() {
    Loading::stopLoading();
    errorView->setHidden(false);
    homeView->setHidden(true);
}

void GrowthPathComponentViewController::goToGrowthPlan() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onSeePlanClicked) onSeePlanClicked();
}

// Only the growth is asked again: the view model's join shows it with the points by brand it holds.
void GrowthPathComponentViewController::retry() {
    Loading::showLoading(view());
    homeView->setHidden(true);
    // The error has to be hidden here, because displayConsultantData() shows the card but does not
    // hide the error view.
    errorView->setHidden(true);
    viewModel()->getGrowthData();
}

// The feature flags are read from the shared configuration when the component is made. The
// controller needs the view model to be built, so the link back from the view model to the
// controller can be set only afterwards.
std::shared_ptr<sdk::ViewController> GrowthPathComponentFactory::make(
    std::shared_ptr<UserGrowthServiceContract> service, std::shared_ptr<LevelPointDetailsServiceContract> points) {
    const auto& features = ZKDevelopmentConfig::shared().features;
    auto viewModel = std::make_shared<GrowthPathHomeViewModel>(std::move(service), std::move(points),
                                                               features.isPointsByBrand, features.hasEcommerce);
    auto controller = std::make_shared<GrowthPathComponentViewController>(viewModel);
    viewModel->viewController = controller;
    return controller;
}

std::shared_ptr<sdk::ViewController> GrowthPathComponentFactory::make() {
    return make(std::make_shared<UserGrowthService>(ZKGraphQLClient::shared()),
                std::make_shared<LevelPointDetailsService>(ZKGraphQLClient::shared()));
}

// A null pointer or a controller of another type fails the cast; the result is then false and the
// action is dropped. A later call replaces the earlier action, and an empty function turns the
// callback off.
bool GrowthPathComponentFactory::setOnSeePlanClicked(const std::shared_ptr<sdk::ViewController>& component,
                                                     std::function<void()> action) {
    auto c = std::dynamic_pointer_cast<GrowthPathComponentViewController>(component);
    if (!c) return false;
    c->onSeePlanClicked = std::move(action);
    return true;
}

}  // namespace ZKDevelopment
