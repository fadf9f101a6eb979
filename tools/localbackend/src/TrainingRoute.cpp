// TrainingRoute.cpp — the training API and the training sign-on over rest/training/.
//
//   GET  /training/users/<id>/events   (also under /training-sso/, header "country")  → events.json
//   POST /training-sso/api/services/integrationLogin/sso  (JSON with hashData, userIdentifier)
//        → the training site's address on this server, for that user
//   GET  /training-site/?user=<id>   the training site's welcome page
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
                          {"Url", withOwnAddress("{{base}}/training-site/?user=", req.get_header_value("Host")) +
                                      body.value("userIdentifier", "")},
                          {"Message", "OK"}});
    });
    server.Get("/training-site/", [](const httplib::Request& req, httplib::Response& res) {
        const auto user = req.get_param_value("user");
        std::string body = "<h1>Welcome to your training</h1>";
        if (!user.empty()) body += "<p class=\"note\">Consultant " + htmlEscaped(user) + "</p>";
        body += "<h2>Your courses</h2>"
                "<div class=\"card\"><p>Skin care</p><p class=\"row\">4 lessons · 35 minutes</p></div>"
                "<div class=\"card\"><p>Make-up for every occasion</p><p class=\"row\">6 lessons · 50 minutes</p></div>"
                "<div class=\"card\"><p>Growing your business</p><p class=\"row\">3 lessons · 25 minutes</p></div>";
        res.set_content(simpleWebPage("Training", body, "Zodod Training"), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace LocalBackend
