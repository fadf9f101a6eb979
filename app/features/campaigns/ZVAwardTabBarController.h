// ZVAwardTabBarController.h — the awards area: a row of tabs (campaigns, recognitions and, for
// the countries and profiles the remote configuration names, the highlighted wall) over the
// screen of the chosen tab.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <VizDS/NotebookViews.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

enum class TabItem { highlighted, recognitions, campaigns };
// A new screen of the tab at every call.
std::shared_ptr<ZVViewController> makeViewController(TabItem item);

using TabDelegate = VizDS::TabDelegate;

// The design system's tab row, each tab's button named for the walk and the tests.
class ZVAwardTabStrip final : public VizDS::Tab {
public:
    explicit ZVAwardTabStrip(VizDS::AvailableTheme theme) : VizDS::Tab(theme) {}
    void insertTab(const std::string& title);
};

// Whether the highlighted tab is offered: the country's entry of "app_muro_destacadas" is true
// and "show_destacadas" lists the profile.
bool isHighlightedTabEnabled(const std::map<std::string, bool>& countries, const std::string& countryCode,
                             const std::vector<std::string>& profiles, std::string_view profileKey);

class ZVAwardTabBarController final : public ZVViewController, public TabDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Award";
    ZVAwardTabBarController();

    std::vector<TabItem> tabBarItems;
    int selectedIndex = -1;
    const std::shared_ptr<ZVAwardTabStrip> customTabBar;
    const std::shared_ptr<sdk::View> ContentContainer;
    // The remote values and the user's country and profile; tests replace them.
    std::function<std::string()> countryCode;
    std::function<std::string(const std::string& key)> remoteString;

    void viewDidLoad() override;
    void didChangeSelectedSegmented(int index) override;
    virtual void addHighlightedTabIfEnabled();
    virtual void setupConstraints();
    // The screen of the selected tab, laid over the screens of the tabs chosen before it.
    std::shared_ptr<sdk::ViewController> shownScreen() const { return shown_; }
    int builtScreens() const { return built_; }

private:
    struct Bridge;
    void loadTab(TabItem item);
    std::shared_ptr<Bridge> bridge_;
    std::shared_ptr<sdk::ViewController> shown_;
    int built_ = 0;
};

class ZVHighlightedWallView final : public sdk::View {
public:
    ZVHighlightedWallView();
    std::shared_ptr<VizDS::IconView> awardIcon;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    void addSubviews();
    void layoutSubviews() override;
};

class ZVHighlightedWallViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "";
    void loadView() override;
};

}  // namespace Zadovov
