// RecordingRoute.cpp — the shared recorder of the recording routes and the fixture-answering
// GraphQL gateway built on it.
#include "RecordingRoute.h"

#include <httplib.h>
#include <sdk/foundation/JSON.h>

#include <algorithm>

#include "ScriptedAnswers.h"

namespace LocalBackend {

using nlohmann::json;

// The object is keyed by name, so a header sent more than once leaves one entry, that of the value
// visited last. A value stays readable only when all three tests pass; failing one keeps the name
// with kRedacted.
json recordedHeaders(const httplib::Request& req) {
    json headers = json::object();
    for (const auto& [name, value] : req.headers)
        headers[name] = isRecordedHeader(name) && !isCredentialName(name) && !isCredentialValue(value) ? value : std::string(kRedacted);
    return headers;
}

// Joins the parameters as the server parsed them, already decoded, and doesn't encode them again:
// a value holding "&" or "=" reads like further pairs, so the result is for reading, not for
// parsing back.
std::string recordedQuery(const httplib::Request& req) {
    std::string query;
    // A part without "=" (a form's body that is no pairs) comes as a name: a token may stand there.
    for (const auto& [name, value] : req.params)
        query += (query.empty() ? "" : "&") + (isCredentialValue(name) ? std::string(kRedacted) : name) + "=" +
                 (isCredentialName(name) || isCredentialValue(value) ? std::string(kRedacted) : value);
    return query;
}

std::string recordedRawQuery(const std::string& rawQuery) {
    std::string out;
    std::size_t start = 0;
    // With "<=" the empty part after a trailing "&" is kept: "a=1&" has size 4, the second pass
    // starts at 4, adds "&" and nothing more, and start becomes 5. An empty query takes one pass
    // and gives an empty string.
    while (start <= rawQuery.size()) {
        const std::size_t end = std::min(rawQuery.find('&', start), rawQuery.size());
        std::string pair = rawQuery.substr(start, end - start);
        // The tests look at decoded copies, since a percent-encoded name or value would not match
        // otherwise; what is written out is the text as sent.
        if (const auto equals = pair.find('=');
            equals != std::string::npos &&
            (isCredentialName(httplib::detail::decode_url(pair.substr(0, equals), true)) ||
             isCredentialValue(httplib::detail::decode_url(pair.substr(equals + 1), true))))
            pair = pair.substr(0, equals + 1) + std::string(kRedacted);
        else if (equals == std::string::npos && isCredentialValue(httplib::detail::decode_url(pair, true)))
            pair = std::string(kRedacted);
        // The separator depends on the position, not on whether the output is empty, so a leading
        // "&" survives: "&a=1" comes out unchanged.
        out += (start == 0 ? "" : "&") + pair;
        start = end + 1;
    }
    return out;
}

json RecordedRequests::withBody(json entry, const httplib::Request& req) {
    // Redacting comes before the cut: a credential lying across the limit would otherwise be
    // halved and might no longer be recognised.
    const auto redacted = redactedBody(req.body);
    const std::string& body = redacted ? *redacted : req.body;
    entry["body"] = body.substr(0, kKeptBodyBytes);
    // Measures the body as it arrived, so the number can differ from the length of the redacted
    // text.
    if (req.body.size() > kKeptBodyBytes) entry["bodyBytes"] = req.body.size();
    return entry;
}

// The cut in withBody counts bytes and can split a UTF-8 character, and bodies may be binary; the
// replacing error handler keeps dump from throwing on either.
void RecordedRequests::add(json entry) {
    // What the entry holds, as the list writes it out.
    const std::size_t bytes = entry.dump(-1, ' ', false, json::error_handler_t::replace).size();
    bytes_ += bytes;
    // The size is stored with the entry so that its removal subtracts exactly what was added, even
    // if the entry was changed through last() meanwhile.
    entries_.push_back({std::move(entry), bytes});
    // The newest entry stays even when it alone exceeds kKeptBytes, so last() is not null after an
    // add. The count bound works alone: the 501st entry drops the first.
    while (entries_.size() > kKeptRequests || (bytes_ > kKeptBytes && entries_.size() > 1)) {
        bytes_ -= entries_.front().bytes;
        entries_.pop_front();
    }
}

json RecordedRequests::list() const {
    json out = json::array();
    for (const auto& kept : entries_) out.push_back(kept.entry);
    return out;
}

// The byte total must go back to zero with the entries, or later ones would be dropped too early.
void RecordedRequests::clear() {
    entries_.clear();
    bytes_ = 0;
}

// Takes the lock twice, first to choose the answer and then to record it. Entries therefore stand
// in the order requests finished, and one still being answered during a clear is recorded after
// it. If the fallback throws, nothing is recorded.
RecordedAnswer RequestRecorder::answer(const httplib::Request& req, const std::function<RecordedAnswer()>& fallback) {
    std::optional<RecordedAnswer> answer;
    {
        std::lock_guard lock(mutex_);
        const auto authorization =
            req.has_header("Authorization") ? std::optional(req.get_header_value("Authorization")) : std::nullopt;
        // Comparing optionals tells a missing header from an empty one. A refused request leaves
        // the queue alone, so the next queued answer waits for an authorised request.
        if (requiredAuthorization_ && authorization != requiredAuthorization_) {
            answer = RecordedAnswer{401, R"({"errors":[{"message":"Unauthorized."}]})"};
        } else if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
    }
    // The route's own answer and the record are made outside the recorder's lock, so that the
    // route's requests are handled side by side.
    if (!answer) answer = fallback();
    auto entry = RecordedRequests::withBody(
        json{{"method", req.method}, {"path", req.path}, {"query", recordedQuery(req)}, {"headers", recordedHeaders(req)}, {"status", answer->status}},
        req);
    std::lock_guard lock(mutex_);
    received_.add(std::move(entry));
    return *answer;
}

void RequestRecorder::installControls(httplib::Server& server, const LocalBackendConfig& config, const std::string& prefix) {
    // Needs a recorder already owned by a shared_ptr, otherwise this throws std::bad_weak_ptr. The
    // handlers' copies keep it alive as long as the server holds them.
    auto self = shared_from_this();
    server.Get(prefix + "/test/received", [self, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(self->mutex_);
        res.set_content(json{{"received", self->received_.list()}}.dump(-1, ' ', false, json::error_handler_t::replace),
                        "application/json");
    });
    server.Delete(prefix + "/test/received", [self, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::function<void()> cleared;
        {
            std::lock_guard lock(self->mutex_);
            self->received_.clear();
            self->answers_.clear();
            self->requiredAuthorization_.reset();
            // Copied here and called after the lock is released: the mutex is not recursive, so a
            // callback reaching back into the recorder would deadlock under it.
            cleared = self->cleared_;
        }
        if (cleared) cleared();
        res.set_content(R"({"cleared":true})", "application/json");
    });
    server.Put(prefix + "/test/answers", [self, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        const auto parsed = sdk::json::parseOrDiscarded(req.body);
        if (parsed.is_discarded() || !parsed.is_object()) {
            res.status = 400;
            res.set_content(R"({"error":{"message":"Expected {\"answers\": [...]}."}})", "application/json");
            return;
        }
        std::lock_guard lock(self->mutex_);
        if (auto it = parsed.find("answers"); it != parsed.end() && it->is_array()) {
            // Counts the answers still queued, because a PUT appends to them. The check precedes
            // the first push, so a refused batch queues nothing and leaves the required header as
            // it was.
            if (it->size() + self->answers_.size() > kMaxScriptedAnswers) {
                res.status = 400;
                res.set_content(R"({"error":{"message":"More answers than a test needs."}})", "application/json");
                return;
            }
            for (const auto& item : *it) {
                // An item that is no object, or lacks a usable field, still takes a place in the
                // queue with the defaults: status 200 and an empty body.
                RecordedAnswer answer;
                if (item.is_object()) {
                    if (auto s = item.find("status"); s != item.end() && s->is_number_integer()) answer.status = s->get<int>();
                    if (auto b = item.find("body"); b != item.end() && b->is_string()) answer.body = b->get<std::string>();
                }
                self->answers_.push_back(std::move(answer));
            }
        }
        // Leaving the member out, or sending null, keeps the present requirement; the DELETE
        // control lifts it.
        if (auto it = parsed.find("requiredAuthorization"); it != parsed.end() && it->is_string()) {
            self->requiredAuthorization_ = it->get<std::string>();
        }
        res.set_content(R"({"queued":true})", "application/json");
    });
}

// There is one slot: a second call replaces the first callback.
void RequestRecorder::onClear(std::function<void()> cleared) {
    std::lock_guard lock(mutex_);
    cleared_ = std::move(cleared);
}

void installRecordingGraphQLRoute(httplib::Server& server, const LocalBackendConfig& config, const std::string& path,
                                  const std::string& controlsPrefix,
                                  std::function<std::string(const std::string& query)> fixtureFor) {
    installRecordingGraphQLRoute(server, config, path, controlsPrefix,
                                 [fixtureFor](const std::string& query, const httplib::Request&) {
                                     auto fixture = fixtureFor(query);
                                     // An empty name becomes an empty list of candidates, which
                                     // leads to the 400 of the overload below.
                                     return fixture.empty() ? std::vector<std::string>{} : std::vector{std::move(fixture)};
                                 });
}

void installRecordingGraphQLRoute(
    httplib::Server& server, const LocalBackendConfig& config, const std::string& path, const std::string& controlsPrefix,
    std::function<std::vector<std::string>(const std::string& query, const httplib::Request& req)> fixturesFor,
    ComputedGraphQLAnswer computed) {
    auto recorder = std::make_shared<RequestRecorder>();
    server.Post(path, [recorder, config, fixturesFor, computed](const httplib::Request& req, httplib::Response& res) {
        // Capturing by reference is sound because the recorder runs the fallback before answer()
        // returns, and does so only with no 401 or queued answer to give.
        const auto answer = recorder->answer(req, [&]() -> RecordedAnswer {
            const auto parsed = sdk::json::parseOrDiscarded(req.body);
            std::vector<std::string> fixtures;
            if (!parsed.is_discarded() && parsed.is_object()) {
                if (auto it = parsed.find("query"); it != parsed.end() && it->is_string()) {
                    if (computed) {
                        if (auto own = computed(it->get<std::string>(), req)) {
                            own->body = withOwnAddress(std::move(own->body), req.get_header_value("Host"));
                            return *own;
                        }
                    }
                    fixtures = fixturesFor(it->get<std::string>(), req);
                }
            }
            // "{{base}}" in a fixture stands for this server's own address (files it serves itself).
            for (const auto& fixture : fixtures) {
                // A candidate that can't be read is passed over for the next one.
                if (auto text = readFixture(config, fixture))
                    return {200, withOwnAddress(std::move(*text), req.get_header_value("Host"))};
            }
            // Reached by a body that is not a JSON object, a missing or non-string "query", and a
            // query without a readable fixture alike; the recorder keeps these requests too, with
            // status 400.
            return {400, R"({"errors":[{"message":"Unknown operation."}]})"};
        });
        res.status = answer.status;
        // A queued body goes out exactly as the test gave it: "{{base}}" is replaced only in
        // computed answers and fixtures.
        res.set_content(answer.body, "application/json");
    });
    recorder->installControls(server, config, controlsPrefix);
}

}  // namespace LocalBackend
