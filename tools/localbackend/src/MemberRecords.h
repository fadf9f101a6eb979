// MemberRecords.h — the records of a member of a leader's group whom only her leader opens (a
// persona who signs in with no login of her own): her growth, level, credit, indicators, orders
// and bills, made from what the fixtures already tell of her, so that they agree with one another
// without a fixture of each kind for each member.
//   her orders     the rows of her leader's list that are hers (a leader's list holding her
//                  group's), else orders like those of a consultant of her country, numbered as hers,
//                  in that consultant's cycles and, when she ordered in the oldest of them, again in
//                  two of three cycles before it, back to the oldest cycle her records tell
//   her bills      her leader's bills of those orders, else a paid bill for each invoiced order
//   her growth     her orders' points and amounts cycle by cycle (the running one and the five
//                  before it), at a level of her country's programme, in her language
//   her credit     the limit and minimum order her profile tells, less what her open bills owe
//   her inbox      a notice of each of her orders, the newest first, and of a bill to pay, then
//                  the news of her country's consultants
//   her workshops  those of a consultant of her country, her leader and one of her group attending
// A member's own fixture of any of these comes first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace LocalBackend {

// The record at `relativePath` ("graphql/GetUserGrowth.json", "collections/orders.json", ...) of
// the member with that code, days filled in; nothing when she is no such member or the record is
// none of those made for members.
std::optional<std::string> memberRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath);

// Whether the persona with that code is a member whose records are made (see above).
bool isMadeMember(const LocalBackendConfig& config, const std::string& code);

}  // namespace LocalBackend
