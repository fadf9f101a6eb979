// ConversionGatewayRoute.cpp — "/consultants-conversion-backend/graphql": the conversion back
// end's GraphQL gateway of the magazine framework. Its operations are anonymous, so the answer
// is chosen by the root fields the query asks for, from fixtures under duridi/:
//   magazinesByBrand(...)  → duridi/home_branded.json
//   magazines(...)         → duridi/home_standard.json
//   content(...)           → rovada/home_content.json (the selling framework's home)
//   shop(...)              → duridi/settings.json
//   shareableLink(...)     → duridi/shareable_link.json
//   specialMagazine(...)   → duridi/special_magazine.json
// The magazines and the selling home are in the consultant's language, as the keyboard's content
// is: the language of the request's "country" header (AR: duridi/es/home_standard.json, MY:
// duridi/en/home_standard.json and rovada/en/home_content.json), else that of the consultant its "userId" header names, and the
// Portuguese of duridi/ and rovada/ themselves otherwise.
// "{{base}}" in a fixture stands for this server's own address (the covers it serves under
// /duridi/covers/). Anything else gets 400 with a GraphQL error. Every post is recorded, and
// answers can be queued, under /consultants-conversion-backend/test/ (see RecordingRoute.h).
#include <httplib.h>

#include <string>
#include <vector>

#include "ConsultantLanguage.h"
#include "RecordingRoute.h"

namespace LocalBackend {
namespace zv_conversion_gateway_route {
namespace {

// The magazines and the selling home are written in Portuguese, the frameworks' own language,
// with their translations beside them (duridi/es/, rovada/en/, ...).
constexpr std::string_view kFixtureLanguage = "pt";

std::string fixtureFor(const std::string& query) {
    if (query.find("magazinesByBrand(") != std::string::npos) return "duridi/home_branded.json";
    if (query.find("magazines(") != std::string::npos) return "duridi/home_standard.json";
    // The selling home asks for its sections beside its texts and shareable link in one query.
    if (query.find(" content(") != std::string::npos) return "rovada/home_content.json";
    if (query.find("shop(") != std::string::npos) return "duridi/settings.json";
    if (query.find("shareableLink(") != std::string::npos) return "duridi/shareable_link.json";
    if (query.find("specialMagazine(") != std::string::npos) return "duridi/special_magazine.json";
    return {};
}

bool speaksTheConsultantsLanguage(const std::string& fixture) {
    return fixture == "duridi/home_branded.json" || fixture == "duridi/home_standard.json" ||
           fixture == "duridi/special_magazine.json" || fixture == "rovada/home_content.json";
}

std::vector<std::string> fixturesFor(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    const auto fixture = fixtureFor(query);
    if (fixture.empty()) return {};
    if (!speaksTheConsultantsLanguage(fixture)) return {fixture};
    return fixturesInLanguage(fixture, kFixtureLanguage, consultantLanguageOfRequest(config, req));
}

const RouteRegistration registration("conversion-gateway", [](httplib::Server& server, const LocalBackendConfig& config) {
    installRecordingGraphQLRoute(server, config, "/consultants-conversion-backend/graphql",
                                 "/consultants-conversion-backend",
                                 [config](const std::string& query, const httplib::Request& req) {
                                     return fixturesFor(config, query, req);
                                 });
});

}  // namespace
}  // namespace zv_conversion_gateway_route
}  // namespace LocalBackend
