// TransactionalDataConfiguration.cpp — JSON form of the configuration and the receiver's token setting.
#include <RovadaCore/TransactionalDataConfiguration.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>

namespace RovadaCore {
namespace {

// Writes and reads the configuration as JSON, and separately looks up the receiver's token in the
// bundles' settings. An absent url is left out on writing and accepted on reading, but both
// dictionaries and the sending switch must be there. Reading fills locals and replaces the
// configuration in its last step, so a failed read leaves the old one as it was.
void readTexts(const nlohmann::json& json, std::string_view key, std::map<std::string, std::string>& out) {
    sdk::json::detail::checkObject(json);
    auto it = json.find(key);
    if (it == json.end()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {std::string(key)},
                                "No value associated with key \"" + std::string(key) + "\".");
    }
    if (!it->is_object()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {std::string(key)},
                                "Expected to decode a dictionary of texts but found another value instead.");
    }
    // Cleared only after the key and its type have been checked, so those failures leave out
    // unchanged.
    out.clear();
    for (const auto& [name, value] : it->items()) {
        if (!value.is_string()) {
            sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {std::string(key), name},
                                    "Expected to decode a text but found another value instead.");
        }
        out.emplace(name, value.get<std::string>());
    }
}

}  // namespace

void to_json(nlohmann::json& json, const TransactionalDataConfiguration& configuration) {
    json = nlohmann::json::object();
    if (configuration.url()) json["url"] = configuration.url()->absoluteString();
    json["headers"] = configuration.headers;
    json["defaultParameters"] = configuration.defaultParameters;
    json["shouldSendTransactionalEvents"] = configuration.shouldSendTransactionalEvents();
}

void from_json(const nlohmann::json& json, TransactionalDataConfiguration& configuration) {
    std::optional<std::string> urlText;
    sdk::json::optional(json, "url", urlText);
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> defaultParameters;
    bool shouldSend = false;
    readTexts(json, "headers", headers);
    readTexts(json, "defaultParameters", defaultParameters);
    sdk::json::require(json, "shouldSendTransactionalEvents", shouldSend);
    // A url text that fromString refuses gives a configuration without a url, not a failed read.
    // Request::asURLRequest builds nothing from such a configuration.
    configuration = TransactionalDataConfiguration(urlText ? sdk::URL::fromString(*urlText) : std::nullopt,
                                                   std::move(headers), std::move(defaultParameters), shouldSend);
}

namespace TransactionalDataReceiver {

// The main bundle is asked first, so the host's setting wins over the module's. An empty text
// counts as missing: with "" in the main bundle and "abc" in the module's, the result is "abc".
std::string bearerToken(bool production) {
    const auto key = production ? productionTokenSetting : tokenSetting;
    for (const auto& bundle : {sdk::Bundle::main(), sdk::Bundle::forModule("RovadaCore")}) {
        auto value = bundle.object(key);
        if (value && value->string() && !value->string()->empty()) return *value->string();
    }
    return {};
}

std::string authorizationHeader(bool production) { return "Bearer " + bearerToken(production); }

}  // namespace TransactionalDataReceiver

}  // namespace RovadaCore
