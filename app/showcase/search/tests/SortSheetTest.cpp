// SortSheetTest.cpp — the sort sheet: its rows with the order in force marked, a chosen order
// reported once before the sheet closes, closing without a choice, its height and picture.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include "ShowcaseTestSupport.h"
#include "Sort/SortOptionsViewController.h"

namespace VizShowcase::sort_sheet_test {
namespace {

using Option = SortOptionsModels::ViewModel::SortOption;

// Presenting controller and delegate in one object, so Host passes it to the sheet twice. The ids
// go into a list rather than a single value, so a choice reported twice would show as two entries.
class RecordingScreen final : public sdk::ViewController, public SortOptionsViewControllerDelegate {
public:
    void sortOptionsViewController(SortOptionsViewController&, const Option& option) override { chosen.push_back(option.id); }
    std::vector<std::string> chosen;
};

// Builds ids and titles from the position: options(3, 1) gives order-0, order-1 and order-2 with
// "Orden 1" marked. A selected value outside the range, such as -1, marks no row.
std::vector<Option> options(int count, int selected) {
    std::vector<Option> list;
    for (int i = 0; i < count; ++i)
        list.push_back({"order-" + std::to_string(i), Label{"Orden " + std::to_string(i), false, std::nullopt}, i == selected});
    return list;
}

// The members are initialised in the order they are declared, and the navigation controller takes
// the screen, so the screen has to stay first.
struct Host {
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(screen);
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    Host() {
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<SortOptionsViewController> present(std::vector<Option> list) {
        auto sheet = SortOptionsViewController::present(screen, list, VizDS::AvailableTheme::neutral, screen);
        // Work that the presentation put on the main queue has to run before the layout, and the
        // layout before a test reads rows, cells or frames.
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
        return sheet;
    }
};

class SortSheet : public ::testing::Test {
protected:
    // The language lives in the shared session, so TearDown resets it and the next test does not
    // inherit it.
    void SetUp() override { VirazEdad::VizSessionManager::shared().setLanguage("es-AR"); }
    void TearDown() override { showcase_test_support::resetSession(); }
};

TEST_F(SortSheet, ShowsTheOrdersWithTheOneInForceAndReportsTheChoiceOnce) {
    Host host;
    auto sheet = host.present(options(3, 1));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle, sdk::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(host.navigation->presentedViewController(), sheet);
    auto& table = *sheet->sortOptionsView->sortOptionsTableView;
    ASSERT_EQ(table.numberOfRows(0), 3);
    // Section 0, row 1: the position that options(3, 1) marked. The cell's own radio button is
    // checked separately below, since table selection and the button are two states.
    EXPECT_EQ(table.indexPathForSelectedRow(), (sdk::IndexPath{0, 1}));
    auto second = std::dynamic_pointer_cast<SortOptionsCell>(table.cellForRow({0, 1}));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->sortRadioButton->isSelected());
    EXPECT_EQ(second->sortLabel->text(), "Orden 1");

    // Text measurement is installed after the first layout, so the window is laid out again before
    // it is drawn.
    sdk::ScreenRenderer::installTextMeasurement();
    host.window->layoutIfNeeded();
    const auto folder = sdk::test::buildPath("test-pictures/showcase");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*host.window, folder + "/sort-sheet.png"));
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the texts that were not drawn.
    EXPECT_EQ(sdk::undrawnTexts(*host.window, sdk::ScreenRenderer::render(*host.window)), std::vector<std::string>{});

    table.userSelectRow({0, 2});
    sdk::test::drainMainQueue();
    // Equality with a one-entry list checks both the id and that the delegate was called a single
    // time.
    EXPECT_EQ(host.screen->chosen, std::vector<std::string>{"order-2"});
    EXPECT_FALSE(host.navigation->presentedViewController());
}

TEST_F(SortSheet, TheCloseIconAndTheDimmedAreaCloseWithoutAChoice) {
    Host host;
    auto sheet = host.present(options(2, 0));
    sheet->sortOptionsView->headerIcon->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host.navigation->presentedViewController());
    auto again = host.present(options(2, 0));
    // A tap that ends in the middle of the content must leave the sheet open, which the check
    // after the drain confirms.
    again->sortOptionsView->backgroundTap->fire(sdk::GestureRecognizer::State::ended,
                                                again->sortOptionsView->contentStackView->frame().center());
    sdk::test::drainMainQueue();
    EXPECT_EQ(host.navigation->presentedViewController(), again);
    // The point lies near the top of the 667-point-high window, above the content of a two-row
    // sheet, so this tap counts as one on the dimmed area.
    EXPECT_TRUE(again->sortOptionsView->backgroundTap->fire(sdk::GestureRecognizer::State::ended, {100, 40}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host.navigation->presentedViewController());
    EXPECT_TRUE(host.screen->chosen.empty());
}

TEST_F(SortSheet, TenOrdersFitWithoutScrolling) {
    Host host;
    auto sheet = host.present(options(10, -1));
    auto& table = *sheet->sortOptionsView->sortOptionsTableView;
    // The height constraint must hold at least ten full cells; a smaller constant would make the
    // table scroll.
    EXPECT_GE(sheet->sortOptionsView->tableHeight->constant, 10 * SortOptionsCell::cellHeight);
    EXPECT_FALSE(table.indexPathForSelectedRow());
}

}  // namespace
}  // namespace VizShowcase::sort_sheet_test
