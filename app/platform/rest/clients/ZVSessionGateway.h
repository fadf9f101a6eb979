// ZVSessionGateway.h — what the REST stack asks of its neighbours: the GraphQL sign-in, token
// refresh, user and menu calls, the chat service, the bug-reporting service and the sign-in
// screen it reports a single sign-on to. Each is an interface the application hands in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Result.h>

#include "platform/graphql/clients/GraphQLLoginClients.h"
#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVModelBase.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// A sign-in or refresh answer of the GraphQL gateway.
struct ZVLoginAnswer {
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    std::optional<std::string> tokenType;
    std::optional<std::int64_t> expiresIn;  // whole seconds
    std::optional<std::string> userId;      // single sign-on only
};
// An answer, or the failure text the gateway gave.
using ZVLoginResult = sdk::Result<ZVLoginAnswer, std::string>;

class ZVSessionGateway {
public:
    using LoginCompletion = std::function<void(const ZVLoginResult&)>;
    virtual ~ZVSessionGateway() = default;
    // UserLogin, or UserLoginSSO for a code request; a missing request fails with the
    // localised "error_generic".
    virtual void login(const std::optional<ZVModelTokenRequest>& request, LoginCompletion completion) = 0;
    // The single sign-on login (UserLoginSSO).
    virtual void loginSSO(const ZVModelTokenRequest& request, LoginCompletion completion) = 0;
    // The login whose transport failures arrive as failure texts.
    virtual void loginReportingNetworkErrors(const std::optional<ZVModelTokenRequest>& request,
                                             LoginCompletion completion) = 0;
    // RefreshToken with a grant text, and RefreshTokenCognito.
    virtual void refreshToken(const std::string& grant, const std::string& refreshToken, LoginCompletion completion) = 0;
    virtual void refreshTokenCognito(const std::string& refreshToken, LoginCompletion completion) = 0;
    // GetUserLogin, as the user record.
    virtual void fetchUserLogin(const std::string& id, std::function<void(sdk::Result<ZVUser, std::string>)> completion) = 0;
    // GetMenu, as its menu entries.
    virtual void fetchMenu(const std::string& profile, const std::string& platform,
                           std::function<void(sdk::Result<std::vector<ZVMenuItemResponse>, std::string>)> completion) = 0;
};

// The gateway over the application's GraphQL clients (the shared GraphQL client unless given).
// The user record of a GraphQL user is made by `makeUser`, which the sign-in area supplies;
// without it the user cannot be loaded ("Couldn't map User to ZVUser").
class ZVGraphQLSessionGateway final : public ZVSessionGateway {
public:
    using UserBuilder = std::function<ZVUser(const User&)>;
    explicit ZVGraphQLSessionGateway(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client = nullptr,
                                     UserBuilder makeUser = nullptr);
    void login(const std::optional<ZVModelTokenRequest>& request, LoginCompletion completion) override;
    void loginSSO(const ZVModelTokenRequest& request, LoginCompletion completion) override;
    void loginReportingNetworkErrors(const std::optional<ZVModelTokenRequest>& request, LoginCompletion completion) override;
    void refreshToken(const std::string& grant, const std::string& refreshToken, LoginCompletion completion) override;
    void refreshTokenCognito(const std::string& refreshToken, LoginCompletion completion) override;
    void fetchUserLogin(const std::string& id, std::function<void(sdk::Result<ZVUser, std::string>)> completion) override;
    void fetchMenu(const std::string& profile, const std::string& platform,
                   std::function<void(sdk::Result<std::vector<ZVMenuItemResponse>, std::string>)> completion) override;

private:
    std::shared_ptr<GraphQLLoginClient> login_;
    std::shared_ptr<GraphQLRefreshToken> refresh_;
    std::shared_ptr<GraphQLGlobalAuthRefreshToken> cognito_;
    std::shared_ptr<GraphQLUserClient> user_;
    std::shared_ptr<GraphQLMenuClient> menu_;
    UserBuilder makeUser_;
};

// The chat service.
class ZVMessagesService {
public:
    using Completion = std::function<void(bool, const std::optional<ZVNetworkError>&)>;
    virtual ~ZVMessagesService() = default;
    virtual void connect(Completion completion) = 0;
    virtual void disconnect(Completion completion) = 0;
    virtual void deauthenticate(Completion completion) = 0;
};

// The bug-reporting service's two calls at sign-out.
class ZVBugReporter {
public:
    virtual ~ZVBugReporter() = default;
    virtual void logOut() = 0;
    virtual void setInvocationEventMask(int mask) = 0;
};

// The sign-in screen's view model that a single sign-on reports to.
class ZVAuthenticationHandler {
public:
    virtual ~ZVAuthenticationHandler() = default;
    // Nothing: signed in.
    virtual void handleAuthentication(const std::optional<ZVNetworkError>& error) = 0;
    virtual void onAuthenticationFailed(const std::string& text) = 0;
};

}  // namespace Zadovov
