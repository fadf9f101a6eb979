// ZVMenuEnvironment.h — what the menu's screens and actions reach outside their area: the two
// analytics channels, the session's web pages, country code, log-out and user values, the
// secure store's tokens, and the screens other areas own. The application wires the real ones;
// tests install recorders.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/MenuNavigation.h"

namespace sdk {
class NavigationController;
class ViewController;
}  // namespace sdk
namespace Metrivo {
class MetrivoTrackerProtocol;
}

namespace Zadovov {

class ZVMenuItem;

struct ZVMenuEnvironment {
    using Parameters = std::map<std::string, std::string>;
    // The hit-based channel: category, action, label and custom dimensions.
    std::function<void(const std::string& category, const std::string& action, const std::string& label,
                       const Parameters& customDimensions)>
        sendEvent;
    // The named-event channel, its screen views (name, screen class), and the tracker behind it,
    // which the side menu's framework sends its own events through (none: they are not sent).
    std::function<void(const std::string& name, const Parameters& parameters)> logEvent;
    std::function<void(const std::string& name, const std::string& screenClass)> logScreenView;
    std::function<std::shared_ptr<Metrivo::MetrivoTrackerProtocol>()> analyticsTracker;
    // The session's country code ("AR", "MY", ...).
    std::function<std::string()> countryCodeISO;
    // Fills a page template with the user's values; the completion gets the address or an error.
    std::function<void(const std::optional<std::string>& templateText,
                       std::function<void(std::optional<std::string> url, std::optional<std::string> error)>)>
        openWebPage;
    std::function<void()> logout;
    std::function<Parameters()> userParameters;
    std::function<bool()> isImpersonated;
    // A token of the secure credential store (never the preferences).
    std::function<std::optional<std::string>(std::string_view key)> secureToken;
    // A screen another area registered for an option key ("duridi", "posteos", "coResponsible",
    // "trainingAuthentication", "showcase", ...); nothing while that area is not there.
    std::function<std::shared_ptr<sdk::ViewController>(std::string_view key, const std::shared_ptr<ZVMenuItem>& item)>
        screenFor;
    // A screen that takes over the tap's performance action and leaves it itself (the training
    // access, "trainingAuthentication"); nothing while its area is not there.
    std::function<std::shared_ptr<sdk::ViewController>(std::string_view key, const std::shared_ptr<ZVMenuItem>& item,
                                                       const std::optional<ZVMonitoringEvent>& action)>
        screenKeepingAction;

    // The menu's impersonation entries and the profile header's buttons, the authentication area's
    // actions on the menu's navigation controller: act as a consultant (or change her), asking
    // for her code, with whether she acts as one now; and go back to the leader's own profile.
    std::function<void(const std::shared_ptr<sdk::NavigationController>& navigation, bool isImpersonated)> impersonate;
    std::function<void(const std::shared_ptr<sdk::NavigationController>& navigation)> leaveImpersonation;

    // Opens a web page that needs the portal's own sign-on first (identifier, title, address)
    // on the navigation controller; false when the page does not need it and opens as any other.
    std::function<bool(const std::string& id, const std::string& title, const std::string& address,
                       const std::shared_ptr<sdk::NavigationController>& navigation, bool animated)>
        openWithBackgroundSignOn;

    static ZVMenuEnvironment& shared();
};

// The stored country ("country", upper-cased); none when absent or unknown.
ZVCountryType menuCountry();
// The country's text for `key`, or `fallback` when no table has it.
std::string menuText(std::string_view key, std::string_view fallback);

}  // namespace Zadovov
