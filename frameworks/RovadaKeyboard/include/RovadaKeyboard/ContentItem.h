// ContentItem.h — one piece of selling content of a section: a text, an image, a gif, a video
// or a digital magazine, as the keyboard back end sends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace RovadaKeyboard {

enum class ContentItemType { image, gif, video, magazine, text };

namespace contentItemType {
std::string_view rawValue(ContentItemType type);
// Exact, case-sensitive: "Text" gives nothing.
std::optional<ContentItemType> fromRawValue(std::string_view text);
}  // namespace contentItemType

struct ContentProduct {
    std::string product;
    std::int64_t amount = 0;
    bool operator==(const ContentProduct&) const = default;
};

struct ContentItem {
    std::string id;
    std::optional<std::string> name;
    std::optional<ContentItemType> type;
    std::optional<std::string> sectionTitle;
    std::optional<std::string> text;
    std::optional<std::string> imageThumb;
    std::optional<std::string> imageMini;
    std::optional<std::string> imageFull;
    std::optional<std::string> downloadUrl;
    std::optional<std::string> fileUrl;
    std::optional<std::string> viewUrl;
    std::optional<std::string> coverUrl;
    std::optional<std::string> viewShopUrl;
    std::optional<std::string> productCustomLink;
    std::optional<std::string> productCustomText;
    std::optional<std::int64_t> cycle;
    std::optional<std::int64_t> year;
    std::optional<std::vector<ContentProduct>> skus;
    bool operator==(const ContentItem&) const = default;
};

void from_json(const nlohmann::json& json, ContentItemType& out);
void to_json(nlohmann::json& json, const ContentItemType& type);
void to_json(nlohmann::ordered_json& json, const ContentItemType& type);
void from_json(const nlohmann::json& json, ContentProduct& out);
void to_json(nlohmann::json& json, const ContentProduct& product);
void to_json(nlohmann::ordered_json& json, const ContentProduct& product);
void from_json(const nlohmann::json& json, ContentItem& out);
// "id" always; every other key only when present. The ordered form writes the keys in the
// record's field order; the plain form holds the same keys in its own sorted order.
void to_json(nlohmann::json& json, const ContentItem& item);
void to_json(nlohmann::ordered_json& json, const ContentItem& item);

}  // namespace RovadaKeyboard
