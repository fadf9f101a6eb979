// Gestures.cpp — firing recognisers by hand.
#include <sdk/ui/Gestures.h>

#include <sdk/ui/View.h>

namespace sdk {

// Holds a recogniser's actions and runs them when fire is called with a state, standing in for
// real touches. The pan variant stores translation and velocity first, so its actions can read
// them while they run.
GestureRecognizer::GestureRecognizer(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void GestureRecognizer::addTarget(Action action) {
    if (action) actions_.push_back(std::move(action));
}

bool GestureRecognizer::fire(State state, Point location) {
    auto v = view();
    if (!isEnabled || !v || !v->isUserInteractionEnabled) return false;
    if (state == State::began || state == State::ended) {
        // The delegate is asked once, as a gesture starts. In began, changed, ended only began
        // asks; a lone ended, as a tap sends, asks too.
        if (state_ != State::began && state_ != State::changed) {
            if (auto d = delegate.lock(); d && !d->gestureRecognizerShouldBegin(*this)) {
                state_ = State::failed;
                return false;
            }
        }
    }
    state_ = state;
    location_ = location;
    // An action may drop the last outside reference or add another target, so the object is kept
    // alive and a copy of the list is run. The recogniser must be owned by a shared_ptr.
    auto self = shared_from_this();
    auto actions = actions_;
    for (const auto& a : actions) a(*this);
    if (state == State::ended || state == State::cancelled || state == State::failed) state_ = State::possible;
    return true;
}

bool PanGestureRecognizer::simulate(State state, Point translation, Point velocity) {
    translation_ = translation;
    velocity_ = velocity;
    return fire(state, translation);
}

bool PanGestureRecognizer::simulate(State state, Point translation, Point velocity, Point location) {
    translation_ = translation;
    velocity_ = velocity;
    return fire(state, location);
}

}  // namespace sdk
