// GrowthPathTabBarController.h — the growth path's tab bar: the design system's tab strip across
// the top and the chosen tab's screen below it.
#pragma once

#include <memory>
#include <vector>

#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/NotebookViews.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

enum class TabType { growthPath, pointsExtract, benefits };
std::string tabTitle(TabType type);

class TabItem {
public:
    TabItem(TabType type, std::shared_ptr<Coordinator> coordinator) : type(type), coordinator(std::move(coordinator)) {}
    const TabType type;
    std::shared_ptr<Coordinator> coordinator;
};

using TabDelegate = VizDS::TabDelegate;

// The design system's tab row, each tab's button named for the walk and the tests.
class GrowthTabStrip : public VizDS::Tab {
public:
    explicit GrowthTabStrip(VizDS::AvailableTheme theme) : VizDS::Tab(theme) {}
    void insertTab(const std::string& title);
};

class GrowthPathTabBarController final : public sdk::ViewController, public ViewConfiguration, public TabDelegate {
public:
    explicit GrowthPathTabBarController(std::vector<TabItem> tabItems);

    const std::vector<TabItem> tabItems;
    int selectedIndex = -1;
    const std::shared_ptr<GrowthTabStrip> customTabBar;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    void didChangeSelectedSegmented(int index) override;

private:
    struct DelegateBridge;
    void loadTabBar();
    void switchChild(const std::shared_ptr<sdk::ViewController>& controller);
    void install(const std::shared_ptr<sdk::ViewController>& controller);
    std::shared_ptr<DelegateBridge> bridge_;
};

}  // namespace ZKDevelopment
