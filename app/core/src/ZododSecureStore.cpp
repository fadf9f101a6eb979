// ZododSecureStore.cpp — secrets of the module in the secure credential store.
#include <VirazEdad/ZododSecureStore.h>

#include <sdk/data/Keychain.h>

namespace VirazEdad {
namespace {

// Saves, reads and removes text secrets in the keychain, each addressed by a query that joins one
// fixed service name with the caller's key. The injected keychain is used when there is one, the
// shared one otherwise.
sdk::KeychainQuery query(const std::string& key) { return {std::string(ZododKeychainService::service), key, {}}; }

}  // namespace

ZododKeychainService::ZododKeychainService(std::shared_ptr<sdk::Keychain> keychain) : keychain_(std::move(keychain)) {}

bool ZododKeychainService::save(const std::string& value, const std::string& key) {
    auto store = keychain_ ? keychain_ : sdk::Keychain::shared();
    // A missing store and every status but success give the same false.
    return store && store->set(query(key), std::string_view(value)) == sdk::KeychainStatus::success;
}

std::optional<std::string> ZododKeychainService::read(const std::string& key) const {
    auto store = keychain_ ? keychain_ : sdk::Keychain::shared();
    // Here nullopt also covers the case of no store.
    return store ? store->readString(query(key)) : std::nullopt;
}

bool ZododKeychainService::remove(const std::string& key) {
    auto store = keychain_ ? keychain_ : sdk::Keychain::shared();
    return store && store->remove(query(key)) == sdk::KeychainStatus::success;
}

}  // namespace VirazEdad
