// HomeShortcutsService.cpp — configuration and the shortcuts service over the shared URL session.
#include "HomeShortcuts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>

namespace Hovera {

// Turns a brand, a country and a profile into one GET request, and its answer into a list of
// shortcuts or nothing. The repository builds the endpoint, the endpoint picks its gateway by the
// environment, and Network adds the query, checks the status and decodes the JSON through the
// from_json functions. Network reports failures by kind, and the repository reduces them all to
// "no list". The environment is chosen by exact text: "HML" gives dev, "QA" gives hml, and
// anything else, such as "hml" or a missing value, gives prd.
Environment environmentFromProperty(const std::optional<std::string>& value) {
    if (value == "HML") return Environment::dev;
    if (value == "QA") return Environment::hml;
    return Environment::prd;
}

VizHome& VizHome::shared() {
    // Created at the first call and never destroyed, so code that runs while the process exits can
    // still use it.
    static VizHome* instance = new VizHome();
    return *instance;
}

namespace brand {
namespace {
constexpr std::array<std::pair<Brand, std::string_view>, 3> kBrands{
    {{Brand::vivozi, "vivozi"}, {Brand::zodod, "zodod"}, {Brand::varavo, "varavo"}}};
}
std::string_view rawValue(Brand b) {
    for (const auto& [k, v] : kBrands)
        if (k == b) return v;
    // A value outside the table reads as zodod, so callers get a usable name and need no error
    // path.
    return "zodod";
}
// The match is exact: "zodod" gives a brand, "Zodod" gives nothing.
std::optional<Brand> fromRawValue(std::string_view raw) {
    for (const auto& [k, v] : kBrands)
        if (v == raw) return k;
    return std::nullopt;
}
}  // namespace brand

std::string_view rawValue(HTTPMethod m) { return m == HTTPMethod::post ? "POST" : "GET"; }

void from_json(const nlohmann::json& j, Shortcut& s) {
    sdk::json::require(j, "id", s.id);
    sdk::json::require(j, "title", s.title);
    sdk::json::require(j, "iconId", s.iconId);
    sdk::json::require(j, "firebaseId", s.firebaseId);
    // Done while decoding, so the rest of the code sees one spelling: "outlined_content_book"
    // becomes "outlined-content-book", the form the built-in entries use.
    std::replace(s.iconId.begin(), s.iconId.end(), '_', '-');
}

void from_json(const nlohmann::json& j, Response<Shortcut>& r) { sdk::json::require(j, "shortcuts", r.shortcuts); }

std::optional<sdk::URLComponents> Endpoint::urlComponents() const {
    auto base = baseUrl();
    if (!base) return std::nullopt;
    return sdk::URLComponents::fromString(base->appendingPathComponent(path()).absoluteString());
}

namespace {
std::string setting(std::string_view name, std::string_view fallback) {
    auto value = sdk::Bundle::main().object(name);
    // An empty setting counts as a missing one and yields the fallback, as does a value that is
    // not a string.
    if (value && value->string() && !value->string()->empty()) return *value->string();
    return std::string(fallback);
}
}  // namespace

std::optional<sdk::URL> ShortcutsEndpoint::baseUrl() const {
    std::string gateway;
    switch (VizHome::shared().environment()) {
        case Environment::dev: gateway = setting(settings::gatewayURLDev, "https://gateway.dev.zadovov.example"); break;
        case Environment::hml: gateway = setting(settings::gatewayURLHml, "https://gateway.hml.zadovov.example"); break;
        case Environment::prd: gateway = setting(settings::gatewayURLPrd, "https://gateway.zadovov.example"); break;
    }
    while (!gateway.empty() && gateway.back() == '/') gateway.pop_back();
    // The loop above has removed every slash at the end of the gateway, so a setting written with
    // or without one gives the same URL, without a doubled slash before the path.
    return sdk::URL::fromString(gateway + "/shortcuts-service/");
}

void Network::request(const Endpoint& endpoint, std::function<void(sdk::Result<Response<Shortcut>, NetworkError>)> completion) {
    auto components = endpoint.urlComponents();
    if (!components) {
        // Built a second time only to put the rejected text into the error. The completion then
        // runs on the caller's thread, before request returns.
        auto base = endpoint.baseUrl();
        std::optional<std::string> text;
        if (base) text = base->appendingPathComponent(endpoint.path()).absoluteString();
        return completion(sdk::failure(NetworkError{NetworkError::Case::invalid, text}));
    }
    std::vector<sdk::URLQueryItem> items;
    for (const auto& [name, value] : endpoint.parameters().value_or(std::map<std::string, std::string>{})) {
        items.push_back({name, value});
    }
    // The map yields its names in ascending order; this turns them round, so the query reads
    // profile, flavor, country. The test on the sent query depends on this order.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.name > b.name; });
    components->setQueryItems(items);
    auto url = components->url();
    if (!url) return completion(sdk::failure(NetworkError{NetworkError::Case::invalid, std::nullopt}));
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0);
    request.httpMethod = std::string(rawValue(endpoint.method()));
    request.allHTTPHeaderFields.clear();
    // The completion moves into the task's handler here, so the early returns that call it
    // directly have to stay above this line.
    auto task = session_.dataTask(request, [completion = std::move(completion)](std::optional<sdk::Data> data,
                                                                                std::shared_ptr<const sdk::URLResponse> response,
                                                                                std::optional<sdk::Error> error) {
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        // The null check on http comes before the status is read: a response that is not HTTP
        // leaves the cast empty and counts as a failure.
        if (!data || !http || http->statusCode() < 200 || http->statusCode() > 299 || error) {
            return completion(sdk::failure(NetworkError{NetworkError::Case::generic, std::nullopt}));
        }
        // The view reads the body in place and is valid only while data lives. A good status with
        // a body that is not the expected JSON ends as a decode failure.
        auto decoded = sdk::json::decodeText<Response<Shortcut>>(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        if (!decoded) return completion(sdk::failure(NetworkError{NetworkError::Case::decode, std::nullopt}));
        completion(std::move(decoded).value());
    });
    task->resume();
}

void ShortcutsRepository::getShortcuts(const Parameters& parameters,
                                       std::function<void(std::optional<std::vector<Shortcut>>)> completion) {
    std::string profile = parameters.profile;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char. "zk" is sent as "ZK".
    for (auto& c : profile) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string country(VizCommon::country::abbreviation(parameters.country));
    const std::string brand(brand::rawValue(parameters.brand));
    ShortcutsEndpoint endpoint(country, brand, profile);
    // Any failure is "no list": the strip then shows its built-in shortcuts.
    network_->request(endpoint, [completion = std::move(completion)](sdk::Result<Response<Shortcut>, NetworkError> result) {
        // Only a failure gives nothing. A good answer with no entries passes on an empty list, and
        // the view model makes its own choice about that.
        if (result.isFailure()) return completion(std::nullopt);
        completion(std::move(result).value().shortcuts);
    });
}

}  // namespace Hovera
