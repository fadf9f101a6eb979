// RovadaAnalytics.h — the object forms of screen views and events that the host's tracker
// receives, the host tracker's interface, the middleware that converts every record for it, and
// the framework's own event builders.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/AnalyticEvent.h>

namespace Rovada {

using Dimensions = std::map<std::string, std::string>;

class RovadaAnalyticScreenView {
    std::string name_;
    Dimensions customDimensions_;

public:
    explicit RovadaAnalyticScreenView(const RovadaCore::AnalyticScreenView& screenView)
        : name_(screenView.name()), customDimensions_(screenView.customDimensions()), className(screenView.className) {}
    RovadaAnalyticScreenView(std::string name, Dimensions customDimensions, std::optional<std::string> className)
        : name_(std::move(name)), customDimensions_(std::move(customDimensions)), className(std::move(className)) {}

    const std::string& name() const { return name_; }
    const Dimensions& customDimensions() const { return customDimensions_; }
    std::optional<std::string> className;
};

class RovadaAnalyticsEventParameters {
public:
    // All four absent without parameters.
    explicit RovadaAnalyticsEventParameters(const std::optional<RovadaCore::AnalyticsEventParameters>& eventParameters);
    RovadaAnalyticsEventParameters(std::optional<Dimensions> customDimensions, std::optional<std::string> contentType,
                                   std::optional<std::string> itemID, std::optional<std::string> status)
        : customDimensions_(std::move(customDimensions)), contentType_(std::move(contentType)),
          itemID_(std::move(itemID)), status_(std::move(status)) {}

    const std::optional<Dimensions>& customDimensions() const { return customDimensions_; }
    const std::optional<std::string>& contentType() const { return contentType_; }
    const std::optional<std::string>& itemID() const { return itemID_; }
    const std::optional<std::string>& status() const { return status_; }

private:
    std::optional<Dimensions> customDimensions_;
    std::optional<std::string> contentType_;
    std::optional<std::string> itemID_;
    std::optional<std::string> status_;
};

class RovadaAnalyticEvent {
public:
    using ConstantType = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;

    // The parameters are always present: an event without them gives four absent fields.
    explicit RovadaAnalyticEvent(const RovadaCore::AnalyticEvent& event);
    RovadaAnalyticEvent(std::optional<ConstantType> constantType, std::optional<std::string> eventName,
                        std::string category, std::string action, std::string label, RovadaCore::AnalyticNumber value,
                        std::shared_ptr<const RovadaAnalyticsEventParameters> parameters)
        : constantType_(constantType), eventName_(std::move(eventName)), category_(std::move(category)),
          action_(std::move(action)), label_(std::move(label)), value_(value), parameters_(std::move(parameters)) {}

    const std::optional<ConstantType>& constantType() const { return constantType_; }
    const std::optional<std::string>& eventName() const { return eventName_; }
    const std::string& category() const { return category_; }
    const std::string& action() const { return action_; }
    const std::string& label() const { return label_; }
    const RovadaCore::AnalyticNumber& value() const { return value_; }
    const std::shared_ptr<const RovadaAnalyticsEventParameters>& parameters() const { return parameters_; }

    // The event again; its parameters carry dimensions, content type and item id, no status.
    RovadaCore::AnalyticEvent getAnalyticEvent() const;

private:
    std::optional<ConstantType> constantType_;
    std::optional<std::string> eventName_;
    std::string category_;
    std::string action_;
    std::string label_;
    RovadaCore::AnalyticNumber value_;
    std::shared_ptr<const RovadaAnalyticsEventParameters> parameters_;
};

// The host's tracker.
class RovadaAnalyticsTracker {
public:
    virtual ~RovadaAnalyticsTracker() = default;
    virtual void track(const RovadaAnalyticScreenView& screenView) = 0;
    virtual void track(const RovadaAnalyticEvent& event) = 0;
};

// The framework's tracker: every record, converted once, reaches the host on the caller's thread.
class AnalyticsTrackerMiddleware final : public RovadaCore::AnalyticsTracker {
public:
    explicit AnalyticsTrackerMiddleware(std::shared_ptr<RovadaAnalyticsTracker> tracker) : tracker(std::move(tracker)) {}
    void track(const RovadaCore::AnalyticScreenView& screenView) override;
    void track(const RovadaCore::AnalyticEventConvertible& event) override;

    const std::shared_ptr<RovadaAnalyticsTracker> tracker;
};

// The framework's event builder: the host's custom dimensions (an empty map without a provider)
// and the given content type, item id and status as parameters; the kind selectContent when no
// event name is given, the name only when no kind is given.
RovadaCore::AnalyticEvent makeAnalyticEvent(std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> constantType,
                                            std::optional<std::string> eventName, std::string category,
                                            std::string action, std::string label, RovadaCore::AnalyticNumber value,
                                            std::optional<std::string> contentType, std::optional<std::string> itemID,
                                            std::optional<std::string> status);

// The framework's failure events.
enum class ErrorAnalyticsCategory { myDisclosure, myDisclosureCustom, myDisclosureFilters, duridi };
namespace errorAnalyticsCategory {
// "my disclosure", "my disclosure - custom", "my disclosure - filters", "digital magazine".
std::string_view rawValue(ErrorAnalyticsCategory category);
std::optional<ErrorAnalyticsCategory> fromRawValue(std::string_view text);
}  // namespace errorAnalyticsCategory

struct ErrorAnalytics final : RovadaCore::AnalyticEventConvertible {
    enum class Kind { generic, noInternet };
    ErrorAnalytics(Kind kind, ErrorAnalyticsCategory category) : kind(kind), category(category) {}
    static ErrorAnalytics generic(ErrorAnalyticsCategory category) { return {Kind::generic, category}; }
    static ErrorAnalytics noInternet(ErrorAnalyticsCategory category) { return {Kind::noInternet, category}; }

    Kind kind;
    ErrorAnalyticsCategory category;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
};

}  // namespace Rovada
