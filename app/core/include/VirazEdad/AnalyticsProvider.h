// AnalyticsProvider.h — the core module's event analytics: the facade that adds the
// impersonation parameters to the events of a leader acting as a consultant, and the adapter
// over the outside event-analytics client.
#pragma once

#include <memory>
#include <optional>
#include <map>
#include <string>

#include <sdk/foundation/PropertyValue.h>

namespace VirazEdad {

class AnalyticsProtocol {
public:
    virtual ~AnalyticsProtocol() = default;
    virtual void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) = 0;
};

class EventAnalyticsService final : public AnalyticsProtocol {
public:
    // Hands the event to the outside client, then logs it at info level.
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override;
};

class AnalyticsProviderInput {
public:
    virtual ~AnalyticsProviderInput() = default;
    virtual void setImpersonatedParameters(const std::map<std::string, std::optional<sdk::PropertyValue>>& parameters) = 0;
    virtual void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) = 0;
};

class AnalyticsProvider final : public AnalyticsProviderInput {
public:
    // The event parameter that marks an event recorded during impersonation ("true").
    static constexpr std::string_view impersonatedKey = "impersonated";

    // Created on first use with a new EventAnalyticsService.
    static AnalyticsProviderInput& shared();

    // A new EventAnalyticsService unless a service is given.
    explicit AnalyticsProvider(std::shared_ptr<AnalyticsProtocol> service = nullptr);

    // Events with "impersonated" = "true" carry `impersonatedParameters` under their own
    // parameters (an event's own value wins); other events go unchanged. Without a service
    // events are dropped.
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override;
    // Replaces the map; an entry without a value is kept as the empty value.
    void setImpersonatedParameters(const std::map<std::string, std::optional<sdk::PropertyValue>>& parameters) override;

    std::shared_ptr<AnalyticsProtocol> service;
    sdk::PropertyDictionary impersonatedParameters;
};

}  // namespace VirazEdad
