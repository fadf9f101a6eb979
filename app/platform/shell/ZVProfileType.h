// ZVProfileType.h — the signed-in user's profile (role) and the permission kinds of a profile,
// as the environment file and the document paths name them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Zadovov {

enum class ZVProfileType { none, ZK, ZKO, LNN, LIDER, SV, GR, GV, DV, FR, GN, GDN, BM };

namespace profileType {
inline constexpr std::array<ZVProfileType, 13> allCases{
    ZVProfileType::none, ZVProfileType::ZK, ZVProfileType::ZKO, ZVProfileType::LNN, ZVProfileType::LIDER,
    ZVProfileType::SV,   ZVProfileType::GR, ZVProfileType::GV,  ZVProfileType::DV,  ZVProfileType::FR,
    ZVProfileType::GN,   ZVProfileType::GDN, ZVProfileType::BM};
std::string_view rawValue(ZVProfileType profile);
// Exact comparison; nothing for any other text.
std::optional<ZVProfileType> fromRawValue(std::string_view raw);
// The profile named by the stored "profile" preference (upper-cased; none otherwise).
ZVProfileType current();
}  // namespace profileType

enum class ZVPermissionType { updateUser, filterUser, userDetail, userIndicators, userLevelDetail, requestCommercialStructure };

namespace permissionType {
inline constexpr std::array<ZVPermissionType, 6> allCases{
    ZVPermissionType::updateUser,     ZVPermissionType::filterUser,      ZVPermissionType::userDetail,
    ZVPermissionType::userIndicators, ZVPermissionType::userLevelDetail, ZVPermissionType::requestCommercialStructure};
std::string_view rawValue(ZVPermissionType permission);
std::optional<ZVPermissionType> fromRawValue(std::string_view raw);
}  // namespace permissionType

}  // namespace Zadovov
