// RovadaUserDataProvider.cpp — the consultant from the shared preferences.
#include "RovadaUserDataProvider.h"

#include <array>
#include <utility>

#include <sdk/foundation/Bundle.h>

namespace RovadaKeyboardExtension {

std::string applicationGroup() {
    auto value = sdk::Bundle::main().object(applicationGroupSetting);
    if (value && value->string() && !value->string()->empty()) return *value->string();
    return std::string(defaultApplicationGroup);
}

std::shared_ptr<RovadaUserDataProvider> RovadaUserDataProvider::makeShared() {
    return std::make_shared<RovadaUserDataProvider>(sdk::UserDefaults::suite(applicationGroup()));
}

std::optional<long long> RovadaUserDataProvider::consultantCode() const {
    if (!userDefaults_) return std::nullopt;
    return userDefaults_->integer(consultantCodeKey);
}

std::optional<RovadaCore::Language> RovadaUserDataProvider::country() const {
    using RovadaCore::Language;
    static constexpr std::array<std::pair<std::string_view, Language>, 8> kCountries = {{
        {"ARGENTINA", Language::argentina},
        {"CHILE", Language::chile},
        {"ECUADOR", Language::ecuador},
        {"COLOMBIA", Language::colombia},
        {"MEXICO", Language::mexico},
        {"PERU", Language::peru},
        {"MALAYSIA", Language::malaysia},
        {"BRAZIL", Language::brazil},
    }};
    if (!userDefaults_) return std::nullopt;
    auto stored = userDefaults_->string(countryKey);
    if (!stored) return std::nullopt;
    for (const auto& [name, language] : kCountries)
        if (name == *stored) return language;
    return std::nullopt;
}

}  // namespace RovadaKeyboardExtension
