// DatabaseMenuRepositoryStoreTest.cpp — the menu cache over the application's object store: it
// plugs into a store whose model offers the menu entities and declines one that lacks them.
#include "GraphQLClientTestSupport.h"

#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/PersistentContainer.h>

#include "platform/graphql/clients/GraphQLMenuClient.h"

#include <algorithm>
#include <functional>

namespace Zadovov::test::database_menu_repository_store_test {
namespace {

// The application store's entities as its model names them (roles under "role", no positions).
constexpr std::string_view kStoreModel = R"({"name": "ZVDataModel", "entities": [
  {"name": "CDPush", "attributes": [{"name": "pushId", "type": "string"}]},
  {"name": "Menu", "attributes": [{"name": "country", "type": "string"}],
   "relationships": [{"name": "menuItems", "destination": "MenuItem", "toMany": true, "inverse": "menu", "deleteRule": "cascade"}]},
  {"name": "MenuItem", "attributes": [
     {"name": "id", "type": "string"}, {"name": "order", "type": "double"}, {"name": "title", "type": "string"},
     {"name": "type", "type": "string"}, {"name": "url", "type": "string"}, {"name": "isNew", "type": "boolean"},
     {"name": "prismicId", "type": "string"}, {"name": "infoPrismicPage", "type": "string"},
     {"name": "optionType", "type": "string"}],
   "relationships": [
     {"name": "menu", "destination": "Menu", "inverse": "menuItems"},
     {"name": "roles", "destination": "MenuItemRole", "toMany": true, "inverse": "menuItem", "deleteRule": "cascade"},
     {"name": "screens", "destination": "MenuItem", "toMany": true, "deleteRule": "cascade"}]},
  {"name": "MenuItemRole", "attributes": [{"name": "role", "type": "string"}],
   "relationships": [{"name": "menuItem", "destination": "MenuItem", "inverse": "roles"}]}]})";

std::shared_ptr<sdk::PersistentContainer> openStore(std::string_view modelText, const std::string& path) {
    auto model = sdk::ManagedObjectModel::fromJSONText(modelText);
    if (!model) return nullptr;
    auto container = sdk::PersistentContainer::make("Zadovov", model.value());
    sdk::PersistentStoreDescription description;
    description.path = path;
    container->persistentStoreDescriptions = {description};
    bool failed = false;
    container->loadPersistentStores([&](const sdk::PersistentStoreDescription&, std::optional<sdk::Error> e) { failed = e.has_value(); });
    return failed ? nullptr : container;
}

ZVStoredMenuItem item(const std::string& id, std::vector<std::string> roles, std::vector<ZVStoredMenuItem> screens = {}) {
    ZVStoredMenuItem i;
    i.id = id;
    i.title = "T" + id;
    i.prismicId = "p" + id;
    i.url = "https://zadovov.test/" + id;
    i.order = static_cast<double>(id.size()) + 0.5;
    i.isNew = id == "c";
    i.type = id == "b" ? "separator" : "button";
    i.optionType = id == "b" ? "unknown" : "webview";
    i.infoPrismicPage = id == "a" ? std::optional<std::string>("info") : std::nullopt;
    i.roles = std::move(roles);
    i.screens = std::move(screens);
    return i;
}

// The same menu whatever order the store gives its items and roles back in.
ZVStoredMenu ordered(ZVStoredMenu menu) {
    std::function<void(std::vector<ZVStoredMenuItem>&)> sortItems = [&](std::vector<ZVStoredMenuItem>& items) {
        for (auto& i : items) {
            std::sort(i.roles.begin(), i.roles.end());
            sortItems(i.screens);
        }
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    };
    sortItems(menu.menuItems);
    return menu;
}

TEST(DatabaseMenuRepositoryStoreTest, TheCachePlugsIntoAStoreThatOffersTheMenuEntities) {
    const std::string path = sdk::test::makeTempDir("appstore") + "/Zadovov.sqlite";
    auto container = openStore(kStoreModel, path);
    ASSERT_TRUE(container);
    auto store = DatabaseMenuRepository::overStore(container->viewContext());
    ASSERT_TRUE(store);
    const ZVStoredMenu menu{std::string("CHILE"),
                            {item("c", {"3", "1", "2"}), item("a", {}), item("b", {"9"}, {item("s2", {"x"}), item("s1", {})})}};
    ASSERT_TRUE(store->replace(menu));
    ASSERT_TRUE(store->menu(VizCommon::Country::chile));
    EXPECT_EQ(ordered(*store->menu(VizCommon::Country::chile)), ordered(menu));
    EXPECT_FALSE(store->menu(VizCommon::Country::peru));

    store.reset();
    container.reset();
    auto reopened = openStore(kStoreModel, path);
    ASSERT_TRUE(reopened);
    auto again = DatabaseMenuRepository::overStore(reopened->viewContext());
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->menu(VizCommon::Country::chile));
    // Texts, order, type, option text, flag, roles and screens kept.
    EXPECT_EQ(ordered(*again->menu(VizCommon::Country::chile)), ordered(menu));
    // A new answer for another country takes the place of every menu kept.
    const ZVStoredMenu peru{std::string("PERU"), {item("p", {})}};
    ASSERT_TRUE(again->replace(peru));
    EXPECT_EQ(again->menu(VizCommon::Country::peru), peru);
    EXPECT_FALSE(again->menu(VizCommon::Country::chile));
    ASSERT_TRUE(again->replace(menu));
    EXPECT_FALSE(again->menu(VizCommon::Country::peru));
    again->deleteAll();
    EXPECT_FALSE(again->menu(VizCommon::Country::chile));
}

TEST(DatabaseMenuRepositoryStoreTest, AMenuKeptByTheEarlierLayoutOfItsFileGoesWhenTheFileOpens) {
    // The file as the cache laid it out before it kept option texts: the entries as delivered,
    // with their positions and roles under "code".
    constexpr std::string_view earlier = R"({"name": "ZVDataModel", "entities": [
  {"name": "Menu", "attributes": [{"name": "country", "type": "string"}],
   "relationships": [{"name": "menuItems", "destination": "MenuItem", "toMany": true, "inverse": "menu", "deleteRule": "cascade"}]},
  {"name": "MenuItem", "attributes": [
     {"name": "id", "type": "string"}, {"name": "title", "type": "string"}, {"name": "order", "type": "integer64", "default": 0},
     {"name": "position", "type": "integer64", "default": 0}, {"name": "isHidden", "type": "boolean", "default": false}],
   "relationships": [
     {"name": "menu", "destination": "Menu", "inverse": "menuItems"},
     {"name": "parentItem", "destination": "MenuItem", "inverse": "screens"},
     {"name": "screens", "destination": "MenuItem", "toMany": true, "inverse": "parentItem", "deleteRule": "cascade"},
     {"name": "roles", "destination": "MenuItemRole", "toMany": true, "inverse": "item", "deleteRule": "cascade"}]},
  {"name": "MenuItemRole", "attributes": [{"name": "code", "type": "string"}],
   "relationships": [{"name": "item", "destination": "MenuItem", "inverse": "roles"}]}]})";
    const std::string path = sdk::test::makeTempDir("earlier") + "/ZadovovMenu.sqlite";
    {
        auto container = openStore(earlier, path);
        ASSERT_TRUE(container);
        auto context = container->viewContext();
        auto menu = context->insertNewObject("Menu");
        menu->setValue("country", std::string("CHILE"));
        auto entry = context->insertNewObject("MenuItem");
        entry->setValue("id", std::string("newOrder"));
        menu->addObject("menuItems", entry);
        ASSERT_TRUE(context->save());
    }
    auto store = DatabaseMenuRepository::open(path);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->menu(VizCommon::Country::chile));
    const ZVStoredMenu menu{std::string("CHILE"), {item("a", {"Todos"})}};
    ASSERT_TRUE(store->replace(menu));
    EXPECT_EQ(store->menu(VizCommon::Country::chile), menu);
}

TEST(DatabaseMenuRepositoryStoreTest, AStoreWithoutEverythingTheCacheKeepsIsDeclined) {
    std::string withoutOption(kStoreModel);
    const std::string option = R"({"name": "optionType", "type": "string"})";
    withoutOption.replace(withoutOption.find(option), option.size(), R"({"name": "optionKind", "type": "string"})");
    std::string withoutRoles(kStoreModel);
    withoutRoles.replace(withoutRoles.find(R"({"name": "role", "type": "string"})"), 34, R"({"name": "kind", "type": "string"})");
    for (const auto& model : {withoutOption, withoutRoles, std::string(R"({"name": "Other", "entities": [{"name": "CDPush", "attributes": []}]})")}) {
        auto container = openStore(model, sdk::test::makeTempDir("declined") + "/Zadovov.sqlite");
        ASSERT_TRUE(container) << model;
        EXPECT_FALSE(DatabaseMenuRepository::overStore(container->viewContext())) << model;
    }
    EXPECT_FALSE(DatabaseMenuRepository::overStore(nullptr));
    // The cache's own model always qualifies.
    auto own = sdk::ManagedObjectModel::fromJSONText(DatabaseMenuRepository::modelJSON());
    ASSERT_TRUE(own);
    EXPECT_TRUE(DatabaseMenuRepository::offersMenuEntities(*own.value()));
}

}  // namespace
}  // namespace Zadovov::test::database_menu_repository_store_test
