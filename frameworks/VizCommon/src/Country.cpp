// Country.cpp — the country table, titles and flags.
#include <VizCommon/Country.h>

#include <sdk/foundation/AsciiCase.h>

#include <VizCommon/AssetsHelper.h>
#include <VizCommon/Localization.h>

#include <cctype>

namespace VizCommon::country {
namespace {

// Answers questions about a country from one constant table that holds its raw text, code, phone
// number prefix and language. Lookups by country index the table, while the way back from raw text
// scans it. Titles and flag images are found by names built from the lower-cased raw text.
struct Row {
    Country country;
    std::string_view raw;
    std::string_view code;
    int phone;
    std::string_view language;  // empty: none
};

// Rows must stand in the order of Country's numeric values, because row() uses the value as an
// index.
constexpr Row kRows[] = {
    {Country::none, "none", "", 0, ""},
    {Country::argentina, "ARGENTINA", "AR", 54, "es"},
    {Country::chile, "CHILE", "CL", 56, "es"},
    {Country::colombia, "COLOMBIA", "CO", 57, "es"},
    {Country::mexico, "MEXICO", "MX", 52, "es"},
    {Country::peru, "PERU", "PE", 51, "es"},
    {Country::malaysia, "MALAYSIA", "MY", 60, "en"},
    {Country::brazil, "BRAZIL", "BR", 55, "pt-BR"},
    {Country::ecuador, "ECUADOR", "EC", 593, "es"},
};

const Row& row(Country c) { return kRows[static_cast<int>(c)]; }

std::string lower(std::string_view s) { return sdk::ascii::lowercased(s); }

}  // namespace

std::string_view rawValue(Country c) { return row(c).raw; }

// Matching is exact: "CHILE" finds its row, "chile" gives nullopt.
std::optional<Country> fromRawValue(std::string_view raw) {
    for (const auto& r : kRows) {
        if (r.raw == raw) return r.country;
    }
    return std::nullopt;
}

std::string_view abbreviation(Country c) { return row(c).code; }
std::string_view localizedFileName(Country c) { return row(c).code; }
int phoneCountryCode(Country c) { return row(c).phone; }

std::optional<std::string_view> language(Country c) {
    if (row(c).language.empty()) return std::nullopt;
    return row(c).language;
}

// For Country::chile the key is "title.chile"; none has no title and skips the lookup.
std::string title(Country c) {
    if (c == Country::none) return "";
    return localized("title." + lower(rawValue(c)), AssetsHelper::bundle());
}

// Country::peru asks for the asset "peru_flag".
std::optional<sdk::Image> image(Country c) {
    if (c == Country::none) return std::nullopt;
    return AssetsHelper::image(lower(rawValue(c)) + "_flag");
}

}  // namespace VizCommon::country
