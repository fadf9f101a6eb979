// ZododSecureStore.h — the module's secure-store contract and its implementation over the
// platform's secure credential store (secrets never go to preferences or logs).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {
class Keychain;
}

namespace VirazEdad {

class ZododSecureStore {
public:
    virtual ~ZododSecureStore() = default;
    // Adds or replaces the secret under `key`; false when the store refused it.
    virtual bool save(const std::string& value, const std::string& key) = 0;
    virtual std::optional<std::string> read(const std::string& key) const = 0;
    // True when something was removed.
    virtual bool remove(const std::string& key) = 0;
};

class ZododKeychainService final : public ZododSecureStore {
public:
    // The service name the items are filed under.
    static constexpr std::string_view service = "VirazEdad";

    // Over the store of the current data root unless another is given.
    explicit ZododKeychainService(std::shared_ptr<sdk::Keychain> keychain = nullptr);

    bool save(const std::string& value, const std::string& key) override;
    std::optional<std::string> read(const std::string& key) const override;
    bool remove(const std::string& key) override;

private:
    std::shared_ptr<sdk::Keychain> keychain_;
};

}  // namespace VirazEdad
