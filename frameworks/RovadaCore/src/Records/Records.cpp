// Records.cpp — the raw values and names of brands, languages and sharing preferences.
#include <RovadaCore/Brand.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/SharingPreference.h>

#include <sdk/foundation/Locale.h>

#include <tuple>

namespace RovadaCore {
namespace {

// Ties brands, languages and sharing preferences to fixed texts through constant tables that are
// scanned from the top. A value without a row gives an empty text, and a text without a row gives
// nullopt. Texts are compared exactly, so "ZODOD" finds a brand and "zodod" does not. Brands have
// a row type and loops of their own because they carry a second text; the other two share the pair
// templates.
struct BrandEntry {
    Brand brand;
    std::string_view raw;
    std::string_view name;
};
// The raw text is the one matched by fromRawValue and sent in the brand header; the name may
// differ from it. Brand::home has "HOME" and "Dizuvev", so one cannot stand in for the other.
constexpr std::array<BrandEntry, 6> kBrands{{
    {Brand::zodod, "ZODOD", "Zodod"},
    {Brand::vivozi, "VIVOZI", "Vivozi"},
    {Brand::varavo, "VARAVO", "VARAVO"},
    {Brand::home, "HOME", "Dizuvev"},
    {Brand::global, "GLOBAL", "GLOBAL"},
    {Brand::consultant, "CONSULTANT", "Zadovov"},
}};

// Each text is a language, a hyphen and a region. countryCode depends on the region part being
// there.
constexpr std::array<std::pair<Language, std::string_view>, 8> kLanguages{{
    {Language::argentina, "es-ar"},
    {Language::brazil, "pt-br"},
    {Language::chile, "es-cl"},
    {Language::ecuador, "es-ec"},
    {Language::colombia, "es-co"},
    {Language::malaysia, "en-my"},
    {Language::mexico, "es-mx"},
    {Language::peru, "es-pe"},
}};

constexpr std::array<std::pair<SharingPreference, std::string_view>, 3> kPreferences{{
    {SharingPreference::directSales, "WHATSAPP"},
    {SharingPreference::digitalSpace, "ECOMMERCE"},
    {SharingPreference::customerChoice, "CUSTOMER_DECISION"},
}};

// The returned view points at a string literal in the table, so it stays valid for the whole run.
template <class E, std::size_t N>
std::string_view rawOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [e, raw] : table) {
        if (e == value) return raw;
    }
    return {};
}

template <class E, std::size_t N>
std::optional<E> fromRaw(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text) {
    for (const auto& [e, raw] : table) {
        if (raw == text) return e;
    }
    return std::nullopt;
}

}  // namespace

namespace brand {
std::string_view rawValue(Brand value) {
    for (const auto& entry : kBrands) {
        if (entry.brand == value) return entry.raw;
    }
    return {};
}
std::optional<Brand> fromRawValue(std::string_view text) {
    for (const auto& entry : kBrands) {
        if (entry.raw == text) return entry.brand;
    }
    return std::nullopt;
}
std::string_view name(Brand value) {
    for (const auto& entry : kBrands) {
        if (entry.brand == value) return entry.name;
    }
    return {};
}
}  // namespace brand

namespace language {
std::string_view rawValue(Language value) { return rawOf(kLanguages, value); }
std::optional<Language> fromRawValue(std::string_view text) { return fromRaw(kLanguages, text); }
// The region is taken from the raw text by the locale: for "es-mx" it is the part after the
// hyphen, not the language "es".
std::string countryCode(Language value) { return sdk::Locale(std::string(rawValue(value))).regionCode(); }
}  // namespace language

namespace sharingPreference {
std::string_view rawValue(SharingPreference value) { return rawOf(kPreferences, value); }
std::optional<SharingPreference> fromRawValue(std::string_view text) { return fromRaw(kPreferences, text); }
}  // namespace sharingPreference

}  // namespace RovadaCore
