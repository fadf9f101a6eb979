// RovadaUserDataProvider.h — who the consultant is, read from the preference suite that the
// keyboard shares with the containing application ("zkId", "selectedCountry").
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/foundation/UserDefaults.h>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboardExtension {

// The application group's suite name: the bundle's property "APP_GROUP_IDENTIFIER" (overridable
// with ZV_INFO_APP_GROUP_IDENTIFIER), the one the containing application writes to; empty when
// the bundle has none.
inline constexpr std::string_view applicationGroupSetting = "APP_GROUP_IDENTIFIER";
std::string applicationGroup();

class RovadaUserDataProvider final : public RovadaKeyboard::UserDataProvider {
public:
    static constexpr std::string_view consultantCodeKey = "zkId";
    static constexpr std::string_view countryKey = "selectedCountry";

    explicit RovadaUserDataProvider(std::shared_ptr<sdk::UserDefaults> userDefaults)
        : userDefaults_(std::move(userDefaults)) {}
    // Over the application group's suite; without one (no group named), both values are none.
    static std::shared_ptr<RovadaUserDataProvider> makeShared();

    // The stored integer, 0 when absent; nothing only without a suite. A stored text reads as
    // the phone's preferences read it as an integer: leading white space, an optional sign and the
    // decimal digits that follow ("1001" is 1001, "demo" is 0), clamped to the integer's range.
    std::optional<long long> consultantCode() const override;
    static long long integerFromText(std::string_view text);
    // "ARGENTINA", "CHILE", ... "BRAZIL" exactly; nothing otherwise.
    std::optional<RovadaCore::Language> country() const override;

private:
    std::shared_ptr<sdk::UserDefaults> userDefaults_;
};

}  // namespace RovadaKeyboardExtension
