// BasketLinks.cpp — the two process-wide link stores.
#include "BasketLinks.h"

namespace VizShowcase {

BasketLinks::Store& BasketLinks::crossSell() {
    static Store store;
    return store;
}

BasketLinks::Store& BasketLinks::popover() {
    static Store store;
    return store;
}

}  // namespace VizShowcase
