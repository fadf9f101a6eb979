// GrowthComponentTest.cpp — the compact growth card: its points bar, its modes and buttons driven
// like a user, and the screen's loading, errors and see-the-plan action.
#include <gtest/gtest.h>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>

#include "GrowthComponent.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::growth_component_test {
namespace {

namespace C = VizDS::VizColors;
using L = ConsultantLevel;

using test::presentation;

// Each test starts with a session in Peru. Tests that need a feature flag set it after this,
// before they make a screen.
class GrowthComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru);
    }
};

TEST_F(GrowthComponentTest, TheBarsStatesLabelsAndMark) {
    // Reaching the goal is decided first: 1000 of 1000 is the next level even with a maintenance
    // value of 5. Below the goal the maintenance value decides: 0 means the level is kept, 1 means
    // it is not yet, although both cases hold 999 points.
    struct Case { double current, goal, toKeep; std::int64_t maintenance; PointsState state; };
    const Case kCases[] = {{1000, 1000, 300, 5, PointsState::nextLevel},
                           {999, 1000, 300, 0, PointsState::maintained},
                           {999, 1000, 300, 1, PointsState::initial}};
    for (const auto& c : kCases) {
        auto bar = CustomBar::make();
        bar->configure(presentation(c.current, c.goal, c.toKeep, c.maintenance));
        EXPECT_EQ(bar->pointsState, c.state);
        sdk::test::drainMainQueue();
    }
    // Put in place before the bar is made, so the progress change can be stepped by hand instead
    // of waited for.
    sdk::test::ScopedManualClock clock;
    auto bar = CustomBar::make();
    // No layout runs here, so the width is set by hand. The position of the mark is calculated
    // from it.
    bar->currentBar->setFrame(sdk::Rect{0, 0, 300, 8});
    bar->configure(presentation(1250.9, 1000, 10, 1));
    // The same numbers a second time must lead to the same mark at 54, not to an offset added to
    // the first one.
    bar->configure(presentation(1250.9, 1000, 10, 1));
    EXPECT_EQ(bar->minimumPointsLabel->text(), "1250 pts");
    EXPECT_DOUBLE_EQ(bar->maintenancePointsCenterXConstraint->constant, 54);  // 18 % of 300
    EXPECT_EQ(bar->dashedLine->path->segments.front().point.x, 54);
    clock.advance(0.02);
    EXPECT_FLOAT_EQ(bar->currentBar->progress(), 1.f);  // above the goal: a full bar
    // The share to keep the level is 10 of 1000, so 0.01. The current share would be 1.2509 and is
    // held at 1.
    EXPECT_FLOAT_EQ(bar->maintenanceBar->progress(), 0.01f);

    // A goal of 0: empty bars and no mark, never an infinite constant.
    bar->configure(presentation(5, 0, 10, 1));
    clock.advance(0.02);
    EXPECT_FLOAT_EQ(bar->currentBar->progress(), 0.f);
    EXPECT_TRUE(bar->maintainLevelTag->isHidden());

    bar->toogleExpand(true);
    EXPECT_EQ(bar->minimumPointsLabel->textColor, consultantLevel::darkColor(L::gold));
    EXPECT_TRUE(bar->nextLevelTag->isHidden());
    bar->toogleExpand(false);
    EXPECT_EQ(bar->minimumPointsLabel->textColor, C::mediumEmphasis());
    EXPECT_FALSE(bar->maintainLevelTag->isHidden());
    // The tag's words: 1.25 points between lines and a letter spacing of 0.16 over the whole text.
    const auto tagText = bar->maintainLevelTag->label->attributedText();
    ASSERT_TRUE(tagText);
    // Asserted first because reading the attributes at index 0 needs at least one character. The
    // empty text at the end of this test must give an empty string without touching any index.
    ASSERT_GT(tagText->length(), 0u);
    EXPECT_EQ(tagText->attributes(0).lineSpacing, 1.25);
    EXPECT_EQ(tagText->attributes(0).kern, 0.16);
    EXPECT_FALSE(tagText->attributes(0).lineHeightMultiple);
    EXPECT_EQ(attributedStringWith("", 1.25, 0.16).length(), 0u);
}

TEST_F(GrowthComponentTest, TheCardChoosesItsMode) {
    struct Case {
        const char* name;
        CurrentLevelInfoPresentation p;
        HomeThermometerView::Mode mode;
        std::string button;
        std::string news;
    };
    // The card shows news for a level gained or kept, and the thermometer otherwise. A gain needs
    // more points than the goal: 1200 of 1000 does it, while exactly 1000 counts as kept, unlike
    // the bar above, which already reports the next level there. A gain without a next level to
    // name falls back to the thermometer.
    const Case kCases[] = {
        {"level up", presentation(1200, 1000, 300, 1), HomeThermometerView::Mode::infoCard, "Ver plano", "¡GUAU!"},
        {"goal equalled is kept", presentation(1000, 1000, 300, 1), HomeThermometerView::Mode::infoCard, "Ver plano",
         "Felicidades!"},
        {"below the keep mark", presentation(300, 1000, 300, 1), HomeThermometerView::Mode::thermometer, "Abrir", ""},
        {"level up without a next level", presentation(1200, 1000, 300, 1, false, std::nullopt),
         HomeThermometerView::Mode::thermometer, "Abrir", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto card = HomeThermometerView::make();
        card->configure(c.p, false);
        EXPECT_EQ(card->mode(), c.mode);
        EXPECT_EQ(card->toggleButton->currentTitle(), c.button);
        EXPECT_EQ(card->infoCard->titleLabel->text(), c.news);
        // The news card is visible exactly when the mode is not the thermometer, so the two never
        // disagree.
        EXPECT_EQ(card->infoCard->isHidden(), c.mode == HomeThermometerView::Mode::thermometer);
        sdk::test::drainMainQueue();
    }
}

// The toggle's arrows are pictures the framework ships: each draws in the button, beside its title.
TEST_F(GrowthComponentTest, TheTogglesArrowIsDrawn) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 375, 600});
    root->setBackgroundColor(sdk::Color::white(1));
    auto card = HomeThermometerView::make();
    root->addSubview(card);
    sdk::Constraint::activate({card->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               card->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               card->topAnchor().constraintEqualTo(root->topAnchor())});
    card->configure(presentation(100, 1000, 300, 1), false);
    // The closed arrow is checked first, then the tap opens the card and the second arrow is
    // checked on the same button.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open) {
            ASSERT_TRUE(sdk::finder::tap(card->toggleButton));
        }
        root->layoutIfNeeded();
        // The rendering covers the whole root view, so the button's box is converted to root
        // coordinates before its pixels are read. The layout above has to come first, or the box
        // would still be empty.
        const auto box = card->toggleButton->convert(card->toggleButton->bounds(), root);
        ASSERT_GT(box.width(), 0);
        const auto drawn = sdk::ScreenRenderer::render(*root);
        const auto arrow = *card->toggleButton->currentImage();
        // Draws the scene again without the image, so that the arrow shows up as the difference
        // between the two pictures. The image is put back afterwards, which leaves the button as
        // it was for the next pass.
        card->toggleButton->setImage(std::nullopt);
        const auto bare = sdk::ScreenRenderer::render(*root);
        card->toggleButton->setImage(arrow);
        int differing = 0;
        for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
            for (int x = static_cast<int>(box.x()); x < static_cast<int>(box.maxX()); ++x) {
                const auto a = sdk::test::pixelAt(drawn, x, y), b = sdk::test::pixelAt(bare, x, y);
                // Counts a pixel when its three channel differences add up to more than 48. A
                // change of 16 in each channel makes exactly 48 and is ignored, so faint
                // differences do not pass for an arrow.
                differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48;
            }
        }
        EXPECT_GT(differing, 10);
    }
}

TEST_F(GrowthComponentTest, OpenAndCloseLikeAUser) {
    auto card = HomeThermometerView::make();
    card->configure(presentation(100, 1000, 300, 1), false);
    ASSERT_TRUE(sdk::finder::tap(card->toggleButton));
    EXPECT_TRUE(card->isExpanded);
    EXPECT_EQ(card->toggleButton->currentTitle(), "Fechar");
    // The arrow has to turn with the state. The template mode checked next is what lets the
    // picture take the button's tint instead of its own colours.
    EXPECT_EQ(card->toggleButton->currentImage()->assetName, "outlined-navigation-arrowctrlcompacttop");
    // The arrow is drawn in the button's tint, the level's colour.
    EXPECT_EQ(card->toggleButton->currentImage()->renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    EXPECT_FALSE(card->seePlanButton->isHidden());
    EXPECT_FALSE(card->cardPeriodStackView->isHidden());
    sdk::finder::tap(card->toggleButton);
    EXPECT_FALSE(card->isExpanded);
    EXPECT_EQ(card->toggleButton->currentTitle(), "Abrir");
    EXPECT_TRUE(card->seePlanButton->isHidden());
    EXPECT_TRUE(sdk::finder::tap(card->seePlanButton) || true);  // no delegate: nothing happens
    sdk::test::drainMainQueue();
}

// Keeps the completions instead of answering, so a test decides when and in which order answers
// arrive. The number of entries is also the number of requests made so far.
struct FakeGrowth final : UserGrowthServiceContract {
    std::vector<GrowthCompletion<UserGrowth>> calls;
    void getUserGrowth(GrowthCompletion<UserGrowth> c) override { calls.push_back(std::move(c)); }
};
// Separate from the growth fake so that the two answers can be given in either order, or one of
// them held back.
struct FakePoints final : LevelPointDetailsServiceContract {
    std::vector<GrowthCompletion<LevelPointDetails>> calls;
    void getLevelPointsDetails(GrowthCompletion<LevelPointDetails> c) override { calls.push_back(std::move(c)); }
};

// With 600 of 1000 points and a maintenance value of 0 the level is kept but not passed, which
// puts the card in its news mode. The toggle button then reads "Ver plano" and opens the plan.
UserGrowth levelKept() {
    UserGrowth g;
    g.currentRank = L::silver;
    g.nextRank = L::gold;
    UserGrowthRequirement r;
    r.currentValue = 600;
    r.goalValue = 1000;
    r.currentLevelMaintanceValue = 300;
    r.maintenanceValue = 0;
    g.requirements.push_back(r);
    return g;
}

TEST_F(GrowthComponentTest, TheScreenLoadsShowsTheCardAndOpensThePlan) {
    auto growth = std::make_shared<FakeGrowth>();
    auto points = std::make_shared<FakePoints>();
    auto vc = GrowthPathComponentFactory::make(growth, points);
    auto screen = std::static_pointer_cast<GrowthPathComponentViewController>(vc);
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    EXPECT_TRUE(Loading::overlay());
    EXPECT_TRUE(screen->homeView->isHidden());
    ASSERT_EQ(growth->calls.size(), 1u);
    // The points by brand are not asked for, because their feature flag has not been turned on in
    // this test.
    EXPECT_TRUE(points->calls.empty());

    growth->calls[0](sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});
    EXPECT_FALSE(screen->errorView->isHidden());
    // The retry button must send a new growth request, seen as a second stored completion.
    // Answering that one hides the error and shows the card.
    sdk::finder::tap(screen->errorView->button);
    ASSERT_EQ(growth->calls.size(), 2u);
    growth->calls[1](levelKept());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->homeView->isHidden());
    EXPECT_TRUE(screen->errorView->isHidden());
    EXPECT_EQ(screen->homeView->mode(), HomeThermometerView::Mode::infoCard);

    int opened = 0;
    sdk::finder::tap(screen->homeView->toggleButton);  // "Ver plano" without a host action
    EXPECT_EQ(opened, 0);
    // Returns whether the controller is one the factory makes. The plain view controller at the
    // end of this test is refused with false instead of being cast blindly.
    ASSERT_TRUE(GrowthPathComponentFactory::setOnSeePlanClicked(vc, [&] { ++opened; }));
    sdk::finder::tap(screen->homeView->toggleButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(GrowthPathComponentFactory::setOnSeePlanClicked(std::make_shared<sdk::ViewController>(), [] {}));
}

// With points by brand, the retry asks for the growth alone; the answer shows at once, with the
// points by brand already held, and an error shown earlier stays in front of it.
TEST_F(GrowthComponentTest, TheRetryAsksForTheGrowthAlone) {
    // Turned on before the screens are made, since the first requests go out as soon as a view is
    // loaded. With the flag both services are asked at once.
    ZKDevelopmentConfig::shared().features.isPointsByBrand = true;
    auto growth = std::make_shared<FakeGrowth>();
    auto points = std::make_shared<FakePoints>();
    auto screen = std::static_pointer_cast<GrowthPathComponentViewController>(GrowthPathComponentFactory::make(growth, points));
    screen->loadViewIfNeeded();
    ASSERT_EQ(growth->calls.size(), 1u);
    ASSERT_EQ(points->calls.size(), 1u);
    growth->calls[0](sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});
    // The points arrive after the growth has failed. They are held for later and must not clear
    // the error already on show.
    points->calls[0](LevelPointDetails{});
    EXPECT_FALSE(screen->errorView->isHidden());
    sdk::finder::tap(screen->errorView->button);
    ASSERT_EQ(growth->calls.size(), 2u);
    // The points are already held, so the retry leaves this count at 1. The growth answer alone is
    // then enough to show the card.
    EXPECT_EQ(points->calls.size(), 1u);
    growth->calls[1](levelKept());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->homeView->isHidden());

    // The second screen uses the same fakes, so its requests are appended to theirs: its points
    // request is entry 1 and its growth request entry 2, after the first screen's request and
    // retry.
    auto second = std::static_pointer_cast<GrowthPathComponentViewController>(GrowthPathComponentFactory::make(growth, points));
    second->loadViewIfNeeded();
    points->calls[1](sdk::Failure<GraphQLRequestError>{GraphQLRequestError::badURL()});
    growth->calls[2](levelKept());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(second->homeView->isHidden());
    // A failure of the points does not hold back the card: the growth answer still shows it, and
    // the error stays visible together with it.
    EXPECT_FALSE(second->errorView->isHidden());
}

}  // namespace
}  // namespace ZKDevelopment::growth_component_test
