// ZVGoalTableViewTest.cpp — the goals table hosted in a screen: one row a goal with its texts and
// gauge, also without an image; the gauge's whole percent within 0...100; images only from web
// addresses (http or https); a table without items is empty. Pictured under the test output.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/growth/ZVGoalTableView.h"

namespace Zadovov::zv_goal_table_view_test {
namespace {

// Builds a goal with a fixed detail text and optional title, completion and image address, the
// inputs that decide how a row looks. The tests check the path of such a goal in stages: first the
// two free functions that turn completion into a gauge value and accept or refuse an address, then
// a single cell filled by setupCell, then a whole table laid out in a screen. Items are assigned
// first and reloadData called afterwards, since the table takes its rows from items on reload.
ZVGoalCampaign goal(std::optional<std::string> title, std::optional<double> completion, std::optional<std::string> image) {
    ZVGoalCampaign g;
    g.title = std::move(title);
    g.detail = "Vendé 10 productos de la línea";
    g.completion = completion;
    g.imageUrl = std::move(image);
    return g;
}

TEST(ZVGoalTableView, TheGaugeTakesTheWholePercent) {
    // Fractions are cut off and not rounded, so 99.9 gives 99 and a goal does not look reached too
    // early. Values outside 0 to 100 pass through as they are: 150 stays 150 and -5 stays -5. A
    // missing completion, NaN and infinity all give 0.
    const std::pair<std::optional<double>, double> cases[] = {{99.9, 99}, {std::nullopt, 0}, {150.0, 150}, {-5.0, -5},
                                                              {std::numeric_limits<double>::quiet_NaN(), 0},
                                                              {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [completion, gauge] : cases) EXPECT_DOUBLE_EQ(goalGaugeValue(completion), gauge);
}

TEST(ZVGoalTableView, ImagesComeOnlyFromWebAddresses) {
    EXPECT_TRUE(isLoadableGoalImage("https://cdn.zadovov.test/goal.png"));
    EXPECT_TRUE(isLoadableGoalImage("http://127.0.0.1:8080/campaigns/images/goal_gold.png"));
    // Refused are other schemes, an http address without a host, an empty text, a text without a
    // scheme and no address at all. The entries are all written as optionals so that the braced
    // list has one type and can include the missing one.
    for (const auto& address : {std::optional<std::string>("file:///etc/passwd"), std::optional<std::string>("ftp://cdn.zadovov.test/goal.png"),
                                std::optional<std::string>("data:image/png;base64,AAAA"), std::optional<std::string>("http://"),
                                std::optional<std::string>(""), std::optional<std::string>("no address"), std::optional<std::string>()}) {
        SCOPED_TRACE(address.value_or("none"));
        EXPECT_FALSE(isLoadableGoalImage(address));
    }
}

// A reused cell forgets the picture it was loading: the late answer of the last goal's address
// does not land on a goal without a picture of its own.
TEST(ZVGoalTableView, AReusedCellDropsThePictureStillOnItsWay) {
    auto cell = std::make_shared<ZVGoalCell>();
    cell->goal = goal("Meta de bronce", 74, "http://127.0.0.1:9/campaigns/images/goal_bronze.png");
    cell->setupCell();
    EXPECT_EQ(cell->goalImageView->imageURL, "http://127.0.0.1:9/campaigns/images/goal_bronze.png");
    // Comes before the next goal is set, as when a table reuses a cell. It has to clear the
    // address by itself, because the next goal has no loadable image that would replace it.
    cell->prepareForReuse();
    // An ftp address is not loaded, so an address left on the image view could only be the
    // previous goal's.
    cell->goal = goal("Meta diamante", 100, "ftp://cdn.zadovov.test/goal.png");
    cell->setupCell();
    EXPECT_EQ(cell->goalImageView->imageURL, "");
    EXPECT_FALSE(cell->goalImageView->image());
    // The refused image does not cost the row its texts: an ftp address is still an address,
    // unlike the text that blanks a row in the hosted table below.
    EXPECT_EQ(cell->titleLabel->text(), "Meta diamante");
}

TEST(ZVGoalTableView, HostedInAScreenItShowsEveryGoalWithItsTextsAndGauge) {
    auto host = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(host);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    host->loadViewIfNeeded();
    host->view()->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    auto table = ZVGoalTableView::make(sdk::Rect(14, 100, 362, 400));
    table->setBackgroundColor(sdk::Color::whiteColor());
    // The rows cover a fraction, a completion above 100, an image text that is no address, and a
    // goal with neither title nor completion.
    table->items = std::vector<ZVGoalCampaign>{goal("Ventas del ciclo", 99.9, "https://cdn.zadovov.test/a.png"),
                                               goal("Clientas nuevas", 150, "https://cdn.zadovov.test/b.png"),
                                               goal("Sin imagen", 40, "not a url"), goal(std::nullopt, std::nullopt, "https://cdn.zadovov.test/c.png")};
    host->view()->addSubview(table);
    table->reloadData();
    // The cells are created during layout, so this has to come before cellForRow is asked for
    // them.
    navigation->view()->layoutIfNeeded();
    ASSERT_EQ(table->numberOfRows(0), 4);
    // The table returns its general cell type. The cast gives null for a missing cell or one of
    // another type, which the ASSERT catches before the fields are read.
    auto second = std::dynamic_pointer_cast<ZVGoalCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->titleLabel->text(), "Clientas nuevas");
    EXPECT_EQ(second->descriptionLabel->text(), "Vendé 10 productos de la línea");
    EXPECT_DOUBLE_EQ(second->goalCircleProgressView->currentProgrees, 150);
    // An image address that makes no address leaves its row blank.
    auto third = std::dynamic_pointer_cast<ZVGoalCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->titleLabel->text(), "");
    EXPECT_EQ(third->descriptionLabel->text(), "");
    // The goal's own completion is 40, so a gauge of 0 shows that the whole row was left unfilled.
    EXPECT_DOUBLE_EQ(third->goalCircleProgressView->currentProgrees, 0);
    auto fourth = std::dynamic_pointer_cast<ZVGoalCell>(table->cellForRow({0, 3}));
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->titleLabel->text(), "");
    EXPECT_DOUBLE_EQ(fourth->goalCircleProgressView->currentProgrees, 0);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<ZVGoalCell>(table->cellForRow({0, 0}))->goalCircleProgressView->currentProgrees, 99);
    const auto folder = sdk::test::buildPath("test-output/growth");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*navigation->view(), folder + "/goals-table.png").isSuccess());
    // Here items holds no list at all, which is different from an empty one, and must count as
    // zero rows after the reload.
    table->items.reset();
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(0), 0);
}

TEST(ZVGoalTableView, UnderTheBarsItKeepsEveryRowInPlace) {
    // A list of a screen with a bar, scrolled so that the goals table in one of its rows passes
    // under the bar: the table keeps its four rows from its top, none pushed out of its bounds.
    auto host = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(host);
    // A real window sizes the navigation controller here, instead of a frame set by hand.
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->view()->layoutIfNeeded();
    auto list = std::make_shared<sdk::ScrollView>(host->view()->bounds());
    // Keeps the list from adding an inset for the bar, so the offsets below are exact scroll
    // positions.
    list->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::never;
    list->setContentSize(sdk::Size(390, 2000));
    host->view()->addSubview(list);
    // The table is exactly four rows high. Any extra inset inside it would push the last row out
    // of its bounds.
    auto table = ZVGoalTableView::make(sdk::Rect(14, 300, 362, 4 * ZVGoalCell::rowHeight));
    table->items = std::vector<ZVGoalCampaign>{goal("Bronce", 50, std::nullopt), goal("Plata", 60, std::nullopt),
                                               goal("Oro", 100, std::nullopt), goal("Diamante", 120, std::nullopt)};
    list->addSubview(table);
    table->reloadData();
    // The table starts at 300 in the list. At offset 0 it is fully below the top edge, at 250 its
    // top is 50 below that edge, and at 380 it is 80 above it.
    for (const double offset : {0.0, 250.0, 380.0}) {
        SCOPED_TRACE(offset);
        list->setContentOffset(sdk::Point(0, offset), false);
        navigation->view()->layoutIfNeeded();
        // Scrolling the outer list does not change the table's own size, so its layout is
        // requested explicitly to run again at this position.
        table->setNeedsLayout();
        table->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(table->contentSize().height, 4 * ZVGoalCell::rowHeight);
        ASSERT_EQ(table->visibleCells().size(), 4u);
        for (int row = 0; row < 4; ++row) {
            auto cell = table->cellForRow({0, row});
            ASSERT_TRUE(cell) << row;
            // Cell frames are in the table's coordinates, so the expected positions are the same
            // at each offset: row 2 starts at two row heights.
            EXPECT_DOUBLE_EQ(cell->frame().y(), row * ZVGoalCell::rowHeight) << row;
        }
    }
}

}  // namespace
}  // namespace Zadovov::zv_goal_table_view_test
