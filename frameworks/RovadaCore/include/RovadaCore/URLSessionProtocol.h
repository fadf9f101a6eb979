// URLSessionProtocol.h — what the HTTP adapter needs of a URL session and of its data tasks, and
// the platform session that provides them.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/net/URLSession.h>

namespace RovadaCore {

// A running call.
class URLSessionDataTaskProtocol {
public:
    virtual ~URLSessionDataTaskProtocol() = default;
    virtual sdk::URLSessionTask::State state() const = 0;
    virtual void resume() = 0;
    virtual void cancel() = 0;
};

// Creates data tasks that have not been started. The handler gets optional bytes, optional
// response and optional error, once.
class URLSessionProtocol {
public:
    using CompletionHandler = sdk::URLSession::DataTaskCompletion;

    virtual ~URLSessionProtocol() = default;
    virtual std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URLRequest& request,
                                                             CompletionHandler completionHandler) = 0;
    virtual std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URL& url,
                                                             CompletionHandler completionHandler) = 0;
};

// The platform's data task as a URLSessionDataTaskProtocol.
class PlatformDataTask final : public URLSessionDataTaskProtocol {
public:
    explicit PlatformDataTask(std::shared_ptr<sdk::URLSessionDataTask> task) : task_(std::move(task)) {}
    sdk::URLSessionTask::State state() const override { return task_->state(); }
    void resume() override { task_->resume(); }
    void cancel() override { task_->cancel(); }
    const std::shared_ptr<sdk::URLSessionDataTask>& underlyingTask() const { return task_; }

private:
    std::shared_ptr<sdk::URLSessionDataTask> task_;
};

// The platform's URL session as a URLSessionProtocol.
class PlatformURLSession final : public URLSessionProtocol {
public:
    explicit PlatformURLSession(std::shared_ptr<sdk::URLSession> session) : session_(std::move(session)) {}
    // Over the process's shared session.
    static std::shared_ptr<PlatformURLSession> shared();

    std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URLRequest& request,
                                                     CompletionHandler completionHandler) override;
    std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URL& url, CompletionHandler completionHandler) override;

private:
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace RovadaCore
