// LoginWebService.h — the OpenID Connect exchange of the company's identity server: an
// authorisation code for tokens at the token endpoint, the access token at the introspection
// endpoint for the user name, and the result kept in the session store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <VizGraphQLClient/VizGraphQLClientType.h>
#include <sdk/net/URLRequest.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/errors/NetworkError.h"

namespace Zadovov {

// Form bodies: every name and value percent-encoded ("a b&c" → "a%20b%26c").
std::string formEncoded(std::string_view value);

class LoginWebServiceEndpoint {
public:
    struct AuthenticateToken {
        std::string code, redirectUri;
        bool operator==(const AuthenticateToken&) const = default;
    };
    struct AuthenticateIntrospect {
        std::string token;
        bool operator==(const AuthenticateIntrospect&) const = default;
    };

    static LoginWebServiceEndpoint authenticateToken(std::string code, std::string redirectUri) {
        return LoginWebServiceEndpoint{AuthenticateToken{std::move(code), std::move(redirectUri)}};
    }
    static LoginWebServiceEndpoint authenticateIntrospect(std::string token) {
        return LoginWebServiceEndpoint{AuthenticateIntrospect{std::move(token)}};
    }

    // "SSO_LOGIN_URL" (empty when absent) followed by the path, without a separator.
    std::string baseURL() const;
    std::string path() const;
    // The form text; the client secret is read at run time ("VASK_CLIENT_SECRET").
    std::string body() const;
    // POST, form content type, no caching, 10 seconds; nothing when the address is not valid.
    std::optional<sdk::URLRequest> request() const;

    bool operator==(const LoginWebServiceEndpoint&) const = default;

private:
    explicit LoginWebServiceEndpoint(std::variant<AuthenticateToken, AuthenticateIntrospect> v) : value_(std::move(v)) {}
    std::variant<AuthenticateToken, AuthenticateIntrospect> value_;
};

// The HTTP client of the identity server: the body of an answer with a 2xx status, or a
// sign-in error. Completes once, on the URL session's queue.
class LoginHttpClientType {
public:
    virtual ~LoginHttpClientType() = default;
    virtual void send(const LoginWebServiceEndpoint& endpoint,
                      std::function<void(std::optional<std::string> body, std::optional<NetworkError> error)> completion) = 0;
};
class LoginHttpClient final : public LoginHttpClientType {
public:
    void send(const LoginWebServiceEndpoint& endpoint,
              std::function<void(std::optional<std::string>, std::optional<NetworkError>)> completion) override;
};

class LoginWebServiceProtocol {
public:
    virtual ~LoginWebServiceProtocol() = default;
    // Completes once with nothing (success) or the error.
    virtual void authenticate(const std::string& code, const std::string& redirectUri,
                              std::function<void(std::optional<NetworkError>)> completion) = 0;
};

class LoginWebService final : public LoginWebServiceProtocol, public std::enable_shared_from_this<LoginWebService> {
public:
    // `graphQL`: the gateway client the new session is sent with (the shared one by default).
    explicit LoginWebService(std::shared_ptr<LoginHttpClientType> client = nullptr,
                             std::shared_ptr<LoginPersistenceManagerType> persistence = nullptr,
                             std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> graphQL = nullptr);
    // Every failure is missingInformation; nothing is stored unless both answers are complete.
    // A stored session is also the gateway's: its requests carry the new access token (and no
    // gateway token of an earlier session: "none", as the stored record says) from the main
    // queue's next turn, before the completion.
    void authenticate(const std::string& code, const std::string& redirectUri,
                      std::function<void(std::optional<NetworkError>)> completion) override;

private:
    std::shared_ptr<LoginHttpClientType> client_;
    std::shared_ptr<LoginPersistenceManagerType> persistence_;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> graphQL_;
};

}  // namespace Zadovov
