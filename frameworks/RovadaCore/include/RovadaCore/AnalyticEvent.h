// AnalyticEvent.h — the analytics records the frameworks report (events and screen views) and the
// interfaces of the host's analytics sink and custom dimensions.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace RovadaCore {

// The number of an event: an integer or a floating value, compared by value (1 equals 1.0).
class AnalyticNumber {
public:
    AnalyticNumber() = default;
    AnalyticNumber(std::int64_t value) : value_(value) {}  // NOLINT: implicit by design
    AnalyticNumber(int value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
    AnalyticNumber(double value) : value_(value) {}        // NOLINT

    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    std::int64_t integerValue() const;
    double doubleValue() const;

    bool operator==(const AnalyticNumber& other) const;

private:
    std::variant<std::int64_t, double> value_ = std::int64_t{0};
};

struct AnalyticsEventParameters {
    std::optional<std::map<std::string, std::string>> customDimensions;
    std::optional<std::string> contentType;
    std::optional<std::string> itemID;
    std::optional<std::string> status;
};

struct AnalyticEvent;

// Whatever the screens list as their events.
class AnalyticEventConvertible {
public:
    virtual ~AnalyticEventConvertible() = default;
    virtual AnalyticEvent asAnalyticEvent() const = 0;
};

struct AnalyticEvent final : AnalyticEventConvertible {
    // The predefined kinds of events; the raw value is the position.
    enum class AnalyticsEventsConstantType {
        selectContent, login, home, menu, viewContent, selectItem, viewItemList, selectPromotion,
        viewPromotion, share, viewMagazine, shareSocials,
    };
    static std::int64_t rawValue(AnalyticsEventsConstantType type) { return static_cast<std::int64_t>(type); }
    // 0 to 11; nothing for any other integer.
    static std::optional<AnalyticsEventsConstantType> constantTypeFromRawValue(std::int64_t raw);

    AnalyticEvent(std::optional<AnalyticsEventsConstantType> constantType, std::optional<std::string> eventName,
                  std::string category, std::string action, std::string label, AnalyticNumber value,
                  std::optional<AnalyticsEventParameters> parameters)
        : constantType(constantType), eventName(std::move(eventName)), category(std::move(category)),
          action(std::move(action)), label(std::move(label)), value(value), parameters(std::move(parameters)) {}

    std::optional<AnalyticsEventsConstantType> constantType;
    std::optional<std::string> eventName;
    std::string category;
    std::string action;
    std::string label;
    AnalyticNumber value;
    std::optional<AnalyticsEventParameters> parameters;

    AnalyticEvent asAnalyticEvent() const override { return *this; }

    // Kind, category, action, label, value and the parameters' content type; the event name and
    // the other parameters take no part.
    bool operator==(const AnalyticEvent& other) const;
};

class AnalyticScreenView {
    std::string name_;
    std::map<std::string, std::string> customDimensions_;

public:
    AnalyticScreenView(std::string name, std::map<std::string, std::string> customDimensions,
                       std::optional<std::string> className)
        : name_(std::move(name)), customDimensions_(std::move(customDimensions)), className(std::move(className)) {}

    const std::string& name() const { return name_; }
    const std::map<std::string, std::string>& customDimensions() const { return customDimensions_; }
    // The one field that may change after creation.
    std::optional<std::string> className;

    // By name only.
    bool operator==(const AnalyticScreenView& other) const { return name_ == other.name_; }
};

// The host's analytics sink.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;
    virtual void track(const AnalyticScreenView& screenView) = 0;
    // The tracker asks the value for its event itself.
    virtual void track(const AnalyticEventConvertible& event) = 0;
};

// The host's custom dimensions, put into the screen views and events the frameworks build.
class AnalyticsCustomDimensionsProvider {
public:
    virtual ~AnalyticsCustomDimensionsProvider() = default;
    virtual std::map<std::string, std::string> customDimensions() const = 0;
};

}  // namespace RovadaCore
