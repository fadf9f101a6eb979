// AnyEncodable.cpp — encoding a wrapped value as a JSON encoder does: non-finite numbers refused,
// text that is not UTF-8 replaced.
#include <VizNetwork/AnyEncodable.h>

#include <exception>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/JSONCoder.h>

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
    if (auto path = detail::firstNonFiniteNumber(json)) {
        std::string where = path->empty() ? std::string() : " at \"" + *path + "\"";
        return sdk::failure(encodingError("The value" + where + " could not be encoded: JSON carries no non-finite numbers."));
    }
    // Text that is not UTF-8 goes out replaced, as the JSON parameter encoder sends it: refused,
    // one bad byte in a person's text would lose the whole request.
    sdk::json::replaceInvalidText(json);
    return json;
}

sdk::Result<std::string, sdk::Error> AnyEncodable::encodedText() const {
    auto json = encode();
    if (!json) return sdk::failure(json.error());
    return sdk::json::dump(json.value());
}

}  // namespace VizNetwork
