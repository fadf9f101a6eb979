// HttpClient.cpp — the sign-on and contract requests.
#include "platform/rest/clients/HttpClient.h"

#include <sdk/foundation/JSON.h>

#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov {

// Sends two kinds of POST request and turns their outcomes into completion calls: a form-encoded
// sign-on call that hands back raw bytes, and a JSON contract call that hands back a parsed model
// or an error text. Both build the address by plain joining, check it before any traffic, and then
// report from the session's callback. No slash is added in the joining: the sign-on paths begin
// without one, so baseURL must end with it, while the contract path brings its own. Apart from the
// session the client keeps no state, so calls do not depend on each other.
std::string LoginWebEndpoint::urlText() const {
    return baseURL + std::string(kind == Kind::authenticateToken ? tokenPath : introspectPath);
}

HttpClient::HttpClient(std::shared_ptr<sdk::URLSession> session)
    // The sign-on and contract calls answer JSON.
    : session_(session ? std::move(session)
                       : sdk::URLSession::limitedPointer(sdk::URLSession::defaultRequestLimitSeconds, sdk::URLBodyLimit::jsonAnswer)) {}

void HttpClient::request(const LoginWebEndpoint& endpoint, Completion completion) const {
    const auto text = endpoint.urlText();
    auto url = sdk::URL::fromString(text);
    // Text can parse as a URL and still be relative: with no base address the result is just
    // "auth/realms/...", which has no scheme. That case completes at once, on the caller's thread
    // and before request() returns, unlike the other outcomes.
    if (!url || !url->scheme()) {
        if (completion) completion(std::nullopt, NetworkError::invalidURL(text));
        return;
    }
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kTimeout);
    request.httpMethod = "POST";
    request.allHTTPHeaderFields = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Cache-Control", "no-cache"}};
    request.httpBody = endpoint.body;
    session_
        ->dataTask(request,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                std::optional<sdk::Error> error) {
                       if (!completion) return;
                       if (error) {
                           // Every transport error becomes the same missingInformation, so callers
                           // cannot tell a timeout from a lost connection.
                           completion(std::nullopt, NetworkError::missingInformation());
                       } else {
                           // The response argument is ignored, so the body of a 401 arrives here
                           // just like that of a 200. The caller has to judge the content.
                           completion(std::move(data), std::nullopt);
                       }
                   })
        ->resume();
}

void HttpClient::requestContract(const ZVDigitalFirmEndpoint& endpoint, ContractCompletion completion) const {
    const auto text = ZVRestSettings::infoString(contractURLKey) + std::string(contractPath);
    auto url = sdk::URL::fromString(text);
    if (!url || !url->scheme()) {
        if (completion) completion(NetworkError::invalidURL(text).localizedDescription());
        return;
    }
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kTimeout);
    request.httpMethod = "POST";
    request.allHTTPHeaderFields = {{"Content-Type", "application/json"},
                                   {"Token", ZVRestSettings::secret(contractKeyKey).value_or("")}};
    request.setHTTPBody(sdk::json::dump(nlohmann::json{{"Codigo", endpoint.code}}));
    session_
        ->dataTask(request,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                std::optional<sdk::Error> error) {
                       if (!completion) return;
                       if (error) {
                           completion(NetworkError::missingInformation().localizedDescription());
                           return;
                       }
                       // Absent or empty data is parsed as an empty text, which is not valid JSON,
                       // so it ends in the same branch as a malformed body.
                       auto parsed = data && !data->empty()
                                         ? sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()))
                                         : sdk::json::parse("");
                       // Valid JSON that is not an object, such as [], is refused too, because the
                       // lookups below need an object.
                       if (!parsed || !parsed.value().is_object()) {
                           completion(zvLocalized("error_load_empty"));
                           return;
                       }
                       const auto& o = parsed.value();
                       // Accepts numbers as well as strings, so a code sent as 5 or as "5" gives
                       // the same text. Null, booleans and nested values count as absent.
                       auto text = [](const nlohmann::json& obj, const char* key) -> std::optional<std::string> {
                           auto it = obj.find(key);
                           if (it == obj.end()) return std::nullopt;
                           if (it->is_string()) return it->get<std::string>();
                           if (it->is_number()) return it->dump();
                           return std::nullopt;
                       };
                       ZVDigitalFirmModel model;
                       model.code = text(o, "code");
                       model.message = text(o, "message");
                       // A missing or null "data" leaves that part of the model empty but does not
                       // fail the call: {"code":5,"message":"x"} still completes with code "5",
                       // message "x" and no data.
                       if (auto d = o.find("data"); d != o.end() && d->is_object()) {
                           model.data = ZVDigitalFirmModel::Data{text(*d, "nroSolicitud"), text(*d, "state"), text(*d, "link")};
                       }
                       completion(model);
                   })
        ->resume();
}

}  // namespace Zadovov
