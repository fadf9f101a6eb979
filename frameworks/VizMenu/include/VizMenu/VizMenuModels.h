// VizMenuModels.h — the menu service's entries and groups, what the application receives for
// an entry, and the records the application hands in.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <VizCommon/Country.h>
#include <VizMenu/VizMenuConfig.h>
#include <VizProfile/VizProfileModels.h>
#include <VizShortcuts/ShortcutModels.h>

namespace VizMenu {

enum class VizMenuItemType { default_, url, prismicId };
namespace vizMenuItemType {
std::string_view rawValue(VizMenuItemType t);
std::optional<VizMenuItemType> fromRawValue(std::string_view raw);
}  // namespace vizMenuItemType

// One entry of the service's reply; every key is required.
struct VizMenuItem {
    std::string id;
    std::string label;
    std::string iconId;
    bool isNew = false;
    bool disabled = false;
    std::string tagAnalytics;
    std::string contentUrl;
    VizMenuItemType type = VizMenuItemType::default_;
    std::map<std::string, std::string> params;
    std::vector<VizMenuItem> subItems;

    const std::string& title() const { return label; }
    bool operator==(const VizMenuItem&) const = default;
};

struct VizMenuGroupItem {
    std::string id;
    std::string label;
    std::vector<VizMenuItem> menus;
    bool operator==(const VizMenuGroupItem&) const = default;
};

struct VizMenuResponse {
    std::vector<VizMenuItem> menu;
};

void from_json(const nlohmann::json& j, VizMenuItemType& t);
void from_json(const nlohmann::json& j, VizMenuItem& item);
void from_json(const nlohmann::json& j, VizMenuGroupItem& group);
void from_json(const nlohmann::json& j, VizMenuResponse& response);

// What the application receives for an entry: the entry without its look.
struct VizMenuInfo {
    std::string id;
    std::string title;
    std::string contentUrl;
    VizMenuItemType type = VizMenuItemType::default_;
    std::map<std::string, std::string> params;
    std::vector<VizMenuInfo> subitems;

    VizMenuInfo() = default;
    // The whole tree below the entry, at any depth.
    explicit VizMenuInfo(const VizMenuItem& info);
    bool operator==(const VizMenuInfo&) const = default;
};

class VizMenuInfoAdapter {
public:
    virtual ~VizMenuInfoAdapter() = default;
    virtual VizMenuInfo makeVizMenuInfo(const VizMenuItem& with) const { return VizMenuInfo(with); }
};

// The user the menu is loaded for.
struct VizMenuUserInfo {
    std::string code;
    Brand flavor = Brand::zodod;
    VizCommon::Country country = VizCommon::Country::none;
    bool isBlocked = false;
    bool hasDigitalSpace = false;
    bool isImpersonated = false;
    std::vector<VizMenuItem> fallBackItems;
    std::string appVersion;
    bool operator==(const VizMenuUserInfo&) const = default;
};

struct VizMenuProfileInfo {
    VizProfile::ProfileConfiguration profileConfiguration;
    VizProfile::VizProfileRequest profileRequest;
};

struct VizMenuShortcutsInfo {
    bool isImpersonated = false;
    bool isSelfImpersonated = false;
    std::optional<VizShortcuts::ShortcutProfileType> shortcutsProfileType;
};

}  // namespace VizMenu
