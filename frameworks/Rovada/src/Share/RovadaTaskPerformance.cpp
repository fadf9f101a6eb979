// RovadaTaskPerformance.cpp — trace names and the traced send of user-action events.
#include <Rovada/RovadaTaskPerformance.h>

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace Rovada {

namespace {
// Maps performance-trace cases to fixed names and back, and wraps the sending of one transactional
// event in a trace. Both directions of the loading lookup scan the same table, so they cannot
// disagree; the touch trace has one name and needs no table. sendTransactionalEvent starts the
// trace, hands the event to the tracker and closes the trace from the tracker's callback.
constexpr std::array<std::pair<RovadaTaskPerformance::Loading::Case, std::string_view>, 4> kLoading = {{
    {RovadaTaskPerformance::Loading::Case::myDisclosureHome, "Loading - Talquen - MD - Home"},
    {RovadaTaskPerformance::Loading::Case::createYourPosts, "Loading - Talquen - MD - Crie seu Posts"},
    {RovadaTaskPerformance::Loading::Case::seeAll, "Loading - Talquen - MD - Ver todos"},
    {RovadaTaskPerformance::Loading::Case::transactionalEvents, "Sending - Talquen - MD - Transactional Event"},
}};
constexpr std::string_view kShareImage = "Touch on - Talquen - MD - Compartilhar";
}  // namespace

std::string_view RovadaTaskPerformance::Loading::rawValue() const {
    for (const auto& [value, text] : kLoading) {
        if (value == value_) return text;
    }
    // A case with no row in the table gives an empty name, so a new case needs its own row and a
    // larger array size.
    return {};
}

std::optional<RovadaTaskPerformance::Loading> RovadaTaskPerformance::Loading::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kLoading) {
        if (raw == text) return Loading(value);
    }
    return std::nullopt;
}

std::string_view RovadaTaskPerformance::Touch::rawValue() const { return kShareImage; }

std::optional<RovadaTaskPerformance::Touch> RovadaTaskPerformance::Touch::fromRawValue(std::string_view text) {
    if (text == kShareImage) return Touch(Case::shareImage);
    return std::nullopt;
}

void sendTransactionalEvent(const std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol>& tracker,
                            const std::shared_ptr<RovadaCore::PerformanceTracker>& performanceTracker,
                            const RovadaCore::TransactionalDataEventConvertible& event,
                            std::optional<RovadaCore::Brand> brand) {
    // Leaves before a task is started: without a tracker no callback would come to close it.
    if (!tracker) return;
    std::shared_ptr<RovadaCore::PerformanceTask> task;
    if (performanceTracker) {
        task = performanceTracker->startTask(RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::transactionalEvents));
    }
    // Stays empty when the event yields no record, no dictionary or no text under "action"; an
    // error report then carries the bare prefix.
    std::string action;
    if (auto record = event.asTransactionalDataEvent()) {
        if (auto dictionary = record->asDictionary()) {
            auto it = dictionary->find("action");
            if (it != dictionary->end() && it->second.is_string()) action = it->second.get<std::string>();
        }
    }
    // The callback owns copies of the task and the action, so it may run after this function
    // returns. An error is reported before leave(), while the task is still open.
    tracker->track(event, brand, [task, action](std::optional<RovadaCore::TransactionalDataError> error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), std::string(transactionalErrorPrefix) + action);
        task->leave();
    });
}

}  // namespace Rovada
