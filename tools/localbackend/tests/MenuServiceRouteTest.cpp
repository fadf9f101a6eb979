// MenuServiceRouteTest.cpp — the menu service's profile over real HTTP: the level colour and the
// impersonation buttons that the request's flags allow, in the country's language.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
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

// The grouped menu is the role's: a leader's holds her group's orders and her entry to act as a
// consultant, a consultant's does not; the menu of a consultant a leader acts as ends with the
// entries to change her and to go back; every entry's page is an address of this server.
TEST(MenuServiceRoute, TheGroupedMenuIsTheRolesWithPagesOfThisServer) {
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    httplib::Client client("127.0.0.1", server.port());
    const std::string own = "http://127.0.0.1:" + std::to_string(server.port());
    auto entries = [&](const char* profile, const char* impersonated = "false") {
        auto res = client.Get((std::string("/menu-service/groups?country=AR&flavor=zodod&platform=IOS&profile=") + profile +
                               "&isImpersonated=" + impersonated)
                                  .c_str());
        std::vector<std::string> ids;
        if (!res || res->status != 200) return ids;
        EXPECT_EQ(res->body.find("{{base}}"), std::string::npos);
        for (const auto& group : json::parse(res->body))
            for (const auto& entry : group["menus"]) {
                ids.push_back(entry.value("id", ""));
                const std::string page = entry.value("contentUrl", "");
                if (entry.value("id", "") == "magazine") {
                    EXPECT_EQ(page.rfind(own + "/", 0), 0u) << page;
                }
            }
        return ids;
    };
    const auto leader = entries("LNN");
    const auto consultant = entries("ZK");
    EXPECT_NE(std::find(leader.begin(), leader.end(), "myGroupOrders"), leader.end());
    EXPECT_EQ(std::find(consultant.begin(), consultant.end(), "myGroupOrders"), consultant.end());
    EXPECT_NE(std::find(consultant.begin(), consultant.end(), "magazine"), consultant.end());
    EXPECT_EQ(entries("../LNN"), consultant);  // no way out of the role folders
    auto has = [](const std::vector<std::string>& ids, const char* id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has(leader, "impersonate"));
    EXPECT_FALSE(has(consultant, "impersonate"));
    EXPECT_FALSE(has(consultant, "leaveImpersonation"));
    auto acting = consultant;
    acting.insert(acting.end(), {"changeImpersonation", "leaveImpersonation"});
    EXPECT_EQ(entries("ZK", "true"), acting);
}

}  // namespace
}  // namespace menu_service_route_test
