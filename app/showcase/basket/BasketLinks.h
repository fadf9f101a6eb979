// BasketLinks.h — where the basket leaves the showcase a category to open once it is in front
// again: the cross-sell link of a brand block and the see-offers button of a score popover.
#pragma once

#include <functional>
#include <string>

#include "Models/Context.h"

namespace VizShowcase {

struct BasketLinks {
    using Store = std::function<void(const std::string& category, Context context)>;
    // Set by the showcase's entry; nothing is stored while unset.
    static Store& crossSell();
    static Store& popover();
};

}  // namespace VizShowcase
