// KeyboardRequest.h — what every request to the keyboard back end shares: the environment's
// base address (under "/keyboard-extension-bff") and the six keyboard headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/Request.h>

namespace RovadaKeyboard {

namespace KeyboardBackEnd {
inline constexpr std::string_view pathPrefix = "/keyboard-extension-bff";
// Settings of the main bundle (overridable at run time with ZV_INFO_<KEY>) holding the gateway
// address (scheme and host, optionally a port) and the bearer token of each environment.
inline constexpr std::string_view productionHostSetting = "KEYBOARD_BFF_HOST_PRD";
inline constexpr std::string_view developmentHostSetting = "KEYBOARD_BFF_HOST_DEV";
inline constexpr std::string_view productionTokenSetting = "KEYBOARD_BFF_TOKEN_PRD";
inline constexpr std::string_view developmentTokenSetting = "KEYBOARD_BFF_TOKEN_DEV";

// The current environment's base address: the gateway followed by pathPrefix; nothing when
// the gateway is not configured.
std::optional<std::string> baseAddress();
// The current environment's bearer token; nothing when it is not configured.
std::optional<std::string> bearerToken();
}  // namespace KeyboardBackEnd

// "prd" or "dev": the raw value of the store's environment.
std::string environmentString();

// A REST request of the keyboard back end: conformers give the endpoint (and, when not the
// defaults, method, parameters and body).
class KeyboardRESTRequest : public RovadaCore::RESTRequest {
public:
    // Base address followed by the endpoint; nothing when that is not a URL.
    std::optional<sdk::URL> url() const override;
    // "Authorization" (only with a configured token), "country", "Content-Type", "brand",
    // "userId", "language"; computed afresh on every read.
    RovadaCore::HTTPHeaders headers() const override;
};

}  // namespace RovadaKeyboard
