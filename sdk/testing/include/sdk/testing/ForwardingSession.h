// ForwardingSession.h — a URL session that hands every task to the real transport, for a test
// that watches, holds or answers some of the requests itself; header only, for the tests that
// already link the network kit.
#pragma once

#include <sdk/net/URLSession.h>

#include <memory>

namespace sdk::test {

// The real transport of a session, behind the session's whole interface. A test derives from it
// and overrides `dataTask` to see each request before it is handed on, through `real_`.
class ForwardingSession : public sdk::URLSession {
public:
    std::shared_ptr<sdk::URLSessionDataTask> dataTask(sdk::URLRequest request, DataTaskCompletion completion) override {
        return real_->dataTask(std::move(request), std::move(completion));
    }
    const sdk::URLSessionConfiguration& configuration() const override { return real_->configuration(); }
    std::shared_ptr<sdk::URLSessionDelegate> delegate() const override { return nullptr; }
    std::shared_ptr<sdk::DispatchQueue> delegateQueue() const override { return real_->delegateQueue(); }
    void invalidateAndCancel() override { real_->invalidateAndCancel(); }
    void finishTasksAndInvalidate() override { real_->finishTasksAndInvalidate(); }
    bool isInvalidated() const override { return real_->isInvalidated(); }
    std::size_t outstandingTaskCount() const override { return real_->outstandingTaskCount(); }

protected:
    std::shared_ptr<sdk::URLSession> real_ = sdk::URLSession::make();
};

}  // namespace sdk::test
