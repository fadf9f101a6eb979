// TabsTest.cpp — table structure, stacked sources, tab containers from menu entries, and the
// sliding strip's widths, colours, selection and indicator as numbers.
#include <gtest/gtest.h>

#include <numeric>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Screen.h>

#include <VizDS/VizDS.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov::tabs_test {
namespace {

// Drives the tab kit with small in-memory fixtures: plain strings as table rows, a hand-written
// menu entry for the containers and bare titled tabs for the sliding strip. Strip widths are
// compared with preferredWidth and the main screen's width instead of literal points, so the
// numbers follow the screen in use. Tests that read constraints load the bar's view first, and the
// one that reads cells lays it out as well. Tests that select a tab or move the indicator hold a
// manual clock, and time passes there only when the test advances it.
TEST(TypeOfCell, RawValuesMatchExactly) {
    EXPECT_EQ(typeOfCellFromRawValue("payReference"), TypeOfCell::payReference);
    // The lookup is case-sensitive, and an unknown or empty text gives an empty optional, not some
    // default case.
    EXPECT_FALSE(typeOfCellFromRawValue("PayReference").has_value());
    EXPECT_FALSE(typeOfCellFromRawValue("").has_value());
    EXPECT_EQ(rawValue(TypeOfCell::payment), "payment");
}

TEST(ZVSectionedTableViewDataSource, StacksOneSectionSourcesAsSections) {
    auto configure = [](const std::string& m, const std::shared_ptr<sdk::TableViewCell>& c) { c->textLabel()->setText(m); };
    // Both sources use the one configure function and the identifier "cell", which must match the
    // identifier registered on the table below.
    auto first = std::make_shared<ZVTableViewDataSource<std::string>>(std::vector<std::string>{"a", "b", "c"}, "cell", configure);
    // A source without rows still takes up a section: the table counts two sections, the second
    // with zero rows.
    auto second = std::make_shared<ZVTableViewDataSource<std::string>>(std::vector<std::string>{}, "cell", configure);
    auto stacked = std::make_shared<ZVSectionedTableViewDataSource>(
        std::vector<std::shared_ptr<sdk::TableViewDataSource>>{first, second});
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 320, 600});
    table->registerCell<sdk::TableViewCell>("cell");
    table->setDataSource(stacked);
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(table->numberOfRows(1), 0);
    // The index path is section, then row, so {0, 2} is the third string of the first source.
    EXPECT_EQ(table->cellForRow({0, 2})->textLabel()->text(), "c");

    ZVTableViewHeaderFooterView header("h");
    auto line = std::make_shared<sdk::View>(sdk::Rect{0, 10, 300, 1});
    // The header alters the view it is given: the height goes from 1 to 0.5 while origin and width
    // stay, and the grey background is set at the same time.
    header.setSeparatorView(line);
    EXPECT_EQ(line->frame(), (sdk::Rect{0, 10, 300, 0.5}));
    EXPECT_EQ(line->backgroundColor(), colorFromHex("#e0e0e0"));
}

// A menu entry with fixed answers. Only id, title, option and children vary, which are the values
// the container test uses to get one tab or several.
class Item final : public ZVTabMenuItem {
public:
    // Leaving out the children makes a leaf entry, for which the container builds a tab from the
    // entry itself.
    Item(std::string id, std::string title, std::string option, std::vector<std::shared_ptr<ZVTabMenuItem>> children = {})
        : id_(std::move(id)), title_(std::move(title)), option_(std::move(option)), children_(std::move(children)) {}
    std::string id() const override { return id_; }
    std::string title() const override { return title_; }
    std::optional<std::string> startingMenuId() const override { return "start"; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return children_; }

private:
    std::string id_, title_, option_;
    std::vector<std::shared_ptr<ZVTabMenuItem>> children_;
};

// A leaf gives one tab holding the entry, and an entry with children normally gives one tab per
// child in their order. Two entries below keep a single tab in spite of their three children.
TEST(ZVTabsContainer, OneTabPerChildOrTheEntryItself) {
    auto leaf = std::make_shared<Item>("orders", "Pedidos", "orders");
    auto single = ZVTabsContainer::make(leaf);
    ASSERT_EQ(single->tabs.size(), 1u);
    EXPECT_EQ(single->tabs[0]->menuItem(), leaf);
    EXPECT_EQ(single->tabs[0]->title(), "Pedidos");
    EXPECT_EQ(single->startingMenuId, "start");
    std::vector<std::shared_ptr<ZVTabMenuItem>> kids{std::make_shared<Item>("a", "A", "x"), std::make_shared<Item>("b", "B", "y"),
                                                     std::make_shared<Item>("c", "C", "z")};
    // Three children, yet one tab: children alone do not split an entry whose option is
    // caminoCrecimiento.
    EXPECT_EQ(ZVTabsContainer::make(std::make_shared<Item>("g", "Camino", "caminoCrecimiento", kids))->tabs.size(), 1u);
    // The option here is the same "x" as in the three-tab case below, so it is the id or the title
    // that keeps this entry whole.
    EXPECT_EQ(ZVTabsContainer::make(std::make_shared<Item>("shareables", "Compartir", "x", kids))->tabs.size(), 1u);
    auto three = ZVTabsContainer::make(std::make_shared<Item>("menu", "Menú", "x", kids));
    ASSERT_EQ(three->tabs.size(), 3u);
    EXPECT_EQ(three->tabs[2]->title(), "C");
    // This compares shared pointers, so the tab must hold the very child object and not an equal
    // copy.
    EXPECT_EQ(three->tabs[1]->menuItem(), kids[1]);
}

// Only the title differs from tab to tab, and the order is kept, so index i in the strip is
// titles[i].
std::vector<std::shared_ptr<ZVTabProtocol>> tabsNamed(const std::vector<std::string>& titles) {
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs;
    for (const auto& t : titles) tabs.push_back(std::make_shared<ZVTab>(t, "x", nullptr));
    return tabs;
}

// Keeps the reported indexes in order of arrival, so one comparison checks both which tab was
// reported and that it was reported once.
class RecordingBarDelegate final : public ZVSlidingTabBarViewControllerDelegate {
public:
    std::vector<int> selected;
    void slidingTabBar(ZVSlidingTabBarViewController&, int at) override { selected.push_back(at); }
};

// When the titles leave room, all widths grow by the same factor until they fill the screen.
// Preferred widths of 30, 30 and 40 on a 400-point screen would become 120, 120 and 160.
TEST(ZVSlidingTabBar, ShortTitlesFillTheScreenInProportion) {
    ZVSlidingTabBarViewController bar(tabsNamed({"Uno", "Dos", "Tres"}));
    const double screen = sdk::Screen::main().bounds().width();
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += bar.widthForTab(i);
    // The scaled widths are rounded doubles, so their sum is compared with a tolerance.
    EXPECT_NEAR(sum, screen, 1e-9);
    const double p0 = ZVSlidingTabBarViewController::preferredWidth("Uno");
    const double p2 = ZVSlidingTabBarViewController::preferredWidth("Tres");
    // An equal ratio before and after shows one common factor; sharing the spare room out evenly
    // would change it.
    EXPECT_NEAR(bar.widthForTab(0) / bar.widthForTab(2), p0 / p2, 1e-9);
}

// A single tab may take at most 0.8 of the screen, 256 points on one 320 wide, and then nothing is
// stretched to fill the rest.
TEST(ZVSlidingTabBar, LongTitlesKeepTheirWidthsCutToEightyPercent) {
    const std::string longTitle(200, 'x');
    ZVSlidingTabBarViewController bar(tabsNamed({longTitle, "Pedidos"}));
    const double screen = sdk::Screen::main().bounds().width();
    EXPECT_EQ(bar.widthForTab(0), screen * 0.8);
    // Exact equality holds because no scaling touches this tab; its neighbour being cut does not
    // affect it.
    EXPECT_EQ(bar.widthForTab(1), ZVSlidingTabBarViewController::preferredWidth("Pedidos"));
}

TEST(ZVSlidingTabBar, SelectionColoursTitlesAndTellsTheDelegate) {
    sdk::test::ScopedManualClock clock;
    auto bar = std::make_shared<ZVSlidingTabBarViewController>(tabsNamed({"Uno", "Dos", "Tres"}));
    auto delegate = std::make_shared<RecordingBarDelegate>();
    bar->delegate = delegate;
    // Loading the view creates the collection view, and the layout pass then creates the cells;
    // without both, there is no cell to look up.
    bar->loadViewIfNeeded();
    bar->view()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<ZVSlidingTabBarCollectionViewCell>(bar->collectionView->cellForItem({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel->text(), "UNO");
    // The first tab starts out as the selected one, hence black; it turns grey further down once
    // the third is chosen.
    EXPECT_EQ(cell->titleLabel->textColor, sdk::Color::black());
    // The title fills its cell, centred: each tab's title is drawn across the tab's width.
    EXPECT_EQ(cell->titleLabel->frame(), cell->contentView()->bounds());
    EXPECT_DOUBLE_EQ(cell->frame().width(), bar->widthForTab(0));
    EXPECT_GT(cell->titleLabel->frame().height(), 0);
    EXPECT_EQ(cell->titleLabel->textAlignment, sdk::TextAlignment::center);
    EXPECT_TRUE(bar->collectionView->userSelectItem({0, 2}));
    // Time stands still until this call, so work the selection put on the clock gets to run before
    // the delegate's record is read.
    clock.advance(1);
    EXPECT_EQ(delegate->selected, (std::vector<int>{2}));
    bar->view()->layoutIfNeeded();
    // The cell is looked up again after the new layout, because a list may show another cell
    // object for the same index path after an update.
    auto first = std::dynamic_pointer_cast<ZVSlidingTabBarCollectionViewCell>(bar->collectionView->cellForItem({0, 0}));
    EXPECT_EQ(first->titleLabel->textColor, colorFromHex("#bbbbbb"));
    // Selecting the third tab leaves the indicator at the first tab's width; the indicator test
    // below changes it through moveIndicator.
    EXPECT_EQ(bar->widthConstraint->constant, bar->widthForTab(0));
    EXPECT_EQ(bar->slidingView()->backgroundColor(), VizDS::VizColors::primary());
}

TEST(ZVSlidingTabBar, TheIndicatorAccumulatesMovementAndTakesTheNextTabsWidth) {
    sdk::test::ScopedManualClock clock;
    auto bar = std::make_shared<ZVSlidingTabBarViewController>(tabsNamed({"Pedidos", "Facturas", "Campañas"}));
    bar->loadViewIfNeeded();
    const double w0 = bar->widthForTab(0);
    // The pair is a tab index and a fraction of that tab's width, added to the current leading
    // constant. With a first tab 100 wide, 0.4 moves the indicator to 40 and the later 0.6 moves
    // it on to 100.
    bar->moveIndicator({{0, 0.4}}, 10);
    EXPECT_NEAR(bar->leadingConstraint->constant, 0.4 * w0, 1e-9);
    EXPECT_EQ(bar->widthConstraint->constant, bar->widthForTab(1));
    bar->moveIndicator({{0, 0.6}}, 20);
    EXPECT_NEAR(bar->leadingConstraint->constant, w0, 1e-9);
    // With no movement and a zero offset the indicator takes the first tab's width again.
    bar->moveIndicator({}, 0);
    EXPECT_EQ(bar->widthConstraint->constant, bar->widthForTab(0));
    // back() is the newest log entry, so this is the duration of the last animation these moves
    // started.
    EXPECT_EQ(sdk::View::animationLog().back().duration, 0.1);
}

}  // namespace
}  // namespace Zadovov::tabs_test
