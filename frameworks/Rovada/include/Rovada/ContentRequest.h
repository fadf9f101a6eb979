// ContentRequest.h — the conventions every GraphQL request of the selling framework shares: the
// content back end's address for the current environment and the header set that identifies the
// application, the brand, the country and the consultant. Both are worked out anew per request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <RovadaCore/GatewayText.h>
#include <RovadaCore/Request.h>
#include <sdk/net/TransportSecurity.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

struct HeaderConstants : RovadaCore::ConsultantHeaderKeys {
    static constexpr std::string_view authorizationKey = "Authorization";
    static constexpr std::string_view userAgentKey = "User-Agent";
    static constexpr std::string_view contentTypeKey = "Content-Type";
    static constexpr std::string_view bearer = "Bearer";
};

namespace ContentGateway {
inline constexpr std::string_view backendPath = "/consultants-conversion-backend";
inline constexpr std::string_view graphQLPath = "/graphql";
// Settings of the main bundle's property list (ZV_INFO_<KEY> overrides them at run time):
// the gateway host of one segment ("ROVADA_GATEWAY_HOST_DEV", "_HML", "_PRD") and the local
// development endpoint of the mock environment.
inline constexpr std::string_view hostSettingPrefix = "ROVADA_GATEWAY_HOST_";
inline constexpr std::string_view mockEndpointSetting = "ROVADA_MOCK_ENDPOINT";
inline constexpr std::string_view defaultMockEndpoint = "http://127.0.0.1:4000";

// A text setting of the main bundle's property list, or the fallback when it is missing or empty.
std::string setting(std::string_view key, std::string_view fallback = {});
// The segment of an environment's gateway: its raw value, qa going to "hml"; none for mock.
std::optional<std::string> segment(RovadaEnvironment environment);
// The gateway host of a segment: its setting when present, else the company's host.
std::string host(std::string_view segment);
// The origin of a host setting: "https://<host>" for a bare host; a setting that names its scheme
// is taken as it is when it is https, or plain http to a host plain http may reach
// (`plainHTTPHosts`, the run's setting unless given); plain http to any other host is raised to
// https.
std::string origin(std::string_view host, const std::vector<std::string>& plainHTTPHosts = sdk::plainHTTPHosts());
// The base address of the environment: "https://<host>/consultants-conversion-backend", or the
// local endpoint in mock.
std::string baseURL(RovadaEnvironment environment);
// The framework bundle's short version string, or the empty text.
std::string frameworkVersion();
// The header set of the current values.
RovadaCore::HTTPHeaders headers();

// A text written inside a GraphQL string literal of a JSON-quoted operation: escaped once for
// the GraphQL string and once for the JSON string, so no value can end the literal.
std::string escapedStringLiteral(std::string_view text);
// Whether a text may be written bare into a query (letters, digits, underscores, not empty).
bool isPlainName(std::string_view text);
// A brand (or other enumeration value) for a query: bare when it is a plain name, otherwise as
// an escaped string literal, so no value can change the query around it.
std::string enumArgument(std::string_view text);
}  // namespace ContentGateway

// A GraphQL request of the framework: conformers give only `query`.
class ContentGraphQLRequest : public RovadaCore::GraphQLRequest {
public:
    std::string baseURL() const { return ContentGateway::baseURL(RovadaServices::environment); }
    std::optional<sdk::URL> url() const override;
    RovadaCore::HTTPHeaders headers() const override { return ContentGateway::headers(); }
};

}  // namespace Rovada
