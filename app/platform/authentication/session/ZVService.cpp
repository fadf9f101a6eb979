// ZVService.cpp — the session service.
#include "platform/authentication/session/ZVService.h"

#include <cstdlib>

#include <array>
#include <cctype>
#include <charconv>
#include <mutex>

#include <VirazEdad/VizSessionManager.h>
#include <VirazEdad/ZododSecureStore.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/data/Keychain.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/rest/clients/ZVCommercialAuthorization.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVParameterEncoding.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVVersionNewsClient.h"

namespace Zadovov {

namespace {

// A signed-in user's completion stores the user, the session and their settings: each
// preferences file and the secure store are written once, when it is done.
ZVService::UserSuccess storingOnce(ZVService::UserSuccess onSuccess) {
    if (!onSuccess) return onSuccess;
    return [onSuccess = std::move(onSuccess)](std::optional<ZVUser> user) {
        sdk::UserDefaults::Batch preferences;
        sdk::Keychain::Batch secrets;
        onSuccess(std::move(user));
    };
}

struct CountryCodes {
    std::string_view iso, alpha3;
    VizCommon::Country country;
};
constexpr std::array<CountryCodes, 8> kCountryCodes{{
    {"AR", "ARG", VizCommon::Country::argentina},
    {"CL", "CHL", VizCommon::Country::chile},
    {"CO", "COL", VizCommon::Country::colombia},
    {"MX", "MEX", VizCommon::Country::mexico},
    {"PE", "PER", VizCommon::Country::peru},
    {"MY", "MYS", VizCommon::Country::malaysia},
    {"BR", "BRA", VizCommon::Country::brazil},
    {"EC", "ECU", VizCommon::Country::ecuador},
}};

const CountryCodes* codesOf(std::string_view iso) {
    for (const auto& entry : kCountryCodes) {
        if (entry.iso == iso) return &entry;
    }
    return nullptr;
}

// A whole decimal text as a code; nothing for an empty or non-numeric text.
std::optional<std::int64_t> decimalCode(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

ZVProfileType profileOf(const ZVUser& user) {
    auto profile = user.userProfileString ? profileType::fromRawValue(*user.userProfileString) : std::nullopt;
    return profile.value_or(ZVProfileType::ZK);
}

ZVNetworkError missingInformationError() { return ZVNetworkError(ZVError::missingInformation()); }

ZVNetworkError failureText(const std::string& text) { return ZVNetworkError(ZVServerError::zvService, text, std::nullopt); }

// The gateway refuses a code and password with an HTTP status of 400 or 401 (or its own
// "invalid_grant" code); that failure is the refused sign-in, not a connection problem.
ZVNetworkError signInFailure(const std::string& text) {
    const bool refused = text == "invalid_grant" || text.find("HTTP status 401") != std::string::npos ||
                         text.find("HTTP status 400") != std::string::npos;
    if (refused) return ZVNetworkError(ZVServerError::invalid_grant, text, std::nullopt);
    // A server that failed on its own side (status 500 and above): the service's error of that
    // status, with the unexpected-error text, never the connection message.
    static constexpr std::string_view statusWords = "HTTP status ";
    if (const auto at = text.find(statusWords); at != std::string::npos) {
        const int status = std::atoi(text.c_str() + at + statusWords.size());
        if (status >= 500 && status <= 599) return ZVNetworkError(ZVServerError::zadovov, authText("error_unknown"), status);
    }
    return failureText(text);
}

std::mutex gSharedMutex;
std::shared_ptr<ZVService> gShared;

}  // namespace

std::string countryAlpha3(std::string_view twoLetterCode) {
    const auto* entry = codesOf(twoLetterCode);
    return entry ? std::string(entry->alpha3) : std::string("none");
}

VizCommon::Country countryOfCode(std::string_view twoLetterCode) {
    const auto* entry = codesOf(twoLetterCode);
    return entry ? entry->country : VizCommon::Country::none;
}

std::shared_ptr<ZVService> ZVService::make(Dependencies dependencies) {
    auto messages = dependencies.messagesService;
    std::shared_ptr<ZVService> service(new ZVService(dependencies, clientDependencies(dependencies)));
    wire(service, std::move(messages));
    return service;
}

// The client's parts over the session service's GraphQL client and its one storage.
ZVServiceClient::Dependencies ZVService::clientDependencies(Dependencies& d) {
    if (!d.client) d.client = sharedGraphQLClient();
    ZVServiceClient::Dependencies c;
    c.storage = d.storage ? d.storage : ZVAuthSessionStorage::standard();
    c.environment = d.environment;
    c.session = d.session;
    c.gateway = std::make_shared<ZVGraphQLSessionGateway>(d.client, [](const User& user) { return makeUser(user); });
    c.messagesService = d.messagesService;
    c.cognitoSwitch = d.cognitoSwitch;
    return c;
}

ZVService::ZVService(Dependencies& d, ZVServiceClient::Dependencies c)
    : ZVServiceClient(c),
      client_(d.client),
      router_(std::move(d.router)),
      center_(d.notificationCenter ? d.notificationCenter : &sdk::NotificationCenter::defaultCenter()),
      appEnvironment_(d.appEnvironment ? std::move(d.appEnvironment)
                                       : std::function<AppEnvironment()>([] { return AppEnvironmentConfig::environment(); })),
      accessKeyClient_(d.accessKeyClient ? std::move(d.accessKeyClient) : std::make_shared<GraphQLAccessKeyClient>(client_)),
      growthClient_(d.growthClient ? std::move(d.growthClient) : std::make_shared<GraphQLUserGrowthClient>(client_)),
      userClient_(d.userClient ? std::move(d.userClient) : std::make_shared<GraphQLUserClient>(client_)) {
    didLogin = true;
}

std::weak_ptr<ZVService> ZVService::weakService() {
    return std::static_pointer_cast<ZVService>(ZVServiceClient::weak_from_this().lock());
}

std::shared_ptr<ZVService> ZVService::shared() {
    std::lock_guard lock(gSharedMutex);
    if (!gShared) {
        gShared = make();
        setSharedService(gShared);
        setSharedClient(gShared);
    }
    return gShared;
}

void ZVService::installShared(std::shared_ptr<ZVService> service) {
    std::lock_guard lock(gSharedMutex);
    gShared = service;
    setSharedClient(service);
    setSharedService(std::move(service));
}

// --- The shell's view --------------------------------------------------------------------

bool ZVService::isUserLogged() const { return ZVServiceClient::isUserLogged(); }

void ZVService::clearSession() { clearSession(nullptr); }

void ZVService::clearSession(std::function<void(bool, const std::optional<ZVNetworkError>&)> completion) {
    // The refresh token, its date and the gateway's own tokens go too: a signed-out session
    // leaves no secret behind that could start it again. Her person id goes with them: the web
    // pages of whoever signs in next would otherwise carry it.
    for (std::string_view key : {ZVSessionKey::refreshToken, ZVSessionKey::currentDate, SessionKeys::accessKey,
                                 SessionKeys::accessKeyExpiresIn, SessionKeys::agsToken, SessionKeys::ssoToken,
                                 SessionKeys::personId}) {
        storage().remove(key);
    }
    client_->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
    client_->removeHeader(std::string(GraphQLUserSessionManager::agsTokenHeader));
    // Her country's header goes too: a next consultant signed in on the classic screens (which
    // set none) would otherwise send it.
    client_->removeHeader(std::string(GraphQLUserSessionManager::countryHeader));
    forgetConsultant();
    ZVServiceClient::clearSession(std::move(completion));
    sdk::UserDefaults::standard().synchronize();
    announceSessionEnd();
}

void ZVService::announceSessionEnd() {
    // Every road that ends a session comes through here, so each area forgets the person who
    // leaves on this one event, on the main queue, where its screens and stores are used.
    if (sdk::DispatchQueue::isMainThread()) {
        center_->post(std::string(Notifications::sessionDidEnd));
        return;
    }
    std::weak_ptr<ZVService> weak = weakService();
    sdk::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->center_->post(std::string(Notifications::sessionDidEnd));
    });
}

void ZVService::forgetConsultant() {
    // Mend: what the process keeps of the consultant outside the session's stores goes with her
    // session; kept, the next consultant on this phone would be served as her (her level in the
    // analytics, the keyboard speaking for her, the showcase's cycle, app token and code).
    userLevel.reset();
    forgetKeyboardConsultant();
    forgetLinkedSession(VirazEdad::VizSessionManager::shared());
}

void forgetLinkedSession(VirazEdad::VizSessionManager& session) {
    // Each field a person fills goes back to its value at launch; the environment, the showcase
    // gateway's address and the cookie splitters are the phone's, not hers, and stay.
    const VirazEdad::VizSessionManager initial;
    session.clearSession();
    session.setCurrentCycle(initial.getCurrentCycle());
    session.xAppToken = initial.getxAppToken();
    session.jwtToken = initial.getJwtToken();
    session.setAccessToken(initial.getAccessToken());
    session.setCountry(initial.getCountry());
    session.setLanguage(initial.getLanguage());
    session.setClientId(initial.getClientId());
    session.setPersonId(initial.getPersonId());
    session.jSessionId = initial.getJSessionId();
    session.jRoute = initial.getJRoute();
    session.oamSessionToken = initial.getOamSessionToken();
    session.setBrand(initial.getBrand());
    session.setZizoNotifications(initial.getZizoNotifications());
    session.setImpersonated(initial.isImpersonated());
    session.userRole = initial.getUserRole();
    session.userLevel = initial.getUserLevel();
    session.commercialStructure = initial.getCommercialStructure();
    session.gvCode = initial.gvCode;
    session.setTaviroTermOptIn(initial.getTaviroTermOptIn());
}

bool ZVService::resumeStoredSession() {
    if (!isUserLogged() || !storedUser()) return false;
    return GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client_).hasActiveSession();
}

void ZVService::adoptGatewayToken(const std::optional<std::string>& accessToken) {
    if (!accessToken || accessToken->empty()) return;
    const auto ags = storage().string(SessionKeys::agsToken);
    GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client_)
        .save(accessToken, ags ? ags : std::optional<std::string>("none"));
    client_->setDefaultHeader(*accessToken, std::string(GraphQLUserSessionManager::authorizationHeader));
}

void ZVService::completeSignOn(const std::string& userName, const std::string& accessToken, std::function<void()> then) {
    std::weak_ptr<ZVService> weak = weakService();
    // The gateway's headers change on the main queue only.
    sdk::DispatchQueue::main().async([weak, userName, accessToken, then = std::move(then)] {
        auto self = weak.lock();
        if (!self) return then();
        // The new session is the gateway's too, its headers and the record a launch resumes: without
        // them the loading gate's requests after this sign-in go out without her token, and the next
        // launch finds no session of hers to resume. It has no gateway token of its own: one of an
        // earlier global sign-on never goes with it.
        self->storage().remove(SessionKeys::agsToken);
        GraphQLUserSessionManager session(std::make_shared<VirazEdad::ZododKeychainService>(), self->client_);
        session.save(accessToken, std::string("none"));
        session.hasActiveSession();  // the record just written becomes the client's headers
        // The keyboard extension knows the consultant by this code: left as it was, the keyboard
        // would go on showing the consultant who signed in before her, or nobody.
        if (auto shared = appGroupPreferences()) {
            shared->set(sdk::PropertyValue(userName), SessionKeys::zkId);
            shared->synchronize();
        }
        // Her person, looked up by her code, as the other sign-on roads do: without it the loading
        // gate's agreements find no person and let her in past pending agreements; the person an
        // earlier sign-in stored is never taken for hers.
        self->storage().remove(SessionKeys::personId);
        storeLookedUpPerson(self->storagePointer(), userName, then);
    });
}

void ZVService::refreshToken(ZVTokenCompletion completion) {
    std::weak_ptr<ZVService> weak = weakService();
    ZVServiceClient::refreshToken([weak, completion](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error) {
        if (auto self = weak.lock(); self && token) self->adoptGatewayToken(token->accessToken);
        if (completion) completion(std::move(token), std::move(error));
    });
}

void ZVService::renewToken(ZVTokenCompletion completion) {
    std::weak_ptr<ZVService> weak = weakService();
    ZVServiceClient::renewToken([weak, completion](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error) {
        if (auto self = weak.lock(); self && token) self->adoptGatewayToken(token->accessToken);
        if (completion) completion(std::move(token), std::move(error));
    });
}

namespace {
// A token completion that reports a failure as the shell's error (none when a token came).
ZVTokenCompletion sessionFailureReport(ZVService::Completion completion) {
    return [completion = std::move(completion)](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error) {
        if (!completion) return;
        if (token && !error) return completion(std::nullopt);
        const std::string text = error ? error->message : std::string("No token.");
        completion(sdk::Error{"Zadovov.session", 2, text, {}});
    };
}
}  // namespace

void ZVService::refreshToken(Completion completion) {
    refreshToken(sessionFailureReport(std::move(completion)));
}

void ZVService::renewToken(Completion completion) {
    renewToken(sessionFailureReport(std::move(completion)));
}

void ZVService::logout(Completion completion) {
    logout();
    if (completion) completion(std::nullopt);
}

std::optional<ZVStoredUser> ZVService::storedUser() const {
    auto user = loadStoredUser();
    if (!user) return std::nullopt;
    return ZVStoredUser{user->code, user->roleName, user->isVaskCountryApiBackend};
}

// The content service's version news, at the stored country's address of the environment file.
void ZVService::fetchMasterRef(std::function<void(std::optional<std::string>)> completion) {
    ZVVersionNewsClient().fetchMasterRef(std::move(completion));
}

void ZVService::searchVersionNews(const std::string& masterRef, const std::string& appVersion,
                                  std::function<void(std::optional<int>)> completion) {
    ZVVersionNewsClient().searchVersionNews(masterRef, appVersion, std::move(completion));
}

// --- Sign-in ------------------------------------------------------------------------------

void ZVService::abandonSignIn() {
    for (std::string_view key : {ZVSessionKey::accessToken, ZVSessionKey::refreshToken, ZVSessionKey::accessExpireTimestamp,
                                 ZVSessionKey::currentDate}) {
        storage().remove(key);
    }
    GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client_).clear();
    client_->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
}

void ZVService::signIn(std::optional<ZVModelTokenRequest> request, UserSuccess onSuccess, Failure onFailure) {
    if (!request) request = endpointZodod->makeTokenRequest();
    std::weak_ptr<ZVService> weak = weakService();
    const std::optional<ZVModelTokenRequest> sent = request;
    gateway()->login(sent, [weak, sent, onSuccess, onFailure](const ZVLoginResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // The main endpoint's client takes the answer: it keeps the session of a sign-in with an
        // access token and a lifetime, and clears the stored one after a failure (a password
        // validation's excepted).
        self->endpointZodod->receiveLogin(sent, result, [weak, sent, result, onSuccess, onFailure](
                                                            std::optional<ZVDolmModelToken> token,
                                                            std::optional<ZVNetworkError> error) {
            auto self = weak.lock();
            if (!self) return;
            if (!token) {
                // Mend: the error is read from the gateway's failure text, not taken as a code:
                // the transport's text names an HTTP status, and a refused password would be
                // reported as a connection problem. An answer without a session is the client's
                // not-authorised error.
                std::optional<ZVNetworkError> failure = error;
                if (!result && !result.error().empty()) failure = signInFailure(result.error());
                deliverOnMain<std::optional<ZVNetworkError>>(failure, onFailure);
                return;
            }
            if (sent && sent->isValidationForNewPassword) {
                auto stored = loadStoredUser();
                if (stored) return deliverOnMain<std::optional<ZVUser>>(stored, storingOnce(onSuccess));
                return deliverOnMain<std::optional<ZVNetworkError>>(std::nullopt, onFailure);
            }
            // The gateway's requests go in the new session: a code and password bring no global
            // sign-on token, nor the person id of one.
            self->storage().remove(SessionKeys::agsToken);
            self->storage().remove(SessionKeys::personId);
            self->adoptGatewayToken(token->accessToken);
            self->fetchUserLogin(decimalCode(sent ? sent->username : std::nullopt), false,
                                 [onSuccess, onFailure](std::optional<ZVUser> user) {
                                     if (user) return onSuccess(std::move(user));
                                     onFailure(std::nullopt);
                                 },
                                 onFailure);
        });
    });
}

void ZVService::fetchUserLogin(std::optional<std::int64_t> code, bool configure, UserSuccess onSuccess, Failure onFailure) {
    if (!code) {
        deliverOnMain<std::optional<ZVNetworkError>>(missingInformationError(), std::move(onFailure));
        return;
    }
    std::weak_ptr<ZVService> weak = weakService();
    userClient_->fetchUserLogin(std::to_string(*code), [weak, configure, onSuccess, onFailure](Result<User> result) {
        const auto* user = result.successValue();
        if (!user) {
            const std::string text = result.errorMessage() ? *result.errorMessage() : std::string();
            deliverOnMain<std::optional<ZVNetworkError>>(text.empty() ? std::optional<ZVNetworkError>() : failureText(text),
                                                         onFailure);
            return;
        }
        ZVUser record = makeUser(*user);
        if (configure) {
            CurrentUserConfigurator::configure(record);
            if (auto self = weak.lock()) self->refreshUserColor(record);
        }
        deliverOnMain<std::optional<ZVUser>>(std::move(record), storingOnce(onSuccess));
    });
}

void ZVService::fetchUserLogin(Completion completion) {
    const auto fail = [completion](std::string message) {
        deliverOnMain<std::optional<sdk::Error>>(sdk::Error{"Zadovov.session", 3, std::move(message), {}}, completion);
    };
    const auto stored = loadStoredUser();
    if (!stored) return fail(missingInformationError().message);
    std::weak_ptr<ZVService> weak = weakService();
    fetchUserLogin(
        stored->code, false,
        [weak, completion](std::optional<ZVUser> user) {
            // The answer is hers only while she is still the one stored (not signed out, nor
            // replaced by the consultant a leader now acts as).
            const auto current = loadStoredUser();
            if (user && current && current->code == user->code) {
                storeCurrentUser(refreshedUser(*current, *user));
                if (auto self = weak.lock()) self->refreshUserColor(*user);
            }
            if (completion) completion(std::nullopt);
        },
        [fail](std::optional<ZVNetworkError> error) {
            fail(error ? error->message : missingInformationError().message);
        });
}

void ZVService::loadUserLevel(std::int64_t code, std::function<void(std::optional<std::string>)> completion) {
    std::weak_ptr<ZVService> weak = weakService();
    auto* center = center_;
    growthClient_->fetchUserGrowth(std::to_string(code), [weak, center, completion](Result<UserGrowth> result) {
        std::optional<std::string> level;
        if (const auto* growth = result.successValue(); growth && growth->currentLevel) level = growth->currentLevel->id;
        sdk::DispatchQueue::main().async([weak, center, completion, level] {
            if (auto self = weak.lock(); self && level) self->userLevel = level;
            {
                // What the sign-in's observers store is written once per file, when they are done.
                sdk::UserDefaults::Batch preferences;
                sdk::Keychain::Batch secrets;
                center->post(std::string(kZVUserDidLoginNotification));
            }
            if (completion) completion(level);
        });
    });
}

void ZVService::refreshUserColor(const ZVUser& user) {
    if (sdk::UserDefaults::standard().string(std::string(PreferenceKeys::userColor))) return;
    auto store = [](Result<UserGrowth> result) {
        const auto* growth = result.successValue();
        if (!growth) return;
        std::string rank = growth->currentRank;
        if (!rank.empty()) rank[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rank[0])));
        sdk::DispatchQueue::main().async([rank] {
            sdk::UserDefaults::standard().set(sdk::PropertyValue(rank), std::string(PreferenceKeys::userColor));
        });
    };
    if (user.isLNN()) {
        growthClient_->fetchUserGrowthLeader(std::to_string(user.code), store);
    } else {
        growthClient_->fetchUserGrowth(std::to_string(user.code), store);
    }
}

// --- Sign-out -----------------------------------------------------------------------------

bool ZVService::logoutIfSessionExpired(bool checkAge) {
    auto loginTime = storage().date(PreferenceKeys::loginTime);
    if (!loginTime) return false;
    if (checkAge) {
        const double age = std::abs(sdk::Date::now().timeIntervalSince(*loginTime));
        if (age <= kZVMaximumSessionAge && loadStoredUser()) return false;
    }
    logout();
    return true;
}

void ZVService::logout() {
    const std::string refresh = storage().string(ZVSessionKey::refreshToken).value_or("");
    {
        // The stored session goes in one write of each file.
        sdk::UserDefaults::Batch preferences;
        sdk::Keychain::Batch secrets;
        auto& defaults = sdk::UserDefaults::standard();
        defaults.removeObject(std::string(PreferenceKeys::loginTime));
        defaults.removeObject(std::string(PreferenceKeys::lastUserRating));
        for (std::string_view key : {SessionKeys::accessKey, SessionKeys::accessKeyExpiresIn, ZVSessionKey::refreshToken,
                                     ZVSessionKey::accessExpireTimestamp}) {
            storage().remove(key);
        }
        GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client_).clear();
    }

    std::string code(countryType::code(storedCountry()));
    if (storedCountry() == ZVCountryType::none) {
        const auto buffered = countryType::fromStoredText(storage().string(SessionKeys::selectedCountry));
        code = std::string(countryType::code(buffered));
    }
    const std::string switchText = cognitoSwitch();
    const auto map = jsonDictionary(switchText).value_or(std::map<std::string, bool>{});
    const auto entry = map.find(code);
    std::weak_ptr<ZVService> weak = weakService();
    auto finish = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->finishLogout(nullptr);
        });
    };
    if (entry != map.end() && entry->second) {
        auto cognito = std::make_shared<GraphQLLogoutCognito>(client_);
        cognito->logout(refresh, [cognito, finish](Result<LogoutCognitoModel>) { finish(); });
    } else {
        auto plain = std::make_shared<GraphQLLogout>(client_);
        plain->logout(refresh, [plain, finish](Result<LogoutModel>) { finish(); });
    }
}

void ZVService::finishLogout(Completion completion) {
    isImpersonated_ = false;
    impersonatorMayImpersonate = false;
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("none")), std::string(persistencyKey::rawValue(ZVPersistencyKey::country)));
    center_->post(std::string(kZVUserDidLogoutNotification));
    auto router = router_ ? router_ : ZVRouter::sharedPointer();
    // The signed-out navigation comes once the clean-up is done, the chat's sign-out included,
    // whatever that answered; it is shown on the main queue.
    auto signedOut = [router, completion](bool, const std::optional<ZVNetworkError>&) {
        auto show = [router, completion] {
            if (router) router->setState(ZVAppState::login);
            if (completion) completion(std::nullopt);
        };
        if (sdk::DispatchQueue::isMainThread()) return show();
        sdk::DispatchQueue::main().async(std::move(show));
    };
    // Each preferences file and the secure store are written once, with the whole clean-up.
    sdk::UserDefaults::Batch preferences;
    sdk::Keychain::Batch secrets;
    clearSession(std::move(signedOut));
}

// --- Country, dimensions, permissions -----------------------------------------------------

std::string ZVService::countryCodeISO() const {
    const auto* entry = currentCountry();
    return entry && entry->countryCodeISO ? *entry->countryCodeISO : std::string();
}

std::string ZVService::countryCodeAlpha3() const { return countryAlpha3(countryCodeISO()); }

VizCommon::Country ZVService::countryId() const { return countryOfCode(countryCodeISO()); }

std::map<std::string, std::string> ZVService::userParameters() const {
    const auto user = loadStoredUser();
    const auto country = storedCountry();
    std::map<std::string, std::string> out;
    out["1"] = countryCodeISO();
    out["2"] = (user ? std::string(profileType::rawValue(profileOf(*user))) : std::string()) + " " + countryType::title(country);
    out["3"] = user ? std::to_string(user->code) : "-1";
    const auto* structure = user ? user->commercialStructure() : nullptr;
    out["4"] = structure ? std::to_string(structure->code) : "-1";
    out["5"] = structure && structure->name ? *structure->name : "";
    out["6"] = structure && structure->parent && structure->parent->name ? *structure->parent->name : "";
    out["7"] = user && user->color ? *user->color : "";
    std::string cycle = "-1";
    if (user && user->currentCycle && user->currentCycle->dolmCycle && user->currentCycle->dolmCycle->number) {
        cycle = user->currentCycle->dolmCycle->number->description();
    }
    out["39"] = cycle;
    return out;
}

bool ZVService::hasPermission(ZVPermissionType permission, const std::optional<ZVUser>& user,
                              const std::optional<ZVUser>& otherUser) const {
    const ZVModelProfile* entry = user ? profile(profileOf(*user)) : nullptr;
    const std::string raw = user ? std::string(profileType::rawValue(profileOf(*user))) : std::string();
    switch (permission) {
        case ZVPermissionType::updateUser: {
            if (!entry || !entry->permissions) return false;
            auto it = entry->permissions->map.find(ZVPermissionType::updateUser);
            return it != entry->permissions->map.end() && it->second;
        }
        case ZVPermissionType::filterUser:
            return !user || raw != "ZK";
        case ZVPermissionType::userDetail: {
            // Without a user her priority counts as -1: any other user may be looked at.
            if (!otherUser) return false;
            const ZVModelProfile* other = profile(profileOf(*otherUser));
            const std::int64_t mine = entry ? entry->priority : -1;
            const std::int64_t theirs = other ? other->priority : -1;
            return theirs >= mine;
        }
        case ZVPermissionType::userIndicators: {
            if (!entry) return false;
            auto hasMetrics = [](const std::vector<ZVProfileOption>& options) {
                for (const auto& option : options) {
                    if (option.kind == ZVProfileOption::Kind::nativeOption && option.name == "metrics") return true;
                }
                return false;
            };
            return hasMetrics(entry->menus) || hasMetrics(entry->buttons);
        }
        case ZVPermissionType::userLevelDetail: {
            const auto country = storedCountry();
            return user && raw == "LNN" && (country == ZVCountryType::chile || country == ZVCountryType::ecuador);
        }
        case ZVPermissionType::requestCommercialStructure:
            return user && (raw == "GR" || raw == "LIDER" || raw == "SV");
    }
    return false;
}

// --- Web page addresses -------------------------------------------------------------------

bool ZVService::isExpired(std::optional<sdk::Date> date) {
    if (!date) return true;
    sdk::DateFormatter minutes;
    minutes.setDateFormat("yyyy-MM-dd HH:mm");
    const auto expiry = minutes.date(minutes.string(*date));
    const auto now = minutes.date(minutes.string(sdk::Date::now()));
    if (!expiry || !now) return true;
    return !(expiry->timeIntervalSince1970 > now->timeIntervalSince1970);
}

std::optional<sdk::Date> ZVService::storedAccessExpiry() const {
    // Read here as a moment in seconds since 1970 (0 when absent).
    const auto moment = storage().integer(ZVSessionKey::accessExpireTimestamp).value_or(0);
    return sdk::Date::fromTimeIntervalSince1970(static_cast<double>(moment));
}

void ZVService::openWebPage(const std::optional<std::string>& templateText, URLCompletion completion) {
    if (!templateText) {
        if (completion) {
            completion(std::nullopt, ZVNetworkError(ZVServerError::unknown, localized("error_config", storedCountry()),
                                                    std::nullopt));
        }
        return;
    }
    const std::string text = *templateText;
    std::map<std::string, std::string> parameters;
    const auto user = loadStoredUser();
    if (text.find("{userID}") != std::string::npos) parameters["userID"] = std::to_string(user ? user->code : 0);
    if (text.find("{country}") != std::string::npos) {
        parameters["country"] = localized("webview.country", storedCountry());
    }
    if (text.find("{roleName}") != std::string::npos) {
        std::string profile = storage().string(ZVSessionKey::profile).value_or("");
        for (auto& c : profile) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto type = profileType::fromRawValue(profile);
        parameters["roleName"] = type ? std::string(profileType::rawValue(*type)) : std::string("none");
    }
    if (text.find("{personID}") != std::string::npos) {
        if (auto person = storage().string(SessionKeys::personId)) parameters["personID"] = *person;
    }

    std::weak_ptr<ZVService> weak = weakService();
    auto proceed = [weak, parameters, text, completion]() {
        auto self = weak.lock();
        if (!self) return;
        if (self->appEnvironment_() != AppEnvironment::qa && text.find("{token}") != std::string::npos) {
            self->openWebPageWithAccessKey(parameters, text, completion);
        } else {
            self->buildTemplate(text, parameters, completion);
        }
    };
    if (user && !user->isVaskCountryApiBackend) return proceed();
    if (!isExpired(storedAccessExpiry())) return proceed();
    refreshToken([proceed, completion](std::optional<sdk::Error> error) {
        if (error) {
            if (completion) completion(std::nullopt, failureText(error->localizedDescription));
            return;
        }
        proceed();
    });
}

void ZVService::openWebPageWithAccessKey(std::map<std::string, std::string> parameters, const std::string& templateText,
                                         URLCompletion completion) {
    sdk::DateFormatter stamp;
    stamp.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
    const auto expiryText = storage().string(SessionKeys::accessKeyExpiresIn);
    const auto expiry = expiryText ? stamp.date(*expiryText) : std::nullopt;
    if (!isExpired(expiry)) {
        parameters["token"] = storage().string(SessionKeys::accessKey).value_or("");
        buildTemplate(templateText, parameters, completion);
        return;
    }
    std::weak_ptr<ZVService> weak = weakService();
    auto client = accessKeyClient_;
    client->fetchAccessKey([weak, client, parameters, templateText, completion](Result<AccessKey> result) mutable {
        auto self = weak.lock();
        if (!self) return;
        const auto* key = result.successValue();
        if (!key) {
            // The session is over: the application takes the consultant back to the sign-in. The
            // caller is answered too: left without an answer, a screen waiting for the address
            // would wait for ever.
            self->clearSession();
            self->center_->post(std::string(kZVFailedRefreshTokenNotification));
            if (completion) {
                completion(std::nullopt, failureText(result.errorMessage() ? *result.errorMessage() : std::string()));
            }
            return;
        }
        self->storage().save(sdk::PropertyValue(key->key), SessionKeys::accessKey);
        self->storage().save(sdk::PropertyValue(key->expiresIn), SessionKeys::accessKeyExpiresIn);
        parameters["token"] = key->key;
        self->buildTemplate(templateText, parameters, completion);
    });
}

std::string ZVService::buildTemplate(const std::string& templateText, const std::map<std::string, std::string>& parameters,
                                     URLCompletion completion) const {
    // Each value is percent-encoded so that it stays one query value of the address: a value
    // holding "&", "#", "+" or a blank would otherwise split, cut or change it.
    const auto allowed = sdk::CharacterSet::alphanumerics().inserting("-._~");
    ZVParameters map = ZVParameters::object();
    for (const auto& [name, value] : parameters) map[name] = sdk::addingPercentEncoding(value, allowed);
    const std::string filled = fillPlaceholders(templateText, map);
    auto url = sdk::URL::fromString(filled);
    if (completion) {
        if (url) {
            completion(url, std::nullopt);
        } else {
            completion(std::nullopt, ZVNetworkError(ZVError{ZVError::InvalidURL{filled}}));
        }
    }
    return filled;
}

}  // namespace Zadovov
