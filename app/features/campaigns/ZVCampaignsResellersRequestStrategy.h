// ZVCampaignsResellersRequestStrategy.h — the request parameters of the reseller-indication
// campaigns list: its paging and sort values and the codes of the options chosen on its filters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVCampaignsResellersRequestStrategy final : public ZVRequestStrategy {
public:
    std::optional<std::string> sortOptions;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;

    ZVFilterScreen screen() const { return ZVFilterScreen::campaignsResellers; }
    // The three fields from the request filter's values; a missing key or a value of another
    // kind leaves its field absent.
    void update(const ZVParameters& from);
    // The base parameters plus, for every active filter, the codes of its chosen options
    // (integers, texts and lists of texts).
    ZVParameters parameters(const std::vector<std::shared_ptr<Filter>>& filters) const;
    ZVParameters baseParameters() const;

    // As the request filter's strategy: its values in, the base parameters out.
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;
    void setCustomProperties(const std::optional<ZVParameters>& properties) override;
};

}  // namespace Zadovov
