// ScriptedAnswers.h — what a test tells a recording route to answer next: statuses in order,
// one per request, and an Authorization header a request must carry exactly.
//   PUT <route>/test/answers  {"statuses": [503, 200, ...], "requiredAuthorization": "Bearer ..."}
#pragma once

#include <cstddef>

#include <deque>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace LocalBackend {

// The most answers one control queues: what a test scripts, not a store of what it is sent.
inline constexpr std::size_t kMaxScriptedAnswers = 10000;

struct ScriptedAnswers {
    std::deque<int> statuses;
    std::optional<std::string> requiredAuthorization;
};

// Reads the answers from the request's body; on a malformed body it answers 400 with the reason
// and gives nothing.
std::optional<ScriptedAnswers> readScriptedAnswers(const httplib::Request& req, httplib::Response& res);

}  // namespace LocalBackend
