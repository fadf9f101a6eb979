// SignOnServices.cpp — the sign-on exchanges, the sign-on page addresses and the browser switch.
#include "platform/authentication/login/SignOnServices.h"

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/graphql/GraphQLClientError.h>

#include "platform/rest/clients/ZVCommercialAuthorization.h"
#include <sdk/net/URL.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/graphql/catalogue/AppStartupOperation.h"
#include "platform/graphql/catalogue/LoginLogoutOperations.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/uikit/Localization.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

using VizCommon::Country;
using Json = nlohmann::json;

// --- Settings -------------------------------------------------------------------------------

namespace {
// Guards the source returned by forgotSource(); the setter and forgotPasswordURL() both take it,
// so a source can be replaced while another thread asks for the address.
std::mutex gForgotMutex;
// Built on first use, so it exists even if a source is installed during static initialisation. The
// reference is to be used only with gForgotMutex held.
ZVLoginSettingsZodod::ForgotPasswordSource& forgotSource() {
    static ZVLoginSettingsZodod::ForgotPasswordSource source;
    return source;
}
// Plays the same part for the person lookup: setPersonLookup() and personLookup() hold it while
// they write or copy the function.
std::mutex gPersonLookupMutex;
LoginService::PersonLookup& gPersonLookup() {
    static LoginService::PersonLookup lookup;
    return lookup;
}
}  // namespace

// The list lives as long as the process, so callers may keep the reference. Brazil and
// Country::none are not in it, though the switches further down handle both.
const std::vector<Country>& ZVLoginSettingsZodod::defaultCountries() {
    static const std::vector<Country> countries{Country::argentina, Country::chile,    Country::colombia, Country::peru,
                                                Country::mexico,    Country::malaysia, Country::ecuador};
    return countries;
}

// A null featureToggle is accepted and stays null here; featureToggle() picks the shared wrapper
// at each call instead.
ZVLoginSettingsZodod::ZVLoginSettingsZodod(std::vector<Country> countries, bool isHelpAvailable,
                                           std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle)
    : countries_(std::move(countries)), isHelpAvailable_(isHelpAvailable), featureToggle_(std::move(featureToggle)) {}

VizCommon::VizConfigWrapperType& ZVLoginSettingsZodod::featureToggle() const {
    if (featureToggle_) return *featureToggle_;
    return VizCommon::VizConfigWrapper::shared();
}

// An installed source has the last word: when it answers with no address, the environment
// configuration is not asked as well.
std::optional<std::string> ZVLoginSettingsZodod::forgotPasswordURL() const {
    ForgotPasswordSource source;
    {
        // The source is copied under the lock and called after it is released. Called inside, a
        // source that itself installs another would lock the same non-recursive mutex twice.
        std::lock_guard lock(gForgotMutex);
        source = forgotSource();
    }
    if (source) return source(storedCountry());
    // The stored country's entry of the environment configuration.
    const auto& environment = ZVModelEnvironment::shared();
    const auto* entry = environment ? environment->currentCountry() : nullptr;
    // Without an environment or an entry for the stored country there is simply no address, which
    // callers must be ready for.
    return entry ? entry->urlForgotPassword : std::nullopt;
}

// Installing an empty source brings back the lookup in the environment configuration.
void ZVLoginSettingsZodod::setForgotPasswordSource(ForgotPasswordSource source) {
    std::lock_guard lock(gForgotMutex);
    forgotSource() = std::move(source);
}

// --- Shared readings ------------------------------------------------------------------------

std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> sharedGraphQLClient() {
    return VizGraphQLClient::VizGraphQLClient::shared();
}

// Read afresh from the defaults at each call, so a newly chosen country counts at once. The text
// is upper-cased before matching, which makes a stored "pe" equal to "PE"; text that matches no
// country gives Country::none.
Country storedCountry() {
    auto text = sdk::UserDefaults::standard().string("country").value_or("");
    return VizCommon::country::fromRawValue(uppercased(text)).value_or(Country::none);
}

// Read once and kept for the life of the process. Both sign-on page addresses use this one value.
const std::string& signOnRedirectAddress() {
    static const std::string address = ZVRestSettings::infoString(SignOnKeys::ssoLoginAuth);
    return address;
}

// All or nothing: {"a":true,"b":false} gives two entries, while {"a":true,"b":"yes"} gives no map
// at all because one value is not a boolean. An empty object is still a valid, empty map.
std::optional<std::map<std::string, bool>> jsonDictionary(std::string_view text) {
    auto json = sdk::json::parseOrDiscarded(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, bool> out;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_boolean()) return std::nullopt;
        out[key] = value.get<bool>();
    }
    return out;
}

// Unreadable settings turn into an empty map here, so every country then counts as switched off.
// ssoURL() calls jsonDictionary() directly and stops when the text cannot be read.
std::map<std::string, bool> loginCognitoMap(VizCommon::VizConfigWrapperType& wrapper) {
    return jsonDictionary(wrapper.stringValue(std::string(SignOnKeys::loginCognito), "")).value_or(std::map<std::string, bool>{});
}

// The key must equal the country's abbreviation exactly, case included. A missing country,
// Country::none and an absent key all answer false, the same as an entry set to false.
bool isGlobalSignOnCountry(const std::map<std::string, bool>& map, std::optional<Country> country) {
    if (!country || *country == Country::none) return false;
    auto it = map.find(std::string(VizCommon::country::abbreviation(*country)));
    return it != map.end() && it->second;
}

// Keeps "no entry" apart from "entry set to false", which ssoURL() needs: the first yields no
// address, the second the authorization page.
std::optional<bool> globalSignOnEntry(const std::map<std::string, bool>& map, std::optional<Country> country) {
    if (!country || *country == Country::none) return std::nullopt;
    // No country has no code, and an empty code would be found in every key.
    const std::string code = sdk::ascii::lowercased(VizCommon::country::abbreviation(*country));
    if (code.empty()) return std::nullopt;
    // Case is ignored and the code may sit anywhere in the key. Keys are visited in the map's byte
    // order and the first hit wins: for code "mx", with "MX_new" false and "mx" true, the
    // upper-case key sorts first and the answer is false.
    for (const auto& [key, value] : map) {
        if (sdk::ascii::lowercased(key).find(code) != std::string::npos) return value;
    }
    return std::nullopt;
}

// --- Pending sign-on ------------------------------------------------------------------------

namespace {
std::string randomHex(std::size_t bytes) {
    std::random_device device;
    std::uniform_int_distribution<int> byte(0, 255);
    std::string out;
    // Room for two hex digits and the terminating zero that snprintf writes. The zero padding
    // keeps each byte at two characters, 10 becoming "0a", so the result is exactly twice `bytes`
    // long.
    char buffer[3];
    for (std::size_t i = 0; i < bytes; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02x", byte(device));
        out += buffer;
    }
    return out;
}
}  // namespace

// Sixteen bytes give 32 hex characters, which need no escaping in a query.
std::string randomStateString() { return randomHex(16); }

// Shapes 32 random hex digits into a version 4 UUID of 36 characters, in groups of 8, 4, 4, 4 and
// 12.
std::string randomUUIDString() {
    std::string hex = randomHex(16);
    // The version digit, first of the third group. It and the variant digit are set by position in
    // the undivided string, so both must be written before the dashes go in.
    hex[12] = '4';
    const char variant[] = "89ab";
    // The first digit of the fourth group has to be 8, 9, a or b. The random digit's character
    // code selects one: 'f' is 102, 102 % 4 is 2, giving 'a'.
    hex[16] = variant[static_cast<unsigned char>(hex[16]) % 4];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

ZVPendingSignOn& ZVPendingSignOn::shared() {
    static ZVPendingSignOn pending;
    return pending;
}

// Starts a sign-on and returns the state to put into the page address. At most one is pending: a
// second call replaces the first state, and a callback carrying the older one is then refused.
std::string ZVPendingSignOn::begin() {
    std::lock_guard lock(mutex_);
    state_ = randomStateString();
    return *state_;
}

// Tells whether a callback belongs to the pending sign-on. A match uses the state up, so the same
// address is accepted once; a mismatch leaves it in place, so a stray callback does not end the
// sign-on still under way.
bool ZVPendingSignOn::accept(const std::string& callbackAddress) {
    auto components = sdk::URLComponents::fromString(callbackAddress);
    std::optional<std::string> state;
    if (components) {
        if (auto items = components->queryItems()) {
            for (const auto& item : *items) {
                if (item.name == "state") {
                    state = item.value;
                    // Only the first "state" item counts; later ones with the same name are
                    // ignored.
                    break;
                }
            }
        }
    }
    // The address is parsed before locking, since that touches no shared state. The comparison and
    // the reset share one lock, so two callbacks arriving together cannot both be accepted.
    std::lock_guard lock(mutex_);
    if (!state_ || !state || *state != *state_) return false;
    state_.reset();
    return true;
}

// A momentary answer: another thread may begin, accept or cancel right after the lock is released.
bool ZVPendingSignOn::isWaiting() const {
    std::lock_guard lock(mutex_);
    return state_.has_value();
}

// Until the next begin(), accept() refuses every callback. Calling it with nothing pending changes
// nothing.
void ZVPendingSignOn::cancel() {
    std::lock_guard lock(mutex_);
    state_.reset();
}

// --- Sign-on page addresses -----------------------------------------------------------------

namespace {
// A value put into a query: everything but the unreserved characters is percent-encoded, so a
// value holding "&", "=", "#" or "?" (a redirect address with its own query) reaches the page whole.
std::string queryValue(std::string_view text) {
    // The text "x=1&y=2" comes out as "x%3D1%26y%3D2", so the page reads it as one value and not
    // as two parameters.
    static const sdk::CharacterSet unreserved = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(text, unreserved);
}
// Only checks that the text parses as a URL; the text itself is returned unchanged.
std::optional<std::string> validAddress(const std::string& text) {
    if (!sdk::URL::fromString(text)) return std::nullopt;
    return text;
}
}  // namespace

// The wrapper is a borrowed pointer and must outlive this object. Null means the shared wrapper,
// looked up at each use.
LoginSSOURL::LoginSSOURL(std::string company, std::string portugueseLanguageSSO, VizCommon::VizConfigWrapperType* wrapper)
    : company_(std::move(company)), portugueseLanguageSSO_(std::move(portugueseLanguageSSO)), wrapper_(wrapper) {}

VizCommon::VizConfigWrapperType& LoginSSOURL::wrapper() const {
    return wrapper_ ? *wrapper_ : VizCommon::VizConfigWrapper::shared();
}

// The switch has no default label, so compilers that check enum switches can point here when a
// country is added. The return after it covers a value outside the enumeration.
std::string LoginSSOURL::language(Country country) const {
    switch (country) {
        case Country::argentina:
        case Country::chile:
        case Country::colombia:
        case Country::mexico:
        case Country::peru:
        case Country::ecuador: return "es";
        case Country::malaysia: return "en";
        case Country::brazil:
        case Country::none: return portugueseLanguageSSO_;
    }
    return portugueseLanguageSSO_;
}

// Returns nothing when the page address or the client id is not configured, or no country is
// given; ssoURL() takes that as the signal to try the authorization page.
std::optional<std::string> LoginSSOURL::globalSignOnURL(std::optional<Country> country, const std::string& state) const {
    const std::string base = ZVRestSettings::infoString(SignOnKeys::cognitoLoginURL);
    const std::string clientID = ZVRestSettings::infoString(SignOnKeys::cognitoClientID);
    if (base.empty() || clientID.empty() || !country) return std::nullopt;
    const std::string code = sdk::ascii::lowercased(VizCommon::country::abbreviation(*country));
    // Values that come from settings or callers go through queryValue(). The device id is added as
    // it is, since hex digits and dashes need no escaping, and it is new at each call.
    return base + "?client_id=" + queryValue(clientID) + "&country=" + queryValue(code) +
           "&language=" + queryValue(language(*country)) + "&company=" + queryValue(company_) +
           "&redirect_uri=" + queryValue(signOnRedirectAddress()) + "&device_id=" + randomUUIDString() +
           "&state=" + queryValue(state);
}

// The path is appended straight to the configured base, so that base has to end in a slash.
std::optional<std::string> LoginSSOURL::authorizationURL(std::optional<Country> country, const std::string& state) const {
    const std::string base = ZVRestSettings::infoString(SignOnKeys::ssoLoginURL);
    if (base.empty() || !country) return std::nullopt;
    // The "%3D" inside login_hint is an equals sign already encoded: the page decodes the hint as
    // CLIENT_CONFIG_CODE=<abbreviation>, one value rather than a parameter of its own.
    return base + "auth/realms/Zodod/protocol/openid-connect/auth?client_id=Zadovov&redirect_uri=" +
           queryValue(signOnRedirectAddress()) + "&response_type=code" + "&login_hint=CLIENT_CONFIG_CODE%3D" +
           queryValue(VizCommon::country::abbreviation(*country)) + "&state=" + queryValue(state);
}

// The remote map picks the page. With an entry set to true the global page is tried first and the
// authorization page stands in when the global one is not configured; with false only the
// authorization page is built; with no entry or an unreadable map there is no address.
std::optional<std::string> LoginSSOURL::ssoURL(std::optional<Country> country, const std::string& state) const {
    auto map = jsonDictionary(wrapper().stringValue(std::string(SignOnKeys::loginCognito), ""));
    if (!map) return std::nullopt;
    const auto global = globalSignOnEntry(*map, country);
    if (!global) return std::nullopt;
    std::optional<std::string> text;
    if (*global) text = globalSignOnURL(country, state);
    if (!text) text = authorizationURL(country, state);
    if (!text) return std::nullopt;
    // A configured base that does not form a URL ends here as no address, instead of reaching the
    // browser.
    return validAddress(*text);
}

// Some countries are fixed in code, Chile and Colombia each follow a switch that counts as off
// when unset, and Mexico and Ecuador are on only when the remote sign-on map holds true under
// their exact abbreviation.
bool SSOConfig::isSSOEnabled(std::optional<Country> country) const {
    if (!country) return false;
    auto& toggle = settings_->featureToggle();
    switch (*country) {
        case Country::none:
        case Country::argentina: return false;
        case Country::peru:
        case Country::malaysia:
        case Country::brazil: return true;
        case Country::chile: return toggle.isOn(std::string_view("app_enable_vask_chile"), false);
        case Country::colombia: return toggle.isOn(std::string_view("app_enable_vask_colombia"), false);
        case Country::mexico:
        case Country::ecuador: return isGlobalSignOnCountry(loginCognitoMap(toggle), country);
    }
    return false;
}

// --- Exchanges ------------------------------------------------------------------------------

std::string LoginFailure::localizedDescription() const {
    // A failure holds either a network error, translated through a text key below, or a GraphQL
    // error, whose served message is shown as it came.
    const auto* e = std::get_if<NetworkError>(&error);
    if (!e) return std::get<sdk::graphql::GraphQLError>(error).message;
    // One overload per kind of network error and no catch-all, so a new kind does not compile
    // until it is given a text here.
    struct Key {
        std::string_view operator()(const NetworkError::InvalidURL&) const { return {}; }
        std::string_view operator()(const NetworkError::MissingInformation&) const { return "error_missing"; }
        std::string_view operator()(const NetworkError::InvalidGrant&) const { return "login_invalid_user"; }
        std::string_view operator()(const NetworkError::Serialization&) const { return "login_conection_error.description"; }
        std::string_view operator()(const NetworkError::Generic&) const { return "error_generic"; }
        std::string_view operator()(const NetworkError::MissingAuthorization&) const { return "error_not_authorized"; }
    };
    const auto key = std::visit(Key{}, e->value);
    // The empty key marks the kind without a text of its own, InvalidURL, which falls back to the
    // error's own description.
    if (key.empty()) return e->localizedDescription();
    return authText(key);
}

namespace {

// The token members of an answer's login object; nothing when one is missing, empty or of
// another kind, or the lifetime is not a finite whole number of seconds.
using Tokens = SignOnServiceBase::Tokens;
std::optional<Tokens> readTokens(const Json& map) {
    if (!map.is_object()) return std::nullopt;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = map.find(key);
        // The kind is checked before get_ref, which throws when the value is not a string.
        if (it == map.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
        return it->get<std::string>();
    };
    auto access = text("accessToken");
    auto refresh = text("refreshToken");
    auto expires = map.find("expiresIn");
    if (!access || !refresh || expires == map.end() || !expires->is_number()) return std::nullopt;
    const double seconds = expires->get<double>();
    // The range is tested before the cast, because converting a double that does not fit the
    // integer type is undefined. Zero passes, and the largest lifetime accepted is 2147483647
    // seconds.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    // A fraction is dropped, so a lifetime of 3599.9 is kept as 3599.
    return Tokens{*access, *refresh, static_cast<std::int64_t>(std::trunc(seconds))};
}

// A missing member, null or another kind gives nothing. Unlike in readTokens(), an empty string
// counts as present and is returned.
std::optional<std::string> optionalText(const Json& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

LoginResult failure(NetworkError error) { return LoginResult::fail(LoginFailure{std::move(error)}); }

// The "login" object of a successful sign-on or password answer.
template <class Result>
std::optional<Json> loginObject(const Result& result) {
    // A failed exchange, an empty answer and an answer without data all come out as no object,
    // which acceptTokens() then turns into a failure.
    const auto* value = result.successValue();
    if (!value || !*value || !(*value)->data) return std::nullopt;
    if (auto login = (*value)->data->login()) return login->resultMap();
    return std::nullopt;
}

}  // namespace

// Null arguments are replaced by the shared client and a new persistence manager, so neither
// member depends on the caller passing one. The body uses client_ because the parameter has been
// moved from.
SignOnServiceBase::SignOnServiceBase(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                                     std::shared_ptr<LoginPersistenceManagerType> persistence)
    : client_(client ? std::move(client) : sharedGraphQLClient()),
      persistence_(persistence ? std::move(persistence) : std::make_shared<LoginPersistenceManager>()) {
    client_->setDefaultHeader(std::string(VizCommon::country::abbreviation(storedCountry())),
                              std::string(GraphQLUserSessionManager::countryHeader));
}

// Runs before each exchange: the previous session's token must not travel with a new sign-in, and
// the country is read again because it may have changed since the service was built.
void SignOnServiceBase::prepareHeaders() {
    client_->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
    client_->setDefaultHeader(std::string(VizCommon::country::abbreviation(storedCountry())),
                              std::string(GraphQLUserSessionManager::countryHeader));
}

// Undoes a sign-in whose tokens were already saved. Both halves are needed: the stored values
// would survive a restart, and the headers would keep sending the dropped tokens on this client.
void SignOnServiceBase::discardSession() {
    namespace K = ZVSessionKey;
    auto& storage = persistence_->storage();
    for (std::string_view key : {K::accessToken, K::refreshToken, K::accessExpireTimestamp, K::currentDate,
                                 SessionKeys::agsToken, SessionKeys::personId}) {
        storage.remove(key);
    }
    zvClearCommercialAuthorization(storage);
    // A short-lived session manager on the same client, created only to clear what it holds.
    GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client_).clear();
    client_->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
    client_->removeHeader(std::string(GraphQLUserSessionManager::agsTokenHeader));
}

// By example, 401 becomes invalidGrant and shows the wrong-credentials text, while 503 becomes
// generic. An unreadable response is reported as serialization, and an error from another domain
// as generic.
NetworkError SignOnServiceBase::transportError(const sdk::Error& error) const {
    // A status the server gives for its own failure (5xx) is no rejected grant: the generic text,
    // not the wrong-credentials one, which would send her to retype a password that was right.
    if (error.domain == sdk::graphql::httpErrorDomain) return error.code >= 500 ? NetworkError::generic() : NetworkError::invalidGrant();
    if (error.domain == sdk::graphql::responseErrorDomain) return NetworkError::serialization();
    return NetworkError::generic();
}

// Only judges the answer; saving tokens and setting headers is left to the callers. `login` may be
// null, and a transport error takes precedence over whatever it holds.
sdk::Result<SignOnServiceBase::Tokens, LoginFailure> SignOnServiceBase::acceptTokens(const sdk::Error* error,
                                                                                     const Json* login) {
    using Accepted = sdk::Result<Tokens, LoginFailure>;
    // A refused or unreadable exchange leaves the stored session as it was; the exchange began by
    // removing "Authorization", which stays removed.
    if (error) return Accepted::fail(LoginFailure{transportError(*error)});
    std::optional<Tokens> tokens;
    if (login) tokens = readTokens(*login);
    if (!tokens) return Accepted::fail(LoginFailure{NetworkError::missingAuthorization()});
    return Accepted::success(std::move(*tokens));
}


LoginCognitoService::LoginCognitoService(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                                         std::shared_ptr<LoginPersistenceManagerType> persistence)
    : SignOnServiceBase(std::move(client), std::move(persistence)) {}

// Exchanges the browser's token for a session. The service must be owned by a shared_ptr: `self`
// keeps it alive until the answer arrives, even if the caller has let go of it.
void LoginCognitoService::login(const std::string& ssoToken, LoginCompletion completion) {
    prepareHeaders();
    auto self = shared_from_this();
    client_->perform(GlobalAuthLoginMutation(GlobalAuthLoginInput(ssoToken)),
                     [self, completion](auto result) {
                         // Captures by reference, which holds because it is used only while this
                         // callback runs.
                         auto finish = [&](LoginResult r) {
                             if (completion) completion(std::move(r));
                         };
                         std::optional<Json> map;
                         if (const auto* value = result.successValue(); value && *value && (*value)->data) {
                             if (auto login = (*value)->data->globalAuthLogin()) map = login->resultMap();
                         }
                         auto accepted = self->acceptTokens(result.errorValue(), map ? &*map : nullptr);
                         if (accepted.isFailure()) return finish(LoginResult::fail(std::move(accepted).error()));
                         const auto& tokens = accepted.value();
                         // The map can be dereferenced from here on: acceptTokens() succeeds only
                         // when it was given an object with readable tokens.
                         const auto agsToken = optionalText(*map, "agsToken");
                         const auto personId = optionalText(*map, "personId");
                         sdk::UserDefaults::Batch batch;  // the session and the person in one write
                         self->persistence_->save(LoginTokenData{tokens.accessToken, tokens.expiresIn,
                                                                 tokens.refreshToken, optionalText(*map, "personCode"),
                                                                 std::nullopt, agsToken, personId});
                         // The id is also stored under personIdLogged. When the answer has none,
                         // save() is still called, with an empty optional.
                         self->persistence_->storage().save(
                             personId ? std::optional<sdk::PropertyValue>(*personId) : std::nullopt,
                             ZVSessionKey::personIdLogged);
                         self->client_->setDefaultHeader(tokens.accessToken,
                                                         std::string(GraphQLUserSessionManager::authorizationHeader));
                         // Set even when the answer has no such token, so a value from an earlier
                         // sign-in does not stay on the client.
                         self->client_->setDefaultHeader(agsToken.value_or("none"),
                                                         std::string(GraphQLUserSessionManager::agsTokenHeader));
                         // Called last, when the tokens are saved and the headers set, so the
                         // completion can send authorized requests at once. There is no start-up
                         // record to hand over, unlike after the password sign-in.
                         finish(LoginResult::success(std::nullopt));
                     });
}

LoginService::LoginService(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                           std::shared_ptr<LoginPersistenceManagerType> persistence)
    : SignOnServiceBase(std::move(client), std::move(persistence)) {}

// Exchanges an authorization code. Under OAuth the redirect address sent here has to match the one
// the sign-on page was opened with.
void LoginService::loginSSO(const std::string& code, const std::string& redirectUri, LoginCompletion completion) {
    prepareHeaders();
    auto self = shared_from_this();
    client_->perform(UserLoginSsoMutation(LoginInput(code, {}, {}, "authorization_code", redirectUri)),
                     [self, completion](auto result) {
                         auto finish = [&](LoginResult r) {
                             if (completion) completion(std::move(r));
                         };
                         const auto login = loginObject(result);
                         auto accepted = self->acceptTokens(result.errorValue(), login ? &*login : nullptr);
                         if (accepted.isFailure()) return finish(LoginResult::fail(std::move(accepted).error()));
                         const auto& tokens = accepted.value();
                         const auto userId = optionalText(*login, "userId");
                         self->persistence_->save(LoginTokenData{tokens.accessToken, tokens.expiresIn,
                                                                 tokens.refreshToken, userId,
                                                                 std::nullopt, std::nullopt, std::nullopt});
                         self->client_->setDefaultHeader(tokens.accessToken,
                                                         std::string(GraphQLUserSessionManager::authorizationHeader));
                         // The answer names no person: looked up by her code, or the sign-in's
                         // agreements gate finds none and lets her in past pending agreements.
                         storeLookedUpPerson(self->persistence_, userId, [completion] {
                             if (completion) completion(LoginResult::success(std::nullopt));
                         });
                     });
}

void storeLookedUpPerson(std::shared_ptr<LoginPersistenceManagerType> persistence,
                         const std::optional<std::string>& userCode, std::function<void()> then) {
    // The storage held through the manager that owns it.
    std::shared_ptr<ZVSessionStorage> storage;
    // The pointer shares ownership with the manager but points at its storage, so the storage
    // stays valid until the lookup has answered. A null manager leaves it null, which the other
    // overload handles.
    if (persistence) storage = std::shared_ptr<ZVSessionStorage>(persistence, &persistence->storage());
    storeLookedUpPerson(std::move(storage), userCode, std::move(then));
}

void storeLookedUpPerson(std::shared_ptr<ZVSessionStorage> storage, const std::optional<std::string>& userCode,
                         std::function<void()> then) {
    auto lookup = LoginService::personLookup();
    // With no lookup installed, no storage or no user code, `then` runs at once on the calling
    // thread. The sign-in goes on without a stored person rather than failing.
    if (!lookup || !storage || !userCode || userCode->empty()) return then();
    // The session stands; the person is stored before the sign-in goes on.
    lookup(*userCode, [storage, then](std::optional<std::string> personId) {
        // The lookup may answer on any thread, so the rest moves to the main queue. The save comes
        // before `then`, which may already read the person; with a missing or empty id nothing is
        // saved and `then` still runs.
        sdk::DispatchQueue::main().async([storage, then, personId] {
            if (personId && !personId->empty()) storage->save(sdk::PropertyValue(*personId), SessionKeys::personId);
            then();
        });
    });
}

// An empty function switches the lookup off, and later sign-ins go straight on.
void LoginService::setPersonLookup(PersonLookup lookup) {
    std::lock_guard lock(gPersonLookupMutex);
    gPersonLookup() = std::move(lookup);
}

// Returns a copy, so the caller runs the lookup without holding the lock.
LoginService::PersonLookup LoginService::personLookup() {
    std::lock_guard lock(gPersonLookupMutex);
    return gPersonLookup();
}

// Signs in in two steps: the password is exchanged for tokens, then the start-up record is fetched
// with them. The completion reports success only once both have worked, and passes the record on.
void LoginService::login(const std::string& userId, const std::string& password, LoginCompletion completion) {
    prepareHeaders();
    auto self = shared_from_this();
    client_->perform(
        UserLoginMutation(LoginInput({}, userId, password, "password")),
        [self, completion, userId, password](auto result) {
            // Captures by value, because the start-up fetch calls it after this callback has
            // returned.
            auto finish = [completion](LoginResult r) {
                if (completion) completion(std::move(r));
            };
            const auto login = loginObject(result);
            auto accepted = self->acceptTokens(result.errorValue(), login ? &*login : nullptr);
            if (accepted.isFailure()) return finish(LoginResult::fail(std::move(accepted).error()));
            const auto& tokens = accepted.value();
            self->persistence_->save(LoginTokenData{tokens.accessToken, tokens.expiresIn, tokens.refreshToken,
                                                    userId, password, std::nullopt, std::nullopt});
            // Must precede the fetch below, which needs the new token; prepareHeaders() removed
            // the old one.
            self->client_->setDefaultHeader(tokens.accessToken,
                                            std::string(GraphQLUserSessionManager::authorizationHeader));
            // The tokens just saved go again when the start-up record cannot be had: kept, they
            // would be taken for a finished sign-in at the next launch.
            self->client_->fetch(AppStartupQuery(userId), [self, finish](auto startup) {
                if (startup.errorValue()) {
                    self->discardSession();
                    return finish(failure(NetworkError::missingInformation()));
                }
                // errorValue() was empty, so a success value exists here, though the answer inside
                // it may still be null.
                const auto& answer = *startup.successValue();
                // Checked before the data: an answer carrying both errors and a record counts as
                // failed. The first error is passed on, and its message is what
                // localizedDescription() returns.
                if (answer && answer->errors && !answer->errors->empty()) {
                    self->discardSession();
                    return finish(LoginResult::fail(LoginFailure{answer->errors->front()}));
                }
                if (answer && answer->data) {
                    const Json& map = answer->data->resultMap();
                    auto it = map.find("appStartup");
                    // An answer that lacks a required value fails like an answer without one.
                    if (it != map.end() && it->is_object())
                        if (auto record = AppStartup::convert(&*it)) return finish(LoginResult::success(std::move(*record)));
                }
                // Reached when the answer is null, has no data, lacks an appStartup object or
                // holds one that cannot be converted. The session is dropped before the failure is
                // reported, as on the other failing paths of this fetch.
                self->discardSession();
                finish(failure(NetworkError::serialization()));
            });
        });
}

}  // namespace Zadovov
