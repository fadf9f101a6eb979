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

class TabDelegate {
public:
    virtual ~TabDelegate() = default;
    virtual void didChangeSelectedSegmented(int index) = 0;
};

// The design system's tab strip with the delegate it tells of the user's choice.
// The design system's tab row drawn as one button a tab, the chosen one marked by a bar under
// its title: in the fixed arrangement the tabs share the width, in the scrollable one each is
// as wide as its title and they line up from the leading edge.
class GrowthTabStrip : public VizDS::Tab {
public:
    enum class Position { fixed, scrollable };
    explicit GrowthTabStrip(VizDS::AvailableTheme theme);
    void configure(Position position);
    Position position() const { return position_; }
    std::weak_ptr<TabDelegate> delegate;
    void insertTab(const std::string& title);
    void selectTab(int index);
    // A user's tap on a tab.
    void choose(int index);
    const std::vector<std::shared_ptr<sdk::Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<sdk::View>& indicator() const { return indicator_; }
    void layoutSubviews() override;

private:
    Position position_ = Position::fixed;
    std::vector<std::shared_ptr<sdk::Button>> buttons_;
    std::shared_ptr<sdk::View> indicator_;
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
