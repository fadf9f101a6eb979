// FingerReach.h — whether a finger could reach a view of a window: not under a presented screen
// (an alert or a sheet takes every touch below it), and, where the frames are set, not under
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

FingerReach fingerReach(const std::shared_ptr<Window>& window, const std::shared_ptr<View>& view);

}  // namespace sdk::journey
