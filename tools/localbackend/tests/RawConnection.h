// RawConnection.h — a connection of a test's own to the back end, for requests the HTTP client
// would not send as they are (an unfinished head, a body that never comes, bytes sent slowly).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace LocalBackendTest {

// A connection to the loopback `port`; -1 when it cannot be made. Reads and writes give up after
// `patienceSeconds`, a bound on a server that never answers, so that the test fails instead of hanging.
inline int rawConnection(int port, int patienceSeconds) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    timeval patience{patienceSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    return fd;
}

// Sends every byte; false when the connection refuses some.
inline bool sendAll(int fd, std::string_view bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The status line the connection is answered with; empty when none comes in time.
inline std::string statusLineOf(int fd) {
    std::string answer;
    char buffer[4096];
    while (answer.find("\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    const auto end = answer.find("\r\n");
    return end == std::string::npos ? std::string() : answer.substr(0, end);
}

// The status line of the answer to `request` sent over a connection of its own (the rest of an
// announced body never sent); empty when none comes within the patience, which is shorter than
// the back end's own deadline for a whole request (408).
inline std::string statusLineOfRaw(int port, const std::string& request) {
    const int fd = rawConnection(port, 20);
    if (fd < 0) return {};
    const std::string line = sendAll(fd, request) ? statusLineOf(fd) : std::string();
    ::close(fd);
    return line;
}

}  // namespace LocalBackendTest
