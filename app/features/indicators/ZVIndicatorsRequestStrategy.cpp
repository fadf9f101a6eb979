// ZVIndicatorsRequestStrategy.cpp — the indicator screens' request parameters.
#include "features/indicators/ZVIndicatorsRequestStrategy.h"

#include <string>

namespace Zadovov {

ZVParameters ZVIndicatorsRequestStrategy::parameters(const std::optional<ZVParameters>& /*filters*/) {
    ZVParameters out = ZVParameters::object();
    if (pageSize) out[std::string(ZVRequestFilter::pageSize)] = std::to_string(*pageSize);
    if (page) out[std::string(ZVRequestFilter::page)] = std::to_string(*page);
    out["representativeCode"] = std::to_string(userCode.value_or(0));
    return out;
}

void ZVIndicatorsRequestStrategy::setCustomProperties(const std::optional<ZVParameters>& /*properties*/) {}

}  // namespace Zadovov
