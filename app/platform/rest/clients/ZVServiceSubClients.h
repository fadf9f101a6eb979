// ZVServiceSubClients.h — the sub-clients the service client owns: the commercial back end in
// its two flavours (session headers and GraphQL refresh, or a login before every batch with the
// waiting requests parked), content management, the two training services and the chat.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/net/URL.h>

#include "platform/rest/clients/PWXSynchronizedArray.h"
#include "platform/rest/clients/ZVServiceHttp.h"
#include "platform/rest/clients/ZVSessionGateway.h"
#include "platform/rest/models/ZVSubcycleModels.h"
#include "platform/rest/models/ZVTrainingModels.h"

namespace Zadovov {

class ZVServiceClient;

using ZVTokenCompletion = std::function<void(std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError>)>;
using ZVRawCompletion = std::function<void(const ZVResponse&)>;

// A back end's base address; an address that is no URL gives a file URL for the empty path.
class ZVHttpClientServerUrl {
public:
    virtual ~ZVHttpClientServerUrl() = default;
    virtual std::string serverURLString() const = 0;
    sdk::URL serverURL() const;
};

// Sends a request and maps the body into a list of records.
class ZVHttpClientExecuteProtocol {
public:
    virtual ~ZVHttpClientExecuteProtocol() = default;
    virtual void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                            const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) = 0;

    template <class T>
    void execute(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                 const std::optional<ZVHeaders>& headers, ZVServiceHttp::ArrayCompletion<T> completion) {
        executeRaw(url, method, parameters, headers, [completion](const ZVResponse& response) {
            ZVServiceHttp::handleArrayResponse<T>(response, completion);
        });
    }
};

// The commercial back end, whichever flavour.
class ZVHttpClientProtocol : public ZVHttpClientServerUrl, public ZVHttpClientExecuteProtocol {
public:
    virtual std::optional<std::string> userName() const = 0;
    virtual std::optional<std::string> password() const = 0;
};

// A response that sends nothing and maps to no value and no error.
ZVResponse zvEmptyResponse();

// The commercial back end outside the dv environment.
class ZVServiceClientServer final : public ZVHttpClientProtocol {
public:
    ZVServiceClientServer(std::weak_ptr<ZVServiceClient> service, std::shared_ptr<ZVParameterEncoding> encoding);

    std::weak_ptr<ZVServiceClient> service;
    std::shared_ptr<ZVParameterEncoding> defaultEncoding;
    static constexpr AuthType defaultGrantType = AuthType::password;

    std::string serverURLString() const override;
    std::optional<std::string> userName() const override;
    std::optional<std::string> password() const override;
    ZVHeaders defaultHeaders() const;
    void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                    const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) override;

    void refresh(const std::optional<ZVModelTokenRequest>& request, ZVTokenCompletion completion);
    // Sends the GraphQL sign-in and takes its answer (receiveLogin).
    void login(const std::optional<ZVModelTokenRequest>& request, ZVTokenCompletion completion);
    // The answer of a sign-in sent for `request`: a session with an access token and a lifetime is
    // kept (with the request's code and password and the answer's refresh token) and handed on as
    // a token; a failure clears a stored session unless the request validates a password.
    void receiveLogin(const std::optional<ZVModelTokenRequest>& request, const ZVLoginResult& result,
                      ZVTokenCompletion completion);
    std::optional<ZVModelTokenRequest> makeTokenRequest() const;
    // `signedInWithCredentials`: the code and password also become the commercial calls' own.
    void saveSession(const std::optional<std::string>& userName, const std::optional<std::string>& password,
                     const std::optional<std::string>& accessToken, const std::optional<std::string>& refreshToken,
                     const std::optional<std::int64_t>& expiresIn, bool signedInWithCredentials = false);
    void clearTokens();

private:
    std::shared_ptr<ZVServiceClient> owner() const { return service.lock(); }
};

// The commercial back end in the dv environment: signs in before a batch of requests.
class ZVServiceClientDolm final : public ZVHttpClientProtocol,
                                  public std::enable_shared_from_this<ZVServiceClientDolm> {
public:
    using AuthenticationCompletion = std::function<void(const std::optional<ZVNetworkError>&)>;

    ZVServiceClientDolm(std::weak_ptr<ZVServiceClient> service, std::shared_ptr<ZVParameterEncoding> encoding);

    std::weak_ptr<ZVServiceClient> service;
    std::shared_ptr<ZVParameterEncoding> defaultEncoding;
    // The completions of the requests that wait for the sign-in.
    const std::shared_ptr<PWXSynchronizedArray<AuthenticationCompletion>> synchronizedArray;
    static constexpr AuthType defaultGrantType = AuthType::password;

    std::string serverURLString() const override;
    std::optional<std::string> userName() const override;
    std::optional<std::string> password() const override;
    ZVHeaders defaultHeaders() const;
    void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                    const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) override;

    bool isAuthenticating() const;
    bool isExpired() const;
    void ensureAuthenticated(AuthenticationCompletion completion);
    void authenticate(const std::optional<ZVModelTokenRequest>& request, ZVTokenCompletion completion);
    std::optional<ZVModelTokenRequest> makeTokenRequest() const;

private:
    std::shared_ptr<ZVServiceClient> owner() const { return service.lock(); }
    void finishAuthentication(const std::optional<ZVNetworkError>& error);

    // Guards the flag and the decision to park a completion, so that one sign-in runs at a time
    // and the waiting list is taken and emptied in one step.
    mutable std::mutex authenticationMutex_;
    bool isAuthenticating_ = false;
};

// Content management, the training API and the Malaysian training sign-on: headers given to
// `executeRaw` are not used.
class ZVServiceClientPrismic final : public ZVHttpClientServerUrl, public ZVHttpClientExecuteProtocol {
public:
    ZVServiceClientPrismic(std::weak_ptr<ZVServiceClient> service, std::shared_ptr<ZVParameterEncoding> encoding);
    std::weak_ptr<ZVServiceClient> service;
    std::shared_ptr<ZVParameterEncoding> defaultEncoding;
    std::string serverURLString() const override;
    void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                    const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) override;
};

class ZVServiceClientAPITraining final : public ZVHttpClientServerUrl, public ZVHttpClientExecuteProtocol {
public:
    ZVServiceClientAPITraining(std::weak_ptr<ZVServiceClient> service, std::shared_ptr<ZVParameterEncoding> encoding);
    std::weak_ptr<ZVServiceClient> service;
    std::shared_ptr<ZVParameterEncoding> defaultEncoding;
    std::string serverURLString() const override;
    // "country": the stored country's ISO code in lower case.
    ZVHeaders defaultHeaders() const;
    void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                    const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) override;
};

class ZVServiceClientMalaysiaTraining final : public ZVHttpClientServerUrl, public ZVHttpClientExecuteProtocol {
public:
    static constexpr std::string_view productionURLKey = "malaysia_training_url_prod";
    static constexpr std::string_view debugURLKey = "malaysia_training_url_debug";

    ZVServiceClientMalaysiaTraining(std::weak_ptr<ZVServiceClient> service, std::shared_ptr<ZVParameterEncoding> encoding);
    std::weak_ptr<ZVServiceClient> service;
    std::shared_ptr<ZVParameterEncoding> defaultEncoding;
    std::shared_ptr<ZVEventReporter> monitoringEvent;

    std::string serverURLString() const override;
    void executeRaw(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                    const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) override;
    // Reports the request (secrets taken out) to the monitoring action, sends it and maps the answer.
    void executeReported(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                         const ZVParameterEncoding& encoding, const std::optional<ZVHeaders>& headers,
                         ZVServiceHttp::ObjectCompletion<ZVModelMalaysiaTrainingResponse> completion);

private:
    // The production and debug addresses, each looked up on first use and kept.
    mutable std::mutex addressMutex_;
    mutable std::optional<std::string> productionURL_;
    mutable std::optional<std::string> debugURL_;
};

// Forwards to the chat service when there is one; without one, nothing happens.
class ZVServiceClientMessages final {
public:
    explicit ZVServiceClientMessages(std::shared_ptr<ZVMessagesService> messagesService)
        : messagesService(std::move(messagesService)) {}
    std::shared_ptr<ZVMessagesService> messagesService;
    void connect(ZVMessagesService::Completion completion);
    void disconnect(ZVMessagesService::Completion completion);
    void deauthenticate(ZVMessagesService::Completion completion);
};

}  // namespace Zadovov
