// PointsExtractViewController.cpp — the points-statement view model, screen, factory and coordinator.
#include "PointsExtractViewController.h"

#include <algorithm>
#include <iostream>

#include <VizDS/VizDS.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// Just defaultError carries a text of its own; the other kinds give their fixed name. The view
// model writes the result to the error stream, and the screen doesn't receive it.
std::string errorDescription(const GraphQLRequestError& e) {
    switch (e.kind) {
        case GraphQLRequestError::Kind::defaultError: return e.description;
        case GraphQLRequestError::Kind::badURL: return "badURL";
        case GraphQLRequestError::Kind::notAuthenticated: return "notAuthenticated";
        case GraphQLRequestError::Kind::missingData: return "missingData";
    }
    return {};
}

// MARK: view model

void PointsExtractViewModel::restart() {
    // The count has to go back to zero, or the gate would open on the first answer of the new
    // round: after three finished requests the next answer would make it 4, already past the limit
    // of 2.
    completedRequests = 0;
    // Requests capture the generation they were started in. A request sent in generation 0 that
    // answers after a restart finds 1 here and is dropped before it is counted or shown.
    ++generation_;
}

// Fetches the cycles for the card list and the points boxes, leaving out the empty cycles. The
// callback holds the view model weakly, so a pending request doesn't keep it alive.
void PointsExtractViewModel::getPointsHistory() {
    std::weak_ptr<PointsExtractViewModel> weak = weak_from_this();
    const unsigned generation = generation_;
    service->getPointsExtract(false, [weak, generation](GrowthResult<PointsExtract> result) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        // Counted before any display call, because those calls run loadingGate, which reads this
        // number. Failures count too, so a failed request can't leave the progress indicator
        // running.
        self->completedRequests += 1;
        auto screen = self->viewController.lock();
        if (!result) {
            std::cerr << errorDescription(result.error()) << "\n";
            if (screen) screen->displayError();
            return;
        }
        if (!screen) return;
        const auto& extract = result.value();
        if (!extract.cyclePoints.empty()) {
            screen->displayPointsList(extract.cyclePoints);
        } else {
            screen->displayPointsListEmpty();
        }
        screen->displayPointsBoxes(extract);
        // The rank may have arrived before this answer, so its colours are applied again once the
        // content is filled in. If it is still unknown, getCurrentRank applies them when it comes.
        if (self->currentRank) screen->displayCurrentRankColors(*self->currentRank);
    });
}

// A second request to the same service, this time with the empty cycles included, for the chart.
// It follows the generation and counting rules of getPointsHistory, but an empty result hides the
// chart instead of showing an empty state.
void PointsExtractViewModel::getGraphPointsHistory() {
    std::weak_ptr<PointsExtractViewModel> weak = weak_from_this();
    const unsigned generation = generation_;
    service->getPointsExtract(true, [weak, generation](GrowthResult<PointsExtract> result) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        self->completedRequests += 1;
        auto screen = self->viewController.lock();
        if (!result) {
            std::cerr << errorDescription(result.error()) << "\n";
            if (screen) screen->displayError();
            return;
        }
        if (!screen) return;
        if (!result.value().cyclePoints.empty()) {
            screen->displayGraph(result.value().cyclePoints);
        } else {
            screen->hideGraph();
        }
        if (self->currentRank) screen->displayCurrentRankColors(*self->currentRank);
    });
}

// A failed rank request is logged and counted but shows no error, so the rest of the screen stays
// usable with its neutral colours. Neither outcome runs loadingGate: the count rises here, and the
// gate is checked when a list or graph answer arrives.
void PointsExtractViewModel::getCurrentRank() {
    std::weak_ptr<PointsExtractViewModel> weak = weak_from_this();
    const unsigned generation = generation_;
    currentRankService->getCurrentRank([weak, generation](GrowthResult<CurrentRankResponse> result) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        self->completedRequests += 1;
        if (!result) {
            std::cerr << errorDescription(result.error()) << "\n";
            return;
        }
        // Kept even when the screen is gone or the other answers are still pending; they read it
        // to colour what they display. A restart doesn't clear it.
        self->currentRank = result.value().consultantLevel;
        if (auto screen = self->viewController.lock()) {
            screen->displayCurrentPoints(result.value().currentPointsValue);
            screen->displayCurrentRankColors(result.value().consultantLevel);
        }
    });
}

// MARK: screen

PointsExtractViewController::PointsExtractViewController(std::shared_ptr<PointsExtractViewModelContract> vm)
    : scrollView(std::make_shared<sdk::ScrollView>()),
      cardsStackView(std::make_shared<sdk::StackView>()),
      progressIndicator(std::make_shared<ds::VizProgressIndicatorCircular>(2, false, ds::kTheme)),
      errorView(ErrorView::make()),
      pointsBoxesScrollView(PointsBoxesScrollView::make()),
      pointsExtractGraphicView(PointsExtractGraphicView::make()),
      extractPointsPerCycleCardView(ExtractPointsPerCycleCardView::make()),
      viewModel(std::move(vm)) {
    scrollView->isDirectionalLockEnabled = true;
    cardsStackView->axis = sdk::StackView::Axis::vertical;
    cardsStackView->distribution = sdk::StackView::Distribution::fill;
    cardsStackView->isLayoutMarginsRelativeArrangement = true;
    cardsStackView->directionalLayoutMargins = sdk::EdgeInsets{S::small, 0, S::small, 0};
    cardsStackView->spacing = S::small;
    progressIndicator->startAnimating();
}

void PointsExtractViewController::viewDidLoad() {
    // The views are set up before the requests go out, since a service can complete at once, for
    // instance without a session, and the display methods then work on these views.
    sdk::ViewController::viewDidLoad();
    setup();
    requestAll();
    cardsStackView->setHidden(true);
}

void PointsExtractViewController::requestAll() {
    viewModel->getPointsHistory();
    viewModel->getGraphPointsHistory();
    viewModel->getCurrentRank();
}

void PointsExtractViewController::buildViewHierarchy() {
    view()->addSubview(scrollView);
    // Added after the scroll view and pinned to the same edges, so the error view covers the whole
    // content while it is visible.
    view()->addSubview(errorView);
    scrollView->addSubview(cardsStackView);
    scrollView->addSubview(progressIndicator);
    cardsStackView->addArrangedSubview(pointsBoxesScrollView);
    cardsStackView->addArrangedSubview(pointsExtractGraphicView);
    cardsStackView->addArrangedSubview(extractPointsPerCycleCardView);
}

void PointsExtractViewController::setupConstraints() {
    auto root = view();
    anchor(*scrollView, {.top = root->topAnchor(), .bottom = root->bottomAnchor(), .leading = root->leadingAnchor(),
                         .trailing = root->trailingAnchor()});
    activate({scrollView->widthAnchor().constraintEqualTo(root->widthAnchor())});
    anchor(*cardsStackView, {.top = scrollView->topAnchor(), .bottom = scrollView->bottomAnchor(),
                             .leading = scrollView->leadingAnchor(), .trailing = scrollView->trailingAnchor()});
    // Content as wide as the scroll view itself leaves just the vertical direction to scroll.
    activate({cardsStackView->widthAnchor().constraintEqualTo(scrollView->widthAnchor())});
    anchorCenter(*progressIndicator, {.centerX = scrollView->centerXAnchor(), .centerY = scrollView->centerYAnchor()});
    anchor(*errorView, {.top = root->topAnchor(), .bottom = root->bottomAnchor(), .leading = root->leadingAnchor(),
                        .trailing = root->trailingAnchor()});
}

void PointsExtractViewController::configureViews() {
    view()->setBackgroundColor(C::background());
    errorView->setHidden(true);
    // The controller owns the error view, which owns this closure; a strong capture would form a
    // cycle and keep the screen alive. The cast of an expired pointer gives null, so a late tap
    // does nothing.
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    errorView->didTapTryAgainButton = [weak] {
        if (auto self = std::static_pointer_cast<PointsExtractViewController>(weak.lock())) self->retry();
    };
    // Neutral tints that stand until a rank is known; displayCurrentRankColors replaces them with
    // the level's colour at the same two opacities.
    extractPointsPerCycleCardView->headerView->setBackgroundColor(C::mediumEmphasis().withAlphaComponent(0.1));
    extractPointsPerCycleCardView->extractIcon->setBackgroundColor(C::mediumEmphasis().withAlphaComponent(0.25));
    // Stays hidden until displayPointsBoxes or displayCurrentPoints has something to put in it.
    pointsBoxesScrollView->setHidden(true);
}

// Opens the screen once two of the three requests have finished, in whatever order. With rank
// first and list second the count is 2, so the cards appear while the graph is still pending.
// Calling it again afterwards changes nothing.
void PointsExtractViewController::loadingGate() {
    if (viewModel->completedRequests >= 2) {
        progressIndicator->setHidden(true);
        progressIndicator->stopAnimating();
        cardsStackView->setHidden(false);
    }
}

// A single failed list or graph request is enough to bring up the error view, even if the other
// one succeeded. Later successful answers leave it up; retry is what hides it.
void PointsExtractViewController::displayError() {
    loadingGate();
    errorView->setHidden(false);
}

void PointsExtractViewController::displayPointsList(const std::vector<CyclePoints>& cyclePoints) {
    auto& card = *extractPointsPerCycleCardView;
    card.cyclePoints = cyclePoints;
    card.cyclePointsCards.clear();
    // This also takes the empty-state view out of the stack. The card still holds it in
    // pointsListEmptyView, so displayPointsListEmpty can put it back.
    removeAllArrangedSubviews(*card.contentStackView);
    const bool bonus = ZKDevelopmentConfig::shared().features.showBonusPoints;
    for (const auto& points : cyclePoints) {
        auto cycleCard = CyclePointsCardView::make();
        cycleCard->configure(points, bonus);
        card.cyclePointsCards.push_back(cycleCard);
        card.contentStackView->addArrangedSubview(cycleCard);
    }
    loadingGate();
}

void PointsExtractViewController::displayPointsListEmpty() {
    auto& card = *extractPointsPerCycleCardView;
    // The empty state may have been taken out of the stack by an earlier list.
    const auto& arranged = card.contentStackView->arrangedSubviews();
    if (std::find(arranged.begin(), arranged.end(), card.pointsListEmptyView) == arranged.end()) {
        card.contentStackView->insertArrangedSubview(card.pointsListEmptyView, 0);
    }
    card.pointsListEmptyView->setHidden(false);
    // Cards of an earlier list are hidden here, not removed; the next displayPointsList or retry
    // clears them out.
    for (const auto& c : card.cyclePointsCards) c->setHidden(true);
    loadingGate();
}

void PointsExtractViewController::displayPointsBoxes(const PointsExtract& extract) {
    pointsBoxesScrollView->configure(extract);
    pointsBoxesScrollView->setHidden(false);
    loadingGate();
}

// Comes from the rank request, so it can run before or after displayPointsBoxes. Each one reveals
// the boxes by itself, and neither waits for the other.
void PointsExtractViewController::displayCurrentPoints(std::int64_t points) {
    pointsBoxesScrollView->configure(points);
    pointsBoxesScrollView->setHidden(false);
}

void PointsExtractViewController::displayGraph(const std::vector<CyclePoints>& cyclePoints) {
    // Undoes an earlier hideGraph, so a reload that brings cycles shows the chart again.
    pointsExtractGraphicView->setHidden(false);
    std::vector<PointsHistory> history;
    for (const auto& c : cyclePoints) history.push_back(PointsHistory{c.cycle.number, c.total});
    // The chart gets its points by rising cycle number: cycles 5, 3, 4 are passed on as 3, 4, 5.
    // Entries with equal numbers keep the order they were received in.
    std::stable_sort(history.begin(), history.end(),
                     [](const PointsHistory& a, const PointsHistory& b) { return a.cycle < b.cycle; });
    pointsExtractGraphicView->configure(history);
    loadingGate();
}

void PointsExtractViewController::hideGraph() {
    pointsExtractGraphicView->setHidden(true);
    loadingGate();
}

// May run several times per load, once for each answer that arrives while the rank is known, so it
// must do nothing but set colours.
void PointsExtractViewController::displayCurrentRankColors(ConsultantLevel level) {
    const auto dark = consultantLevel::darkColor(level);
    extractPointsPerCycleCardView->headerView->setBackgroundColor(dark.withAlphaComponent(0.1));
    extractPointsPerCycleCardView->extractIcon->setBackgroundColor(dark.withAlphaComponent(0.25));
    pointsBoxesScrollView->configure(level);
    pointsExtractGraphicView->configure(level);
}

void PointsExtractViewController::retry() {
    errorView->setHidden(true);
    progressIndicator->setHidden(false);
    progressIndicator->startAnimating();
    cardsStackView->setHidden(true);
    // Has to come before requestAll: the new requests capture the generation as they start, and a
    // restart after them would make their own answers look outdated.
    viewModel->restart();
    // A reload fills the rows afresh instead of adding a second set.
    pointsBoxesScrollView->reset();
    pointsBoxesScrollView->setHidden(true);
    auto& card = *extractPointsPerCycleCardView;
    // The stack is emptied along with both vectors of the card, so that no hidden or stale card is
    // left behind for displayPointsListEmpty to work on.
    removeAllArrangedSubviews(*card.contentStackView);
    card.cyclePointsCards.clear();
    card.cyclePoints.clear();
    requestAll();
}

// MARK: factory and coordinator

std::shared_ptr<sdk::ViewController> PointsExtractFactory::make(
    std::shared_ptr<PointsExtractServiceContract> service,
    std::shared_ptr<CurrentRankServiceContract> currentRankService) {
    auto viewModel = std::make_shared<PointsExtractViewModel>(std::move(service), std::move(currentRankService));
    auto controller = std::make_shared<PointsExtractViewController>(viewModel);
    // The controller owns the view model and the view model refers back weakly, so the pair can be
    // freed. Without this link the answers would be counted but nothing displayed.
    viewModel->viewController = controller;
    return controller;
}

std::shared_ptr<sdk::ViewController> PointsExtractFactory::make() {
    return make(std::make_shared<PointsExtractService>(ZKGraphQLClient::shared()),
                std::make_shared<CurrentRankService>(ZKGraphQLClient::shared()));
}

// The root starts as a plain, empty controller, so it is not null before start is called.
PointsExtractCoordinator::PointsExtractCoordinator() : root_(std::make_shared<sdk::ViewController>()) {}

// Replaces the root with a newly built screen on each call; whoever took the earlier root still
// holds the old controller.
void PointsExtractCoordinator::start() { root_ = PointsExtractFactory::make(); }

}  // namespace ZKDevelopment
