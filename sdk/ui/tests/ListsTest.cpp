// ListsTest.cpp — cell reuse, updates, selection and layouts of the table and collection views.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>
#include <sdk/ui/Storyboard.h>

namespace lists_test {

namespace {

// Cell that counts its resets, so a test can tell a recycled cell from a fresh one, which still
// has 0.
class CountingCell : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    int prepared = 0;
    // The base version is not called here, so the clearing of selected and highlighted that the
    // CellReuse test expects cannot depend on it.
    void prepareForReuse() override { ++prepared; }
};

// Data source and delegate in one object. Tests edit sections directly and then tell the table,
// while selected and deselected log the delegate calls in order.
struct Rows : sdk::TableViewDataSource, sdk::TableViewDelegate {
    // Starts with one empty section rather than none, because SetUp and the tests index
    // sections[0] straight away.
    std::vector<std::vector<std::string>> sections{{}};
    std::vector<sdk::IndexPath> selected, deselected;
    std::optional<sdk::IndexPath> refuseHighlight;
    int numberOfSections(sdk::TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(sdk::TableView&, int s) override { return static_cast<int>(sections[s].size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& t, const sdk::IndexPath& p) override {
        auto cell = t.dequeueReusableCell("row", p);
        // The text is set on every request because a recycled cell may still carry the text of the
        // row it showed before.
        cell->textLabel()->setText(sections[p.section][p.row]);
        return cell;
    }
    // Having a title gives each section a header. Its 28 points shift every row down, so row n
    // starts at 28 + 44n, and the offsets in the tests count on that.
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int s) override {
        return "Section " + std::to_string(s);
    }
    // An empty optional compares unequal to any path, so every row may be highlighted until a test
    // sets refuseHighlight.
    bool shouldHighlightRowAt(sdk::TableView&, const sdk::IndexPath& p) override { return p != refuseHighlight; }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& p) override { selected.push_back(p); }
    void didDeselectRowAt(sdk::TableView&, const sdk::IndexPath& p) override { deselected.push_back(p); }
};

// Texts by position on screen, not by row number: once the table is scrolled down ten rows,
// front() is "Row 10".
std::vector<std::string> texts(sdk::TableView& t) {
    std::vector<std::string> out;
    for (const auto& c : t.visibleCells()) out.push_back(c->textLabel()->text());
    return out;
}

// Every test gets a fresh table of 30 rows in one section, 390 by 440 points. The fixture holds
// rows in a shared_ptr of its own, so the data source lives as long as the test.
struct TableFixture : ::testing::Test {
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<sdk::TableView> table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 440});
    void SetUp() override {
        for (int i = 0; i < 30; ++i) rows->sections[0].push_back("Row " + std::to_string(i));
        // Registered before the first cell is asked for. An unknown identifier yields a plain
        // cell, and the cast to CountingCell in the reload test would then be wrong.
        table->registerCell<CountingCell>("row");
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
};

using TableReuse = TableFixture;

TEST_F(TableReuse, OnlyRowsOnScreenGetCellsAndReloadReusesThem) {
    // The header takes 28 of the 440 points and leaves 412, which is 9.4 rows. Row 9 shows in part
    // and still needs a cell, hence ten.
    ASSERT_EQ(table->visibleCells().size(), 10u);  // 440 points of 44-point rows
    EXPECT_EQ(table->createdCellCount(), 10);
    auto first = table->cellForRow({0, 0});

    rows->sections[0][0] = "Changed";
    table->reloadData();
    EXPECT_EQ(table->createdCellCount(), 10) << "reload hands the same cells out again";
    // The first fill made ten cells and reused none. The reload gives those ten back and takes
    // them out again, so only the reuse count rises.
    EXPECT_EQ(table->reusedCellCount(), 10);
    EXPECT_EQ(texts(*table).front(), "Changed");
    // The static cast is unchecked and relies on "row" being registered as CountingCell in SetUp.
    auto again = std::static_pointer_cast<CountingCell>(table->cellForRow({0, 0}));
    EXPECT_GE(again->prepared, 1);
}

TEST_F(TableReuse, ScrollingAwayRecyclesCellsForTheRowsComingIn) {
    // Called for its effect, the result being dropped: the first ten cells must exist before the
    // scroll, or there would be nothing to recycle and the reuse count would stay 0.
    table->visibleCells();
    table->setContentOffset({0, 28 + 440});  // below the section header and ten rows
    // The window now runs from 468 to 908. Row 10 starts at 28 + 440 = 468 and row 19 ends at 908,
    // so exactly ten rows fit and no eleventh cell is needed.
    auto visible = table->indexPathsForVisibleRows();
    ASSERT_EQ(visible.size(), 10u);
    // The outer parentheses matter: the preprocessor does not treat braces as grouping, so a bare
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(visible.front(), (sdk::IndexPath{0, 10}));
    EXPECT_EQ(table->createdCellCount(), 10);
    EXPECT_EQ(table->reusedCellCount(), 10);
    EXPECT_EQ(texts(*table).front(), "Row 10");

    // The content ends at 28 + 30 × 44 = 1348, so row 29 at the bottom means an offset of 908 and
    // rows 20 to 29. Again ten rows, served by the same ten cells.
    table->scrollToRow({0, 29}, sdk::TableView::ScrollPosition::bottom, false);
    EXPECT_EQ(table->indexPathsForVisibleRows().back(), (sdk::IndexPath{0, 29}));
    EXPECT_EQ(table->createdCellCount(), 10);
}

// A table made without a frame has no height to fill, so visibleCellLimit caps the cells instead:
// 25 of the 30 rows.
TEST_F(TableReuse, WithoutAHeightTheVisibleLimitDecides) {
    auto flat = std::make_shared<sdk::TableView>();
    flat->registerCell<CountingCell>("row");
    flat->visibleCellLimit = 25;
    flat->setDataSource(rows);
    EXPECT_EQ(flat->visibleCells().size(), 25u);
}

// Checks that an insert or delete renumbers what is already on screen: cells and selection follow
// their row's content, not its old index.
TEST_F(TableReuse, InsertAndDeleteKeepCellsWithTheirRowsAndSelection) {
    table->visibleCells();
    table->selectRow(sdk::IndexPath{0, 2}, false);
    auto cellOfRow2 = table->cellForRow({0, 2});

    // The data changes first and the table is told afterwards, because the table compares the
    // announced change with the counts the data source now gives.
    rows->sections[0].insert(rows->sections[0].begin(), "New first");
    table->insertRows({{0, 0}});
    // The same cell object is expected, not just an equal one: old row 2 has become row 3 and
    // keeps its cell.
    EXPECT_EQ(table->cellForRow({0, 3}), cellOfRow2);
    EXPECT_EQ(table->indexPathForSelectedRow(), (sdk::IndexPath{0, 3}));
    EXPECT_EQ(texts(*table).front(), "New first");

    // After the insert the list reads New first, Row 0, Row 1, Row 2, so index 3 is the selected
    // row. Deleting it must drop the selection instead of passing it to the row that moves up.
    rows->sections[0].erase(rows->sections[0].begin() + 3);
    table->deleteRows({{0, 3}});
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);
    EXPECT_EQ(table->numberOfRows(0), 30);
    EXPECT_EQ(texts(*table)[3], "Row 3");
}

// One announced insert would make 31 rows, but the data source reports 32. The data source wins,
// and the table ends up with its count.
TEST_F(TableReuse, AnUpdateTheDataSourceContradictsFallsBackToAFullReload) {
    table->visibleCells();
    rows->sections[0].push_back("one");
    rows->sections[0].push_back("two");
    table->insertRows({{0, 30}});  // two rows arrived, one announced
    EXPECT_EQ(table->numberOfRows(0), 32);
}

// Goes through the path of a user's touch, which asks shouldHighlightRowAt first and reports to
// the delegate. Selecting a second row deselects the first, so each list shows what was reported
// and in which order.
TEST_F(TableReuse, UserSelectionAsksTheDelegateAndMovesTheSelection) {
    rows->refuseHighlight = sdk::IndexPath{0, 5};
    EXPECT_TRUE(table->userSelectRow({0, 1}));
    EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());
    EXPECT_TRUE(table->userSelectRow({0, 2}));
    EXPECT_FALSE(table->userSelectRow({0, 5}));
    // Row 99 does not exist. The table has to turn it down before asking for a cell, since
    // cellForRowAt indexes the vector without a check. Neither refusal disturbs the selection of
    // row 2.
    EXPECT_FALSE(table->userSelectRow({0, 99}));
    EXPECT_EQ(rows->selected, (std::vector<sdk::IndexPath>{{0, 1}, {0, 2}}));
    EXPECT_EQ(rows->deselected, (std::vector<sdk::IndexPath>{{0, 1}}));
    EXPECT_FALSE(table->cellForRow({0, 1})->isSelected());
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<sdk::IndexPath>{{0, 2}}));
}

TEST_F(TableReuse, HeadersComeFromTitlesAndCellsFromInterfaceFiles) {
    // The factory makes a cell without an identifier, yet the cell must answer "row" below, the
    // name its nib is registered under for this table.
    sdk::Nib::registerFactory("ZVTestCell", [] { return std::make_shared<CountingCell>(); });
    table->registerNib("ZVTestCell", "row");
    rows->sections.push_back({"Other"});
    table->reloadData();
    auto header = std::dynamic_pointer_cast<sdk::TableViewHeaderFooterView>(table->headerView(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), "Section 0");
    EXPECT_EQ(table->cellForRow({0, 0})->reuseIdentifier(), "row");
}

// The two forms of dequeue differ. With an index path there is always a cell to return, plain if
// need be; without one, null says that nothing is waiting and nothing is registered.
TEST(TableView, AnUnregisteredIdentifierYieldsAPlainCellInsteadOfNothing) {
    sdk::TableView table;
    auto cell = table.dequeueReusableCell("missing", {0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "missing");
    EXPECT_EQ(table.dequeueReusableCell("missing"), nullptr);
}

namespace {
// Counts by identity how often a view is among the parent's direct subviews. This catches a view
// listed twice or left behind, which superview() alone would not show.
std::size_t countIn(const sdk::View& parent, const std::shared_ptr<sdk::View>& view) {
    std::size_t n = 0;
    for (const auto& sub : parent.subviews()) n += sub == view;
    return n;
}
}  // namespace

// Each accessory set in turn: the one it replaces leaves the cell; none leaves the cell bare.
TEST(TableViewCell, ASetAccessoryViewReplacesTheOneBeforeIt) {
    auto cell = std::make_shared<sdk::TableViewCell>();
    auto first = std::make_shared<sdk::View>(sdk::Rect{0, 0, 20, 20});
    auto second = std::make_shared<sdk::View>(sdk::Rect{0, 0, 30, 30});

    cell->setAccessoryView(first);
    EXPECT_EQ(cell->accessoryView(), first);
    EXPECT_EQ(first->superview(), cell);

    cell->setAccessoryView(second);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->accessoryView(), second);
    EXPECT_EQ(first->superview(), nullptr) << "the replaced accessory is taken out of the cell";
    EXPECT_EQ(countIn(*cell, first), 0u);
    EXPECT_EQ(countIn(*cell, second), 1u);
    // x is the 390-point width less a 16-point margin and the view's own 30, so 344. A y of 7
    // centres 30 points in a 44-point row. Layout moves the view but keeps its size.
    EXPECT_EQ(second->frame(), sdk::Rect(390 - 16 - 30, 7, 30, 30));

    // Old and new are the same object here, so taking out the old one must not remove the new one,
    // and adding it must not list it twice.
    cell->setAccessoryView(second);
    EXPECT_EQ(countIn(*cell, second), 1u) << "the same view set again stays once";

    cell->setAccessoryView(nullptr);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->accessoryView(), nullptr);
    EXPECT_EQ(second->superview(), nullptr);
    EXPECT_EQ(countIn(*cell, second), 0u);
}

// A view that has moved elsewhere meanwhile is not pulled out of its new parent.
TEST(TableViewCell, AReplacedAccessoryThatMovedElsewhereStaysWhereItIs) {
    auto cell = std::make_shared<sdk::TableViewCell>();
    auto other = std::make_shared<sdk::View>();
    auto accessory = std::make_shared<sdk::View>(sdk::Rect{0, 0, 20, 20});
    cell->setAccessoryView(accessory);
    // addSubview moves the accessory to another parent without telling the cell, which may still
    // remember it. Clearing must therefore check the current superview before removing anything.
    other->addSubview(accessory);
    cell->setAccessoryView(nullptr);
    EXPECT_EQ(accessory->superview(), other);
}

// A cell that sets its accessory while it is being made shows it at its first layout.
TEST(TableViewCell, AnAccessorySetWhileTheCellIsMadeIsInPlaceAfterLayout) {
    // toggle is initialised before the constructor body uses it. While that body runs no
    // shared_ptr owns the cell yet, so the link from toggle back to its cell is checked only after
    // a layout.
    struct SwitchCell : sdk::TableViewCell {
        std::shared_ptr<sdk::View> toggle = std::make_shared<sdk::View>(sdk::Rect{0, 0, 51, 31});
        SwitchCell() { setAccessoryView(toggle); }
    };
    auto cell = std::make_shared<SwitchCell>();
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->toggle->superview(), cell);
    EXPECT_EQ(countIn(*cell, cell->toggle), 1u);
}

TEST(ListCellReuse, ACellHandedOutAgainIsResetCountedAndKeepsItsIdentifier) {
    sdk::lists::CellReuse<CountingCell> cells;
    cells.registerFactory("row", [](const std::string&) { return std::make_shared<CountingCell>(); });
    // A factory may also return null. Dequeue then passes the null on and leaves the created count
    // alone, just as for an identifier nobody registered.
    cells.registerFactory("empty", [](const std::string&) { return nullptr; });

    auto cell = cells.dequeue("row");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "row") << "a made cell without an identifier takes the one it was asked for";
    EXPECT_EQ(cells.dequeue("missing"), nullptr);
    EXPECT_EQ(cells.dequeue("empty"), nullptr);
    EXPECT_EQ(cells.created(), 1) << "only cells actually made count";

    cell->setSelected(true);
    cell->setHighlighted(true);
    cells.putBack(cell);
    auto again = cells.dequeue("row");
    EXPECT_EQ(again, cell);
    EXPECT_FALSE(again->isSelected());
    EXPECT_FALSE(again->isHighlighted());
    // Exactly one: making the cell does not call prepareForReuse, and a single round of putBack
    // and dequeue calls it once.
    EXPECT_EQ(again->prepared, 1);
    EXPECT_EQ(again->reuseCount(), 1);
    EXPECT_EQ(cells.reused(), 1);
    EXPECT_EQ(cells.created(), 1);
}

// Keys carry the kind as well as the identifier, so headers and footers sharing the identifier "h"
// do not mix. Taking a waiting view and making a new one are separate steps here.
TEST(ListReuseQueue, ViewsWaitUnderTheirKeyAndTheLastInGoesOutFirst) {
    sdk::lists::ReuseQueue<sdk::CollectionReusableView> views;
    std::vector<std::string> asked;
    views.registerFactory("header/h", [&](const std::string& id) {
        asked.push_back(id);
        return std::make_shared<sdk::CollectionReusableView>(id);
    });
    // Null although a factory is registered under this key: takeWaiting does not make views. The
    // single entry in asked further down confirms that the factory had not run.
    EXPECT_EQ(views.takeWaiting("header/h"), nullptr);
    EXPECT_EQ(views.makeRegistered("footer/h", "h"), nullptr);
    auto made = views.makeRegistered("header/h", "h");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"h"}) << "the factory gets the reuse identifier, not the key";

    auto first = std::make_shared<sdk::CollectionReusableView>("h");
    auto second = std::make_shared<sdk::CollectionReusableView>("h");
    views.putBack("header/h", first);
    views.putBack("header/h", second);
    EXPECT_EQ(views.takeWaiting("footer/h"), nullptr);
    EXPECT_EQ(views.takeWaiting("header/h"), second);
    EXPECT_EQ(views.takeWaiting("header/h"), first);
    // Two views went in and two came out. The one from makeRegistered was never put back, so it
    // does not turn up here.
    EXPECT_EQ(views.takeWaiting("header/h"), nullptr);
}

// MARK: Collection

struct Items : sdk::CollectionViewDataSource, sdk::CollectionViewDelegate, sdk::CollectionViewDelegateFlowLayout {
    int count = 5;
    std::optional<sdk::Size> wide;
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return count; }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& c, const sdk::IndexPath& p) override {
        return c.dequeueReusableCell("item", p);
    }
    // Gives item 0 its own size when wide is set. For the rest nullopt leaves the size to the
    // layout's itemSize.
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& p) override {
        if (wide && p.item() == 0) return wide;
        return std::nullopt;
    }
};

// With spacing 10 an item's x is 15 + 110 × column, so item 2 stands at 235. The 10 points left
// over stay at the line's end and are not spread between items. The second line starts at 5 + 50 +
// 20 = 75.
TEST(CollectionFlowLayout, ItemsFillALineAndBreakToTheNext) {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = {100, 50};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 20;
    layout->sectionInset = {5, 15, 5, 15};
    auto cv = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 360, 0}, layout);
    cv->registerCell<sdk::CollectionViewCell>("item");
    auto items = std::make_shared<Items>();
    cv->setDataSource(items);
    cv->setDelegate(items);
    // 360 wide, 15 inset each side: 330 → three items of 100 with 10 between; the fourth breaks.
    struct Case { int item; sdk::Rect frame; };
    const Case cases[] = {{0, {15, 5, 100, 50}}, {2, {235, 5, 100, 50}}, {3, {15, 75, 100, 50}}, {4, {125, 75, 100, 50}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto a = cv->layoutAttributesForItem({0, c.item});
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->frame, c.frame);
    }
    // Height is the second line's end plus the bottom inset: 75 + 50 + 5 = 130.
    EXPECT_EQ(cv->contentSize(), (sdk::Size{360, 130}));
    EXPECT_EQ(cv->visibleCells().size(), 5u);

    // An item of 330 fills the first line alone, so item 1 breaks to the next. That line starts at
    // 5 + 40 + 20 = 65, since a line is as tall as its own items.
    items->wide = sdk::Size{330, 40};
    cv->reloadData();
    EXPECT_EQ(cv->layoutAttributesForItem({0, 1})->frame, (sdk::Rect{15, 65, 100, 50}));
}

// Insets measured from the layout margins or the safe area are added to them, so a negative one
// takes back part of a margin; measured from the content they stand as they are.
TEST(CollectionFlowLayout, SectionInsetsAreMeasuredFromWhatTheirReferenceNames) {
    using Reference = sdk::CollectionViewFlowLayout::SectionInsetReference;
    struct Case {
        const char* name;
        Reference reference;
        sdk::Point first;
    };
    // The inset is -8 at the top and 8 on the left. Measured from margins of 10 the first item
    // lands at 8 + 10 = 18 and -8 + 10 = 2; the other two references add nothing.
    const Case cases[] = {
        {"from the content", Reference::fromContentInset, {8, -8}},
        {"from the layout margins", Reference::fromLayoutMargins, {18, 2}},
        {"from the safe area, which a lone list has none of", Reference::fromSafeArea, {8, -8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
        layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
        layout->itemSize = {100, 150};
        layout->minimumLineSpacing = 16;
        layout->sectionInset = {-8, 8, 0, 0};
        layout->sectionInsetReference = c.reference;
        auto cv = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 360, 200}, layout);
        cv->layoutMargins = {10, 10, 10, 10};
        cv->registerCell<sdk::CollectionViewCell>("item");
        auto items = std::make_shared<Items>();
        cv->setDataSource(items);
        cv->setDelegate(items);
        auto first = cv->layoutAttributesForItem({0, 0});
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->frame.origin, c.first);
        // In a horizontal layout a line is a column. Two items of 150 do not fit in 200, so item 1
        // opens the next column, 100 + 16 = 116 further right, spaced by minimumLineSpacing.
        EXPECT_EQ(cv->layoutAttributesForItem({0, 1})->frame.origin, (sdk::Point{c.first.x + 116, c.first.y}));
    }
}

TEST(CollectionFlowLayout, AListAtRestShowsItsContentInsetBeforeTheFirstItems) {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = {100, 50};
    auto cv = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 360, 400}, layout);
    cv->registerCell<sdk::CollectionViewCell>("item");
    cv->contentInset = {25, 10, 0, 0};
    auto items = std::make_shared<Items>();
    cv->setDataSource(items);
    cv->setDelegate(items);
    ASSERT_EQ(cv->visibleCells().size(), 5u);
    // At rest the offset is the negative of the inset, which leaves the first item at the
    // content's own origin.
    EXPECT_EQ(cv->contentOffset(), (sdk::Point{-10, -25}));
    auto first = cv->cellForItem({0, 0});
    ASSERT_NE(first, nullptr);
    // The first item stands the inset away from the list's own top and leading edges.
    EXPECT_EQ(first->frame().origin.y - cv->contentOffset().y, 25);
    EXPECT_EQ(first->frame().origin.x - cv->contentOffset().x, 10);
    // A list that was scrolled keeps its place when it reloads.
    cv->setContentOffset({0, 30}, false);
    // The five items are unchanged, so the content keeps its size, and an offset of 30 survives
    // even though the content is shorter than the 400-point view.
    cv->reloadData();
    EXPECT_EQ(cv->contentOffset(), (sdk::Point{0, 30}));
}

// A layout object of its own: items in one diagonal.
class DiagonalLayout : public sdk::CollectionViewLayout {
public:
    int prepared = 0;
    // Rebuilds the list from scratch; without the clear a second prepare would append duplicates.
    // A layout not attached to a view yields no items, as the loop condition tests cv first.
    void prepare() override {
        ++prepared;
        attrs_.clear();
        auto cv = collectionView();
        for (int i = 0; cv && i < cv->numberOfItems(0); ++i) {
            attrs_.push_back({{0, i}, sdk::Rect{i * 10.0, i * 10.0, 10, 10}, ""});
        }
    }
    sdk::Size collectionViewContentSize() const override { return {attrs_.size() * 10.0, attrs_.size() * 10.0}; }
    // Returns copies of the attributes whose frames meet the rectangle, in item order because
    // attrs_ is filled that way.
    std::vector<sdk::CollectionViewLayoutAttributes> layoutAttributesForElements(sdk::Rect r) const override {
        std::vector<sdk::CollectionViewLayoutAttributes> out;
        for (const auto& a : attrs_) {
            if (r.intersects(a.frame)) out.push_back(a);
        }
        return out;
    }

private:
    std::vector<sdk::CollectionViewLayoutAttributes> attrs_;
};

TEST(CollectionCustomLayout, TheLayoutObjectPlacesTheCellsAndSelectionReachesTheDelegate) {
    auto layout = std::make_shared<DiagonalLayout>();
    auto cv = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 25, 25}, layout);
    cv->registerCell<sdk::CollectionViewCell>("item");
    auto items = std::make_shared<Items>();
    cv->setDataSource(items);
    cv->setDelegate(items);
    // The view covers 0 to 25. Item 2 spans 20 to 30 and shows in part, so it counts; item 3
    // starts at 30 and does not.
    EXPECT_EQ(cv->indexPathsForVisibleItems(), (std::vector<sdk::IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(cv->cellForItem({0, 2})->frame(), (sdk::Rect{20, 20, 10, 10}));
    EXPECT_EQ(cv->contentSize(), (sdk::Size{50, 50}));
    // The queries above all share one prepare; asking again for paths, cells or content size does
    // not run it anew.
    EXPECT_EQ(layout->prepared, 1);
    EXPECT_TRUE(cv->userSelectItem({0, 1}));
    EXPECT_TRUE(cv->cellForItem({0, 1})->isSelected());
    // An offset set in code is not pulled back: the content is 50 wide, so its end would be at 25,
    // where item 2 would still show. At 30 only items 3 and 4 do, using two of the three cells
    // already made.
    cv->setContentOffset({30, 30});
    EXPECT_EQ(cv->indexPathsForVisibleItems(), (std::vector<sdk::IndexPath>{{0, 3}, {0, 4}}));
    EXPECT_EQ(cv->createdCellCount(), 3);
}

// MARK: Content that shrinks under the offset

struct Scrolls : sdk::ScrollViewDelegate {
    int heard = 0;
    void scrollViewDidScroll(sdk::ScrollView&) override { ++heard; }
};

// Scrolled to its end by a finger, a list reloaded shorter shows its new end (or its top when
// it no longer fills itself), with the rows there, and tells its delegate it moved; a longer one
// stays where it was.
TEST_F(TableReuse, AShorterReloadBringsTheOffsetBackToTheNewEnd) {
    table->visibleCells();
    // 28 + 30 × 44 - 440 = 908, the furthest offset at which the view is still filled.
    const double end = table->contentSize().height - 440;
    table->simulateDrag({0, end});
    ASSERT_EQ(table->indexPathsForVisibleRows().back(), (sdk::IndexPath{0, 29}));

    rows->sections[0].resize(12);
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), (sdk::Point{0, table->contentSize().height - 440}));
    auto visible = table->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.back(), (sdk::IndexPath{0, 11}));
    EXPECT_EQ(visible.front(), (sdk::IndexPath{0, 2}));  // 28 + 12 × 44 − 440 = 116 points down

    // Three rows and the header make 160 points, less than the view's 440, so the end would lie
    // above the top and the offset stops at 0.
    rows->sections[0].resize(3);
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), (sdk::Point{0, 0}));
    EXPECT_EQ(texts(*table), (std::vector<std::string>{"Row 0", "Row 1", "Row 2"}));

    for (int i = 3; i < 30; ++i) rows->sections[0].push_back("Row " + std::to_string(i));
    table->reloadData();
    table->simulateDrag({0, 300});
    rows->sections[0].push_back("Row 30");
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), (sdk::Point{0, 300}));
}

// The same rule in a collection view. Items as wide as the view stand one to a line with no
// spacing, so 40 make 2000 points and 10 make 500, and the new end is 500 - 400 = 100.
TEST(CollectionFlowLayout, AShorterReloadBringsTheOffsetBackToTheNewEnd) {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->itemSize = {360, 50};
    layout->minimumLineSpacing = 0;
    auto cv = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 360, 400}, layout);
    cv->registerCell<sdk::CollectionViewCell>("item");
    auto items = std::make_shared<Items>();
    items->count = 40;
    cv->setDataSource(items);
    cv->setDelegate(items);
    cv->visibleCells();
    cv->simulateDrag({0, 2000 - 400});
    items->count = 10;
    cv->reloadData();
    EXPECT_EQ(cv->contentOffset(), (sdk::Point{0, 100}));
    auto visible = cv->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    // Item 2 starts exactly at 100. Item 1 ends there, and the search leaves open whether an item
    // that merely touches the edge is listed.
    EXPECT_NE(std::find(visible.begin(), visible.end(), sdk::IndexPath{0, 2}), visible.end());
    EXPECT_EQ(visible.back(), (sdk::IndexPath{0, 9}));
}

// A plain scroll view whose content shrinks on either axis comes back within it, hears of it,
// and rests no higher than its adjusted inset lets it; content that grows moves nothing.
TEST(ScrollViewContent, ContentThatShrinksUnderTheOffsetBringsItBackWithin) {
    auto scroll = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 0, 390, 400});
    auto heard = std::make_shared<Scrolls>();
    scroll->delegate = heard;
    scroll->contentInset = {0, 0, 20, 0};
    scroll->setContentSize({900, 1200});
    // The furthest offset is 900 - 390 = 510 across and 1200 + 20 - 400 = 820 down, so the drag
    // ends at the very bottom, inset included, and just short of the right edge.
    scroll->simulateDrag({500, 820});
    const int afterDrag = heard->heard;

    struct Case { const char* name; sdk::Size content; sdk::Point offset; bool moved; };
    // The cases run in order on one scroll view, each starting from the offset the last one left.
    // Shorter gives 700 + 20 - 400 = 320, narrower 600 - 390 = 210, and a negative end becomes 0.
    const Case cases[] = {
        {"longer: stays", {900, 1600}, {500, 820}, false},
        {"shorter: its end, with the bottom inset", {900, 700}, {500, 320}, true},
        {"narrower: its right edge", {600, 700}, {210, 320}, true},
        {"shorter than itself: its top", {390, 100}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = heard->heard;
        scroll->setContentSize(c.content);
        EXPECT_EQ(scroll->contentOffset(), c.offset);
        // Asks whether the delegate heard anything, not how many times, so one correction may be
        // reported in several calls.
        EXPECT_EQ(heard->heard > before, c.moved);
    }
    EXPECT_GT(heard->heard, afterDrag);
}

// With its directional lock on, a diagonal drag moves the content along the axis it leans to
// most; without it, along both.
TEST(ScrollViewContent, ADirectionalLockKeepsADragOnItsMainAxis) {
    struct Case { const char* name; bool lock; sdk::Point drag; sdk::Point offset; };
    const Case cases[] = {
        {"locked, mostly down", true, {40, 300}, {0, 300}},
        {"locked, mostly across", true, {200, 60}, {200, 0}},
        {"free", false, {40, 300}, {40, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so drags do not add up. All of them stay within the 510 by 800
        // points of travel, which leaves the lock as the one thing that can drop an axis.
        auto scroll = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 0, 390, 400});
        scroll->setContentSize({900, 1200});
        scroll->isDirectionalLockEnabled = c.lock;
        scroll->simulateDrag(c.drag);
        EXPECT_EQ(scroll->contentOffset(), c.offset);
    }
}

}  // namespace

}  // namespace lists_test
