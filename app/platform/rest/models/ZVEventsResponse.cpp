// ZVEventsResponse.cpp — reading event documents, member by member.
#include "platform/rest/models/ZVEventsResponse.h"

namespace Zadovov {

namespace {

// Copies a parsed JSON document into the nested event structs, treating each member of an
// unexpected shape as missing. The helpers look up one key each: they clear the target first, stop
// when the parent is no object, and store a value only if its kind matches. record and list then
// call the from_json overload of their element type, so control descends from the response through
// results, data and body slices to titles and images. Since the targets are cleared first, a
// reused struct keeps nothing from an earlier read.
void text(const nlohmann::json& json, const char* key, std::optional<std::string>& out) {
    out.reset();
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) out = it->get<std::string>();
}

// Integers and decimals both count: 640 is stored as 640.0, while the string "640" leaves the
// field unset.
void number(const nlohmann::json& json, const char* key, std::optional<double>& out) {
    out.reset();
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it != json.end() && it->is_number()) out = it->get<double>();
}

// T picks the from_json overload and must be default constructible. An empty object still sets the
// field, to a T whose own members are unset, so {} stays distinct from an absent key.
template <class T>
void record(const nlohmann::json& json, const char* key, std::optional<T>& out) {
    out.reset();
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    T value;
    from_json(*it, value);
    out = std::move(value);
}

template <class T>
void list(const nlohmann::json& json, const char* key, std::vector<T>& out) {
    out.clear();
    if (!json.is_object()) return;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return;
    // Entries are not filtered by kind, so the list keeps the array's length and positions: for
    // titles, [{"text":"A"}, 5] gives two elements, the second with both members unset.
    for (const auto& entry : *it) {
        T value;
        from_json(entry, value);
        out.push_back(std::move(value));
    }
}

}  // namespace

void from_json(const nlohmann::json& json, ZVEventTitle& value) {
    text(json, "text", value.text);
    text(json, "type", value.type);
}
void from_json(const nlohmann::json& json, ZVEventImageDimensions& value) {
    number(json, "width", value.width);
    number(json, "height", value.height);
}
void from_json(const nlohmann::json& json, ZVEventImage& value) {
    record(json, "dimensions", value.dimensions);
    text(json, "url", value.url);
}
void from_json(const nlohmann::json& json, ZVEventItem& value) { record(json, "image", value.image); }
void from_json(const nlohmann::json& json, ZVEventEmbed& value) {
    number(json, "width", value.width);
    number(json, "height", value.height);
    text(json, "html", value.html);
}
void from_json(const nlohmann::json& json, ZVPrismicButtonUrl& value) {
    text(json, "link_type", value.linkType);
    // The guard matters because text() clears its target: an unconditional second read would erase
    // a value found under "link_type" whenever "linkType" is absent.
    if (!value.linkType) text(json, "linkType", value.linkType);
    text(json, "url", value.url);
    text(json, "id", value.id);
    text(json, "type", value.type);
}
void from_json(const nlohmann::json& json, ZVEventPrimaryText& value) {
    text(json, "regular_text", value.regular_text);
    text(json, "large_text", value.large_text);
    record(json, "embed", value.embed);
    list(json, "heading", value.heading);
    text(json, "action", value.action);
    record(json, "url", value.url);
}
void from_json(const nlohmann::json& json, ZVEventsBody& value) {
    text(json, "slice_type", value.slice_type);
    list(json, "items", value.items);
    record(json, "primary", value.primary);
}
void from_json(const nlohmann::json& json, ZVEventLink& value) { text(json, "url", value.url); }
void from_json(const nlohmann::json& json, ZVEventData& value) {
    list(json, "title", value.title);
    // The JSON key has no underscore, unlike the member.
    text(json, "description", value._description);
    record(json, "main_image", value.main_image);
    text(json, "start", value.start);
    text(json, "end", value.end);
    text(json, "location", value.location);
    list(json, "body", value.body);
    record(json, "link", value.link);
}
void from_json(const nlohmann::json& json, ZVEventsResults& value) { record(json, "data", value.data); }
void from_json(const nlohmann::json& json, ZVEventsResponse& value) { list(json, "results", value.results); }

}  // namespace Zadovov
