// DocumentHTTP.h — the one HTTP exchange the document client makes per operation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>

namespace sdk::docdb {

// The transport's error, or the status and body of the answer.
struct HTTPAnswer {
    std::optional<Error> error;
    long statusCode = 0;
    std::string body;
};

// Sends one request with a JSON body (none when `body` is empty); the completion runs on a
// background thread with the answer or the transport's error.
void sendHTTP(const std::string& method, const std::string& url, const std::string& body,
              std::function<void(HTTPAnswer)> completion);

}  // namespace sdk::docdb
