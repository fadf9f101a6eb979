// DocumentHTTP.cpp — the document client's requests over the URL session.
#include "DocumentHTTP.h"

#include <sdk/net/URLSession.h>

namespace sdk::docdb {
namespace {

// Builds the session on the first call and returns the same one afterwards. A function-local
// static is initialised once even when several threads arrive together.
URLSession& session() {
    static auto* s = new std::shared_ptr<URLSession>([] {  // never destroyed: used until the process ends
        auto configuration = URLSessionConfiguration::ephemeral();
        configuration.timeoutIntervalForResource = URLSession::defaultRequestLimitSeconds;
        return URLSession::make(std::move(configuration));
    }());
    return **s;
}

}  // namespace

// The result comes only through the completion: right here, before the function returns, for a URL
// that does not parse, otherwise from the task's handler. A failure status is not an error at this
// level: a 500 arrives as `statusCode` 500 with `error` empty, and the caller has to judge it.
void sendHTTP(const std::string& method, const std::string& url, const std::string& body,
              std::function<void(HTTPAnswer)> completion) {
    auto parsed = URL::fromString(url);
    if (!parsed) {
        completion(HTTPAnswer{Error{URLError::domain, URLError::badURL, "The URL \"" + url + "\" is not valid.", {}}, 0, {}});
        return;
    }
    URLRequest request(*parsed, URLRequestCachePolicy::reloadIgnoringLocalCacheData);
    request.httpMethod = method;
    request.setValue("application/json", "Accept");
    if (!body.empty()) {
        request.setValue("application/json", "Content-Type");
        request.setHTTPBody(body);
    }
    // The handler holds its own copy of the completion, because the caller's object may be gone by
    // the time the answer arrives.
    auto task = session().dataTask(std::move(request), [completion](std::optional<Data> data,
                                                                    std::shared_ptr<const URLResponse> response,
                                                                    std::optional<Error> error) {
        HTTPAnswer answer;
        if (error) {
            answer.error = std::move(error);
        } else if (auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response)) {
            answer.statusCode = http->statusCode();
            // An answer without data keeps the empty body, which is how a bare status reaches the
            // caller.
            if (data) answer.body.assign(data->begin(), data->end());
        } else {
            answer.error = Error{URLError::domain, URLError::badServerResponse, "The answer is not an HTTP response.", {}};
        }
        completion(std::move(answer));
    });
    task->resume();
}

}  // namespace sdk::docdb
