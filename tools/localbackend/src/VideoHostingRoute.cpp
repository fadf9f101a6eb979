// VideoHostingRoute.cpp — "/video-host": the outside video host's REST API and its files, as the
// selling framework's video sharing uses them:
//   GET /video-host/oauth/verify     → share/video_host_account.json, with "Authorization: Bearer
//                                      local-video-token" only; 401 otherwise
//   GET /video-host/videos/<digits>  → share/video_host_video.json (same token rule)
//   GET /video-host/files/<name>     → the bytes of share/videos/<name> as video/mp4; a missing
//                                      file gets 404 with an HTML error page
// Every request is recorded, its path and the status it was answered (its token never), the
// latest 500 of them (RecordedRequests): GET /video-host/test/received → {"received": [{"path",
// "status"}]}, with the back end's test secret only.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <mutex>

#include "LocalBackend.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kToken = "Bearer local-video-token";

struct HostState {
    std::mutex mutex;
    RecordedRequests received;  // bounded: a stream of requests could otherwise fill the memory
};

bool isSafeFileName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos;
}

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<HostState>();
    // Each request is recorded with the status it was answered, once its handler has answered it.
    auto recorded = [state](std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        return [state, handler](const httplib::Request& req, httplib::Response& res) {
            handler(req, res);
            std::lock_guard lock(state->mutex);
            state->received.add(json{{"path", req.path}, {"status", res.status == -1 ? 200 : res.status}});
        };
    };
    auto authorised = [](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Authorization") == kToken) return true;
        res.status = 401;
        res.set_content(R"({"error":"A valid user token must be passed."})", "application/json");
        return false;
    };
    server.Get("/video-host/oauth/verify", recorded([=](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(req, res)) return;
        res.set_content(readFixture(config, "share/video_host_account.json").value_or("{}"), "application/json");
    }));
    server.Get(R"(/video-host/videos/(\d+))", recorded([=](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(req, res)) return;
        res.set_content(readFixture(config, "share/video_host_video.json").value_or("{}"), "application/json");
    }));
    server.Get(R"(/video-host/files/([^/]+))", recorded([=](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        auto bytes = isSafeFileName(name) ? readFixture(config, "share/videos/" + name) : std::nullopt;
        if (!bytes) {
            res.status = 404;
            res.set_content("<html><body><h1>Not Found</h1></body></html>", "text/html");
            return;
        }
        res.set_content(*bytes, "video/mp4");
    }));
    server.Get("/video-host/test/received", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        res.set_content(json{{"received", state->received.list()}}.dump(-1, ' ', false, json::error_handler_t::replace),
                        "application/json");
    });
}

const RouteRegistration registration("video-host", install);

}  // namespace
}  // namespace LocalBackend
