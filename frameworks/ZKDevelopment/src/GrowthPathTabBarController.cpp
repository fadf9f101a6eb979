// GrowthPathTabBarController.cpp — the growth path's tab bar and its factory.
#include "GrowthPathTabBarController.h"

#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "BenefitsTutorial.h"
#include "GrowthPathHomeViewController.h"
#include "Localized.h"
#include "PointsExtractViewController.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;

// Builds the growth path's tabs from the configured features and shows the chosen tab's screen
// below a strip. The factory starts a coordinator for each enabled tab and passes them to the
// controller, which adds one strip button per item in the same order, so a strip index is also an
// index into the items. Taps come back through a weak forwarder to the selection method, which
// swaps the child screen. The benefits coordinator can also ask for a swap through a callback. The
// strip must be in the view before a child is installed, because the child's top is pinned to it.
std::string tabTitle(TabType type) {
    switch (type) {
        case TabType::growthPath: return localized("growthPath.tab.title", "Camino de Crecimiento");
        case TabType::pointsExtract: return localized("pointsExtract.tab.title", "Extracto");
        case TabType::benefits: return localized("benefits.tab.title", "Beneficios");
    }
    return {};
}

void GrowthTabStrip::insertTab(const std::string& title) {
    VizDS::Tab::insertTab(title);
    // The base call must run first, since it adds the button that back() then names. The number is
    // zero-based: the first tab becomes "growthPath.tab.0".
    buttons().back()->accessibilityIdentifier = "growthPath.tab." + std::to_string(buttons().size() - 1);
}

// The strip holds its delegate weakly; the controller lends it this small forwarder.
struct GrowthPathTabBarController::DelegateBridge final : TabDelegate {
    std::weak_ptr<sdk::ViewController> owner;
    void didChangeSelectedSegmented(int index) override {
        if (auto c = std::static_pointer_cast<GrowthPathTabBarController>(owner.lock())) c->didChangeSelectedSegmented(index);
    }
};

GrowthPathTabBarController::GrowthPathTabBarController(std::vector<TabItem> items)
    : tabItems(std::move(items)),
      customTabBar(std::make_shared<GrowthTabStrip>(*VizDS::availableThemeFromRawValue(ds::kTheme))),
      bridge_(std::make_shared<DelegateBridge>()) {
    customTabBar->configure(ZKDevelopmentConfig::shared().features.isScrollableTab ? GrowthTabStrip::Position::scrollable
                                                                                   : GrowthTabStrip::Position::fixed);
    customTabBar->translatesAutoresizingMaskIntoConstraints = false;
}

void GrowthPathTabBarController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // The owner is set here because weak_from_this() is still empty inside the constructor, before
    // a shared_ptr owns the controller.
    bridge_->owner = weak_from_this();
    customTabBar->delegate = bridge_;
    setup();
}

void GrowthPathTabBarController::buildViewHierarchy() { view()->addSubview(customTabBar); }

void GrowthPathTabBarController::setupConstraints() {
    auto root = view();
    activate({customTabBar->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
              customTabBar->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
              customTabBar->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
              customTabBar->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::medium)});
}

void GrowthPathTabBarController::configureViews() {
    view()->setBackgroundColor(C::background());
    loadTabBar();
    // selectedIndex starts at -1, so index 0 counts as a change and the first tab's screen is
    // installed.
    didChangeSelectedSegmented(0);
    ds::applyElevation(*customTabBar, 1);
}

void GrowthPathTabBarController::loadTabBar() {
    for (const auto& item : tabItems) {
        customTabBar->insertTab(tabTitle(item.type));
        if (auto benefits = std::dynamic_pointer_cast<BenefitsCoordinator>(item.coordinator)) {
            std::weak_ptr<sdk::ViewController> weakSelf = weak_from_this();
            // The callback is stored on the coordinator itself, so a strong capture would make it
            // keep itself alive.
            std::weak_ptr<BenefitsCoordinator> weakCoordinator = benefits;
            benefits->goToHomeCompletion = [weakSelf, weakCoordinator] {
                auto self = std::static_pointer_cast<GrowthPathTabBarController>(weakSelf.lock());
                auto coordinator = weakCoordinator.lock();
                // This swaps the screen directly and leaves selectedIndex alone; going through the
                // selection method would return early while the benefits tab is the selected one.
                if (self && coordinator) self->switchChild(coordinator->rootViewController());
            };
        }
    }
}

void GrowthPathTabBarController::didChangeSelectedSegmented(int index) {
    if (index == selectedIndex) return;
    // With no tabs, index 0 is already out of range, so the first load leaves the area below the
    // strip empty.
    if (index < 0 || index >= static_cast<int>(tabItems.size())) return;
    // Stored before the strip is told, so if selectTab reports the same index back, the equality
    // check ends the call.
    selectedIndex = index;
    customTabBar->selectTab(index);
    switchChild(tabItems[static_cast<std::size_t>(index)].coordinator->rootViewController());
}

void GrowthPathTabBarController::switchChild(const std::shared_ptr<sdk::ViewController>& controller) {
    if (!children().empty()) {
        auto last = children().back();
        if (last->parent()) {
            // Removal runs in containment order: announce the move to no parent, take the view
            // out, then drop the child. install mirrors it by adding the child first and
            // confirming the move last.
            last->willMoveToParent(nullptr);
            last->view()->removeFromSuperview();
            last->removeFromParent();
        }
    }
    install(controller);
}

void GrowthPathTabBarController::install(const std::shared_ptr<sdk::ViewController>& controller) {
    auto self = shared_from_this();
    addChild(controller);
    auto child = controller->view();
    child->translatesAutoresizingMaskIntoConstraints = false;
    auto root = view();
    root->addSubview(child);
    activate({child->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
              child->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
              child->topAnchor().constraintEqualTo(customTabBar->bottomAnchor(), 4),
              child->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
    // The child's view was added after the strip and would otherwise lie above it, where it could
    // cover the strip's shadow.
    root->bringSubviewToFront(customTabBar);
    controller->didMoveToParent(self);
}

// MARK: factory

std::shared_ptr<sdk::ViewController> GrowthPathTabFactory::make() {
    const auto& tabs = ZKDevelopmentConfig::shared().features.tabs;
    // Tabs are tested one by one, so their order on screen is fixed by the checks below, and a tab
    // listed twice in the configuration still appears once.
    auto has = [&](Features::GrowthTab t) { return std::find(tabs.begin(), tabs.end(), t) != tabs.end(); };
    std::vector<TabItem> items;
    if (has(Features::GrowthTab::growthPlan)) {
        auto c = std::make_shared<GrowthPathHomeCoordinator>();
        c->start();
        items.emplace_back(TabType::growthPath, c);
    }
    if (has(Features::GrowthTab::extract)) {
        auto c = std::make_shared<PointsExtractCoordinator>();
        c->start();
        items.emplace_back(TabType::pointsExtract, c);
    }
    if (has(Features::GrowthTab::benefits)) {
        auto c = std::make_shared<BenefitsCoordinator>(std::make_shared<BenefitsTutorialService>());
        c->start();
        items.emplace_back(TabType::benefits, c);
    }
    return std::make_shared<GrowthPathTabBarController>(std::move(items));
}

}  // namespace ZKDevelopment
