// ZVEventsResponse.h — the event documents of a content-management search as the service writes
// them: titles as rich-text spans, dates as text, pictures, content slices and links.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zadovov {

// Plain value types for one search answer, nested from the response through results and data down
// to slices, images and titles. A scalar or single nested record is optional, so "not given" stays
// distinct from an empty string or zero, while repeated parts are vectors whose missing state is
// simply empty. The from_json overloads at the end fill them, with the ZVEventsResponse one as the
// entry point that reaches the rest.
struct ZVEventTitle {
    std::optional<std::string> text, type;
    // Compares member by member: two unset optionals are equal, but an unset one differs from an
    // empty string.
    bool operator==(const ZVEventTitle&) const = default;
};
struct ZVEventImageDimensions {
    std::optional<double> width, height;
    bool operator==(const ZVEventImageDimensions&) const = default;
};
struct ZVEventImage {
    std::optional<ZVEventImageDimensions> dimensions;
    std::optional<std::string> url;
    bool operator==(const ZVEventImage&) const = default;
};
struct ZVEventItem {
    std::optional<ZVEventImage> image;
    bool operator==(const ZVEventItem&) const = default;
};
struct ZVEventEmbed {
    std::optional<double> width, height;
    std::optional<std::string> html;
    bool operator==(const ZVEventEmbed&) const = default;
};
struct ZVPrismicButtonUrl {
    // linkType can come from either of two JSON keys, "link_type" being tried first.
    std::optional<std::string> linkType, url, id, type;
    bool operator==(const ZVPrismicButtonUrl&) const = default;
};
struct ZVEventPrimaryText {
    std::optional<std::string> regular_text, large_text;
    std::optional<ZVEventEmbed> embed;
    // An absent heading, one that is no array and an empty array all end up as the same empty
    // vector.
    std::vector<ZVEventTitle> heading;
    std::optional<std::string> action;
    std::optional<ZVPrismicButtonUrl> url;
    bool operator==(const ZVEventPrimaryText&) const = default;
};
struct ZVEventsBody {
    std::optional<std::string> slice_type;
    std::vector<ZVEventItem> items;
    std::optional<ZVEventPrimaryText> primary;
    bool operator==(const ZVEventsBody&) const = default;
};
struct ZVEventLink {
    std::optional<std::string> url;
    bool operator==(const ZVEventLink&) const = default;
};
struct ZVEventData {
    std::vector<ZVEventTitle> title;
    std::optional<std::string> _description;
    std::optional<ZVEventImage> main_image;
    // Kept as received with no date parsing, so a caller must be ready for text in any format.
    std::optional<std::string> start, end, location;
    std::vector<ZVEventsBody> body;
    std::optional<ZVEventLink> link;
    bool operator==(const ZVEventData&) const = default;
};
struct ZVEventsResults {
    // Unset when the result entry has no "data" object; the entry still takes its place in the
    // results list.
    std::optional<ZVEventData> data;
    bool operator==(const ZVEventsResults&) const = default;
};
struct ZVEventsResponse {
    std::vector<ZVEventsResults> results;
    bool operator==(const ZVEventsResponse&) const = default;
};

// Each reads what it can: a member of the wrong kind stays unset (or its list empty), never an error.
void from_json(const nlohmann::json& json, ZVEventTitle& value);
// These overloads must stay in the namespace of their types, because nlohmann's get<T>() and the
// list and record helpers find them by argument-dependent lookup.
void from_json(const nlohmann::json& json, ZVEventImageDimensions& value);
void from_json(const nlohmann::json& json, ZVEventImage& value);
void from_json(const nlohmann::json& json, ZVEventItem& value);
void from_json(const nlohmann::json& json, ZVEventEmbed& value);
void from_json(const nlohmann::json& json, ZVPrismicButtonUrl& value);
void from_json(const nlohmann::json& json, ZVEventPrimaryText& value);
void from_json(const nlohmann::json& json, ZVEventsBody& value);
void from_json(const nlohmann::json& json, ZVEventLink& value);
void from_json(const nlohmann::json& json, ZVEventData& value);
void from_json(const nlohmann::json& json, ZVEventsResults& value);
// A root that is no object, even a bare array of results, gives an empty results list.
void from_json(const nlohmann::json& json, ZVEventsResponse& value);

}  // namespace Zadovov
