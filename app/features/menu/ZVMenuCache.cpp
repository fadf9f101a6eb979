// ZVMenuCache.cpp — reading the cached menu for the screens.
#include "features/menu/ZVMenuCache.h"

#include <algorithm>

#include "platform/graphql/clients/GraphQLProtocol.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Native options and known web pages are written under their own raw text, but decode recognises
// those two by the item's id, not by this text. Only "webview" and "prismic" are read back from
// it.
std::string storedOption::text(const ZVOptionType& option) {
    if (const auto native = option.native()) return std::string(nativeOption::rawValue(*native));
    if (const auto web = option.standard()) return std::string(standardWebview::rawValue(*web));
    if (std::holds_alternative<ZVOptionType::GenericWebview>(option.value())) return std::string(webview);
    // Both content forms share one text, so a page given whole comes back from decode as a plain
    // prismic option made of the id and page identifier, without its content.
    if (std::holds_alternative<ZVOptionType::Prismic>(option.value()) ||
        std::holds_alternative<ZVOptionType::PrismicPage>(option.value()))
        return std::string(prismic);
    return std::string(unknown);
}

// The order of the tests sets the priority: an id that names a native option wins whatever the
// stored text says. For an id that names neither a native option nor a known page, "webview" with
// no address gives a generic web view with an empty address.
ZVOptionType storedOption::decode(std::string_view id, std::string_view type, const std::optional<std::string>& url,
                                  const std::optional<std::string>& prismicId) {
    if (const auto native = nativeOption::fromRawValue(id)) return ZVOptionType::nativeOption(*native);
    // A known page needs its address. Without one the id is passed over and the stored text
    // decides, so such an item ends as unknown unless that text is "webview" or "prismic".
    if (const auto web = standardWebview::fromRawValue(id); web && url) return ZVOptionType::standardWebview(*web, *url);
    if (type == webview) return ZVOptionType::genericWebview(url.value_or(""));
    if (type == prismic) return ZVOptionType::prismic(std::string(id), prismicId.value_or(""));
    return ZVOptionType::unknown();
}

// Works down through the children by calling itself, skipping null ones. A new field of the item
// must be written here and read in menuItem, or it is lost on the way through the cache;
// startingMenuId, for one, is not written.
ZVStoredMenuItem storedMenuItem(const ZVMenuItem& item) {
    ZVStoredMenuItem stored;
    stored.id = item.id;
    stored.title = item.title;
    stored.url = item.url;
    stored.isNew = item.isNew;
    stored.prismicId = item.prismicId;
    stored.order = item.order;
    stored.type = std::string(menuType::rawValue(item.menuType));
    for (const auto role : item.profileCodes) stored.roles.emplace_back(roleType::rawValue(role));
    for (const auto& screen : item.screens)
        if (screen) stored.screens.push_back(storedMenuItem(*screen));
    stored.infoPrismicPage = item.infoPrismicPage;
    stored.optionType = storedOption::text(item.optionType);
    return stored;
}

// Null items are skipped, and the items keep the menu's order; sorting happens on reading.
ZVStoredMenu storedMenu(const ZVMenuTree& menu) {
    ZVStoredMenu stored;
    if (menu.countryType) stored.country = std::string(countryType::rawValue(*menu.countryType));
    for (const auto& item : menu.menuItems)
        if (item) stored.menuItems.push_back(storedMenuItem(*item));
    return stored;
}

ZVStoredMenu storedForm(const ZVMenu& fetched) { return storedMenu(ZVMenuBuilder::build(fetched)); }

// The reverse of storedMenuItem, children included. A missing id, title or option text is read as
// empty, and the result is never null.
std::shared_ptr<ZVMenuItem> menuItem(const ZVStoredMenuItem& stored) {
    std::vector<ZVRoleType> roles;
    // A role text that no longer names a known role is dropped, and the item itself stays.
    for (const auto& text : stored.roles)
        if (const auto role = roleType::fromRawValue(text)) roles.push_back(*role);
    std::vector<std::shared_ptr<ZVMenuItem>> screens;
    for (const auto& screen : stored.screens)
        if (auto child = menuItem(screen)) screens.push_back(std::move(child));
    const std::string id = stored.id.value_or("");
    auto option = storedOption::decode(id, stored.optionType.value_or(""), stored.url, stored.prismicId);
    const auto type = stored.type == "separator" ? ZVMenuType::separator : ZVMenuType::button;
    return std::make_shared<ZVMenuItem>(id, stored.title.value_or(""), stored.isNew, stored.url, stored.prismicId, stored.order,
                                        std::move(roles), std::move(screens), std::move(option), type, stored.infoPrismicPage);
}

// A country text that names no known country leaves the country unset, the same as a menu stored
// without one.
ZVMenuTree menuTree(const ZVStoredMenu& stored) {
    ZVMenuTree menu;
    if (stored.country) menu.countryType = countryType::fromRawValue(*stored.country);
    for (const auto& item : stored.menuItems)
        if (auto read = menuItem(item)) menu.menuItems.push_back(std::move(read));
    return menu;
}

DatabaseMenuTreeRepository::DatabaseMenuTreeRepository(std::shared_ptr<ZVMenuStore> store) : store_(std::move(store)) {}

// Stable, so items with equal order keep their stored sequence: orders 2, 1, 1 become the two 1s
// as they stood, then the 2. The pointers are read without a null test; menuTree adds only
// non-null items, and any other caller must do the same. Levels below the children are not sorted.
void DatabaseMenuTreeRepository::sort(ZVMenuTree& menu) {
    const auto byOrder = [](const std::shared_ptr<ZVMenuItem>& a, const std::shared_ptr<ZVMenuItem>& b) {
        return a->order < b->order;
    };
    std::stable_sort(menu.menuItems.begin(), menu.menuItems.end(), byOrder);
    for (auto& item : menu.menuItems) std::stable_sort(item->screens.begin(), item->screens.end(), byOrder);
}

// The tree is built anew from the stored copy at each call, so a caller that changes its items
// does not change what the next caller gets. With no store the answer is the same error as for a
// country without a cached menu.
void DatabaseMenuTreeRepository::getMenu(std::function<void(Result<ZVMenuTree>)> completion) {
    std::optional<ZVStoredMenu> cached;
    if (store_) cached = store_->menu(GraphQLTexts::storedCountry());
    if (!completion) return;
    if (!cached) {
        completion(Result<ZVMenuTree>::error(localizedForStoredCountry(missingMenuKey)));
        return;
    }
    ZVMenuTree tree = menuTree(*cached);
    sort(tree);
    completion(Result<ZVMenuTree>::success(std::move(tree)));
}

// Tells only whether a copy exists for the stored country; one with no items counts as a menu.
bool DatabaseMenuTreeRepository::hasMenu() {
    return store_ && store_->menu(GraphQLTexts::storedCountry()).has_value();
}

// Children are not searched. When no top-level item matches, the result is still a success,
// holding a new item, so a caller cannot tell from it that the menu lacks the option.
void DatabaseMenuTreeRepository::findMenuItem(const ZVOptionType& option,
                                              std::function<void(Result<std::shared_ptr<ZVMenuItem>>)> completion) {
    if (!completion) return;
    // The lambda holds option and completion by reference. That works only because getMenu runs it
    // before returning; if getMenu ever answered later, it would have to capture copies.
    getMenu([&](Result<ZVMenuTree> result) {
        const auto* menu = result.successValue();
        if (!menu) {
            completion(Result<std::shared_ptr<ZVMenuItem>>::error(*result.errorMessage()));
            return;
        }
        for (const auto& item : menu->menuItems) {
            if (item->optionType == option) {
                completion(Result<std::shared_ptr<ZVMenuItem>>::success(item));
                return;
            }
        }
        completion(Result<std::shared_ptr<ZVMenuItem>>::success(ZVMenuItem::make(option)));
    });
}

}  // namespace Zadovov
