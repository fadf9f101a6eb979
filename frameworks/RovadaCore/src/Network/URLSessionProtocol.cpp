// URLSessionProtocol.cpp — the platform's session behind the adapter's session interface.
#include <RovadaCore/URLSessionProtocol.h>

namespace RovadaCore {

std::shared_ptr<PlatformURLSession> PlatformURLSession::shared() {
    // The adapter fetches pictures and magazines whole beside JSON answers (which it bounds
    // itself, JSONAnswerRequest): the session's limit is a document's.
    static const auto session = std::make_shared<PlatformURLSession>(
        sdk::URLSession::limitedPointer(sdk::URLSession::defaultRequestLimitSeconds, sdk::URLBodyLimit::document));
    return session;
}

std::shared_ptr<URLSessionDataTaskProtocol> PlatformURLSession::task(const sdk::URLRequest& request,
                                                                     CompletionHandler completionHandler) {
    return std::make_shared<PlatformDataTask>(session_->dataTask(request, std::move(completionHandler)));
}

std::shared_ptr<URLSessionDataTaskProtocol> PlatformURLSession::task(const sdk::URL& url,
                                                                     CompletionHandler completionHandler) {
    return std::make_shared<PlatformDataTask>(session_->dataTask(url, std::move(completionHandler)));
}

}  // namespace RovadaCore
