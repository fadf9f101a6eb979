// Response.cpp — the exchange record, its equality and the parsing of its body.
#include <VizNetwork/Response.h>

#include <VizNetwork/VizNetworkError.h>

namespace VizNetwork {

// Holds one exchange as a record and parses its body on request. The constructor derives the
// status from the code it is given. bodyJSON reports a missing body and a parse failure alike as
// an sdk::Error, the latter through decodingErrorAsError, which keeps the kind as the code and the
// path in the user info.
sdk::Error decodingErrorAsError(const sdk::DecodingError& error) {
    return sdk::Error{std::string(kDecodingErrorDomain),
                      static_cast<long>(error.kind),
                      error.description(),
                      {{"codingPath", error.pathText()}, {"debugDescription", error.debugDescription}}};
}

Response::Response(int statusCode, std::optional<std::string> statusMessage, std::optional<sdk::Data> data,
                   std::optional<sdk::URLRequest> request, std::shared_ptr<const sdk::HTTPURLResponse> response)
    : statusCode_(statusCode),
      status_(VizNetworkStatus::from(statusCode, std::move(statusMessage))),
      data_(std::move(data)),
      request_(std::move(request)),
      response_(std::move(response)) {}

sdk::Result<nlohmann::json, sdk::Error> Response::bodyJSON(KeyDecodingStrategy keyDecodingStrategy) const {
    // Only an absent body stops here; a present but empty one goes on to the parser.
    if (!data_) return sdk::failure(VizNetworkError::responseNoData().asError());
    const std::string_view text(reinterpret_cast<const char*>(data_->data()), data_->size());
    auto parsed = sdk::json::parse(text);
    if (!parsed) return sdk::failure(decodingErrorAsError(parsed.error()));
    if (keyDecodingStrategy == KeyDecodingStrategy::convertFromSnakeCase) {
        return sdk::json::convertKeysFromSnakeCase(parsed.value());
    }
    return std::move(parsed).value();
}

bool Response::operator==(const Response& other) const {
    if (statusCode_ != other.statusCode_ || !(status_ == other.status_) || data_ != other.data_) return false;
    // The request takes no part in equality. Two absent responses are equal, and two present ones
    // are compared as objects, not as pointers.
    if (!response_ || !other.response_) return !response_ && !other.response_;
    return *response_ == *other.response_;
}

}  // namespace VizNetwork
