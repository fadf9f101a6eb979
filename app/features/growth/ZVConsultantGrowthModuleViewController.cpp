// ZVConsultantGrowthModuleViewController.cpp — the consultant's growth card, its layouts and count.
#include "features/growth/ZVConsultantGrowthModuleViewController.h"

#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVFeature.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Loads a consultant's growth figures and shows them on a card with two layouts: a simple one
// drawn by the card itself and a detailed one drawn by an embedded score bar. The view model
// reports the answer through two callbacks, which the controller moves to the main queue. There
// configure runs first, as it sets colours and texts and adds the score bar; then one of the two
// layout methods starts the count-up and fills the sales rows. Positions are worked out in
// layoutSubviews from a few stored numbers, so changing one of them needs a new layout pass.
ZVConsultantGrowthModuleViewModel::ZVConsultantGrowthModuleViewModel(UserGrowthType type, std::optional<ZVUser> u, ZVCountryType country,
                                                                     std::shared_ptr<GraphQLUserGrowthClientProtocol> client)
    : ZVUserGrowthProgressBarViewModel(type, std::move(u), country, std::move(client)),
      currentUser(loadStoredUser()),
      onlineSellingSwitch([] {
          // The configuration is asked when the switch is called, not at construction.
          // showsSalesChannels therefore sees the current value on each call, while
          // hasDetailedPointsLayout keeps the one it saw first.
          return ZVConfig::shared().configWrapper().decodableValue<bool>(std::string(onlineSellingKey), true);
      }),
      vaskGrowthPathSwitch([] { return ZVConfig::shared().isOn(ZVFeature::vaskGrowthPath, false); }) {}

// A goal of 0 marks the top level. Without a selected requirement the answer is false, so callers
// take the ordinary path and have to cope with the missing requirement themselves.
bool ZVConsultantGrowthModuleViewModel::isAtTopLevel() const {
    const auto* r = selectedRequirement();
    return r && r->goalValue == 0;
}

// The top level is tested first because its text takes neither a number nor a rank. Below it, the
// missing points come in normal type and the next rank is appended in bold.
sdk::AttributedString ZVConsultantGrowthModuleViewModel::pointsLeftText() const {
    if (isAtTopLevel()) return sdk::AttributedString(growthText("profile.user-growth.max-level-text"));
    sdk::AttributedString text(
        sdk::formatString(growthText("profile.user-growth.missing-points"), {pointsText(static_cast<float>(missingPoints()))}));
    std::string next = lowercased(userGrowth ? userGrowth->nextRank : std::string());
    // An empty rank has to skip this block: with first at 1, next.substr(first) would start past
    // the end and throw std::out_of_range.
    if (!next.empty()) {
        // Finds the end of the first UTF-8 character, so that a letter of several bytes is not cut
        // in half. Continuation bytes look like 10xxxxxx, which the mask tests: in "élite" byte 1
        // is 0xA9, and 0xA9 & 0xC0 is 0x80, so first moves on to 2 and the rest begins at "l".
        std::size_t first = 1;
        while (first < next.size() && (static_cast<unsigned char>(next[first]) & 0xC0) == 0x80) ++first;
        next = uppercased(next.substr(0, first)) + next.substr(first);
    }
    sdk::TextAttributes bold;
    bold.font = sdk::Font::boldSystemFont(15);
    text.append(sdk::AttributedString(next + "!", bold));
    return text;
}

// The first answer is kept in detailed_, so a switch that changes later does not move a card from
// one layout to the other during the life of this view model.
bool ZVConsultantGrowthModuleViewModel::hasDetailedPointsLayout() {
    if (!detailed_) {
        // An unset online switch counts as on, an unset growth path switch as off, and a missing
        // stored user rules the detailed layout out. The chain stops at the first false, so the
        // growth path switch is asked last.
        detailed_ = (onlineSellingSwitch ? onlineSellingSwitch() : true) && currentUser && currentUser->isVaskCountryApiBackend &&
                    vaskGrowthPathSwitch && vaskGrowthPathSwitch();
    }
    return *detailed_;
}

// Decides whether the simple layout keeps its two sales rows. The switch and the country can veto
// them before the requirement is looked at, and an unset switch is no veto.
bool ZVConsultantGrowthModuleViewModel::showsSalesChannels() const {
    if (onlineSellingSwitch && !onlineSellingSwitch()) return false;
    if (selectedCountry == ZVCountryType::malaysia) return false;
    const auto* r = selectedRequirement();
    // Asks whether both values are present, not whether they are above zero: 0 offline with 50
    // online still shows the rows, while a missing online value hides them.
    return r && r->offlineValue && r->onlineValue;
}

// Hands out a view that already has its subviews, which the other methods use without null checks.
// The shared_ptr made here is also what lets animateProgress call shared_from_this.
std::shared_ptr<ZVConsultantGrowthModuleView> ZVConsultantGrowthModuleView::make() {
    auto view = std::make_shared<ZVConsultantGrowthModuleView>();
    view->build();
    return view;
}

// Creates the views once, in drawing order: later subviews lie over earlier ones, so both coloured
// bars come after the empty track. Frames are left to layoutSubviews.
void ZVConsultantGrowthModuleView::build() {
    accessibilityIdentifier = "consultantGrowth";
    setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    auto make = [](sdk::View& in) {
        auto v = std::make_shared<sdk::View>();
        in.addSubview(v);
        return v;
    };
    auto label = [](sdk::View& in, double size, bool bold, const char* color, const char* id) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        l->accessibilityIdentifier = id;
        in.addSubview(l);
        return l;
    };
    mainViewContainer = make(*this);
    mainViewContainer->setBackgroundColor(sdk::Color::whiteColor());
    // The shadow belongs to the outer container and the rounded corners to the inner one, because
    // clipping a view to its corners would also cut off its own shadow.
    addShadow(*mainViewContainer, 5);
    subContainer = make(*mainViewContainer);
    Zadovov::setCornerRadius(*subContainer, 5);
    headerGradientView = std::make_shared<PWXGradientView>();
    subContainer->addSubview(headerGradientView);
    consultantLevel = label(*subContainer, 12, false, "#777777", "consultantGrowth.title");
    consultantLevel->setText(growthText("profile.user-growth.consultant-level"));
    colorLabel = label(*subContainer, 22, true, "#333333", "consultantGrowth.rank");
    periodLabel = label(*subContainer, 12, false, "#777777", "consultantGrowth.period");
    pointsLeftLabel = label(*subContainer, 14, false, "#333333", "consultantGrowth.pointsLeft");
    pointsContainer = make(*subContainer);
    pointsLabel = label(*pointsContainer, 14, true, "#FFFFFF", "consultantGrowth.count");
    pointsLabel->textAlignment = sdk::TextAlignment::center;
    emptyProgressBar = std::make_shared<PWXGradientView>();
    emptyProgressBar->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    setGradient(*emptyProgressBar, ViewGradient::lightGray());
    subContainer->addSubview(emptyProgressBar);
    secondaryCompletedProgressBar = std::make_shared<PWXGradientView>();
    subContainer->addSubview(secondaryCompletedProgressBar);
    mainCompletedProgressBar = std::make_shared<PWXGradientView>();
    mainCompletedProgressBar->setClipsToBounds(true);
    subContainer->addSubview(mainCompletedProgressBar);
    detailContainer = make(*subContainer);
    presentialSalesStackView = make(*detailContainer);
    onlineSalesStackView = make(*detailContainer);
    // The dots are siblings of the rows, not children, so hiding or moving a row leaves its dot
    // where it is. Hiding detailContainer takes rows and dots together.
    presentialSalesDotView = make(*detailContainer);
    onlineSalesDotView = make(*detailContainer);
    presentialSalesLabel = label(*presentialSalesStackView, 13, false, "#777777", "consultantGrowth.offlineTitle");
    presentialSalesPointsLabel = label(*presentialSalesStackView, 13, true, "#333333", "consultantGrowth.offline");
    onlineSalesLabel = label(*onlineSalesStackView, 13, false, "#777777", "consultantGrowth.onlineTitle");
    onlineSalesPointsLabel = label(*onlineSalesStackView, 13, true, "#333333", "consultantGrowth.online");
    separatorLine = make(*subContainer);
    separatorLine->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    activityIndicator = std::make_shared<sdk::ActivityIndicatorView>();
    // The spinner hangs on the view itself and not in subContainer, which is hidden while the data
    // loads and would hide the spinner with it.
    addSubview(activityIndicator);
    // A starting size gives the track a width before the card is embedded, since setProgressWidths
    // multiplies by that width. At 390 points the card is 362 wide and the track 330.
    setFrame(sdk::Rect(0, 0, 390, 260));
    layoutSubviews();
}

// Places everything from the current bounds and the three stored constraint numbers, so it can run
// again at any time with the same result. The clamps to 0 keep a very small view from producing
// negative sizes.
void ZVConsultantGrowthModuleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width();
    const double cardWidth = std::max(0.0, w - 28);
    // Without its sales rows (a country that tells no sales channels) the simple card ends under
    // its bar instead of keeping a blank strip where the rows would stand.
    const bool rowsHidden = !consultantScoreBarView && detailContainer->isHidden();
    const double fullHeight = std::max(0.0, bounds().height() - 24);
    // With the bar top at 30 the short card is 112 + 30 + 12 + 24 = 178 points high: the space
    // above the bar, its offset, its thickness and a margin. The min keeps it inside a view that
    // is lower than that.
    const double cardHeight = rowsHidden ? std::min(fullHeight, 112 + progressBarTopConstraint + 12 + 24) : fullHeight;
    mainViewContainer->setFrame(sdk::Rect(14, 12, cardWidth, cardHeight));
    subContainer->setFrame(mainViewContainer->bounds());
    const double inner = std::max(0.0, cardWidth - 32);
    headerGradientView->setFrame(sdk::Rect(0, 0, cardWidth, 8));
    consultantLevel->setFrame(sdk::Rect(16, 18, inner, 16));
    colorLabel->setFrame(sdk::Rect(16, 36, inner, 28));
    periodLabel->setFrame(sdk::Rect(16, 66, inner, 16));
    pointsLeftLabel->setFrame(sdk::Rect(16, 88, inner, 20));
    const double barTop = 112 + progressBarTopConstraint;
    // The count sits 30 points above the bar. With the constraint at 30 it starts at 112, just
    // under the points-left text that ends at 108; at the initial 16 it would start at 98 and run
    // into that text.
    pointsContainer->setFrame(sdk::Rect(16, barTop - 30, 90, 24));
    pointsContainer->layer()->cornerRadius = 12;
    pointsLabel->setFrame(pointsContainer->bounds());
    emptyProgressBar->setFrame(sdk::Rect(16, barTop, inner, 12));
    Zadovov::setCornerRadius(*emptyProgressBar, 6);
    mainCompletedProgressBar->setFrame(sdk::Rect(16, barTop, widthMainProgressConstraint, 12));
    mainCompletedProgressBar->layer()->cornerRadius = 6;
    // Rounds the left corners alone, so that the right edge stays straight and the secondary bar
    // can join it without a gap.
    mainCompletedProgressBar->layer()->maskedCorners = sdk::Layer::minXMinY | sdk::Layer::minXMaxY;
    // Begins where the main bar ends, so the two read as one bar with two segments and both have
    // to be laid out from the same main width.
    secondaryCompletedProgressBar->setFrame(sdk::Rect(16 + widthMainProgressConstraint, barTop, widthSecondaryProgressConstraint, 12));
    detailContainer->setFrame(sdk::Rect(16, barTop + 22, inner, 48));
    // Lays out one sales row: a dot whose centre falls on the middle of the 18 point line, then
    // title and value sharing the width 60 to 40. Two rows at 0 and 24 fit the 48 point container.
    auto row = [&](const std::shared_ptr<sdk::View>& stack, const std::shared_ptr<sdk::View>& dot, const std::shared_ptr<sdk::Label>& title,
                   const std::shared_ptr<sdk::Label>& value, double y) {
        dot->setFrame(sdk::Rect(0, y + 4, 10, 10));
        dot->layer()->cornerRadius = 5;
        stack->setFrame(sdk::Rect(16, y, inner - 16, 18));
        title->setFrame(sdk::Rect(0, 0, (inner - 16) * 0.6, 18));
        value->setFrame(sdk::Rect((inner - 16) * 0.6, 0, (inner - 16) * 0.4, 18));
    };
    row(presentialSalesStackView, presentialSalesDotView, presentialSalesLabel, presentialSalesPointsLabel, 0);
    row(onlineSalesStackView, onlineSalesDotView, onlineSalesLabel, onlineSalesPointsLabel, 24);
    // The detailed layout's score bar takes everything under the header (rank and period): it
    // brings its own points-left text, bar and sales rows, and covers the simple layout's.
    const double separatorTop = consultantScoreBarView ? detailedSeparatorTop : simpleSeparatorTop;
    separatorLine->setFrame(sdk::Rect(0, separatorTop, cardWidth, 1));
    // Gives the score bar the rest of the card. In a card 236 points high it starts at 87 and gets
    // 236 - 86 - 1 = 149 points.
    if (consultantScoreBarView) {
        consultantScoreBarView->setFrame(
            sdk::Rect(0, separatorTop + 1, cardWidth, std::max(0.0, subContainer->bounds().height() - separatorTop - 1)));
    }
    activityIndicator->setFrame(sdk::Rect(w / 2 - 18, 100, 36, 36));
}

// Has to run before the controller's layout methods: it reveals the content that viewDidLoad hid
// and, for the detailed layout, creates the score bar they go on to fill.
void ZVConsultantGrowthModuleView::configure(ZVUserLevelType level, bool detailed, const sdk::AttributedString& text,
                                             const std::string& rankTitle, const std::string& period) {
    subContainer->setHidden(false);
    activityIndicator->stopAnimating();
    applyLevelStyle(level, detailed);
    pointsLeftLabel->setAttributedText(text);
    // Lowercased first, so that a rank delivered in capitals ends up with capitals at the start of
    // its words.
    colorLabel->setText(capitalizedWords(lowercased(rankTitle)));
    periodLabel->setText(period);
    pointsContainer->setHidden(detailed);
    separatorLine->setHidden(!detailed);
    if (detailed) {
        addScoreBarView();
        if (consultantScoreBarView) {
            consultantScoreBarView->applyLevelStyle(level, true);
            // The card's own points-left label is covered in the detailed layout, so the same text
            // goes to the score bar, whose box for it starts out hidden.
            consultantScoreBarView->pointsLeftLabel->setAttributedText(text);
            consultantScoreBarView->pointsPopUpContainer->setHidden(false);
        }
    }
}

void ZVConsultantGrowthModuleView::addScoreBarView() {
    consultantScoreBarView = ZVConsultantScoreBarView::make();
    consultantScoreBarView->setBackgroundColor(sdk::Color::white(1));
    Zadovov::setCornerRadius(*consultantScoreBarView, 5);
    subContainer->addSubview(consultantScoreBarView);
    // Lays out at once instead of at the next pass, so the bar has its real frame before
    // animateProgress measures its track.
    setNeedsLayout();
    layoutIfNeeded();
}

// Animates the bar widths over two seconds while a timer counts the label up over about the same
// time. main and secondary are fractions of the track; target is the number to reach. The view
// must be owned by a shared_ptr, as shared_from_this needs one.
void ZVConsultantGrowthModuleView::animateProgress(double main, double secondary, double target) {
    pointsLabel->setText(pointsText(0));
    // A target of 0 has nothing to count and would make the step 0, so the interval below would
    // rest on 0 / 0. The label already reads zero by then.
    if (target == 0) return;
    points = target;
    std::weak_ptr<ZVConsultantGrowthModuleView> weak = std::static_pointer_cast<ZVConsultantGrowthModuleView>(shared_from_this());
    sdk::View::animate(2, [weak, main, secondary] { if (auto self = weak.lock()) self->setProgressWidths(main, secondary); });
    // Aims at no more than about 200 ticks in whole points. For 1000 points the step is 5 and the
    // interval 2 / 200 = 0.01 s; for 150 it is rounded up to 1, giving 150 ticks of about 0.013 s.
    const double step = std::ceil(points / 200);
    // A timer still running from an earlier call would advance the same currentCount, so it is
    // stopped before it is replaced.
    if (timer) timer->invalidate();
    timer = sdk::Timer::scheduledTimer(2 / (points / step), true, [weak](sdk::Timer& t) {
        auto self = weak.lock();
        // A repeating timer can outlive the view, so it stops itself once the view is gone; the
        // weak pointer keeps it from holding the view alive.
        if (!self) return t.invalidate();
        self->updateLabel();
    });
}

// One tick of the count. The step must be computed as in animateProgress, or the count would not
// end together with the bar.
void ZVConsultantGrowthModuleView::updateLabel() {
    const double next = currentCount + std::ceil(points / 200);
    std::string text;
    // The cap is tested before the target, so a large total stops early. For 150000 points the
    // step is 750: the label climbs to 99750, then 100500 passes 99999 and it ends with a plus
    // sign.
    if (maxValue < next) {
        if (timer) timer->invalidate();
        text = pointsText(static_cast<float>(maxValue)) + "+";
    } else if (points <= next) {
        // Ends on the exact total, not on a multiple of the step. For 1001 points the step is 6:
        // after 996 the next value would be 1002, so 1001 is shown and the timer stops.
        if (timer) timer->invalidate();
        text = pointsText(static_cast<float>(points));
    } else {
        currentCount = next;
        text = pointsText(static_cast<float>(next));
    }
    pointsLabel->setText(text);
}

// Turns fractions into points using the track's width at this moment, so the track must have been
// laid out before. A fraction of 0.25 on a track of 330 gives 82.5. The layout runs at once so
// that the change falls inside the animation block.
void ZVConsultantGrowthModuleView::setProgressWidths(double main, double secondary) {
    widthMainProgressConstraint = emptyProgressBar->bounds().width() * main;
    widthSecondaryProgressConstraint = emptyProgressBar->bounds().width() * secondary;
    setNeedsLayout();
    layoutIfNeeded();
}

// Sets the look shared by both layouts, then lets the detailed colours override part of it; in the
// other order the gradient would come back over the flat colour.
void ZVConsultantGrowthModuleView::applyLevelStyle(ZVUserLevelType level, bool detailed) {
    const auto dark = levelDarkColor(level), light = levelLightColor(level);
    mainCompletedProgressBar->setBackgroundColor(dark);
    setGradient(*mainCompletedProgressBar, levelGradient(level));
    headerGradientView->setBackgroundColor(light);
    setGradient(*headerGradientView, levelGradient(level));
    colorLabel->textColor = dark;
    pointsContainer->setBackgroundColor(dark);
    presentialSalesDotView->setBackgroundColor(dark);
    onlineSalesDotView->setBackgroundColor(light);
    if (detailed) applyDetailedLevelColors(level);
}

// Two segments side by side need flat colours to be told apart, so gradients are removed. The
// figures take the same dark and light as their segment: dark for offline, light for online.
void ZVConsultantGrowthModuleView::applyDetailedLevelColors(ZVUserLevelType level) {
    presentialSalesPointsLabel->textColor = levelDarkColor(level);
    onlineSalesPointsLabel->textColor = levelLightColor(level);
    removeGradient(*mainCompletedProgressBar);
    mainCompletedProgressBar->setBackgroundColor(levelDarkColor(level));
    removeGradient(*secondaryCompletedProgressBar);
    secondaryCompletedProgressBar->setBackgroundColor(levelLightColor(level));
}

// Besides lowering the bar, this runs the layout pass that applies a detailContainer hidden just
// before, which shortens the card.
void ZVConsultantGrowthModuleView::adjustProgressBarTop() {
    progressBarTopConstraint = 30;
    setNeedsLayout();
    layoutIfNeeded();
    if (consultantScoreBarView) {
        consultantScoreBarView->progressBarTopConstraint = 30;
        consultantScoreBarView->setNeedsLayout();
        consultantScoreBarView->layoutIfNeeded();
    }
}

// Online comes before offline here, although the rows stand the other way round. Both are strings,
// so swapped arguments would compile unnoticed.
void ZVConsultantGrowthModuleView::setSalesPoints(const std::string& online, const std::string& offline, bool hideOnline) {
    onlineSalesPointsLabel->setText(online);
    presentialSalesPointsLabel->setText(offline);
    if (consultantScoreBarView) consultantScoreBarView->setSalesPoints(online, offline, hideOnline);
}

void ZVConsultantGrowthModuleView::setSalesTitles() {
    presentialSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceLeftToRight;
    onlineSalesStackView->semanticContentAttribute = sdk::SemanticContentAttribute::forceLeftToRight;
    layoutIfNeeded();
    presentialSalesLabel->setText(growthText("profile.user-growth.offline-sales"));
    onlineSalesLabel->setText(growthText("profile.user-growth.online-sales"));
    if (consultantScoreBarView) consultantScoreBarView->setSalesTitles();
}

// The request is started only if the progress is to be shown; otherwise this constructor loads
// nothing.
ZVConsultantGrowthModuleViewController::ZVConsultantGrowthModuleViewController(std::optional<ZVUser> user,
                                                                               std::shared_ptr<GraphQLUserGrowthClientProtocol> client)
    : viewModel(std::make_shared<ZVConsultantGrowthModuleViewModel>(UserGrowthType::reseller, std::move(user), countryType::current(),
                                                                    std::move(client))) {
    if (viewModel->isProgressVisible()) viewModel->loadUserGrowth();
}

void ZVConsultantGrowthModuleViewController::loadView() { setView(moduleView); }

void ZVConsultantGrowthModuleViewController::viewDidLoad() {
    moduleView->subContainer->setHidden(true);
    moduleView->activityIndicator->startAnimating();
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor.
    // The callbacks hold the controller weakly because it owns the view model that stores them; a
    // strong pointer would form a cycle.
    std::weak_ptr<ZVConsultantGrowthModuleViewController> weak =
        std::static_pointer_cast<ZVConsultantGrowthModuleViewController>(shared_from_this());
    viewModel->onUserGrowthInformationLoaded = [weak] {
        // Views may be touched on the main queue only, so the work is moved there. The pointer is
        // locked inside, as the controller may be gone by the time the block runs.
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->configureModule();
            if (self->isErrorView) self->isErrorView(false);
        });
    };
    viewModel->onUserGrowthInformationFailed = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->hideModuleView();
            if (self->isErrorView) self->isErrorView(true);
        });
    };
}

// Fixes the order for a loaded answer: configure, then the layout, then the listener.
// getUserGrowth gets the figures for the detailed layout and nullopt for the simple one.
void ZVConsultantGrowthModuleViewController::configureModule() {
    const bool detailed = viewModel->hasDetailedPointsLayout();
    const auto& growth = viewModel->userGrowth;
    moduleView->configure(viewModel->levelType(), detailed, viewModel->pointsLeftText(), viewModel->currentRankName().value_or(""),
                          growth ? uppercased(growth->period) : std::string());
    if (detailed) {
        configureDetailedLayout();
        if (getUserGrowth) getUserGrowth(growth);
    } else {
        configureSimpleLayout();
        if (getUserGrowth) getUserGrowth(std::nullopt);
    }
}

void ZVConsultantGrowthModuleViewController::configureSimpleLayout() {
    const double current = viewModel->currentPoints(), goal = viewModel->goalPoints();
    // The bar is full at the top level and once the goal is met, so it cannot grow past its track:
    // 300 of 1200 gives 0.25, 1500 of 1200 gives 1. The secondary share stays 0, as this layout
    // has a single segment.
    const double fraction = viewModel->isAtTopLevel() ? 1 : (current < goal ? current / goal : 1);
    moduleView->animateProgress(fraction, 0, current);
    if (viewModel->showsSalesChannels()) {
        configureSalesPoints();
        moduleView->setSalesTitles();
    } else {
        moduleView->detailContainer->setHidden(true);
        if (moduleView->consultantScoreBarView) moduleView->consultantScoreBarView->detailConsultant->setHidden(true);
        if (hideDetail) hideDetail();
    }
    // Comes after the rows were hidden or kept, since the layout it triggers derives the card's
    // height from that.
    moduleView->adjustProgressBarTop();
}

// Reads the score bar that configure has just added; the null checks let the sales figures and the
// listener go ahead without one.
void ZVConsultantGrowthModuleViewController::configureDetailedLayout() {
    auto bar = moduleView->consultantScoreBarView;
    const double goal = viewModel->goalPoints();
    if (bar) {
        bar->setGoal(viewModel->isAtTopLevel(), goal);
        const auto* r = viewModel->selectedRequirement();
        // A missing value or a goal of 0 counts as no share, which avoids dividing by zero. With a
        // goal of 1000, 400 offline and 100 online give 0.4 and 0.1, so the segments together
        // cover half the track.
        auto share = [goal](const std::optional<double>& v) { return v && goal > 0 ? *v / goal : 0.0; };
        bar->animateProgress(r ? share(r->offlineValue) : 0, r ? share(r->onlineValue) : 0, viewModel->currentPoints());
    }
    configureSalesPoints();
    if (bar) bar->setDetailedSalesTitles();
    if (expandToDetailedPointsLayout) expandToDetailedPointsLayout();
}

// A missing requirement or a missing value is shown as zero points. The last argument asks for the
// online row to be hidden in Ecuador.
void ZVConsultantGrowthModuleViewController::configureSalesPoints() {
    const auto* r = viewModel->selectedRequirement();
    moduleView->setSalesPoints(pointsText(r ? static_cast<float>(r->onlineValue.value_or(0)) : 0.0f),
                               pointsText(r ? static_cast<float>(r->offlineValue.value_or(0)) : 0.0f),
                               countryType::current() == ZVCountryType::ecuador);
}

// Clears the card after a failed load. The spinner is hidden separately because it does not lie
// inside mainViewContainer.
void ZVConsultantGrowthModuleViewController::hideModuleView() {
    moduleView->activityIndicator->stopAnimating();
    moduleView->activityIndicator->setHidden(true);
    moduleView->mainViewContainer->setHidden(true);
    if (hideModule) hideModule();
}

}  // namespace Zadovov
