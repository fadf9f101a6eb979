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
    MenuBarButtonItem();
    ~MenuBarButtonItem();
    MenuBarButtonItem(const MenuBarButtonItem&) = delete;
    MenuBarButtonItem& operator=(const MenuBarButtonItem&) = delete;
    std::shared_ptr<Menu> menu;

    // The menu's button that `item` is, or nothing for a button of another kind.
    static MenuBarButtonItem* of(BarButtonItem* item);
};

// A pull-down menu shown over the screen, under the control that opened it: the menu's title, then
// one row an action (its title and image). Choosing a row closes the menu, then runs its action;
// a touch beside the menu closes it and runs nothing.
class MenuController : public ViewController {
public:
    // `anchor`: the opening control's frame in the window.
    MenuController(std::shared_ptr<Menu> menu, Rect anchor);
    const std::shared_ptr<Menu>& menu() const { return menu_; }
    // A finger on the row titled `title`: false when the menu has no such action.
    bool choose(const std::string& title);
    // A touch beside the menu.
    void close();

    void loadView() override;

private:
    std::shared_ptr<Menu> menu_;
    Rect anchor_;
    bool done_ = false;
};

// Opens `menu` under `source` over the top-most screen of the source's window. False when the
// source stands in no window with a screen, or the menu has no action.
bool presentMenu(const std::shared_ptr<Menu>& menu, const std::shared_ptr<View>& source);

}  // namespace sdk
