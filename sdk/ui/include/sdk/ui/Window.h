// Window.h — the window: its root view controller, the key window and the animated root swap.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/View.h>

namespace sdk {

class ViewController;

class Window : public View {
public:
    // A window filling the main screen.
    Window();
    explicit Window(Rect frame);
    ~Window() override;

    std::shared_ptr<ViewController> rootViewController() const { return root_; }
    // Installs the root at once: the old root disappears, the new one appears (when visible).
    void setRootViewController(std::shared_ptr<ViewController> root);
    // Installs `root` and cross-fades a snapshot of the old screen out over `duration` seconds on
    // the shared clock; `completion` runs on the main queue after it.
    void transition(std::shared_ptr<ViewController> toRoot, double duration,
                    std::function<void(bool finished)> completion = nullptr);
    // The snapshot of the old screen while a root swap fades, else nullptr.
    std::shared_ptr<View> transitionSnapshot() const { return snapshot_.lock(); }

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const;
    bool isVisible() const { return visible_; }
    double windowLevel = 0;

    // Text input focus inside this window.
    std::shared_ptr<View> firstResponder() const;
    // The input views of the field being edited, where the keyboard would stand: the accessory
    // (a toolbar) over the input view (a picker), both across the window's bottom edge, over
    // every screen. Either may be null; `hideInputViews` takes them away. Returns the height
    // they take (0 when both are null).
    // `keysBelow`: the height of the phone's keys under an accessory shown alone, which stands
    // on them (counted in the height returned).
    double showInputViews(std::shared_ptr<View> accessory, std::shared_ptr<View> input, double keysBelow = 0);
    void hideInputViews();
    std::shared_ptr<View> inputViewsHost() const { return inputHost_; }
    // The part of the screen the system keyboard's keys cover while it is up (window
    // coordinates): its frame below the input views of the field being edited (an accessory
    // stands on the keys, an input view takes their place). Nothing while it is down, or where
    // input views fill it.
    std::optional<Rect> keysFrame() const;

    // The windows alive in the process, in creation order, and the key one.
    static std::vector<std::shared_ptr<Window>> allWindows();
    static std::shared_ptr<Window> keyWindow();

    // The top-most presented controller (or the root when nothing is presented).
    std::shared_ptr<ViewController> topViewController() const;

private:
    friend class View;
    friend class ViewController;
    bool isWindow() const override { return true; }
    void installRootView();

    std::shared_ptr<ViewController> root_;
    bool visible_ = false;
    std::weak_ptr<View> snapshot_;
    std::shared_ptr<View> inputHost_;
};

}  // namespace sdk
