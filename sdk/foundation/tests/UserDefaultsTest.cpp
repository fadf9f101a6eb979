// UserDefaultsTest.cpp — typed reads, persistence across a restart, corrupt files, suites,
// batches of changes written once.
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace user_defaults_test {

using namespace sdk;
namespace fs = std::filesystem;

namespace {

// Checks a key-value store kept as one JSON file per domain, through typed reads, restarts,
// damaged files and several writers. Tests change values through a handle, then look at the file
// itself or call resetStandardForTesting(), which drops what is held in memory so that the next
// read comes from disk. The first group expects each change in the file at once unless a batch
// holds it back. The fixture near the end switches to background writing, where a flush, an
// off-main synchronize() or a normal process exit brings the file up to date.
std::string preferencesFile(const std::string& domain) {
    return (fs::path(test::dataRoot()) / "Library" / "Preferences" / (domain + ".json")).string();
}

// Stands in for another process or an earlier run, bypassing the store. The stream is a temporary,
// so it is closed and its text written out by the end of the statement.
void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(UserDefaults, TypedReadsGiveThePlatformDefaultsForAbsentOrOtherKinds) {
    auto& d = UserDefaults::standard();
    d.set(PropertyValue("42"), "text");
    d.set(PropertyValue(7), "int");
    d.set(PropertyValue(2.75), "real");
    d.set(PropertyValue(true), "flag");
    d.set(PropertyValue(Data{1, 2, 3}), "bytes");
    d.set(PropertyValue(Date{1700000000.5}), "when");
    d.set(PropertyValue(PropertyArray{"a", 1}), "list");
    d.set(PropertyValue(PropertyDictionary{{"k", "v"}}), "map");

    // One row per key, with the answer of every typed read. The has... fields say only whether a
    // value comes back.
    struct Case {
        const char* key;
        std::optional<std::string> string;
        std::int64_t integer;
        double real;
        bool boolean;
        bool hasData, hasDate, hasArray, hasDictionary;
    };
    // Numbers and flags convert among themselves: 7 reads as true, 2.75 is cut to the integer 2,
    // and true reads as 1 and 1.0. Any other mismatch gives nil, zero or false.
    const Case cases[] = {
        {"missing", std::nullopt, 0, 0.0, false, false, false, false, false},
        {"text", "42", 0, 0.0, false, false, false, false, false},  // no conversion from text
        {"int", std::nullopt, 7, 7.0, true, false, false, false, false},
        {"real", std::nullopt, 2, 2.75, true, false, false, false, false},
        {"flag", std::nullopt, 1, 1.0, true, false, false, false, false},
        {"bytes", std::nullopt, 0, 0.0, false, true, false, false, false},
        {"when", std::nullopt, 0, 0.0, false, false, true, false, false},
        {"list", std::nullopt, 0, 0.0, false, false, false, true, false},
        {"map", std::nullopt, 0, 0.0, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(d.string(c.key), c.string);
        EXPECT_EQ(d.integer(c.key), c.integer);
        EXPECT_DOUBLE_EQ(d.doubleValue(c.key), c.real);
        EXPECT_EQ(d.boolean(c.key), c.boolean);
        EXPECT_EQ(d.data(c.key).has_value(), c.hasData);
        EXPECT_EQ(d.date(c.key).has_value(), c.hasDate);
        EXPECT_EQ(d.array(c.key).has_value(), c.hasArray);
        EXPECT_EQ(d.dictionary(c.key).has_value(), c.hasDictionary);
    }
}

TEST(UserDefaults, EveryKindSurvivesARestartOfTheStore) {
    // The "$data" key imitates the tagged form the file uses for special kinds, and must come back
    // as an ordinary dictionary. The integer is -(2^53 + 1), which a double cannot hold: a detour
    // through one would return a neighbouring number.
    PropertyDictionary nested{{"$data", "not a tag"}, {"n", PropertyValue(std::int64_t{-9007199254740993})},
                              {"inner", PropertyValue(PropertyArray{Data{0, 255}, Date{-1.25}, 1.0})}};
    // Awkward values for JSON: a real without a fraction, which could return as an integer, and an
    // infinity, which JSON numbers cannot express.
    const PropertyDictionary values{
        {"text", "Señora ✓"}, {"int", std::int64_t{1} << 53}, {"real", 0.1}, {"wholeReal", 3.0},
        {"flag", false},      {"bytes", Data{0, 1, 254}},       {"when", Date{1767225600.25}},
        {"list", PropertyArray{"x", true}}, {"map", nested},    {"infinite", HUGE_VAL},
    };
    for (const auto& [k, v] : values) UserDefaults::standard().set(v, k);
    ASSERT_TRUE(UserDefaults::standard().synchronize());

    UserDefaults::resetStandardForTesting();  // a new process over the same data root
    for (const auto& [k, v] : values) {
        SCOPED_TRACE(k);
        EXPECT_EQ(UserDefaults::standard().object(k), std::optional<PropertyValue>(v));
    }
    // Asks for the kind itself, since 3.0 written as plain 3 would be read back as an integer.
    EXPECT_EQ(UserDefaults::standard().object("wholeReal")->kind(), PropertyValue::Kind::real);
}

TEST(UserDefaults, SettingNothingRemovesTheKeyAndTheRemovalPersists) {
    auto& d = UserDefaults::standard();
    d.set(PropertyValue("CHILE"), "country");
    // Setting no value is the same as removing the key. The second round does it through
    // removeObject() and then checks the file's side of it after a restart.
    d.set(std::nullopt, "country");
    EXPECT_FALSE(d.object("country"));
    d.set(PropertyValue("PERU"), "country");
    d.removeObject("country");
    UserDefaults::resetStandardForTesting();
    EXPECT_FALSE(UserDefaults::standard().string("country"));
}

TEST(UserDefaults, RegisteredDefaultsAreReadWhenNothingIsStoredAndNeverWritten) {
    auto& d = UserDefaults::standard();
    // Registered values are a fallback below the stored ones: "2.1" answers until "3.0" is stored,
    // and the combined dictionary then shows the stored value beside the untouched default.
    d.registerDefaults({{"request_rating", false}, {"minimum_version", "2.1"}});
    EXPECT_EQ(d.string("minimum_version"), "2.1");
    d.set(PropertyValue("3.0"), "minimum_version");
    EXPECT_EQ(d.string("minimum_version"), "3.0");
    auto all = d.dictionaryRepresentation();
    EXPECT_EQ(all.at("minimum_version"), PropertyValue("3.0"));
    EXPECT_EQ(all.at("request_rating"), PropertyValue(false));

    UserDefaults::resetStandardForTesting();
    // The registration went with the old instance, so a value here could only have come from the
    // file.
    EXPECT_FALSE(UserDefaults::standard().object("request_rating"));
    EXPECT_EQ(UserDefaults::standard().string("minimum_version"), "3.0");
}

TEST(UserDefaults, SuitesAreIsolatedFromEachOtherAndFromTheStandardDomain) {
    auto group = UserDefaults::suite("group.com.zadovov.keyboard");
    auto other = UserDefaults::suite("group.other");
    // suite() can return null, so both handles are checked before they are used.
    ASSERT_TRUE(group && other);
    group->set(PropertyValue(12), "zkId");
    EXPECT_EQ(group->integer("zkId"), 12);
    EXPECT_EQ(other->integer("zkId"), 0);
    EXPECT_EQ(UserDefaults::standard().integer("zkId"), 0);
    // A second handle on the same suite sees the write at once.
    EXPECT_EQ(UserDefaults::suite("group.com.zadovov.keyboard")->integer("zkId"), 12);
    EXPECT_TRUE(fs::exists(preferencesFile("group.com.zadovov.keyboard")));

    EXPECT_EQ(UserDefaults::suite(""), nullptr);
    // The standard domain's own name gives no suite, so one file is not reached through two kinds
    // of handle.
    EXPECT_EQ(UserDefaults::suite(UserDefaults::standard().domain()), nullptr);
}

TEST(UserDefaults, ASuiteNameCannotLeaveThePreferencesFolder) {
    // Joined as it stands, this name would lead from Library/Preferences up two folders, to
    // escape.json in the data root.
    auto d = UserDefaults::suite("../../escape");
    ASSERT_TRUE(d);
    d->set(PropertyValue(1), "k");
    EXPECT_FALSE(fs::exists(fs::path(test::dataRoot()) / "escape.json"));
    // The odd name still works as a store; only its place on disk is kept inside the folder.
    EXPECT_EQ(d->integer("k"), 1);
}

TEST(UserDefaults, ACorruptFileReadsAsEmptyAndIsKeptAsideOnTheNextWrite) {
    auto path = preferencesFile("group.corrupt");
    // JSON cut off in the middle of a string, as an interrupted write might leave it.
    writeFile(path, "{\"country\": \"CHI");
    auto d = UserDefaults::suite("group.corrupt");
    EXPECT_FALSE(d->string("country"));
    EXPECT_TRUE(d->dictionaryRepresentation().empty());
    // Reading does not touch the file.
    EXPECT_EQ(FileManager::stringContents(path), std::optional<std::string>("{\"country\": \"CHI"));

    // The first write sets the damaged text aside under ".corrupt" before a new file takes its
    // place, so nothing the user had is destroyed.
    d->set(PropertyValue("PERU"), "country");
    EXPECT_EQ(FileManager::stringContents(path + ".corrupt"), std::optional<std::string>("{\"country\": \"CHI"));
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.corrupt")->string("country"), "PERU");
}

TEST(UserDefaults, ADateBeyondTheCalendarReadsAsAbsent) {
    // Dates are stored as an object with one "$date" number of seconds. 1e300 parses as a number
    // but lies outside any usable date.
    writeFile(preferencesFile("group.dates"),
              R"({"far": {"$date": 1e300}, "past": {"$date": -1e300}, "ok": {"$date": 1709251200.5}, "list": [{"$date": 1e300}, 1]})");
    auto d = UserDefaults::suite("group.dates");
    EXPECT_FALSE(d->date("far"));
    // The untyped read must hide the value as well, not just date().
    EXPECT_FALSE(d->object("far"));
    EXPECT_FALSE(d->date("past"));
    EXPECT_EQ(d->date("ok"), Date{1709251200.5});
    // Inside a list the impossible date is left out and its neighbour kept, so two elements become
    // one.
    EXPECT_EQ(d->array("list"), std::optional<PropertyArray>(PropertyArray{1}));
}

TEST(UserDefaults, AFileThatIsNotAnObjectIsTreatedAsEmpty) {
    // Valid JSON, but its root is a list and holds no keys.
    writeFile(preferencesFile("group.array"), "[1, 2]");
    EXPECT_TRUE(UserDefaults::suite("group.array")->dictionaryRepresentation().empty());
}

TEST(UserDefaults, WritesReplaceTheFileWholeAndLeaveNoTemporaryFiles) {
    auto d = UserDefaults::suite("group.atomic");
    for (int i = 0; i < 20; ++i) d->set(PropertyValue(i), "counter");
    auto dir = fs::path(preferencesFile("group.atomic")).parent_path();
    std::vector<std::string> names;
    // Lists the whole folder, so a leftover of any name would show. This counts on a Preferences
    // folder that no other test has filled.
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"group.atomic.json"});
    // Masked to the permission bits, the mode must be exactly read and write for the owner, since
    // preferences can be private.
    EXPECT_EQ(fs::status(preferencesFile("group.atomic")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(UserDefaults, SettingWhatTheFileHoldsWritesNothingButAChangeOrAnotherProcesssValueDoes) {
    auto d = UserDefaults::suite("group.unchanged");
    const auto path = preferencesFile("group.unchanged");
    // The inode number tells whether the file was replaced. Each write renames a new file into
    // place while the old one still exists, so a real write changes the number; 0 means there is
    // no file.
    auto fileId = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    d->removeObject("absent");
    EXPECT_FALSE(fs::exists(path));  // removing what is not there writes no file
    d->set(PropertyValue("CHILE"), "selectedCountry");
    const auto written = fileId();
    ASSERT_NE(written, 0u);
    // Setting the same value and removing an absent key must both leave the inode as it was.
    d->set(PropertyValue("CHILE"), "selectedCountry");
    d->removeObject("absent");
    EXPECT_EQ(fileId(), written);
    d->set(PropertyValue("PERU"), "selectedCountry");
    EXPECT_NE(fileId(), written);
    // Another process wrote another value: setting the one this process knew writes it again.
    writeFile(path + ".new", "{\"selectedCountry\": \"CHILE\"}");
    // The rename swaps in the other process's file in one step, so a reader finds the old text or
    // the new, not half of one.
    fs::rename(path + ".new", path);
    // This process last wrote "PERU" itself, but the file now says "CHILE". The check for an
    // unchanged value must therefore compare with the file and not with what was remembered.
    d->set(PropertyValue("PERU"), "selectedCountry");
    // Forgets the values in memory, so the next line reads what the write really left on disk.
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.unchanged")->string("selectedCountry"), "PERU");
}

TEST(UserDefaults, ChangesWrittenByAnotherProcessAreSeen) {
    auto d = UserDefaults::suite("group.shared");
    d->set(PropertyValue("CHILE"), "selectedCountry");
    // Another process replaces the file (a rename, as the store writes).
    auto path = preferencesFile("group.shared");
    writeFile(path + ".new", "{\"selectedCountry\": \"PERU\", \"zkId\": 5}");
    fs::rename(path + ".new", path);
    // No reload is asked for: the read itself has to notice that the file was replaced.
    EXPECT_EQ(d->string("selectedCountry"), "PERU");
    EXPECT_EQ(d->integer("zkId"), 5);
}

TEST(UserDefaults, TheDataRootIsResolvedAgainWhenItChanges) {
    UserDefaults::standard().set(PropertyValue("first"), "where");
    auto other = test::makeTempDir("other-root");
    // Kept so that the variable can be put back, since the environment belongs to the whole
    // process and later tests read it too.
    std::string saved = test::dataRoot();
    ::setenv("ZV_DATA_ROOT", other.c_str(), 1);
    // The new root has no preferences file, so a value here would be a leftover from the old root.
    EXPECT_FALSE(UserDefaults::standard().string("where"));
    ::setenv("ZV_DATA_ROOT", saved.c_str(), 1);
    // Back at the first root the value returns, which shows that the switch neither moved nor
    // erased its file.
    EXPECT_EQ(UserDefaults::standard().string("where"), "first");
}

TEST(UserDefaults, ConcurrentWritersLoseNothing) {
    auto d = UserDefaults::suite("group.threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // All four threads write through the same handle. Thread and index are both part of the
        // key, so no two writes meet on one key and a missing one can be counted.
        threads.emplace_back([d, t] {
            for (int i = 0; i < 25; ++i) d->set(PropertyValue(i), "k" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    UserDefaults::resetStandardForTesting();
    // Four threads with 25 keys each make 100. A write that started from an outdated copy of the
    // file would drop another thread's keys.
    EXPECT_EQ(UserDefaults::suite("group.threads")->dictionaryRepresentation().size(), 100u);
}

TEST(UserDefaults, ABatchWritesEachChangedFileOnceWhenItEnds) {
    auto group = UserDefaults::suite("group.batch");
    auto& standard = UserDefaults::standard();
    const auto groupPath = preferencesFile("group.batch");
    // Written before the batch, so the file exists and its inode can show that the batch leaves it
    // alone until the end.
    group->set(PropertyValue("before"), "zkId");
    auto fileId = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto before = fileId(groupPath);
    ASSERT_NE(before, 0u);
    {
        UserDefaults::Batch batch;
        EXPECT_TRUE(UserDefaults::Batch::isActive());
        // Stores key0 to key18. key0 is removed again below, to show that a removal waits in the
        // batch as well.
        for (int i = 0; i < 19; ++i) standard.set(PropertyValue(i), "key" + std::to_string(i));
        group->set(PropertyValue("after"), "zkId");
        {
            UserDefaults::Batch inner;  // a nested batch ends with the outer one
            standard.removeObject("key0");
            // Inside a batch synchronize() reports success without writing: the checks below still
            // find the old group file and no standard file.
            EXPECT_TRUE(standard.synchronize());
        }
        // Readers see the changes at once; the files wait.
        EXPECT_EQ(group->string("zkId"), "after");
        EXPECT_EQ(standard.integer("key18"), 18);
        EXPECT_FALSE(standard.object("key0"));
        // The inner batch has already ended here, so its end must not have written anything.
        EXPECT_EQ(fileId(groupPath), before);
        EXPECT_EQ(FileManager::stringContents(groupPath)->find("after"), std::string::npos);
        EXPECT_FALSE(fs::exists(preferencesFile(standard.domain())));
        // The batch belongs to its own thread.
        std::thread([&] { EXPECT_FALSE(UserDefaults::Batch::isActive()); }).join();
    }
    EXPECT_FALSE(UserDefaults::Batch::isActive());
    const auto after = fileId(groupPath);
    // The outer batch ended at the brace above, and its end is what replaced the file.
    EXPECT_NE(after, before);
    UserDefaults::resetStandardForTesting();  // read back as a new process would
    EXPECT_EQ(UserDefaults::suite("group.batch")->string("zkId"), "after");
    EXPECT_EQ(UserDefaults::standard().integer("key18"), 18);
    EXPECT_FALSE(UserDefaults::standard().object("key0"));
    // Ending a batch with nothing changed writes nothing.
    { UserDefaults::Batch idle; }
    // An unchanged inode shows that the empty batch did not rewrite the file.
    EXPECT_EQ(fileId(groupPath), after);
}

TEST(UserDefaults, ABatchWhoseWriteFailsLeavesTheOldFileAndKeepsItsChangesForTheNextWrite) {
    auto d = UserDefaults::suite("group.batchfail");
    const auto path = preferencesFile("group.batchfail");
    d->set(PropertyValue("old"), "zkId");
    // The exact text is kept, because it serves both as the size limit below and as the content
    // that must survive.
    const auto old = FileManager::stringContents(path);
    ASSERT_TRUE(old);
    // Files may not grow beyond the old one's size while the batch ends (a full disk).
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Past the limit the system sends SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error the store can handle.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    {
        UserDefaults::Batch batch;
        // 4096 characters are far more than the old file's size, so the write at the end of the
        // batch cannot fit.
        d->set(PropertyValue(std::string(4096, 'n')), "zkId");
        d->set(PropertyValue("more"), "other");
        rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays, which lets an ordinary process raise
        // the soft limit again.
        small.rlim_cur = old->size();
        // Set as the last step in the scope, so the batch's end at the closing brace is the write
        // that meets the limit.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back after the limit is lifted, so the default action cannot strike in between.
    std::signal(SIGXFSZ, previousHandler);
    // The new text goes to a separate file first, so a failed write leaves the old one whole.
    EXPECT_EQ(FileManager::stringContents(path), old);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(std::count(names.begin(), names.end(), "group.batchfail.json"), 1);
    EXPECT_EQ(names.size(), 1u) << "no temporary file is left";
    EXPECT_EQ(d->string("other"), "more");  // still held in memory
    // With the limit lifted, this writes the changes the failed batch kept.
    EXPECT_TRUE(d->synchronize());
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.batchfail")->string("other"), "more");
}

}  // namespace user_defaults_test

namespace user_defaults_test {

// Writing behind, as the running application does, for the length of one test.
class UserDefaultsWritingBehind : public ::testing::Test {
protected:
    // The switch is static and holds for every handle in the process, so each test has to turn it
    // back off.
    void SetUp() override { UserDefaults::setWritesBehind(true); }
    void TearDown() override {
        // Flushed before the mode changes, so a change still waiting does not land in the middle
        // of a later test.
        UserDefaults::flushPendingWrites();
        UserDefaults::setWritesBehind(false);
    }
};

TEST_F(UserDefaultsWritingBehind, ReadersSeeAChangeAtOnceAndTheFileHoldsItAfterTheFlush) {
    auto d = UserDefaults::suite("group.behind");
    d->set(PropertyValue("CHILE"), "selectedCountry");
    d->set(PropertyValue(7), "zkId");
    // Set and removed while both changes may still be waiting: the file must show the outcome,
    // without a trace of the key.
    d->removeObject("zkId");
    EXPECT_EQ(d->string("selectedCountry"), "CHILE");
    EXPECT_FALSE(d->object("zkId"));
    // From here on the file must hold everything set before the call, so it can be read directly.
    ASSERT_TRUE(UserDefaults::flushPendingWrites());
    const auto text = FileManager::stringContents(preferencesFile("group.behind"));
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("CHILE"), std::string::npos);
    EXPECT_EQ(text->find("zkId"), std::string::npos);
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.behind")->string("selectedCountry"), "CHILE");
}

TEST_F(UserDefaultsWritingBehind, SynchronizeOffTheMainThreadWritesTheChangesBeforeItReturns) {
    auto d = UserDefaults::suite("group.behindsync");
    d->set(PropertyValue("PERU"), "selectedCountry");
    // On the main thread it hands them to the background queue and answers at once.
    EXPECT_TRUE(d->synchronize());
    EXPECT_EQ(d->string("selectedCountry"), "PERU");
    d->set(PropertyValue("CHILE"), "selectedCountry");
    bool synchronized = false;
    // The same call from another thread may not return before the file is written. join() makes
    // the plain bool readable here.
    std::thread([&] { synchronized = d->synchronize(); }).join();
    EXPECT_TRUE(synchronized);
    const auto text = FileManager::stringContents(preferencesFile("group.behindsync"));
    ASSERT_TRUE(text);
    // Read without a flush, so it was synchronize() that put the newer value there.
    EXPECT_NE(text->find("CHILE"), std::string::npos);
}

TEST_F(UserDefaultsWritingBehind, AChangeIsWrittenOntoWhatAnotherProcessWroteMeanwhile) {
    auto d = UserDefaults::suite("group.behindmerge");
    const auto path = preferencesFile("group.behindmerge");
    // The file as it was (written directly: a flush of a change made here could still be on its
    // way when the batch begins, and take the batch's change with it).
    writeFile(path, "{\"mine\": \"kept\"}");
    // Also loads the file, so the store holds the old content before the other process replaces
    // it.
    ASSERT_EQ(d->string("mine"), "kept");
    {
        // Within a batch the change waits in memory: another process writes the file meanwhile.
        UserDefaults::Batch batch;
        d->set(PropertyValue("changed"), "mine");
        writeFile(path + ".new", "{\"mine\": \"kept\", \"zkId\": 5}");
        fs::rename(path + ".new", path);
        // This process reads the other's key and its own change on top.
        EXPECT_EQ(d->integer("zkId"), 5);
        EXPECT_EQ(d->string("mine"), "changed");
    }
    // While writing behind, the end of the batch may only have passed its change on, so the flush
    // makes sure it is in the file.
    ASSERT_TRUE(UserDefaults::flushPendingWrites());
    UserDefaults::resetStandardForTesting();  // read back as a new process would
    auto fresh = UserDefaults::suite("group.behindmerge");
    // Writing back this process's earlier view as a whole would have erased the other's key.
    EXPECT_EQ(fresh->integer("zkId"), 5);
    EXPECT_EQ(fresh->string("mine"), "changed");
}

TEST_F(UserDefaultsWritingBehind, AProcessThatEndsLeavesItsChangesInTheFile) {
    // The child gets a copy of this process, including the writing-behind mode the fixture has
    // set.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefaults::suite("group.behindexit")->set(PropertyValue(4004), "zkId");
        // std::exit() runs exit handlers and static destructors, which give the store its chance
        // to write. Leaving through _exit() would skip them and lose the change.
        std::exit(0);  // the exit path writes what is still on its way
    }
    int status = 0;
    // Waits for the child to end, so its file is complete before the parent reads.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only for a child that ended by exiting and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's memory is separate, so the parent can learn the value only from disk.
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.behindexit")->integer("zkId"), 4004);
}

TEST_F(UserDefaultsWritingBehind, TwoProcessesWritingTheSameFileKeepEachOthersKeys) {
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto d = UserDefaults::suite("group.behindtwo");
            // The process number is part of the key, so the two children write different keys into
            // one file, p0-0 to p0-19 and p1-0 to p1-19.
            for (int i = 0; i < 20; ++i) d->set(PropertyValue(i), "p" + std::to_string(p) + "-" + std::to_string(i));
            // Ends the child here. Otherwise it would go on with the loop, fork a child of its own
            // and run the parent's checks.
            std::exit(0);
        }
        children.push_back(child);
    }
    // Both children are already running when the first wait starts, so their writes can overlap.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    UserDefaults::resetStandardForTesting();
    // Two times 20 keys. Fewer would mean that one process replaced the file without taking in the
    // other's changes.
    EXPECT_EQ(UserDefaults::suite("group.behindtwo")->dictionaryRepresentation().size(), 40u);
}

TEST_F(UserDefaultsWritingBehind, ConcurrentWritersLoseNothing) {
    auto d = UserDefaults::suite("group.behindthreads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The same load as in the direct-writing test, but here changes gather in memory while a
        // background write may be under way.
        threads.emplace_back([d, t] {
            for (int i = 0; i < 25; ++i) d->set(PropertyValue(i), "k" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    // No flush comes first, so changes still waiting must survive the reset for the count to reach
    // 100.
    UserDefaults::resetStandardForTesting();
    EXPECT_EQ(UserDefaults::suite("group.behindthreads")->dictionaryRepresentation().size(), 100u);
}

}  // namespace user_defaults_test
