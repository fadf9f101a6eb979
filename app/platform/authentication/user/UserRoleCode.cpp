// UserRoleCode.cpp — role codes and the indicator depths per role.
#include "platform/authentication/user/UserRoleCode.h"

#include <array>
#include <utility>

namespace Zadovov {
namespace {
using RC = UserRoleCode::RoleCode;
constexpr std::array<std::pair<RC, std::string_view>, 14> kRaw{{{RC::ZK, "ZK"},   {RC::ZKE1, "ZKE1"}, {RC::ZKE2, "ZKE2"},
                                                                  {RC::FN1, "FN1"}, {RC::FN2, "FN2"},   {RC::FN3, "FN3"},
                                                                  {RC::TN1, "TN1"}, {RC::TN2, "TN2"},   {RC::TN3, "TN3"},
                                                                  {RC::IN, "IN"},   {RC::AN, "AN"},     {RC::LNN, "LNN"},
                                                                  {RC::LIDER, "LIDER"}, {RC::unknown, ""}}};

std::vector<ZVIndicatorKpiLevelType> levelsUpTo(std::vector<ZVIndicatorKpiLevelType> head, int deepest) {
    for (int i = 0; i < deepest; ++i) {
        head.push_back(static_cast<ZVIndicatorKpiLevelType>(static_cast<int>(ZVIndicatorKpiLevelType::level1) + i));
    }
    return head;
}
}  // namespace

std::string_view UserRoleCode::rawValue(RoleCode code) {
    for (const auto& [c, raw] : kRaw) {
        if (c == code) return raw;
    }
    return "";
}

std::optional<UserRoleCode::RoleCode> UserRoleCode::roleCodeFromRawValue(std::string_view raw) {
    for (const auto& [c, text] : kRaw) {
        if (text == raw) return c;
    }
    return std::nullopt;
}

UserRoleCode UserRoleCode::fromRoleText(const std::string& text) {
    if (auto code = roleCodeFromRawValue(text)) return exist(*code);
    return custom(text);
}

std::string UserRoleCode::code() const {
    if (const auto* c = std::get_if<RoleCode>(&value_)) return std::string(rawValue(*c));
    return {};
}

std::vector<ZVIndicatorKpiLevelType> UserRoleCode::kpiLevels() const {
    using L = ZVIndicatorKpiLevelType;
    const auto* c = std::get_if<RoleCode>(&value_);
    if (!c) return {};
    switch (*c) {
        case RC::ZK: return {};
        case RC::ZKE1:
        case RC::ZKE2:
        case RC::unknown: return {L::group};
        case RC::FN1: return levelsUpTo({L::network, L::group}, 1);
        case RC::FN2: return levelsUpTo({L::network, L::group}, 2);
        case RC::FN3: return levelsUpTo({L::network, L::group}, 3);
        case RC::TN1: return levelsUpTo({L::network, L::group}, 4);
        case RC::TN2: return levelsUpTo({L::network, L::group}, 5);
        case RC::TN3: return levelsUpTo({L::network, L::group}, 6);
        case RC::IN: return levelsUpTo({L::group, L::network}, 7);
        case RC::AN: return levelsUpTo({L::group, L::network}, 8);
        case RC::LNN:
        case RC::LIDER: return {L::network, L::group};
    }
    return {};
}

}  // namespace Zadovov
