// Menu.h — menus of actions: a control's context menu and a bar button's pull-down menu.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/ViewController.h>

namespace sdk {

struct MenuElement;

// A titled list of actions and submenus; an inline menu shows its children in place, set apart.
struct Menu {
    std::string title;
    bool displayInline = false;
    std::vector<MenuElement> children;
};

// One entry: an action (title, image, handler) or a submenu.
struct MenuElement {
    std::string title;
    std::optional<std::string> systemImageName;
    std::optional<Image> image;
    std::function<void()> handler;
    std::shared_ptr<Menu> submenu;

    static MenuElement action(std::string title, std::optional<std::string> systemImageName,
                              std::function<void()> handler) {
        return {std::move(title), std::move(systemImageName), std::nullopt, std::move(handler), nullptr};
    }
    static MenuElement menu(std::shared_ptr<Menu> submenu) { return {{}, std::nullopt, std::nullopt, nullptr, std::move(submenu)}; }

    // What choosing the entry does: runs the action; false for a submenu or no handler.
    bool choose() const {
        if (!handler) return false;
        handler();
        return true;
    }
};

// The actions of a menu in display order, through inline and nested submenus.
inline std::vector<const MenuElement*> flattenedActions(const Menu& menu) {
    std::vector<const MenuElement*> out;
    for (const auto& child : menu.children) {
        if (child.submenu) {
            for (auto* inner : flattenedActions(*child.submenu)) out.push_back(inner);
        } else {
            out.push_back(&child);
        }
    }
    return out;
}

// A bar button that opens a menu when touched (it has no action of its own).
class MenuBarButtonItem : public BarButtonItem {
public:
    std::shared_ptr<Menu> menu;
};

}  // namespace sdk
