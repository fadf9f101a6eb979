// GrowthPlanRecords.h — what the growth-plan back end tells of a consultant (her rank, her plan,
// her points statement and chart, the points of each brand, her programme's benefits), made from
// her own growth (graphql/GetUserGrowth.json, hers or made for her as a member of a group) and
// her country's programme, so that both back ends tell one story:
//   growthplan/GetCurrentRank.json         her rank and the points accumulated in her period
//   growthplan/GetUserGrowth.json          her plan: her rank, the next, her period and its points
//   growthplan/PointsHistory.json          each closed cycle of her period, the running one and
//                                          the best of them (the first of the highest)
//   growthplan/GetLevelPointsDetails.json  the running cycle's points online and presential
//   growthplan/GetBenefits.json            her programme's levels and what each brings
// The points accumulated in her period are those of its cycles up to the running one, which her
// statement lists one by one. A consultant's own fixture of any of these comes first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace LocalBackend {

// The record at `relativePath` made for the persona with that code; nothing when it is none of
// those above or she has no growth of her own.
std::optional<std::string> growthPlanRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath);

}  // namespace LocalBackend
