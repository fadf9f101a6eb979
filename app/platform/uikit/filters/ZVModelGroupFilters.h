// ZVModelGroupFilters.h — the numbered, named filters a profile of the environment file lists
// for the group kinds "situation" and "function", filled member by member from JSON, and the
// iterators that walk them in a fixed order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zadovov {

class ZVModelFilter {
public:
    std::optional<std::string> name;
    // From an object's "name" member (a text; anything else leaves it absent).
    static std::shared_ptr<ZVModelFilter> fromDictionary(const nlohmann::json& dictionary);
};

class ZVModelFilters;

// Walks (key, filter) pairs in ascending numeric key order, sorting a copy at every step.
struct FilterIterator {
    std::map<std::int64_t, std::shared_ptr<ZVModelFilter>> map;
    std::size_t times = 0;
    std::optional<std::pair<std::int64_t, std::shared_ptr<ZVModelFilter>>> next();
};

class ZVModelFilters {
public:
    std::map<std::int64_t, std::shared_ptr<ZVModelFilter>> map;
    // A decimal key with an object becomes a filter; false (left to the base) for anything else.
    bool setValue(const nlohmann::json& value, std::string_view forKey);
    static std::shared_ptr<ZVModelFilters> fromDictionary(const nlohmann::json& dictionary);
    std::vector<std::int64_t> allFilters() const;
    std::shared_ptr<ZVModelFilter> operator[](std::int64_t key) const;
    std::string description() const;
    FilterIterator makeIterator() const { return FilterIterator{map, 0}; }
};

enum class ZVModelGroupFilterType { situation, function };
std::string_view rawValue(ZVModelGroupFilterType type);
std::optional<ZVModelGroupFilterType> groupFilterTypeFromRawValue(std::string_view raw);

// Walks (kind, filters) pairs by the kind's raw text: "function" before "situation".
struct GroupFilterInterator {
    std::map<ZVModelGroupFilterType, std::shared_ptr<ZVModelFilters>> map;
    std::size_t times = 0;
    std::optional<std::pair<ZVModelGroupFilterType, std::shared_ptr<ZVModelFilters>>> next();
};

class ZVModelGroupFilters {
public:
    std::map<ZVModelGroupFilterType, std::shared_ptr<ZVModelFilters>> map;
    bool setValue(const nlohmann::json& value, std::string_view forKey);
    // The value of a profile's "groupFilters"; members the model does not take are ignored.
    static std::shared_ptr<ZVModelGroupFilters> fromDictionary(const nlohmann::json& dictionary);
    std::string description() const;
    GroupFilterInterator makeIterator() const { return GroupFilterInterator{map, 0}; }
};

}  // namespace Zadovov
