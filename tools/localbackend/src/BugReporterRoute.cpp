// BugReporterRoute.cpp — the bug-reporting service's reports: POST "/bug-reporter/reports" takes a
// report {"kind": "bug" | "feedback", "mode", "email", "comment", "fields", ...} and answers 201
// {"id": "report-<n>", "kind"}; a body that is no JSON object, an unknown kind or an empty comment
// is a 400 with a "message". GET "/bug-reporter/reports" lists the reports taken, oldest first, as
// {"reports": [{"id", "kind", "mode", "email", "comment", "fields"}]}. Every request is recorded
// under "/bug-reporter/test/received" (RecordingRoute.h).
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>

#include "LocalBackend.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace zv_bug_reporter_route {
namespace {

struct TakenReports {
    std::mutex mutex;
    nlohmann::json reports = nlohmann::json::array();
};

std::string message(const char* text) { return nlohmann::json{{"message", text}}.dump(); }

const RouteRegistration registration("bug-reporter", [](httplib::Server& server, const LocalBackendConfig&) {
    auto recorder = std::make_shared<RequestRecorder>();
    auto taken = std::make_shared<TakenReports>();
    server.Post("/bug-reporter/reports", [recorder, taken](const httplib::Request& req, httplib::Response& res) {
        const auto answer = recorder->answer(req, [&]() -> RecordedAnswer {
            const auto body = nlohmann::json::parse(req.body, nullptr, false);
            if (!body.is_object()) return {400, message("The report is no JSON object.")};
            const auto kind = body.value("kind", nlohmann::json()).is_string() ? body["kind"].get<std::string>() : std::string();
            if (kind != "bug" && kind != "feedback") return {400, message("Unknown report kind.")};
            const auto comment = body.contains("comment") && body["comment"].is_string() ? body["comment"].get<std::string>() : std::string();
            if (comment.find_first_not_of(" \t\r\n") == std::string::npos) return {400, message("The report has no comment.")};
            std::lock_guard lock(taken->mutex);
            const std::string id = "report-" + std::to_string(taken->reports.size() + 1);
            taken->reports.push_back({{"id", id},
                                      {"kind", kind},
                                      {"mode", body.value("mode", nlohmann::json())},
                                      {"email", body.value("email", nlohmann::json())},
                                      {"comment", comment},
                                      {"fields", body.value("fields", nlohmann::json::object())}});
            return {201, nlohmann::json{{"id", id}, {"kind", kind}}.dump()};
        });
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });
    server.Get("/bug-reporter/reports", [taken](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(taken->mutex);
        res.set_content(nlohmann::json{{"reports", taken->reports}}.dump(), "application/json");
    });
    recorder->installControls(server, "/bug-reporter");
});

}  // namespace
}  // namespace zv_bug_reporter_route
}  // namespace LocalBackend
