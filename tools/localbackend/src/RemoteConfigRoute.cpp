// RemoteConfigRoute.cpp — "/remote-config/v1/config": the remote-configuration document from
// the fixture remoteconfig/config.json, read anew on every request; "{{base}}" in it stands for the
// back end's own address (the web cart page it serves).
#include <httplib.h>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kRemoteConfigPath = "/remote-config/v1/config";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";

const RouteRegistration registration("remote-config", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kRemoteConfigPath), [config](const httplib::Request& req, httplib::Response& res) {
        auto document = readFixture(config, kRemoteConfigFixture);
        if (!document) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        res.set_content(withOwnAddress(*document, req.get_header_value("Host")), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
