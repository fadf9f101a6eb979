// CampaignPicturesRoute.cpp — the pictures of the campaigns' goals, which the "GetCampaigns"
// answer links to, served as PNG files from campaigns/ under the fixtures.
//
//   GET /campaigns/images/<name>.png   → the file campaigns/<name>.png, as "image/png"; 404 otherwise
#include "RestDemoSession.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("campaign-pictures", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/campaigns/images/([A-Za-z0-9_]+)\.png)", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        // One plain file name: no folder and no way out of the fixtures' picture folder.
        if (!isSafeFixtureName(name)) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        auto body = readFixture(config, "campaigns/" + name + ".png");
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
