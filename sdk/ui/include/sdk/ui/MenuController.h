// MenuController.h — the shared edit menu (cut, copy, paste ...) shown over a view; tests read
// whether it shows, where, and which commands its target offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/View.h>

namespace sdk {

class MenuController {
public:
    static MenuController& shared() {
        static MenuController menu;
        return menu;
    }
    bool isMenuVisible() const { return visible_; }
    // Shows the menu pointing at `rect` of `view`.
    void showMenu(const std::shared_ptr<View>& view, Rect rect, bool /*animated*/ = true) {
        target_ = view;
        rect_ = rect;
        visible_ = true;
    }
    void hideMenu(bool /*animated*/ = true) { visible_ = false; }
    std::shared_ptr<View> targetView() const { return target_.lock(); }
    Rect targetRect() const { return rect_; }

private:
    bool visible_ = false;
    std::weak_ptr<View> target_;
    Rect rect_;
};

}  // namespace sdk
