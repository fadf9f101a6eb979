// GraphQLMenuNotificationsTest.cpp — the versions, inbox and menu clients and the menu cache.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLVersionsClient.h"

#include "FixtureDays.h"

#include <algorithm>
#include <optional>

namespace Zadovov::test::graphql_menu_notifications_test {
namespace {

using nlohmann::json;
using Items = std::vector<ZVMenuItemResponse>;

// What the menu area's builder keeps of a fetched menu, reduced to what these tests read: the
// country and each entry's id and title.
ZVStoredMenu keptForm(const ZVMenu& menu) {
    // The stored form holds the country as its raw text, not as the enum; the item list starts
    // empty and is filled below.
    ZVStoredMenu kept{std::string(VizCommon::country::rawValue(menu.countryType)), {}};
    for (const auto& entry : menu.menuItems) {
        ZVStoredMenuItem item;
        item.id = entry.id;
        item.title = entry.title;
        // The two forms name this differently: a fetched entry's profile codes are the kept item's
        // roles.
        item.roles = entry.profileCodes;
        kept.menuItems.push_back(std::move(item));
    }
    return kept;
}

// The ids of a kept menu's items, and of a fetched menu's, sorted: the store keeps no order.
std::vector<std::string> keptIds(const ZVStoredMenu& menu) {
    std::vector<std::string> ids;
    // A kept item's id is optional. One without an id counts as "" instead of being dropped, so
    // the sorted lists still differ when the number of items differs.
    for (const auto& item : menu.menuItems) ids.push_back(item.id.value_or(""));
    std::sort(ids.begin(), ids.end());
    return ids;
}
// Goes through keptForm so that both sides of a comparison have passed the same reduction; any
// difference left lies in the ids alone.
std::vector<std::string> fetchedIds(const ZVMenu& menu) { return keptIds(keptForm(menu)); }

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GraphQLMenuNotificationsTest : public GraphQLClientTest {};

// Both parameters are json, not a number and a vector, so that a test can send text, malformed
// text or null in either place. The outer "notifications" is the query's field, the inner one the
// list within it.
json inbox(json unread, json notifications) {
    return {{"notifications", {{"__typename", "NotificationList"}, {"unreadNotificationsNum", unread}, {"notifications", notifications}}}};
}

TEST_F(GraphQLMenuNotificationsTest, VersionsAnswerOnceAndFromTheCache) {
    GraphQLVersionsClient client(shared());
    // await hands the lambda a completion to pass on and returns the result that completion
    // receives, so each call reads as if it were synchronous.
    auto first = await<ZVVersionsRecord>([&](auto done) { client.fetchVersions(done); });
    EXPECT_EQ(*first.successValue(), (ZVVersionsRecord{"3.0.0", "3.2.0"}));
    await<ZVVersionsRecord>([&](auto done) { client.fetchVersions(done); });
    // The second fetch succeeded or failed without reaching the gateway, so the number of recorded
    // requests stays at one.
    EXPECT_EQ(gateway.requests("GetVersion").size(), 1u);

    GraphQLVersionsClient other(shared());
    shared()->setDefaultHeader("x", "flavor");  // a new cache
    gateway.answer("GetVersion", errorsOnlyAnswer());
    // The text is made of the stored country and a message key. No country is stored in this test,
    // hence "none".
    EXPECT_EQ(*await<ZVVersionsRecord>([&](auto done) { other.fetchVersions(done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetVersion", serverErrorAnswer());
    // The header takes another value, so this request too starts from a new cache and has to ask
    // the gateway.
    shared()->setDefaultHeader("y", "flavor");
    EXPECT_FALSE(await<ZVVersionsRecord>([&](auto done) { other.fetchVersions(done); }).isSuccess());
    // Two fetches have failed by now but one report exists: the answer holding errors alone is not
    // logged, the server error is.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].userInfo, (json{{"Platform", "IOS"}}));
}

TEST_F(GraphQLMenuNotificationsTest, TheInboxPageReadsItsCountAndOnlyRealNotifications) {
    GraphQLNotificationsClient client(shared());
    ZVNotificationRequestFilter filter;
    // The filter's names are not all the query's: userCode is sent as userId, while page and
    // pageSize keep their names, as the variables checked below show.
    filter.customProperties = {{"userCode", sdk::PropertyValue("1001")}, {"page", sdk::PropertyValue(2)}, {"pageSize", sdk::PropertyValue(20)}};
    auto page = await<ZVNotificationsPage>([&](auto done) { client.fetchNotifications(filter, done); });
    ASSERT_TRUE(page.isSuccess());
    // The page is a pair: first is the unread count, second the notifications.
    EXPECT_EQ(page.successValue()->first, 2);
    ASSERT_EQ(page.successValue()->second.size(), 2u);
    const auto& n = page.successValue()->second[0];
    EXPECT_EQ(n.body, "Tu pedido fue facturado");
    EXPECT_EQ(n.type, ZVNotificationType::unknown);  // "status" is no type of the inbox
    // Sent yesterday at 10:13 UTC, as the sample is served today.
    EXPECT_EQ(n.date.timeIntervalSince1970, std::stod(LocalBackend::servedDay("{{today-1T10:13|%s}}")));
    // Two notifications of one page must not share a key.
    EXPECT_NE(n.key, page.successValue()->second[1].key);
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "1001"}, {"page", 2}, {"pageSize", 20}}));

    struct Case {
        const char* name;
        json unread;
        json notifications;
        int64_t count;
        std::size_t size;
    };
    const json one = json::array({{{"__typename", "Notifications"}, {"body", "b"}, {"data", nullptr},
                                   {"didUserRead", true}, {"timestamp", 5.0}}});
    // The count arrives as text and is read whole or not at all: "+12" gives 12, but "12a" gives
    // 0, not 12. The count and the list are read independently, so a null list with "3" still
    // gives a count of 3 and no notifications.
    const Case cases[] = {{"twelve", "12", one, 12, 1},        {"signed twelve", "+12", one, 12, 1},
                          {"text after digits", "12a", one, 0, 1},
                          {"empty count", "", one, 0, 1},      {"null list", "3", nullptr, 3, 0},
                          {"empty list", "0", json::array(), 0, 0}};
    // Raised before each request, so the six cases ask for pages 11 to 16. Different variables
    // keep a case from being answered with an earlier case's cached page.
    int64_t pageNumber = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.answer("GetNotifications", dataAnswer(inbox(c.unread, c.notifications)));
        ZVNotificationRequestFilter f;
        f.customProperties = {{"page", sdk::PropertyValue(++pageNumber)}};
        auto r = await<ZVNotificationsPage>([&](auto done) { client.fetchNotifications(f, done); });
        ASSERT_TRUE(r.isSuccess());
        EXPECT_EQ(r.successValue()->first, c.count);
        EXPECT_EQ(r.successValue()->second.size(), c.size);  // never a notification of 1970
    }
    // A filter without a userCode still sends userId, as empty text, whereas an absent pageSize is
    // left out. The page is 16, the last one the loop asked for.
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"userId", ""}, {"page", pageNumber}}));

    // Here the whole field is null, not just the list inside it. That is a failure with the
    // no-data text, unlike the "null list" case above, which succeeds.
    gateway.answer("GetNotifications", dataAnswer({{"notifications", nullptr}}));
    ZVNotificationRequestFilter empty;
    EXPECT_EQ(*await<ZVNotificationsPage>([&](auto done) { client.fetchNotifications(empty, done); }).errorMessage(),
              "none|error_generic");
    gateway.answer("GetNotifications", serverErrorAnswer());
    // Changes the variables, so this request differs from the one just made with the empty filter.
    empty.customProperties["pageSize"] = sdk::PropertyValue(1);
    EXPECT_FALSE(await<ZVNotificationsPage>([&](auto done) { client.fetchNotifications(empty, done); }).isSuccess());
    // The null answer before this one left no report, so the single entry belongs to the server
    // error.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].domain, "GraphQL-Notifications");
    // The key is compared letter by letter, so the client and this check have to keep the same
    // spelling.
    EXPECT_TRUE(reports()[0].userInfo.contains("menssage"));
}

TEST_F(GraphQLMenuNotificationsTest, MarkingAsReadSendsTheMutationAndLogsAFailure) {
    GraphQLNotificationsClient client(shared());
    client.readNotifications("1001");
    // readNotifications takes no completion, so there is nothing to await; the test runs the main
    // queue until the gateway has recorded the request.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !gateway.requests("ReadNotifications").empty(); }));
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "1001"}, {"didUserRead", true}}));
    gateway.answer("ReadNotifications", serverErrorAnswer());
    client.readNotifications("1001");
    // The first call has already left a ReadNotifications request behind, so waiting for one would
    // end at once. The report is what tells that the second call has failed.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !reports().empty(); }));
    EXPECT_EQ(reports()[0].domain, "GraphQL-EditNotifications");
}

TEST_F(GraphQLMenuNotificationsTest, MenuEntriesTakeTheirOrderFromTheFirstEqualId) {
    GraphQLMenuClient client(shared());
    auto result = await<Items>([&](auto done) { client.fetchMenu("1", "App", done); });
    ASSERT_TRUE(result.isSuccess());
    // The fixture's entries, in its order, the sign-out entry last.
    std::vector<std::string> ids;
    for (const auto& entry : *result.successValue()) ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1001", "1002", "posteos", "magazineDigital", "caminoCrecimiento", "wellness",
                                             "profile", "newOrder", "orders", "metrics", "calendar", "assistance", "recycling",
                                             "trainings", "logout"}));
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(result.successValue()->size(), 15u);
    // Orders count from zero, so the second entry has 1; an entry's screens are numbered the same
    // way among themselves.
    EXPECT_EQ((*result.successValue())[1].order, 1);
    EXPECT_EQ((*result.successValue())[1].screens[1].order, 1);
    EXPECT_EQ((*result.successValue())[1].screens[1].profileCodes, std::vector<std::string>{"Todos"});
    EXPECT_EQ(gateway.last()->variables, (json{{"profile", "1"}, {"platform", "App"}}));

    // A null id leaves the key out of the entry altogether, which stands for a menu entry that has
    // no id.
    auto item = [](json id) {
        json e{{"__typename", "Menu"}, {"title", "t"}, {"pageId", "p"}, {"url", nullptr}, {"subMenu", nullptr}};
        if (!id.is_null()) e["id"] = id;
        return e;
    };
    // An entry's order is the position of the first entry with an equal id. The ids a, b, c, none,
    // b, null entry give 0, 1, 2, 3, 1, 3: the second b goes back to 1, and the null entry, read
    // as id "", matches the one without an id at 3.
    gateway.answer("GetMenu", dataAnswer({{"menu", {item("a"), item("b"), item("c"), item(nullptr), item("b"), nullptr}}}));
    auto shared_ids = await<Items>([&](auto done) { client.fetchMenu("2", "App", done); });
    ASSERT_TRUE(shared_ids.isSuccess());
    const auto& items = *shared_ids.successValue();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[1].order, 1);
    EXPECT_EQ(items[4].order, 1);
    EXPECT_EQ(items[3].id, "");
    EXPECT_EQ(items[3].order, 3);
    EXPECT_EQ(items[5].order, 3);  // a null entry has no id either
    // A null subMenu gives an empty list of screens, not a failure.
    EXPECT_TRUE(items[0].screens.empty());

    gateway.answer("GetMenu", errorsOnlyAnswer());
    // Each fetch in this test uses a profile of its own, "1" to "4", so none can be answered from
    // an earlier one's cached menu.
    EXPECT_EQ(*await<Items>([&](auto done) { client.fetchMenu("3", "App", done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetMenu", serverErrorAnswer());
    EXPECT_FALSE(await<Items>([&](auto done) { client.fetchMenu("4", "App", done); }).isSuccess());
    // Unlike the inbox client, the menu client leaves no report, not even for the server error.
    EXPECT_TRUE(reports().empty());
}

// The service the repository asks, answering through the real menu client.
class ClientMenuService final : public ZVMenuService {
public:
    ClientMenuService(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client, std::string profile)
        : client_(std::move(client)), profile_(std::move(profile)) {}
    // The interface passes no profile, so the one given at construction is used. The completion is
    // handed on untouched, so the repository sees the menu client's own result.
    void fetchMenu(std::function<void(Result<Items>)> completion) override {
        client_.fetchMenu(profile_, "App", std::move(completion));
    }

private:
    GraphQLMenuClient client_;
    std::string profile_;
};

TEST_F(GraphQLMenuNotificationsTest, ARepositoryWithoutAServiceStillAnswersOnceWithTheFetchFailure) {
    GraphQLMenuRepository repository(nullptr, nullptr, keptForm);
    // A counter instead of a flag, so that a second answer would fail the test as well as a
    // missing one.
    int calls = 0;
    std::optional<std::string> message;
    repository.getMenu([&](Result<ZVMenu> result) {
        ++calls;
        if (result.errorMessage()) message = *result.errorMessage();
    });
    // No queue is run between the call and this check, so without a service the completion has to
    // be called before getMenu returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(message, GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey));
}

TEST_F(GraphQLMenuNotificationsTest, TheCacheKeepsTheLastAnsweredMenuAndSurvivesAFailedFetch) {
    // The path is kept because the same file is opened a second time at the end.
    const std::string path = sdk::test::makeTempDir("store") + "/Zadovov.sqlite";
    auto store = DatabaseMenuRepository::open(path);
    ASSERT_TRUE(store);
    storeCountry("CHILE");
    // The repository and the test share one store, so the test can look at what was kept without
    // going through the repository.
    auto chile = std::make_shared<GraphQLMenuRepository>(std::make_shared<ClientMenuService>(shared(), "1"), store, keptForm);
    EXPECT_FALSE(chile->hasMenu());

    // Nothing cached: a failed fetch leaves the logout-only menu and reports the error.
    gateway.answer("GetMenu", serverErrorAnswer());
    auto failed = await<ZVMenu>([&](auto done) { chile->getMenu(done); });
    EXPECT_FALSE(failed.isSuccess());
    // The server failed on its own side (500): the country's text of an unexpected error, never
    // the transport's words nor the connection message.
    ASSERT_TRUE(failed.errorMessage());
    EXPECT_EQ(*failed.errorMessage(), GraphQLTexts::localized(GraphQLMenuRepository::serverFailureErrorKey));
    ASSERT_TRUE(store->menu(VizCommon::Country::chile));
    EXPECT_EQ(keptIds(*store->menu(VizCommon::Country::chile)), std::vector<std::string>{"logout"});

    gateway.answer("GetMenu", sdk::test::CannedResponse::json(fixtureText("GetMenu")));
    auto fetched = await<ZVMenu>([&](auto done) { chile->getMenu(done); });
    ASSERT_TRUE(fetched.isSuccess());
    EXPECT_EQ(fetched.successValue()->countryType, VizCommon::Country::chile);
    // Compares what the store holds with what the caller was given, so the two cannot drift apart
    // unnoticed.
    EXPECT_EQ(keptIds(*store->menu(VizCommon::Country::chile)), fetchedIds(*fetched.successValue()));

    // A later failure keeps the fetched menu.
    shared()->setDefaultHeader("again", "flavor");
    gateway.answer("GetMenu", serverErrorAnswer());
    EXPECT_FALSE(await<ZVMenu>([&](auto done) { chile->getMenu(done); }).isSuccess());
    EXPECT_EQ(keptIds(*store->menu(VizCommon::Country::chile)), fetchedIds(*fetched.successValue()));

    // Any other failed fetch (here an answer that cannot be read) reads as the connection's failure.
    gateway.answer("GetMenu", sdk::test::CannedResponse::json("not json"));
    auto unreadable = await<ZVMenu>([&](auto done) { chile->getMenu(done); });
    ASSERT_TRUE(unreadable.errorMessage());
    EXPECT_EQ(*unreadable.errorMessage(), GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey));

    // Another country's menu takes the place of every kept menu; a reopened store holds it alone.
    storeCountry("PERU");
    // The repository is the same object as before, and Chile's menu is still in the store. hasMenu
    // turns false because it goes by the country stored now, not by the one at construction.
    EXPECT_FALSE(chile->hasMenu());
    // A menu without entries is still a menu: the fetch succeeds, hasMenu becomes true and the
    // store keeps it with an empty item list.
    gateway.answer("GetMenu", dataAnswer({{"menu", json::array()}}));
    EXPECT_TRUE(await<ZVMenu>([&](auto done) { chile->getMenu(done); }).isSuccess());
    EXPECT_TRUE(chile->hasMenu());
    // The repository was given the store as well, so both are released before the file is opened
    // again; otherwise the check could run beside the first store instead of on what was written.
    store.reset();
    chile.reset();
    auto reopened = DatabaseMenuRepository::open(path);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->menu(VizCommon::Country::chile));
    ASSERT_TRUE(reopened->menu(VizCommon::Country::peru));
    EXPECT_TRUE(reopened->menu(VizCommon::Country::peru)->menuItems.empty());
    EXPECT_TRUE(reopened->hasMenu());
    reopened->deleteAll();
    EXPECT_FALSE(reopened->menu(VizCommon::Country::peru));
}

}  // namespace
}  // namespace Zadovov::test::graphql_menu_notifications_test
