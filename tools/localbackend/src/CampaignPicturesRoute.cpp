// CampaignPicturesRoute.cpp — the pictures of the campaigns' goals, which the "GetCampaigns"
// answer links to, served as PNG files from campaigns/ under the fixtures.
//
//   GET /campaigns/images/<name>.png   → the file campaigns/<name>.png, as "image/png"; 404 otherwise
#include "FixturePictures.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("campaign-pictures", [](httplib::Server& server, const LocalBackendConfig& config) {
    servePictures(server, config, "/campaigns/images/", "campaigns");
});

}  // namespace
}  // namespace LocalBackend
