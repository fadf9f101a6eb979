// GatewayRequest.cpp — the gateway's address and headers.
#include <Duridi/GatewayRequest.h>

#include <cctype>

#include <sdk/foundation/Bundle.h>

namespace Duridi::Gateway {

std::string origin(DuridiEnvironment environment) {
    const std::string raw(environment::rawValue(environment));
    std::string key(originSettingPrefix);
    for (char c : raw) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (auto value = sdk::Bundle::main().object(key); value && value->string() && !value->string()->empty()) {
        return *value->string();
    }
    return "https://conversion-" + raw + ".api.zadovov.com";
}

std::optional<sdk::URL> url() {
    const auto& configuration = DuridiSettings::shared().configuration;
    if (configuration && configuration->environment == DuridiEnvironment::mock) {
        return sdk::URL::fromString(std::string(mockURL));
    }
    const auto environment = configuration ? configuration->environment : DuridiEnvironment::development;
    return sdk::URL::fromString(origin(environment) + std::string(path));
}

RovadaCore::HTTPHeaders headers() {
    const auto& configuration = DuridiSettings::shared().configuration;
    RovadaCore::HTTPHeaders result;
    result["Authorization"] = "0";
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

    if (configuration && configuration->consultantUser) {
        const auto& consultant = *configuration->consultantUser;
        result[std::string(HeaderConstants::consultantIdKey)] = std::to_string(consultant.zkId);
        if (consultant.segmentationLevelName) {
            result[std::string(HeaderConstants::consultantLevelKey)] = *consultant.segmentationLevelName;
        } else {
            result.erase(std::string(HeaderConstants::consultantLevelKey));
        }
        for (const auto& node : consultant.commercialStructureTree) {
            result[std::string(HeaderConstants::levelKey) + std::to_string(node.level)] = std::to_string(node.code);
        }
    }
    return result;
}

std::string moduleVersion() {
    const auto bundle = sdk::Bundle::forModule("Duridi");
    if (auto value = bundle.object("CFBundleShortVersionString"); value && value->string()) return *value->string();
    return "x.x.x";
}

std::string escapedStringLiteral(std::string_view text) {
    // First for the GraphQL string, then the result for the JSON string around the operation.
    const auto escape = [](std::string_view in) {
        std::string out;
        for (char c : in) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            } else {
                out += c;
            }
        }
        return out;
    };
    return escape(escape(text));
}

bool isPlainName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

}  // namespace Duridi::Gateway
