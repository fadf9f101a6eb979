// ZVModelGroupFilters.cpp — decoding and walking the group filter lists.
#include "platform/uikit/filters/ZVModelGroupFilters.h"

#include <algorithm>
#include <charconv>

namespace Zadovov {

// Turns JSON objects into maps of filters, one level at a time, and reads them back in a fixed
// order. The group level maps a kind to a list, and the list maps a number to a filter. At both
// levels fromDictionary() passes the members to setValue(), which refuses those it cannot use
// without stopping the rest. Input that is not an object gives an empty result, never null. The
// iterators work on their own copy of the map and keep their position in a counter.
std::shared_ptr<ZVModelFilter> ZVModelFilter::fromDictionary(const nlohmann::json& dictionary) {
    auto filter = std::make_shared<ZVModelFilter>();
    if (dictionary.is_object()) {
        auto it = dictionary.find("name");
        if (it != dictionary.end() && it->is_string()) filter->name = it->get<std::string>();
    }
    return filter;
}

std::optional<std::pair<std::int64_t, std::shared_ptr<ZVModelFilter>>> FilterIterator::next() {
    if (times >= map.size()) return std::nullopt;
    std::vector<std::pair<std::int64_t, std::shared_ptr<ZVModelFilter>>> pairs(map.begin(), map.end());
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Returns the pair at the old position and then moves on; once past the end, each further call
    // gives nothing.
    return pairs[times++];
}

bool ZVModelFilters::setValue(const nlohmann::json& value, std::string_view forKey) {
    if (forKey.empty() || !value.is_object()) return false;
    std::int64_t key = 0;
    auto [ptr, ec] = std::from_chars(forKey.data(), forKey.data() + forKey.size(), key);
    // The whole key has to be a number: "12" passes, "12a" stops at the letter and is refused, and
    // so is a number too large for 64 bits.
    if (ec != std::errc() || ptr != forKey.data() + forKey.size()) return false;
    // Keys are compared as numbers, so "07" and "7" share one entry and the one set later stays.
    map[key] = ZVModelFilter::fromDictionary(value);
    return true;
}

std::shared_ptr<ZVModelFilters> ZVModelFilters::fromDictionary(const nlohmann::json& dictionary) {
    auto filters = std::make_shared<ZVModelFilters>();
    if (!dictionary.is_object()) return filters;
    for (const auto& [key, value] : dictionary.items()) filters->setValue(value, key);
    return filters;
}

std::vector<std::int64_t> ZVModelFilters::allFilters() const {
    std::vector<std::int64_t> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

// Only looks up, so an unknown key gives null and adds no entry.
std::shared_ptr<ZVModelFilter> ZVModelFilters::operator[](std::int64_t key) const {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

std::string ZVModelFilters::description() const {
    std::string out = "[";
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first) out += ", ";
        first = false;
        out += std::to_string(k) + ": " + (v && v->name ? *v->name : "nil");
    }
    return out + "]";
}

std::string_view rawValue(ZVModelGroupFilterType type) {
    return type == ZVModelGroupFilterType::situation ? "situation" : "function";
}

std::optional<ZVModelGroupFilterType> groupFilterTypeFromRawValue(std::string_view raw) {
    if (raw == "situation") return ZVModelGroupFilterType::situation;
    if (raw == "function") return ZVModelGroupFilterType::function;
    return std::nullopt;
}

std::optional<std::pair<ZVModelGroupFilterType, std::shared_ptr<ZVModelFilters>>> GroupFilterInterator::next() {
    if (times >= map.size()) return std::nullopt;
    std::vector<std::pair<ZVModelGroupFilterType, std::shared_ptr<ZVModelFilters>>> pairs(map.begin(), map.end());
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return rawValue(a.first) < rawValue(b.first); });
    return pairs[times++];
}

bool ZVModelGroupFilters::setValue(const nlohmann::json& value, std::string_view forKey) {
    auto type = groupFilterTypeFromRawValue(forKey);
    // An unknown kind or a value that is not an object leaves the map as it was.
    if (!type || !value.is_object()) return false;
    map[*type] = ZVModelFilters::fromDictionary(value);
    return true;
}

std::shared_ptr<ZVModelGroupFilters> ZVModelGroupFilters::fromDictionary(const nlohmann::json& dictionary) {
    auto groups = std::make_shared<ZVModelGroupFilters>();
    if (!dictionary.is_object()) return groups;
    for (const auto& [key, value] : dictionary.items()) groups->setValue(value, key);
    return groups;
}

std::string ZVModelGroupFilters::description() const {
    std::string out = "[";
    bool first = true;
    // Follows the map's enum order, "situation" before "function", the reverse of the iterator,
    // which sorts by text.
    for (const auto& [k, v] : map) {
        if (!first) out += ", ";
        first = false;
        out += std::string(rawValue(k)) + ": " + (v ? v->description() : "nil");
    }
    return out + "]";
}

}  // namespace Zadovov
