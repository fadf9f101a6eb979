// ZVCoreDataStackTest.cpp — the store file, saving, migration, and which failures replace the
// file and which keep it.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include "platform/shell/ZVCoreDataStack.h"

namespace Zadovov::zv_core_data_stack_test {
namespace {

// Runs ZVCoreDataStack against real SQLite files in temporary directories and checks what survives
// on disk. A stack does not open its file when constructed but on first use of its context, which
// is why the tests can set onStoreError and the busy timeout after building it. From there a file
// either opens (migrated if needed), is reported and replaced when it can never be a store, or is
// reported and kept when the failure may pass. Data written by one stack is checked through a
// second one on the same path.
std::string storeIn(const std::string& name) { return sdk::test::makeTempDir(name) + "/Zadovov.sqlite"; }

// A failed count also gives 0, so the callers' expectation of 1 catches a failed fetch as well as
// missing rows.
std::size_t countOf(ZVCoreDataStack& stack, const std::string& entity) {
    auto counted = stack.managedObjectContext()->count(sdk::FetchRequest(entity));
    return counted ? counted.value() : 0;
}

TEST(ZVCoreDataStack, FirstUseCreatesTheStoreInTheDocumentsFolder) {
    // Built without a path, the stack falls back to Zadovov.sqlite in the documents folder.
    ZVCoreDataStack stack;
    EXPECT_EQ(stack.coreDataURL(), sdk::FileManager::documentsDirectory() + "/Zadovov.sqlite");
    ASSERT_TRUE(stack.managedObjectModel());
    for (auto entity : {"CDPush", "Menu", "MenuItem", "MenuItemRole"}) EXPECT_TRUE(stack.managedObjectModel()->entity(entity)) << entity;
    ASSERT_TRUE(stack.managedObjectContext());
    EXPECT_TRUE(std::filesystem::exists(stack.coreDataURL()));
    EXPECT_FALSE(stack.lastError());
}

TEST(ZVCoreDataStack, SavesChangesAndReportsANoOpSaveAsSuccess) {
    const auto path = storeIn("save");
    {
        ZVCoreDataStack stack(path);
        // An optional tells a completion that never ran from one that reported false. It is read
        // right after saveContext with no queue pumped, so the completion has to run before
        // saveContext returns.
        std::optional<bool> outcome;
        stack.saveContext([&](bool ok) { outcome = ok; });
        EXPECT_EQ(outcome, true);
        auto context = stack.managedObjectContext();
        auto menu = context->insertNewObject("Menu");
        menu->setValue("country", std::string("CHILE"));
        auto item = context->insertNewObject("MenuItem");
        item->setValue("id", std::string("orders"));
        // Links the three objects upwards, role to item to menu, so the save covers relationships
        // as well as plain values.
        item->setObject("menu", menu);
        auto role = context->insertNewObject("MenuItemRole");
        role->setValue("role", std::string("ZK"));
        role->setObject("menuItem", item);
        // Cleared so that the result of the first save cannot pass for that of the second.
        outcome.reset();
        stack.saveContext([&](bool ok) { outcome = ok; });
        EXPECT_EQ(outcome, true);
        EXPECT_FALSE(context->hasChanges());
    }
    // The first stack is gone by now, so these counts come from the file and not from objects
    // still held in its context.
    ZVCoreDataStack reopened(path);
    EXPECT_EQ(countOf(reopened, "Menu"), 1u);
    EXPECT_EQ(countOf(reopened, "MenuItemRole"), 1u);
}

TEST(ZVCoreDataStack, AStoreOfAnEarlierModelOpensAfterMigrationWithItsRows) {
    const auto path = storeIn("migrate");
    const auto dir = sdk::test::makeTempDir("oldmodel");
    // The older model knows a single entity with two attributes; the other entities exist only in
    // the current model.
    std::ofstream(dir + "/model.json") << R"({"name":"ZVDataModel","entities":[
        {"name":"CDPush","attributes":[{"name":"pushId","type":"string"},{"name":"title","type":"string"}]}]})";
    {
        // The second argument names the model file to use. The inner scope ends this stack before
        // the next one opens the same path.
        ZVCoreDataStack old(path, dir + "/model.json");
        auto push = old.managedObjectContext()->insertNewObject("CDPush");
        push->setValue("pushId", std::string("p1"));
        old.saveContext();
    }
    // No model path here, so the file is opened with the current model.
    ZVCoreDataStack current(path);
    ASSERT_TRUE(current.managedObjectContext());
    // Tells migration from replacement: replacing the file would have reported an error, and row
    // p1 would be gone.
    EXPECT_FALSE(current.lastError());
    auto pushes = current.managedObjectContext()->fetch(sdk::FetchRequest("CDPush"));
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes.value().size(), 1u);
    EXPECT_EQ(pushes.value()[0]->value<std::string>("pushId"), "p1");
}

TEST(ZVCoreDataStack, AFileThatIsNoStoreIsReportedThenReplaced) {
    struct Case {
        const char* name;
        // Writes the unusable file at the given path; it must run before a stack opens that path.
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases{
        {"garbage bytes", [](const std::string& p) { std::ofstream(p) << std::string(4096, 'x'); }},
        {"another database",
         [](const std::string& p) {
             // This file is a valid SQLite database, so SQLite opens it without complaint; it is
             // the foreign table that shows it is not a store.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE other(a); INSERT INTO other VALUES (1);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case its own directory from the first letter of its name: "garbage bytes"
        // becomes replace-g, "another database" becomes replace-a.
        const auto path = storeIn(std::string("replace-") + (c.name[0] == 'g' ? "g" : "a"));
        c.make(path);
        ZVCoreDataStack stack(path);
        std::vector<sdk::Error> reported;
        // Has to be set before managedObjectContext() is called, since that call opens the file
        // and reports the error.
        stack.onStoreError = [&](const sdk::Error& e) { reported.push_back(e); };
        ASSERT_TRUE(stack.managedObjectContext());
        // Replacing the file does not hide the problem: one error is reported even though the
        // stack ends up usable.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].code, 9999);
        EXPECT_EQ(reported[0].localizedDescription, "Failed to initialize the application's saved data");
        EXPECT_EQ(reported[0].userInfo.at("NSLocalizedFailureReason"),
                  "There was an error creating or loading the application's saved data.");
        // The replacement is a working store, which the insert and save below confirm.
        EXPECT_TRUE(stack.persistentStoreCoordinator()->hasStore());
        stack.managedObjectContext()->insertNewObject("CDPush");
        bool saved = false;
        stack.saveContext([&](bool ok) { saved = ok; });
        EXPECT_TRUE(saved);
    }
}

TEST(ZVCoreDataStack, ALockedFileIsAnErrorAndIsKept) {
    const auto path = storeIn("locked");
    {
        ZVCoreDataStack first(path);
        // Leaves one row in the file, which later proves that the locked file was not replaced.
        first.managedObjectContext()->insertNewObject("CDPush")->setValue("pushId", std::string("kept"));
        first.saveContext();
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // A separate connection takes the lock. In write-ahead logging mode BEGIN EXCLUSIVE alone
    // still lets others read, so the exclusive locking mode is set first to shut out readers too.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    ZVCoreDataStack stack(path);
    stack.busyTimeoutMilliseconds = 50;  // the lock is held throughout: waiting longer changes nothing
    std::vector<sdk::Error> reported;
    stack.onStoreError = [&](const sdk::Error& e) { reported.push_back(e); };
    // A context is handed out even with no store behind it; objects can be inserted, but saving
    // them fails.
    ASSERT_TRUE(stack.managedObjectContext());
    EXPECT_FALSE(stack.persistentStoreCoordinator()->hasStore());
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_TRUE(stack.lastError());
    // Starts as true so that a completion that is never called fails the check as well.
    bool saved = true;
    stack.managedObjectContext()->insertNewObject("CDPush");
    stack.saveContext([&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved);

    // The lock must be released before reopenStore, which would otherwise meet the same busy file.
    sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_TRUE(stack.reopenStore());
    // Drops the object inserted while the store was missing, so that the single row expected below
    // is the one from the file.
    stack.managedObjectContext()->reset();
    auto pushes = stack.managedObjectContext()->fetch(sdk::FetchRequest("CDPush"));
    ASSERT_TRUE(pushes);
    ASSERT_EQ(pushes.value().size(), 1u);
    EXPECT_EQ(pushes.value()[0]->value<std::string>("pushId"), "kept");
}

TEST(ZVCoreDataStack, TellsUnusableFilesFromPassingFailures) {
    struct Case {
        long code;
        std::string description;
        // Empty means that no SQLite code is put into the error's userInfo.
        std::string sqliteCode;
        bool incompatible;
    };
    // For persistentStoreOpen the description alone does not decide: "The file is not a store"
    // counts as unusable with code 26 (not a database) or 11 (corrupt), but not with 5 (busy).
    // Codes 13 (full) and 14 (cannot open) may pass, and so may an error without a code, so the
    // file is kept. Code 0 with the "another kind" text is unusable, as SQLite itself saw nothing
    // wrong there.
    const std::vector<Case> cases{
        {sdk::CoreDataError::persistentStoreIncompatibleVersionHash, "", "", true},
        {sdk::CoreDataError::migration, "", "", true},
        {sdk::CoreDataError::persistentStoreOpen, "The file is not a store: x", "26", true},
        {sdk::CoreDataError::persistentStoreOpen, "The file is not a store: x", "11", true},
        {sdk::CoreDataError::persistentStoreOpen, "The file is a database of another kind, not a store.", "0", true},
        {sdk::CoreDataError::persistentStoreOpen, "The file is not a store: locked", "5", false},
        {sdk::CoreDataError::persistentStoreOpen, "disk full", "13", false},
        {sdk::CoreDataError::persistentStoreOpen, "The store file could not be opened.", "14", false},
        {sdk::CoreDataError::persistentStoreOpen, "no sqlite code", "", false},
    };
    for (const auto& c : cases) {
        sdk::Error e{std::string(sdk::CoreDataError::domain), c.code, c.description, {}};
        if (!c.sqliteCode.empty()) e.userInfo["NSSQLiteErrorDomain"] = c.sqliteCode;
        EXPECT_EQ(ZVCoreDataStack::isIncompatibleStoreError(e), c.incompatible) << c.code << " " << c.sqliteCode;
    }
    EXPECT_FALSE(ZVCoreDataStack::isIncompatibleStoreError(sdk::Error{"NSCocoaErrorDomain", 512, "write", {}}));
}

}  // namespace
}  // namespace Zadovov::zv_core_data_stack_test
