// ZVPersistencyCoordinator.h — the application's fixed preference keys and their typed reads.
// Credentials, tokens, the sign-on cookies and the GraphQL session record are kept in the
// secure credential store; every other key in the standard preferences.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {
class Keychain;
class UserDefaults;
}  // namespace sdk

namespace Zadovov {

enum class ZVPersistencyKey {
    userName, password, authorizationToken, accessExpireTimestamp, currentDate, accessToken,
    userNameDolm, passwordDolm, authorizationDolm, accessExpireTimestampDolm, refreshToken,
    systemTokenDolm, country, profile, commercialStructureCode, bugReporterIntroShowed,
    userIdLogged, personIdLogged, saveInformation, walkthroughShow, accessKey, accessKeyExpiresIn,
    builderDimensions
};

namespace persistencyKey {
inline constexpr std::array<ZVPersistencyKey, 23> allCases{
    ZVPersistencyKey::userName, ZVPersistencyKey::password, ZVPersistencyKey::authorizationToken,
    ZVPersistencyKey::accessExpireTimestamp, ZVPersistencyKey::currentDate, ZVPersistencyKey::accessToken,
    ZVPersistencyKey::userNameDolm, ZVPersistencyKey::passwordDolm, ZVPersistencyKey::authorizationDolm,
    ZVPersistencyKey::accessExpireTimestampDolm, ZVPersistencyKey::refreshToken, ZVPersistencyKey::systemTokenDolm,
    ZVPersistencyKey::country, ZVPersistencyKey::profile, ZVPersistencyKey::commercialStructureCode,
    ZVPersistencyKey::bugReporterIntroShowed, ZVPersistencyKey::userIdLogged, ZVPersistencyKey::personIdLogged,
    ZVPersistencyKey::saveInformation, ZVPersistencyKey::walkthroughShow, ZVPersistencyKey::accessKey,
    ZVPersistencyKey::accessKeyExpiresIn, ZVPersistencyKey::builderDimensions};
// The storage key ("userName", "accessExpireTimestamp", ...).
std::string_view rawValue(ZVPersistencyKey key);
std::optional<ZVPersistencyKey> fromRawValue(std::string_view raw);
}  // namespace persistencyKey

// Other keys of the application shell (standard preferences unless said otherwise).
namespace PreferenceKeys {
inline constexpr std::string_view loginTime = "loginTime";
inline constexpr std::string_view shouldVerifyAppVersion = "shouldVerifyAppVersion";
inline constexpr std::string_view minVersionSupported = "MinVersionSupported";
inline constexpr std::string_view deeplinkURL = "deeplinkURL";
inline constexpr std::string_view configState = "CONFIG_STATE";
inline constexpr std::string_view configStale = "CONFIG_STALE";
inline constexpr std::string_view userKey = "ZVUserKey";
inline constexpr std::string_view graphQLUserSessionData = "graphQLUserSessionData";  // secure store
inline constexpr std::string_view userColor = "ZadovovUserColor";
inline constexpr std::string_view lastUserRating = "lastUserRating";
// Application-group preferences shared with the keyboard extension.
inline constexpr std::string_view zkId = "zkId";
inline constexpr std::string_view selectedCountry = "selectedCountry";
}  // namespace PreferenceKeys

class ZVPersistencyCoordinator {
public:
    // The service the secure items are filed under.
    static constexpr std::string_view secureStoreService = "Zadovov";

    // Whether a key's value is kept in the secure store: the ten credential and token keys,
    // the GraphQL session record and keys written by DataPreferences.
    static bool isSecureStoreKey(std::string_view key);

    // Stores the value under the key (an absent value removes it). Secure keys are stored as
    // text in the secure store; a failed secure write leaves the earlier item in place and is
    // reported by the result (false). Other keys go to the standard preferences, synchronised.
    static bool save(const std::optional<sdk::PropertyValue>& value, std::string_view key);
    static bool save(const std::optional<sdk::PropertyValue>& value, ZVPersistencyKey key) {
        return save(value, persistencyKey::rawValue(key));
    }

    // Typed reads: a missing value or one of another type gives nothing / 0 / false.
    // No conversion between types (a number stored as text reads as 0).
    static std::optional<std::string> string(ZVPersistencyKey key);
    static std::int64_t integer(ZVPersistencyKey key);
    static bool boolean(ZVPersistencyKey key);
    static std::optional<std::map<std::string, std::string>> dictionary(ZVPersistencyKey key);
    static std::optional<sdk::Date> date(ZVPersistencyKey key);
    // Reads of any key, from the store that key belongs to.
    static std::optional<sdk::PropertyValue> object(std::string_view key);
    static std::optional<std::string> string(std::string_view key);

    // Removes "userName", "password", "profile" and "commercialStructureCode", in this order.
    static void clearCredentials();

    // When the current access token stops being valid: the stored "currentDate" (when it was
    // issued) plus the lifetime in seconds stored under "accessExpireTimestamp". Nothing when
    // either is missing.
    static std::optional<sdk::Date> accessExpiryDate();

    // The stores used (the standard preferences and the data root's secure store unless set).
    static void setStoresForTesting(sdk::UserDefaults* defaults, std::shared_ptr<sdk::Keychain> keychain);

private:
    friend class DataPreferences;
    static sdk::UserDefaults& defaults();
    static std::shared_ptr<sdk::Keychain> keychain();
};

// An object that can be archived for DataPreferences; nothing when it cannot be.
class ZVSecureCoding {
public:
    virtual ~ZVSecureCoding() = default;
    virtual std::optional<nlohmann::json> encodeSecurely() const = 0;
};

// Archived objects (the sign-on web view's cookies and process pool). They hold session
// secrets, so they are kept in the secure store, never in the preferences.
class DataPreferences {
public:
    // Stores the archive under the key; when archiving fails the key is removed instead of
    // storing partial data.
    static void save(const ZVSecureCoding& object, std::string_view key);
    // The archive stored under the key; nothing when absent or unreadable.
    static std::optional<nlohmann::json> load(std::string_view key);
    static void remove(std::string_view key);
};

}  // namespace Zadovov
