// URLSessionClient.h — the client's HTTP carrier: one URL session that sends the chains'
// requests and hands back status, headers and body.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Error.h>
#include <sdk/net/URLSession.h>
#include <sdk/graphql/RequestChain.h>

namespace sdk::graphql {

class URLSessionClient {
public:
    // Called once, on the callback queue: the answer, or the transport's error.
    using Completion = std::function<void(std::optional<HTTPResponseParts> response, std::optional<Error> error)>;

    // A session of `configuration` whose callbacks arrive on `callbackQueue` (the main queue
    // unless another is given).
    explicit URLSessionClient(URLSessionConfiguration configuration = URLSessionConfiguration::defaultConfiguration(),
                              std::shared_ptr<DispatchQueue> callbackQueue = nullptr);
    virtual ~URLSessionClient();

    // Sends the request; returns what stops it (the completion then gets a cancelled error).
    // Header names are added as given, so two spellings of one name are both sent.
    virtual std::function<void()> sendRequest(const HTTPRequestParts& request, Completion completion);

    // Lets requests in flight finish and refuses new ones (they fail as cancelled).
    void invalidate();

private:
    std::shared_ptr<URLSession> session_;
};

}  // namespace sdk::graphql
