// ShortcutsStoreTest.cpp — favourites in the preferences, the profile keys and the analytics manager.
#include <VizShortcuts/ShortcutsAnalytics.h>
#include <VizShortcuts/ShortcutsRepository.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "ShortcutsTestSupport.h"

namespace shortcuts_store_test {

using namespace VizShortcuts;
using ShortcutsTest::shortcut;

// Checks how favourites are written to and read from the shared preferences, how models compare,
// and what the analytics manager sends. The store tests go through UserDefaultsDataSource and also
// touch the raw preference text, so they fix the key names and the stored format as well as the
// round trip. All of them share sdk::UserDefaults::standard(), and this first test needs the
// regular key to be absent when it begins.
TEST(ShortcutsStore, KeepsOneListPerProfileTypeWithOrderAndFields) {
    UserDefaultsDataSource store(sdk::UserDefaults::standard());
    EXPECT_FALSE(store.getFavoriteShortcuts(ShortcutProfileType::regular));
    std::vector<ShortcutModel> list{shortcut("b"), ShortcutModel("a", "A", std::nullopt, true)};
    ASSERT_TRUE(store.updateShortcuts(list, ShortcutProfileType::regular).isSuccess());
    // Saving the regular list must not touch the key of the other profile type.
    EXPECT_FALSE(sdk::UserDefaults::standard().string("favoriteShortcutsKeySelfimpersonated"));
    auto back = store.getFavoriteShortcuts(ShortcutProfileType::regular);
    ASSERT_TRUE(back && back->size() == 2);
    // The ids were saved as "b" then "a", so a store that sorted them would fail here.
    EXPECT_EQ((*back)[0].id, "b");
    EXPECT_EQ((*back)[0].icon, "glyph-b");
    EXPECT_EQ((*back)[1].title, "A");
    EXPECT_FALSE((*back)[1].icon);
    EXPECT_TRUE((*back)[1].disabled);
    auto raw = sdk::UserDefaults::standard().string("favoriteShortcutsKeyRegular");
    ASSERT_TRUE(raw);
    // A missing icon is left out of the text instead of being written as null, so the reader has
    // to accept an item without that key.
    EXPECT_EQ(raw->find("\"icon\":null"), std::string::npos);
}

TEST(ShortcutsStore, UnreadableTextReadsAsNothingStored) {
    UserDefaultsDataSource store(sdk::UserDefaults::standard());
    // In turn: text that is no JSON, an object where an array is expected, an item without its
    // disabled flag, and an array element that is no object. One bad item is enough to make the
    // whole list read as absent.
    const char* cases[] = {"not json", R"({"id":"a"})", R"([{"id":"a","title":"A"}])", "[1]"};
    for (const char* stored : cases) {
        SCOPED_TRACE(stored);
        sdk::UserDefaults::standard().set(sdk::PropertyValue(stored), "favoriteShortcutsKeySelfimpersonated");
        EXPECT_FALSE(store.getFavoriteShortcuts(ShortcutProfileType::selfImpersonated));
    }
    // The third case above with the disabled flag added now reads, which shows that the flag is
    // required and the icon is optional.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(R"([{"id":"a","title":"A","disabled":false}])"),
                                      "favoriteShortcutsKeySelfimpersonated");
    auto read = store.getFavoriteShortcuts(ShortcutProfileType::selfImpersonated);
    ASSERT_TRUE(read && read->size() == 1);
    EXPECT_FALSE(read->front().icon);
}

TEST(ShortcutsStore, ATitleThatIsNotUTF8CannotBeStoredAndKeepsTheStoredList) {
    UserDefaultsDataSource store(sdk::UserDefaults::standard());
    ASSERT_TRUE(store.updateShortcuts({shortcut("a"), shortcut("b")}, ShortcutProfileType::regular).isSuccess());
    // The byte 0xFF never occurs in valid UTF-8, so this title cannot be turned into stored text.
    auto failed = store.updateShortcuts({ShortcutModel("c", "\xFF", std::nullopt, false)}, ShortcutProfileType::regular);
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(failed.error(), ShortcutsError::userDefaultPersistanceError);
    auto kept = store.getFavoriteShortcuts(ShortcutProfileType::regular);
    ASSERT_TRUE(kept && kept->size() == 2) << "a failed write does not erase her favourites";
    EXPECT_EQ((*kept)[0].id, "a");
    EXPECT_EQ((*kept)[1].id, "b");
}

TEST(ShortcutModels, EqualityIsByIdAndKeysAreCapitalised) {
    // Title, icon and disabled flag all differ, yet the models are equal. Comparing lists with ==
    // therefore misses a changed title; check the fields themselves for that.
    EXPECT_EQ(ShortcutModel("a", "One", std::nullopt, false), ShortcutModel("a", "Two", "x", true));
    EXPECT_NE(shortcut("a"), shortcut("b"));
    EXPECT_EQ(shortcutProfileType::callAsFunction(ShortcutProfileType::regular), "favoriteShortcutsKeyRegular");
    EXPECT_EQ(shortcutProfileType::callAsFunction(ShortcutProfileType::selfImpersonated), "favoriteShortcutsKeySelfimpersonated");
    // The capitalised form belongs to the preference key and is not accepted as a raw value.
    EXPECT_FALSE(shortcutProfileType::fromRawValue("Regular"));
    EXPECT_EQ(EditShortcutConstants::editShortcut().id, "editShortcut");
}

TEST(ShortcutsAnalytics, SendsScreenViewsWithTheCountryOnlyWithATracker) {
    ShortcutsAnalyticsManager silent(nullptr);
    silent.trackScreen("Shortcuts", "X");  // nothing to observe, nothing breaks
    auto tracker = std::make_shared<ShortcutsTest::RecordingTracker>();
    ShortcutsAnalyticsManager manager(tracker);
    // Clears the country first, so the first event shows what is sent when none is stored.
    sdk::UserDefaults::standard().removeObject("country");
    manager.trackScreen("Shortcuts", "SelectShortcutsViewController");
    // The stored name is translated on the way out: "PERU" is reported as "PE".
    sdk::UserDefaults::standard().set(sdk::PropertyValue("PERU"), "country");
    manager.trackScreen("Shortcuts", "SelectShortcutsViewController");
    // The preferences outlive this test, so the country is removed again before the checks, which
    // could end the test early.
    sdk::UserDefaults::standard().removeObject("country");
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(tracker->events[0].name, "screen_view");
    EXPECT_EQ(tracker->events[0].params["country"], "");
    EXPECT_EQ(tracker->events[1].params["country"], "PE");
    EXPECT_EQ(tracker->events[1].params["screen_class"], "SelectShortcutsViewController");
}

}  // namespace shortcuts_store_test
