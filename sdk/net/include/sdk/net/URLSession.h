// URLSession.h — sessions that run HTTP(S) data tasks off the main thread, with configuration,
// delegate (server-trust challenges) and the queue their callbacks are delivered on.
#pragma once

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/Security.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>

namespace sdk {

class URLSession;

// Keys of the connection proxy dictionary (values: Boolean, text, integer).
namespace URLProxyKey {
inline constexpr std::string_view httpsEnable = "HTTPSEnable";  // Boolean: HTTPS requests go through the proxy
inline constexpr std::string_view httpsProxy = "HTTPSProxy";    // text: host name or address of the proxy
inline constexpr std::string_view httpsPort = "HTTPSPort";      // integer: its port
inline constexpr std::string_view httpEnable = "HTTPEnable";    // the same three for plain-HTTP requests
inline constexpr std::string_view httpProxy = "HTTPProxy";
inline constexpr std::string_view httpPort = "HTTPPort";
}  // namespace URLProxyKey

// The most bytes of response body that fit what a session fetches. A task whose body passes its
// limit ends as soon as it does, with URLError::dataLengthExceedsMaximum, and keeps nothing of it.
namespace URLBodyLimit {
inline constexpr std::size_t jsonAnswer = std::size_t{16} << 20;  // an API's answer (JSON, GraphQL)
inline constexpr std::size_t picture = std::size_t{32} << 20;     // a picture
inline constexpr std::size_t document = std::size_t{128} << 20;   // a PDF, a magazine, a web page or its parts
inline constexpr std::size_t movie = std::size_t{512} << 20;      // a movie fetched whole
}  // namespace URLBodyLimit

struct URLSessionConfiguration {
    URLRequestCachePolicy requestCachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
    // Idle time-out of every task, in seconds; a request's own shorter time-out wins.
    double timeoutIntervalForRequest = 60.0;
    // Whole-task limit, in seconds.
    double timeoutIntervalForResource = 604800.0;
    // Sent with every request; a request's own field of the same name wins.
    std::map<std::string, std::string> httpAdditionalHeaders;
    // Proxy settings (URLProxyKey). Absent: the process's proxy environment
    // ("https_proxy" and the like), loopback hosts always direct. Present: exactly these
    // settings, the environment ignored; a request whose scheme has no enabled proxy goes direct.
    std::optional<PropertyValue::Dictionary> connectionProxyDictionary;
    // A PEM file of extra trust anchors for this session's TLS, beside the system's and the
    // process-wide ones (setAdditionalTrustAnchorsFile).
    std::optional<std::string> additionalTrustAnchorsFile;
    // When false, a session only looks at the anchors configured here and process-wide.
    bool useSystemTrustAnchors = true;
    // The most bytes of response body a task accepts when its request names no limit of its own
    // (URLRequest::maximumBodyLength): every session has one, a document's unless the session
    // says what it fetches (URLBodyLimit).
    std::size_t maximumBodyLength = URLBodyLimit::document;

    static URLSessionConfiguration defaultConfiguration();
    static URLSessionConfiguration ephemeral();

    // Process-wide extra anchors used by every session (tests trust their generated CA so),
    // or nothing to drop them.
    static void setAdditionalTrustAnchorsFile(std::optional<std::string> pemFile);
    static std::optional<std::string> processAdditionalTrustAnchorsFile();

    bool operator==(const URLSessionConfiguration&) const = default;
};

using URLSessionChallengeCompletion =
    std::function<void(URLSessionAuthChallengeDisposition, std::optional<URLCredential>)>;

// The session's delegate. Callbacks arrive on the session's delegate queue.
class URLSessionDelegate {
public:
    virtual ~URLSessionDelegate() = default;

    // A server-trust challenge of a new TLS connection, after its chain has been evaluated
    // and before any byte of the request is sent. `completionHandler` must be called exactly
    // once (from any thread, now or later); until then the connection waits. The default
    // answers performDefaultHandling.
    virtual void urlSession(URLSession& session, const URLAuthenticationChallenge& challenge,
                            URLSessionChallengeCompletion completionHandler);

    // After invalidateAndCancel / finishTasksAndInvalidate, once every task has ended; the
    // session lets go of its delegate afterwards.
    virtual void urlSessionDidBecomeInvalid(URLSession& session, const std::optional<Error>& error);
};

// One request's run. Created suspended; `resume()` starts it.
class URLSessionTask {
public:
    enum class State { running = 0, suspended = 1, canceling = 2, completed = 3 };

    virtual ~URLSessionTask() = default;

    // Starts a suspended task; no effect otherwise.
    virtual void resume() = 0;
    // Ends the task: its completion is called once with URLError::cancelled unless it has
    // already been called or scheduled. Safe from any thread, any number of times.
    virtual void cancel() = 0;

    virtual State state() const = 0;
    virtual std::uint64_t taskIdentifier() const = 0;
    virtual const URLRequest& originalRequest() const = 0;
    // The response once its header has arrived (the last one after redirects).
    virtual std::shared_ptr<const URLResponse> response() const = 0;
    virtual std::optional<Error> error() const = 0;
    // The transfer's progress: body bytes received so far and the length the server announced
    // (-1 while unknown); read from any thread.
    virtual std::int64_t countOfBytesReceived() const { return 0; }
    virtual std::int64_t countOfBytesExpectedToReceive() const { return -1; }
    // Received over expected, 0...1; 0 while the length is unknown.
    double fractionCompleted() const {
        const auto expected = countOfBytesExpectedToReceive();
        if (expected <= 0) return state() == State::completed ? 1.0 : 0.0;
        return std::min(1.0, static_cast<double>(countOfBytesReceived()) / static_cast<double>(expected));
    }
};

class URLSessionDataTask : public URLSessionTask {};

class URLSession : public std::enable_shared_from_this<URLSession> {
public:
    // Called once, on the delegate queue, with the body (possibly empty) and the response, or
    // with an error (and the response when one arrived).
    using DataTaskCompletion = std::function<void(std::optional<Data> data,
                                                  std::shared_ptr<const URLResponse> response,
                                                  std::optional<Error> error)>;

    // The process's shared session: default configuration, no delegate; cannot be invalidated.
    static URLSession& shared();
    static std::shared_ptr<URLSession> sharedPointer();

    // Whole-request limit of the limited sessions when their caller names none, in seconds.
    static constexpr double defaultRequestLimitSeconds = 180.0;
    // A process-wide session like the shared one whose tasks end, whatever arrives, once
    // `requestLimitSeconds` have passed since they started (a server that trickles its answer
    // a byte at a time cannot hold a request for ever), and whose bodies stop at
    // `maximumBodyLength` (URLBodyLimit). One session per distinct pair of limits, kept for the
    // process; cannot be invalidated.
    static std::shared_ptr<URLSession> limitedPointer(double requestLimitSeconds = defaultRequestLimitSeconds,
                                                      std::size_t maximumBodyLength = URLBodyLimit::document);
    static URLSession& limited(double requestLimitSeconds = defaultRequestLimitSeconds,
                               std::size_t maximumBodyLength = URLBodyLimit::document);

    // A session with `configuration`, an optional delegate (kept until the session becomes
    // invalid) and the queue its callbacks go to; without one the session makes its own
    // serial queue.
    static std::shared_ptr<URLSession> make(URLSessionConfiguration configuration = URLSessionConfiguration::defaultConfiguration(),
                                            std::shared_ptr<URLSessionDelegate> delegate = nullptr,
                                            std::shared_ptr<DispatchQueue> delegateQueue = nullptr);

    // The main queue as a delegate queue.
    static std::shared_ptr<DispatchQueue> mainQueue();

    // For processes that must stay small (the keyboard), called before anything in the process
    // uses TLS: the TLS library's tables of error texts are never loaded (some 0.6 MB resident).
    // Transfers work as before; only the debug description of a failed TLS handshake names the
    // library's error codes instead of their words. Once called, it holds for the process.
    static void leaveTLSErrorTextsUnloaded();

    virtual ~URLSession() = default;

    // A suspended data task. A request without an http(s) URL fails with badURL /
    // unsupportedURL once resumed; after invalidation tasks fail with cancelled.
    virtual std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, DataTaskCompletion completion) = 0;
    std::shared_ptr<URLSessionDataTask> dataTask(URL url, DataTaskCompletion completion);

    virtual const URLSessionConfiguration& configuration() const = 0;
    virtual std::shared_ptr<URLSessionDelegate> delegate() const = 0;
    virtual std::shared_ptr<DispatchQueue> delegateQueue() const = 0;

    // Cancels every task, then invalidates.
    virtual void invalidateAndCancel() = 0;
    // Lets running tasks finish, refuses new ones, then invalidates.
    virtual void finishTasksAndInvalidate() = 0;
    virtual bool isInvalidated() const = 0;
    // Tasks created and not yet completed.
    virtual std::size_t outstandingTaskCount() const = 0;

protected:
    URLSession() = default;
};

}  // namespace sdk
