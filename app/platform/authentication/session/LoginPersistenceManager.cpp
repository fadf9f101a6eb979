// LoginPersistenceManager.cpp — the session store.
#include "platform/authentication/session/LoginPersistenceManager.h"

#include <cmath>

#include <VirazEdad/ZododSecureStore.h>
#include <sdk/data/Keychain.h>

#include "platform/rest/clients/ZVCommercialAuthorization.h"

namespace Zadovov {

ZVAuthSessionStorage::ZVAuthSessionStorage(std::shared_ptr<ZVSessionStorage> base)
    : base_(base ? std::move(base) : ZVSessionStorage::standard()) {}

bool ZVAuthSessionStorage::isSecretKey(std::string_view key) {
    return key == SessionKeys::agsToken || key == SessionKeys::ssoToken || key == SessionKeys::accessKey;
}

std::optional<std::string> ZVAuthSessionStorage::string(std::string_view key) const {
    if (isSecretKey(key)) return VirazEdad::ZododKeychainService().read(std::string(key));
    return base_->string(key);
}
std::optional<std::int64_t> ZVAuthSessionStorage::integer(std::string_view key) const { return base_->integer(key); }
bool ZVAuthSessionStorage::boolean(std::string_view key) const { return base_->boolean(key); }
std::optional<sdk::Date> ZVAuthSessionStorage::date(std::string_view key) const { return base_->date(key); }

void ZVAuthSessionStorage::save(std::optional<sdk::PropertyValue> value, std::string_view key) {
    if (!isSecretKey(key)) {
        base_->save(std::move(value), key);
        return;
    }
    VirazEdad::ZododKeychainService secure;
    if (value && value->string() && !value->string()->empty()) {
        secure.save(*value->string(), std::string(key));
    } else {
        secure.remove(std::string(key));
    }
}

std::shared_ptr<ZVSessionStorage> ZVAuthSessionStorage::standard() { return std::make_shared<ZVAuthSessionStorage>(); }

std::shared_ptr<sdk::UserDefaults> appGroupPreferences() {
    const std::string suite = ZVRestSettings::infoString(applicationGroupSetting);
    if (suite.empty()) return nullptr;
    return sdk::UserDefaults::suite(suite);
}

void storeKeyboardConsultantCode(std::int64_t code, std::shared_ptr<sdk::UserDefaults> sharedPreferences) {
    if (code < 1) return;
    auto shared = sharedPreferences ? std::move(sharedPreferences) : appGroupPreferences();
    if (!shared) return;
    shared->set(sdk::PropertyValue(std::to_string(code)), SessionKeys::zkId);
    shared->synchronize();
}

void forgetKeyboardConsultant(std::shared_ptr<sdk::UserDefaults> sharedPreferences) {
    auto shared = sharedPreferences ? std::move(sharedPreferences) : appGroupPreferences();
    if (!shared) return;
    if (!shared->object(SessionKeys::zkId) && !shared->object(SessionKeys::selectedCountry)) return;
    shared->removeObject(SessionKeys::zkId);
    shared->removeObject(SessionKeys::selectedCountry);
    shared->synchronize();
}

LoginPersistenceManager::LoginPersistenceManager(std::shared_ptr<ZVSessionStorage> storage,
                                                 std::shared_ptr<sdk::UserDefaults> sharedPreferences,
                                                 std::shared_ptr<GraphQLUserSessionManagerProtocol> sessionManager)
    : storage_(storage ? std::move(storage) : ZVAuthSessionStorage::standard()),
      shared_(sharedPreferences ? std::move(sharedPreferences) : appGroupPreferences()),
      sessionManager_(sessionManager ? std::move(sessionManager)
                                     : std::make_shared<GraphQLUserSessionManager>(
                                           std::make_shared<VirazEdad::ZododKeychainService>())) {}

namespace {
std::optional<sdk::PropertyValue> text(const std::optional<std::string>& v) {
    if (!v) return std::nullopt;
    return sdk::PropertyValue(*v);
}
}  // namespace

void LoginPersistenceManager::save(const LoginTokenData& token) {
    namespace K = ZVSessionKey;
    // Each preferences file is written once, with all of the session's values.
    sdk::UserDefaults::Batch batch;
    // The secure store is sealed and written once too, with all of the session's secrets.
    sdk::Keychain::Batch secrets;
    const sdk::Date now = sdk::Date::now();
    storage_->save(text(token.accessToken), K::accessToken);
    storage_->save(sdk::PropertyValue(static_cast<long long>(std::trunc(now.timeIntervalSince1970)) +
                                      SessionKeys::dolmLifetimeSeconds),
                   K::accessExpireTimestampDolm);
    storage_->save(token.expiresIn ? std::optional<sdk::PropertyValue>(static_cast<long long>(*token.expiresIn))
                                   : std::nullopt,
                   K::accessExpireTimestamp);
    storage_->save(sdk::PropertyValue(now), K::currentDate);
    storage_->save(text(token.userName), K::userName);
    storage_->save(text(token.password), K::password);
    storage_->save(text(token.refreshToken), K::refreshToken);
    storage_->save(text(token.agsToken), SessionKeys::agsToken);
    storage_->save(text(token.personId), SessionKeys::personId);
    // In the dv environment the sign-in's token and credentials also authorise (and renew) the
    // commercial calls: without them each commercial call of the signed-in consultant is refused.
    zvStoreCommercialAuthorization(*storage_, token.accessToken, std::nullopt, token.userName, token.password, true);
    if (shared_) {
        shared_->set(text(token.userName), SessionKeys::zkId);
        shared_->synchronize();
    }
    sessionManager_->save(token.accessToken, token.agsToken ? token.agsToken : std::optional<std::string>("none"));
}

bool isStoredAccessTokenExpired(const ZVSessionStorage& storage) {
    auto issued = storage.date(ZVSessionKey::currentDate);
    if (!issued) return false;
    const auto lifetime = storage.integer(ZVSessionKey::accessExpireTimestamp).value_or(0);
    return sdk::Date::now().timeIntervalSince1970 > issued->timeIntervalSince1970 + static_cast<double>(lifetime);
}

}  // namespace Zadovov
