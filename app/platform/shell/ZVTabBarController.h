// ZVTabBarController.h — the home's tab bar: drops the shareables tab, guarantees the home tab,
// puts the selling framework's home in the selling tab, drops the profile tab under the new
// side menu, blocks re-selecting the fourth tab and records each tab the user picks; and the
// items of the award tab bar.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <Metrivo/Metrivo.h>

#include "platform/shell/MetrivoProtocol.h"
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov {

// The analytics tags of the screens the tab bar tells apart.
enum class ZVTabTag { profile, home, orders, conversation, more, posteos };

// The kinds of tab root screens the tab bar adjusts.
enum class ZVTabRootKind { home, selling, shareables };

// A screen that is one of those roots says which (the areas' screens adopt it).
class ZVTabRootKindProviding {
public:
    virtual ~ZVTabRootKindProviding() = default;
    virtual ZVTabRootKind tabRootKind() const = 0;
};

// What the areas above the shell tell the tab bar; every member is optional.
struct ZVTabBarEnvironment {
    // The kind of a tab's first screen (default: what the screen says of itself).
    std::function<std::optional<ZVTabRootKind>(const sdk::ViewController&)> rootKind;
    // The analytics tag of a tab's first screen when it is a base screen with one (default: none).
    std::function<std::optional<ZVTabTag>(const sdk::ViewController&)> tagType;
    // The selling framework's home screen (default: none, the selling tab is left as it is).
    std::function<std::shared_ptr<sdk::ViewController>()> makeSellingHome;
    // What the selling home reads before it can be made (its fonts, the consultant's settings),
    // as the tab bar appears; it gives the maker of the home from what it read (default: nothing
    // to read; none given: makeSellingHome makes the home).
    std::function<std::function<std::shared_ptr<sdk::ViewController>()>()> prepareSellingHome;
    // Whether the new side menu is on for the stored user (default: the remote switch
    // "app_new_menu_zorudede" lists the stored profile for the stored country).
    std::function<bool()> isNewMenuEnabled;
};

void setTabBarEnvironment(ZVTabBarEnvironment environment);
ZVTabBarEnvironment tabBarEnvironment();

class ZVTabBarController : public sdk::TabBarController, public sdk::TabBarControllerDelegate {
public:
    static constexpr std::string_view homeViewControllerIdentifier = "ZVHomeViewController";
    static constexpr std::string_view homeTitle = "Home";
    static constexpr std::string_view homeImage = "ic-tabBar-home";
    static constexpr std::string_view sellingTitleKey = "tab_bar.posteos";
    static constexpr std::string_view sellingImage = "ic-shareable-grey";
    static constexpr std::size_t blockedReselectionIndex = 3;

    ZVTabBarController();
    ZVTabBarController(std::shared_ptr<ZVServiceProtocol> serviceConfig,
                       std::shared_ptr<MetrivoProtocol> metrivo, ZVTabBarEnvironment environment);
    ~ZVTabBarController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool shouldSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& controller) override;
    void didSelect(sdk::TabBarController&, const std::shared_ptr<sdk::ViewController>& controller) override;

    void configureTabs();
    void ensureHomeTab();
    // Puts the selling home in the selling tab's place: made by `make` when given, else by the
    // environment's makeSellingHome.
    void replaceSellingTab(const std::function<std::shared_ptr<sdk::ViewController>()>& make = nullptr);
    void removeProfileTab();
    void trackTabSelection(const std::shared_ptr<sdk::ViewController>& controller);

    const std::shared_ptr<ZVServiceProtocol>& serviceConfig() const { return serviceConfig_; }

private:
    std::optional<ZVTabRootKind> kindOfFirstScreen(const std::shared_ptr<sdk::ViewController>& tab) const;
    std::optional<ZVTabTag> tagOfFirstScreen(const std::shared_ptr<sdk::ViewController>& tab) const;
    bool newMenuEnabled() const;

    std::shared_ptr<ZVServiceProtocol> serviceConfig_;
    std::shared_ptr<MetrivoProtocol> metrivo_;
    ZVTabBarEnvironment environment_;
};

// The title of the selling tab for the stored country.
std::string sellingTabTitle();

// The tabs of the award tab bar.
enum class TabItem { highlighted, recognitions, campaigns };

namespace tabItem {
std::string_view rawValue(TabItem item);
std::optional<TabItem> fromRawValue(std::string_view raw);
// The screen of the tab: the highlighted wall is built in code by its area (registered with
// setHighlightedWallFactory); the others come from the storyboards "Recognitions" and
// "Campaigns"; `prepare` (when set) readies a base screen (its view model, no completion).
std::shared_ptr<sdk::ViewController> makeViewController(TabItem item);
void setHighlightedWallFactory(std::function<std::shared_ptr<sdk::ViewController>()> factory);
void setScreenPreparation(std::function<void(sdk::ViewController&)> prepare);
}  // namespace tabItem

// Registers the tab bar as the home root ("ZVHomeNavigationController" of "Main") unless an
// area registered its own.
void registerTabBarScene(std::function<std::vector<std::shared_ptr<sdk::ViewController>>()> storyboardTabs);

}  // namespace Zadovov
