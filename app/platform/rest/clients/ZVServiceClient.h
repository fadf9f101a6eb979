// ZVServiceClient.h — the application's REST service client: the sub-clients of every REST back
// end, the session's token life cycle (expiry, refresh, renewal, code exchange, clean-up), the
// content-management searches and the commercial back end's indicator, business-role,
// calendar, subcycle and training requests.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/rest/clients/ZVCallback.h"
#include "platform/rest/clients/ZVServiceHttp.h"
#include "platform/rest/clients/ZVServiceSubClients.h"
#include "platform/rest/clients/ZVSessionGateway.h"
#include "platform/rest/encoding/ZVContentSearchPath.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/rest/models/ZVBusinessModels.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/rest/models/ZVPrismicModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVSubcycleModels.h"
#include "platform/rest/models/ZVTrainingModels.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// The notification posted when a refresh or a sign-in invalidates the session.
inline constexpr std::string_view kZVFailedRefreshTokenNotification = "failedRefreshTokenNotification";
// Seconds the commercial authorisation lasts once stored.
inline constexpr std::int64_t kZVCommercialAuthorizationLifetime = 21600;

// The placeholder values of a content search (the content filter's parameters).
using ZVContentFilter = ZVParameters;
template <class Model>
using ZVContentCallback = ZVCallback<ZVContentFilter, Model>;

class ZVServiceClient : public ZVServiceHttp, public std::enable_shared_from_this<ZVServiceClient> {
public:
    struct Dependencies {
        std::shared_ptr<ZVSessionStorage> storage = ZVSessionStorage::standard();
        // The configuration; loaded from the bundle when not given.
        std::optional<ZVModelEnvironment> environment;
        std::shared_ptr<sdk::URLSession> session;
        // The GraphQL sign-in, refresh, user and menu calls; over the shared GraphQL client when not given.
        std::shared_ptr<ZVSessionGateway> gateway;
        std::shared_ptr<ZVMessagesService> messagesService;
        std::shared_ptr<ZVBugReporter> bugReporter;
        // The remote switch "app_login_cognito"; the remote configuration when not given.
        std::function<std::string()> cognitoSwitch;
    };

    static std::shared_ptr<ZVServiceClient> make(Dependencies dependencies);
    ~ZVServiceClient() override = default;

    // The process-wide client through which the screens reach the session and the back ends:
    // the session service once it is installed; until then one client made on first use.
    static std::shared_ptr<ZVServiceClient> sharedClient();
    static void setSharedClient(std::shared_ptr<ZVServiceClient> client);

    std::shared_ptr<ZVServiceClientDolm> endpointDolm;
    std::shared_ptr<ZVServiceClientServer> endpointZodod;
    std::shared_ptr<ZVServiceClientMessages> endpointMessages;
    std::shared_ptr<ZVServiceClientPrismic> endpointPrismic;
    std::shared_ptr<ZVServiceClientAPITraining> endpointAPITraining;
    std::shared_ptr<ZVServiceClientMalaysiaTraining> endpointMalaysiaTraining;

    // True while a refresh or renewal runs; cleared when it ends, whatever its outcome.
    std::atomic<bool> isCurrentlyAskingForToken{false};
    // The session service's flag, set by the clean-up: true when the stored session is dropped
    // before the login flow.
    std::atomic<bool> didLogin{false};

    // The commercial endpoint: the dv flavour in the dv environment, the server one otherwise.
    std::shared_ptr<ZVHttpClientProtocol> commercialEndpoint() const;

    // Session.
    bool isExpired() const;
    // The commercial endpoint's remembered credentials; start a refresh first when the session
    // has expired and none runs.
    std::optional<std::string> userName();
    std::optional<std::string> password();
    // An access token is stored and the stored session is whole: her country, her profile as the
    // environment file lists it, and her commercial structure.
    bool isUserLogged() const;
    void setCurrentUser(const std::optional<ZVUser>& user);
    std::optional<ZVUser> storedUser() const;
    // The session service adds its own gateway session to what these store.
    virtual void refreshToken(ZVTokenCompletion completion);
    virtual void renewToken(ZVTokenCompletion completion);
    // Refresh for a user of the per-country back end, renewal otherwise.
    void refreshSession(ZVTokenCompletion completion);
    void exchangeCode(const std::optional<std::string>& code, const std::optional<std::string>& redirectUri,
                      std::function<void(const std::optional<ZVNetworkError>&)> completion);
    // Loads the stored user again and makes the answer the current user, then asks for her
    // growth level's colour.
    void fetchUserLogin(std::function<void(const std::optional<ZVNetworkError>&)> completion);
    // The colour of the user's growth level: the session service asks the growth client for it;
    // a client without the session service has nobody to ask.
    virtual void refreshUserColor(const ZVUser&) {}
    // The session service adds its own keys and the gateway's headers to this clean-up.
    virtual void clearSession(std::function<void(bool, const std::optional<ZVNetworkError>&)> completion);
    static void forwardResult(std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error,
                              const ZVTokenCompletion& completion);
    // The stored-session writer of a single sign-on.
    void storeSession(const std::string& userName, const std::string& accessToken, const std::string& refreshToken,
                      std::optional<std::int64_t> expiresIn);

    // Content management.
    void fetchMasterRef(ZVContentCallback<ZVPrismicMaster> callback);
    // Runs a search template filled with the filter's values; a key without a value stays in the
    // path as written. A number placeholder whose value is no number fails with "error_missing"
    // and nothing is sent.
    void searchContent(std::string_view templateText, std::optional<ZVContentFilter> filter,
                       std::function<void(const ZVResponse&)> completion);
    template <class Model>
    void searchWith(std::string_view templateText, ZVContentCallback<Model> callback) {
        searchContent(templateText, callback.input, [callback](const ZVResponse& response) {
            ZVServiceHttp::handleObjectResponse<Model>(
                response, nullptr,
                [callback](std::optional<Model> value, std::optional<ZVNetworkError> error) {
                    zvDeliver(callback, std::move(value), std::move(error));
                });
        });
    }
    template <class Model> void searchShareableDocuments(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::shareablesSearch(), c); }
    template <class Model> void searchDocuments(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::versionNewsSearch(), c); }
    template <class Model> void fetchCameraFilters(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::cameraFiltersSearch, c); }
    template <class Model> void searchHelpArticles(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::helpArticlesSearch(), c); }
    template <class Model> void fetchPaymentMethods(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::paymentMethodsSearch, c); }
    template <class Model> void searchAudiencePages(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::pagesByDateSearch(), c); }
    template <class Model> void searchCyclePages(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::pagesByCycleSearch(), c); }
    template <class Model> void searchContents(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::pageByIdSearch(), c); }
    template <class Model> void fetchLegals(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::legalsSearch, c); }
    template <class Model> void fetchSalesDocuments(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::salesDocumentsSearch, c); }
    template <class Model> void fetchContactUs(ZVContentCallback<Model> c) { searchWith(ZVEndpoint::contactUsSearch, c); }

    // Commercial back end and training.
    using IndicatorsCompletion = std::function<void(std::optional<std::vector<ZVDolmModelSellerIndicator>>,
                                                    std::optional<ZVNetworkError>)>;
    // The base URL with the filled path appended and every parameter as a query item.
    static std::optional<sdk::URL> makeURL(const std::optional<sdk::URL>& base, std::string_view path,
                                           const std::vector<std::optional<ZVParameters>>& parameterSets);
    void fetchMenu(ZVCallback<ZVProfileType, std::vector<ZVMenuItemResponse>> callback);
    void fetchSellerIndicators(const ZVParameters& parameters, IndicatorsCompletion completion);
    void fetchStructureIndicators(ZVCallback<ZVDolmModelCommercialIndicatorsRequest, std::vector<ZVDolmModelCommercialIndicator>> callback);
    // Seller or structure indicators by the user's profile. A seller request's error is passed on;
    // a failed structure request reaches the completion as no indicators and no error.
    using ZVAnyIndicator = std::variant<ZVDolmModelSellerIndicator, ZVDolmModelCommercialIndicator>;
    void fetchCommercialIndicators(const std::optional<ZVUser>& user, const std::optional<ZVCycle>& cycle,
                                   const std::vector<std::int64_t>& kpiCodes,
                                   std::optional<ZVIndicatorKpiLevelType> kpiLevel,
                                   std::function<void(std::optional<std::vector<ZVAnyIndicator>>, std::optional<ZVNetworkError>)> completion);
    void fetchBusinessRoles(ZVCallback<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>> callback);
    // Refreshes or renews the session once after a 401 or 498 and sends the request again; a
    // failed refresh, or a second 401/498, reaches onFailure.
    void fetchCalendars(ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback);
    void fetchSubcycles(ZVCallback<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>> callback);
    void fetchTrainingEvents(const std::string& userId, ZVCallback<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse> callback);
    void trainingSSOLogin(std::shared_ptr<ZVEventReporter> monitoringEvent,
                          ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback);

    // Identity server and the commercial system token.
    static constexpr std::string_view kTokenPath = "auth/realms/Zodod/protocol/openid-connect/token";
    static constexpr std::string_view kIntrospectPath = "auth/realms/Zodod/protocol/openid-connect/token/introspect";
    static constexpr double kIdentityTimeout = 10.0;
    void exchangeCodeForToken(const std::optional<std::string>& code, const std::optional<std::string>& redirectUri,
                              std::shared_ptr<ZVAuthenticationHandler> viewModel);
    void introspectToken(const std::string& accessToken, const std::string& refreshToken, std::int64_t expiresIn,
                         std::shared_ptr<ZVAuthenticationHandler> viewModel);
    // Sends the system-token request; false (and nothing sent) when the endpoint is no URL.
    // A failure is written to the console and reaches `completion`; the token stored before stays.
    bool requestDolmToken(std::function<void(const std::optional<ZVNetworkError>&)> completion = nullptr);

    const std::shared_ptr<ZVSessionGateway>& gateway() const { return gateway_; }
    std::string cognitoSwitch() const;

protected:
    explicit ZVServiceClient(Dependencies& dependencies);
    // A single sign-on's session has just been stored for `userName`: what else it needs before the
    // sign-in is reported. `then` runs once, when that is done; here at once.
    virtual void completeSignOn(const std::string& userName, const std::string& accessToken, std::function<void()> then);
    // Gives a client that is owned by its shared pointer its sub-clients, which refer back to it weakly.
    static void wire(const std::shared_ptr<ZVServiceClient>& client, std::shared_ptr<ZVMessagesService> messages);

private:
    void fetchCalendarsAttempt(ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback,
                               bool retried);
    void startRefreshIfExpired();

    std::shared_ptr<ZVSessionGateway> gateway_;
    std::shared_ptr<ZVBugReporter> bugReporter_;
    std::function<std::string()> cognitoSwitch_;
};

// The form body of ordered pairs, each name and value form-encoded.
std::string zvFormBody(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace Zadovov
