// GrowthPathHomeViewController.cpp — the growth-path home view, screen, factory and coordinator.
#include "GrowthPathHomeViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

namespace {
// Finds the first occurrence of part and returns its place in UTF-16 units, because
// std::string::find counts bytes and the two differ once text holds accents. For "é | x" and part
// "x", the byte offset is 5 but the returned location is 4, with length 1. An empty or absent part
// gives nullopt, so callers simply skip the styling.
std::optional<sdk::Range> firstRange(const std::string& text, const std::string& part) {
    if (part.empty()) return std::nullopt;
    const auto at = text.find(part);
    if (at == std::string::npos) return std::nullopt;
    return sdk::Range{sdk::text::utf16Length(std::string_view(text).substr(0, at)), sdk::text::utf16Length(part)};
}
}  // namespace

// Builds the plain string first and then styles it by searching for each piece, so the searched
// pieces must match the joined text exactly. With "C5", "1-21" and "3 days" the text is "C5 | 1-21
// 3 days": high emphasis covers location 0, length 4, medium covers 5, length 4, and the other
// font covers 10, length 6.
sdk::AttributedString generateCicleAttributedText(const std::string& cicle, const std::string& date,
                                                  const std::optional<std::string>& missingDays) {
    std::string text = cicle + " | " + date;
    if (missingDays) text += " " + *missingDays;
    sdk::AttributedString out(text);
    sdk::TextAttributes high;
    high.foregroundColor = C::highEmphasis();
    // The separator bar is part of the searched piece, so it takes the same colour as the cycle.
    if (auto r = firstRange(text, cicle + " |")) out.addAttributes(high, *r);
    sdk::TextAttributes medium;
    medium.foregroundColor = C::mediumEmphasis();
    if (auto r = firstRange(text, date)) out.addAttributes(medium, *r);
    if (missingDays) {
        // Only the font is set for the remaining days; their colour is not touched here.
        sdk::TextAttributes bold;
        bold.font = ds::font(11, 2);
        if (auto r = firstRange(text, *missingDays)) out.addAttributes(bold, *r);
    }
    return out;
}

// MARK: home view

void GrowthPathHomeView::buildViewHierarchy() {
    // Every view member is created here, and setupConstraints and configureViews dereference them
    // without a null check, so this step has to run before both.
    consultantHeaderView = ConsultantHeaderView::make();
    infoCard = std::make_shared<VizDS::VizCard>();
    infoCard->configure_elevation(true);
    cardPeriodStackView = std::make_shared<sdk::StackView>();
    periodLabel = IconLabelWithDescription::make();
    cicleLabel = IconLabelWithDescription::make();
    pointsStackView = std::make_shared<sdk::StackView>();
    diamondFireImageView = std::make_shared<sdk::ImageView>(asset("beyond-max-level"));
    pointsLabel = std::make_shared<sdk::Label>();
    pointsDescriptionLabel = std::make_shared<sdk::Label>();
    pointsThermometerView = PointsThermometerView::make();
    boxesStackView = std::make_shared<sdk::StackView>();
    pointsBoxView = PointsBoxView::make();
    maintainLevelCongratsBoxView = MaintainLevelCongratsBoxView::make();
    lastLevelMaintainLevelCongratsBoxView = LastLevelMaintainCongratsBoxView::make();
    levelUpBoxView = LevelUpBoxView::make();
    nextLevelCongratsBoxView = NextLevelCongratsBoxView::make();
    zododBrandSalesBoxView = BrandSalexBoxView::make(Brand::zodod);
    vivoziBrandSalesBoxView = BrandSalexBoxView::make(Brand::vivozi);
    salesBoxView = SalesBoxView::make();
    emptySalexBoxView = EmptySalesBoxView::make();

    addSubview(consultantHeaderView);
    addSubview(infoCard);
    infoCard->addSubview(cardPeriodStackView);
    cardPeriodStackView->addArrangedSubview(periodLabel);
    cardPeriodStackView->addArrangedSubview(cicleLabel);
    infoCard->addSubview(diamondFireImageView);
    infoCard->addSubview(pointsStackView);
    pointsStackView->addArrangedSubview(pointsLabel);
    pointsStackView->addArrangedSubview(pointsDescriptionLabel);
    infoCard->addSubview(pointsThermometerView);
    addSubview(boxesStackView);
    // The order of this list is the top-to-bottom order of the column, and shownBoxes repeats it,
    // so a new box has to be added in both places. The element type is spelled out because the
    // pointers have different types and could not be deduced as one list.
    for (auto v : std::initializer_list<std::shared_ptr<sdk::View>>{
             pointsBoxView, maintainLevelCongratsBoxView, lastLevelMaintainLevelCongratsBoxView, levelUpBoxView,
             nextLevelCongratsBoxView, zododBrandSalesBoxView, vivoziBrandSalesBoxView, salesBoxView,
             emptySalexBoxView}) {
        boxesStackView->addArrangedSubview(v);
    }
}

// Lays out one vertical chain: header, card, then the column of boxes down to the view's bottom.
// The two constraint sets built at the end are alternatives, and configure swaps them.
void GrowthPathHomeView::setupConstraints() {
    anchor(*consultantHeaderView, {.top = safeAreaLayoutGuide()->topAnchor(), .leading = leadingAnchor(),
                                   .trailing = trailingAnchor()});
    anchor(*infoCard, {.top = consultantHeaderView->bottomAnchor(), .leading = leadingAnchor(),
                       .trailing = trailingAnchor()});
    anchor(*cardPeriodStackView, {.top = infoCard->topAnchor(), .paddingTop = S::small,
                                  .leading = infoCard->leadingAnchor(), .paddingLeft = S::small,
                                  .trailing = infoCard->trailingAnchor(), .paddingRight = S::small});
    // These two views get their constraints directly instead of through anchor, so autoresizing
    // translation is switched off by hand; otherwise it would compete with the constraints below.
    diamondFireImageView->translatesAutoresizingMaskIntoConstraints = false;
    pointsStackView->translatesAutoresizingMaskIntoConstraints = false;
    activate({diamondFireImageView->centerYAnchor().constraintEqualTo(pointsStackView->centerYAnchor()),
              diamondFireImageView->leadingAnchor().constraintEqualTo(cardPeriodStackView->leadingAnchor(), S::small),
              pointsStackView->topAnchor().constraintEqualTo(cardPeriodStackView->bottomAnchor(), S::standard),
              pointsStackView->trailingAnchor().constraintEqualTo(consultantHeaderView->trailingAnchor(), S::standard)});
    anchor(*pointsThermometerView, {.top = pointsStackView->bottomAnchor(), .paddingTop = S::standard,
                                    .leading = infoCard->leadingAnchor(), .paddingLeft = S::small,
                                    .trailing = infoCard->trailingAnchor(), .paddingRight = S::small});
    // Tying the column to the view's bottom closes the vertical chain, so the height of the home
    // view follows from the boxes that it holds.
    anchor(*boxesStackView, {.top = infoCard->bottomAnchor(), .paddingTop = S::standard, .bottom = bottomAnchor(),
                             .leading = leadingAnchor(), .paddingLeft = S::standard, .trailing = trailingAnchor(),
                             .paddingRight = S::standard});
    // Layout with the thermometer in view: a card 240 high, with the points text starting at the
    // header's leading edge.
    normalLevelConstraints = {
        infoCard->heightAnchor().constraintEqualToConstant(240),
        pointsStackView->leadingAnchor().constraintEqualTo(consultantHeaderView->leadingAnchor(), S::standard)};
    // Layout with the flame image in place of the thermometer: the card shrinks to 150, and the
    // points text starts after the 26 by 36 image. Both sets fix the card's height and the text's
    // leading edge, so they must not be active together.
    beyondNextLevelConstraints = {
        diamondFireImageView->widthAnchor().constraintEqualToConstant(26),
        diamondFireImageView->heightAnchor().constraintEqualToConstant(36),
        pointsStackView->leadingAnchor().constraintEqualTo(diamondFireImageView->trailingAnchor(), S::small),
        infoCard->heightAnchor().constraintEqualToConstant(150)};
    // Starts in the normal layout, which matches the image being hidden in configureViews.
    activate(normalLevelConstraints);
}

// Sets the look that holds until data arrives. The points texts are placeholders that configure
// replaces when a thermometer presentation is present.
void GrowthPathHomeView::configureViews() {
    cardPeriodStackView->axis = sdk::StackView::Axis::vertical;
    cardPeriodStackView->spacing = S::micro;
    pointsStackView->axis = sdk::StackView::Axis::vertical;
    pointsStackView->spacing = S::micro;
    diamondFireImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    diamondFireImageView->setHidden(true);
    pointsLabel->setText("0 puntos");
    pointsLabel->font = ds::font(4, 0);
    pointsLabel->textColor = sdk::Color::rgb255(153, 102, 51);
    pointsDescriptionLabel->setText("acumulados en el periodo");
    pointsDescriptionLabel->font = ds::font(8, 0);
    pointsDescriptionLabel->textColor = C::mediumEmphasis();
    boxesStackView->axis = sdk::StackView::Axis::vertical;
    boxesStackView->spacing = S::small;
    // The three congratulation boxes start hidden, and configureBoxes reveals them when their
    // conditions hold.
    maintainLevelCongratsBoxView->setHidden(true);
    lastLevelMaintainLevelCongratsBoxView->setHidden(true);
    nextLevelCongratsBoxView->setHidden(true);
}

// Fills the view from one presentation. Without a thermometer presentation, only the points colour
// and the header are updated and loading is stopped; the texts, layout and boxes keep their
// previous state.
void GrowthPathHomeView::configure(const CurrentLevelInfoPresentation& info, bool isPointsByBrand, bool hasEcommerce) {
    pointsLabel->textColor = consultantLevel::darkColor(info.currentLevel);
    if (info.thermometerPresentation) {
        const auto& t = *info.thermometerPresentation;
        pointsThermometerView->configure(info);
        pointsLabel->setText(info.currentPoints);
        pointsDescriptionLabel->setText(info.currentPointsDescription);
        // True only at the last level with nothing left in maintenanceValue. At the last level a
        // value of 0 gives the image and the short card, while 300 keeps the thermometer and the
        // tall card.
        const bool beyond = info.isCurrentLastLevel && t.maintenanceValue <= 0;
        pointsThermometerView->setHidden(beyond);
        diamondFireImageView->setHidden(!beyond);
        // The outgoing set is released before the other is activated, so the card is never asked
        // to be 240 and 150 high at once. Repeating the call with the same state ends with the
        // same set active.
        sdk::Constraint::deactivate(beyond ? normalLevelConstraints : beyondNextLevelConstraints);
        activate(beyond ? beyondNextLevelConstraints : normalLevelConstraints);
        configureLabels(info);
        configureBoxes(info, isPointsByBrand, hasEcommerce);
    }
    consultantHeaderView->configure(info.currentLevel);
    Loading::stopLoading();
}

// Fills the two rows of the card. The period is passed as unstyled attributed text, while the
// cycle text brings its own colour ranges and an optional part for the remaining days.
void GrowthPathHomeView::configureLabels(const CurrentLevelInfoPresentation& info) {
    periodLabel->configure(IconLabelModel{localized("growthPath.headingCard.period", "Periodo:"), ds::font(11, 2),
                                          C::highEmphasis(), sdk::AttributedString(info.period), ds::font(11, 0),
                                          ds::icon(78)});
    cicleLabel->configure(IconLabelModel{
        localized("growthPath.headingCard.actualCicle", "Ciclo actual:"), ds::font(11, 2), C::highEmphasis(),
        generateCicleAttributedText(info.actualCycle, info.cyclePeriod, info.cycleRemainingDays), ds::font(11, 0),
        ds::icon(69)});
}

// Takes three separate decisions in turn: the maintenance boxes, the level-up boxes and the sales
// boxes. The check at the top keeps the dereference below valid even if a caller does not test the
// thermometer presentation first.
void GrowthPathHomeView::configureBoxes(const CurrentLevelInfoPresentation& info, bool isPointsByBrand,
                                        bool hasEcommerce) {
    if (!info.thermometerPresentation) return;
    const auto& t = *info.thermometerPresentation;
    // With maintenanceValue 200 and pointsToMaintainLevel 500, the points box is filled. With
    // maintenanceValue 0 and the same 500, it is hidden and a congratulation appears, chosen by
    // whether this is the last level. If pointsToMaintainLevel is 0, neither branch fills or
    // reveals anything.
    if (t.maintenanceValue >= 1) {
        if (t.pointsToMaintainLevel > 0) {
            pointsBoxView->configure(info);
        } else {
            pointsBoxView->setHidden(true);
        }
    } else {
        pointsBoxView->setHidden(true);
        if (t.pointsToMaintainLevel > 0) {
            if (info.isCurrentLastLevel) {
                lastLevelMaintainLevelCongratsBoxView->setHidden(false);
            } else {
                maintainLevelCongratsBoxView->setHidden(false);
                // The medal's backdrop reuses the level's text colour at a quarter opacity, so it
                // follows the level without a colour table of its own.
                maintainLevelCongratsBoxView->medalIcon->setBackgroundColor(
                    consultantLevel::textColor(info.currentLevel).withAlphaComponent(0.25));
            }
        }
    }
    // Reaching the goal exactly counts: 1000 of 1000 hides the level-up box and shows the
    // next-level congratulation, while 999 fills the level-up box. At the last level neither
    // applies, because there is no further level to announce.
    if (t.currentPoints >= t.goalValue) {
        levelUpBoxView->setHidden(true);
        if (!info.isCurrentLastLevel) {
            nextLevelCongratsBoxView->configure(info);
            nextLevelCongratsBoxView->setHidden(false);
        }
    } else if (info.isCurrentLastLevel) {
        levelUpBoxView->setHidden(true);
    } else {
        levelUpBoxView->configure(info);
    }
    // A missing e-commerce feature outranks the split by brand: all four sales boxes are hidden
    // whatever isPointsByBrand says.
    if (!hasEcommerce) {
        salesBoxView->setHidden(true);
        emptySalexBoxView->setHidden(true);
        zododBrandSalesBoxView->setHidden(true);
        vivoziBrandSalesBoxView->setHidden(true);
    } else if (isPointsByBrand) {
        // The boxes are filled before their visibility is set, so the setHidden calls below have
        // the last word.
        zododBrandSalesBoxView->configure(info);
        vivoziBrandSalesBoxView->configure(info);
        salesBoxView->setHidden(true);
        emptySalexBoxView->setHidden(true);
        zododBrandSalesBoxView->setHidden(false);
        vivoziBrandSalesBoxView->setHidden(false);
    } else {
        // Both values must be 0 for the empty box. Offline 0 with online 30 still shows the sales
        // box.
        configureSalesBox(info, t.currentOfflineValue == 0 && t.currentOnlineValue == 0);
    }
}

// Handles the case without a split by brand. Both brand boxes are hidden first, then exactly one
// of the sales box and the empty box is left visible.
void GrowthPathHomeView::configureSalesBox(const CurrentLevelInfoPresentation& info, bool hasNoPoints) {
    zododBrandSalesBoxView->setHidden(true);
    vivoziBrandSalesBoxView->setHidden(true);
    salesBoxView->configure(info);
    if (hasNoPoints) {
        emptySalexBoxView->titleLabel->setText(localized("growthPath.emptySalesBox.title", "Sin puntos de ventas..."));
        emptySalexBoxView->descriptionLabel->setText(localized(
            "growthPath.emptySalesBox.description", "Realiza tu pedido de venta online y presencial para ver estos puntos."));
        salesBoxView->setHidden(true);
        emptySalexBoxView->setHidden(false);
    } else {
        emptySalexBoxView->setHidden(true);
        salesBoxView->setHidden(false);
    }
}

// Reads each box's own hidden flag, so it reports what configure decided and not what is scrolled
// into view. The names are fixed English labels, separate from the localized texts. The raw
// pointers in the table are borrowed from the members for the length of the call.
std::vector<std::string> GrowthPathHomeView::shownBoxes() const {
    const std::pair<const sdk::View*, const char*> boxes[] = {
        {pointsBoxView.get(), "points"},
        {maintainLevelCongratsBoxView.get(), "maintain congratulations"},
        {lastLevelMaintainLevelCongratsBoxView.get(), "last-level congratulations"},
        {levelUpBoxView.get(), "level up"},
        {nextLevelCongratsBoxView.get(), "next-level congratulations"},
        {zododBrandSalesBoxView.get(), "main-brand sales"},
        {vivoziBrandSalesBoxView.get(), "second-brand sales"},
        {salesBoxView.get(), "sales"},
        {emptySalexBoxView.get(), "empty sales"},
    };
    std::vector<std::string> out;
    for (const auto& [v, name] : boxes) {
        if (!v->isHidden()) out.emplace_back(name);
    }
    return out;
}

// MARK: screen

GrowthPathHomeViewController::GrowthPathHomeViewController(std::shared_ptr<GrowthPathHomeViewModelContract> vm)
    : ViewController(std::move(vm)), scrollView(std::make_shared<sdk::ScrollView>()),
      homeView(GrowthPathHomeView::make()), errorView(ErrorView::make()) {
    scrollView->isExclusiveTouch = false;
}

// Adds the error view and its retry action, puts the screen in its loading state and then asks for
// data.
void GrowthPathHomeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The error view over the content, from the layout margins to above the safe-area bottom.
    auto root = view();
    root->addSubview(errorView);
    anchor(*errorView, {.top = root->layoutMarginsGuide()->topAnchor(),
                        .bottom = root->safeAreaLayoutGuide()->bottomAnchor(), .paddingBottom = S::semi,
                        .leading = root->leftAnchor(), .trailing = root->rightAnchor()});
    // The controller owns the error view, which owns this closure, so capturing a strong pointer
    // would form a cycle and keep the screen alive. A tap after the controller is gone does
    // nothing.
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    errorView->didTapTryAgainButton = [weak] {
        if (auto self = std::static_pointer_cast<GrowthPathHomeViewController>(weak.lock())) self->retry();
    };
    // Loading starts before the request, so that even an answer delivered during the call finds an
    // indicator to stop. The content and the error both stay hidden until an answer picks one.
    Loading::showLoading(scrollView);
    homeView->setHidden(true);
    errorView->setHidden(true);
    load();
}

// The growth data is requested every time, the points detail only when the view model splits
// points by brand.
void GrowthPathHomeViewController::load() {
    viewModel()->getGrowthData();
    if (viewModel()->displayPointsByBrand) viewModel()->getPointsDetail();
}

void GrowthPathHomeViewController::buildViewHierarchy() {
    view()->addSubview(scrollView);
    scrollView->addSubview(homeView);
}

// The scroll view fills the root, and the home view is pinned to its top and bottom so that the
// content height drives vertical scrolling.
void GrowthPathHomeViewController::setupConstraints() {
    auto root = view();
    anchor(*scrollView, {.top = root->topAnchor(), .bottom = root->bottomAnchor(), .leading = root->leadingAnchor(),
                         .trailing = root->trailingAnchor()});
    // Its width alone leaves its place across open: it stands at the scroll view's leading edge,
    // where the phone's layout leaves a view with no horizontal position of its own.
    anchor(*homeView, {.top = scrollView->topAnchor(), .bottom = scrollView->bottomAnchor(),
                       .leading = scrollView->leadingAnchor()});
    // Matching the scroll view's width keeps the content from scrolling sideways.
    activate({homeView->widthAnchor().constraintEqualTo(scrollView->widthAnchor())});
}

void GrowthPathHomeViewController::configureViews() { view()->setBackgroundColor(C::background()); }

// Turns the model into a presentation and shows it on the main queue. A model that cannot be
// converted takes the same path as a failed request.
void GrowthPathHomeViewController::displayConsultantData(const UserGrowth& userGrowth) {
    auto presentation = userGrowth.toCurrentLevelInfoPresensation();
    if (!presentation) return displayError();
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    // The presentation is copied into the block because the block may run after userGrowth, a
    // reference, is gone. The weak pointer lets a screen closed in the meantime drop the answer.
    // The two display flags are read from the view model when the block runs, not when it is
    // queued.
    sdk::DispatchQueue::main().async([weak, p = *presentation] {
        auto self = std::static_pointer_cast<GrowthPathHomeViewController>(weak.lock());
        if (!self) return;
        Loading::stopLoading();
        // An error shown by an earlier answer stays in front of the data.
        self->homeView->setHidden(false);
        self->homeView->configure(p, self->viewModel()->displayPointsByBrand, self->viewModel()->displayEcommerCards);
    });
}

// Swaps the content for the error view and ends loading. The error view then stays until retry
// hides it.
void GrowthPathHomeViewController::displayError() {
    Loading::stopLoading();
    errorView->setHidden(false);
    homeView->setHidden(true);
}

// Runs from the error view's button and restores the loading state that viewDidLoad set up, before
// asking for the growth data again.
void GrowthPathHomeViewController::retry() {
    Loading::showLoading(scrollView);
    homeView->setHidden(true);
    errorView->setHidden(true);
    viewModel()->getGrowthData();
}

// MARK: factory and coordinator

std::shared_ptr<sdk::ViewController> GrowthPathHomeFactory::make(
    std::shared_ptr<UserGrowthServiceContract> service, std::shared_ptr<LevelPointDetailsServiceContract> points) {
    // The feature flags are handed to the view model once, when the screen is made, so the view
    // reads them from there and not from the shared configuration.
    const auto& features = ZKDevelopmentConfig::shared().features;
    auto viewModel = std::make_shared<GrowthPathHomeViewModel>(std::move(service), std::move(points),
                                                               features.isPointsByBrand, features.hasEcommerce);
    auto controller = std::make_shared<GrowthPathHomeViewController>(viewModel);
    // The two objects refer to each other, and the controller needs the view model in its
    // constructor, so the way back is set afterwards. It must be in place before the view loads
    // and requests data, because answers reach the screen through it.
    viewModel->viewController = controller;
    return controller;
}

// Default wiring: both services work over the shared GraphQL client. The overload with parameters
// lets a caller supply other services.
std::shared_ptr<sdk::ViewController> GrowthPathHomeFactory::make() {
    return make(std::make_shared<UserGrowthService>(ZKGraphQLClient::shared()),
                std::make_shared<LevelPointDetailsService>(ZKGraphQLClient::shared()));
}

// An empty controller stands in until start, so rootViewController does not return null.
GrowthPathHomeCoordinator::GrowthPathHomeCoordinator() : root_(std::make_shared<sdk::ViewController>()) {}

// Replaces the root with a newly built screen on each call. A pointer taken from
// rootViewController earlier still refers to the previous controller, so read it after start.
void GrowthPathHomeCoordinator::start() { root_ = GrowthPathHomeFactory::make(); }

}  // namespace ZKDevelopment
