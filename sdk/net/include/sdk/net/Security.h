// Security.h — certificates, their public keys and the server trust a TLS handshake presents.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace sdk {

// A public key taken from a certificate.
class SecKey {
public:
    enum class KeyType { rsa, ec, other };

    SecKey(KeyType type, int sizeInBits, Data externalRepresentation, Data subjectPublicKeyInfo);

    KeyType keyType() const { return type_; }
    int sizeInBits() const { return sizeInBits_; }
    // The key's external form: for RSA the DER RSAPublicKey (modulus and exponent, PKCS#1),
    // for an elliptic-curve key the uncompressed point (04 || X || Y).
    const Data& externalRepresentation() const { return external_; }
    // The whole DER SubjectPublicKeyInfo (what RFC 7469 pins hash).
    const Data& subjectPublicKeyInfo() const { return spki_; }

private:
    KeyType type_;
    int sizeInBits_;
    Data external_;
    Data spki_;
};

// One X.509 certificate, as DER.
class SecCertificate {
public:
    // Nothing when the bytes are not a DER certificate.
    static std::shared_ptr<SecCertificate> fromDER(const Data& der);
    // The first certificate of a PEM text.
    static std::shared_ptr<SecCertificate> fromPEM(const std::string& pem);

    const Data& derData() const { return der_; }
    // The subject's common name, or the whole subject line when it has none.
    std::string subjectSummary() const;
    // Nothing when the key's algorithm cannot be read.
    std::shared_ptr<SecKey> publicKey() const;

    explicit SecCertificate(Data der) : der_(std::move(der)) {}

private:
    Data der_;
};

// The chain a server presented (leaf first) with the outcome of evaluating it against the
// trust anchors in use (the system's and any configured for the session or process) and
// the host name asked for.
class SecTrust {
public:
    SecTrust(std::vector<std::shared_ptr<SecCertificate>> chain, std::string host, std::optional<Error> evaluationError);

    std::size_t certificateCount() const { return chain_.size(); }
    // The certificate at `index` (0 is the server's own); nothing out of range.
    std::shared_ptr<SecCertificate> certificate(std::size_t index) const;
    const std::vector<std::shared_ptr<SecCertificate>>& certificateChain() const { return chain_; }
    const std::string& host() const { return host_; }

    // Success when the chain leads to a trusted anchor, is valid now and names the host;
    // otherwise the error says why (URLError::serverCertificateUntrusted and the like).
    Result<Unit, Error> evaluate() const;

private:
    std::vector<std::shared_ptr<SecCertificate>> chain_;
    std::string host_;
    std::optional<Error> evaluationError_;
};

// What a delegate answers a challenge with; for a server trust, the trust it accepts.
struct URLCredential {
    std::shared_ptr<SecTrust> trust;

    static URLCredential forTrust(std::shared_ptr<SecTrust> trust) { return URLCredential{std::move(trust)}; }
};

// Where a challenge comes from.
struct URLProtectionSpace {
    static constexpr std::string_view authenticationMethodServerTrust = "NSURLAuthenticationMethodServerTrust";

    std::string host;
    int port = 0;
    std::string protocol;              // "https"
    std::string authenticationMethod;  // authenticationMethodServerTrust
    // The trust to judge; empty for challenges that are not about the server's certificate.
    std::shared_ptr<SecTrust> serverTrust;
};

struct URLAuthenticationChallenge {
    URLProtectionSpace protectionSpace;
    int previousFailureCount = 0;
};

enum class URLSessionAuthChallengeDisposition {
    useCredential,                  // accept the server with the given trust, no further checks
    performDefaultHandling,         // accept exactly when the trust evaluates
    cancelAuthenticationChallenge,  // refuse: the task fails with URLError::cancelled
    rejectProtectionSpace,          // refuse this space: treated as a cancel for a server trust
};

}  // namespace sdk
