// TrainingRoute.cpp — the training API and the training sign-on over rest/training/.
//
//   GET  /training/users/<id>/events   (also under /training-sso/, header "country")  → events.json
//   POST /training-sso/api/services/integrationLogin/sso  (JSON with hashData, userIdentifier)
#include "RestDemoSession.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

const RouteRegistration registration("training", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/training(?:-sso)?/+users/([^/]+)/events)", [config](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("country").empty()) {
            return rest::answerJSON(res, 400, {{"message", "Missing country"}});
        }
        rest::answerFixture(config, "training/events.json", res);
    });
    server.Post("/training-sso/api/services/integrationLogin/sso", [](const httplib::Request& req, httplib::Response& res) {
        auto body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("hashData") || !body.contains("userIdentifier")) {
            return rest::answerJSON(res, 400, {{"Status", 0}, {"Message", "Invalid request"}});
        }
        const auto hash = body.value("hashData", "");
        if (hash.size() != 44) return rest::answerJSON(res, 401, {{"Status", 0}, {"Message", "Invalid signature"}});
        rest::answerJSON(res, 200,
                         {{"Status", 1},
                          {"Token", "local-training-token"},
                          {"Url", "http://127.0.0.1/training-site/?user=" + body.value("userIdentifier", "")},
                          {"Message", "OK"}});
    });
});

}  // namespace
}  // namespace LocalBackend
