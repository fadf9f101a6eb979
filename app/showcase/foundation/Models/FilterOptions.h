// FilterOptions.h — the search's filter and sort records carried by the cards answers and the
// filter selection sent with the cards and search queries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VizShowcase {

// Plain value records with defaulted equality, so two selections or two answers compare member by
// member, and lists also by order. FilterOptions carries a selection as bare strings, while
// FilterData carries the offered facets as items with their own id, name and quantity; both use
// PointsData for the points range. The conversion functions stand in the records' own namespace
// because nlohmann::json finds them by argument-dependent lookup, which also lets a record nested
// in another be converted.
struct PointsData {
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool operator==(const PointsData&) const = default;
};

// Each member is written only when present.
struct FilterOptions {
    // An absent list and an empty one are different states and compare unequal.
    std::optional<std::vector<std::string>> productCategories;
    std::optional<std::vector<std::string>> productLines;
    std::optional<PointsData> points;
    bool operator==(const FilterOptions&) const = default;
};

// A facet of the answer; each member may be missing or null.
struct FilterDataItem {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::int64_t> quantity;
    bool operator==(const FilterDataItem&) const = default;
};

struct FilterData {
    std::optional<std::vector<FilterDataItem>> productCategories;
    std::optional<std::vector<FilterDataItem>> productLines;
    // Not optional, unlike the two lists: a default FilterData holds 0 to 0, which can't be told
    // from a range really given as 0 to 0.
    PointsData points;
    bool operator==(const FilterData&) const = default;
};

struct SortOption {
    std::string id;
    std::string label;
    bool operator==(const SortOption&) const = default;
};

struct SortOptionsSection {
    std::vector<SortOption> sortOptions;
    bool operator==(const SortOptionsSection&) const = default;
};

struct SearchHistory {
    std::vector<std::string> terms;
    bool operator==(const SearchHistory&) const = default;
};

void from_json(const nlohmann::json& j, PointsData& value);
// Templated on the JSON type so that the writer is not tied to nlohmann::json.
template <class Json>
void to_json(Json& j, const PointsData& value);
void from_json(const nlohmann::json& j, FilterOptions& value);
template <class Json>
void to_json(Json& j, const FilterOptions& value);
void from_json(const nlohmann::json& j, FilterDataItem& value);
void to_json(nlohmann::json& j, const FilterDataItem& value);
void from_json(const nlohmann::json& j, FilterData& value);
void to_json(nlohmann::json& j, const FilterData& value);
void from_json(const nlohmann::json& j, SortOption& value);
void to_json(nlohmann::json& j, const SortOption& value);
void from_json(const nlohmann::json& j, SortOptionsSection& value);
void to_json(nlohmann::json& j, const SortOptionsSection& value);
void from_json(const nlohmann::json& j, SearchHistory& value);
void to_json(nlohmann::json& j, const SearchHistory& value);

}  // namespace VizShowcase
