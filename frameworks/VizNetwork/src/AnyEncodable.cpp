// AnyEncodable.cpp — encoding a wrapped value with the strict rules of a JSON encoder.
#include <VizNetwork/AnyEncodable.h>

#include <exception>

#include "ParameterText.h"

namespace VizNetwork {

namespace {
sdk::Error encodingError(std::string description) {
    return sdk::Error{std::string(kEncodingErrorDomain), 0, std::move(description), {}};
}
}  // namespace

sdk::Result<nlohmann::json, sdk::Error> AnyEncodable::encode() const {
    nlohmann::json json;
    try {
        json = encode_();
    } catch (const std::exception& e) {
        return sdk::failure(encodingError(std::string("The value could not be encoded: ") + e.what()));
    } catch (...) {
        return sdk::failure(encodingError("The value could not be encoded."));
    }
    if (auto path = detail::firstNonConformingValue(json)) {
        std::string where = path->empty() ? std::string() : " at \"" + *path + "\"";
        return sdk::failure(encodingError("The value" + where +
                                          " could not be encoded: JSON carries neither non-finite numbers nor "
                                          "text that is not UTF-8."));
    }
    return json;
}

sdk::Result<std::string, sdk::Error> AnyEncodable::encodedText() const {
    auto json = encode();
    if (!json) return sdk::failure(json.error());
    try {
        return json.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        return sdk::failure(encodingError(std::string("The value could not be encoded: ") + e.what()));
    }
}

}  // namespace VizNetwork
