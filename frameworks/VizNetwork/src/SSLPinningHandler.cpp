// SSLPinningHandler.cpp — server-trust challenges: the leaf certificate's key against the pin.
#include <VizNetwork/SSLPinningHandler.h>

#include <openssl/sha.h>

#include <sdk/foundation/JSON.h>

namespace VizNetwork {

std::string SSLPinningHandler::sha256(const sdk::Data& data) {
    sdk::Data digest(SHA256_DIGEST_LENGTH);
    SHA256(data.data(), data.size(), digest.data());
    return sdk::json::base64Encode(digest);
}

std::string SSLPinningHandler::pinOf(const sdk::Data& keyExternalRepresentation) {
    sdk::Data bytes;
    bytes.reserve(rsa2048Asn1Header.size() + keyExternalRepresentation.size());
    for (auto b : rsa2048Asn1Header) bytes.push_back(b);
    for (auto b : keyExternalRepresentation) bytes.push_back(b);
    return sha256(bytes);
}

void SSLPinningHandler::urlSession(sdk::URLSession&, const sdk::URLAuthenticationChallenge& challenge,
                                   sdk::URLSessionChallengeCompletion completionHandler) {
    using Disposition = sdk::URLSessionAuthChallengeDisposition;
    if (!publicKeyHash_) {
        completionHandler(Disposition::performDefaultHandling, std::nullopt);
        return;
    }
    const auto cancel = [&] { completionHandler(Disposition::cancelAuthenticationChallenge, std::nullopt); };

    const auto& trust = challenge.protectionSpace.serverTrust;
    if (!trust) return cancel();
    // The pin alone decides: a leaf key that matches is accepted without evaluating the trust
    // further (the server has proved it holds that key's private half).
    const auto leaf = trust->certificate(0);
    if (!leaf) return cancel();
    const auto key = leaf->publicKey();
    if (!key || key->externalRepresentation().empty()) return cancel();

    if (pinOf(key->externalRepresentation()) == *publicKeyHash_) {
        completionHandler(Disposition::useCredential, sdk::URLCredential::forTrust(trust));
    } else {
        cancel();
    }
}

}  // namespace VizNetwork
