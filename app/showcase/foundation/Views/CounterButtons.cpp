// CounterButtons.cpp — the names of a counter's inner views.
#include "Views/CounterButtons.h"

#include <string>

#include <sdk/ui/Containers.h>

namespace VizShowcase {

// Goes two levels down: the counter's direct subviews are filtered to stack views, and numbering
// restarts in each, so two rows would both begin with "counterButton - 0".
void identifyCounterButtons(sdk::View& counter) {
    for (const auto& sub : counter.subviews()) {
        if (!std::dynamic_pointer_cast<sdk::StackView>(sub)) continue;
        std::size_t position = 0;
        for (const auto& view : sub->subviews()) {
            view->isAccessibilityElement = true;
            view->accessibilityIdentifier = std::string(counterButtonPrefix) + std::to_string(position++);
        }
    }
}

}  // namespace VizShowcase
