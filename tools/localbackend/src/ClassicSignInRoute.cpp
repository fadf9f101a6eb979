// ClassicSignInRoute.cpp — "/remote-config/v1/classic-login": the remote-configuration document
// of the fixture remoteconfig/config.json with the login module switched off, so that a launch
// pointed here signs in on the classic screens.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kClassicConfigPath = "/remote-config/v1/classic-login";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";

const RouteRegistration registration("classic-sign-in", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kClassicConfigPath), [config](const httplib::Request&, httplib::Response& res) {
        const auto text = readFixture(config, kRemoteConfigFixture);
        auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        document["entries"]["app_enable_login_module"] = "false";
        res.set_content(document.dump(), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
