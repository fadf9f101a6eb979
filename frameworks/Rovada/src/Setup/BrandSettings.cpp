// BrandSettings.cpp — JSON forms of the settings records and the choice of a brand's bundle.
#include <Rovada/BrandSettings.h>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/JSON.h>

#include "Common/UnicodeText.h"

namespace Rovada {
namespace {
// Converts the settings records to and from JSON, compares them, and keeps them on the device in
// two places. The list goes to the preferences cache without its vimeo part, and VideoCredentials
// holds that part in the keychain, one entry per brand. cachedForBrand joins the two again for one
// brand. A caller with a new list therefore has to call both VideoCredentials::update, with the
// full list, and brandSettings::store. Absent optional values are left out of the JSON rather than
// written as null.
template <class T>
void put(nlohmann::json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}
}  // namespace

using unicodeText::canonicallyEqual;

// Text fields are compared through canonicallyEqual instead of plain ==. A field added to the
// record has to be added here as well, or two records differing only in that field would count as
// equal.
bool HomeConfigurationLinks::operator==(const HomeConfigurationLinks& other) const {
    return canonicallyEqual(checkoutRedeZodod, other.checkoutRedeZodod) && canonicallyEqual(redeZodod, other.redeZodod) &&
           canonicallyEqual(mspImage, other.mspImage) && canonicallyEqual(keyboardBanner, other.keyboardBanner) &&
           canonicallyEqual(liveshoppingBanner, other.liveshoppingBanner) &&
           canonicallyEqual(liveshoppingImage, other.liveshoppingImage) &&
           canonicallyEqual(customSpecialContentBanner, other.customSpecialContentBanner) &&
           canonicallyEqual(customSpecialContentImage, other.customSpecialContentImage);
}

// The first two fields use plain ==; only the expiration date goes through canonicallyEqual.
bool HomeConfigurationSuitShare::operator==(const HomeConfigurationSuitShare& other) const {
    return domainSuitshare == other.domainSuitshare && spaceSuitshare == other.spaceSuitshare &&
           canonicallyEqual(expirationDate, other.expirationDate);
}

bool HomeConfigurationTexts::operator==(const HomeConfigurationTexts& other) const {
    return canonicallyEqual(shareText, other.shareText) && canonicallyEqual(checkoutText, other.checkoutText) &&
           canonicallyEqual(liveshoppingShareText, other.liveshoppingShareText) &&
           canonicallyEqual(liveshoppingTitleText, other.liveshoppingTitleText) &&
           canonicallyEqual(customSpecialContentShareText, other.customSpecialContentShareText) &&
           canonicallyEqual(customSpecialContentTitleText, other.customSpecialContentTitleText);
}

bool VIMEOData::operator==(const VIMEOData& other) const {
    return canonicallyEqual(clientId, other.clientId) && canonicallyEqual(clientSecret, other.clientSecret) &&
           canonicallyEqual(clientToken, other.clientToken);
}

// The credentials take part, so a list read back from the cache, which has none, differs from the
// fetched list it was stored from whenever that one carried them.
bool BrandSettings::operator==(const BrandSettings& other) const {
    return links == other.links && suitshare == other.suitshare && texts == other.texts && vimeo == other.vimeo &&
           canonicallyEqual(brand, other.brand);
}

// The member's name is also the JSON key, through #key, so renaming a member changes the format
// that is read and written. The macros expect the surrounding function to call its parameters
// json, out and value.
#define ROVADA_OPT(key) sdk::json::optional(json, #key, out.key)
#define ROVADA_PUT(key) put(json, #key, value.key)

// The keys here must match the fields that SettingsRequest::query asks for; a new field needs a
// place in the query, in both conversions and in the comparison.
void from_json(const nlohmann::json& json, HomeConfigurationLinks& out) {
    ROVADA_OPT(checkoutRedeZodod); ROVADA_OPT(redeZodod); ROVADA_OPT(mspImage); ROVADA_OPT(keyboardBanner);
    ROVADA_OPT(liveshoppingBanner); ROVADA_OPT(liveshoppingImage); ROVADA_OPT(customSpecialContentBanner);
    ROVADA_OPT(customSpecialContentImage);
}
void to_json(nlohmann::json& json, const HomeConfigurationLinks& value) {
    // Starting from an object makes a record with no values come out as {} and not as null.
    json = nlohmann::json::object();
    ROVADA_PUT(checkoutRedeZodod); ROVADA_PUT(redeZodod); ROVADA_PUT(mspImage); ROVADA_PUT(keyboardBanner);
    ROVADA_PUT(liveshoppingBanner); ROVADA_PUT(liveshoppingImage); ROVADA_PUT(customSpecialContentBanner);
    ROVADA_PUT(customSpecialContentImage);
}

void from_json(const nlohmann::json& json, HomeConfigurationSuitShare& out) {
    ROVADA_OPT(domainSuitshare); ROVADA_OPT(spaceSuitshare); ROVADA_OPT(expirationDate);
}
void to_json(nlohmann::json& json, const HomeConfigurationSuitShare& value) {
    json = nlohmann::json::object();
    ROVADA_PUT(domainSuitshare); ROVADA_PUT(spaceSuitshare); ROVADA_PUT(expirationDate);
}

void from_json(const nlohmann::json& json, HomeConfigurationTexts& out) {
    ROVADA_OPT(shareText); ROVADA_OPT(checkoutText); ROVADA_OPT(liveshoppingShareText);
    ROVADA_OPT(liveshoppingTitleText); ROVADA_OPT(customSpecialContentShareText);
    ROVADA_OPT(customSpecialContentTitleText);
}
void to_json(nlohmann::json& json, const HomeConfigurationTexts& value) {
    json = nlohmann::json::object();
    ROVADA_PUT(shareText); ROVADA_PUT(checkoutText); ROVADA_PUT(liveshoppingShareText);
    ROVADA_PUT(liveshoppingTitleText); ROVADA_PUT(customSpecialContentShareText);
    ROVADA_PUT(customSpecialContentTitleText);
}

void from_json(const nlohmann::json& json, VIMEOData& out) {
    ROVADA_OPT(clientId); ROVADA_OPT(clientSecret); ROVADA_OPT(clientToken);
}
void to_json(nlohmann::json& json, const VIMEOData& value) {
    json = nlohmann::json::object();
    ROVADA_PUT(clientId); ROVADA_PUT(clientSecret); ROVADA_PUT(clientToken);
}

// The nested records are converted by their own functions above, so each of them may be missing on
// its own.
void from_json(const nlohmann::json& json, BrandSettings& out) {
    ROVADA_OPT(links); ROVADA_OPT(suitshare); ROVADA_OPT(texts); ROVADA_OPT(vimeo); ROVADA_OPT(brand);
}
void to_json(nlohmann::json& json, const BrandSettings& value) {
    json = nlohmann::json::object();
    ROVADA_PUT(links); ROVADA_PUT(suitshare); ROVADA_PUT(texts); ROVADA_PUT(vimeo); ROVADA_PUT(brand);
}

// Unlike the settings records, a theme has no optional part: name, header and color are all
// required.
void from_json(const nlohmann::json& json, BrandTheme& out) {
    sdk::json::require(json, "name", out.name);
    sdk::json::require(json, "header", out.header);
    sdk::json::require(json, "color", out.color);
}
void to_json(nlohmann::json& json, const BrandTheme& value) {
    json = nlohmann::json{{"name", value.name}, {"header", value.header}, {"color", value.color}};
}

#undef ROVADA_OPT
#undef ROVADA_PUT

namespace brandSettings {

// The comparison is exact, letter case included, and elements without a brand are passed over.
// With two elements of the same brand the first wins. The result is a copy, so changing it leaves
// the list as it was.
std::optional<BrandSettings> forBrand(const std::vector<BrandSettings>& list, RovadaCore::Brand brand) {
    const auto key = RovadaCore::brand::rawValue(brand);
    for (const auto& element : list) {
        if (element.brand && *element.brand == key) return element;
    }
    return std::nullopt;
}

// The list as the preferences keep it: without the video credentials, kept in the keychain
// instead (a secret kept in the clear).
std::vector<BrandSettings> cacheable(std::vector<BrandSettings> list) {
    // The list came in by value, so only this copy loses its credentials; loadSettings can still
    // hand the full list to its completion.
    for (auto& element : list) element.vimeo.reset();
    return list;
}

void store(RovadaCore::CacheStorageProtocol& cache, const std::vector<BrandSettings>& list) {
    cache.set(cacheable(list), cacheKey);
}

// An empty result stands both for nothing stored and for a stored empty list.
std::vector<BrandSettings> cached(const RovadaCore::CacheStorageProtocol& cache) {
    return cache.getData<std::vector<BrandSettings>>(cacheKey).value_or(std::vector<BrandSettings>{});
}

std::optional<BrandSettings> cachedForBrand(const RovadaCore::CacheStorageProtocol& cache, RovadaCore::Brand brand) {
    auto chosen = forBrand(cached(cache), brand);
    // The stored element carries no credentials, so they are filled in from the keychain; vimeo
    // stays unset when the brand has no entry there.
    if (chosen) chosen->vimeo = VideoCredentials::shared().forBrand(brand);
    return chosen;
}

}  // namespace brandSettings

// Created on first use and shared from then on; the language guarantees a single initialisation
// even when several threads arrive together.
VideoCredentials& VideoCredentials::shared() {
    static VideoCredentials credentials;
    return credentials;
}

namespace {
// Writing and reading both build their key here. update passes the brand as the settings reply
// spells it and forBrand passes the enum's raw value, so an entry is found only when the two
// spellings agree.
sdk::KeychainQuery videoHostItem(std::string_view brand) {
    return sdk::KeychainQuery{std::string(VideoCredentials::keychainService), std::string(brand), {}};
}
}  // namespace

// All earlier entries are removed first, so a brand that has left the list, or has lost its
// credentials, keeps nothing from before. Keychain results are dropped, and a failed write shows
// up later as a missing entry in forBrand.
void VideoCredentials::update(const std::vector<BrandSettings>& list) {
    auto keychain = sdk::Keychain::shared();
    (void)keychain->removeAll(keychainService);
    for (const auto& element : list) {
        if (!element.brand || !element.vimeo) continue;
        // Only the values present are written. With none of them set the entry is {}, which
        // forBrand reads as a record with empty fields, not as a missing one. The dump replaces
        // invalid UTF-8, where the default handler would throw.
        nlohmann::json kept = nlohmann::json::object();
        if (element.vimeo->clientId) kept["clientId"] = *element.vimeo->clientId;
        if (element.vimeo->clientSecret) kept["clientSecret"] = *element.vimeo->clientSecret;
        if (element.vimeo->clientToken) kept["clientToken"] = *element.vimeo->clientToken;
        (void)keychain->set(videoHostItem(*element.brand), kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

std::optional<VIMEOData> VideoCredentials::forBrand(RovadaCore::Brand brand) const {
    const auto kept = sdk::Keychain::shared()->readString(videoHostItem(RovadaCore::brand::rawValue(brand)));
    if (!kept) return std::nullopt;
    const auto json = sdk::json::parseOrDiscarded(*kept);
    // Covers text that failed to parse as well as valid JSON of another kind, such as a list.
    if (!json.is_object()) return std::nullopt;
    VIMEOData data;
    // The contains check has to come first, because indexing a const JSON object with a missing
    // key is undefined behaviour. A value that is not a string leaves its field unset.
    if (json.contains("clientId") && json["clientId"].is_string()) data.clientId = json["clientId"].get<std::string>();
    if (json.contains("clientSecret") && json["clientSecret"].is_string()) data.clientSecret = json["clientSecret"].get<std::string>();
    if (json.contains("clientToken") && json["clientToken"].is_string()) data.clientToken = json["clientToken"].get<std::string>();
    return data;
}

// One call is enough for all brands, as their entries share the service name.
void VideoCredentials::clear() { (void)sdk::Keychain::shared()->removeAll(keychainService); }

}  // namespace Rovada
