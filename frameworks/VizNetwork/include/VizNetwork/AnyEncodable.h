// AnyEncodable.h — any value with a JSON encoding (a nlohmann to_json), behind one type.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace VizNetwork {

// Holds one encodable value. Its encoding is exactly the value's own: no wrapping object, no key.
class AnyEncodable {
public:
    template <class T>
    explicit AnyEncodable(T value)
        : encode_([v = std::move(value)]() { return nlohmann::json(v); }) {}

    // The value's JSON, or an error when it cannot be encoded: a non-finite number or a failing
    // to_json. Text that is not UTF-8, in a value or a key, comes out with each invalid sequence
    // replaced by U+FFFD, so a body holding it is still sent.
    sdk::Result<nlohmann::json, sdk::Error> encode() const;
    // The compact JSON bytes of the value, under the same rules.
    sdk::Result<std::string, sdk::Error> encodedText() const;

private:
    std::function<nlohmann::json()> encode_;
};

// Domain of the errors that encoding reports.
inline constexpr std::string_view kEncodingErrorDomain = "VizNetwork.EncodingError";

}  // namespace VizNetwork
