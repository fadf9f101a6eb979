// ZVHomeUserConfigurator.cpp — the per-sign-in configuration of the stored user values.
#include "features/home/ZVHomeUserConfigurator.h"

#include <cctype>

#include <sdk/foundation/UserDefaults.h>

#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

// Fills in the stored profile and structure code where they are missing, then runs the hooks that
// are set. The defaults are written first, so a hook that reads them finds this user's values. The
// hooks run in a fixed order: current user, push, event, then the configured notice.
void ZVHomeUserConfigurator::configure(const ZVUser& user) {
    auto& defaults = sdk::UserDefaults::standard();
    const auto stored = profileType::fromRawValue([&] {
        std::string text = defaults.string(profileKey).value_or("");
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values, such as accented bytes.
        for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }());
    if (!stored || *stored == ZVProfileType::none) {
        const auto own = user.userProfileString ? profileType::fromRawValue(*user.userProfileString) : std::nullopt;
        // A user whose profile text is absent or unknown is stored as ZK.
        const auto profile = own.value_or(ZVProfileType::ZK);
        defaults.set(sdk::PropertyValue(std::string(profileType::rawValue(profile))), profileKey);
    }

    const auto storedCode = defaults.object(commercialStructureCodeKey);
    if (!storedCode || !storedCode->integerValue()) {
        int64_t code = 0;
        if (user.structures && !user.structures->empty()) {
            code = user.structures->front().code;
        }
        defaults.set(sdk::PropertyValue(code), commercialStructureCodeKey);
    }

    if (setCurrentUser) setCurrentUser(user);
    if (registerPush) registerPush(user);
    if (sendEvent) sendEvent(eventCategory, eventAction);
    if (onUserConfigured) onUserConfigured(user);
}

}  // namespace Zadovov
