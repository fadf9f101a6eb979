// ShareLinksRoute.cpp — "/rovada-content/graphql": the selling framework's content GraphQL
// operations of sharing and media, answered by the root field the query asks for, from fixtures
// under share/:
//   shareableLink(... type: MD ...)   → share/shareable_link.json
//   shareableLink(... type:CSP ...)   → share/checkout_products.json
//   shareableLink(... type: LS ...)   → share/live_shopping_link.json
//   moldure                            → share/moldures.json
//   createVideoDownloadLink            → share/video_download_link.json
// Anything else gets 400 with a GraphQL error. Every post is recorded, and answers can be queued,
// under /rovada-content/test/ (see RecordingRoute.h).
#include <string>

#include "RecordingRoute.h"

namespace LocalBackend {
namespace {

std::string fixtureFor(const std::string& query) {
    if (query.find("createVideoDownloadLink") != std::string::npos) return "share/video_download_link.json";
    if (query.find("moldure") != std::string::npos) return "share/moldures.json";
    if (query.find("shareableLink") != std::string::npos) {
        if (query.find("type:CSP") != std::string::npos) return "share/checkout_products.json";
        if (query.find("type: LS") != std::string::npos) return "share/live_shopping_link.json";
        return "share/shareable_link.json";
    }
    return {};
}

const RouteRegistration registration("share-content", [](httplib::Server& server, const LocalBackendConfig& config) {
    installRecordingGraphQLRoute(server, config, "/rovada-content/graphql", "/rovada-content", fixtureFor);
});

}  // namespace
}  // namespace LocalBackend
