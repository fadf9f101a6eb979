// BannersSection.h — the banners of a showcase answer: one image a page, and beside it, at the
// same position, the page's link and its analytics identifiers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

struct Banner {
    std::string image;
    bool operator==(const Banner&) const = default;
};

struct BannersSection {
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::vector<Banner> banners;
    std::optional<std::vector<BannerWithLink>> bannersWithLink;
    bool operator==(const BannersSection&) const = default;

    // The link entry of page `index`; nothing when the list is absent or shorter.
    std::optional<BannerWithLink> bannerWithLink(std::size_t index) const;
};

void from_json(const nlohmann::json& j, Banner& value);
void to_json(nlohmann::json& j, const Banner& value);
void from_json(const nlohmann::json& j, BannerWithLink& value);
void to_json(nlohmann::json& j, const BannerWithLink& value);
void from_json(const nlohmann::json& j, BannersSection& value);
void to_json(nlohmann::json& j, const BannersSection& value);

}  // namespace VizShowcase
