// ParameterEncoding.cpp — query, JSON-map and encodable-value encoders.
#include <VizNetwork/ParameterEncoding.h>

#include <exception>
#include <vector>

#include <sdk/foundation/JSON.h>
#include <sdk/net/URL.h>

#include "ParameterText.h"

namespace VizNetwork {

EncodingResult URLParameterEncoder::encode(const Parameters& parameters, sdk::URLRequest& in) const {
    if (!in.url) return sdk::failure(VizNetworkError::urlNotFound());
    auto components = sdk::URLComponents::fromString(in.url->absoluteString());
    if (!components) return sdk::failure(VizNetworkError::urlComponents());

    // Names in descending order; each name and value is encoded here, once, and goes in as it is.
    std::vector<sdk::URLQueryItem> items;
    items.reserve(parameters.size());
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
        items.push_back({detail::percentEncodeQueryComponent(it->first),
                         detail::percentEncodeQueryComponent(detail::parameterText(it->second))});
    }
    components->setPercentEncodedQueryItems(items);
    in.url = components->url();
    return sdk::Unit{};
}

EncodingResult JSONParameterEncoder::encode(const Parameters& parameters, sdk::URLRequest& in) const {
    auto object = detail::jsonObject(parameters);
    if (!object) return sdk::failure(VizNetworkError::parameterEncoding());
    std::string text;
    try {
        text = sdk::json::dump(*object, 2);
    } catch (const std::exception&) {
        // A body that cannot be written is an error, never a request sent without its body.
        return sdk::failure(VizNetworkError::parameterEncoding());
    }
    in.setHTTPBody(text);
    return sdk::Unit{};
}

EncodingResult EncodableParameterEncoder::encode(const AnyEncodable& value, sdk::URLRequest& in) const {
    auto text = value.encodedText();
    if (!text) return sdk::failure(VizNetworkError::encodableMapping(text.error()));
    in.setHTTPBody(text.value());
    return sdk::Unit{};
}

}  // namespace VizNetwork
