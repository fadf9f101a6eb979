// GatewayRequest.h — every GraphQL request of the magazine framework goes to the conversion
// back end's gateway of the configured environment, with the consultant's headers. Both are
// worked out on each read from the settings' configuration of that moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/GatewayText.h>
#include <RovadaCore/Request.h>

#include <Duridi/DuridiConfiguration.h>

namespace Duridi {

using HeaderConstants = RovadaCore::ConsultantHeaderKeys;

namespace Gateway {
inline constexpr std::string_view path = "/consultants-conversion-backend/graphql";
// The GraphQL server of the mock environment, on this machine.
inline constexpr std::string_view mockURL = "http://127.0.0.1:4000/graphql";
// Settings of the main bundle's property list (ZV_INFO_<KEY> overrides them at run time) that
// replace the gateway's origin ("scheme://host[:port]") of one environment.
inline constexpr std::string_view originSettingPrefix = "DURIDI_GATEWAY_ORIGIN_";

// The origin of the environment's gateway: its setting when present, else the company host.
std::string origin(DuridiEnvironment environment);
// The endpoint for the configuration now held by the settings (development without one).
std::optional<sdk::URL> url();
// The eight request headers, and the consultant's when the configuration has one.
RovadaCore::HTTPHeaders headers();
// The framework bundle's "CFBundleShortVersionString", or "x.x.x".
std::string moduleVersion();

// Texts written inside a GraphQL string literal of a JSON-quoted operation: escaped once for
// the GraphQL string and once more for the JSON string, so no value can end the literal.
std::string escapedStringLiteral(std::string_view text);
// Whether a text may be written bare as a GraphQL enumeration value: letters, digits, "_".
bool isPlainName(std::string_view text);
}  // namespace Gateway

// A GraphQL request of the framework: conformers give only the query.
class DuridiGraphQLRequest : public RovadaCore::GraphQLRequest {
public:
    std::optional<sdk::URL> url() const override { return Gateway::url(); }
    RovadaCore::HTTPHeaders headers() const override { return Gateway::headers(); }
};

}  // namespace Duridi
