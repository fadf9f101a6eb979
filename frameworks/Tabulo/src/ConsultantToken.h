// ConsultantToken.h — the HS256 JSON Web Token that identifies the consultant to the notebook
// back end: header, payload, the HMAC-SHA256 signer and the token builder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>

namespace Tabulo {

struct Header {
    std::string alg;
    std::string typ;
    nlohmann::ordered_json json() const { return {{"alg", alg}, {"typ", typ}}; }
};

struct Payload {
    std::string accessToken;
    nlohmann::ordered_json json() const { return {{"access_token", accessToken}}; }
};

enum class HmacSha256Error {
    couldNotTransformSignatureInData,
    couldNotCreateCharStringFromContent,
    couldNotCreateCharStringFromSecretKey,
    couldNotTransformContentToSignInData,
    couldNotTransformSecretKeyInData,
};

// A value that could not be written as JSON (text that is not UTF-8).
struct JSONEncodingError {
    std::string description;
    bool operator==(const JSONEncodingError&) const = default;
};

using TokenError = std::variant<HmacSha256Error, JSONEncodingError>;

// The unpadded base64url form of bytes: standard Base64, "+" → "-", "/" → "_", no "=".
std::string base64URLString(std::string_view bytes);
// Compact JSON of the value (members in their order), then base64url.
sdk::Result<std::string, TokenError> base64String(const nlohmann::ordered_json& value);

class HashScribe {
public:
    virtual ~HashScribe() = default;
    virtual sdk::Result<std::string, HmacSha256Error> signatureBase64String(std::string_view contentInBase64String,
                                                                           std::string_view secretKey) const = 0;
};

class HmacSha256Scrivener final : public HashScribe {
public:
    sdk::Result<std::string, HmacSha256Error> signatureBase64String(std::string_view contentInBase64String,
                                                                   std::string_view secretKey) const override;
};

struct JWTCreator {
    Header header;
    nlohmann::ordered_json payload;
    std::string secretKey;
    std::shared_ptr<const HashScribe> scribe;

    // header.payload.signature, each segment base64url.
    sdk::Result<std::string, TokenError> createJSONWebToken() const;
};

}  // namespace Tabulo
