// ZVTrackingOrder.h — the delivery stage of an order, read from its delivery events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLOrderClient.h"

namespace Zadovov {

// The tracking stages; the raw values are the delivery event codes of the back end.
enum class TrackingOrderEvent : int {
    initial = 4,
    delivered = 2,
    distribution = 1001,
    transport = 1,
    stock = 0,
};

// The stage of an event code; nothing for a code that is no stage.
std::optional<TrackingOrderEvent> trackingOrderEvent(int rawValue);
// The bar fraction of a stage; nothing for `initial`.
std::optional<double> trackingFraction(TrackingOrderEvent stage);
// How far along the delivery a stage is: initial 0, stock 1, transport 2, distribution 3, delivered 4.
int trackingStep(TrackingOrderEvent stage);

// An order's delivery events, in the order the back end sent them.
class ZVTrackingOrder {
public:
    explicit ZVTrackingOrder(std::vector<DeliveryEvent> events) : orderStatus(std::move(events)) {}

    // The stage code of an event id: a decimal integer (optional sign, digits only) that is a stage.
    static std::optional<TrackingOrderEvent> stageOf(const std::string& id);

    // True when some event carries a stage code.
    bool hasTrackingEvent() const;
    // The event furthest along the delivery among those with a stage code; the first listed of
    // equally far ones. Nothing when no event has a stage code.
    std::optional<DeliveryEvent> trackingEvent() const;

    std::vector<DeliveryEvent> orderStatus;
};

}  // namespace Zadovov
