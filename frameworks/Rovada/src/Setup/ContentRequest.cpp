// ContentRequest.cpp — the content back end's address and headers.
#include <Rovada/ContentRequest.h>

#include <RovadaCore/GatewayText.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URL.h>

#include "Setup/AsciiCase.h"

namespace Rovada::ContentGateway {
// Works out where content requests go and which headers they carry. An environment becomes a
// segment, the segment a host, and the host an origin to which the back end's path is added;
// bundle settings can replace the host and the mock endpoint. An empty or non-text setting counts
// as not set. The lower functions prepare text for GraphQL queries.
std::string setting(std::string_view key, std::string_view fallback) {
    if (auto value = sdk::Bundle::main().object(key); value && value->string() && !value->string()->empty()) {
        return *value->string();
    }
    return std::string(fallback);
}

// The mock environment has no segment, which baseURL takes as the sign to use the mock endpoint.
// The qa environment is hml on the back end.
std::optional<std::string> segment(RovadaEnvironment environment) {
    switch (environment) {
        case RovadaEnvironment::mock: return std::nullopt;
        case RovadaEnvironment::qa: return std::string("hml");
        default: return std::string(environment::rawValue(environment));
    }
}

// The setting's key ends in the capital form, HML for hml, while the fallback name uses the
// segment as given.
std::string host(std::string_view segment) {
    return setting(std::string(hostSettingPrefix) + ascii::upper(std::string(segment)),
                   "conversion-" + std::string(segment) + ".api.zadovov.com");
}

std::string origin(std::string_view host, const std::vector<std::string>& plainHTTPHosts) {
    static constexpr std::string_view https = "https://";
    static constexpr std::string_view http = "http://";
    std::string text(host);
    while (!text.empty() && text.back() == '/') text.pop_back();
    if (text.rfind(https, 0) == 0) return text;
    if (text.rfind(http, 0) != 0) return std::string(https) + text;
    const std::string rest = text.substr(http.size());
    const auto url = sdk::URL::fromString(text);
    return url && sdk::isSecureTransport(*url, plainHTTPHosts) ? text : std::string(https) + rest;
}

std::string baseURL(RovadaEnvironment environment) {
    const auto gatewaySegment = segment(environment);
    // The mock endpoint is used exactly as set, without origin's scheme rules and without the back
    // end's path.
    if (!gatewaySegment) return setting(mockEndpointSetting, defaultMockEndpoint);
    return origin(host(*gatewaySegment)) + std::string(backendPath);
}

std::string frameworkVersion() {
    const auto bundle = sdk::Bundle::forModule("Rovada");
    if (auto value = bundle.object("CFBundleShortVersionString"); value && value->string()) return *value->string();
    return {};
}

// Built anew on each call, so a change of user, brand or language shows in the next set of
// headers.
RovadaCore::HTTPHeaders headers() {
    RovadaCore::HTTPHeaders result{
        {"Authorization", "0"},
        {"Content-Type", "application/json"},
        {"os", "ios"},
        {"brand", RovadaServices::upperCasedBrand()},
        {"version", "1.1.0"},
        {"appversion", frameworkVersion()},
        {"country", RovadaCore::language::countryCode(RovadaServices::language)},
        {"userid", RovadaServices::userID},
        {"usercycle", std::to_string(RovadaServices::cycle)},
        {"userperfil", RovadaServices::perfil},
        {"userlevel", RovadaServices::level},
        {"userregion", RovadaServices::region},
        {"userscid", std::to_string(RovadaServices::commercialStructureCode)},
        {"apptype", "mobile-md"},
    };
    if (const auto& consultant = RovadaSettings::shared().consultantUser) RovadaCore::addConsultantHeaders(result, *consultant);
    return result;
}

std::string escapedStringLiteral(std::string_view text) { return RovadaCore::escapedStringLiteral(text); }

bool isPlainName(std::string_view text) { return RovadaCore::isPlainName(text); }

// A plain name goes in bare, as GraphQL writes enum values. Other text is escaped and put between
// quotes that carry a backslash, because the query itself sits inside a JSON string.
std::string enumArgument(std::string_view text) {
    if (isPlainName(text)) return std::string(text);
    return "\\\"" + escapedStringLiteral(text) + "\\\"";
}

}  // namespace Rovada::ContentGateway

namespace Rovada {
std::optional<sdk::URL> ContentGraphQLRequest::url() const {
    return sdk::URL::fromString(baseURL() + std::string(ContentGateway::graphQLPath));
}
}  // namespace Rovada
