// ConversionGatewayRoute.cpp — "/consultants-conversion-backend/graphql": the conversion back
// end's GraphQL gateway of the magazine framework. Its operations are anonymous, so the answer
// is chosen by the root fields the query asks for, from fixtures under duridi/:
//   magazinesByBrand(...)  → duridi/home_branded.json
//   magazines(...)         → duridi/home_standard.json
//   content(...)           → rovada/home_content.json (the selling framework's home)
//   shop(...)              → duridi/settings.json
//   shareableLink(...)     → duridi/shareable_link.json
//   specialMagazine(...)   → duridi/special_magazine.json
// "{{base}}" in a fixture stands for this server's own address. Anything else gets 400 with a
// GraphQL error. Every post is recorded, and answers can be queued, under
// /consultants-conversion-backend/test/ (see RecordingRoute.h).
#include <string>

#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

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

const RouteRegistration registration("conversion-gateway", [](httplib::Server& server, const LocalBackendConfig& config) {
    installRecordingGraphQLRoute(server, config, "/consultants-conversion-backend/graphql",
                                 "/consultants-conversion-backend", fixtureFor);
});

}  // namespace
}  // namespace LocalBackend
