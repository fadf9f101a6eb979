// Security.cpp — certificates, public keys and server trusts read with OpenSSL.
#include <sdk/net/Security.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "SecurityInternal.h"

namespace sdk {

// Turns DER or PEM input into certificate objects that work from stored DER, parsing it again each
// time a subject or public key is asked for. A key carries both its bare encoding and the whole
// SubjectPublicKeyInfo around it. A trust holds a chain, a host and a verdict reached before it
// was built: evaluating it reports that verdict and checks nothing itself.
SecKey::SecKey(KeyType type, int sizeInBits, Data externalRepresentation, Data subjectPublicKeyInfo)
    : type_(type), sizeInBits_(sizeInBits), external_(std::move(externalRepresentation)), spki_(std::move(subjectPublicKeyInfo)) {}

namespace detail {

std::unique_ptr<X509, X509Deleter> parseDER(const Data& der) {
    const unsigned char* p = der.data();
    X509* cert = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
    // d2i_X509 moves p past what it read, so p short of the end means extra bytes: 901 bytes
    // holding a 900-byte certificate are refused.
    if (cert && p != der.data() + der.size()) {
        X509_free(cert);
        cert = nullptr;
    }
    return std::unique_ptr<X509, X509Deleter>(cert);
}

// The caller keeps ownership of cert. Because der starts null, i2d_X509 allocates the buffer,
// which is copied and then released here.
std::shared_ptr<SecCertificate> certificateFromX509(X509* cert) {
    unsigned char* der = nullptr;
    const int len = i2d_X509(cert, &der);
    if (len <= 0) return nullptr;
    Data bytes(der, der + len);
    OPENSSL_free(der);
    return std::make_shared<SecCertificate>(std::move(bytes));
}

}  // namespace detail

std::shared_ptr<SecCertificate> SecCertificate::fromDER(const Data& der) {
    if (!detail::parseDER(der)) return nullptr;
    return std::make_shared<SecCertificate>(der);
}

std::shared_ptr<SecCertificate> SecCertificate::fromPEM(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return nullptr;
    // Reads the first certificate in the text; later ones in a bundle are not looked at.
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert) return nullptr;
    auto out = detail::certificateFromX509(cert);
    X509_free(cert);
    return out;
}

std::string SecCertificate::subjectSummary() const {
    auto cert = detail::parseDER(der_);
    if (!cert) return {};
    X509_NAME* name = X509_get_subject_name(cert.get());
    char buf[512];
    // A negative result means the subject has no common name; the whole subject on one line is
    // used then.
    if (X509_NAME_get_text_by_NID(name, NID_commonName, buf, sizeof buf) > 0) return buf;
    char* line = X509_NAME_oneline(name, nullptr, 0);
    std::string out = line ? line : "";
    OPENSSL_free(line);
    return out;
}

std::shared_ptr<SecKey> SecCertificate::publicKey() const {
    auto cert = detail::parseDER(der_);
    if (!cert) return nullptr;
    // pub belongs to cert, as do algorithm and keyBytes below, so the key's bytes are copied out
    // before cert goes out of scope.
    X509_PUBKEY* pub = X509_get_X509_PUBKEY(cert.get());
    if (!pub) return nullptr;
    unsigned char* spki = nullptr;
    const int spkiLen = i2d_X509_PUBKEY(pub, &spki);
    if (spkiLen <= 0) return nullptr;
    Data spkiBytes(spki, spki + spkiLen);
    OPENSSL_free(spki);
    // The BIT STRING of the SubjectPublicKeyInfo is the key's own encoding: the DER
    // RSAPublicKey for RSA, the uncompressed (or as sent) point for EC.
    const unsigned char* keyBytes = nullptr;
    int keyLen = 0;
    ASN1_OBJECT* algorithm = nullptr;
    if (X509_PUBKEY_get0_param(&algorithm, &keyBytes, &keyLen, nullptr, pub) != 1 || !keyBytes) return nullptr;
    const int nid = OBJ_obj2nid(algorithm);
    SecKey::KeyType type = SecKey::KeyType::other;
    if (nid == NID_rsaEncryption) type = SecKey::KeyType::rsa;
    else if (nid == NID_X9_62_id_ecPublicKey) type = SecKey::KeyType::ec;
    int bits = 0;
    // When OpenSSL cannot decode the key, the size stays 0 and the key is still returned with its
    // encodings.
    if (EVP_PKEY* key = X509_get0_pubkey(cert.get())) bits = EVP_PKEY_get_bits(key);
    return std::make_shared<SecKey>(type, bits, Data(keyBytes, keyBytes + keyLen), std::move(spkiBytes));
}

SecTrust::SecTrust(std::vector<std::shared_ptr<SecCertificate>> chain, std::string host, std::optional<Error> evaluationError)
    : chain_(std::move(chain)), host_(std::move(host)), evaluationError_(std::move(evaluationError)) {}

std::shared_ptr<SecCertificate> SecTrust::certificate(std::size_t index) const {
    return index < chain_.size() ? chain_[index] : nullptr;
}

Result<Unit, Error> SecTrust::evaluate() const {
    if (evaluationError_) return failure(*evaluationError_);
    return Unit{};
}

}  // namespace sdk
