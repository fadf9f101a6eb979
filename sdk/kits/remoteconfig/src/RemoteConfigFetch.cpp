// RemoteConfigFetch.cpp — fetching the configuration document over the URL session.
#include "RemoteConfigDocument.h"

#include <sdk/net/URLSession.h>
#include <sdk/remoteconfig/RemoteConfig.h>

namespace sdk::remoteconfig {
namespace {

// Sends one GET for the configuration document and reduces the ways it can end to one call of the
// completion, with either the parsed entries or an error in the kit's own domain. Requests share
// one session, built on first use, whose settings limit the time and the body size. An answer
// passes the transport check, then the status check, and parseDocument decides last.
URLSession& session() {
    static auto* s = new std::shared_ptr<URLSession>([] {  // never destroyed: used until the process ends
        auto configuration = URLSessionConfiguration::ephemeral();
        configuration.timeoutIntervalForResource = URLSession::defaultRequestLimitSeconds;
        configuration.maximumBodyLength = URLBodyLimit::jsonAnswer;
        return URLSession::make(std::move(configuration));
    }());
    return **s;
}

Error internalError(std::string description, std::map<std::string, std::string> userInfo = {}) {
    return Error{std::string(errorDomain), ErrorCode::internalError, std::move(description), std::move(userInfo)};
}

}  // namespace

void fetchDocument(const std::string& url, double timeoutSeconds,
                   std::function<void(Result<ConfigEntries, Error>)> completion) {
    auto parsed = URL::fromString(url);
    if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
        completion(failure(internalError("The remote configuration address \"" + url + "\" is not an http(s) URL.")));
        return;
    }
    URLRequest request(*parsed, URLRequestCachePolicy::reloadIgnoringLocalCacheData, timeoutSeconds);
    request.setValue("application/json", "Accept");
    // The handler holds its own copy of the completion, because it can run after this function has
    // returned.
    auto task = session().dataTask(std::move(request), [completion](std::optional<Data> data,
                                                                    std::shared_ptr<const URLResponse> response,
                                                                    std::optional<Error> error) {
        if (error) {
            // The transport error's domain and code are kept in the user info, since the error
            // handed on carries the kit's own.
            completion(failure(internalError("The remote configuration could not be fetched: " + error->localizedDescription,
                                             {{"underlyingDomain", error->domain},
                                              {"underlyingCode", std::to_string(error->code)}})));
            return;
        }
        auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response);
        // A response that is not HTTP gets status 0, which lies outside 200 to 299 and so ends as
        // a failure below.
        int status = http ? http->statusCode() : 0;
        // 429 has to be tested before the general range check, which would report it as
        // internalError and lose the throttled code.
        if (status == 429) {
            completion(failure(Error{std::string(errorDomain), ErrorCode::throttled,
                                     "The remote configuration server asked to fetch less often.",
                                     {{"statusCode", "429"}}}));
            return;
        }
        if (status < 200 || status > 299) {
            completion(failure(internalError("The remote configuration server answered with the HTTP status " +
                                                 std::to_string(status) + ".",
                                             {{"statusCode", std::to_string(status)}})));
            return;
        }
        std::string body = data ? std::string(data->begin(), data->end()) : std::string();
        completion(parseDocument(body));
    });
    task->resume();
}

}  // namespace sdk::remoteconfig
