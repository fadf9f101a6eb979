// BannersSection.cpp — the banner records' decoding; optional members are written only when present.
#include "State/BannersSection.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {
namespace zv_banners_section {
namespace {

// Reads and writes the banner records as JSON and pairs a page with its link entry by position.
// Optional text fields go out through put, so an absent one leaves its key out instead of writing
// null. nlohmann::json finds the from_json and to_json overloads by argument type, which is how
// the section's vectors convert through the overloads of their elements.
void put(nlohmann::json& j, const char* key, const std::optional<std::string>& value) {
    if (value) j[key] = *value;
}

}  // namespace
}  // namespace zv_banners_section

std::optional<BannerWithLink> BannersSection::bannerWithLink(std::size_t index) const {
    // The two lists may differ in length: with three banners and two link entries, index 2 gives
    // nothing (2 >= 2).
    if (!bannersWithLink || index >= bannersWithLink->size()) return std::nullopt;
    return (*bannersWithLink)[index];
}

void from_json(const nlohmann::json& j, Banner& value) { sdk::json::require(j, "image", value.image); }
void to_json(nlohmann::json& j, const Banner& value) { j = {{"image", value.image}}; }

void from_json(const nlohmann::json& j, BannerWithLink& value) {
    sdk::json::require(j, "image", value.image);
    sdk::json::optional(j, "link", value.link);
    sdk::json::optional(j, "creativeName", value.creativeName);
    sdk::json::optional(j, "creativeSlot", value.creativeSlot);
    sdk::json::optional(j, "promotionId", value.promotionId);
    sdk::json::optional(j, "promotionName", value.promotionName);
    sdk::json::optional(j, "createdId", value.createdId);
}

void to_json(nlohmann::json& j, const BannerWithLink& value) {
    using zv_banners_section::put;
    j = {{"image", value.image}};
    put(j, "link", value.link);
    put(j, "creativeName", value.creativeName);
    put(j, "creativeSlot", value.creativeSlot);
    put(j, "promotionId", value.promotionId);
    put(j, "promotionName", value.promotionName);
    put(j, "createdId", value.createdId);
}

void from_json(const nlohmann::json& j, BannersSection& value) {
    sdk::json::optional(j, "title", value.title);
    sdk::json::optional(j, "description", value.description);
    sdk::json::require(j, "banners", value.banners);
    sdk::json::optional(j, "bannersWithLink", value.bannersWithLink);
}

void to_json(nlohmann::json& j, const BannersSection& value) {
    using zv_banners_section::put;
    j = nlohmann::json::object();
    put(j, "title", value.title);
    put(j, "description", value.description);
    // Written even when empty, as [], because reading requires the key.
    j["banners"] = value.banners;
    // An empty list is written as [] and an absent one not at all, which keeps the two apart in
    // the JSON.
    if (value.bannersWithLink) j["bannersWithLink"] = *value.bannersWithLink;
}

}  // namespace VizShowcase
