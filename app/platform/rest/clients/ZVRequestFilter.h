// ZVRequestFilter.h — the filter values a list screen has collected, with the paged request
// builder that turns them into a request's parameters, the filter keys they share and the
// parameter values the builders read and add.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/encoding/ZVParameterEncoding.h"

namespace Zadovov {

// The paged request builder of one list (orders, installments, indicators, group members, ...).
class ZVRequestStrategy {
public:
    virtual ~ZVRequestStrategy() = default;
    // The parameters of one request, from the filter values chosen on the screen.
    virtual ZVParameters parameters(const std::optional<ZVParameters>& filters) = 0;
    // Extra values kept for the parameters built next.
    virtual void setCustomProperties(const std::optional<ZVParameters>& properties) = 0;
};

// The values the request strategies read from a parameter map and add to one.
// The integer under a key; absent when the map has none there, or no integer.
std::optional<std::int64_t> integerParameter(const ZVParameters& map, std::string_view key);
// The texts under a key: its list of texts, its one text as a list, or nothing (empty).
std::vector<std::string> stringValues(const ZVParameters& parameters, std::string_view key);
// Adds a text to those under the key, which then holds a list of texts.
void appendStringValue(ZVParameters& parameters, const std::string& key, const std::string& text);

class ZVRequestFilter {
public:
    static constexpr std::string_view userCode = "userCode";
    static constexpr std::string_view groupCode = "groupCode";
    static constexpr std::string_view pageSize = "pageSize";
    static constexpr std::string_view name = "name";
    static constexpr std::string_view finalBirthday = "finalBirthday";
    static constexpr std::string_view open = "open";
    static constexpr std::string_view includeOptions = "includeOptions";
    static constexpr std::string_view sortOptions = "sortOptions";
    static constexpr std::string_view segmentedOption = "segmentedOption";
    static constexpr std::string_view roleCode = "roleCode";
    static constexpr std::string_view functionCode = "functionCode";
    static constexpr std::string_view cycle = "cycle";
    static constexpr std::string_view number = "number";
    static constexpr std::string_view page = "page";
    static constexpr std::string_view leaderCode = "leaderCode";
    static constexpr std::string_view initialBirthday = "initialBirthday";
    static constexpr std::string_view overdue = "overdue";

    ZVRequestFilter(std::shared_ptr<ZVRequestStrategy> strategy, std::optional<ZVParameters> filters = std::nullopt)
        : filters(std::move(filters)), requestStrategy(std::move(strategy)) {}

    std::optional<ZVParameters> filters;
    std::shared_ptr<ZVRequestStrategy> requestStrategy;
    std::optional<ZVParameters> customProperties;
    std::optional<ZVParameters> structurefilter;  // kept for the callers

    // Hands the custom properties to the strategy, then builds the parameters.
    ZVParameters parameters() const;
    // The texts under "businessStatusCode" read as integers (empty and unreadable texts skipped);
    // nothing when that entry is no list of texts.
    std::optional<std::vector<std::int64_t>> businessStatusCodes() const;
    // The texts under "overdue" and "open" ("true"/"false"); nothing when not a text.
    std::optional<std::string> overdueValue() const;
    std::optional<std::string> openValue() const;

private:
    std::optional<std::string> textOf(std::string_view key) const;
};

}  // namespace Zadovov
