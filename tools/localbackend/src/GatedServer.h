// GatedServer.h — the back end's HTTP server: a connection reaches a worker only once its whole
// request has come (its head, within a deadline and within bounds on its header lines and bytes,
// and then the body its length announces), so that slow or idle clients, however many, never keep
// the others waiting. What the gate holds of requests still arriving is bounded as a whole, and
// no client's requests to one route hold every worker.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace LocalBackend {

// The longest from a connection's start to the end of its request head; past it the connection is
// answered 408 (or closed, when it sent nothing).
inline constexpr std::chrono::milliseconds kRequestHeadDeadline{5000};
// The longest from a connection's start to the end of its whole request, body included; past it
// the connection is answered 408.
inline constexpr std::chrono::milliseconds kRequestDeadline{30000};
// A request head (request line, header lines, the blank line) past this many bytes, or with more
// header lines than this, is answered 431 and not read further.
inline constexpr std::size_t kMaxRequestHeadBytes = 64 * 1024;
inline constexpr std::size_t kMaxRequestHeaderCount = 100;
// How many requests are handled at once; connections still sending their requests wait apart,
// as many as the process may open.
inline constexpr std::size_t kRequestWorkerCount = 16;
// The most workers the requests of one client to one route (one path from one peer address, by one
// caller as `GatedServer::setCallerOf` names it) hold at once, so that a slow route (a fault's delay) leaves workers to everyone else: its
// further requests wait while later ones of others are handled. A health check has a worker of
// its own besides.
inline constexpr std::size_t kMaxWorkersPerClientRoute = kRequestWorkerCount - kRequestWorkerCount / 4;
// The most the server holds, in all, of the requests it has not answered yet: those still
// arriving (their heads and bodies, as allocated) and the whole ones handed to the workers, which
// count until their worker is done with them. Past it the arriving body that holds the most is
// answered 503 and read no further, until the rest fits; a request whose body would pass it is
// never handed over. Heads without a body are held to it by themselves (what is with the workers
// never turns one away), so that a health check is answered however full the workers' queue.
inline constexpr std::size_t kMaxHeldRequestBytes = std::size_t{64} << 20;

// The deepest a request's JSON body may nest its arrays and objects; a deeper one is answered 400
// before it reaches a handler. The body is judged as the handlers parse it: decoded, and past a
// leading byte-order mark and blanks.
inline constexpr std::size_t kMaxRequestJSONDepth = 256;

// A body sent with a "Content-Encoding" is decoded as it comes ("gzip" and "deflate" inflated, "br"
// read as brotli, any other coding left as it was sent), never to more than the server's payload
// limit (`set_payload_max_length`): a body that would decode to more is answered 413 and read no
// further, one that is not what its coding says (or ends before its coded stream does) 400. A
// handler is handed the decoded body, its length, and no "Content-Encoding". The decoding workers
// decode, never the gate's thread (a small body may take long to decode to the limit, and every
// connection waits while the gate works): a piece of one body at a time, each body's next piece
// behind the others', and what they hold counts against the bound above.
inline constexpr std::size_t kDecodingWorkerCount = 4;

class GatedServer final : public httplib::Server {
public:
    GatedServer();
    ~GatedServer() override;

    // Stops the server (as `stop`), closes the connections still sending their heads and waits for
    // the requests being handled; called once the thread that listened has returned.
    void stopAndWait();

    // What the gate holds now of the requests still arriving; what the workers hold of the whole
    // requests handed to them (waiting for one, or being handled); and the bound on the two
    // together (set before the server starts listening, or lowered while it serves).
    std::size_t heldRequestBytes() const;
    std::size_t handedOverRequestBytes() const;
    void setHeldRequestBytesLimit(std::size_t bytes);

    // Who sent a request, as the workers share themselves out among clients: by default its
    // "Authorization" value. A server that knows the sessions it issued names the caller itself,
    // every value it did not issue naming one and the same caller, so that made-up values win a
    // client no more workers. Set before the server starts listening.
    using CallerOf = std::function<std::string(std::string_view authorization)>;
    void setCallerOf(CallerOf callerOf);

    // What the gate asks of each request as soon as its head has come, before any of its body is
    // read: a refusal is answered at once (its status, reason and "message"), the body never read
    // and nothing routed; nothing lets the request on. `header` gives the first value of a header
    // (trimmed), or nothing. Set before the server starts listening.
    struct HeadRefusal {
        int status = 403;
        std::string reason;
        std::string message;
    };
    using HeaderOf = std::function<std::optional<std::string_view>(std::string_view name)>;
    using HeadCheck = std::function<std::optional<HeadRefusal>(std::string_view path, const HeaderOf& header)>;
    void setHeadCheck(HeadCheck check);

    // Called before each piece of a coded body is decoded, on the thread that decodes it (a test
    // holds the decoding with it). Set before the server starts listening.
    void setDecodingHook(std::function<void()> hook);

private:
    // Called for each accepted connection: hands it to the gate, which waits for its head.
    bool process_and_close_socket(socket_t sock) override;
    // A worker's part: the request the gate has read (`request`: its head, and the body its length
    // announces unless the body was read past) is handled and answered, and the connection closed.
    void serve(socket_t sock, std::string request);

    struct Gate;
    std::unique_ptr<Gate> gate_;
    CallerOf callerOf_;
    HeadCheck headCheck_;
    std::function<void()> decodingHook_;
};

}  // namespace LocalBackend
