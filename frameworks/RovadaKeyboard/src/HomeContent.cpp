// HomeContent.cpp — decoding the home content answer.
#include <RovadaKeyboard/HomeContent.h>

#include <sdk/foundation/JSON.h>

namespace RovadaKeyboard {

using sdk::json::optional;
using sdk::json::require;

// Decodes the home content answer from JSON into the response structs, one from_json overload per
// type. Decoding starts at HomeContentResponse and descends into sections, shop and configuration,
// and the configuration in turn into its four groups. The containers and the section fields are
// read with require, while the values inside the groups are read with optional. nlohmann/json
// finds such overloads by argument-dependent lookup, so they have to stay in the namespace of the
// types they fill.
void from_json(const nlohmann::json& json, HomeContentSection& out) {
    require(json, "id", out.id);
    require(json, "name", out.name);
}

void from_json(const nlohmann::json& json, DigitalSpaceShop& out) { optional(json, "id", out.id); }

void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::FeatureFlag& out) {
    optional(json, "showMagazine", out.showMagazine);
    optional(json, "showMoldure", out.showMoldure);
    optional(json, "showBuildGift", out.showBuildGift);
    optional(json, "showEdit", out.showEdit);
    optional(json, "showShareLink", out.showShareLink);
    optional(json, "getShortenLink", out.getShortenLink);
    optional(json, "getShortenLinkMagazine", out.getShortenLinkMagazine);
    optional(json, "downloadImageKit", out.downloadImageKit);
    optional(json, "downloadImage", out.downloadImage);
    optional(json, "showContentSearchButton", out.showContentSearchButton);
    optional(json, "enablesSearchStickerText", out.enablesSearchStickerText);
    optional(json, "enableSearchCategoriesSubBrands", out.enableSearchCategoriesSubBrands);
    optional(json, "enableKeyboard", out.enableKeyboard);
    optional(json, "enableRedirection", out.enableRedirection);
    optional(json, "isSharePreferenceEnabled", out.isSharePreferenceEnabled);
}

void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::Text& out) {
    optional(json, "shareText", out.shareText);
    optional(json, "shareLinkMagazineText", out.shareLinkMagazineText);
    optional(json, "shareSocialMagazineText", out.shareSocialMagazineText);
}

// The key and the member differ here: "redeZodod" in the answer fills homeDigitalSpace, so a
// search for the member's name will not lead to the key.
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::Link& out) {
    optional(json, "redeZodod", out.homeDigitalSpace);
}

void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::SuitShare& out) {
    optional(json, "domainSuitshare", out.domainSuitshare);
    optional(json, "spaceSuitshare", out.spaceSuitshare);
    optional(json, "expirationDate", out.expirationDate);
}

// All four groups have to be present, yet each may be an empty object, because their own overloads
// read every key with optional.
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration& out) {
    require(json, "featureFlags", out.featureFlags);
    require(json, "texts", out.texts);
    require(json, "links", out.links);
    require(json, "suitshare", out.suitshare);
}

// The list arrives under "sections" but is stored in content. The shop is the one part read with
// optional.
void from_json(const nlohmann::json& json, HomeContentResponse& out) {
    require(json, "sections", out.content);
    optional(json, "shop", out.shop);
    require(json, "configuration", out.configuration);
}

}  // namespace RovadaKeyboard
