// ZVRoleType.h — the roles that admit a user to a menu entry, a filter or a shortcut.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

enum class ZVRoleType { all, consultant, leader, salesForce, salesManager, ZK, ZKO, LNN, GR, GV, SV, DV, LIDER, ZKE, TN, FN };

namespace roleType {
inline constexpr std::size_t caseCount = 16;
const std::array<ZVRoleType, caseCount>& allCases();
// "Todos", "Consultores", "Líderes", ... (UTF-8).
std::string_view rawValue(ZVRoleType role);
// Exact and case-sensitive ("Lideres" without the accent names no role).
std::optional<ZVRoleType> fromRawValue(std::string_view raw);
// Whether the role admits a user of `profile` (nothing counts as none) whose role name is
// `roleName` (a role code such as "ZKE1"; any other text is no code).
bool matches(ZVRoleType role, std::optional<ZVProfileType> profile, std::string_view roleName);
}  // namespace roleType

}  // namespace Zadovov
