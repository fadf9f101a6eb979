// GatewayRequest.cpp — the gateway's address and headers.
#include <Duridi/GatewayRequest.h>

#include <cctype>

#include <RovadaCore/GatewayText.h>
#include <sdk/foundation/Bundle.h>

namespace Duridi::Gateway {

// The origin set at run time for an environment, if any.
std::optional<std::string> configuredOrigin(DuridiEnvironment environment) {
    const std::string raw(environment::rawValue(environment));
    std::string key(originSettingPrefix);
    // A raw value of abc would look up the prefix followed by ABC. The cast to unsigned char
    // matters because toupper is undefined for negative values.
    for (char c : raw) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A missing entry, one that is not a string and an empty string all count as not set, so the
    // caller uses its default.
    if (auto value = sdk::Bundle::main().object(key); value && value->string() && !value->string()->empty()) {
        return *value->string();
    }
    return std::nullopt;
}

std::string origin(DuridiEnvironment environment) {
    // A configured origin replaces the scheme and host together, so it has to contain both.
    if (auto configured = configuredOrigin(environment)) return *configured;
    return "https://conversion-" + std::string(environment::rawValue(environment)) + ".api.zadovov.com";
}

std::optional<sdk::URL> url() {
    const auto& configuration = DuridiSettings::shared().configuration;
    // The mock environment is handled apart from the rest: without a configured origin it uses
    // mockURL as a complete address, with no path added and origin never called.
    if (configuration && configuration->environment == DuridiEnvironment::mock) {
        if (auto configured = configuredOrigin(DuridiEnvironment::mock)) {
            return sdk::URL::fromString(*configured + std::string(path));
        }
        return sdk::URL::fromString(std::string(mockURL));
    }
    const auto environment = configuration ? configuration->environment : DuridiEnvironment::development;
    // The two parts are joined with no separator, so the slash between them must come from one of
    // them. Without a configuration the development environment is used.
    return sdk::URL::fromString(origin(environment) + std::string(path));
}

RovadaCore::HTTPHeaders headers() {
    const auto& configuration = DuridiSettings::shared().configuration;
    RovadaCore::HTTPHeaders result;
    result["Authorization"] = "0";
    // These headers are sent even before a configuration exists, with "BR" as the country and "X"
    // as brand and user id.
    result["country"] = configuration ? RovadaCore::language::countryCode(configuration->language) : "BR";
    if (configuration) {
        std::string brand(RovadaCore::brand::rawValue(configuration->target));
        for (auto& c : brand) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        result["brand"] = brand;
    } else {
        result["brand"] = "X";
    }
    result["userId"] = configuration ? std::to_string(configuration->userId) : "X";
    result["Content-Type"] = "application/json";
    result["os"] = "ios";
    result["appType"] = "mobile-ri";
    result["version"] = moduleVersion();

    // Consultant headers are added last, and only when the configuration holds a consultant user.
    if (configuration && configuration->consultantUser) RovadaCore::addConsultantHeaders(result, *configuration->consultantUser);
    return result;
}

std::string moduleVersion() {
    const auto bundle = sdk::Bundle::forModule("Duridi");
    if (auto value = bundle.object("CFBundleShortVersionString"); value && value->string()) return *value->string();
    // The version header therefore has a value even when the bundle gives no version string.
    return "x.x.x";
}

std::string escapedStringLiteral(std::string_view text) { return RovadaCore::escapedStringLiteral(text); }

bool isPlainName(std::string_view text) { return RovadaCore::isPlainName(text); }

}  // namespace Duridi::Gateway
