// RovadaAnalytics.cpp — conversions between the analytics records and their host forms.
#include <Rovada/RovadaAnalytics.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Carries analytics events and screen views between the core library's records and the types a
// host tracker accepts. Constructors wrap a core event for the host and getAnalyticEvent() goes
// the other way, while the middleware wraps on each track() call and drops the call when it has no
// tracker. One category table serves both directions of the text conversion, and ErrorAnalytics
// fills its event's category from it.
RovadaAnalyticsEventParameters::RovadaAnalyticsEventParameters(
    const std::optional<RovadaCore::AnalyticsEventParameters>& eventParameters) {
    if (!eventParameters) return;
    customDimensions_ = eventParameters->customDimensions;
    contentType_ = eventParameters->contentType;
    itemID_ = eventParameters->itemID;
    status_ = eventParameters->status;
}

// parameters_ is created even when the event carries no parameters; the object then keeps its
// default members, so an event built here has no null pointer.
RovadaAnalyticEvent::RovadaAnalyticEvent(const RovadaCore::AnalyticEvent& event)
    : constantType_(event.constantType), eventName_(event.eventName), category_(event.category),
      action_(event.action), label_(event.label), value_(event.value),
      parameters_(std::make_shared<RovadaAnalyticsEventParameters>(event.parameters)) {}

RovadaCore::AnalyticEvent RovadaAnalyticEvent::getAnalyticEvent() const {
    RovadaCore::AnalyticsEventParameters parameters;
    // An event built on the host side may hold a null parameters pointer; the core event then gets
    // empty parameters.
    if (parameters_) {
        parameters.customDimensions = parameters_->customDimensions();
        parameters.contentType = parameters_->contentType();
        parameters.itemID = parameters_->itemID();
    }
    return RovadaCore::AnalyticEvent(constantType_, eventName_, category_, action_, label_, value_, parameters);
}

void AnalyticsTrackerMiddleware::track(const RovadaCore::AnalyticScreenView& screenView) {
    if (tracker) tracker->track(RovadaAnalyticScreenView(screenView));
}

void AnalyticsTrackerMiddleware::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (tracker) tracker->track(RovadaAnalyticEvent(event.asAnalyticEvent()));
}

RovadaCore::AnalyticEvent makeAnalyticEvent(
    std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> constantType,
    std::optional<std::string> eventName, std::string category, std::string action, std::string label,
    RovadaCore::AnalyticNumber value, std::optional<std::string> contentType, std::optional<std::string> itemID,
    std::optional<std::string> status) {
    RovadaCore::AnalyticsEventParameters parameters;
    // The dimensions are read from the host's provider during this call, so a provider replaced
    // later does not change an event already made.
    parameters.customDimensions =
        RovadaServices::customDimensions();
    parameters.contentType = std::move(contentType);
    parameters.itemID = std::move(itemID);
    parameters.status = std::move(status);
    std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> kind;
    if (!eventName) kind = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent;
    std::optional<std::string> name;
    if (!constantType) name = std::move(eventName);
    return RovadaCore::AnalyticEvent(kind, std::move(name), std::move(category), std::move(action), std::move(label),
                                     value, std::move(parameters));
}

namespace {
// Both lookups below read this table. A new category needs its row here, or rawValue() reports it
// as "my disclosure" and fromRawValue() cannot return it.
constexpr std::pair<ErrorAnalyticsCategory, std::string_view> kCategories[] = {
    {ErrorAnalyticsCategory::myDisclosure, "my disclosure"},
    {ErrorAnalyticsCategory::myDisclosureCustom, "my disclosure - custom"},
    {ErrorAnalyticsCategory::myDisclosureFilters, "my disclosure - filters"},
    {ErrorAnalyticsCategory::duridi, "digital magazine"},
};
}  // namespace

std::string_view errorAnalyticsCategory::rawValue(ErrorAnalyticsCategory category) {
    for (const auto& [value, raw] : kCategories) {
        if (value == category) return raw;
    }
    return "my disclosure";
}

// The match is exact and case-sensitive: "digital magazine" gives duridi, "Digital Magazine" gives
// nullopt.
std::optional<ErrorAnalyticsCategory> errorAnalyticsCategory::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kCategories) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

// For myDisclosureCustom without a connection this gives category "my disclosure - custom", action
// "error", label "no internet" and value 0.
RovadaCore::AnalyticEvent ErrorAnalytics::asAnalyticEvent() const {
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, std::string(errorAnalyticsCategory::rawValue(category)), "error",
                                     kind == Kind::generic ? "generic" : "no internet", 0, std::nullopt);
}

}  // namespace Rovada
