// ZVPersistencyCoordinator.cpp — routing of the fixed keys between the secure store and the
// standard preferences, and their typed reads.
#include "platform/shell/ZVPersistencyCoordinator.h"

#include <atomic>
#include <mutex>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace persistencyKey {
namespace {
constexpr std::array<std::string_view, 23> kRaw{
    "userName",        "password",          "authorizationToken",  "accessExpireTimestamp",
    "currentDate",     "accessToken",       "userNameDolm",        "passwordDolm",
    "authorizationDolm", "accessExpireTimestampDolm", "refreshToken", "systemTokenDolm",
    "country",         "profile",           "commercialStructureCode", "bugReporterIntroShowed",
    "userIdLogged",    "personIdLogged",    "saveInformation",     "walkthroughShow",
    "accessKey",       "accessKeyExpiresIn", "builderDimensions"};
}  // namespace
std::string_view rawValue(ZVPersistencyKey key) { return kRaw[static_cast<std::size_t>(key)]; }
std::optional<ZVPersistencyKey> fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRaw.size(); ++i) {
        if (kRaw[i] == raw) return allCases[i];
    }
    return std::nullopt;
}
}  // namespace persistencyKey

namespace {

constexpr std::array<std::string_view, 11> kSecureKeys{
    "userName",     "password",     "authorizationToken", "accessToken", "userNameDolm", "passwordDolm",
    "authorizationDolm", "refreshToken", "systemTokenDolm", "accessKey", PreferenceKeys::graphQLUserSessionData};

std::mutex gStoresMutex;
sdk::UserDefaults* gDefaults = nullptr;
std::shared_ptr<sdk::Keychain> gKeychain;

sdk::KeychainQuery query(std::string_view key) {
    return sdk::KeychainQuery{std::string(ZVPersistencyCoordinator::secureStoreService), std::string(key), {}};
}

// The text form a secure value is kept in.
std::optional<std::string> secureText(const sdk::PropertyValue& value) {
    if (auto text = value.stringValue()) return text;
    if (value.kind() == sdk::PropertyValue::Kind::boolean) return *value.boolValue() ? "true" : "false";
    if (auto n = value.integerValue(); n && value.kind() == sdk::PropertyValue::Kind::integer) return std::to_string(*n);
    if (auto d = value.doubleValue()) return std::to_string(*d);
    return std::nullopt;
}

}  // namespace

bool ZVPersistencyCoordinator::isSecureStoreKey(std::string_view key) {
    for (auto k : kSecureKeys) {
        if (k == key) return true;
    }
    return false;
}

void ZVPersistencyCoordinator::setStoresForTesting(sdk::UserDefaults* defaults, std::shared_ptr<sdk::Keychain> keychain) {
    std::lock_guard lock(gStoresMutex);
    gDefaults = defaults;
    gKeychain = std::move(keychain);
}

sdk::UserDefaults& ZVPersistencyCoordinator::defaults() {
    {
        std::lock_guard lock(gStoresMutex);
        if (gDefaults) return *gDefaults;
    }
    return sdk::UserDefaults::standard();
}

std::shared_ptr<sdk::Keychain> ZVPersistencyCoordinator::keychain() {
    {
        std::lock_guard lock(gStoresMutex);
        if (gKeychain) return gKeychain;
    }
    return sdk::Keychain::shared();
}

bool ZVPersistencyCoordinator::save(const std::optional<sdk::PropertyValue>& value, std::string_view key) {
    if (isSecureStoreKey(key)) {
        auto store = keychain();
        std::optional<std::string> text = value ? secureText(*value) : std::nullopt;
        bool ok;
        if (!text || text->empty()) {
            auto status = store->remove(query(key));
            ok = status == sdk::KeychainStatus::success || status == sdk::KeychainStatus::itemNotFound;
        } else {
            ok = store->set(query(key), *text) == sdk::KeychainStatus::success;
        }
        // A copy left in the preferences by an earlier version never outlives a write.
        if (ok && defaults().object(key)) defaults().removeObject(key);
        return ok;
    }
    auto& prefs = defaults();
    prefs.set(value, key);
    return prefs.synchronize();
}

std::optional<sdk::PropertyValue> ZVPersistencyCoordinator::object(std::string_view key) {
    if (isSecureStoreKey(key)) {
        auto store = keychain();
        if (auto text = store->readString(query(key))) return sdk::PropertyValue(*text);
        // A value an earlier version kept in the preferences moves to the secure store on first
        // read; it stays where it was when the secure store refuses it.
        auto legacy = defaults().object(key);
        if (!legacy) return std::nullopt;
        if (auto text = secureText(*legacy); text && !text->empty()) {
            if (store->set(query(key), *text) == sdk::KeychainStatus::success) defaults().removeObject(key);
            return sdk::PropertyValue(*text);
        }
        return std::nullopt;
    }
    return defaults().object(key);
}

std::optional<std::string> ZVPersistencyCoordinator::string(std::string_view key) {
    auto value = object(key);
    if (!value || !value->string()) return std::nullopt;
    return *value->string();
}

std::optional<std::string> ZVPersistencyCoordinator::string(ZVPersistencyKey key) {
    return string(persistencyKey::rawValue(key));
}

std::int64_t ZVPersistencyCoordinator::integer(ZVPersistencyKey key) {
    auto value = object(persistencyKey::rawValue(key));
    if (!value) return 0;
    if (value->kind() == sdk::PropertyValue::Kind::integer) return value->integerValue().value_or(0);
    if (value->kind() == sdk::PropertyValue::Kind::real) return static_cast<std::int64_t>(value->doubleValue().value_or(0));
    return 0;
}

bool ZVPersistencyCoordinator::boolean(ZVPersistencyKey key) {
    auto value = object(persistencyKey::rawValue(key));
    if (!value || value->kind() != sdk::PropertyValue::Kind::boolean) return false;
    return value->boolValue().value_or(false);
}

std::optional<std::map<std::string, std::string>> ZVPersistencyCoordinator::dictionary(ZVPersistencyKey key) {
    auto value = object(persistencyKey::rawValue(key));
    if (!value || !value->dictionary()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : *value->dictionary()) {
        if (!v.string()) return std::nullopt;  // not a text-to-text dictionary
        out[k] = *v.string();
    }
    return out;
}

std::optional<sdk::Date> ZVPersistencyCoordinator::date(ZVPersistencyKey key) {
    auto value = object(persistencyKey::rawValue(key));
    if (!value || value->kind() != sdk::PropertyValue::Kind::date) return std::nullopt;
    return value->date();
}

void ZVPersistencyCoordinator::clearCredentials() {
    save(std::nullopt, ZVPersistencyKey::userName);
    save(std::nullopt, ZVPersistencyKey::password);
    save(std::nullopt, ZVPersistencyKey::profile);
    save(std::nullopt, ZVPersistencyKey::commercialStructureCode);
}

std::optional<sdk::Date> ZVPersistencyCoordinator::accessExpiryDate() {
    auto issued = date(ZVPersistencyKey::currentDate);
    auto lifetime = object(persistencyKey::rawValue(ZVPersistencyKey::accessExpireTimestamp));
    if (!issued || !lifetime || !lifetime->isNumber() || lifetime->kind() == sdk::PropertyValue::Kind::boolean)
        return std::nullopt;
    return sdk::Date{issued->timeIntervalSince1970 + static_cast<double>(integer(ZVPersistencyKey::accessExpireTimestamp))};
}

void DataPreferences::save(const ZVSecureCoding& object, std::string_view key) {
    auto archive = object.encodeSecurely();
    if (!archive) {
        remove(key);
        return;
    }
    auto store = ZVPersistencyCoordinator::keychain();
    auto text = archive->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (store->set(query(key), text) == sdk::KeychainStatus::success) {
        ZVPersistencyCoordinator::defaults().removeObject(key);
    }
}

std::optional<nlohmann::json> DataPreferences::load(std::string_view key) {
    auto text = ZVPersistencyCoordinator::keychain()->readString(query(key));
    if (!text) return std::nullopt;
    auto parsed = sdk::json::parseOrDiscarded(*text);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

void DataPreferences::remove(std::string_view key) {
    ZVPersistencyCoordinator::keychain()->remove(query(key));
    ZVPersistencyCoordinator::defaults().removeObject(key);
}

}  // namespace Zadovov
