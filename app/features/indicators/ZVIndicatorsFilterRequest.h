// ZVIndicatorsFilterRequest.h — the request filter and the user the indicators' filter screen reads
// and writes: the filters and structures live in the request filter's indicators strategy, so a
// request filter kept by its screen keeps them from one opening of the filter screen to the next.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/indicators/ZVIndicatorsRequestStrategy.h"
#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

class ZVIndicatorsFilterRequest final : public ZVRequestFilterType {
public:
    // Over a request filter of its own.
    ZVIndicatorsFilterRequest();
    // Over a screen's request filter (its strategy is made an indicators one when it is not).
    explicit ZVIndicatorsFilterRequest(std::shared_ptr<ZVRequestFilter> requestFilter);

    std::vector<std::shared_ptr<ZVFilter>> filters() const override { return strategy_->filterDefinitions; }
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> f) override { strategy_->filterDefinitions = std::move(f); }
    std::optional<ZVFilterScreen> filterScreen() const override { return strategy_->screen(); }
    std::vector<StructureFilter> structurefilter() const override { return strategy_->structureFilters; }
    void setStructurefilter(std::vector<StructureFilter> s) override { strategy_->structureFilters = std::move(s); }

    const std::shared_ptr<ZVRequestFilter>& requestFilter() const { return requestFilter_; }

private:
    std::shared_ptr<ZVRequestFilter> requestFilter_;
    std::shared_ptr<ZVIndicatorsRequestStrategy> strategy_;
};

// The person whose structures the filter offers: the commercial code of the topmost structure
// above her first one (0 without a person).
class ZVIndicatorsFilterUser final : public ZVFilterUserType {
public:
    explicit ZVIndicatorsFilterUser(std::optional<ZVUser> user) : user_(std::move(user)) {}
    std::int64_t getCommercialCodeFromParent() const override { return user_ ? user_->getCommercialCodeFromParent() : 0; }

private:
    std::optional<ZVUser> user_;
};

}  // namespace Zadovov
