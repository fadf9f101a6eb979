// SignInRoute.cpp — the sign-in side of the local back end: the identity server's token and
// introspection endpoints, and the gateway's sign-in, token renewal, start-up, user, access-key
// and password operations answered from the accounts of fixtures/signin/ (a refused password, a token that
// is always refused as expired, a leader who may act as her consultants, whose menu also holds
// the entry that opens the impersonation and her group's orders). Every other GraphQL operation goes on to the fixture
// gateway.
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "Personas.h"
#include "RestDemoSession.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr const char* kTokenPath = "/auth/realms/Zodod/protocol/openid-connect/token";
constexpr const char* kIntrospectPath = "/auth/realms/Zodod/protocol/openid-connect/token/introspect";
// The longest new password a consultant may set.
constexpr std::size_t kMaxPasswordBytes = 256;

std::string errorsBody(const std::string& message, const std::string& code) {
    return Json{{"data", nullptr}, {"errors", {{{"message", message}, {"extensions", {{"code", code}}}}}}}.dump();
}

bool contains(const Json& list, const std::string& value) {
    if (!list.is_array()) return false;
    for (const auto& v : list) {
        if (v.is_string() && v.get<std::string>() == value) return true;
    }
    return false;
}

std::string text(const Json& map, const char* key) {
    if (!map.is_object()) return {};
    auto it = map.find(key);
    return it != map.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The accounts and the tokens handed out while the server runs.
class SignInState {
public:
    explicit SignInState(const LocalBackendConfig& config) : config_(config) {
        if (auto fixture = readFixture(config, "signin/accounts.json")) {
            auto json = Json::parse(*fixture, nullptr, false);
            if (!json.is_discarded() && json.is_object()) accounts_ = json;
        }
        if (!accounts_.is_object()) accounts_ = Json::object();
    }

    std::optional<Json> accountWhere(const char* listKey, const std::string& value) const {
        auto list = accounts_.find("accounts");
        if (list == accounts_.end() || !list->is_array()) return std::nullopt;
        for (const auto& a : *list) {
            if (contains(a.value(listKey, Json::array()), value)) return a;
        }
        return std::nullopt;
    }
    std::optional<Json> accountOfUser(const std::string& userId) const {
        auto list = accounts_.find("accounts");
        if (list == accounts_.end() || !list->is_array()) return std::nullopt;
        for (const auto& a : *list) {
            if (text(a, "userId") == userId) return a;
        }
        return std::nullopt;
    }
    std::string clientId() const { return text(accounts_, "clientId"); }
    std::string clientSecret() const { return text(accounts_, "clientSecret"); }
    long lifetime() const { return accounts_.value("tokenLifetime", 3600L); }

    std::string password(const Json& account) {
        std::lock_guard lock(mutex_);
        auto it = changedPasswords_.find(text(account, "userId"));
        return it != changedPasswords_.end() ? it->second : text(account, "password");
    }
    void setPassword(const std::string& userId, const std::string& password) {
        std::lock_guard lock(mutex_);
        changedPasswords_[userId] = password;
    }

    // A fresh token of that kind for the user, known to every route of the back end.
    std::string issue(const std::string& userId, const char* kind) {
        if (!config_.runtime) return {};
        return config_.runtime->tokens.issue(userId, kind);
    }
    bool isRefused(const std::string& token) const {
        return contains(accounts_.value("refusedTokens", Json::array()), token);
    }
    // The user an issued token of that kind belongs to; nothing for an unknown or refused token.
    std::optional<std::string> userOf(const std::string& token, std::string_view kind = IssuedTokens::kAccess) {
        if (token.empty() || isRefused(token) || !config_.runtime) return std::nullopt;
        auto user = config_.runtime->tokens.consultantOf(token, kind);
        if (!user || !accountOfUser(*user)) return std::nullopt;
        return user;
    }

    std::optional<Json> userFile(const std::string& userId) const {
        if (userId.empty() || !isSafeFixtureName(userId)) return std::nullopt;
        auto fixture = readFixture(config_, "signin/users/" + userId + ".json");
        if (!fixture) return std::nullopt;
        auto json = Json::parse(*fixture, nullptr, false);
        if (json.is_discarded() || !json.is_object()) return std::nullopt;
        // Her cycle runs around the day the back end answers, as the commercial calendars do.
        rest::fillRelativeDates(json, std::time(nullptr));
        return json;
    }

    const LocalBackendConfig& config() const { return config_; }

private:
    LocalBackendConfig config_;
    Json accounts_;
    std::mutex mutex_;
    std::map<std::string, std::string> changedPasswords_;
};

void answer(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "application/json");
}

Json loginAnswer(SignInState& state, const Json& account, bool withUser) {
    const std::string userId = text(account, "userId");
    Json login = {{"__typename", "LoginResponseType"},
                  {"accessToken", state.issue(userId, "access")},
                  {"refreshToken", state.issue(userId, "refresh")},
                  {"tokenType", "Bearer"},
                  {"expiresIn", state.lifetime()}};
    if (withUser) login["userId"] = userId;
    return Json{{"data", {{"login", login}}}};
}

// The operations this route answers itself; false leaves the request to the fixture gateway.
bool answerSignIn(SignInState& state, const Json& request, const httplib::Request& req, httplib::Response& res) {
    const std::string name = text(request, "operationName");
    // Members are read where they stand: a request's body is never copied whole.
    static const Json kNone = Json::object();
    const auto member = [](const Json& object, const char* key) -> const Json& {
        if (!object.is_object()) return kNone;
        const auto it = object.find(key);
        return it == object.end() ? kNone : *it;
    };
    const Json& variables = member(request, "variables");
    const Json& data = member(variables, "data");
    const std::string authorization = bearerToken(req);

    auto unauthorised = [&] { answer(res, 401, errorsBody("The session token is not valid.", "UNAUTHENTICATED")); };

    if (name == "UserLogin") {
        if (text(data, "grantType") != "password") {
            answer(res, 401, errorsBody("invalid_grant", "invalid_grant"));
            return true;
        }
        auto account = state.accountWhere("logins", text(data, "userId"));
        if (!account || state.password(*account) != text(data, "password")) {
            answer(res, 401, errorsBody("invalid_grant", "invalid_grant"));
            return true;
        }
        answer(res, 200, loginAnswer(state, *account, false).dump());
        return true;
    }
    if (name == "UserLoginSSO") {
        auto account = state.accountWhere("authorizationCodes", text(data, "code"));
        if (!account) {
            answer(res, 401, errorsBody("invalid_grant", "invalid_grant"));
            return true;
        }
        answer(res, 200, loginAnswer(state, *account, true).dump());
        return true;
    }
    if (name == "GlobalAuthLogin") {
        auto account = state.accountWhere("signOnTokens", text(data, "ssoToken"));
        if (!account) {
            answer(res, 401, errorsBody("invalid_grant", "invalid_grant"));
            return true;
        }
        const std::string userId = text(*account, "userId");
        Json login = {{"__typename", "GlobalAuthLoginResponse"}, {"personId", text(*account, "personId")},
                      {"personCode", userId},                     {"accessToken", state.issue(userId, "access")},
                      {"refreshToken", state.issue(userId, "refresh")}, {"expiresIn", static_cast<double>(state.lifetime())},
                      {"tokenType", "Bearer"},                     {"agsToken", state.issue(userId, "ags")}};
        answer(res, 200, Json{{"data", {{"globalAuthLogin", login}}}}.dump());
        return true;
    }
    if (name == "RefreshToken" || name == "RefreshTokenCognito") {
        // A session is renewed with a refresh token this side issued, for the same user; any other
        // token is refused, as an expired session is.
        const bool global = name == "RefreshTokenCognito";
        auto user = state.userOf(text(data, global ? "ssoToken" : "refreshToken"), "refresh");
        if (!user) {
            answer(res, 401, errorsBody("invalid_grant", "invalid_grant"));
            return true;
        }
        const std::string access = state.issue(*user, "access");
        // A leader acting as one of her consultants goes on doing so with the renewed session.
        if (const auto& runtime = state.config().runtime; runtime && state.userOf(authorization) == user) {
            if (auto acted = runtime->acting.consultantOf(authorization)) runtime->acting.actAs(access, *acted);
        }
        Json renewed = {{"__typename", global ? "GlobalAuthRefreshTokenResponse" : "AccessToken"},
                        {"accessToken", access},
                        {"tokenType", "Bearer"},
                        {"refreshToken", state.issue(*user, "refresh")}};
        if (global) renewed["expiresIn"] = static_cast<double>(state.lifetime());
        else renewed["expiresIn"] = state.lifetime();
        answer(res, 200, Json{{"data", {{global ? "globalAuthRefreshToken" : "refreshToken", renewed}}}}.dump());
        return true;
    }
    if (name == "GetMenu") {
        // A leader's menu is the fixture's with the impersonation entry first ...
        auto caller = state.userOf(authorization);
        auto account = caller ? state.accountOfUser(*caller) : std::nullopt;
        if (!account || !account->value("canImpersonate", false)) return false;
        // While she acts as one of her group the menu is that consultant's own, the impersonation
        // entry (her way to another consultant or back) still first.
        const auto& runtime = state.config().runtime;
        const bool acting = runtime && runtime->acting.consultantOf(authorization);
        auto fixture = readFixture(state.config(), "graphql/GetMenu.json");
        auto menu = fixture ? Json::parse(*fixture, nullptr, false) : Json();
        if (menu.is_discarded() || !menu.is_object() || !menu.contains("data") || !menu["data"].is_object() ||
            !menu["data"].value("menu", Json()).is_array())
            return false;
        auto& items = menu["data"]["menu"];
        items.insert(items.begin(), Json{{"__typename", "Menu"}, {"id", "personate"}, {"title", "Acceder como consultora"},
                                         {"pageId", nullptr}, {"url", nullptr}, {"subMenu", Json::array()}});
        // ... and her group's orders after her own entries, just before the sign-out.
        if (acting) {
            answer(res, 200, withOwnAddress(menu.dump(), req.get_header_value("Host")));
            return true;
        }
        auto at = std::find_if(items.begin(), items.end(),
                               [](const Json& item) { return item.is_object() && item.value("id", "") == "logout"; });
        items.insert(at, Json{{"__typename", "Menu"}, {"id", "group-orders"}, {"title", "Pedidos de mi grupo"},
                              {"pageId", nullptr}, {"url", nullptr}, {"subMenu", Json::array()}});
        // Its entries' pages are this server's, as every GraphQL answer's "{{base}}" is.
        answer(res, 200, withOwnAddress(menu.dump(), req.get_header_value("Host")));
        return true;
    }
    if (name == "AppStartup" || name == "GetUserLogin" || name == "AccessKey" || name == "Password") {
        // Only sessions this route opened are answered here (a refused token is turned away);
        // any other request gets the gateway's fixture.
        if (state.isRefused(authorization)) {
            unauthorised();
            return true;
        }
        auto caller = state.userOf(authorization);
        if (!caller) return false;
        if (name == "AccessKey") {
            Json key = {{"__typename", "AccessKey"}, {"accessKey", state.issue(*caller, "key")},
                        {"expiresIn", "2099-12-31T23:59:00.000+0000"}};
            answer(res, 200, Json{{"data", {{"accessKey", key}}}}.dump());
            return true;
        }
        if (name == "Password") {
            const std::string newPassword = text(variables, "newPassword");
            if (newPassword.empty()) {
                answer(res, 200, errorsBody("The new password is empty.", "BAD_USER_INPUT"));
                return true;
            }
            // Kept for the life of the back end: a password of any length would hold as much.
            if (newPassword.size() > kMaxPasswordBytes) {
                answer(res, 200, errorsBody("The new password is too long.", "BAD_USER_INPUT"));
                return true;
            }
            state.setPassword(*caller, newPassword);
            answer(res, 200, Json{{"data", {{"password", true}}}}.dump());
            return true;
        }
        // The start-up record of the account signed in with that login; the user record of a
        // code, for the caller herself or for a leader who may act as one of her consultants.
        std::optional<std::string> userId;
        if (name == "AppStartup") {
            auto account = state.accountWhere("logins", text(variables, "userId"));
            if (account) userId = text(*account, "userId");
        } else {
            userId = text(variables, "id");
            // Another consultant's record only for a leader who may act as her consultants, and
            // only of a consultant of her own group.
            if (*userId != *caller) {
                auto callerAccount = state.accountOfUser(*caller);
                const bool mayImpersonate = callerAccount && callerAccount->value("canImpersonate", false);
                auto leader = mayImpersonate ? loadPersona(state.config(), *caller) : std::nullopt;
                if (!leader || !leader->leads(*userId)) {
                    answer(res, 200, errorsBody("Not allowed to read this user.", "FORBIDDEN"));
                    return true;
                }
            }
            // Loading a consultant's user record is how a leader starts acting as her; loading her
            // own again ends it. What the session asks next is answered for that consultant.
            if (const auto& runtime = state.config().runtime; runtime && name == "GetUserLogin") {
                if (*userId == *caller) runtime->acting.end(authorization);
                else if (state.userFile(*userId)) runtime->acting.actAs(authorization, *userId);
            }
        }
        auto file = userId ? state.userFile(*userId) : std::nullopt;
        if (!file) {
            answer(res, 200, Json{{"data", {{name == "AppStartup" ? "appStartup" : "user", nullptr}}}}.dump());
            return true;
        }
        if (name == "AppStartup") {
            // What she accepted since (terms, selling guidelines) stays accepted while the back end runs.
            Json startup = file->value("appStartup", Json());
            if (const auto& runtime = state.config().runtime; runtime && startup.is_object()) {
                const std::string previous = CurrentPersona::code();
                CurrentPersona::set(*userId);
                auto guard = runtime->state.lock();
                if (auto* changed = runtime->state.collection(state.config(), *userId, "startup"); changed && changed->is_object()) {
                    startup.merge_patch(*changed);
                }
                CurrentPersona::set(previous);
            }
            answer(res, 200, Json{{"data", {{"appStartup", startup}}}}.dump());
        } else {
            answer(res, 200, Json{{"data", {{"user", file->value("user", Json())}}}}.dump());
        }
        return true;
    }
    return false;
}

std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> out;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    for (const auto& [k, v] : params) out.emplace(k, v);
    return out;
}

const RouteRegistration registration("auth", [](httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<SignInState>(config);

    for (std::string_view path : kGraphQLPaths) {
        server.Post(std::string(path), [state, config](const httplib::Request& req, httplib::Response& res) {
            serveGraphQL(config, req, res, [state](const Json& request, const httplib::Request& r, httplib::Response& out) {
                return answerSignIn(*state, request, r, out);
            });
        });
    }

    server.Post(kTokenPath, [state](const httplib::Request& req, httplib::Response& res) {
        auto form = formFields(req.body);
        if (form["client_id"] != state->clientId() || form["client_secret"] != state->clientSecret()) {
            answer(res, 401, Json{{"error", "unauthorized_client"}}.dump());
            return;
        }
        auto account = state->accountWhere("authorizationCodes", form["code"]);
        if (form["grant_type"] != "authorization_code" || !account || form["redirect_uri"].empty()) {
            answer(res, 400, Json{{"error", "invalid_grant"}}.dump());
            return;
        }
        const std::string userId = text(*account, "userId");
        answer(res, 200, Json{{"access_token", state->issue(userId, "access")},
                              {"refresh_token", state->issue(userId, "refresh")},
                              {"expires_in", state->lifetime()},
                              {"token_type", "Bearer"}}.dump());
    });

    server.Post(kIntrospectPath, [state](const httplib::Request& req, httplib::Response& res) {
        auto form = formFields(req.body);
        if (form["client_id"] != state->clientId() || form["client_secret"] != state->clientSecret()) {
            answer(res, 401, Json{{"error", "unauthorized_client"}}.dump());
            return;
        }
        auto userId = state->userOf(form["token"]);
        if (!userId) {
            answer(res, 200, Json{{"active", false}}.dump());
            return;
        }
        answer(res, 200, Json{{"active", true}, {"username", *userId}}.dump());
    });
});

}  // namespace
}  // namespace LocalBackend
