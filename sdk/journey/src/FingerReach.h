// FingerReach.h — whether a finger could reach a view of a window: not under a presented screen
// (an alert or a sheet takes every touch below it), and, where the frames are set, not under
// the keys of the system keyboard while it is up (a touch there lands on a key), nor under
// another view drawn over it.
#pragma once

#include <memory>
#include <string>

namespace sdk {
class View;
class Window;
}  // namespace sdk

namespace sdk::journey {

struct FingerReach {
    bool reachable = true;
    std::string coveredBy;  // what lies over the view when it cannot be reached
};

// What the keyboard's keys are to the finger: over the views, or passed over (the text input
// being edited, which takes what the keys type without a touch of its own).
enum class Keys { cover, passedOver };

// What covers a view when the keys cover it.
inline constexpr const char* keysCoverName = "the keyboard's keys";

FingerReach fingerReach(const std::shared_ptr<Window>& window, const std::shared_ptr<View>& view, Keys keys = Keys::cover);

}  // namespace sdk::journey
