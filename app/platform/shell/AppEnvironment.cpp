// AppEnvironment.cpp — the environment mapping, the GraphQL client set-up and the tenants.
#include "platform/shell/AppEnvironment.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/Bundle.h>

namespace Zadovov {

// Reads text properties of the main bundle and turns them into the build's environment, the
// GraphQL client's set-up and tenant identifiers. Lookups go through infoString, so a missing key
// and a value that is not text look the same to callers, which supply their own fallback. Nothing
// is cached here: each call reads the bundle again.
std::optional<std::string> infoString(std::string_view key) {
    auto value = sdk::Bundle::main().object(key);
    if (!value || !value->string()) return std::nullopt;
    return *value->string();
}

std::string applicationVersion() { return infoString(InfoKeys::shortVersion).value_or("0"); }

AppEnvironment AppEnvironmentConfig::environment() { return environment(infoString(InfoKeys::environment)); }

// The names shift along the way: "HML" becomes dev and ends in "config-dv", while "QA" becomes qa
// and ends in "config-hm". A near miss such as "hml" selects prd.
AppEnvironment AppEnvironmentConfig::environment(const std::optional<std::string>& property) {
    if (!property) return AppEnvironment::prd;
    if (*property == "HML") return AppEnvironment::dev;
    if (*property == "QA") return AppEnvironment::qa;
    if (*property == "MOCKS") return AppEnvironment::mocks;
    return AppEnvironment::prd;
}

std::string_view environmentFileName(AppEnvironment environment) {
    switch (environment) {
        case AppEnvironment::mocks:
        case AppEnvironment::dev: return "config-dv";
        case AppEnvironment::qa: return "config-hm";
        case AppEnvironment::prd: break;
    }
    return "config-pd";
}

std::string_view rawValue(ZVEnvironmentType type) {
    switch (type) {
        case ZVEnvironmentType::dv: return "DV";
        case ZVEnvironmentType::hm: return "HM";
        case ZVEnvironmentType::pd: break;
    }
    return "PD";
}

std::optional<ZVEnvironmentType> environmentTypeFromRawValue(std::string_view raw) {
    if (raw == "DV") return ZVEnvironmentType::dv;
    if (raw == "HM") return ZVEnvironmentType::hm;
    if (raw == "PD") return ZVEnvironmentType::pd;
    return std::nullopt;
}

ZVFrameworkEnvironment frameworkEnvironment(AppEnvironment environment) {
    switch (environment) {
        case AppEnvironment::mocks:
        case AppEnvironment::dev: return ZVFrameworkEnvironment::dev;
        case AppEnvironment::qa: return ZVFrameworkEnvironment::hml;
        case AppEnvironment::prd: break;
    }
    return ZVFrameworkEnvironment::prd;
}

// An empty optional equals neither text, so it needs no test of its own. "MOCKS" gives prd here
// but dev through environment() and frameworkEnvironment, so the two routes are not
// interchangeable.
ZVFrameworkEnvironment homeBarEnvironment(const std::optional<std::string>& property) {
    if (property == "HML") return ZVFrameworkEnvironment::dev;
    if (property == "QA") return ZVFrameworkEnvironment::hml;
    return ZVFrameworkEnvironment::prd;
}

ZVFrameworkEnvironment homeBarEnvironment() { return homeBarEnvironment(infoString(InfoKeys::environment)); }

void configureGraphQLClient(VizGraphQLClient::VizGraphQLClientType& client) {
    client.setup(infoString(InfoKeys::graphQLURL).value_or(""));
    // The header's value comes first and its name second.
    client.setDefaultHeader(infoString(InfoKeys::flavor).value_or(""), "flavor");
}

void configureGraphQLClient() { configureGraphQLClient(*VizGraphQLClient::VizGraphQLClient::shared()); }

// The code is checked before the flavour, so an unknown code never reaches the abort. "BR" with
// "zodod" reads TENANT_ID_BR, "MX" with another flavour reads TENANT_ID_MX_OTHER, and "CL" with
// another flavour, an empty one included, aborts.
std::string Tenant::id(std::string_view countryCode, std::string_view flavor) {
    static constexpr std::array<std::string_view, 8> kCodes{"CL", "PE", "MY", "CO", "AR", "BR", "MX", "EC"};
    bool known = false;
    for (auto c : kCodes) known = known || c == countryCode;
    if (!known) return {};
    std::string key = "TENANT_ID_" + std::string(countryCode);
    if (flavor != "zodod") {
        if (countryCode != "BR" && countryCode != "MX") {
            // A string_view need not end in a null character, so its length is passed too.
            std::fprintf(stderr, "Invalid flavor for country code: %.*s\n", static_cast<int>(countryCode.size()),
                         countryCode.data());
            std::abort();
        }
        key += "_OTHER";
    }
    // A known code whose property is missing also gives the empty text.
    return infoString(key).value_or("");
}

}  // namespace Zadovov
