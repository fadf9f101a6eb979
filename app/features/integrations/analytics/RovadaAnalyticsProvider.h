// RovadaAnalyticsProvider.h — the tracker the selling and magazine frameworks report to: their
// screen views and events become the application's event-analytics calls.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>
#include <Rovada/RovadaAnalytics.h>
#include <RovadaCore/AnalyticEvent.h>

namespace Zadovov {

class RovadaAnalyticsProvider final : public RovadaCore::AnalyticsTracker, public Rovada::RovadaAnalyticsTracker {
public:
    static constexpr std::string_view valueParam = "value";
    static constexpr std::string_view statusParam = "status";

    // The process-wide instance over the application's event-analytics tracker (looked up at
    // each call).
    static std::shared_ptr<RovadaAnalyticsProvider> shared();
    explicit RovadaAnalyticsProvider(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker) : tracker_(std::move(tracker)) {}

    void track(const RovadaCore::AnalyticScreenView& screenView) override;
    void track(const RovadaCore::AnalyticEventConvertible& event) override;
    void track(const Rovada::RovadaAnalyticScreenView& screenView) override;
    void track(const Rovada::RovadaAnalyticEvent& event) override;

    // The facade constant of a framework constant: 0 to 8 keep theirs; share, the magazine and
    // social sharing kinds and none are "select_content".
    static Metrivo::MetrivoEventsConstants eventConstant(std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> type);
    // The seven parameters; an absent value is an entry without value.
    static Metrivo::MetrivoParams parameters(const RovadaCore::AnalyticEvent& event);

private:
    void screenView(const std::string& name, const std::optional<std::string>& className);
    void event(const RovadaCore::AnalyticEvent& event);
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker() const;
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker_;
};

}  // namespace Zadovov
