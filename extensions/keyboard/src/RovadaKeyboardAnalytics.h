// RovadaKeyboardAnalytics.h — the keyboard's analytics sink: the framework's events and screen
// views become hits of the hit-based analytics service, numeric custom-dimension keys as the
// hit's custom dimensions. Without a usable tracking identifier the keyboard's analytics are off
// (said once on the error output) and the keyboard goes on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/analytics/HitTracker.h>

#include <RovadaCore/AnalyticEvent.h>

namespace RovadaKeyboardExtension {

class RovadaKeyboardAnalytics final : public RovadaCore::AnalyticsTracker {
public:
    // The extension bundle's key (overridable with ZV_INFO_GOOGLE_ANALYTICS_ID).
    static constexpr std::string_view trackingIdentifierKey = "GOOGLE_ANALYTICS_ID";

    static RovadaKeyboardAnalytics& shared();
    static std::shared_ptr<RovadaKeyboardAnalytics> sharedPointer();

    void track(const RovadaCore::AnalyticScreenView& screenView) override;
    void track(const RovadaCore::AnalyticEventConvertible& event) override;

    // The service's tracker, made on the first tracking call; none when analytics are off.
    std::shared_ptr<sdk::analytics::HitTracker> ga();
    bool isEnabled() { return ga() != nullptr; }
    // A non-empty text of letters, digits and '-' only.
    static bool isUsableTrackingIdentifier(const std::string& identifier);
    // Forgets the tracker (tests).
    void resetForTesting();

private:
    bool resolved_ = false;
    std::shared_ptr<sdk::analytics::HitTracker> ga_;
};

}  // namespace RovadaKeyboardExtension
