// ZVMenuSelection.h — what a picked menu entry becomes: the screen class that shows each option,
// the co-responsible switch, and the selection router every classic-menu entry goes through.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/menu/ZVMenuItem.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/MenuNavigation.h"

namespace VizCommon {
class VizConfigWrapperType;
}

namespace sdk {
class ViewController;
}

namespace Zadovov {

class ZVViewController;

// The in-app browser with the page the session built, or the network-error alert without one.
inline constexpr std::string_view webPageIdentifier = "menu.webPage";
void presentMenuWebPage(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
                        std::weak_ptr<sdk::ViewController> presenter, bool animated);

// The screen class that shows an option, and the storyboard it comes from (none: built in code).
struct ZVOptionScreen {
    std::string_view className;
    std::optional<std::string_view> storyboard;
    bool operator==(const ZVOptionScreen&) const = default;
};
ZVOptionScreen optionScreen(const ZVOptionType& option);

// The remote "coresponsible" value.
struct ZVCoResponsibleConfig {
    static constexpr std::string_view key = "coresponsible";
    bool enable = false;
    std::vector<std::string> profiles;
};
void from_json(const nlohmann::json& json, ZVCoResponsibleConfig& value);

// Whether the indicators entry opens the co-responsible screen for the stored user.
bool isCoResponsibleEnabled(VizCommon::VizConfigWrapperType* config = nullptr);

// The road a selection took.
enum class ZVMenuRoute {
    catalogBrowser, webPage, trainingAuthentication, digitalMagazine, coResponsible, sellingContent,
    impersonateAlert, logoutAlert, menuItem
};

// Carries out a road (the application's screens; tests replace it and count).
class ZVMenuRoutePerformer {
public:
    virtual ~ZVMenuRoutePerformer() = default;
    // `action` is the tap's performance action, for a road whose screen keeps it.
    virtual void perform(ZVMenuRoute route, const std::shared_ptr<ZVMenuItem>& item, bool animated,
                         const std::shared_ptr<ZVViewController>& presenter,
                         const std::optional<ZVMonitoringEvent>& action = std::nullopt);
    static std::shared_ptr<ZVMenuRoutePerformer> standard();
};

// Records the selection, applies the special cases and opens the entry; returns the road taken.
ZVMenuRoute selectMenuItem(const std::shared_ptr<ZVMenuItem>& item, bool animated,
                           const std::shared_ptr<ZVViewController>& presenter,
                           std::shared_ptr<ZVMenuRoutePerformer> performer = nullptr,
                           VizCommon::VizConfigWrapperType* config = nullptr);

// How the base screen opens the menu's entries: an option carries itself out in place (home,
// report, the companion application, web options) or the entry opens as its tabs container, kept
// to the indicators and the comparison while a co-responsible person is chosen; a tab whose
// screen another area opens by the option's key gets that screen.
void registerMenuItemOpening();
// A tabs container over the entry and its sub-items, its pages made as the menu makes them.
std::shared_ptr<ZVContainerViewController> makeMenuItemContainer(const std::shared_ptr<ZVMenuItem>& item);
// The digital magazine's menu item: "magazine_digital", "Revistas Zodod", the Peruvian
// magazine's page, order 7, for every role, opening the native magazine option.
std::shared_ptr<ZVMenuItem> digitalMagazineMenuItem();

}  // namespace Zadovov
