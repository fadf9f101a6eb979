// UserRoleCode.h — the commercial role code that decides which indicator depths a person sees,
// and the value naming one commercial structure in structure filters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/shell/ZVModelEnvironment.h"

namespace Zadovov {

class UserRoleCode {
public:
    enum class RoleCode { ZK, ZKE1, ZKE2, FN1, FN2, FN3, TN1, TN2, TN3, IN, AN, LNN, LIDER, unknown };
    // The raw value ("" for unknown).
    static std::string_view rawValue(RoleCode code);
    // Exact comparison; the empty text gives unknown; any other text gives nothing.
    static std::optional<RoleCode> roleCodeFromRawValue(std::string_view raw);

    static UserRoleCode exist(RoleCode code) { return UserRoleCode(code); }
    static UserRoleCode custom(std::string text) { return UserRoleCode(std::move(text)); }
    // A known code when the text is one, otherwise the text as it came.
    static UserRoleCode fromRoleText(const std::string& text);

    bool isCustom() const { return std::holds_alternative<std::string>(value_); }
    // The code's raw value; the empty text for a custom role.
    std::string code() const;
    // The depths a person of this role sees, in display order.
    std::vector<ZVIndicatorKpiLevelType> kpiLevels() const;

    bool operator==(const UserRoleCode&) const = default;

private:
    explicit UserRoleCode(std::variant<RoleCode, std::string> v) : value_(std::move(v)) {}
    std::variant<RoleCode, std::string> value_;
};

struct UserParentStructure {
    std::string id, name;
};
struct UserLevelStructure {
    std::string id, name;
};
// One commercial structure of a structure filter.
struct UserStructureFilter {
    std::string id, name;
    UserParentStructure parent;
    UserLevelStructure level;
};

}  // namespace Zadovov
