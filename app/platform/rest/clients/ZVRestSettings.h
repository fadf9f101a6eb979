// ZVRestSettings.h — what the REST stack reads at run time: the application's property list
// (each key overridable through ZV_INFO_<KEY>), its secrets, and the session values it keeps in
// the preferences or, for tokens, passwords and authorisation values, the secure store.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace Zadovov {

struct ZVRestSettings {
    // A text of the main bundle's property list; "" when absent or not a text.
    static std::string infoString(std::string_view key);
    // A secret: the property-list key of that name, else the "RemoteSecrets" string table,
    // else the "Default" one; nothing when none holds it.
    static std::optional<std::string> secret(std::string_view key);
    // Values that win over the bundle in tests; nothing clears them.
    static void setOverridesForTesting(std::optional<std::map<std::string, std::string>> overrides);
};

// The session values of the REST stack, by key.
class ZVSessionStorage {
public:
    virtual ~ZVSessionStorage() = default;
    virtual std::optional<std::string> string(std::string_view key) const = 0;
    // Absent when nothing is stored; a number stored as text is read as one.
    virtual std::optional<std::int64_t> integer(std::string_view key) const = 0;
    virtual bool boolean(std::string_view key) const = 0;
    virtual std::optional<sdk::Date> date(std::string_view key) const = 0;
    // Writes, or with nothing removes, the value under the key.
    virtual void save(std::optional<sdk::PropertyValue> value, std::string_view key) = 0;
    void remove(std::string_view key) { save(std::nullopt, key); }

    // The keys whose values go to the secure store.
    static bool isSecureKey(std::string_view key);

    // The process's storage: the standard preferences and the secure store of the data root.
    static std::shared_ptr<ZVSessionStorage> standard();
};

// At the end of a session: the remembered code and password ("userName", "password") go, unless
// she chose to be remembered ("saveInformation" true).
void zvForgetCredentialsUnlessRemembered(ZVSessionStorage& storage);

// The keys of the session values.
namespace ZVSessionKey {
inline constexpr std::string_view userName = "userName";
inline constexpr std::string_view password = "password";
inline constexpr std::string_view authorizationToken = "authorizationToken";
inline constexpr std::string_view accessExpireTimestamp = "accessExpireTimestamp";
inline constexpr std::string_view currentDate = "currentDate";
inline constexpr std::string_view accessToken = "accessToken";
inline constexpr std::string_view userNameDolm = "userNameDolm";
inline constexpr std::string_view passwordDolm = "passwordDolm";
inline constexpr std::string_view authorizationDolm = "authorizationDolm";
inline constexpr std::string_view accessExpireTimestampDolm = "accessExpireTimestampDolm";
inline constexpr std::string_view refreshToken = "refreshToken";
inline constexpr std::string_view systemTokenDolm = "systemTokenDolm";
inline constexpr std::string_view country = "country";
inline constexpr std::string_view profile = "profile";
inline constexpr std::string_view commercialStructureCode = "commercialStructureCode";
inline constexpr std::string_view userIdLogged = "userIdLogged";
inline constexpr std::string_view personIdLogged = "personIdLogged";
inline constexpr std::string_view saveInformation = "saveInformation";
inline constexpr std::string_view builderDimensions = "builderDimensions";
inline constexpr std::string_view userKey = "ZVUserKey";
inline constexpr std::string_view userColor = "ZadovovUserColor";
}  // namespace ZVSessionKey

}  // namespace Zadovov
