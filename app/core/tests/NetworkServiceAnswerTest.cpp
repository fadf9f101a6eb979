// NetworkServiceAnswerTest.cpp — the answers the real transport never gives for HTTP (a
// response that is not HTTP, none at all, a success without a body), which the GraphQL and REST
// services must still classify and log.

#include <VirazEdad/NetworkService.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <utility>

#include <sdk/foundation/JSON.h>
#include <sdk/testing/Testing.h>

#include "CoreTestSupport.h"

namespace network_service_answer_test {

using namespace VirazEdad;
using VirazEdadTest::ScopedLogCapture;

namespace {

struct Profile {
    std::string name;
    bool operator==(const Profile&) const = default;
};
void from_json(const nlohmann::json& j, Profile& p) { sdk::json::require(j, "name", p.name); }

// One request type serves both services. The flag selects either a POST with a query text or a GET
// with an empty one, so a case differs only in the service and the answer it gets.
class ProfileRequest final : public Request<EmptyVariables, Profile> {
public:
    ProfileRequest(std::string url, bool graphQL) : url_(std::move(url)), graphQL_(graphQL) {}
    QueryType queryType() const override { return QueryType::query; }
    std::string url() const override { return url_; }
    HTTPMethod method() const override { return graphQL_ ? HTTPMethod::post : HTTPMethod::get; }
    std::string query() const override { return graphQL_ ? "query Profile { profile { name } }" : std::string(); }
    EmptyVariables variables() const override { return {}; }

private:
    std::string url_;
    bool graphQL_;
};

// A session whose every task answers, on the session's own queue, with what it was given.
class CannedSession final : public sdk::URLSession {
public:
    CannedSession(std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response)
        : data_(std::move(data)), response_(std::move(response)) {}

    std::shared_ptr<sdk::URLSessionDataTask> dataTask(sdk::URLRequest request, DataTaskCompletion completion) override {
        // Counts the tasks created, not those resumed. The test expects exactly one per execute,
        // which shows that a bad answer is not retried.
        ++tasks;
        auto task = std::make_shared<Task>(std::move(request));
        // Queue, completion, data and response are captured by value, so the answer does not
        // depend on the session still being alive. The error passed on is empty in every answer,
        // which keeps the services off their transport failure path and makes them judge the
        // response and the data.
        task->onResume = [queue = queue_, completion = std::move(completion), data = data_, response = response_] {
            queue->async([=] { completion(data, response, std::nullopt); });
        };
        return task;
    }
    const sdk::URLSessionConfiguration& configuration() const override { return configuration_; }
    std::shared_ptr<sdk::URLSessionDelegate> delegate() const override { return nullptr; }
    std::shared_ptr<sdk::DispatchQueue> delegateQueue() const override { return queue_; }
    void invalidateAndCancel() override {}
    void finishTasksAndInvalidate() override {}
    bool isInvalidated() const override { return false; }
    std::size_t outstandingTaskCount() const override { return 0; }

    std::atomic<int> tasks{0};

private:
    struct Task final : sdk::URLSessionDataTask {
        explicit Task(sdk::URLRequest r) : request(std::move(r)) {}
        void resume() override {
            // The exchange empties onResume before the stored function runs. A second resume
            // therefore does nothing and the completion is delivered at most once per task.
            if (auto run = std::exchange(onResume, nullptr)) run();
        }
        void cancel() override {}
        State state() const override { return State::completed; }
        std::uint64_t taskIdentifier() const override { return 1; }
        const sdk::URLRequest& originalRequest() const override { return request; }
        std::shared_ptr<const sdk::URLResponse> response() const override { return nullptr; }
        std::optional<sdk::Error> error() const override { return std::nullopt; }
        sdk::URLRequest request;
        std::function<void()> onResume;
    };

    std::optional<sdk::Data> data_;
    std::shared_ptr<const sdk::URLResponse> response_;
    sdk::URLSessionConfiguration configuration_ = sdk::URLSessionConfiguration::defaultConfiguration();
    std::shared_ptr<sdk::DispatchQueue> queue_ = sdk::DispatchQueue::make("test.canned-session");
};

}  // namespace

TEST(NetworkServiceAnswers, AnAnswerThatIsNotHTTPOrASuccessWithoutABodyIsClassified) {
    // The address only has to parse as a URL. CannedSession opens no connection, so nothing needs
    // to listen there.
    const std::string url = "http://127.0.0.1:9/profile";  // never contacted
    const auto address = *sdk::URL::fromString(url);
    auto notHTTP = std::make_shared<sdk::URLResponse>(address, "text/plain", 2, std::nullopt);
    auto ok = std::make_shared<sdk::HTTPURLResponse>(address, 200, "HTTP/1.1", sdk::HTTPHeaderFields{});
    // An object without the name that a Profile requires. The cases that use it expect
    // invalidResponse and not a parse error, so the response has to be judged before the bytes are
    // decoded.
    const sdk::Data body{'{', '}'};
    struct Case {
        const char* name;
        bool graphQL;
        std::optional<sdk::Data> data;
        std::shared_ptr<const sdk::URLResponse> response;
        NetworkError expected;
        const char* message;
    };
    // Both services meet the same three answers. Bytes with a wrong or missing response give
    // invalidResponse, while a 200 whose data is absent altogether gives invalidData. An empty 2xx
    // answer from a real server is different: it does reach the decoder and fails there.
    const Case cases[] = {
        {"GraphQL, not HTTP", true, body, notHTTP, NetworkError::invalidResponse, "❌ Invalid response."},
        {"GraphQL, no response at all", true, body, nullptr, NetworkError::invalidResponse, "❌ Invalid response."},
        {"GraphQL, 200 without a body", true, std::nullopt, ok, NetworkError::invalidData, "❌ Invalid data."},
        {"REST, not HTTP", false, body, notHTTP, NetworkError::invalidResponse, "❌ Invalid response."},
        {"REST, no response at all", false, body, nullptr, NetworkError::invalidResponse, "❌ Invalid response."},
        {"REST, 200 without a body", false, std::nullopt, ok, NetworkError::invalidData, "❌ Invalid data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture capture;
        // A new session for each case starts the task counter at zero.
        auto session = std::make_shared<CannedSession>(c.data, c.response);
        std::unique_ptr<NetworkService> service;
        if (c.graphQL) {
            service = std::make_unique<GraphQLNetworkService>(session);
        } else {
            service = std::make_unique<RestNetworkService>(session);
        }
        // The mutex and the list are shared pointers copied into the completion, because a failed
        // assertion can leave this function while an answer is still on its way.
        auto mutex = std::make_shared<std::mutex>();
        auto outcomes = std::make_shared<std::vector<sdk::Result<Profile, NetworkError>>>();
        service->execute(ProfileRequest(url, c.graphQL), [=](sdk::Result<Profile, NetworkError> outcome) {
            std::lock_guard lock(*mutex);
            outcomes->push_back(std::move(outcome));
        });
        // The outcome and the error line arrive from another thread, and GraphQL completes before
        // it logs. Waiting for the outcome alone could read the capture too early, so the wait
        // asks for both.
        auto logged = [&] {
            for (const auto& line : capture.output().lines()) {
                if (line.error == c.expected) return true;
            }
            return false;
        };
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(*mutex);
            return !outcomes->empty() && logged();
        }));
        // Can be locked here because the wait's own lock ended with its lambda; a std::mutex must
        // not be locked twice by one thread.
        std::lock_guard lock(*mutex);
        ASSERT_EQ(outcomes->size(), 1u);
        ASSERT_TRUE(outcomes->front().isFailure());
        EXPECT_EQ(outcomes->front().error(), c.expected);
        auto lines = capture.output().lines();
        // The wait has already seen a line with the expected error, so the list cannot be empty
        // here. The error line is also expected to be the last one written.
        auto last = lines.back().line;
        EXPECT_NE(last.find(c.message), std::string::npos) << last;
        EXPECT_EQ(session->tasks.load(), 1);
    }
}

}  // namespace network_service_answer_test
