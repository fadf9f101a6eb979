// SSLPinningHandler.h — the session delegate that accepts a server only when its certificate is
// trusted for the host and its leaf public key matches the pinned hash.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLSession.h>

namespace VizNetwork {

class SSLPinningHandler final : public sdk::URLSessionDelegate {
public:
    // The DER prefix of the SubjectPublicKeyInfo of a 2048-bit RSA key.
    static constexpr std::array<std::uint8_t, 24> rsa2048Asn1Header{
        0x30, 0x82, 0x01, 0x22, 0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
        0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00, 0x03, 0x82, 0x01, 0x0F, 0x00};

    // The pin: Base64 of a SHA-256 digest (44 characters); nothing means no pinning.
    explicit SSLPinningHandler(std::optional<std::string> publicKeyHash) : publicKeyHash_(std::move(publicKeyHash)) {}

    const std::optional<std::string>& publicKeyHash() const { return publicKeyHash_; }

    // Without a pin: default handling. With one: the trust must first evaluate (chain and host),
    // then the leaf key's hash must equal the pin; anything else cancels. Completes exactly
    // once, before returning.
    void urlSession(sdk::URLSession& session, const sdk::URLAuthenticationChallenge& challenge,
                    sdk::URLSessionChallengeCompletion completionHandler) override;

    // Base64 of SHA-256 over the bytes.
    static std::string sha256(const sdk::Data& data);
    // Base64 of SHA-256 over the RSA-2048 header followed by the key's external form.
    static std::string pinOf(const sdk::Data& keyExternalRepresentation);

private:
    const std::optional<std::string> publicKeyHash_;
};

}  // namespace VizNetwork
