// ZVTermsService.cpp — the agreements requests, the strict answer decoders and the REST answer
// handler.
#include "features/profile/terms/ZVTermsService.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <sdk/foundation/JSON.h>
#include <sdk/net/URL.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov::profile {
namespace zv_terms_service {
namespace {

using Json = nlohmann::json;

// Fetches the agreements a person still has to accept, picks the one that matters, and sends its
// acceptance. Both calls take the person id from the id source, build an address and a request for
// the current environment, and pass the answer to handleRESTResponse, which turns it into either a
// decoded value or an error text. Decoding is all or nothing: the small field readers return false
// on a missing or mistyped field, and that failure travels up to the whole answer. The environment
// is read once and shared by the services that were given none.
bool text(const Json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool integer(const Json& json, const char* key, std::int64_t& out) {
    auto it = json.find(key);
    // A whole number is required: 1 passes, while 1.0 and "1" are refused.
    if (it == json.end() || !it->is_number_integer()) return false;
    out = it->get<std::int64_t>();
    return true;
}

bool number(const Json& json, const char* key, double& out) {
    auto it = json.find(key);
    // Accepts both 5 and 5.5, unlike integer() above.
    if (it == json.end() || !it->is_number()) return false;
    out = it->get<double>();
    return true;
}

// Path segments carry ids as they are but for the characters an address cannot hold as data:
// percent-encoded, so no id (a "/", "..") can change which path the request goes to.
std::string pathSegment(std::string_view raw) {
    // The characters removed here get encoded along with those the path set already excludes, so
    // "../7" becomes "%2E%2E%2F7" and stays one segment.
    static const sdk::CharacterSet allowed = sdk::CharacterSet::urlPathAllowed().removing("/.;?#");
    return sdk::addingPercentEncoding(raw, allowed);
}

std::once_flag environmentOnce;
// Holds a meaningful value only once environmentRead is true.
std::atomic<bool> production{false};
std::atomic<bool> environmentRead{false};

}  // namespace
}  // namespace zv_terms_service

// Returns a term only if every field is present with the right type. An empty products array is
// accepted, but a single entry that is not a string refuses the term, and with it the version and
// agreement around it.
std::optional<ZVModelTermResponse> decodeTerm(const nlohmann::json& json) {
    using namespace zv_terms_service;
    if (!json.is_object()) return std::nullopt;
    ZVModelTermResponse out;
    if (!text(json, "id", out.id) || !text(json, "description", out.description) ||
        !text(json, "countryCode", out.countryCode) || !text(json, "commercialStructure", out.commercialStructure) ||
        !text(json, "personAcceptanceText", out.personAcceptanceText) || !integer(json, "typeId", out.typeId))
        return std::nullopt;
    auto products = json.find("products");
    if (products == json.end() || !products->is_array()) return std::nullopt;
    for (const auto& p : *products) {
        if (!p.is_string()) return std::nullopt;
        out.products.push_back(p.get<std::string>());
    }
    return out;
}

std::optional<ZVModelTermVersionResponse> decodeTermVersion(const nlohmann::json& json) {
    using namespace zv_terms_service;
    if (!json.is_object()) return std::nullopt;
    ZVModelTermVersionResponse out;
    if (!text(json, "id", out.id) || !text(json, "expiresAt", out.expiresAt) || !integer(json, "required", out.required) ||
        !text(json, "startsAt", out.startsAt))
        return std::nullopt;
    auto term = json.find("term");
    if (term == json.end()) return std::nullopt;
    // No type check is needed before this call: decodeTerm refuses anything but an object, a JSON
    // null included.
    auto decoded = decodeTerm(*term);
    if (!decoded) return std::nullopt;
    out.term = std::move(*decoded);
    return out;
}

std::optional<ZVModelTermsResponse> decodeTermsResponse(const nlohmann::json& json) {
    using namespace zv_terms_service;
    if (!json.is_object()) return std::nullopt;
    ZVModelTermsResponse out;
    if (!text(json, "id", out.id) || !text(json, "personId", out.personId) || !text(json, "startsAt", out.startsAt) ||
        !text(json, "expiresAt", out.expiresAt))
        return std::nullopt;
    auto version = json.find("termVersion");
    if (version == json.end()) return std::nullopt;
    auto decoded = decodeTermVersion(*version);
    if (!decoded) return std::nullopt;
    out.termVersion = std::move(*decoded);
    return out;
}

// Times are numbers in this answer, whereas the pending agreements carry theirs as strings, so the
// two decoders cannot share these fields.
std::optional<ZVModelAcceptTermResponse> decodeAcceptTermResponse(const nlohmann::json& json) {
    using namespace zv_terms_service;
    if (!json.is_object()) return std::nullopt;
    ZVModelAcceptTermResponse out;
    if (!text(json, "id", out.id) || !number(json, "createdAt", out.createdAt) || !number(json, "updatedAt", out.updatedAt) ||
        !text(json, "personId", out.personId) || !text(json, "termVersionId", out.termVersionId) ||
        !text(json, "ip", out.ip) || !number(json, "startsAt", out.startsAt) || !number(json, "expiresAt", out.expiresAt) ||
        !number(json, "acceptedAt", out.acceptedAt))
        return std::nullopt;
    return out;
}

// Writes the same keys and nesting that decodeTermsResponse reads, so the result can be decoded
// again. A key renamed on one side must be renamed on the other.
nlohmann::json encode(const ZVModelTermsResponse& value) {
    const auto& v = value.termVersion;
    const auto& t = v.term;
    return {{"id", value.id},
            {"personId", value.personId},
            {"startsAt", value.startsAt},
            {"expiresAt", value.expiresAt},
            {"termVersion",
             {{"id", v.id},
              {"expiresAt", v.expiresAt},
              {"required", v.required},
              {"startsAt", v.startsAt},
              {"term",
               {{"id", t.id},
                {"description", t.description},
                {"countryCode", t.countryCode},
                {"commercialStructure", t.commercialStructure},
                {"personAcceptanceText", t.personAcceptanceText},
                {"products", t.products},
                {"typeId", t.typeId}}}}}};
}

std::string description(ZVTermsServiceError error) {
    return error == ZVTermsServiceError::invalidURL
               ? "The operation couldn't be completed. (ZVTermsServiceError.invalidURL)"
               : "The operation couldn't be completed. (ZVTermsServiceError.invalidPersonId)";
}

// An empty array is a success with no agreements. One element that fails to decode fails the whole
// list, so a caller does not get a shortened list without knowing it.
std::optional<std::vector<ZVModelTermsResponse>> ZVRESTDecoder<std::vector<ZVModelTermsResponse>>::decode(
    const nlohmann::json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<ZVModelTermsResponse> out;
    for (const auto& element : json) {
        auto decoded = decodeTermsResponse(element);
        if (!decoded) return std::nullopt;
        out.push_back(std::move(*decoded));
    }
    return out;
}

// Checks the transport error first, then that the response is HTTP, then the status. Each path
// ends in one call of the completion, with a string for failure or a T for success.
template <class T>
void handleRESTResponse(const std::optional<sdk::Data>& data, const std::shared_ptr<const sdk::URLResponse>& response,
                        const std::optional<sdk::Error>& error, const std::function<void(ZVTermsResult<T>)>& completion) {
    if (!completion) return;
    using APIError = ZVAPIService::APIError;
    if (error) return completion(error->localizedDescription);
    auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    if (!http) return completion(ZVAPIService::description(APIError::invalidResponse));
    const int status = http->statusCode();
    if (status >= 200 && status <= 299) {
        // A 2xx status alone is not enough. No data gives invalidData, and a body that does not
        // parse or does not fit T gives decodingResponseError: for the agreements list, a 200 with
        // {} fails because an array is expected.
        if (!data) return completion(ZVAPIService::description(APIError::invalidData));
        auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        std::optional<T> decoded;
        if (parsed) decoded = ZVRESTDecoder<T>::decode(parsed.value());
        if (!decoded) return completion(ZVAPIService::description(APIError::decodingResponseError));
        return completion(std::move(*decoded));
    }
    // Only a 400 with a body has its text read from the answer; an empty 400, or a 500, is
    // reported by its status code.
    if (status == 400 && data && !data->empty()) return completion(ZVAPIService().parseError(status, *data));
    completion(ZVAPIService::description(APIError::statusCode, status));
}

// The template's body lives in this source file, so other files can link only against the types
// instantiated here. A new answer type needs its own instantiation as well as a ZVRESTDecoder.
template void handleRESTResponse<std::vector<ZVModelTermsResponse>>(
    const std::optional<sdk::Data>&, const std::shared_ptr<const sdk::URLResponse>&, const std::optional<sdk::Error>&,
    const std::function<void(ZVTermsResult<std::vector<ZVModelTermsResponse>>)>&);
template void handleRESTResponse<ZVModelAcceptTermResponse>(
    const std::optional<sdk::Data>&, const std::shared_ptr<const sdk::URLResponse>&, const std::optional<sdk::Error>&,
    const std::function<void(ZVTermsResult<ZVModelAcceptTermResponse>)>&);

ZVStoredPersonId::ZVStoredPersonId(std::shared_ptr<ZVSessionStorage> storage)
    : storage_(storage ? std::move(storage) : ZVSessionStorage::standard()) {}

std::optional<std::string> ZVStoredPersonId::personId() const {
    auto value = storage_->string("personId");
    // An empty stored id counts as no id, so the service reports invalidPersonId and does not
    // build an address with an empty segment.
    if (!value || value->empty()) return std::nullopt;
    return value;
}

// Each null dependency is replaced by its default. An environment given here fixes the choice for
// this instance; without one, address and request ask isProduction().
ZVTermsService::ZVTermsService(std::shared_ptr<ZVAPIServiceProtocol> apiService,
                               std::shared_ptr<ZVPersonIdSource> loginPersistenceManager,
                               std::shared_ptr<sdk::URLSession> session, std::optional<AppEnvironment> environment)
    : apiService_(apiService ? std::move(apiService) : std::make_shared<ZVAPIService>()),
      loginPersistenceManager_(loginPersistenceManager ? std::move(loginPersistenceManager)
                                                       : std::make_shared<ZVStoredPersonId>()),
      session_(session ? std::move(session) : sdk::URLSession::sharedPointer()) {
    if (environment) production_ = *environment == AppEnvironment::prd;
}

// The first check skips the lock once the setting has been read. The second, under the lock, stops
// threads that waited for it from reading the setting again. The value holds for the rest of the
// process.
bool ZVTermsService::isProduction() {
    using namespace zv_terms_service;
    if (!environmentRead.load()) {
        static std::mutex m;
        std::lock_guard lock(m);
        if (!environmentRead.load()) {
            const auto property = ZVRestSettings::infoString(InfoKeys::environment);
            production = AppEnvironmentConfig::environment(property.empty() ? std::nullopt : std::optional<std::string>(property)) ==
                         AppEnvironment::prd;
            // Set after production, so a thread that sees true here also sees the finished value.
            environmentRead = true;
        }
    }
    return production.load();
}

// The tail alternates fixed words at even positions with ids at odd ones, and only the ids are
// encoded: {"pending-agreements", "a/1", "accept"} adds "/pending-agreements/a%2F1/accept". A new
// fixed word must land on an even position.
std::optional<sdk::URL> ZVTermsService::address(const std::string& personId, const std::vector<std::string>& tail) const {
    using zv_terms_service::pathSegment;
    const bool production = production_ ? *production_ : isProduction();
    auto base = ZVRestSettings::infoString(production ? productionURLKey : homologationURLKey);
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string text = base + std::string(agreementsPath) + pathSegment(personId);
    for (std::size_t i = 0; i < tail.size(); ++i) text += (i % 2 == 0) ? "/" + tail[i] : "/" + pathSegment(tail[i]);
    auto url = sdk::URL::fromString(text);
    // Catches a base address that is missing from the settings or incomplete: the path alone has
    // neither scheme nor host.
    if (!url || !url->scheme() || !url->host()) return std::nullopt;
    return url;
}

std::optional<sdk::URLRequest> ZVTermsService::request(const sdk::URL& url, HTTPMethod method) const {
    ZVRequest description;
    description.url = url;
    description.httpMethod = method;
    // Must follow the same choice as address(), so that the key sent belongs to the host being
    // called. A missing secret leaves the header with an empty value.
    const bool production = production_ ? *production_ : isProduction();
    description.headers = ZVHeaders{
        {std::string(apiKeyHeader), ZVRestSettings::secret(production ? productionKeyKey : homologationKeyKey).value_or("")}};
    return apiService_->makeURLRequest(description);
}

// Takes the first match in the order received. Given one that is not required, one required for
// other products and one required for brandProduct, it returns the third. An empty result means
// there is nothing to accept and is not a failure.
std::optional<ZVModelTermsResponse> ZVTermsService::chooseAgreement(const std::vector<ZVModelTermsResponse>& agreements) {
    for (const auto& agreement : agreements) {
        if (agreement.termVersion.required != 1) continue;
        const auto& products = agreement.termVersion.term.products;
        if (std::find(products.begin(), products.end(), brandProduct) != products.end()) return agreement;
    }
    return std::nullopt;
}

// Failures found before the request is sent call the completion before this method returns; later
// results come from the session's callback. The completion must hold a function, since the early
// paths call it unchecked.
void ZVTermsService::fetchPendingAgreements(
    std::function<void(ZVTermsResult<std::optional<ZVModelTermsResponse>>)> completion) {
    auto person = loginPersistenceManager_->personId();
    if (!person) return completion(description(ZVTermsServiceError::invalidPersonId));
    auto url = address(*person, {"pending-agreements"});
    if (!url) return completion(description(ZVTermsServiceError::invalidURL));
    auto urlRequest = request(*url, HTTPMethod::get);
    if (!urlRequest) return completion(ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest));
    session_
        ->dataTask(*urlRequest,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                std::optional<sdk::Error> error) {
                       // The callbacks capture the completion and not the service, so the service
                       // may be destroyed while the request is running.
                       handleRESTResponse<std::vector<ZVModelTermsResponse>>(
                           data, response, error, [completion](ZVTermsResult<std::vector<ZVModelTermsResponse>> result) {
                               if (auto* failure = std::get_if<std::string>(&result)) return completion(*failure);
                               completion(chooseAgreement(std::get<0>(result)));
                           });
                   })
        ->resume();
}

void ZVTermsService::acceptAgreement(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) {
    auto person = loginPersistenceManager_->personId();
    if (!person) return completion(description(ZVTermsServiceError::invalidPersonId));
    // An empty id would send the acceptance to a path that names no agreement.
    if (agreementId.empty()) return completion(description(ZVTermsServiceError::invalidURL));
    auto url = address(*person, {"pending-agreements", agreementId, "accept"});
    if (!url) return completion(description(ZVTermsServiceError::invalidURL));
    auto urlRequest = request(*url, HTTPMethod::patch);
    if (!urlRequest) return completion(ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest));
    session_
        ->dataTask(*urlRequest,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                std::optional<sdk::Error> error) {
                       handleRESTResponse<ZVModelAcceptTermResponse>(
                           data, response, error, [completion](ZVTermsResult<ZVModelAcceptTermResponse> result) {
                               if (auto* failure = std::get_if<std::string>(&result)) return completion(*failure);
                               // The decoded acceptance is dropped, yet decoding still matters: a
                               // 2xx answer whose body lacks an expected field is reported as a
                               // failure, not as true.
                               completion(true);
                           });
                   })
        ->resume();
}

}  // namespace Zadovov::profile
