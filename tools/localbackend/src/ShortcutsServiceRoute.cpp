// ShortcutsServiceRoute.cpp — the home shortcuts service: GET "/shortcuts-service/shortcuts"
// answers the fixture shortcuts/shortcuts.json, whatever the country, flavor and profile.
#include <httplib.h>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("shortcuts-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/shortcuts-service/shortcuts", [config](const httplib::Request&, httplib::Response& res) {
        auto document = readFixture(config, "shortcuts/shortcuts.json");
        if (!document) {
            res.status = 404;
            res.set_content(R"({"message":"No shortcuts fixture."})", "application/json");
            return;
        }
        res.set_content(*document, "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
