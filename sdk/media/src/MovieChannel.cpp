// MovieChannel.cpp — whole messages on a socket or pipe, retried over short reads and writes and
// interruptions; a write to a closed end fails instead of raising SIGPIPE.
#include "MovieChannel.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace sdk::detail::movie {

namespace zv_movie_channel {
namespace {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace
}  // namespace zv_movie_channel

bool sendMessage(int fd, const std::string& message) {
    if (message.size() > UINT32_MAX) return false;
    const auto length = static_cast<std::uint32_t>(message.size());
    return zv_movie_channel::writeAll(fd, reinterpret_cast<const char*>(&length), sizeof length) &&
           zv_movie_channel::writeAll(fd, message.data(), message.size());
}

bool receiveMessage(int fd, std::string& message, std::uint32_t limit) {
    std::uint32_t length = 0;
    if (!zv_movie_channel::readAll(fd, reinterpret_cast<char*>(&length), sizeof length)) return false;
    if (length > limit) return false;
    message.resize(length);
    return zv_movie_channel::readAll(fd, message.data(), length);
}

}  // namespace sdk::detail::movie
