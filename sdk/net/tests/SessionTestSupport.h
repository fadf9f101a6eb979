// SessionTestSupport.h — running a data task to its end from a test, and what it delivered.
#pragma once

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace nettest {

// What one task delivered. The accessors fold absence into plain values, so a test that must tell
// absence from an empty or zero result looks at the optionals themselves.
struct Outcome {
    std::optional<sdk::Data> data;
    std::shared_ptr<const sdk::URLResponse> response;
    std::optional<sdk::Error> error;
    int calls = 0;
    bool onMainThread = false;

    std::shared_ptr<const sdk::HTTPURLResponse> http() const {
        return std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    }
    // Gives -1 both when no response came and when the response is not an HTTP one.
    int status() const { return http() ? http()->statusCode() : -1; }
    // Missing data and an empty body both read as an empty string here; check data to tell them
    // apart.
    std::string body() const { return data ? std::string(data->begin(), data->end()) : std::string(); }
    long errorCode() const { return error ? error->code : 0; }
};

// Collects a task's completion, thread-safely, wherever it is delivered.
struct Collector {
    std::mutex mutex;
    Outcome outcome;
    std::atomic<int> calls{0};

    // The closure holds a bare pointer to this collector, so the collector has to outlive every
    // delivery of the task.
    sdk::URLSession::DataTaskCompletion completion() {
        return [this](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                      std::optional<sdk::Error> error) {
            std::lock_guard lock(mutex);
            // Only the first delivery is stored; a second one just raises outcome.calls to 2,
            // which a test expecting 1 then catches.
            if (outcome.calls++ == 0) {
                outcome.data = std::move(data);
                outcome.response = std::move(response);
                outcome.error = std::move(error);
                outcome.onMainThread = sdk::DispatchQueue::isMainThread();
            }
            // Raised after the outcome is filled and while the lock is held, so a waiter that sees
            // a count above 0 and then locks copies a complete outcome.
            calls.fetch_add(1);
        };
    }
    Outcome wait() {
        sdk::test::runMainQueueUntil([&] { return calls.load() > 0; });
        // Runs what is still queued on the main queue, so that a duplicate completion waiting
        // there is counted before the outcome is copied.
        sdk::test::drainMainQueue();
        std::lock_guard lock(mutex);
        return outcome;
    }
};

inline sdk::URLRequest request(const std::string& url, std::string method = "GET") {
    // The parsed URL is dereferenced without a check, so the string passed in must be a valid URL.
    sdk::URLRequest r(*sdk::URL::fromString(url));
    r.httpMethod = std::move(method);
    return r;
}

// Sends `request` through `session` and waits for its completion.
inline Outcome send(sdk::URLSession& session, sdk::URLRequest request) {
    Collector collector;
    auto task = session.dataTask(std::move(request), collector.completion());
    task->resume();
    return collector.wait();
}

// A session that delivers on the main queue.
inline std::shared_ptr<sdk::URLSession> mainSession(
    sdk::URLSessionConfiguration config = sdk::URLSessionConfiguration::defaultConfiguration(),
    std::shared_ptr<sdk::URLSessionDelegate> delegate = nullptr) {
    return sdk::URLSession::make(std::move(config), std::move(delegate), sdk::URLSession::mainQueue());
}

}  // namespace nettest
