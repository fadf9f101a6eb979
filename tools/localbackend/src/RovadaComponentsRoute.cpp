// RovadaComponentsRoute.cpp — "/graphql-consultants/graphql": the content-management components
// gateway of the selling framework's home banners. It answers the components query with
// rovada/components.json in the consultant's language: that of the country its variables name
// (MY: rovada/en/components.json), else of its "country" header, else of the consultant its
// "consultantid" header or its token names, and the Portuguese of rovada/ itself otherwise.
// Every post is recorded, and answers or a required Authorization header can be set, under
// /graphql-consultants/test/ (see RecordingRoute.h). "{{base}}" in the answers stands for this
// server's own address: the banners' pictures it serves under /rovada/banners/<name>.png
// (rovada/banners/) and the pages a banner opens under /rovada/pages/<name> (rovada/pages/, see
// FixturePages.h).
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ConsultantLanguage.h"
#include "FixturePages.h"
#include "FixturePictures.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace zv_rovada_components_route {
namespace {

constexpr std::string_view kFixture = "rovada/components.json";
constexpr std::string_view kFixtureLanguage = "pt";

// The "country" of the request's GraphQL variables, when it names one.
std::string countryOfVariables(const httplib::Request& req) {
    const auto body = nlohmann::json::parse(req.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) return {};
    const auto variables = body.find("variables");
    if (variables == body.end() || !variables->is_object()) return {};
    const auto country = variables->find("country");
    return country != variables->end() && country->is_string() ? country->get<std::string>() : std::string();
}

std::vector<std::string> fixturesFor(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    if (query.find("components(") == std::string::npos) return {};
    return fixturesInLanguage(kFixture, kFixtureLanguage, consultantLanguageOfRequest(config, req, countryOfVariables(req)));
}

const RouteRegistration registration("rovada-components-gateway",
                                     [](httplib::Server& server, const LocalBackendConfig& config) {
                                         installRecordingGraphQLRoute(
                                             server, config, "/graphql-consultants/graphql", "/graphql-consultants",
                                             [config](const std::string& query, const httplib::Request& req) {
                                                 return fixturesFor(config, query, req);
                                             });
                                         servePictures(server, config, "/rovada/banners/", "rovada/banners");
                                         server.Get(R"(/rovada/pages/([A-Za-z0-9_]+))",
                                                    [config](const httplib::Request& req, httplib::Response& res) {
                                                        if (auto page = fixturePage(config, "rovada/pages", req.matches[1])) {
                                                            res.set_content(*page, "text/html; charset=utf-8");
                                                            return;
                                                        }
                                                        res.status = 404;
                                                        res.set_content("not found", "text/plain");
                                                    });
                                     });

}  // namespace
}  // namespace zv_rovada_components_route
}  // namespace LocalBackend
