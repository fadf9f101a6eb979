// Magazine.cpp — JSON reading and writing of the magazine records, and section titles.
#include <Duridi/Magazine.h>

#include <sdk/foundation/JSON.h>

#include <Duridi/Localize.h>

namespace Duridi {

namespace {
// Converts magazines, badges, brand groups and shortcuts to and from JSON, and picks the titles a
// brand row shows. Each reader first checks that it was given an object, then takes required keys
// and optional ones separately. Each writer starts from an empty object and leaves out fields
// without a value instead of writing null. Nested records go through the same pairs, so a group
// writes its configuration and magazines with the functions here. The key strings of a reader and
// its writer must stay the same, or stored data no longer reads back.
template <class T>
void putIfPresent(nlohmann::json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}
}  // namespace

void from_json(const nlohmann::json& json, Badge& out) {
    sdk::json::detail::checkObject(json);
    sdk::json::optional(json, "text", out.text);
}

void to_json(nlohmann::json& json, const Badge& value) {
    // A fresh json value is null, so without this line a badge with no text would be written as
    // null rather than {}, and the reader above expects an object.
    json = nlohmann::json::object();
    putIfPresent(json, "text", value.text);
}

void from_json(const nlohmann::json& json, Magazine& out) {
    sdk::json::detail::checkObject(json);
    // Only id and name are required; any other field may be absent, and code that uses one has to
    // handle that, as the grid does for a missing badge or cycle.
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "name", out.name);
    sdk::json::optional(json, "coverUrl", out.coverUrl);
    sdk::json::optional(json, "cycle", out.cycle);
    sdk::json::optional(json, "year", out.year);
    sdk::json::optional(json, "fullCycle", out.fullCycle);
    sdk::json::optional(json, "viewUrl", out.viewUrl);
    sdk::json::optional(json, "viewShopUrl", out.viewShopUrl);
    sdk::json::optional(json, "downloadUrl", out.downloadUrl);
    sdk::json::optional(json, "badge", out.badge);
}

void to_json(nlohmann::json& json, const Magazine& value) {
    json = nlohmann::json::object();
    json["id"] = value.id;
    json["name"] = value.name;
    putIfPresent(json, "coverUrl", value.coverUrl);
    putIfPresent(json, "cycle", value.cycle);
    putIfPresent(json, "year", value.year);
    putIfPresent(json, "fullCycle", value.fullCycle);
    putIfPresent(json, "viewUrl", value.viewUrl);
    putIfPresent(json, "viewShopUrl", value.viewShopUrl);
    putIfPresent(json, "downloadUrl", value.downloadUrl);
    putIfPresent(json, "badge", value.badge);
}

void from_json(const nlohmann::json& json, BrandSectionConfguration& out) {
    sdk::json::detail::checkObject(json);
    sdk::json::optional(json, "headerTitle", out.headerTitle);
    sdk::json::optional(json, "linkMoreTitle", out.linkMoreTitle);
    sdk::json::optional(json, "color", out.color);
}

void to_json(nlohmann::json& json, const BrandSectionConfguration& value) {
    json = nlohmann::json::object();
    putIfPresent(json, "headerTitle", value.headerTitle);
    putIfPresent(json, "linkMoreTitle", value.linkMoreTitle);
    putIfPresent(json, "color", value.color);
}

void from_json(const nlohmann::json& json, BrandMagazines& out) {
    sdk::json::detail::checkObject(json);
    // Nothing is required here, so even {} is accepted as a group. One without a brand is later
    // treated as a row with no brand.
    sdk::json::optional(json, "brand", out.brand);
    sdk::json::optional(json, "configuration", out.configuration);
    sdk::json::optional(json, "magazines", out.magazines);
}

void to_json(nlohmann::json& json, const BrandMagazines& value) {
    json = nlohmann::json::object();
    putIfPresent(json, "brand", value.brand);
    putIfPresent(json, "configuration", value.configuration);
    // Absent and empty differ: a missing list writes no key, while a present but empty one is
    // written as [].
    putIfPresent(json, "magazines", value.magazines);
}

std::string BrandMagazineSection::title() const {
    // The kind is tested first, so a special row ignores any header title in its group. Other rows
    // prefer the configured title, even an empty one, and use the localised default only when a
    // link in the chain is missing.
    if (kind_ == Kind::specialMagazine) return "special";
    if (group_ && group_->configuration && group_->configuration->headerTitle) {
        return *group_->configuration->headerTitle;
    }
    return kind_ == Kind::user ? Localize::Home::userMagazineSectionTitle()
                               : Localize::Home::consultantMagazineSectionTitle();
}

std::optional<std::string> BrandMagazineSection::linkMoreTitle() const {
    // No value means that the row has no link. Other rows get a text in any case: the configured
    // one, or "See all" in English and "Ver todas" in every other language.
    if (kind_ == Kind::specialMagazine) return std::nullopt;
    if (group_ && group_->configuration && group_->configuration->linkMoreTitle) {
        return *group_->configuration->linkMoreTitle;
    }
    return Localize::currentLanguage() == TextLanguage::english ? "See all" : "Ver todas";
}

void from_json(const nlohmann::json& json, Shortcut& out) {
    sdk::json::detail::checkObject(json);
    // The JSON names differ from the field names, for example "nid" for id and "icon_link" for
    // url. The enabled flag is required, so it has no default for a missing key.
    sdk::json::require(json, "nid", out.id);
    sdk::json::require(json, "title", out.name);
    sdk::json::optional(json, "icon_name", out.iconName);
    sdk::json::optional(json, "icon_help", out.iconHelp);
    sdk::json::optional(json, "icon_identifier", out.iconIdentifier);
    sdk::json::optional(json, "icon_link", out.url);
    sdk::json::require(json, "icon_enable", out.enabled);
}

void to_json(nlohmann::json& json, const Shortcut& value) {
    json = nlohmann::json::object();
    json["nid"] = value.id;
    json["title"] = value.name;
    putIfPresent(json, "icon_name", value.iconName);
    putIfPresent(json, "icon_help", value.iconHelp);
    putIfPresent(json, "icon_identifier", value.iconIdentifier);
    putIfPresent(json, "icon_link", value.url);
    json["icon_enable"] = value.enabled;
}

}  // namespace Duridi
