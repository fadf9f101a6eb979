// SecurityInternal.h — OpenSSL helpers the session's TLS code shares with the certificate types.
#pragma once

#include <memory>

#include <openssl/x509.h>

#include <sdk/net/Security.h>

namespace sdk::detail {

struct X509Deleter {
    void operator()(X509* c) const { X509_free(c); }
};

// Nothing unless `der` is exactly one DER certificate.
std::unique_ptr<X509, X509Deleter> parseDER(const Data& der);
std::shared_ptr<SecCertificate> certificateFromX509(X509* cert);

}  // namespace sdk::detail
