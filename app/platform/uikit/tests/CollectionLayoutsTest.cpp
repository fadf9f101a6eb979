// CollectionLayoutsTest.cpp — the layouts' frames as numbers.
#include <gtest/gtest.h>

#include "platform/uikit/CollectionLayouts.h"

namespace Zadovov::collection_layouts_test {
namespace {

// Runs the collection layouts on made-up items and compares the resulting frames with numbers
// worked out by hand. Items is both data source and delegate: its sections give the item counts
// and, for the flow layouts, the sizes. Fixture puts a layout into a view of the wanted width, and
// attach() has to run before frameOf() asks for a frame. The grid and the tag layout do not use
// these sizes, so their tests fill in empty ones; tag widths come from Tags.
class Items final : public sdk::CollectionViewDataSource,
                    public sdk::CollectionViewDelegate,
                    public sdk::CollectionViewDelegateFlowLayout {
public:
    // One inner vector for each section and one size for each item. Lookups go through at(), so a
    // path out of range throws instead of reading past the end.
    std::vector<std::vector<sdk::Size>> sections;
    int numberOfSections(sdk::CollectionView&) override { return static_cast<int>(sections.size()); }
    int numberOfItemsInSection(sdk::CollectionView&, int s) override {
        return static_cast<int>(sections.at(static_cast<std::size_t>(s)).size());
    }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override {
        return std::make_shared<sdk::CollectionViewCell>();
    }
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& p) override {
        return sections.at(static_cast<std::size_t>(p.section)).at(static_cast<std::size_t>(p.row));
    }
};

// Holds the items and the view together, so both live as long as the test questions the layout.
struct Fixture {
    std::shared_ptr<Items> items = std::make_shared<Items>();
    std::shared_ptr<sdk::CollectionView> view;
    template <class Layout>
    void attach(std::shared_ptr<Layout> layout, double width) {
        view = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, width, 600}, layout);
        view->setDataSource(items);
        view->setDelegate(items);
        view->layoutIfNeeded();  // attaches and prepares the layout
        // This second pass is deliberate in effect: a layout that added to its earlier attributes
        // or line count instead of starting afresh would fail the counts checked in the tests.
        layout->prepare();
    }
};

sdk::Rect frameOf(const sdk::CollectionViewLayout& layout, int item, int section = 0) {
    // value() throws when the layout has no attributes for the item, so a missing item cannot pass
    // as an empty frame.
    return layout.layoutAttributesForItem(sdk::IndexPath::forItem(item, section)).value().frame;
}

TEST(AlignedCollectionViewFlowLayout, RightAlignmentPacksEachLineAgainstTheRightInset) {
    Fixture f;
    // The room is 320 - 10 - 20 = 290. The first three items need 100 + 80 + 90 and two gaps of 5,
    // which is 280; the fourth would bring it to 345 and moves to the next line.
    f.items->sections = {{{100, 30}, {80, 30}, {90, 30}, {60, 30}}};
    auto layout = std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::right);
    layout->sectionInset = {0, 10, 0, 20};
    layout->minimumInteritemSpacing = 5;
    f.attach(layout, 320);
    // Line one: 100, 80, 90 (room 10...300); line two: 60.
    EXPECT_EQ(frameOf(*layout, 2).maxX(), 300);
    // The line is packed from the right: item 2 spans 210 to 300, item 1 spans 125 to 205 and item
    // 0 spans 20 to 120.
    EXPECT_EQ(frameOf(*layout, 1).maxX(), frameOf(*layout, 2).minX() - 5);
    EXPECT_EQ(frameOf(*layout, 0).maxX(), frameOf(*layout, 1).minX() - 5);
    EXPECT_EQ(frameOf(*layout, 3).maxX(), 300);
    EXPECT_EQ(frameOf(*layout, 3).y(), frameOf(*layout, 0).y() + 30 + layout->minimumLineSpacing);
}

TEST(AlignedCollectionViewFlowLayout, LeftAlignmentStartsAtTheInsetAndKeepsTheSpacing) {
    Fixture f;
    f.items->sections = {{{100, 30}, {80, 30}, {200, 30}}};
    auto layout = std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::left);
    layout->sectionInset = {0, 12, 0, 12};
    layout->minimumInteritemSpacing = 8;
    f.attach(layout, 320);
    EXPECT_EQ(frameOf(*layout, 0).x(), 12);
    // 12 for the inset, 100 for the first item and 8 for the gap make 120. The third item would
    // end at 408, beyond the limit of 308, so it wraps.
    EXPECT_EQ(frameOf(*layout, 1).x(), 120);
    EXPECT_EQ(frameOf(*layout, 2).x(), 12);  // a new line
}

TEST(AlignedCollectionViewFlowLayout, VerticalAlignmentToTheLinesTopOrBottom) {
    Fixture f;
    // All three fit on one line, and the heights differ so that alignment shows. The tallest item,
    // at index 1, sets the line's top and bottom and serves as the reference in both checks.
    f.items->sections = {{{50, 20}, {50, 40}, {50, 30}}};
    auto bottom = std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::justified, VerticalAlignment::bottom);
    f.attach(bottom, 320);
    const double lineBottom = frameOf(*bottom, 1).maxY();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frameOf(*bottom, i).maxY(), lineBottom);

    Fixture g;
    g.items->sections = f.items->sections;
    auto top = std::make_shared<AlignedCollectionViewFlowLayout>(HorizontalAlignment::justified, VerticalAlignment::top);
    g.attach(top, 320);
    const double lineTop = frameOf(*top, 1).minY();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frameOf(*top, i).minY(), lineTop);

    Fixture h;
    h.items->sections = f.items->sections;
    // Built without arguments, the layout must leave the base class's frames exactly as they are.
    auto plain = std::make_shared<AlignedCollectionViewFlowLayout>();
    auto base = std::make_shared<sdk::CollectionViewFlowLayout>();
    h.attach(plain, 320);
    Fixture k;
    k.items->sections = f.items->sections;
    k.attach(base, 320);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frameOf(*plain, i), frameOf(*base, i));
}

TEST(CustomCollectionViewLayout, AGridOf130By40Cells) {
    Fixture f;
    f.items->sections = std::vector<std::vector<sdk::Size>>(3, std::vector<sdk::Size>(4));
    auto layout = std::make_shared<CustomCollectionViewLayout>();
    f.attach(layout, 320);
    // The item is the column and the section is the row: x = 3 * 130 = 390 and y = 2 * 40 = 80.
    // Three sections of four items then fill 4 * 130 = 520 by 3 * 40 = 120.
    EXPECT_EQ(frameOf(*layout, 3, 2), (sdk::Rect{390, 80, 130, 40}));
    EXPECT_EQ(layout->collectionViewContentSize(), (sdk::Size{520, 120}));
    // The rectangle reaches one point into the second column and the second row, so it touches
    // four cells.
    EXPECT_EQ(layout->layoutAttributesForElements({0, 0, 131, 41}).size(), 4u);
    // An index outside the grid gives no attributes instead of an error.
    EXPECT_FALSE(layout->layoutAttributesForItem(sdk::IndexPath::forItem(9, 9)).has_value());
    EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({}));
}

// Stands in for the owner of the tags: a width for each item index, and one height shared by all
// rows.
class Tags final : public PWXTagCollectionViewLayoutProtocol {
public:
    std::vector<double> widths;
    double tagsLayout(const PWXTagsCollectionViewLayout&, int i) override { return widths.at(static_cast<std::size_t>(i)); }
    double heightForTags(const PWXTagsCollectionViewLayout&) override { return 30; }
};

TEST(PWXTagsCollectionViewLayout, RowsPackedThenAlignedRowByRow) {
    struct Case {
        PWXTagAlignmentType alignment;
        // Expected offset of each row. In a width of 250 the first row holds two tags and leaves
        // 50 free, while the second holds one and leaves 150. Right alignment shifts a row by all
        // of its free room, centre alignment by half.
        double firstRowShift, secondRowShift;
    };
    for (const auto& c : {Case{PWXTagAlignmentType::left, 0, 0}, Case{PWXTagAlignmentType::right, 50, 150},
                          Case{PWXTagAlignmentType::center, 25, 75}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Fixture f;
        f.items->sections = {std::vector<sdk::Size>(3)};
        auto tags = std::make_shared<Tags>();
        tags->widths = {100, 100, 100};
        auto layout = std::make_shared<PWXTagsCollectionViewLayout>(c.alignment, tags);
        f.attach(layout, 250);
        EXPECT_EQ(frameOf(*layout, 0), (sdk::Rect{0 + c.firstRowShift, 0, 100, 30}));
        EXPECT_EQ(frameOf(*layout, 1), (sdk::Rect{100 + c.firstRowShift, 0, 100, 30}));
        EXPECT_EQ(frameOf(*layout, 2), (sdk::Rect{0 + c.secondRowShift, 30, 100, 30}));
        EXPECT_EQ(layout->numberOfLines, 2);
        // The content takes the view's full width, not that of the longest row, and the height of
        // two rows of 30.
        EXPECT_EQ(layout->collectionViewContentSize(), (sdk::Size{250, 60}));
    }
}

TEST(PWXTagsCollectionViewLayout, WideTagsAndNoDelegate) {
    Fixture f;
    f.items->sections = {std::vector<sdk::Size>(2)};
    auto tags = std::make_shared<Tags>();
    // 400 is wider than the view, so the tag is cut to 250 and fills the first row alone; the tag
    // of 180 starts the second.
    tags->widths = {400, 180};
    auto layout = std::make_shared<PWXTagsCollectionViewLayout>(PWXTagAlignmentType::left, tags);
    f.attach(layout, 250);
    EXPECT_EQ(frameOf(*layout, 0), (sdk::Rect{0, 0, 250, 30}));
    EXPECT_EQ(frameOf(*layout, 1), (sdk::Rect{0, 30, 180, 30}));

    Fixture one;
    one.items->sections = {std::vector<sdk::Size>(1)};
    auto single = std::make_shared<Tags>();
    single->widths = {200};
    auto oneLayout = std::make_shared<PWXTagsCollectionViewLayout>(PWXTagAlignmentType::left, single);
    one.attach(oneLayout, 250);
    // A single row that never wraps still counts as one line.
    EXPECT_EQ(oneLayout->numberOfLines, 1);

    Fixture none;
    none.items->sections = {std::vector<sdk::Size>(2)};
    // Without a delegate there are no widths to ask for, so the layout yields no attributes and no
    // content size, although the data source offers two items.
    auto orphan = std::make_shared<PWXTagsCollectionViewLayout>();
    none.attach(orphan, 250);
    EXPECT_TRUE(orphan->layoutAttributesForElements({0, 0, 1000, 1000}).empty());
    EXPECT_EQ(orphan->collectionViewContentSize(), (sdk::Size{0, 0}));
    EXPECT_EQ(tagAlignmentFromRawValue(2), PWXTagAlignmentType::right);
    // 3 lies outside the known alignments, so the conversion gives nothing instead of a default.
    EXPECT_FALSE(tagAlignmentFromRawValue(3).has_value());
}

}  // namespace
}  // namespace Zadovov::collection_layouts_test
