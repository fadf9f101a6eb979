// StorageTest.cpp — flags and texts over the preferences, whole records in the cache, and the
// secure form of the cache.
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/KeyValueStorage.h>

#include <gtest/gtest.h>

#include <cmath>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "TransactionalData/SecureCacheStorage.h"

namespace storage_test {

using namespace RovadaCore;

namespace {

struct Settings {
    std::string shopID;
    double ratio = 0;
    bool operator==(const Settings&) const = default;
};
void to_json(nlohmann::json& j, const Settings& s) { j = nlohmann::json{{"shopID", s.shopID}, {"ratio", s.ratio}}; }
void from_json(const nlohmann::json& j, Settings& s) {
    sdk::json::require(j, "shopID", s.shopID);
    sdk::json::require(j, "ratio", s.ratio);
}

struct Other {
    std::string missing;
};
void from_json(const nlohmann::json& j, Other& o) { sdk::json::require(j, "missing", o.missing); }

std::shared_ptr<sdk::UserDefaults> freshSuite() { return sdk::UserDefaults::suite("group.test.rovada"); }

}  // namespace

TEST(KeyValueStorage, FlagsAndTextsOverThePreferences) {
    UserDefaultsKeyValueStorage storage(freshSuite());
    EXPECT_FALSE(storage.boolean("flag"));
    EXPECT_FALSE(storage.string("text").has_value());
    storage.set(true, "flag");
    storage.set("hello", "text");
    EXPECT_TRUE(storage.boolean("flag"));
    EXPECT_EQ(storage.string("text"), "hello");
    EXPECT_FALSE(storage.boolean("text"));  // a text is no truth value
    EXPECT_FALSE(storage.string("flag").has_value());
    // Another handle on the same suite sees the same values.
    EXPECT_EQ(UserDefaultsKeyValueStorage(freshSuite()).string("text"), "hello");
}

TEST(CacheStorage, StoresWholeRecordsUnderThePrefixedKey) {
    auto defaults = freshSuite();
    CacheStorage cache(defaults);
    EXPECT_FALSE(cache.getData<Settings>("settings").has_value());
    cache.set(Settings{"shop-1", 0.5}, "settings");
    EXPECT_EQ(cache.getData<Settings>("settings"), (Settings{"shop-1", 0.5}));
    EXPECT_TRUE(defaults->data("rovada_storage_settings").has_value());
    EXPECT_FALSE(defaults->object("settings").has_value());
    EXPECT_FALSE(cache.getData<Other>("settings").has_value());  // required member missing
    EXPECT_EQ(CacheStorage(freshSuite()).getData<Settings>("settings"), (Settings{"shop-1", 0.5}));

    // A record the encoder refuses leaves the earlier entry readable.
    cache.set(Settings{"shop-2", NAN}, "settings");
    EXPECT_EQ(cache.getData<Settings>("settings"), (Settings{"shop-1", 0.5}));

    // An entry that is not a byte blob reads as nothing.
    defaults->set(sdk::PropertyValue("text"), "rovada_storage_text");
    EXPECT_FALSE(cache.getData<Settings>("text").has_value());
}

TEST(SecureCacheStorage, KeepsEntriesInTheSecureStore) {
    SecureCacheStorage secure;
    EXPECT_FALSE(secure.getData<Settings>("queue").has_value());
    secure.set(Settings{"s", 1}, "queue");
    EXPECT_EQ(secure.getData<Settings>("queue"), (Settings{"s", 1}));
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_queue").has_value());
    sdk::Keychain::resetForTesting();  // as a new process would
    EXPECT_EQ(SecureCacheStorage().getData<Settings>("queue"), (Settings{"s", 1}));
}

TEST(SecureCacheStorage, MovesAnEntryLeftInThePreferences) {
    CacheStorage(standardUserDefaults()).set(Settings{"legacy", 2}, "moved");
    SecureCacheStorage secure;
    EXPECT_EQ(secure.getData<Settings>("moved"), (Settings{"legacy", 2}));
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_moved").has_value());
    EXPECT_EQ(secure.getData<Settings>("moved"), (Settings{"legacy", 2}));
}

}  // namespace storage_test
