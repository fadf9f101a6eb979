// ZVCountryType.cpp — the country table, the stored-country reading and the selection list.
#include "platform/shell/ZVCountryType.h"

#include <algorithm>

#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVFeature.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

// Maps country values to stored names, codes, title keys and flag names through one constant
// table, and reads the selected country back from the preferences. The lookups index the table by
// enum value, while reading a name scans it and falls back to none. Stored text is upper-cased
// first, because the table match is exact. The selection list depends on one switch, and its
// cached form asks the configuration for it once.
std::string zvUppercased(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

namespace countryType {
namespace {

struct Row {
    ZVCountryType country;
    std::string_view raw;
    std::string_view code;
    std::string_view titleKey;
    std::string_view flag;  // empty: no image
};

// Rows stand in the order of the enum, because row() uses the enum value as an index: peru is 5
// and so reads the sixth row. A new country needs its row at the matching position and a larger
// array size.
constexpr std::array<Row, 9> kRows{{
    {ZVCountryType::none, "none", "", "", ""},
    {ZVCountryType::argentina, "ARGENTINA", "AR", "title.argentina", "argentina_flag"},
    {ZVCountryType::chile, "CHILE", "CL", "title.chile", "chile_flag"},
    {ZVCountryType::colombia, "COLOMBIA", "CO", "title.colombia", "colombia_flag"},
    {ZVCountryType::mexico, "MEXICO", "MX", "title.mexico", "mexico_flag"},
    {ZVCountryType::peru, "PERU", "PE", "title.peru", "peru_flag"},
    {ZVCountryType::malaysia, "MALAYSIA", "MY", "title.malaysia", "malaysia_flag"},
    {ZVCountryType::brazil, "BRAZIL", "BR", "title.brazil", ""},
    {ZVCountryType::ecuador, "ECUADOR", "EC", "title.ecuador", "ecuador_flag"},
}};

const Row& row(ZVCountryType country) { return kRows[static_cast<std::size_t>(country)]; }

}  // namespace

std::string_view rawValue(ZVCountryType country) { return row(country).raw; }

std::optional<ZVCountryType> fromRawValue(std::string_view raw) {
    for (const auto& r : kRows) {
        if (r.raw == raw) return r.country;
    }
    return std::nullopt;
}

ZVCountryType fromStoredText(std::optional<std::string> text) {
    if (!text) return ZVCountryType::none;
    return fromRawValue(zvUppercased(*text)).value_or(ZVCountryType::none);
}

ZVCountryType current() { return fromStoredText(ZVPersistencyCoordinator::string(ZVPersistencyKey::country)); }

std::string_view code(ZVCountryType country) { return row(country).code; }
std::string_view titleKey(ZVCountryType country) { return row(country).titleKey; }

std::optional<std::string_view> flagImageName(ZVCountryType country) {
    if (row(country).flag.empty()) return std::nullopt;
    return row(country).flag;
}

std::string title(ZVCountryType country) {
    if (country == ZVCountryType::none) return {};
    // The language follows the stored country, not the argument: with Chile stored, the title of
    // Peru comes from the texts for Chile.
    return localized(titleKey(country), current());
}

std::optional<sdk::Image> flagImage(ZVCountryType country) {
    auto name = flagImageName(country);
    if (!name) return std::nullopt;
    return sdk::Image::named(std::string(*name));
}

std::vector<ZVCountryType> makeCountryList(bool malaysiaEnabled) {
    std::vector<ZVCountryType> list{ZVCountryType::argentina, ZVCountryType::chile, ZVCountryType::colombia,
                                    ZVCountryType::peru,      ZVCountryType::mexico, ZVCountryType::ecuador};
    // Appended at the end and put in place by the sort below, where MALAYSIA lands between ECUADOR
    // and MEXICO.
    if (malaysiaEnabled) list.push_back(ZVCountryType::malaysia);
    std::sort(list.begin(), list.end(), [](ZVCountryType a, ZVCountryType b) { return rawValue(a) < rawValue(b); });
    return list;
}

const std::vector<ZVCountryType>& allCountries() {
    // The switch value at the first call stays for the whole process, so configuration that
    // arrives later does not change the list.
    static const std::vector<ZVCountryType> list =
        makeCountryList(ZVConfig::shared().configWrapper().isOn(ZVFeature::malaysia, false));
    return list;
}

}  // namespace countryType
}  // namespace Zadovov
