// BankLogosRoute.cpp — the logos of the banks that take a consultant's pay reference, which the
// "GetRpp" answer links to, served as PNG files from rpp/ under the fixtures.
//
//   GET /rpp/logos/<name>.png   → the file rpp/<name>.png, as "image/png"; 404 otherwise
#include "FixturePictures.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("rpp-logos", [](httplib::Server& server, const LocalBackendConfig& config) {
    servePictures(server, config, "/rpp/logos/", "rpp");
});

}  // namespace
}  // namespace LocalBackend
