/*
 * These tests pin the keyboard's fixed look and the content of its tracking events. The design
 * tests compare colours, insets, fonts and images with literal values. The event tests build an
 * event through a factory function, convert it with asAnalyticEvent or asTransactionalDataEvent,
 * and compare the result with a table of expected texts or JSON. Analytic events read the
 * consultant from the shared RovadaKeyboard::userDataProvider while they are being built, so the
 * provider has to be in place before the factory runs. The expected strings are literals, so
 * changing a label, a dimension key or an action name means changing the table here too.
 */
#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/KeyboardEvents.h>

#include <gtest/gtest.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::keyboard_design_test {
namespace {

using test::FakeConsultant;
using test::ScopedKeyboardStore;

TEST(KeyboardColor, FollowsTheAppearanceAndUnspecifiedIsLight) {
    using Style = sdk::UserInterfaceStyle;
    EXPECT_EQ(Color::tertiaryBackground().resolved(Style::dark).hexString(), "#707376");
    EXPECT_EQ(Color::contentLabel().resolved(Style::dark).hexString(), "#8C959C");
    EXPECT_EQ(Color::tertiaryBackground().resolved(Style::light).hexString(), "#FFFFFF");
    EXPECT_EQ(Color::contentLabel().resolved(Style::light).hexString(), "#000000");
    // A style that is not specified resolves to the light value: contentLabel gives #000000 here,
    // not its dark #8C959C.
    EXPECT_EQ(Color::contentLabel().resolved(Style::unspecified).hexString(), "#000000");
    EXPECT_EQ(Color::background().resolved(Style::light).hexString(), "#D6D8DD");
    EXPECT_EQ(Color::label().resolved(Style::dark).hexString(), "#FFFFFF");
    // Taking their addresses works because both functions return references to lasting objects;
    // returning by value would stop this from compiling.
    for (const auto* fixed : {&Color::buttonLabel(), &Color::buttonBackground()}) EXPECT_FALSE(fixed->isDynamic());
    // Together with the first expectation this fixes the button background's light value at
    // #707376, so the two colours have to be changed together.
    EXPECT_EQ(Color::tertiaryBackground().dark, Color::buttonBackground().light);
}

TEST(KeyboardSizes, InsetsFollowTheirSpacings) {
    EXPECT_EQ(DirectionalMargin::tiny, (sdk::EdgeInsets{8, 8, 8, 8}));
    EXPECT_EQ(Margin::micro, (sdk::EdgeInsets{4, 4, 4, 4}));
    // Both names must keep the same four-point inset; the grid layout tests count on Margin::micro
    // when they work out column widths.
    EXPECT_EQ(DirectionalMargin::micro, Margin::micro);
    EXPECT_EQ(Font::body2().pointSize, 14);
    EXPECT_EQ(Font::caption().pointSize, 12);
    EXPECT_TRUE(keyboardImage("wifi.no.connection"));
    EXPECT_FALSE(keyboardImage("nothing.here"));
}

// Dimension "33" holds the consultant code and "44" the country. Without a provider they become an
// empty text and "XX"; a provider that has a country but no code still reports its own country, as
// in the "BR" case.
TEST(KeyboardAnalyticEvent, CarriesTheConsultantAndHerCountryAsReadWhenBuilt) {
    ScopedKeyboardStore store;
    struct Case {
        const char* name;
        std::shared_ptr<UserDataProvider> provider;
        std::string code, country;
    };
    const Case cases[] = {
        {"no provider", nullptr, "", "XX"},
        {"code and country", std::make_shared<FakeConsultant>(1234, RovadaCore::Language::mexico), "1234", "MX"},
        {"country only", std::make_shared<FakeConsultant>(std::nullopt, RovadaCore::Language::brazil), "", "BR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The provider must be assigned before event() is called, because the dimensions are
        // filled in while the event is built.
        RovadaKeyboard::userDataProvider = c.provider;
        auto event = KeyboardAnalytic::event("c", "a", "l", 0);
        // Two optionals are dereferenced below, so the outer one is tested first and the test
        // stops here if either is empty.
        ASSERT_TRUE(event.parameters && event.parameters->customDimensions);
        EXPECT_EQ(*event.parameters->customDimensions,
                  (std::map<std::string, std::string>{{"33", c.code}, {"44", c.country}}));
        EXPECT_EQ(event.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
        EXPECT_FALSE(event.eventName);
        // The content type is present but empty, which differs from the item id and the event
        // name, both of which are absent.
        EXPECT_EQ(event.parameters->contentType, std::optional<std::string>(""));
        EXPECT_FALSE(event.parameters->itemID);
    }
}

TEST(HomeAnalytics, EveryCaseHasItsActionAndLabel) {
    ScopedKeyboardStore store;
    struct Case {
        HomeAnalytics event;
        const char* action;
        const char* label;
    };
    const Case cases[] = {
        {HomeAnalytics::selectSection("Dicas"), "click", "Dicas"},
        {HomeAnalytics::open(), "view", "open"},
        {HomeAnalytics::close(), "click", "close"},
        {HomeAnalytics::shareDigitalSpace(), "digital space", "insert link"},
        {HomeAnalytics::openParentApp(), "open", "app"},
        {HomeAnalytics::errorUnidentified(), "view", "error: unidentified"},
        {HomeAnalytics::errorNotAvailable(), "view", "error: keyboard not available"},
        {HomeAnalytics::errorNoInternet(), "view", "error: no internet"},
    };
    for (const auto& c : cases) {
        auto event = c.event.asAnalyticEvent();
        SCOPED_TRACE(c.label);
        EXPECT_EQ(event.category, "Keyboard - mydisclosure");
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.label, c.label);
        EXPECT_EQ(event.value, RovadaCore::AnalyticNumber(0));
    }
    // Opening the app is also reported as a transactional event. Comparing the whole dictionary
    // shows that it holds the action and no further member.
    auto startApp = HomeContainerTransactionalEvent::startApp().asTransactionalDataEvent()->asDictionary();
    ASSERT_TRUE(startApp);
    EXPECT_EQ(nlohmann::json(*startApp), (nlohmann::json{{"action", "KEYBOARD_START_APP"}}));
}

TEST(ContentSectionAnalytics, ActionsAndLabelsJoinTheSectionName) {
    ScopedKeyboardStore store;
    struct Case {
        ContentSectionAnalytics event;
        const char* action;
        const char* label;
    };
    // Going back puts the section in the label, while the selections put it in the action and the
    // item in the label. A magazine label joins a fixed prefix, the name, a slash and the number:
    // "Ciclo 5" and 5 end in "Ciclo 5/5". Empty names and a number of -1 are not filtered, so the
    // separators remain, as in " - video" and "/-1".
    const Case cases[] = {
        {ContentSectionAnalytics::goBack("Dicas"), "back", "Dicas"},
        {ContentSectionAnalytics::selectMessage("Dicas", "77"), "Dicas - message", "77"},
        {ContentSectionAnalytics::selectImage("Dicas", "g1"), "Dicas - content", "g1"},
        {ContentSectionAnalytics::selectVideo("", "v1"), " - video", "v1"},
        {ContentSectionAnalytics::selectMagazine("Promociones", "Ciclo 5", 5), "Promociones - magazine", "Espaço Zodod - Ciclo 5/5"},
        {ContentSectionAnalytics::selectMagazine("Promociones", "", -1), "Promociones - magazine", "Espaço Zodod - /-1"},
    };
    for (const auto& c : cases) {
        auto event = c.event.asAnalyticEvent();
        SCOPED_TRACE(c.label);
        EXPECT_EQ(event.category, "Keyboard - mydisclosure");
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.label, c.label);
        EXPECT_EQ(event.value, RovadaCore::AnalyticNumber(0));
    }
}

TEST(ContentSectionTransactionalEvent, NamesTheActionAndCarriesIdYearAndCycle) {
    ContentItem text;
    text.id = "77";
    // Copying keeps id "77", so the items differ just in the year and cycle they carry.
    ContentItem video = text;
    video.cycle = 9;
    ContentItem magazine = text;
    magazine.year = 2026;
    magazine.cycle = 7;
    struct Case {
        ContentSectionTransactionalEvent event;
        nlohmann::json expected;
    };
    // The flag of shareMagazine chooses between the two RI actions and leaves the other members as
    // they are.
    const Case cases[] = {
        {ContentSectionTransactionalEvent::shareText(text), {{"action", "KEYBOARD_SHARE_TEXT"}, {"itemId", "77"}}},
        {ContentSectionTransactionalEvent::shareImage(text), {{"action", "KEYBOARD_SHARE_IMAGE"}, {"itemId", "77"}}},
        {ContentSectionTransactionalEvent::shareVideo(video),
         {{"action", "KEYBOARD_SHARE_VIDEO"}, {"itemId", "77"}, {"magazineCycle", 9}}},
        {ContentSectionTransactionalEvent::shareMagazine(magazine, true),
         {{"action", "KEYBOARD_SHARE_RI_DS"}, {"itemId", "77"}, {"year", 2026}, {"magazineCycle", 7}}},
        {ContentSectionTransactionalEvent::shareMagazine(magazine, false),
         {{"action", "KEYBOARD_SHARE_RI_WITHOUT_DS"}, {"itemId", "77"}, {"year", 2026}, {"magazineCycle", 7}}},
    };
    for (const auto& c : cases) {
        auto dictionary = c.event.asTransactionalDataEvent()->asDictionary();
        ASSERT_TRUE(dictionary);
        // Equality covers the whole object, so a year or cycle that the item lacks must be left
        // out, not written as null.
        EXPECT_EQ(nlohmann::json(*dictionary), c.expected);
    }
}

}  // namespace
}  // namespace RovadaKeyboard::keyboard_design_test
