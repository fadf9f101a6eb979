// HomeSupport.h — small helpers both magazine homes share.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/net/URL.h>

#include <RovadaCore/PerformanceTracker.h>

#include <Duridi/HomeAnalytics.h>

namespace Duridi::detail {

inline std::shared_ptr<RovadaCore::PerformanceTask> startTask(
    const std::shared_ptr<RovadaCore::PerformanceTracker>& tracker,
    const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) {
    return tracker ? tracker->startTask(identifier) : nullptr;
}

inline void markTask(const std::shared_ptr<RovadaCore::PerformanceTracker>& tracker,
                     const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) {
    if (auto task = startTask(tracker, identifier)) task->leave();
}

// The text as a URL when it makes one.
inline std::optional<sdk::URL> validURL(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return sdk::URL::fromString(*text);
}

}  // namespace Duridi::detail
