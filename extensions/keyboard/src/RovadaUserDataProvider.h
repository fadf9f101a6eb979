// RovadaUserDataProvider.h — who the consultant is, read from the preference suite that the
// keyboard shares with the containing application ("zkId", "selectedCountry").
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/foundation/UserDefaults.h>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboardExtension {

// The application group's suite name: the bundle setting "APP_GROUP_IDENTIFIER" (overridable
// with ZV_INFO_APP_GROUP_IDENTIFIER), else defaultApplicationGroup.
inline constexpr std::string_view applicationGroupSetting = "APP_GROUP_IDENTIFIER";
inline constexpr std::string_view defaultApplicationGroup = "group.com.zadovov.shared";
std::string applicationGroup();

class RovadaUserDataProvider final : public RovadaKeyboard::UserDataProvider {
public:
    static constexpr std::string_view consultantCodeKey = "zkId";
    static constexpr std::string_view countryKey = "selectedCountry";

    explicit RovadaUserDataProvider(std::shared_ptr<sdk::UserDefaults> userDefaults)
        : userDefaults_(std::move(userDefaults)) {}
    // Over the application group's suite.
    static std::shared_ptr<RovadaUserDataProvider> makeShared();

    // The stored integer, 0 when absent; nothing only without a suite.
    std::optional<long long> consultantCode() const override;
    // "ARGENTINA", "CHILE", ... "BRAZIL" exactly; nothing otherwise.
    std::optional<RovadaCore::Language> country() const override;

private:
    std::shared_ptr<sdk::UserDefaults> userDefaults_;
};

}  // namespace RovadaKeyboardExtension
