// ZVIndicatorsRequestStrategy.h — the paged request builder the indicator screens hand to the
// list filter: the representative's code and the paging values, as texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVIndicatorsRequestStrategy final : public ZVRequestStrategy {
public:
    std::optional<std::int64_t> userCode;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;
    // What the filter screen wrote last: the filters as she left them (her choice among them) and
    // the structures they offered, read again when the filter screen opens next.
    std::vector<std::shared_ptr<ZVFilter>> filterDefinitions;
    std::vector<StructureFilter> structureFilters;

    ZVFilterScreen screen() const { return ZVFilterScreen::indicators; }
    // "pageSize" and "page" when set, and always "representativeCode" ("0" without a user code);
    // the screen's filter values are not used.
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;
    // The custom properties do not change this strategy's fields.
    void setCustomProperties(const std::optional<ZVParameters>& properties) override;
};

}  // namespace Zadovov
