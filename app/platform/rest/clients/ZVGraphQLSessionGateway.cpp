// ZVGraphQLSessionGateway.cpp — the session gateway over the GraphQL sign-in, refresh, user and
// menu clients.
#include "platform/rest/clients/ZVSessionGateway.h"

#include <cmath>

#include <VizGraphQLClient/VizGraphQLClient.h>

namespace Zadovov {

namespace {
// Turns the typed results of the GraphQL clients into the plain answers the service client works
// with. The sign-in and refresh calls meet in answerOf, which copies the tokens and lifetime into
// one ZVLoginAnswer or passes the failure text on. The user and menu calls unwrap their results
// themselves. The callbacks capture the completion, not the gateway, so an answer can still be
// delivered after the gateway is gone.
template <class T>
ZVLoginResult answerOf(const Result<T>& result) {
    if (const auto* failure = result.errorMessage()) return sdk::failure(*failure);
    const auto& v = *result.successValue();
    ZVLoginAnswer answer;
    // An empty access token is no token: the answer is then a refused sign-in, never a session.
    if (v.accessToken && !v.accessToken->empty()) answer.accessToken = v.accessToken;
    answer.refreshToken = v.refreshToken;
    answer.tokenType = v.tokenType;
    // This type's lifetime is tested for NaN and infinity first, because converting those to an
    // integer is undefined; they leave expiresIn absent. A value of 3599.9 becomes 3599.
    if constexpr (std::is_same_v<T, GlobalAuthRefreshToken>) {
        if (v.expiresIn && std::isfinite(*v.expiresIn)) answer.expiresIn = static_cast<std::int64_t>(*v.expiresIn);
    } else {
        answer.expiresIn = v.expiresIn;
    }
    // The other token types leave userId absent. The constexpr test drops this line for them, so
    // they need no such member. exchangeCode refuses an answer without a user id.
    if constexpr (std::is_same_v<T, UserLogin>) answer.userId = v.userId;
    return answer;
}
}  // namespace

ZVGraphQLSessionGateway::ZVGraphQLSessionGateway(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                                                 UserBuilder makeUser)
    : makeUser_(std::move(makeUser)) {
    // The five clients built below share this one connection object.
    if (!client) client = VizGraphQLClient::VizGraphQLClient::shared();
    login_ = std::make_shared<GraphQLLoginClient>(client);
    refresh_ = std::make_shared<GraphQLRefreshToken>(client);
    cognito_ = std::make_shared<GraphQLGlobalAuthRefreshToken>(client);
    user_ = std::make_shared<GraphQLUserClient>(client);
    menu_ = std::make_shared<GraphQLMenuClient>(client);
}

void ZVGraphQLSessionGateway::login(const std::optional<ZVModelTokenRequest>& request, LoginCompletion completion) {
    login_->login(request, [completion](Result<UserLogin> r) {
        if (completion) completion(answerOf(r));
    });
}

void ZVGraphQLSessionGateway::loginSSO(const ZVModelTokenRequest& request, LoginCompletion completion) {
    // Works on a copy, since the request is const, and sets the code type whatever the caller had
    // put there.
    auto sso = request;
    sso.authType = AuthType::code;
    login(sso, std::move(completion));
}

void ZVGraphQLSessionGateway::loginReportingNetworkErrors(const std::optional<ZVModelTokenRequest>& request,
                                                          LoginCompletion completion) {
    login(request, std::move(completion));
}

void ZVGraphQLSessionGateway::refreshToken(const std::string& grant, const std::string& token, LoginCompletion completion) {
    refresh_->refresh(grant, token, [completion](Result<RefreshToken> r) {
        if (completion) completion(answerOf(r));
    });
}

void ZVGraphQLSessionGateway::refreshTokenCognito(const std::string& token, LoginCompletion completion) {
    cognito_->refresh(token, [completion](Result<GlobalAuthRefreshToken> r) {
        if (completion) completion(answerOf(r));
    });
}

void ZVGraphQLSessionGateway::fetchUserLogin(const std::string& id,
                                             std::function<void(sdk::Result<ZVUser, std::string>)> completion) {
    // The builder is copied into the callback, which therefore doesn't touch the gateway when the
    // answer comes.
    user_->fetchUserLogin(id, [completion, makeUser = makeUser_](Result<User> r) {
        if (!completion) return;
        if (const auto* failure = r.errorMessage()) return completion(sdk::failure(*failure));
        // The builder is checked once the user has arrived, so a gateway made without one still
        // sends the request and then reports this failure.
        if (!makeUser) return completion(sdk::failure(std::string("Couldn't map User to ZVUser")));
        completion(makeUser(*r.successValue()));
    });
}

void ZVGraphQLSessionGateway::fetchMenu(
    const std::string& profile, const std::string& platform,
    std::function<void(sdk::Result<std::vector<ZVMenuItemResponse>, std::string>)> completion) {
    menu_->fetchMenu(profile, platform, [completion](Result<std::vector<ZVMenuItemResponse>> r) {
        if (!completion) return;
        if (const auto* failure = r.errorMessage()) return completion(sdk::failure(*failure));
        completion(*r.successValue());
    });
}

}  // namespace Zadovov
