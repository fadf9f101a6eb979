// ZVMenuCache.h — the cached menu as the screens read it: the stored copy of the stored
// country made into the menu tree and sorted, the item that opens an option, and how an
// option is written to and read back from a stored item.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/menu/ZVMenuItem.h"
#include "platform/graphql/clients/ZVResult.h"

namespace Zadovov {

namespace storedOption {
inline constexpr std::string_view webview = "webview";
inline constexpr std::string_view prismic = "prismic";
inline constexpr std::string_view unknown = "unknown";
// The text a stored item keeps for its option: the raw text of a native option or a known web
// page, "webview", "prismic" (also for a content page given whole) or "unknown".
std::string text(const ZVOptionType& option);
// The option of a stored item, from its id, stored text, address and page identifier.
ZVOptionType decode(std::string_view id, std::string_view type, const std::optional<std::string>& url,
                    const std::optional<std::string>& prismicId);
}  // namespace storedOption

// A built menu in the cache's form: its country's raw value (nothing for a menu without one) and
// every item with its type, its roles' raw values, the text of its option and its children.
ZVStoredMenu storedMenu(const ZVMenuTree& menu);
ZVStoredMenuItem storedMenuItem(const ZVMenuItem& item);
// A fetched menu as the cache keeps it: the menu the builder makes of it.
ZVStoredMenu storedForm(const ZVMenu& fetched);
// A kept menu read back: its country as stored (none when it names none), its items in the
// store's order. An item keeps the roles it names (none when it names none), its option is
// decoded from its stored text and its type is a separator only for "separator".
ZVMenuTree menuTree(const ZVStoredMenu& menu);
std::shared_ptr<ZVMenuItem> menuItem(const ZVStoredMenuItem& item);

// The screens' source of the menu tree.
class ZVMenuTreeRepository {
public:
    virtual ~ZVMenuTreeRepository() = default;
    virtual void getMenu(std::function<void(Result<ZVMenuTree>)> completion) = 0;
    virtual bool hasMenu() = 0;
};

// Over the client's per-country cache. Every read is synchronous: the completion runs before
// the call returns.
class DatabaseMenuTreeRepository final : public ZVMenuTreeRepository {
public:
    static constexpr std::string_view missingMenuKey = "login_conection_error.description";
    explicit DatabaseMenuTreeRepository(std::shared_ptr<ZVMenuStore> store);

    // The cached menu of the stored country, its top level and their children sorted by order;
    // the translated "login_conection_error.description" when none is cached.
    void getMenu(std::function<void(Result<ZVMenuTree>)> completion) override;
    bool hasMenu() override;
    // The first top-level item that opens `option`, or a new item for it; errors pass through.
    void findMenuItem(const ZVOptionType& option, std::function<void(Result<std::shared_ptr<ZVMenuItem>>)> completion);

    // Sorts the top level and each top-level item's children by order (stable).
    static void sort(ZVMenuTree& menu);

private:
    std::shared_ptr<ZVMenuStore> store_;
};

}  // namespace Zadovov
