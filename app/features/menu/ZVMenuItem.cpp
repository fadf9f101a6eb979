// ZVMenuItem.cpp — building the menu tree from the delivered records, and the side-menu switch.
#include "features/menu/ZVMenuItem.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cctype>

#include <VizCommon/VizConfigWrapper.h>

#include <sdk/foundation/UserDefaults.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

namespace {
std::string lower(std::string text) { return sdk::ascii::lowercased(text); }

std::string removingWWW(std::string text) {
    constexpr std::string_view www = "www.";
    for (auto at = text.find(www); at != std::string::npos; at = text.find(www, at)) text.erase(at, www.size());
    return text;
}
}  // namespace

std::string_view menuType::rawValue(ZVMenuType type) { return type == ZVMenuType::separator ? "separator" : "button"; }

std::optional<ZVMenuType> menuType::fromRawValue(std::string_view raw) {
    if (raw == "button") return ZVMenuType::button;
    if (raw == "separator") return ZVMenuType::separator;
    return std::nullopt;
}

ZVMenuItemRecord ZVMenuItemRecord::logoutItem() {
    ZVMenuItemRecord record;
    record.id = "logout";
    record.title = "Salir";
    record.profileCodes = {"Todos"};
    record.prismicId = "";
    record.infoPrismicPage = "";
    return record;
}

ZVMenuItemRecord ZVMenuItemRecord::from(const ZVMenuItemResponse& response) {
    ZVMenuItemRecord record;
    record.id = response.id;
    record.isHidden = response.isHidden ? 1.0 : 0.0;
    record.isNew = response.isNew;
    // An empty page identifier counts as none: the client leaves it empty on every entry without
    // a page, and each heading without an address would otherwise open a content page without an id.
    if (!response.prismicId.empty()) record.prismicId = response.prismicId;
    record.title = response.title;
    record.profileCodes = response.profileCodes;
    record.url = response.url;
    record.order = static_cast<double>(response.order);
    for (const auto& screen : response.screens) record.screens.push_back(from(screen));
    record.infoPrismicPage = response.infoPrismicPage;
    return record;
}

ZVMenuItem::ZVMenuItem(std::string id_, std::string title_, bool isNew_, std::optional<std::string> url_,
                       std::optional<std::string> prismicId_, double order_, std::vector<ZVRoleType> profileCodes_,
                       std::vector<std::shared_ptr<ZVMenuItem>> screens_, ZVOptionType optionType_,
                       ZVMenuType menuType_, std::optional<std::string> infoPrismicPage_)
    : id(std::move(id_)),
      title(std::move(title_)),
      url(std::move(url_)),
      prismicId(std::move(prismicId_)),
      isNew(isNew_),
      infoPrismicPage(std::move(infoPrismicPage_)),
      order(order_),
      profileCodes(std::move(profileCodes_)),
      screens(std::move(screens_)),
      menuType(menuType_),
      optionType(std::move(optionType_)) {}

std::shared_ptr<ZVMenuItem> ZVMenuItem::make(const ZVOptionType& option) {
    auto item = std::make_shared<ZVMenuItem>("", option.title());
    item->optionType = option;
    item->profileCodes = {ZVRoleType::all};
    if (const auto* web = std::get_if<ZVOptionType::StandardWebview>(&option.value())) {
        item->url = web->url;
    } else if (const auto* generic = std::get_if<ZVOptionType::GenericWebview>(&option.value())) {
        item->url = generic->url;
        item->title = removingWWW(generic->url);
    }
    return item;
}

std::shared_ptr<ZVMenuItem> ZVMenuItem::copy() const {
    return std::make_shared<ZVMenuItem>(id, title, isNew, url, prismicId, order, profileCodes, screens, optionType,
                                        menuType, infoPrismicPage);
}

ZVOptionType ZVMenuBuilder::option(const ZVMenuItemRecord& record) {
    const std::string id = record.id.value_or("");
    if (const auto native = nativeOption::fromRawValue(id)) return ZVOptionType::nativeOption(*native);
    if (const auto web = standardWebview::fromRawValue(id)) {
        if (record.url) return ZVOptionType::standardWebview(*web, *record.url);
        if (record.prismicId) return ZVOptionType::prismic(id, *record.prismicId);
        return ZVOptionType::unknown();
    }
    if (record.url) return record.url->empty() ? ZVOptionType::unknown() : ZVOptionType::genericWebview(*record.url);
    if (record.prismicId) return ZVOptionType::prismic(id, *record.prismicId);
    return ZVOptionType::unknown();
}

std::shared_ptr<ZVMenuItem> ZVMenuBuilder::item(const ZVMenuItemRecord& record) {
    std::vector<ZVRoleType> roles;
    for (const auto& code : record.profileCodes)
        if (const auto role = roleType::fromRawValue(code)) roles.push_back(*role);
    if (roles.empty()) return nullptr;

    std::string title = record.title.value_or("");
    std::vector<std::shared_ptr<ZVMenuItem>> children;
    for (const auto& screen : record.screens)
        if (auto child = item(screen)) children.push_back(std::move(child));

    ZVOptionType opened = option(record);
    const bool separator = opened.isUnknown() && title.empty() && (!record.url || record.url->empty());
    const ZVMenuType type = separator ? ZVMenuType::separator : ZVMenuType::button;

    if (profileType::current() == ZVProfileType::ZK && opened == ZVOptionType::nativeOption(ZVNativeOption::metrics))
        return nullptr;
    if (opened.isUnknown() && type == ZVMenuType::button && children.empty()) return nullptr;

    return std::make_shared<ZVMenuItem>(record.id.value_or(""), std::move(title), record.isNew, record.url,
                                        record.prismicId, record.order, std::move(roles), std::move(children),
                                        std::move(opened), type, record.infoPrismicPage);
}

std::optional<ZVMenuTree> ZVMenuBuilder::build(const std::vector<ZVMenuItemRecord>* items) {
    if (!items) return std::nullopt;
    ZVMenuTree menu;
    menu.countryType = countryType::current();
    for (const auto& record : *items)
        if (auto built = item(record)) menu.menuItems.push_back(std::move(built));
    return menu;
}

std::optional<ZVMenuTree> ZVMenuBuilder::build(const std::optional<std::vector<ZVMenuItemRecord>>& items) {
    return build(items ? &*items : nullptr);
}

ZVMenuTree ZVMenuBuilder::build(const ZVMenu& menu) {
    std::vector<ZVMenuItemRecord> records;
    for (const auto& response : menu.menuItems) records.push_back(ZVMenuItemRecord::from(response));
    ZVMenuTree tree = *build(&records);
    std::stable_sort(tree.menuItems.begin(), tree.menuItems.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return tree;
}

ZVMenuSettingsZodod::ZVMenuSettingsZodod(std::shared_ptr<VizCommon::VizConfigWrapperType> featureToggle)
    : featureToggle_(std::move(featureToggle)) {}

bool ZVMenuSettingsZodod::isEnabled(const std::map<std::string, std::vector<std::string>>& remote,
                                    std::optional<std::string> userProfile, std::string_view countryCode) {
    if (!userProfile) return false;
    const auto profile = profileType::fromRawValue(*userProfile).value_or(ZVProfileType::ZK);
    const std::string profileText = lower(std::string(profileType::rawValue(profile)));
    std::map<std::string, std::vector<std::string>> lowered;
    for (const auto& [key, value] : remote) lowered[lower(key)] = value;
    if (lowered.empty()) return false;
    const auto entry = lowered.find(lower(std::string(countryCode)));
    if (entry == lowered.end()) return false;
    return std::any_of(entry->second.begin(), entry->second.end(),
                       [&](const std::string& code) { return lower(code) == profileText; });
}

bool ZVMenuSettingsZodod::isNewMenuEnabled() const {
    const auto stored = sdk::UserDefaults::standard().string(storedUserKey);
    const auto user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
    if (!user) return false;
    VizCommon::VizConfigWrapperType& toggle =
        featureToggle_ ? *featureToggle_ : static_cast<VizCommon::VizConfigWrapperType&>(VizCommon::VizConfigWrapper::shared());
    const auto remote =
        toggle.decodableValue<std::map<std::string, std::vector<std::string>>>(std::string(newMenuKey), {});
    return isEnabled(remote, user->userProfileString.value_or(""), countryType::code(countryType::current()));
}

}  // namespace Zadovov
