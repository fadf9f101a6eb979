// Gestures.h — tap, long-press, pan, swipe and pinch recognisers that tests fire by hand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/Geometry.h>

namespace sdk {

class View;
class GestureRecognizer;

class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
    virtual bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) { return false; }
};

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    using Action = std::function<void(GestureRecognizer&)>;

    explicit GestureRecognizer(Action action = nullptr);
    virtual ~GestureRecognizer() = default;

    void addTarget(Action action);
    void removeAllTargets() { actions_.clear(); }
    std::shared_ptr<View> view() const { return view_.lock(); }
    State state() const { return state_; }
    bool isEnabled = true;
    bool cancelsTouchesInView = true;
    bool delaysTouchesBegan = false;
    std::weak_ptr<GestureRecognizerDelegate> delegate;
    // Where the touch is, in the view's coordinates (set by `fire`).
    Point location() const { return location_; }
    int numberOfTouches() const { return 1; }

    // A test's stand-in for the user: moves to `state` and calls the actions. A recogniser that
    // is disabled, detached, or whose delegate refuses to begin does nothing. Returns whether the
    // actions ran.
    bool fire(State state = State::ended, Point location = {});

    // Kept by the view that owns the recogniser.
    void attach(const std::shared_ptr<View>& view) { view_ = view; }

private:
    std::vector<Action> actions_;
    std::weak_ptr<View> view_;
    State state_ = State::possible;
    Point location_;
};

class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;
};

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    double minimumPressDuration = 0.5;
    double allowableMovement = 10;
};

class PanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    Point translation() const { return translation_; }
    void setTranslation(Point t) { translation_ = t; }
    Point velocity() const { return velocity_; }
    void setVelocity(Point v) { velocity_ = v; }
    // Fires with a given translation and velocity (began, changed, ended in a test's journey).
    bool simulate(State state, Point translation, Point velocity = {});
    // The same with the finger at `location`, in the view's coordinates.
    bool simulate(State state, Point translation, Point velocity, Point location);

private:
    Point translation_;
    Point velocity_;
};

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    enum Direction : unsigned { right = 1, left = 2, up = 4, down = 8 };
    using GestureRecognizer::GestureRecognizer;
    unsigned direction = right;
};

class PinchGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    double scale = 1;
    double velocity = 0;
};

// Two fingers turning: `rotation` in radians since the last reset, clockwise positive.
class RotationGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    double rotation = 0;
    double velocity = 0;
};

}  // namespace sdk
