// RovadaComponentsRoute.cpp — "/graphql-consultants/graphql": the content-management components
// gateway of the home banners (the selling framework's and the branded home's). It answers the
// components query (its variables "cid", a home's page, and "country"; without them, or without a
// banner's members in the query, a 400 with a GraphQL error) with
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
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace zv_rovada_components_route {
namespace {

constexpr std::string_view kFixture = "rovada/components.json";
constexpr std::string_view kFixtureLanguage = "pt";

// The page of every home is "sales-experience-md-home-" and a brand's key.
constexpr std::string_view kPagePrefix = "sales-experience-md-home-";

// A text variable of the request's GraphQL variables, or empty.
std::string textVariable(const httplib::Request& req, const char* name) {
    const auto body = sdk::json::parseOrDiscarded(req.body);
    if (!body.is_object()) return {};
    const auto variables = body.find("variables");
    if (variables == body.end() || !variables->is_object()) return {};
    const auto value = variables->find(name);
    return value != variables->end() && value->is_string() ? value->get<std::string>() : std::string();
}

// The query asks for the components of a page ("cid") in a country, each a full banner with the
// five members of a banner; a query without them, or without either variable, is refused.
std::vector<std::string> fixturesFor(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    if (query.find("components(") == std::string::npos || query.find("banner_full") == std::string::npos) return {};
    for (const char* member : {"action_banner", "type", "action_id", "image", "image_description"}) {
        if (query.find(member) == std::string::npos) return {};
    }
    const auto cid = textVariable(req, "cid");
    const auto country = textVariable(req, "country");
    if (cid.size() <= kPagePrefix.size() || cid.compare(0, kPagePrefix.size(), kPagePrefix) != 0 || country.empty()) return {};
    return fixturesInLanguage(kFixture, kFixtureLanguage, consultantLanguageOfRequest(config, req, country));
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
