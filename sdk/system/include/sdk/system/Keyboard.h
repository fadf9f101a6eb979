// Keyboard.h — the on-screen keyboard: its frame, and the will/did show and hide notifications
// posted on the default notification centre.
//
// No keyboard is drawn: a test (or the run command) shows and hides it. Each change posts, on the
// calling (main) thread, the "will" notification and then the "did" one, with the begin and end
// frames (`sdk::Rect`, screen coordinates), the animation duration (`double`, seconds), the
// animation curve (`int`) and whether the keyboard belongs to this application (`bool`).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/TextInput.h>

namespace sdk {

class Keyboard {
public:
    static constexpr std::string_view willShowNotification = "KeyboardWillShowNotification";
    static constexpr std::string_view didShowNotification = "KeyboardDidShowNotification";
    static constexpr std::string_view willHideNotification = "KeyboardWillHideNotification";
    static constexpr std::string_view didHideNotification = "KeyboardDidHideNotification";
    static constexpr std::string_view willChangeFrameNotification = "KeyboardWillChangeFrameNotification";

    static constexpr std::string_view frameBeginUserInfoKey = "KeyboardFrameBeginUserInfoKey";
    static constexpr std::string_view frameEndUserInfoKey = "KeyboardFrameEndUserInfoKey";
    static constexpr std::string_view animationDurationUserInfoKey = "KeyboardAnimationDurationUserInfoKey";
    static constexpr std::string_view animationCurveUserInfoKey = "KeyboardAnimationCurveUserInfoKey";
    static constexpr std::string_view isLocalUserInfoKey = "KeyboardIsLocalUserInfoKey";

    static constexpr double defaultHeight = TextInputEditing::letterKeysHeight;
    static constexpr double numberPadHeight = TextInputEditing::padKeysHeight;   // the digit and phone pads
    static constexpr double defaultAnimationDuration = 0.25;
    static constexpr int defaultAnimationCurve = 7;

    static Keyboard& shared();

    // Shows the keyboard at the bottom of the main screen (or changes its height while shown).
    void show(double height = defaultHeight, double duration = defaultAnimationDuration);
    // Hides it; nothing is posted when it is not shown.
    void hide(double duration = defaultAnimationDuration);
    bool isVisible() const;
    // The frame on screen while shown; below the screen while hidden.
    Rect frame() const;
    // The kind of keys it shows: that of the input being edited while it follows text input (the
    // letters until one began), else what `setKeyboardType` said.
    KeyboardType keyboardType() const;
    void setKeyboardType(KeyboardType type);
    // The kind of its return key, followed the same way.
    ReturnKeyType returnKeyType() const;
    void setReturnKeyType(ReturnKeyType type);

    // While on, the keyboard follows text entry as the system's does: an input that begins
    // editing shows it at the height of its kind, or of the input views it shows in the keys'
    // place (posting again only when that height differs), and the last one that ends hides it. Off by default; the run command and tests turn it on.
    static void followTextInput(bool follow);
    static bool isFollowingTextInput();
    // The height of the keyboard of an input kind.
    static double height(KeyboardType type);

    // Reads of a keyboard notification's user info; nullopt when absent or of another type.
    static std::optional<Rect> endFrame(const Notification& notification);
    static std::optional<Rect> beginFrame(const Notification& notification);
    static std::optional<double> animationDuration(const Notification& notification);

    // Follows where the keys will stand on the default centre: `changed` hears the end frame each
    // time the keyboard will show or change its frame, and nothing when it will hide. The caller
    // keeps the tokens while it listens and removes them when it goes.
    static std::vector<NotificationCenter::ObserverToken> observeFrame(std::function<void(std::optional<Rect>)> changed);

private:
    Keyboard() = default;
};

}  // namespace sdk
