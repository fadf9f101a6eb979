// Storage.cpp — the preference store behind the key-value and cache interfaces.
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/KeyValueStorage.h>

namespace RovadaCore {

std::shared_ptr<sdk::UserDefaults> standardUserDefaults() {
    // The standard store lives for the whole process; the handle only points at it.
    return std::shared_ptr<sdk::UserDefaults>(std::shared_ptr<void>(), &sdk::UserDefaults::standard());
}

std::shared_ptr<UserDefaultsKeyValueStorage> UserDefaultsKeyValueStorage::standard() {
    return std::make_shared<UserDefaultsKeyValueStorage>(standardUserDefaults());
}

void CacheStorage::setEncoded(const sdk::Data& json, std::string_view key) {
    userDefaults_->set(sdk::PropertyValue(json), storedKey(key));
}

std::optional<sdk::Data> CacheStorage::encoded(std::string_view key) const {
    auto value = userDefaults_->object(storedKey(key));
    if (!value || !value->data()) return std::nullopt;
    return *value->data();
}

}  // namespace RovadaCore
