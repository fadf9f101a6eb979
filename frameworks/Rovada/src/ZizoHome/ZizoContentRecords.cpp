// ZizoContentRecords.cpp — reading and writing the content and banner records.
#include "ZizoContentRecords.h"

#include <array>
#include <utility>

#include <sdk/foundation/JSON.h>

namespace Rovada::zizo {
namespace {
// Converts the home content and banner records from JSON, and the content records back to JSON as
// well. Nested records are handled by their own from_json and to_json overloads, so a response
// pulls in its sections, those their items, and those their badges and products. Required keys go
// through sdk::json::require and others through sdk::json::optional, while put leaves empty
// optionals out when writing. Banner records accept two spellings for some keys, looked up by
// member. This table is the single source for item type names in both directions.
constexpr std::array<std::pair<ContentItemType, std::string_view>, 6> kTypes = {{
    {ContentItemType::image, "image"},
    {ContentItemType::gif, "gif"},
    {ContentItemType::video, "video"},
    {ContentItemType::magazine, "magazine"},
    {ContentItemType::sessao, "sessao"},
    {ContentItemType::externalLink, "externalLink"},
}};

// An empty optional adds no key at all, rather than a null, so a record without a year is written
// without "year".
template <class T>
void put(nlohmann::json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

// A key written either way by the content-management service.
const nlohmann::json* member(const nlohmann::json& json, std::string_view camel, std::string_view snake) {
    // The camel-case key wins when both spellings are present. The returned pointer refers into
    // the given document and is valid only while that document lives unchanged.
    if (auto it = json.find(camel); it != json.end()) return &*it;
    if (auto it = json.find(snake); it != json.end()) return &*it;
    return nullptr;
}
}  // namespace

namespace contentItemType {
// Scans the table in order; six entries need no map.
std::string_view rawValue(ContentItemType type) {
    for (const auto& [t, raw] : kTypes)
        if (t == type) return raw;
    // Reached only by a value missing from kTypes. A new enum value must be added there too, or it
    // is written as "image" and reads back as an image.
    return "image";
}
// The match is exact, letter case included: "video" gives the video type, "Video" gives nullopt,
// and the caller decides what that means.
std::optional<ContentItemType> fromRawValue(std::string_view text) {
    for (const auto& [t, raw] : kTypes)
        if (raw == text) return t;
    return std::nullopt;
}
}  // namespace contentItemType

void from_json(const nlohmann::json& json, InfoBadge& out) { sdk::json::optional(json, "text", out.text); }
void to_json(nlohmann::json& json, const InfoBadge& value) {
    // Starts from an empty object, so a badge without text is written as {} and not as null.
    json = nlohmann::json::object();
    put(json, "text", value.text);
}

// Both keys are required; a product without an amount does not fall back to the field's default of
// 0.
void from_json(const nlohmann::json& json, ShareableProduct& out) {
    sdk::json::require(json, "product", out.product);
    sdk::json::require(json, "amount", out.amount);
}
void to_json(nlohmann::json& json, const ShareableProduct& value) {
    json = {{"product", value.product}, {"amount", value.amount}};
}

// Needs id, name and a known type. The fields are filled as they are read, so after a failure out
// may hold the new id and name beside older values.
void from_json(const nlohmann::json& json, ContentItem& out) {
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "name", out.name);
    std::string type;
    sdk::json::require(json, "type", type);
    auto parsed = contentItemType::fromRawValue(type);
    // An unknown type is an error, not a default. fail has to leave by exception, because the next
    // step dereferences parsed.
    if (!parsed) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {"type"},
                                "Cannot initialize ContentItemType from invalid String value " + type);
    }
    out.type = *parsed;
    sdk::json::optional(json, "sectionTitle", out.sectionTitle);
    sdk::json::optional(json, "imageThumb", out.imageThumb);
    sdk::json::optional(json, "imageMini", out.imageMini);
    sdk::json::optional(json, "imageFull", out.imageFull);
    sdk::json::optional(json, "downloadUrl", out.downloadUrl);
    sdk::json::optional(json, "fileUrl", out.fileUrl);
    sdk::json::optional(json, "viewUrl", out.viewUrl);
    sdk::json::optional(json, "coverUrl", out.coverUrl);
    sdk::json::optional(json, "viewShopUrl", out.viewShopUrl);
    sdk::json::optional(json, "productCustomLink", out.productCustomLink);
    sdk::json::optional(json, "productCustomText", out.productCustomText);
    sdk::json::optional(json, "skus", out.skus);
    sdk::json::optional(json, "customLinkType", out.customLinkType);
    sdk::json::optional(json, "cycle", out.cycle);
    sdk::json::optional(json, "badge", out.badge);
    sdk::json::optional(json, "year", out.year);
}
// The keys here must stay the same as those in from_json, or a written item loses fields when read
// back. A new field needs a line in both.
void to_json(nlohmann::json& json, const ContentItem& value) {
    json = {{"id", value.id}, {"name", value.name}, {"type", contentItemType::rawValue(value.type)}};
    put(json, "sectionTitle", value.sectionTitle);
    put(json, "imageThumb", value.imageThumb);
    put(json, "imageMini", value.imageMini);
    put(json, "imageFull", value.imageFull);
    put(json, "downloadUrl", value.downloadUrl);
    put(json, "fileUrl", value.fileUrl);
    put(json, "viewUrl", value.viewUrl);
    put(json, "coverUrl", value.coverUrl);
    put(json, "viewShopUrl", value.viewShopUrl);
    put(json, "productCustomLink", value.productCustomLink);
    put(json, "productCustomText", value.productCustomText);
    put(json, "skus", value.skus);
    put(json, "customLinkType", value.customLinkType);
    put(json, "cycle", value.cycle);
    put(json, "badge", value.badge);
    put(json, "year", value.year);
}

// All six keys are required, so a section with nothing to show still has to carry "items" with an
// empty list.
void from_json(const nlohmann::json& json, HomeContentSection& out) {
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "name", out.name);
    sdk::json::require(json, "headerTitle", out.headerTitle);
    sdk::json::require(json, "linkMoreTitle", out.linkMoreTitle);
    sdk::json::require(json, "sectionDuridi", out.sectionDuridi);
    sdk::json::require(json, "items", out.items);
}
// Writes all six keys unconditionally, which is what from_json demands on the way back.
void to_json(nlohmann::json& json, const HomeContentSection& value) {
    json = {{"id", value.id},
            {"name", value.name},
            {"headerTitle", value.headerTitle},
            {"linkMoreTitle", value.linkMoreTitle},
            {"sectionDuridi", value.sectionDuridi},
            {"items", value.items}};
}

void from_json(const nlohmann::json& json, MyDisclosureText& out) {
    sdk::json::require(json, "key", out.key);
    sdk::json::require(json, "text", out.text);
}
void to_json(nlohmann::json& json, const MyDisclosureText& value) { json = {{"key", value.key}, {"text", value.text}}; }

void from_json(const nlohmann::json& json, ShareableLink& out) {
    sdk::json::require(json, "link", out.link);
    sdk::json::optional(json, "shortLink", out.shortLink);
}
// "shortLink" is written only when set, matching its optional read.
void to_json(nlohmann::json& json, const ShareableLink& value) {
    json = {{"link", value.link}};
    put(json, "shortLink", value.shortLink);
}

// All three parts are required; a stored copy lacking one of them cannot be read.
void from_json(const nlohmann::json& json, HomeContentResponse& out) {
    sdk::json::require(json, "shareableLink", out.shareableLink);
    sdk::json::require(json, "content", out.content);
    sdk::json::require(json, "myDisclosureTexts", out.myDisclosureTexts);
}
void to_json(nlohmann::json& json, const HomeContentResponse& value) {
    json = {{"shareableLink", value.shareableLink},
            {"content", value.content},
            {"myDisclosureTexts", value.myDisclosureTexts}};
}

void from_json(const nlohmann::json& json, SFBannerType& out) {
    std::string text;
    sdk::json::detail::read(json, text);
    // The fixed words are tried before the address, and they match exactly. A plain word such as
    // "home" has no scheme, so it is rejected instead of passing as an address. Each match
    // replaces out as a whole, leaving url empty for all kinds but external.
    if (text == "keyboard") out = {SFBannerType::Kind::keyboard, {}};
    else if (text == "csp") out = {SFBannerType::Kind::csp, {}};
    else if (text == "chatbot_whatsapp") out = {SFBannerType::Kind::chatbotWhatsapp, {}};
    else if (text == "internal") out = {SFBannerType::Kind::internalType, {}};
    else if (auto url = sdk::URL::fromString(text); url && url->scheme()) out = {SFBannerType::Kind::external, text};
    else sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {}, "Invalid actionType value: " + text);
}

void from_json(const nlohmann::json& json, BannerFull& out) {
    // Checked first because find on a JSON value that is not an object just reports nothing found,
    // which would look like a missing action_id.
    sdk::json::detail::checkObject(json);
    sdk::json::optional(json, "actionBanner", out.actionBanner);
    sdk::json::optional(json, "type", out.type);
    // The action is the one key here that is required in either spelling; the error names the
    // snake-case one.
    const auto* action = member(json, "actionId", "action_id");
    if (!action) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {"action_id"},
                                "No value associated with key \"action_id\".");
    }
    // The handler names the key "action_id" for an error raised inside the value, even if the
    // document spelled it actionId.
    try {
        from_json(*action, out.actionId);
    } catch (...) {
        sdk::json::detail::rethrowBelow("action_id");
    }
    sdk::json::require(json, "image", out.image);
    const auto* description = member(json, "imageDescription", "image_description");
    // The description is lenient: a missing key, a null or a number all become an empty string, so
    // they never stop a banner from loading.
    out.imageDescription = description && description->is_string() ? description->get<std::string>() : std::string();
}

void from_json(const nlohmann::json& json, SFBanner& out) {
    sdk::json::optional(json, "entity", out.entity);
    const auto* full = member(json, "bannerFull", "banner_full");
    // Cleared before the lookup, so a reused record keeps no old banners when the key is absent. A
    // missing list is thus an empty one, not an error.
    out.bannerFull.clear();
    if (full) {
        // A list that is present but malformed still fails, with "bannerFull" named as the place.
        try {
            sdk::json::detail::read(*full, out.bannerFull);
        } catch (...) {
            sdk::json::detail::rethrowBelow("bannerFull");
        }
    }
}

// "components" is required here and "data" just below, so a reply without either fails instead of
// reading as a reply with no banners.
void from_json(const nlohmann::json& json, SFData& out) { sdk::json::require(json, "components", out.components); }
void from_json(const nlohmann::json& json, SFComponentsResponse& out) { sdk::json::require(json, "data", out.data); }

}  // namespace Rovada::zizo
