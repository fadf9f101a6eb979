// ZVTeamEnvironment.h — what the team area reaches outside itself, wired by the application:
// the analytics events, and the screens of other areas it opens (a person's profile, the
// screens of a menu option).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/ViewController.h>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

struct ZVTeamEnvironment {
    static ZVTeamEnvironment& shared();

    // An analytics event (category, action, label).
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    // The profile of a person ("userCode" for one opened by her code). Without a hook, the
    // scene "ProfileV2"/"ZVProfileV2ContainerViewController" when registered, else a page that
    // names her.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, const std::string& type)> makeProfile;

    std::shared_ptr<sdk::ViewController> profileScreen(const ZVUser& user, const std::string& type) const;
    void event(const std::string& category, const std::string& action, const std::string& label) const {
        if (sendEvent) sendEvent(category, action, label);
    }
};

}  // namespace Zadovov
