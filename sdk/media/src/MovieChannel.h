// MovieChannel.h — reading and writing one whole message (a 4-byte length, then its bytes) on a
// socket or pipe, for both ends of the movie service.
#pragma once

#include <cstdint>
#include <string>

namespace sdk::detail::movie {

// False when the other end went away or the message is longer than `limit`.
bool sendMessage(int fd, const std::string& message);
bool receiveMessage(int fd, std::string& message, std::uint32_t limit);

}  // namespace sdk::detail::movie
