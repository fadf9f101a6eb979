// SharePicturesRoute.cpp — "/rovada-content/pictures/<name>.png": the product thumbnails of the
// selling framework's sales-options sheet, from share/pictures/<name>.png; a missing picture gets
// 404 with a JSON error. Every request is counted by name, the latest 500 kept:
//   GET /rovada-content/test/pictures → {"requested": ["A1", "missing", ...]} in order, with the
//   back end's test secret only (RecordingRoute.h).
// The stories camera's frames (clear in the middle, for the photo under them) and their strip
// thumbnails: "/rovada-content/frames/<name>.png" from share/frames/<name>.png, a name being
// words with single blanks between them, as a frame's maker names it ("dia de la madre.png",
// asked for as "dia%20de%20la%20madre.png").
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

#include "FixturePictures.h"
#include "LocalBackend.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

struct PictureState {
    std::mutex mutex;
    // Bounded as a recorder's requests: a stream of them could otherwise fill the memory.
    RecordedRequests requested;
};

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<PictureState>();
    // Names are letters, digits and underscores only, so no request reaches outside the folder.
    server.Get(R"(/rovada-content/pictures/([A-Za-z0-9_]{1,64})\.png)", [state, config](const httplib::Request& req,
                                                                                       httplib::Response& res) {
        const std::string name = req.matches[1];
        {
            std::lock_guard lock(state->mutex);
            state->requested.add(name);
        }
        auto bytes = readFixture(config, "share/pictures/" + name + ".png");
        if (!bytes) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No such picture."}})", "application/json");
            return;
        }
        res.set_content(*bytes, "image/png");
    });
    server.Get("/rovada-content/test/pictures", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        res.set_content(json{{"requested", state->requested.list()}}.dump(), "application/json");
    });
}

const RouteRegistration registration("share-pictures", install);
const RouteRegistration frames("stories-frames", [](httplib::Server& server, const LocalBackendConfig& config) {
    // The path arrives decoded. Each word is a plain name, so no request reaches outside the folder.
    server.Get(R"(/rovada-content/frames/([A-Za-z0-9_]{1,64}(?: [A-Za-z0-9_]{1,64}){0,7})\.png)",
               [config](const httplib::Request& req, httplib::Response& res) {
                   auto body = readFixture(config, "share/frames/" + std::string(req.matches[1]) + ".png");
                   if (!body) {
                       rest::answerJSON(res, 404, {{"message", "Not found"}});
                       return;
                   }
                   res.status = 200;
                   res.set_content(*body, "image/png");
               });
});

}  // namespace
}  // namespace LocalBackend
