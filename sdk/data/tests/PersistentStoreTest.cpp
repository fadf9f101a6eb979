// Tests of opening store files: where they go, model files, migration and damaged files.
#include <fstream>

#include <sdk/foundation/FileManager.h>

#include "ObjectStoreTestSupport.h"

namespace sdk {
namespace {

using test::openContainer;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(PersistentContainer, KeepsItsStoreInApplicationSupportByDefault) {
    auto container = openContainer();
    const std::string expected = test::dataRoot() + "/Library/Application Support/Test.sqlite";
    EXPECT_EQ(container->persistentStoreDescriptions.front().path, expected);
    EXPECT_TRUE(FileManager::fileExists(expected));
    EXPECT_EQ(container->persistentStoreCoordinator()->storePath(), expected);
}

TEST(ManagedObjectModel, LoadsAModelFolderAndRejectsBrokenModels) {
    const std::string dir = test::makeTempDir("models") + "/ZVDataModel.momd";
    ASSERT_TRUE(FileManager::createDirectory(dir).isSuccess());
    writeFile(dir + "/model.json", std::string(test::kTestModel));
    auto model = ManagedObjectModel::load(dir);
    ASSERT_TRUE(model.isSuccess()) << model.error().localizedDescription;
    ASSERT_NE(model.value()->entity("MenuItem"), nullptr);
    const auto* menu = model.value()->entity("MenuItem")->relationship("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->inverseRelationshipName, "menuItems");
    EXPECT_FALSE(menu->isToMany);

    struct Case {
        std::string_view name, text;
    };
    const Case cases[] = {
        {"not JSON", "{"},
        {"no entities", R"({"name": "x"})"},
        {"unknown type", R"({"entities": [{"name": "A", "attributes": [{"name": "a", "type": "decimal"}]}]})"},
        {"bad name", R"({"entities": [{"name": "A;B"}]})"},
        {"reserved name", R"({"entities": [{"name": "A", "attributes": [{"name": "Z_PK", "type": "string"}]}]})"},
        {"default of another type", R"({"entities": [{"name": "A", "attributes": [{"name": "a", "type": "integer32", "default": "x"}]}]})"},
        {"missing destination", R"({"entities": [{"name": "A", "relationships": [{"name": "b", "destination": "B"}]}]})"},
        {"one-sided inverse", R"({"entities": [{"name": "A", "relationships": [{"name": "b", "destination": "B", "inverse": "a"}]},
                                               {"name": "B", "relationships": [{"name": "a", "destination": "A"}]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        auto broken = ManagedObjectModel::fromJSONText(c.text);
        ASSERT_TRUE(broken.isFailure());
        EXPECT_EQ(broken.error().code, ManagedObjectModel::invalidModelError);
    }
    EXPECT_TRUE(ManagedObjectModel::load(test::dataRoot() + "/missing.momd").isFailure());
}

TEST(PersistentStoreCoordinator, MigratesANewAttributeAndEntityKeepingEveryRow) {
    const std::string path = test::dataRoot() + "/migrate.sqlite";
    const std::string v1 = R"({"entities": [{"name": "CDPush", "attributes": [{"name": "title", "type": "string"}]}]})";
    {
        auto container = openContainer(path, test::testModel(v1));
        auto context = container->viewContext();
        for (int i = 0; i < 3; ++i) context->insertNewObject("CDPush")->setValue("title", "t" + std::to_string(i));
        ASSERT_TRUE(context->save().isSuccess());
    }
    // Without automatic migration the older file is refused and left as it was.
    {
        auto coordinator = PersistentStoreCoordinator::make(test::testModel());
        PersistentStoreOptions manual;
        manual.migratePersistentStoresAutomatically = false;
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path, manual);
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::persistentStoreIncompatibleVersionHash);
    }
    // A required attribute without a default cannot be inferred for stored rows.
    {
        const std::string required = R"({"entities": [{"name": "CDPush", "attributes": [{"name": "title", "type": "string"},
                                          {"name": "code", "type": "integer32", "optional": false}]}]})";
        auto coordinator = PersistentStoreCoordinator::make(test::testModel(required));
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path);
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::migration);
    }
    const std::string v2 = R"({"entities": [
        {"name": "CDPush", "attributes": [{"name": "title", "type": "string"}, {"name": "status", "type": "integer16", "default": 5},
                                          {"name": "body", "type": "string"}]},
        {"name": "Menu", "attributes": [{"name": "country", "type": "string"}]}]})";
    PersistentStoreOptions options;
    options.sqliteAnalyze = true;
    auto coordinator = PersistentStoreCoordinator::make(test::testModel(v2));
    auto added = coordinator->addPersistentStore(SQLiteStoreType, path, options);
    ASSERT_TRUE(added.isSuccess()) << added.error().localizedDescription;
    auto context = ManagedObjectContext::make(ManagedObjectContext::ConcurrencyType::mainQueue, coordinator);
    FetchRequest request("CDPush");
    request.sortDescriptors = {{"title"}};
    auto rows = context->fetch(request).value();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->value<std::string>("title"), "t2");
    EXPECT_EQ(rows[2]->value<int>("status"), 5);
    EXPECT_EQ(rows[2]->value<std::string>("body"), std::nullopt);
    context->insertNewObject("Menu")->setValue("country", "PERU");
    auto extra = context->insertNewObject("CDPush");
    extra->setValue("title", "t3");
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("Menu")).value(), 1u);
    EXPECT_EQ(extra->objectID().primaryKey, 4);  // keys continue after the stored rows
}

TEST(PersistentContainer, ADamagedStoreIsReportedAndCanBeDestroyedAndMadeAgain) {
    const std::string path = test::dataRoot() + "/Library/Application Support/Test.sqlite";
    ASSERT_TRUE(FileManager::createDirectory(test::dataRoot() + "/Library/Application Support").isSuccess());
    writeFile(path, std::string(4096, 'x'));

    auto container = PersistentContainer::make("Test", test::testModel());
    std::optional<Error> reported;
    int calls = 0;
    container->loadPersistentStores([&](const PersistentStoreDescription& d, std::optional<Error> e) {
        ++calls;
        EXPECT_EQ(d.path, path);
        reported = e;
    });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(reported->code, CoreDataError::persistentStoreOpen);
    EXPECT_FALSE(reported->userInfo.at("NSUnderlyingError").empty());
    EXPECT_FALSE(container->persistentStoreCoordinator()->hasStore());
    // Without a store, work fails with an error instead of crashing.
    auto context = container->viewContext();
    EXPECT_TRUE(context->fetch(FetchRequest("CDPush")).isFailure());
    context->insertNewObject("CDPush")->setValue("title", "x");
    EXPECT_TRUE(context->save().isFailure());
    context->rollback();

    ASSERT_TRUE(container->destroyPersistentStore(path).isSuccess());
    EXPECT_FALSE(FileManager::fileExists(path));
    reported.reset();
    container->loadPersistentStores([&](const PersistentStoreDescription&, std::optional<Error> e) { reported = e; });
    ASSERT_FALSE(reported.has_value()) << reported->localizedDescription;
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 0u);
    test::insertPush(*context, "1", "fresh", 1);
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 1u);
}

TEST(PersistentStoreCoordinator, RefusesADatabaseOfAnotherKind) {
    const std::string path = test::dataRoot() + "/other.sqlite";
    {
        auto other = PersistentStoreCoordinator::make(test::testModel());
        ASSERT_TRUE(other->addPersistentStore(SQLiteStoreType, path).isSuccess());
    }
    auto coordinator = PersistentStoreCoordinator::make(test::testModel());
    EXPECT_EQ(coordinator->addPersistentStore("InMemory", path).error().code, CoreDataError::persistentStoreInvalidType);
    ASSERT_TRUE(coordinator->addPersistentStore(SQLiteStoreType, path).isSuccess());
    EXPECT_TRUE(coordinator->addPersistentStore(SQLiteStoreType, path).isFailure());  // one store at a time
}

}  // namespace
}  // namespace sdk
