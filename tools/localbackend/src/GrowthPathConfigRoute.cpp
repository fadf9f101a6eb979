// GrowthPathConfigRoute.cpp — "/remote-config/v1/growth-path": the remote-configuration document
// of the fixture remoteconfig/config.json with the development framework's growth path switched
// off for Argentina, so that a launch pointed here opens the application's own growth path.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kGrowthPathConfigPath = "/remote-config/v1/growth-path";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";
constexpr std::string_view kGrowthPathSwitch = R"({"AR":false,"default":false})";

const RouteRegistration registration("growth-path-config", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kGrowthPathConfigPath), [config](const httplib::Request&, httplib::Response& res) {
        const auto text = readFixture(config, kRemoteConfigFixture);
        auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        document["entries"]["app_new_growth_path"] = std::string(kGrowthPathSwitch);
        res.set_content(document.dump(), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
