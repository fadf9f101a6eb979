// CheckoutConfigRoute.cpp — "/remote-config/v1/checkout": the remote-configuration document of
// the fixture remoteconfig/config.json with the hosted checkout of a bill ("app_sorvex_payment")
// switched on, so that a launch pointed here pays Argentina's bills on the checkout page.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kCheckoutConfigPath = "/remote-config/v1/checkout";
constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";

const RouteRegistration registration("checkout-config", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kCheckoutConfigPath), [config](const httplib::Request&, httplib::Response& res) {
        const auto text = readFixture(config, kRemoteConfigFixture);
        auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
            res.status = 404;
            res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
            return;
        }
        document["entries"]["app_sorvex_payment"] = "true";
        res.set_content(document.dump(), "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
