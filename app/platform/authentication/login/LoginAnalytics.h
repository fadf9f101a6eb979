// LoginAnalytics.h — the screens and events of the sign-in screens, the texts of the sign-in
// area, and the configuration that makes a signed-in user the application's current user.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VizCommon/VizAnalyticsManager.h>

#include "platform/authentication/user/AppStartup.h"
#include "platform/graphql/clients/ZVLoginHandler.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// A text of the sign-in area for the stored country: the application's tables first, then the
// area's own table "Authentication"; the key itself when neither has it.
std::string authText(std::string_view key);

enum class LoginAnalyticsScreenKind { selectCountry, login, signUp, forgotPassword };

class LoginAnalyticsScreen final : public VizCommon::VizAnalyticsScreenType {
public:
    explicit LoginAnalyticsScreen(LoginAnalyticsScreenKind kind) : kind_(kind) {}
    // "Elegir País", "Login", "Quiero ser consultor(a)", "Olvide mi contraseña".
    std::string name() const override;
    static std::optional<LoginAnalyticsScreen> fromRawValue(std::string_view raw);
    LoginAnalyticsScreenKind kind() const { return kind_; }

private:
    LoginAnalyticsScreenKind kind_;
};

class LoginAnalyticsEvent final : public VizCommon::VizAnalyticsEventType {
public:
    static LoginAnalyticsEvent countrySelection(std::string country) { return LoginAnalyticsEvent(std::move(country)); }
    static LoginAnalyticsEvent forgotPassword() { return LoginAnalyticsEvent(std::nullopt); }
    std::string category() const override { return country_ ? "Country" : "User"; }
    std::string action() const override { return country_ ? "Select" : "Forgot password"; }
    std::optional<std::string> label() const override { return country_; }
    bool operator==(const LoginAnalyticsEvent&) const = default;

private:
    explicit LoginAnalyticsEvent(std::optional<std::string> country) : country_(std::move(country)) {}
    std::optional<std::string> country_;
};

class CurrentUserConfigurator {
public:
    // Set by each sign-in road before it configures.
    static std::function<void(const ZVUser&)>& onConfigured();
    static std::function<void(const std::string&)>& onConfigurationFailed();

    // The shared push controller's registration of a user: the country code, her code and her
    // main e-mail (the integrations area installs it).
    using PushRegistration = std::function<void(const std::optional<std::string>& countryCode, std::int64_t userCode,
                                                const std::optional<std::string>& email)>;
    static PushRegistration& pushRegistration();

    // Completes the stored profile ("ZK" when the record names none) and commercial-structure
    // code (0 for a record whose list of structures is empty), stores the user as the current
    // one, registers her for pushes, records the sign-in and calls onConfigured. A record with no
    // list of structures while none is stored ends with onConfigurationFailed.
    static void configure(const ZVUser& user);
    // Registers the user with the push controller, with the stored country's gateway code
    // ("sensediaCountryCode" of its entry in the environment file) as text.
    static void registerPush(const ZVUser& user);
};

// The login handler's configurator for one start-up record: its user is the one configured.
class ZVStartupUserConfigurator final : public CurrentUserConfiguratorType {
public:
    explicit ZVStartupUserConfigurator(ZVUser user) : user_(std::move(user)) {}
    void setHandlers(std::function<void(const std::string&)> onFailure, std::function<void()> onSuccess) override;
    void configure(int64_t userCode) override;

private:
    ZVUser user_;
};

// The last step of a sign-in by code and password: the start-up record's user becomes the
// current user; the completion gets nothing or the failure text.
void handleLogin(const AppStartup& appStartup, std::function<void(const std::optional<std::string>&)> completion);

}  // namespace Zadovov
