// GrowthPathHomeTest.cpp — the growth-path home driven like a user: loading, the boxes the
// record selects, errors and retry; and the home's widgets on their own.
#include <gtest/gtest.h>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <VizDS/VizDS.h>

#include <ZKDevelopment/GrowthPath.h>

#include "GrowthPathHomeViewController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::growth_path_home_test {
namespace {

namespace C = VizDS::VizColors;
using L = ConsultantLevel;

// Drives the growth-path home without a network: two fakes keep the completions they are handed,
// and a test answers them when it chooses. The fixture sets up the shared configuration, open()
// changes its switches and builds the screen over the fakes, and answer() delivers a growth
// record, plus the points by brand if they were asked for. Views are mostly read after the main
// queue is drained, because part of the work is posted there. The later tests skip the screen and
// configure single widgets from hand-made presentations.
struct FakeGrowth final : UserGrowthServiceContract {
    // The fake never answers by itself, so the size counts the requests made and back() is the
    // latest one.
    std::vector<GrowthCompletion<UserGrowth>> calls;
    void getUserGrowth(GrowthCompletion<UserGrowth> c) override { calls.push_back(std::move(c)); }
};
struct FakePoints final : LevelPointDetailsServiceContract {
    std::vector<GrowthCompletion<LevelPointDetails>> calls;
    void getLevelPointsDetails(GrowthCompletion<LevelPointDetails> c) override { calls.push_back(std::move(c)); }
};

// The defaults are the plain case, 500 of 1000 points with 10 online and 20 offline, so a test
// names only what differs. The case table fills records by position, so the order of the fields
// matters: Record{2000, 1000, 5, 5, 0, 300, true} sets current, goal, online, offline,
// maintenance, toKeep and last.
struct Record {
    double current = 500, goal = 1000, online = 10, offline = 20;
    std::int64_t maintenance = 100, toKeep = 300;
    bool last = false;
};

// Turns a Record into a full answer. The levels stay gold and platinum and the period is fixed, so
// the tests can compare exact texts such as "Periodo 2".
UserGrowth growth(const Record& r) {
    UserGrowth g;
    g.currentRank = L::gold;
    g.nextRank = L::platinum;
    g.isZkLastLevel = r.last;
    g.period = UserGrowthPeriod{"Periodo 2", "05", "01/05", "21/05", "", "22/05", "06", {}};
    UserGrowthRequirement q;
    q.currentValue = r.current;
    q.goalValue = r.goal;
    q.currentOnlineValue = r.online;
    q.currentOfflineValue = r.offline;
    q.maintenanceValue = r.maintenance;
    q.currentLevelMaintanceValue = r.toKeep;
    q.levelGrowthValue = 500;
    q.averagePointsToLevelUp = 250;
    // One requirement has to be there: a record with an empty list makes the screen show its error
    // view instead of the home.
    g.requirements.push_back(q);
    return g;
}

// GoogleTest makes a new fixture for each test, so the fakes start with no calls. The shared
// configuration outlives a test, which is why SetUp() sets it again.
class GrowthPathHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru);
    }
    // Builds and loads the screen for one pair of switches. It may be called again in the same
    // test; the fakes are then reused with the calls they already hold.
    void open(bool byBrand, bool ecommerce) {
        Features f = ZKDevelopmentConfig::shared().features;
        f.isPointsByBrand = byBrand;
        f.hasEcommerce = ecommerce;
        // The factory is given only the two services, so the switches have to be in the shared
        // configuration before it runs.
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru, std::nullopt, f);
        screen = std::static_pointer_cast<GrowthPathHomeViewController>(GrowthPathHomeFactory::make(growthService, points));
        // Once the view is loaded the growth request is waiting in the fake, and the points
        // request too if byBrand is on.
        screen->loadViewIfNeeded();
    }
    // Answers the latest growth request, so one must have been made: back() on an empty vector is
    // undefined. The points are answered only if a request for them was recorded. After a retry,
    // which asks for the growth alone, the stored points completion runs a second time.
    void answer(const Record& r) {
        growthService->calls.back()(growth(r));
        if (!points->calls.empty()) points->calls.back()(LevelPointDetails{PointDetails{std::nullopt, 0}, PointDetails{4, 6}});
        // Runs the work the answers posted to the main queue, so the caller can read the finished
        // views.
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<FakeGrowth> growthService = std::make_shared<FakeGrowth>();
    std::shared_ptr<FakePoints> points = std::make_shared<FakePoints>();
    std::shared_ptr<GrowthPathHomeViewController> screen;
};

TEST_F(GrowthPathHomeTest, LoadsUnderTheOverlayThenShowsTheConsultantsLevel) {
    open(false, true);
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    // The fake holds the request open, so the loading state lasts until answer() and can be
    // examined here with both the home and the error view hidden.
    EXPECT_TRUE(Loading::overlay());
    EXPECT_TRUE(screen->homeView->isHidden());
    EXPECT_TRUE(screen->errorView->isHidden());
    // An assertion that ends the test, since answer() below relies on there being a call. With
    // points by brand off, the other service must not be asked.
    ASSERT_EQ(growthService->calls.size(), 1u);
    EXPECT_TRUE(points->calls.empty());
    answer(Record{});
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    EXPECT_FALSE(Loading::overlay());
    EXPECT_FALSE(screen->homeView->isHidden());
    const auto& home = *screen->homeView;
    EXPECT_EQ(home.consultantHeaderView->consultantLevelLabel->text(), "Consultor(a) " + consultantLevel::getLevelName(L::gold));
    EXPECT_EQ(home.pointsLabel->text(), "500 puntos");
    EXPECT_EQ(home.pointsLabel->textColor, consultantLevel::darkColor(L::gold));
    EXPECT_EQ(home.periodLabel->keyLabel->text(), "Periodo:");
    EXPECT_EQ(home.periodLabel->descriptionLabel->text(), "Periodo 2");
    // The record always carries the remaining days, here empty, after one blank.
    EXPECT_EQ(home.cicleLabel->descriptionLabel->text(), "05 | 01/05 al 21/05 ");
    // From the default record: 500 of 1000 leaves the next level open, 100 of maintenance is still
    // to do, and 30 sales points with e-commerce on and brands off give the single sales box.
    EXPECT_EQ(home.shownBoxes(), (std::vector<std::string>{"points", "level up", "sales"}));
    // The sales box's header shows the sales-details picture in a circle of the level's colour.
    const auto& sales = *home.salesBoxView;
    ASSERT_TRUE(sales.indicatorIcon->iconView->image());
    EXPECT_EQ(sales.indicatorIcon->iconView->image()->assetName, "sales-details-icon");
    EXPECT_TRUE(sales.indicatorIcon->dsIconView->isHidden());
    EXPECT_EQ(sales.indicatorIcon->backgroundColor(), consultantLevel::textColor(L::gold).withAlphaComponent(0.25));
    EXPECT_EQ(sales.salesTitleLabel->numberOfLines, 2);
    EXPECT_EQ(sales.onlineSalesDescriptionLabel->text(), "Por ventas online");
    // Searches the text of the whole view tree, so the label is found wherever it is nested.
    const auto text = sdk::describe(screen->view());
    EXPECT_NE(text.find("Ciclo actual:"), std::string::npos) << text;
}

// The home view fills the scroll view's width from its leading edge, its cards inside the screen.
TEST_F(GrowthPathHomeTest, TheHomeStandsAcrossTheWholeScreen) {
    open(false, true);
    answer(Record{});
    auto root = screen->view();
    root->setFrame(sdk::Rect{0, 0, 390, 701});
    // Frames come from the constraints, so they can be compared only after this layout pass over
    // the given root size.
    root->layoutIfNeeded();
    const auto home = screen->homeView->frame();
    EXPECT_EQ(home.x(), 0);
    EXPECT_EQ(home.width(), 390);
    const auto card = screen->homeView->infoCard->frame();
    EXPECT_EQ(card.x(), 0);
    EXPECT_EQ(card.width(), 390);
    // The keep-level mark runs from under its tag to under the bar, inside the thermometer.
    auto& thermometer = *screen->homeView->pointsThermometerView;
    ASSERT_TRUE(thermometer.dashedLine && thermometer.dashedLine->path);
    const auto& segments = thermometer.dashedLine->path->segments;
    // The path is one straight stroke: the first segment gives its upper point and the second its
    // lower point. Both are compared with the frames of the neighbouring views, so the mark has to
    // be drawn from laid-out positions.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].point.y, thermometer.maintainLevelTag->frame().maxY() + 4);
    EXPECT_EQ(segments[1].point.y, thermometer.progressView->frame().maxY() + 3);
    EXPECT_EQ(segments[0].point.x, thermometer.maintenancePointsLabel->frame().midX());
    // The thermometer shows the share done through its gradient image, as wide as the bar and
    // twice as high, over a clear tint.
    sdk::test::runMainQueueUntil([&] { return screen->homeView->pointsThermometerView->progressView->progress() > 0; });
    // The wait above is needed because the progress is set by work on the main queue; read at
    // once, it could still be 0.
    const auto& bar = *screen->homeView->pointsThermometerView->progressView;
    ASSERT_TRUE(bar.progressTintColor);
    EXPECT_EQ(*bar.progressTintColor, sdk::Color::clear());
    ASSERT_TRUE(bar.progressImage);
    // The image has to be built from the laid-out bar: made before the layout, it would not have
    // the bar's width.
    EXPECT_EQ(bar.progressImage->size(), (sdk::Size{bar.frame().width(), bar.frame().height() * 2}));
}

// Covers the choice of boxes from the record and both switches. With e-commerce off no sales box
// appears, even by brand, as the last case shows. With it on, zero sales give the empty box, while
// 0.5 online points already count as sales in the fourth case.
TEST_F(GrowthPathHomeTest, TheRecordChoosesTheBoxes) {
    struct Case {
        const char* name;
        bool byBrand, ecommerce;
        Record record;
        std::vector<std::string> boxes;
        // True when the thermometer gives way to the diamond picture, which in this table is only
        // the top level with its goal passed and no maintenance left.
        bool beyond;
    };
    const Case kCases[] = {
        {"keep ahead, next ahead, by brand", true, true, Record{}, {"points", "level up", "main-brand sales",
                                                                    "second-brand sales"}, false},
        {"kept, next reached, no sales points", false, true, Record{1000, 1000, 0, 0, 0, 300, false},
         {"maintain congratulations", "next-level congratulations", "empty sales"}, false},
        {"top kept, no e-commerce", false, false, Record{2000, 1000, 5, 5, 0, 300, true},
         {"last-level congratulations"}, true},
        {"no requirement to keep", false, true, Record{100, 1000, 0.5, 0, 0, 0, false}, {"level up", "sales"}, false},
        {"last level still to keep", true, false, Record{100, 1000, 1, 1, 50, 300, true}, {"points"}, false},
    };
    // Each pass opens a new screen over the same two fakes.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Old calls must go first. A points completion left from a by-brand case would otherwise
        // be run by answer() in a later case whose screen never asked for points.
        growthService->calls.clear();
        points->calls.clear();
        open(c.byBrand, c.ecommerce);
        answer(c.record);
        // The vectors are compared in order, so this checks how the boxes are stacked as well as
        // which are shown.
        EXPECT_EQ(screen->homeView->shownBoxes(), c.boxes);
        EXPECT_EQ(screen->homeView->diamondFireImageView->isHidden(), !c.beyond);
        EXPECT_EQ(screen->homeView->pointsThermometerView->isHidden(), c.beyond);
        // The first constraint stands for its whole set. The two sets exclude each other, so one
        // has to be switched off whenever the other is on.
        EXPECT_EQ(screen->homeView->beyondNextLevelConstraints.front()->isActive(), c.beyond);
        EXPECT_EQ(screen->homeView->normalLevelConstraints.front()->isActive(), !c.beyond);
    }
}

TEST_F(GrowthPathHomeTest, AFailureShowsTheErrorViewAndTheRetryLoadsAfresh) {
    open(true, true);
    ASSERT_EQ(points->calls.size(), 1u);
    // The error shows in the same call, without draining the queue, and while the points request
    // is still open.
    growthService->calls[0](sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});
    EXPECT_FALSE(screen->errorView->isHidden());
    EXPECT_TRUE(screen->homeView->isHidden());
    // The points arrive after the growth has failed. Both answers are now in, but there is no
    // growth record to show, so the error must stay.
    points->calls[0](LevelPointDetails{});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->errorView->isHidden());

    // tap() reports whether it reached the button; without that check the following lines could
    // fail for the wrong reason.
    ASSERT_TRUE(sdk::finder::tap(screen->errorView->button));
    // The error view goes away as soon as the retry starts, before any answer.
    EXPECT_TRUE(screen->errorView->isHidden());
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    EXPECT_TRUE(Loading::overlay());
    ASSERT_EQ(growthService->calls.size(), 2u);
    ASSERT_EQ(points->calls.size(), 1u);  // the retry asks for the growth alone
    answer(Record{});
    EXPECT_FALSE(screen->homeView->isHidden());
    EXPECT_TRUE(screen->errorView->isHidden());
}

// With points by brand on, a failed points request still counts as an answer. The growth record
// then completes the pair and shows the home, but showing data does not hide an error view that is
// already up; the retry does that.
TEST_F(GrowthPathHomeTest, DataAfterAnEarlierErrorLeavesTheErrorViewInFront) {
    open(true, true);
    points->calls[0](sdk::Failure<GraphQLRequestError>{GraphQLRequestError::badURL()});
    EXPECT_FALSE(screen->errorView->isHidden());
    growthService->calls[0](growth(Record{}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->homeView->isHidden());
    EXPECT_FALSE(screen->errorView->isHidden());
}

TEST_F(GrowthPathHomeTest, ARecordWithoutRequirementsIsAnError) {
    open(false, true);
    // Requirements are left empty on purpose: the request succeeds, yet the screen has nothing to
    // build its figures from.
    UserGrowth g;
    growthService->calls[0](g);
    EXPECT_FALSE(screen->errorView->isHidden());
}

// Checks the three runs of the row by character index. In "05 | 01/05 al 21/05 faltan 3 días" the
// cycle starts at 0, the dates at 5 and the remaining days at 20, so 6 and 22 fall inside the
// second and third parts.
TEST_F(GrowthPathHomeTest, TheCycleRowColoursItsParts) {
    const auto s = generateCicleAttributedText("05", "01/05 al 21/05", std::string("faltan 3 días"));
    EXPECT_EQ(s.string(), "05 | 01/05 al 21/05 faltan 3 días");
    EXPECT_EQ(s.attributes(0).foregroundColor, C::highEmphasis());
    EXPECT_EQ(s.attributes(6).foregroundColor, C::mediumEmphasis());
    EXPECT_EQ(s.attributes(22).font, ds::font(11, 2));
    // Without remaining days the blank before them goes too, so the text ends with the dates.
    EXPECT_EQ(generateCicleAttributedText("05", "21/05", std::nullopt).string(), "05 | 21/05");
}

// The two brands judge emptiness differently. Brand::zodod is empty when the offline points are 0
// and the online ones are 0 or absent, so 3 online are enough to fill it. Brand::vivozi looks at
// the offline points alone: 12 online and 0 offline is still empty.
TEST_F(GrowthPathHomeTest, BrandBoxesShowTheirEmptyStateByTheirOwnRule) {
    struct Case { Brand brand; std::optional<std::int64_t> online; std::int64_t offline; bool empty; };
    const Case kCases[] = {
        {Brand::zodod, std::nullopt, 0, true}, {Brand::zodod, std::nullopt, 5, false}, {Brand::zodod, 0, 0, true},
        {Brand::zodod, 3, 0, false},           {Brand::vivozi, 12, 0, true},           {Brand::vivozi, std::nullopt, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(brandDisplayName(c.brand)) + " " + std::to_string(c.offline));
        // A new box for each case, because the empty state cannot be undone on the same box.
        auto box = BrandSalexBoxView::make(c.brand);
        CurrentLevelInfoPresentation p;
        p.currentLevel = L::silver;
        LevelPointDetails d;
        (c.brand == Brand::zodod ? d.zodod : d.vivozi) = PointDetails{c.online, c.offline};
        p.levelPointsDetails = d;
        box->configure(p);
        // Exactly one of the two views is visible, so the flags are always opposite.
        EXPECT_EQ(box->brandEmptySalesView->isHidden(), !c.empty);
        EXPECT_EQ(box->pointsStackView->isHidden(), c.empty);
        if (!c.empty) {
            // Only a count of 1 takes the singular; 0 and 5 both read "puntos".
            EXPECT_EQ(box->offlinePointsDescription->pointsNameLabel->text(), c.offline == 1 ? "punto" : "puntos");
        }
        // Once empty, always empty.
        if (c.empty) {
            // Nine online and nine offline would fill a fresh box of either brand, so only the
            // state kept from the first configure() can hold this one empty.
            p.levelPointsDetails->zodod = PointDetails{9, 9};
            p.levelPointsDetails->vivozi = PointDetails{9, 9};
            box->configure(p);
            EXPECT_FALSE(box->brandEmptySalesView->isHidden());
        }
    }
    auto vivozi = BrandSalexBoxView::make(Brand::vivozi);
    // This row is hidden from the moment the box is made, before any configure(), which fits the
    // brand's rule of ignoring online points.
    EXPECT_TRUE(vivozi->onlinePointsDescription->isHidden());
    EXPECT_EQ(vivozi->brandEmptySalesView->descriptionLabel->text(),
              "Realiza tu pedido de venta  presencial, para ver estos puntos.");
}

TEST_F(GrowthPathHomeTest, HeadersColourTheLevelNameOnly) {
    auto header = ConsultantHeaderView::make();
    header->configure(L::silver);
    // The second call has to replace the level, its colour and its medal, with nothing left over
    // from silver.
    header->configure(L::diamond);
    const auto name = consultantLevel::getLevelName(L::diamond);
    const auto& text = *header->consultantLevelLabel->attributedText();
    EXPECT_EQ(text.string(), "Consultor(a) " + name);
    // "Consultor(a) " is 13 characters long, so index 13 is the first letter of the level name.
    // The prefix has no colour of its own, hence the empty value at 0.
    EXPECT_EQ(text.attributes(13).foregroundColor, consultantLevel::textColor(L::diamond));
    EXPECT_FALSE(text.attributes(0).foregroundColor);
    EXPECT_EQ(header->medalIcon->image()->assetName, consultantLevel::getLevelIcon(L::diamond));

    auto custom = CustomConsultantHeaderView::make();
    // The flag picks the wording: true announces a new level, false names the current one.
    custom->configure(L::gold, true);
    EXPECT_EQ(custom->consultantLevelLabel->text(), "Nuevo nivel: " + consultantLevel::getLevelName(L::gold));
    custom->configure(L::gold, false);
    EXPECT_EQ(custom->consultantLevelLabel->text(), "Nivel actual: " + consultantLevel::getLevelName(L::gold));
}

TEST_F(GrowthPathHomeTest, TheLevelUpBoxKeepsOneTag) {
    auto box = LevelUpBoxView::make();
    CurrentLevelInfoPresentation p;
    p.currentLevel = L::silver;
    p.lastPeriodCycle = "06";
    ThermometerPresentation t;
    // A growth of 1 tests the singular and an average of 12 the plural; both labels keep two
    // blanks between number and word.
    t.levelGrowthValue = 1;
    t.averagePointsToLevelUp = 12;
    p.thermometerPresentation = t;
    p.nextLevel = L::gold;
    box->configure(p);
    p.nextLevel = L::platinum;
    // Configured again with another level, the box must drop or reuse its first tag. Adding one
    // each time would make the count below 2.
    box->configure(p);
    int tags = 0;
    for (const auto& v : box->headerView->subviews()) tags += std::dynamic_pointer_cast<Tag>(v) ? 1 : 0;
    EXPECT_EQ(tags, 1);
    EXPECT_EQ(box->nextLevelTag->text(), consultantLevel::getLevelName(L::platinum));
    EXPECT_EQ(box->firstPointsLabel->text(), "1  punto");
    EXPECT_EQ(box->averagePointsLabel->text(), "12  puntos");
    EXPECT_EQ(box->firstPointsDescriptionLabel->text(), "Hasta el final del periodo (ciclo 06)");
}

TEST_F(GrowthPathHomeTest, TheThermometerStatesMarksAndFill) {
    // Reaching the goal comes first: 1000 of 1000 is nextLevel even with 10 of maintenance left.
    // Below the goal, maintenance 0 means maintained and anything left to do means initial.
    struct Case { double current, goal, toKeep; std::int64_t maintenance; PointsState state; };
    const Case kCases[] = {
        {1000, 1000, 300, 10, PointsState::nextLevel},
        {500, 1000, 300, 0, PointsState::maintained},
        {500, 1000, 300, 10, PointsState::initial},
    };
    for (const auto& c : kCases) {
        auto view = PointsThermometerView::make();
        // The view is in no hierarchy and never laid out, so the bar gets its frame by hand.
        view->progressView->setFrame(sdk::Rect{0, 40, 200, 8});
        view->configure(test::presentation(c.current, c.goal, c.toKeep, c.maintenance));
        EXPECT_EQ(view->pointsState, c.state);
        EXPECT_EQ(view->maintainLevelTag->iconView->icon,
                  ds::icon(c.state == PointsState::initial ? "outlined-action-check" : "filled-action-check"));
        // Lets the queued work run while this view still exists, so none of it spills into the
        // next case.
        sdk::test::drainMainQueue();
    }
}

// The fill as drawn: the current level's colour, blending into the next level's over the last
// fifth of the bar from 80% on, solid below; the track beyond the share done.
TEST_F(GrowthPathHomeTest, TheThermometerDrawsItsFillInTheLevelsColours) {
    // Time moves only when the test advances it, so the fill is drawn at a known moment of its
    // animation.
    sdk::test::ScopedManualClock clock;
    struct Case { double points; sdk::Color atEnd; };
    const sdk::Color gold = consultantLevel::textColor(L::gold), platinum = consultantLevel::textColor(L::platinum);
    for (const auto& c : {Case{1000, platinum}, Case{500, gold}}) {
        SCOPED_TRACE(c.points);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 80});
        root->setBackgroundColor(sdk::Color::white(1));
        auto view = PointsThermometerView::make();
        root->addSubview(view);
        sdk::Constraint::activate({view->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   view->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                   view->topAnchor().constraintEqualTo(root->topAnchor()),
                                   view->heightAnchor().constraintEqualToConstant(80)});
        // Layout comes before configure() because the gradient image takes its size from the bar,
        // which has no width until now.
        root->layoutIfNeeded();
        view->configure(test::presentation(c.points, 1000, 0, 0));
        EXPECT_EQ(view->progressView->progressTintColor, sdk::Color::clear());
        // Long enough for the fill to reach its final width before the picture is taken.
        clock.advance(1.6);
        root->layoutIfNeeded();
        const auto bar = view->progressView->convert(view->progressView->bounds(), root);
        // The sample positions below are worked out for a bar 300 wide that starts at 0, so the
        // test stops if that does not hold.
        ASSERT_EQ(bar.width(), 300);
        const auto image = sdk::ScreenRenderer::render(*root);
        const int y = static_cast<int>(bar.midY());
        // Allows 12 of 255 in each channel, because the sample near the end is not yet the pure
        // colour: the blend runs from 240 to 300, so at 297 it is 95 % done.
        const auto near = [](sdk::test::Pixel p, sdk::Color c) {
            return std::abs(p.r - c.red * 255) <= 12 && std::abs(p.g - c.green * 255) <= 12 && std::abs(p.b - c.blue * 255) <= 12;
        };
        EXPECT_TRUE(near(sdk::test::pixelAt(image, 30, y), gold));
        // For 500 points the fill ends at 300 * 500 / 1000 = 150. The sample at 147 lies before
        // the blend starts at 240, so it is still gold, and the one at 180 is on the track.
        const int doneEnd = static_cast<int>(300 * c.points / 1000);
        EXPECT_TRUE(near(sdk::test::pixelAt(image, doneEnd - 3, y), c.atEnd));
        if (c.points < 1000) {
            EXPECT_TRUE(near(sdk::test::pixelAt(image, doneEnd - 3, y), gold));
            EXPECT_FALSE(near(sdk::test::pixelAt(image, doneEnd + 30, y), gold));  // the track
        }
    }
}

TEST_F(GrowthPathHomeTest, TheThermometerPlacesOneMarkAndGuardsAGoalOfZero) {
    sdk::test::ScopedManualClock clock;
    auto view = PointsThermometerView::make();
    view->progressView->setFrame(sdk::Rect{0, 40, 200, 8});
    CurrentLevelInfoPresentation p;
    p.currentLevel = L::gold;
    p.nextLevel = L::platinum;
    ThermometerPresentation t;
    t.currentLevel = L::gold;
    t.nextLevel = L::platinum;
    t.currentPoints = 800;
    t.goalValue = 1000;
    t.pointsToMaintainLevel = 50;  // 5 % of the goal: the mark sits at 18 %
    t.maintenanceValue = 10;
    p.thermometerPresentation = t;
    view->configure(p);
    // The same data twice: the mark, its constraint and the dashed layer must be replaced, not
    // added again.
    view->configure(p);
    ASSERT_TRUE(view->maintenancePointsCenterXConstraint);
    // 18 % of the bar's width of 200 is 36, and the dashed line has to stand at the same x as the
    // label.
    EXPECT_DOUBLE_EQ(view->maintenancePointsCenterXConstraint->constant, 36);
    int dashed = 0;
    for (const auto& l : view->layer()->sublayers()) dashed += std::dynamic_pointer_cast<sdk::ShapeLayer>(l) ? 1 : 0;
    EXPECT_EQ(dashed, 1);
    EXPECT_EQ(view->dashedLine->path->segments.front().point.x, 36);
    EXPECT_EQ(view->gradientLocations, (std::vector<double>{0.8, 1.0}));
    EXPECT_EQ(view->maximumPointsLabel->text(), "1000 pts");
    EXPECT_EQ(view->nextLevelTag->text(), [] {
        auto n = consultantLevel::getLevelName(L::platinum);
        // The cast is needed because std::tolower is undefined for negative values, which a plain
        // char may hold in an accented letter.
        for (auto& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return n;
    }());
    clock.advance(0.02);
    // 800 of 1000 points.
    EXPECT_FLOAT_EQ(view->progressView->progress(), 0.8f);

    t.goalValue = 0;
    t.currentPoints = 5;
    t.goalValue = 0;
    // The presentation holds its own copy, so the changed values count only after this assignment.
    p.thermometerPresentation = t;
    view->configure(p);
    clock.advance(0.02);
    // Dividing 5 by a goal of 0 would give infinity; the guard yields an empty bar, and the
    // keep-level tag is hidden because its place is a share of the goal.
    EXPECT_FLOAT_EQ(view->progressView->progress(), 0.f);
    EXPECT_TRUE(view->maintainLevelTag->isHidden());
    // Points are cut off, not rounded: 1234.9 does not become 1235.
    EXPECT_EQ(formatPointsText(1234.9), "1234 pts");
}

}  // namespace
}  // namespace ZKDevelopment::growth_path_home_test
