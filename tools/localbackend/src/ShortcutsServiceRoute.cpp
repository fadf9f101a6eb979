// ShortcutsServiceRoute.cpp — the home shortcuts service: GET "/shortcuts-service/shortcuts"
// answers the fixture shortcuts/<country code>.json when the country has one (titled in its
// language), else shortcuts/shortcuts.json, whatever the flavor and profile.
#include <httplib.h>

#include <cctype>
#include <optional>
#include <string>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("shortcuts-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/shortcuts-service/shortcuts", [config](const httplib::Request& req, httplib::Response& res) {
        // A country with shortcuts of its own (titled in its language) answers those.
        std::optional<std::string> document;
        const auto country = req.get_param_value("country");
        const bool plainCode = country.size() == 2 && std::isupper(static_cast<unsigned char>(country[0])) &&
                               std::isupper(static_cast<unsigned char>(country[1]));
        if (plainCode) document = readFixture(config, "shortcuts/" + country + ".json");
        if (!document) document = readFixture(config, "shortcuts/shortcuts.json");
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
