// GatedServer.cpp — the gate (one thread over every connection still sending its request, by
// epoll) and the workers that handle the requests it lets through, shared out among clients.
#include "GatedServer.h"

#include <sdk/foundation/JSON.h>

#include <brotli/decode.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalBackend {
namespace {

using Clock = std::chrono::steady_clock;

// How long one write of an answer may wait for the connection.
constexpr std::chrono::milliseconds kWriteWaitLimit{5000};
// After a refusal, what the client still sends is read and dropped for a while (so that closing
// does not reset the connection before the client has read the answer), up to a bound.
constexpr std::chrono::milliseconds kDrainTime{2000};
constexpr std::size_t kMaxDrainedBytes = std::size_t{16} << 20;

// Runs each accepted connection's task at once on the accepting thread: the task only hands the
// connection to the gate.
class HandOverQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

bool waitFor(int fd, short events, std::chrono::milliseconds limit) {
    pollfd entry{fd, events, 0};
    const auto until = Clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

void addressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    }
    ip = text;
}

// A request's connection as the HTTP library reads it: the bytes the gate read (the whole head,
// and the body its length announces), and nothing after them; the connection itself is only
// written to. Writes go on while the client only stopped sending (a half-closed connection still
// hears its answer).
class HeldRequestStream final : public httplib::Stream {
public:
    HeldRequestStream(int fd, std::string request) : fd_(fd), request_(std::move(request)) {}

    bool is_readable() const override { return offset_ < request_.size(); }
    bool is_writable() const override { return waitFor(fd_, POLLOUT, kWriteWaitLimit); }

    ssize_t read(char* ptr, size_t size) override {
        const std::size_t n = std::min(size, request_.size() - offset_);
        std::memcpy(ptr, request_.data() + offset_, n);
        offset_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            const ssize_t n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
            if (n >= 0 || errno != EINTR) return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    int fd_;
    std::string request_;
    std::size_t offset_ = 0;
};

// The end of a request head in `text` (just past its blank line), searching from `from`; npos
// while it has not come. The HTTP library ends the head at the first line that is only CRLF.
std::size_t headEnd(std::string_view text, std::size_t from) {
    const std::size_t at = text.find("\n\r\n", from);
    return at == std::string_view::npos ? at : at + 3;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Calls `field` with the name and the (trimmed) value of each header line of a request head, in
// order, until it returns false.
template <typename Field>
void forEachHeaderField(std::string_view head, Field&& field) {
    std::size_t at = head.find('\n');
    while (at != std::string_view::npos && at + 1 < head.size()) {
        const std::size_t next = head.find('\n', at + 1);
        const std::string_view line = head.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        at = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (!field(line.substr(0, colon), trimmed(line.substr(colon + 1)))) return;
    }
}

// The path a request head names, decoded as the HTTP library decodes it before routing (without
// its query).
std::string requestPath(std::string_view head) {
    const std::string_view requestLine = head.substr(0, head.find('\n'));
    const std::size_t start = requestLine.find(' ');
    if (start == std::string_view::npos) return {};
    std::string_view target = requestLine.substr(start + 1);
    target = target.substr(0, target.find(' '));
    return httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), /*convert_plus_to_space=*/false);
}

// The body a request head announces, as the gate waits for it: its length when the head frames
// it by a "Content-Length" (every one the same plain number) and by nothing else; none otherwise,
// for a request whose body is never read (the server refuses it at once, 400 or 411) or that has
// none.
std::optional<std::uint64_t> announcedBodyLength(std::string_view head) {
    std::optional<std::uint64_t> length;
    bool unreadable = false;
    bool coded = false;
    forEachHeaderField(head, [&](std::string_view name, std::string_view value) {
        if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            coded = true;
            return false;
        }
        if (!equalsIgnoringCase(name, "Content-Length")) return true;
        std::uint64_t read = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), read);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || (length && *length != read)) {
            unreadable = true;
        }
        length = read;
        return true;
    });
    if (coded || unreadable) return std::nullopt;
    return length;
}

}  // namespace

// (Named, not anonymous: the gate holds the workers.)
namespace gate_workers {

// Whose request this is, as the workers share themselves out: the peer's address, its path
// (without the query) and its caller (`callerOf` its "Authorization", or the value itself); and
// whether it is a health check.
struct RequestKey {
    std::string clientRoute;
    bool health = false;
};

RequestKey keyOf(std::string_view head, std::string_view peer, const GatedServer::CallerOf& callerOf) {
    RequestKey key;
    const std::string_view requestLine = head.substr(0, head.find('\n'));
    const std::size_t start = requestLine.find(' ');
    if (start == std::string_view::npos) return key;
    std::string_view target = requestLine.substr(start + 1);
    target = target.substr(0, target.find(' '));
    const std::string_view path = target.substr(0, target.find('?'));
    key.health = path == "/health";
    std::string_view authorization;
    forEachHeaderField(head, [&](std::string_view name, std::string_view value) {
        if (!equalsIgnoringCase(name, "Authorization")) return true;
        authorization = value;
        return false;
    });
    key.clientRoute.assign(peer);
    key.clientRoute += '\n';
    key.clientRoute += path;
    key.clientRoute += '\n';
    if (callerOf) {
        key.clientRoute += callerOf(authorization);
    } else {
        key.clientRoute += authorization;
    }
    return key;
}

// The address a connection comes from ("127.0.0.1"); empty when it cannot be told.
std::string peerAddress(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (address.ss_family == AF_INET) raw = &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr;
    if (address.ss_family == AF_INET6) raw = &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr;
    if (!raw || !::inet_ntop(address.ss_family, raw, text, sizeof(text))) return {};
    return text;
}

// The workers that handle whole requests: first come, first served, except that the requests
// of one client to one route never hold more than their share of the workers at once (the rest
// of them wait while later requests of others are taken), and one more worker takes health
// checks alone, however busy the others. Shutting down runs what is queued, then ends them.
class Workers {
public:
    Workers(std::size_t count, std::size_t perClientRoute) : perClientRoute_(perClientRoute) {
        for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { run(false); });
        threads_.emplace_back([this] { run(true); });
    }
    ~Workers() { shutdown(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // One worker is woken for each request: a health check's own worker for a health check,
    // else one of the others (any of them takes it unless its client and route hold their share,
    // and then the worker that ends one of theirs takes it next). Waking them all for each request
    // had every worker contend for the one request.
    void enqueue(RequestKey key, std::function<void()> job) {
        const bool health = key.health;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(key), std::move(job)});
        }
        (health ? healthChanged_ : changed_).notify_one();
    }

    void shutdown() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        healthChanged_.notify_all();
        for (auto& thread : threads_) thread.join();
        threads_.clear();
    }

private:
    struct Job {
        RequestKey key;
        std::function<void()> run;
    };

    // Under `mutex_`.
    bool mayTake(const Job& job, bool healthOnly) const {
        if (job.key.health) return true;
        if (healthOnly) return false;
        const auto busy = busy_.find(job.key.clientRoute);
        return busy == busy_.end() || busy->second < perClientRoute_;
    }

    void run(bool healthOnly) {
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto next = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return mayTake(job, healthOnly); });
            if (next != jobs_.end()) {
                Job job = std::move(*next);
                jobs_.erase(next);
                ++busy_[job.key.clientRoute];
                lock.unlock();
                job.run();
                job.run = nullptr;  // what it holds goes before its worker counts as free
                lock.lock();
                if (auto busy = busy_.find(job.key.clientRoute); busy != busy_.end() && --busy->second == 0) busy_.erase(busy);
                // The share it held is free again: this worker looks at the queue at once, and a
                // request that waited for the share is the first it takes. While shutting down,
                // the others are told too, so that each one sees when nothing is left.
                if (stopping_) {
                    changed_.notify_all();
                    healthChanged_.notify_all();
                }
                continue;
            }
            const bool nothingLeft = healthOnly ? true : jobs_.empty();
            if (stopping_ && nothingLeft) return;
            (healthOnly ? healthChanged_ : changed_).wait(lock);
        }
    }

    const std::size_t perClientRoute_;
    std::mutex mutex_;
    std::condition_variable changed_;        // the workers that take every request
    std::condition_variable healthChanged_;  // the one that takes health checks alone
    std::deque<Job> jobs_;
    std::unordered_map<std::string, std::size_t> busy_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace gate_workers

namespace {

using gate_workers::Workers;

std::string refusal(int status, std::string_view reason, std::string_view message = {}) {
    std::string body = "{\"error\":\"" + std::string(reason) + "\"";
    if (!message.empty()) body += ",\"message\":\"" + std::string(message) + "\"";
    body += "}";
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Whether a body opens with an array or an object, after any byte-order marks and blanks (the
// JSON parser skips a leading mark): what a JSON parser would nest into.
bool startsJSONStructure(std::string_view body);

// Whether a body is JSON nested deeper than any request needs (`kMaxRequestJSONDepth`), as the
// handlers would parse it; and what its refusal says.
bool nestsTooDeep(std::string_view body) {
    return startsJSONStructure(body) && sdk::json::textNestedDeeperThan(body, kMaxRequestJSONDepth);
}
std::string tooDeepMessage() {
    return "The JSON body nests more than " + std::to_string(kMaxRequestJSONDepth) + " levels deep.";
}

bool startsJSONStructure(std::string_view body) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    for (;;) {
        if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            body.remove_prefix(kByteOrderMark.size());
        } else if (!body.empty() && (body.front() == ' ' || body.front() == '\t' || body.front() == '\r' || body.front() == '\n')) {
            body.remove_prefix(1);
        } else {
            break;
        }
    }
    return !body.empty() && (body.front() == '{' || body.front() == '[');
}

}  // namespace

// (Named, not anonymous: the gate holds the decoders.)
namespace gate_decoders {

// A coded body's decoder ("Content-Encoding"), fed the body's bytes as they come, a piece at a
// time. What they decode to is appended to `out`, which never grows past `outLimit` bytes (more is
// `tooLong`, the piece that would pass it not kept); a call stops once it has decoded about
// `outBudget` bytes (`paused`: what is left of `input`, if anything, and of what the decoder holds
// goes on at the next call). The memory the decoder itself
// allocates is counted (`allocated`), so that what it holds counts against the gate's bound with
// the request's bytes.
class BodyDecoder {
public:
    // `more`: every byte of `input` is taken, and more are wanted; `paused`: the budget is spent.
    enum class Fed { more, paused, ended, malformed, tooLong };
    virtual ~BodyDecoder() = default;
    // Takes bytes from the front of `input` (what it did not take is left there).
    virtual Fed feed(std::string_view& input, std::string& out, std::size_t outLimit, std::size_t outBudget) = 0;
    // Whether the coded stream has come to its end.
    virtual bool ended() const = 0;
    std::size_t allocated() const { return allocated_; }

protected:
    // The allocation functions handed to zlib and brotli: each block is preceded by its size.
    static void* allocate(void* self, std::size_t size) {
        auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
        if (!block) return nullptr;
        *block = size;
        static_cast<BodyDecoder*>(self)->allocated_ += size;
        return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
    }
    static void release(void* self, void* address) {
        if (!address) return;
        auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(address) - sizeof(std::max_align_t));
        static_cast<BodyDecoder*>(self)->allocated_ -= *block;
        std::free(block);
    }
    // Appends one piece of decoded output, unless it would pass the limit. The buffer grows by
    // doubling, and at most to the limit and the room of the length line that follows the head.
    static bool append(std::string& out, const char* piece, std::size_t n, std::size_t outLimit) {
        if (n > outLimit || out.size() > outLimit - n) return false;
        if (out.size() + n > out.capacity()) {
            out.reserve(std::min(outLimit + kLengthLineRoom, std::max(out.capacity() * 2, out.size() + n)));
        }
        out.append(piece, n);
        return true;
    }
    static constexpr std::size_t kLengthLineRoom = 64;
    static constexpr std::size_t kPieceBytes = 64 * 1024;

private:
    std::size_t allocated_ = 0;
};

// A coding the server does not decode: the body as it was sent.
class SentAsIsDecoder final : public BodyDecoder {
public:
    Fed feed(std::string_view& input, std::string& out, std::size_t outLimit, std::size_t) override {
        const bool kept = append(out, input.data(), input.size(), outLimit);
        input = {};
        return kept ? Fed::more : Fed::tooLong;
    }
    bool ended() const override { return true; }
};

// "gzip" and "deflate": a gzip or a zlib stream, told apart by its header. Bytes after the
// stream's end are malformed.
class InflatingDecoder final : public BodyDecoder {
public:
    InflatingDecoder() {
        stream_.zalloc = [](voidpf self, uInt items, uInt size) -> voidpf {
            return allocate(self, static_cast<std::size_t>(items) * size);
        };
        stream_.zfree = [](voidpf self, voidpf address) { release(self, address); };
        stream_.opaque = static_cast<BodyDecoder*>(this);
        ready_ = ::inflateInit2(&stream_, 32 + MAX_WBITS) == Z_OK;
    }
    ~InflatingDecoder() override {
        if (ready_) ::inflateEnd(&stream_);
    }

    Fed feed(std::string_view& input, std::string& out, std::size_t outLimit, std::size_t outBudget) override {
        if (!ready_) return Fed::malformed;
        if (ended_) return input.empty() ? Fed::ended : Fed::malformed;
        char piece[kPieceBytes];
        const std::size_t given = std::min<std::size_t>(input.size(), std::numeric_limits<uInt>::max());
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream_.avail_in = static_cast<uInt>(given);
        // What it has taken of `input` leaves it.
        const auto took = [&] { input.remove_prefix(given - stream_.avail_in); };
        std::size_t made = 0;
        for (;;) {
            stream_.next_out = reinterpret_cast<Bytef*>(piece);
            stream_.avail_out = sizeof piece;
            const int result = ::inflate(&stream_, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return Fed::malformed;
            const std::size_t got = sizeof piece - stream_.avail_out;
            if (!append(out, piece, got, outLimit)) return Fed::tooLong;
            made += got;
            if (result == Z_STREAM_END) {
                ended_ = true;
                took();
                return input.empty() ? Fed::ended : Fed::malformed;
            }
            // A piece left room: every byte given has been read.
            if (stream_.avail_out > 0 || result == Z_BUF_ERROR) {
                took();
                return Fed::more;
            }
            if (made >= outBudget) {
                took();
                return Fed::paused;
            }
        }
    }
    bool ended() const override { return ended_; }

private:
    z_stream stream_{};
    bool ready_ = false;
    bool ended_ = false;
};

// "br". Bytes after the stream's end are malformed.
class BrotliDecoder final : public BodyDecoder {
public:
    BrotliDecoder()
        : state_(::BrotliDecoderCreateInstance(&BrotliDecoder::allocateFor, &BrotliDecoder::releaseFor,
                                               static_cast<BodyDecoder*>(this))) {}
    ~BrotliDecoder() override {
        if (state_) ::BrotliDecoderDestroyInstance(state_);
    }

    Fed feed(std::string_view& input, std::string& out, std::size_t outLimit, std::size_t outBudget) override {
        if (!state_) return Fed::malformed;
        if (ended_) return input.empty() ? Fed::ended : Fed::malformed;
        std::uint8_t piece[kPieceBytes];
        const std::uint8_t* nextIn = reinterpret_cast<const std::uint8_t*>(input.data());
        std::size_t availableIn = input.size();
        const auto took = [&] { input.remove_prefix(input.size() - availableIn); };
        std::size_t made = 0;
        for (;;) {
            std::uint8_t* nextOut = piece;
            std::size_t availableOut = sizeof piece;
            const auto result = ::BrotliDecoderDecompressStream(state_, &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
            if (result == BROTLI_DECODER_RESULT_ERROR) return Fed::malformed;
            const std::size_t got = sizeof piece - availableOut;
            if (!append(out, reinterpret_cast<const char*>(piece), got, outLimit)) return Fed::tooLong;
            made += got;
            if (result == BROTLI_DECODER_RESULT_SUCCESS) {
                ended_ = true;
                took();
                return input.empty() ? Fed::ended : Fed::malformed;
            }
            if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
                took();
                return Fed::more;
            }
            if (made >= outBudget) {
                took();
                return Fed::paused;
            }
        }
    }
    bool ended() const override { return ended_; }

private:
    static void* allocateFor(void* self, std::size_t size) { return allocate(self, size); }
    static void releaseFor(void* self, void* address) { release(self, address); }

    BrotliDecoderState* state_ = nullptr;
    bool ended_ = false;
};

// The decoder of a body sent under the "Content-Encoding" `coding` (the first such header's
// value), chosen as the HTTP library would choose it: its value read as the library reads header
// values (percent escapes decoded), "gzip" and "deflate" inflated, any value holding "br" read as
// brotli, any other sent as it is.
std::unique_ptr<BodyDecoder> decoderFor(std::string_view coding) {
    const std::string value = httplib::detail::decode_url(std::string(coding), /*convert_plus_to_space=*/false);
    if (value == "gzip" || value == "deflate") return std::make_unique<InflatingDecoder>();
    if (value.find("br") != std::string::npos) return std::make_unique<BrotliDecoder>();
    return std::make_unique<SentAsIsDecoder>();
}

// A coded body on its way, decoded by the decoding workers (never the gate's thread: decoding
// takes far longer than the bytes took to come, a small body may decode to the whole limit, and
// every connection waits while the gate works). The gate hands it the coded bytes as they come;
// a worker decodes a piece, then queues the next behind the other bodies' pieces, and tells the
// gate how far it got (`noticed`), until the body is whole, too long or not what its coding says.
struct CodedBody {
    enum class Outcome { decoding, whole, tooLong, malformed, tooDeep };

    CodedBody(int fd, const std::string& head, std::unique_ptr<BodyDecoder> decoder, std::size_t payloadLimit)
        : fd(fd), headBytes(head.size()), limit(head.size() + payloadLimit), decoder(std::move(decoder)), decoded(head) {}

    const int fd;
    const std::size_t headBytes;  // the request's head without its coding and length, which `decoded` starts with
    const std::size_t limit;      // the most `decoded` holds: the head and the server's payload limit
    std::atomic<bool> cancelled{false};  // the gate no longer wants it: its buffers go at its next piece
    std::atomic<bool> noticed{false};    // the gate has been told of its progress and not yet looked
    // What it holds, for the gate's bound: the coded bytes waiting, and what its worker holds.
    std::atomic<std::size_t> waitingBytes{0};
    std::atomic<std::size_t> decodingBytes{0};

    std::mutex mutex;  // guards the members below it, up to the worker's own
    std::string arrived;  // coded bytes the gate took, not yet taken to decode
    bool last = false;    // every coded byte has come
    bool queued = false;  // a piece of it is queued or being decoded
    Outcome outcome = Outcome::decoding;
    std::string request;        // once whole: the head, the decoded length's line and the body
    std::size_t requestHeadEnd = 0;

    // The decoding worker's own (one piece at a time).
    std::unique_ptr<BodyDecoder> decoder;
    std::string taking;  // coded bytes being decoded, from `takenFrom` on
    std::size_t takenFrom = 0;
    std::string decoded;

    void letGo() {
        decoder.reset();
        std::string().swap(taking);
        std::string().swap(decoded);
        takenFrom = 0;
        decodingBytes.store(0);
    }
};

// The threads that decode coded bodies, apart from the gate's and the request workers: one piece
// of a body at a time, first come, first served, each body's next piece queued behind the others'
// pieces, so that no body, however much it decodes to, holds the others up. Shutting down drops
// what is still queued.
class DecodingWorkers {
public:
    explicit DecodingWorkers(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { run(); });
    }
    ~DecodingWorkers() { shutdown(); }
    DecodingWorkers(const DecodingWorkers&) = delete;
    DecodingWorkers& operator=(const DecodingWorkers&) = delete;

    void enqueue(std::function<void()> piece) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            pieces_.push_back(std::move(piece));
        }
        changed_.notify_one();
    }

    void shutdown() {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            dropped.swap(pieces_);
        }
        changed_.notify_all();
        for (auto& thread : threads_) thread.join();
        threads_.clear();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !pieces_.empty(); });
            if (stopping_) return;
            auto piece = std::move(pieces_.front());
            pieces_.pop_front();
            lock.unlock();
            piece();
            piece = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> pieces_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace gate_decoders

namespace {

using gate_decoders::BodyDecoder;
using gate_decoders::CodedBody;
using gate_decoders::DecodingWorkers;
using gate_decoders::decoderFor;

// What a decoding worker decodes of a body before it lets the next body's piece go first.
constexpr std::size_t kDecodedBytesPerPiece = 256 * 1024;

// The first "Content-Encoding" value of a request head; nothing when it has none.
std::optional<std::string_view> contentCodingOf(std::string_view head) {
    std::optional<std::string_view> coding;
    forEachHeaderField(head, [&](std::string_view name, std::string_view value) {
        if (!equalsIgnoringCase(name, "Content-Encoding")) return true;
        coding = value;
        return false;
    });
    return coding;
}

// A request head (through its blank line) without any "Content-Encoding" or "Content-Length"
// line and without its blank line: the head of a body the gate decodes, to which the decoded
// body's length is added once known. The HTTP library, given no coding, decodes nothing itself.
std::string headWithoutCoding(std::string_view head) {
    std::string out;
    out.reserve(head.size() + 32);
    std::size_t at = 0;
    bool requestLine = true;
    while (at < head.size()) {
        const std::size_t newline = head.find('\n', at);
        const std::size_t next = newline == std::string_view::npos ? head.size() : newline + 1;
        const std::string_view line = head.substr(at, next - at);
        at = next;
        if (requestLine) {
            requestLine = false;
            out += line;
            continue;
        }
        if (line == "\r\n" && at == head.size()) break;
        const std::string_view name = line.substr(0, line.find(':'));
        if (name.size() < line.size() && (equalsIgnoringCase(name, "Content-Encoding") || equalsIgnoringCase(name, "Content-Length")))
            continue;
        out += line;
    }
    return out;
}

}  // namespace

struct GatedServer::Gate {
    struct Pending {
        // What has come of the request: its head, then its body (nothing of a body read past).
        std::string held;
        std::size_t newlines = 0;
        Clock::time_point started;
        // Once the head has come: where it ends, and how much more of the body is still to come,
        // kept (`holding`) or read past (a body longer than the server reads).
        std::size_t headEnd = std::string::npos;
        std::uint64_t bodyLeft = 0;
        bool holding = false;
        bool skipping = false;
        // A body sent with a "Content-Encoding": decoded as it comes by the decoding workers, `held`
        // keeping the head alone (without its coding and length) until the decoded request is whole.
        std::shared_ptr<CodedBody> coded;
        // The client stopped sending once its whole (coded) request had come: it is no longer read,
        // and is answered all the same.
        bool readEnded = false;
        // The bytes of `held` (and of its coded body) counted in the gate's total.
        std::size_t counted = 0;
        bool draining = false;
        Clock::time_point drainUntil;
        std::size_t drained = 0;
    };

    explicit Gate(GatedServer& owner) : owner(owner) {}

    GatedServer& owner;
    std::mutex mutex;  // guards the members below it, up to `pending`
    bool running = false;
    std::vector<std::pair<int, Clock::time_point>> arrived;
    int epoll = -1;
    int wake = -1;
    std::thread thread;
    std::unique_ptr<Workers> workers;
    std::unique_ptr<DecodingWorkers> decoders;
    std::vector<std::shared_ptr<CodedBody>> decodingMoved;  // bodies whose decoding moved on, for the gate to look at
    std::atomic<bool> stopping{false};
    std::unordered_map<int, Pending> pending;  // the gate's thread only
    // What `pending` holds in all; what the requests handed to the workers hold, until each one's
    // worker is done with it; and the bound on the two together.
    std::atomic<std::size_t> heldBytes{0};
    std::atomic<std::size_t> handedBytes{0};
    std::atomic<std::size_t> heldLimit{kMaxHeldRequestBytes};

    // A whole request on its way through the workers' queue: its bytes count against the bound
    // until it is let go of, served or not (a queue that ends without running it lets go too).
    struct HandedRequest {
        HandedRequest(std::atomic<std::size_t>& total, std::string text)
            : total(total), request(std::move(text)), counted(request.capacity() > std::string().capacity() ? request.capacity() : 0) {
            total.fetch_add(counted, std::memory_order_relaxed);
        }
        ~HandedRequest() { total.fetch_sub(counted, std::memory_order_relaxed); }
        HandedRequest(const HandedRequest&) = delete;
        HandedRequest& operator=(const HandedRequest&) = delete;

        std::atomic<std::size_t>& total;
        std::string request;
        std::size_t counted;
    };

    // Under `mutex`.
    bool startLocked() {
        if (running) return true;
        epoll = ::epoll_create1(EPOLL_CLOEXEC);
        wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (epoll < 0 || wake < 0) {
            if (epoll >= 0) ::close(epoll);
            if (wake >= 0) ::close(wake);
            epoll = wake = -1;
            return false;
        }
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = wake;
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
        stopping.store(false);
        workers = std::make_unique<Workers>(kRequestWorkerCount, kMaxWorkersPerClientRoute);
        decoders = std::make_unique<DecodingWorkers>(kDecodingWorkerCount);
        thread = std::thread([this] { run(); });
        running = true;
        return true;
    }

    void admit(int fd) {
        std::lock_guard lock(mutex);
        if (!startLocked()) {
            ::close(fd);
            return;
        }
        arrived.emplace_back(fd, Clock::now());
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    void stop() {
        std::unique_ptr<Workers> pool;
        {
            std::lock_guard lock(mutex);
            if (!running) return;
            stopping.store(true);
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
        }
        thread.join();
        // The decoding workers tell the gate through its mutex: they end before it is held.
        std::unique_ptr<DecodingWorkers> decoding;
        {
            std::lock_guard lock(mutex);
            decoding = std::move(decoders);
        }
        if (decoding) decoding->shutdown();
        std::lock_guard lock(mutex);
        decodingMoved.clear();
        for (const auto& [fd, started] : arrived) ::close(fd);
        arrived.clear();
        ::close(epoll);
        ::close(wake);
        epoll = wake = -1;
        pool = std::move(workers);
        running = false;
        // The requests being handled are whole already: they end once answered.
        if (pool) pool->shutdown();
    }

    // Brings the gate's total up to date with what the connection's buffer has allocated now
    // (nothing while its text fits the buffer's own room).
    void account(Pending& connection) {
        static const std::size_t ownRoom = std::string().capacity();
        const std::size_t now = (connection.held.capacity() > ownRoom ? connection.held.capacity() : 0) +
                                (connection.coded ? connection.coded->waitingBytes.load() + connection.coded->decodingBytes.load() : 0);
        heldBytes.fetch_add(now, std::memory_order_relaxed);
        heldBytes.fetch_sub(connection.counted, std::memory_order_relaxed);
        connection.counted = now;
    }

    void release(Pending& connection) {
        std::string().swap(connection.held);
        dropCoded(connection);
        account(connection);
    }

    // The connection's coded body is no longer decoded: its worker lets its buffers go.
    static void dropCoded(Pending& connection) {
        if (!connection.coded) return;
        connection.coded->cancelled.store(true);
        connection.coded.reset();
    }

    void close(int fd) {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        if (auto it = pending.find(fd); it != pending.end()) {
            release(it->second);
            pending.erase(it);
        }
    }

    // Answers `status` at once, reads no more of the request, and drains what still comes a while.
    void refuse(int fd, Pending& connection, int status, std::string_view reason, std::string_view message = {}) {
        const std::string answer = refusal(status, reason, message);
        // The answer is small: it fits the connection's empty send buffer.
        if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size())) {
            close(fd);
            return;
        }
        // A client that has stopped sending has nothing left to drain.
        if (connection.readEnded) {
            close(fd);
            return;
        }
        ::shutdown(fd, SHUT_WR);
        release(connection);
        connection.holding = connection.skipping = false;
        connection.draining = true;
        connection.drainUntil = Clock::now() + kDrainTime;
    }

    void handOver(int fd, Pending& connection) {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        gate_workers::RequestKey key = gate_workers::keyOf(
            std::string_view(connection.held).substr(0, std::min(connection.headEnd, connection.held.size())), gate_workers::peerAddress(fd),
            owner.callerOf_);
        // The request's bytes move from the gate's count to the workers' in one step.
        auto handed = std::make_shared<HandedRequest>(handedBytes, std::move(connection.held));
        account(connection);
        pending.erase(fd);
        GatedServer* server = &owner;
        workers->enqueue(std::move(key), [server, fd, handed]() mutable {
            server->serve(fd, std::move(handed->request));
            handed.reset();
        });
    }

    // A request whose body has come whole goes to a worker unless, with it, the server would hold
    // more than its bound: then the arriving bodies that hold the most are refused first (this one
    // among them). False when the connection is no longer the gate's to read.
    // (A decoded body was judged by its decoding worker: `judged`.)
    bool handOverWithinBound(int fd, Pending& connection, bool judged = false) {
        // A JSON body nested deeper than any request needs is turned away before a handler parses
        // or copies it: a value walked recursively that deep would overflow a worker's stack. The
        // body is judged as the handlers parse it: decoded, past a byte-order mark and blanks.
        const std::string_view body = std::string_view(connection.held).substr(std::min(connection.headEnd, connection.held.size()));
        if (!judged && nestsTooDeep(body)) {
            refuse(fd, connection, 400, "Bad Request", tooDeepMessage());
            return false;
        }
        if (!shed(fd)) return false;
        handOver(fd, connection);
        return false;
    }

    // The head has come whole: the request goes to a worker now, or once its body has come (or has
    // been read past, when longer than the server reads).
    // False when the connection is no longer the gate's to read.
    bool headArrived(int fd, Pending& connection, std::size_t end) {
        connection.headEnd = end;
        if (owner.headCheck_) {
            const std::string_view head = std::string_view(connection.held).substr(0, end);
            const auto header = [head](std::string_view name) -> std::optional<std::string_view> {
                std::optional<std::string_view> found;
                forEachHeaderField(head, [&](std::string_view field, std::string_view value) {
                    if (!equalsIgnoringCase(field, name)) return true;
                    found = value;
                    return false;
                });
                return found;
            };
            if (const auto refusal = owner.headCheck_(requestPath(head), header)) {
                refuse(fd, connection, refusal->status, refusal->reason, refusal->message);
                return false;
            }
        }
        const auto length = announcedBodyLength(std::string_view(connection.held).substr(0, end));
        if (!length || *length == 0) {
            handOver(fd, connection);
            return false;
        }
        const std::size_t after = connection.held.size() - end;
        if (*length > owner.payload_max_length_) {
            // Read past, nothing kept: the worker reads the head alone and answers 413.
            connection.skipping = true;
            connection.bodyLeft = *length - std::min<std::uint64_t>(after, *length);
            connection.held.resize(end);
            connection.held.shrink_to_fit();
            account(connection);
        } else if (const auto coding = contentCodingOf(std::string_view(connection.held).substr(0, end))) {
            // A coded body is decoded as it comes, within the bound of a plain body: the HTTP
            // library, left to itself, would inflate it whole after the gate, however large. The
            // decoding workers decode it, not the gate's thread, which every connection waits on.
            connection.holding = true;
            connection.bodyLeft = *length;
            // (The coding is read where it stands in the head, before the head is written anew.)
            auto decoder = decoderFor(*coding);
            const std::string arrived = connection.held.substr(end, static_cast<std::size_t>(std::min<std::uint64_t>(after, *length)));
            connection.held = headWithoutCoding(std::string_view(connection.held).substr(0, end));
            connection.headEnd = connection.held.size();
            connection.coded = std::make_shared<CodedBody>(fd, connection.held, std::move(decoder), owner.payload_max_length_);
            connection.coded->decodingBytes.store(connection.coded->decoded.capacity());
            account(connection);
            return takeCoded(connection, arrived.data(), arrived.size());
        } else {
            connection.holding = true;
            connection.bodyLeft = *length - std::min<std::uint64_t>(after, *length);
            connection.held.resize(end + static_cast<std::size_t>(*length - connection.bodyLeft));
            account(connection);
        }
        if (connection.bodyLeft > 0) return true;
        if (connection.skipping) {
            handOver(fd, connection);
            return false;
        }
        return handOverWithinBound(fd, connection);
    }

    // Takes bytes of a coded body: hands them to its decoding, and has a decoding worker take them
    // unless one has them queued already. The gate hears of the outcome from the worker
    // (`lookAtDecoding`). Always true: the connection is still the gate's to read.
    bool takeCoded(Pending& connection, const char* bytes, std::size_t n) {
        const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(n, connection.bodyLeft));
        connection.bodyLeft -= taken;
        const auto body = connection.coded;
        bool queue = false;
        {
            std::lock_guard lock(body->mutex);
            body->arrived.append(bytes, taken);
            body->last = connection.bodyLeft == 0;
            if (!body->queued && (taken > 0 || body->last)) body->queued = queue = true;
            body->waitingBytes.store(body->arrived.capacity());
        }
        account(connection);
        if (queue && decoders) decodeLater(*decoders, body);
        return true;
    }

    // (The pool is named by the piece that queues the next: the gate's own member is not read off
    // its thread.)
    void decodeLater(DecodingWorkers& pool, const std::shared_ptr<CodedBody>& body) {
        pool.enqueue([this, &pool, body] { decodePiece(pool, body); });
    }

    // A decoding worker's part: decodes a piece of the body, and queues the next one while bytes
    // wait; once the body is whole, too long or not what its coding says, or the bytes that came
    // are decoded, the gate is told.
    void decodePiece(DecodingWorkers& pool, const std::shared_ptr<CodedBody>& body) {
        if (owner.decodingHook_) owner.decodingHook_();
        if (body->cancelled.load()) {
            body->letGo();
            return;
        }
        if (body->takenFrom == body->taking.size()) {
            std::lock_guard lock(body->mutex);
            body->taking.clear();
            body->taking.swap(body->arrived);
            body->takenFrom = 0;
            body->waitingBytes.store(body->arrived.capacity());
        }
        std::string_view input = std::string_view(body->taking).substr(body->takenFrom);
        const auto fed = body->decoder->feed(input, body->decoded, body->limit, kDecodedBytesPerPiece);
        body->takenFrom = body->taking.size() - input.size();
        body->decodingBytes.store(body->taking.capacity() + body->decoded.capacity() + body->decoder->allocated());
        auto outcome = fed == BodyDecoder::Fed::tooLong     ? CodedBody::Outcome::tooLong
                       : fed == BodyDecoder::Fed::malformed ? CodedBody::Outcome::malformed
                                                            : CodedBody::Outcome::decoding;
        if (outcome == CodedBody::Outcome::decoding && fed != BodyDecoder::Fed::paused && input.empty()) {
            std::unique_lock lock(body->mutex);
            if (body->arrived.empty()) {
                if (!body->last) {
                    // The bytes that came are decoded: the next ones queue a piece again.
                    body->queued = false;
                    lock.unlock();
                    tellGate(body);
                    return;
                }
                outcome = body->decoder->ended() ? CodedBody::Outcome::whole : CodedBody::Outcome::malformed;
            }
        }
        if (outcome == CodedBody::Outcome::decoding) {
            tellGate(body);
            decodeLater(pool, body);
            return;
        }
        std::string request;
        std::size_t headEnd = 0;
        if (outcome == CodedBody::Outcome::whole) {
            if (nestsTooDeep(std::string_view(body->decoded).substr(body->headBytes))) {
                outcome = CodedBody::Outcome::tooDeep;
            } else {
                // Its decoded length goes into the head.
                const std::string length = "Content-Length: " + std::to_string(body->decoded.size() - body->headBytes) + "\r\n\r\n";
                body->decoded.insert(body->headBytes, length);
                headEnd = body->headBytes + length.size();
                request.swap(body->decoded);
            }
        }
        const std::size_t requestBytes = request.capacity();
        body->letGo();
        {
            std::lock_guard lock(body->mutex);
            body->outcome = outcome;
            body->request = std::move(request);
            body->requestHeadEnd = headEnd;
        }
        body->decodingBytes.store(requestBytes);
        tellGate(body);
    }

    // Tells the gate a body's decoding moved on (once, until the gate has looked).
    void tellGate(const std::shared_ptr<CodedBody>& body) {
        if (body->noticed.exchange(true)) return;
        std::lock_guard lock(mutex);
        decodingMoved.push_back(body);
        const std::uint64_t one = 1;
        if (wake >= 0) [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    // The gate's part once a body's decoding moved on: what it holds is counted again, and a body
    // whole, too long or not what its coding says is handed over or refused.
    void lookAtDecoding() {
        std::vector<std::shared_ptr<CodedBody>> moved;
        {
            std::lock_guard lock(mutex);
            moved.swap(decodingMoved);
        }
        for (const auto& body : moved) {
            body->noticed.store(false);
            const auto it = pending.find(body->fd);
            if (it == pending.end() || it->second.coded != body) continue;
            const int fd = it->first;
            Pending& connection = it->second;
            account(connection);
            CodedBody::Outcome outcome;
            {
                std::lock_guard lock(body->mutex);
                outcome = body->outcome;
                if (outcome == CodedBody::Outcome::whole) {
                    connection.held = std::move(body->request);
                    connection.headEnd = body->requestHeadEnd;
                }
            }
            switch (outcome) {
                case CodedBody::Outcome::decoding: break;
                case CodedBody::Outcome::tooLong:
                    refuse(fd, connection, 413, "Payload Too Large",
                           "The body decodes to more than " + std::to_string(owner.payload_max_length_) + " bytes.");
                    break;
                case CodedBody::Outcome::malformed:
                    refuse(fd, connection, 400, "Bad Request", "The body is not what its Content-Encoding says.");
                    break;
                case CodedBody::Outcome::tooDeep: refuse(fd, connection, 400, "Bad Request", tooDeepMessage()); break;
                case CodedBody::Outcome::whole:
                    dropCoded(connection);
                    account(connection);
                    handOverWithinBound(fd, connection, /*judged=*/true);
                    break;
            }
        }
    }

    // Takes bytes that came on a connection; false when the connection is no longer the gate's to
    // read (handed over, refused or closed).
    bool take(int fd, Pending& connection, const char* bytes, std::size_t n) {
        if (connection.skipping) {
            connection.bodyLeft -= std::min<std::uint64_t>(n, connection.bodyLeft);
            if (connection.bodyLeft > 0) return true;
            handOver(fd, connection);
            return false;
        }
        if (connection.holding && connection.coded) return takeCoded(connection, bytes, n);
        if (connection.holding) {
            const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(n, connection.bodyLeft));
            // The buffer grows by doubling, and at most to the whole request.
            const std::size_t whole = connection.held.size() + static_cast<std::size_t>(connection.bodyLeft);
            if (connection.held.size() + kept > connection.held.capacity()) {
                connection.held.reserve(std::min(whole, std::max(connection.held.capacity() * 2, connection.held.size() + kept)));
            }
            connection.held.append(bytes, kept);
            connection.bodyLeft -= kept;
            account(connection);
            if (connection.bodyLeft > 0) return true;
            return handOverWithinBound(fd, connection);
        }
        const std::size_t from = connection.held.size() >= 2 ? connection.held.size() - 2 : 0;
        connection.newlines += static_cast<std::size_t>(std::count(bytes, bytes + n, '\n'));
        connection.held.append(bytes, n);
        account(connection);
        const std::size_t end = headEnd(connection.held, from);
        if (end != std::string::npos) {
            // Header lines: the head's lines but the request line and the blank one.
            const std::size_t lines = static_cast<std::size_t>(
                std::count(connection.held.begin(), connection.held.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            if (end > kMaxRequestHeadBytes || lines > kMaxRequestHeaderCount + 2) {
                refuse(fd, connection, 431, "Request Header Fields Too Large");
                return false;
            }
            return headArrived(fd, connection, end);
        }
        if (connection.held.size() > kMaxRequestHeadBytes || connection.newlines > kMaxRequestHeaderCount + 2) {
            refuse(fd, connection, 431, "Request Header Fields Too Large");
            return false;
        }
        return true;
    }

    // While the server holds more than its bound (the gate's requests and the workers' together),
    // the arriving body that holds the most is refused; while the gate's alone pass it, the
    // connection holding the most, head or body. True while `fd` (when one is named) is still the
    // gate's to read.
    bool shed(int fd = -1) {
        const auto limit = [this] { return heldLimit.load(std::memory_order_relaxed); };
        for (;;) {
            const std::size_t held = heldBytes.load(std::memory_order_relaxed);
            const bool gateOver = held > limit();
            if (!gateOver && held + handedBytes.load(std::memory_order_relaxed) <= limit()) break;
            auto largest = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                const Pending& candidate = it->second;
                if (candidate.draining || (!gateOver && !candidate.holding)) continue;
                if (largest == pending.end() || candidate.counted > largest->second.counted) largest = it;
            }
            if (largest == pending.end() || largest->second.counted == 0) break;
            refuse(largest->first, largest->second, 503, "Service Unavailable");
        }
        if (fd < 0) return true;
        const auto it = pending.find(fd);
        return it != pending.end() && !it->second.draining;
    }

    void readFrom(int fd) {
        char buffer[16 * 1024];
        bool ended = false;
        for (;;) {
            auto it = pending.find(fd);
            if (it == pending.end()) return;
            Pending& connection = it->second;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                if (connection.draining) {
                    connection.drained += static_cast<std::size_t>(n);
                    if (connection.drained > kMaxDrainedBytes) {
                        close(fd);
                        return;
                    }
                    continue;
                }
                const bool reading = take(fd, connection, buffer, static_cast<std::size_t>(n));
                shed();
                if (!reading) return;
                continue;
            }
            if (n == 0) ended = true;
            else if (errno == EINTR) continue;
            else if (errno != EAGAIN && errno != EWOULDBLOCK) ended = true;
            break;
        }
        if (!ended) return;
        auto it = pending.find(fd);
        if (it == pending.end()) return;
        // One that stops sending once its whole coded request has come is answered once decoded.
        if (it->second.coded && it->second.bodyLeft == 0 && !it->second.draining) {
            ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
            it->second.readEnded = true;
            return;
        }
        // A client that stops sending before its request has come whole is not answered.
        close(fd);
    }

    void sweep(Clock::time_point now) {
        std::vector<int> late;
        for (const auto& [fd, connection] : pending) {
            const bool headLate = connection.headEnd == std::string::npos && now - connection.started >= kRequestHeadDeadline;
            const bool requestLate = now - connection.started >= kRequestDeadline;
            if (connection.draining ? now >= connection.drainUntil : headLate || requestLate) late.push_back(fd);
        }
        for (int fd : late) {
            Pending& connection = pending[fd];
            // A connection that never began a request is closed without a word.
            if (connection.draining || connection.held.empty()) {
                close(fd);
            } else {
                refuse(fd, connection, 408, "Request Timeout");
            }
        }
    }

    void run() {
        epoll_event events[256];
        auto lastSweep = Clock::now();
        while (!stopping.load()) {
            const int ready = ::epoll_wait(epoll, events, 256, 100);
            std::vector<std::pair<int, Clock::time_point>> taken;
            {
                std::lock_guard lock(mutex);
                taken.swap(arrived);
            }
            for (const auto& [fd, started] : taken) {
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.fd = fd;
                if (::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
                    ::close(fd);
                    continue;
                }
                pending[fd].started = started;
                // What came before the connection was watched is read at once.
                readFrom(fd);
            }
            for (int i = 0; i < ready; ++i) {
                const int fd = events[i].data.fd;
                if (fd == wake) {
                    std::uint64_t count = 0;
                    [[maybe_unused]] const auto got = ::read(wake, &count, sizeof count);
                    continue;
                }
                readFrom(fd);
            }
            lookAtDecoding();
            shed();
            const auto now = Clock::now();
            if (now - lastSweep >= std::chrono::milliseconds(100)) {
                sweep(now);
                lastSweep = now;
            }
        }
        for (auto& [fd, connection] : pending) {
            release(connection);
            ::close(fd);
        }
        pending.clear();
    }
};

GatedServer::GatedServer() : gate_(std::make_unique<Gate>(*this)) {
    new_task_queue = [] { return new HandOverQueue; };
}

GatedServer::~GatedServer() { stopAndWait(); }

void GatedServer::stopAndWait() {
    stop();
    gate_->stop();
}

std::size_t GatedServer::heldRequestBytes() const { return gate_->heldBytes.load(); }

std::size_t GatedServer::handedOverRequestBytes() const { return gate_->handedBytes.load(); }

void GatedServer::setHeldRequestBytesLimit(std::size_t bytes) { gate_->heldLimit.store(bytes); }

void GatedServer::setCallerOf(CallerOf callerOf) { callerOf_ = std::move(callerOf); }

void GatedServer::setHeadCheck(HeadCheck check) { headCheck_ = std::move(check); }

void GatedServer::setDecodingHook(std::function<void()> hook) { decodingHook_ = std::move(hook); }

bool GatedServer::process_and_close_socket(socket_t sock) {
    gate_->admit(sock);
    return true;
}

void GatedServer::serve(socket_t sock, std::string request) {
    HeldRequestStream stream(sock, std::move(request));
    bool closed = false;
    try {
        process_request(stream, /*close_connection=*/true, closed, nullptr);
    } catch (...) {
        // The library answers a handler's exception itself; nothing else may end the worker.
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

}  // namespace LocalBackend
