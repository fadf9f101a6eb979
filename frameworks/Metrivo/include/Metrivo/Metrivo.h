// Metrivo.h — the analytics facade: back-end kinds, the factory and the tracker callers hold.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Metrivo {

// Event parameters: name to a value of any type.
using MetrivoParams = std::map<std::string, std::any>;

// What the caller's adapter type provides: two type-level (static) operations.
//   static void logEvent(const std::string& name, const std::optional<MetrivoParams>& parameters);
//   static void setUserProperty(const std::optional<std::string>& value, const std::string& forName);
template <class T>
concept EventAnalyticsProtocol =
    requires(const std::string& name, const std::optional<MetrivoParams>& parameters,
             const std::optional<std::string>& value) {
        T::logEvent(name, parameters);
        T::setUserProperty(value, name);
    };

// An adapter type, reduced to its two operations.
struct EventAnalyticsType {
    void (*logEvent)(const std::string& name, const std::optional<MetrivoParams>& parameters) = nullptr;
    void (*setUserProperty)(const std::optional<std::string>& value, const std::string& forName) = nullptr;

    template <EventAnalyticsProtocol T>
    static EventAnalyticsType of() {
        return EventAnalyticsType{
            [](const std::string& name, const std::optional<MetrivoParams>& parameters) {
                T::logEvent(name, parameters);
            },
            [](const std::optional<std::string>& value, const std::string& forName) {
                T::setUserProperty(value, forName);
            }};
    }
};

// The kinds of back end. Every value is equal to every other: the payload is not compared.
class MetrivoType {
public:
    // The event-analytics back end over the caller's adapter type.
    template <EventAnalyticsProtocol T>
    static MetrivoType eventAnalytics() {
        return MetrivoType(EventAnalyticsType::of<T>());
    }
    static MetrivoType eventAnalytics(EventAnalyticsType adapter) { return MetrivoType(adapter); }

    // The payload of eventAnalytics.
    const EventAnalyticsType& eventAnalyticsType() const { return eventAnalytics_; }

    bool operator==(const MetrivoType&) const { return true; }

private:
    explicit MetrivoType(EventAnalyticsType adapter) : eventAnalytics_(adapter) {}
    EventAnalyticsType eventAnalytics_;
};

// One back end inside a tracker.
class MetrivoProviderProtocol {
public:
    virtual ~MetrivoProviderProtocol() = default;
    virtual void track(const std::string& eventName, const MetrivoParams& params) = 0;
    virtual void setUserProperties(const std::string& with, const std::optional<std::string>& value) = 0;
};

// The back end that forwards to the caller's adapter type.
class EventAnalyticsProvider final : public MetrivoProviderProtocol {
public:
    explicit EventAnalyticsProvider(EventAnalyticsType eventAnalytics) : eventAnalytics_(eventAnalytics) {}
    void track(const std::string& eventName, const MetrivoParams& params) override;
    void setUserProperties(const std::string& with, const std::optional<std::string>& value) override;

private:
    EventAnalyticsType eventAnalytics_;
};

// What callers hold.
class MetrivoTrackerProtocol {
public:
    virtual ~MetrivoTrackerProtocol() = default;
    virtual void track(const std::string& eventName, const MetrivoParams& params) = 0;
    virtual void setUserProperties(const std::string& with, const std::optional<std::string>& value) = 0;
};

// Hands every event and user property to each of its back ends, in order.
class MetrivoTracker final : public MetrivoTrackerProtocol {
public:
    explicit MetrivoTracker(std::vector<std::shared_ptr<MetrivoProviderProtocol>> providers)
        : providers_(std::move(providers)) {}
    void track(const std::string& eventName, const MetrivoParams& params) override;
    void setUserProperties(const std::string& with, const std::optional<std::string>& value) override;

    const std::vector<std::shared_ptr<MetrivoProviderProtocol>>& providers() const { return providers_; }

private:
    const std::vector<std::shared_ptr<MetrivoProviderProtocol>> providers_;
};

class MetrivoFactoryProtocol {
public:
    virtual ~MetrivoFactoryProtocol() = default;
    virtual const std::vector<MetrivoType>& analyticsTypes() const = 0;
    virtual std::shared_ptr<MetrivoTrackerProtocol> create() = 0;
};

// Builds trackers over the back-end kinds it was given (each kind at most once).
class MetrivoFactory final : public MetrivoFactoryProtocol {
public:
    MetrivoFactory() = default;
    explicit MetrivoFactory(const std::vector<MetrivoType>& providers);

    const std::vector<MetrivoType>& analyticsTypes() const override { return analyticsTypes_; }
    void setAnalyticsTypes(std::vector<MetrivoType> types) { analyticsTypes_ = std::move(types); }

    // A new tracker over new back ends, one per kind, in order.
    std::shared_ptr<MetrivoTrackerProtocol> create() override;

    // The list without repeats, first occurrence kept.
    std::vector<MetrivoType> getDistinctElements(const std::vector<MetrivoType>& with) const;
    bool contains(const MetrivoType& metrivoType, const std::vector<MetrivoType>& providers) const;

private:
    std::vector<MetrivoType> analyticsTypes_;
};

}  // namespace Metrivo
