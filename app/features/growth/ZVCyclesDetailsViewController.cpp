// ZVCyclesDetailsViewController.cpp — the cycles details' card and previous cycles.
#include "features/growth/ZVCyclesDetailsViewController.h"

#include <sdk/ui/Navigation.h>

#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Stacks the current-cycle card and an optional strip of earlier cycles in a scroll view.
// viewDidLoad builds the hierarchy once from viewModel, growthModuleType and currentTitle, so
// these must be set before the view loads. Frames are assigned later, on each layout pass.
// previousCycles skips the first requirement and takes up to three more: five entries give indexes
// 1 to 3, two entries give index 1 alone.
std::vector<UserGrowthCycleRequirement> ZVCyclesDetailsViewModel::previousCycles() const {
    const auto& all = userGrowth.cyclesRequirements;
    if (all.size() < 2) return {};
    return std::vector<UserGrowthCycleRequirement>(all.begin() + 1, all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(all.size(), 4)));
}

void ZVCyclesDetailsViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = "cyclesDetails.screen";
    setTitle(currentTitle);
    setupScrollView();
    setupCurrentCycle();
    setupPreviousCycles();
}

void ZVCyclesDetailsViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    view()->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVCyclesDetailsViewController::setupScrollView() {
    view()->addSubview(scrollView);
    scrollView->addSubview(contentView);
}

// Without a view model the card is left out, and currentCycle stays null, which the layout code
// checks.
void ZVCyclesDetailsViewController::setupCurrentCycle() {
    if (!viewModel) return;
    currentCycleInformationContainer->setBackgroundColor(sdk::Color::clear());
    contentView->addSubview(currentCycleInformationContainer);
    currentCycle = std::make_shared<ZVCurrentCycleViewController>(viewModel->user, viewModel->userGrowth, growthModuleType);
    // Containment order matters: the child is added first, its view is then inserted, and
    // didMoveToParent closes the transition.
    addChild(currentCycle);
    currentCycleInformationContainer->addSubview(currentCycle->view());
    currentCycle->didMoveToParent(shared_from_this());
}

void ZVCyclesDetailsViewController::setupPreviousCycles() {
    // The strip needs the flag and at least one cycle besides the current one; otherwise its view
    // stays null and takes no space in the layout.
    if (!viewModel || !viewModel->previousCyclesAvailable || viewModel->userGrowth.cyclesRequirements.size() < 2) return;
    const auto& growth = viewModel->userGrowth;
    const auto level = userLevel::fromLevelId(growth.currentLevel ? std::optional<std::string>(growth.currentLevel->id) : std::nullopt);
    auto frame = view()->frame();
    // Before layout the view may have no width yet, so the strip is built with a provisional size;
    // viewDidLayoutSubviews sets the real frame.
    if (frame.width() <= 0) frame = sdk::Rect(0, 0, 390, previousCyclesHeight);
    previousCyclesInformationView = ZVPreviousCyclesInformationView::make(viewModel->previousCycles(), level, growthModuleType, frame);
    addShadow(*previousCyclesInformationView, 5);
    previousCyclesInformationView->setBackgroundColor(sdk::Color::whiteColor());
    contentView->addSubview(previousCyclesInformationView);
}

void ZVCyclesDetailsViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    scrollView->setFrame(sdk::Rect(0, top, bounds.width(), std::max(0.0, bounds.height() - top)));
    currentCycleInformationContainer->setFrame(sdk::Rect(2, 12, bounds.width() - 4, currentCycleHeight));
    if (currentCycle) currentCycle->view()->setFrame(currentCycleInformationContainer->bounds());
    // The running bottom edge decides the scrollable height. The card ends at 12 + 258 = 270; with
    // the strip, it starts at 274, ends at 564, and the content is 580 high including the lower
    // margin of 16.
    double bottom = currentCycleInformationContainer->frame().maxY();
    if (previousCyclesInformationView) {
        previousCyclesInformationView->setFrame(sdk::Rect(16, bottom + 4, bounds.width() - 32, previousCyclesHeight));
        bottom = previousCyclesInformationView->frame().maxY() + 16;
    }
    contentView->setFrame(sdk::Rect(0, 0, bounds.width(), bottom));
    scrollView->setContentSize(sdk::Size{bounds.width(), bottom});
}

}  // namespace Zadovov
