// GatedServer.h — the back end's HTTP server: a connection reaches a worker only once its whole
// request head has come, within a deadline and within bounds on its header lines and bytes, so
// that slow or idle clients, however many, never keep the others waiting.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace LocalBackend {

// The longest from a connection's start to the end of its request head; past it the connection is
// answered 408 (or closed, when it sent nothing).
inline constexpr std::chrono::milliseconds kRequestHeadDeadline{5000};
// The longest from a connection's start to the end of its whole request, body included.
inline constexpr std::chrono::milliseconds kRequestDeadline{30000};
// A request head (request line, header lines, the blank line) past this many bytes, or with more
// header lines than this, is answered 431 and not read further.
inline constexpr std::size_t kMaxRequestHeadBytes = 64 * 1024;
inline constexpr std::size_t kMaxRequestHeaderCount = 100;
// How many requests are handled at once; connections still sending their heads wait apart,
// as many as the process may open.
inline constexpr std::size_t kRequestWorkerCount = 16;

class GatedServer final : public httplib::Server {
public:
    GatedServer();
    ~GatedServer() override;

    // Stops the server (as `stop`), closes the connections still sending their heads and waits for
    // the requests being handled; called once the thread that listened has returned.
    void stopAndWait();

private:
    // Called for each accepted connection: hands it to the gate, which waits for its head.
    bool process_and_close_socket(socket_t sock) override;
    // A worker's part: the request whose head the gate has read (`head`, with any body bytes that
    // came with it) is read on, handled and answered, and the connection closed.
    void serve(socket_t sock, std::string head, std::chrono::steady_clock::time_point started);

    struct Gate;
    std::unique_ptr<Gate> gate_;
};

}  // namespace LocalBackend
