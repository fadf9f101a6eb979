// ZVMenuItem.h — the menu tree the screens use: items that each open one option, with their
// roles, sort key and children; the record an item arrives in, and the builder between them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/menu/ZVOptionType.h"
#include "features/menu/ZVRoleType.h"
#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVCountryType.h"

namespace VizCommon {
class VizConfigWrapperType;
}

namespace Zadovov {

enum class ZVMenuType { button, separator };

namespace menuType {
std::string_view rawValue(ZVMenuType type);  // "button", "separator"
std::optional<ZVMenuType> fromRawValue(std::string_view raw);
}  // namespace menuType

// One entry of the menu as the back end delivers it; every field may be missing.
struct ZVMenuItemRecord {
    std::optional<std::string> id;
    std::optional<double> isHidden;
    bool isNew = false;
    std::optional<std::string> prismicId;
    std::optional<std::string> title;
    std::vector<std::string> profileCodes;
    std::optional<std::string> url;
    double order = 0;
    std::vector<ZVMenuItemRecord> screens;
    std::optional<std::string> infoPrismicPage;
    bool operator==(const ZVMenuItemRecord&) const = default;

    // The fixed entry that signs the user out.
    static ZVMenuItemRecord logoutItem();
    // From the menu client's entry, whose page identifier is empty when the answer has none: an
    // empty one is read as absent.
    static ZVMenuItemRecord from(const ZVMenuItemResponse& response);
};

class ZVMenuItem {
public:
    ZVMenuItem(std::string id, std::string title, bool isNew = false, std::optional<std::string> url = std::nullopt,
               std::optional<std::string> prismicId = std::nullopt, double order = 0,
               std::vector<ZVRoleType> profileCodes = {}, std::vector<std::shared_ptr<ZVMenuItem>> screens = {},
               ZVOptionType optionType = ZVOptionType::unknown(), ZVMenuType menuType = ZVMenuType::button,
               std::optional<std::string> infoPrismicPage = std::nullopt);

    // An item that opens `option` with no menu entry behind it (role all).
    static std::shared_ptr<ZVMenuItem> make(const ZVOptionType& option);
    // Same values, same child objects; no user and no starting child.
    std::shared_ptr<ZVMenuItem> copy() const;

    std::string id;
    std::string title;
    std::optional<std::string> url;
    std::optional<std::string> prismicId;
    bool isNew = false;
    std::optional<std::string> infoPrismicPage;
    double order = 0;
    std::vector<ZVRoleType> profileCodes;
    std::vector<std::shared_ptr<ZVMenuItem>> screens;
    ZVMenuType menuType = ZVMenuType::button;
    ZVOptionType optionType;
    // The person whose data the item's screens show (set only by screens that open her pages).
    std::optional<ZVUser> user;
    // The child a container opens first.
    std::optional<std::string> startingMenuId;
};

// The built menu of one country.
struct ZVMenuTree {
    std::optional<ZVCountryType> countryType;
    std::vector<std::shared_ptr<ZVMenuItem>> menuItems;
};

class ZVMenuBuilder {
public:
    // Nothing for an absent list; otherwise the menu of the stored country with every usable
    // record converted, in list order.
    static std::optional<ZVMenuTree> build(const std::vector<ZVMenuItemRecord>* items);
    static std::optional<ZVMenuTree> build(const std::optional<std::vector<ZVMenuItemRecord>>& items);
    // A fetched menu, through the same rules, its top level sorted by order for the screens.
    static ZVMenuTree build(const ZVMenu& menu);
    // One record; nothing when it must not be shown.
    static std::shared_ptr<ZVMenuItem> item(const ZVMenuItemRecord& record);
    // The option a record opens.
    static ZVOptionType option(const ZVMenuItemRecord& record);
};

// Whether the user gets the side menu rather than the classic list.
class ZVMenuSettingsType {
public:
    virtual ~ZVMenuSettingsType() = default;
    virtual bool isNewMenuEnabled() const = 0;
};

class ZVMenuSettingsZodod final : public ZVMenuSettingsType {
public:
    static constexpr std::string_view newMenuKey = "app_new_menu_zorudede";
    static constexpr std::string_view storedUserKey = "ZVUserKey";
    // `featureToggle` empty: whatever VizConfigWrapper::shared() holds when asked.
    explicit ZVMenuSettingsZodod(std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle = nullptr);
    // Read afresh on every call: the stored user's profile, the remote map of country codes to
    // profiles, the stored country; both sides compared without regard to case.
    bool isNewMenuEnabled() const override;
    // The rule over its inputs.
    static bool isEnabled(const std::map<std::string, std::vector<std::string>>& remote,
                          std::optional<std::string> userProfile, std::string_view countryCode);

private:
    std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle_;
};

}  // namespace Zadovov
