// DuridiMagazineFilesRoute.cpp — the magazine framework's files and pages:
//   GET /duridi/magazines/<name>.pdf   the fixture duridi/<name>.pdf as "application/pdf" (404 when
//                                      there is none); <name> is letters, digits and "_"
//   GET /duridi/magazines/not_a_pdf.pdf a 200 whose body is HTML, not a PDF
//   GET /duridi/pages/<name>           the page of duridi/pages/<name>.json (see FixturePages.h):
//                                      the shortcuts' pages and each magazine's, in the language
//                                      its name ends with ("u_1_es", its shop's "u_1_shop_es");
//                                      any other name is not found (404)
//   GET /duridi/covers/<name>.png      the cover picture duridi/covers/<name>.png as "image/png"
//                                      (404 when there is none), as the homes' answers name them
// Every GET is counted, the latest 500 kept: GET /duridi/test/requests → {"paths": [...]}, with
// the back end's test secret only (RecordingRoute.h).
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <string>

#include "FixturePages.h"
#include "LocalBackend.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

struct FilesState {
    std::mutex mutex;
    // Bounded as a recorder's requests: a stream of them could otherwise fill the memory.
    std::deque<std::string> paths;
};

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<FilesState>();
    auto remember = [state](const std::string& path) {
        std::lock_guard lock(state->mutex);
        state->paths.push_back(path);
        while (state->paths.size() > RecordedRequests::kKeptRequests) state->paths.pop_front();
    };
    server.Get(R"(/duridi/magazines/([A-Za-z0-9_]+)\.pdf)", [config, remember](const httplib::Request& req, httplib::Response& res) {
        remember(req.path);
        const std::string name = req.matches[1];
        if (name == "not_a_pdf") {
            res.status = 200;
            res.set_content("<html><body>Not found</body></html>", "text/html");
            return;
        }
        auto bytes = isSafeFixtureName(name) ? readFixture(config, "duridi/" + name + ".pdf") : std::nullopt;
        if (!bytes) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = 200;
        res.set_content(*bytes, "application/pdf");
    });
    server.Get(R"(/duridi/covers/([A-Za-z0-9_]+)\.png)", [config, remember](const httplib::Request& req, httplib::Response& res) {
        remember(req.path);
        const std::string name = req.matches[1];
        auto bytes = isSafeFixtureName(name) ? readFixture(config, "duridi/covers/" + name + ".png") : std::nullopt;
        if (!bytes) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = 200;
        res.set_content(*bytes, "image/png");
    });
    server.Get(R"(/duridi/pages/([A-Za-z0-9_]+))", [config, remember](const httplib::Request& req, httplib::Response& res) {
        remember(req.path);
        if (auto page = fixturePage(config, "duridi/pages", req.matches[1])) {
            res.status = 200;
            res.set_content(*page, "text/html; charset=utf-8");
            return;
        }
        res.status = 404;
        res.set_content(simpleWebPage("Página no encontrada", "<h1>Página no encontrada</h1>"), "text/html; charset=utf-8");
    });
    server.Get("/duridi/test/requests", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        res.set_content(nlohmann::json{{"paths", state->paths}}.dump(), "application/json");
    });
}

const RouteRegistration registration("duridi-files", install);

}  // namespace
}  // namespace LocalBackend
