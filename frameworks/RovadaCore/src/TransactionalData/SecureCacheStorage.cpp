// SecureCacheStorage.cpp — cache entries as items of the secure credential store.
#include "TransactionalData/SecureCacheStorage.h"

#include <sdk/data/Keychain.h>
#include <sdk/foundation/UserDefaults.h>

namespace RovadaCore {
namespace {

// Keeps each cache key as one credential item, with reads and writes building the same query so
// that they meet. A read tries the secure item first and falls back to the older preference entry.
sdk::KeychainQuery queryFor(std::string_view key) {
    return sdk::KeychainQuery{std::string(SecureCacheStorage::serviceName), std::string(key), {}};
}

}  // namespace

void SecureCacheStorage::setEncoded(const sdk::Data& json, std::string_view key) {
    (void)sdk::Keychain::shared()->set(queryFor(key), json);
}

std::optional<sdk::Data> SecureCacheStorage::encoded(std::string_view key) const {
    auto keychain = sdk::Keychain::shared();
    auto query = queryFor(key);
    if (auto stored = keychain->read(query)) return stored;

    auto& preferences = sdk::UserDefaults::standard();
    const std::string legacyKey = CacheStorage::storedKey(key);
    auto legacy = preferences.data(legacyKey);
    if (!legacy) return std::nullopt;
    // The old entry goes only once the secure write has succeeded; otherwise it stays and the next
    // read tries again.
    if (keychain->set(query, *legacy) == sdk::KeychainStatus::success) preferences.removeObject(legacyKey);
    return legacy;
}

}  // namespace RovadaCore
