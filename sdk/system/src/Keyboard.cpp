// Keyboard.cpp — shows and hides the stand-in keyboard and posts its notifications.
#include <sdk/system/Keyboard.h>

#include <mutex>
#include <string>

#include <sdk/ui/Application.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// Holds the keyboard's visibility, height and key types per data root, and turns changes of
// visibility or height into notifications. show() and hide() work out the begin and end frames
// under the mutex and post them after releasing it. With followTextInput() on, the text editing
// side drives both through a listener. observeFrame() is the receiving end and reduces the
// notifications to a frame or nothing.
struct KeyboardState {
    std::mutex mutex;
    bool visible = false;
    double height = Keyboard::defaultHeight;
    KeyboardType type = KeyboardType::defaultType;
    ReturnKeyType returnKey = ReturnKeyType::defaultKey;
};

detail::DataRootScoped<KeyboardState>& scoped() {
    static auto* s = new detail::DataRootScoped<KeyboardState>();
    return *s;
}

// The frame stands on the bottom edge: on a screen 800 high, keys of 300 start at y = 500.
Rect shownFrame(double height) {
    auto screen = Screen::main().bounds();
    return Rect{0, screen.height() - height, screen.width(), height};
}
// Same size as the shown frame but just below the screen, so moving between the two is a purely
// vertical slide.
Rect hiddenFrame(double height) {
    auto screen = Screen::main().bounds();
    return Rect{0, screen.height(), screen.width(), height};
}

// The three notifications share one info and go out in a fixed order: frame change, will, did. The
// duration is only reported; nothing here waits for it before the did notification.
void postPair(std::string_view will, std::string_view did, Rect begin, Rect end, double duration) {
    UserInfo info{
        {std::string(Keyboard::frameBeginUserInfoKey), begin},
        {std::string(Keyboard::frameEndUserInfoKey), end},
        {std::string(Keyboard::animationDurationUserInfoKey), duration},
        {std::string(Keyboard::animationCurveUserInfoKey), Keyboard::defaultAnimationCurve},
        {std::string(Keyboard::isLocalUserInfoKey), true},
    };
    auto& center = NotificationCenter::defaultCenter();
    center.post(std::string(Keyboard::willChangeFrameNotification), nullptr, info);
    center.post(std::string(will), nullptr, info);
    center.post(std::string(did), nullptr, info);
}

}  // namespace

Keyboard& Keyboard::shared() {
    // The frame source is installed together with the single instance. It calls shared() itself,
    // so it must not run until this initialisation has finished.
    static auto* keyboard = [] {
        // The views' side reads where the keys stand (what a finger on them reaches) from here.
        TextInputEditing::setKeyboardFrameSource([]() -> std::optional<Rect> {
            auto& shown = Keyboard::shared();
            if (!shown.isVisible()) return std::nullopt;
            return shown.frame();
        });
        return new Keyboard();
    }();
    return *keyboard;
}

void Keyboard::show(double height, double duration) {
    auto s = scoped().get();
    Rect begin, end;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // The begin frame has to be taken before height is overwritten. On a screen 800 high,
        // going from 300 to 340 while visible gives y = 500 to y = 460; from hidden it gives y =
        // 800 to y = 460, already with the new height.
        begin = s->visible ? shownFrame(s->height) : hiddenFrame(height);
        s->visible = true;
        s->height = height;
        end = shownFrame(height);
    }
    // Posted without the lock, because an observer that asks isVisible() or frame() during the
    // post would otherwise block on the same mutex.
    postPair(willShowNotification, didShowNotification, begin, end, duration);
    // The input being edited stays in sight in its scroll view, now that the screen has made
    // room for the keys.
    if (auto window = Application::shared().keyWindow()) {
        if (auto responder = window->firstResponder()) keepVisibleInScrollView(*responder);
    }
}

void Keyboard::hide(double duration) {
    auto s = scoped().get();
    Rect begin, end;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Hiding a hidden keyboard posts nothing.
        if (!s->visible) return;
        s->visible = false;
        // The height is not reset, so frame() keeps reporting the last size, now below the screen.
        begin = shownFrame(s->height);
        end = hiddenFrame(s->height);
    }
    postPair(willHideNotification, didHideNotification, begin, end, duration);
}

bool Keyboard::isVisible() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->visible;
}

Rect Keyboard::frame() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->visible ? shownFrame(s->height) : hiddenFrame(s->height);
}

KeyboardType Keyboard::keyboardType() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->type;
}

void Keyboard::setKeyboardType(KeyboardType type) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->type = type;
}

ReturnKeyType Keyboard::returnKeyType() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->returnKey;
}

void Keyboard::setReturnKeyType(ReturnKeyType type) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->returnKey = type;
}

double Keyboard::height(KeyboardType type) { return TextInputEditing::keysHeight(type); }

void Keyboard::followTextInput(bool follow) {
    // Clearing the listener stops the following but leaves a visible keyboard as it is.
    if (!follow) {
        TextInputEditing::setListener(nullptr);
        return;
    }
    TextInputEditing::setListener([](bool editing, KeyboardType type, double inputViewsHeight, ReturnKeyType returnKey) {
        auto& keyboard = Keyboard::shared();
        if (!editing) return keyboard.hide();
        // Another kind of keys at the same height changes what is shown without a notification.
        keyboard.setKeyboardType(type);
        keyboard.setReturnKeyType(returnKey);
        // A positive height from the input's own views wins over the standard height for the key
        // type.
        const double wanted = inputViewsHeight > 0 ? inputViewsHeight : height(type);
        // Moving between two inputs with equally high keys ends here, so observers see no repeated
        // show. A different height goes through show() and is posted as a change from the old
        // frame.
        if (keyboard.isVisible() && keyboard.frame().size.height == wanted) return;
        keyboard.show(wanted);
    });
}

bool Keyboard::isFollowingTextInput() { return TextInputEditing::hasListener(); }

// One show() reaches the callback twice with the same end frame, through the frame change and the
// will-show notification. For hide() the frame change comes first with a frame below the screen,
// then the will-hide observer passes nothing, which is therefore the last word.
std::vector<NotificationCenter::ObserverToken> Keyboard::observeFrame(std::function<void(std::optional<Rect>)> changed) {
    auto& center = NotificationCenter::defaultCenter();
    std::vector<NotificationCenter::ObserverToken> tokens;
    for (const auto name : {willShowNotification, willChangeFrameNotification})
        tokens.push_back(center.addObserver(std::string(name), nullptr, nullptr, [changed](const Notification& n) {
            // A notification without an end frame is skipped, so it can't be mistaken for a hidden
            // keyboard.
            if (const auto frame = endFrame(n)) changed(frame);
        }));
    tokens.push_back(center.addObserver(std::string(willHideNotification), nullptr, nullptr,
                                        [changed](const Notification&) { changed(std::nullopt); }));
    return tokens;
}

std::optional<Rect> Keyboard::endFrame(const Notification& n) { return n.value<Rect>(std::string(frameEndUserInfoKey)); }
std::optional<Rect> Keyboard::beginFrame(const Notification& n) { return n.value<Rect>(std::string(frameBeginUserInfoKey)); }
std::optional<double> Keyboard::animationDuration(const Notification& n) {
    return n.value<double>(std::string(animationDurationUserInfoKey));
}

}  // namespace sdk
