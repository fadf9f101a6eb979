// ZVHomeUserConfigurator.h — brings the stored profile and commercial structure, the session's
// current user, the push registration and the sign-in event in line with a signed-in user.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

class ZVHomeUserConfigurator {
public:
    static constexpr std::string_view profileKey = "profile";
    static constexpr std::string_view commercialStructureCodeKey = "commercialStructureCode";
    static constexpr std::string_view structureErrorKey = "error_commecialStructure_selection";
    static constexpr std::string_view eventCategory = "User";
    static constexpr std::string_view eventAction = "Sign in";

    // A profile or structure already stored stays (a structure she picked later is kept); only
    // missing ones are filled from the user. Signing out clears both, so the next consultant to
    // sign in starts from her own.
    static void configure(const ZVUser& user);

    // The steps outside this area, set by the application.
    static inline std::function<void(const ZVUser&)> setCurrentUser;
    static inline std::function<void(const ZVUser&)> registerPush;
    static inline std::function<void(std::string_view category, std::string_view action)> sendEvent;
    static inline std::function<void(const ZVUser&)> onUserConfigured;
    static inline std::function<void(const std::string&)> onStructureError;
};

}  // namespace Zadovov
