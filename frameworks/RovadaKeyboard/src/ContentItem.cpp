// ContentItem.cpp — decoding and encoding content items.
#include <RovadaKeyboard/ContentItem.h>

#include <array>
#include <utility>

#include <sdk/foundation/JSON.h>

namespace RovadaKeyboard {
namespace {

// Converts ContentItem, ContentProduct and ContentItemType to and from JSON. One table pairs the
// enum values with their strings, and lookups in both directions walk it, so reading and writing
// cannot drift apart. Decoding goes through the from_json overloads, which fill an existing object
// field by field. Encoding goes through to_json overloads that hand over to shared write
// templates, so sorted and insertion-ordered JSON get the same fields. A new item field needs a
// line both in write and in from_json, or it is lost in one direction.
constexpr std::array<std::pair<ContentItemType, std::string_view>, 5> kTypes = {{
    {ContentItemType::image, "image"},
    {ContentItemType::gif, "gif"},
    {ContentItemType::video, "video"},
    {ContentItemType::magazine, "magazine"},
    {ContentItemType::text, "text"},
}};

// An empty optional leaves its key out altogether instead of writing null. An item with just an id
// and a year becomes an object with exactly those two keys.
template <class Json, class T>
void put(Json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

// "id" first, then every present field in the record's order (a plain object sorts its keys).
template <class Json>
void write(Json& json, const ContentItem& item) {
    // Starting from a fresh object drops whatever the target held, so no key of an earlier value
    // survives.
    json = Json::object();
    json["id"] = item.id;
    put(json, "name", item.name);
    put(json, "type", item.type);
    put(json, "sectionTitle", item.sectionTitle);
    put(json, "text", item.text);
    put(json, "imageThumb", item.imageThumb);
    put(json, "imageMini", item.imageMini);
    put(json, "imageFull", item.imageFull);
    put(json, "downloadUrl", item.downloadUrl);
    put(json, "fileUrl", item.fileUrl);
    put(json, "viewUrl", item.viewUrl);
    put(json, "coverUrl", item.coverUrl);
    put(json, "viewShopUrl", item.viewShopUrl);
    put(json, "productCustomLink", item.productCustomLink);
    put(json, "productCustomText", item.productCustomText);
    put(json, "cycle", item.cycle);
    put(json, "year", item.year);
    put(json, "skus", item.skus);
}

template <class Json>
void write(Json& json, const ContentProduct& product) {
    json = Json::object();
    json["product"] = product.product;
    json["amount"] = product.amount;
}

}  // namespace

namespace contentItemType {
// The returned view points into a string literal, so it stays valid for the whole run. A value
// missing from the table gives an empty view.
std::string_view rawValue(ContentItemType type) {
    for (const auto& [t, raw] : kTypes)
        if (t == type) return raw;
    return {};
}
// The match is exact and case-sensitive: "gif" gives ContentItemType::gif, while "GIF" gives
// nullopt.
std::optional<ContentItemType> fromRawValue(std::string_view text) {
    for (const auto& [t, raw] : kTypes)
        if (raw == text) return t;
    return std::nullopt;
}
}  // namespace contentItemType

void from_json(const nlohmann::json& json, ContentItemType& out) {
    // The string check comes first because get_ref below raises the JSON library's own type error
    // on a non-string value.
    sdk::json::detail::checkString(json);
    auto type = contentItemType::fromRawValue(json.get_ref<const std::string&>());
    // The dereference after this block relies on fail not returning.
    if (!type)
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize ContentItemType from invalid String value " +
                                    json.get<std::string>());
    out = *type;
}

// nlohmann::json and ordered_json are distinct types, so both need an overload for put to store
// the type field in either.
void to_json(nlohmann::json& json, const ContentItemType& type) { json = std::string(contentItemType::rawValue(type)); }
void to_json(nlohmann::ordered_json& json, const ContentItemType& type) {
    json = std::string(contentItemType::rawValue(type));
}

void from_json(const nlohmann::json& json, ContentProduct& out) {
    sdk::json::require(json, "product", out.product);
    sdk::json::require(json, "amount", out.amount);
}

void to_json(nlohmann::json& json, const ContentProduct& product) { write(json, product); }
void to_json(nlohmann::ordered_json& json, const ContentProduct& product) { write(json, product); }

void from_json(const nlohmann::json& json, ContentItem& out) {
    using sdk::json::optional;
    // The id goes through require and the other fields through optional, mirroring write, where
    // just the id is written unconditionally.
    sdk::json::require(json, "id", out.id);
    optional(json, "name", out.name);
    optional(json, "type", out.type);
    optional(json, "sectionTitle", out.sectionTitle);
    optional(json, "text", out.text);
    optional(json, "imageThumb", out.imageThumb);
    optional(json, "imageMini", out.imageMini);
    optional(json, "imageFull", out.imageFull);
    optional(json, "downloadUrl", out.downloadUrl);
    optional(json, "fileUrl", out.fileUrl);
    optional(json, "viewUrl", out.viewUrl);
    optional(json, "coverUrl", out.coverUrl);
    optional(json, "viewShopUrl", out.viewShopUrl);
    optional(json, "productCustomLink", out.productCustomLink);
    optional(json, "productCustomText", out.productCustomText);
    optional(json, "cycle", out.cycle);
    optional(json, "year", out.year);
    optional(json, "skus", out.skus);
}

void to_json(nlohmann::json& json, const ContentItem& item) { write(json, item); }
void to_json(nlohmann::ordered_json& json, const ContentItem& item) { write(json, item); }

}  // namespace RovadaKeyboard
