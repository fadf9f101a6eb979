// RovadaUserDataProvider.cpp — the consultant from the shared preferences.
#include "RovadaUserDataProvider.h"

#include <array>
#include <cctype>
#include <limits>
#include <utility>

#include <sdk/foundation/Bundle.h>

namespace RovadaKeyboardExtension {

// A property that is absent, not text or empty comes back as the same empty string, so callers
// have one case to test.
std::string applicationGroup() {
    auto value = sdk::Bundle::main().object(applicationGroupSetting);
    if (value && value->string() && !value->string()->empty()) return *value->string();
    return {};
}

std::shared_ptr<RovadaUserDataProvider> RovadaUserDataProvider::makeShared() {
    const std::string group = applicationGroup();
    return std::make_shared<RovadaUserDataProvider>(group.empty() ? nullptr : sdk::UserDefaults::suite(group));
}

// Works by hand through white space, one optional sign and digits, and stops at the first other
// character: "12ab" is 12, and text without leading digits is 0.
long long RovadaUserDataProvider::integerFromText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. For a last digit of 8 the
        // limit is 922337203685477579, so 9223372036854775808 clamps to the maximum, and with a
        // minus sign returns the minimum, which is its exact value.
        if (value > (std::numeric_limits<long long>::max() - digit) / 10)
            return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Text is tried first and parsed here; a value the suite does not give as text is read as an
// integer. No value therefore means no suite, while an absent code is 0.
std::optional<long long> RovadaUserDataProvider::consultantCode() const {
    if (!userDefaults_) return std::nullopt;
    // The application stores the code she signed in with as text.
    if (auto text = userDefaults_->string(consultantCodeKey)) return integerFromText(*text);
    return userDefaults_->integer(consultantCodeKey);
}

std::optional<RovadaCore::Language> RovadaUserDataProvider::country() const {
    using RovadaCore::Language;
    // The names are compared byte for byte with the stored text, so "Brazil" matches nothing. A
    // country missing from this table reads as no country at all.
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
