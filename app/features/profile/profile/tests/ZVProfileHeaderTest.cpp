// ZVProfileHeaderTest.cpp — the profile's header card: the circle with the person's initials,
// her name and role line beside it, the prepaid badge of Argentina, and the cycle's number,
// dates and days left under their titles, in the texts of her country.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2Container.h"

namespace Zadovov::profile::zv_profile_header_test {
namespace {

class NoUsers final : public GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUser(const std::string&, std::optional<int64_t>, std::function<void(Result<User>)>) override {}
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)>) override {}
    void fetchUserProfile(const std::string&, std::function<void(Result<UserForProfile>)>) override {}
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)>) override {}
};

ZVUser person(std::string name, bool prepaid) {
    ZVUser user(1001);
    user.name = std::move(name);
    user.isPrepaid = prepaid;
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->cycleId = 202407;
    user.currentCycleGQL->dateStart = "2024-05-01T00:00:00Z";
    user.currentCycleGQL->dateEnd = "2024-05-21T00:00:00+0000";
    user.currentCycleGQL->daysToEndDate = "5";
    return user;
}

struct ShownProfile {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<ZVProfileV2ContainerViewController> screen;
    ShownProfile(ZVUser user, ZVCountryType country) {
        auto model = std::make_shared<ZVProfileV2ContainerViewModel>(std::move(user), "", std::make_shared<NoUsers>());
        model->country = [country] { return country; };
        model->signedInUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
        screen = std::make_shared<ZVProfileV2ContainerViewController>(model);
        window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
    }
    sdk::Rect inCard(const std::shared_ptr<sdk::View>& view) const {
        return view->convert(view->bounds(), screen->containerDetailsView);
    }
};

TEST(ZVProfileHeader, InitialsOfTheName) {
    struct Case {
        const char* name;
        const char* initials;
    };
    for (const auto& c : {Case{"Ana", "A"}, Case{"ana Pérez gómez", "ag"}, Case{"  Lucía   Rojas ", "LR"}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        ShownProfile shown(person(c.name, false), ZVCountryType::chile);
        EXPECT_EQ(shown.screen->nameInitialsLabel->text(), c.initials);
    }
}

// The card: the primary circle at its leading top corner with the initials in its middle, the
// name and the role line beside it, and under a line the four columns of the cycle, each a title
// over its value.
TEST(ZVProfileHeader, TheCardsViewsStandWhereTheyBelong) {
    ShownProfile shown(person("Ana Pérez", false), ZVCountryType::chile);
    auto& s = *shown.screen;
    const auto card = s.containerDetailsView->frame();
    EXPECT_DOUBLE_EQ(card.minX(), 16);
    EXPECT_DOUBLE_EQ(card.width(), s.view()->bounds().width() - 32);
    const auto circle = shown.inCard(s.circleView);
    EXPECT_DOUBLE_EQ(circle.minX(), 16);
    EXPECT_DOUBLE_EQ(circle.minY(), 16);
    EXPECT_DOUBLE_EQ(circle.width(), ZVProfileV2ContainerViewController::circleSize);
    EXPECT_DOUBLE_EQ(circle.height(), ZVProfileV2ContainerViewController::circleSize);
    EXPECT_DOUBLE_EQ(s.circleView->layer()->cornerRadius, circle.width() / 2);
    EXPECT_EQ(s.circleView->backgroundColor(), std::optional<sdk::Color>(VizDS::VizColors::primary()));
    const auto initials = shown.inCard(s.nameInitialsLabel);
    EXPECT_NEAR(initials.midX(), circle.midX(), 0.5);
    EXPECT_NEAR(initials.midY(), circle.midY(), 0.5);
    EXPECT_EQ(s.nameInitialsLabel->text(), "AP");
    const auto name = shown.inCard(s.nameLabel);
    EXPECT_DOUBLE_EQ(name.minX(), circle.maxX() + 12);
    EXPECT_DOUBLE_EQ(name.minY(), circle.minY());
    EXPECT_EQ(s.nameLabel->text(), "Ana Pérez");
    const auto role = shown.inCard(s.momentLabel);
    EXPECT_DOUBLE_EQ(role.minX(), name.minX());
    EXPECT_GE(role.minY(), name.maxY());
    EXPECT_TRUE(s.momentLabel->adjustsFontSizeToFitWidth);
    EXPECT_TRUE(s.prepaidView->isHidden());  // not in Chile
    struct Column {
        std::shared_ptr<sdk::Label> title, value;
        std::string titleText, valueText;
    };
    const std::vector<Column> columns{
        {s.cycleText, s.cycleNumber, profileText("profile.cycle"), "07"},
        {s.cycleStartDateTitle, s.cycleStartDate, profileText("profile.cycle.start_date"), "01/05/2024"},
        {s.cycleEndDateTitle, s.cycleEndDate, profileText("profile.cycle.end_date"), "21/05/2024"},
        {s.cycleDaysRemainingTitle, s.cycleDaysRemaining, profileText("profile.cycle.days_remaining"),
         "5" + profileText("my_cycle.days_plural")}};
    double leftEdge = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(columns[i].titleText);
        EXPECT_EQ(columns[i].title->text(), columns[i].titleText);
        EXPECT_EQ(columns[i].value->text(), columns[i].valueText);
        const auto title = shown.inCard(columns[i].title), value = shown.inCard(columns[i].value);
        EXPECT_GE(title.minY(), circle.maxY() + 16);  // under the circle and its line
        EXPECT_DOUBLE_EQ(value.minX(), title.minX());
        EXPECT_GE(value.minY(), title.maxY());
        EXPECT_GT(title.minX(), leftEdge - (i == 0 ? 1 : 0));  // side by side, left to right
        leftEdge = title.minX();
        EXPECT_LE(value.maxY(), shown.inCard(s.containerDetailsView).maxY() - 16 + 0.5);
    }
    EXPECT_DOUBLE_EQ(shown.inCard(s.cycleText).minX(), 16);
    // Without the badge the cycle row follows the circle: its line 16 points under it, the row 12
    // points under the line.
    EXPECT_NEAR(shown.inCard(s.cycleText).minY(), circle.maxY() + 16 + 1 + 12, 0.5);
    for (const auto* key : {"profile.cycle.start_date", "profile.cycle.end_date", "profile.cycle.days_remaining"})
        EXPECT_NE(profileText(key), key) << "the key has a text";
}

// The prepaid badge is Argentina's, for a prepaid consultant only: the text in capitals, white on
// the primary colour, under the role line.
TEST(ZVProfileHeader, ThePrepaidBadgeIsArgentinasForAPrepaidConsultant) {
    struct Case {
        ZVCountryType country;
        bool prepaid;
        bool shown;
    };
    for (const auto& c : {Case{ZVCountryType::argentina, true, true}, Case{ZVCountryType::argentina, false, false},
                          Case{ZVCountryType::chile, true, false}, Case{ZVCountryType::malaysia, true, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.country)) + (c.prepaid ? " prepaid" : ""));
        ShownProfile shown(person("Ana Pérez", c.prepaid), c.country);
        auto& s = *shown.screen;
        EXPECT_EQ(!s.prepaidView->isHidden(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(s.prepaidLabel->text(), "PREPAGO");
        EXPECT_EQ(s.prepaidLabel->textColor, sdk::Color::whiteColor());
        EXPECT_EQ(s.prepaidView->backgroundColor(), std::optional<sdk::Color>(VizDS::VizColors::primary()));
        EXPECT_DOUBLE_EQ(s.prepaidView->layer()->cornerRadius, 10);
        const auto badge = shown.inCard(s.prepaidView), role = shown.inCard(s.momentLabel);
        EXPECT_GE(badge.minY(), role.maxY());
        EXPECT_DOUBLE_EQ(badge.minX(), role.minX());
        EXPECT_GT(badge.width(), shown.inCard(s.prepaidLabel).width());
        EXPECT_LE(badge.maxY(), shown.inCard(s.cycleText).minY());
    }
}

// Malaysia's cycle says where she is and how many days are left, in her texts.
TEST(ZVProfileHeader, MalaysiasCycleTitles) {
    ShownProfile shown(person("Siti Aminah", false), ZVCountryType::malaysia);
    EXPECT_EQ(shown.screen->cycleText->text(), profileText("profile.you_are_in_cycle"));
    EXPECT_EQ(shown.screen->cycleDaysRemainingTitle->text(), profileText("profile.cycle.days_left"));
    EXPECT_EQ(shown.screen->cycleNumber->text(), "7");  // not padded
    EXPECT_NE(profileText("profile.you_are_in_cycle"), "profile.you_are_in_cycle");
    EXPECT_NE(profileText("profile.cycle.days_left"), "profile.cycle.days_left");
}

}  // namespace
}  // namespace Zadovov::profile::zv_profile_header_test
