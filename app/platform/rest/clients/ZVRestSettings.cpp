// ZVRestSettings.cpp — property list, secrets and the session values over the preferences
// and the secure store.
#include "platform/rest/clients/ZVRestSettings.h"

#include <charconv>
#include <mutex>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

namespace {
// Answers configuration reads from test overrides first and from the main bundle after that, and
// session reads and writes through the persistency coordinator. The overrides are shared by the
// whole process, so they are read and replaced under one mutex, and readers get a copy of the
// value. The standard storage keeps no state of its own: it converts what the coordinator returns
// into the type asked for.
std::mutex& overridesMutex() {
    static std::mutex m;
    return m;
}
// No map at all and a map without the key both let the read go on to the bundle.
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
    // An override is returned even when empty, whereas an empty property-list text counts as no
    // secret and the string tables are tried.
    if (auto v = overridden(key)) return v;
    auto main = sdk::Bundle::main();
    if (auto value = main.object(key); value && value->string() && !value->string()->empty()) return *value->string();
    for (std::string_view table : {"RemoteSecrets", "Default"}) {
        auto text = main.localizedString(key, "", table);
        // A table without the key is expected to hand the key itself back, so a text equal to the
        // key means not found.
        if (text != key) return text;
    }
    return std::nullopt;
}

void ZVRestSettings::setOverridesForTesting(std::optional<std::map<std::string, std::string>> values) {
    std::lock_guard lock(overridesMutex());
    overrides() = std::move(values);
}

bool ZVSessionStorage::isSecureKey(std::string_view key) { return ZVPersistencyCoordinator::isSecureStoreKey(key); }

void zvForgetCredentialsUnlessRemembered(ZVSessionStorage& storage) {
    if (storage.boolean(ZVSessionKey::saveInformation)) return;
    storage.remove(ZVSessionKey::userName);
    storage.remove(ZVSessionKey::password);
}

namespace {
// The application's preferences and secure store, through the persistency coordinator.
class StandardSessionStorage final : public ZVSessionStorage {
public:
    std::optional<std::string> string(std::string_view key) const override {
        return ZVPersistencyCoordinator::string(key);
    }
    std::optional<std::int64_t> integer(std::string_view key) const override {
        auto value = ZVPersistencyCoordinator::object(key);
        if (!value) return std::nullopt;
        if (auto i = value->integerValue()) return i;
        // Text must be a number to its last character: "3600" reads as 3600, while "3600s" and an
        // empty text read as absent.
        if (const auto* s = value->string()) {
            std::int64_t v = 0;
            auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
            if (ec == std::errc() && end == s->data() + s->size()) return v;
        }
        return std::nullopt;
    }
    bool boolean(std::string_view key) const override {
        auto value = ZVPersistencyCoordinator::object(key);
        // A missing value reads as false, so credentials are forgotten when "saveInformation" was
        // not stored.
        return value && value->boolValue().value_or(false);
    }
    std::optional<sdk::Date> date(std::string_view key) const override {
        auto value = ZVPersistencyCoordinator::object(key);
        if (!value) return std::nullopt;
        return value->date();
    }
    void save(std::optional<sdk::PropertyValue> value, std::string_view key) override {
        ZVPersistencyCoordinator::save(value, key);
    }
};
}  // namespace

std::shared_ptr<ZVSessionStorage> ZVSessionStorage::standard() {
    // Built on the first call, once even if several threads ask together; callers share the one
    // object.
    static const auto storage = std::make_shared<StandardSessionStorage>();
    return storage;
}

}  // namespace Zadovov
