// MenuServiceTest.cpp — the flat and grouped menu requests over the real URL session against
// servers on 127.0.0.1.
#include <VizMenu/VizMenuRepository.h>

#include <gtest/gtest.h>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "VizGroupedMenuRepository.h"

namespace menu_service_test {

using namespace VizMenu;
using sdk::test::CannedResponse;

namespace {

// One complete entry that the replies below splice into their JSON, so each test only writes the
// envelope around it.
constexpr const char* kEntry =
    R"({"id":"orders","label":"Pedidos","iconId":"outlined-action-request","isNew":false,"disabled":false,)"
    R"("tagAnalytics":"t","contentUrl":"","type":"default","params":{},"subItems":[]})";

// Several values change on their way into the query: the code "cn" is sent as CN, the brand maelis
// as flavor=zodod and Colombia as CO.
VizMenuUserInfo user() {
    VizMenuUserInfo u;
    u.code = "cn";
    u.flavor = Brand::maelis;
    u.country = VizCommon::Country::colombia;
    u.isBlocked = false;
    u.hasDigitalSpace = true;
    u.isImpersonated = false;
    u.appVersion = "2.1.0-b";
    return u;
}

class MenuServiceTest : public ::testing::Test {
protected:
    // The server is a member, so it exists before SetUp() asks for its address. The configuration
    // is shared by the process, so TearDown() puts the production one back.
    void SetUp() override { VizMenuConfig::shared().configure(Environment::mock(server.baseURL(), "menu-key")); }
    void TearDown() override { VizMenuConfig::shared().configure(Environment::prd()); }

    // Turns the callback into a return value by running the main queue until it has come. The
    // result is empty if the wait ends without an answer, so callers check it first. R cannot be
    // deduced, so both types are spelled out.
    template <class Repo, class R>
    std::optional<R> load(Repo& repository, const VizMenuUserInfo& u) {
        std::optional<R> out;
        repository.loadItems(u, [&](R r) { out.emplace(std::move(r)); });
        sdk::test::runMainQueueUntil([&] { return out.has_value(); });
        return out;
    }
    std::shared_ptr<MenuProvider> provider =
        std::make_shared<MenuProvider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0, std::nullopt);
    // Reports the network as reachable for the life of the fixture, so the outcome does not depend
    // on the connection of the machine that runs the tests.
    sdk::ScopedReachabilityOverride online{true};
    sdk::test::LocalServer server;
};

}  // namespace

TEST_F(MenuServiceTest, SendsTheEightParametersInDescendingOrderWithTheKey) {
    server.route("GET", "/menu-service/menus", CannedResponse::json(std::string(R"({"menu":[)") + kEntry + "]}"));
    VizMenuRepository repository(provider);
    auto result = load<VizMenuRepository, MenuItemsResult>(repository, user());
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(result->value().size(), 1u);
    EXPECT_EQ(result->value()[0].label, "Pedidos");
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->query, "profile=CN&platform=IOS&isImpersonated=false&isBlocked=false&hasDigitalSpace=true&flavor=zodod"
                           "&country=CO&appVersion=2.1.0-b");
    EXPECT_EQ(sent->header("x-api-key"), "menu-key");
    EXPECT_TRUE(sent->body.empty());
}

TEST_F(MenuServiceTest, GroupsComeInTheirOrderAndBadRepliesAreFailures) {
    // The groups are sent as b, a, so sorting them by id would show. This reply is a bare array,
    // while the flat menu wraps its entries in "menu".
    server.route("GET", "/menu-service/groups",
                 CannedResponse::json(std::string(R"([{"id":"b","label":"B","menus":[]},{"id":"a","label":"A","menus":[)") + kEntry + "]}]"));
    VizGroupedMenuRepository grouped(provider);
    auto groups = load<VizGroupedMenuRepository, MenuGroupsResult>(grouped, user());
    ASSERT_TRUE(groups && groups->isSuccess());
    ASSERT_EQ(groups->value().size(), 2u);
    EXPECT_EQ(groups->value()[0].id, "b");
    // A group without entries is kept here; dropping empty groups is the view model's work.
    EXPECT_TRUE(groups->value()[0].menus.empty());

    // A reply from the server and the kind of error that it has to become.
    struct Case {
        const char* name;
        CannedResponse answer;
        VizNetwork::VizNetworkError::Case expected;
    };
    // One entry of an unknown type fails the whole reply instead of being skipped, and a 200
    // without a body is an error as well.
    const Case cases[] = {
        {"unknown type", CannedResponse::json(R"({"menu":[{"id":"x","type":"web"}]})"), VizNetwork::VizNetworkError::Case::decodableMapping},
        {"server error", CannedResponse::json("{}", 503), VizNetwork::VizNetworkError::Case::errorResponse},
        {"no body", CannedResponse::empty(200), VizNetwork::VizNetworkError::Case::responseNoData},
    };
    VizMenuRepository flat(provider);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path gets a new answer on each turn, while the repository stays the same.
        server.route("GET", "/menu-service/menus", c.answer);
        auto result = load<VizMenuRepository, MenuItemsResult>(flat, user());
        ASSERT_TRUE(result && result->isFailure());
        EXPECT_EQ(result->error().kind(), c.expected);
    }
}

TEST_F(MenuServiceTest, AnAddressThatIsNotAURLFailsAtOnceWithoutARequest) {
    // Replaces the server's address that SetUp() configured; TearDown() resets this one too.
    VizMenuConfig::shared().configure(Environment::mock("http://[nope", ""));
    VizMenuRepository repository(provider);
    std::optional<MenuItemsResult> out;
    // The queue is not run here, so the check below passes only if the callback comes before
    // loadItems() returns.
    repository.loadItems(user(), [&](MenuItemsResult r) { out.emplace(std::move(r)); });
    ASSERT_TRUE(out && out->isFailure());
    EXPECT_EQ(out->error().kind(), VizNetwork::VizNetworkError::Case::urlComponents);
    EXPECT_EQ(out->error().errorDescription(), "Could not create request from URL.");
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MenuServiceTest, OverlappingLoadsEachGetTheirOwnAnswer) {
    // The answer depends on who asks: the code "a" arrives as "A" and gets one entry, while "CN"
    // gets an empty menu.
    server.route("GET", "/menu-service/menus", [](const sdk::test::RecordedRequest& r) {
        return CannedResponse::json(r.queryValue("profile") == "A" ? std::string(R"({"menu":[)") + kEntry + "]}" : R"({"menu":[]})");
    });
    VizMenuRepository repository(provider);
    auto a = user();
    a.code = "a";
    std::vector<std::size_t> sizes;
    repository.loadItems(a, [&](MenuItemsResult r) { sizes.push_back(r.value().size()); });
    repository.loadItems(user(), [&](MenuItemsResult r) { sizes.push_back(r.value().size()); });
    sdk::test::runMainQueueUntil([&] { return sizes.size() == 2; });
    // The two answers may come in either order, so the sizes are sorted before they are compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 1}));
}

// Does not use the fixture, so it sets up the reachability and the configuration itself.
TEST(MenuServiceLocalBackend, TheBundledBackEndServesBothMenus) {
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    // Only after start() has succeeded, since the address is that of the running back end.
    VizMenuConfig::shared().configure(Environment::mock(backend.baseURL(), ""));
    auto provider = std::make_shared<MenuProvider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0, std::nullopt);
    VizMenuRepository flat(provider);
    VizGroupedMenuRepository grouped(provider);
    std::optional<MenuItemsResult> items;
    std::optional<MenuGroupsResult> groups;
    flat.loadItems(user(), [&](MenuItemsResult r) { items.emplace(std::move(r)); });
    grouped.loadItems(user(), [&](MenuGroupsResult r) { groups.emplace(std::move(r)); });
    sdk::test::runMainQueueUntil([&] { return items && groups; });
    // Reset before the assertions: a failed ASSERT leaves the test at once, and later tests would
    // be left with this back end's address.
    VizMenuConfig::shared().configure(Environment::prd());
    ASSERT_TRUE(items->isSuccess());
    ASSERT_TRUE(groups->isSuccess());
    // The flat menu: new order, orders, indicators and the magazine, the entries of the home's shortcuts.
    EXPECT_EQ(items->value().size(), 4u);
    EXPECT_EQ(groups->value().size(), 2u);
}

}  // namespace menu_service_test
