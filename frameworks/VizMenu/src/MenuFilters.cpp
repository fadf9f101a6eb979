// MenuFilters.cpp — the application's id filters and the shortcuts made from entries.
#include "MenuProtocols.h"

#include <VizDS/VizDS.h>

namespace VizMenu {

// With ids {"a"}, an entry "b" of type url without params passes, while a default_ entry "c" is
// dropped even if one of its children is "a". An empty set does not mean "allow all": only url
// entries without params are left.
std::vector<VizMenuItem> filterEqualFrom(const std::vector<VizMenuItem>& items, const std::set<std::string>& ids) {
    std::vector<VizMenuItem> out;
    for (const auto& item : items) {
        const bool passes = ids.count(item.id) > 0 || (item.params.empty() && item.type == VizMenuItemType::url);
        if (!passes) continue;
        VizMenuItem copy = item;
        // The children are replaced in the copy, at every depth, so the caller's entries stay
        // unchanged.
        copy.subItems = filterEqualFrom(item.subItems, ids);
        out.push_back(std::move(copy));
    }
    return out;
}

std::vector<VizMenuItem> filterDifferentFrom(const std::vector<VizMenuItem>& items, const std::set<std::string>& ids) {
    std::vector<VizMenuItem> out;
    for (const auto& item : items) {
        // An empty set drops nothing, the opposite of the allow list.
        if (ids.count(item.id) > 0) continue;
        VizMenuItem copy = item;
        copy.subItems = filterDifferentFrom(item.subItems, ids);
        out.push_back(std::move(copy));
    }
    return out;
}

std::vector<VizMenuGroupItem> filterGroups(const std::vector<VizMenuGroupItem>& groups, const std::set<std::string>& ids,
                                           ItemFilter filterFunction) {
    std::vector<VizMenuGroupItem> out;
    for (const auto& group : groups) {
        // Id, label and order are kept. A group of "x" and "y" filtered against a deny list with
        // both ids disappears together with its heading.
        VizMenuGroupItem filtered{group.id, group.label, filterFunction(group.menus, ids)};
        if (!filtered.menus.empty()) out.push_back(std::move(filtered));
    }
    return out;
}

std::string glyphOrEmpty(const std::string& iconId) {
    auto icon = VizDSIcons::icon(iconId);
    return icon ? VizDSIcons::getIcon(*icon) : std::string();
}

// Children and contentUrl are not carried over; the id is what ties the shortcut to its entry.
VizShortcuts::ShortcutModel shortcutOf(const VizMenuItem& item) {
    return VizShortcuts::ShortcutModel(item.id, item.label, glyphOrEmpty(item.iconId), item.disabled);
}

}  // namespace VizMenu
