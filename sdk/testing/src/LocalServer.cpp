// LocalServer.cpp — the test HTTP(S) server over cpp-httplib: routes, canned answers, records.
#include <sdk/testing/LocalServer.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace sdk::test {
namespace {

// Runs an HTTP or HTTPS server on a loopback port, with its listen loop in a thread of its own,
// and answers from handlers the test registers. The constructor picks certificates, binds and
// starts listening; a dispatched request then goes through handle(), which records it, finds a
// handler and turns the returned CannedResponse into an httplib answer. The test's threads and
// httplib's workers share the routes, the catch-all, the records and the stopping flag under one
// mutex. stop() raises that flag, wakes waiting answers and joins the thread; the destructor calls
// it too. A failed start leaves no server behind, so isRunning() has to be asked before the port
// is used.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which the decoder takes
// as "not an escape".
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes %XX (and "+" as a blank, as forms write it in queries).
std::string decodeQueryPart(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Both digits must lie inside the string. "%41" gives hi 4 and lo 1, so 4 * 16 + 1 = 65,
        // an "A"; "%4" at the end and "%zz" fail a test and are kept as written, percent sign
        // included.
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hexValue(s[i + 1]);
            const int lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i] == '+' ? ' ' : s[i]);
    }
    return out;
}

// Headers cpp-httplib adds to a request for its handlers; not part of what was sent.
bool isServerSideHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// Certificates made once per process and key type; the folder goes when the process ends.
const std::optional<TestCertificates>& sharedCertificates(TestCertificates::KeyType type) {
    static std::mutex mutex;
    static std::map<TestCertificates::KeyType, std::optional<TestCertificates>> made;
    static std::string root;
    // Held while the certificates are generated too, so two servers starting at once cannot both
    // write the same files.
    std::lock_guard lock(mutex);
    auto it = made.find(type);
    // A failed attempt is stored as nullopt and comes back from here as well; it is not tried
    // again in this process. References into a std::map stay valid when other entries are added,
    // so returning one is fine after the lock is gone.
    if (it != made.end()) return it->second;
    if (root.empty()) {
        std::string templ = (std::filesystem::temp_directory_path() / "zv-test-certs-XXXXXX").string();
        if (mkdtemp(templ.data())) {
            root = templ;
            // std::atexit takes a plain function pointer, so the lambda can capture nothing and
            // needs a static to read. Being constructed before the handler is registered, the
            // string is destroyed only after the handler has run.
            static const std::string removeRoot = root;
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(removeRoot, ec);
            });
        }
    }
    // One folder per key type, since the generated files have the same names for both. Without a
    // root the path goes unused and nullopt is stored.
    const std::string dir = root + (type == TestCertificates::KeyType::rsa2048 ? "/rsa" : "/ec");
    return made.emplace(type, root.empty() ? std::nullopt : TestCertificates::generate(dir, type)).first->second;
}

}  // namespace

// Gives the first header whose name matches in any letter case; a repeated header's further values
// are found only in `headers` itself.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [k, v] : headers) {
        if (equalsIgnoringCase(k, name)) return v;
    }
    return std::nullopt;
}

// Compares decoded names exactly, case included, and gives the first match. An item without "="
// yields an empty string, while nullopt means the name was absent.
std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    for (const auto& [k, v] : queryItems) {
        if (k == name) return v;
    }
    return std::nullopt;
}

struct LocalServer::Impl {
    // A method of "*" matches every method. The path is compared as a whole string, without
    // patterns and without the query.
    struct Route {
        std::string method;
        std::string path;
        RequestHandler handler;
    };

    std::unique_ptr<httplib::Server> server;
    std::thread listenThread;
    std::optional<TestCertificates> certificates;
    // The port, the TLS flag, the certificates and the server pointer are set in the constructor
    // before the listen thread starts and are not reassigned afterwards, so they are read without
    // the lock.
    int port = -1;
    bool tls = false;

    // Guards stopping, routes, catchAll and received. It is not recursive, so no handler may be
    // called while it is held.
    mutable std::mutex mutex;
    std::condition_variable stopCv;
    bool stopping = false;
    std::vector<Route> routes;
    RequestHandler catchAll = [](const RecordedRequest&) { return CannedResponse::empty(404); };
    std::vector<RecordedRequest> received;

    // Copies what the test may want to look at out of httplib's request, which belongs to the
    // worker. The raw query is kept beside the decoded items.
    RecordedRequest record(const httplib::Request& req) const {
        RecordedRequest r;
        r.method = req.method;
        r.target = req.target;
        r.path = req.path;
        const auto q = req.target.find('?');
        if (q != std::string::npos) {
            r.query = req.target.substr(q + 1);
            std::string_view rest(r.query);
            // Splits before decoding, so an escaped "&" or "=" stays part of its value.
            // "a=1&b&&c=x%20y" becomes (a, 1), (b, empty), (c, "x y"): the empty piece between the
            // two ampersands is dropped. `rest` looks into r.query, which must not change during
            // the loop.
            while (!rest.empty()) {
                const auto amp = rest.find('&');
                const std::string_view item = rest.substr(0, amp);
                const auto eq = item.find('=');
                if (!item.empty()) {
                    r.queryItems.emplace_back(decodeQueryPart(item.substr(0, eq)),
                                              eq == std::string_view::npos ? std::string()
                                                                           : decodeQueryPart(item.substr(eq + 1)));
                }
                if (amp == std::string_view::npos) break;
                rest.remove_prefix(amp + 1);
            }
        }
        for (const auto& [k, v] : req.headers) {
            if (!isServerSideHeader(k)) r.headers.emplace_back(k, v);
        }
        r.body = req.body;
        r.overTLS = tls;
        return r;
    }

    // Runs on httplib's worker threads, possibly several at once.
    void handle(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded = record(req);
        RequestHandler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the handler runs and before any delay, so a test can see a request
            // that is still waiting for its answer.
            received.push_back(recorded);
            // Searches from the newest route back, so registering the same method and path again
            // overrides the earlier one. A HEAD request also takes a GET route, and whichever of
            // the two was added last wins.
            for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
                if ((it->method == "*" || it->method == recorded.method ||
                     (recorded.method == "HEAD" && it->method == "GET")) &&
                    it->path == recorded.path) {
                    handler = it->handler;
                    break;
                }
            }
            if (!handler) handler = catchAll;
        }
        // Called on a copy and outside the lock, so a handler may itself call route() or
        // requests() and a slow one does not hold up other requests.
        CannedResponse answer = handler(recorded);
        if (answer.delaySeconds > 0) {
            std::unique_lock lock(mutex);
            // The predicate keeps a spurious wake-up from cutting the delay short, while stop()
            // ends it at once. The answer is still prepared after an early end.
            stopCv.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds), [&] { return stopping; });
        }
        res.status = answer.status;
        for (const auto& [k, v] : answer.headers) res.set_header(k, v);
        if (answer.trickleSeconds > 0) {
            // httplib calls the provider after handle() has returned and `answer` is gone, so the
            // body is shared with the lambda.
            auto body = std::make_shared<std::string>(answer.body);
            const auto pause = std::chrono::duration<double>(answer.trickleSeconds);
            res.set_content_provider(
                body->size(), answer.contentType.empty() ? "application/octet-stream" : answer.contentType.c_str(),
                [this, body, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    {
                        // Each call waits one pause and then sends a single byte: a body of 3
                        // bytes with a pause of 0.1 seconds takes about 0.3 seconds. Returning
                        // false on stop breaks the transfer off.
                        std::unique_lock lock(mutex);
                        if (stopCv.wait_for(lock, pause, [&] { return stopping; })) return false;
                    }
                    return sink.write(body->data() + offset, 1);
                });
            return;
        }
        // A generated body of the asked length, made from one repeated chunk so that large answers
        // need little memory. Trickling is tested first and wins when both are set; answer.body
        // and answer.contentType are not used here.
        if (answer.streamedBodyLength > 0) {
            const std::size_t total = answer.streamedBodyLength;
            // Of a type the server never compresses, so that the bytes go out as they are made.
            const std::string type = "application/octet-stream";
            auto chunk = std::make_shared<const std::string>(64 * 1024, 'x');
            auto write = [this, total, chunk](std::size_t offset, httplib::DataSink& sink) {
                {
                    std::lock_guard lock(mutex);
                    if (stopping) return false;
                }
                // The last piece is cut to what remains: a total of 100000 goes out as 65536 and
                // then 34464 bytes.
                return sink.write(chunk->data(), std::min(chunk->size(), total - offset));
            };
            if (answer.announceStreamedLength) {
                res.set_content_provider(total, type.c_str(),
                                         [write](std::size_t offset, std::size_t, httplib::DataSink& sink) { return write(offset, sink); });
            } else {
                // With no announced length the end has to be signalled by done(), so the lambda
                // counts what went out. The counter is shared because it must live on between
                // calls, and it moves by the same amount that `write` sends.
                auto sent = std::make_shared<std::size_t>(0);
                res.set_chunked_content_provider(type.c_str(), [write, sent, total](std::size_t, httplib::DataSink& sink) {
                    if (*sent >= total) {
                        sink.done();
                        return true;
                    }
                    if (!write(*sent, sink)) return false;
                    *sent += std::min<std::size_t>(64 * 1024, total - *sent);
                    return true;
                });
            }
            return;
        }
        if (!answer.contentType.empty()) {
            res.set_content(answer.body, answer.contentType.c_str());
        } else {
            // Sets the body alone, so this function adds no Content-Type beyond one given in
            // answer.headers.
            res.body = answer.body;
        }
    }
};

LocalServer::LocalServer() : LocalServer(Options{}) {}

LocalServer::LocalServer(Options options) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.tls = options.tls;
    if (options.tls) {
        // Certificates given in the options win over the key type; otherwise the pair shared by
        // the process is used.
        d.certificates = options.certificates ? options.certificates : sharedCertificates(options.keyType);
        if (!d.certificates) return;
        d.server = std::make_unique<httplib::SSLServer>(d.certificates->leafCertificatePath.c_str(),
                                                        d.certificates->leafPrivateKeyPath.c_str());
    } else {
        d.server = std::make_unique<httplib::Server>();
    }
    if (!d.server->is_valid()) {
        d.server.reset();
        return;
    }
    // One request per connection: the server closes each connection after its answer, so
    // stopping never waits on an idle kept-alive client.
    d.server->set_keep_alive_max_count(1);
    // Two seconds bound how long a worker sits on a silent client, and so how long stop() may have
    // to wait for it.
    d.server->set_read_timeout(2, 0);
    d.server->set_write_timeout(2, 0);
    // Holds a reference to Impl, which stays at one heap address until the server is stopped.
    auto dispatch = [&d](const httplib::Request& req, httplib::Response& res) { d.handle(req, res); };
    // httplib passes HEAD requests to the Get handlers, so HEAD needs no registration of its own.
    d.server->Get(".*", dispatch);
    d.server->Post(".*", dispatch);
    d.server->Put(".*", dispatch);
    d.server->Patch(".*", dispatch);
    d.server->Delete(".*", dispatch);
    d.server->Options(".*", dispatch);
    // The system picks a free port, so servers in parallel tests do not collide.
    d.port = d.server->bind_to_any_port("127.0.0.1");
    if (d.port <= 0) {
        d.server.reset();
        return;
    }
    httplib::Server* server = d.server.get();
    // Turns false when the accept loop returns, so that the wait below ends early if listening
    // fails. It is shared, so the thread does not depend on this constructor's locals.
    auto listening = std::make_shared<std::atomic<bool>>(true);
    d.listenThread = std::thread([server, listening] {
        server->listen_after_bind();
        listening->store(false);
    });
    // cpp-httplib's stop() does nothing before its accept loop runs, so the server is only
    // handed out once it does (connections made meanwhile wait in the backlog).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && listening->load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

LocalServer::~LocalServer() { stop(); }

// May be called again: the flag stays set and the join is skipped once the thread has been joined.
void LocalServer::stop() {
    Impl& d = *impl_;
    {
        std::lock_guard lock(d.mutex);
        // Set under the lock, so a waiting answer cannot check the flag and then miss the
        // notification. This comes before the server is stopped, or the join would sit out the
        // full delays.
        d.stopping = true;
    }
    d.stopCv.notify_all();
    if (d.server) d.server->stop();
    if (d.listenThread.joinable()) d.listenThread.join();
}

bool LocalServer::isRunning() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->server && impl_->port > 0 && !impl_->stopping;
}

int LocalServer::port() const { return impl_->port; }
bool LocalServer::isTLS() const { return impl_->tls; }

std::string LocalServer::baseURL() const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

// baseURL() ends with the port number, so `path` must bring its own leading slash.
std::string LocalServer::url(std::string_view path) const { return baseURL() + std::string(path); }

const std::optional<TestCertificates>& LocalServer::certificates() const { return impl_->certificates; }

// The lambda keeps its own copy of the response and hands out a fresh one per request.
void LocalServer::route(std::string method, std::string path, CannedResponse response) {
    route(std::move(method), std::move(path), [response](const RecordedRequest&) { return response; });
}

void LocalServer::route(std::string method, std::string path, RequestHandler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

void LocalServer::setCatchAll(CannedResponse response) {
    setCatchAll([response](const RecordedRequest&) { return response; });
}

void LocalServer::setCatchAll(RequestHandler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->catchAll = std::move(handler);
}

// Returns a copy, so the result does not change while further requests arrive.
std::vector<RecordedRequest> LocalServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t LocalServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received.size();
}

std::optional<RecordedRequest> LocalServer::lastRequest() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->received.empty()) return std::nullopt;
    return impl_->received.back();
}

void LocalServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

}  // namespace sdk::test
