// RovadaComponentsRoute.cpp — "/graphql-consultants/graphql": the content-management components
// gateway of the selling framework's home banners. It answers the components query with
// rovada/components.json. Every post is recorded, and answers or a required Authorization
// header can be set, under /graphql-consultants/test/ (see RecordingRoute.h).
#include <string>

#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

std::string fixtureFor(const std::string& query) {
    return query.find("components(") != std::string::npos ? "rovada/components.json" : "";
}

const RouteRegistration registration("rovada-components-gateway",
                                     [](httplib::Server& server, const LocalBackendConfig& config) {
                                         installRecordingGraphQLRoute(server, config, "/graphql-consultants/graphql",
                                                                      "/graphql-consultants", fixtureFor);
                                     });

}  // namespace
}  // namespace LocalBackend
