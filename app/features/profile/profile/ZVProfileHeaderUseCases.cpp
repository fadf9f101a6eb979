// ZVProfileHeaderUseCases.cpp — the side menu's user record and the profile header's inputs.
#include "features/profile/profile/ZVProfileHeaderUseCases.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov::profile {

// Gathers what the side menu and the profile header show from a bundle of callables, so the
// session, settings and stored user are read at call time. The two use cases test a callable
// before calling it, and an empty one yields a neutral value instead of a crash. The header is
// built in two steps: execute fetches the growth and keeps it in userGrowth, then
// makeProfileConfiguration reads that field for the level. Asked before a fetch has succeeded, it
// still answers, with an empty level id.
ZVProfileHeaderSources ZVProfileHeaderSources::standard() {
    ZVProfileHeaderSources s;
    s.storedUser = [] { return loadStoredUser(); };
    s.isImpersonated = [] { return ZVService::shared()->isImpersonated(); };
    s.country = [] { return ZVService::shared()->countryId(); };
    s.isEnabledForCurrentCountry = [] { return ZVConfig::shared().isEnabledForCurrentCountry(); };
    s.appVersion = [] { return infoString(InfoKeys::shortVersion).value_or(""); };
    s.userIdLogged = [] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::userIdLogged); };
    return s;
}

std::string profileCode(const std::optional<ZVUser>& user) {
    if (!user) return "";
    // The first fallback gives a user without profile text an empty one to parse, the second turns
    // text that names no role into ZK.
    const auto profile = profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    return std::string(profileType::rawValue(profile));
}

GetProfileUseCase::GetProfileUseCase(ZVProfileHeaderSources sources) : sources_(std::move(sources)) {}

VizMenu::VizMenuUserInfo GetProfileUseCase::execute() {
    VizMenu::VizMenuUserInfo info;
    info.code = profileCode(sources_.storedUser ? sources_.storedUser() : std::nullopt);
    // The only flavour is the main brand; the countries of the remote list get the other look.
    info.flavor = sources_.isEnabledForCurrentCountry && sources_.isEnabledForCurrentCountry() ? VizMenu::Brand::maelis
                                                                                              : VizMenu::Brand::zodod;
    info.country = sources_.country ? sources_.country() : VizCommon::Country::none;
    info.isBlocked = false;
    info.hasDigitalSpace = false;
    info.isImpersonated = sources_.isImpersonated && sources_.isImpersonated();
    info.appVersion = sources_.appVersion ? sources_.appVersion() : std::string();
    return info;
}

GetProfileDataUseCase::GetProfileDataUseCase(std::shared_ptr<GraphQLUserGrowthClientProtocol> growth,
                                             ZVProfileHeaderSources sources)
    : growth_(growth ? std::move(growth)
                     : std::make_shared<GraphQLUserGrowthClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      sources_(std::move(sources)) {}

void GetProfileDataUseCase::execute(std::function<void()> completion) {
    const auto user = sources_.storedUser ? sources_.storedUser() : std::nullopt;
    if (!user) return;
    // The reply may come after the owner has let go of this object: the weak pointer then fails to
    // lock, and neither the field nor the completion is touched. It needs the object to be held by
    // a shared_ptr.
    std::weak_ptr<GetProfileDataUseCase> weak = weak_from_this();
    growth_->fetchUserGrowth(std::to_string(user->code), [weak, completion](Result<UserGrowth> result) {
        auto self = weak.lock();
        if (!self) return;
        // A failed fetch keeps the earlier growth and still runs the completion, so the completion
        // means "answered", not "succeeded".
        if (const auto* growth = result.successValue()) self->userGrowth = *growth;
        if (completion) completion();
    });
}

ZVProfileHeaderConfiguration GetProfileDataUseCase::makeProfileConfiguration() {
    const auto user = sources_.storedUser ? sources_.storedUser() : std::nullopt;
    const bool impersonating = sources_.isImpersonated && sources_.isImpersonated();
    ZVProfileHeaderConfiguration out;
    out.request.code = profileCode(user);
    out.request.flavor = VizProfile::Brand::zodod;
    out.request.country = sources_.country ? sources_.country() : VizCommon::Country::none;
    out.request.canImpersonate = user && user->canImpersonate;
    out.request.isImpersonated = impersonating;
    const bool hasLevel = userGrowth && userGrowth->currentLevel;
    out.request.level = hasLevel ? userGrowth->currentLevel->id : std::string();
    // Without a level the line reads "-", or stays empty while impersonating.
    const std::string levelTitle = hasLevel ? userGrowth->currentLevel->title : (impersonating ? "" : "-");
    out.configuration = VizProfile::ProfileConfiguration(user ? user->name.value_or("") : std::string(), levelTitle);
    if (impersonating) {
        const auto logged = sources_.userIdLogged ? sources_.userIdLogged() : std::nullopt;
        const std::optional<std::string> code = user ? std::optional<std::string>(std::to_string(user->code)) : std::nullopt;
        // Both sides are decimal text, because the logged id is stored as a string: code 123
        // matches "123".
        out.impersonatedMyself = code == logged;
    }
    return out;
}

}  // namespace Zadovov::profile
