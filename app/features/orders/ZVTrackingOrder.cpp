// ZVTrackingOrder.cpp — the delivery stage of an order, read from its delivery events.
#include "features/orders/ZVTrackingOrder.h"

#include <charconv>

namespace Zadovov {

std::optional<TrackingOrderEvent> trackingOrderEvent(int rawValue) {
    switch (rawValue) {
    case 4: return TrackingOrderEvent::initial;
    case 2: return TrackingOrderEvent::delivered;
    case 1001: return TrackingOrderEvent::distribution;
    case 1: return TrackingOrderEvent::transport;
    case 0: return TrackingOrderEvent::stock;
    default: return std::nullopt;
    }
}

std::optional<double> trackingFraction(TrackingOrderEvent stage) {
    switch (stage) {
    case TrackingOrderEvent::initial: return std::nullopt;
    case TrackingOrderEvent::stock: return 0.25;
    case TrackingOrderEvent::transport: return 0.5;
    case TrackingOrderEvent::distribution: return 0.75;
    case TrackingOrderEvent::delivered: return 1.0;
    }
    return std::nullopt;
}

int trackingStep(TrackingOrderEvent stage) {
    switch (stage) {
    case TrackingOrderEvent::initial: return 0;
    case TrackingOrderEvent::stock: return 1;
    case TrackingOrderEvent::transport: return 2;
    case TrackingOrderEvent::distribution: return 3;
    case TrackingOrderEvent::delivered: return 4;
    }
    return 0;
}

std::optional<TrackingOrderEvent> ZVTrackingOrder::stageOf(const std::string& id) {
    std::string_view digits = id;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return trackingOrderEvent(negative ? -value : value);
}

bool ZVTrackingOrder::hasTrackingEvent() const {
    for (const auto& event : orderStatus)
        if (stageOf(event.id)) return true;
    return false;
}

// The furthest stage, not the first event with a stage code: the back end lists the events
// oldest first (the tracing screen reverses them to show the newest on top), so the first coded
// event would put a delivered order's bar and state back at the stage it has long passed.
std::optional<DeliveryEvent> ZVTrackingOrder::trackingEvent() const {
    std::optional<DeliveryEvent> furthest;
    int furthestStep = -1;
    for (const auto& event : orderStatus) {
        auto stage = stageOf(event.id);
        if (!stage) continue;
        int step = trackingStep(*stage);
        if (step > furthestStep) {
            furthestStep = step;
            furthest = event;
        }
    }
    return furthest;
}

}  // namespace Zadovov
