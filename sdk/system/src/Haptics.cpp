// Haptics.cpp — the record of haptic feedback.
#include <sdk/system/Haptics.h>

#include <algorithm>
#include <mutex>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// Appends impact, notification and selection feedback to one list of events and counts the
// prepare() calls. Both live in the state of the current data root, so a new root starts with an
// empty list and a count of zero. Readers get copies made under the mutex.
struct HapticState {
    std::mutex mutex;
    std::vector<HapticEvent> events;
    int prepares = 0;
};

detail::DataRootScoped<HapticState>& scoped() {
    // Allocated once and not deleted, so it stays usable while static objects are destroyed at
    // exit.
    static auto* s = new detail::DataRootScoped<HapticState>();
    return *s;
}

void record(HapticEvent event) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->events.push_back(event);
}

}  // namespace

void FeedbackGenerator::prepare() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->prepares;
}

void ImpactFeedbackGenerator::impactOccurred() { impactOccurred(1.0); }

void ImpactFeedbackGenerator::impactOccurred(double intensity) {
    // Intensity is held to 0 to 1 before it is recorded: 1.7 is kept as 1.0 and -0.2 as 0.0.
    record({HapticEvent::Kind::impact, style_, std::nullopt, std::clamp(intensity, 0.0, 1.0)});
}

void NotificationFeedbackGenerator::notificationOccurred(FeedbackType type) {
    record({HapticEvent::Kind::notification, std::nullopt, type, 1});
}

void SelectionFeedbackGenerator::selectionChanged() { record({HapticEvent::Kind::selection, std::nullopt, std::nullopt, 1}); }

namespace HapticFeedback {
std::vector<HapticEvent> log() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->events;
}
int prepareCount() {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->prepares;
}
}  // namespace HapticFeedback

}  // namespace sdk
