// RovadaKeyboardAnalytics.cpp — hits of the keyboard's events and screen views.
#include "RovadaKeyboardAnalytics.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include <sdk/foundation/Bundle.h>

namespace RovadaKeyboardExtension {
namespace {

// Accepts a key only when the whole of it is a decimal number from 1 up: "33" gives 33, while
// "abc", "3x", "0" and "-3" give nothing. Comparing the end pointer with the end of the key is
// what rejects "3x", since from_chars itself stops happily after the 3.
std::optional<int> dimensionIndex(const std::string& key) {
    if (key.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value < 1) return std::nullopt;
    return value;
}

// Keys that are not a dimension number are skipped without a message, so a hit goes out with the
// dimensions that remain.
void applyDimensions(sdk::analytics::HitTracker& tracker, const std::map<std::string, std::string>& dimensions) {
    for (const auto& [key, value] : dimensions)
        if (auto index = dimensionIndex(key)) tracker.setCustomDimension(*index, value);
}

}  // namespace

RovadaKeyboardAnalytics& RovadaKeyboardAnalytics::shared() { return *sharedPointer(); }

std::shared_ptr<RovadaKeyboardAnalytics> RovadaKeyboardAnalytics::sharedPointer() {
    static const auto instance = std::make_shared<RovadaKeyboardAnalytics>();
    return instance;
}

bool RovadaKeyboardAnalytics::isUsableTrackingIdentifier(const std::string& identifier) {
    if (identifier.empty()) return false;
    for (unsigned char c : identifier)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

// The outcome of the first call is kept, a failure included: resolved_ is set before the bundle is
// read, so with a bad identifier later calls return the empty ga_ without reading or logging
// again. A changed identifier takes effect only after resetForTesting().
std::shared_ptr<sdk::analytics::HitTracker> RovadaKeyboardAnalytics::ga() {
    if (resolved_) return ga_;
    resolved_ = true;
    auto value = sdk::Bundle::main().object(trackingIdentifierKey);
    const std::string* identifier = value ? value->string() : nullptr;
    // A missing identifier only logs and leaves analytics off: the keyboard must not stop over it.
    if (!identifier || !isUsableTrackingIdentifier(*identifier)) {
        // The key is a string_view, which carries no promise of a closing NUL, hence the explicit
        // length. The message names the key and not the rejected value.
        std::fprintf(stderr, "zv-keyboard: analytics are off: the tracking identifier \"%.*s\" is missing or not valid\n",
                     static_cast<int>(trackingIdentifierKey.size()), trackingIdentifierKey.data());
        return nullptr;
    }
    ga_ = sdk::analytics::HitAnalytics::shared().tracker(*identifier);
    return ga_;
}

void RovadaKeyboardAnalytics::resetForTesting() {
    resolved_ = false;
    ga_.reset();
}

// The dimensions are set on the tracker before the event is sent, because the hit takes them from
// there.
void RovadaKeyboardAnalytics::track(const RovadaCore::AnalyticEventConvertible& convertible) {
    auto tracker = ga();
    if (!tracker) return;
    const auto event = convertible.asAnalyticEvent();
    if (event.parameters && event.parameters->customDimensions) applyDimensions(*tracker, *event.parameters->customDimensions);
    tracker->sendEvent(event.category, event.action, event.label, event.value.integerValue());
    // Dimensions belong to the one hit.
    tracker->clearCustomDimensions();
}

// The screen name stays on the tracker after the view is sent, so events tracked later carry it
// too; the dimensions are cleared.
void RovadaKeyboardAnalytics::track(const RovadaCore::AnalyticScreenView& screenView) {
    auto tracker = ga();
    if (!tracker) return;
    tracker->setScreenName(screenView.name());
    applyDimensions(*tracker, screenView.customDimensions());
    tracker->sendScreenView(screenView.name());
    tracker->clearCustomDimensions();
}

}  // namespace RovadaKeyboardExtension
