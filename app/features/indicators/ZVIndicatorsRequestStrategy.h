// ZVIndicatorsRequestStrategy.h — the paged request builder the indicator screens hand to the
// list filter: the representative's code and the paging values, as texts.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVIndicatorsRequestStrategy final : public ZVRequestStrategy {
public:
    std::optional<std::int64_t> userCode;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;

    ZVFilterScreen screen() const { return ZVFilterScreen::indicators; }
    // "pageSize" and "page" when set, and always "representativeCode" ("0" without a user code);
    // the screen's filter values are not used.
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;
    // The custom properties do not change this strategy's fields.
    void setCustomProperties(const std::optional<ZVParameters>& properties) override;
};

}  // namespace Zadovov
