// ZVContentEnvironment.cpp — the defaults of what the content screens reach.
#include "features/content/ZVContentEnvironment.h"

#include <algorithm>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

namespace zv_content_environment {
namespace {

// Gives the content screens working defaults for services, session values and downloads, and
// decides which hosts count as the company's. The shared environment is built on first use by
// `reset()`, and later assignments replace single entries until the next `reset()`. Host checks
// take their list from `allowedCompanyHosts()`, which prefers the assigned hosts over the setting.
void defaultDownload(const std::string& url, std::function<void(std::optional<sdk::Data>)> completion) {
    auto parsed = sdk::URL::fromString(url);
    if (!parsed) {
        // Queued even for an unparsable address, so the completion never runs inside the caller's
        // own call.
        sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
        return;
    }
    sdk::URLRequest request(*parsed, sdk::URLRequestCachePolicy::useProtocolCachePolicy, 60.0);
    auto task = sdk::URLSession::shared().dataTask(
        request, [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                              std::optional<sdk::Error> error) {
            const auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
            // An HTTP answer needs a status from 200 to 299, so a 404 page is not delivered as the
            // file. A response that is not HTTP has no status and passes on its data alone.
            const bool ok = !error && data && (!http || (http->statusCode() >= 200 && http->statusCode() < 300));
            sdk::DispatchQueue::main().async([completion, ok, data = std::move(data)] {
                completion(ok ? data : std::nullopt);
            });
        });
    task->resume();
}

}  // namespace
}  // namespace zv_content_environment

ZVContentEnvironment& ZVContentEnvironment::shared() {
    static ZVContentEnvironment environment = [] {
        ZVContentEnvironment e;
        e.reset();
        return e;
    }();
    return environment;
}

void ZVContentEnvironment::reset() {
    contentService = [] { return std::make_shared<ZVServiceContentService>(ZVServiceClient::sharedClient()); };
    accessKeyClient = []() -> std::shared_ptr<GraphQLAccessKeyClientProtocol> {
        return std::make_shared<GraphQLAccessKeyClient>(VizGraphQLClient::VizGraphQLClient::shared());
    };
    consultantCode = [] { return std::optional<std::int64_t>(); };
    signedInUser = [] { return std::optional<ZVUser>(); };
    refreshToken = [] { return std::string(); };
    companyHosts.clear();
    downloadFile = zv_content_environment::defaultDownload;
    // Calling an empty `std::function` throws, so these hooks must be tested before use.
    sendEvent = nullptr;
    sendScreen = nullptr;
    openBugReporter = nullptr;
}

std::vector<std::string> ZVContentEnvironment::allowedCompanyHosts() const {
    if (!companyHosts.empty()) return companyHosts;
    std::vector<std::string> hosts;
    const auto setting = infoString("CONTENT_COMPANY_HOSTS").value_or("");
    std::size_t start = 0;
    // For "a, b" the passes yield "a" and then " b", trimmed to "b"; `start` becomes 5, past the
    // size of 4, and the loop ends. An empty setting makes one pass that adds nothing.
    while (start <= setting.size()) {
        auto end = setting.find(',', start);
        if (end == std::string::npos) end = setting.size();
        auto host = setting.substr(start, end - start);
        // An all-blank entry finds no such character, so the whole text is erased and the entry is
        // skipped.
        host.erase(0, host.find_first_not_of(' '));
        host.erase(host.find_last_not_of(' ') + 1);
        if (!host.empty()) hosts.push_back(host);
        start = end + 1;
    }
    return hosts;
}

bool zvIsCompanyAddress(const std::string& address, const std::vector<std::string>& hosts) {
    const auto url = sdk::URL::fromString(address);
    if (!url || url->scheme() != "https" || !url->host()) return false;
    // The whole host must match, so a subdomain of a listed host is refused, and an empty list
    // refuses everything.
    return std::find(hosts.begin(), hosts.end(), *url->host()) != hosts.end();
}

}  // namespace Zadovov
