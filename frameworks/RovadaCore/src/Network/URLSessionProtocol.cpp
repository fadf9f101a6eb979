// URLSessionProtocol.cpp — the platform's session behind the adapter's session interface.
#include <RovadaCore/URLSessionProtocol.h>

namespace RovadaCore {

std::shared_ptr<PlatformURLSession> PlatformURLSession::shared() {
    static const auto session = std::make_shared<PlatformURLSession>(sdk::URLSession::limitedPointer());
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
