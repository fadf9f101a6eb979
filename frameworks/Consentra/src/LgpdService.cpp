// LgpdService.cpp — configuration, the deletion service, its access token and the repository.
#include "LgpdService.h"

#include <array>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>

#include <VizCommon/Localization.h>

#include "Secret.h"
#include <sdk/foundation/JSON.h>

namespace Consentra {

// Turns the configured environment into hosts and credentials, and carries the deletion flow's
// requests over HTTP. The repository first obtains an access token, then passes it with the JSON
// record to the deletion service, which sends the record as a query for a GET or as the body for a
// POST. Replies come back as JSON with converted member names and are reduced to a bool or a
// NetworkError. Services are captured weakly in their callbacks, so a reply may be dropped when
// its owner has gone. Provider objects read the shared configuration when constructed, so it has
// to be set before them.
std::optional<Environment> environmentFromProperty(const std::optional<std::string>& value, bool developmentBuild,
                                                   const std::string& mockURL) {
    if (value == "QA") return Environment::dev();
    if (value == "HML") return Environment::hml();
    if (value == "PRD") return Environment::prd();
    if (value == "MOCKS") return Environment::mock(mockURL, "");
    // Reached for a missing or unknown value, since an empty optional equals none of the names
    // above. A development build then falls back to dev, while other builds get no environment and
    // the caller must handle that. Matching is case-sensitive: "prd" is unknown.
    if (developmentBuild) return Environment::dev();
    return std::nullopt;
}

ConsentraConfig& ConsentraConfig::shared() {
    // Allocated once and never deleted, so the configuration stays usable while other static
    // objects are being destroyed at exit. The language makes this first initialisation
    // thread-safe; it does not protect later changes to the object.
    static ConsentraConfig* instance = new ConsentraConfig();
    return *instance;
}

namespace lgpdBrand {
std::string_view rawValue(LgpdBrand b) {
    switch (b) {
        case LgpdBrand::zodod: return "Zodod";
        case LgpdBrand::vivozi: return "Vivozi";
        case LgpdBrand::varavo: return "Varavo";
    }
    // Reached only by a value outside the enumeration, for example one made by a cast; it keeps
    // the function from ending without a result.
    return "Zodod";
}
std::optional<LgpdBrand> fromRawValue(std::string_view raw) {
    // Compares against rawValue so that the spellings live in one place. A new brand must be added
    // to this list as well as to the switch, or its text will not be recognised here. The match is
    // exact: "vivozi" finds nothing.
    for (auto b : {LgpdBrand::zodod, LgpdBrand::vivozi, LgpdBrand::varavo})
        if (rawValue(b) == raw) return b;
    return std::nullopt;
}
}  // namespace lgpdBrand

namespace appId {
std::string_view rawValue(AppId a) { return a == AppId::appzk ? "appzk_ios" : "zadovov_ios"; }
// Repeats the literals of rawValue above, so the two must be changed together for an id to survive
// the trip to text and back.
std::optional<AppId> fromRawValue(std::string_view raw) {
    if (raw == "appzk_ios") return AppId::appzk;
    if (raw == "zadovov_ios") return AppId::zadovov;
    return std::nullopt;
}
}  // namespace appId

// Any method other than httpGet is written as POST, so a new enumerator would need its own case
// here.
std::string_view rawValue(HttpMethods m) { return m == HttpMethods::httpGet ? "GET" : "POST"; }

std::string networkErrorStrings(const std::optional<std::string>& placeholderArg) {
    const auto bundle = sdk::Bundle::forModule("Consentra");
    // The argument fills the placeholder of the same "errors.genericError" entry that is used
    // without one below; both look it up in this module's bundle and not the application's.
    if (placeholderArg) return VizCommon::localizedWithFormat("errors.genericError", {sdk::FormatArgument(*placeholderArg)}, bundle);
    return VizCommon::localized("errors.genericError", bundle);
}

// The factories of NetworkError leave message empty, so errors made through them show the generic
// text, whatever their kind or status.
std::string errorText(const NetworkError& error) { return error.message ? *error.message : networkErrorStrings(); }

// Queues the work even when the caller is already on the main queue, so the completion runs after
// the current call has returned and not inside it.
void DispatchQueueWrapper::mainAsync(std::function<void()> completion) { sdk::DispatchQueue::main().async(std::move(completion)); }

namespace {
// Adapts the platform task to the seam's interface. The task member must be set before resume,
// which dereferences it unchecked; dataTask below does so before handing the object out.
struct PlatformTask final : URLSessionDataTaskProtocol {
    std::shared_ptr<sdk::URLSessionDataTask> task;
    void resume() override { task->resume(); }
};
struct PlatformSession final : URLSessionProtocol {
    std::shared_ptr<URLSessionDataTaskProtocol> dataTask(const sdk::URLRequest& request, Handler handler) override {
        auto task = std::make_shared<PlatformTask>();
        task->task = sdk::URLSession::limited().dataTask(request, std::move(handler));
        return task;
    }
};

// Gathers what the two providers need for one environment: the service pair is read by
// LgpdServiceProvider and the token pair by AccessTokenProvider.
struct EnvironmentValues {
    std::string serviceHost, serviceKey, tokenHost, tokenCredential;
};
EnvironmentValues valuesOf(const Environment& e) {
    using namespace settings;
    switch (e.kind) {
        // A mock serves both roles, so the same address and key are used for the deletion service
        // and for the token endpoint.
        case Environment::Case::mock: return {e.url, e.apiKey, e.url, e.apiKey};
        case Environment::Case::dev:
            return {Secret::setting(serviceHostDev, "lgpd.dev.zadovov.example"), Secret::setting(serviceKeyDev),
                    Secret::setting(tokenHostDev, "auth.dev.zadovov.example"), Secret::setting(tokenCredentialDev)};
        case Environment::Case::hml:
            return {Secret::setting(serviceHostHml, "lgpd.hml.zadovov.example"), Secret::setting(serviceKeyHml),
                    Secret::setting(tokenHostHml, "auth.hml.zadovov.example"), Secret::setting(tokenCredentialHml)};
        case Environment::Case::prd:
            return {Secret::setting(serviceHostPrd, "lgpd.zadovov.example"), Secret::setting(serviceKeyPrd),
                    Secret::setting(tokenHostPrd, "auth.zadovov.example"), Secret::setting(tokenCredentialPrd)};
    }
    // Covers a kind outside the enumeration. The empty hosts it yields are caught later, when the
    // services refuse to build a request without a host.
    return {};
}

// Starts from an origin and adds only the path. An origin without a port leaves the port unset, so
// the URL relies on the default of its scheme.
sdk::URLComponents componentsOf(const Origin& origin, std::string_view path) {
    sdk::URLComponents c;
    c.scheme = origin.scheme;
    c.setHost(origin.host);
    c.port = origin.port;
    c.setPath(path);
    return c;
}
}  // namespace

std::shared_ptr<URLSessionProtocol> sharedURLSession() {
    // Created on the first call and then shared by all callers; the language guarantees a single
    // initialisation even when threads race for it.
    static auto session = std::make_shared<PlatformSession>();
    return session;
}

Origin parseOrigin(const std::string& address) {
    Origin origin;
    // Only an address containing "://" is parsed. Scheme, host and port are kept, while a path or
    // query in the setting is dropped, because the providers supply their own paths.
    if (address.find("://") != std::string::npos) {
        if (auto c = sdk::URLComponents::fromString(address)) {
            origin.scheme = c->scheme.value_or("https");
            origin.host = c->host().value_or("");
            origin.port = c->port;
            return origin;
        }
    }
    // Reached by a bare host and also by an address that failed to parse. The whole text becomes
    // the host, the scheme stays at its default "https" and no port is set.
    origin.host = address;
    return origin;
}

// Copies the host and key out of the configuration, so a later change of environment does not
// affect a provider, or a service holding one, that already exists.
LgpdServiceProvider::LgpdServiceProvider() {
    const auto values = valuesOf(ConsentraConfig::shared().environment());
    origin = parseOrigin(values.serviceHost);
    headers = {{"x-api-key", values.serviceKey}};
}

// Builds the address of the deletion service itself, not of the token endpoint: POST goes to the
// filing path and any other method to the read path.
sdk::URLComponents LgpdServiceProvider::makeAccessTokenComponents(HttpMethods httpMethod) const {
    return componentsOf(origin, httpMethod == HttpMethods::httpPost ? pathPost : pathGet);
}

// Takes its snapshot of the same configuration as LgpdServiceProvider, but uses the token host and
// credential. Build both providers under the same environment, or the token and the request will
// belong to different ones.
AccessTokenProvider::AccessTokenProvider() {
    const auto values = valuesOf(ConsentraConfig::shared().environment());
    origin = parseOrigin(values.tokenHost);
    headers = {{"Authorization", values.tokenCredential}, {"Content-Type", "application/x-www-form-urlencoded"}};
}

// The names are in camel case because decodeSnakeCase converts the reply first: "access_token" on
// the wire is "accessToken" by the time it is read here.
void from_json(const nlohmann::json& j, AccessTokenResponse& r) {
    sdk::json::require(j, "accessToken", r.accessToken);
    sdk::json::require(j, "expiresIn", r.expiresIn);
    sdk::json::require(j, "tokenType", r.tokenType);
}

// Flattens the enumerations to their raw texts, so the record holds only strings. That matters for
// the GET, where one value that is not a string would keep the whole record out of the query.
CheckDeleteRequestModel::CheckDeleteRequestModel(const LgpdDataModel& m)
    : brand(lgpdBrand::rawValue(m.brand)), country(m.country), appId(appId::rawValue(m.appId)), identifier(m.userId) {}

void to_json(nlohmann::json& j, const CheckDeleteRequestModel& m) {
    j = {{"brand", m.brand}, {"country", m.country}, {"appId", m.appId}, {"identifier", m.identifier}};
}

// Reads names that makeRequest has already converted from snake case, so "creation_date" in the
// reply arrives as "creationDate".
void from_json(const nlohmann::json& j, CheckDeleteRequestResponse& r) {
    sdk::json::require(j, "success", r.success);
    sdk::json::require(j, "creationDate", r.creationDate);
}

// Leaves action and identifierType at the defaults declared in the struct, and leaves
// userDocument, documentType and reason empty to be filled in later.
SendDeleteRequestModel::SendDeleteRequestModel(const LgpdDataModel& m)
    : brand(lgpdBrand::rawValue(m.brand)), country(m.country), appId(appId::rawValue(m.appId)), identifier(m.userId),
      userFullName(m.userFullName), userEmail(m.userEmail), profileType(m.profileType) {}

void to_json(nlohmann::json& j, const SendDeleteRequestModel& m) {
    j = {{"brand", m.brand},         {"country", m.country},       {"appId", m.appId},
         {"action", m.action},       {"identifier", m.identifier}, {"identifierType", m.identifierType},
         {"userFullName", m.userFullName}, {"userEmail", m.userEmail}, {"profileType", m.profileType}};
    // Optional members are left out of the JSON when empty and not written as null, so the service
    // sees an absent name and not an empty value.
    if (m.userDocument) j["userDocument"] = *m.userDocument;
    if (m.documentType) j["documentType"] = *m.documentType;
    if (m.reason) j["reason"] = *m.reason;
}

void from_json(const nlohmann::json& j, SendDeleteRequestResponse& r) {
    sdk::json::require(j, "success", r.success);
    sdk::json::require(j, "fileName", r.fileName);
}

// Builds the request without sending it. The text in "with" becomes the Authorization value
// exactly as given, with no scheme word added in front. An empty result means that no usable URL
// could be formed, which makeRequest reports as badRequest.
std::optional<sdk::URLRequest> LgpdService::makeURLRequest(const std::string& with, HttpMethods httpMethod,
                                                           const std::string& requestData) const {
    auto components = provider_.makeAccessTokenComponents(httpMethod);
    if (httpMethod == HttpMethods::httpGet) {
        // A GET carries its record in the URL, so the JSON text is taken apart again. Text that is
        // not a JSON object adds no query and does not fail the build.
        auto parsed = sdk::json::parseOrDiscarded(requestData);
        if (parsed.is_object()) {
            std::vector<sdk::URLQueryItem> items;
            // All or nothing: a record such as {"brand": "Zodod", "country": 5} sends no query at
            // all, not just the brand. The loop still runs to its end, but the collected items are
            // then discarded.
            bool allText = true;
            for (auto it = parsed.begin(); it != parsed.end(); ++it) {
                if (!it.value().is_string()) allText = false;
                else items.push_back({it.key(), it.value().get<std::string>()});
            }
            if (allText) components.setQueryItems(items);
        }
    }
    // Checked before the URL is formed, so that an unset host is refused whatever the URL builder
    // would make of it.
    if (components.host().value_or("").empty()) return std::nullopt;
    auto url = components.url();
    if (!url) return std::nullopt;
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, 60.0);
    for (const auto& [field, value] : provider_.headers) request.setValue(value, field);
    // Set after the provider's headers, so the access token is the last value written for this
    // field even if the provider were given an Authorization header of its own.
    request.setValue(with, "Authorization");
    request.httpMethod = std::string(rawValue(httpMethod));
    // Only a POST has a body; for a GET the same text has already gone into the query.
    if (httpMethod == HttpMethods::httpPost) request.setHTTPBody(requestData);
    return request;
}

void LgpdService::makeRequest(const std::string& with, HttpMethods httpMethod, const std::string& requestData, Completion completion) {
    auto request = makeURLRequest(with, httpMethod, requestData);
    if (!request) return completion(sdk::failure(NetworkError::badRequest()));
    // The callback holds the service weakly, so a request under way does not extend its life. The
    // queue and completion are captured by value instead, because delivering a result must not
    // need the service.
    std::weak_ptr<LgpdService> weak = weak_from_this();
    auto queue = dispatchQueue_;
    auto task = urlSession_->dataTask(*request, [weak, queue, completion](std::optional<sdk::Data> data,
                                                                          std::shared_ptr<const sdk::URLResponse> response,
                                                                          std::optional<sdk::Error> error) {
        // The cast gives null both for a missing response and for one that is not HTTP; the checks
        // below treat the two alike.
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        // Results from the callback go through here, so the completion runs on the main queue
        // whichever thread the session calls back on.
        auto deliver = [queue, completion](sdk::Result<nlohmann::json, NetworkError> outcome) {
            queue->mainAsync([completion, outcome] { completion(outcome); });
        };
        // A transport error takes precedence over any data received. If an HTTP response came with
        // it, its status is kept, so an error alongside a 503 gives serverError(503); without one
        // the result is badRequest.
        if (error) return deliver(sdk::failure(http ? NetworkError::serverError(http->statusCode()) : NetworkError::badRequest()));
        // Once the service has been released, a reply without a transport error is dropped and the
        // completion is not called. Callers must keep the service alive while they wait for an
        // answer.
        if (!weak.lock()) return;
        if (!data || !http) return deliver(sdk::failure(NetworkError::badRequest()));
        // Only 200 counts as success. Another status of the 2xx range, such as 204, is reported as
        // serverError(204).
        if (http->statusCode() != 200) return deliver(sdk::failure(NetworkError::serverError(http->statusCode())));
        auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        if (!parsed) return deliver(sdk::failure(NetworkError::parseError()));
        // Converting here means that the repository's decoders can use camel-case names and need
        // not know how the service spells them.
        deliver(sdk::json::convertKeysFromSnakeCase(parsed.value()));
    });
    task->resume();
}

void AccessTokenService::makeAccessTokenRequest(std::function<void(sdk::Result<AccessTokenResponse, NetworkError>)> completion) {
    auto components = sdk::URLComponents();
    components.scheme = provider_.origin.scheme;
    components.setHost(provider_.origin.host);
    components.port = provider_.origin.port;
    components.setPath(AccessTokenProvider::path);
    // The grant type travels in the URL's query; no body is set on this request.
    components.setQueryItems(std::vector<sdk::URLQueryItem>{{"grant_type", "client_credentials"}});
    // The host test comes first so that an empty host is treated like a URL that cannot be built.
    // Both complete at once with badRequest, before the function returns and without passing
    // through the queue.
    auto url = provider_.origin.host.empty() ? std::nullopt : components.url();
    if (!url) return completion(sdk::failure(NetworkError::badRequest()));
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, 60.0);
    for (const auto& [field, value] : provider_.headers) request.setValue(value, field);
    request.httpMethod = std::string(rawValue(AccessTokenProvider::httpMethod));
    std::weak_ptr<AccessTokenService> weak = weak_from_this();
    auto queue = dispatchQueue_;
    // The transport error is left unnamed and is not looked at. A failed transfer is recognised by
    // what is missing: no body leads to the status if there is one, and otherwise to badRequest.
    auto task = urlSession_->dataTask(request, [weak, queue, completion](std::optional<sdk::Data> data,
                                                                         std::shared_ptr<const sdk::URLResponse> response,
                                                                         std::optional<sdk::Error>) {
        // Tested on the session's callback, before queueing. Once the block is on the main queue
        // it runs even if the service is released in between.
        if (!weak.lock()) return;
        queue->mainAsync([data, response, completion] {
            auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
            // A non-empty body decides the result whatever the status: it either decodes to a
            // token or gives parseError. The status is used only when the body is empty or
            // missing, so an empty 401 gives serverError(401).
            if (data && !data->empty()) {
                auto token = decodeSnakeCase<AccessTokenResponse>(*data);
                if (token) return completion(*token);
                return completion(sdk::failure(NetworkError::parseError()));
            }
            if (http) return completion(sdk::failure(NetworkError::serverError(http->statusCode())));
            completion(sdk::failure(NetworkError::badRequest()));
        });
    });
    task->resume();
}

namespace {
// The record as JSON text; none when it cannot be written (a text that is not UTF-8).
std::optional<std::string> encoded(const nlohmann::json& record) {
    try {
        return record.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
}  // namespace

// Reduces the token reply to its text; the expiry and type are not passed on. Nothing is stored,
// so each check and each filing asks for a token of its own.
void LgpdRepository::makeAccessTokenRequest(std::function<void(sdk::Result<std::string, NetworkError>)> completion) {
    accessTokenService_->makeAccessTokenRequest([completion = std::move(completion)](sdk::Result<AccessTokenResponse, NetworkError> r) {
        if (r.isFailure()) return completion(sdk::failure(r.error()));
        completion(r.value().accessToken);
    });
}

void LgpdRepository::checkDeleteRequestStatus(const CheckDeleteRequestModel& requestData,
                                              std::function<void(sdk::Result<bool, NetworkError>)> completion) {
    // A question that names no consultant is never sent: the service would answer for nobody.
    if (requestData.identifier.empty()) return completion(sdk::failure(NetworkError::badRequest()));
    // Weak, so that waiting for a token does not keep the repository alive. If it has gone when
    // the token arrives, the chain stops there and the completion is not called.
    std::weak_ptr<LgpdRepository> weak = weak_from_this();
    // The record is captured by value because the caller's reference may no longer be valid when
    // the token arrives.
    makeAccessTokenRequest([weak, requestData, completion](sdk::Result<std::string, NetworkError> token) {
        auto self = weak.lock();
        if (!self) return;
        if (token.isFailure()) return completion(sdk::failure(token.error()));
        // Becomes JSON text here, although the GET sends no body, because makeRequest takes text
        // for both methods and turns it into query items itself.
        auto body = encoded(nlohmann::json(requestData));
        if (!body) return completion(sdk::failure(NetworkError::badRequest()));
        self->lgpdService_->makeRequest(token.value(), HttpMethods::httpGet, *body,
                                        [completion](sdk::Result<nlohmann::json, NetworkError> reply) {
                                            // The read answers 500 when she has no request open; any other
                                            // failure is handed on.
                                            if (reply.isFailure()) {
                                                // The comparison covers kind, status and message
                                                // together. It matches because makeRequest creates
                                                // the error through the same factory, with an empty
                                                // message; adding a message there would turn this
                                                // answer into a failure.
                                                if (reply.error() == NetworkError::serverError(500)) return completion(false);
                                                return completion(sdk::failure(reply.error()));
                                            }
                                            auto decoded = sdk::json::decode<CheckDeleteRequestResponse>(reply.value());
                                            if (!decoded) return completion(sdk::failure(NetworkError::parseError()));
                                            // Any decoded answer means a request is already open, whatever its
                                            // success member says.
                                            completion(true);
                                        });
    });
}

// Follows the same path as the check: refuse an empty identifier, get a token, encode, send. It
// differs in reading the reply, where the success member counts and no status stands for a plain
// "no".
void LgpdRepository::sendDeleteRequest(const SendDeleteRequestModel& requestData,
                                       std::function<void(sdk::Result<bool, NetworkError>)> completion) {
    // A request that names no consultant is never sent: it would file a deletion for nobody.
    if (requestData.identifier.empty()) return completion(sdk::failure(NetworkError::badRequest()));
    std::weak_ptr<LgpdRepository> weak = weak_from_this();
    makeAccessTokenRequest([weak, requestData, completion](sdk::Result<std::string, NetworkError> token) {
        auto self = weak.lock();
        if (!self) return;
        if (token.isFailure()) return completion(sdk::failure(token.error()));
        auto body = encoded(nlohmann::json(requestData));
        if (!body) return completion(sdk::failure(NetworkError::badRequest()));
        self->lgpdService_->makeRequest(token.value(), HttpMethods::httpPost, *body,
                                        [completion](sdk::Result<nlohmann::json, NetworkError> reply) {
                                            // Here a 500 is an ordinary failure, unlike in the
                                            // check above, where it means that no request is open.
                                            if (reply.isFailure()) return completion(sdk::failure(reply.error()));
                                            auto decoded = sdk::json::decode<SendDeleteRequestResponse>(reply.value());
                                            if (!decoded) return completion(sdk::failure(NetworkError::parseError()));
                                            // A reply that says it did not file the request is a failure, so a
                                            // refused request is never shown to her as filed.
                                            if (!decoded.value().success) return completion(sdk::failure(NetworkError::serverError(200)));
                                            completion(true);
                                        });
    });
}

}  // namespace Consentra
