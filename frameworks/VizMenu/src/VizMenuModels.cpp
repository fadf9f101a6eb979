// VizMenuModels.cpp — decoding of the menu service's replies and the entries the application gets.
#include <VizMenu/VizMenuModels.h>

#include <array>

#include <sdk/foundation/JSON.h>

namespace VizMenu {

namespace vizMenuItemType {
namespace {
constexpr std::array<std::pair<VizMenuItemType, std::string_view>, 3> kTypes{
    {{VizMenuItemType::default_, "default"}, {VizMenuItemType::url, "url"}, {VizMenuItemType::prismicId, "prismicId"}}};
}
std::string_view rawValue(VizMenuItemType t) {
    for (const auto& [k, v] : kTypes)
        if (k == t) return v;
    return "default";
}
std::optional<VizMenuItemType> fromRawValue(std::string_view raw) {
    for (const auto& [k, v] : kTypes)
        if (v == raw) return k;
    return std::nullopt;
}
}  // namespace vizMenuItemType

void from_json(const nlohmann::json& j, VizMenuItemType& t) {
    std::string raw;
    sdk::json::detail::read(j, raw);
    auto value = vizMenuItemType::fromRawValue(raw);
    if (!value) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize VizMenuItemType from invalid String value " + raw);
    }
    t = *value;
}

void from_json(const nlohmann::json& j, VizMenuItem& item) {
    sdk::json::require(j, "id", item.id);
    sdk::json::require(j, "label", item.label);
    sdk::json::require(j, "iconId", item.iconId);
    sdk::json::require(j, "isNew", item.isNew);
    sdk::json::require(j, "disabled", item.disabled);
    sdk::json::require(j, "tagAnalytics", item.tagAnalytics);
    sdk::json::require(j, "contentUrl", item.contentUrl);
    sdk::json::require(j, "type", item.type);
    nlohmann::json params;
    sdk::json::require(j, "params", params);
    item.params.clear();
    sdk::json::detail::checkObject(params);
    for (auto it = params.begin(); it != params.end(); ++it) {
        try {
            std::string value;
            sdk::json::detail::read(it.value(), value);
            item.params[it.key()] = value;
        } catch (...) {
            sdk::json::detail::rethrowBelow("params." + it.key());
        }
    }
    sdk::json::require(j, "subItems", item.subItems);
}

void from_json(const nlohmann::json& j, VizMenuGroupItem& group) {
    sdk::json::require(j, "id", group.id);
    sdk::json::require(j, "label", group.label);
    sdk::json::require(j, "menus", group.menus);
}

void from_json(const nlohmann::json& j, VizMenuResponse& response) { sdk::json::require(j, "menu", response.menu); }

VizMenuInfo::VizMenuInfo(const VizMenuItem& info)
    : id(info.id), title(info.label), contentUrl(info.contentUrl), type(info.type), params(info.params) {
    for (const auto& child : info.subItems) subitems.emplace_back(child);
}

}  // namespace VizMenu
