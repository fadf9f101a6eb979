// ZizoHomeRoute.cpp — the branded home's catalogue-share service, from fixtures under zizo/ (its
// banners come from the components gateway, RovadaComponentsRoute.cpp):
//   GET  /zkd-panel-catalog-share-api/<country>/config/code/<code>?digitalStore=<store>
//        the consultant's catalogue-share links → zizo/catalog_share_<code>.json; the
//        "x-api-key" header must equal the key of zizo/catalog_share_key.json (else 403);
//        an unknown or unsafe code is 404.
// It records what it receives (no credential: RecordingRoute.h), and answers queued answers
// first; the controls ask for the test secret:
//   GET    /zizo/test/received   → {"received": [{"method", "path", "query", "headers", "body", "status"}]}
//   DELETE /zizo/test/received   forgets the requests and queued answers
//   PUT    /zizo/test/answers    {"answers": [{"status": 500, "body": "..."}]}
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

const RouteRegistration registration("zizo-home", [](httplib::Server& server, const LocalBackendConfig& config) {
    auto recorder = std::make_shared<RequestRecorder>();

    server.Get(R"(/zkd-panel-catalog-share-api/([^/]+)/config/code/([^/]+))",
               [recorder, config](const httplib::Request& req, httplib::Response& res) {
                   const auto answer = recorder->answer(req, [&]() -> RecordedAnswer {
                       const auto keyText = readFixture(config, "zizo/catalog_share_key.json");
                       const auto keys = keyText ? json::parse(*keyText, nullptr, false) : json();
                       const std::string expected = keys.is_object() ? keys.value("apiKey", "") : "";
                       const std::string code = req.matches.size() > 2 ? req.matches[2].str() : "";
                       if (expected.empty() || req.get_header_value("x-api-key") != expected)
                           return {403, R"({"message":"Forbidden"})"};
                       if (!isSafeFixtureName(code)) return {404, R"({"message":"Not found"})"};
                       if (auto body = readFixture(config, "zizo/catalog_share_" + code + ".json")) return {200, *body};
                       return {404, R"({"message":"Not found"})"};
                   });
                   res.status = answer.status;
                   res.set_content(answer.body, "application/json");
               });

    recorder->installControls(server, config, "/zizo");
});

}  // namespace
}  // namespace LocalBackend
