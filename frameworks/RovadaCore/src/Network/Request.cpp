// Request.cpp — building the URL request of a request description.
#include <RovadaCore/Request.h>

#include <vector>

namespace RovadaCore {

std::optional<sdk::URLRequest> Request::asURLRequest() const {
    auto address = url();
    if (!address || !address->isValid()) return std::nullopt;
    auto components = sdk::URLComponents::fromString(address->absoluteString());
    if (!components) return std::nullopt;  // the address cannot be split into its parts
    // Each value is percent-encoded once, by the components. Without parameters the query items
    // are none: any query the address itself carried is removed, whatever the method.
    std::optional<std::vector<sdk::URLQueryItem>> query;
    if (auto items = parameters()) {
        query.emplace();
        query->reserve(items->size());
        for (const auto& [name, value] : *items) query->push_back({name, value});
    }
    components->setQueryItems(query);
    auto composed = components->url();
    if (!composed) return std::nullopt;

    sdk::URLRequest request(*composed, sdk::URLRequestCachePolicy::useProtocolCachePolicy, timeoutInterval);
    request.httpMethod = std::string(httpMethod::rawValue(method()));
    request.httpBody = body();
    for (const auto& [field, value] : headers()) request.addValue(value, field);
    return request;
}

}  // namespace RovadaCore
