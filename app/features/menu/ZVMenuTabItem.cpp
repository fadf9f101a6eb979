// ZVMenuTabItem.cpp — stored menu entries as tabs.
#include "features/menu/ZVMenuTabItem.h"

#include <algorithm>

namespace Zadovov {

// Presents a stored menu item through the interface the tab containers read, asking the item
// afresh on each call, so a later change to it shows through. A null item is allowed: the texts
// fall back to empty or unknown values and nobody is admitted. The static functions work the other
// way, from a link's text to an option and from an option to a wrapped entry.
ZVMenuTabItem::ZVMenuTabItem(std::shared_ptr<ZVMenuItem> item) : item_(std::move(item)) {}

std::string ZVMenuTabItem::id() const { return item_ ? item_->id : std::string(); }

std::string ZVMenuTabItem::title() const { return item_ ? item_->title : std::string(); }

std::optional<std::string> ZVMenuTabItem::startingMenuId() const {
    return item_ ? item_->startingMenuId : std::nullopt;
}

std::string ZVMenuTabItem::optionRawText() const {
    return item_ ? storedOption::text(item_->optionType) : std::string(storedOption::unknown);
}

bool ZVMenuTabItem::isNativeOption() const { return item_ && item_->optionType.native().has_value(); }

std::vector<std::shared_ptr<ZVTabMenuItem>> ZVMenuTabItem::screens() const {
    std::vector<std::shared_ptr<ZVTabMenuItem>> children;
    if (!item_) return children;
    // Each call makes new wrappers, so compare children by `menuItem()` and not by wrapper
    // pointer.
    for (const auto& child : item_->screens)
        if (child) children.push_back(std::make_shared<ZVMenuTabItem>(child));
    return children;
}

bool ZVMenuTabItem::admits(std::optional<ZVProfileType> profile, std::string_view roleName) const {
    if (!item_) return false;
    // An entry without profile codes admits nobody.
    return std::any_of(item_->profileCodes.begin(), item_->profileCodes.end(),
                       [&](ZVRoleType role) { return roleType::matches(role, profile, roleName); });
}

ZVOptionType ZVMenuTabItem::option(const std::string& rawText, bool native, const std::string& url) {
    // Unrecognised native text becomes the unknown option and never falls through to a web page.
    if (native) {
        if (const auto option = nativeOption::fromRawValue(rawText)) return ZVOptionType::nativeOption(*option);
        return ZVOptionType::unknown();
    }
    if (const auto web = standardWebview::fromRawValue(rawText)) return ZVOptionType::standardWebview(*web, url);
    return ZVOptionType::genericWebview(url);
}

std::shared_ptr<ZVMenuTabItem> ZVMenuTabItem::stored(DatabaseMenuTreeRepository& repository, const ZVOptionType& option) {
    if (option.isUnknown() || !repository.hasMenu()) return nullptr;
    std::shared_ptr<ZVMenuTabItem> found;
    // `found` is returned straight after this call, so the completion has to run before it
    // returns.
    repository.findMenuItem(option, [&](Result<std::shared_ptr<ZVMenuItem>> result) {
        if (const auto* item = result.successValue(); item && *item) found = std::make_shared<ZVMenuTabItem>(*item);
    });
    return found;
}

}  // namespace Zadovov
