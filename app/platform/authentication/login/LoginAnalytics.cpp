// LoginAnalytics.cpp — sign-in analytics, texts and the current-user configuration.
#include "platform/authentication/login/LoginAnalytics.h"

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov {

// Supplies the sign-in area's texts and analytics names, and turns a start-up record into the
// application's current user. handleLogin builds the user, wraps it in a ZVStartupUserConfigurator
// and gives that to ZVLoginHandler; the work itself is in CurrentUserConfigurator::configure,
// which reports through hooks. Those hooks are process-wide, so handlers must be set before
// configure runs, and a later sign-in's handlers replace the earlier ones. Texts are looked up in
// the application's tables, then in the area's table for the stored country's language, then in
// Spanish, and finally fall back to the key.
std::string authText(std::string_view key) {
    std::string text = localized(key);
    if (text != key) return text;
    // Asked for as the default value, so a missing entry can be told from a real one. The leading
    // control character keeps it from matching a displayable text.
    static constexpr std::string_view kMissing = "\x01missing";
    const auto bundle = sdk::Bundle::main();
    const auto language = VizCommon::country::language(currentCountry()).value_or("es");
    if (auto folder = bundle.path(language, "lproj")) {
        if (auto languageBundle = sdk::Bundle::atPath(*folder)) {
            auto own = languageBundle->localizedString(key, kMissing, "Authentication");
            if (own != kMissing) return own;
        }
    }
    // Spanish is the second choice: for language "pt" the order is the pt folder, the es folder,
    // then the key.
    if (auto folder = bundle.path("es", "lproj")) {
        if (auto languageBundle = sdk::Bundle::atPath(*folder)) {
            auto own = languageBundle->localizedString(key, kMissing, "Authentication");
            if (own != kMissing) return own;
        }
    }
    return std::string(key);
}

std::string LoginAnalyticsScreen::name() const {
    switch (kind_) {
        case LoginAnalyticsScreenKind::selectCountry: return "Elegir País";
        case LoginAnalyticsScreenKind::login: return "Login";
        case LoginAnalyticsScreenKind::signUp: return "Quiero ser consultor(a)";
        case LoginAnalyticsScreenKind::forgotPassword: return "Olvide mi contraseña";
    }
    return {};
}

// The inverse of name(), found by comparing each kind's name exactly: "Login" is recognised,
// "login" gives nullopt. A new kind has to be added to this list as well as to the switch in
// name().
std::optional<LoginAnalyticsScreen> LoginAnalyticsScreen::fromRawValue(std::string_view raw) {
    for (auto kind : {LoginAnalyticsScreenKind::selectCountry, LoginAnalyticsScreenKind::login,
                      LoginAnalyticsScreenKind::signUp, LoginAnalyticsScreenKind::forgotPassword}) {
        if (LoginAnalyticsScreen(kind).name() == raw) return LoginAnalyticsScreen(kind);
    }
    return std::nullopt;
}

// Returns a reference to a function-local static so that callers can assign the hook. It is empty
// until set, which is why configure tests it before calling.
std::function<void(const ZVUser&)>& CurrentUserConfigurator::onConfigured() {
    static std::function<void(const ZVUser&)> hook;
    return hook;
}
std::function<void(const std::string&)>& CurrentUserConfigurator::onConfigurationFailed() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void CurrentUserConfigurator::configure(const ZVUser& user) {
    // What the configuration and the sign-in's end store (the profile, the structure, the user,
    // the signed-in code, the remembered switch ...) reaches the preferences file in one write.
    sdk::UserDefaults::Batch batch;
    auto& defaults = sdk::UserDefaults::standard();
    // Compared in upper case, so a stored "lider" counts as LIDER and is left as it is. A missing
    // profile becomes an empty string, which matches nothing and leads to the replacement below.
    const std::string stored = uppercased(defaults.string("profile").value_or(""));
    static const char* const profiles[] = {"ZK", "ZKO", "LNN", "LIDER", "SV", "GR", "GV", "DV", "FR", "GN", "GDN", "BM"};
    bool known = false;
    for (const char* p : profiles) known = known || stored == p;
    if (!known) {
        // The record's own profile is used only if it is in the list; no profile, or one such as
        // "XX", is stored as "ZK".
        std::string raw = user.userProfileString.value_or("ZK");
        bool userKnown = false;
        for (const char* p : profiles) userKnown = userKnown || raw == p;
        defaults.set(sdk::PropertyValue(userKnown ? raw : std::string("ZK")), "profile");
        defaults.synchronize();
    }
    // A code that is already stored is kept, whatever structures this record lists.
    if (!defaults.object("commercialStructureCode")) {
        // Her first structure's code; 0 when her record lists none. Only a record that carries no
        // list of structures at all leaves nothing to choose from.
        if (!user.structures) {
            // Leaves before the user is stored, so a failed configuration sets no current user,
            // registers no push and never reaches onConfigured.
            if (auto& failed = onConfigurationFailed()) failed(authText("error_commecialStructure_selection"));
            return;
        }
        const auto* first = user.commercialStructure();
        defaults.set(sdk::PropertyValue(static_cast<long long>(first ? first->code : 0)), "commercialStructureCode");
        defaults.synchronize();
    }
    // The user is stored before the push registration and the success hook, so code run by
    // onConfigured can already read her as the current user.
    storeCurrentUser(user);
    registerPush(user);
    if (auto tracking = ZVScreenTracking::shared()) tracking->sendEvent("User", "Sign in", "");
    if (auto& configured = onConfigured()) configured(user);
}

CurrentUserConfigurator::PushRegistration& CurrentUserConfigurator::pushRegistration() {
    static PushRegistration hook;
    return hook;
}

void CurrentUserConfigurator::registerPush(const ZVUser& user) {
    std::optional<std::string> countryCode;
    if (const auto* country = ZVService::shared()->currentCountry(); country && country->sensediaCountryCode) {
        // The cast to a whole number keeps decimals out of the text: to_string of a floating-point
        // 12 would give "12.000000". Without a country entry or code, the registration still runs
        // with no country code.
        countryCode = std::to_string(static_cast<std::int64_t>(*country->sensediaCountryCode));
    }
    if (auto& registration = pushRegistration()) registration(countryCode, user.code, user.mainEmail);
}

// Writes to the process-wide hooks, not to this object. The success handler is wrapped because the
// hook passes the user and the handler takes nothing; either handler may be empty.
void ZVStartupUserConfigurator::setHandlers(std::function<void(const std::string&)> onFailure, std::function<void()> onSuccess) {
    CurrentUserConfigurator::onConfigurationFailed() = std::move(onFailure);
    CurrentUserConfigurator::onConfigured() = [onSuccess = std::move(onSuccess)](const ZVUser&) {
        if (onSuccess) onSuccess();
    };
}

// The code passed in is ignored: the user held since construction is the one configured.
void ZVStartupUserConfigurator::configure(int64_t) { CurrentUserConfigurator::configure(user_); }

void handleLogin(const AppStartup& appStartup, std::function<void(const std::optional<std::string>&)> completion) {
    ZVUser user = makeUser(appStartup.user);
    // Copied out before the user is moved. Reading user.code in the call below could happen after
    // the move, since the order in which arguments are evaluated is not fixed.
    const auto code = user.code;
    storeKeyboardConsultantCode(code);
    ZVLoginHandler::handleLogin(code, std::make_shared<ZVStartupUserConfigurator>(std::move(user)), std::move(completion));
}

}  // namespace Zadovov
