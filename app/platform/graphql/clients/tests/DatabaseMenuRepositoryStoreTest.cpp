// DatabaseMenuRepositoryStoreTest.cpp — the menu cache over the application's object store: it
// plugs into a store whose model offers the menu entities and declines one that lacks them.
#include "GraphQLClientTestSupport.h"

#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/PersistentContainer.h>

#include "platform/graphql/clients/GraphQLMenuClient.h"

namespace Zadovov::test::database_menu_repository_store_test {
namespace {

using Items = std::vector<ZVMenuItemResponse>;

// The application store's entities as its model names them (roles under "role", no positions),
// with the flag the cache keeps.
constexpr std::string_view kStoreModel = R"({"name": "ZVDataModel", "entities": [
  {"name": "CDPush", "attributes": [{"name": "pushId", "type": "string"}]},
  {"name": "Menu", "attributes": [{"name": "country", "type": "string"}],
   "relationships": [{"name": "menuItems", "destination": "MenuItem", "toMany": true, "inverse": "menu", "deleteRule": "cascade"}]},
  {"name": "MenuItem", "attributes": [
     {"name": "id", "type": "string"}, {"name": "order", "type": "double"}, {"name": "title", "type": "string"},
     {"name": "type", "type": "string"}, {"name": "url", "type": "string"}, {"name": "isNew", "type": "boolean"},
     {"name": "isHidden", "type": "boolean"}, {"name": "prismicId", "type": "string"}, {"name": "infoPrismicPage", "type": "string"},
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

ZVMenuItemResponse item(const std::string& id, std::vector<std::string> roles, Items screens = {}) {
    ZVMenuItemResponse i;
    i.id = id;
    i.title = "T" + id;
    i.prismicId = "p" + id;
    i.url = "https://zadovov.test/" + id;
    i.order = static_cast<int64_t>(id.size());
    i.isHidden = id == "b";
    i.isNew = id == "c";
    i.profileCodes = std::move(roles);
    i.screens = std::move(screens);
    return i;
}

TEST(DatabaseMenuRepositoryStoreTest, TheCachePlugsIntoAStoreThatOffersTheMenuEntities) {
    const std::string path = sdk::test::makeTempDir("appstore") + "/Zadovov.sqlite";
    auto container = openStore(kStoreModel, path);
    ASSERT_TRUE(container);
    auto store = DatabaseMenuRepository::overStore(container->viewContext());
    ASSERT_TRUE(store);
    const ZVMenu menu{VizCommon::Country::chile, {item("c", {"3", "1", "2"}), item("a", {}), item("b", {"9"}, {item("s2", {"x"}), item("s1", {})})}};
    ASSERT_TRUE(store->replace(menu));
    EXPECT_EQ(store->menu(VizCommon::Country::chile), menu);
    EXPECT_FALSE(store->menu(VizCommon::Country::peru));

    store.reset();
    container.reset();
    auto reopened = openStore(kStoreModel, path);
    ASSERT_TRUE(reopened);
    auto again = DatabaseMenuRepository::overStore(reopened->viewContext());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->menu(VizCommon::Country::chile), menu);  // order, roles, screens and flags kept
    // A new answer for another country takes the place of every menu kept.
    const ZVMenu peru{VizCommon::Country::peru, {item("p", {})}};
    ASSERT_TRUE(again->replace(peru));
    EXPECT_EQ(again->menu(VizCommon::Country::peru), peru);
    EXPECT_FALSE(again->menu(VizCommon::Country::chile));
    ASSERT_TRUE(again->replace(menu));
    EXPECT_FALSE(again->menu(VizCommon::Country::peru));
    again->deleteAll();
    EXPECT_FALSE(again->menu(VizCommon::Country::chile));
}

TEST(DatabaseMenuRepositoryStoreTest, AStoreWithoutEverythingTheCacheKeepsIsDeclined) {
    std::string withoutFlag(kStoreModel);
    const std::string flag = R"({"name": "isHidden", "type": "boolean"}, )";
    withoutFlag.erase(withoutFlag.find(flag), flag.size());
    std::string withoutRoles(kStoreModel);
    withoutRoles.replace(withoutRoles.find(R"({"name": "role", "type": "string"})"), 34, R"({"name": "kind", "type": "string"})");
    for (const auto& model : {withoutFlag, withoutRoles, std::string(R"({"name": "Other", "entities": [{"name": "CDPush", "attributes": []}]})")}) {
        auto container = openStore(model, sdk::test::makeTempDir("declined") + "/Zadovov.sqlite");
        ASSERT_TRUE(container) << model;
        EXPECT_FALSE(DatabaseMenuRepository::overStore(container->viewContext())) << model;
    }
    EXPECT_FALSE(DatabaseMenuRepository::overStore(nullptr));
    // The cache's own model always qualifies.
    auto own = sdk::ManagedObjectModel::fromJSONText(DatabaseMenuRepository::modelJSON());
    ASSERT_TRUE(own);
    EXPECT_TRUE(DatabaseMenuRepository::schemaOf(*own.value()));
}

}  // namespace
}  // namespace Zadovov::test::database_menu_repository_store_test
