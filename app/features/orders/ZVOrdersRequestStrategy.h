// ZVOrdersRequestStrategy.h — how the orders list turns its search, paging and chosen filters
// into request parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVOrdersRequestStrategy final : public ZVRequestStrategy {
public:
    static constexpr std::string_view shouldOnlyFilterUserKey = "shouldOnlyFilterUser";
    static constexpr std::string_view businessStatusCodeKey = "businessStatusCode";
    static constexpr std::string_view representativeCodeKey = "representativeCode";
    static constexpr std::string_view businessStructureCodeKey = "businessStructureCode";

    ZVFilterScreen screen() const { return ZVFilterScreen::orders; }

    // Copies the values it knows out of the custom properties; every field is overwritten, and a
    // missing value or one of another type leaves it absent (false).
    void update(const ZVParameters& customProperties);
    void setCustomProperties(const std::optional<ZVParameters>& properties) override {
        update(properties.value_or(ZVParameters::object()));
    }

    // The paging, sort, include options, number and whose orders.
    ZVParameters baseParameters() const;
    // Only the user's own orders: her representative code, no structure or group.
    void applyUserFilter(ZVParameters& parameters) const;
    // The base parameters with every chosen filter applied in order.
    ZVParameters parameters(const std::vector<std::shared_ptr<Filter>>& filters) const;
    // The request filter's entry point: the filter definitions held here (the values it passes
    // are not filter definitions and are not read).
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;

    // The list's filter definitions, with their chosen options.
    std::vector<std::shared_ptr<Filter>> filterDefinitions;
    // How many choices narrow the list: each switch filter turned on and each chosen option but
    // an "all" one (code "0"), which narrows nothing.
    std::size_t chosenFilterCount() const;

    std::optional<std::int64_t> number;
    bool shouldOnlyFilterUser = false;
    std::optional<std::int64_t> userCode;
    std::optional<std::int64_t> groupCode;
    std::optional<std::string> sortOptions;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;
};

}  // namespace Zadovov
