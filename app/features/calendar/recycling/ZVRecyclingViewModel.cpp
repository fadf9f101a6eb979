// ZVRecyclingViewModel.cpp — the maps search for recycling centres, or the maps store page.
#include "features/calendar/recycling/ZVRecyclingViewModel.h"

#include <sdk/system/URLOpener.h>

namespace Zadovov {

void ZVRecyclingViewModel::searchRecyclingCenters() {
    auto& opener = sdk::URLOpener::shared();
    const std::string maps(kMapsScheme);
    if (sdk::URLOpener::scheme(maps) && opener.canOpenURL(maps)) {
        const std::string search = maps + std::string(kSearchQuery);
        if (sdk::URLOpener::scheme(search)) opener.open(search);
        return;
    }
    const std::string store(kMapsStorePage);
    if (sdk::URLOpener::scheme(store) && opener.canOpenURL(store)) opener.open(store);
}

}  // namespace Zadovov
