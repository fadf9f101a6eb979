// InputModeList.cpp — the system's list of keyboards over the globe key.
#include <sdk/keyboardhost/InputModeList.h>

#include <algorithm>

#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Window.h>

namespace sdk {

// Builds the list of keyboards and opens or closes it over the key that was touched. Whether a
// list is open is not stored anywhere: it is read from the window's subviews, so adding and
// removing the view is the whole state. A touch-up inside toggles the list, and a picked row runs
// the callback, which closes the list before it asks the host to switch.
std::shared_ptr<InputModeListView> InputModeListView::make(const std::vector<std::string>& keyboards, const std::string& current,
                                                           std::function<void(const std::string&)> picked) {
    auto list = std::make_shared<InputModeListView>();
    list->accessibilityIdentifier = std::string(identifier);
    list->setBackgroundColor(Color::rgb255(248, 248, 250));
    list->setCornerRadius(10);
    list->setBorder(1, Color::rgb255(199, 199, 204));
    list->layer()->masksToBounds = true;
    list->setFrame({0, 0, width, rowHeight * static_cast<double>(keyboards.size())});
    // The rows share one callable, while each captures its own copy of the name, because the
    // reference into `keyboards` may not outlive this call.
    auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(picked));
    for (std::size_t i = 0; i < keyboards.size(); ++i) {
        const auto& name = keyboards[i];
        auto row = Button::make(Button::Type::custom);
        row->accessibilityIdentifier = std::string(rowIdentifierPrefix) + std::to_string(i);
        row->setTitle(name == current ? name + "  \u2713" : name);
        row->setTitleColor(Color::label());
        row->titleLabel()->font = Font::systemFont(16);
        row->contentEdgeInsets = EdgeInsets{0, 16, 0, 16};
        row->setFrame({0, rowHeight * static_cast<double>(i), width, rowHeight});
        // A rule separates neighbouring rows, so the last row gets none.
        if (i + 1 < keyboards.size()) {
            auto rule = std::make_shared<View>(Rect{16, rowHeight - 0.5, width - 16, 0.5});
            rule->setBackgroundColor(Color::rgb255(199, 199, 204));
            rule->isUserInteractionEnabled = false;
            row->addSubview(rule);
        }
        row->addAction([shared, name](Control&) {
            if (*shared) (*shared)(name);
        }, ControlEvent::touchUpInside);
        list->addSubview(row);
        list->rows_.push_back(row);
    }
    return list;
}

namespace {
// Looks at direct subviews only, so the list must be added to the window itself to be found.
std::shared_ptr<InputModeListView> shownList(Window& window) {
    for (const auto& view : window.subviews())
        if (auto list = std::dynamic_pointer_cast<InputModeListView>(view)) return list;
    return nullptr;
}
}  // namespace

std::shared_ptr<InputModeListView> handleInputModeList(KeyboardHostContext& host, const std::shared_ptr<View>& from,
                                                       ControlEvent event) {
    auto window = from ? from->window() : nullptr;
    if (!window) return nullptr;
    auto shown = shownList(*window);
    if (!intersects(event, ControlEvent::touchUpInside)) return shown;
    if (shown) {
        shown->removeFromSuperview();
        return nullptr;
    }
    const auto& keyboards = systemKeyboards();
    // Held weakly because the window owns the list and, through its rows, this callback; a strong
    // pointer would form a cycle. The host is held as a plain pointer and must outlive the list.
    std::weak_ptr<Window> weakWindow = window;
    KeyboardHostContext* context = &host;
    // The last system keyboard is treated as the one in use, so the system's list must not be
    // empty.
    auto list = InputModeListView::make(keyboards, keyboards.back(), [weakWindow, context](const std::string& keyboard) {
        auto w = weakWindow.lock();
        if (!w) return;
        if (auto open = shownList(*w)) open->removeFromSuperview();
        // Picking the keyboard already in use just closes the list.
        if (keyboard != systemKeyboards().back()) context->switchInputMode(keyboard);
    });
    // Over the key: its bottom edge on the key's top, from the key's leading edge, inside the window.
    const Rect key = from->convert(from->bounds(), window);
    Rect frame = list->frame();
    // The inner maximum keeps the upper bound from falling below 8, as std::clamp requires. In a
    // window 390 wide the limit is 390 - 240 - 8 = 142, so a key at 300 puts the list at 142.
    const double x = std::clamp(key.minX(), 8.0, std::max(8.0, window->bounds().width() - frame.width() - 8));
    // Leaves a gap of 6 above the key; when the list is too tall for that, it stops 8 from the
    // window's top and may cover the key.
    const double y = std::max(8.0, key.minY() - 6 - frame.height());
    list->setFrame({x, y, frame.width(), frame.height()});
    window->addSubview(list);
    return list;
}

}  // namespace sdk
