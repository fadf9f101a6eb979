// ZVRoleType.cpp — the role vocabulary and the admission rule.
#include "features/menu/ZVRoleType.h"

#include <algorithm>
#include <initializer_list>

namespace Zadovov {

namespace {
constexpr std::array<std::string_view, roleType::caseCount> kRaw{
    "Todos", "Consultores", "Líderes", "Fuerza de Ventas", "Gerente de Ventas", "ZK", "ZKO", "LNN",
    "GR",    "GV",          "SV",      "DV",               "LIDER",             "ZKE", "TN", "FN"};

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

const std::array<ZVRoleType, roleType::caseCount>& roleType::allCases() {
    static const auto cases = [] {
        std::array<ZVRoleType, caseCount> all{};
        for (std::size_t i = 0; i < caseCount; ++i) all[i] = static_cast<ZVRoleType>(i);
        return all;
    }();
    return cases;
}

std::string_view roleType::rawValue(ZVRoleType role) { return kRaw[static_cast<std::size_t>(role)]; }

std::optional<ZVRoleType> roleType::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRaw.size(); ++i)
        if (kRaw[i] == raw) return static_cast<ZVRoleType>(i);
    return std::nullopt;
}

bool roleType::matches(ZVRoleType role, std::optional<ZVProfileType> profile, std::string_view roleName) {
    const std::string_view profileRaw = profileType::rawValue(profile.value_or(ZVProfileType::none));
    switch (role) {
        case ZVRoleType::all:
            return true;
        case ZVRoleType::consultant:
        case ZVRoleType::leader:
        case ZVRoleType::salesForce:
        case ZVRoleType::salesManager:
            return false;
        case ZVRoleType::ZKE:
            return isOneOf(roleName, {"ZKE1", "ZKE2"});
        case ZVRoleType::TN:
            return isOneOf(roleName, {"TN1", "TN2", "TN3"});
        case ZVRoleType::FN:
            return isOneOf(roleName, {"FN1", "FN2", "FN3"});
        default:
            return profileRaw == rawValue(role);
    }
}

}  // namespace Zadovov
