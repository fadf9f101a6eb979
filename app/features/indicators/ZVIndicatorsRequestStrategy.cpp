// ZVIndicatorsRequestStrategy.cpp — the indicator screens' request parameters.
#include "features/indicators/ZVIndicatorsRequestStrategy.h"

#include "features/indicators/ZVIndicatorsFilterRequest.h"

#include <string>

namespace Zadovov {

// Builds the request parameters from the strategy's own page size, page and user code, ignoring
// the filters passed in, and ties a filter request to such a strategy. An unset page or page size
// is left out, while an unset user code is sent as "0".
ZVParameters ZVIndicatorsRequestStrategy::parameters(const std::optional<ZVParameters>& /*filters*/) {
    ZVParameters out = ZVParameters::object();
    if (pageSize) out[std::string(ZVRequestFilter::pageSize)] = std::to_string(*pageSize);
    if (page) out[std::string(ZVRequestFilter::page)] = std::to_string(*page);
    out["representativeCode"] = std::to_string(userCode.value_or(0));
    return out;
}

void ZVIndicatorsRequestStrategy::setCustomProperties(const std::optional<ZVParameters>& /*properties*/) {}

ZVIndicatorsFilterRequest::ZVIndicatorsFilterRequest()
    : ZVIndicatorsFilterRequest(std::make_shared<ZVRequestFilter>(std::make_shared<ZVIndicatorsRequestStrategy>())) {}

ZVIndicatorsFilterRequest::ZVIndicatorsFilterRequest(std::shared_ptr<ZVRequestFilter> requestFilter)
    : requestFilter_(std::move(requestFilter)) {
    if (!requestFilter_) requestFilter_ = std::make_shared<ZVRequestFilter>(std::make_shared<ZVIndicatorsRequestStrategy>());
    strategy_ = std::dynamic_pointer_cast<ZVIndicatorsRequestStrategy>(requestFilter_->requestStrategy);
    // The cast gives null for a missing strategy as well as for one of another kind. The
    // replacement is stored in the request filter itself, so whoever shares that filter sees the
    // filters set here.
    if (!strategy_) {
        strategy_ = std::make_shared<ZVIndicatorsRequestStrategy>();
        requestFilter_->requestStrategy = strategy_;
    }
}

}  // namespace Zadovov
