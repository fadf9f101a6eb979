// OpenSSLLifetime.cpp — OpenSSL stays set up until the process ends. Its own exit handler would
// free its state while a background queue or a transfer thread may still be encrypting, hashing
// or talking TLS as the process exits; the end of the process reclaims that memory anyway.
// Runs when the library loads, before anything else in the process sets OpenSSL up.
#include <openssl/crypto.h>

namespace sdk::detail {
namespace {

[[maybe_unused]] const bool kOpenSSLKeptUntilExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

}  // namespace
}  // namespace sdk::detail
