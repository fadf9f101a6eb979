// TransactionalDataConfiguration.h — how a framework configures its user-action tracker: the
// receiver, the headers and default parameters of every post, and whether to send at all; and
// where the receiver's bearer token comes from at run time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>

namespace RovadaCore {

class TransactionalDataConfiguration {
    std::optional<sdk::URL> url_;
    bool shouldSendTransactionalEvents_ = false;

public:
    TransactionalDataConfiguration() = default;
    TransactionalDataConfiguration(std::optional<sdk::URL> url, std::map<std::string, std::string> headers,
                                   std::map<std::string, std::string> defaultParameters,
                                   bool shouldSendTransactionalEvents)
        : url_(std::move(url)), shouldSendTransactionalEvents_(shouldSendTransactionalEvents),
          headers(std::move(headers)), defaultParameters(std::move(defaultParameters)) {}

    // Nothing: no post can be built.
    const std::optional<sdk::URL>& url() const { return url_; }
    // Header fields of every post; the tracker adds "brand" per post.
    std::map<std::string, std::string> headers;
    // Laid over every event's body, replacing the event's value of the same key.
    std::map<std::string, std::string> defaultParameters;
    // The caller's transactional-data switch: while false nothing is sent or kept.
    bool shouldSendTransactionalEvents() const { return shouldSendTransactionalEvents_; }

    bool operator==(const TransactionalDataConfiguration&) const = default;
};
// "url" only when present; the other three always.
void to_json(nlohmann::json& json, const TransactionalDataConfiguration& configuration);
// "url" optional (missing, null or not a URL: none); the other three required.
void from_json(const nlohmann::json& json, TransactionalDataConfiguration& configuration);

// The receiver of user actions and its credentials.
namespace TransactionalDataReceiver {
inline constexpr std::string_view path = "/data-transactional-receiver/user-action";
// The receiver's bearer tokens as shipped: one for production, one shared by every other
// environment (and by the case without configuration).
// Settings holding the receiver's tokens. They ship in this framework's property list
// (bundles/RovadaCore/Info.json), never in its code; the main bundle's setting of the same key
// (overridable at run time with ZV_INFO_<KEY>) replaces the shipped one when it is set.
inline constexpr std::string_view productionTokenSetting = "TRANSACTIONAL_RECEIVER_TOKEN_PRD";
inline constexpr std::string_view tokenSetting = "TRANSACTIONAL_RECEIVER_TOKEN";

// The environment's token: the main bundle's when one is set, else the shipped one.
std::string bearerToken(bool production);
// "Bearer <token>": every post is sent with it.
std::string authorizationHeader(bool production);
}  // namespace TransactionalDataReceiver

}  // namespace RovadaCore
