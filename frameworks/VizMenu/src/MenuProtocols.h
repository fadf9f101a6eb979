// MenuProtocols.h — how the container and the inner menu screens talk, the id filters and the
// shortcut groups built from a loaded menu.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <VizMenu/VizMenu.h>
#include <VizShortcuts/ShortcutModels.h>

namespace VizMenu {

class ZorudedeNetworkResponseDelegate {
public:
    virtual ~ZorudedeNetworkResponseDelegate() = default;
    virtual void setZorudedeLoadingVisible(bool visible) = 0;
    virtual void showZorudedeError() = 0;
};

class VizMenuActionProtocol {
public:
    virtual ~VizMenuActionProtocol() = default;
    virtual void setProfile(const VizMenuUserInfo& profile) = 0;
    virtual void loadItems() = 0;
};

class VizMenuZorudedeActionProtocol : public VizMenuActionProtocol {
public:
    virtual void reloadProfile(const VizMenuProfileInfo& profileInfo) = 0;
    virtual void reloadShortCuts(const VizMenuShortcutsInfo& shortcutsInfo) = 0;
};

class VizMenuViewControllerProtocol {
public:
    virtual ~VizMenuViewControllerProtocol() = default;
    virtual std::shared_ptr<ZorudedeNetworkResponseDelegate> zorudedeNetworkResponseDelegate() const = 0;
    virtual void setZorudedeNetworkResponseDelegate(std::weak_ptr<ZorudedeNetworkResponseDelegate> delegate) = 0;
};

class VizMenuItemViewModelDelegate {
public:
    virtual ~VizMenuItemViewModelDelegate() = default;
    virtual void didSelectMenuItem(const VizMenuInfo& item) = 0;
};

// Allow list: an entry passes when its id is listed, or when it is a url entry without
// params; a dropped entry takes its children with it. Children are filtered the same way.
std::vector<VizMenuItem> filterEqualFrom(const std::vector<VizMenuItem>& items, const std::set<std::string>& ids);
// Deny list: a listed entry is dropped with its children.
std::vector<VizMenuItem> filterDifferentFrom(const std::vector<VizMenuItem>& items, const std::set<std::string>& ids);
using ItemFilter = std::vector<VizMenuItem> (*)(const std::vector<VizMenuItem>&, const std::set<std::string>&);
// Each group's entries through the filter; groups left empty are dropped.
std::vector<VizMenuGroupItem> filterGroups(const std::vector<VizMenuGroupItem>& groups, const std::set<std::string>& ids,
                                           ItemFilter filterFunction);

// The glyph of an icon name, or the empty text when the icon set has no such icon.
std::string glyphOrEmpty(const std::string& iconId);
VizShortcuts::ShortcutModel shortcutOf(const VizMenuItem& item);

}  // namespace VizMenu
