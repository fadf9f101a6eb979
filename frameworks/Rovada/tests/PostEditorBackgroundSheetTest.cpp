// PostEditorBackgroundSheetTest.cpp — the background thumbnail row and its sheet, driven like a
// consultant: tiles load, fail and retry, one stays chosen, the row scrolls and reuses its
// tiles, and the sheet reports only a confirmed pick.
#include <gtest/gtest.h>

#include <map>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "PostEditor/BackgroundSelection.h"

namespace post_editor_background_sheet_test {

using namespace Rovada;

namespace {

// Tests the row and the sheet with a loader whose downloads end only when a test says so, which
// lets a tile be held in its loading, failed or loaded state. In the row tests open() lays out the
// content view and attaches the recorder to its data source, so a pick is recorded as soon as it
// is accepted. In the sheet tests present() fills the loader's cache first and attaches the
// recorder to the sheet instead, so a pick is recorded only after confirm(). Both kinds share the
// loader and recorder that the base fixture makes anew for each test.
sdk::Image pixel() {
    sdk::Image image;
    image.pixelWidth = 1;
    image.pixelHeight = 1;
    image.rgba = {10, 20, 30, 255};
    return image;
}

// Answers from its cache at once, holds the rest until the test ends them.
class ScriptedLoader final : public ImageLoaderProtocol {
public:
    // A held download. The token lets cancelLoad() find it, and the address lets finish() do so.
    struct Call {
        std::string url, token;
        Completion completion;
    };
    std::optional<std::string> loadImage(const sdk::URL& url, Completion completion) override {
        // Cache hits are counted too, so the number says how often a tile asked, not how many
        // downloads were started.
        ++requests[url.absoluteString()];
        if (auto it = cache.find(url.absoluteString()); it != cache.end()) {
            // A cached picture is delivered before the call returns, and the empty result tells
            // the caller that there is no token to cancel.
            completion(it->second);
            return std::nullopt;
        }
        // The counter goes up first, so the first held load gets "token-1", and no token is handed
        // out twice by one loader.
        const auto token = "token-" + std::to_string(++counter);
        pending.push_back({url.absoluteString(), token, std::move(completion)});
        return token;
    }
    void cancelLoad(const std::string& token) override {
        // The token is noted even when no held load matches it. A load that does match is dropped
        // without its completion being called, so a cancelled tile hears nothing more.
        cancelled.push_back(token);
        std::erase_if(pending, [&](const Call& c) { return c.token == token; });
    }
    // Ends every pending load of the address.
    void finish(const std::string& url, bool succeed) {
        // The loop runs over a copy because a completion may start or cancel loads, which would
        // change pending during the walk. Matching entries are removed before any completion runs,
        // so a load started again from inside one stays held for a later finish().
        auto calls = pending;
        std::erase_if(pending, [&](const Call& c) { return c.url == url; });
        for (auto& c : calls) {
            if (c.url != url) continue;
            if (succeed) c.completion(pixel());
            else c.completion(sdk::failure(RovadaCore::HttpAdapterError::unavailable()));
        }
        // Runs whatever the completions put on the main queue, so that a test can check the tiles
        // straight after the call.
        sdk::test::drainMainQueue();
    }
    void finishAll() {
        // The held loads are copied out and cleared first, so a load that a completion starts
        // lands in the emptied list and is not ended in this round.
        auto calls = pending;
        pending.clear();
        for (auto& c : calls) c.completion(pixel());
        sdk::test::drainMainQueue();
    }
    std::map<std::string, sdk::Image> cache;
    // Keyed by address. Tests compare a copy taken earlier with the current counts to show which
    // thumbnail was asked for again.
    std::map<std::string, int> requests;
    std::vector<Call> pending;
    std::vector<std::string> cancelled;
    int counter = 0;
};

// Records each reported index in order, so a repeated report shows up as an extra entry. It serves
// as the delegate of the data source in the row tests and of the sheet in the sheet tests.
class Picks final : public BackgroundsDataSourceDelegate {
public:
    void didSelect(int backgroundAt) override { rows.push_back(backgroundAt); }
    std::vector<int> rows;
};

std::string thumb(int i) { return "https://cdn.example/thumb-" + std::to_string(i) + ".png"; }

// The full picture and the thumbnail get different addresses, so a test can tell which of the two
// a tile asked for.
std::vector<BackgroundViewModel> backgrounds(int count) {
    std::vector<BackgroundViewModel> out;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(Background{"bg-" + std::to_string(i), "https://cdn.example/full-" + std::to_string(i) + ".png",
                                    thumb(i)});
    }
    return out;
}

// Gives null when the row has no cell for the item, for example after it has scrolled out of
// sight, so tests that scroll have to check the result before using it.
std::shared_ptr<SelectBackgroundCell> tile(const std::shared_ptr<sdk::CollectionView>& row, int item) {
    return std::dynamic_pointer_cast<SelectBackgroundCell>(row->cellForItem(sdk::IndexPath::forItem(item, 0)));
}

class BackgroundRowTest : public ::testing::Test {
protected:
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override { RovadaServices::reset(); }
    std::shared_ptr<SelectBackgroundBottomSheetContentView> open(std::vector<BackgroundViewModel> models) {
        auto content = SelectBackgroundBottomSheetContentView::make(std::move(models), loader);
        content->dataSource->delegate = picks;
        // The frame comes before the layout because its width of 390 limits how many tiles are
        // visible, and with that how many thumbnails are asked for. Twelve tiles don't fit, which
        // the scrolling tests depend on.
        content->setFrame({0, 0, 390, content->preferredHeight()});
        content->layoutIfNeeded();
        content->reloadData();
        return content;
    }
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    std::shared_ptr<Picks> picks = std::make_shared<Picks>();
};

TEST_F(BackgroundRowTest, TilesLoadTheirThumbnailsAndAMissingAddressStaysEmpty) {
    auto models = backgrounds(3);
    // The third entry loses its thumbnail address, so 3 tiles are shown but only 2 loads are held.
    models[2].thumbURL.reset();
    auto content = open(models);
    auto row = content->collectionView;
    EXPECT_EQ(row->accessibilityLabel, "backgrounds");
    EXPECT_TRUE(row->allowsMultipleSelection);
    EXPECT_EQ(row->visibleCells().size(), 3u);
    EXPECT_EQ(loader->pending.size(), 2u);  // only thumbnails, and none for the entry without one
    EXPECT_FALSE(loader->requests.count("https://cdn.example/full-0.png"));
    EXPECT_TRUE(tile(row, 0)->activityIndicatorView->isAnimating());
    EXPECT_FALSE(tile(row, 2)->activityIndicatorView->isAnimating());

    loader->finish(thumb(0), true);
    EXPECT_TRUE(tile(row, 0)->hasBackground());
    EXPECT_TRUE(tile(row, 0)->activityIndicatorView->isHidden());
    EXPECT_EQ(row->layoutAttributesForItem(sdk::IndexPath::forItem(1, 0))->frame.size, (sdk::Size{80, 80}));

    // The empty tile only restores the current choice.
    content->selectItem();
    // The tap would normally move the choice to item 2. As that tile has no picture, the choice
    // goes back to item 0 and the delegate hears nothing.
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(2, 0));
    EXPECT_EQ(row->indexPathsForSelectedItems(), (std::vector<sdk::IndexPath>{sdk::IndexPath::forItem(0, 0)}));
    EXPECT_TRUE(picks->rows.empty());
}

TEST_F(BackgroundRowTest, OneTileStaysChosenAndOnlyANewLoadedPickIsReported) {
    auto content = open(backgrounds(4));
    auto row = content->collectionView;
    loader->finishAll();
    content->selectItem();  // no index given: the first tile
    EXPECT_TRUE(tile(row, 0)->isSelected());
    EXPECT_EQ(tile(row, 0)->selectedBackgroundView(), tile(row, 0)->backgroundSelectedView);
    EXPECT_EQ(tile(row, 1)->selectedBackgroundView(), nullptr);
    EXPECT_TRUE(picks->rows.empty());

    sdk::finder::selectItem(row, sdk::IndexPath::forItem(0, 0));  // the chosen tile: nothing
    EXPECT_TRUE(tile(row, 0)->isSelected());
    EXPECT_TRUE(picks->rows.empty());

    sdk::finder::selectItem(row, sdk::IndexPath::forItem(2, 0));
    EXPECT_FALSE(tile(row, 0)->isSelected());
    EXPECT_TRUE(tile(row, 2)->isSelected());
    EXPECT_EQ(picks->rows, std::vector<int>{2});
    // The row allows multiple selection, where a second tap could take the choice away. The tile
    // has to stay chosen, and the record stays at one entry.
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(2, 0));
    EXPECT_EQ(picks->rows, std::vector<int>{2});
    EXPECT_EQ(row->indexPathsForSelectedItems(), (std::vector<sdk::IndexPath>{sdk::IndexPath::forItem(2, 0)}));
}

TEST_F(BackgroundRowTest, AFailedTileRetriesOnTapAndALoadingOneStartsNothing) {
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto content = open(backgrounds(3));
    auto row = content->collectionView;
    // Leaves the three tiles in three states: 0 loaded, 1 failed and 2 still held by the loader.
    loader->finish(thumb(0), true);
    loader->finish(thumb(1), false);
    content->selectItem();
    auto failed = tile(row, 1);
    EXPECT_TRUE(failed->isReloadViewVisible());
    EXPECT_EQ(failed->reloadView->reloadLabel->text(), "Reload");
    EXPECT_FALSE(failed->hasBackground());

    // Still loading: the choice stays and no second load starts.
    const auto before = loader->requests;
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(2, 0));
    EXPECT_EQ(loader->requests, before);
    EXPECT_TRUE(tile(row, 0)->isSelected());

    // Failed: the choice stays and that thumbnail alone loads again.
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(1, 0));
    EXPECT_TRUE(tile(row, 0)->isSelected());
    EXPECT_FALSE(tile(row, 1)->isSelected());
    // The tap on the failed tile adds exactly one request for its address, while the counts of the
    // other two stay as they were.
    EXPECT_EQ(loader->requests[thumb(1)], before.at(thumb(1)) + 1);
    EXPECT_EQ(loader->requests[thumb(2)], before.at(thumb(2)));
    EXPECT_EQ(loader->requests[thumb(0)], before.at(thumb(0)));
    EXPECT_FALSE(tile(row, 1)->isReloadViewVisible());
    EXPECT_TRUE(tile(row, 1)->activityIndicatorView->isAnimating());
    EXPECT_TRUE(picks->rows.empty());

    loader->finish(thumb(1), true);
    // The first tap on this tile only started the retry. Now that its picture has arrived, the
    // same tap counts as a pick and is reported.
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(1, 0));
    EXPECT_EQ(picks->rows, std::vector<int>{1});
}

TEST_F(BackgroundRowTest, ThePreselectedTileScrollsToTheLeftEdgeAsFarAsTheRowScrolls) {
    struct Case {
        int index;
        bool clamped;
    };
    // Of 12 tiles, number 7 still has enough row behind it to reach the left edge. Number 11 is
    // the last, so the row stops at its furthest offset and the tile stays further right.
    for (const auto& c : {Case{7, false}, Case{11, true}}) {
        SCOPED_TRACE(c.index);
        auto content = open(backgrounds(12));
        auto row = content->collectionView;
        content->selectedBackgroundIndex = c.index;
        content->selectItem();
        const auto frame = row->layoutAttributesForItem(sdk::IndexPath::forItem(c.index, 0))->frame;
        // The largest offset that still fills the row: the width of the content less the width
        // that is visible.
        const double furthest = row->contentSize().width - row->bounds().size.width;
        EXPECT_DOUBLE_EQ(row->contentOffset().x, c.clamped ? furthest : frame.minX());
        EXPECT_LE(row->contentOffset().x, furthest);
        ASSERT_TRUE(tile(row, c.index));
        EXPECT_TRUE(tile(row, c.index)->isSelected());
        EXPECT_TRUE(picks->rows.empty());
    }
}

TEST_F(BackgroundRowTest, ScrollingAwayCancelsTheDownloadsOfReusedTiles) {
    auto content = open(backgrounds(12));
    auto row = content->collectionView;
    const auto firstVisible = row->indexPathsForVisibleItems();
    // If all 12 tiles fitted, nothing would scroll away or be reused, so the test stops here
    // instead of checking an empty case.
    ASSERT_LT(firstVisible.size(), 12u);
    auto first = tile(row, 0);
    // The oldest held load, read before the scroll because cancelling removes it from pending.
    const auto firstToken = loader->pending.front().token;
    // Jumps to the far right end without animation, so the first tiles have left the row when the
    // checks below run.
    row->setContentOffset({row->contentSize().width - row->bounds().size.width, 0}, false);
    EXPECT_NE(std::find(loader->cancelled.begin(), loader->cancelled.end(), firstToken), loader->cancelled.end());
    EXPECT_FALSE(row->cellForItem(sdk::IndexPath::forItem(0, 0)));
    // A reused tile shows neither an old picture nor a retry tile.
    for (const auto& cell : row->visibleCells()) {
        auto t = std::static_pointer_cast<SelectBackgroundCell>(cell);
        EXPECT_FALSE(t->hasBackground());
        EXPECT_FALSE(t->isReloadViewVisible());
    }
    EXPECT_GT(row->reusedCellCount(), 0);
}

// MARK: The sheet

class BackgroundSheetTest : public BackgroundRowTest {
protected:
    void SetUp() override {
        BackgroundRowTest::SetUp();
        host = std::make_shared<sdk::ViewController>();
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<SelectBackgroundViewController> present(int count, int current) {
        // The cache is filled before the view is made, so the tiles get their pictures at once. A
        // tile that is still loading would refuse the pick.
        for (int i = 0; i < count; ++i) loader->cache[thumb(i)] = pixel();
        view = SelectBackgroundView::make(backgrounds(count), current, loader);
        auto sheet = SelectBackgroundViewController::make(view);
        // The recorder listens to the sheet and not to the row's data source, so taps inside the
        // sheet stay unrecorded until they are confirmed.
        sheet->delegate = picks;
        sheet->modalPresentationStyle = sdk::ModalPresentationStyle::overCurrentContext;
        host->present(sheet, true);
        sdk::test::drainMainQueue();
        return sheet;
    }
    // Reaches through the view that present() stored, so it can be used only after present().
    std::shared_ptr<sdk::CollectionView> row() const { return view->bottomSheetView->contentView->collectionView; }
    void confirm() {
        sdk::finder::tap(view->bottomSheetView->headerView->actionButton);
        // The report and the closing may finish on the main queue, so it is run before the test
        // looks at either.
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<SelectBackgroundView> view;
};

TEST_F(BackgroundSheetTest, OpeningChoosesTheCurrentBackgroundAndConfirmingAtOnceReportsNothing) {
    auto sheet = present(12, 7);
    EXPECT_EQ(sheet->view(), view);
    EXPECT_EQ(row()->indexPathsForSelectedItems(), (std::vector<sdk::IndexPath>{sdk::IndexPath::forItem(7, 0)}));
    EXPECT_DOUBLE_EQ(row()->contentOffset().x, row()->layoutAttributesForItem(sdk::IndexPath::forItem(7, 0))->frame.minX());
    EXPECT_TRUE(tile(row(), 7)->isSelected());
    // The current background was chosen by opening the sheet and not by a tap, so confirming
    // closes it without a report.
    confirm();
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_TRUE(picks->rows.empty());
}

TEST_F(BackgroundSheetTest, TheLastPickIsReportedOnceWhenConfirmed) {
    auto sheet = present(6, 0);
    sdk::finder::selectItem(row(), sdk::IndexPath::forItem(1, 0));
    sdk::finder::selectItem(row(), sdk::IndexPath::forItem(3, 0));
    EXPECT_TRUE(picks->rows.empty());  // nothing before the confirmation
    // The sheet already remembers the latest tap, 3 in place of 1, although the delegate has heard
    // nothing yet.
    EXPECT_EQ(sheet->selectedBackgroundIndex, 3);
    confirm();
    EXPECT_EQ(picks->rows, std::vector<int>{3});
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(BackgroundSheetTest, TheDimmedAreaClosesWithoutAReportAndTheSheetNeverCloses) {
    present(4, 0);
    // A pick is made first, so the empty record at the end shows that closing this way drops it.
    sdk::finder::selectItem(row(), sdk::IndexPath::forItem(2, 0));
    const auto sheetFrame = view->bottomSheetView->frame();
    // There has to be room above the sheet, or the taps meant for the dimmed area would have
    // nowhere to land.
    ASSERT_GT(sheetFrame.minY(), 0);
    // Ten points below the sheet's top edge is inside the sheet, so even a finished tap there
    // leaves it open.
    view->dismissRecognizer->fire(sdk::GestureRecognizer::State::ended, {20, sheetFrame.minY() + 10});
    sdk::test::drainMainQueue();
    EXPECT_TRUE(host->presentedViewController());
    // The place is right but the gesture has only begun. The sheet closes when the same tap
    // reaches its ended state.
    view->dismissRecognizer->fire(sdk::GestureRecognizer::State::began, {20, 20});
    sdk::test::drainMainQueue();
    EXPECT_TRUE(host->presentedViewController());
    view->dismissRecognizer->fire(sdk::GestureRecognizer::State::ended, {20, 20});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_TRUE(picks->rows.empty());
}

TEST_F(BackgroundSheetTest, TextsFollowTheMarket) {
    struct Case {
        RovadaCore::Language language;
        const char *title, *action, *instruction;
    };
    const Case cases[] = {
        {RovadaCore::Language::brazil, "Molduras", "Confirmar", "Selecione uma moldura para sua imagem:"},
        {RovadaCore::Language::malaysia, "Frame", "Ok", "Select a background for your image:"},
        {RovadaCore::Language::chile, "Marcos", "Confirmar", "Selecciona un marco para tu imagen:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The language is set before the view is made, so each case builds its own view with the
        // texts of that market.
        RovadaServices::language = c.language;
        auto v = SelectBackgroundView::make(backgrounds(2), 0, loader);
        v->setFrame({0, 0, 390, 800});
        EXPECT_TRUE(sdk::finder::findByText(v, c.title));
        EXPECT_EQ(v->bottomSheetView->headerView->actionButton->title(), c.action);
        EXPECT_TRUE(sdk::finder::findByText(v, c.instruction));
        EXPECT_TRUE(sdk::finder::findByIdentifier(v, "emptyView"));
    }
}

}  // namespace

}  // namespace post_editor_background_sheet_test
