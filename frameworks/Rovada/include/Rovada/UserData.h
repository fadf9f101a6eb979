// UserData.h — who the consultant is and what the framework stored about her: her code as a
// number, her digital-space link, whether she has a digital space, the record of the consultant
// and market cached settings belong to, and the keys of the seen-once flags.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <sdk/foundation/UserDefaults.h>

#include <RovadaCore/Language.h>

#include <Rovada/PropertiesMapper.h>

namespace Rovada {

class UserDataProvider {
public:
    virtual ~UserDataProvider() = default;
    virtual std::int64_t userId() const = 0;
    virtual ShareableLink homeDigitalSpaceLink() const = 0;
};

class UserDataProviding final : public UserDataProvider {
public:
    // RovadaServices::userID as a decimal integer; 0 when empty or not a number.
    std::int64_t userId() const override;
    // The link stored under "createYourPostLink"; "" without a short link when none is stored;
    // a stored link without short form gives its link as the short form.
    ShareableLink homeDigitalSpaceLink() const override;
};

// A decimal integer with an optional sign, nothing else; nothing otherwise.
std::optional<std::int64_t> parseDecimal(std::string_view text);

class UserInformationProviderProtocol {
public:
    virtual ~UserInformationProviderProtocol() = default;
    virtual bool hasDigitalSpace() const = 0;
};

class UserInformationProvider final : public UserInformationProviderProtocol {
public:
    // A non-empty text is stored under "md_shopID".
    bool hasDigitalSpace() const override;
};

struct UserEnvironment {
    static constexpr std::string_view cacheKey = "md_user_envirionment";
    std::int64_t zkID = 0;
    RovadaCore::Language language = RovadaCore::Language::brazil;
    bool operator==(const UserEnvironment&) const = default;
};
// "zkIDKey" and "languageKey"; a language that is no raw value fails with "Invalid data".
void from_json(const nlohmann::json& json, UserEnvironment& out);
void to_json(nlohmann::json& json, const UserEnvironment& value);

class StorageKeyConvertible {
public:
    virtual ~StorageKeyConvertible() = default;
    virtual std::string asStorageKey() const = 0;
};

namespace StorageKey {
struct Onboarding final : StorageKeyConvertible {
    enum class Case { hasSeenOnboarding };
    static Onboarding hasSeenOnboarding() { return {}; }
    std::string asStorageKey() const override { return "Onboarding_hasSeenOnboarding"; }
};
struct Home final : StorageKeyConvertible {
    enum class Case { hasSeenModuleGreetings };
    static Home hasSeenModuleGreetings() { return {}; }
    std::string asStorageKey() const override { return "Home_hasSeenModuleGreetings"; }
};
}  // namespace StorageKey

// Boolean flags by storage key.
class KeyPathStorage {
public:
    virtual ~KeyPathStorage() = default;
    virtual bool boolForKey(const StorageKeyConvertible& key) const = 0;
    virtual void set(bool value, const StorageKeyConvertible& key) = 0;
};

// The preferences as the flag store.
class UserDefaultsKeyPathStorage final : public KeyPathStorage {
public:
    explicit UserDefaultsKeyPathStorage(std::shared_ptr<sdk::UserDefaults> defaults) : defaults_(std::move(defaults)) {}
    bool boolForKey(const StorageKeyConvertible& key) const override;
    void set(bool value, const StorageKeyConvertible& key) override;

private:
    std::shared_ptr<sdk::UserDefaults> defaults_;
};

}  // namespace Rovada
