// StoreReview.cpp — the record of rating requests.
#include <sdk/system/StoreReview.h>

#include <mutex>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// Keeps the time of each rating request in the state of the current data root. requestReview()
// appends to the list, and the count and the list returned are both taken from it under the mutex,
// so a new data root starts at zero.
struct ReviewState {
    std::mutex mutex;
    std::vector<Date> requests;
};

detail::DataRootScoped<ReviewState>& scoped() {
    static auto* s = new detail::DataRootScoped<ReviewState>();
    return *s;
}

}  // namespace

void StoreReviewController::requestReview() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->requests.push_back(Date::now());
}

int StoreReviewController::requestCount() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return static_cast<int>(s->requests.size());
}

// Returns a copy in the order of the requests, so later requests don't change it.
std::vector<Date> StoreReviewController::requests() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->requests;
}

}  // namespace sdk
