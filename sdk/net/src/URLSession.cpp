// URLSession.cpp — sessions and data tasks over libcurl: one worker thread per running task,
// idle time-outs, cancellation, server-trust challenges answered by the delegate before the
// request is sent, proxies, and delivery on the delegate queue.
#include <sdk/net/URLSession.h>
#include <sdk/net/URLTransport.h>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <semaphore>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/ErrorTexts.h>
#include <sdk/net/Reachability.h>
#include <sdk/net/TransportSecurity.h>

#include "ResponseBody.h"
#include "SecurityInternal.h"

namespace sdk {
namespace {

using SteadyClock = std::chrono::steady_clock;

// --- errors -----------------------------------------------------------------------------------

// The system's description of the error, in the application's language.
std::string describeURLError(long code, const std::string& host) { return ErrorTexts::urlErrorDescription(code, host); }

Error makeURLError(long code, const std::optional<URL>& url, const std::string& detail = {}) {
    Error e;
    e.domain = URLError::domain;
    e.code = code;
    e.localizedDescription = describeURLError(code, url && url->host() ? *url->host() : std::string());
    if (url) e.userInfo["NSErrorFailingURLStringKey"] = url->absoluteString();
    if (!detail.empty()) e.userInfo["NSDebugDescription"] = detail;
    return e;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

bool isIPLiteral(const std::string& host) {
    in_addr a{};
    in6_addr a6{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

// Whether an address as libcurl read it (`parsed`) keeps to the transport rule. One that this
// system's URL reads otherwise (another scheme or host), or cannot read at all, does not: the
// rule is judged on the host libcurl connects to, and the answer's address must be one the task
// can report. A scheme other than HTTP's two is libcurl's to refuse.
bool keepsTransportRuleAsRead(CURLU* parsed) {
    char* text = nullptr;
    char* scheme = nullptr;
    char* host = nullptr;
    bool keeps = false;
    if (curl_url_get(parsed, CURLUPART_URL, &text, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
        const std::string curlScheme = ascii::lowercased(scheme);
        if (curlScheme != "http" && curlScheme != "https") {
            keeps = true;
        } else if (curl_url_get(parsed, CURLUPART_HOST, &host, CURLU_URLDECODE) == CURLUE_OK) {
            std::string_view curlHost = host;
            if (curlHost.size() >= 2 && curlHost.front() == '[' && curlHost.back() == ']') {
                curlHost = curlHost.substr(1, curlHost.size() - 2);
            }
            const auto read = URL::fromString(text);
            keeps = read && read->host() && ascii::lowercased(read->scheme().value_or("")) == curlScheme &&
                    ascii::lowercased(*read->host()) == ascii::lowercased(curlHost) && isSecureTransport(*read);
        }
    }
    curl_free(text);
    curl_free(scheme);
    curl_free(host);
    return keeps;
}

// Whether libcurl reads `line` as a status line when it opens a response: one that begins
// "HTTP/" or "HTTP " in any case (no header field is so named, as a name holds neither).
bool readAsStatusLine(std::string_view line) {
    return line.size() >= 5 && ascii::lowercased(line.substr(0, 4)) == "http" && (line[4] == '/' || line[4] == ' ');
}

// Whether a status line is one the session reads: "HTTP/1.0", "HTTP/1.1" or "HTTP/2", blanks (one,
// or more as libcurl allows), a three-digit code, and then nothing, or a blank and a reason of
// visible characters, blanks and tabs.
// The most bytes a response's head may hold (its status line, header lines and blank line);
// libcurl itself refuses a single line past 100 KB.
constexpr std::size_t kMaxResponseHeadBytes = 256 * 1024;

// The length a "Content-Length" field gives: one or more decimal numbers, comma-separated, all
// the same (a list that repeats one length is as good as one); nothing for any other value, or
// for a length past what a transfer can count.
std::optional<std::uint64_t> contentLengthOf(std::string_view value) {
    std::optional<std::uint64_t> length;
    while (true) {
        const std::size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        if (item.empty() || !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        std::uint64_t read = 0;
        const auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), read);
        if (ec != std::errc() || ptr != item.data() + item.size() || read > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        if (length && *length != read) return std::nullopt;
        length = read;
        if (comma == std::string_view::npos) return length;
        value.remove_prefix(comma + 1);
    }
}

bool isSoundStatusLine(std::string_view line) {
    std::string_view rest;
    bool known = false;
    for (const std::string_view version : {std::string_view("HTTP/1.0 "), std::string_view("HTTP/1.1 "), std::string_view("HTTP/2 ")}) {
        if (line.substr(0, version.size()) == version) {
            rest = line.substr(version.size());
            known = true;
            break;
        }
    }
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!known || rest.size() < 3 || !digit(rest[0]) || !digit(rest[1]) || !digit(rest[2])) return false;
    if (rest.size() == 3) return true;
    if (rest[3] != ' ') return false;
    return std::all_of(rest.begin() + 4, rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || byte >= 0x20;
    }) && std::find(rest.begin() + 4, rest.end(), '\x7f') == rest.end();
}

// --- process-wide state -----------------------------------------------------------------------

void endTransfersForExit();

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_ALL);
        detail::addBackgroundWorkStopper(&endTransfersForExit);
    });
}

// Set once the process has begun to end (RunLoop::endBackgroundWork): every task ends cancelled,
// and a task resumed from then on sends nothing.
std::atomic<bool> processEnding{false};

std::mutex& anchorsMutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: transfer threads read it while the process exits.
std::optional<std::string>& processAnchors() {
    static auto* v = new std::optional<std::string>();
    return *v;
}

// Closing a connection's socket is part of its clean-up, and on a connection the server has
// ended it takes a while (the last segments go out and come back through the stack): sockets
// that libcurl lets go of during a transfer step are closed after that step, and after the
// last one only once the answer has gone out. Connections outlive the transfers that opened
// them (they wait in a multi handle for the next request), so the hook knows nothing of any
// transfer: what it holds back is the calling thread's, and only while that thread runs a step.
class SocketClosing {
public:
    // libcurl's close-socket function (set on every easy handle, copied into its connections).
    static int close(void*, curl_socket_t socket) {
        if (held_) {
            held_->push_back(socket);
            return 0;
        }
        return ::close(socket);
    }

    // Sockets let go of on this thread while it lives are closed when `closeAll()` is called or
    // when it ends, whichever comes first.
    class Holding {
    public:
        Holding() : previous_(held_) { held_ = &sockets_; }
        ~Holding() {
            held_ = previous_;
            closeAll();
        }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        void closeAll() {
            for (curl_socket_t socket : sockets_) ::close(socket);
            sockets_.clear();
        }

    private:
        std::vector<curl_socket_t> sockets_;
        std::vector<curl_socket_t>* previous_;
    };

private:
    static thread_local std::vector<curl_socket_t>* held_;
};
thread_local std::vector<curl_socket_t>* SocketClosing::held_ = nullptr;

// Threads that run transfers. A task holds one for its whole run (it may wait inside a TLS
// handshake for the delegate's answer), so the pool grows as needed; idle threads end after
// a while. Never destroyed: threads may still be parked in it when the process exits.
class TransferPool {
public:
    static TransferPool& shared() {
        static auto* pool = new TransferPool();
        return *pool;
    }

    void run(std::function<void()> job) {
        detail::backgroundWorkBegan();
        Worker* worker = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                // The thread idle for the shortest while takes it: its stack and its processor's
                // caches are the warmest, and threads beyond what the load needs stay asleep
                // until they end.
                worker = idle_.back();
                idle_.pop_back();
                worker->job = std::move(job);
            } else {
                jobs_.push_back(std::move(job));
            }
        }
        // Woken after the lock is released, so that the thread does not wake only to wait for
        // the lock. A semaphore of its own, not a condition variable: signalling a condition
        // variable may wait for threads woken before to be scheduled, which on a busy machine
        // held the main queue for milliseconds; releasing a semaphore never waits.
        if (worker) {
            worker->wakeup.release();
            return;
        }
        // Starting a thread waits on the process's memory map, which other threads hold while
        // they allocate: a transfer asked for on the main queue has its thread started by the
        // pool's starter thread instead, so that the main queue only hands it over. A thread
        // that ends its job before the new one starts takes the queued job first.
        if (DispatchQueue::isMainThread()) {
            std::call_once(starterOnce_, [this] { std::thread([this] { startThreads(); }).detach(); });
            {
                std::lock_guard lock(mutex_);
                ++toStart_;
            }
            starterCv_.notify_one();
            return;
        }
        std::thread([this] { loop(); }).detach();
    }

private:
    // An idle thread, parked on its own semaphore until a job is handed to it.
    struct Worker {
        std::binary_semaphore wakeup{0};
        std::function<void()> job;
    };

    // A transfer thread runs in short bursts (taking a job, a few socket calls, a completion)
    // and waits in between: it asks the scheduler for short time slices, which on a busy
    // machine lets it run soon after it is woken instead of after the slices of the tasks that
    // hold the processors. Its policy and priority stay as they are; a kernel that knows no
    // such request leaves everything as it was.
    static void preferShortSlices() {
        struct SchedulingAttributes {  // the kernel's sched_attr, first version
            std::uint32_t size;
            std::uint32_t sched_policy;
            std::uint64_t sched_flags;
            std::int32_t sched_nice;
            std::uint32_t sched_priority;
            std::uint64_t sched_runtime;
            std::uint64_t sched_deadline;
            std::uint64_t sched_period;
        } attr{};
        if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0u) != 0 || attr.sched_policy != SCHED_OTHER) return;
        attr.size = sizeof attr;
        attr.sched_flags = 0;
        attr.sched_runtime = kTransferSliceNanoseconds;
        (void)syscall(SYS_sched_setattr, 0, &attr, 0u);
    }
    static constexpr std::uint64_t kTransferSliceNanoseconds = 100'000;

    void startThreads() {
        std::unique_lock lock(mutex_);
        while (true) {
            starterCv_.wait(lock, [&] { return toStart_ > 0; });
            const int count = toStart_;
            toStart_ = 0;
            lock.unlock();
            for (int i = 0; i < count; ++i) std::thread([this] { loop(); }).detach();
            lock.lock();
        }
    }

    void loop() {
        pthread_setname_np(pthread_self(), "sdk.net.xfer");
        preferShortSlices();
        Worker self;
        std::unique_lock lock(mutex_);
        while (true) {
            std::function<void()> job;
            if (!jobs_.empty()) {
                job = std::move(jobs_.front());
                jobs_.pop_front();
            } else {
                idle_.push_back(&self);
                lock.unlock();
                bool woken = self.wakeup.try_acquire_for(std::chrono::seconds(30));
                lock.lock();
                if (!woken) {
                    const auto it = std::find(idle_.begin(), idle_.end(), &self);
                    if (it != idle_.end()) {
                        idle_.erase(it);  // idle for a while: the thread ends
                        return;
                    }
                    // Handed a job just as the wait ran out: its wake-up is on its way.
                    lock.unlock();
                    self.wakeup.acquire();
                    lock.lock();
                }
                job = std::move(self.job);
                self.job = nullptr;
            }
            lock.unlock();
            job();
            job = nullptr;
            detail::backgroundWorkEnded();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::vector<Worker*> idle_;                // idle threads, the most recently idle last
    std::deque<std::function<void()>> jobs_;   // jobs waiting for a thread being started
    std::once_flag starterOnce_;
    std::condition_variable starterCv_;
    int toStart_ = 0;  // threads the starter thread is to start
};

class SessionImpl;

// --- tasks ------------------------------------------------------------------------------------

class DataTaskImpl final : public URLSessionDataTask, public std::enable_shared_from_this<DataTaskImpl> {
public:
    DataTaskImpl(std::uint64_t id, URLRequest request, URLSession::DataTaskCompletion completion,
                 std::weak_ptr<SessionImpl> session, bool rejected)
        : id_(id), request_(std::move(request)), completion_(std::move(completion)), session_(std::move(session)),
          rejected_(rejected) {}

    void resume() override;
    void cancel() override;

    State state() const override { return state_.load(); }
    std::uint64_t taskIdentifier() const override { return id_; }
    const URLRequest& originalRequest() const override { return request_; }
    std::shared_ptr<const URLResponse> response() const override {
        std::lock_guard lock(mutex_);
        return response_;
    }
    std::optional<Error> error() const override {
        std::lock_guard lock(mutex_);
        return error_;
    }
    std::int64_t countOfBytesReceived() const override { return received_.load(); }
    std::int64_t countOfBytesExpectedToReceive() const override { return expected_.load(); }

    // Runs on a transfer thread.
    void perform();
    // Gets the transfer ready unless another thread has begun to; the resuming thread calls it
    // right after handing the task over, so that the set-up overlaps the transfer thread's
    // wake-up. True when this call did it.
    bool prepareIfFirst();
    // libcurl callbacks.
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    bool redirectKeepsTransportRule();
    static int onPrerequest(void* self, char* primaryIP, char* localIP, int primaryPort, int localPort);
    static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);
    static CURLcode onSSLContext(CURL* easy, void* sslctx, void* self);
    static int onVerify(X509_STORE_CTX* ctx, void* self);

private:
    struct Outcome {
        std::optional<Data> data;
        std::shared_ptr<const URLResponse> response;
        std::optional<Error> error;
    };

    // Answers the task once. From the transfer thread (`onTransferThread`) the answer runs right
    // there, as the delegate queue, when that queue is idle: the thread is done anyway, and
    // waking the queue's own thread would cost a hand-off per request.
    void finish(Outcome outcome, bool onTransferThread = false);
    void finishFromTransfer(Outcome outcome) { finish(std::move(outcome), true); }
    void touch() { lastActivity_.store(SteadyClock::now().time_since_epoch().count()); }
    bool idleExpired() const {
        const auto last = SteadyClock::time_point(SteadyClock::duration(lastActivity_.load()));
        return SteadyClock::now() - last > idleTimeout_;
    }
    std::string currentHost() const;
    URLSessionAuthChallengeDisposition askDelegate(const std::shared_ptr<SecTrust>& trust, const std::string& host,
                                                   int port);
    CURL* configure(CURL* easy, curl_slist*& headers);
    void prepare();
    void waitUntilPrepared();
    Outcome outcomeOf(bool done, CURLcode result, long status, URL finalURL);

    std::atomic<std::int64_t> received_{0};
    std::atomic<std::int64_t> expected_{-1};
    const std::uint64_t id_;
    const URLRequest request_;
    URLSession::DataTaskCompletion completion_;
    std::weak_ptr<SessionImpl> session_;
    // The session, from resume() on (set once, before the transfer starts; read-only after).
    std::shared_ptr<SessionImpl> running_;
    const bool rejected_;

    std::atomic<State> state_{State::suspended};
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    std::condition_variable challengeCv_;
    std::optional<URLSessionAuthChallengeDisposition> challengeAnswer_;
    CURLM* multi_ = nullptr;  // while transferring, for wake-ups
    CURL* easy_ = nullptr;
    std::shared_ptr<const URLResponse> response_;
    std::optional<Error> error_;

    // Transfer state (transfer thread only).
    detail::ResponseBody body_;
    std::string httpVersion_;
    HTTPHeaderFields headers_;
    std::string lastHeaderName_;
    std::atomic<SteadyClock::rep> lastActivity_{0};
    SteadyClock::duration idleTimeout_{};
    curl_off_t lastUp_ = 0;
    curl_off_t lastDown_ = 0;
    // Set-up: not begun, under way on one thread, done (then read by the transfer thread).
    enum : int { kNotPrepared = 0, kPreparing = 1, kPrepared = 2 };
    std::atomic<int> preparation_{kNotPrepared};
    std::optional<Outcome> preparationFailure_;
    CURLM* preparedMulti_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool timedOut_ = false;
    bool bodyTooLong_ = false;
    // Every address a transfer goes to keeps to the transport rule (TLS, or plain HTTP to a host
    // the run names): a redirect to one that does not ends the transfer before it is followed.
    bool transportRefused_ = false;
    // The first "Location" of the response whose header fields are being read, as libcurl takes it.
    std::optional<std::string> redirectLocation_;
    // Whether the next line to start with "HTTP/" is a status line (the previous response's header
    // fields have ended); a header field so named is not.
    bool betweenResponses_ = true;
    // The answer is not one the session reads (a status line it does not know, a folded line with
    // no field before it): the transfer ended there, its connection with it.
    bool badResponse_ = false;
    // Why the head of the answer is one the session does not read (lengths that disagree or are
    // no length, a head past its bound): the transfer ended there, as for any bad answer.
    std::optional<std::string> badHead_;
    // Whether the head of the latest response has ended at its blank line, and what has come of
    // it so far; the length its "Content-Length" fields give.
    bool headEnded_ = false;
    // A redirect's head was cut off before libcurl went on to its target.
    bool headCut_ = false;
    std::size_t headBytes_ = 0;
    std::optional<std::uint64_t> contentLength_;
    // The most bytes of body accepted: the request's limit, else the session's (set before the
    // transfer starts).
    std::size_t bodyLimit_ = URLBodyLimit::document;
    bool challengeCancelled_ = false;
    bool trustRefused_ = false;
    std::string trustFailureReason_;
};

// --- sessions ---------------------------------------------------------------------------------

// The sessions alive, so that an ending process can end their transfers (never destroyed).
struct LiveSessions {
    std::mutex mutex;
    std::set<SessionImpl*> sessions;
};
LiveSessions& liveSessions() {
    static auto* live = new LiveSessions();
    return *live;
}

class SessionImpl final : public URLSession {
public:
    SessionImpl(URLSessionConfiguration configuration, std::shared_ptr<URLSessionDelegate> delegate,
                std::shared_ptr<DispatchQueue> delegateQueue, bool isShared)
        : configuration_(std::move(configuration)),
          delegate_(std::move(delegate)),
          delegateQueue_(std::move(delegateQueue)),
          isShared_(isShared) {
        initCurlOnce();
        auto& live = liveSessions();
        std::lock_guard lock(live.mutex);
        live.sessions.insert(this);
    }

    ~SessionImpl() override {
        {
            auto& live = liveSessions();
            std::lock_guard lock(live.mutex);
            live.sessions.erase(this);
        }
        for (CURLM* m : idleMultis_) curl_multi_cleanup(m);
    }

    // The tasks created and not yet ended, for the process's end.
    void appendOutstandingTasks(std::vector<std::shared_ptr<DataTaskImpl>>& out) const {
        std::lock_guard lock(mutex_);
        for (const auto& [id, weak] : tasks_) {
            if (auto task = weak.lock()) out.push_back(std::move(task));
        }
    }

    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, DataTaskCompletion completion) override {
        std::lock_guard lock(mutex_);
        const std::uint64_t id = nextId_++;
        auto self = std::static_pointer_cast<SessionImpl>(shared_from_this());
        auto task = std::make_shared<DataTaskImpl>(id, std::move(request), std::move(completion), self, invalidated_);
        if (!invalidated_) tasks_[id] = task;
        return task;
    }

    const URLSessionConfiguration& configuration() const override { return configuration_; }
    std::shared_ptr<URLSessionDelegate> delegate() const override {
        std::lock_guard lock(mutex_);
        return delegate_;
    }
    std::shared_ptr<DispatchQueue> delegateQueue() const override {
        std::lock_guard lock(mutex_);
        if (!delegateQueue_) delegateQueue_ = DispatchQueue::make("sdk.urlsession.delegate");
        return delegateQueue_;
    }

    void invalidateAndCancel() override {
        std::vector<std::shared_ptr<DataTaskImpl>> toCancel;
        {
            std::lock_guard lock(mutex_);
            if (isShared_ || invalidated_) return;
            invalidated_ = true;
            for (auto& [id, weak] : tasks_) {
                if (auto t = weak.lock()) toCancel.push_back(t);
            }
        }
        for (auto& t : toCancel) t->cancel();
        becomeInvalidIfDone();
    }

    void finishTasksAndInvalidate() override {
        {
            std::lock_guard lock(mutex_);
            if (isShared_ || invalidated_) return;
            invalidated_ = true;
        }
        becomeInvalidIfDone();
    }

    bool isInvalidated() const override {
        std::lock_guard lock(mutex_);
        return invalidated_;
    }

    std::size_t outstandingTaskCount() const override {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& [id, weak] : tasks_) n += weak.expired() ? 0 : 1;
        return n;
    }

    // A task's completion has run.
    void taskEnded(std::uint64_t id) {
        {
            std::lock_guard lock(mutex_);
            tasks_.erase(id);
        }
        becomeInvalidIfDone();
    }

    // A multi handle for one transfer; connections stay in it between tasks of this session.
    CURLM* takeMulti() {
        {
            std::lock_guard lock(mutex_);
            if (!idleMultis_.empty()) {
                CURLM* m = idleMultis_.back();
                idleMultis_.pop_back();
                return m;
            }
        }
        CURLM* m = curl_multi_init();
        if (m) curl_multi_setopt(m, CURLMOPT_MAXCONNECTS, 4L);
        return m;
    }
    void returnMulti(CURLM* m) {
        std::lock_guard lock(mutex_);
        if (idleMultis_.size() < 4 && !invalidated_) {
            idleMultis_.push_back(m);
            return;
        }
        curl_multi_cleanup(m);
    }


private:
    void becomeInvalidIfDone() {
        std::shared_ptr<URLSessionDelegate> delegate;
        {
            std::lock_guard lock(mutex_);
            if (!invalidated_ || becameInvalid_) return;
            for (auto it = tasks_.begin(); it != tasks_.end();) {
                it = it->second.expired() ? tasks_.erase(it) : std::next(it);
            }
            if (!tasks_.empty()) return;
            becameInvalid_ = true;
            delegate = std::move(delegate_);
            delegate_.reset();
        }
        if (!delegate) return;
        auto self = shared_from_this();
        delegateQueue()->async([self, delegate] { delegate->urlSessionDidBecomeInvalid(*self, std::nullopt); });
    }

    const URLSessionConfiguration configuration_;
    mutable std::mutex mutex_;
    std::shared_ptr<URLSessionDelegate> delegate_;
    mutable std::shared_ptr<DispatchQueue> delegateQueue_;
    const bool isShared_;
    bool invalidated_ = false;
    bool becameInvalid_ = false;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::weak_ptr<DataTaskImpl>> tasks_;
    std::vector<CURLM*> idleMultis_;
};

// --- task implementation ------------------------------------------------------------------------

void DataTaskImpl::resume() {
    State expected = State::suspended;
    if (!state_.compare_exchange_strong(expected, State::running)) return;
    auto session = session_.lock();
    if (!session || rejected_ || processEnding.load()) {
        // Created after the session was invalidated (or outlived it), or resumed while the
        // process ends: nothing is sent.
        finish({std::nullopt, nullptr, makeURLError(URLError::cancelled, request_.url)});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        running_ = session;
    }
    auto self = shared_from_this();
    TransferPool::shared().run([self] { self->perform(); });
    // While the transfer thread wakes up, this thread gets the transfer ready (unless that
    // thread is at it already); connecting and sending stay on the transfer thread.
    prepareIfFirst();
}

void DataTaskImpl::cancel() {
    {
        std::lock_guard lock(mutex_);
        if (finished_.load() || cancelled_.load()) return;
        cancelled_.store(true);
        state_.store(State::canceling);
        if (multi_) curl_multi_wakeup(multi_);
    }
    challengeCv_.notify_all();
    finish({std::nullopt, nullptr, makeURLError(URLError::cancelled, request_.url)});
}

void DataTaskImpl::finish(Outcome outcome, bool onTransferThread) {
    if (finished_.exchange(true)) return;
    std::shared_ptr<SessionImpl> session;
    {
        std::lock_guard lock(mutex_);
        session = running_ ? running_ : session_.lock();
        response_ = outcome.response;
        error_ = outcome.error;
    }
    state_.store(State::completed);
    auto self = shared_from_this();
    auto deliver = [self, session, outcome = std::move(outcome)]() mutable {
        if (self->completion_) {
            auto completion = std::move(self->completion_);
            self->completion_ = nullptr;
            completion(std::move(outcome.data), std::move(outcome.response), std::move(outcome.error));
        }
        if (session) session->taskEnded(self->id_);
    };
    if (session) {
        // The queue is held here until the answer has run, so that what the answer releases
        // never ends the queue from inside its own block.
        auto queue = session->delegateQueue();
        session.reset();
        std::function<void()> work = std::move(deliver);
        if (onTransferThread && queue->runNowIfIdle(work)) return;
        queue->async(std::move(work));
    } else {
        // The session is gone: deliver on a queue of our own (never destroyed, as transfers
        // may still end while the process exits).
        static auto* orphanQueue = new std::shared_ptr<DispatchQueue>(DispatchQueue::make("sdk.urlsession.orphans"));
        (*orphanQueue)->async(std::move(deliver));
    }
}

std::string DataTaskImpl::currentHost() const {
    char* effective = nullptr;
    if (easy_ && curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
        if (auto url = URL::fromString(effective); url && url->host()) return *url->host();
    }
    return request_.url && request_.url->host() ? *request_.url->host() : std::string();
}

URLSessionAuthChallengeDisposition DataTaskImpl::askDelegate(const std::shared_ptr<SecTrust>& trust,
                                                             const std::string& host, int port) {
    auto session = running_;
    auto delegate = session ? session->delegate() : nullptr;
    if (!delegate) return URLSessionAuthChallengeDisposition::performDefaultHandling;

    URLAuthenticationChallenge challenge;
    challenge.protectionSpace.host = host;
    challenge.protectionSpace.port = port;
    challenge.protectionSpace.protocol = "https";
    challenge.protectionSpace.authenticationMethod = std::string(URLProtectionSpace::authenticationMethodServerTrust);
    challenge.protectionSpace.serverTrust = trust;

    {
        std::lock_guard lock(mutex_);
        challengeAnswer_.reset();
    }
    std::weak_ptr<DataTaskImpl> weakSelf = shared_from_this();
    auto answered = std::make_shared<std::atomic<bool>>(false);
    URLSessionChallengeCompletion handler = [weakSelf, answered](URLSessionAuthChallengeDisposition disposition,
                                                                 std::optional<URLCredential>) {
        if (answered->exchange(true)) return;  // only the first answer counts
        auto self = weakSelf.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            self->challengeAnswer_ = disposition;
        }
        self->challengeCv_.notify_all();
    };
    session->delegateQueue()->async([session, delegate, challenge, handler] {
        delegate->urlSession(*session, challenge, handler);
    });

    std::unique_lock lock(mutex_);
    while (!challengeAnswer_ && !cancelled_.load()) {
        if (idleExpired()) {
            timedOut_ = true;
            return URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge;
        }
        challengeCv_.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (!challengeAnswer_) return URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge;
    return *challengeAnswer_;
}

// OpenSSL's certificate check for a new TLS connection: evaluate the chain (anchors and host
// name), let the delegate judge, and accept or refuse before the handshake completes.
int DataTaskImpl::onVerify(X509_STORE_CTX* ctx, void* arg) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    const std::string host = self->currentHost();
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (isIPLiteral(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
    } else {
        X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
    }
    const bool chainOK = X509_verify_cert(ctx) == 1;
    const int verifyError = X509_STORE_CTX_get_error(ctx);

    std::vector<std::shared_ptr<SecCertificate>> chain;
    X509* leaf = X509_STORE_CTX_get0_cert(ctx);
    if (leaf) {
        if (auto c = detail::certificateFromX509(leaf)) chain.push_back(c);
    }
    STACK_OF(X509)* built = chainOK ? X509_STORE_CTX_get0_chain(ctx) : X509_STORE_CTX_get0_untrusted(ctx);
    for (int i = 0; built && i < sk_X509_num(built); ++i) {
        X509* cert = sk_X509_value(built, i);
        if (cert == leaf || (leaf && X509_cmp(cert, leaf) == 0)) continue;
        if (auto c = detail::certificateFromX509(cert)) chain.push_back(c);
    }
    std::optional<Error> evaluationError;
    if (!chainOK) {
        evaluationError = makeURLError(URLError::serverCertificateUntrusted, self->request_.url,
                                       X509_verify_cert_error_string(verifyError));
    }
    auto trust = std::make_shared<SecTrust>(std::move(chain), host, evaluationError);

    long port = 443;
    curl_easy_getinfo(self->easy_, CURLINFO_PRIMARY_PORT, &port);
    if (self->request_.url && self->request_.url->port()) port = *self->request_.url->port();
    switch (self->askDelegate(trust, host, static_cast<int>(port))) {
        case URLSessionAuthChallengeDisposition::useCredential:
            X509_STORE_CTX_set_error(ctx, X509_V_OK);
            return 1;
        case URLSessionAuthChallengeDisposition::performDefaultHandling:
            if (chainOK) return 1;
            self->trustRefused_ = true;
            self->trustFailureReason_ = X509_verify_cert_error_string(verifyError);
            return 0;
        case URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge:
        case URLSessionAuthChallengeDisposition::rejectProtectionSpace:
            self->challengeCancelled_ = true;
            X509_STORE_CTX_set_error(ctx, X509_V_ERR_APPLICATION_VERIFICATION);
            return 0;
    }
    return 0;
}

CURLcode DataTaskImpl::onSSLContext(CURL*, void* sslctx, void* arg) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    auto* ctx = static_cast<SSL_CTX*>(sslctx);
    const auto& config = self->running_->configuration();
    std::vector<std::string> files;
    if (config.additionalTrustAnchorsFile) files.push_back(*config.additionalTrustAnchorsFile);
    if (auto process = URLSessionConfiguration::processAdditionalTrustAnchorsFile()) files.push_back(*process);
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    if (!config.useSystemTrustAnchors) {
        store = X509_STORE_new();
        SSL_CTX_set_cert_store(ctx, store);
    }
    for (const auto& f : files) {
        if (!f.empty()) X509_STORE_load_file(store, f.c_str());
    }
    SSL_CTX_set_cert_verify_callback(ctx, &DataTaskImpl::onVerify, self);
    return CURLE_OK;
}

// Whether the response announces a body longer than `limit`: a length in its header, for a body
// sent as it is (a coded one is counted as it is decoded).
bool announcesMoreThan(const HTTPHeaderFields& headers, std::size_t limit) {
    if (const auto coding = headers.find("Content-Encoding"); coding != headers.end() && coding->second != "identity") return false;
    const auto length = headers.find("Content-Length");
    if (length == headers.end()) return false;
    std::uint64_t announced = 0;
    const char* end = length->second.data() + length->second.size();
    const auto [ptr, ec] = std::from_chars(length->second.data(), end, announced);
    return ec == std::errc() && ptr == end && announced > limit;
}

size_t DataTaskImpl::onBody(char* data, size_t size, size_t count, void* arg) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    if (self->cancelled_.load()) return 0;
    self->touch();
    const size_t length = size * count;
    // A body past the limit ends the transfer at once (an announced one before its first bytes
    // are kept), and what had arrived of it goes.
    if ((self->body_.empty() && announcesMoreThan(self->headers_, self->bodyLimit_)) ||
        length > self->bodyLimit_ - std::min(self->body_.size(), self->bodyLimit_)) {
        self->bodyTooLong_ = true;
        self->body_.clear();
        return 0;
    }
    self->body_.append(data, length);
    return length;
}

size_t DataTaskImpl::onHeader(char* data, size_t size, size_t count, void* arg) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    const size_t len = size * count;
    if (self->cancelled_.load()) return 0;
    self->touch();
    std::string_view line(data, len);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    self->headBytes_ += len;
    if (self->betweenResponses_ && readAsStatusLine(line)) self->headBytes_ = len;
    if (self->headBytes_ > kMaxResponseHeadBytes) {
        self->badHead_ = "the answer's head is longer than the session reads";
        return 0;
    }
    if (self->betweenResponses_ && readAsStatusLine(line)) {
        // A status line libcurl would take in its own lenient way (HTTP/1.0 200 for any it cannot
        // read) ends the transfer, and its connection goes with it: such a server is not to be
        // trusted with the next request either.
        if (!isSoundStatusLine(line)) {
            self->badResponse_ = true;
            return 0;
        }
        // A new response (the first, or one after a redirect or an interim 1xx): start over.
        self->betweenResponses_ = false;
        self->headers_.clear();
        self->lastHeaderName_.clear();
        self->body_.clear();
        self->httpVersion_.assign(line.substr(0, line.find(' ')));
        self->redirectLocation_.reset();
        self->headEnded_ = false;
        self->contentLength_.reset();
        return len;
    }
    if (line.empty()) {
        self->betweenResponses_ = true;
        self->headEnded_ = true;
        // The header fields of a redirect are whole: its target is checked before it is followed.
        // The status is libcurl's reading of the status line, which decides whether it follows.
        long status = 0;
        if (self->easy_) curl_easy_getinfo(self->easy_, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300 && status < 400 && self->redirectLocation_ && !self->redirectKeepsTransportRule()) {
            self->transportRefused_ = true;
            return 0;
        }
        return len;
    }
    if ((line.front() == ' ' || line.front() == '\t') && self->lastHeaderName_.empty()) {
        // A folded line with no field before it in this response: nothing it could continue.
        self->badResponse_ = true;
        return 0;
    }
    if (line.front() == ' ' || line.front() == '\t') {
        auto it = self->headers_.find(self->lastHeaderName_);
        if (it != self->headers_.end()) {
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
            it->second += " ";
            it->second += line;
        }
        return len;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return len;
    const std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    if (!self->redirectLocation_ && ascii::lowercased(name) == "location") {
        // libcurl follows the first "Location" line that holds anything, whatever comes after it.
        std::string_view target = value;
        while (!target.empty() && std::isspace(static_cast<unsigned char>(target.front()))) target.remove_prefix(1);
        while (!target.empty() && std::isspace(static_cast<unsigned char>(target.back()))) target.remove_suffix(1);
        if (!target.empty()) self->redirectLocation_.emplace(target);
    }
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (ascii::lowercased(name) == "content-length") {
        // The body's length must be one length: fields that disagree, or one that is no length,
        // leave no way to tell where the body ends.
        const auto length = contentLengthOf(value);
        if (!length) {
            self->badHead_ = "the answer's Content-Length is not a length the session reads";
            return 0;
        }
        if (self->contentLength_ && *self->contentLength_ != *length) {
            self->badHead_ = "the answer's Content-Length fields disagree";
            return 0;
        }
        self->contentLength_ = length;
    }
    auto it = self->headers_.find(name);
    if (it == self->headers_.end()) {
        self->headers_.emplace(std::string(name), std::string(value));
    } else {
        // Repeated fields are joined, as HTTP allows ("Set-Cookie" included, as the platform does).
        it->second += ", ";
        it->second += value;
    }
    self->lastHeaderName_.assign(name);
    return len;
}

// Whether the redirect whose header fields were just read leads to an address that keeps to the
// transport rule: its "Location" resolved against the address it answered, by libcurl's own
// reader, as libcurl follows it.
bool DataTaskImpl::redirectKeepsTransportRule() {
    char* current = nullptr;
    if (!easy_ || curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current) return false;
    CURLU* resolver = curl_url();
    if (!resolver) return false;
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    const bool resolved = curl_url_set(resolver, CURLUPART_URL, current, flags) == CURLUE_OK &&
                          curl_url_set(resolver, CURLUPART_URL, redirectLocation_->c_str(), flags | CURLU_URLENCODE) == CURLUE_OK;
    // A target that cannot be read is not followed.
    const bool keeps = resolved && keepsTransportRuleAsRead(resolver);
    curl_url_cleanup(resolver);
    return keeps;
}

// Before each request goes out (the first and every redirect's): the address libcurl is about to
// ask keeps to the transport rule as libcurl reads it, or nothing is sent.
int DataTaskImpl::onPrerequest(void* arg, char*, char*, int, int) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    if (!self->betweenResponses_) {
        // libcurl follows a redirect whose head was cut off by a clean close: it was never whole.
        self->headCut_ = true;
        return CURL_PREREQFUNC_ABORT;
    }
    char* target = nullptr;
    bool keeps = false;
    if (self->easy_ && curl_easy_getinfo(self->easy_, CURLINFO_EFFECTIVE_URL, &target) == CURLE_OK && target) {
        if (CURLU* reader = curl_url()) {
            keeps = curl_url_set(reader, CURLUPART_URL, target, CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) == CURLUE_OK &&
                    keepsTransportRuleAsRead(reader);
            curl_url_cleanup(reader);
        }
    }
    if (keeps) return CURL_PREREQFUNC_OK;
    self->transportRefused_ = true;
    return CURL_PREREQFUNC_ABORT;
}

int DataTaskImpl::onProgress(void* arg, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* self = static_cast<DataTaskImpl*>(arg);
    if (self->cancelled_.load()) return 1;
    self->received_.store(static_cast<std::int64_t>(dlnow));
    if (dltotal > 0) self->expected_.store(static_cast<std::int64_t>(dltotal));
    if (ulnow != self->lastUp_ || dlnow != self->lastDown_) {
        self->lastUp_ = ulnow;
        self->lastDown_ = dlnow;
        self->touch();
    }
    return 0;
}

CURL* DataTaskImpl::configure(CURL* easy, curl_slist*& headers) {
    const auto& config = running_->configuration();
    bodyLimit_ = request_.maximumBodyLength.value_or(config.maximumBodyLength);
    const URL& url = *request_.url;
    curl_easy_setopt(easy, CURLOPT_URL, url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    // Method and body.
    // The standard methods go out in upper case however the request spells them ("post" is
    // sent as POST), as the platform's loader does; other methods are sent as given.
    std::string method = request_.httpMethod.empty() ? std::string("GET") : request_.httpMethod;
    {
        std::string upper = method;
        for (auto& c : upper) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        for (const char* standard : {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"}) {
            if (upper == standard) method = upper;
        }
    }
    const bool hasBody = request_.httpBody.has_value();
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Methods that carry a body go out with an explicit length even when it is empty
        // (servers answer 411 to a PUT or PATCH without one).
        if (hasBody || method == "POST" || method == "PUT" || method == "PATCH") {
            static const char empty[] = "";
            const char* bytes = hasBody && !request_.httpBody->empty()
                                    ? reinterpret_cast<const char*>(request_.httpBody->data())
                                    : empty;
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(hasBody ? request_.httpBody->size() : 0));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes);
        }
        if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // Header fields: the session's additional ones, then the request's (which win).
    HTTPHeaderFields fields;
    for (const auto& [k, v] : config.httpAdditionalHeaders) fields[k] = v;
    for (const auto& [k, v] : request_.allHTTPHeaderFields) {
        fields.erase(k);
        fields.emplace(k, v);
    }
    auto hasField = [&](std::string_view name) { return fields.find(name) != fields.end(); };
    for (const auto& [k, v] : fields) {
        // A line break in a name or value would start a new header field: such fields are
        // not sent.
        if (k.empty() || k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos ||
            k.find('\0') != std::string::npos || v.find('\0') != std::string::npos) {
            continue;
        }
        const std::string line = v.empty() ? k + ";" : k + ": " + v;
        headers = curl_slist_append(headers, line.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");
    if (!hasField("Content-Type")) headers = curl_slist_append(headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!hasField("User-Agent")) curl_easy_setopt(easy, CURLOPT_USERAGENT, "sdk-net/1.0");
    if (!hasField("Accept-Encoding")) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

    // Time-outs: the idle limit is watched by the transfer loop; connecting has the same limit.
    double idle = request_.timeoutInterval > 0 ? request_.timeoutInterval : URLRequest::defaultTimeoutInterval;
    if (config.timeoutIntervalForRequest > 0) idle = std::min(idle, config.timeoutIntervalForRequest);
    idleTimeout_ = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(idle));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, static_cast<long>(idle * 1000)));
    if (config.timeoutIntervalForResource > 0 && config.timeoutIntervalForResource < 2.0e6) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(config.timeoutIntervalForResource * 1000));
    }

    // Proxy.
    const std::string scheme = url.scheme().value_or("");
    const std::string host = url.host().value_or("");
    if (config.connectionProxyDictionary) {
        const auto& dict = *config.connectionProxyDictionary;
        const bool tls = scheme == "https";
        auto entry = [&](std::string_view key) -> const PropertyValue* {
            auto it = dict.find(std::string(key));
            return it == dict.end() ? nullptr : &it->second;
        };
        const PropertyValue* enable = entry(tls ? URLProxyKey::httpsEnable : URLProxyKey::httpEnable);
        const PropertyValue* server = entry(tls ? URLProxyKey::httpsProxy : URLProxyKey::httpProxy);
        const PropertyValue* port = entry(tls ? URLProxyKey::httpsPort : URLProxyKey::httpPort);
        const bool on = enable && enable->boolValue().value_or(false);
        const std::string proxyHost = server ? server->stringValue().value_or("") : std::string();
        const long proxyPort = port ? static_cast<long>(port->integerValue().value_or(0)) : 0;
        if (on && !proxyHost.empty() && proxyHost.find_first_of("/@ \r\n") == std::string::npos) {
            const bool v6 = proxyHost.find(':') != std::string::npos && proxyHost.front() != '[';
            const std::string proxyURL = "http://" + (v6 ? "[" + proxyHost + "]" : proxyHost) +
                                         (proxyPort > 0 ? ":" + std::to_string(proxyPort) : std::string());
            curl_easy_setopt(easy, CURLOPT_PROXY, proxyURL.c_str());
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
            if (tls) curl_easy_setopt(easy, CURLOPT_HTTPPROXYTUNNEL, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
    } else if (isLoopbackHost(host)) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    // TLS: the peer is always verified; the host-name check is part of our own evaluation.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    // The system's anchors come from OpenSSL's hashed certificate folder, looked up lazily per
    // issuer (cheaper per connection than parsing the whole bundle); SSL_CERT_FILE and
    // SSL_CERT_DIR still choose others. Extra anchors are added per connection, so curl's
    // shared store cache stays off. Both names are read once and never destroyed: a transfer
    // may still start while the process exits.
    static const auto* certFile = [] {
        const char* f = std::getenv(X509_get_default_cert_file_env());
        return new std::string(f ? f : "");
    }();
    static const auto* certDir = [] {
        const char* d = std::getenv(X509_get_default_cert_dir_env());
        return new std::string(d ? d : X509_get_default_cert_dir());
    }();
    curl_easy_setopt(easy, CURLOPT_CAINFO, certFile->empty() ? nullptr : certFile->c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, certDir->c_str());
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &DataTaskImpl::onSSLContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);

    // Callbacks.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DataTaskImpl::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &DataTaskImpl::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &DataTaskImpl::onPrerequest);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &SocketClosing::close);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &DataTaskImpl::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    return easy;
}

// The request's checks, its easy handle and its options, before the transfer thread sends it.
// A failed check or a handle that cannot be made leaves the answer to give.
void DataTaskImpl::prepare() {
    if (cancelled_.load()) return;
    const auto& url = request_.url;
    if (!url || !url->isValid()) {
        preparationFailure_ = Outcome{std::nullopt, nullptr, makeURLError(URLError::badURL, url)};
        return;
    }
    const std::string scheme = url->scheme().value_or("");
    if (scheme != "http" && scheme != "https") {
        preparationFailure_ = Outcome{std::nullopt, nullptr, makeURLError(URLError::unsupportedURL, url)};
        return;
    }
    if (!url->host() || url->host()->empty()) {
        preparationFailure_ = Outcome{std::nullopt, nullptr, makeURLError(URLError::badURL, url)};
        return;
    }
    // ZV_NET_LOOPBACK_ONLY=1 (the journeys against the local back end): a host other than the
    // loopback is never looked up; the request fails as one whose host cannot be found.
    if (const char* only = std::getenv("ZV_NET_LOOPBACK_ONLY"); only && std::string_view(only) == "1") {
        const std::string host = *url->host();
        if (host != "127.0.0.1" && host != "::1" && host != "localhost") {
            std::fprintf(stderr, "[sdk.net] not looked up (loopback only): %s\n", host.c_str());
            preparationFailure_ = Outcome{std::nullopt, nullptr, makeURLError(URLError::cannotFindHost, url)};
            return;
        }
    }

    // Plain HTTP goes only to the hosts the run names; every other address needs TLS. Nothing is
    // looked up or sent for one that does not keep to the rule.
    if (!isSecureTransport(*url)) {
        std::fprintf(stderr, "[sdk.net] not sent (plain http to a host the run does not name): %s\n", url->host()->c_str());
        preparationFailure_ =
            Outcome{std::nullopt, nullptr, makeURLError(URLError::appTransportSecurityRequiresSecureConnection, url)};
        return;
    }

    // Every transfer has an easy handle of its own, never one a finished transfer leaves: libcurl
    // (7.88) keeps, across a reset, a pointer to the last header field it stored and frees that
    // field at the next transfer's start, so that a folded line opening the next answer's fields
    // was joined onto freed memory.
    CURL* easy = curl_easy_init();
    CURLM* multi = running_->takeMulti();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        preparationFailure_ =
            Outcome{std::nullopt, nullptr, makeURLError(URLError::unknown, url, "libcurl could not start a transfer")};
        return;
    }
    {
        std::lock_guard lock(mutex_);
        easy_ = easy;
    }
    configure(easy, headerList_);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    preparedMulti_ = multi;
}

bool DataTaskImpl::prepareIfFirst() {
    int expected = kNotPrepared;
    if (!preparation_.compare_exchange_strong(expected, kPreparing, std::memory_order_acq_rel)) return false;
    prepare();
    preparation_.store(kPrepared, std::memory_order_release);
    preparation_.notify_all();
    return true;
}

void DataTaskImpl::waitUntilPrepared() {
    if (prepareIfFirst()) return;
    // The resuming thread is at it, which takes some microseconds: wait for it without
    // sleeping for a short while first. That thread may well share this one's processor (the
    // scheduler likes to wake a thread where its waker runs), where spinning would only keep it
    // from finishing: each turn gives the processor to whatever else is ready on it.
    const auto spinUntil = SteadyClock::now() + std::chrono::microseconds(50);
    while (true) {
        const int now = preparation_.load(std::memory_order_acquire);
        if (now == kPrepared) return;
        if (SteadyClock::now() > spinUntil) {
            preparation_.wait(now, std::memory_order_acquire);
        } else {
            sched_yield();
        }
    }
}

void DataTaskImpl::perform() {
    waitUntilPrepared();
    if (preparationFailure_) {
        finishFromTransfer(std::move(*preparationFailure_));
        return;
    }
    CURL* easy = nullptr;
    {
        std::lock_guard lock(mutex_);
        easy = easy_;
    }
    CURLM* multi = preparedMulti_;
    preparedMulti_ = nullptr;
    if (!easy) return;  // cancelled before anything was prepared
    const auto& url = request_.url;

    touch();
    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(mutex_);
        multi_ = multi;
    }

    CURLcode result = CURLE_OK;
    bool done = false;
    // The sockets the latest step let go of: closed before the next one, or after the answer.
    SocketClosing::Holding closing;
    while (!done) {
        if (cancelled_.load()) break;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                done = true;
            }
        }
        if (done || running == 0) break;
        closing.closeAll();
        if (cancelled_.load()) break;
        if (idleExpired()) {
            timedOut_ = true;
            break;
        }
        const auto last = SteadyClock::time_point(SteadyClock::duration(lastActivity_.load()));
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(last + idleTimeout_ - SteadyClock::now());
        const int waitMs = static_cast<int>(std::clamp<long long>(remaining.count() + 1, 1, 1000));
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }

    {
        std::lock_guard lock(mutex_);
        multi_ = nullptr;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* effective = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    // Without a redirect the address is the request's own, already parsed.
    std::optional<URL> finalURL;
    if (effective && url->absoluteString() != effective) finalURL = URL::fromString(effective);
    if (!finalURL) finalURL = url;
    curl_multi_remove_handle(multi, easy);
    if (done && result == CURLE_OK) {
        running_->returnMulti(multi);  // before the answer, so that a request it makes finds the connection
    } else {
        curl_multi_cleanup(multi);  // an aborted transfer leaves nothing worth reusing
    }

    // The answer goes out first (cancel() has given it already); the sockets and the handle are
    // let go of after.
    if (!cancelled_.load()) finishFromTransfer(outcomeOf(done, result, status, std::move(*finalURL)));
    closing.closeAll();
    {
        std::lock_guard lock(mutex_);
        easy_ = nullptr;
    }
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
}

DataTaskImpl::Outcome DataTaskImpl::outcomeOf(bool done, CURLcode result, long status, URL finalURL) {
    const auto& url = request_.url;
    std::shared_ptr<const URLResponse> response;
    if (status > 0) {
        // The transfer is over: its address, version and header fields move into the response.
        response = std::make_shared<HTTPURLResponse>(std::move(finalURL), static_cast<int>(status),
                                                     httpVersion_.empty() ? std::string("HTTP/1.1") : std::move(httpVersion_),
                                                     std::move(headers_));
    }
    if (timedOut_) return {std::nullopt, response, makeURLError(URLError::timedOut, url)};
    if (!done) return {std::nullopt, response, makeURLError(URLError::unknown, url, "the transfer ended without a result")};
    // (Each of these ended the transfer from a callback: none is a transfer that succeeded.)
    if (transportRefused_) return {std::nullopt, nullptr, makeURLError(URLError::appTransportSecurityRequiresSecureConnection, url)};
    if (badResponse_) return {std::nullopt, nullptr, makeURLError(URLError::badServerResponse, url, "the server's answer is not HTTP the session reads")};
    if (badHead_) return {std::nullopt, nullptr, makeURLError(URLError::badServerResponse, url, *badHead_)};
    if (result == CURLE_OUT_OF_MEMORY && !headEnded_) {
        // libcurl refuses a line of the head (the status line too) past its own bound before any
        // callback sees it.
        return {std::nullopt, nullptr, makeURLError(URLError::badServerResponse, url, "the answer has a line longer than the session reads")};
    }
    // A head that never came to its blank line was cut off, however the peer closed: libcurl
    // takes a clean close there for the end of an answer with no body.
    if ((result == CURLE_OK && !headEnded_) || headCut_) {
        return {std::nullopt, response, makeURLError(URLError::networkConnectionLost, url, "the answer ended before its head did")};
    }
    if (result == CURLE_OK) return {body_.take(), response, std::nullopt};
    if (bodyTooLong_) return {std::nullopt, response, makeURLError(URLError::dataLengthExceedsMaximum, url)};

    const std::string detail = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(result));
    long code = URLError::unknown;
    if (challengeCancelled_) {
        code = URLError::cancelled;
    } else if (trustRefused_) {
        code = URLError::serverCertificateUntrusted;
    } else {
        switch (result) {
            case CURLE_UNSUPPORTED_PROTOCOL:
                // The scheme was checked before sending: without any status this is a reply
                // that is not HTTP (libcurl refuses HTTP/0.9); after one, a redirect elsewhere.
                code = status == 0 ? URLError::badServerResponse : URLError::unsupportedURL;
                break;
            case CURLE_URL_MALFORMAT: code = URLError::badURL; break;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY: code = URLError::cannotFindHost; break;
            case CURLE_COULDNT_CONNECT: code = URLError::cannotConnectToHost; break;
            case CURLE_OPERATION_TIMEDOUT: code = URLError::timedOut; break;
            case CURLE_SSL_CONNECT_ERROR: code = URLError::secureConnectionFailed; break;
            case CURLE_PEER_FAILED_VERIFICATION: code = URLError::serverCertificateUntrusted; break;
            case CURLE_SEND_ERROR:
            case CURLE_RECV_ERROR:
            case CURLE_GOT_NOTHING:
            case CURLE_PARTIAL_FILE:
            case CURLE_HTTP2:
            case CURLE_HTTP2_STREAM: code = URLError::networkConnectionLost; break;
            case CURLE_TOO_MANY_REDIRECTS: code = URLError::httpTooManyRedirects; break;
            case CURLE_BAD_CONTENT_ENCODING: code = URLError::cannotDecodeContentData; break;
            case CURLE_WEIRD_SERVER_REPLY: code = URLError::badServerResponse; break;
            case CURLE_BAD_FUNCTION_ARGUMENT:
                // After a status line, libcurl's refusal of a header line it cannot store (one
                // without a colon, a folded one with no field before it).
                if (status > 0) code = URLError::badServerResponse;
                break;
            case CURLE_ABORTED_BY_CALLBACK: code = URLError::cancelled; break;
            default: break;
        }
        // Without any usable route the failure is the machine being offline; a phone set to have
        // no network reaches not even the loopback host.
        if ((code == URLError::cannotFindHost || code == URLError::cannotConnectToHost) &&
            (!isLoopbackHost(url->host().value_or("")) || NetworkReachability::isSetOffline()) &&
            !NetworkReachability::isConnected()) {
            code = URLError::notConnectedToInternet;
        }
    }
    Error error = makeURLError(code, url, trustRefused_ ? trustFailureReason_ : detail);
    return {std::nullopt, code == URLError::cancelled ? nullptr : response, std::move(error)};
}

// The process ends: what is on its way ends cancelled, and nothing new is sent. The sessions stay
// as they are (their objects are destroyed with the process's); their tasks' completions run on
// their queues, which the ending process drains.
void endTransfersForExit() {
    processEnding.store(true);
    std::vector<std::shared_ptr<DataTaskImpl>> outstanding;
    {
        auto& live = liveSessions();
        std::lock_guard lock(live.mutex);
        for (const SessionImpl* session : live.sessions) session->appendOutstandingTasks(outstanding);
    }
    for (const auto& task : outstanding) task->cancel();
}

}  // namespace

// --- public entry points -------------------------------------------------------------------------

URLSessionConfiguration URLSessionConfiguration::defaultConfiguration() { return URLSessionConfiguration{}; }
URLSessionConfiguration URLSessionConfiguration::ephemeral() { return URLSessionConfiguration{}; }

void URLTransport::prepare() { initCurlOnce(); }

void URLSession::leaveTLSErrorTextsUnloaded() {
    // The first initialization settles whether the texts load, so curl's and every thread's
    // later ones leave them out.
    OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS | OPENSSL_INIT_NO_LOAD_SSL_STRINGS, nullptr);
}

void URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::optional<std::string> pemFile) {
    std::lock_guard lock(anchorsMutex());
    processAnchors() = std::move(pemFile);
}

std::optional<std::string> URLSessionConfiguration::processAdditionalTrustAnchorsFile() {
    std::lock_guard lock(anchorsMutex());
    return processAnchors();
}

void URLSessionDelegate::urlSession(URLSession&, const URLAuthenticationChallenge&,
                                    URLSessionChallengeCompletion completionHandler) {
    completionHandler(URLSessionAuthChallengeDisposition::performDefaultHandling, std::nullopt);
}

void URLSessionDelegate::urlSessionDidBecomeInvalid(URLSession&, const std::optional<Error>&) {}

std::shared_ptr<URLSession> URLSession::sharedPointer() {
    static auto* session = new std::shared_ptr<URLSession>(
        std::make_shared<SessionImpl>(URLSessionConfiguration::defaultConfiguration(), nullptr, nullptr, true));
    return *session;
}

URLSession& URLSession::shared() { return *sharedPointer(); }

std::shared_ptr<URLSession> URLSession::limitedPointer(double requestLimitSeconds, std::size_t maximumBodyLength) {
    if (!(requestLimitSeconds > 0)) requestLimitSeconds = defaultRequestLimitSeconds;
    static auto* mutex = new std::mutex;
    static auto* sessions = new std::map<std::pair<double, std::size_t>, std::shared_ptr<URLSession>>;
    std::lock_guard lock(*mutex);
    auto& slot = (*sessions)[{requestLimitSeconds, maximumBodyLength}];
    if (!slot) {
        auto configuration = URLSessionConfiguration::defaultConfiguration();
        configuration.timeoutIntervalForResource = requestLimitSeconds;
        configuration.maximumBodyLength = maximumBodyLength;
        slot = std::make_shared<SessionImpl>(std::move(configuration), nullptr, nullptr, true);
    }
    return slot;
}

URLSession& URLSession::limited(double requestLimitSeconds, std::size_t maximumBodyLength) {
    return *limitedPointer(requestLimitSeconds, maximumBodyLength);
}

std::shared_ptr<URLSession> URLSession::make(URLSessionConfiguration configuration,
                                             std::shared_ptr<URLSessionDelegate> delegate,
                                             std::shared_ptr<DispatchQueue> delegateQueue) {
    return std::make_shared<SessionImpl>(std::move(configuration), std::move(delegate), std::move(delegateQueue), false);
}

std::shared_ptr<DispatchQueue> URLSession::mainQueue() {
    return std::shared_ptr<DispatchQueue>(&DispatchQueue::main(), [](DispatchQueue*) {});
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URL url, DataTaskCompletion completion) {
    return dataTask(URLRequest(std::move(url)), std::move(completion));
}

}  // namespace sdk
