// SideMenuConfigRoute.cpp — "/remote-config/v1/side-menu": the remote-configuration document of
// the fixture remoteconfig/config.json with the side menu switched on for Argentina's
// consultants and leaders, so that a launch pointed here shows the grouped side menu.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kSideMenuConfigPath = "/remote-config/v1/side-menu";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";
constexpr std::string_view kSideMenuSwitch = R"({"AR":["ZK","LIDER"]})";

const RouteRegistration registration("side-menu-config", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kSideMenuConfigPath), [config](const httplib::Request&, httplib::Response& res) {
        const auto text = readFixture(config, kRemoteConfigFixture);
        auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        document["entries"]["app_new_menu_zorudede"] = std::string(kSideMenuSwitch);
        res.set_content(document.dump(), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
