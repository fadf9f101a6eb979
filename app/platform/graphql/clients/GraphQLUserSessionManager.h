// GraphQLUserSessionManager.h — the signed-in user's GraphQL session record, kept in the secure
// credential store, and its turning into the shared client's headers when a session resumes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <VirazEdad/ZododSecureStore.h>
#include <VizGraphQLClient/VizGraphQLClientType.h>

namespace Zadovov {

struct GraphQLUserSessionData {
    std::optional<std::string> accessToken;
    std::optional<std::string> agsToken;
    std::string country;  // the selected country's two-letter code ("" for none)
    bool isImpersonated = false;

    bool operator==(const GraphQLUserSessionData&) const = default;

    // A record for the two tokens with the current country and no impersonation.
    static GraphQLUserSessionData make(std::optional<std::string> accessToken, std::optional<std::string> agsToken);
    // The JSON text; the absent tokens are left out.
    std::string encoded() const;
    // Nothing unless the text is an object with a "country" text and an "isImpersonated"
    // Boolean, and any token present is a text.
    static std::optional<GraphQLUserSessionData> decode(std::string_view text);
};

class GraphQLUserSessionManagerProtocol {
public:
    virtual ~GraphQLUserSessionManagerProtocol() = default;
    virtual void save(const std::optional<std::string>& accessToken, const std::optional<std::string>& agsToken) = 0;
    virtual void clear() = 0;
    // Whether a stored session can be resumed; when it can, the record becomes the shared
    // client's session headers.
    virtual bool hasActiveSession() = 0;
};

class GraphQLUserSessionUpdaterProtocol {
public:
    virtual ~GraphQLUserSessionUpdaterProtocol() = default;
    virtual void update(bool isImpersonated) = 0;
};

class GraphQLUserSessionManager final : public GraphQLUserSessionManagerProtocol,
                                        public GraphQLUserSessionUpdaterProtocol {
public:
    static constexpr std::string_view storeKey = "graphQLUserSessionData";
    static constexpr std::string_view authorizationHeader = "Authorization";
    static constexpr std::string_view agsTokenHeader = "X-Ags-Token";
    static constexpr std::string_view countryHeader = "Country";

    // Over the application's store; the headers go to `client` (the shared client unless given).
    explicit GraphQLUserSessionManager(std::shared_ptr<VirazEdad::ZododSecureStore> credentialStore,
                                       std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client = nullptr);

    void save(const std::optional<std::string>& accessToken, const std::optional<std::string>& agsToken) override;
    void clear() override;
    bool hasActiveSession() override;
    void update(bool isImpersonated) override;

    const std::shared_ptr<VirazEdad::ZododSecureStore>& credentialStore() const { return credentialStore_; }

private:
    std::optional<GraphQLUserSessionData> read() const;
    void write(const GraphQLUserSessionData& record);

    std::shared_ptr<VirazEdad::ZododSecureStore> credentialStore_;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client_;
};

}  // namespace Zadovov
