// ZVServiceClient.cpp — wiring, the token life cycle, content searches, back-end endpoints, the
// identity-server code exchange and the commercial system token.
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/clients/ZVCommercialAuthorization.h"

#include <iostream>
#include <mutex>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/JSON.h>

#include <VizCommon/VizConfigWrapper.h>

namespace Zadovov {

namespace K = ZVSessionKey;

// Each name and value percent-encoded: a secret holding "&" or "=" would otherwise break the form.
std::string zvFormBody(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        // The separator goes before each pair but the first: {a, 1} and {b, x&y} give
        // "a=1&b=x%26y".
        if (!out.empty()) out += "&";
        out += URLEncoding::escape(name) + "=" + URLEncoding::escape(value);
    }
    return out;
}

namespace {

ZVNetworkError missingInformation() { return ZVNetworkError(ZVError::missingInformation()); }

ZVResponse failedResponse(ZVNetworkError error) {
    ZVResponse response;
    // The status is read before the error is moved away below. An error without one becomes 500,
    // so that the response doesn't pass for a success.
    response.statusCode = error.statusCode.value_or(500);
    response.error = std::move(error);
    return response;
}

ZVNetworkError internalError() {
    return ZVNetworkError(ZVServerError::unknown, zvLocalized("error_service_internal"), 500);
}

// Absent, empty and unparsable data and JSON that is no object, such as [1], all end as nothing.
// Callers then handle a single case, the missing field.
std::optional<ZVJson> jsonObject(const std::optional<sdk::Data>& data) {
    if (!data || data->empty()) return std::nullopt;
    auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!parsed || !parsed.value().is_object()) return std::nullopt;
    return parsed.value();
}

}  // namespace

// Wiring

ZVServiceClient::ZVServiceClient(Dependencies& d)
    : ZVServiceHttp(d.storage, d.environment ? std::move(d.environment) : loadEnvironment(), d.session),
      gateway_(d.gateway ? std::move(d.gateway) : std::make_shared<ZVGraphQLSessionGateway>()),
      bugReporter_(std::move(d.bugReporter)),
      cognitoSwitch_(std::move(d.cognitoSwitch)) {}

std::shared_ptr<ZVServiceClient> ZVServiceClient::make(Dependencies dependencies) {
    // Copied out first, because the constructor takes the dependencies by reference and moves some
    // of them away.
    auto messages = dependencies.messagesService;
    std::shared_ptr<ZVServiceClient> client(new ZVServiceClient(dependencies));
    // Done after construction: the endpoints need a weak pointer to the client, and none can be
    // had until a shared pointer owns it.
    wire(client, std::move(messages));
    return client;
}

void ZVServiceClient::wire(const std::shared_ptr<ZVServiceClient>& client, std::shared_ptr<ZVMessagesService> messages) {
    // The client owns its endpoints, so they are handed a weak pointer back to it. A strong one
    // would form a cycle and keep both alive for ever.
    std::weak_ptr<ZVServiceClient> weak = client;
    auto urlEncoding = std::make_shared<URLEncoding>(Customize::mapped);
    auto jsonEncoding = std::make_shared<JSONEncoding>(JSONEncoding::mapped());
    client->endpointDolm = std::make_shared<ZVServiceClientDolm>(weak, urlEncoding);
    client->endpointZodod = std::make_shared<ZVServiceClientServer>(weak, urlEncoding);
    client->endpointMessages = std::make_shared<ZVServiceClientMessages>(std::move(messages));
    client->endpointPrismic = std::make_shared<ZVServiceClientPrismic>(weak, jsonEncoding);
    client->endpointAPITraining = std::make_shared<ZVServiceClientAPITraining>(weak, jsonEncoding);
    client->endpointMalaysiaTraining = std::make_shared<ZVServiceClientMalaysiaTraining>(weak, jsonEncoding);
}

namespace {
std::mutex gSharedClientMutex;
std::shared_ptr<ZVServiceClient> gSharedClient;
}  // namespace

std::shared_ptr<ZVServiceClient> ZVServiceClient::sharedClient() {
    // The lock covers both the test and the creation, so two first callers can't build two
    // clients. It is held while make runs, and the mutex isn't recursive: nothing called during
    // construction may ask for the shared client.
    std::lock_guard lock(gSharedClientMutex);
    if (!gSharedClient) gSharedClient = make({});
    return gSharedClient;
}

void ZVServiceClient::setSharedClient(std::shared_ptr<ZVServiceClient> client) {
    std::lock_guard lock(gSharedClientMutex);
    // Setting null makes the next sharedClient() build a new one with default dependencies.
    // Whoever holds the old client keeps it alive.
    gSharedClient = std::move(client);
}

std::string ZVServiceClient::cognitoSwitch() const {
    // An injected switch wins over the shared configuration, whose value falls back to an empty
    // text.
    if (cognitoSwitch_) return cognitoSwitch_();
    return VizCommon::VizConfigWrapper::shared().stringValue("app_login_cognito", "");
}

std::shared_ptr<ZVHttpClientProtocol> ZVServiceClient::commercialEndpoint() const {
    // Evaluated anew at each call. Request methods keep the returned pointer, so that the server
    // address and the execution come from the same endpoint.
    if (environmentType() == ZVEnvironmentType::dv) return endpointDolm;
    return endpointZodod;
}

// Session

bool ZVServiceClient::isExpired() const {
    auto stored = storage().date(K::currentDate);
    // Without a stored date there is no session to measure, and nothing counts as expired.
    if (!stored) return false;
    // The lifetime is in seconds from the stored date. Stored at 1000 with 3600, the session is
    // still valid at 4600 and expired after it. A missing lifetime counts as 0, so the session
    // expires as soon as the clock moves on.
    const auto lifetime = storage().integer(K::accessExpireTimestamp).value_or(0);
    return sdk::Clock::shared().now().timeIntervalSince1970 > stored->timeIntervalSince1970 + static_cast<double>(lifetime);
}

// Starts a refresh in the background and returns at once. The flag is released in refreshSession
// when the refresh ends.
void ZVServiceClient::startRefreshIfExpired() {
    if (!isExpired()) return;
    bool expected = false;
    // Test and set are one atomic step: of several threads that find the session expired together,
    // one goes on and the others leave.
    if (!isCurrentlyAskingForToken.compare_exchange_strong(expected, true)) return;
    refreshSession(nullptr);
}

std::optional<std::string> ZVServiceClient::userName() {
    // The refresh isn't waited for: the value returned below is the one the endpoint has now.
    startRefreshIfExpired();
    return commercialEndpoint()->userName();
}

std::optional<std::string> ZVServiceClient::password() {
    startRefreshIfExpired();
    return commercialEndpoint()->password();
}

// Expiry isn't considered: a session whose lifetime has passed still counts as signed in, and is
// renewed by the refresh.
bool ZVServiceClient::isUserLogged() const { return storage().string(K::accessToken).has_value() && hasStoredSession(); }

std::optional<ZVUser> ZVServiceClient::storedUser() const {
    auto text = storage().string(K::userKey);
    if (!text) return std::nullopt;
    auto user = ZVModelMapper::object<ZVUser>(*text);
    // A stored text that can't be mapped to a user is treated like no user at all.
    if (!user) return std::nullopt;
    return std::move(user).value();
}

// Keeps the user as JSON text, the form storedUser() reads back; passing nothing removes it.
void ZVServiceClient::setCurrentUser(const std::optional<ZVUser>& user) {
    if (!user) {
        storage().remove(K::userKey);
        return;
    }
    storage().save(sdk::PropertyValue(ZVModelMapper::jsonText(*user)), K::userKey);
    // The user is saved before messaging connects. A user with code 0 is stored but opens no
    // connection.
    if (user->code != 0 && endpointMessages) endpointMessages->connect(nullptr);
}

// Chooses between two ways to a new token: the refresh token for a stored user with
// isVaskCountryApiBackend, a fresh sign-in with the stored credentials for everyone else,
// including when no user is stored.
void ZVServiceClient::refreshSession(ZVTokenCompletion completion) {
    // Also set for direct callers, such as the calendar retry, so that startRefreshIfExpired
    // starts no second refresh meanwhile.
    isCurrentlyAskingForToken = true;
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    auto finish = [weak, completion](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error) {
        // Reset once the refresh has ended, whatever its outcome: left set, no later refresh would start.
        if (auto self = weak.lock()) self->isCurrentlyAskingForToken = false;
        // Runs after the flag is released, so a completion may itself set off another refresh, and
        // it runs even when the client is gone.
        if (completion) completion(std::move(token), std::move(error));
    };
    auto user = storedUser();
    if (user && user->isVaskCountryApiBackend) {
        refreshToken(finish);
    } else {
        renewToken(finish);
    }
}

void ZVServiceClient::refreshToken(ZVTokenCompletion completion) {
    ZVModelTokenRequest request;
    request.authType = AuthType::refreshToken;
    request.refreshToken = storage().string(K::refreshToken);
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    endpointZodod->refresh(request, [weak, completion](std::optional<ZVDolmModelToken> token,
                                                       std::optional<ZVNetworkError> error) {
        // The new values are stored before the completion runs, so a caller that retries from
        // there reads them. A failure leaves the stored values as they were here.
        if (token) {
            if (auto self = weak.lock()) {
                // An answer without a refresh token removes the stored one instead of keeping the
                // old.
                self->storage().save(token->refreshToken ? std::optional<sdk::PropertyValue>(*token->refreshToken)
                                                         : std::nullopt,
                                     K::refreshToken);
                self->storage().save(sdk::PropertyValue(token->expiresIn), K::accessExpireTimestamp);
            }
            if (completion) completion(std::move(token), std::nullopt);
            return;
        }
        if (completion) completion(std::nullopt, std::move(error));
    });
}

// Signs in again with the remembered user name and password. Either may be absent, for instance
// after zvForgetCredentialsUnlessRemembered has run; the request then goes out without it.
void ZVServiceClient::renewToken(ZVTokenCompletion completion) {
    ZVModelTokenRequest request;
    request.username = storage().string(K::userName);
    request.password = storage().string(K::password);
    endpointZodod->login(request, std::move(completion));
}

void ZVServiceClient::storeSession(const std::string& user, const std::string& accessToken,
                                   const std::string& refreshTokenValue, std::optional<std::int64_t> expiresIn) {
    // One clock reading serves both the commercial end time and the session's start.
    const auto now = sdk::Clock::shared().now();
    storage().save(sdk::PropertyValue(accessToken), K::accessToken);
    // This key holds a point in time, while accessExpireTimestamp below holds a duration counted
    // from currentDate. With now at 1000000 and expiresIn 3600, that one stores 3600 and this one
    // 1000000 plus the fixed lifetime.
    storage().save(sdk::PropertyValue(static_cast<std::int64_t>(now.timeIntervalSince1970) + kZVCommercialAuthorizationLifetime),
                   K::accessExpireTimestampDolm);
    // Without a lifetime the old one is removed, so that it isn't applied to the new session;
    // isExpired() then counts 0 seconds.
    storage().save(expiresIn ? std::optional<sdk::PropertyValue>(*expiresIn) : std::nullopt, K::accessExpireTimestamp);
    storage().save(sdk::PropertyValue(now), K::currentDate);
    storage().save(sdk::PropertyValue(user), K::userName);
    storage().save(sdk::PropertyValue(refreshTokenValue), K::refreshToken);
    // The roads that end here know no password. In the dv environment this stores the token with
    // the default type and removes earlier dv credentials.
    zvStoreCommercialAuthorization(storage(), accessToken, std::nullopt, user, std::nullopt, true);
}

// Trades a single sign-on code for a session through the gateway, stores it, and reports once
// completeSignOn has called on.
void ZVServiceClient::exchangeCode(const std::optional<std::string>& code, const std::optional<std::string>& redirectUri,
                                   std::function<void(const std::optional<ZVNetworkError>&)> completion) {
    ZVModelTokenRequest request;
    // An absent code or address is sent as an empty text, so it is left to the gateway to refuse
    // it.
    request.code = code.value_or("");
    request.redirectUri = redirectUri.value_or("");
    request.authType = AuthType::code;
    if (!gateway_) {
        if (completion) completion(missingInformation());
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    gateway_->loginSSO(request, [weak, completion](const ZVLoginResult& result) {
        if (!result) {
            if (completion) completion(ZVNetworkError::fromCode(result.error()));
            return;
        }
        const auto& a = result.value();
        // All four values are required before anything is stored; an answer lacking one leaves the
        // earlier session untouched.
        if (!a.userId || !a.accessToken || !a.refreshToken || !a.expiresIn) {
            if (completion) completion(missingInformation());
            return;
        }
        auto done = [completion] {
            if (completion) completion(std::nullopt);
        };
        auto self = weak.lock();
        if (!self) return done();
        // Stored before completeSignOn, so that whatever runs from there on finds the new session
        // in place.
        self->storeSession(*a.userId, *a.accessToken, *a.refreshToken, a.expiresIn);
        self->completeSignOn(*a.userId, *a.accessToken, std::move(done));
    });
}

// Step between storing a session and reporting it. It ignores the user and token and calls on at
// once. Both sign-on roads report success through `then`, so a version that does more must still
// call it.
void ZVServiceClient::completeSignOn(const std::string&, const std::string&, std::function<void()> then) {
    if (then) then();
}

void ZVServiceClient::fetchUserLogin(std::function<void(const std::optional<ZVNetworkError>&)> completion) {
    // The stored user supplies the id for the request, so this refreshes a known user and can't be
    // the first to find one.
    auto user = storedUser();
    if (!user || !gateway_) {
        if (completion) completion(missingInformation());
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    gateway_->fetchUserLogin(std::to_string(user->code), [weak, completion](sdk::Result<ZVUser, std::string> result) {
        // The gateway's own failure text isn't passed on: the caller gets missing information
        // instead.
        if (!result) {
            if (completion) completion(missingInformation());
            return;
        }
        if (auto self = weak.lock()) {
            // Storing also connects messaging when the user's code isn't 0. Both steps come before
            // the completion, which can thus read the new user.
            self->setCurrentUser(result.value());
            self->refreshUserColor(result.value());
        }
        if (completion) completion(std::nullopt);
    });
}

// Clears the local session first and logs out of messaging last, so the local values are gone even
// if messaging fails or doesn't answer.
void ZVServiceClient::clearSession(std::function<void(bool, const std::optional<ZVNetworkError>&)> completion) {
    clearStoredSession();
    if (endpointZodod) endpointZodod->clearTokens();
    zvClearCommercialAuthorization(storage());
    storage().remove(K::userKey);
    storage().remove(K::userColor);
    if (bugReporter_) {
        bugReporter_->logOut();
        bugReporter_->setInvocationEventMask(32);
    }
    didLogin = true;
    // Without a messaging service there is nothing to wait for, and success is reported before the
    // method returns.
    if (!endpointMessages || !endpointMessages->messagesService) {
        if (completion) completion(true, std::nullopt);
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    endpointMessages->deauthenticate([weak, completion](bool done, const std::optional<ZVNetworkError>& error) {
        auto self = weak.lock();
        // With the client gone the caller still hears back: its log-out would otherwise wait for ever.
        if (!self || !self->endpointMessages) {
            if (completion) completion(done, error);
            return;
        }
        // The completion now gets the outcome of the disconnect; that of the deauthentication
        // isn't passed on.
        self->endpointMessages->disconnect(completion);
    });
}

void ZVServiceClient::forwardResult(std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error,
                                    const ZVTokenCompletion& completion) {
    if (!completion) return;
    // A completion should hear of a token or an error. With neither, it gets a missing
    // authorisation; with both, both are passed on as they are.
    if (!token && !error) {
        completion(std::nullopt, ZVNetworkError(ZVError::missingAuthorization()));
        return;
    }
    completion(std::move(token), std::move(error));
}

// Content management

void ZVServiceClient::fetchMasterRef(ZVContentCallback<ZVPrismicMaster> callback) {
    endpointPrismic->executeRaw(endpointPrismic->serverURLString(), ZVHTTPMethod::get, std::nullopt, std::nullopt,
                                [callback](const ZVResponse& response) {
                                    // Maps the raw response to the object, then zvDeliver moves
                                    // the result to the main queue and picks the success or
                                    // failure function.
                                    ZVServiceHttp::handleObjectResponse<ZVPrismicMaster>(
                                        response, nullptr, [callback](auto value, auto error) {
                                            zvDeliver(callback, std::move(value), std::move(error));
                                        });
                                });
}

void ZVServiceClient::searchContent(std::string_view templateText, std::optional<ZVContentFilter> filter,
                                    std::function<void(const ZVResponse&)> completion) {
    // The failures found before sending reach the completion directly, on the caller's thread and
    // before this method returns.
    if (!endpointPrismic->defaultEncoding) {
        if (completion) completion(zvEmptyResponse());
        return;
    }
    // Without a filter no placeholder is filled; a key without a value stays in the path.
    const ZVParameters values = filter && filter->is_object() ? *filter : ZVParameters::object();
    // Filled value by value as literals: a value could otherwise change the query around it.
    auto path = ZVContentSearchPath::fill(templateText, values);
    if (!path) {
        if (completion) completion(failedResponse(missingInformation()));
        return;
    }
    auto url = sdk::URL::fromString(endpointPrismic->serverURLString() + path.value());
    if (!url) {
        if (completion) completion(failedResponse(internalError()));
        return;
    }
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kRequestTimeout);
    request.httpMethod = "GET";
    perform(request, completion);
}

// Commercial back end and training

std::optional<sdk::URL> ZVServiceClient::makeURL(const std::optional<sdk::URL>& base, std::string_view path,
                                                 const std::vector<std::optional<ZVParameters>>& parameterSets) {
    if (!base) return std::nullopt;
    // Without any parameter set the base comes back as it is, and the path isn't appended.
    if (parameterSets.empty()) return base;
    sdk::URL url = *base;
    // The path is appended once for each set; the callers here pass exactly one. An absent set
    // still counts, so a request without input gets its path too.
    for (const auto& set : parameterSets) url = url.appendingPathComponent(fillPlaceholders(path, set));
    auto components = sdk::URLComponents::fromURL(url);
    // Starts from the query already in the address, so that its items are kept and the new ones
    // follow.
    auto items = components.queryItems().value_or(std::vector<sdk::URLQueryItem>{});
    for (const auto& set : parameterSets) {
        if (!set || !set->is_object()) continue;
        // The whole set is walked, so a value that filled a placeholder in the path is sent in the
        // query as well.
        for (auto it = set->begin(); it != set->end(); ++it) {
            if (it->is_null()) continue;
            if (it->is_array()) {
                // A list repeats its key: kpiCode [1, 2] becomes kpiCode=1&kpiCode=2. Null
                // elements are left out, and an empty list adds nothing.
                for (const auto& e : *it) {
                    if (!e.is_null()) items.push_back({it.key(), zvParameterText(e)});
                }
            } else {
                items.push_back({it.key(), zvParameterText(*it)});
            }
        }
    }
    // Left alone when there is nothing to add, so the address gets no empty query.
    if (!items.empty()) components.setQueryItems(items);
    return components.url();
}

void ZVServiceClient::fetchMenu(ZVCallback<ZVProfileType, std::vector<ZVMenuItemResponse>> callback) {
    using Menu = std::vector<ZVMenuItemResponse>;
    auto user = storedUser();
    // Without a signed-in user the failure is reported: the caller would otherwise never hear back.
    if (!user || !gateway_) {
        zvDeliver<ZVProfileType, Menu>(callback, std::nullopt, missingInformation());
        return;
    }
    // A missing or unknown profile text falls back to ZK, so a signed-in user still gets a menu
    // request.
    const auto profile = profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    gateway_->fetchMenu(std::string(profileType::rawValue(profile)), "App", [callback](sdk::Result<Menu, std::string> r) {
        if (r) {
            zvDeliver<ZVProfileType, Menu>(callback, r.value(), std::nullopt);
        } else {
            zvDeliver<ZVProfileType, Menu>(callback, std::nullopt, ZVNetworkError::fromCode(r.error()));
        }
    });
}

void ZVServiceClient::fetchSellerIndicators(const ZVParameters& parameters, IndicatorsCompletion completion) {
    // The key is tested before it is read, since the map is const and reading an absent key isn't
    // allowed. A null depth counts as none and takes the plain path.
    const bool byDepth = parameters.contains("netDepthLevel") && !parameters["netDepthLevel"].is_null();
    auto endpoint = commercialEndpoint();
    auto url = makeURL(endpoint->serverURL(), byDepth ? ZVEndpoint::sellerIndicatorsByDepth : ZVEndpoint::sellerIndicators,
                       {parameters});
    if (!url) {
        if (completion) completion(std::nullopt, internalError());
        return;
    }
    // The parameters are already in the address, so none are passed here; they would be sent a
    // second time.
    endpoint->execute<ZVDolmModelSellerIndicator>(url->absoluteString(), ZVHTTPMethod::get, std::nullopt, std::nullopt,
                                                  std::move(completion));
}

void ZVServiceClient::fetchStructureIndicators(
    ZVCallback<ZVDolmModelCommercialIndicatorsRequest, std::vector<ZVDolmModelCommercialIndicator>> callback) {
    auto endpoint = commercialEndpoint();
    std::optional<ZVParameters> parameters;
    // Here the address stays bare and the parameters go to the endpoint, which encodes them.
    // Without input the request goes out without any.
    if (callback.input) parameters = zvDictionary(*callback.input);
    endpoint->execute<ZVDolmModelCommercialIndicator>(
        endpoint->serverURLString() + std::string(ZVEndpoint::structureIndicators), ZVHTTPMethod::get, parameters,
        std::nullopt, [callback](auto list, auto error) { zvDeliver(callback, std::move(list), std::move(error)); });
}

void ZVServiceClient::fetchCommercialIndicators(
    const std::optional<ZVUser>& user, const std::optional<ZVCycle>& cycle, const std::vector<std::int64_t>& kpiCodes,
    std::optional<ZVIndicatorKpiLevelType> kpiLevel,
    std::function<void(std::optional<std::vector<ZVAnyIndicator>>, std::optional<ZVNetworkError>)> completion) {
    // No user gives the profile none; a user with a missing or unknown profile gives ZK. Neither
    // belongs to a branch below, so both end in the last line with no list and no error.
    const auto profile = user ? profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK)
                              : ZVProfileType::none;
    // Any missing link, from the cycle down to its number, makes this 0, and the request is still
    // sent.
    const std::int64_t cycleNumber =
        cycle && cycle->dolmCycle && cycle->dolmCycle->number ? cycle->dolmCycle->number->int64Value() : 0;
    if (profile == ZVProfileType::ZKO || profile == ZVProfileType::LNN || profile == ZVProfileType::LIDER) {
        // The same number goes out as cycle, initial and final cycle, so the range asked for
        // covers that one cycle.
        ZVParameters parameters = {{"user_id", user ? std::to_string(user->code) : std::string("0")},
                                   {"cycle", cycleNumber},
                                   {"initialCycle", cycleNumber},
                                   {"finalCycle", cycleNumber},
                                   {"kpiCode", kpiCodes}};
        // The level decides the path as well: multiplier sends kpiLevel 0 and stays on the plain
        // path, while any other level sets netDepthLevel, which makes fetchSellerIndicators take
        // the path by depth. Without a level neither key is sent.
        if (kpiLevel == ZVIndicatorKpiLevelType::multiplier) {
            parameters["kpiLevel"] = 0;
        } else if (kpiLevel) {
            parameters["netDepthLevel"] = std::string(kpiLevel::kpiLevelValue(*kpiLevel));
        }
        fetchSellerIndicators(parameters, [completion](auto list, auto error) {
            if (!completion) return;
            // The list decides here: without one the error is passed on, and with one an
            // accompanying error travels beside it.
            if (!list) {
                completion(std::nullopt, std::move(error));
                return;
            }
            std::vector<ZVAnyIndicator> out(list->begin(), list->end());
            completion(std::move(out), std::move(error));
        });
        return;
    }
    if (profile == ZVProfileType::SV || profile == ZVProfileType::GR) {
        ZVDolmModelCommercialIndicatorsRequest request;
        request.cycle = cycleNumber;
        // Just the first structure's code is asked for. A user without structures sends no
        // commercial code.
        if (user && user->structures && !user->structures->empty()) request.commercialCode = user->structures->front().code;
        request.code = kpiCodes;
        ZVCallback<ZVDolmModelCommercialIndicatorsRequest, std::vector<ZVDolmModelCommercialIndicator>> callback;
        callback.input = request;
        // This road answers on the main queue, because fetchStructureIndicators delivers through
        // zvDeliver. The seller road above calls the completion straight from the endpoint's
        // answer.
        callback.onSuccess = [completion](const std::vector<ZVDolmModelCommercialIndicator>& list) {
            std::vector<ZVAnyIndicator> out;
            for (auto indicator : list) {
                // Tests for a prefix: "% Active" becomes "Active", while a name with "% " further
                // in stays whole. The loop takes a copy of each indicator because the list is
                // const.
                if (indicator.name && indicator.name->rfind("% ", 0) == 0) indicator.name = indicator.name->substr(2);
                out.emplace_back(std::move(indicator));
            }
            if (completion) completion(std::move(out), std::nullopt);
        };
        // A failure reaches the caller as the absence of indicators.
        callback.onFailure = [completion](const std::optional<ZVNetworkError>&) {
            if (completion) completion(std::nullopt, std::nullopt);
        };
        fetchStructureIndicators(std::move(callback));
        return;
    }
    // Profiles without indicators are answered before the method returns, with neither list nor
    // error.
    if (completion) completion(std::nullopt, std::nullopt);
}

void ZVServiceClient::fetchBusinessRoles(
    ZVCallback<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>> callback) {
    auto endpoint = commercialEndpoint();
    std::optional<ZVParameters> parameters;
    // Absent input stays an absent set, for which makeURL still appends the path but adds no query
    // items.
    if (callback.input) parameters = callback.input->parameters();
    auto url = makeURL(endpoint->serverURL(), ZVEndpoint::businessRoles, {parameters});
    if (!url) {
        zvDeliver<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>>(callback, std::nullopt,
                                                                                                internalError());
        return;
    }
    endpoint->execute<ZVDolmModelSellerBusinessRole>(
        url->absoluteString(), ZVHTTPMethod::get, std::nullopt, std::nullopt,
        [callback](auto list, auto error) { zvDeliver(callback, std::move(list), std::move(error)); });
}

void ZVServiceClient::fetchCalendars(ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback) {
    // The first attempt is marked as not retried, which allows one refresh of the session.
    fetchCalendarsAttempt(std::move(callback), false);
}

// Asks for the calendars and, when the authorisation is refused, refreshes the session and asks
// once more. The flag ends the chain: a 401 leads to a refresh and a second request, and a 401 to
// that one is delivered as the failure.
void ZVServiceClient::fetchCalendarsAttempt(
    ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback, bool retried) {
    auto endpoint = commercialEndpoint();
    std::optional<ZVParameters> parameters;
    if (callback.input) parameters = zvDictionary(*callback.input);
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    endpoint->execute<ZVDolmModelCalendar>(
        endpoint->serverURLString() + std::string(ZVEndpoint::calendarsByStructure), ZVHTTPMethod::get, parameters,
        std::nullopt, [weak, callback, retried](auto list, auto error) {
            const bool unauthorised = error && (error->statusCode == 401 || error->statusCode == 498);
            auto self = weak.lock();
            // Success, other errors, a second refusal and a client that is gone all end here, so
            // the callback hears back in each case.
            if (!unauthorised || retried || !self) {
                zvDeliver(callback, std::move(list), std::move(error));
                return;
            }
            self->refreshSession([weak, callback](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> e) {
                auto again = weak.lock();
                // A failed refresh reaches onFailure: the caller would otherwise never hear back.
                if (!token || !again) {
                    zvDeliver<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>>(
                        callback, std::nullopt, e ? e : std::optional<ZVNetworkError>(ZVNetworkError(ZVError::missingAuthorization())));
                    return;
                }
                // Goes through the whole attempt again, so that the endpoint is asked anew after
                // the refresh rather than the old request repeated.
                again->fetchCalendarsAttempt(callback, true);
            });
        });
}

void ZVServiceClient::fetchSubcycles(ZVCallback<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>> callback) {
    auto endpoint = commercialEndpoint();
    std::optional<ZVParameters> parameters;
    if (callback.input) parameters = callback.input->parameters();
    auto url = makeURL(endpoint->serverURL(), ZVEndpoint::calendars, {parameters});
    if (!url) {
        // No request was sent; the failure still arrives through the main queue, like an answer
        // from the server.
        zvDeliver<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>>(callback, std::nullopt, internalError());
        return;
    }
    endpoint->execute<ZVDolmModelSubcycle>(url->absoluteString(), ZVHTTPMethod::get, parameters, std::nullopt,
                                           [callback](auto list, auto error) {
                                               zvDeliver(callback, std::move(list), std::move(error));
                                           });
}

void ZVServiceClient::fetchTrainingEvents(const std::string& userId,
                                          ZVCallback<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse> callback) {
    auto training = endpointAPITraining;
    // Without an encoding no request can be built. With neither value nor error, zvDeliver calls
    // onFailure with an empty error.
    if (!training->defaultEncoding) {
        zvDeliver<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse>(callback, std::nullopt, std::nullopt);
        return;
    }
    std::string path(ZVEndpoint::trainingEvents);
    // The 9 is the length of "{user_id}". The endpoint text must contain that placeholder: if it
    // isn't found, replace throws.
    path.replace(path.find("{user_id}"), 9, userId);
    std::optional<ZVParameters> parameters;
    if (callback.input) parameters = zvDictionary(*callback.input);
    // Sent by this client itself with the training endpoint's encoding and headers, then mapped
    // from the raw response below.
    execute(training->serverURLString() + path, ZVHTTPMethod::get, parameters, *training->defaultEncoding,
            training->defaultHeaders(), [callback](const ZVResponse& response) {
                ZVServiceHttp::handleObjectResponse<ZVModelTrainingEventsResponse>(
                    response, nullptr, [callback](auto value, auto error) {
                        zvDeliver(callback, std::move(value), std::move(error));
                    });
            });
}

void ZVServiceClient::trainingSSOLogin(std::shared_ptr<ZVEventReporter> monitoringEvent,
                                       ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback) {
    auto training = endpointMalaysiaTraining;
    std::optional<ZVParameters> parameters;
    if (callback.input) {
        parameters = zvDictionary(*callback.input);
        // The field is set from the input directly. Without generic data the key is taken out, so
        // the body doesn't carry it at all.
        if (callback.input->genericData) {
            (*parameters)["genericData"] = *callback.input->genericData;
        } else {
            parameters->erase("genericData");
        }
    }
    // Kept on the endpoint, not in the request, and set before executing. A later sign-on replaces
    // the reporter of an earlier one.
    training->monitoringEvent = std::move(monitoringEvent);
    if (!training->defaultEncoding) {
        zvDeliver<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse>(callback, std::nullopt, std::nullopt);
        return;
    }
    training->executeReported(training->serverURLString() + std::string(ZVEndpoint::trainingSignOn), ZVHTTPMethod::post,
                              parameters, *training->defaultEncoding, ZVHeaders{{"Content-Type", "application/json"}},
                              [callback](auto value, auto error) { zvDeliver(callback, std::move(value), std::move(error)); });
}

// Identity server and system token

namespace {
// Builds the POST shared by the token exchange and the introspection. The body must already be
// form-encoded, as zvFormBody leaves it.
sdk::URLRequest identityRequest(const sdk::URL& url, const std::string& body) {
    sdk::URLRequest request(url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, ZVServiceClient::kIdentityTimeout);
    request.httpMethod = "POST";
    // Starts from no headers, so the request carries just the two set below.
    request.allHTTPHeaderFields.clear();
    request.setValue("application/x-www-form-urlencoded", "Content-Type");
    request.setValue("no-cache", "Cache-Control");
    request.setHTTPBody(body);
    return request;
}
constexpr std::string_view kIdentityClientId = "Zadovov";
}  // namespace

// First half of the sign-on against the identity server: trades the code for tokens. Nothing is
// stored yet, because the answer doesn't name the user; introspectToken finds the name and stores
// the session.
void ZVServiceClient::exchangeCodeForToken(const std::optional<std::string>& code, const std::optional<std::string>& redirectUri,
                                           std::shared_ptr<ZVAuthenticationHandler> viewModel) {
    const auto secret = ZVRestSettings::secret("VASK_CLIENT_SECRET").value_or("");
    const auto body = zvFormBody({{"client_id", std::string(kIdentityClientId)},
                                  {"code", code.value_or("")},
                                  {"client_secret", secret},
                                  {"grant_type", "authorization_code"},
                                  {"redirect_uri", redirectUri.value_or("")}});
    auto url = sdk::URL::fromString(ZVRestSettings::infoString("SSO_LOGIN_URL") + std::string(kTokenPath));
    // With the setting absent infoString gives an empty text, and the bare path left over may
    // still parse as an address. The missing scheme gives it away.
    if (!url || !url->scheme()) {
        if (viewModel) viewModel->onAuthenticationFailed(zvLocalized("error_load_generic"));
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    auto task = session()->dataTask(identityRequest(*url, body), [weak, viewModel](std::optional<sdk::Data> data,
                                                                                   std::shared_ptr<const sdk::URLResponse>,
                                                                                   std::optional<sdk::Error> error) {
        // A transport error is treated like an unreadable body. The HTTP status isn't examined: an
        // error answer shows by its missing tokens.
        auto answer = error ? std::nullopt : jsonObject(data);
        auto text = [&](const char* key) -> std::optional<std::string> {
            if (!answer) return std::nullopt;
            auto it = answer->find(key);
            return it != answer->end() && it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
        };
        auto access = text("access_token");
        auto refresh = text("refresh_token");
        std::optional<std::int64_t> expires;
        if (answer) {
            // The lifetime must be a JSON integer: 3600 is accepted, while the text "3600" counts
            // as missing.
            if (auto it = answer->find("expires_in"); it != answer->end() && it->is_number_integer()) {
                expires = it->get<std::int64_t>();
            }
        }
        // All three are needed to store a session, so an answer lacking one stops before the
        // introspection.
        if (!access || !refresh || !expires) {
            if (viewModel) viewModel->handleAuthentication(missingInformation());
            return;
        }
        if (auto self = weak.lock()) {
            self->introspectToken(*access, *refresh, *expires, viewModel);
        } else if (viewModel) {
            viewModel->handleAuthentication(missingInformation());
        }
    });
    // A data task is created suspended, so without this call nothing is sent and the view model
    // hears nothing.
    task->resume();
}

// Second half of the sign-on: asks the identity server whose token it is, then stores the session
// under that name. The tokens travel in the callback until then, so a failure leaves the earlier
// session as it was.
void ZVServiceClient::introspectToken(const std::string& accessToken, const std::string& refreshTokenValue,
                                      std::int64_t expiresIn, std::shared_ptr<ZVAuthenticationHandler> viewModel) {
    const auto secret = ZVRestSettings::secret("VASK_CLIENT_SECRET").value_or("");
    const auto body = zvFormBody({{"client_id", std::string(kIdentityClientId)}, {"token", accessToken}, {"client_secret", secret}});
    auto url = sdk::URL::fromString(ZVRestSettings::infoString("SSO_LOGIN_URL") + std::string(kIntrospectPath));
    if (!url || !url->scheme()) {
        if (viewModel) viewModel->onAuthenticationFailed(zvLocalized("error_load_generic"));
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    auto task = session()->dataTask(
        identityRequest(*url, body), [weak, viewModel, accessToken, refreshTokenValue, expiresIn](
                                         std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                         std::optional<sdk::Error> error) {
            auto answer = error ? std::nullopt : jsonObject(data);
            std::optional<std::string> name;
            if (answer) {
                if (auto it = answer->find("username"); it != answer->end() && it->is_string()) name = it->get<std::string>();
            }
            // The session is kept by user name, so without one nothing is stored and the sign-on
            // fails.
            if (!name) {
                if (viewModel) viewModel->handleAuthentication(missingInformation());
                return;
            }
            auto done = [viewModel] {
                if (viewModel) viewModel->handleAuthentication(std::nullopt);
            };
            auto self = weak.lock();
            if (!self) return done();
            // Stored before completeSignOn calls on, so the view model is told of success with the
            // session already in place.
            self->storeSession(*name, accessToken, refreshTokenValue, expiresIn);
            self->completeSignOn(*name, accessToken, std::move(done));
        });
    task->resume();
}

// Fetches the system token for the commercial back end and stores it apart from the user's
// session. The result tells whether a request was started, not whether a token came; that is for
// the completion.
bool ZVServiceClient::requestDolmToken(std::function<void(const std::optional<ZVNetworkError>&)> completion) {
    const bool production = environmentType() == ZVEnvironmentType::pd;
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"grant_type", "password"},
        {"client_id", production ? "ZododAuth" : "Zadovov"},
        {"client_secret", ZVRestSettings::secret("DOLM_CLIENT_SECRET").value_or("")},
        {"username", ZVRestSettings::secret("DOLM_SYSTEM_USER").value_or("")},
        {"password", ZVRestSettings::secret("DOLM_SYSTEM_PASSWORD").value_or("")}};
    auto url = sdk::URL::fromString(ZVRestSettings::infoString("DOLM_TOKEN_URL"));
    if (!url || !url->scheme()) {
        std::clog << "URL inválida" << std::endl;
        // The completion isn't called on this way out, so a caller waiting for it must look at the
        // returned value.
        return false;
    }
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kRequestTimeout);
    request.httpMethod = "POST";
    request.setValue("application/x-www-form-urlencoded", "Content-Type");
    // Written form-encoded: a secret holding "&" or "=" would otherwise break the form.
    request.setHTTPBody(zvFormBody(pairs));
    std::weak_ptr<ZVServiceClient> weak = weak_from_this();
    // A failure is only written to the console: the system token stored before, if any, stays.
    auto fail = [completion](const std::string& line, ZVNetworkError error) {
        std::clog << line << std::endl;
        if (completion) completion(error);
    };
    auto task = session()->dataTask(request, [weak, completion, fail](std::optional<sdk::Data> data,
                                                                       std::shared_ptr<const sdk::URLResponse> response,
                                                                       std::optional<sdk::Error> error) {
        // The order of the checks matters: a transport error comes without a usable response, and
        // the body is read as a token answer once the status has been accepted.
        if (error) {
            fail("Erro na requisição: " + error->localizedDescription, *ZVServiceHttp::transportError(error));
            return;
        }
        // A response that isn't HTTP has no status to judge and goes straight on to the body
        // checks.
        if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) {
            std::clog << "Status Code: " << http->statusCode() << std::endl;
            // Exactly 200 is accepted, so other success codes such as 204 end as failures too.
            if (http->statusCode() != 200) {
                // statusError may give nothing for a code it doesn't take for an error; missing
                // authorisation then stands in, and the real status is written over it.
                auto mapped = ZVServiceHttp::statusError(response, data).value_or(ZVNetworkError(ZVError::missingAuthorization()));
                mapped.statusCode = http->statusCode();
                fail("Erro na requisição. Status Code: " + std::to_string(http->statusCode()), mapped);
                return;
            }
        }
        // An answer without a body ends here without a console line; the token stored before stays.
        if (!data || data->empty()) {
            if (completion) completion(missingInformation());
            return;
        }
        auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        if (!parsed) {
            fail("Erro ao decodificar JSON: " + parsed.error().description(), missingInformation());
            return;
        }
        std::optional<std::string> token;
        // Valid JSON may still be a list or a bare value. Those have no fields to search and end
        // below as a missing token.
        if (parsed.value().is_object()) {
            if (auto it = parsed.value().find("access_token"); it != parsed.value().end() && it->is_string()) {
                token = it->get<std::string>();
            }
        }
        if (!token) {
            fail("Erro ao obter o Access Token", missingInformation());
            return;
        }
        // Stored before the completion runs, so that a caller continuing from there can read the
        // new token.
        if (auto self = weak.lock()) self->storage().save(sdk::PropertyValue(*token), K::systemTokenDolm);
        if (completion) completion(std::nullopt);
    });
    task->resume();
    return true;
}

}  // namespace Zadovov
