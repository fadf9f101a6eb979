// TransactionalReceiverRoute.cpp — "/data-transactional-receiver/user-action": the receiver of
// user actions. It records the posts (headers, body, the status it answered) in memory, per
// server, as every recorder keeps them (RecordedRequests: the latest 500, bodies cut at 64 KiB,
// credentials as "<redacted>"), and answers 200 unless told otherwise; a body that is not a JSON
// object gets 400. Test controls beside it, each only with the back end's test secret:
//   GET    /data-transactional-receiver/test/received   → {"received": [{"headers", "body", "status"}]}
//   DELETE /data-transactional-receiver/test/received   forgets the posts and every answer set
//   PUT    /data-transactional-receiver/test/answers    {"statuses": [503, 200, ...],
//                                                        "requiredAuthorization": "Bearer ..."}
// "statuses" are answered in order, one per post, then 200 again; with "requiredAuthorization"
// a post without exactly that header gets 401.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "LocalBackend.h"
#include "RecordingRoute.h"
#include "ScriptedAnswers.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kUserActionPath = "/data-transactional-receiver/user-action";
constexpr std::string_view kReceivedPath = "/data-transactional-receiver/test/received";
constexpr std::string_view kAnswersPath = "/data-transactional-receiver/test/answers";

struct ReceiverState {
    std::mutex mutex;
    // Bounded as every recorder's: kept whole, a flood of large (or coded) posts would hold the
    // process's memory.
    RecordedRequests received;
    std::deque<int> statuses;
    std::optional<std::string> requiredAuthorization;
};

void answerJSON(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

json errorBody(const std::string& message) { return json{{"error", {{"message", message}}}}; }

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<ReceiverState>();

    server.Post(std::string(kUserActionPath), [state](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        int status = 200;
        const auto authorization = req.has_header("Authorization") ? std::optional(req.get_header_value("Authorization"))
                                                                   : std::nullopt;
        if (state->requiredAuthorization && authorization != state->requiredAuthorization) {
            status = 401;
        } else if (!state->statuses.empty()) {
            status = state->statuses.front();
            state->statuses.pop_front();
        } else if (const auto parsed = sdk::json::parseOrDiscarded(req.body); parsed.is_discarded() || !parsed.is_object()) {
            status = 400;
        }
        state->received.add(RecordedRequests::withBody(json{{"headers", recordedHeaders(req)}, {"status", status}}, req));
        if (status >= 200 && status < 300) {
            answerJSON(res, status, json{{"received", true}});
        } else {
            answerJSON(res, status, errorBody("The user action was not accepted."));
        }
    });

    server.Get(std::string(kReceivedPath), [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        answerJSON(res, 200, json{{"received", state->received.list()}});
    });

    server.Delete(std::string(kReceivedPath), [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        state->received.clear();
        state->statuses.clear();
        state->requiredAuthorization.reset();
        answerJSON(res, 200, json{{"received", json::array()}});
    });

    server.Put(std::string(kAnswersPath), [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        auto answers = readScriptedAnswers(req, res);
        if (!answers) return;
        std::lock_guard lock(state->mutex);
        state->statuses = std::move(answers->statuses);
        state->requiredAuthorization = std::move(answers->requiredAuthorization);
        answerJSON(res, 200, json{{"statuses", state->statuses.size()}});
    });
}

const RouteRegistration registration("transactional-receiver", install);

}  // namespace
}  // namespace LocalBackend
