// LoginPersistenceManager.h — where a successful sign-in leaves its session: the tokens, their
// lifetime and storing time, the user name and password, the person identifier; the consultant
// code for the keyboard extension; and the GraphQL session record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/UserDefaults.h>

#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov {

// The session keys of the sign-in area beside the REST stack's own.
namespace SessionKeys {
inline constexpr std::string_view agsToken = "agsToken";
inline constexpr std::string_view personId = "personId";
inline constexpr std::string_view ssoToken = "sso_token";
inline constexpr std::string_view accessKey = "accessKey";
inline constexpr std::string_view accessKeyExpiresIn = "accessKeyExpiresIn";
inline constexpr std::string_view previousCountry = "previousCountry";
inline constexpr std::string_view loginTime = "loginTime";
inline constexpr std::string_view lastUserRating = "lastUserRating";
inline constexpr std::string_view zkId = "zkId";
inline constexpr std::string_view selectedCountry = "selectedCountry";
// The fixed lifetime of the commercial back end's token, from the moment it is stored.
inline constexpr std::int64_t dolmLifetimeSeconds = 21600;
}  // namespace SessionKeys

// The sign-in area's storage: the REST stack's storage, with the gateway token, the last
// sign-on token and the access key also kept in the secure store.
class ZVAuthSessionStorage final : public ZVSessionStorage {
public:
    explicit ZVAuthSessionStorage(std::shared_ptr<ZVSessionStorage> base = nullptr);
    static bool isSecretKey(std::string_view key);

    std::optional<std::string> string(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    bool boolean(std::string_view key) const override;
    std::optional<sdk::Date> date(std::string_view key) const override;
    void save(std::optional<sdk::PropertyValue> value, std::string_view key) override;

    static std::shared_ptr<ZVSessionStorage> standard();

private:
    std::shared_ptr<ZVSessionStorage> base_;
};

// The application group's preferences shared with the keyboard extension: the suite named by
// the bundle's property "APP_GROUP_IDENTIFIER", which the extension reads too; nothing when the
// property is missing or the suite cannot be opened.
inline constexpr std::string_view applicationGroupSetting = "APP_GROUP_IDENTIFIER";
std::shared_ptr<sdk::UserDefaults> appGroupPreferences();

// The signed-in consultant's numeric code under "zkId" in the application group, once the
// sign-in knows her: a sign-in with her alias keeps the alias as its user name, and the keyboard
// extension knows her only by the number. A code below 1, or no application group, writes
// nothing. `sharedPreferences` empty: the application group's.
void storeKeyboardConsultantCode(std::int64_t code, std::shared_ptr<sdk::UserDefaults> sharedPreferences = nullptr);
// At the end of a session: the keyboard extension no longer knows a consultant ("zkId") nor the
// country chosen for her ("selectedCountry"). No application group: nothing to forget.
void forgetKeyboardConsultant(std::shared_ptr<sdk::UserDefaults> sharedPreferences = nullptr);

struct LoginTokenData {
    std::optional<std::string> accessToken;
    std::optional<std::int64_t> expiresIn;
    std::optional<std::string> refreshToken;
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> agsToken;
    std::optional<std::string> personId;
    bool operator==(const LoginTokenData&) const = default;
};

class LoginPersistenceManagerType {
public:
    virtual ~LoginPersistenceManagerType() = default;
    virtual void save(const LoginTokenData& token) = 0;
    virtual ZVSessionStorage& storage() const = 0;
};

class LoginPersistenceManager final : public LoginPersistenceManagerType {
public:
    // Every argument empty: the standard storage, the application group and a session manager
    // over the secure store.
    explicit LoginPersistenceManager(std::shared_ptr<ZVSessionStorage> storage = nullptr,
                                     std::shared_ptr<sdk::UserDefaults> sharedPreferences = nullptr,
                                     std::shared_ptr<GraphQLUserSessionManagerProtocol> sessionManager = nullptr);

    // Writes every key of the record; an absent field removes its key, so each sign-in leaves
    // exactly the values of its own road. The GraphQL record is written afresh ("none" as
    // gateway token when there is none).
    void save(const LoginTokenData& token) override;
    ZVSessionStorage& storage() const override { return *storage_; }
    const std::shared_ptr<sdk::UserDefaults>& sharedPreferences() const { return shared_; }

private:
    std::shared_ptr<ZVSessionStorage> storage_;
    std::shared_ptr<sdk::UserDefaults> shared_;
    std::shared_ptr<GraphQLUserSessionManagerProtocol> sessionManager_;
};

// Whether the stored access token has expired: "currentDate" is stored and now is later than it
// plus "accessExpireTimestamp" seconds. Without "currentDate" it counts as valid.
bool isStoredAccessTokenExpired(const ZVSessionStorage& storage);

}  // namespace Zadovov
