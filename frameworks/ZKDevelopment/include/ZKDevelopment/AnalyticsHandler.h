// AnalyticsHandler.h — the framework's screens and events, passed on to the application's
// analytics fan-out.
#pragma once

#include <string>
#include <string_view>

#include <VizCommon/VizAnalyticsManager.h>

namespace ZKDevelopment {

class GrowthAnalyticsScreen final : public VizCommon::VizAnalyticsScreenType {
public:
    enum class Case { growthPlan, benefits };
    explicit GrowthAnalyticsScreen(Case c) : case_(c) {}
    std::string_view rawValue() const { return case_ == Case::growthPlan ? "growth_plan" : "benefits"; }
    std::string name() const override { return std::string(rawValue()); }
    Case value() const { return case_; }

private:
    Case case_;
};

// Reserved for the framework's events; it has no cases.
class GrowthAnalyticsEvent : public VizCommon::VizAnalyticsEventType {
public:
    std::string category() const override { return {}; }
    std::string action() const override { return {}; }

protected:
    GrowthAnalyticsEvent() = default;
};

class AnalyticsHandler {
public:
    static AnalyticsHandler& shared();
    void trackScreenView(const VizCommon::VizAnalyticsScreenType& screen);
    void trackEvent(const VizCommon::VizAnalyticsEventType& event);
};

}  // namespace ZKDevelopment
