// ZVInstallmentsRequestStrategy.h — how the bills list turns the consultant, its paging and the
// chosen filters into the parameters of an installments request, sorted by bill number.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov::payments {

class ZVInstallmentsRequestStrategy final : public ZVRequestStrategy {
public:
    static constexpr std::string_view representativeCodeKey = "representativeCode";
    static constexpr std::string_view sortOptionsKey = "sortOptions";
    static constexpr std::string_view sortByNumberDescending = "number desc";

    ZVFilterScreen screen() const { return ZVFilterScreen::installments; }

    // Takes "userCode", "page" and "pageSize" from a request filter's custom properties; every
    // field is overwritten. The page and its size must be integers; the consultant's code may be
    // an integer or its decimal text (the bills list writes it as text), so the code sent is hers.
    void update(const ZVParameters& customProperties);
    void setCustomProperties(const std::optional<ZVParameters>& properties) override {
        update(properties.value_or(ZVParameters::object()));
    }

    // "pageSize" and "page" when set, "representativeCode" ("0" without a code) and the sort.
    ZVParameters parameters() const;
    // The base parameters with the values of every active filter added in order.
    ZVParameters parameters(const std::vector<std::shared_ptr<Filter>>& filters) const;
    // The request filter's entry point: the filter definitions held here.
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;

    // The list's filter definitions with their chosen options (written by the filter screen).
    std::vector<std::shared_ptr<Filter>> filterDefinitions;

    std::optional<std::int64_t> userCode;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;
};

}  // namespace Zadovov::payments
