// BrandSettings.h — the per-brand settings bundle the content back end sends (links, share-link
// identifiers, texts, video-host credentials), the branded home's tab record, and the rule by
// which a home picks the bundle of its brand from the cached list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <RovadaCore/Brand.h>
#include <RovadaCore/CacheStorage.h>

namespace Rovada {

// The settings records are equal when every field is; texts compare as Unicode text (canonically
// equivalent texts are equal), and an absent text differs from any present one.
struct HomeConfigurationLinks {
    std::optional<std::string> checkoutRedeZodod, redeZodod, mspImage, keyboardBanner, liveshoppingBanner,
        liveshoppingImage, customSpecialContentBanner, customSpecialContentImage;
    bool operator==(const HomeConfigurationLinks& other) const;
};

struct HomeConfigurationSuitShare {
    std::optional<std::int64_t> domainSuitshare;
    std::optional<std::int64_t> spaceSuitshare;
    std::optional<std::string> expirationDate;
    bool operator==(const HomeConfigurationSuitShare& other) const;
};

struct HomeConfigurationTexts {
    std::optional<std::string> shareText, checkoutText, liveshoppingShareText, liveshoppingTitleText,
        customSpecialContentShareText, customSpecialContentTitleText;
    bool operator==(const HomeConfigurationTexts& other) const;
};

// The video host's credentials. They arrive only from the back end and are kept in memory:
// the cached form of the settings never holds them.
struct VIMEOData {
    std::optional<std::string> clientId, clientSecret, clientToken;
    bool operator==(const VIMEOData& other) const;
};

struct BrandSettings {
    std::optional<HomeConfigurationLinks> links;
    std::optional<HomeConfigurationSuitShare> suitshare;
    std::optional<HomeConfigurationTexts> texts;
    std::optional<VIMEOData> vimeo;
    // The upper-case raw name of the brand the bundle belongs to.
    std::optional<std::string> brand;
    bool operator==(const BrandSettings& other) const;
};

struct BrandTheme {
    std::string name;
    std::string header;
    std::string color;
    bool operator==(const BrandTheme&) const = default;
};

void from_json(const nlohmann::json& json, HomeConfigurationLinks& out);
void to_json(nlohmann::json& json, const HomeConfigurationLinks& value);
void from_json(const nlohmann::json& json, HomeConfigurationSuitShare& out);
void to_json(nlohmann::json& json, const HomeConfigurationSuitShare& value);
void from_json(const nlohmann::json& json, HomeConfigurationTexts& out);
void to_json(nlohmann::json& json, const HomeConfigurationTexts& value);
void from_json(const nlohmann::json& json, VIMEOData& out);
void to_json(nlohmann::json& json, const VIMEOData& value);
void from_json(const nlohmann::json& json, BrandSettings& out);
void to_json(nlohmann::json& json, const BrandSettings& value);
void from_json(const nlohmann::json& json, BrandTheme& out);
void to_json(nlohmann::json& json, const BrandTheme& value);

namespace brandSettings {
// The cache key of the settings list.
inline constexpr std::string_view cacheKey = "md_settings";

// The first bundle whose brand is exactly the brand's raw value, in list order.
std::optional<BrandSettings> forBrand(const std::vector<BrandSettings>& list, RovadaCore::Brand brand);
// The list as it may be cached: the video host's credentials left out of every bundle.
std::vector<BrandSettings> cacheable(std::vector<BrandSettings> list);
// Stores the list's cacheable form under the cache key.
void store(RovadaCore::CacheStorageProtocol& cache, const std::vector<BrandSettings>& list);
// The cached list; nothing stored, or a list that does not decode, is an empty list.
std::vector<BrandSettings> cached(const RovadaCore::CacheStorageProtocol& cache);
// The bundle of the brand from the cached list.
std::optional<BrandSettings> cachedForBrand(const RovadaCore::CacheStorageProtocol& cache, RovadaCore::Brand brand);
}  // namespace brandSettings

// The video host's credentials of the last settings reply, by brand, kept in the secure store
// (so a new client and a restart find them) and never in preferences, the cache or a log.
class VideoCredentials {
public:
    static constexpr std::string_view keychainService = "Rovada.videoHost";

    static VideoCredentials& shared();
    // Replaces the kept credentials with those of each brand of the list that has them.
    void update(const std::vector<BrandSettings>& list);
    // The brand's identifier, secret and token; nothing when none is kept or the store
    // cannot be read.
    std::optional<VIMEOData> forBrand(RovadaCore::Brand brand) const;
    // Removes every kept credential (sign-out).
    void clear();
};

}  // namespace Rovada
