// SizeTransition.h — what the system hands a keyboard's input view controller when the screen
// changes size (the phone turned): the new size and a coordinator of the transition, alongside
// whose animation the controller runs its own changes.
#pragma once

#include <functional>

#include <sdk/ui/Geometry.h>

namespace sdk {

class ViewControllerTransitionCoordinator {
public:
    virtual ~ViewControllerTransitionCoordinator() = default;
    // Queues `animation` (then `completion`) for the transition; false when it takes none.
    virtual bool animateAlongsideTransition(std::function<void()> animation, std::function<void()> completion) = 0;
};

// An input view controller that hears size changes; the keyboard's process tells the one it shows.
class SizeTransitionObserving {
public:
    virtual ~SizeTransitionObserving() = default;
    // The view is about to take `size`.
    virtual void viewWillTransition(Size size, ViewControllerTransitionCoordinator& coordinator) = 0;
};

}  // namespace sdk
