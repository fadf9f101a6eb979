// ZVAnalyticsCoordinator.h — the hit stream screens call directly: events with the consultant's
// stored dimensions, screen hits, shareable impressions, and the dimension set saved at sign-in
// and cleared at sign-out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <Rovada/RovadaAnalytics.h>
#include <VizCommon/VizAnalyticsManager.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/cards/CardKit.h>

#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

struct ZVAnalyticsDimensions {
    std::string country;
    std::string roleCode;
    std::string userCode;
    std::string sectorCode;
    std::optional<std::string> sectorName;
    std::optional<std::string> management;

    std::map<std::string, std::string> dictionary() const;
    // Nothing when "country", "roleCode", "userCode" or "sectorCode" is missing.
    static std::optional<ZVAnalyticsDimensions> fromDictionary(const std::map<std::string, std::string>& dictionary);
    bool operator==(const ZVAnalyticsDimensions&) const = default;
};

// Where a home card comes from, by its tracking code.
enum class CardOrigin { campaign, backofficeV3 };
std::string_view rawValue(CardOrigin origin);  // "UNICA", "BACKOFFICE_V3"
std::optional<CardOrigin> cardOriginFromRawValue(std::string_view text);

// What the consultant did with a home card.
enum class CardAction { view, click, link };
std::string_view rawValue(CardAction action);  // "View", "Click", "Link"
std::optional<CardAction> cardActionFromRawValue(std::string_view text);

// The card kit's values a card hit reads: its identifier (the kit's item id), title (its name),
// tracking code (its unique identifier, "<campaign>---<treatment>" for a campaign's card) and
// secondary code (its treatment code).
struct ZVCardHitValues {
    static std::optional<std::string> identifier(const sdk::cards::Card& card) { return card.itemId; }
    static std::string title(const sdk::cards::Card& card) { return card.name.value_or(""); }
    static std::optional<std::string> trackingCode(const sdk::cards::Card& card) { return card.uniqueIdentifier; }
    static std::optional<std::string> secondaryCode(const sdk::cards::Card& card) { return card.treatmentCode; }
    // The second part of a tracking code split at "---", when it holds "---" and has two parts.
    static std::optional<std::string> campaignTreatmentCode(const sdk::cards::Card& card);
    // Dimensions 8 to 13 of the card's product.
    static std::map<int, std::string> productDimensions(const sdk::cards::Card& card);
};

class ZVAnalyticsCoordinator : public Rovada::RovadaAnalyticsTracker {
public:
    static constexpr std::string_view dimensionsKey = "builderDimensions";
    static constexpr std::string_view userColorKey = "ZadovovUserColor";

    static ZVAnalyticsCoordinator& shared();
    // Without a tracker, the tracker of the bundle's tracking identifier (none without one).
    explicit ZVAnalyticsCoordinator(std::shared_ptr<sdk::analytics::HitTracker> tracker = nullptr,
                                    VizCommon::VizAnalyticsManagerType* analyticsManager = nullptr);

    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::optional<std::int64_t> value = std::nullopt,
                   const std::optional<std::map<std::string, std::string>>& customDimensions = std::nullopt);
    // The screen hit of a screen's tag (its screen name); no tag sends nothing.
    void trackScreen(const std::optional<std::string>& screenName);
    // The selling framework's records: a screen hit of its own with the record's dimensions (no
    // stored ones), and an event as sendEvent with its parameters' dimensions.
    void track(const Rovada::RovadaAnalyticScreenView& screenView) override;
    void track(const Rovada::RovadaAnalyticEvent& event) override;
    void trackShareable(const std::optional<std::string>& id, const std::optional<std::string>& title);
    // A home card's event "Card" with the card as product (action "pi" for a view, also an
    // impression; "click" for a click or a link) and the stored dimensions.
    void trackCardEvent(CardAction action, const std::string& label, const sdk::cards::Card& card);
    std::optional<ZVNetworkError> configureDimensions(const ZVUser& user, std::optional<std::int64_t> sectorCode,
                                                      const std::optional<std::string>& sectorName,
                                                      const std::optional<std::string>& management,
                                                      const std::optional<std::string>& country);
    bool saveDimensions(const ZVAnalyticsDimensions& dimensions);
    // At sign-out: the screen hits carry no consultant's dimensions any more.
    void clearScreenDimensions();

    const std::optional<std::string>& analyticsID() const { return analyticsID_; }
    const std::map<int, std::string>& screenDimensions() const { return builder_; }

private:
    std::map<int, std::string> storedDimensions() const;
    void send(sdk::analytics::Hit::Type type, const std::map<int, std::string>& dimensions,
              const std::function<void(sdk::analytics::HitTracker&)>& emit);

    std::optional<std::string> analyticsID_;
    VizCommon::VizAnalyticsManagerType* analyticsManager_;
    std::map<int, std::string> builder_;
    std::shared_ptr<sdk::analytics::HitTracker> tracker_;
};

}  // namespace Zadovov
