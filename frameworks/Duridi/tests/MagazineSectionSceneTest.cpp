// MagazineSectionSceneTest.cpp — the see-all screen of a row: titles, badge colours and screen
// views by row kind and brand, the grid's layout and tiles, and a tapped cover's detail.
#include <Duridi/MagazineSectionScene.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace magazine_section_scene_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {

// Holds what the screen passed when it asked for a detail: the id of the magazine, the row's title
// and the brand.
struct Detail {
    std::string magazine;
    std::string title;
    std::optional<RovadaCore::Brand> brand;
};

// Takes the place of the app's navigation targets. Only details does any work; the others return
// null because this screen is tested only for opening a cover.
class DetailDestinations final : public HomeDestinations {
public:
    std::vector<Detail> details_;
    std::shared_ptr<sdk::ViewController> seeAll(const MagazineSection&, const std::optional<BrandMagazineSection>&) override {
        return nullptr;
    }
    std::shared_ptr<sdk::ViewController> details(const Magazine& magazine, const MagazineSection&, const std::string& title,
                                                 std::optional<RovadaCore::Brand> brand) override {
        details_.push_back({magazine.id, title, brand});
        // A plain controller is enough, but it must not be null, since the test counts it on the
        // navigation stack after the tap.
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> webContent(const WebContent&) override { return nullptr; }
    std::shared_ptr<sdk::ViewController> sharingPreference() override { return nullptr; }
};

// The badge is set only when a text is given, so a magazine without one tests the hidden badge.
// The cycle "05" is what ends the analytics label of a tapped cover.
Magazine magazine(std::string id, std::optional<std::string> badge = std::nullopt, std::optional<std::string> cycle = "05") {
    Magazine value{std::move(id), "Revista", std::nullopt, cycle, std::nullopt, std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt, std::nullopt};
    if (badge) value.badge = Badge(badge);
    return value;
}

// The configured name is "Vivozi Revistas" whatever the brand, so a test can tell the configured
// name from the title chosen by brand. The list of magazines is empty here: the tiles come from
// the MagazineSection.
BrandMagazines group(std::string brand, std::optional<std::string> color) {
    BrandMagazines value;
    value.brand = std::move(brand);
    value.configuration = BrandSectionConfguration{"Vivozi Revistas", std::nullopt, std::move(color)};
    value.magazines = std::vector<Magazine>{};
    return value;
}

// Shows the see-all screen in a real navigation controller and window, with the analytics and the
// destinations recorded. The language must be configured before open.
class MagazineSectionSceneTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        DuridiSettings::shared().analyticsTracker = analytics;
    }
    // May be called more than once in a test; each call replaces the screen, the navigation and
    // the window.
    void open(const MagazineSection& section, const std::optional<BrandMagazineSection>& brandSection) {
        screen = std::dynamic_pointer_cast<MagazineSectionViewController>(
            MagazineSectionFactory::make(section, brandSection, destinations));
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Asking for the view loads it, and the layout pass creates the cells, so tile can find
        // them afterwards.
        screen->view()->layoutIfNeeded();
    }
    // Gives null when the collection has no cell at that index, so the tests assert on the result
    // before they use it.
    std::shared_ptr<MagazineCollectionViewCell> tile(int index) {
        return std::dynamic_pointer_cast<MagazineCollectionViewCell>(screen->collectionView->cellForItem({0, index}));
    }

    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DetailDestinations> destinations = std::make_shared<DetailDestinations>();
    std::shared_ptr<MagazineSectionViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

}  // namespace

TEST_F(MagazineSectionSceneTest, ABrandRowTakesItsBrandsTitleAndColour) {
    configure(configuration(RovadaCore::Language::peru));
    const auto section = MagazineSection::user({magazine("a", "Nuevo"), magazine("b")});
    // The brand gives the title "Revista Vivozi", while the configured name "Vivozi Revistas" goes
    // to the screen view and to the detail. The colour #FF0000 is read as red 1, green 0, blue 0
    // with full opacity.
    open(section, BrandMagazineSection::user(group("VIVOZI", "#FF0000")));
    EXPECT_EQ(screen->title(), "Revista Vivozi");
    EXPECT_EQ(screen->brandColor, sdk::Color::rgba(1, 0, 0, 1));
    ASSERT_EQ(analytics->screens, std::vector<std::string>{"Digital Magazine - Vivozi Revistas"});
    // Two tiles, although the brand's own list is empty: the covers are those of the section.
    ASSERT_EQ(screen->collectionView->numberOfItems(0), 2);
    ASSERT_TRUE(tile(0) && tile(1));
    EXPECT_EQ(tile(0)->badgeView->backgroundColor(), sdk::Color::rgba(1, 0, 0, 1));
    EXPECT_FALSE(tile(0)->badgeView->isHidden());
    EXPECT_EQ(tile(0)->badgeLabel->text(), "Nuevo");
    // The second magazine has no badge, so its badge view is hidden and not just left blank.
    EXPECT_TRUE(tile(1)->badgeView->isHidden());
    EXPECT_EQ(navigation->navigationItem().largeTitleDisplayMode, sdk::NavigationItem::LargeTitleDisplayMode::automatic);
    // The large title is turned off on this screen alone; the navigation controller's own item
    // stays on automatic.
    EXPECT_EQ(screen->navigationItem().largeTitleDisplayMode, sdk::NavigationItem::LargeTitleDisplayMode::never);

    // A tapped cover opens its detail with the row's title and brand, and is reported.
    ASSERT_TRUE(sdk::finder::selectItem(screen->collectionView, {0, 1}));
    ASSERT_EQ(destinations->details_.size(), 1u);
    // Item 1 is the second cover, "b", so the index of the tap must match the order of the
    // section.
    EXPECT_EQ(destinations->details_[0].magazine, "b");
    EXPECT_EQ(destinations->details_[0].title, "Vivozi Revistas");
    EXPECT_EQ(destinations->details_[0].brand, RovadaCore::Brand::vivozi);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].category, "my disclosure");
    EXPECT_EQ(analytics->events[0].label, "Revista Zodod - Revista - 05");
    EXPECT_EQ(analytics->events[0].parameters->status, "no status");
    // The detail is pushed through the main queue. Once the queue has run, the stack holds the row
    // and the detail, which makes two.
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

// Walks through the fallbacks. A known brand without a colour gets its own, orange for consultant.
// An unknown brand with an unreadable colour gets black, the title "Espaço Zodod" and no brand for
// its detail, and its configured name is not used in the screen view.
TEST_F(MagazineSectionSceneTest, TitlesColoursAndScreenViewsByRow) {
    struct Case {
        const char* name;
        RovadaCore::Language language;
        MagazineSection section;
        std::optional<BrandMagazineSection> brandSection;
        std::string title;
        sdk::Color color;
        std::string screenView;
        std::optional<RovadaCore::Brand> detailBrand;
    };
    const std::vector<Case> cases = {
        {"consultant brand row", RovadaCore::Language::malaysia, MagazineSection::consultant({magazine("c")}),
         BrandMagazineSection::consultant(group("CONSULTANT", std::nullopt)), "Consultant Magazine", ZizoColors::orange(),
         "Digital Magazine - Vivozi Revistas", RovadaCore::Brand::consultant},
        {"special without brand row", RovadaCore::Language::brazil, MagazineSection::specialMagazine(), std::nullopt,
         "special", ZizoColors::orange(), "digital magazine - special", std::nullopt},
        {"unknown brand", RovadaCore::Language::brazil, MagazineSection::user({magazine("u", std::nullopt, std::nullopt)}),
         BrandMagazineSection::user(group("OTHER", "zz")), "Espaço Zodod", sdk::Color::black(),
         "digital magazine - Espaço Zodod", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders live as long as the test, so they are emptied before each case to let the
        // checks expect a single entry.
        analytics->screens.clear();
        destinations->details_.clear();
        // The language decides the texts, so it is set before the screen is built.
        configure(configuration(c.language));
        open(c.section, c.brandSection);
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_EQ(screen->brandColor, c.color);
        EXPECT_EQ(analytics->screens, std::vector<std::string>{c.screenView});
        // A row without covers has nothing to open, so the first cover and its brand are checked
        // only where there is one.
        if (!c.section.magazines().empty()) {
            screen->interactor()->showMagazine(0);
            ASSERT_EQ(destinations->details_.size(), 1u);
            EXPECT_EQ(destinations->details_[0].brand, c.detailBrand);
        }
        // No row here has eight covers, so index 7 must be ignored without a crash. The count then
        // stays at 1 for a row with covers and at 0 for an empty one.
        screen->interactor()->showMagazine(7);  // outside the row: nothing
        EXPECT_LE(destinations->details_.size(), 1u);
    }
}

TEST_F(MagazineSectionSceneTest, TheGridHasTwoColumnsInTheUsableWidth) {
    auto collection = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 390, 800},
                                                            std::make_shared<MagazineCollectionViewLayout>());
    auto layout = std::dynamic_pointer_cast<MagazineCollectionViewLayout>(collection->collectionViewLayout());
    // The item size is worked out from the width of the collection, so a layout pass is needed
    // before it can be read.
    collection->layoutIfNeeded();
    const double s = 16;
    // Three gaps of 16, one at each side and one between the columns, leave 390 - 48 = 342, so
    // each tile is 171 wide. Its height is 171 × 1.5390625 = 263.1796875.
    EXPECT_DOUBLE_EQ(layout->itemSize.width, (390 - 3 * s) / 2);
    EXPECT_DOUBLE_EQ(layout->itemSize.height, (390 - 3 * s) / 2 * 1.5390625);
    EXPECT_EQ(layout->minimumLineSpacing, s);
    EXPECT_EQ(layout->sectionInset.top, s);

    // A reused tile shows its badge again for a magazine that has one.
    auto cell = MagazineCollectionViewCell::make();
    cell->setup(MagazineViewModel(magazine("a")));
    EXPECT_TRUE(cell->badgeView->isHidden());
    // The cell has just hidden its badge for a magazine without one. Reuse followed by setup must
    // undo that, or badges would go missing as the grid scrolls.
    cell->prepareForReuse();
    cell->setup(MagazineViewModel(magazine("b", "Novo")));
    EXPECT_FALSE(cell->badgeView->isHidden());
    // The label is checked apart from its view, because a hidden label would leave an empty
    // coloured badge.
    EXPECT_FALSE(cell->badgeLabel->isHidden());
    EXPECT_EQ(cell->badgeLabel->text(), "Novo");
    // The content view must not clip, so whatever a tile draws beyond its edges stays visible.
    EXPECT_FALSE(cell->contentView()->clipsToBounds());
}

}  // namespace magazine_section_scene_test
