// ConsultantToken.cpp — JSON Web Token segments and their HMAC-SHA256 signature (libcrypto).
#include "ConsultantToken.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/UTF8.h>

namespace Tabulo {

std::string base64URLString(std::string_view bytes) {
    std::string text = sdk::json::base64Encode(bytes);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '+') out.push_back('-');
        else if (c == '/') out.push_back('_');
        else if (c != '=') out.push_back(c);
    }
    return out;
}

sdk::Result<std::string, TokenError> base64String(const nlohmann::ordered_json& value) {
    try {
        return base64URLString(value.dump());
    } catch (const std::exception& e) {
        return sdk::failure(TokenError{JSONEncodingError{e.what()}});
    }
}

sdk::Result<std::string, HmacSha256Error> HmacSha256Scrivener::signatureBase64String(
    std::string_view contentInBase64String, std::string_view secretKey) const {
    if (!sdk::utf8::isValid(contentInBase64String)) {
        return sdk::failure(HmacSha256Error::couldNotTransformContentToSignInData);
    }
    if (!sdk::utf8::isValid(secretKey)) return sdk::failure(HmacSha256Error::couldNotTransformSecretKeyInData);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const unsigned char* digest =
        HMAC(EVP_sha256(), secretKey.data(), static_cast<int>(secretKey.size()),
             reinterpret_cast<const unsigned char*>(contentInBase64String.data()), contentInBase64String.size(), mac,
             &length);
    if (!digest || length != 32) return sdk::failure(HmacSha256Error::couldNotTransformSignatureInData);
    return base64URLString(std::string_view(reinterpret_cast<const char*>(mac), length));
}

sdk::Result<std::string, TokenError> JWTCreator::createJSONWebToken() const {
    auto headerSegment = base64String(header.json());
    if (!headerSegment) return sdk::failure(headerSegment.error());
    auto payloadSegment = base64String(payload);
    if (!payloadSegment) return sdk::failure(payloadSegment.error());
    const std::string signingInput = headerSegment.value() + "." + payloadSegment.value();
    // A creator without a signer ends with an error instead of a crash.
    if (!scribe) return sdk::failure(TokenError{HmacSha256Error::couldNotTransformSignatureInData});
    auto signature = scribe->signatureBase64String(signingInput, secretKey);
    if (!signature) return sdk::failure(TokenError{signature.error()});
    return signingInput + "." + signature.value();
}

}  // namespace Tabulo
