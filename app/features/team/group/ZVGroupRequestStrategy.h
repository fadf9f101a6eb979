// ZVGroupRequestStrategy.h — the group's segments, the roles each segment's profile has in the
// Mexico configuration, and the strategy that turns the group's paging, search and chosen
// filters into the parameters of one member request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

enum class SegmentedOption { leader, consultant };
namespace segmentedOption {
std::string_view rawValue(SegmentedOption option);
std::optional<SegmentedOption> fromRawValue(std::string_view raw);
}  // namespace segmentedOption

// The roles of the profile behind a segment (leader: "LIDER", consultant: "ZK") in the Mexico
// entry of the environment configuration; nothing when the configuration, the entry, its
// profiles or the profile is missing.
class ZVGroupRoles {
public:
    static std::optional<std::vector<std::int64_t>> roles(SegmentedOption segment);
};

class ZVGroupRequestStrategy final : public ZVRequestStrategy {
public:
    static constexpr std::string_view includeOptionsValues[] = {"sellerPictures", "telephones", "commercialInformation",
                                                                "comercialSituation"};
    static constexpr std::string_view businessRoleActive = "businessRoleActive";
    static constexpr std::string_view defaultBusinessRole = "4";

    std::int64_t functionCode = 1;
    std::optional<SegmentedOption> roleCodeProfileForDefaultCodes;
    std::optional<std::int64_t> commercialStructureCode;
    std::optional<std::int64_t> groupCode;
    std::optional<std::int64_t> leaderCode;
    std::optional<std::string> searchName;
    std::optional<std::string> sortOptions;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> pageSize;

    // The group's filter definitions, as the filter screen leaves them.
    std::vector<std::shared_ptr<Filter>> filterDefinitions;

    ZVFilterScreen screen() const { return ZVFilterScreen::group; }
    // Overwrites the eight fields from the request filter's values; a missing key or one of
    // another kind gives nothing.
    void update(const ZVParameters& from);
    // A fresh dictionary from the fields and the active filters.
    ZVParameters parameters(const std::vector<std::shared_ptr<Filter>>& filters) const;

    // The generic strategy: the custom properties update the fields; the filter definitions
    // are the ones above.
    ZVParameters parameters(const std::optional<ZVParameters>& filters) override;
    void setCustomProperties(const std::optional<ZVParameters>& properties) override;

private:
    ZVParameters baseParameters() const;
    void addDefaultRoleCodes(ZVParameters& to) const;
    static void addDefaultBusinessRole(ZVParameters& to);
};

// The group's request filter: the values the screens write and the strategy that reads them.
class ZVGroupRequestFilter {
public:
    explicit ZVGroupRequestFilter(std::shared_ptr<ZVGroupRequestStrategy> strategy = std::make_shared<ZVGroupRequestStrategy>())
        : requestStrategy(std::move(strategy)) {}
    std::shared_ptr<ZVGroupRequestStrategy> requestStrategy;
    ZVParameters customProperties = ZVParameters::object();
    // The commercial structures the filter screen chose; none at first.
    std::vector<StructureFilter> structurefilter;

    // Hands the custom properties to the strategy, then asks it for the parameters of its filters.
    ZVParameters parameters() const;
    const std::vector<std::shared_ptr<Filter>>& filters() const { return requestStrategy->filterDefinitions; }
};

}  // namespace Zadovov
