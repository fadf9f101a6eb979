// RecordingRoute.h — what the recording routes share: every request they take is kept for the
// test to read, and a test can queue the answers (status and body) the next requests get, or
// require an exact Authorization header.
//
// Test controls under a route's prefix, each only with the back end's test secret
// (kTestSecretHeader; 403 without it):
//   GET    <prefix>/test/received  → {"received": [{"method", "path", "query", "headers", "body", "status"}]}
//   DELETE <prefix>/test/received  forgets the requests, queued answers and required header
//   PUT    <prefix>/test/answers   {"answers": [{"status": 500, "body": "..."}],
//                                   "requiredAuthorization": "Bearer ..."}
// Queued answers are given in order, one per request, before the route's own answer again.
// No credential is recorded (Credentials.h): a header's value only when the tests read it and it
// is none (isRecordedHeader), a query value unless it is of a credential's name or shape, and a
// body without its credentials, whatever type it says it is; what goes is kept as kRedacted, so
// whether it was sent shows, never what it was.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Credentials.h"
#include "LocalBackend.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace LocalBackend {

// A request's headers as a recorder keeps them: those isRecordedHeader names as they were sent
// (a credential's shape excepted), every other as kRedacted.
nlohmann::json recordedHeaders(const httplib::Request& req);
// Its query as a recorder keeps it ("a=1&b=2"): a value of a credential's name or shape as kRedacted.
std::string recordedQuery(const httplib::Request& req);
// A query as it was sent (still percent-encoded), each value of a credential's name or shape as
// kRedacted.
std::string recordedRawQuery(const std::string& rawQuery);

// The requests one recorder keeps, so that a stream of them, or large ones, hold a bounded
// amount: the latest `kKeptRequests`, each body without its credentials and cut after
// `kKeptBodyBytes` (then "bodyBytes" tells its whole length), and no more than `kKeptBytes` of
// them in all, the oldest going first. Its owner guards it.
class RecordedRequests {
public:
    static constexpr std::size_t kKeptRequests = 500;
    static constexpr std::size_t kKeptBodyBytes = 64 * 1024;
    static constexpr std::size_t kKeptBytes = std::size_t{16} << 20;

    // Keeps `entry` (a request's record: its "body" as `withBody` puts it, and what else the
    // recorder tells of it), letting the oldest go past the bounds.
    void add(nlohmann::json entry);
    // Those kept, oldest first.
    nlohmann::json list() const;
    std::size_t size() const { return entries_.size(); }
    void clear();
    // The last one kept, to complete (its status once answered); null when none is.
    nlohmann::json* last() { return entries_.empty() ? nullptr : &entries_.back().entry; }

    // `entry` with the request's body as it is kept: "body" without credentials and cut after
    // kKeptBodyBytes, and "bodyBytes" when it was cut.
    static nlohmann::json withBody(nlohmann::json entry, const httplib::Request& req);

private:
    struct Kept {
        nlohmann::json entry;
        std::size_t bytes = 0;
    };
    std::deque<Kept> entries_;
    std::size_t bytes_ = 0;
};

struct RecordedAnswer {
    int status = 200;
    std::string body;
};

class RequestRecorder : public std::enable_shared_from_this<RequestRecorder> {
public:
    // Answers a request: a 401 when a required Authorization header is missing or different,
    // else the next queued answer, else `fallback()`. The request and its status are recorded.
    RecordedAnswer answer(const httplib::Request& req, const std::function<RecordedAnswer()>& fallback);

    // Installs the test controls above under `prefix` (e.g. "/zizo"); they keep the recorder and
    // ask for the test secret of `config`.
    void installControls(httplib::Server& server, const LocalBackendConfig& config, const std::string& prefix);
    // Run when the test controls forget the requests: what the route keeps of them goes too.
    void onClear(std::function<void()> cleared);

    // What is kept of the requests: see RecordedRequests.
    static constexpr std::size_t kKeptRequests = RecordedRequests::kKeptRequests;
    static constexpr std::size_t kKeptBodyBytes = RecordedRequests::kKeptBodyBytes;

private:
    std::mutex mutex_;
    std::function<void()> cleared_;
    RecordedRequests received_;
    std::deque<RecordedAnswer> answers_;
    std::optional<std::string> requiredAuthorization_;
};

// A recording GraphQL gateway: POST `path` answers with the fixture `fixtureFor(query)` names,
// and with 400 and a GraphQL error when it names none or the fixture is missing.
void installRecordingGraphQLRoute(httplib::Server& server, const LocalBackendConfig& config, const std::string& path,
                                  const std::string& controlsPrefix,
                                  std::function<std::string(const std::string& query)> fixtureFor);
// The same where the fixture depends on the request too (a header naming the consultant's
// country, say): `fixturesFor` names candidates in order, and the first one there answers.
// `computed`, when given, answers first a query it knows how to (one made from a fixture's
// parts, such as one page of a list): nothing leaves the query to the fixtures.
using ComputedGraphQLAnswer = std::function<std::optional<RecordedAnswer>(const std::string& query, const httplib::Request& req)>;
void installRecordingGraphQLRoute(
    httplib::Server& server, const LocalBackendConfig& config, const std::string& path, const std::string& controlsPrefix,
    std::function<std::vector<std::string>(const std::string& query, const httplib::Request& req)> fixturesFor,
    ComputedGraphQLAnswer computed = nullptr);

}  // namespace LocalBackend
