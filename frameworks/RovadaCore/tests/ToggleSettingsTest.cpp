// ToggleSettingsTest.cpp — keys, the per-brand document and the answers over a remote configuration.
#include <RovadaCore/ToggleSettings.h>

#include <gtest/gtest.h>

#include <map>

#include <sdk/foundation/JSONCoder.h>

namespace toggle_settings_test {

using namespace RovadaCore;

namespace {

// Stands in for the remote configuration with two separate maps, so a key stored as a toggle gives
// no text and a key stored as a value gives no toggle. A key that was not set answers nullopt,
// which lets the tests tell "no answer" from an explicit false.
class FakeRemoteConfig final : public RovadaRemoteConfig {
public:
    std::map<std::string, std::string> values;
    std::map<std::string, bool> toggles;
    // Mutable because getValue is const and still has to count its calls.
    mutable int valueReads = 0;
    // Holds the completion of the latest fetch until a test runs it, so the test decides when a
    // fetch finishes.
    std::function<void()> pendingFetch;

    std::optional<std::string> getValue(std::string_view key) const override {
        // Counted before the lookup, so a read of a missing key counts too.
        ++valueReads;
        auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<bool> getToogle(std::string_view key) const override {
        auto it = toggles.find(std::string(key));
        return it == toggles.end() ? std::nullopt : std::optional(it->second);
    }
    // Only stores the completion and does not call it. A second fetch replaces the one stored
    // before.
    void fetch(std::function<void()> completion) override { pendingFetch = std::move(completion); }
};

}  // namespace

// These keys are the contract with the remote configuration: a changed spelling would make the
// lookup miss its entry and the switch read as off. Each of the three lists is checked in both
// directions, case to key and key to case.
TEST(FeatureToggle, KeysOfEveryCaseInOrder) {
    const std::vector<std::string_view> flags = {"md_zizo", "md_search_category_sub_brands", "md_search_sticker_text",
                                                 "md_transactional_data", "md_custom_link", "ri_zizo",
                                                 "ri_checkout_type_preference"};
    const std::vector<std::string_view> values = {"md_home_content_cache_time", "md_settings_cache_time", "md_toggles",
                                                  "md_brand_tabs", "ri_home_content_cache_time", "ri_settings_cache_time",
                                                  "ri_brand_sections"};
    const std::vector<std::string_view> brandFlags = {
        "md_show_content_searchButton", "md_show_moldure", "md_show_edit_content_option",
        "md_show_download_image_option", "md_show_download_image_create_your_posts", "md_enable_liveshopping",
        "md_create_your_posts", "md_enable_custom_special_content", "md_enable_keyboard", "md_use_short_link",
        "ri_magazine_download"};
    // As with the two lists below, the sizes must agree before the loop indexes both by the same
    // i.
    ASSERT_EQ(featureToggle::allFlags.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(featureToggle::rawValue(featureToggle::allFlags[i]), flags[i]);
        EXPECT_EQ(featureToggle::flagFromRawValue(flags[i]), featureToggle::allFlags[i]);
    }
    ASSERT_EQ(featureToggle::allRemoteValues.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(featureToggle::rawValue(featureToggle::allRemoteValues[i]), values[i]);
        EXPECT_EQ(featureToggle::remoteValueFromRawValue(values[i]), featureToggle::allRemoteValues[i]);
    }
    ASSERT_EQ(featureToggle::allBrandFlags.size(), brandFlags.size());
    for (std::size_t i = 0; i < brandFlags.size(); ++i) {
        EXPECT_EQ(featureToggle::rawValue(featureToggle::allBrandFlags[i]), brandFlags[i]);
        EXPECT_EQ(featureToggle::brandFlagFromRawValue(brandFlags[i]), featureToggle::allBrandFlags[i]);
    }
    // One letter decides: the key above ends in "searchButton", so "searchbutton" with a small b
    // is unknown.
    EXPECT_FALSE(featureToggle::brandFlagFromRawValue("md_show_content_searchbutton").has_value());
    // A key built from a flag carries that flag's raw value, so typed flags and plain texts can
    // ask through the same type.
    EXPECT_EQ(ToggleKey(FeatureToggle::Brand::Flag::vizKeyboard).rawValue(), "md_enable_keyboard");
}

TEST(BrandToggleSettings, DecodesAndEncodesTheDocument) {
    struct Case { std::string_view name; std::string_view json; bool decodes; };
    // A null member counts as an absent map, and what stands under a brand the document does not
    // model, such as VARAVO, is not examined. Inside a modelled brand the switches must be texts:
    // a literal true fails the decoding of the whole document, not just of that entry.
    const Case cases[] = {
        {"two brands", R"({"ZODOD": {"md_enable_keyboard": "true"}, "VIVOZI": {"md_enable_keyboard": "false"}})", true},
        {"null member", R"({"HOME": null, "CONSULTANT": {}})", true},
        {"other keys ignored", R"({"VARAVO": {"x": 1}, "ZODOD": {}})", true},
        {"literal true", R"({"ZODOD": {"md_enable_keyboard": true}})", false},
        {"member not an object", R"({"ZODOD": "true"})", false},
        {"not an object", R"(["ZODOD"])", false},
        {"empty", "", false},
        {"malformed", "{", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = sdk::JSONDecoder().decode<BrandToggleSettings>(sdk::Data(c.json.begin(), c.json.end()));
        EXPECT_EQ(decoded.isSuccess(), c.decodes);
    }
    // The first and last maps are present and the two between them absent. Encoding leaves the
    // absent ones out but writes the empty one as {}, so decoding can restore the difference
    // between "no map" and "no switches".
    BrandToggleSettings settings{BrandToggleSettings::Toggles{{"a", "true"}}, std::nullopt, std::nullopt,
                                 BrandToggleSettings::Toggles{}};
    auto tree = sdk::JSONEncoder().encodeTree(settings);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree.value(), nlohmann::json::parse(R"({"ZODOD": {"a": "true"}, "CONSULTANT": {}})"));
    auto back = sdk::json::decode<BrandToggleSettings>(tree.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), settings);
}

// A null remote configuration is a permitted state: flags answer false and values answer the empty
// text for every case.
TEST(ToggleSettings, WithoutRemoteConfigurationEverythingIsOff) {
    ToggleSettings settings(nullptr);
    for (auto flag : featureToggle::allFlags) EXPECT_FALSE(settings.isEnable(flag));
    for (auto value : featureToggle::allRemoteValues) EXPECT_EQ(settings.remoteValue(value), "");
    for (auto flag : featureToggle::allBrandFlags) {
        for (auto brand : brand::allCases) EXPECT_FALSE(settings.isEnable(flag, brand));
        EXPECT_FALSE(settings.isEnable(flag, "ZODOD"));
    }
    // Without a remote configuration the completion is dropped, not called at once, so a caller
    // must not wait for it.
    bool called = false;
    settings.fetch([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST(ToggleSettings, GlobalSwitchesAndValuesComeFromTheRemoteConfiguration) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->toggles["md_transactional_data"] = true;
    // An explicit false and a missing answer, as for customLink below, both come out as off.
    remote->toggles["ri_zizo"] = false;
    // The spaces are there to show that the text is handed on untrimmed; a caller that wants a
    // number has to deal with them.
    remote->values["ri_settings_cache_time"] = " 30 ";
    remote->values["my_key"] = "value";
    ToggleSettings settings(remote);
    EXPECT_TRUE(settings.isEnable(FeatureToggle::Flag::transactionalData));
    EXPECT_FALSE(settings.isEnable(FeatureToggle::Flag::duridiZIZO));
    EXPECT_FALSE(settings.isEnable(FeatureToggle::Flag::customLink));  // no answer
    EXPECT_TRUE(settings.isEnable(ToggleKey("md_transactional_data")));
    EXPECT_EQ(settings.remoteValue(FeatureToggle::RemoteValue::settingsCacheTimeRI), " 30 ");  // unchanged
    EXPECT_EQ(settings.remoteValue(ToggleKey("my_key")), "value");
    // The key was never set in the fake, and the missing value turns into the empty text.
    EXPECT_EQ(settings.remoteValue(FeatureToggle::RemoteValue::tabs), "");
    // Read anew on every question.
    remote->toggles["ri_zizo"] = true;
    EXPECT_TRUE(settings.isEnable(FeatureToggle::Flag::duridiZIZO));
}

TEST(ToggleSettings, PerBrandSwitchesFromTheDocument) {
    using F = FeatureToggle::Brand::Flag;
    // Only the exact text "true" switches a flag on; "TRUE" and "yes" do not. A single bad entry
    // costs every brand its switches: with "VIVOZI" holding a literal true, decoding fails and
    // zodod is off although its own entry says "true". Brand::varavo stays off even when the
    // document names it.
    struct Case { std::string_view name; std::string document; Brand brand; bool expected; };
    const std::string keyboardOn = R"({"ZODOD": {"md_enable_keyboard": "true"}})";
    const Case cases[] = {
        {"zodod on", keyboardOn, Brand::zodod, true},
        {"vivozi absent map", keyboardOn, Brand::vivozi, false},
        {"home absent map", keyboardOn, Brand::home, false},
        {"consultant absent map", keyboardOn, Brand::consultant, false},
        {"varavo never", R"({"ZODOD": {"md_enable_keyboard": "true"}, "VARAVO": {"md_enable_keyboard": "true"}})", Brand::varavo, false},
        {"global never", keyboardOn, Brand::global, false},
        {"TRUE is off", R"({"ZODOD": {"md_enable_keyboard": "TRUE"}})", Brand::zodod, false},
        {"yes is off", R"({"ZODOD": {"md_enable_keyboard": "yes"}})", Brand::zodod, false},
        {"literal true breaks the document", R"({"ZODOD": {"md_enable_keyboard": "true"}, "VIVOZI": {"md_enable_keyboard": true}})", Brand::zodod, false},
        {"not JSON", "{not json", Brand::zodod, false},
        {"empty", "", Brand::zodod, false},
        {"other key", R"({"ZODOD": {"md_use_short_link": "true"}})", Brand::zodod, false},
        {"consultant on", R"({"CONSULTANT": {"md_enable_keyboard": "true"}})", Brand::consultant, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto remote = std::make_shared<FakeRemoteConfig>();
        // The document for all brands travels as one text under this single key.
        remote->values["md_toggles"] = c.document;
        ToggleSettings settings(remote);
        EXPECT_EQ(settings.isEnable(F::vizKeyboard, c.brand), c.expected);
    }
}

TEST(ToggleSettings, PerBrandSwitchesByBrandText) {
    using F = FeatureToggle::Brand::Flag;
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->values["md_toggles"] = R"({"ZODOD": {"md_show_moldure": "true"}})";
    ToggleSettings settings(remote);
    EXPECT_FALSE(settings.isEnable(F::showMoldure, "zodod"));
    // "zodod" is not a raw value, the brand lookup fails, and the question is answered before the
    // configuration is asked. The counter would be 1 if the document were read first.
    EXPECT_EQ(remote->valueReads, 0);  // an unknown brand text reads nothing
    EXPECT_FALSE(settings.isEnable(F::showMoldure, "VARAVO"));
    EXPECT_TRUE(settings.isEnable(F::showMoldure, "ZODOD"));
}

TEST(ToggleSettings, FetchHandsTheCompletionToTheRemoteConfiguration) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    ToggleSettings settings(remote);
    int calls = 0;
    settings.fetch([&] { ++calls; });
    ASSERT_TRUE(remote->pendingFetch);
    // The completion has been handed over but must not run before the remote configuration reports
    // back.
    EXPECT_EQ(calls, 0);
    remote->pendingFetch();
    EXPECT_EQ(calls, 1);
    // The fake still holds the first completion at this point. A fetch that passed nothing on
    // would leave it there, and running it again would raise calls to 2; the final count of 1
    // shows that it was replaced by one that does nothing to the counter.
    settings.fetch();  // silently
    ASSERT_TRUE(remote->pendingFetch);
    remote->pendingFetch();
    EXPECT_EQ(calls, 1);
}

}  // namespace toggle_settings_test
