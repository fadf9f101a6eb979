// VizCoordinator.h — coordinators: show a screen by pushing, presenting or swapping the root.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace VizCommon {

// How a controller is shown.
class VizNavigationType {
public:
    enum class Kind { root, push, present };

    static VizNavigationType root(std::shared_ptr<sdk::Window> window) { return {Kind::root, std::move(window)}; }
    static VizNavigationType push() { return {Kind::push, nullptr}; }
    static VizNavigationType present() { return {Kind::present, nullptr}; }

    Kind kind() const { return kind_; }
    const std::shared_ptr<sdk::Window>& window() const { return window_; }

    // Equal when of the same kind, and for root over the same window object.
    bool operator==(const VizNavigationType& o) const {
        return kind_ == o.kind_ && (kind_ != Kind::root || window_ == o.window_);
    }

private:
    VizNavigationType(Kind k, std::shared_ptr<sdk::Window> w) : kind_(k), window_(std::move(w)) {}
    Kind kind_;
    std::shared_ptr<sdk::Window> window_;
};

// A coordinator owns a navigation controller and starts a flow.
class VizCoordinator {
public:
    // The cross-fade of a root swap, in seconds.
    static constexpr double rootTransitionDuration = 0.3;
    // The snapshot's scale at the end of a root swap.
    static constexpr double rootTransitionScale = 1.5;

    virtual ~VizCoordinator() = default;

    virtual std::shared_ptr<sdk::ViewController> currentViewController() const = 0;
    virtual void setCurrentViewController(std::shared_ptr<sdk::ViewController> controller) = 0;
    virtual std::shared_ptr<sdk::NavigationController> navigationController() const = 0;
    virtual void start() = 0;
    // By default dismisses the controller with the animation flag and no completion.
    virtual void dismiss(const std::shared_ptr<sdk::ViewController>& controller, bool animated);

    // Records the controller as current, then pushes, presents or swaps the window's root with
    // a 0.3-second cross-fade (the animation flag is not used for root).
    void show(const std::shared_ptr<sdk::ViewController>& controller, const VizNavigationType& type, bool animated);

private:
    void showRoot(const std::shared_ptr<sdk::ViewController>& controller, const std::shared_ptr<sdk::Window>& window);
};

// The root swap of `VizCoordinator::show` with `root`, for any caller that replaces a window's
// root: a snapshot of the window's contents (pending updates first) is laid on top of the new
// controller's view, the controller becomes the root, and over 0.3 seconds the snapshot fades to
// nothing while it grows to 1.5 times its size; it is taken away when that animation has
// finished (an interrupted one leaves it in place). False, with the root unchanged, when the
// window gives no snapshot.
inline constexpr std::string_view rootSwapSnapshotIdentifier = "rootSwapSnapshot";
inline constexpr std::string_view rootSwapAnimationKey = "rootSwap";
bool swapRootWithSnapshot(sdk::Window& window, const std::shared_ptr<sdk::ViewController>& controller);

}  // namespace VizCommon
