// ZVService.h — the one process-wide session service: the password sign-in and the loading of
// the signed-in user, the sign-out and the end of a session that has lasted too long, the codes
// of the stored country, the analytics dimensions and permission questions of the signed-in user,
// the delivery of results on the main queue, and the web page addresses with their access key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <VizCommon/Country.h>
#include <VizGraphQLClient/VizGraphQLClientType.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/net/URL.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/graphql/clients/GraphQLLoginClients.h"
#include "platform/graphql/clients/GraphQLProfileClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/clients/ZVServiceConfig.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace VirazEdad {
class VizSessionManager;
}

namespace Zadovov {

inline constexpr std::string_view kZVUserDidLoginNotification = "userDidLogin";
inline constexpr std::string_view kZVUserDidLogoutNotification = "userDidLogout";
// How long a session may last before the home screen ends it.
inline constexpr double kZVMaximumSessionAge = 43200;

// A result handed to a completion asynchronously on the main queue, also from the main queue.
template <class Value>
void deliverOnMain(Value value, std::function<void(Value)> completion) {
    if (!completion) return;
    sdk::DispatchQueue::main().async([value = std::move(value), completion = std::move(completion)]() mutable {
        completion(std::move(value));
    });
}

// The session service is the application's REST service client: its sub-clients, its stored
// session and its token life cycle are the client's, and the screens reach them through the
// shared instance.
class ZVService final : public ZVServiceClient, public ZVServiceProtocol {
public:
    using Completion = ZVServiceProtocol::Completion;
    using UserSuccess = std::function<void(std::optional<ZVUser>)>;
    using Failure = std::function<void(std::optional<ZVNetworkError>)>;
    using URLCompletion = std::function<void(std::optional<sdk::URL>, std::optional<ZVNetworkError>)>;

    struct Dependencies {
        std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client;  // the shared client when empty
        std::shared_ptr<sdk::URLSession> session;                        // the REST calls' session; the shared one when empty
        std::shared_ptr<ZVMessagesService> messagesService;              // the chat service, when one is given
        std::shared_ptr<ZVSessionStorage> storage;                       // the sign-in area's storage when empty
        std::optional<ZVModelEnvironment> environment;                   // the bundle's file when empty
        std::shared_ptr<ZVRouter> router;                                // the shared router when empty
        sdk::NotificationCenter* notificationCenter = nullptr;           // the default centre when empty
        std::function<std::string()> cognitoSwitch;                      // "app_login_cognito" of the remote config
        std::function<AppEnvironment()> appEnvironment;                  // the build's environment
        std::shared_ptr<GraphQLAccessKeyClientProtocol> accessKeyClient;
        std::shared_ptr<GraphQLUserGrowthClientProtocol> growthClient;
        std::shared_ptr<GraphQLUserClientProtocol> userClient;
    };

    static std::shared_ptr<ZVService> make(Dependencies dependencies);
    static std::shared_ptr<ZVService> make() { return make(Dependencies{}); }
    // The process-wide instance, created once; also installed as the shell's shared service and
    // as the shared service client.
    static std::shared_ptr<ZVService> shared();
    static void installShared(std::shared_ptr<ZVService> service);

    // The shell's view of the session.
    bool isUserLogged() const override;
    bool isImpersonated() const override { return isImpersonated_; }
    void setImpersonated(bool value) { isImpersonated_ = value; }
    void setDidLogin(bool value) override { didLogin = value; }
    void setCurrentlyAskingForToken(bool value) override { isCurrentlyAskingForToken = value; }
    // The client's clean-up, with the session service's own keys and the gateway's headers.
    void clearSession() override;
    void clearSession(std::function<void(bool, const std::optional<ZVNetworkError>&)> completion) override;
    // The client's refresh and renewal; a new token also becomes the gateway's session.
    void refreshToken(ZVTokenCompletion completion) override;
    void renewToken(ZVTokenCompletion completion) override;
    // The same, reporting only whether they failed.
    void refreshToken(Completion completion) override;
    void renewToken(Completion completion) override;
    void logout(Completion completion) override;
    std::optional<ZVStoredUser> storedUser() const override;
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override;
    void searchVersionNews(const std::string& masterRef, const std::string& appVersion,
                           std::function<void(std::optional<int>)> completion) override;

    // Password sign-in: without a request, the one the main endpoint's client makes from the
    // remembered user name and password. The main endpoint's client takes the gateway's answer
    // (and keeps its session); on success the gateway's requests go in that session and the
    // signed-in user is loaded (a new-password validation answers with the stored user instead).
    void signIn(std::optional<ZVModelTokenRequest> request, UserSuccess onSuccess, Failure onFailure);
    // Loads the user of a code; `configure` makes it the current user and refreshes its colour.
    void fetchUserLogin(std::optional<std::int64_t> code, bool configure, UserSuccess onSuccess, Failure onFailure);
    // Loads the stored user again: her record brought up to date with the answer becomes the
    // current user and her colour is refreshed; the completion comes on the main queue. Nobody
    // stored fails at once; an answer that comes once another user is stored changes nothing.
    void fetchUserLogin(Completion completion) override;
    // The growth level of the code; posts "userDidLogin" whatever the answer.
    void loadUserLevel(std::int64_t code, std::function<void(std::optional<std::string>)> completion = nullptr);
    void refreshUserColor(const ZVUser& user) override;

    // A consultant who signed in before, at launch: the stored GraphQL session gives the shared
    // client its headers again. False (no header touched) when she is not signed in, no user is
    // stored, or the session record is missing, unreadable or an impersonation's.
    bool resumeStoredSession();
    // Ends a session older than twelve hours (or any with `checkAge` false); true when it did.
    bool logoutIfSessionExpired(bool checkAge) override;
    // The sign-out: local state at once, the gateway's answer finishes it (whatever it is).
    void logout();

    std::string countryCodeISO() const;
    std::string countryCodeAlpha3() const;
    VizCommon::Country countryId() const;
    std::map<std::string, std::string> userParameters() const;
    bool hasPermission(ZVPermissionType permission, const std::optional<ZVUser>& user,
                       const std::optional<ZVUser>& otherUser = std::nullopt) const;

    // The address of a page template filled with the user's values (and an access key).
    void openWebPage(const std::optional<std::string>& templateText, URLCompletion completion);
    void openWebPageWithAccessKey(std::map<std::string, std::string> parameters, const std::string& templateText,
                                  URLCompletion completion);
    // True without a date, or when its minute is not later than the present minute.
    static bool isExpired(std::optional<sdk::Date> date);
    using ZVServiceClient::isExpired;
    // The web pages' reading of "accessExpireTimestamp": a moment in seconds since 1970 (0 when
    // absent), so a stored lifetime reads as a moment long past.
    std::optional<sdk::Date> storedAccessExpiry() const;

    const ZVServiceConfig& config() const { return *this; }
    const std::shared_ptr<VizGraphQLClient::VizGraphQLClientType>& client() const { return client_; }
    // The growth client the session's level is read with.
    const std::shared_ptr<GraphQLUserGrowthClientProtocol>& graphQLUserGrowth() const { return growthClient_; }

    std::optional<std::string> userLevel;
    // Whether the leader behind an impersonation may impersonate (her own record's right, kept
    // while the current user is the consultant); every sign-out clears it.
    bool impersonatorMayImpersonate = false;

    // A sign-in that did not end (her terms could not be loaded): the tokens it kept and the
    // gateway's authorisation go; the remembered code and password stay.
    void abandonSignIn();

private:
    ZVService(Dependencies& dependencies, ZVServiceClient::Dependencies clientDependencies);
    static ZVServiceClient::Dependencies clientDependencies(Dependencies& dependencies);
    std::weak_ptr<ZVService> weakService();
    // A new token of the commercial session becomes the gateway's session too.
    void adoptGatewayToken(const std::optional<std::string>& accessToken);
    // After the single sign-on's stored session, on the main queue: the gateway's session, the
    // keyboard's consultant and her person.
    void completeSignOn(const std::string& userName, const std::string& accessToken, std::function<void()> then) override;
    void finishLogout(Completion completion);
    // Posts Notifications::sessionDidEnd once the session's stores are cleared.
    void announceSessionEnd();
    // What the session keeps of the consultant outside its stores: her level, the keyboard's
    // values in the application group and the linked modules' session.
    void forgetConsultant();
    std::string buildTemplate(const std::string& templateText, const std::map<std::string, std::string>& parameters,
                              URLCompletion completion) const;

    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client_;
    std::shared_ptr<ZVRouter> router_;
    sdk::NotificationCenter* center_;
    std::function<AppEnvironment()> appEnvironment_;
    std::shared_ptr<GraphQLAccessKeyClientProtocol> accessKeyClient_;
    std::shared_ptr<GraphQLUserGrowthClientProtocol> growthClient_;
    std::shared_ptr<GraphQLUserClientProtocol> userClient_;
    bool isImpersonated_ = false;
};

// The linked modules' session singleton forgets the consultant: every field a person fills (her
// code, cycle, tokens, country, language, brand, ...) back to its value at launch.
void forgetLinkedSession(VirazEdad::VizSessionManager& session);

// "ARG" for "AR" and so on; "none" for any other text (exact).
std::string countryAlpha3(std::string_view twoLetterCode);
VizCommon::Country countryOfCode(std::string_view twoLetterCode);

}  // namespace Zadovov
