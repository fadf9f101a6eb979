// LocalServerCertificates.cpp — a throw-away CA and server certificate made with OpenSSL at run time.
#include <sdk/testing/LocalServer.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sdk::test {
namespace {

// Generates a key and a server certificate, signed by a fresh CA or by itself, and writes them as
// PEM files into a folder. generate() and generateSelfSigned() both go through generateInto(),
// which makes the keys, builds the certificates, has describeLeaf() fill in the DER and digest
// fields, and writes the files last. Keys and certificates are held in owning pointers with these
// deleters, so an early return frees them. Failures come back as a null pointer, false or nullopt,
// and the caller gets a result only when all three files were written.
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertDeleter {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

// Gives null when OpenSSL cannot make the key; callers test for that.
KeyPtr makeKey(TestCertificates::KeyType type) {
    if (type == TestCertificates::KeyType::ecP256) return KeyPtr(EVP_EC_gen("P-256"));
    return KeyPtr(EVP_RSA_gen(2048));
}

// Builds one extension from OpenSSL's configuration syntax. The context names issuer and subject
// because values such as "hash" and "keyid" are computed from those certificates. False means the
// value was refused or could not be added.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext stores a copy, so `ext` is freed here whether or not the call succeeded.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A version-3 certificate for `key` named `commonName`, signed by `issuerKey` (itself when
// `issuer` is null), valid from an hour ago for a day.
CertPtr makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCA,
                        const std::string& altNames = {}) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    // The field counts from zero, so 2 stands for version 3, which is needed for extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clears the top bit so that the serial reads as a positive number: a first byte of 0xff
    // becomes 0x7f.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour back lets a client whose clock runs a little behind accept the certificate.
    // Both times count from now, so the whole span is 25 hours.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    // Must come before the extensions, because the "hash" key identifier is computed from this
    // key.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zadovov tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // For a self-signed certificate the signer is the certificate itself, so its subject has to be
    // complete before it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = true;
    if (isCA) {
        // Each step runs only if the ones before it succeeded, so a single failure carries through
        // to the test before signing.
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        ok = ok && addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        ok = ok && addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        ok = ok && addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        ok = ok && addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // An empty list would not parse as an extension value, so it is left out.
        if (!altNames.empty()) ok = ok && addExtension(cert.get(), signer, NID_subject_alt_name, altNames.c_str());
        ok = ok && addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
        // "keyid:always" takes the issuer's subject key identifier and fails if there is none; the
        // CA branch above adds it.
        if (issuer) ok = ok && addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last, since any later change to the certificate would break the signature.
    // X509_sign returns the signature's length, and 0 on failure.
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) return nullptr;
    return cert;
}

std::string certificatePEM(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    // `data` points into the BIO's own memory, so the text is copied before the BIO is freed.
    std::string pem(data, static_cast<std::size_t>(len));
    BIO_free(bio);
    return pem;
}

std::string privateKeyPEM(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // No cipher and no password: the key is written unencrypted, so the server can load it without
    // a passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(len));
    BIO_free(bio);
    return pem;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the result is read, so that an error while flushing shows up in the returned
    // value.
    out.close();
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return static_cast<bool>(out);
}

// Fills the key fields of `out` from the leaf certificate.
bool describeLeaf(X509* leaf, TestCertificates& out) {
    // A null pointer makes i2d allocate the buffer itself, which is why it is released with
    // OPENSSL_free after copying.
    unsigned char* der = nullptr;
    const int derLen = i2d_X509(leaf, &der);
    if (derLen <= 0) return false;
    out.leafCertificateDER.assign(der, der + derLen);
    OPENSSL_free(der);

    // Still owned by the certificate, as are the key bytes read from it below; neither is freed
    // here, and the bytes are copied out.
    X509_PUBKEY* pub = X509_get_X509_PUBKEY(leaf);
    unsigned char* spki = nullptr;
    const int spkiLen = i2d_X509_PUBKEY(pub, &spki);
    if (spkiLen <= 0) return false;
    out.leafSubjectPublicKeyInfoDER.assign(spki, spki + spkiLen);
    OPENSSL_free(spki);

    // The BIT STRING of the SubjectPublicKeyInfo is the key's own encoding: the RSAPublicKey
    // DER for RSA, the uncompressed point for EC.
    const unsigned char* keyBytes = nullptr;
    int keyLen = 0;
    if (X509_PUBKEY_get0_param(nullptr, &keyBytes, &keyLen, nullptr, pub) != 1) return false;
    out.leafPublicKeyExternal.assign(keyBytes, keyBytes + keyLen);

    unsigned char digest[32];
    unsigned int digestLen = 0;
    EVP_Digest(out.leafSubjectPublicKeyInfoDER.data(), out.leafSubjectPublicKeyInfoDER.size(), digest, &digestLen,
               EVP_sha256(), nullptr);
    // The 32 digest bytes encode to 44 characters and a terminating zero, which fits. The returned
    // length leaves the zero out.
    unsigned char b64[64];
    const int b64Len = EVP_EncodeBlock(b64, digest, static_cast<int>(digestLen));
    out.leafSPKISHA256Base64.assign(reinterpret_cast<char*>(b64), static_cast<std::size_t>(b64Len));
    return true;
}

// With a CA, the leaf is signed by it; without one, the leaf signs itself and also stands in as
// the CA certificate, so a client trusts it by the same field either way.
std::optional<TestCertificates> generateInto(const std::string& directory, TestCertificates::KeyType leafKeyType,
                                             bool withCA, const std::string& altNames) {
    std::error_code ec;
    // An error here is not looked at on its own: if the folder does not exist, writing the first
    // file fails below.
    std::filesystem::create_directories(directory, ec);
    TestCertificates out;
    KeyPtr leafKey = makeKey(leafKeyType);
    if (!leafKey) return std::nullopt;
    CertPtr leaf;
    if (withCA) {
        // The CA key is RSA whatever the leaf uses, so an EC leaf still carries an RSA signature.
        // It is not written out and is gone when this block ends, so the CA can sign nothing more.
        KeyPtr caKey = makeKey(TestCertificates::KeyType::rsa2048);
        if (!caKey) return std::nullopt;
        CertPtr ca = makeCertificate(caKey.get(), "Zadovov Test CA", nullptr, caKey.get(), true);
        if (!ca) return std::nullopt;
        leaf = makeCertificate(leafKey.get(), "127.0.0.1", ca.get(), caKey.get(), false, altNames);
        out.caCertificatePEM = certificatePEM(ca.get());
    } else {
        leaf = makeCertificate(leafKey.get(), "127.0.0.1", nullptr, leafKey.get(), false, altNames);
        if (leaf) out.caCertificatePEM = certificatePEM(leaf.get());
    }
    if (!leaf || !describeLeaf(leaf.get(), out)) return std::nullopt;
    const std::filesystem::path dir(directory);
    out.caCertificatePath = (dir / "ca.pem").string();
    out.leafCertificatePath = (dir / "leaf.pem").string();
    out.leafPrivateKeyPath = (dir / "leaf-key.pem").string();
    // Stops at the first file that fails.
    if (!writeFile(out.caCertificatePath, out.caCertificatePEM) ||
        !writeFile(out.leafCertificatePath, certificatePEM(leaf.get())) ||
        !writeFile(out.leafPrivateKeyPath, privateKeyPEM(leafKey.get()))) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<TestCertificates> TestCertificates::generate(const std::string& directory, KeyType leafKeyType,
                                                          const std::string& subjectAltNames) {
    return generateInto(directory, leafKeyType, true, subjectAltNames);
}

// The names are fixed to the loopback host and address, which suits a server on this machine.
std::optional<TestCertificates> TestCertificates::generateSelfSigned(const std::string& directory, KeyType keyType) {
    return generateInto(directory, keyType, false, "DNS:localhost,IP:127.0.0.1");
}

}  // namespace sdk::test
