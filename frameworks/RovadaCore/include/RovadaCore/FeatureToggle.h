// FeatureToggle.h — the remote-configuration keys of the selling frameworks: global switches,
// per-brand switches (inside the "md_toggles" document) and text values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace RovadaCore {

// A remote-configuration key. The key enumerations below give one through ToggleKey; other
// frameworks name their own keys the same way.
class RovadaCoreToggles {
public:
    virtual ~RovadaCoreToggles() = default;
    virtual std::string rawValue() const = 0;
};

struct FeatureToggle {
    // Global switches ("md_" the selling framework's, "ri_" the magazine's).
    enum class Flag {
        myDiscloseZIZO,           // "md_zizo"
        searchCategorySubBrands,  // "md_search_category_sub_brands"
        searchStickerText,        // "md_search_sticker_text"
        transactionalData,        // "md_transactional_data"
        customLink,               // "md_custom_link"
        duridiZIZO,               // "ri_zizo"
        checkoutPreference,       // "ri_checkout_type_preference"
    };

    // Text values that callers parse (cache lifetimes in minutes, tab and section lists).
    enum class RemoteValue {
        homeContentCacheTime,    // "md_home_content_cache_time"
        settingsCacheTime,       // "md_settings_cache_time"
        rovadaToggles,           // "md_toggles"
        tabs,                    // "md_brand_tabs"
        homeContentCacheTimeRI,  // "ri_home_content_cache_time"
        settingsCacheTimeRI,     // "ri_settings_cache_time"
        duridiBrandSections,     // "ri_brand_sections"
    };

    struct Brand {
        // Switches set per brand inside the "md_toggles" document.
        enum class Flag {
            showContentSearchButton,         // "md_show_content_searchButton"
            showMoldure,                     // "md_show_moldure"
            showEditEditOption,              // "md_show_edit_content_option"
            showDownloadImageOption,         // "md_show_download_image_option"
            showDownloadImageFromYourPosts,  // "md_show_download_image_create_your_posts"
            liveShopping,                    // "md_enable_liveshopping"
            createYourPosts,                 // "md_create_your_posts"
            customSpecialContent,            // "md_enable_custom_special_content"
            vizKeyboard,                     // "md_enable_keyboard"
            useShortLink,                    // "md_use_short_link"
            showMagazineDetailDownload,      // "ri_magazine_download"
        };
    };
};

namespace featureToggle {
inline constexpr std::array<FeatureToggle::Flag, 7> allFlags = {
    FeatureToggle::Flag::myDiscloseZIZO, FeatureToggle::Flag::searchCategorySubBrands,
    FeatureToggle::Flag::searchStickerText, FeatureToggle::Flag::transactionalData,
    FeatureToggle::Flag::customLink, FeatureToggle::Flag::duridiZIZO, FeatureToggle::Flag::checkoutPreference};
inline constexpr std::array<FeatureToggle::RemoteValue, 7> allRemoteValues = {
    FeatureToggle::RemoteValue::homeContentCacheTime, FeatureToggle::RemoteValue::settingsCacheTime,
    FeatureToggle::RemoteValue::rovadaToggles, FeatureToggle::RemoteValue::tabs,
    FeatureToggle::RemoteValue::homeContentCacheTimeRI, FeatureToggle::RemoteValue::settingsCacheTimeRI,
    FeatureToggle::RemoteValue::duridiBrandSections};
inline constexpr std::array<FeatureToggle::Brand::Flag, 11> allBrandFlags = {
    FeatureToggle::Brand::Flag::showContentSearchButton, FeatureToggle::Brand::Flag::showMoldure,
    FeatureToggle::Brand::Flag::showEditEditOption, FeatureToggle::Brand::Flag::showDownloadImageOption,
    FeatureToggle::Brand::Flag::showDownloadImageFromYourPosts, FeatureToggle::Brand::Flag::liveShopping,
    FeatureToggle::Brand::Flag::createYourPosts, FeatureToggle::Brand::Flag::customSpecialContent,
    FeatureToggle::Brand::Flag::vizKeyboard, FeatureToggle::Brand::Flag::useShortLink,
    FeatureToggle::Brand::Flag::showMagazineDetailDownload};

// The keys.
std::string_view rawValue(FeatureToggle::Flag flag);
std::string_view rawValue(FeatureToggle::RemoteValue value);
std::string_view rawValue(FeatureToggle::Brand::Flag flag);
// Exact, case-sensitive matches of a key.
std::optional<FeatureToggle::Flag> flagFromRawValue(std::string_view key);
std::optional<FeatureToggle::RemoteValue> remoteValueFromRawValue(std::string_view key);
std::optional<FeatureToggle::Brand::Flag> brandFlagFromRawValue(std::string_view key);
}  // namespace featureToggle

// A key by its text, or any of the key enumerations as a RovadaCoreToggles.
class ToggleKey final : public RovadaCoreToggles {
public:
    explicit ToggleKey(std::string key) : key_(std::move(key)) {}
    ToggleKey(FeatureToggle::Flag flag) : key_(featureToggle::rawValue(flag)) {}                // NOLINT
    ToggleKey(FeatureToggle::RemoteValue value) : key_(featureToggle::rawValue(value)) {}       // NOLINT
    ToggleKey(FeatureToggle::Brand::Flag flag) : key_(featureToggle::rawValue(flag)) {}         // NOLINT
    std::string rawValue() const override { return key_; }

private:
    std::string key_;
};

}  // namespace RovadaCore
