// ZVMenuTabItem.h — a stored menu entry as the tab containers read it: the entry that opens an
// option, and whether a person's role admits her to an entry's tab.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVMenuItem.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov {

class ZVMenuTabItem final : public ZVTabMenuItem {
public:
    explicit ZVMenuTabItem(std::shared_ptr<ZVMenuItem> item);

    std::string id() const override;
    std::string title() const override;
    std::optional<std::string> startingMenuId() const override;
    std::string optionRawText() const override;
    bool isNativeOption() const override;
    // Its children, each an entry of this kind.
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override;
    const ZVUser* user() const override { return item_ && item_->user ? &*item_->user : nullptr; }

    const std::shared_ptr<ZVMenuItem>& menuItem() const { return item_; }
    // Whether one of the entry's profile codes admits a person of `profile` whose role name is
    // `roleName`.
    bool admits(std::optional<ZVProfileType> profile, std::string_view roleName) const;

    // The option a link names by its raw text: a native option, a standard web view with the
    // link as its address, or any other page at that address.
    static ZVOptionType option(const std::string& rawText, bool native, const std::string& url);
    // The stored menu's first top-level entry that opens `option`, or a new entry of that option
    // alone; nothing when no menu is stored for the country.
    static std::shared_ptr<ZVMenuTabItem> stored(DatabaseMenuTreeRepository& repository, const ZVOptionType& option);

private:
    std::shared_ptr<ZVMenuItem> item_;
};

}  // namespace Zadovov
