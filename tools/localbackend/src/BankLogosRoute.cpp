// BankLogosRoute.cpp — the logos of the banks that take a consultant's pay reference, which the
// "GetRpp" answer links to, served as PNG files from rpp/ under the fixtures.
//
//   GET /rpp/logos/<name>.png   → the file rpp/<name>.png, as "image/png"; 404 otherwise
#include "RestDemoSession.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("rpp-logos", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/rpp/logos/([A-Za-z0-9_]+)\.png)", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        // One plain file name: no folder and no way out of the fixtures' logo folder.
        if (!isSafeFixtureName(name)) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        auto body = readFixture(config, "rpp/" + name + ".png");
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
