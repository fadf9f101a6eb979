// MenuServiceRoute.cpp — the menu service: "/menu-service/menus" (flat menu),
// "/menu-service/groups" (grouped menu) and "/menu-service/profile" (level colour and
// impersonation buttons), from the fixtures under menu/, "{{base}}" standing for this server's
// address (the pages its entries open, such as the order front end's). The gateway key is not
// checked: a local run may send an empty one. The profile's buttons are those the request's
// flags allow: acting as a consultant for a user who may ("canImpersonate"), changing the
// consultant and going back to her own profile while she acts as one ("isImpersonated"), none for
// anyone else, in the language of the request's "country" (English in MY, Portuguese in BR,
// Spanish elsewhere). The menus are the role's: those of menu/profiles/<profile>/ for the
// request's "profile" when it has its own (a leader's group orders and her entry to act as a
// consultant), else everyone's; while a leader acts as a consultant ("isImpersonated") the
// grouped menu ends with the groups of menu/impersonated/ (changing the consultant, going back).
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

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

constexpr std::string_view kProfilePath = "/menu-service/profile";

// The profile answer for the request: the fixture's level and the buttons its flags allow.
std::optional<std::string> profileAnswer(const std::string& fixture, const httplib::Request& req) {
    const auto document = nlohmann::json::parse(fixture, nullptr, false);
    if (!document.is_object() || !document.contains("buttons") || !document["buttons"].is_object()) return fixture;
    const std::string country = req.get_param_value("country");
    const char* language = country == "MY" ? "en" : country == "BR" ? "pt" : "es";
    const auto& labels = document["buttons"].value(language, nlohmann::json::object());
    std::vector<const char*> shown;
    if (req.get_param_value("isImpersonated") == "true") shown = {"changeImpersonation", "leaveImpersonation"};
    else if (req.get_param_value("canImpersonate") == "true") shown = {"impersonate"};
    auto menus = nlohmann::json::array();
    for (const char* id : shown)
        menus.push_back({{"id", id}, {"label", labels.is_object() ? labels.value(id, std::string()) : std::string()}});
    return nlohmann::json{{"level", document.value("level", nlohmann::json::object())}, {"menus", menus}}.dump();
}

constexpr std::string_view kGroupsPath = "/menu-service/groups";

// The grouped menu with the impersonated session's groups after the role's.
std::string withImpersonatedGroups(std::string document, const LocalBackendConfig& config) {
    auto groups = nlohmann::json::parse(document, nullptr, false);
    const auto extra = readFixture(config, "menu/impersonated/groups.json");
    const auto added = extra ? nlohmann::json::parse(*extra, nullptr, false) : nlohmann::json();
    if (!groups.is_array() || !added.is_array()) return document;
    for (const auto& group : added) groups.push_back(group);
    return groups.dump();
}

const RouteRegistration registration("menu-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (const auto& resource : kResources) {
        const std::string fixture(resource.fixture);
        const bool profile = resource.path == kProfilePath;
        const bool groups = resource.path == kGroupsPath;
        server.Get(std::string(resource.path), [config, fixture, profile, groups](const httplib::Request& req, httplib::Response& res) {
            // A role's own menu first (menu/profiles/<ROLE>/), then everyone's.
            std::optional<std::string> document;
            if (const auto role = req.get_param_value("profile"); !profile && isSafeFixtureName(role))
                document = readFixture(config, "menu/profiles/" + role + fixture.substr(fixture.rfind('/')));
            if (!document) document = readFixture(config, fixture);
            if (document && profile) document = profileAnswer(*document, req);
            if (document && groups && req.get_param_value("isImpersonated") == "true")
                document = withImpersonatedGroups(std::move(*document), config);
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
