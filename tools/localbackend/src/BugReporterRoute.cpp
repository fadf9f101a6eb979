// BugReporterRoute.cpp — the bug-reporting service's reports, as the outside service takes them
// from the applications it serves:
//   POST "/bug-reporter/reports" with the application's token in "X-Application-Token" (one of
//        bugreporter/applications.json) takes a report {"kind": "bug" | "feedback", "mode",
//        "email", "comment", "fields", ..., "reporter": {"email", "installationId"}} and answers
//        201 {"id": "report-<n>", "kind"}. Who files it is named by the reporter's e-mail and the
//        installation it comes from; a session of ours plays no part (a report before sign-in is
//        taken like any other).
//   GET  "/bug-reporter/reports" is the service's own side: with the back end's test secret
//        (kTestSecretHeader; 403 without it) it lists every report, oldest first, as {"reports":
//        [{"id", "kind", "mode", "email", "comment", "fields", "reporter", "application"}]}, or
//        those of one installation with "?installationId=".
// An unknown or missing application token is a 401; a body that is no JSON object, an unknown
// kind, an empty comment or a reporter without an installation a 400; a report over
// `kMaxReportBytes` a 413; one past what an installation of an application may keep
// (`kMaxReportsPerInstallation` reports, `kMaxReportBytesPerInstallation` bytes) a 429; each with
// a "message". The whole route keeps `kMaxReportsInAll` reports or `kMaxReportBytesInAll` bytes at
// the most: a new report past either lets the oldest go, so a new reporter is always taken. What a
// report holds is counted as the memory it is kept in once parsed (KeptBytes.h), not as the bytes
// of its body, and it is kept without the credentials it carries (Credentials.h: a "password" of
// its fields, a token in its comment), as the recorder keeps its request.
// A reset forgets the reports, and so does clearing the route's recorded requests (RecordingRoute.h,
// "/bug-reporter/test/received", with the test secret too); the ids go on from the last one given,
// so that no id is given twice while the service runs.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Credentials.h"
#include "KeptBytes.h"
#include "LocalBackend.h"
#include "RecordingRoute.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_bug_reporter_route {
namespace {

using Json = nlohmann::json;

// The header an application authenticates to the service with.
constexpr const char* kApplicationTokenHeader = "X-Application-Token";
// The applications the service serves, each with its token.
constexpr const char* kApplicationsFixture = "bugreporter/applications.json";
// One report's body at the most; what one installation of an application may keep; and what the
// route keeps in all, whoever files.
constexpr std::size_t kMaxReportBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxReportsPerInstallation = 50;
constexpr std::size_t kMaxReportBytesPerInstallation = std::size_t{8} << 20;
constexpr std::size_t kMaxReportsInAll = 2000;
constexpr std::size_t kMaxReportBytesInAll = std::size_t{64} << 20;
// The longest installation identifier taken.
constexpr std::size_t kMaxInstallationIdBytes = 128;
// The collection the reports are kept in: the service's own, of no consultant; and the record that
// counts what they hold ({"bytes": b, "installations": ...}).
constexpr const char* kCollection = "bugReports";
constexpr const char* kNumbersCollection = "bugReportNumbers";
constexpr const char* kServiceRecords = "";

std::string message(const std::string& text) { return Json{{"message", text}}.dump(); }

// The name of the application whose token the request carries; none for any other text.
std::optional<std::string> applicationOf(const LocalBackendConfig& config, const httplib::Request& req) {
    const std::string token = req.get_header_value(kApplicationTokenHeader);
    if (token.empty()) return std::nullopt;
    const auto text = readSharedFixture(config, kApplicationsFixture);
    const auto fixture = text ? sdk::json::parseOrDiscarded(*text) : Json();
    if (!fixture.is_object() || !fixture.contains("applications") || !fixture["applications"].is_array()) return std::nullopt;
    for (const auto& application : fixture["applications"]) {
        if (!application.is_object()) continue;
        const auto known = application.find("token");
        if (known != application.end() && known->is_string() && !known->get_ref<const std::string&>().empty() &&
            known->get_ref<const std::string&>() == token)
            return application.value("name", std::string("application"));
    }
    return std::nullopt;
}

// The installation a kept report names (read where it stands: every report is looked at for each
// one filed).
std::string_view installationOf(const Json& report) {
    const auto reporter = report.find("reporter");
    if (reporter == report.end() || !reporter->is_object()) return {};
    const auto installation = reporter->find("installationId");
    return installation != reporter->end() && installation->is_string() ? std::string_view(installation->get_ref<const std::string&>())
                                                                         : std::string_view();
}

// The tally of what the kept reports hold, counted as the bodies that brought them: in all
// ("bytes") and of each installation of an application ("installations": {"<application>\n<id>":
// {"reports", "bytes"}}), so that a report filed is judged without reading every one kept.
std::string installationKey(const std::string& application, std::string_view installation) {
    return application + "\n" + std::string(installation);
}

// A report kept or let go: its installation's tally moves by it.
void tally(Json& numbers, const Json& report, bool kept) {
    auto& installations = numbers["installations"];
    if (!installations.is_object()) installations = Json::object();
    const auto key = installationKey(report.value("application", std::string()), installationOf(report));
    auto& own = installations[key];
    if (!own.is_object()) own = Json::object();
    const auto bytes = report.value("bytes", std::size_t{0});
    const auto reports = own.value("reports", std::size_t{0});
    const auto held = own.value("bytes", std::size_t{0});
    if (kept) {
        own = {{"reports", reports + 1}, {"bytes", held + bytes}};
    } else if (reports <= 1) {
        installations.erase(key);
    } else {
        own = {{"reports", reports - 1}, {"bytes", held - std::min(held, bytes)}};
    }
}

// The reports as the service lists them: without what they are counted by.
Json listed(const Json& reports, const std::optional<std::string>& installation) {
    Json out = Json::array();
    for (const auto& report : reports) {
        if (installation && installationOf(report) != *installation) continue;
        Json item = Json::object();
        for (const auto& [key, value] : report.items())
            if (key != "bytes") item[key] = value;
        out.push_back(std::move(item));
    }
    return out;
}

const RouteRegistration registration("bug-reporter", [](httplib::Server& server, const LocalBackendConfig& config) {
    auto recorder = std::make_shared<RequestRecorder>();
    // The last report's number, which neither a reset nor a clear takes back.
    auto numbered = std::make_shared<std::atomic<std::uint64_t>>(0);
    server.Post("/bug-reporter/reports", [recorder, config, numbered](const httplib::Request& req, httplib::Response& res) {
        const auto answer = recorder->answer(req, [&]() -> RecordedAnswer {
            const auto application = applicationOf(config, req);
            if (!application || !config.runtime) return {401, message("The application token is not one this service issued.")};
            if (req.body.size() > kMaxReportBytes)
                return {413, message("A report may hold " + std::to_string(kMaxReportBytes >> 20) + " MB at the most.")};
            auto body = sdk::json::parseOrDiscarded(req.body);
            if (!body.is_object()) return {400, message("The report is no JSON object.")};
            const auto kind = body.value("kind", Json()).is_string() ? body["kind"].get<std::string>() : std::string();
            if (kind != "bug" && kind != "feedback") return {400, message("Unknown report kind.")};
            const auto comment = body.contains("comment") && body["comment"].is_string() ? body["comment"].get<std::string>() : std::string();
            if (comment.find_first_not_of(" \t\r\n") == std::string::npos) return {400, message("The report has no comment.")};
            const auto reporter = body.find("reporter");
            const auto installation = reporter != body.end() && reporter->is_object() && reporter->contains("installationId") &&
                                              (*reporter)["installationId"].is_string()
                                          ? (*reporter)["installationId"].get<std::string>()
                                          : std::string();
            if (installation.empty() || installation.size() > kMaxInstallationIdBytes)
                return {400, message("The report names no installation it comes from.")};
            const auto email = reporter->contains("email") && (*reporter)["email"].is_string() ? (*reporter)["email"] : Json();
            // Taken out of the parsed body, not copied.
            auto take = [&body](const char* key, Json fallback) {
                const auto it = body.find(key);
                return it == body.end() ? fallback : std::move(*it);
            };
            Json report = {{"kind", kind},
                           {"mode", take("mode", Json())},
                           {"email", take("email", Json())},
                           {"comment", comment},
                           {"fields", take("fields", Json::object())},
                           {"reporter", {{"email", email}, {"installationId", installation}}},
                           {"application", *application}};
            redactCredentials(report);
            const std::size_t reportBytes = keptBytes(report);
            if (reportBytes > kMaxReportBytes)
                return {413, message("A report may hold " + std::to_string(kMaxReportBytes >> 20) + " MB at the most.")};
            auto lock = config.runtime->state.lock();
            auto& reports = config.runtime->state.collectionOr(config, kServiceRecords, kCollection, Json::array());
            auto& numbers = config.runtime->state.collectionOr(config, kServiceRecords, kNumbersCollection, Json::object());
            if (!numbers.is_object()) numbers = Json::object();
            std::size_t ownReports = 0, ownBytes = 0;
            if (const auto all = numbers.find("installations"); all != numbers.end() && all->is_object()) {
                if (const auto own = all->find(installationKey(*application, installation)); own != all->end()) {
                    ownReports = own->value("reports", std::size_t{0});
                    ownBytes = own->value("bytes", std::size_t{0});
                }
            }
            if (ownReports >= kMaxReportsPerInstallation || ownBytes + reportBytes > kMaxReportBytesPerInstallation)
                return {429, message("No more reports are kept for this installation.")};
            // The installation is named by the client itself, and every caller is on the loopback:
            // refusing at the route's ceiling let made-up installations close the service to
            // everyone, so the oldest reports go instead.
            std::size_t bytes = numbers.value("bytes", std::size_t{0});
            std::size_t gone = 0;
            while (gone < reports.size() &&
                   (reports.size() - gone >= kMaxReportsInAll || bytes + reportBytes > kMaxReportBytesInAll)) {
                bytes -= std::min(bytes, reports[gone].value("bytes", std::size_t{0}));
                tally(numbers, reports[gone], /*kept=*/false);
                ++gone;
            }
            reports.erase(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(gone));
            numbers["bytes"] = bytes + reportBytes;
            const std::string id = "report-" + std::to_string(++*numbered);
            report["id"] = id;
            report["bytes"] = reportBytes;
            reports.push_back(std::move(report));
            tally(numbers, reports.back(), /*kept=*/true);
            return {201, Json{{"id", id}, {"kind", kind}}.dump()};
        });
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });
    server.Get("/bug-reporter/reports", [config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res) || !config.runtime) return;
        const auto installation =
            req.has_param("installationId") ? std::optional(req.get_param_value("installationId")) : std::nullopt;
        auto lock = config.runtime->state.lock();
        const auto& reports = config.runtime->state.collectionOr(config, kServiceRecords, kCollection, Json::array());
        res.set_content(sdk::json::dump(Json{{"reports", listed(reports, installation)}}), "application/json");
    });
    recorder->onClear([config] {
        if (!config.runtime) return;
        auto lock = config.runtime->state.lock();
        config.runtime->state.clearCollection(kCollection);
        config.runtime->state.clearCollection(kNumbersCollection);
    });
    recorder->installControls(server, config, "/bug-reporter");
});

}  // namespace
}  // namespace zv_bug_reporter_route
}  // namespace LocalBackend
