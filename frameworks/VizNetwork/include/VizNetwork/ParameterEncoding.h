// ParameterEncoding.h — the encoders that put parameters or a body into a request being built.
#pragma once

#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>

#include <VizNetwork/AnyEncodable.h>
#include <VizNetwork/Parameters.h>
#include <VizNetwork/VizNetworkError.h>

namespace VizNetwork {

using EncodingResult = sdk::Result<sdk::Unit, VizNetworkError>;

// Places a parameter map into a request; on failure the request is left as it was.
class ParameterEncoding {
public:
    virtual ~ParameterEncoding() = default;
    virtual EncodingResult encode(const Parameters& parameters, sdk::URLRequest& in) const = 0;
};

// Replaces the URL's query with the parameters, names in descending order, every name and
// value percent-encoded once. Fails with urlNotFound or urlComponents.
struct URLParameterEncoder final : ParameterEncoding {
    EncodingResult encode(const Parameters& parameters, sdk::URLRequest& in) const override;
};

// Makes the parameters a pretty-printed JSON object body. Fails with parameterEncoding when the
// map holds a value JSON cannot carry (a date, bytes, a non-finite number). Text that is not
// UTF-8, in a name or a value, goes out with each invalid sequence replaced by U+FFFD (as the
// map is made JSON, detail::jsonObject), so that one bad byte does not lose the request.
struct JSONParameterEncoder final : ParameterEncoding {
    EncodingResult encode(const Parameters& parameters, sdk::URLRequest& in) const override;
};

// Makes an encodable value the compact JSON body, its text that is not UTF-8 replaced as above
// (AnyEncodable::encode). Fails with encodableMapping.
struct EncodableParameterEncoder {
    EncodingResult encode(const AnyEncodable& value, sdk::URLRequest& in) const;
};

}  // namespace VizNetwork
