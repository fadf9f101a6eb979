// VizHome.h — the home bar framework's environment, brands and configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Hovera {

enum class Environment { dev, hml, prd };

// The application's property-list value "ENVIRONMENT" as the home bar reads it: "HML" selects
// development, "QA" homologation; any other text, or none, production.
Environment environmentFromProperty(const std::optional<std::string>& value);

class VizHome {
public:
    static VizHome& shared();
    virtual ~VizHome() = default;
    Environment environment() const { return environment_; }
    // Takes effect for the next request.
    virtual void configure(Environment environment) { environment_ = environment; }

private:
    VizHome() = default;
    Environment environment_ = Environment::prd;
};

enum class Brand { vivozi, zodod, varavo };
namespace brand {
std::string_view rawValue(Brand b);
std::optional<Brand> fromRawValue(std::string_view raw);
}  // namespace brand

// The settings that name the shortcuts service's gateway of each environment.
namespace settings {
inline constexpr std::string_view gatewayURLDev = "SHORTCUTS_SERVICE_URL_DEV";
inline constexpr std::string_view gatewayURLHml = "SHORTCUTS_SERVICE_URL_HML";
inline constexpr std::string_view gatewayURLPrd = "SHORTCUTS_SERVICE_URL_PRD";
}  // namespace settings

}  // namespace Hovera
