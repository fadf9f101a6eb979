// FeatureToggle.cpp — the remote-configuration keys.
#include <RovadaCore/FeatureToggle.h>

#include <utility>

namespace RovadaCore::featureToggle {
namespace {

// Links the feature toggle enums to the text keys that the remote configuration uses. There is one
// table for plain flags, one for remote values and one for flags kept per brand, and two templates
// search them in either direction. The rawValue overloads pick the table by the type of their
// argument. A missing row gives an empty text or nullopt, never an error.
constexpr std::array<std::pair<FeatureToggle::Flag, std::string_view>, 7> kFlags{{
    {FeatureToggle::Flag::myDiscloseZIZO, "md_zizo"},
    {FeatureToggle::Flag::searchCategorySubBrands, "md_search_category_sub_brands"},
    {FeatureToggle::Flag::searchStickerText, "md_search_sticker_text"},
    {FeatureToggle::Flag::transactionalData, "md_transactional_data"},
    {FeatureToggle::Flag::customLink, "md_custom_link"},
    {FeatureToggle::Flag::duridiZIZO, "ri_zizo"},
    {FeatureToggle::Flag::checkoutPreference, "ri_checkout_type_preference"},
}};

// The count in the type must follow the rows. One row too many does not compile; one too few
// leaves a last row with a zero enum value and an empty text, which fromRaw would then match for
// an empty key. The two cache times have separate "md_" and "ri_" keys, so reading one says
// nothing about the other.
constexpr std::array<std::pair<FeatureToggle::RemoteValue, std::string_view>, 7> kRemoteValues{{
    {FeatureToggle::RemoteValue::homeContentCacheTime, "md_home_content_cache_time"},
    {FeatureToggle::RemoteValue::settingsCacheTime, "md_settings_cache_time"},
    {FeatureToggle::RemoteValue::rovadaToggles, "md_toggles"},
    {FeatureToggle::RemoteValue::tabs, "md_brand_tabs"},
    {FeatureToggle::RemoteValue::homeContentCacheTimeRI, "ri_home_content_cache_time"},
    {FeatureToggle::RemoteValue::settingsCacheTimeRI, "ri_settings_cache_time"},
    {FeatureToggle::RemoteValue::duridiBrandSections, "ri_brand_sections"},
}};

// ToggleSettings looks these keys up inside a brand's dictionary in the "md_toggles" document when
// it is asked about a brand. They are matched letter for letter, including the capital in
// "md_show_content_searchButton".
constexpr std::array<std::pair<FeatureToggle::Brand::Flag, std::string_view>, 11> kBrandFlags{{
    {FeatureToggle::Brand::Flag::showContentSearchButton, "md_show_content_searchButton"},
    {FeatureToggle::Brand::Flag::showMoldure, "md_show_moldure"},
    {FeatureToggle::Brand::Flag::showEditEditOption, "md_show_edit_content_option"},
    {FeatureToggle::Brand::Flag::showDownloadImageOption, "md_show_download_image_option"},
    {FeatureToggle::Brand::Flag::showDownloadImageFromYourPosts, "md_show_download_image_create_your_posts"},
    {FeatureToggle::Brand::Flag::liveShopping, "md_enable_liveshopping"},
    {FeatureToggle::Brand::Flag::createYourPosts, "md_create_your_posts"},
    {FeatureToggle::Brand::Flag::customSpecialContent, "md_enable_custom_special_content"},
    {FeatureToggle::Brand::Flag::vizKeyboard, "md_enable_keyboard"},
    {FeatureToggle::Brand::Flag::useShortLink, "md_use_short_link"},
    {FeatureToggle::Brand::Flag::showMagazineDetailDownload, "ri_magazine_download"},
}};

// The enum type and the row count are both deduced, so tables of 7 and 11 rows share this one
// search.
template <class E, std::size_t N>
std::string_view rawOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [e, raw] : table) {
        if (e == value) return raw;
    }
    return {};
}

template <class E, std::size_t N>
std::optional<E> fromRaw(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view key) {
    for (const auto& [e, raw] : table) {
        if (raw == key) return e;
    }
    return std::nullopt;
}

}  // namespace

std::string_view rawValue(FeatureToggle::Flag flag) { return rawOf(kFlags, flag); }
std::string_view rawValue(FeatureToggle::RemoteValue value) { return rawOf(kRemoteValues, value); }
std::string_view rawValue(FeatureToggle::Brand::Flag flag) { return rawOf(kBrandFlags, flag); }
// The lookups from text need a name each, since overloads cannot differ by return type alone.
std::optional<FeatureToggle::Flag> flagFromRawValue(std::string_view key) { return fromRaw(kFlags, key); }
std::optional<FeatureToggle::RemoteValue> remoteValueFromRawValue(std::string_view key) {
    return fromRaw(kRemoteValues, key);
}
std::optional<FeatureToggle::Brand::Flag> brandFlagFromRawValue(std::string_view key) {
    return fromRaw(kBrandFlags, key);
}

}  // namespace RovadaCore::featureToggle
