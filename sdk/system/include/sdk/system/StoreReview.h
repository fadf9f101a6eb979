// StoreReview.h — the store's rating request for the running application; every request is recorded.
#pragma once

#include <vector>

#include <sdk/foundation/Date.h>

namespace sdk {

class StoreReviewController {
public:
    // Asks the store to show its rating sheet (nothing is shown here; the moment is recorded).
    static void requestReview();

    // --- Tests ---
    static int requestCount();
    static std::vector<Date> requests();
};

}  // namespace sdk
