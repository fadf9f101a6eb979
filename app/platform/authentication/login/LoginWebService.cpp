// LoginWebService.cpp — the identity server's token and introspection exchange.
#include "platform/authentication/login/LoginWebService.h"

#include <nlohmann/json.hpp>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

#include "platform/authentication/login/SignOnServices.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Each value of the form body is percent-encoded: a raw "+", "&" or "=" in a code or a secret
// would change or split the field the server reads.
std::string formEncoded(std::string_view value) {
    static const sdk::CharacterSet unreserved = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(value, unreserved);
}

namespace {
std::string clientSecret() { return ZVRestSettings::secret(SignOnKeys::clientSecret).value_or(""); }
}  // namespace

std::string LoginWebServiceEndpoint::baseURL() const { return ZVRestSettings::infoString(SignOnKeys::ssoLoginURL); }

std::string LoginWebServiceEndpoint::path() const {
    if (std::holds_alternative<AuthenticateToken>(value_)) return "auth/realms/Zodod/protocol/openid-connect/token";
    return "auth/realms/Zodod/protocol/openid-connect/token/introspect";
}

std::string LoginWebServiceEndpoint::body() const {
    if (const auto* t = std::get_if<AuthenticateToken>(&value_)) {
        return "client_id=Zadovov&code=" + formEncoded(t->code) + "&client_secret=" + formEncoded(clientSecret()) +
               "&grant_type=authorization_code&redirect_uri=" + formEncoded(t->redirectUri);
    }
    const auto& i = std::get<AuthenticateIntrospect>(value_);
    return "client_id=Zadovov&token=" + formEncoded(i.token) + "&client_secret=" + formEncoded(clientSecret());
}

std::optional<sdk::URLRequest> LoginWebServiceEndpoint::request() const {
    auto url = sdk::URL::fromString(baseURL() + path());
    if (!url || !url->scheme() || !url->host()) return std::nullopt;
    sdk::URLRequest request;
    request.url = *url;
    request.httpMethod = "POST";
    request.timeoutInterval = 10;
    request.setValue("application/x-www-form-urlencoded", "Content-Type");
    request.setValue("no-cache", "Cache-Control");
    request.setHTTPBody(body());
    return request;
}

void LoginHttpClient::send(const LoginWebServiceEndpoint& endpoint,
                      std::function<void(std::optional<std::string>, std::optional<NetworkError>)> completion) {
    auto request = endpoint.request();
    if (!request) {
        completion(std::nullopt, NetworkError::invalidURL(endpoint.baseURL() + endpoint.path()));
        return;
    }
    auto task = sdk::URLSession::limited(request->timeoutInterval).dataTask(
        *request, [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                               std::optional<sdk::Error> error) {
            // The status is not looked at: an error answer reaches the caller as its bytes.
            if (error) return completion(std::nullopt, NetworkError::missingInformation());
            if (!data) return completion(std::nullopt, std::nullopt);
            completion(std::string(data->begin(), data->end()), std::nullopt);
        });
    task->resume();
}

LoginWebService::LoginWebService(std::shared_ptr<LoginHttpClientType> client, std::shared_ptr<LoginPersistenceManagerType> persistence,
                                 std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> graphQL)
    : client_(client ? std::move(client) : std::make_shared<LoginHttpClient>()),
      persistence_(persistence ? std::move(persistence) : std::make_shared<LoginPersistenceManager>()),
      graphQL_(std::move(graphQL)) {}

namespace {
using Json = nlohmann::json;
std::optional<Json> object(const std::optional<std::string>& body) {
    if (!body) return std::nullopt;
    auto json = sdk::json::parseOrDiscarded(*body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}
std::optional<std::string> text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

void LoginWebService::authenticate(const std::string& code, const std::string& redirectUri,
                                   std::function<void(std::optional<NetworkError>)> completion) {
    std::weak_ptr<LoginWebService> weak = weak_from_this();
    auto fail = [completion] {
        if (completion) completion(NetworkError::missingInformation());
    };
    client_->send(LoginWebServiceEndpoint::authenticateToken(code, redirectUri), [weak, completion, fail](std::optional<std::string> body, std::optional<NetworkError> error) {
        auto self = weak.lock();
        auto token = object(body);
        if (!self || error || !token) return fail();
        auto access = text(*token, "access_token");
        auto refresh = text(*token, "refresh_token");
        auto expires = token->find("expires_in");
        if (!access || !refresh || expires == token->end() || !expires->is_number_integer()) return fail();
        const std::int64_t expiresIn = expires->get<std::int64_t>();
        self->client_->send(LoginWebServiceEndpoint::authenticateIntrospect(*access),
                            [weak, completion, fail, access, refresh, expiresIn](std::optional<std::string> body2, std::optional<NetworkError> error2) {
                                auto self2 = weak.lock();
                                auto introspection = object(body2);
                                if (!self2 || error2 || !introspection) return fail();
                                auto userName = text(*introspection, "username");
                                if (!userName) return fail();
                                self2->persistence_->save(LoginTokenData{access, expiresIn, refresh, userName, std::nullopt, std::nullopt, std::nullopt});
                                // The gateway's headers change on the main queue only; the
                                // completion's own hop to the main queue comes after this one.
                                auto graphQL = self2->graphQL_ ? self2->graphQL_ : VizGraphQLClient::VizGraphQLClient::shared();
                                sdk::DispatchQueue::main().async([graphQL, token = *access] {
                                    if (!graphQL) return;
                                    // Her token goes with the gateway's requests from here: left unset, the
                                    // loading gate's requests after this sign-in would go out without it (only the
                                    // gateway's own sign-ins set it), and an earlier global sign-on's gateway token
                                    // would go with them; "none", as the stored session record has it.
                                    graphQL->setDefaultHeader("none", std::string(GraphQLUserSessionManager::agsTokenHeader));
                                    graphQL->setDefaultHeader(token, std::string(GraphQLUserSessionManager::authorizationHeader));
                                });
                                // Her person is looked up by her code: without it the sign-in's
                                // agreements gate finds no person and lets her in past pending agreements.
                                storeLookedUpPerson(self2->persistence_, userName, [completion] {
                                    if (completion) completion(std::nullopt);
                                });
                            });
    });
}

}  // namespace Zadovov
