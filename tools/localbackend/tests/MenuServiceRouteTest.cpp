// MenuServiceRouteTest.cpp — the menu service's profile over real HTTP: the level colour and the
// impersonation buttons that the request's flags allow, in the country's language.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalBackend.h"

namespace menu_service_route_test {
namespace {

using nlohmann::json;

TEST(MenuServiceRoute, TheProfileOffersOnlyTheButtonsTheUserMayUse) {
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    httplib::Client client("127.0.0.1", server.port());
    struct Case {
        const char* name;
        const char* query;
        std::vector<std::string> ids;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"a consultant", "country=AR&flavor=zodod&profile=ZK&canImpersonate=false&isImpersonated=false&level=", {}, {}},
        {"a leader", "country=AR&flavor=zodod&profile=LIDER&canImpersonate=true&isImpersonated=false&level=oro",
         {"impersonate"}, {"Acceder como consultora"}},
        {"a leader acting as a consultant", "country=AR&flavor=zodod&profile=ZK&canImpersonate=false&isImpersonated=true",
         {"changeImpersonation", "leaveImpersonation"}, {"Cambiar de consultora", "Volver a mi perfil"}},
        {"a leader of Malaysia", "country=MY&flavor=zodod&profile=LIDER&canImpersonate=true&isImpersonated=false",
         {"impersonate"}, {"Access as a consultant"}},
        {"no flags at all", "country=BR", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = client.Get((std::string("/menu-service/profile?") + c.query).c_str());
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        const auto body = json::parse(res->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << res->body;
        EXPECT_EQ(body["level"]["color"], "#7F28C4");
        ASSERT_TRUE(body["menus"].is_array());
        std::vector<std::string> ids, labels;
        for (const auto& button : body["menus"]) {
            ids.push_back(button.value("id", ""));
            labels.push_back(button.value("label", ""));
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(labels, c.labels);
    }
}

}  // namespace
}  // namespace menu_service_route_test
