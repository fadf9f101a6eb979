// VizProfileConfig.h — the profile header's environment, brands and process-wide configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VizProfile {

// Which back end the header calls; a mock names its own address and key.
struct Environment {
    enum class Case { mock, dev, hml, prd };
    Case kind = Case::prd;
    std::string url;     // mock only
    std::string apiKey;  // mock only

    static Environment mock(std::string url, std::string apiKey) { return {Case::mock, std::move(url), std::move(apiKey)}; }
    static Environment dev() { return {Case::dev, {}, {}}; }
    static Environment hml() { return {Case::hml, {}, {}}; }
    static Environment prd() { return {Case::prd, {}, {}}; }
    bool operator==(const Environment&) const = default;
};

class VizProfileConfig {
public:
    static VizProfileConfig& shared();
    virtual ~VizProfileConfig() = default;

    virtual Environment environment() const { return environment_; }
    virtual void setEnvironment(Environment environment) { environment_ = std::move(environment); }
    virtual void configure(Environment environment) { setEnvironment(std::move(environment)); }

private:
    VizProfileConfig() = default;
    Environment environment_ = Environment::prd();
};

enum class Brand { vivozi, zodod, varavo, maelis };

namespace brand {
std::string_view rawValue(Brand b);
// Exact match of the four raw values.
std::optional<Brand> fromRawValue(std::string_view raw);
// Matches without regard to case; any other text gives zodod.
Brand fromBrand(std::string_view text);
}  // namespace brand

// The settings read at run time for the gateway of each environment: base URL and key.
// A key given as "xor:<hex>" is the stored byte sequence that Secret::decode turns into text.
namespace settings {
inline constexpr std::string_view gatewayURLDev = "MENU_SERVICE_URL_DEV";
inline constexpr std::string_view gatewayURLHml = "MENU_SERVICE_URL_HML";
inline constexpr std::string_view gatewayURLPrd = "MENU_SERVICE_URL_PRD";
inline constexpr std::string_view gatewayKeyDev = "MENU_SERVICE_API_KEY_DEV";
inline constexpr std::string_view gatewayKeyHml = "MENU_SERVICE_API_KEY_HML";
inline constexpr std::string_view gatewayKeyPrd = "MENU_SERVICE_API_KEY_PRD";
}  // namespace settings

}  // namespace VizProfile
