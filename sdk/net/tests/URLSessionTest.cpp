// URLSessionTest.cpp — data tasks over plain HTTP against the local server: what is sent, what
// comes back, time-outs, refused connections, delivery queues, cancellation and invalidation.
#include <sdk/net/URLSession.h>
#include <sdk/net/URLTransport.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sdk/testing/RawServer.h>
#include "SessionTestSupport.h"

namespace url_session_test {

using namespace nettest;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using sdk::test::RawServer;

TEST(URLSession, GetSendsPathQueryAndHeadersAndReturnsStatusHeadersAndBody) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    CannedResponse answer = CannedResponse::json(R"({"ok":true})");
    answer.headers = {{"X-Answer", "42"}};
    server.route("GET", "/v1/menu items", answer);

    auto config = sdk::URLSessionConfiguration::defaultConfiguration();
    config.httpAdditionalHeaders = {{"Country", "AR"}, {"Authorization", "session-wide"}};
    auto session = mainSession(config);
    auto req = request(server.url("/v1/menu%20items?country=AR&q=a%20b"));
    req.setValue("Bearer abc", "Authorization");
    const Outcome out = send(*session, req);

    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.onMainThread);
    EXPECT_EQ(out.status(), 200);
    EXPECT_EQ(out.body(), R"({"ok":true})");
    EXPECT_EQ(out.http()->value("x-answer"), "42");
    EXPECT_EQ(out.http()->mimeType(), "application/json");
    EXPECT_EQ(out.http()->url()->absoluteString(), server.url("/v1/menu%20items?country=AR&q=a%20b"));

    auto got = server.lastRequest();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->method, "GET");
    EXPECT_EQ(got->path, "/v1/menu items");
    EXPECT_EQ(got->query, "country=AR&q=a%20b");
    EXPECT_EQ(got->queryValue("q"), "a b");
    EXPECT_EQ(got->header("Authorization"), "Bearer abc");  // the request's own field wins
    EXPECT_EQ(got->header("Country"), "AR");
    EXPECT_FALSE(got->hasHeader("Expect"));
    EXPECT_TRUE(got->body.empty());
}

// The answer's header fields as the wire spells them: names without case, repeated fields
// joined, folded lines continued, and only the final answer's fields after an interim one.
TEST(URLSession, ReadsTheFinalAnswersHeaderFieldsAsSent) {
    struct Case {
        const char* name;
        std::string reply;
        std::string version;
        std::vector<std::pair<std::string, std::string>> fields;  // name as asked, value
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"repeated and folded fields",
         "HTTP/1.0 201 Created\r\nX-Multi: a\r\nx-multi:  b \r\nX-Fold: one\r\n \t two\r\n"
         "Content-Type: Text/Plain; Charset=UTF-8\r\nContent-Length: 2\r\n\r\nok",
         "HTTP/1.0",
         {{"X-MULTI", "a, b"}, {"x-fold", "one two"}, {"content-type", "Text/Plain; Charset=UTF-8"}},
         {}},
        {"an interim answer before the final one",
         "HTTP/1.1 100 Continue\r\nX-Interim: yes\r\n\r\nHTTP/1.1 201 Created\r\nX-Final: 1\r\n"
         "Content-Length: 2\r\n\r\nok",
         "HTTP/1.1",
         {{"X-Final", "1"}, {"Content-Length", "2"}},
         {"X-Interim"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.reply);
        auto session = mainSession();
        const Outcome out = send(*session, request(server.url("http", "/fields")));
        ASSERT_FALSE(out.error) << out.error->localizedDescription;
        ASSERT_TRUE(out.http());
        EXPECT_EQ(out.calls, 1);
        EXPECT_EQ(out.status(), 201);
        EXPECT_EQ(out.body(), "ok");
        EXPECT_EQ(out.http()->httpVersion(), c.version);
        for (const auto& [name, value] : c.fields) EXPECT_EQ(out.http()->value(name), value) << name;
        for (const auto& name : c.absent) EXPECT_FALSE(out.http()->value(name)) << name;
    }
}

// The start-up run ahead from other threads (as a launch does) leaves the first session's
// transfers as they are.
TEST(URLSession, TransportPreparedAheadFromOtherThreadsServesTheNextSession) {
    std::thread first([] { sdk::URLTransport::prepare(); });
    std::thread second([] { sdk::URLTransport::prepare(); });
    first.join();
    second.join();
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/ahead", CannedResponse::json(R"({"ready":true})"));
    auto session = mainSession(sdk::URLSessionConfiguration::defaultConfiguration());
    const Outcome out = send(*session, request(server.url("/ahead")));
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.status(), 200);
    EXPECT_EQ(out.body(), R"({"ready":true})");
}

TEST(URLSession, SendsBodiesExactlyWithEveryMethod) {
    LocalServer server;
    server.setCatchAll([](const sdk::test::RecordedRequest& r) { return CannedResponse::text("echo:" + r.body); });
    auto session = mainSession();
    struct Case {
        const char* method;
        std::string body;
        bool withContentType;
    };
    const Case cases[] = {
        {"POST", R"({"variables":{},"query":"{ me }"})", true},
        {"POST", "raw bytes \x01\x02", false},
        {"PUT", "put-body", false},
        {"PATCH", "patch-body", true},
        {"DELETE", "", false},
        {"PUT", "", false},  // no body: sent with a zero length, as servers require
        {"PATCH", "", false},
        {"POST", std::string(4096, 'x'), false},  // large enough that curl would otherwise ask to continue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto req = request(server.url("/echo"), c.method);
        if (!c.body.empty()) req.setHTTPBody(c.body);
        if (c.withContentType) req.setValue("application/json", "Content-Type");
        const Outcome out = send(*session, req);
        ASSERT_FALSE(out.error);
        EXPECT_EQ(out.body(), "echo:" + c.body);
        auto got = server.lastRequest();
        EXPECT_EQ(got->method, c.method);
        EXPECT_EQ(got->body, c.body);
        // Only the request's own content type is sent; nothing is added for it.
        EXPECT_EQ(got->header("Content-Type"),
                  c.withContentType ? std::optional<std::string>("application/json") : std::nullopt);
        EXPECT_FALSE(got->hasHeader("Expect"));
    }
}

TEST(URLSession, EveryStatusIsAResponseNotAnError) {
    LocalServer server;
    const int codes[] = {200, 201, 204, 304, 400, 401, 403, 404, 500, 503};
    for (int code : codes) {
        CannedResponse r = code == 204 || code == 304 ? CannedResponse::empty(code)
                                                      : CannedResponse::json(R"({"code":)" + std::to_string(code) + "}", code);
        server.route("GET", "/status/" + std::to_string(code), r);
    }
    auto session = mainSession();
    for (int code : codes) {
        SCOPED_TRACE(code);
        const Outcome out = send(*session, request(server.url("/status/" + std::to_string(code))));
        ASSERT_FALSE(out.error);
        EXPECT_EQ(out.status(), code);
        ASSERT_TRUE(out.data);
        EXPECT_EQ(out.body().empty(), code == 204 || code == 304);
    }
}

TEST(URLSession, FollowsRedirectsAndReportsTheLastResponse) {
    LocalServer server;
    CannedResponse moved = CannedResponse::empty(302);
    moved.headers = {{"Location", "/final"}};
    server.route("GET", "/start", moved);
    server.route("GET", "/final", CannedResponse::text("arrived"));
    const Outcome out = send(*mainSession(), request(server.url("/start")));
    ASSERT_FALSE(out.error);
    EXPECT_EQ(out.status(), 200);
    EXPECT_EQ(out.body(), "arrived");
    EXPECT_EQ(out.http()->url()->path(), "/final");
    EXPECT_EQ(server.requestCount(), 2u);
}

// Every connection's socket is closed once its answer is out, whether the transfer was
// redirected, answered or refused: the process holds no more files than before.
TEST(URLSession, ClosesEveryConnectionOnceItsAnswerIsOut) {
    LocalServer server;
    CannedResponse moved = CannedResponse::empty(302);
    moved.headers = {{"Location", "/final"}};
    server.route("GET", "/start", moved);
    server.route("GET", "/final", CannedResponse::text("arrived"));
    RawServer cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part");
    auto session = mainSession();
    const auto openFiles = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
        return n;
    };
    // The session's transfer state (its multi handles) is made by the first requests.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(send(*session, request(server.url("/final"))).status(), 200);
    const std::size_t before = openFiles();

    for (int round = 0; round < 8; ++round) {
        const Outcome redirected = send(*session, request(server.url("/start")));
        EXPECT_EQ(redirected.status(), 200);
        EXPECT_EQ(redirected.body(), "arrived");
        const Outcome partial = send(*session, request(cut.url("http", "/part")));
        EXPECT_EQ(partial.errorCode(), sdk::URLError::networkConnectionLost);
    }
    // The last transfer thread lets go of its sockets right after its answer.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return openFiles() <= before; }))
        << openFiles() << " files open, " << before << " before";
}

TEST(URLSession, AnAnswerSlowerThanTheTimeOutFailsWithTimedOut) {
    LocalServer server;
    CannedResponse slow = CannedResponse::text("late");
    slow.delaySeconds = 30;  // cut short when the server stops
    server.route("GET", "/slow", slow);
    auto session = mainSession();

    auto req = request(server.url("/slow"));
    req.timeoutInterval = 0.3;
    Outcome out = send(*session, req);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->domain, "NSURLErrorDomain");
    EXPECT_EQ(out.error->code, sdk::URLError::timedOut);
    EXPECT_EQ(out.error->localizedDescription, "The request timed out.");
    EXPECT_EQ(out.error->userInfo.at("NSErrorFailingURLStringKey"), server.url("/slow"));
    EXPECT_EQ(out.calls, 1);

    // The session's limit applies too when it is the shorter one.
    auto config = sdk::URLSessionConfiguration::defaultConfiguration();
    config.timeoutIntervalForRequest = 0.3;
    out = send(*mainSession(config), request(server.url("/slow")));
    EXPECT_EQ(out.errorCode(), sdk::URLError::timedOut);
}

TEST(URLSession, ALimitedSessionCutsAnAnswerTrickledByteByByteAtItsLimit) {
    LocalServer server;
    CannedResponse trickle = CannedResponse::text(std::string(200, 'x'));
    trickle.trickleSeconds = 0.05;  // each byte well inside the idle time-out; the whole some 10 s
    server.route("GET", "/trickle", trickle);

    auto req = request(server.url("/trickle"));
    Outcome out = send(sdk::URLSession::limited(0.4), req);
    EXPECT_EQ(out.errorCode(), sdk::URLError::timedOut);
    EXPECT_EQ(out.calls, 1);

    // One session a limit, kept; the limit is the session's whole-task limit.
    EXPECT_EQ(sdk::URLSession::limitedPointer(0.4), sdk::URLSession::limitedPointer(0.4));
    EXPECT_EQ(sdk::URLSession::limited(0.4).configuration().timeoutIntervalForResource, 0.4);
    EXPECT_EQ(sdk::URLSession::limited().configuration().timeoutIntervalForResource,
              sdk::URLSession::defaultRequestLimitSeconds);
    EXPECT_LT(sdk::URLSession::limited().configuration().timeoutIntervalForResource,
              sdk::URLSession::shared().configuration().timeoutIntervalForResource);
}

TEST(URLSession, ErrorsBeforeAnyAnswer) {
    int closedPort = 0;
    {
        LocalServer gone;
        closedPort = gone.port();
    }
    auto session = mainSession();
    struct Case {
        std::string url;
        long code;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", sdk::URLError::cannotConnectToHost},
        {"ftp://127.0.0.1/file", sdk::URLError::unsupportedURL},
        {"relative/path", sdk::URLError::unsupportedURL},
        {"http:///nohost", sdk::URLError::badURL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const Outcome out = send(*session, request(c.url));
        EXPECT_EQ(out.errorCode(), c.code);
        EXPECT_FALSE(out.data);
        EXPECT_FALSE(out.response);
        EXPECT_EQ(out.calls, 1);
    }
    // A request without a URL.
    const Outcome none = send(*session, sdk::URLRequest());
    EXPECT_EQ(none.errorCode(), sdk::URLError::badURL);
}

TEST(URLSession, DoesNotSendHeaderFieldsThatWouldSplitTheRequest) {
    LocalServer server;
    server.setCatchAll(CannedResponse::text("ok"));
    auto req = request(server.url("/h"));
    req.setValue("a\r\nInjected: yes", "X-Value");
    req.setValue("fine", "X-Fine");
    const Outcome out = send(*mainSession(), req);
    ASSERT_FALSE(out.error);
    auto got = server.lastRequest();
    EXPECT_FALSE(got->hasHeader("Injected"));
    EXPECT_FALSE(got->hasHeader("X-Value"));
    EXPECT_EQ(got->header("X-Fine"), "fine");
}

TEST(URLSession, DeliversOnTheDelegateQueueOrOnItsOwnSerialQueue) {
    LocalServer server;
    server.setCatchAll(CannedResponse::text("ok"));

    auto queue = sdk::DispatchQueue::make("test.delivery");
    auto onQueue = sdk::URLSession::make(sdk::URLSessionConfiguration::defaultConfiguration(), nullptr, queue);
    std::atomic<bool> ranOnQueue{false};
    Collector c1;
    auto inner = c1.completion();
    auto task = onQueue->dataTask(request(server.url("/a")), [&](auto data, auto response, auto error) {
        ranOnQueue = queue->isCurrent();
        inner(std::move(data), std::move(response), std::move(error));
    });
    task->resume();
    EXPECT_FALSE(c1.wait().error);
    EXPECT_TRUE(ranOnQueue.load());

    // Without a queue the session makes its own; never the main thread.
    auto own = sdk::URLSession::make();
    std::atomic<bool> onOwnQueue{false};
    Collector c2;
    auto inner2 = c2.completion();
    own->dataTask(request(server.url("/b")), [&](auto data, auto response, auto error) {
           onOwnQueue = own->delegateQueue()->isCurrent();
           inner2(std::move(data), std::move(response), std::move(error));
       })->resume();
    const Outcome out2 = c2.wait();
    EXPECT_FALSE(out2.onMainThread);
    EXPECT_TRUE(onOwnQueue.load());

    // The shared session works the same way, and the main queue is free meanwhile.
    Collector c3;
    sdk::URLSession::shared().dataTask(request(server.url("/c")), c3.completion())->resume();
    const Outcome out3 = c3.wait();
    EXPECT_EQ(out3.status(), 200);
    EXPECT_FALSE(out3.onMainThread);
}

TEST(URLSession, CancelCompletesOnceWithCancelled) {
    LocalServer server;
    CannedResponse slow = CannedResponse::text("late");
    slow.delaySeconds = 30;
    server.route("GET", "/slow", slow);
    auto session = mainSession();

    Collector running;
    auto task = session->dataTask(request(server.url("/slow")), running.completion());
    EXPECT_EQ(task->state(), sdk::URLSessionTask::State::suspended);
    task->resume();
    EXPECT_EQ(task->state(), sdk::URLSessionTask::State::running);
    sdk::test::runMainQueueUntil([&] { return server.requestCount() == 1; });
    task->cancel();
    task->cancel();
    const Outcome out = running.wait();
    EXPECT_EQ(out.errorCode(), sdk::URLError::cancelled);
    EXPECT_EQ(out.error->localizedDescription, "cancelled");
    EXPECT_EQ(task->state(), sdk::URLSessionTask::State::completed);
    EXPECT_EQ(task->error()->code, sdk::URLError::cancelled);

    // Cancelled before it starts: answered too, and nothing is sent.
    Collector suspended;
    auto never = session->dataTask(request(server.url("/never")), suspended.completion());
    never->cancel();
    never->resume();
    EXPECT_EQ(suspended.wait().errorCode(), sdk::URLError::cancelled);

    // Cancelling after the answer changes nothing.
    server.route("GET", "/fast", CannedResponse::text("ok"));
    Collector done;
    auto fast = session->dataTask(request(server.url("/fast")), done.completion());
    fast->resume();
    EXPECT_FALSE(done.wait().error);
    fast->cancel();
    sdk::test::drainMainQueue();
    EXPECT_EQ(running.calls.load() + suspended.calls.load() + done.calls.load(), 3);
    EXPECT_EQ(server.requestCount(), 2u);
}

// A task cancelled right after it is resumed, while its set-up may be under way on either the
// resuming thread or the transfer thread, completes once, with cancelled unless its answer came
// first; the session goes on serving requests afterwards.
TEST(URLSession, ACancelRightAfterResumeCompletesOnceWhereverTheSetUpRuns) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/quick", CannedResponse::text("ok"));
    auto session = mainSession();
    constexpr int kTasks = 16;
    std::vector<std::unique_ptr<Collector>> collectors;
    for (int i = 0; i < 2 * kTasks; ++i) collectors.push_back(std::make_unique<Collector>());
    auto startAndCancel = [&](int i) {
        auto task = session->dataTask(request(server.url("/quick")), collectors[static_cast<std::size_t>(i)]->completion());
        task->resume();
        task->cancel();
    };
    for (int i = 0; i < kTasks; ++i) startAndCancel(i);  // from the main thread
    std::thread background([&] {
        for (int i = kTasks; i < 2 * kTasks; ++i) startAndCancel(i);
    });
    background.join();
    for (int i = 0; i < 2 * kTasks; ++i) {
        SCOPED_TRACE(i);
        const Outcome out = collectors[static_cast<std::size_t>(i)]->wait();
        if (out.error) {
            EXPECT_EQ(out.errorCode(), sdk::URLError::cancelled);
        } else {
            EXPECT_EQ(out.body(), "ok");
        }
    }
    sdk::test::drainMainQueue();
    for (const auto& c : collectors) EXPECT_EQ(c->calls.load(), 1);
    const Outcome after = send(*session, request(server.url("/quick")));
    ASSERT_FALSE(after.error) << after.error->localizedDescription;
    EXPECT_EQ(after.body(), "ok");
}

namespace {

class InvalidationDelegate : public sdk::URLSessionDelegate {
public:
    std::atomic<int> invalidations{0};
    void urlSessionDidBecomeInvalid(sdk::URLSession&, const std::optional<sdk::Error>&) override { ++invalidations; }
};

}  // namespace

TEST(URLSession, InvalidationCancelsOrFinishesTasksThenTellsTheDelegate) {
    LocalServer server;
    CannedResponse slow = CannedResponse::text("late");
    slow.delaySeconds = 30;
    server.route("GET", "/slow", slow);
    server.route("GET", "/fast", CannedResponse::text("ok"));

    auto delegate = std::make_shared<InvalidationDelegate>();
    auto session = mainSession(sdk::URLSessionConfiguration::defaultConfiguration(), delegate);
    Collector c;
    session->dataTask(request(server.url("/slow")), c.completion())->resume();
    EXPECT_EQ(session->outstandingTaskCount(), 1u);
    session->invalidateAndCancel();
    EXPECT_EQ(c.wait().errorCode(), sdk::URLError::cancelled);
    sdk::test::runMainQueueUntil([&] { return delegate->invalidations.load() == 1; });
    EXPECT_TRUE(session->isInvalidated());
    EXPECT_FALSE(session->delegate());

    // Tasks made after invalidation fail without sending anything.
    Collector late;
    session->dataTask(request(server.url("/fast")), late.completion())->resume();
    EXPECT_EQ(late.wait().errorCode(), sdk::URLError::cancelled);

    // finishTasksAndInvalidate lets the running task end normally first.
    auto delegate2 = std::make_shared<InvalidationDelegate>();
    auto session2 = mainSession(sdk::URLSessionConfiguration::defaultConfiguration(), delegate2);
    Collector c2;
    session2->dataTask(request(server.url("/fast")), c2.completion())->resume();
    session2->finishTasksAndInvalidate();
    EXPECT_EQ(c2.wait().body(), "ok");
    sdk::test::runMainQueueUntil([&] { return delegate2->invalidations.load() == 1; });
    EXPECT_EQ(delegate->invalidations.load(), 1);

    // The shared session cannot be invalidated.
    sdk::URLSession::shared().invalidateAndCancel();
    EXPECT_FALSE(sdk::URLSession::shared().isInvalidated());
}

// Transfers asked for in bursts from the main queue, as a screen's loads are: each burst wakes
// the threads the one before left idle and starts more as needed, and every task completes once
// with its own answer.
TEST(URLSession, BurstsOfTransfersFromTheMainQueueAllCompleteOnceEach) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    for (int i = 0; i < 12; ++i) server.route("GET", "/item/" + std::to_string(i), CannedResponse::json(std::to_string(i)));
    auto session = mainSession();
    for (int burst = 0; burst < 4; ++burst) {
        SCOPED_TRACE(burst);
        const int count = burst % 2 == 0 ? 12 : 3;  // more than the idle threads, then fewer
        std::vector<std::unique_ptr<Collector>> collectors;
        std::vector<std::shared_ptr<sdk::URLSessionDataTask>> tasks;
        for (int i = 0; i < count; ++i) {
            collectors.push_back(std::make_unique<Collector>());
            tasks.push_back(session->dataTask(request(server.url("/item/" + std::to_string(i))), collectors.back()->completion()));
        }
        for (auto& task : tasks) task->resume();
        for (int i = 0; i < count; ++i) {
            const Outcome out = collectors[static_cast<std::size_t>(i)]->wait();
            ASSERT_FALSE(out.error) << out.error->localizedDescription;
            EXPECT_EQ(out.body(), std::to_string(i));
        }
        sdk::test::drainMainQueue();
        for (const auto& c : collectors) EXPECT_EQ(c->calls.load(), 1);
    }
}

namespace {

// The kernel's scheduling attributes of a thread (sched_attr, first version).
struct SchedulingAttributes {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

// The time slice the scheduler gives the calling thread, in nanoseconds; 0 where the kernel
// keeps no slice of a thread's own.
std::uint64_t currentThreadSlice() {
    SchedulingAttributes attr{};
    if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0u) != 0 || attr.policy != SCHED_OTHER) return 0;
    return attr.runtime;
}

// Whether this kernel lets a thread choose its own slice (a thread of the test asks for one).
bool kernelKeepsChosenSlices() {
    bool kept = false;
    std::thread probe([&] {
        SchedulingAttributes attr{};
        if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0u) != 0 || attr.policy != SCHED_OTHER) return;
        attr.size = sizeof attr;
        attr.flags = 0;
        attr.runtime = 300'000;
        kept = syscall(SYS_sched_setattr, 0, &attr, 0u) == 0 && currentThreadSlice() == 300'000;
    });
    probe.join();
    return kept;
}

}  // namespace

// A transfer thread asks for short time slices, so that on a busy machine it runs soon after it
// is woken; the completion of a session on its own idle queue runs right on that thread, and
// the threads of the process keep theirs.
TEST(URLSession, TransferThreadsAskForShortTimeSlices) {
    if (!kernelKeepsChosenSlices()) GTEST_SKIP() << "the kernel keeps no slice of a thread's own";
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/slice", CannedResponse::text("ok"));
    const std::uint64_t before = currentThreadSlice();
    auto session = sdk::URLSession::make();
    std::atomic<std::uint64_t> slice{0};
    Collector collector;
    auto inner = collector.completion();
    session->dataTask(request(server.url("/slice")), [&](auto data, auto response, auto error) {
               slice = currentThreadSlice();
               inner(std::move(data), std::move(response), std::move(error));
           })->resume();
    const Outcome out = collector.wait();
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.body(), "ok");
    EXPECT_EQ(slice.load(), 100'000u);
    EXPECT_EQ(currentThreadSlice(), before);
}

}  // namespace url_session_test
