// ZVRecyclingViewModel.h — the recycling screen's one action: searching for recycling centres in
// the maps application, or opening its store page when it is not installed.
#pragma once

#include <string>
#include <string_view>

#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVRecyclingViewModel : public ZVViewModel {
public:
    // The maps application's address scheme (followed by "://") and its page in the store.
    static constexpr std::string_view kMapsScheme = "geomapa://";
    static constexpr std::string_view kMapsStorePage = "itms-apps://apps.store/app/geomapa";
    static constexpr std::string_view kSearchQuery = "?q=Centro+de+reciclaje";

    ZVRecyclingViewModel() = default;

    // Opens the maps search when the maps application can be opened, else its store page when
    // that can be opened; otherwise nothing happens.
    void searchRecyclingCenters();
};

}  // namespace Zadovov
