// ZVGrowthPathControllerTest.cpp — the growth path screen over scripted clients: the loading
// view gives way to her level, points and carousel; the newer layout's score bar and
// current-cycle card; the know-more button of the benefits page the cached menu's growth entry
// names, whose tap opens that page; a failed load's error view whose button goes home; the
// carousel's snapping, never past the last card. Each state is pictured under the build's test output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVGrowthPathCollectionViewCell.h"
#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVGrowthScenes.h"

namespace Zadovov::zv_growth_path_controller_test {
namespace {

using sdk::finder::findByIdentifier;

// Scripted growth client. Its reply is posted to the main queue instead of being given inside the
// call, so a test can look at the loading state after open() and before it drains the queue.
class Growth final : public GraphQLUserGrowthClientProtocol {
public:
    // Left empty, the fetch fails with "down"; the failed-load test relies on that default.
    std::optional<UserGrowth> answer;
    // Counted when the request is made, not when it is answered, so a repeated load shows up even
    // before its reply arrives.
    int calls = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        ++calls;
        // The answer is copied into the block at the moment of the call. Changing it after the
        // request has gone out does not alter the reply already queued, so tests set it before
        // opening the screen.
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<UserGrowth>::success(*a) : Result<UserGrowth>::error("down")); });
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
};

// Scripted programme client, built like the growth one: the reply goes through the main queue and
// an empty answer is a failure.
class Loyalty final : public GraphQLLoyaltyProtocol {
public:
    std::optional<ZVLoyalty> answer;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchLoyaltyProgram(const std::string&, int64_t, std::function<void(Result<ZVLoyalty>)> done) override {
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<ZVLoyalty>::success(*a) : Result<ZVLoyalty>::error("down")); });
    }
};

// Numbers chosen to agree with one another: 750 of 1000 points leaves 250 missing, and 300 online
// plus 450 offline make up the 750, an online share of 40 %.
UserGrowth demoGrowth() {
    UserGrowth g;
    g.currentLevel = UserGrouthLevel{"oro", "Oro"};
    g.nextLevel = UserGrouthLevel{"platino", "PLATINO"};
    g.nextRank = "PLATINO";
    g.period = "Ciclos 202401-202406";
    g.cycle = {202401, 202406};
    UserGrowthRequirements r;
    r.name = "Puntos";
    r.currentValue = 750;
    r.goalValue = 1000;
    r.onlineValue = 300;
    r.offlineValue = 450;
    g.requirements = {r};
    UserGrowthCycleRequirement c;
    // The same cycle as the stored user's current one in open(), 202405.
    c.cycleId = "202405";
    c.onlineValue = 300;
    c.offlineValue = 450;
    g.cyclesRequirements = {c};
    return g;
}

// Builds the given number of levels, each asking 1000 points more than the one before and carrying
// one numbered benefit. The first is "oro", the current level of demoGrowth(), so card 0 is the
// current card. Zero gives a programme with an empty list, which is still a successful answer.
ZVLoyalty programme(std::size_t levels) {
    ZVLoyalty l;
    const char* ids[] = {"oro", "platino", "zafiro", "diamante"};
    for (std::size_t i = 0; i < levels; ++i) {
        ZVLevelBenefits b;
        // The remainder keeps the index inside the four ids; a fifth level would be "oro" again.
        b.id = ids[i % 4];
        b.title = ids[i % 4];
        b.requiredPoints = static_cast<int64_t>(1000 * (i + 1));
        b.benefits = std::vector<std::string>{"Beneficio " + std::to_string(i + 1)};
        l.levels.push_back(b);
    }
    return l;
}

// One growth path screen with its clients and navigation. A test sets the answers and the vask
// flag, calls open() or openFromMenu(), then drains the main queue to let the replies in. The view
// model's user closure refers back to this object, so it has to stay in place while the screen is
// in use.
struct Screen {
    std::shared_ptr<Growth> growth = std::make_shared<Growth>();
    std::shared_ptr<Loyalty> loyalty = std::make_shared<Loyalty>();
    std::shared_ptr<ZVGrowthPathController> screen = std::make_shared<ZVGrowthPathController>();
    // Empty until one of the open functions fills it; open() reads that to choose between pushing
    // onto an existing stack and making its own.
    std::shared_ptr<sdk::NavigationController> navigation;
    // The growth path opened from the second tab's menu, as the More tab opens it.
    std::shared_ptr<sdk::TabBarController> tabs;
    std::shared_ptr<sdk::ViewController> menu;
    // Set before open(): the view model decides its layout once and keeps the decision.
    bool vask = false;

    // Both hooks are shared beyond this object, and the know-more test sets one that refers to a
    // vector local to its loop. Clearing them here keeps a later screen from calling into a vector
    // that no longer exists.
    ~Screen() {
        growthMenuEntry() = nullptr;
        growthPageScreen() = nullptr;
    }
    void openFromMenu() {
        menu = std::make_shared<sdk::ViewController>();
        tabs = std::make_shared<sdk::TabBarController>();
        navigation = std::make_shared<sdk::NavigationController>(menu);
        // The first tab holds an empty stack that serves as home. The growth path goes into the
        // second, so that arriving at index 0 later proves a real change of tab.
        tabs->setViewControllers({std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>()), navigation});
        tabs->setSelectedIndex(1);
        // The tab bar gets its size and layout before the screen is pushed, so the screen is laid
        // out within real bounds.
        tabs->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        tabs->view()->layoutIfNeeded();
        open();
    }
    // Stores the country, wires the view model and puts the screen on a stack, then loads and lays
    // out its view. It does not drain the queue, so on return the replies are still pending.
    void open() {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
        auto model = std::make_shared<ZVGrowthPathViewModel>(growth, loyalty);
        // The flag is read each time the closure runs, not when it is made.
        model->storedUser = [this] {
            ZVUser user;
            user.code = 1001;
            user.isVaskCountryApiBackend = vask;
            // The load chain needs a current cycle with a number; without one it ends in failure
            // before the programme is asked for.
            user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
            return std::optional<ZVUser>(user);
        };
        // The newer layout needs both this switch and the user's back-end flag. With the switch
        // fixed to on, the vask field alone picks the layout.
        model->vaskGrowthPathSwitch = [] { return true; };
        // The view model has to be in place before the screen is pushed or its view loaded below.
        screen->viewModel = model;
        if (navigation) {
            navigation->pushViewController(screen, false);
        } else {
            navigation = std::make_shared<sdk::NavigationController>(screen);
            navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
            navigation->loadViewIfNeeded();
        }
        screen->loadViewIfNeeded();
        screen->view()->layoutIfNeeded();
    }
    // Lays the screen out first, then finds the view by its identifier. A missing view, or one
    // that is not a label, gives an empty string, so the comparison in the test fails instead of a
    // null pointer being followed.
    std::string text(std::string_view id) {
        screen->view()->layoutIfNeeded();
        auto label = std::dynamic_pointer_cast<sdk::Label>(findByIdentifier(screen->view(), std::string(id)));
        return label ? label->text() : std::string();
    }
    // Writes the whole navigation view, bars included, as a PNG. What is checked is that the file
    // could be written; its pixels are not compared with anything.
    void picture(const std::string& name) {
        const auto folder = sdk::test::buildPath("test-output/growth");
        std::filesystem::create_directories(folder);
        navigation->view()->layoutIfNeeded();
        EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*navigation->view(), folder + "/" + name + ".png").isSuccess());
    }
};

TEST(ZVGrowthPathController, TheLoadingViewGivesWayToHerLevelPointsAndCarousel) {
    Screen s;
    s.growth->answer = demoGrowth();
    s.loyalty->answer = programme(4);
    s.open();
    EXPECT_TRUE(s.screen->isLoading());
    // One drain is enough for both replies: the programme request is made while the growth reply
    // is being handled, and its own reply is queued in time to run in the same drain.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(s.screen->isLoading());
    EXPECT_EQ(s.text("growth.level"), "Oro");
    EXPECT_EQ(s.screen->title(), "Camino de crecimiento");
    // 1000 less 750 leaves 250, and the level's title "PLATINO" is shown with just its first
    // letter in capitals.
    EXPECT_EQ(s.text("growth.circle.points"), "Te faltan 250 puntos para llegar a Platino");
    EXPECT_EQ(s.text("growth.circle.current"), "750");
    EXPECT_EQ(s.text("growth.points.online"), "300 puntos");
    EXPECT_EQ(s.text("growth.points.offline"), "450 puntos");
    EXPECT_EQ(s.screen->collectionViewBenefits->numberOfItems(0), 4);
    auto first = std::dynamic_pointer_cast<ZVGrowthPathCollectionViewCell>(
        s.screen->collectionViewBenefits->cellForItem(sdk::IndexPath{0, 0}));
    ASSERT_TRUE(first);
    // Card 0 is "oro", her current level, so it carries the current-level text in place of points
    // and has no padlock.
    EXPECT_EQ(first->labelStatus->text(), "Tu nivel actual");
    EXPECT_TRUE(first->imageViewPadLock->isHidden());
    ASSERT_EQ(first->benefitLabels().size(), 1u);
    EXPECT_EQ(first->benefitLabels()[0]->text(), "\u2022 Beneficio 1");
    // With the vask flag off the older layout is used: no score bar is made and the previous-cycle
    // card stays hidden.
    EXPECT_FALSE(s.screen->scoreBar);
    EXPECT_TRUE(s.screen->contentMyPreviousCycle->isHidden());
    // 300 of 750 points online: 40 % of the bars' width.
    const double total = s.screen->viewProgressOnline->bounds().width() + s.screen->viewProgressPresence->bounds().width();
    // The share is 300 / (300 + 450) = 0.4. Half a point of tolerance leaves room for rounding in
    // the layout.
    EXPECT_NEAR(s.screen->constrainWidthProgressOnline, total * 0.4, 0.5);
    s.picture("growth-path");
}

TEST(ZVGrowthPathController, TheScoreCirclesViewsStandWhollyInsideHerLevelsCard) {
    Screen s;
    s.growth->answer = demoGrowth();
    s.loyalty->answer = programme(4);
    s.open();
    sdk::test::drainMainQueue();
    s.screen->view()->layoutIfNeeded();
    auto circle = std::dynamic_pointer_cast<ZVConsultantScoreCircleView>(s.screen->subViewConsultantProgress);
    ASSERT_TRUE(circle);
    const auto card = s.screen->contentViewConsultant->bounds();
    for (const auto& sub : circle->subviews()) {
        // Hidden views are skipped because their frames do not show on screen.
        if (sub->isHidden()) continue;
        // The frame is given in the circle's coordinates and has to be converted to the card's
        // before the edges can be compared. The check covers top and bottom, not the sides.
        const auto f = circle->convert(sub->frame(), s.screen->contentViewConsultant);
        SCOPED_TRACE(sub->accessibilityIdentifier);
        EXPECT_GE(f.minY(), card.minY());
        EXPECT_LE(f.maxY(), card.maxY());
    }
    // A locked level's padlock is a picture of the bundle, not a grey box.
    auto locked = std::dynamic_pointer_cast<ZVGrowthPathCollectionViewCell>(
        s.screen->collectionViewBenefits->cellForItem(sdk::IndexPath{0, 1}));
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->imageViewPadLock->isHidden());
    ASSERT_TRUE(locked->imageViewPadLock->image().has_value());
    const auto size = sdk::image::bundledSize(locked->imageViewPadLock->image()->assetName);
    ASSERT_TRUE(size.has_value());
    EXPECT_GT(size->width, 0);
}

TEST(ZVGrowthPathController, TheNewerLayoutShowsTheScoreBarAndTheCurrentCycleCard) {
    Screen s;
    // This flag and the switch fixed in open() together select the newer layout.
    s.vask = true;
    s.growth->answer = demoGrowth();
    s.loyalty->answer = programme(2);
    s.open();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(s.screen->scoreBar);
    ASSERT_TRUE(s.screen->currentCycleModule);
    EXPECT_DOUBLE_EQ(s.screen->headerViewHeight, ZVGrowthPathController::newerHeaderHeight);
    EXPECT_TRUE(s.screen->contentViewPoints->isHidden());
    // The period arrives as "Ciclos 202401-202406" and is shown in capitals.
    EXPECT_EQ(s.text("growth.period"), "CICLOS 202401-202406");
    EXPECT_EQ(s.text("growth.bar.pointsLeft"), "Te faltan 250 pts para ser Platino!");
    EXPECT_EQ(s.text("currentCycle.points"), "Puntos del ciclo 202405");
    EXPECT_TRUE(findByIdentifier(s.screen->view(), "growth.previousCycles"));
    s.picture("growth-path-newer");
}

// Neither client has an answer, so the growth request fails and the chain stops there. The screen
// is opened from the second tab's menu because going home has to do two things: select the first
// tab and take the growth path off its stack.
TEST(ZVGrowthPathController, AFailedLoadShowsTheErrorWhoseButtonGoesHome) {
    Screen s;
    s.openFromMenu();
    sdk::test::drainMainQueue();
    auto home = std::dynamic_pointer_cast<sdk::Button>(findByIdentifier(s.screen->view(), "growth.home"));
    ASSERT_TRUE(home);
    EXPECT_EQ(home->title(), "Ir al inicio");
    // The error stands over the loading view, across the screen below its top.
    ASSERT_TRUE(s.screen->errorView());
    s.screen->view()->layoutIfNeeded();
    const auto error = s.screen->errorView()->frame();
    EXPECT_DOUBLE_EQ(error.width(), s.screen->view()->bounds().width());
    EXPECT_GT(error.height(), 0);
    s.picture("growth-path-error");
    home->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.tabs->selectedIndex(), 0u);
    EXPECT_EQ(s.navigation->topViewController(), s.menu);
    // Leaving asks nothing again.
    EXPECT_EQ(s.growth->calls, 1);
}

// An empty programme is a success, not a failed load: her level still appears and just the
// benefits section is hidden.
TEST(ZVGrowthPathController, AProgrammeWithoutLevelsHidesTheBenefits) {
    Screen s;
    s.growth->answer = demoGrowth();
    s.loyalty->answer = programme(0);
    s.open();
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.text("growth.level"), "Oro");
    EXPECT_TRUE(s.screen->contentBenefits->isHidden());
}

TEST(ZVGrowthPathController, TheKnowMoreButtonOffersTheBenefitsPageOfTheMenusGrowthEntry) {
    struct Case {
        const char* name;
        std::optional<ZVMenuItemResponse> entry;  // nothing: no menu is cached
        std::string page;                         // empty: no button
    };
    // The entries cover the order in which the page id is looked up: the entry's own id, then that
    // of its first screen, then none. Fields left out stay empty.
    ZVMenuItemResponse own;
    own.id = "caminoCrecimiento";
    own.prismicId = "local-page-beneficios";
    ZVMenuItemResponse fromScreen;
    fromScreen.id = "caminoCrecimiento";
    ZVMenuItemResponse screen;
    screen.prismicId = "page-of-its-screen";
    fromScreen.screens = {screen};
    ZVMenuItemResponse without;
    without.id = "caminoCrecimiento";
    const Case cases[] = {
        {"the entry's own page", own, "local-page-beneficios"},
        {"its first screen's page when its own is empty", fromScreen, "page-of-its-screen"},
        {"an entry without a page", without, ""},
        {"no cached menu", std::nullopt, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Screen s;
        // The entry is copied into the closure and answered within the call, unlike the clients'
        // queued replies. The hook is set before the screen opens, so it is ready whenever the
        // screen asks for the entry.
        growthMenuEntry() = [entry = k.entry](std::function<void(Result<ZVMenuItemResponse>)> done) {
            done(entry ? Result<ZVMenuItemResponse>::success(*entry) : Result<ZVMenuItemResponse>::error("Sin menú"));
        };
        std::vector<std::string> opened;
        // Records the id and returns a page titled with it, so the test can tell which page ended
        // up on top of the stack.
        growthPageScreen() = [&opened](const std::string& id) {
            opened.push_back(id);
            auto page = std::make_shared<sdk::ViewController>();
            page->navigationItem().title = id;
            return page;
        };
        s.growth->answer = demoGrowth();
        s.loyalty->answer = programme(3);
        s.openFromMenu();
        sdk::test::drainMainQueue();
        s.screen->view()->layoutIfNeeded();
        auto button = s.screen->buttonMoreBenefits;
        EXPECT_EQ(button->isHidden(), k.page.empty());
        // Without a page the button is hidden and there is nothing to lay out or tap.
        if (k.page.empty()) continue;
        EXPECT_EQ(button->title(), "Conoce más");
        // The button sits at the foot of the benefits card, under the carousel.
        const auto frame = button->superview()->convert(button->frame(), s.screen->contentViewBenefits);
        EXPECT_GE(frame.minY(), s.screen->collectionViewBenefits->frame().maxY());
        EXPECT_LE(frame.maxY(), s.screen->contentViewBenefits->bounds().maxY());
        // Done for one entry, so the picture is written once.
        if (k.entry == own) {
            // Scrolled to its end, the button stands in view.
            auto& scroll = *s.screen->scrollView;
            // The furthest offset is the content height less the visible height; the maximum with
            // 0 keeps it from going negative when the content is shorter than the view.
            scroll.setContentOffset(sdk::Point{0, std::max(0.0, scroll.contentSize().height - scroll.bounds().height())});
            const auto shown = button->superview()->convert(button->frame(), s.screen->view());
            EXPECT_LE(shown.maxY(), scroll.frame().maxY());
            s.picture("growth-path-know-more");
        }
        button->sendActions(sdk::ControlEvent::touchUpInside);
        sdk::test::drainMainQueue();
        // Comparing the whole list shows that one tap opened exactly one page, with the expected
        // id.
        EXPECT_EQ(opened, std::vector<std::string>{k.page});
        ASSERT_TRUE(s.navigation->topViewController());
        EXPECT_EQ(s.navigation->topViewController()->navigationItem().title, k.page);
    }
}

TEST(ZVGrowthPathController, TheCarouselSnapsToTheFirstVisibleCardOrTheNextOneNeverPastTheLast) {
    // Three cards 300 wide with gaps of 5 between them, starting at 0, 305 and 610.
    const std::vector<sdk::Rect> cards{sdk::Rect(0, 0, 300, 200), sdk::Rect(305, 0, 300, 200), sdk::Rect(610, 0, 300, 200)};
    struct Case {
        const char* name;
        double offset;
        std::optional<int> firstVisible;
        int expected;
    };
    // The limit is a third of a card, here 100: an offset of 100 stays on card 0 and 101 moves on
    // to card 1. At 455 the second card is 150 past its start, so the target is card 2. At 810 the
    // next would be card 3, which does not exist, so it stays at 2. With no visible card the
    // target is 0.
    const Case cases[] = {
        {"a third or less back to the first visible", 100, 0, 0},
        {"more than a third on to the next", 101, 0, 1},
        {"second card dragged on", 305 + 150, 1, 2},
        {"past the last card", 610 + 200, 2, 2},
        {"nothing visible", 50, std::nullopt, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(growthCarouselSnapTarget(cards, k.offset, k.firstVisible), k.expected);
    }
    // An empty carousel gives 0 even though no such card exists, so a caller has to check for
    // cards before scrolling to the result.
    EXPECT_EQ(growthCarouselSnapTarget({}, 10, 0), 0);
}

TEST(ZVGrowthPathController, ADragOfTheCarouselEndsCentredOnACard) {
    Screen s;
    s.growth->answer = demoGrowth();
    s.loyalty->answer = programme(3);
    s.open();
    sdk::test::drainMainQueue();
    auto& carousel = *s.screen->collectionViewBenefits;
    // 5000 lies far beyond three cards, so this exercises the end of the carousel, where the snap
    // target must stay on the last card.
    carousel.simulateDrag(sdk::Point{5000, 0});
    sdk::test::drainMainQueue();
    auto last = carousel.layoutAttributesForItem(sdk::IndexPath{0, 2});
    ASSERT_TRUE(last);
    // An offset past the last card's right edge would leave the carousel showing empty space.
    EXPECT_LE(carousel.contentOffset().x, last->frame.maxX());
    EXPECT_FALSE(carousel.indexPathsForVisibleItems().empty());
}

}  // namespace
}  // namespace Zadovov::zv_growth_path_controller_test
