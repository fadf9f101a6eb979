// ZVIndicatorsFilterRequest.h — the request filter and the user the indicators' filter screen reads
// and writes, shared by the indicators container and the cycle comparison.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

class ZVIndicatorsFilterRequest final : public ZVRequestFilterType {
public:
    std::vector<std::shared_ptr<ZVFilter>> filters() const override { return filters_; }
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> f) override { filters_ = std::move(f); }
    std::optional<ZVFilterScreen> filterScreen() const override { return ZVFilterScreen::indicators; }
    std::vector<StructureFilter> structurefilter() const override { return structures_; }
    void setStructurefilter(std::vector<StructureFilter> s) override { structures_ = std::move(s); }

private:
    std::vector<std::shared_ptr<ZVFilter>> filters_;
    std::vector<StructureFilter> structures_;
};

class ZVIndicatorsFilterUser final : public ZVFilterUserType {
public:
    explicit ZVIndicatorsFilterUser(std::int64_t code) : code_(code) {}
    std::int64_t getCommercialCodeFromParent() const override { return code_; }

private:
    std::int64_t code_;
};

}  // namespace Zadovov
