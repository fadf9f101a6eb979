// LgpdService.h — the deletion flow's transport: errors, the seam over the URL session, the
// deletion service, its access token and the request records.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLSession.h>

#include <Consentra/ConsentraConfig.h>

namespace Consentra {

// Declares the transport of the deletion flow in layers. At the bottom are narrow interfaces over
// the session, its tasks and the main queue, which let the services run against substitutes. Above
// them, one service fetches an access token and another sends JSON records, each set up by a
// provider holding an origin and headers. The repository joins the two services and gives each
// screen only the interface it needs. Results travel upwards as sdk::Result with a NetworkError on
// failure.
enum class HttpMethods { httpGet, httpPost };
std::string_view rawValue(HttpMethods m);

// One error type for all layers. Build it through the factories, which keep the fields consistent:
// a status goes with serverError, and the other kinds have 0.
struct NetworkError {
    enum class Case { serverError, parseError, badRequest };
    Case kind = Case::badRequest;
    int statusCode = 0;  // serverError only
    // Left empty by the factories below; when it is set, errorText shows it in place of the
    // generic text.
    std::optional<std::string> message;
    static NetworkError serverError(int status) { return {Case::serverError, status, std::nullopt}; }
    static NetworkError parseError() { return {Case::parseError, 0, std::nullopt}; }
    static NetworkError badRequest() { return {Case::badRequest, 0, std::nullopt}; }
    // Compares every field, so serverError(500) equals another serverError(500) only if their
    // messages match too. The repository's status check depends on this.
    bool operator==(const NetworkError&) const = default;
};

// The framework's error text: the localised "errors.genericError" (filled with the argument when given).
std::string networkErrorStrings(const std::optional<std::string>& placeholderArg = std::nullopt);
// What the screens show for an error: its message, else the generic text.
std::string errorText(const NetworkError& error);

// Lets the services hand over results without naming the platform's queue; a substitute can run
// the work at once or hold it back.
class DispatchQueueWrapperProtocol {
public:
    virtual ~DispatchQueueWrapperProtocol() = default;
    virtual void mainAsync(std::function<void()> completion) = 0;
};
class DispatchQueueWrapper final : public DispatchQueueWrapperProtocol {
public:
    void mainAsync(std::function<void()> completion) override;
};

class URLSessionDataTaskProtocol {
public:
    virtual ~URLSessionDataTaskProtocol() = default;
    virtual void resume() = 0;
};
// Hides the platform session so that the services can be driven with prepared replies. Any of the
// handler's three arguments may be empty, and the services test for that.
class URLSessionProtocol {
public:
    using Handler = std::function<void(std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error>)>;
    virtual ~URLSessionProtocol() = default;
    virtual std::shared_ptr<URLSessionDataTaskProtocol> dataTask(const sdk::URLRequest& urlRequest, Handler completionHandler) = 0;
};
// The platform's session behind the seam.
std::shared_ptr<URLSessionProtocol> sharedURLSession();

// Where a host setting (or a mock address) sends requests: scheme, host and port.
struct Origin {
    // Applies when the configured address names no scheme of its own.
    std::string scheme = "https";
    std::string host;
    // Empty means that the URL names no port, not that the port is zero.
    std::optional<int> port;
    bool operator==(const Origin&) const = default;
};
// "http://127.0.0.1:8080" keeps its scheme and port; a bare host is read under "https".
Origin parseOrigin(const std::string& address);

// Holds where the deletion service is and which headers its requests carry. The method chooses
// between the two paths: filing uses POST and reading uses GET.
struct LgpdServiceProvider {
    static constexpr std::string_view pathPost = "/lgpd-data-flow/request";
    static constexpr std::string_view pathGet = "/lgpd-data-flow/read";
    Origin origin;
    std::map<std::string, std::string> headers;  // "x-api-key"

    // Reads the configured environment now.
    LgpdServiceProvider();
    sdk::URLComponents makeAccessTokenComponents(HttpMethods httpMethod) const;
};

// The counterpart for the token endpoint, with one fixed path and method. Its Authorization header
// holds the client's credential, whereas requests to the deletion service carry the token obtained
// with it.
struct AccessTokenProvider {
    static constexpr std::string_view path = "/oauth2/token";
    static constexpr HttpMethods httpMethod = HttpMethods::httpPost;
    Origin origin;
    std::map<std::string, std::string> headers;  // "Authorization", "Content-Type"
    AccessTokenProvider();
};

// The token reply after its names have been converted. The repository passes on accessToken alone.
struct AccessTokenResponse {
    std::string accessToken;
    long expiresIn = 0;
    std::string tokenType;
    bool operator==(const AccessTokenResponse&) const = default;
};
void from_json(const nlohmann::json& j, AccessTokenResponse& r);

// What identifies a user to the status check. The default constructor leaves every text empty, and
// the repository refuses a record with an empty identifier before asking for a token.
struct CheckDeleteRequestModel {
    std::string brand, country, appId, identifier;
    explicit CheckDeleteRequestModel(const LgpdDataModel& m);
    CheckDeleteRequestModel() = default;
    bool operator==(const CheckDeleteRequestModel&) const = default;
};
void to_json(nlohmann::json& j, const CheckDeleteRequestModel& m);

// Being able to decode this record at all is what tells the repository that a request is open; the
// value of success does not change that answer.
struct CheckDeleteRequestResponse {
    bool success = false;
    std::string creationDate;
    bool operator==(const CheckDeleteRequestResponse&) const = default;
};
void from_json(const nlohmann::json& j, CheckDeleteRequestResponse& r);

// The full record for filing a deletion. It adds personal details to what the check sends, so take
// care where it is printed or stored.
struct SendDeleteRequestModel {
    // The two preset texts are part of what is sent, and the constructor from LgpdDataModel does
    // not touch them.
    std::string brand, country, appId, action = "Deletion", identifier, identifierType = "Person Number", userFullName, userEmail;
    // Each of these appears in the JSON only when it holds a value; an empty string counts as a
    // value and is sent.
    std::optional<std::string> userDocument, documentType, reason;
    std::string profileType;
    explicit SendDeleteRequestModel(const LgpdDataModel& m);
    SendDeleteRequestModel() = default;
    bool operator==(const SendDeleteRequestModel&) const = default;
};
void to_json(nlohmann::json& j, const SendDeleteRequestModel& m);

// Unlike the check's reply, success matters here: false is turned into a failure.
struct SendDeleteRequestResponse {
    bool success = false;
    std::string fileName;
    bool operator==(const SendDeleteRequestResponse&) const = default;
};
void from_json(const nlohmann::json& j, SendDeleteRequestResponse& r);

// Decodes a reply with snake-case member names converted.
template <class T>
std::optional<T> decodeSnakeCase(const sdk::Data& data) {
    // Views the bytes as text without copying them, so data must outlive the parse, which it does
    // within this call.
    auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!parsed) return std::nullopt;
    // Conversion has to come before decoding, because the from_json functions look for camel-case
    // names: "expires_in" must have become "expiresIn" by then.
    auto decoded = sdk::json::decode<T>(sdk::json::convertKeysFromSnakeCase(parsed.value()));
    if (!decoded) return std::nullopt;
    return std::move(decoded).value();
}

class LgpdServiceProtocol {
public:
    using Completion = std::function<void(sdk::Result<nlohmann::json, NetworkError>)>;
    virtual ~LgpdServiceProtocol() = default;
    // The reply (status 200) as JSON with snake-case names converted, or the error; on the main queue,
    // except the immediate badRequest of a request that cannot be built.
    virtual void makeRequest(const std::string& with, HttpMethods httpMethod, const std::string& requestData, Completion completion) = 0;
};

// Must be owned by a shared_ptr. On an object that is not, weak_from_this gives an empty pointer,
// and successful replies would be dropped as if the service had been released.
class LgpdService final : public LgpdServiceProtocol, public std::enable_shared_from_this<LgpdService> {
public:
    LgpdService(std::shared_ptr<URLSessionProtocol> urlSession, LgpdServiceProvider provider,
                std::shared_ptr<DispatchQueueWrapperProtocol> dispatchQueue)
        : urlSession_(std::move(urlSession)), provider_(std::move(provider)), dispatchQueue_(std::move(dispatchQueue)) {}
    void makeRequest(const std::string& with, HttpMethods httpMethod, const std::string& requestData, Completion completion) override;
    // Public and const, so that the built request can be examined without sending anything.
    std::optional<sdk::URLRequest> makeURLRequest(const std::string& with, HttpMethods httpMethod, const std::string& requestData) const;

private:
    std::shared_ptr<URLSessionProtocol> urlSession_;
    LgpdServiceProvider provider_;
    std::shared_ptr<DispatchQueueWrapperProtocol> dispatchQueue_;
};

class AccessTokenServiceProtocol {
public:
    virtual ~AccessTokenServiceProtocol() = default;
    virtual void makeAccessTokenRequest(std::function<void(sdk::Result<AccessTokenResponse, NetworkError>)> completion) = 0;
};

// Has the same ownership rule as LgpdService: without a shared_ptr owner, its replies are
// discarded.
class AccessTokenService final : public AccessTokenServiceProtocol, public std::enable_shared_from_this<AccessTokenService> {
public:
    AccessTokenService(std::shared_ptr<URLSessionProtocol> urlSession, AccessTokenProvider provider,
                       std::shared_ptr<DispatchQueueWrapperProtocol> dispatchQueue)
        : urlSession_(std::move(urlSession)), provider_(std::move(provider)), dispatchQueue_(std::move(dispatchQueue)) {}
    void makeAccessTokenRequest(std::function<void(sdk::Result<AccessTokenResponse, NetworkError>)> completion) override;

private:
    std::shared_ptr<URLSessionProtocol> urlSession_;
    AccessTokenProvider provider_;
    std::shared_ptr<DispatchQueueWrapperProtocol> dispatchQueue_;
};

// The only part of the repository that the disclaimer's view model gets to see; it can ask about a
// request but cannot file one.
class DisclamerRepositoryProtocol {
public:
    virtual ~DisclamerRepositoryProtocol() = default;
    // True: a request of this consultant is open.
    virtual void checkDeleteRequestStatus(const CheckDeleteRequestModel& requestData,
                                          std::function<void(sdk::Result<bool, NetworkError>)> completion) = 0;
};
class DeletionFormRepositoryProtocol {
public:
    virtual ~DeletionFormRepositoryProtocol() = default;
    // On success the value is true. A refusal by the service arrives as a failure, so callers need
    // not look for false.
    virtual void sendDeleteRequest(const SendDeleteRequestModel& requestData,
                                   std::function<void(sdk::Result<bool, NetworkError>)> completion) = 0;
};

// Implements both screens' interfaces over one pair of services. It has to be owned by a
// shared_ptr and kept alive until its completion has run, since its callbacks hold it weakly.
class LgpdRepository final : public DisclamerRepositoryProtocol,
                             public DeletionFormRepositoryProtocol,
                             public std::enable_shared_from_this<LgpdRepository> {
public:
    // The deletion service comes first in the parameters, although the token service is the first
    // member and the first one used.
    LgpdRepository(std::shared_ptr<LgpdServiceProtocol> service, std::shared_ptr<AccessTokenServiceProtocol> accessTokenService)
        : accessTokenService_(std::move(accessTokenService)), lgpdService_(std::move(service)) {}
    void checkDeleteRequestStatus(const CheckDeleteRequestModel& requestData,
                                  std::function<void(sdk::Result<bool, NetworkError>)> completion) override;
    void sendDeleteRequest(const SendDeleteRequestModel& requestData,
                           std::function<void(sdk::Result<bool, NetworkError>)> completion) override;

private:
    // The first step of both public calls; the request itself is not sent if this fails, and the
    // token's error is handed on unchanged.
    void makeAccessTokenRequest(std::function<void(sdk::Result<std::string, NetworkError>)> completion);
    std::shared_ptr<AccessTokenServiceProtocol> accessTokenService_;
    std::shared_ptr<LgpdServiceProtocol> lgpdService_;
};

}  // namespace Consentra
