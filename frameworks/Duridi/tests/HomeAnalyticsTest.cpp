// HomeAnalyticsTest.cpp — the homes' events, screen views, user actions and task names.
#include <Duridi/HomeAnalytics.h>

#include <gtest/gtest.h>

#include "DuridiTestSupport.h"

namespace home_analytics_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {

// Checks the texts and parameters that the homes' events, screen views, user actions and
// performance tasks turn into. The fixture tests put a configuration with a changeable dimensions
// provider into the shared settings, build an event and read its fields back. Screen views outlive
// a single test because they are kept for the process, so those checks compare two readings
// instead of expecting fixed dimensions. The last test needs no configuration and compares fixed
// names.
class Dimensions final : public RovadaCore::AnalyticsCustomDimensionsProvider {
public:
    // Public and changeable, so a test can alter what the provider answers after the configuration
    // already holds it.
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> customDimensions() const override { return values; }
};

// Id and name are fixed, so expected labels vary only with the cycle and the badge: cycle "5"
// gives a label ending in "Ciclo - 5".
Magazine magazine(std::optional<std::string> cycle, std::optional<Badge> badge = std::nullopt) {
    Magazine value;
    value.id = "1";
    value.name = "Ciclo";
    value.cycle = std::move(cycle);
    value.badge = std::move(badge);
    return value;
}

class HomeAnalyticsTest : public DuridiTest::SettingsTest {};

}  // namespace

TEST_F(HomeAnalyticsTest, StandardHomeEvents) {
    auto value = configuration(RovadaCore::Language::malaysia);
    auto dimensions = std::make_shared<Dimensions>();
    dimensions->values = {{"cd1", "a"}};
    value.dimensionsProvider = dimensions;
    configure(value);

    // The label joins the row's title, the magazine's name and its cycle with " - ". The title
    // follows the configured language, here the English one for Malaysia.
    auto details = HomeAnalytics::details(MagazineSection::consultant({}), magazine("5")).asAnalyticEvent();
    EXPECT_EQ(details.action, "click");
    EXPECT_EQ(details.category, "digital magazine");
    EXPECT_EQ(details.label, "Consultant Magazine - Ciclo - 5");
    EXPECT_EQ(details.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
    EXPECT_EQ(details.parameters->customDimensions, dimensions->values);
    // A missing cycle leaves its place empty but keeps the separator, so the label ends in " - ".
    EXPECT_EQ(HomeAnalytics::details(MagazineSection::user({}), magazine(std::nullopt)).asAnalyticEvent().label,
              "Zodod Digital Magazine - Ciclo - ");
    EXPECT_EQ(HomeAnalytics::seeAll(MagazineSection::consultant({})).asAnalyticEvent().action, "see all");

    // The shortcut carries only an id, a title and the enabled flag. With its optional texts unset
    // the action becomes "View Unknown", and the event has neither parameters nor a constant type.
    Shortcut shortcut{"1", "Loja", std::nullopt, std::nullopt, std::nullopt, std::nullopt, true};
    auto open = HomeAnalytics::open(shortcut).asAnalyticEvent();
    EXPECT_EQ(open.action, "View Unknown");
    EXPECT_EQ(open.label, "interactive magazine");
    EXPECT_EQ(open.category, "interactive magazine");
    EXPECT_FALSE(open.parameters);
    EXPECT_FALSE(open.constantType);

    // The screen view is made once per process: later dimensions do not change it.
    const auto first = HomeAnalytics::screenView();
    dimensions->values = {{"cd1", "changed later"}};
    // Compared with the earlier reading and not with cd1 = a, because another test in the same
    // process may already have made the view. The next check shows that the changed value did not
    // get through.
    EXPECT_EQ(HomeAnalytics::screenView().customDimensions(), first.customDimensions());
    EXPECT_NE(HomeAnalytics::screenView().customDimensions(), dimensions->values);
    EXPECT_EQ(HomeAnalytics::screenView().name(), "digital magazine");
    EXPECT_EQ(HomeAnalytics::screenView().className, "HomeViewController");
}

// Without a configuration the dimensions are an empty map, not a missing one, so reading through
// the optional is valid.
TEST_F(HomeAnalyticsTest, NoConfigurationGivesEmptyDimensionsAndPortugueseTitles) {
    auto details = HomeAnalytics::details(MagazineSection::consultant({}), magazine("5")).asAnalyticEvent();
    EXPECT_EQ(details.label, "Minha Zadovov - Ciclo - 5");
    EXPECT_TRUE(details.parameters->customDimensions->empty());
}

TEST_F(HomeAnalyticsTest, BrandedHomeEvents) {
    auto details = HomeMultiBrand::Analytics::details("Zodod", magazine("5")).asAnalyticEvent();
    // A magazine without a badge reports "no status"; with a badge, the badge's text takes that
    // place, as in the "Novo" case below.
    EXPECT_EQ(details.parameters->status, "no status");
    EXPECT_EQ(details.parameters->itemID, "Ciclo");
    EXPECT_EQ(details.parameters->contentType, "digital magazine - details");
    EXPECT_EQ(HomeMultiBrand::Analytics::details("Z", magazine("5", Badge("Novo"))).asAnalyticEvent().parameters->status,
              "Novo");
    EXPECT_EQ(HomeMultiBrand::Analytics::seeAll("Zodod").asAnalyticEvent().parameters->contentType,
              "digital magazine - Zodod");
    EXPECT_EQ(HomeMultiBrand::Analytics::screenView().name(), "Digital Magazine");
    // Read before any provider is configured. The provider set afterwards must leave the branded
    // home's kept view as it was.
    const auto first = HomeMultiBrand::Analytics::screenView();
    auto value = configuration(RovadaCore::Language::brazil);
    auto dimensions = std::make_shared<Dimensions>();
    dimensions->values = {{"cd1", "changed later"}};
    value.dimensionsProvider = dimensions;
    configure(value);
    EXPECT_EQ(HomeMultiBrand::Analytics::screenView().customDimensions(), first.customDimensions());
    EXPECT_NE(HomeMultiBrand::Analytics::screenView().customDimensions(), dimensions->values);
}

TEST(HomeTransactionalEventTest, ActionsAndTaskNames) {
    auto exit = HomeTransactionalEvent(HomeTransactionalEvent::Case::exitApp).asTransactionalDataEvent()->asDictionary();
    ASSERT_TRUE(exit);
    // Compared as parsed JSON, so only keys and values count, not their order or spacing.
    EXPECT_EQ(nlohmann::json(*exit), nlohmann::json::parse(R"({"action":"RI_EXIT_APP"})"));
    EXPECT_EQ(HomeTransactionalEvent(HomeTransactionalEvent::Case::tapCheckoutPreferences).action(),
              "RI_CHECKOUT_PREFERENCE_BUTTON_TAPPED");

    using Task = DuridiPerformanceTaskIdentifier;
    EXPECT_EQ(Task(Task::Case::sendTransactionalEvents).taskIdentifier(), "Sending - Rov ivevor - RI - Transactional Event");
    // Each of these names must lead back to the case it came from.
    for (auto c : {Task::Case::fetchMagazine, Task::Case::openVanityHelp, Task::Case::loadingDetailsMagazine}) {
        EXPECT_EQ(Task::fromRawValue(Task(c).rawValue()), Task(c));
    }
    // Names are matched exactly: the home's task ends in "Home", so the same text with a small
    // "home" finds no case.
    EXPECT_FALSE(Task::fromRawValue("Loading - Rov ivevor - RI - home"));
    // The shortcut tasks have an en dash (U+2013) before "RI", where the other task names have a
    // plain hyphen. Replacing it would change the reported name. The help variant adds a "Help"
    // segment before the title.
    EXPECT_EQ(ShortcutPerformanceTaskIdentifier::openVanity("").taskIdentifier(), "Touch on - Rov ivevor \u2013 RI - ");
    EXPECT_EQ(ShortcutPerformanceTaskIdentifier::openVanityHelp("Loja").taskIdentifier(),
              "Touch on - Rov ivevor \u2013 RI - Help - Loja");
}

}  // namespace home_analytics_test
