// ZVTeamEnvironment.h — what the team area reaches outside itself, wired by the application:
// the analytics events, and the screens of other areas it opens (a person's profile, the
// screens of a menu option).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/ViewController.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov {

struct ZVTeamEnvironment {
    static ZVTeamEnvironment& shared();

    // An analytics event (category, action, label).
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    // The profile of a person ("userCode" for one opened by her code). Without a hook, the
    // scene "ProfileV2"/"ZVProfileV2ContainerViewController" when registered, else a page that
    // names her.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, const std::string& type)> makeProfile;

    // Whether a text is the raw value of a native option, or of a standard web-view option.
    std::function<bool(const std::string&)> isNativeOption;
    std::function<bool(const std::string&)> isStandardWebview;
    // The stored menu's item for an option (its raw text, whether it is native, the link for a
    // web page); nothing when no menu is stored. Without a hook, an item of that option alone.
    std::function<std::shared_ptr<ZVTabMenuItem>(const std::string& option, bool native, const std::string& url)> menuItemFor;
    // A menu item's person: handed to it once she is looked up, read back when its screen is
    // made. Without hooks, the items made here carry her.
    std::function<void(ZVTabMenuItem&, const ZVUser&)> setMenuItemUser;
    std::function<std::optional<ZVUser>(const ZVTabMenuItem&)> menuItemUser;
    // The screen of one tab of a menu item, showing the given person's data. Without a hook (or
    // when it has none), the menu's scene of the tab's option, else the generic error screen.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVTabProtocol&, const std::optional<ZVUser>&)> makeTabScreen;
    // Whether a menu entry admits a person of a profile and role name (one of the entry's
    // profile codes matches them). Without a hook, every entry does.
    std::function<bool(const ZVTabMenuItem&, ZVProfileType profile, const std::string& roleName)> tabMatchesRole;

    bool nativeOption(const std::string& text) const { return isNativeOption && isNativeOption(text); }
    bool standardWebview(const std::string& text) const { return isStandardWebview && isStandardWebview(text); }
    std::shared_ptr<ZVTabMenuItem> menuItem(const std::string& option, bool native, const std::string& url) const;
    void giveUser(ZVTabMenuItem& item, const ZVUser& person) const;
    std::optional<ZVUser> userOf(const ZVTabMenuItem& item) const;
    // The tab's screen for the person its menu item carries (none without one).
    std::shared_ptr<sdk::ViewController> tabScreen(const ZVTabProtocol& tab) const;

    std::shared_ptr<sdk::ViewController> profileScreen(const ZVUser& user, const std::string& type) const;
    void event(const std::string& category, const std::string& action, const std::string& label) const {
        if (sendEvent) sendEvent(category, action, label);
    }
};

}  // namespace Zadovov
