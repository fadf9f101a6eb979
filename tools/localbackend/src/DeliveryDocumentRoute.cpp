// DeliveryDocumentRoute.cpp — the carriers' delivery documents that an order's tracing downloads,
// served as files from delivery/ under the fixtures.
//
//   GET /delivery-documents/<name>.tif   → the file delivery/<name>.tif, as "image/tiff"; 404 otherwise
#include "RestDemoSession.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("delivery-documents", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/delivery-documents/([A-Za-z0-9_]+)\.tif)", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        // One plain file name: no folder and no way out of the fixtures' delivery folder.
        if (!isSafeFixtureName(name)) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        auto body = readFixture(config, "delivery/" + name + ".tif");
        if (!body) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        res.status = 200;
        res.set_content(*body, "image/tiff");
    });
});

}  // namespace
}  // namespace LocalBackend
