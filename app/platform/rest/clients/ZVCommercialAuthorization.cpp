// ZVCommercialAuthorization.cpp — the commercial back end's authorisation kept with the session.
#include "platform/rest/clients/ZVCommercialAuthorization.h"

#include "platform/rest/clients/ZVServiceConfig.h"

namespace Zadovov {

namespace K = ZVSessionKey;

// Copies the signed-in session into the values that authorise commercial calls, and takes them
// away again. The environment test gates storing alone: clearing runs in every environment. A
// store that replaces credentials writes user name and password as a pair or removes both, and a
// clear leaves that pair in place while the user is remembered.
bool zvCommercialCallsUseDolmAuthorization() { return ZVServiceConfig::environmentType() == ZVEnvironmentType::dv; }

void zvStoreCommercialAuthorization(ZVSessionStorage& storage, const std::optional<std::string>& accessToken,
                                    const std::optional<std::string>& tokenType,
                                    const std::optional<std::string>& userName,
                                    const std::optional<std::string>& password, bool replaceCredentials) {
    if (!zvCommercialCallsUseDolmAuthorization()) return;
    if (accessToken && !accessToken->empty()) {
        // With token "abc", a missing or empty type stores "Bearer abc".
        const std::string type = tokenType && !tokenType->empty() ? *tokenType : std::string(kZVDefaultTokenType);
        storage.save(sdk::PropertyValue(type + " " + *accessToken), K::authorizationDolm);
    } else {
        storage.remove(K::authorizationDolm);
    }
    if (!replaceCredentials) return;
    // Half a pair can't sign in again, so it counts as none; storeSession, for one, passes no
    // password and thereby removes both keys.
    const bool both = userName && !userName->empty() && password && !password->empty();
    storage.save(both ? std::optional<sdk::PropertyValue>(*userName) : std::nullopt, K::userNameDolm);
    storage.save(both ? std::optional<sdk::PropertyValue>(*password) : std::nullopt, K::passwordDolm);
}

void zvClearCommercialAuthorization(ZVSessionStorage& storage) {
    storage.remove(K::authorizationDolm);
    storage.remove(K::accessExpireTimestampDolm);
    if (!storage.boolean(K::saveInformation)) {
        storage.remove(K::userNameDolm);
        storage.remove(K::passwordDolm);
    }
}

}  // namespace Zadovov
