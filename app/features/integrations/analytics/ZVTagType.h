// ZVTagType.h — the names of the application's screens in the hit stream, and the screen
// tracking that turns a base screen's tag into a screen hit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov {

class ZVAnalyticsCoordinator;

struct ZVTagType {
    enum class Case {
        selectCountry, login, signup, forgotMyPassword, home, sellerData, cycle, myIndicators, group, sellerDetail,
        sellerDetailSellerData, sellerDetailIndicators, sellerDetailOrders, newsDetail, checkStock, orders, orderDetail,
        conversation, more, resultadosPorPersona, magazine, posteos, config, helpCenter, message, shareables,
        shareableDetail, newLeader, simulator, eventsList, eventDetail, scanAssistance, manualAssistance,
        trackingSuccess, trackingFailure, magazine_digital, profile, card, webView,
    };

    Case kind = Case::home;
    std::optional<std::int64_t> profileValue;  // profile
    std::optional<std::string> text;           // card, webView

    // Computed anew on each call (the new-leader name reads the stored country and user).
    std::string screenName() const;
    // A base screen's tag text: the case's name in any letter case, then for profile, card and
    // webView an optional value after one space ("profile 12", "webView ayuda").
    static std::optional<ZVTagType> fromTag(std::string_view tag);
    static std::string_view name(Case kind);

    // Equal exactly when their screen names are.
    bool operator==(const ZVTagType& other) const { return screenName() == other.screenName(); }
};

// The base screens' tags as screen hits, and their events as event hits, of the hit-analytics
// coordinator (the shared one unless given).
class ZVTagScreenTracking final : public ZVScreenTracking {
public:
    explicit ZVTagScreenTracking(ZVAnalyticsCoordinator* coordinator = nullptr) : coordinator_(coordinator) {}
    void trackScreen(const std::string& tag) override;
    void pushScreen(const std::string& screenClass) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label) override;

private:
    ZVAnalyticsCoordinator& coordinator() const;
    ZVAnalyticsCoordinator* coordinator_;
};

}  // namespace Zadovov
