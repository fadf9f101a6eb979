// ShowcaseHomeViewsTest.cpp — the home's views on their own: the banner strip's copies, timer,
// start position and loop correction; the brand tabs' selection, theme and analytics order; the
// category chips' selection, pending links and option texts; the offer table's pages, states,
// row heights and picture cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Brand/ContextSelectorView.h"
#include "Carousel/Carousel.h"
#include "Category/CategoryView.h"
#include "Offers/OffersView.h"
#include "ShowcaseTestSupport.h"
#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "Home/ShowcaseHomeViews.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase::showcase_home_views_test {
namespace {

// Answers no request by itself: it keeps each completion, and the test runs it when it wants. That
// is how a picture can arrive after a cell was reused or after the banners changed.
class Pictures final : public CarouselDelegate {
public:
    // asked[i] and pending[i] belong to the same request. The order is that in which cells asked,
    // so look a banner up in asked before taking its completion.
    std::vector<std::size_t> asked, selected;
    std::vector<std::function<void(std::optional<sdk::Image>)>> pending;
    void loadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) override {
        asked.push_back(index);
        pending.push_back(std::move(completion));
    }
    // The index received is the banner's own, not its place among the copies on the strip.
    void didSelectItem(Carousel&, std::size_t index) override { selected.push_back(index); }
};

// The views are built directly, with no home and no back end, inside a window of 390 by 844 points
// that they are added to when a test needs layout.
class ShowcaseHomeViewsTest : public ::testing::Test {
protected:
    // Session, brand, theme and filters are shared by the whole process, so each test sets them to
    // known values and does not lean on what ran before.
    void SetUp() override {
        showcase_test_support::resetSession();
        // The expected texts are Spanish, such as \"Ciclo\" and \"Filtrar\", so the language is
        // fixed before a view reads them.
        VirazEdad::VizSessionManager::shared().language = "es-AR";
        VirazEdad::VizSessionManager::shared().setBrand(VirazEdad::VizBrand::zodod);
        resetShowcaseTheme();
        UserSession::shared().reset();
        window_ = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {390, 844}});
    }
    void TearDown() override {
        // The window goes first and the queue is drained next, so work the views left behind runs
        // before theme and filters are reset.
        window_.reset();
        sdk::test::drainMainQueue();
        resetShowcaseTheme();
        UserSession::shared().reset();
        VirazEdad::VizSessionManager::shared().setBrand(VirazEdad::VizBrand::zodod);
    }
    // A strip of 390 points with banners 358 wide, so a centred banner leaves 16 points at each
    // side. It stays empty until the test calls update, by which time its delegate is set.
    std::shared_ptr<Carousel> carousel() {
        auto strip = Carousel::make({358, 176}, 8);
        strip->setFrame({{0, 0}, {390, 200}});
        window_->addSubview(strip);
        strip->delegate = pictures_;
        return strip;
    }
    // The window pictured, every text of it drawn whole.
    void picture(const std::string& name) {
        // Must come before the layout: label sizes are then taken from the text as it is drawn,
        // which the check for cut texts needs.
        sdk::ScreenRenderer::installTextMeasurement();
        window_->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window_, folder + "/" + name + ".png"));
        // The result is a list of the texts not wholly drawn, so a failure prints which ones were
        // cut.
        EXPECT_EQ(sdk::undrawnTexts(*window_, sdk::ScreenRenderer::render(*window_)), std::vector<std::string>{});
    }
    std::shared_ptr<sdk::Window> window_;
    std::shared_ptr<Pictures> pictures_ = std::make_shared<Pictures>();
};

// The cycle row is the design system's read-only select: told its label, then its one option,
// then its field's text; an absent cycle keeps what it shows, a start that does not read leaves
// nothing between " | " and " a ".
TEST_F(ShowcaseHomeViewsTest, TheCycleRowIsAReadOnlySelectOfTheCyclesText) {
    auto row = ShowcaseCycleView::make();
    EXPECT_EQ(row->select->textField(), row->textField);
    EXPECT_FALSE(row->select->isUserInteractionEnabled);
    EXPECT_EQ(row->select->theme(), VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(row->textField->theme(), VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(row->contentView->accessibilityIdentifier, "cycleView");
    EXPECT_TRUE(Shimmer::isShimmerPlaceholder(*row->contentView));
    EXPECT_TRUE(Shimmer::isShimmerPlaceholder(*row->select));
    const auto label = localizedShowcase("cycleLabel");
    // The label holds a %@ where the option goes: with \"12 | 01/06 a 21/06\" the field reads
    // \"Ciclo 12 | 01/06 a 21/06\".
    EXPECT_EQ(label, "Ciclo %@");
    // option is the one entry expected in the select. The field's text is derived from it, so each
    // case states its result once.
    struct Case {
        const char* name;
        Cycle cycle;
        std::string option;
    };
    // 03:00 in UTC is midnight three hours to the west, and the first of June in both. A date that
    // does not read gives an empty text and no failure, so with both dates unread only the number
    // and the separators remain.
    const Case cases[] = {
        {"both dates", {12, "12", "2024-06-01T03:00:00.000Z", "2024-06-21T03:00:00.000Z"}, "12 | 01/06 a 21/06"},
        {"a start that does not read", {12, "12", "primero de junio", "2024-06-21T03:00:00.000Z"}, "12 |  a 21/06"},
        {"days without their time", {12, "12", "2024-06-01", "2024-06-21"}, "12 |  a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, since settings() is a running list of what the select was told
        // and would carry the earlier cases along.
        auto view = ShowcaseCycleView::make();
        view->configure(c.cycle);
        // Compares the order as well as the values: theme, then label, then options.
        EXPECT_EQ(view->select->settings(),
                  (std::vector<std::string>{"theme 16", "label " + label, "options [" + c.option + "]"}));
        EXPECT_EQ(view->select->options(), std::vector<std::string>{c.option});
        EXPECT_EQ(view->textField->text(), "Ciclo " + c.option);
        // An absent cycle must change nothing: the text stays and no fourth setting is added.
        view->configure(std::nullopt);
        EXPECT_EQ(view->textField->text(), "Ciclo " + c.option);
        EXPECT_EQ(view->select->settings().size(), 3u);
    }
}

TEST_F(ShowcaseHomeViewsTest, TheStripRepeatsItsBannersThreeTimesAndStartsOnTheMiddleCopy) {
    // The strip turns on a timer. Under the manual clock no time passes unless the test moves it,
    // which it does not, so the strip cannot turn between two checks.
    sdk::test::ScopedManualClock clock;
    auto strip = carousel();
    struct Case {
        std::size_t count, displayed;
        bool rotating, indicator;
    };
    // Copies, timer and page dots are only for more than one banner: 0 gives 0 items, 1 gives 1,
    // and 3 gives 3 x 3 = 9.
    for (const auto& c : {Case{0, 0, false, false}, Case{1, 1, false, false}, Case{3, 9, true, true}}) {
        SCOPED_TRACE(c.count);
        strip->update(c.count);
        // Lets whatever the update put on the main queue run before the strip's state is read.
        sdk::test::drainMainQueue();
        EXPECT_EQ(strip->displayedCount(), c.displayed);
        EXPECT_EQ(strip->isRotating(), c.rotating);
        EXPECT_EQ(!strip->pageControl->isHidden(), c.indicator);
    }
    window_->layoutIfNeeded();
    // The dots count banners, not items: 3 pages for the 9 items.
    EXPECT_EQ(strip->pageControl->numberOfPages(), 3);
    EXPECT_EQ(strip->pageControl->currentPage(), 0);
    // The middle copy's first banner is centred.
    const auto visible = strip->collectionView->indexPathsForVisibleItems();
    ASSERT_FALSE(visible.empty());
    // With three banners the copies are rows 0 to 2, 3 to 5 and 6 to 8, so the middle one starts
    // at row 3 and the strip can be swiped either way from there.
    EXPECT_TRUE(std::any_of(visible.begin(), visible.end(), [](const sdk::IndexPath& p) { return p.row == 3; }));
    // Row 7 is in the last copy; 7 mod 3 = 1, so the delegate must hear of banner 1.
    strip->didSelectItemAt(*strip->collectionView, {0, 7});
    EXPECT_EQ(pictures_->selected, std::vector<std::size_t>{1});
    // A second update leaves one timer.
    strip->update(3);
    EXPECT_TRUE(strip->isRotating());
    // The pictures asked for were never answered, so there is nothing to keep.
    EXPECT_EQ(strip->imagesCache().size(), 0u);
}

TEST_F(ShowcaseHomeViewsTest, AStripLaidOutByItsScreenCentresTheMiddleCopysFirstBanner) {
    sdk::test::ScopedManualClock clock;
    // As on the showcase: the strip takes its width from the stack it stands in, which only the
    // screen's layout gives it.
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    window_->addSubview(stack);
    // The stack is given its top and both sides only; its height is left to the strip inside it.
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(window_->topAnchor(), 300),
                               stack->leftAnchor().constraintEqualTo(window_->leftAnchor()),
                               stack->rightAnchor().constraintEqualTo(window_->rightAnchor())});
    auto strip = Carousel::make({358, 176}, 8);
    strip->delegate = pictures_;
    stack->addArrangedSubview(strip);
    // The banners are set while the strip still has no width. A start position worked out now
    // would be wrong, so it has to be put right by the layout below.
    strip->update(3);
    sdk::test::drainMainQueue();
    window_->layoutIfNeeded();
    const auto cell = strip->collectionView->cellForItem({0, 3});
    ASSERT_TRUE(cell);
    // The cell lies in scrolled content and the strip in the stack, so both are converted to the
    // window before their middles are compared.
    const auto shown = cell->convert(cell->bounds(), window_);
    const auto carouselFrame = strip->collectionView->convert(strip->collectionView->bounds(), window_);
    // If the strip were just as wide as a banner, one aligned to the left edge would be centred
    // too and the next check would prove nothing.
    ASSERT_GT(carouselFrame.width(), 358);
    EXPECT_NEAR(shown.midX(), carouselFrame.midX(), 0.5);
}

// Until its picture arrives a banner shows the perfumery icon pictured in a square of 124 points:
// a small icon in the middle of a clear square, not a glyph stretched over the whole banner.
TEST_F(ShowcaseHomeViewsTest, ABannerWithoutItsPictureShowsThePerfumeryIcon) {
    auto strip = carousel();
    // The request for this one banner's picture is never answered, so the cell keeps what it shows
    // in the meantime.
    strip->update(1);
    sdk::test::drainMainQueue();
    window_->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<CarouselCell>(strip->collectionView->visibleCells().front());
    ASSERT_TRUE(cell);
    const auto shown = cell->imageView->image();
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, CarouselCell::placeholder());
    // The bundle's icon drawn as a template, in the standard icon button's colour.
    EXPECT_EQ(*shown, ShowcaseImages::templated("outlined-product-perfumery"));
    // A template picture carries no colour of its own, so the tint is checked apart from the
    // image.
    EXPECT_EQ(cell->imageView->tintColor(), VizDS::VizIconButton::appearance(VizDS::VizIconButton::Style::standardDefault, 2).tint);
    // Two empty images would also compare equal above, so the icon must be shown to have content.
    EXPECT_FALSE(shown->isEmpty());
}

TEST_F(ShowcaseHomeViewsTest, APictureGoesToTheCacheAndOnlyToACellStillShowingItsBanner) {
    auto strip = carousel();
    strip->update(2);
    sdk::test::drainMainQueue();
    window_->layoutIfNeeded();
    // Without a request on hold the loop below would do nothing and the last check would pass for
    // the wrong reason.
    ASSERT_FALSE(pictures_->pending.empty());
    auto cell = std::dynamic_pointer_cast<CarouselCell>(strip->collectionView->visibleCells().front());
    ASSERT_TRUE(cell);
    const auto shown = cell->bannerIndex;
    cell->bannerIndex = shown == 0u ? 1u : 0u;  // reused for the other banner meanwhile
    // The smallest picture that is whole: one pixel, so four bytes of rgba.
    sdk::Image picture;
    picture.pixelWidth = picture.pixelHeight = 1;
    picture.rgba = {1, 2, 3, 255};
    for (auto& completion : pictures_->pending) completion(picture);
    // An answer is kept in the cache even if the cell that asked for it has moved on to another
    // banner; only putting it into the cell depends on the index still matching.
    EXPECT_FALSE(strip->imagesCache().empty());
    EXPECT_NE(cell->imageView->image(), std::optional<sdk::Image>(picture));
}

// Every copy of a banner on the strip asks for its picture before the first answer comes: one load
// serves them all, each cell still showing the banner takes the one picture, and a load asked for
// before the banners changed gives nothing to the new ones.
TEST_F(ShowcaseHomeViewsTest, TheCopiesOfABannerShareOneLoadOfItsPicture) {
    auto strip = carousel();
    strip->setFrame({{0, 0}, {1200, 200}});  // wide enough for several copies of each banner at once
    strip->update(2);
    sdk::test::drainMainQueue();
    window_->layoutIfNeeded();
    // A sorted copy, as the order in which cells ask does not matter here. The list itself must
    // stay unsorted, because its positions match those of pending.
    auto asked = pictures_->asked;
    std::sort(asked.begin(), asked.end());
    // Two requests in all, one per banner, although the strip shows more cells than that.
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1}));
    std::size_t showingFirst = 0;
    for (const auto& c : strip->collectionView->visibleCells()) {
        auto cell = std::dynamic_pointer_cast<CarouselCell>(c);
        if (cell && cell->bannerIndex == 0u) ++showingFirst;
    }
    // Two cells with the same banner are needed at least; with a single one, sharing a load could
    // not be seen.
    ASSERT_GE(showingFirst, 2u);
    sdk::Image picture;
    picture.pixelWidth = picture.pixelHeight = 1;
    picture.rgba = {1, 2, 3, 255};
    // The place of banner 0 in asked is also the place of its completion in pending.
    const std::size_t first = static_cast<std::size_t>(
        std::find(pictures_->asked.begin(), pictures_->asked.end(), 0u) - pictures_->asked.begin());
    pictures_->pending[first](picture);
    for (const auto& c : strip->collectionView->visibleCells()) {
        auto cell = std::dynamic_pointer_cast<CarouselCell>(c);
        if (cell && cell->bannerIndex == 0u) {
            EXPECT_EQ(cell->imageView->image(), std::optional<sdk::Image>(picture));
        }
    }
    // New banners: the answer to the older ask for banner 1 is not theirs.
    auto older = pictures_->pending[1 - first];
    // The count is again 2, so the strip must not take an equal number for the same banners: each
    // update makes earlier requests out of date.
    strip->update(2);
    older(picture);
    // The late answer is not put under index 1, where the new banner 1 would have taken it for its
    // own.
    EXPECT_EQ(strip->imagesCache().count(1), 0u);
}

TEST_F(ShowcaseHomeViewsTest, ThePageDotTakesTheThemesAccent) {
    auto strip = carousel();
    // The colour under the theme as SetUp reset it; it differs from both brands' colours checked
    // below.
    EXPECT_EQ(strip->pageControl->currentPageIndicatorTintColor, sdk::Color::hex("#F4AB34"));
    setShowcaseTheme(vivoziTheme);
    // A change of theme is not enough for dots already built. The strip has to be told to read the
    // accent again, here after each change.
    strip->updatePageIndicatorColor();
    EXPECT_EQ(strip->pageControl->currentPageIndicatorTintColor, sdk::Color::hex("#6221BD"));
    setShowcaseTheme(zododTheme);
    strip->updatePageIndicatorColor();
    EXPECT_EQ(strip->pageControl->currentPageIndicatorTintColor, sdk::Color::hex("#F6BE00"));
}

// Keeps each reported brand in order, so a choice reported twice would show in the comparison.
class Selections final : public ContextSelectorDelegate {
public:
    std::vector<Context> chosen;
    void didSelect(Context context) override { chosen.push_back(context); }
};

TEST_F(ShowcaseHomeViewsTest, TheBrandTabsShowTheSessionsBrandAndATapSwitchesThemeAndLogsFirst) {
    auto tabs = ContextSelectorView::make();
    auto selections = std::make_shared<Selections>();
    tabs->delegate = selections;
    // Only the second brand's tab is given, so the row holds one button while the session stays on
    // the main brand.
    tabs->configure({Context::vivozi}, {{"vivozi", "Vivozi"}});
    EXPECT_EQ(tabs->buttonsStack->arrangedSubviews().size(), 1u);
    EXPECT_EQ(tabs->vivoziButton->title(), "Vivozi");
    // The session's brand is the main brand: its style and theme, though its tab is absent.
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 5);
    auto& analytics = AnalyticsSingleton::shared();
    // Set as a loaded home would have left it, to show that the tap replaces the brand in the
    // name.
    analytics.screenName = "Showcase - Zodod";
    // One tap must update analytics, theme and delegate together; the checks below go through all
    // three.
    tabs->vivoziButtonTap();
    EXPECT_EQ(analytics.tabSelected, "Vivozi");
    EXPECT_EQ(analytics.context, Context::vivozi);
    EXPECT_EQ(analytics.screenName, "Showcase - Vivozi");
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 3);
    EXPECT_EQ(selections->chosen, std::vector<Context>{Context::vivozi});
    // The chosen tab takes no more touches, so tapping it again cannot repeat the switch.
    EXPECT_FALSE(tabs->vivoziButton->isUserInteractionEnabled);
    // An empty configuration removes tabs set earlier, so none stays from the call before.
    tabs->configure({}, {});
    EXPECT_TRUE(tabs->buttonsStack->arrangedSubviews().empty());
}

// Keeps the id with the position of each chosen category. The filter and sort calls do nothing, as
// the tests here do not tap those two buttons.
class Categories final : public CategoryViewDelegate {
public:
    std::vector<std::pair<std::string, std::size_t>> chosen;
    void didSelectCategory(const Category& category, std::size_t position) override { chosen.emplace_back(category.id, position); }
    void didTapFilter() override {}
    void didTapSort() override {}
};

// The first name is in lower case so that its capitals can be checked on the chip. The second
// category names an icon that does not exist and the others name none, which are the two ways to
// the fallback icon.
CategorySection threeCategories() {
    return {{{"a", "cuidado de la piel", std::nullopt, std::nullopt}, {"b", "Perfumes", std::string("no-such-icon"), std::nullopt},
             {"c", "Maquillaje", std::nullopt, std::nullopt}}};
}

// Counts the two calls apart, so a tap on the icon that also reached the field would be noticed.
class SearchTaps final : public SearchViewDelegate {
public:
    void searchViewDidTapSearch() override { ++field; }
    void searchViewDidTapSearchButton() override { ++button; }
    int field = 0, button = 0;
};

// Keeps only the names of the events, as the parameters play no part here.
class RecordedEvents final : public VirazEdad::AnalyticsProtocol {
public:
    void logEvent(const std::string& name, const sdk::PropertyDictionary&) override { names.push_back(name); }
    std::vector<std::string> names;
};

// The home's search field is the design system's text field with the search icon button at its
// trailing end, 8 points inside the view's sides. A touch on the field (it begins editing) and a
// tap on the icon each tell the delegate; only the field records the click.
TEST_F(ShowcaseHomeViewsTest, TheSearchFieldAndItsIconButtonEachTellTheDelegate) {
    auto& provider = static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared());
    const auto previous = provider.service;
    auto events = std::make_shared<RecordedEvents>();
    // The service is shared by the whole process. The one in place before is put back at the end
    // of the test.
    provider.service = events;
    auto search = SearchView::make();
    auto taps = std::make_shared<SearchTaps>();
    search->delegate = taps;
    search->setFrame({0, 0, 390, 56});
    window_->addSubview(search);
    window_->layoutIfNeeded();
    ASSERT_TRUE(search->textField);
    EXPECT_EQ(search->textField->theme(), VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(search->textField->placeholder, localizedShowcase("searchPlaceholder"));
    EXPECT_EQ(search->textField->trailingButton(), search->searchButton);
    EXPECT_EQ(search->searchButton->icon(), VizDSIcons::getIcon("outlined-action-search"));
    EXPECT_EQ(search->searchButton->style(), VizDS::VizIconButton::Style::standardDefault);
    EXPECT_EQ(search->searchButton->sizeStep(), 0);
    EXPECT_EQ(search->textField->accessibilityIdentifier, "searchField");
    EXPECT_EQ(search->searchButton->accessibilityIdentifier, "searchButton");
    const auto field = search->textField->frame();
    EXPECT_DOUBLE_EQ(field.x(), 8);
    // 8 points off each side: 390 - 16 = 374.
    EXPECT_DOUBLE_EQ(field.width(), 390 - 16);
    EXPECT_GT(field.height(), 0);
    // The icon inside the field, at its trailing end, on its middle line.
    EXPECT_EQ(search->searchButton->superview(), search->textField);
    // The button is a subview of the field, so its frame counts from the field's edge. That is why
    // it is compared with the field's width and height and not with its place in the view.
    const auto icon = search->searchButton->frame();
    EXPECT_GT(icon.width(), 0);
    EXPECT_DOUBLE_EQ(icon.x() + icon.width(), field.width() - VizDS::ui::VizTextField::trailingInset);
    EXPECT_DOUBLE_EQ(icon.y() + icon.height() / 2, field.height() / 2);

    // The tap begins editing, which is the event the view reports as a touch on the field and
    // records as select_content.
    ASSERT_TRUE(sdk::finder::tap(search->textField));
    EXPECT_EQ(taps->field, 1);
    EXPECT_EQ(events->names, std::vector<std::string>{"select_content"});
    // Ends the editing first. If the tap on the icon then reached the field, editing would begin
    // anew and the field's count would go to 2.
    search->textField->resignFirstResponder();
    ASSERT_TRUE(sdk::finder::tap(search->searchButton));
    EXPECT_EQ(taps->button, 1);
    EXPECT_EQ(taps->field, 1);
    // Still one event: the icon's tap is reported to the delegate but not recorded.
    EXPECT_EQ(events->names.size(), 1u);
    provider.service = previous;
}

TEST_F(ShowcaseHomeViewsTest, ChipsSelectTheFirstCategoryAndATapReportsItsPositionAndClearsFilters) {
    auto row = CategoryView::make();
    // The row is given its own consultant and link state in place of the shared ones, so toggles
    // or pending links set elsewhere do not reach this test.
    ConsultantSingleton consultant;
    LinkSingleton links;
    row->consultant = &consultant;
    row->links = &links;
    auto categories = std::make_shared<Categories>();
    row->delegate = categories;
    EXPECT_EQ(row->chips().size(), 4u);
    row->configure(threeCategories());
    auto chips = row->chips();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0]->describedText(), "Cuidado De La Piel");
    EXPECT_TRUE(CategoryView::isSelected(*chips[0]));
    EXPECT_EQ(chips[0]->style(), CategoryView::Chip::Style::contained);
    EXPECT_EQ(chips[0]->theme(), showcaseTheme());
    // The others are the design system's outlined tiles of colour variant 1, in state 0, side by side.
    for (std::size_t i = 1; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->style(), CategoryView::Chip::Style::outlined);
        EXPECT_EQ(chips[i]->color(), 1);
        EXPECT_EQ(chips[i]->state(), 0);
        EXPECT_TRUE(chips[i]->isUserInteractionEnabled);
    }
    row->setFrame({0, 0, 375, 200});
    row->layoutIfNeeded();
    EXPECT_EQ(chips[0]->frame().size, (sdk::Size{85, 100}));
    // A chip is 85 points wide with a gap of 16, so the next one starts 101 points further on.
    EXPECT_DOUBLE_EQ(chips[1]->frame().x(), chips[0]->frame().x() + 85 + 16);
    EXPECT_GT(chips[1]->titleLabel()->frame().height(), 0);
    EXPECT_EQ(chips[1]->accessibilityLabel, "chip");
    // A name that does not exist ends at the same icon as no name at all.
    EXPECT_EQ(std::optional(chips[1]->icon()), CategoryView::chipIcon(std::nullopt));
    // Each option is the design system's text button of the medium height step, its label 12
    // points in and the button 40 points wider than the label.
    struct Option {
        // Both buttons follow the same rules, so they run through one set of checks, and the trace
        // names the one that fails.
        const char* name;
        std::shared_ptr<VizDS::ui::VizButton> button;
        std::shared_ptr<sdk::Label> label;
    };
    for (const auto& option : {Option{"filter", row->filterOptionsButton, row->filterOptionsLabel},
                               Option{"sort", row->sortOptionsButton, row->sortOptionsLabel}}) {
        SCOPED_TRACE(option.name);
        EXPECT_EQ(option.button->style(), VizDS::ui::VizButton::Style::text);
        EXPECT_EQ(option.button->size(), VizDS::ui::VizButton::Height::medium);
        EXPECT_EQ(option.button->theme(), VizDS::AvailableTheme::onPrimary);
        EXPECT_DOUBLE_EQ(option.button->intrinsicContentSize().height, VizDS::VizButton::height(VizDS::VizButton::Height::medium));
        EXPECT_DOUBLE_EQ(option.button->frame().height(), 40);
        EXPECT_DOUBLE_EQ(option.label->frame().height(), option.button->frame().height());
        EXPECT_DOUBLE_EQ(option.label->frame().x(), option.button->frame().x() + 12);
        // The 40 points include the 12 before the label, which leaves 28 after it: a label of 60
        // would make a button of 100.
        EXPECT_DOUBLE_EQ(option.button->frame().width(), option.label->frame().width() + 40);
        EXPECT_EQ(option.label->font, VizDS::VizFonts::font(9, 0));
    }
    // The number on the button counts single choices: two categories, one line, and the points
    // range as one, so 2 + 1 + 1 = 4.
    FilterOptions filters;
    filters.productCategories = std::vector<std::string>{"x", "y"};
    filters.productLines = std::vector<std::string>{"z"};
    filters.points = PointsData{0, 10};
    UserSession::shared().showcaseFilterOptions = filters;
    // The options were changed in the session without the row knowing, so the label has to be
    // refreshed by a call.
    row->updateFilterLabel();
    EXPECT_EQ(row->filterOptionsLabel->text(), "Filtrar (4)");
    sdk::finder::tap(chips[1]);
    // Only the last entry is read, because configure has already reported the first category. The
    // position counts from 0, so \"b\" is at 1.
    EXPECT_EQ(categories->chosen.back(), (std::pair<std::string, std::size_t>{"b", 1}));
    EXPECT_FALSE(CategoryView::isSelected(*chips[0]));
    // Filters belong to the category they were chosen in. Another category drops them, and the
    // label loses its number without a further call.
    EXPECT_FALSE(UserSession::shared().showcaseFilterOptions);
    EXPECT_EQ(row->filterOptionsLabel->text(), "Filtrar");
}

// The gateway names each category's icon: make-up, perfumery and care chips each show the icon
// their data names, apart from one another; only a category without a known name shows the heart.
TEST_F(ShowcaseHomeViewsTest, EachChipShowsTheIconItsCategoryNames) {
    auto row = CategoryView::make();
    ConsultantSingleton consultant;
    LinkSingleton links;
    row->consultant = &consultant;
    row->links = &links;
    // Three categories with known icon names and one with none, to tell a name that is followed
    // from the fallback.
    row->configure(CategorySection{{{"maquillaje", "maquillaje", std::string("outlined-product-makeup"), std::nullopt},
                                    {"perfumeria", "perfumería", std::string("outlined-product-perfumery"), std::nullopt},
                                    {"cuidado", "cuidado y regalos", std::string("outlined-action-love"), std::nullopt},
                                    {"otra", "otra", std::nullopt, std::nullopt}}});
    auto chips = row->chips();
    ASSERT_EQ(chips.size(), 4u);
    // The inner lookup must find the name, as its result is dereferenced at once, so use it only
    // with names the icon set has.
    const auto named = [](const char* name) { return VizDSIcons::getIcon(*VizDSIcons::icon(name)); };
    EXPECT_EQ(chips[0]->icon(), named("outlined-product-makeup"));
    EXPECT_EQ(chips[1]->icon(), named("outlined-product-perfumery"));
    EXPECT_EQ(chips[2]->icon(), named("outlined-action-love"));
    // The fallback is the same heart the care category asks for by name, so chips 2 and 3 look
    // alike.
    EXPECT_EQ(chips[3]->icon(), named("outlined-action-love"));
    // If two different names led to one picture, the comparisons above would still hold. These
    // three show that the icons really differ.
    EXPECT_NE(chips[0]->icon(), chips[1]->icon());
    EXPECT_NE(chips[0]->icon(), chips[2]->icon());
    EXPECT_NE(chips[1]->icon(), chips[2]->icon());
}

TEST_F(ShowcaseHomeViewsTest, AConfigureTakesOnePendingLinkAndTheFilterOptionLeavesForGood) {
    auto row = CategoryView::make();
    ConsultantSingleton consultant;
    LinkSingleton links;
    row->consultant = &consultant;
    row->links = &links;
    auto categories = std::make_shared<Categories>();
    row->delegate = categories;
    // The banner link is set first, yet the cross-sell link is the one the first configure takes,
    // so the order of use does not come from the order of setting.
    links.setPending(LinkSingleton::Kind::banner, std::string("c"), Context::zodod);
    links.setPending(LinkSingleton::Kind::crossSell, std::string("b"), Context::zodod);
    // Turned off before the first configure, which is where the row reads the toggle and takes the
    // filter option out.
    consultant.setToggles(std::vector<Feature>{{FeatureKey::filterProducts, false}});
    row->configure(threeCategories());
    // Two reports from one configure: the first category chosen by default, then the linked one,
    // \"b\".
    ASSERT_EQ(categories->chosen.size(), 2u);
    EXPECT_EQ(categories->chosen[1].first, "b");
    EXPECT_FALSE(links.shouldOpenCrossSellCategory);
    // The banner link stays pending for the next configure, which opens \"c\".
    EXPECT_TRUE(links.shouldOpenBannerCategory);
    EXPECT_FALSE(row->filterOptionsView->superview());
    consultant.setToggles(std::nullopt);
    row->configure(threeCategories());
    // With the toggles gone the option still does not return: once removed, it stays away for the
    // life of this row.
    EXPECT_FALSE(row->filterOptionsView->superview());
    EXPECT_EQ(categories->chosen.back().first, "c");
    EXPECT_FALSE(links.shouldOpenBannerCategory);
    const auto before = categories->chosen.size();
    bool ran = false;
    // An id that is not in the row changes nothing: no report to the delegate, and the callback is
    // not run.
    row->selectCategory("none", [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(categories->chosen.size(), before);
}

// Answers the table and counts what it asks for. Loading more cards and opening a card's products
// do nothing, as no test here depends on them.
class Table final : public OffersViewDelegate {
public:
    int retries = 0, exceeded = 0, downloads = 0;
    // One entry for each add, with the quantity sent, so both the number of adds and their amounts
    // can be compared.
    std::vector<std::optional<std::int64_t>> added;
    void loadMoreCards() override {}
    void downloadImage(const std::string&, std::function<void(std::optional<sdk::Image>)> completion) override {
        ++downloads;
        // Answers at once and without a picture, inside the call itself, so the tests need no wait
        // for downloads and cells keep their placeholder.
        completion(std::nullopt);
    }
    void addToBasket(OffersView&, const OfferCardsModels::CardViewModel&, std::optional<std::int64_t> quantity, std::int64_t) override {
        added.push_back(quantity);
    }
    void showProducts(OffersView&, const OfferCardsModels::CardViewModel&, std::int64_t, bool) override {}
    void tryAgain() override { ++retries; }
    void tryAgainExceeded() override { ++exceeded; }
};

// Builds a page of plain cards. Codes and picture addresses count up from first: a page of 1 from
// 2 carries on after a page of 2 from 0, so no address comes twice across pages.
OfferCardsModels::ViewModel cardsPage(int count, int first, const std::string& title, bool last, CardType type = CardType::simple) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) {
        Card c;
        c.image = "https://img.test/" + std::to_string(first + i) + ".png";
        c.code = std::to_string(first + i);
        c.type = type;
        cards.push_back(c);
    }
    OfferCardsModels::ViewModel model;
    // The shown cards are converted from the raw ones here. A test that changes rawCards
    // afterwards has to convert again, or the table will show the old values.
    model.cards = OfferCardsConverter::viewModels(cards);
    model.rawCards = cards;
    model.isLastPage = last;
    // last goes into the page and into its button, so the two cannot disagree.
    model.loadMoreButton = Button{title, last, true};
    model.category = Category{"m", "Maquillaje", std::nullopt, std::nullopt};
    return model;
}

TEST_F(ShowcaseHomeViewsTest, TheTableAppendsPagesKeepsTheFirstRawCardsAndShowsItsStates) {
    auto table = OffersView::make();
    auto delegate = std::make_shared<Table>();
    table->delegate = delegate;
    table->setFrame({{0, 0}, {390, 600}});
    window_->addSubview(table);
    // The skeleton is there from the start, before any page or call to show it.
    EXPECT_TRUE(table->skeletonView->superview());
    table->setupLayout();
    // The last argument tells whether the page starts the table over (true) or is added to the
    // rows there (false).
    table->configure(cardsPage(2, 0, "Más", false), showcaseTheme(), false);
    table->configure(cardsPage(1, 2, "Fin", true, CardType::list), showcaseTheme(), false);
    // 2 + 1 = 3 cards are shown, while rawCards keeps the 2 of the first page; code that reads the
    // raw cards by row must not count on later pages.
    EXPECT_EQ(table->viewModel->cards.size(), 3u);
    EXPECT_EQ(table->viewModel->rawCards.size(), 2u);
    EXPECT_EQ(table->loadMoreButton->title(), "Fin");
    EXPECT_TRUE(table->loadMoreButton->isHidden());
    window_->layoutIfNeeded();
    // The kind of cell follows each card's type, so a list card can come after simple ones in the
    // same table.
    EXPECT_TRUE(std::dynamic_pointer_cast<OffersListCardCell>(table->offersTableView->cellForRow({0, 2})));
    table->showError();
    EXPECT_TRUE(table->genericErrorView->superview());
    // Three taps in a row: the first two ask for a retry, the third is past the limit and is
    // reported as exceeded, hence 2 and 1 below.
    table->genericErrorView->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    table->genericErrorView->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    table->genericErrorView->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(delegate->retries, 2);
    EXPECT_EQ(delegate->exceeded, 1);
    table->showSkeleton();
    // The earlier cards are cleared first. The page with no cards is given as an added one, so
    // with rows still in place the table would not be empty.
    table->clearCards();
    table->configure(cardsPage(0, 0, "Más", true), showcaseTheme(), false);
    EXPECT_TRUE(table->emptyView->superview());
}

// The cards of the first screenful are laid out in the turn that configures them; the rest, below
// the screen, on the next turn of the main queue. A page appended keeps the rows shown before.
TEST_F(ShowcaseHomeViewsTest, TheCardsBelowTheFirstScreenfulFollowOnTheNextTurn) {
    auto table = OffersView::make();
    auto delegate = std::make_shared<Table>();
    table->delegate = delegate;
    // Tall enough for all the rows, so that the number of cells is held back by the table's own
    // splitting and not by what fits.
    table->setFrame({{0, 0}, {390, 4000}});
    window_->addSubview(table);
    table->setupLayout();
    table->configure(cardsPage(8, 0, "Más", false), showcaseTheme(), true);
    // Has to be more than 0 and less than 8, otherwise the page would not be split and the rest of
    // the test would show nothing.
    const std::size_t first = table->rowsOfFirstScreenful();
    ASSERT_GT(first, 0u);
    ASSERT_LT(first, 8u);
    // The first part must reach the bottom of the screen: header plus that many rows of estimated
    // height is at least the screen's height, so no gap shows before the next turn.
    EXPECT_GE(OffersView::headerHeight + static_cast<double>(first) * table->offersTableView->estimatedRowHeight,
              sdk::Screen::main().bounds().size.height);
    // Lays out without running the main queue, so the rows put off until the next turn are not
    // there yet.
    table->offersTableView->layoutIfNeeded();
    EXPECT_EQ(table->offersTableView->visibleCells().size(), first);
    sdk::test::drainMainQueue();
    table->offersTableView->layoutIfNeeded();
    EXPECT_EQ(table->offersTableView->visibleCells().size(), 8u);
    EXPECT_TRUE(table->offersTableView->cellForRow({0, 7}));

    // The next page: the eight shown stay, its own come on the next turn.
    table->configure(cardsPage(4, 8, "Fin", true), showcaseTheme(), false);
    table->offersTableView->layoutIfNeeded();
    EXPECT_EQ(table->offersTableView->visibleCells().size(), 8u);
    sdk::test::drainMainQueue();
    table->offersTableView->layoutIfNeeded();
    EXPECT_EQ(table->offersTableView->visibleCells().size(), 12u);

    // A new category before the rest came: the earlier turn does not show the new rows early.
    table->configure(cardsPage(8, 0, "Más", false), showcaseTheme(), true);
    table->configure(cardsPage(6, 0, "Más", false), showcaseTheme(), true);
    table->offersTableView->layoutIfNeeded();
    EXPECT_EQ(table->offersTableView->visibleCells().size(), first);
    sdk::test::drainMainQueue();
    table->offersTableView->layoutIfNeeded();
    // All six of the second page and no more; the eight of the page it replaced have left nothing
    // behind.
    EXPECT_EQ(table->offersTableView->visibleCells().size(), 6u);
}

// Every picture fetched stays while the table lives: scrolled through more cards than a screen
// holds and back, the table asks for each card's picture once.
TEST_F(ShowcaseHomeViewsTest, ThePictureCacheKeepsEveryPictureFetched) {
    auto table = OffersView::make();
    auto delegate = std::make_shared<Table>();
    table->delegate = delegate;
    const int count = 90;
    table->setFrame({{0, 0}, {390, 100000}});
    window_->addSubview(table);
    table->setupLayout();
    table->configure(cardsPage(count, 0, "Más", true), showcaseTheme(), true);
    // Cut to the height of a screen before the window is laid out, so that rows come and go as the
    // table scrolls.
    table->setFrame({{0, 0}, {390, 844}});
    window_->layoutIfNeeded();
    const double end = table->offersTableView->contentSize().height;
    // Steps of 400 are less than the 844 points shown, so neighbouring positions overlap and no
    // row is jumped over.
    for (double y = 0; y < end; y += 400) {
        table->offersTableView->setContentOffset({0, y});
        window_->layoutIfNeeded();
    }
    // The way back is the real check: a picture dropped on the way down would be asked for again,
    // and the count would go above 90.
    for (double y = end; y >= 0; y -= 400) {
        table->offersTableView->setContentOffset({0, y});
        window_->layoutIfNeeded();
    }
    EXPECT_EQ(delegate->downloads, count);
    // The delegate answered each request without a picture and the count is still 90, so an empty
    // answer is kept too and not asked for again.
    EXPECT_EQ(table->cachedImageCount(), static_cast<std::size_t>(count));
}

// Each row is as tall as its card's content: a simple card whose title takes several lines gets a
// taller row, every card holds its whole title, and the table is as tall as its rows.
TEST_F(ShowcaseHomeViewsTest, ARowIsAsTallAsItsCardAndTheTableAsItsRows) {
    // Row heights come from wrapped text, so real text measurement has to be in place before the
    // first layout.
    sdk::ScreenRenderer::installTextMeasurement();
    auto scroll = std::make_shared<sdk::ScrollView>(sdk::Rect{{0, 0}, {390, 844}});
    window_->addSubview(scroll);
    auto table = OffersView::make();
    table->delegate = std::make_shared<Table>();
    table->translatesAutoresizingMaskIntoConstraints = false;
    scroll->addSubview(table);
    // Top, bottom, left and width are tied to the scroll view, with no height given: the table's
    // own content sets its height and with it how far the page scrolls.
    sdk::Constraint::activate({table->topAnchor().constraintEqualTo(scroll->topAnchor()),
                               table->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
                               table->leftAnchor().constraintEqualTo(scroll->leftAnchor()),
                               table->widthAnchor().constraintEqualTo(scroll->widthAnchor())});
    table->setupLayout();
    for (const auto type : {CardType::simple, CardType::list}) {
        SCOPED_TRACE(type == CardType::simple ? "simple" : "list");
        // The same table serves both types, and each page starts it over, so the second round does
        // not keep rows of the first.
        auto page = cardsPage(2, 0, "Fin", true, type);
        page.rawCards[0].name = "Labial";
        page.rawCards[1].name = "Kit de cuidado facial con limpiador suave, tónico equilibrante, sérum de vitamina C, crema "
                                "hidratante de día, crema reparadora de noche y protector solar de amplio espectro";
        // The names were set on the raw cards after the page was built, so the shown cards are
        // converted once more.
        page.cards = OfferCardsConverter::viewModels(page.rawCards);
        table->configure(page, showcaseTheme(), true);
        // Rows can follow on a later turn, and their heights in turn change the table's, so queue
        // and layout take turns until this settles. The six rounds are a fixed number, not a wait
        // for a condition.
        for (int pass = 0; pass < 6; ++pass) {
            sdk::test::drainMainQueue();
            window_->layoutIfNeeded();
        }
        auto& rows = *table->offersTableView;
        auto shortCard = std::dynamic_pointer_cast<OfferCardCellBase>(rows.cellForRow({0, 0}));
        auto longCard = std::dynamic_pointer_cast<OfferCardCellBase>(rows.cellForRow({0, 1}));
        ASSERT_NE(shortCard, nullptr);
        ASSERT_NE(longCard, nullptr);
        EXPECT_GT(longCard->titleLabel->frame().height(), shortCard->titleLabel->frame().height());
        // Only for simple cards must a longer title make a taller row; for list cards the title's
        // own height is compared and the row's is not.
        if (type == CardType::simple) {
            EXPECT_GT(rows.rectForRow({0, 1}).height(), rows.rectForRow({0, 0}).height());
        }
        // Converted to the cell's coordinates: the card must end inside its row, or the next row
        // would cover its lower edge.
        const auto bottom = longCard->cardView->convert(longCard->cardView->bounds(), longCard).maxY();
        EXPECT_LE(bottom, longCard->bounds().height());
        const auto title = longCard->titleLabel->convert(longCard->titleLabel->bounds(), longCard->cardView);
        EXPECT_LE(title.maxY(), longCard->cardView->bounds().height());
        // The table is as tall as its content, so it does not scroll by itself and leaves that to
        // the scroll view around it.
        EXPECT_DOUBLE_EQ(rows.frame().height(), rows.contentSize().height);
        EXPECT_DOUBLE_EQ(rows.contentSize().height, OffersView::headerHeight + rows.rectForRow({0, 0}).height() +
                                                        rows.rectForRow({0, 1}).height());
    }
}

// A card's counter never goes below 0 and has no ceiling: a basket line of 99 goes on to 100 and one
// of 120 shows 120, each quantity in whole digits, and the add button sends what the counter shows.
TEST_F(ShowcaseHomeViewsTest, ACardsCounterHasAFloorAndNoCeiling) {
    // shown is the figure before the tap and after the one following it; sends tells whether the
    // add button is enabled then.
    struct Case {
        const char* name;
        std::optional<std::int64_t> inBasket;
        bool up;
        std::int64_t shown, after;
        bool sends;
    };
    // The three edges: 99 + 1 = 100 takes a third digit, 120 - 1 = 119 starts above 99, and a
    // minus at 0 stays at 0, where there is nothing to add.
    const Case cases[] = {
        {"a line of 99 goes on to 100", 99, true, 99, 100, true},
        {"a line of 120 shows 120 and steps down to 119", 120, false, 120, 119, true},
        {"no line stays at 0", std::nullopt, false, 0, 0, false},
    };
    // Laid out with the texts measured as they are drawn.
    sdk::ScreenRenderer::installTextMeasurement();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = OffersView::make();
        auto delegate = std::make_shared<Table>();
        table->delegate = delegate;
        table->setFrame({{0, 100}, {390, 600}});  // below the status bar
        window_->addSubview(table);
        table->setupLayout();
        auto page = cardsPage(1, 0, "Fin", true);
        page.rawCards[0].name = "Labial Mate";
        page.rawCards[0].brand = "Zodod";
        // The counter starts from the quantity of the card's product, so one has to exist before
        // front() is used. A product without a quantity shows 0.
        page.rawCards[0].products = std::vector<CardProducts>{CardProducts{}};
        page.rawCards[0].products->front().code = 10300;
        page.rawCards[0].products->front().quantity = c.inBasket;
        page.cards = OfferCardsConverter::viewModels(page.rawCards);
        table->configure(page, showcaseTheme(), false);
        window_->layoutIfNeeded();
        auto card = std::dynamic_pointer_cast<OffersCardCell>(table->offersTableView->cellForRow({0, 0}));
        ASSERT_NE(card, nullptr);
        // The design system's counter itself, its minus, figure and plus named by their places.
        EXPECT_EQ(card->counter->superview(), card->actionStackView);
        EXPECT_FALSE(card->counter->isHidden());
        EXPECT_EQ(card->counter->accessibilityIdentifier, "offerCounter");
        auto shown = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(card, "counterButton - 1"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, card->counter->valueLabel());
        EXPECT_EQ(shown->text(), std::to_string(c.shown));
        EXPECT_EQ(sdk::finder::findByIdentifier(card, "counterButton - 0"), card->counter->decrementButton());
        EXPECT_EQ(sdk::finder::findByIdentifier(card, "counterButton - 2"), card->counter->incrementButton());
        sdk::finder::tap(sdk::finder::findByIdentifier(card, c.up ? "counterButton - 2" : "counterButton - 0"));
        // Laid out again after the tap, because the figure may need more room, as from 99 to 100.
        window_->layoutIfNeeded();
        EXPECT_EQ(card->counter->value(), c.after);
        EXPECT_EQ(shown->text(), std::to_string(c.after));
        // The label is at least as wide as its text asks for, so no digit is cut off.
        EXPECT_GE(shown->frame().width(), shown->intrinsicContentSize().width);
        // The file is named by the final figure, 100, 119 or 0, so no case overwrites another's
        // picture.
        picture("offer-card-counter-" + std::to_string(c.after));
        EXPECT_EQ(card->button->isEnabled(), c.sends);
        // Tapped in the disabled case too: at 0 the tap must reach no one.
        sdk::finder::tap(card->button);
        if (c.sends) {
            // A single add with the counter's whole figure: 100 for the line of 99, not the 1 it
            // was raised by.
            EXPECT_EQ(delegate->added, (std::vector<std::optional<std::int64_t>>{c.after}));
        } else {
            EXPECT_TRUE(delegate->added.empty());
        }
        // The window lives through all the cases, so each table is taken out before the next one
        // is added at the same place.
        table->removeFromSuperview();
    }
}

// A card's points tag is written in the highlight over the low-emphasis fill, as every card shows
// it, whatever theme the card takes.
TEST_F(ShowcaseHomeViewsTest, ACardsPointsTagWritesInTheHighlightOverTheLowEmphasisFill) {
    auto table = OffersView::make();
    auto delegate = std::make_shared<Table>();
    table->delegate = delegate;
    table->setFrame({{0, 0}, {390, 600}});
    window_->addSubview(table);
    table->setupLayout();
    table->configure(cardsPage(1, 0, "Fin", true), showcaseTheme(), false);
    window_->layoutIfNeeded();
    auto card = std::dynamic_pointer_cast<OffersCardCell>(table->offersTableView->cellForRow({0, 0}));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->pointsTag, nullptr);
    EXPECT_EQ(card->pointsTag->backgroundColor(), VizDS::VizColors::lowEmphasis());
    EXPECT_EQ(card->pointsTag->textColor(), VizDS::VizColors::highlight());
    // If both colours came out the same the two checks above could still pass, but the points
    // could not be read.
    EXPECT_NE(card->pointsTag->textColor(), card->pointsTag->backgroundColor());
    // A tag without text would have the right colours and show nothing.
    EXPECT_FALSE(card->pointsTag->text().empty());
}

}  // namespace
}  // namespace VizShowcase::showcase_home_views_test
