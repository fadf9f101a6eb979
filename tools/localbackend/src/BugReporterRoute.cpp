// BugReporterRoute.cpp — the bug-reporting service's reports, filed and listed per consultant:
// POST "/bug-reporter/reports" with her session token takes a report {"kind": "bug" | "feedback",
// "mode", "email", "comment", "fields", ...} and answers 201 {"id": "report-<n>", "kind"}; GET
// "/bug-reporter/reports" lists hers, oldest first, as {"reports": [{"id", "kind", "mode", "email",
// "comment", "fields"}]}. A request without a session this side issued is a 401; a body that is no
// JSON object, an unknown kind or an empty comment a 400; a report over `kMaxReportBytes` a 413; one
// past what a consultant may keep (`kMaxReportsPerConsultant` reports, `kMaxReportBytesPerConsultant`
// bytes) a 429; each with a "message". The reports are kept with her other records, so a reset
// forgets them, and so does clearing the route's recorded requests (RecordingRoute.h, under
// "/bug-reporter/test/received").
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>

#include <cstddef>
#include <memory>
#include <string>

#include "LocalBackend.h"
#include "Personas.h"
#include "RecordingRoute.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_bug_reporter_route {
namespace {

using Json = nlohmann::json;

// One report's body at the most, and what one consultant's reports may hold in all.
constexpr std::size_t kMaxReportBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxReportsPerConsultant = 50;
constexpr std::size_t kMaxReportBytesPerConsultant = std::size_t{8} << 20;
// The collection her reports are kept in, beside her other records.
constexpr const char* kCollection = "bugReports";

std::string message(const std::string& text) { return Json{{"message", text}}.dump(); }

// What a consultant's kept reports hold, counted as the bodies that brought them.
std::size_t keptBytes(const Json& reports) {
    std::size_t bytes = 0;
    for (const auto& report : reports) bytes += report.value("bytes", std::size_t{0});
    return bytes;
}

// Her reports as the list answers them: without what they are counted by.
Json listed(const Json& reports) {
    Json out = Json::array();
    for (const auto& report : reports) {
        Json item = Json::object();
        for (const auto& [key, value] : report.items())
            if (key != "bytes") item[key] = value;
        out.push_back(std::move(item));
    }
    return out;
}

const RouteRegistration registration("bug-reporter", [](httplib::Server& server, const LocalBackendConfig& config) {
    auto recorder = std::make_shared<RequestRecorder>();
    server.Post("/bug-reporter/reports", [recorder, config](const httplib::Request& req, httplib::Response& res) {
        const auto answer = recorder->answer(req, [&]() -> RecordedAnswer {
            const auto persona = personaOfRequest(config, req);
            if (!persona || !config.runtime) return {401, message("A session is needed to file a report.")};
            if (req.body.size() > kMaxReportBytes)
                return {413, message("A report may hold " + std::to_string(kMaxReportBytes >> 20) + " MB at the most.")};
            auto body = sdk::json::parseOrDiscarded(req.body);
            if (!body.is_object()) return {400, message("The report is no JSON object.")};
            const auto kind = body.value("kind", Json()).is_string() ? body["kind"].get<std::string>() : std::string();
            if (kind != "bug" && kind != "feedback") return {400, message("Unknown report kind.")};
            const auto comment = body.contains("comment") && body["comment"].is_string() ? body["comment"].get<std::string>() : std::string();
            if (comment.find_first_not_of(" \t\r\n") == std::string::npos) return {400, message("The report has no comment.")};
            auto lock = config.runtime->state.lock();
            auto& reports = config.runtime->state.collectionOr(config, persona->code, kCollection, Json::array());
            if (reports.size() >= kMaxReportsPerConsultant || keptBytes(reports) + req.body.size() > kMaxReportBytesPerConsultant)
                return {429, message("No more reports are kept for this consultant.")};
            const std::string id = "report-" + std::to_string(reports.size() + 1);
            // Taken out of the parsed body, not copied.
            auto take = [&body](const char* key, Json fallback) {
                const auto it = body.find(key);
                return it == body.end() ? fallback : std::move(*it);
            };
            reports.push_back({{"id", id},
                               {"kind", kind},
                               {"mode", take("mode", Json())},
                               {"email", take("email", Json())},
                               {"comment", comment},
                               {"fields", take("fields", Json::object())},
                               {"bytes", req.body.size()}});
            return {201, Json{{"id", id}, {"kind", kind}}.dump()};
        });
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });
    server.Get("/bug-reporter/reports", [config](const httplib::Request& req, httplib::Response& res) {
        const auto persona = personaOfRequest(config, req);
        if (!persona || !config.runtime) {
            res.status = 401;
            res.set_content(message("A session is needed to list reports."), "application/json");
            return;
        }
        auto lock = config.runtime->state.lock();
        const auto& reports = config.runtime->state.collectionOr(config, persona->code, kCollection, Json::array());
        res.set_content(sdk::json::dump(Json{{"reports", listed(reports)}}), "application/json");
    });
    recorder->onClear([config] {
        if (!config.runtime) return;
        auto lock = config.runtime->state.lock();
        config.runtime->state.clearCollection(kCollection);
    });
    recorder->installControls(server, config, "/bug-reporter");
});

}  // namespace
}  // namespace zv_bug_reporter_route
}  // namespace LocalBackend
