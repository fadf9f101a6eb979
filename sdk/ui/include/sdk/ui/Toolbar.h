// Toolbar.h — a bar of button items (above an input view, at the bottom of a screen).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/ViewController.h>

namespace sdk {

class Toolbar : public View {
public:
    Toolbar() { setFrame({0, 0, 320, 44}); }
    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
    // Each item becomes a button of the bar (its custom view, when it has one); flexible spaces
    // share what the buttons leave.
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    void layoutSubviews() override;
    std::optional<Color> barTintColor;
    Size sizeThatFits(Size size) const override { return {size.width > 0 ? size.width : 320, 44}; }
    // The first enabled item titled `title` runs its action, as a tap does.
    bool tapItem(const std::string& title) {
        for (const auto& item : items_) {
            if (item->title == title) return item->tap();
        }
        return false;
    }

private:
    std::vector<std::shared_ptr<BarButtonItem>> items_;
    std::vector<std::shared_ptr<View>> itemViews_;  // one per item; null for a space
};

}  // namespace sdk
