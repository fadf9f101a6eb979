// ZVAnalyticsCoordinator.cpp — events, screen hits and the consultant's dimensions of the hit stream.
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"

#include <sdk/foundation/UserDefaults.h>

#include <cmath>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

// Sends events, screen hits and card hits to a hit tracker with numbered custom dimensions, of
// which 1 to 7 describe the consultant. configureDimensions builds the consultant's record, and
// saveDimensions writes it to the user defaults and then refreshes the copy in builder_. Events
// and card hits read the stored record again each time, while trackScreen uses builder_, which is
// empty until a save succeeds in this process. Hits leave through send, which sets the dimensions
// just before the hit and clears them after it.
std::map<std::string, std::string> ZVAnalyticsDimensions::dictionary() const {
    std::map<std::string, std::string> d{
        {"country", country}, {"roleCode", roleCode}, {"userCode", userCode}, {"sectorCode", sectorCode}};
    if (sectorName) d["sectorName"] = *sectorName;
    if (management) d["management"] = *management;
    return d;
}

std::optional<ZVAnalyticsDimensions> ZVAnalyticsDimensions::fromDictionary(const std::map<std::string, std::string>& d) {
    // Checked before the at() calls below, which would throw on a missing key. An empty text
    // counts as present.
    for (auto key : {"country", "roleCode", "userCode", "sectorCode"})
        if (!d.count(key)) return std::nullopt;
    ZVAnalyticsDimensions r{d.at("country"), d.at("roleCode"), d.at("userCode"), d.at("sectorCode"), std::nullopt, std::nullopt};
    if (auto it = d.find("sectorName"); it != d.end()) r.sectorName = it->second;
    if (auto it = d.find("management"); it != d.end()) r.management = it->second;
    return r;
}

namespace {

// Entries that are not strings are dropped. If a required one is dropped that way, fromDictionary
// then rejects the whole record.
std::optional<std::map<std::string, std::string>> readStoredRecord() {
    const auto stored = sdk::UserDefaults::standard().object(ZVAnalyticsCoordinator::dimensionsKey);
    if (!stored || !stored->dictionary()) return std::nullopt;
    std::map<std::string, std::string> d;
    for (const auto& [key, value] : *stored->dictionary())
        if (value.string()) d[key] = *value.string();
    return d;
}

// Gives the record's fields their slots; a missing optional field leaves its slot out. The colour
// in slot 7 is not part of the record but is read from its own key at the time of the call. A new
// colour therefore reaches the next event, while builder_ keeps the one from the last save.
std::map<int, std::string> dimensionsOf(const ZVAnalyticsDimensions& r) {
    std::map<int, std::string> d{{1, r.country}, {2, r.roleCode}, {3, r.userCode}, {4, r.sectorCode}};
    if (r.sectorName) d[5] = *r.sectorName;
    if (r.management) d[6] = *r.management;
    if (auto color = sdk::UserDefaults::standard().string(ZVAnalyticsCoordinator::userColorKey)) d[7] = *color;
    return d;
}

}  // namespace

ZVAnalyticsCoordinator& ZVAnalyticsCoordinator::shared() {
    static ZVAnalyticsCoordinator coordinator;
    return coordinator;
}

// The analytics manager is held as a plain pointer and not owned, so one passed in must outlive
// the coordinator.
ZVAnalyticsCoordinator::ZVAnalyticsCoordinator(std::shared_ptr<sdk::analytics::HitTracker> tracker,
                                               VizCommon::VizAnalyticsManagerType* analyticsManager)
    : analyticsID_(infoString(InfoKeys::analyticsID)),
      analyticsManager_(analyticsManager ? analyticsManager : &VizCommon::VizAnalyticsManager::shared()),
      tracker_(std::move(tracker)) {
    // A tracker passed in wins over the bundle's identifier. With neither, tracker_ stays null and
    // the sending methods do nothing, but saving dimensions still works.
    if (!tracker_ && analyticsID_ && !analyticsID_->empty())
        tracker_ = sdk::analytics::HitAnalytics::shared().tracker(*analyticsID_);
}

// An absent, unreadable or incomplete record gives an empty map, which sendEvent takes to mean
// that there is nothing to override.
std::map<int, std::string> ZVAnalyticsCoordinator::storedDimensions() const {
    const auto record = readStoredRecord();
    const auto dimensions = record ? ZVAnalyticsDimensions::fromDictionary(*record) : std::nullopt;
    return dimensions ? dimensionsOf(*dimensions) : std::map<int, std::string>{};
}

// Calls emit before returning, which is why the callers' lambdas can capture their arguments by
// reference.
void ZVAnalyticsCoordinator::send(sdk::analytics::Hit::Type, const std::map<int, std::string>& dimensions,
                                  const std::function<void(sdk::analytics::HitTracker&)>& emit) {
    if (!tracker_) return;
    // The hit's own dimensions go with this hit only.
    tracker_->clearCustomDimensions();
    for (const auto& [index, value] : dimensions) tracker_->setCustomDimension(index, value);
    emit(*tracker_);
    // Cleared again so that these values do not stay on the tracker for whatever is sent through
    // it next.
    tracker_->clearCustomDimensions();
}

// The consultant's stored dimensions win over the caller's in slots 1 to 7. With stored slots 1 to
// 4 and custom "3", "5" and "20", the hit carries the stored 1 to 4 and the caller's 20; the
// custom 3 and 5 are gone.
void ZVAnalyticsCoordinator::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                       std::optional<std::int64_t> value,
                                       const std::optional<std::map<std::string, std::string>>& customDimensions) {
    std::map<int, std::string> dimensions;
    // Only keys that read as whole numbers from 1 to 999 become dimensions; the others are skipped
    // without an error.
    if (customDimensions)
        for (const auto& [key, text] : *customDimensions)
            if (auto index = decimalInteger(key); index && *index > 0 && *index < 1000) dimensions[static_cast<int>(*index)] = text;
    const auto stored = storedDimensions();
    if (!stored.empty()) {
        // All seven slots are emptied first, not just overwritten. Otherwise a caller's slot 5
        // would survive next to a stored record without a sector name and mix two sources.
        for (int slot = 1; slot <= 7; ++slot) dimensions.erase(slot);
        for (const auto& [index, text] : stored) dimensions[index] = text;
    }
    send(sdk::analytics::Hit::Type::event, dimensions,
         [&](sdk::analytics::HitTracker& tracker) { tracker.sendEvent(category, action, label, value); });
}

void ZVAnalyticsCoordinator::track(const Rovada::RovadaAnalyticScreenView& screenView) {
    // Needed here although send checks as well, because the tracker is used before send is
    // reached.
    if (!tracker_) return;
    std::map<int, std::string> dimensions;
    for (const auto& [key, text] : screenView.customDimensions())
        if (auto index = decimalInteger(key); index && *index > 0 && *index < 1000) dimensions[static_cast<int>(*index)] = text;
    tracker_->set("&cd", screenView.name());
    send(sdk::analytics::Hit::Type::screenView, dimensions,
         [&](sdk::analytics::HitTracker& tracker) { tracker.sendScreenView(screenView.name()); });
}

// A fractional value is rounded to the nearest whole number, halves away from zero: 2.5 becomes 3
// and -2.5 becomes -3.
void ZVAnalyticsCoordinator::track(const Rovada::RovadaAnalyticEvent& event) {
    std::optional<std::int64_t> value = event.value().isInteger()
                                            ? event.value().integerValue()
                                            : static_cast<std::int64_t>(std::llround(event.value().doubleValue()));
    const auto& parameters = event.parameters();
    sendEvent(event.category(), event.action(), event.label(), value,
              parameters ? parameters->customDimensions() : std::nullopt);
}

// Uses the in-memory dimensions and not the stored record, so these hits carry none before the
// first successful save or after clearScreenDimensions.
void ZVAnalyticsCoordinator::trackScreen(const std::optional<std::string>& screenName) {
    if (!screenName || !tracker_) return;
    tracker_->set("&cd", *screenName);
    send(sdk::analytics::Hit::Type::screenView, builder_,
         [&](sdk::analytics::HitTracker& tracker) { tracker.sendScreenView(*screenName); });
}

void ZVAnalyticsCoordinator::trackShareable(const std::optional<std::string>& id, const std::optional<std::string>& title) {
    if (!id && !title) return;
    // Identifier and title are joined without a separator: "12" and "Promo" give the label
    // "12Promo".
    sendEvent("Shareable", "Impression", id.value_or("") + title.value_or(""));
}

// These texts are sent as dimension 10 of a card's product, so changing one changes the reported
// data. cardOriginFromRawValue must keep matching them.
std::string_view rawValue(CardOrigin origin) { return origin == CardOrigin::campaign ? "UNICA" : "BACKOFFICE_V3"; }
std::optional<CardOrigin> cardOriginFromRawValue(std::string_view text) {
    if (text == "UNICA") return CardOrigin::campaign;
    if (text == "BACKOFFICE_V3") return CardOrigin::backofficeV3;
    return std::nullopt;
}
std::string_view rawValue(CardAction action) {
    switch (action) {
        case CardAction::view: return "View";
        case CardAction::click: return "Click";
        case CardAction::link: return "Link";
    }
    // Reached only by a value outside the three enumerators.
    return {};
}
// Compares against rawValue, so the texts are written in one place. The match is exact, including
// case.
std::optional<CardAction> cardActionFromRawValue(std::string_view text) {
    for (auto action : {CardAction::view, CardAction::click, CardAction::link})
        if (rawValue(action) == text) return action;
    return std::nullopt;
}

// For "A---B---C" the first separator is at 1, the part starts at 4 and the next separator is at
// 5, which gives "B". "A---B" also gives "B", "A---" gives an empty text, and "AB" gives nothing.
std::optional<std::string> ZVCardHitValues::campaignTreatmentCode(const sdk::cards::Card& card) {
    const auto code = trackingCode(card);
    if (!code) return std::nullopt;
    const auto at = code->find("---");
    if (at == std::string::npos) return std::nullopt;
    // The second part: up to the next separator, if any.
    const auto start = at + 3;
    const auto next = code->find("---", start);
    return code->substr(start, next == std::string::npos ? std::string::npos : next - start);
}

// Slot 8 is present only for a campaign's card. The other five are set for every card, with empty
// text where the card has no value.
std::map<int, std::string> ZVCardHitValues::productDimensions(const sdk::cards::Card& card) {
    std::map<int, std::string> d;
    if (auto treatment = campaignTreatmentCode(card)) d[8] = *treatment;
    const auto tracking = trackingCode(card);
    d[9] = tracking.value_or("");
    // The separator alone decides the origin, so a card without a tracking code counts as
    // backofficeV3.
    d[10] = std::string(rawValue(tracking && tracking->find("---") != std::string::npos ? CardOrigin::campaign
                                                                                        : CardOrigin::backofficeV3));
    d[11] = secondaryCode(card).value_or("");
    d[12] = title(card);
    d[13] = "Card";
    return d;
}

// The card's own dimensions 8 to 13 travel on the product, while the consultant's stored ones go
// on the hit itself, so the two sets do not meet in one map.
void ZVAnalyticsCoordinator::trackCardEvent(CardAction action, const std::string& label, const sdk::cards::Card& card) {
    sdk::analytics::HitProduct product{ZVCardHitValues::identifier(card).value_or(""), ZVCardHitValues::title(card), 1,
                                       ZVCardHitValues::productDimensions(card)};
    sdk::analytics::HitCommerce commerce;
    commerce.productAction = action == CardAction::view ? "pi" : "click";
    commerce.products.push_back(product);
    if (action == CardAction::view) commerce.impressions.push_back({"", "", product});
    send(sdk::analytics::Hit::Type::event, storedDimensions(), [&](sdk::analytics::HitTracker& tracker) {
        tracker.sendEvent("Card", std::string(rawValue(action)), label, std::nullopt, commerce);
    });
}

// Returns an error, or nothing on success. The steps run in order: check, save, then tell the
// analytics manager, so a failure at either of the first two leaves the manager's dimensions
// unchanged.
std::optional<ZVNetworkError> ZVAnalyticsCoordinator::configureDimensions(const ZVUser& user, std::optional<std::int64_t> sectorCode,
                                                                          const std::optional<std::string>& sectorName,
                                                                          const std::optional<std::string>& management,
                                                                          const std::optional<std::string>& country) {
    if (!country || !sectorCode)
        return ZVNetworkError(ZVServerError::unknown, zvLocalized("error_analytics_setup"), std::nullopt);
    // A missing or unknown profile text is treated as ZK, as it is for the tags' screen names.
    const auto profile = profileType::fromRawValue(user.userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    // The role code is the profile's text and the current country's text with a space between
    // them.
    ZVAnalyticsDimensions record{*country,
                                 std::string(profileType::rawValue(profile)) + " " +
                                     std::string(countryType::rawValue(countryType::current())),
                                 std::to_string(user.code),
                                 std::to_string(*sectorCode),
                                 sectorName,
                                 management};
    if (!saveDimensions(record))
        return ZVNetworkError(ZVServerError::unknown, zvLocalized("error_unknown"), std::nullopt);
    VizCommon::VizAnalyticsUserDimensions map;
    map[std::int64_t{1}] = record.country;
    map[std::int64_t{2}] = record.roleCode;
    map[std::int64_t{3}] = record.userCode;
    map[std::int64_t{4}] = record.sectorCode;
    if (record.sectorName) map[std::int64_t{5}] = *record.sectorName;
    if (record.management) map[std::int64_t{6}] = *record.management;
    const auto color = sdk::UserDefaults::standard().string(userColorKey);
    // Slot 7 gets an entry even without a colour, then with an empty value, whereas slots 5 and 6
    // are left out when absent.
    map[std::int64_t{7}] = color ? std::any(*color) : std::any();
    analyticsManager_->addUserDimensions(map);
    return std::nullopt;
}

bool ZVAnalyticsCoordinator::saveDimensions(const ZVAnalyticsDimensions& dimensions) {
    sdk::PropertyDictionary stored;
    for (const auto& [key, value] : dimensions.dictionary()) stored[key] = value;
    auto& defaults = sdk::UserDefaults::standard();
    defaults.set(sdk::PropertyValue(stored), dimensionsKey);
    if (!defaults.synchronize()) return false;
    // Done only after the write has succeeded, so on failure the screen hits keep their earlier
    // dimensions.
    builder_ = dimensionsOf(dimensions);
    return true;
}

// Empties the in-memory copy only; the stored record is not touched here.
void ZVAnalyticsCoordinator::clearScreenDimensions() { builder_.clear(); }

}  // namespace Zadovov
