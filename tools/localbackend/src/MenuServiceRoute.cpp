// MenuServiceRoute.cpp — the menu service: "/menu-service/menus" (flat menu),
// "/menu-service/groups" (grouped menu) and "/menu-service/profile" (level colour and
// impersonation buttons), from the fixtures under menu/, "{{base}}" standing for this server's
// address (the pages it serves, such as the order front end's). The gateway key is not checked:
// a local run may send an empty one.
#include <httplib.h>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

struct MenuResource {
    std::string_view path;
    std::string_view fixture;
};
constexpr MenuResource kResources[] = {
    {"/menu-service/menus", "menu/menus.json"},
    {"/menu-service/groups", "menu/groups.json"},
    {"/menu-service/profile", "menu/profile.json"},
};

const RouteRegistration registration("menu-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (const auto& resource : kResources) {
        const std::string fixture(resource.fixture);
        server.Get(std::string(resource.path), [config, fixture](const httplib::Request& req, httplib::Response& res) {
            auto document = readFixture(config, fixture);
            if (!document) {
                res.status = 404;
                res.set_content(R"({"message":"No menu fixture."})", "application/json");
                return;
            }
            res.set_content(withOwnAddress(std::move(*document), req.has_header("Host") ? req.get_header_value("Host") : std::string()),
                            "application/json");
        });
    }
});

}  // namespace
}  // namespace LocalBackend
