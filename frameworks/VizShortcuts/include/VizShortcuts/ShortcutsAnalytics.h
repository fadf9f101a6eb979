// ShortcutsAnalytics.h — the framework's events, forwarded to the application's tracker.
#pragma once

#include <memory>
#include <string>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>

namespace VizShortcuts {

// Passes the framework's events on to a tracker that the application may or may not supply.
// Screens hold the protocol, ask hasTracker() before they build the parameters of an event, and
// then call track().
class ShortcutsAnalyticsProtocol {
public:
    virtual ~ShortcutsAnalyticsProtocol() = default;
    virtual void track(Metrivo::MetrivoEventsConstants eventType, const Metrivo::MetrivoParams& params) = 0;
    // "screen_view" with the screen, the class and the selected country's code.
    virtual void trackScreen(const std::string& screenName, const std::string& className) = 0;
    // The favourites chooser asks this before its select events, but calls trackScreen without
    // asking.
    virtual bool hasTracker() const = 0;
};

class ShortcutsAnalyticsManager final : public ShortcutsAnalyticsProtocol {
public:
    // A null tracker is accepted and kept; hasTracker() then answers false.
    explicit ShortcutsAnalyticsManager(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker)
        : analyticsTracker_(std::move(analyticsTracker)) {}
    void track(Metrivo::MetrivoEventsConstants eventType, const Metrivo::MetrivoParams& params) override;
    void trackScreen(const std::string& screenName, const std::string& className) override;
    bool hasTracker() const override { return analyticsTracker_ != nullptr; }

private:
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker_;
};

}  // namespace VizShortcuts
