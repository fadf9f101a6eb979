// MetrivoTest.cpp — the factory's back-end kinds, the tracker's fan-out and the vocabulary tables.
#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace metrivo_test {

using namespace Metrivo;

namespace {

// Runs the factory, tracker and provider against recording adapters, then checks the vocabulary
// tables. Adapters are types and not objects, so what they receive goes into static lists, one
// pair for each adapter type, and the fixture clears those lists before each test. A typical test
// builds a factory over First or Second, creates a tracker, sends calls through it and reads the
// lists. The table tests stand apart and compare each constant with a string written out by hand.
struct LoggedEvent {
    std::string name;
    std::optional<MetrivoParams> parameters;
};
// The value comes first, as in the adapter's own argument order. The defaulted comparison lets a
// test check the whole list of calls at once.
struct SetProperty {
    std::optional<std::string> value;
    std::string name;
    bool operator==(const SetProperty&) const = default;
};

// An adapter type as a caller writes one: type-level operations over its own client.
template <int Tag>
struct RecordingAnalytics {
    // Each Tag makes a separate type with its own lists, so First and Second show which adapter a
    // call reached.
    static inline std::vector<LoggedEvent> events;
    static inline std::vector<SetProperty> properties;
    static void reset() {
        events.clear();
        properties.clear();
    }
    // Stores copies, so the records stay readable after a temporary parameter map is gone.
    static void logEvent(const std::string& name, const std::optional<MetrivoParams>& parameters) {
        events.push_back({name, parameters});
    }
    static void setUserProperty(const std::optional<std::string>& value, const std::string& forName) {
        properties.push_back({value, forName});
    }
};
using First = RecordingAnalytics<1>;
using Second = RecordingAnalytics<2>;

class MetrivoFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static lists outlive the fixture object; without this, events from one test would be
        // counted in the next.
        First::reset();
        Second::reset();
    }
};

}  // namespace

TEST_F(MetrivoFactoryTest, TrackerHandsEventsWithTheirParametersToTheAdapter) {
    MetrivoFactory factory({MetrivoType::eventAnalytics<First>()});
    auto tracker = factory.create();
    // The string_view constants are wrapped in std::string because std::any remembers the exact
    // stored type, and the casts below ask for std::string. The plain 3 is stored as an int.
    MetrivoParams params{
        {std::string(callAsFunction(MetrivoParamsKeysConstants::contentType)),
         std::string(callAsFunction(MetrivoParamsAnswersConstants::bottomBar))},
        {std::string(callAsFunction(MetrivoParamsKeysConstants::action)),
         std::string(callAsFunction(MetrivoParamsAnswersConstants::click))},
        {"index", 3},
    };
    tracker->track("select_content", params);

    // An assertion and not an expectation, because the next lines index the list.
    ASSERT_EQ(First::events.size(), 1u);
    EXPECT_EQ(First::events[0].name, "select_content");
    ASSERT_TRUE(First::events[0].parameters.has_value());
    const auto& sent = *First::events[0].parameters;
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(sent.at("content_type")), "bottom_bar");
    EXPECT_EQ(std::any_cast<std::string>(sent.at("action")), "click");
    // any_cast throws when the type differs, so this checks that the value arrived as an int as
    // well as its number.
    EXPECT_EQ(std::any_cast<int>(sent.at("index")), 3);
}

TEST_F(MetrivoFactoryTest, EmptyParametersStillReachTheAdapterAsPresent) {
    MetrivoFactory factory({MetrivoType::eventAnalytics<First>()});
    // The temporary tracker lives until the end of this statement, long enough for the call. The
    // empty map must arrive as a present optional that holds nothing, not as nullopt.
    factory.create()->track("home", {});
    ASSERT_EQ(First::events.size(), 1u);
    ASSERT_TRUE(First::events[0].parameters.has_value());
    EXPECT_TRUE(First::events[0].parameters->empty());
}

TEST_F(MetrivoFactoryTest, UserPropertiesPassValueFirstAndKeepAnAbsentValue) {
    MetrivoFactory factory({MetrivoType::eventAnalytics<First>()});
    auto tracker = factory.create();
    tracker->setUserProperties("country", std::string("AR"));
    tracker->setUserProperties("level", std::nullopt);
    // The tracker was given name then value, and the records show value then name. The nullopt for
    // "level" is passed on as a call of its own and is not dropped.
    EXPECT_EQ(First::properties, (std::vector<SetProperty>{{std::string("AR"), "country"}, {std::nullopt, "level"}}));
}

TEST_F(MetrivoFactoryTest, ASecondKindIsDroppedSoEachEventIsLoggedOnce) {
    MetrivoFactory factory({MetrivoType::eventAnalytics<First>(), MetrivoType::eventAnalytics<Second>()});
    // The two kinds wrap different adapters but compare equal, so only the first one given is
    // kept.
    ASSERT_EQ(factory.analyticsTypes().size(), 1u);
    auto tracker = factory.create();
    tracker->track("menu", {});
    EXPECT_EQ(First::events.size(), 1u);
    EXPECT_TRUE(Second::events.empty());
    // The tracker interface has no access to the providers, so the test needs the concrete class
    // to count them.
    auto* concrete = dynamic_cast<MetrivoTracker*>(tracker.get());
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->providers().size(), 1u);
}

TEST_F(MetrivoFactoryTest, DistinctElementsAndContains) {
    MetrivoFactory factory;
    EXPECT_TRUE(factory.analyticsTypes().empty());
    EXPECT_TRUE(factory.getDistinctElements({}).empty());
    const auto a = MetrivoType::eventAnalytics<First>();
    const auto b = MetrivoType::eventAnalytics<Second>();
    EXPECT_TRUE(a == b);  // the payload is not compared
    // The list holds only a, yet b counts as contained, because the answer comes from the kinds'
    // equality.
    EXPECT_TRUE(factory.contains(b, {a}));
    EXPECT_FALSE(factory.contains(a, {}));
    // b is placed first on purpose: of three equal elements it is the one that should remain, and
    // its adapter is Second.
    auto distinct = factory.getDistinctElements({b, a, a});
    ASSERT_EQ(distinct.size(), 1u);
    // The first element is the one kept.
    distinct[0].eventAnalyticsType().logEvent("kept", std::nullopt);
    // The kept payload was called directly, with no tracker between, so the event landing in
    // Second proves that it is b's.
    EXPECT_EQ(Second::events.size(), 1u);
    EXPECT_TRUE(First::events.empty());
}

TEST_F(MetrivoFactoryTest, AFactoryWithoutKindsGivesATrackerThatDoesNothing) {
    // The vector type is written out to choose the list constructor; bare braces could also mean a
    // default factory to copy from.
    MetrivoFactory factory(std::vector<MetrivoType>{});
    auto tracker = factory.create();
    // With no providers, both calls loop over nothing and must simply return.
    tracker->track("login", {{"label", std::string("x")}});
    tracker->setUserProperties("country", std::string("AR"));
    EXPECT_TRUE(First::events.empty());
    EXPECT_TRUE(First::properties.empty());
}

TEST_F(MetrivoFactoryTest, EveryCreateBuildsANewTrackerAndKindsCanBeReplaced) {
    MetrivoFactory factory;
    // Built while the factory has no kinds. Changing the kinds afterwards must not reach this
    // tracker, since it owns the provider list it was created with.
    auto none = factory.create();
    factory.setAnalyticsTypes({MetrivoType::eventAnalytics<Second>()});
    auto one = factory.create();
    // Both trackers are still alive here, so different addresses really mean different objects.
    EXPECT_NE(none.get(), one.get());
    none->track("home", {});
    one->track("home", {});
    // The single event comes from the second tracker; the first one sent its event to nobody.
    EXPECT_EQ(Second::events.size(), 1u);
}

TEST(MetrivoEventsConstants, TableAndRawValues) {
    using namespace metrivoEventsConstants;
    // The raw numbers are written out and not computed, so reordering the enum makes the test
    // fail.
    struct Row {
        MetrivoEventsConstants c;
        int raw;
        std::string_view event, contentType, category, screenName;
    };
    const Row rows[] = {
        {MetrivoEventsConstants::selectContent, 0, "select_content", "screen", "choose_country", "Choose Country"},
        {MetrivoEventsConstants::login, 1, "login", "screen", "login", "Login"},
        {MetrivoEventsConstants::home, 2, "home", "home", "top_bar", "Home"},
        {MetrivoEventsConstants::menu, 3, "menu", "menu", "menu", "Menu"},
        {MetrivoEventsConstants::viewContent, 4, "view_content", "", "", ""},
        {MetrivoEventsConstants::selectItem, 5, "select_item", "", "", ""},
        {MetrivoEventsConstants::viewItemList, 6, "view_item_list", "", "", ""},
        {MetrivoEventsConstants::selectPromotion, 7, "select_promotion", "", "", ""},
        {MetrivoEventsConstants::viewPromotion, 8, "view_promotion", "", "", ""},
    };
    for (const auto& r : rows) {
        // Names the row in failure messages, which the shared loop body could not do by itself.
        SCOPED_TRACE(r.raw);
        EXPECT_EQ(rawValue(r.c), r.raw);
        EXPECT_EQ(fromRawValue(r.raw), r.c);
        EXPECT_EQ(event(r.c), r.event);
        EXPECT_EQ(contentType(r.c), r.contentType);
        EXPECT_EQ(category(r.c), r.category);
        EXPECT_EQ(screenName(r.c), r.screenName);
    }
    // 9 is one past the last event and -1 one before the first, so both ends of the range check
    // are covered.
    EXPECT_EQ(fromRawValue(9), std::nullopt);
    EXPECT_EQ(fromRawValue(-1), std::nullopt);
}

TEST(MetrivoConstants, StringTablesRoundTripAndMatchExactly) {
    using K = MetrivoParamsKeysConstants;
    // Pairing constants with strings by name catches a table entry that has slipped against the
    // enum order.
    const std::pair<K, std::string_view> keys[] = {
        {K::contentType, "content_type"}, {K::category, "category"}, {K::action, "action"},
        {K::label, "label"}, {K::impersonated, "impersonated"}, {K::itemName, "item_name"},
        {K::itemId, "item_id"}, {K::index, "index"}, {K::cardCreationTime, "card_creation_time"},
        {K::cardUnicId, "card_unic_id"}, {K::cardAdminHash, "card_admin_hash"}, {K::cardUrl, "card_url"},
        {K::cardType, "card_type"}, {K::promotionId, "promotion_id"}, {K::promotionName, "promotion_name"},
        {K::creativeSlot, "creative_slot"}, {K::creativeName, "creative_name"},
        {K::cardTreatmentCode, "card_treatmentcode"}, {K::cardCampaignCode, "card_campaigncode"},
    };
    for (const auto& [c, raw] : keys) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(callAsFunction(c), raw);
        // The way back also shows that no string occurs twice: the scan returns the first match,
        // so a repeat would come back as the earlier constant.
        EXPECT_EQ(metrivoParamsKeysConstants::fromRawValue(raw), c);
    }
    // A hyphen in place of the underscore, or a changed capital, is enough for no match.
    EXPECT_EQ(metrivoParamsKeysConstants::fromRawValue("content-type"), std::nullopt);
    EXPECT_EQ(metrivoParamsKeysConstants::fromRawValue("Content_Type"), std::nullopt);

    using A = MetrivoParamsAnswersConstants;
    const std::pair<A, std::string_view> answers[] = {
        {A::menu, "menu"}, {A::home, "home"}, {A::shortcut, "shortcut"}, {A::click, "click"},
        {A::select, "select"}, {A::impersonation, "impersonation"}, {A::modal, "modal"}, {A::view, "view"},
        {A::chooseCountry, "choose_country"}, {A::screen, "screen"}, {A::login, "login"}, {A::card, "card"},
        {A::topBar, "top_bar"}, {A::banner, "banner"}, {A::promotion, "promotion"},
        {A::bottomBar, "bottom_bar"}, {A::push, "push"},
    };
    for (const auto& [c, raw] : answers) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(callAsFunction(c), raw);
        EXPECT_EQ(metrivoParamsAnswersConstants::fromRawValue(raw), c);
    }
    // "Menu" is a screen name in the event table, but the parameter value is "menu".
    EXPECT_EQ(metrivoParamsAnswersConstants::fromRawValue("Menu"), std::nullopt);

    using U = MetrivoUserPropertiesConstants;
    const std::pair<U, std::string_view> properties[] = {
        {U::salesManagement, "salesManagement"}, {U::directSalesId, "directSalesId"}, {U::country, "country"},
        {U::region, "region"}, {U::cycle, "cycle"}, {U::group, "group"}, {U::sector, "sector"},
        {U::sectorId, "sectorId"}, {U::level, "level"}, {U::position, "position"}, {U::loa, "LOA"},
        {U::salesManagementText, "GERENCIA DE VENTAS"}, {U::gv, "GV"},
    };
    for (const auto& [c, raw] : properties) {
        SCOPED_TRACE(raw);
        // callAsFunction has no overload for user properties, so the namespace function is called
        // directly.
        EXPECT_EQ(metrivoUserPropertiesConstants::rawValue(c), raw);
        EXPECT_EQ(metrivoUserPropertiesConstants::fromRawValue(raw), c);
    }
    // The constant is called loa, but its string is "LOA"; the enum's spelling is not accepted in
    // its place.
    EXPECT_EQ(metrivoUserPropertiesConstants::fromRawValue("loa"), std::nullopt);
    // These keys are not in the underscore style of the parameter keys: the stored form is
    // "salesManagement".
    EXPECT_EQ(metrivoUserPropertiesConstants::fromRawValue("sales_management"), std::nullopt);
}

}  // namespace metrivo_test
