// KeychainTest.cpp — items round-trip, survive a restart, stay sealed, and a bad store never crashes.
#include <sdk/data/Keychain.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/resource.h>

namespace keychain_test {

using namespace sdk;
namespace fs = std::filesystem;

namespace {

// Exercises the keychain both through the statuses and values it returns and through the key and
// store files it leaves on disk. Some tests use the shared instance over the test data root,
// others open instances over their own temporary folder, often with a fixed key. Resetting drops
// what is held in memory but keeps the files, so a reset followed by a new call to shared() or
// open() stands for a restart. Tests that damage a file or change the key setting reset before
// reading again, so that the answer comes from disk.
const KeychainQuery kToken{"com.zadovov.app", "accessToken", ""};
const KeychainQuery kPassword{"com.zadovov.app", "password", ""};
// Each key is 64 hex digits, which is 32 bytes, the size also expected of the key file.
constexpr const char* kKeyA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
constexpr const char* kKeyB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

fs::path keychainFolder() { return fs::path(test::dataRoot()) / "Library" / "Keychains"; }

// A file that cannot be read gives the same "" as an empty one, so presence is checked separately
// with fs::exists.
std::string fileText(const fs::path& p) { return FileManager::stringContents(p.string()).value_or(""); }

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override { Keychain::resetForTesting(); }
    // The key setting belongs to the whole process. Removing it here, not just in the test that
    // sets it, keeps it from reaching later tests even when an ASSERT leaves that test early.
    void TearDown() override { Keychain::resetForTesting(); ::unsetenv("ZV_KEYCHAIN_KEY"); }
};

}  // namespace

TEST_F(KeychainTest, SetReadReplaceAndDelete) {
    auto k = Keychain::shared();
    EXPECT_FALSE(k->readString(kToken));
    EXPECT_EQ(k->set(kToken, "eyJhbGciOi.first"), KeychainStatus::success);
    EXPECT_EQ(k->set(kToken, "eyJhbGciOi.second"), KeychainStatus::success);
    EXPECT_EQ(k->readString(kToken), "eyJhbGciOi.second");
    // add refuses an item that exists, where set above replaced it.
    EXPECT_EQ(k->add(kToken, Data{1}), KeychainStatus::duplicateItem);
    // Zero and 255 among the bytes show that values are kept as raw data, neither cut at a null
    // nor treated as text.
    EXPECT_EQ(k->set(kPassword, Data{0, 1, 2, 255}), KeychainStatus::success);
    EXPECT_EQ(k->read(kPassword), std::optional<Data>(Data{0, 1, 2, 255}));

    EXPECT_EQ(k->remove(kToken), KeychainStatus::success);
    EXPECT_EQ(k->remove(kToken), KeychainStatus::itemNotFound);
    EXPECT_FALSE(k->read(kToken));
    EXPECT_EQ(k->readString(kPassword).has_value(), true);
    EXPECT_EQ(k->removeAll("com.zadovov.app"), KeychainStatus::success);
    EXPECT_FALSE(k->read(kPassword));
    // A query with no names is refused as a bad parameter rather than stored under empty names.
    EXPECT_EQ(k->set(KeychainQuery{}, "x"), KeychainStatus::param);
}

TEST_F(KeychainTest, NamesThatAreNotUTF8AreRefusedAndTheStoreKeepsWorking) {
    auto k = Keychain::shared();
    ASSERT_EQ(k->set(kToken, "kept"), KeychainStatus::success);
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    const std::string bad("\xff\xfe", 2);
    // Each of the three fields is bad in turn while the other two are valid, so every field needs
    // its own check. Writes report param, while a read has no status to give and comes back empty.
    for (const auto& q : {KeychainQuery{bad, "acct", ""}, KeychainQuery{"svc", bad, ""}, KeychainQuery{"svc", "acct", bad}}) {
        EXPECT_EQ(k->set(q, "x"), KeychainStatus::param);
        EXPECT_EQ(k->add(q, Data{1}), KeychainStatus::param);
        EXPECT_FALSE(k->read(q));
    }
    EXPECT_EQ(k->readString(kToken), "kept");
    // A later write must still succeed, which shows that a refused name left nothing behind that
    // spoils the saving of the other items.
    EXPECT_EQ(k->set(kPassword, "next"), KeychainStatus::success);
    EXPECT_EQ(k->readString(kPassword), "next");
}

// An empty group in a query matches an item of any group, for removal as well as for reading. A
// named group matches just its own items.
TEST_F(KeychainTest, AccessGroupsKeepItemsApartButAReadWithoutGroupFindsAny) {
    auto k = Keychain::shared();
    KeychainQuery shared{"svc", "acct", "group.com.zadovov"};
    KeychainQuery other{"svc", "acct", "group.other"};
    ASSERT_EQ(k->set(shared, "in-group"), KeychainStatus::success);
    EXPECT_EQ(k->readString(shared), "in-group");
    EXPECT_FALSE(k->readString(other));
    EXPECT_EQ(k->readString(KeychainQuery{"svc", "acct", ""}), "in-group");
    EXPECT_EQ(k->remove(other), KeychainStatus::itemNotFound);
    // The item was stored under a group, yet the query without one removes it.
    EXPECT_EQ(k->remove(KeychainQuery{"svc", "acct", ""}), KeychainStatus::success);
    EXPECT_FALSE(k->readString(shared));
}

TEST_F(KeychainTest, ItemsSurviveARestart) {
    ASSERT_EQ(Keychain::shared()->set(kToken, "persisted-token"), KeychainStatus::success);
    Keychain::resetForTesting();  // a new process over the same data root
    EXPECT_EQ(Keychain::shared()->readString(kToken), "persisted-token");
}

TEST_F(KeychainTest, PreloadingCreatesNothingAndLeavesTheItemsAsTheyReadOtherwise) {
    Keychain::shared()->preload();
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::keyFileName));
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::storeFileName));

    ASSERT_EQ(Keychain::shared()->set(kToken, "persisted-token"), KeychainStatus::success);
    Keychain::resetForTesting();
    // Off the main thread, racing a read, as a launch does.
    std::thread early([] { Keychain::shared()->preload(); });
    // Whether the preload or this read gets there first, the value must be the same. The read is
    // repeated after the join, when the preload has surely finished.
    EXPECT_EQ(Keychain::shared()->readString(kToken), "persisted-token");
    early.join();
    EXPECT_EQ(Keychain::shared()->readString(kToken), "persisted-token");
    EXPECT_EQ(Keychain::shared()->set(kPassword, "next"), KeychainStatus::success);
    // Preloading again after a write must not replace the newer items with what was loaded
    // earlier.
    Keychain::shared()->preload();
    EXPECT_EQ(Keychain::shared()->readString(kPassword), "next");

    // A store without its key file is left alone: no new key is made for it.
    Keychain::resetForTesting();
    fs::remove(keychainFolder() / Keychain::keyFileName);
    Keychain::shared()->preload();
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::keyFileName));
}

TEST_F(KeychainTest, AReadOrRemovalBeforeAnythingIsStoredMakesNoKeyAndTheFirstWriteDoes) {
    EXPECT_FALSE(Keychain::shared()->readString(kToken));
    EXPECT_EQ(Keychain::shared()->remove(kToken), KeychainStatus::itemNotFound);
    // Removing everything from an empty keychain reports itemNotFound, not success.
    EXPECT_EQ(Keychain::shared()->removeAll(), KeychainStatus::itemNotFound);
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::keyFileName));
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::storeFileName));
    // The first write is what creates the key file. Making one on a mere read or removal would
    // leave files for a keychain that holds nothing.
    ASSERT_EQ(Keychain::shared()->set(kToken, "first"), KeychainStatus::success);
    EXPECT_TRUE(fs::exists(keychainFolder() / Keychain::keyFileName));
    EXPECT_EQ(Keychain::shared()->readString(kToken), "first");
    Keychain::resetForTesting();
    EXPECT_EQ(Keychain::shared()->readString(kToken), "first");
}

TEST_F(KeychainTest, AKeyMadeAheadIsTheOneTheFirstWriteUsesAndAStoreWithoutKeyGetsNone) {
    // Joined at once, so the key file is in place before the checks. The key is made on another
    // thread and used on this one.
    std::thread([] { Keychain::shared()->prepareKey(); }).join();
    ASSERT_TRUE(fs::exists(keychainFolder() / Keychain::keyFileName));
    const std::string key = fileText(keychainFolder() / Keychain::keyFileName);
    ASSERT_EQ(Keychain::shared()->set(kToken, "after"), KeychainStatus::success);
    // The first write must take the key already there. The reset and read below then show that
    // this key opens the store.
    EXPECT_EQ(fileText(keychainFolder() / Keychain::keyFileName), key);
    Keychain::resetForTesting();
    EXPECT_EQ(Keychain::shared()->readString(kToken), "after");
    // A store whose key file is gone is not given a new key ahead of time.
    Keychain::resetForTesting();
    // The existing store was sealed with the lost key, so a fresh key could not open it and would
    // only hide that the right one is missing.
    fs::remove(keychainFolder() / Keychain::keyFileName);
    Keychain::shared()->prepareKey();
    EXPECT_FALSE(fs::exists(keychainFolder() / Keychain::keyFileName));
}

TEST_F(KeychainTest, TheFileIsSealedAndOwnerOnly) {
    const std::string secret = "s3cr3t-refresh-token-value";
    ASSERT_EQ(Keychain::shared()->set(kToken, secret), KeychainStatus::success);
    auto store = keychainFolder() / "keychain.db";
    auto key = keychainFolder() / "keychain.key";
    ASSERT_TRUE(fs::exists(store));
    ASSERT_TRUE(fs::exists(key));
    std::string contents = fileText(store);
    // Neither the value nor, below, the account and service names may appear as plain text
    // anywhere in the store.
    EXPECT_EQ(contents.find(secret), std::string::npos);
    EXPECT_EQ(contents.find("accessToken"), std::string::npos);  // item names are sealed too
    EXPECT_EQ(contents.find("com.zadovov.app"), std::string::npos);
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // Masking with perms::all leaves the nine read, write and execute bits, so the comparison also
    // fails if group or others have any access.
    EXPECT_EQ(fs::status(store).permissions() & fs::perms::all, ownerOnly);
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, ownerOnly);
    EXPECT_EQ(fs::file_size(key), 32u);
    // Nothing of it is in the preferences.
    EXPECT_FALSE(fs::exists(fs::path(test::dataRoot()) / "Library" / "Preferences"));
}

TEST_F(KeychainTest, ATamperedOrTruncatedStoreReadsAsNotFoundAndIsKeptAsideOnTheNextWrite) {
    ASSERT_EQ(Keychain::shared()->set(kToken, "original"), KeychainStatus::success);
    auto store = keychainFolder() / "keychain.db";
    std::string original = fileText(store);
    struct Case { const char* name; std::string contents; };
    std::string flipped = original;
    // Changes a single bit in the middle of the file and keeps its length, so this damage can't be
    // noticed from the size.
    flipped[flipped.size() / 2] ^= 0x01;
    const Case cases[] = {{"one bit flipped", flipped}, {"truncated", original.substr(0, 10)}, {"empty", ""},
                          {"not ours", "{\"items\": []}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the read. Truncating makes each case start afresh instead of adding to the damage
        // of the one before.
        std::ofstream(store, std::ios::binary | std::ios::trunc) << c.contents;
        // Without the reset the token could be answered from memory and the damaged file never
        // looked at.
        Keychain::resetForTesting();
        EXPECT_FALSE(Keychain::shared()->readString(kToken));
    }
    // A write keeps the unreadable file beside the new store.
    ASSERT_EQ(Keychain::shared()->set(kPassword, "new"), KeychainStatus::success);
    EXPECT_EQ(Keychain::shared()->readString(kPassword), "new");
    // rfind with position 0 can match only at the start, so this counts the names that begin with
    // the prefix.
    auto aside = std::count_if(fs::directory_iterator(keychainFolder()), fs::directory_iterator(), [](const auto& e) {
        return e.path().filename().string().rfind("keychain.db.unreadable-", 0) == 0;
    });
    // Four unreadable stores were read but one file is kept: reading sets nothing aside, and the
    // write saves what was there at that moment, the last case.
    EXPECT_EQ(aside, 1);
}

TEST_F(KeychainTest, TheKeySettingIsUsedAndAWrongKeyOpensNothing) {
    auto folder = test::makeTempDir("kc");
    ASSERT_EQ(Keychain::open(folder, kKeyA)->set(kToken, "with-a"), KeychainStatus::success);
    // With a key passed in, no key is made or saved, so the folder can't be opened later without
    // supplying that key again.
    EXPECT_FALSE(fs::exists(fs::path(folder) / "keychain.key"));  // no key file with a set key
    EXPECT_EQ(Keychain::open(folder, kKeyA)->readString(kToken), "with-a");
    // A wrong key looks like a missing item to a reader. The store itself stays as it was, which
    // the last line of this test confirms.
    EXPECT_FALSE(Keychain::open(folder, kKeyB)->readString(kToken));

    ::setenv("ZV_KEYCHAIN_KEY", kKeyA, 1);
    Keychain::resetForTesting();
    // No key is passed here, so the one in the environment must be used; it is the same key and
    // opens the same store.
    EXPECT_EQ(Keychain::open(folder)->readString(kToken), "with-a");

    ::setenv("ZV_KEYCHAIN_KEY", "not-hex", 1);
    Keychain::resetForTesting();
    auto unusable = Keychain::open(folder);
    EXPECT_FALSE(unusable->readString(kToken));
    // A setting that can't be read as a key makes writes fail. Falling back to a newly made key
    // would start a store the configured key can't open.
    EXPECT_EQ(unusable->set(kToken, "x"), KeychainStatus::notAvailable);
    ::unsetenv("ZV_KEYCHAIN_KEY");
    EXPECT_EQ(Keychain::open(folder, kKeyA)->readString(kToken), "with-a");  // nothing was destroyed
}

TEST_F(KeychainTest, AKeyFileOthersCouldReadIsRestrictedAndABrokenOneDisablesTheStore) {
    ASSERT_EQ(Keychain::shared()->set(kToken, "v"), KeychainStatus::success);
    auto key = keychainFolder() / "keychain.key";
    // Opens the file to group and others, as mode 0644. The next use must still accept the key and
    // narrow the file back to 0600.
    fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Keychain::resetForTesting();
    EXPECT_EQ(Keychain::shared()->readString(kToken), "v");
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // Five bytes instead of 32. The key is refused, not padded or replaced, because a new one
    // would not open the existing store.
    std::ofstream(key, std::ios::binary | std::ios::trunc) << "short";
    Keychain::resetForTesting();
    EXPECT_FALSE(Keychain::shared()->readString(kToken));
    EXPECT_EQ(Keychain::shared()->set(kToken, "w"), KeychainStatus::notAvailable);
}

namespace {

// Files of this process may not grow past `bytes` while it lives (it binds root as well), so
// that writing a store or a key fails the way a full disk makes it fail.
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // makes the write return an error instead. Only the soft limit is lowered: the hard one is
    // kept, since a process without privileges could not raise it again.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order: the limit is lifted before the signal gets its old handler back, so
    // no write can meet the limit with the default action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another limit's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

// Each way of changing the store is tried while writing fails, and must leave both memory and file
// as they were. Every case gets its own folder and the same three items.
TEST_F(KeychainTest, AFailedWriteChangesNothingAndTheEarlierItemsSurvive) {
    const KeychainQuery kRefresh{"com.zadovov.app", "refreshToken", ""};
    // Belongs to another service, so removing the first service's items still leaves something to
    // write.
    const KeychainQuery kOther{"com.zadovov.other", "id", ""};
    struct Case {
        const char* name;
        std::function<KeychainStatus(Keychain&)> change;
    };
    const Case cases[] = {
        {"replacing an item", [&](Keychain& k) { return k.set(kToken, "replacement-" + std::string(200, 'x')); }},
        {"adding an item", [&](Keychain& k) { return k.add(kRefresh, Data(200, std::uint8_t('r'))); }},
        {"removing an item", [&](Keychain& k) { return k.remove(kPassword); }},
        {"removing a service's items", [&](Keychain& k) { return k.removeAll("com.zadovov.app"); }},
        {"removing every item", [&](Keychain& k) { return k.removeAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = test::makeTempDir("kc-write");
        // The fixed key means no key file is needed, so the store is the file that the limit
        // stops.
        auto keychain = Keychain::open(folder, kKeyA);
        ASSERT_EQ(keychain->set(kToken, "token"), KeychainStatus::success);
        ASSERT_EQ(keychain->set(kPassword, "password"), KeychainStatus::success);
        ASSERT_EQ(keychain->set(kOther, "other"), KeychainStatus::success);
        const std::string before = fileText(fs::path(folder) / "keychain.db");
        {
            // 16 bytes is too little even for the store left after removing every item, which the
            // last case relies on. The inner block ends the limit before the checks.
            FileSizeLimit limit(16);
            EXPECT_EQ(c.change(*keychain), KeychainStatus::ioError);
        }
        auto reopened = Keychain::open(folder, kKeyA);
        // The first instance lived through the failure and must have taken back its change in
        // memory; the second knows only what is on disk.
        for (auto* k : {keychain.get(), reopened.get()}) {  // in memory, and read again
            EXPECT_EQ(k->readString(kToken), "token");
            EXPECT_EQ(k->readString(kPassword), "password");
            EXPECT_EQ(k->readString(kOther), "other");
            EXPECT_FALSE(k->readString(kRefresh));
        }
        EXPECT_EQ(fileText(fs::path(folder) / "keychain.db"), before);
        // A write that fails must also clear away its temporary file, recognised by ".tmp-" in the
        // name.
        auto leftovers = std::count_if(fs::directory_iterator(folder), fs::directory_iterator(),
                                       [](const auto& e) { return e.path().filename().string().find(".tmp-") != std::string::npos; });
        EXPECT_EQ(leftovers, 0);
        // Once writing works again, so does the change.
        EXPECT_EQ(c.change(*keychain), KeychainStatus::success);
    }
}

TEST_F(KeychainTest, AKeyFileThatCannotBeMadeOrReadLeavesTheStoreUnavailableAndDestroysNothing) {
    // The key file cannot be written: nothing is left behind, and a later try makes it.
    {
        auto folder = test::makeTempDir("kc-key");
        {
            // Less than the 32 bytes of a key, so writing the key file fails before it is
            // complete.
            FileSizeLimit limit(8);
            EXPECT_EQ(Keychain::open(folder)->set(kToken, "v"), KeychainStatus::notAvailable);
        }
        // A partial key file left behind would be refused by later runs and block the folder for
        // good.
        EXPECT_FALSE(fs::exists(fs::path(folder) / "keychain.key"));
        auto keychain = Keychain::open(folder);
        EXPECT_EQ(keychain->set(kToken, "v"), KeychainStatus::success);
        EXPECT_EQ(Keychain::open(folder)->readString(kToken), "v");
    }

    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> breakIt;
    };
    // Each case starts from a working store and spoils just the key file. The last one appends
    // four bytes, giving 36: a key of the wrong length is refused even though its first 32 bytes
    // are right.
    const Case cases[] = {
        {"a folder in place of the key file", [](const fs::path& f) {
             fs::remove(f / "keychain.key");
             fs::create_directory(f / "keychain.key");
         }},
        {"a link in place of the key file", [](const fs::path& f) {
             // The link leads to the genuine key, so it is refused for being a link and not for
             // what it holds.
             fs::rename(f / "keychain.key", f / "elsewhere.key");
             fs::create_symlink(f / "elsewhere.key", f / "keychain.key");
         }},
        {"a key file too long", [](const fs::path& f) { std::ofstream(f / "keychain.key", std::ios::app) << "more"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = fs::path(test::makeTempDir("kc-broken"));
        ASSERT_EQ(Keychain::open(folder.string())->set(kToken, "kept"), KeychainStatus::success);
        const std::string before = fileText(folder / "keychain.db");
        c.breakIt(folder);
        Keychain::resetForTesting();  // as a new run: the key is read again
        auto broken = Keychain::open(folder.string());
        EXPECT_FALSE(broken->readString(kToken));
        EXPECT_EQ(broken->set(kToken, "other"), KeychainStatus::notAvailable);
        // The answer is notAvailable rather than itemNotFound: without a key the keychain can't
        // tell whether the item exists.
        EXPECT_EQ(broken->remove(kToken), KeychainStatus::notAvailable);
        // Unlike a damaged store, which the next write sets aside, a store whose key is unusable
        // stays in place unchanged, so it can be read again once the key is back.
        EXPECT_EQ(fileText(folder / "keychain.db"), before);
    }

    // The keychain folder cannot be made: a file is where it should be.
    auto root = fs::path(test::makeTempDir("kc-file"));
    std::ofstream(root / "Keychains") << "not a folder";
    auto blocked = Keychain::open((root / "Keychains").string());
    EXPECT_EQ(blocked->set(kToken, "v"), KeychainStatus::notAvailable);
    EXPECT_EQ(fileText(root / "Keychains"), "not a folder");
}

// Both instances are open before anything is written, so neither can rely on what it loaded at the
// start.
TEST_F(KeychainTest, TwoInstancesOverOneFileSeeEachOthersWrites) {
    auto folder = test::makeTempDir("kc");
    auto a = Keychain::open(folder, kKeyA);
    auto b = Keychain::open(folder, kKeyA);
    ASSERT_EQ(a->set(kToken, "from-a"), KeychainStatus::success);
    EXPECT_EQ(b->readString(kToken), "from-a");
    ASSERT_EQ(b->set(kPassword, "from-b"), KeychainStatus::success);
    EXPECT_EQ(a->readString(kPassword), "from-b");
    // b's write must have kept a's token. If an instance saved only the items it had written
    // itself, this one would be lost.
    EXPECT_EQ(a->readString(kToken), "from-a");
}

// Inside a batch, changes take effect in memory at once and reach the file when the outermost
// batch ends. Success reported by a change inside it therefore comes before the write.
TEST_F(KeychainTest, ABatchWritesTheStoreOnceWhenItEndsAndItsChangesReadAtOnce) {
    auto k = Keychain::shared();
    ASSERT_EQ(k->set(kToken, "before"), KeychainStatus::success);
    const auto path = keychainFolder() / std::string(Keychain::storeFileName);
    const std::string written = fileText(path);
    {
        Keychain::Batch outer;
        EXPECT_TRUE(Keychain::Batch::isActive());
        EXPECT_EQ(k->set(kToken, "eyJhbGciOi.batched"), KeychainStatus::success);
        {
            // The end of a nested batch writes nothing; the comparison with the earlier file text
            // below comes after this block has closed.
            Keychain::Batch inner;
            EXPECT_EQ(k->set(kPassword, "Demo2024!"), KeychainStatus::success);
        }
        EXPECT_EQ(k->readString(kToken), "eyJhbGciOi.batched");
        EXPECT_EQ(k->readString(kPassword), "Demo2024!");
        EXPECT_EQ(fileText(path), written);  // nothing written until the outermost batch ends
        // The item being removed has never been on disk, and it is then set again. What the file
        // gets is the final state, "again".
        EXPECT_EQ(k->remove(kPassword), KeychainStatus::success);
        EXPECT_EQ(k->set(kPassword, "again"), KeychainStatus::success);
    }
    EXPECT_FALSE(Keychain::Batch::isActive());
    EXPECT_NE(fileText(path), written);
    // A restart reads what the batch wrote.
    Keychain::resetForTesting();
    auto reopened = Keychain::shared();
    EXPECT_EQ(reopened->readString(kToken), "eyJhbGciOi.batched");
    EXPECT_EQ(reopened->readString(kPassword), "again");
}

// A batch covers the thread that opened it. A change made on another thread is written straight
// away, even while this batch is open.
TEST_F(KeychainTest, ChangesOfABatchOnAnotherThreadAreWrittenAsUsual) {
    auto k = Keychain::shared();
    Keychain::Batch batch;
    std::thread([&] { EXPECT_EQ(k->set(kToken, "elsewhere"), KeychainStatus::success); }).join();
    // The batch is still open here, so the value read next must already have been on disk and
    // can't come from a write at the batch's end.
    Keychain::resetForTesting();
    EXPECT_EQ(Keychain::shared()->readString(kToken), "elsewhere");
}

}  // namespace keychain_test
