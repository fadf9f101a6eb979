// RemunerationConfigRoute.cpp — "/remote-config/v1/remuneration": the remote-configuration
// document of the fixture remoteconfig/config.json with the remuneration calculation in force and
// four remuneration indicators, so that a launch pointed here shows the calculator card's
// columns of that mode.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kRemunerationConfigPath = "/remote-config/v1/remuneration";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";
constexpr std::string_view kRemunerationIndicators =
    R"([{"name":"Activas","code":1},{"name":"Facturación","code":2},{"name":"Retención","code":3},{"name":"Nuevas","code":4}])";

const RouteRegistration registration("remuneration-config", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kRemunerationConfigPath), [config](const httplib::Request&, httplib::Response& res) {
        const auto text = readFixture(config, kRemoteConfigFixture);
        auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        document["entries"]["remuneration_calculation"] = "true";
        document["entries"]["indicators_remuneration"] = std::string(kRemunerationIndicators);
        res.set_content(document.dump(), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
