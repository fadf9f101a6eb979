// GraphQLLoginClients.h — the sign-in and session traffic of the gateway: tokens for a user
// name and password, an authorisation code or a refresh token; both token renewals; both
// logouts; and the password change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

// Declares the models, requests, interfaces and clients for signing in, renewing tokens, logging
// out and changing a password. Each operation has an abstract protocol and one final client that
// implements it on top of GraphQLClientBase and reports through a completion taking a Result. The
// fields of the answer models are optional because an answer without data still counts as a
// success, so a successful Result alone does not prove that tokens arrived or a session ended. The
// protocols inherit GraphQLProtocol virtually, so a class implementing several of them shares one
// such base among them.
struct UserLogin {
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    std::optional<std::string> tokenType;
    std::optional<int64_t> expiresIn;
    // Filled only by a sign-in with an authorisation code; the other grants leave it absent.
    std::optional<std::string> userId;
    bool operator==(const UserLogin&) const = default;
};

struct RefreshToken {
    std::optional<std::string> accessToken;
    std::optional<std::string> tokenType;
    std::optional<int64_t> expiresIn;
    std::optional<std::string> refreshToken;
    bool operator==(const RefreshToken&) const = default;
};

struct GlobalAuthRefreshToken {
    std::optional<std::string> accessToken;
    std::optional<std::string> tokenType;
    // A double, so a fraction such as 3600.5 survives; RefreshToken and UserLogin hold whole
    // numbers.
    std::optional<double> expiresIn;
    std::optional<std::string> refreshToken;
    bool operator==(const GlobalAuthRefreshToken&) const = default;
};

struct LogoutModel {
    // Has three states: absent means the answer did not say. Test the value, not just whether
    // there is one.
    std::optional<bool> successful;
    std::optional<std::string> message;
    bool operator==(const LogoutModel&) const = default;
};

struct LogoutCognitoModel {
    // GraphQLLogoutCognito sets this on every success, true or false, so its presence says nothing
    // about the outcome.
    std::optional<bool> successful;
    bool operator==(const LogoutCognitoModel&) const = default;
};

// How a token is asked for.
enum class AuthType { code, password, refreshToken };
// "authorization_code", "password", "refresh_token".
std::string_view grantType(AuthType type);

// authType decides which mutation is sent and which grant text goes with it; the fields filled in
// do not. A request with a code but the default authType still goes out as a password sign-in.
struct ZVModelTokenRequest {
    // When absent, login sends an empty text for this field, but null for password, code and
    // redirectUri.
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> code;
    std::optional<std::string> redirectUri;
    std::optional<std::string> refreshToken;
    AuthType authType = AuthType::password;
    bool isValidationForNewPassword = false;
};

struct ZVUpdatePasswordRequest {
    std::string newPassword;
};

class GraphQLLoginClientProtocol : public virtual GraphQLProtocol {
public:
    // "UserLoginSSO" for an authorisation code, "UserLogin" otherwise. An answer without the
    // token data succeeds with every field absent: the callers take that for a refused sign-in.
    virtual void login(const std::optional<ZVModelTokenRequest>& request,
                       std::function<void(Result<UserLogin>)> completion) = 0;
};
class GraphQLRefreshTokenProtocol : public virtual GraphQLProtocol {
public:
    // Takes the grant as text, which grantType(AuthType::refreshToken) supplies as
    // "refresh_token". Inside the declaration the parameter hides the free function of the same
    // name.
    virtual void refresh(const std::string& grantType, const std::string& refreshToken,
                         std::function<void(Result<RefreshToken>)> completion) = 0;
};
class GraphQLGlobalAuthRefreshTokenProtocol : public virtual GraphQLProtocol {
public:
    virtual void refresh(const std::string& refreshToken, std::function<void(Result<GlobalAuthRefreshToken>)> completion) = 0;
};
class GraphQLLogoutProtocol : public virtual GraphQLProtocol {
public:
    // A success only means that an answer came; whether the logout was accepted is in the model's
    // successful flag.
    virtual void logout(const std::string& refreshToken, std::function<void(Result<LogoutModel>)> completion) = 0;
};
class GraphQLLogoutCognitoProtocol : public virtual GraphQLProtocol {
public:
    virtual void logout(const std::string& ssoToken, std::function<void(Result<LogoutCognitoModel>)> completion) = 0;
};
class GraphQLPasswordClientProtocol : public virtual GraphQLProtocol {
public:
    // Success with false covers both a refused change and an answer without the flag.
    virtual void changePassword(const ZVUpdatePasswordRequest& request, std::function<void(Result<bool>)> completion) = 0;
};

class GraphQLLoginClient final : public GraphQLClientBase, public GraphQLLoginClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // An absent request is answered with a generic failure on the spot, without any network
    // traffic.
    void login(const std::optional<ZVModelTokenRequest>& request, std::function<void(Result<UserLogin>)> completion) override;
};
class GraphQLRefreshToken final : public GraphQLClientBase, public GraphQLRefreshTokenProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void refresh(const std::string& grantType, const std::string& refreshToken,
                 std::function<void(Result<RefreshToken>)> completion) override;
};
class GraphQLGlobalAuthRefreshToken final : public GraphQLClientBase, public GraphQLGlobalAuthRefreshTokenProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void refresh(const std::string& refreshToken, std::function<void(Result<GlobalAuthRefreshToken>)> completion) override;
};
class GraphQLLogout final : public GraphQLClientBase, public GraphQLLogoutProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void logout(const std::string& refreshToken, std::function<void(Result<LogoutModel>)> completion) override;
};
class GraphQLLogoutCognito final : public GraphQLClientBase, public GraphQLLogoutCognitoProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void logout(const std::string& ssoToken, std::function<void(Result<LogoutCognitoModel>)> completion) override;
};
class GraphQLPasswordClient final : public GraphQLClientBase, public GraphQLPasswordClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void changePassword(const ZVUpdatePasswordRequest& request, std::function<void(Result<bool>)> completion) override;
};

// The stored user's code for a failure log: the opaque code, or the empty text.
nlohmann::json storedUserCodeValue();

}  // namespace Zadovov
