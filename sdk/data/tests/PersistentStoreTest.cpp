// Tests of opening store files: where they go, model files, migration and damaged files.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sqlite3.h>

#include <sdk/foundation/FileManager.h>

#include "ObjectStoreTestSupport.h"

namespace sdk::persistent_store_test {
namespace {

using test::openContainer;

// Replaces whatever the file held. Binary mode keeps the bytes exactly as given, and the stream is
// flushed and closed when the function returns, so the store code opened next sees the full
// contents. It does not create missing folders.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(PersistentContainer, KeepsItsStoreInApplicationSupportByDefault) {
    auto container = openContainer();
    const std::string expected = test::dataRoot() + "/Library/Application Support/Test.sqlite";
    EXPECT_EQ(container->persistentStoreDescriptions.front().path, expected);
    EXPECT_TRUE(FileManager::fileExists(expected));
    // The description, the disk and the coordinator must agree on one path; a default filled in at
    // only one of them would fail here.
    EXPECT_EQ(container->persistentStoreCoordinator()->storePath(), expected);
}

TEST(ManagedObjectModel, LoadsAModelFolderAndRejectsBrokenModels) {
    const std::string dir = test::makeTempDir("models") + "/ZVDataModel.momd";
    ASSERT_TRUE(FileManager::createDirectory(dir).isSuccess());
    // The folder is given to load(), which finds the model in the model.json inside it.
    writeFile(dir + "/model.json", std::string(test::kTestModel));
    auto model = ManagedObjectModel::load(dir);
    ASSERT_TRUE(model.isSuccess()) << model.error().localizedDescription;
    // Fatal, because the next line calls through this pointer.
    ASSERT_NE(model.value()->entity("MenuItem"), nullptr);
    const auto* menu = model.value()->entity("MenuItem")->relationship("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->inverseRelationshipName, "menuItems");
    // The model text gives no "toMany" for this relationship, so this also checks that leaving it
    // out means to-one.
    EXPECT_FALSE(menu->isToMany);

    struct Case {
        std::string_view name, text;
    };
    // Every case must end in the same error code, so the names are what tells them apart when one
    // fails. In the last, A.b names B.a as its inverse but B.a names none in return; in the one
    // before it, entity B does not exist at all.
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
        // Fatal, since error() on the next line is read only for a result that failed.
        ASSERT_TRUE(broken.isFailure());
        EXPECT_EQ(broken.error().code, ManagedObjectModel::invalidModelError);
    }
    EXPECT_TRUE(ManagedObjectModel::load(test::dataRoot() + "/missing.momd").isFailure());
}

// One file is opened again and again with different models, and the order matters: the two refused
// openings need the file still in its first form, so they come before the migration that succeeds.
// That one finding all three rows also shows that the refusals did no harm.
TEST(PersistentStoreCoordinator, MigratesANewAttributeAndEntityKeepingEveryRow) {
    const std::string path = test::dataRoot() + "/migrate.sqlite";
    const std::string v1 = R"({"entities": [{"name": "CDPush", "attributes": [{"name": "title", "type": "string"}]}]})";
    {
        // The block releases the container and context before other coordinators open the same
        // file.
        auto container = openContainer(path, test::testModel(v1));
        auto context = container->viewContext();
        // Stores t0, t1 and t2, whose alphabetical order is also the order of insertion.
        for (int i = 0; i < 3; ++i) context->insertNewObject("CDPush")->setValue("title", "t" + std::to_string(i));
        ASSERT_TRUE(context->save().isSuccess());
    }
    // Without automatic migration the older file is refused and left as it was.
    {
        auto coordinator = PersistentStoreCoordinator::make(test::testModel());
        PersistentStoreOptions manual;
        manual.migratePersistentStoresAutomatically = false;
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path, manual);
        // The model differs from the stored one by several attributes and entities, and that
        // difference alone must cause the refusal, as the file itself is sound.
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::persistentStoreIncompatibleVersionHash);
    }
    // A required attribute without a default cannot be inferred for stored rows.
    {
        // Differs from the stored model only by "code", which may not be empty and has no default,
        // so there is no value to give the three existing rows. Automatic migration is left on
        // here, hence a migration error and not the version error above.
        const std::string required = R"({"entities": [{"name": "CDPush", "attributes": [{"name": "title", "type": "string"},
                                          {"name": "code", "type": "integer32", "optional": false}]}]})";
        auto coordinator = PersistentStoreCoordinator::make(test::testModel(required));
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path);
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::migration);
    }
    // Covers three kinds of change at once: an attribute with a default, an optional one without,
    // and a whole new entity.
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
    // Rows come back in no promised order without a sort; with it, rows[2] is certain to be t2.
    request.sortDescriptors = {{"title"}};
    auto rows = context->fetch(request).value();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->value<std::string>("title"), "t2");
    // The row was stored before status existed, so the 5 can only come from the new model's
    // default.
    EXPECT_EQ(rows[2]->value<int>("status"), 5);
    // With no default to fill in, an old row reads as having no value, not as empty text.
    EXPECT_EQ(rows[2]->value<std::string>("body"), std::nullopt);
    context->insertNewObject("Menu")->setValue("country", "PERU");
    auto extra = context->insertNewObject("CDPush");
    extra->setValue("title", "t3");
    // A single save writes to both the table that was added and the one that was altered, so both
    // must be usable after the migration. The key of the new push is checked only after this.
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("Menu")).value(), 1u);
    EXPECT_EQ(extra->objectID().primaryKey, 4);  // keys continue after the stored rows
}

TEST(PersistentContainer, ADamagedStoreIsReportedAndCanBeDestroyedAndMadeAgain) {
    const std::string path = test::dataRoot() + "/Library/Application Support/Test.sqlite";
    // The container has not been loaded yet, so nothing has made this folder, and writeFile could
    // not create the file without it.
    ASSERT_TRUE(FileManager::createDirectory(test::dataRoot() + "/Library/Application Support").isSuccess());
    // A file of plain x bytes lacks the header every SQLite database begins with, so it cannot be
    // opened as one.
    writeFile(path, std::string(4096, 'x'));

    // Made by hand because openContainer would count the expected load error as a test failure.
    auto container = PersistentContainer::make("Test", test::testModel());
    std::optional<Error> reported;
    int calls = 0;
    container->loadPersistentStores([&](const PersistentStoreDescription& d, std::optional<Error> e) {
        ++calls;
        EXPECT_EQ(d.path, path);
        reported = e;
    });
    // There is one description, so the callback must come once, for a failed load as well; zero
    // calls would leave the caller without an answer.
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
    // Drops the insert that could not be saved. The same context is used again below, where a
    // leftover object would go along with the next save and upset the expected count of 1.
    context->rollback();

    ASSERT_TRUE(container->destroyPersistentStore(path).isSuccess());
    EXPECT_FALSE(FileManager::fileExists(path));
    // Cleared so that the error of the first load cannot be taken for a result of the second.
    reported.reset();
    // Loads again through the same container. The context obtained while there was no store must
    // work with the new one, as the fetches and the save below use it unchanged.
    container->loadPersistentStores([&](const PersistentStoreDescription&, std::optional<Error> e) { reported = e; });
    ASSERT_FALSE(reported.has_value()) << reported->localizedDescription;
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 0u);
    test::insertPush(*context, "1", "fresh", 1);
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 1u);
}

// Two refusals are checked on one coordinator: an unsupported store type, and a second store while
// one is open. Between them the same file is accepted, so the first refusal must not leave the
// coordinator unusable.
TEST(PersistentStoreCoordinator, RefusesADatabaseOfAnotherKind) {
    const std::string path = test::dataRoot() + "/other.sqlite";
    {
        auto other = PersistentStoreCoordinator::make(test::testModel());
        // Creates a valid store file and closes it with the block, so that the type name is the
        // only thing wrong in the next call.
        ASSERT_TRUE(other->addPersistentStore(SQLiteStoreType, path).isSuccess());
    }
    auto coordinator = PersistentStoreCoordinator::make(test::testModel());
    EXPECT_EQ(coordinator->addPersistentStore("InMemory", path).error().code, CoreDataError::persistentStoreInvalidType);
    ASSERT_TRUE(coordinator->addPersistentStore(SQLiteStoreType, path).isSuccess());
    EXPECT_TRUE(coordinator->addPersistentStore(SQLiteStoreType, path).isFailure());  // one store at a time
}

// Runs SQL on a store file directly, as another program would.
void rawSQL(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A fatal check here leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    // The message is allocated by SQLite and has to be given back through sqlite3_free, which
    // accepts null when there was no error.
    sqlite3_free(message);
    sqlite3_close(db);
}

// The set is empty both when the table does not exist and when the file cannot be opened, so an
// empty answer proves a missing table only if another query on the same file has returned columns.
std::set<std::string> columnsOf(const std::string& path, const std::string& table) {
    std::set<std::string> out;
    sqlite3* db = nullptr;
    // Read-only, so that looking at a file neither creates it nor changes it.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        std::string sql = "PRAGMA table_info(\"" + table + "\")";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) out.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
    }
    // SQLite hands out a connection even when opening fails, so it is closed on both paths, after
    // the statement has been finalized.
    sqlite3_close(db);
    return out;
}

TEST(PersistentStoreCoordinator, RefusesFilesThatAreNotStoresAndLeavesThemAsTheyWere) {
    const std::string realStore = test::dataRoot() + "/real.sqlite";
    {
        auto container = openContainer(realStore);
        test::insertPush(*container->viewContext(), "1", "a", 1);
        ASSERT_TRUE(container->viewContext()->save().isSuccess());
    }
    std::string real = FileManager::stringContents(realStore).value_or("");
    // Makes sure there are enough bytes past the header for the scrambling below to do real
    // damage.
    ASSERT_GT(real.size(), 200u);
    std::string scrambled = real;
    // An SQLite header takes the first 100 bytes, so starting at 100 leaves it intact and the file
    // still looks like a database. From there bytes 100, 107, 114 and so on are changed; XOR with
    // a nonzero value never leaves a byte as it was.
    for (std::size_t i = 100; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);

    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    // The cases go from plainly foreign to nearly right: "SQLite format 3" is only 15 bytes of the
    // 100-byte header, and the last is a sound database that merely holds someone else's table.
    const Case cases[] = {
        {"text", [](const std::string& p) { writeFile(p, "{\"orders\": []}\n"); }},
        {"shorter than a database header", [](const std::string& p) { writeFile(p, "SQLite format 3"); }},
        {"a database header over damaged pages", [&](const std::string& p) { writeFile(p, scrambled); }},
        {"a database of another program", [](const std::string& p) { rawSQL(p, "CREATE TABLE accounts (id INTEGER, name TEXT)"); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file, not-a-store-0 onwards, so none can inherit the remains of
        // another.
        const std::string path = test::dataRoot() + "/not-a-store-" + std::to_string(n++) + ".sqlite";
        c.make(path);
        // Taken before the coordinator touches the file, for the byte-by-byte comparison at the
        // end of the loop.
        const auto before = FileManager::stringContents(path);
        auto coordinator = PersistentStoreCoordinator::make(test::testModel());
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path);
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::persistentStoreOpen) << added.error().localizedDescription;
        EXPECT_FALSE(coordinator->hasStore());
        // Compared inside EXPECT_TRUE so that a failure does not print whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(FileManager::stringContents(path) == before) << "the file was changed";
    }

    // A folder where the file should be.
    const std::string folder = test::dataRoot() + "/folder.sqlite";
    std::filesystem::create_directories(folder);
    auto coordinator = PersistentStoreCoordinator::make(test::testModel());
    EXPECT_TRUE(coordinator->addPersistentStore(SQLiteStoreType, folder).isFailure());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(PersistentStoreCoordinator, AMigrationThatFailsHalfwayIsRolledBackWhole) {
    const std::string path = test::dataRoot() + "/halfway.sqlite";
    const std::string v1 = R"({"entities": [{"name": "CDPush", "attributes": [{"name": "title", "type": "string"}]}]})";
    {
        auto container = openContainer(path, test::testModel(v1));
        auto context = container->viewContext();
        for (int i = 0; i < 3; ++i) context->insertNewObject("CDPush")->setValue("title", "t" + std::to_string(i));
        ASSERT_TRUE(context->save().isSuccess());
    }
    // Something else in the file already holds the name the new entity's table needs, so the
    // migration fails after it has added the new column.
    rawSQL(path, "CREATE INDEX \"Menu\" ON \"CDPush\" (\"title\")");
    // The new column and the new table are both needed: adding status succeeds, then creating Menu
    // fails, because SQLite keeps tables and indexes under one set of names.
    const std::string v2 = R"({"entities": [
        {"name": "CDPush", "attributes": [{"name": "title", "type": "string"}, {"name": "status", "type": "integer16", "default": 5}]},
        {"name": "Menu", "attributes": [{"name": "country", "type": "string"}]}]})";
    {
        auto coordinator = PersistentStoreCoordinator::make(test::testModel(v2));
        auto added = coordinator->addPersistentStore(SQLiteStoreType, path);
        ASSERT_TRUE(added.isFailure());
        EXPECT_EQ(added.error().code, CoreDataError::migration);
    }
    // Z_PK is the store's own key column. The absence of status shows that the step which had
    // succeeded was undone too.
    EXPECT_EQ(columnsOf(path, "CDPush"), (std::set<std::string>{"Z_PK", "title"}));
    // The check above has shown that the file can be read, so an empty set here means that no Menu
    // table was left.
    EXPECT_TRUE(columnsOf(path, "Menu").empty());

    // The file still opens with the model it was made with, every row in place.
    auto coordinator = PersistentStoreCoordinator::make(test::testModel(v1));
    auto added = coordinator->addPersistentStore(SQLiteStoreType, path);
    ASSERT_TRUE(added.isSuccess()) << added.error().localizedDescription;
    auto context = ManagedObjectContext::make(ManagedObjectContext::ConcurrencyType::mainQueue, coordinator);
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 3u);
}

}  // namespace
}  // namespace sdk::persistent_store_test
