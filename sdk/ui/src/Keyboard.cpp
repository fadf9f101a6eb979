// Keyboard.cpp — the on-screen keyboard and its notifications.
#include <sdk/ui/Keyboard.h>

#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

namespace sdk {

// Keeps the one record of whether the on-screen keyboard is up, how high it is and which input it
// serves, and tells observers of changes through notifications. An input reports the start and end
// of its editing; the start leads to show() and the end to hide(), unless a live FocusChange
// postpones the hiding until focus has settled. State is read and changed under mutex_, while
// notifications go out after the lock is released, so an observer can ask the keyboard for its
// frame without blocking on that lock.
Keyboard& Keyboard::shared() {
    static Keyboard keyboard;
    return keyboard;
}

double Keyboard::height(KeyboardType type) {
    switch (type) {
        case KeyboardType::numberPad:
        case KeyboardType::phonePad:
        case KeyboardType::decimalPad:
        case KeyboardType::asciiCapableNumberPad:
            return numberPadHeight;
        default:
            return defaultHeight;
    }
}

// Takes no lock, because show(), hide() and frame() call it while they hold mutex_. The rectangle
// spans the screen's width and ends at its bottom edge.
Rect Keyboard::frameFor(double height) const {
    const Rect screen = Screen::main().bounds();
    return Rect{Point{0, screen.size.height - height}, Size{screen.size.width, height}};
}

void Keyboard::post(std::string_view name, Rect begin, Rect end, double duration) {
    UserInfo info;
    info[std::string(frameBeginUserInfoKey)] = begin;
    info[std::string(frameEndUserInfoKey)] = end;
    info[std::string(animationDurationUserInfoKey)] = duration;
    NotificationCenter::defaultCenter().post(std::string(name), nullptr, std::move(info));
}

void Keyboard::show(double height, double duration) {
    Rect begin;
    Rect end;
    {
        std::lock_guard lock(mutex_);
        // A repeated call with the same height posts nothing, so moving between inputs of equal
        // keyboard height stays silent.
        if (visible_ && height_ == height) return;
        const Rect screen = Screen::main().bounds();
        // From below the screen, or from its former height when it only changes size.
        begin = visible_ ? frameFor(height_) : Rect{Point{0, screen.size.height}, Size{screen.size.width, height}};
        end = frameFor(height);
        visible_ = true;
        height_ = height;
    }
    post(willShowNotification, begin, end, duration);
    post(didShowNotification, begin, end, duration);
}

void Keyboard::hide(double duration) {
    Rect begin;
    Rect end;
    {
        std::lock_guard lock(mutex_);
        if (!visible_) return;
        // The frame is computed before height_ is cleared below; the end frame has the same size,
        // moved just under the screen.
        begin = frameFor(height_);
        const Rect screen = Screen::main().bounds();
        end = Rect{Point{0, screen.size.height}, Size{screen.size.width, height_}};
        visible_ = false;
        height_ = 0;
        editing_ = false;
        input_.reset();
    }
    post(willHideNotification, begin, end, duration);
    post(didHideNotification, begin, end, duration);
}

bool Keyboard::isVisible() const {
    std::lock_guard lock(mutex_);
    return visible_;
}

Rect Keyboard::frame() const {
    std::lock_guard lock(mutex_);
    return visible_ ? frameFor(height_) : Rect{};
}

void Keyboard::inputDidBeginEditing(const std::shared_ptr<View>& input, KeyboardType type) {
    {
        std::lock_guard lock(mutex_);
        // A keyboard left behind by an input that is gone (its screen was freed while editing)
        // is not the one this input brings up.
        if (visible_ && editing_ && input_.expired()) {
            visible_ = false;
            height_ = 0;
        }
        // Set before show(), so that the old input's late end of editing finds another input here
        // and leaves the keyboard up.
        input_ = input;
        editing_ = true;
    }
    show(height(type));
}

void Keyboard::inputDidEndEditing(const View& input) {
    {
        std::lock_guard lock(mutex_);
        auto current = input_.lock();
        // An input_ that has expired does not count as another input, so the call goes on to clear
        // it.
        if (current && current.get() != &input) return;  // another input already took over
        input_.reset();
        editing_ = false;
        if (focusChanges_ > 0) {                        // the next input decides
            hidePending_ = true;
            return;
        }
    }
    hide();
}

Keyboard::FocusChange::FocusChange() {
    auto& keyboard = Keyboard::shared();
    std::lock_guard lock(keyboard.mutex_);
    ++keyboard.focusChanges_;
}

Keyboard::FocusChange::~FocusChange() {
    auto& keyboard = Keyboard::shared();
    bool hide = false;
    {
        std::lock_guard lock(keyboard.mutex_);
        if (--keyboard.focusChanges_ == 0 && keyboard.hidePending_) {
            keyboard.hidePending_ = false;
            // If A ended and B began within the change, editing_ is true again and the keyboard
            // stays; if nothing began, it hides now.
            hide = keyboard.visible_ && !keyboard.editing_;
        }
    }
    if (hide) keyboard.hide();
}

void Keyboard::resetForTesting() {
    std::lock_guard lock(mutex_);
    visible_ = false;
    height_ = 0;
    input_.reset();
    editing_ = false;
    focusChanges_ = 0;
    hidePending_ = false;
}

}  // namespace sdk
