// URLRequest.h — one HTTP request: URL, method, header fields, body, cache policy, time-out.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URL.h>

namespace sdk {

// Orders header names without regard to ASCII case, as HTTP compares them.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Header fields by name; names compare without case, the first spelling set is kept.
using HTTPHeaderFields = std::map<std::string, std::string, CaseInsensitiveLess>;

// How a request may use stored responses. The session keeps no response store, so every
// policy loads from the origin; the policy is carried for callers that read it back.
enum class URLRequestCachePolicy {
    useProtocolCachePolicy = 0,
    reloadIgnoringLocalCacheData = 1,
    returnCacheDataElseLoad = 2,
    returnCacheDataDontLoad = 3,
    reloadIgnoringLocalAndRemoteCacheData = 4,
    reloadRevalidatingCacheData = 5,
};

struct URLRequest {
    // The platform's default time-out of a request, in seconds.
    static constexpr double defaultTimeoutInterval = 60.0;

    std::optional<URL> url;
    URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
    // Seconds the request may stay without any byte received or sent before it fails with
    // URLError::timedOut.
    double timeoutInterval = defaultTimeoutInterval;
    std::string httpMethod = "GET";
    HTTPHeaderFields allHTTPHeaderFields;
    std::optional<Data> httpBody;
    // The most bytes of response body the task accepts: a longer body ends the transfer as
    // soon as it passes the limit, with URLError::dataLengthExceedsMaximum. When absent, the
    // session's limit (URLSessionConfiguration::maximumBodyLength).
    std::optional<std::size_t> maximumBodyLength;

    URLRequest() = default;
    explicit URLRequest(URL url, URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy,
                        double timeoutInterval = defaultTimeoutInterval)
        : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

    // Sets (replacing any earlier value) or, with nothing, removes a header field.
    void setValue(std::optional<std::string> value, std::string_view field);
    // Appends to a field, comma-separated, as HTTP joins repeated fields.
    void addValue(std::string_view value, std::string_view field);
    std::optional<std::string> value(std::string_view field) const;

    void setHTTPBody(std::string_view text) { httpBody = Data(text.begin(), text.end()); }

    // The request's URL in text form (empty without one).
    std::string description() const { return url ? url->absoluteString() : std::string(); }

    bool operator==(const URLRequest&) const = default;
};

}  // namespace sdk
