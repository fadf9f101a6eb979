// ZVServiceProtocol.cpp — the signed-out service and the shared service slot.
#include "platform/shell/ZVServiceProtocol.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/shell/ZVPersistencyCoordinator.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace {
// Supplies the session service used while no other is installed, and the slot that holds the
// shared one. The signed-out service fails token requests at once, but still clears stored session
// keys and reads the stored user.
std::mutex gServiceMutex;
std::shared_ptr<ZVServiceProtocol> gService;

sdk::Error noSession() { return sdk::Error{"Zadovov.session", 1, "No session can be restored.", {}}; }
}  // namespace

// Saving an absent value removes the key. The user record under `userKey` is not touched, so
// `storedUser` can still return somebody afterwards.
void ZVSignedOutService::clearSession() {
    for (auto key : {ZVPersistencyKey::accessToken, ZVPersistencyKey::refreshToken, ZVPersistencyKey::authorizationToken,
                     ZVPersistencyKey::accessKey, ZVPersistencyKey::accessExpireTimestamp, ZVPersistencyKey::currentDate}) {
        ZVPersistencyCoordinator::save(std::nullopt, key);
    }
    ZVPersistencyCoordinator::save(std::nullopt, PreferenceKeys::userColor);
    didLogin = true;
}

// The completion is called at once and unchecked, so it must not be empty; `logout` accepts an
// empty one.
void ZVSignedOutService::refreshToken(Completion completion) { completion(noSession()); }
void ZVSignedOutService::renewToken(Completion completion) { completion(noSession()); }
void ZVSignedOutService::logout(Completion completion) {
    clearSession();
    if (completion) completion(std::nullopt);
}

// Only an integer "code" is required: {"code":12} gives a user with code 12, no role and a false
// flag, while {"code":"12"} gives nothing. Optional fields of the wrong type keep their defaults.
std::optional<ZVStoredUser> ZVSignedOutService::storedUser() const {
    auto text = ZVPersistencyCoordinator::string(PreferenceKeys::userKey);
    if (!text) return std::nullopt;
    auto json = sdk::json::parseOrDiscarded(*text);
    if (json.is_discarded() || !json.is_object() || !json.contains("code") || !json["code"].is_number_integer())
        return std::nullopt;
    ZVStoredUser user;
    user.code = json["code"].get<std::int64_t>();
    if (json.contains("roleName") && json["roleName"].is_string()) user.roleName = json["roleName"].get<std::string>();
    if (json.contains("isVaskCountryApiBackend") && json["isVaskCountryApiBackend"].is_boolean())
        user.isVaskCountryApiBackend = json["isVaskCountryApiBackend"].get<bool>();
    return user;
}

// The signed-out service is created on demand, so after `setSharedService(nullptr)` the next call
// makes a fresh one.
std::shared_ptr<ZVServiceProtocol> sharedService() {
    std::lock_guard lock(gServiceMutex);
    if (!gService) gService = std::make_shared<ZVSignedOutService>();
    return gService;
}

void setSharedService(std::shared_ptr<ZVServiceProtocol> service) {
    std::lock_guard lock(gServiceMutex);
    gService = std::move(service);
}

}  // namespace Zadovov
