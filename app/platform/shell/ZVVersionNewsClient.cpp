// ZVVersionNewsClient.cpp — two GETs on the content service, read without throwing.
#include "platform/shell/ZVVersionNewsClient.h"

#include <nlohmann/json.hpp>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

#include "platform/shell/ZVModelEnvironment.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace {
// Asks the content service for its first ref, then for the number of news entries matching an app
// version under a given ref. A caller passes the ref from fetchMasterRef() to searchVersionNews();
// both go through get(), which turns each failure into an empty optional and delivers on the main
// queue. The base address is read again for each request, so by default it follows the stored
// country, and an empty one ends as a failure without any network traffic.
std::string storedCountryContentURL() {
    const auto& file = ZVModelEnvironment::shared();
    const auto* country = file ? file->currentCountry() : nullptr;
    return country ? country->urlPrismic : std::string();
}

// Escapes reserved characters so that a value cannot break up the query string: "a&b" becomes
// "a%26b".
std::string encoded(const std::string& value) {
    return sdk::addingPercentEncoding(value, sdk::CharacterSet::alphanumerics().inserting("-._~"));
}
}  // namespace

// A null argument selects the default: the stored country's address or the shared limited session.
ZVVersionNewsClient::ZVVersionNewsClient(std::function<std::string()> baseURL, std::shared_ptr<sdk::URLSession> session)
    : baseURL_(baseURL ? std::move(baseURL) : storedCountryContentURL),
      session_(session ? std::move(session) : sdk::URLSession::limitedPointer()) {}

std::string ZVVersionNewsClient::searchPath(const std::string& masterRef, const std::string& appVersion) {
    const std::string query = "[[at(document.type,\"whats_new\")][any(my.whats_new.app_version,[\"" + appVersion +
                              "\"])][any(my.whats_new.platform,[\"iOS\",\"Todos\"])]";
    return "/documents/search?q=" + encoded(query) + "&ref=" + encoded(masterRef);
}

void ZVVersionNewsClient::get(const std::string& url, std::function<void(std::optional<std::string>)> completion) const {
    auto parsed = sdk::URL::fromString(url);
    if (url.empty() || !parsed) {
        // Queued rather than called directly, so the completion runs after get() has returned, as
        // it does for a real request.
        sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
        return;
    }
    // Skips the local cache so that the answer comes from the service, and gives up after 30
    // seconds.
    sdk::URLRequest request(*parsed, sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData, 30);
    auto task = session_->dataTask(request, [completion](std::optional<sdk::Data> data,
                                                         std::shared_ptr<const sdk::URLResponse> response,
                                                         std::optional<sdk::Error> error) {
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        std::optional<std::string> body;
        // The cast yields null for a missing or non-HTTP response, so the status is read only
        // after that test. 200 to 299 pass; a 304 or 404 leaves the body empty.
        if (!error && http && http->statusCode() >= 200 && http->statusCode() < 300 && data) {
            body = std::string(data->begin(), data->end());
        }
        sdk::DispatchQueue::main().async([completion, body] { completion(body); });
    });
    // A data task is created suspended and sends nothing until resumed.
    task->resume();
}

void ZVVersionNewsClient::fetchMasterRef(std::function<void(std::optional<std::string>)> completion) const {
    get(baseURL_(), [completion](std::optional<std::string> body) {
        auto json = body ? sdk::json::parseOrDiscarded(*body) : nlohmann::json();
        // A missing body becomes a null JSON value, which fails the object test just as malformed
        // text does. The tests run from outer to inner, so no element is read before its container
        // is known to exist.
        if (!json.is_object() || !json.contains("refs") || !json["refs"].is_array() || json["refs"].empty()) {
            return completion(std::nullopt);
        }
        const auto& first = json["refs"][0];
        if (!first.is_object() || !first.contains("ref") || !first["ref"].is_string()) return completion(std::nullopt);
        completion(first["ref"].get<std::string>());
    });
}

void ZVVersionNewsClient::searchVersionNews(const std::string& masterRef, const std::string& appVersion,
                                            std::function<void(std::optional<int>)> completion) const {
    // An empty base is passed on alone; with the path appended, get() would no longer recognise it
    // as empty.
    const auto base = baseURL_();
    get(base.empty() ? base : base + searchPath(masterRef, appVersion), [completion](std::optional<std::string> body) {
        auto json = body ? sdk::json::parseOrDiscarded(*body) : nlohmann::json();
        if (!json.is_object() || !json.contains("results") || !json["results"].is_array()) return completion(std::nullopt);
        // Zero and nothing differ: {"results":[]} reports 0, while a failed request or unexpected
        // JSON reports an empty optional.
        completion(static_cast<int>(json["results"].size()));
    });
}

}  // namespace Zadovov
