// SignOnServices.h — turning what the consultant gives into a session on the main GraphQL
// gateway: the global sign-on token exchange, the sign-on code exchange, the password sign-in
// with its start-up record; the address of the browser sign-on page for a country and which
// countries sign on through the browser at all.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <VizCommon/Country.h>
#include <VizCommon/VizConfigWrapper.h>
#include <VizGraphQLClient/VizGraphQLClientType.h>
#include <sdk/foundation/Result.h>
#include <sdk/graphql/GraphQLResponseParser.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/user/AppStartup.h"
#include "platform/rest/errors/NetworkError.h"

namespace Zadovov {

class ZVServiceProtocol;

// The login settings of the sign-in module.
class LoginSettingsType {
public:
    virtual ~LoginSettingsType() = default;
    virtual VizCommon::VizConfigWrapperType& featureToggle() const = 0;
    virtual const std::vector<VizCommon::Country>& countries() const = 0;
    virtual bool isHelpAvailable() const = 0;
    // The forgot-password page of the stored country in the environment file; nothing without one.
    virtual std::optional<std::string> forgotPasswordURL() const = 0;
};

class ZVLoginSettingsZodod final : public LoginSettingsType {
public:
    // The seven countries of the application, in their order.
    static const std::vector<VizCommon::Country>& defaultCountries();

    explicit ZVLoginSettingsZodod(std::vector<VizCommon::Country> countries = defaultCountries(),
                                  bool isHelpAvailable = true,
                                  std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle = nullptr);
    VizCommon::VizConfigWrapperType& featureToggle() const override;
    const std::vector<VizCommon::Country>& countries() const override { return countries_; }
    bool isHelpAvailable() const override { return isHelpAvailable_; }
    std::optional<std::string> forgotPasswordURL() const override;

    // Where the forgot-password pages come from (the environment file unless set).
    using ForgotPasswordSource = std::function<std::optional<std::string>(VizCommon::Country)>;
    static void setForgotPasswordSource(ForgotPasswordSource source);

private:
    std::vector<VizCommon::Country> countries_;
    bool isHelpAvailable_;
    std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle_;
};

// The names of the property-list keys the sign-on reads.
namespace SignOnKeys {
inline constexpr std::string_view ssoLoginURL = "SSO_LOGIN_URL";
inline constexpr std::string_view ssoLoginAuth = "SSO_LOGIN_AUTH";
inline constexpr std::string_view clientSecret = "VASK_CLIENT_SECRET";
inline constexpr std::string_view cognitoLoginURL = "COGNITO_SSO_LOGIN_URL";
inline constexpr std::string_view cognitoClientID = "COGNITO_SSO_LOGIN_CLIENTID";
inline constexpr std::string_view loginCognito = "app_login_cognito";
inline constexpr std::string_view callbackNotification = "CallbackNotification";
// The user-info entry of the callback notification holding the opened address (a text).
inline constexpr std::string_view callbackURLKey = "url";
}  // namespace SignOnKeys

// The application's sign-on redirect address ("SSO_LOGIN_AUTH"), read once per process.
const std::string& signOnRedirectAddress();
// A text holding a JSON object of Booleans; nothing for anything else.
std::optional<std::map<std::string, bool>> jsonDictionary(std::string_view text);
// "app_login_cognito" of the wrapper, parsed; an empty map when it does not parse.
std::map<std::string, bool> loginCognitoMap(VizCommon::VizConfigWrapperType& wrapper);
// Whether the map holds true under the country's exact two-letter code.
bool isGlobalSignOnCountry(const std::map<std::string, bool>& map, std::optional<VizCommon::Country> country);
// The value of the first entry (in the map's order) whose key, lower-cased, contains the
// country's two-letter code lower-cased; nothing without such an entry or for no country.
std::optional<bool> globalSignOnEntry(const std::map<std::string, bool>& map, std::optional<VizCommon::Country> country);

// The one browser sign-on waiting for its callback: the random `state` it sent, checked when
// the callback arrives. Callbacks without a waiting sign-on or with another state are refused.
class ZVPendingSignOn {
public:
    static ZVPendingSignOn& shared();
    // A fresh random state for a new sign-on; it replaces any earlier one.
    std::string begin();
    // Whether a sign-on is waiting for the callback address's "state"; a match ends it.
    bool accept(const std::string& callbackAddress);
    bool isWaiting() const;
    void cancel();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> state_;
};

// Random texts for the sign-on: a lower-case version-4 UUID, and a state of 32 hex digits.
std::string randomUUIDString();
std::string randomStateString();

class LoginSSOURL {
public:
    explicit LoginSSOURL(std::string company = "zodod", std::string portugueseLanguageSSO = "pt",
                         VizCommon::VizConfigWrapperType* wrapper = nullptr);
    // The sign-on page of a country with `state` appended: the global sign-on page when the
    // country's exact entry in "app_login_cognito" is true, otherwise the identity server's
    // authorisation page; nothing when the country has no entry or the address is not valid.
    std::optional<std::string> ssoURL(std::optional<VizCommon::Country> country, const std::string& state) const;
    std::optional<std::string> globalSignOnURL(std::optional<VizCommon::Country> country, const std::string& state) const;
    std::optional<std::string> authorizationURL(std::optional<VizCommon::Country> country, const std::string& state) const;
    std::string language(VizCommon::Country country) const;

private:
    VizCommon::VizConfigWrapperType& wrapper() const;
    std::string company_;
    std::string portugueseLanguageSSO_;
    VizCommon::VizConfigWrapperType* wrapper_;
};

class SSOConfigType {
public:
    virtual ~SSOConfigType() = default;
    virtual bool isSSOEnabled(std::optional<VizCommon::Country> country) const = 0;
};

class SSOConfig final : public SSOConfigType {
public:
    explicit SSOConfig(std::shared_ptr<LoginSettingsType> settings) : settings_(std::move(settings)) {}
    bool isSSOEnabled(std::optional<VizCommon::Country> country) const override;

private:
    std::shared_ptr<LoginSettingsType> settings_;
};

// The failure of a sign-in: one of the sign-in errors, or the first GraphQL error of an answer.
struct LoginFailure {
    std::variant<NetworkError, sdk::graphql::GraphQLError> error;
    bool isGraphQLError() const { return error.index() == 1; }
    std::string localizedDescription() const;
};
using LoginResult = sdk::Result<std::optional<AppStartup>, LoginFailure>;
using LoginCompletion = std::function<void(LoginResult)>;

class LoginCognitoServiceType {
public:
    virtual ~LoginCognitoServiceType() = default;
    virtual void login(const std::string& ssoToken, LoginCompletion completion) = 0;
};

class LoginServiceType {
public:
    virtual ~LoginServiceType() = default;
    virtual void loginSSO(const std::string& code, const std::string& redirectUri, LoginCompletion completion) = 0;
    virtual void login(const std::string& userId, const std::string& password, LoginCompletion completion) = 0;
};

// The common start of the three exchanges, and what a failed one leaves behind.
class SignOnServiceBase {
public:
    // The tokens of an exchange's answer.
    struct Tokens {
        std::string accessToken, refreshToken;
        std::int64_t expiresIn = 0;
    };

protected:
    SignOnServiceBase(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                      std::shared_ptr<LoginPersistenceManagerType> persistence);
    // Removes "Authorization"; "Country" = the stored country's code.
    void prepareHeaders();
    // A failed sign-in leaves neither tokens nor an "Authorization" header behind.
    void discardSession();
    NetworkError transportError(const sdk::Error& error) const;

    // The tokens of an answer, given its transport error or its login object (null when the
    // answer has none). Without them the session is discarded and the failure comes back.
    sdk::Result<Tokens, LoginFailure> acceptTokens(const sdk::Error* error, const nlohmann::json* login);

    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client_;
    std::shared_ptr<LoginPersistenceManagerType> persistence_;
};

class LoginCognitoService final : public LoginCognitoServiceType,
                                  public SignOnServiceBase,
                                  public std::enable_shared_from_this<LoginCognitoService> {
public:
    explicit LoginCognitoService(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client = nullptr,
                                 std::shared_ptr<LoginPersistenceManagerType> persistence = nullptr);
    void login(const std::string& ssoToken, LoginCompletion completion) override;
};

class LoginService final : public LoginServiceType,
                           public SignOnServiceBase,
                           public std::enable_shared_from_this<LoginService> {
public:
    explicit LoginService(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client = nullptr,
                          std::shared_ptr<LoginPersistenceManagerType> persistence = nullptr);
    void loginSSO(const std::string& code, const std::string& redirectUri, LoginCompletion completion) override;
    void login(const std::string& userId, const std::string& password, LoginCompletion completion) override;

    // The register's lookup of a consultant's person identifier by her code: the completion
    // gets the identifier, or nothing when the register has none or cannot be asked. The code
    // sign-on's answer names the user but not her person, so the sign-on asks the register
    // before it completes; the agreements of the sign-in road need the person. The application
    // sets it at start-up; empty (the default) leaves the person unknown.
    using PersonLookup =
        std::function<void(const std::string& userCode, std::function<void(std::optional<std::string> personId)>)>;
    static void setPersonLookup(PersonLookup lookup);
    static PersonLookup personLookup();
};

// After a sign-in whose answer names the user but not her person: asks the register for the
// person of that code (`LoginService::personLookup`) and stores it under "personId"; `then`
// runs once, on the main queue. Without a lookup or a code, `then` runs at once.
void storeLookedUpPerson(std::shared_ptr<LoginPersistenceManagerType> persistence,
                         const std::optional<std::string>& userCode, std::function<void()> then);
// The same, into the given session storage.
void storeLookedUpPerson(std::shared_ptr<ZVSessionStorage> storage, const std::optional<std::string>& userCode,
                         std::function<void()> then);

// The shared GraphQL client as a shared pointer (for the services' defaults).
std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> sharedGraphQLClient();
// The stored country ("country" upper-cased; none when unknown).
VizCommon::Country storedCountry();

}  // namespace Zadovov
