// ZVRestSettings.cpp — property list, secrets and the session values over the preferences
// and the secure store.
#include "platform/rest/clients/ZVRestSettings.h"

#include <mutex>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

#include <VirazEdad/ZododSecureStore.h>

namespace Zadovov {

namespace {
std::mutex& overridesMutex() {
    static std::mutex m;
    return m;
}
std::optional<std::map<std::string, std::string>>& overrides() {
    static std::optional<std::map<std::string, std::string>> o;
    return o;
}
std::optional<std::string> overridden(std::string_view key) {
    std::lock_guard lock(overridesMutex());
    if (!overrides()) return std::nullopt;
    auto it = overrides()->find(std::string(key));
    if (it == overrides()->end()) return std::nullopt;
    return it->second;
}
}  // namespace

std::string ZVRestSettings::infoString(std::string_view key) {
    if (auto v = overridden(key)) return *v;
    auto value = sdk::Bundle::main().object(key);
    if (!value || !value->string()) return {};
    return *value->string();
}

std::optional<std::string> ZVRestSettings::secret(std::string_view key) {
    if (auto v = overridden(key)) return v;
    auto main = sdk::Bundle::main();
    if (auto value = main.object(key); value && value->string() && !value->string()->empty()) return *value->string();
    for (std::string_view table : {"RemoteSecrets", "Default"}) {
        auto text = main.localizedString(key, "", table);
        if (text != key) return text;
    }
    return std::nullopt;
}

void ZVRestSettings::setOverridesForTesting(std::optional<std::map<std::string, std::string>> values) {
    std::lock_guard lock(overridesMutex());
    overrides() = std::move(values);
}

bool ZVSessionStorage::isSecureKey(std::string_view key) {
    namespace K = ZVPersistencyKey;
    for (auto k : {K::accessToken, K::refreshToken, K::userName, K::password, K::authorizationToken, K::userNameDolm,
                   K::passwordDolm, K::authorizationDolm, K::systemTokenDolm}) {
        if (k == key) return true;
    }
    return false;
}

namespace {
class StandardSessionStorage final : public ZVSessionStorage {
public:
    std::optional<std::string> string(std::string_view key) const override {
        if (isSecureKey(key)) return secure().read(std::string(key));
        return sdk::UserDefaults::standard().string(key);
    }
    std::optional<std::int64_t> integer(std::string_view key) const override {
        auto value = sdk::UserDefaults::standard().object(key);
        if (!value) return std::nullopt;
        if (auto i = value->integerValue()) return i;
        if (const auto* s = value->string()) {
            try {
                std::size_t used = 0;
                auto v = std::stoll(*s, &used);
                if (used == s->size()) return v;
            } catch (...) {
            }
        }
        return std::nullopt;
    }
    bool boolean(std::string_view key) const override { return sdk::UserDefaults::standard().boolean(key); }
    std::optional<sdk::Date> date(std::string_view key) const override {
        return sdk::UserDefaults::standard().date(key);
    }
    void save(std::optional<sdk::PropertyValue> value, std::string_view key) override {
        if (isSecureKey(key)) {
            if (value && value->string()) {
                secure().save(*value->string(), std::string(key));
            } else {
                secure().remove(std::string(key));
            }
            return;
        }
        auto& defaults = sdk::UserDefaults::standard();
        defaults.set(std::move(value), key);
        defaults.synchronize();
    }

private:
    // Over the secure store of the current data root (resolved on every call).
    static VirazEdad::ZododKeychainService secure() { return VirazEdad::ZododKeychainService(); }
};
}  // namespace

std::shared_ptr<ZVSessionStorage> ZVSessionStorage::standard() {
    static const auto storage = std::make_shared<StandardSessionStorage>();
    return storage;
}

}  // namespace Zadovov
