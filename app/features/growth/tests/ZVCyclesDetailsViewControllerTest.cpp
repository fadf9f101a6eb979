// ZVCyclesDetailsViewControllerTest.cpp — the cycles details: the current-cycle card, up to
// three previous cycles in points, none for the sales amount; the previous cycles' cards'
// figures and colours; the strip's snapping and page. Pictured under the test output.
#include <gtest/gtest.h>

#include <filesystem>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVCyclesDetailsViewController.h"
#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::zv_cycles_details_view_controller_test {
namespace {

// Builds one cycle requirement, with a total only when both channels have a value. Growth records
// made of these go into the details screen through open, which loads it inside a navigation
// controller, and the tests then compare the cards shown with the cycles put in. The cell and
// strip tests skip the screen and pass requirements directly to the view model, the cell or the
// strip. Texts depend on the country in the user defaults, so it is stored before they are
// produced.
UserGrowthCycleRequirement cycle(const std::string& id, std::optional<double> online, std::optional<double> offline,
                                 std::optional<UserGrowthCycleRequirementRevenue> revenue = std::nullopt) {
    UserGrowthCycleRequirement c;
    c.cycleId = id;
    c.onlineValue = online;
    c.offlineValue = offline;
    if (online && offline) c.totalValue = *online + *offline;
    c.revenue = revenue;
    return c;
}

// Cycles run from the newest backwards: 202405 is the current one, then 202404 and so on. The
// number is simply decremented, so the ids remain plausible for up to five cycles, ending at
// 202401.
UserGrowth growth(std::size_t count) {
    UserGrowth g;
    g.currentLevel = UserGrouthLevel{"oro", "Oro"};
    for (std::size_t i = 0; i < count; ++i) g.cyclesRequirements.push_back(cycle(std::to_string(202405 - i), 10.0 * i, 20.0 * i));
    return g;
}

// Returns a loaded and laid out screen. The navigation controller goes back through the reference
// so that the caller keeps it alive and can draw it with its bar.
std::shared_ptr<ZVCyclesDetailsViewController> open(std::size_t cycles, ZVGrowthModuleType type, bool previous,
                                                     std::shared_ptr<sdk::NavigationController>& navigation) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    auto screen = std::make_shared<ZVCyclesDetailsViewController>();
    ZVUser user;
    user.code = 1001;
    // The view model, type and title have to be set before the view loads, because loading builds
    // the cards from them.
    screen->viewModel = std::make_shared<ZVCyclesDetailsViewModel>(user, growth(cycles), previous);
    screen->growthModuleType = type;
    screen->currentTitle = "Puntos de ciclos anteriores";
    navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    navigation->view()->layoutIfNeeded();
    return screen;
}

TEST(ZVCyclesDetailsViewController, ShowsTheCurrentCycleAndUpToThreePreviousOnes) {
    struct Case {
        std::size_t requirements;
        ZVGrowthModuleType type;
        bool previous;
        std::optional<std::vector<std::string>> shown;  // nothing: no strip
    };
    // With five requirements the first is the current cycle, the next three become cards and
    // 202401 is left out. A single requirement leaves no previous cycle, so there is no strip at
    // all, not an empty one. The revenue case also has its previous cycles switched off.
    const Case cases[] = {
        {5, ZVGrowthModuleType::points, true, std::vector<std::string>{"202404", "202403", "202402"}},
        {2, ZVGrowthModuleType::points, true, std::vector<std::string>{"202404"}},
        {1, ZVGrowthModuleType::points, true, std::nullopt},
        {5, ZVGrowthModuleType::revenue, false, std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.requirements);
        std::shared_ptr<sdk::NavigationController> navigation;
        auto screen = open(k.requirements, k.type, k.previous, navigation);
        ASSERT_TRUE(screen->currentCycle);
        EXPECT_EQ(screen->title(), "Puntos de ciclos anteriores");
        if (!k.shown) {
            EXPECT_FALSE(screen->previousCyclesInformationView);
            // Without a strip the pointer is null, so the checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(screen->previousCyclesInformationView);
        std::vector<std::string> ids;
        for (const auto& c : screen->previousCyclesInformationView->cycles) ids.push_back(c.cycleId);
        EXPECT_EQ(ids, *k.shown);
        EXPECT_EQ(screen->previousCyclesInformationView->pageControl->numberOfPages(), static_cast<int>(k.shown->size()));
    }
    std::shared_ptr<sdk::NavigationController> navigation;
    // The loop's screens are gone by now, so a full one is opened for the picture.
    open(5, ZVGrowthModuleType::points, true, navigation);
    const auto folder = sdk::test::buildPath("test-output/growth");
    // The folder must exist before the picture is written; creating it again on a later run does
    // no harm.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*navigation->view(), folder + "/cycles-details.png").isSuccess());
}

TEST(ZVPreviousCyclesInformationCellViewModel, FiguresInPointsOrAmountsInTheLevelsColours) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    // The missing offline value reads as "0 pts", not as dashes.
    ZVPreviousCyclesInformationCellViewModel points(cycle("202404", 1.0, std::nullopt), ZVUserLevelType::undetermined,
                                                    ZVGrowthModuleType::points);
    EXPECT_EQ(points.title(), "Ciclo 202404");
    EXPECT_EQ(points.onlineValueText(), "1 pt");
    EXPECT_EQ(points.offlineValueText(), "0 pts");
    EXPECT_EQ(points.onlineValueColor(), sdk::Color::hex("c47f5b"));
    EXPECT_EQ(points.offlineValueColor(), sdk::Color::hex("935e37"));
    // The cycle has points but no revenue. In amounts it must therefore show zero and not fall
    // back to the 1 and 2 points.
    ZVPreviousCyclesInformationCellViewModel amount(cycle("202404", 1.0, 2.0), ZVUserLevelType::diamond, ZVGrowthModuleType::revenue);
    sdk::NumberFormatter formatter;
    // The expected text comes from the same formatting function, so this checks the amount of 0
    // and leaves the currency's format open.
    EXPECT_EQ(amount.onlineValueText(), currencyStringDroppingZero(formatter, 0));
    EXPECT_EQ(amount.totalValueText(), currencyStringDroppingZero(formatter, 0));
    EXPECT_EQ(amount.offlineValueColor(), sdk::Color::hex("607e94"));
}

// Each channel's title reads whole on a card of a phone's width, within the card.
TEST(ZVPreviousCyclesInformationCollectionViewCell, TheChannelsTitlesReadWholeWithinTheCard) {
    for (const char* country : {"ARGENTINA", "PERU"}) {
        SCOPED_TRACE(country);
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(country)), "country");
        auto cell = std::make_shared<ZVPreviousCyclesInformationCollectionViewCell>();
        auto& card = *cell;
        card.configure(cycle("202404", 120.0, 380.0), ZVUserLevelType::gold, ZVGrowthModuleType::points);
        // The card is 390 - 74 = 316 wide. It is configured first and then sized, so the layout
        // pass works with the final texts.
        card.setFrame(sdk::Rect(0, 0, 390 - 74, 170));
        card.layoutIfNeeded();
        for (const auto& block : {card.onlineBlock, card.offlineBlock}) {
            block->layoutIfNeeded();
            const auto& title = *block->titleLabel;
            EXPECT_FALSE(title.text().empty());
            // A label narrower than its intrinsic width would cut its text short.
            EXPECT_GE(title.frame().width(), title.intrinsicContentSize().width);
            // The title's frame is relative to its block, so the block's x is added to get the
            // right edge in the card's coordinates.
            EXPECT_LE(block->frame().x() + title.frame().maxX(), card.bounds().width());
        }
    }
}

TEST(ZVPreviousCyclesInformationView, ASwipeEndsWithTheCentredCardOnItsPage) {
    auto strip = ZVPreviousCyclesInformationView::make({cycle("1", 1.0, 1.0), cycle("2", 1.0, 1.0), cycle("3", 1.0, 1.0)},
                                                       ZVUserLevelType::gold, ZVGrowthModuleType::points, sdk::Rect(0, 0, 358, 290));
    strip->layoutIfNeeded();
    auto& cards = *strip->cyclesCollectionView;
    // The card positions used below exist only after the collection itself has been laid out.
    cards.layoutIfNeeded();
    EXPECT_EQ(cards.numberOfItems(0), 3);
    auto second = cards.layoutAttributesForItem(sdk::IndexPath{0, 1});
    ASSERT_TRUE(second);
    // Centring the second card needs an offset of its midX less half the visible width. The drag
    // ends 30 points beyond that, so the strip has to pull the card back.
    cards.simulateDrag(sdk::Point{second->frame.midX() - cards.frame().width() / 2 + 30, 0});
    // Lets work queued on the main queue by the end of the drag run before the offset and page are
    // read.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(cards.isPagingEnabled);
    EXPECT_NEAR(cards.contentOffset().x, second->frame.midX() - cards.frame().width() / 2, 1);
    // The page is the offset in visible widths, rounded to the nearest whole: 0.84 widths, for
    // example, is page 1.
    EXPECT_EQ(strip->pageControl->currentPage(), static_cast<int>(std::round(cards.contentOffset().x / cards.frame().width())));
    // A strip without cycles can still be made and has zero pages.
    auto empty = ZVPreviousCyclesInformationView::make({}, ZVUserLevelType::gold, ZVGrowthModuleType::points, sdk::Rect(0, 0, 358, 290));
    EXPECT_EQ(empty->pageControl->numberOfPages(), 0);
}

}  // namespace
}  // namespace Zadovov::zv_cycles_details_view_controller_test
