// Keyboard.h — the on-screen keyboard: shown when a text input becomes the first responder and
// hidden when the last one resigns, announced on the default notification centre with its frame
// and animation duration. Tests may show and hide it themselves.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include <sdk/ui/Geometry.h>

namespace sdk {

class View;
enum class KeyboardType;

class Keyboard {
public:
    // Notification names posted on the default centre; the sender is null.
    static constexpr std::string_view willShowNotification = "UIKeyboardWillShowNotification";
    static constexpr std::string_view didShowNotification = "UIKeyboardDidShowNotification";
    static constexpr std::string_view willHideNotification = "UIKeyboardWillHideNotification";
    static constexpr std::string_view didHideNotification = "UIKeyboardDidHideNotification";
    // User-info keys: the frames are `sdk::Rect` in screen points, the duration a `double` in seconds.
    static constexpr std::string_view frameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
    static constexpr std::string_view frameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
    static constexpr std::string_view animationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

    static constexpr double defaultHeight = 291;     // letters with the suggestion bar
    static constexpr double numberPadHeight = 216;   // the digit pads
    static constexpr double animationDuration = 0.25;

    static Keyboard& shared();

    // The keyboard's height for a kind of input.
    static double height(KeyboardType type);

    // Shows the keyboard rising from the bottom of the main screen, as the system does; a keyboard
    // already shown with another height posts the change as a new will-show.
    void show(double height = defaultHeight, double duration = animationDuration);
    // Hides it; nothing is posted when it is not shown.
    void hide(double duration = animationDuration);

    bool isVisible() const;
    // The frame while shown: the bottom of the main screen; an empty rectangle when hidden.
    Rect frame() const;

    // Text inputs report their editing here. An input that starts editing shows the keyboard for
    // its kind; the last one that ends hides it.
    void inputDidBeginEditing(const std::shared_ptr<View>& input, KeyboardType type);
    void inputDidEndEditing(const View& input);

    // While one of these lives, focus is moving from one input to another: the resignation of
    // the old one hides nothing. When it ends without a new input editing, the keyboard hides.
    class FocusChange {
    public:
        FocusChange();
        ~FocusChange();
        FocusChange(const FocusChange&) = delete;
        FocusChange& operator=(const FocusChange&) = delete;
    };

    void resetForTesting();

private:
    Rect frameFor(double height) const;
    void post(std::string_view name, Rect begin, Rect end, double duration);

    mutable std::mutex mutex_;
    bool visible_ = false;
    double height_ = 0;
    std::weak_ptr<View> input_;   // the input that is editing, if any
    bool editing_ = false;        // an input is editing (the keyboard belongs to it)
    int focusChanges_ = 0;
    bool hidePending_ = false;    // an input ended editing while focus was moving
};

}  // namespace sdk
