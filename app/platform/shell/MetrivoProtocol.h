// MetrivoProtocol.h — what callers hold of the application's event-analytics manager (named
// events, screen views, the signed-in consultant's user properties), and the process-wide
// tracker of the event-analytics back end that the managers send through.
#pragma once

#include <memory>
#include <string>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>

namespace Zadovov {

class MetrivoProtocol {
public:
    virtual ~MetrivoProtocol() = default;
    virtual void logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) = 0;
    virtual void logScreenView(const std::string& name, const std::string& screenClass) = 0;
    virtual void setUserProperties() = 0;
};

// The tracker a Metrivo factory makes over the event-analytics back end alone, made once.
const std::shared_ptr<Metrivo::MetrivoTrackerProtocol>& eventAnalyticsTracker();

}  // namespace Zadovov
