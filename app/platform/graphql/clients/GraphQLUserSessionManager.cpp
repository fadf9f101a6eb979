// GraphQLUserSessionManager.cpp — the session record's coding, storage and headers.
#include "platform/graphql/clients/GraphQLUserSessionManager.h"

#include <VizCommon/Localization.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/JSON.h>

namespace Zadovov {

GraphQLUserSessionData GraphQLUserSessionData::make(std::optional<std::string> accessToken,
                                                    std::optional<std::string> agsToken) {
    GraphQLUserSessionData record;
    record.accessToken = std::move(accessToken);
    record.agsToken = std::move(agsToken);
    record.country = std::string(VizCommon::country::abbreviation(VizCommon::selectedCountry()));
    return record;
}

std::string GraphQLUserSessionData::encoded() const {
    nlohmann::json json = nlohmann::json::object();
    if (accessToken) json["accessToken"] = *accessToken;
    if (agsToken) json["agsToken"] = *agsToken;
    json["country"] = country;
    json["isImpersonated"] = isImpersonated;
    // Tokens come from the gateway; a text that is not UTF-8 cannot be written as JSON.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<GraphQLUserSessionData> GraphQLUserSessionData::decode(std::string_view text) {
    const auto json = sdk::json::parseOrDiscarded(text);
    if (!json.is_object()) return std::nullopt;
    GraphQLUserSessionData record;
    auto country = json.find("country");
    auto impersonated = json.find("isImpersonated");
    if (country == json.end() || !country->is_string()) return std::nullopt;
    if (impersonated == json.end() || !impersonated->is_boolean()) return std::nullopt;
    record.country = country->get<std::string>();
    record.isImpersonated = impersonated->get<bool>();
    for (auto [key, slot] : {std::pair{"accessToken", &record.accessToken}, std::pair{"agsToken", &record.agsToken}}) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_string()) return std::nullopt;
        *slot = it->get<std::string>();
    }
    return record;
}

GraphQLUserSessionManager::GraphQLUserSessionManager(std::shared_ptr<VirazEdad::ZododSecureStore> credentialStore,
                                                     std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client)
    : credentialStore_(std::move(credentialStore)), client_(std::move(client)) {}

std::optional<GraphQLUserSessionData> GraphQLUserSessionManager::read() const {
    if (!credentialStore_) return std::nullopt;
    auto stored = credentialStore_->read(std::string(storeKey));
    if (!stored) return std::nullopt;
    return GraphQLUserSessionData::decode(*stored);
}

void GraphQLUserSessionManager::write(const GraphQLUserSessionData& record) {
    if (!credentialStore_) return;
    if (!credentialStore_->save(record.encoded(), std::string(storeKey))) {
        // A refused write must not leave an older record behind.
        credentialStore_->remove(std::string(storeKey));
    }
}

void GraphQLUserSessionManager::save(const std::optional<std::string>& accessToken,
                                     const std::optional<std::string>& agsToken) {
    write(GraphQLUserSessionData::make(accessToken, agsToken));
}

void GraphQLUserSessionManager::clear() {
    if (credentialStore_) credentialStore_->remove(std::string(storeKey));
}

bool GraphQLUserSessionManager::hasActiveSession() {
    const auto record = read();
    if (!record || !record->accessToken || record->isImpersonated) return false;
    auto client = client_ ? client_ : VizGraphQLClient::VizGraphQLClient::shared();
    // Every session header comes from this record: one it lacks is removed, so that no
    // credential of an earlier session travels with this one.
    if (record->agsToken) {
        client->setDefaultHeader(*record->agsToken, std::string(agsTokenHeader));
    } else {
        client->removeHeader(std::string(agsTokenHeader));
    }
    client->setDefaultHeader(*record->accessToken, std::string(authorizationHeader));
    client->setDefaultHeader(record->country, std::string(countryHeader));
    return true;
}

void GraphQLUserSessionManager::update(bool isImpersonated) {
    auto record = read();
    if (!record) return;
    record->isImpersonated = isImpersonated;
    write(*record);
}

}  // namespace Zadovov
