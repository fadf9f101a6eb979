// VizProfileModels.h — what the application hands to the header and what the profile resource answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <VizCommon/Country.h>
#include <VizProfile/VizProfileConfig.h>

namespace VizProfile {

struct VizProfileRequest {
    std::string code;  // the role code; sent upper-cased as "profile"
    Brand flavor = Brand::zodod;
    VizCommon::Country country = VizCommon::Country::none;
    bool canImpersonate = false;
    bool isImpersonated = false;
    std::optional<std::string> level;
    bool operator==(const VizProfileRequest&) const = default;
};

struct ProfileConfiguration {
    std::string userName;
    std::optional<std::string> levelTitle;          // the composed level line
    std::optional<std::string> originalLevelTitle;  // as the application gave it; never rewritten

    ProfileConfiguration() = default;
    // Keeps the first and the last word of the name (blanks trimmed, a single word once).
    explicit ProfileConfiguration(const std::string& userName, std::optional<std::string> levelTitle = std::nullopt);
    bool operator==(const ProfileConfiguration&) const = default;

    // The first and last word of a name, blanks around it ignored; one word stays one word.
    static std::string firstAndLastName(std::string_view name);
};

enum class ButtonId { impersonate, changeImpersonation, leaveImpersonation };
namespace buttonId {
std::string_view rawValue(ButtonId id);
std::optional<ButtonId> fromRawValue(std::string_view raw);
}  // namespace buttonId

struct ButtonInfo {
    std::string id;
    std::string label;
    bool operator==(const ButtonInfo&) const = default;
};

struct LevelResponse {
    std::string color;
    bool operator==(const LevelResponse&) const = default;
};

struct VizProfileResponse {
    LevelResponse level;
    std::vector<ButtonInfo> menus;
    bool operator==(const VizProfileResponse&) const = default;
};

void from_json(const nlohmann::json& j, ButtonInfo& b);
void from_json(const nlohmann::json& j, LevelResponse& l);
void from_json(const nlohmann::json& j, VizProfileResponse& r);

}  // namespace VizProfile
