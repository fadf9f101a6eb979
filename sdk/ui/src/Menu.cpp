// Menu.cpp — the pull-down menu a bar button or a control opens, as a screen over the others.
#include <sdk/ui/Menu.h>

#include <algorithm>
#include <mutex>
#include <set>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace menu_controller {
namespace {
constexpr double kWidth = 250, kRowHeight = 44, kTitleHeight = 32, kMargin = 8;
}  // namespace
}  // namespace menu_controller

namespace menu_controller {
namespace {
// The menu buttons alive: a bar's button asks whether its item is one (bar items have no
// run-time type of their own). Never destroyed: a button kept by a screen that outlives the
// process's static objects still takes itself out when it goes.
std::mutex& itemsMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::set<const BarButtonItem*>& items() {
    static auto* all = new std::set<const BarButtonItem*>;
    return *all;
}
}  // namespace
}  // namespace menu_controller

MenuBarButtonItem::MenuBarButtonItem() {
    std::lock_guard lock(menu_controller::itemsMutex());
    menu_controller::items().insert(this);
}

MenuBarButtonItem::~MenuBarButtonItem() {
    std::lock_guard lock(menu_controller::itemsMutex());
    menu_controller::items().erase(this);
}

MenuBarButtonItem* MenuBarButtonItem::of(BarButtonItem* item) {
    std::lock_guard lock(menu_controller::itemsMutex());
    return item && menu_controller::items().count(item) ? static_cast<MenuBarButtonItem*>(item) : nullptr;
}

MenuController::MenuController(std::shared_ptr<Menu> menu, Rect anchor) : menu_(std::move(menu)), anchor_(anchor) {
    modalPresentationStyle = ModalPresentationStyle::overFullScreen;
}

void MenuController::loadView() {
    using namespace menu_controller;
    const Rect screen = Screen::main().bounds();
    setView(std::make_shared<View>(screen));
    std::weak_ptr<MenuController> weak = std::static_pointer_cast<MenuController>(shared_from_this());
    // Beside the menu: a touch anywhere closes it.
    auto outside = Button::make(Button::Type::custom);
    outside->setFrame(screen);
    outside->accessibilityIdentifier = "menu.outside";
    outside->addAction([weak](Control&) {
        if (auto self = weak.lock()) self->close();
    }, ControlEvent::touchUpInside);
    view()->addSubview(outside);
    const auto actions = menu_ ? flattenedActions(*menu_) : std::vector<const MenuElement*>{};
    const bool titled = menu_ && !menu_->title.empty();
    const double height = (titled ? kTitleHeight : 0) + kRowHeight * static_cast<double>(actions.size());
    // Under the control, its trailing edge on the control's, inside the screen.
    const double x = std::clamp(anchor_.maxX() - kWidth, kMargin, std::max(kMargin, screen.width() - kWidth - kMargin));
    double y = anchor_.maxY() + 4;
    if (y + height > screen.height() - kMargin) y = std::max(kMargin, anchor_.y() - 4 - height);
    auto panel = std::make_shared<View>(Rect{x, y, kWidth, height});
    panel->setBackgroundColor(Color::white(0.98));
    panel->layer()->cornerRadius = 12;
    panel->setShadow(Color::black(), 0.25, Size{0, 4}, 16);
    panel->accessibilityIdentifier = "menu";
    double top = 0;
    if (titled) {
        auto title = std::make_shared<Label>(Rect{16, 0, kWidth - 32, kTitleHeight});
        title->setText(menu_->title);
        title->font = Font::systemFont(13);
        title->textColor = Color::rgb255(60, 60, 67).withAlphaComponent(0.6);
        title->textAlignment = TextAlignment::center;
        panel->addSubview(title);
        top = kTitleHeight;
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (top > 0) {
            auto rule = std::make_shared<View>(Rect{0, top, kWidth, 0.5});
            rule->setBackgroundColor(Color::rgb255(60, 60, 67).withAlphaComponent(0.29));
            panel->addSubview(rule);
        }
        auto row = Button::make(Button::Type::custom);
        row->setFrame(Rect{0, top, kWidth, kRowHeight});
        row->setTitle(actions[i]->title);
        row->setTitleColor(Color::label());
        if (actions[i]->image) row->setImage(actions[i]->image);
        else if (actions[i]->systemImageName) row->setImage(Image::named(*actions[i]->systemImageName));
        row->accessibilityIdentifier = "menu.action." + std::to_string(i);
        const std::string title = actions[i]->title;
        row->addAction([weak, title](Control&) {
            if (auto self = weak.lock()) self->choose(title);
        }, ControlEvent::touchUpInside);
        panel->addSubview(row);
        top += kRowHeight;
    }
    view()->addSubview(panel);
}

bool MenuController::choose(const std::string& title) {
    if (done_ || !menu_) return false;
    for (const auto* action : flattenedActions(*menu_)) {
        if (action->title != title || !action->handler) continue;
        done_ = true;
        // The menu goes first; what the action opens is presented by the screen under it.
        auto handler = action->handler;
        auto keep = shared_from_this();
        dismiss(false, [handler] { handler(); });
        return true;
    }
    return false;
}

void MenuController::close() {
    if (done_) return;
    done_ = true;
    auto keep = shared_from_this();
    dismiss(false);
}

bool presentMenu(const std::shared_ptr<Menu>& menu, const std::shared_ptr<View>& source) {
    if (!menu || !source || flattenedActions(*menu).empty()) return false;
    auto window = source->window();
    if (!window) return false;
    auto top = window->topViewController();
    if (!top) return false;
    const Rect anchor = source->convert(source->bounds(), window);
    top->present(std::make_shared<MenuController>(menu, anchor), true);
    return true;
}

}  // namespace sdk
