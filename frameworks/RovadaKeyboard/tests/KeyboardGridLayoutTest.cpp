/*
 * These tests cover how the keyboard's grid sizes its items and how the cells inside it show
 * content. The layout takes its column count from the main screen's shape but its item width from
 * the collection view, so the tests set both separately. Content items are turned into view
 * models, which the picture cell shows through setup. The timed overlay is driven by a manual
 * clock, and the appearance change by calling the cell's trait handler directly.
 */
#include <RovadaKeyboard/ContentItemCells.h>
#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/KeyboardGridLayout.h>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Screen.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::keyboard_grid_layout_test {
namespace {

using test::FakeConsultant;
using test::ScopedKeyboardStore;

// Replaces the size of the shared main screen for one scope. The whole profile is saved before the
// change and put back by the destructor, so a failed assertion that leaves the scope early does
// not pass the altered size on to later tests.
struct ScopedScreen {
    explicit ScopedScreen(sdk::Size size) : saved(sdk::Screen::main().profile()) {
        auto profile = saved;
        profile.size = size;
        sdk::Screen::main().setProfile(profile);
    }
    ~ScopedScreen() { sdk::Screen::main().setProfile(saved); }
    sdk::Screen::DeviceProfile saved;
};

TEST(KeyboardGridLayout, TwoColumnsInPortraitThreeInLandscape) {
    struct Case {
        sdk::Size screen;
        int columns;
        double width;
    };
    // 375 wide: 367 inside the insets.
    const Case cases[] = {{{390, 844}, 2, (367.0 - 4) / 2}, {{844, 390}, 3, (367.0 - 8) / 3}, {{500, 500}, 2, 181.5}};
    // Two columns have one gap of 4, giving (367 - 4) / 2 = 181.5; three have two gaps, giving
    // (367 - 8) / 3, about 119.67. The square 500 by 500 screen counts as portrait. The collection
    // stays 375 wide throughout, so the change in width comes from the column count alone.
    for (const auto& c : cases) {
        ScopedScreen screen(c.screen);
        auto layout = std::make_shared<HomeCollectionViewLayout>();
        auto collection = std::make_shared<sdk::CollectionView>(sdk::Rect{0, 0, 375, 300}, layout);
        // The sizes below are worked out during this layout pass, so it has to run before they are
        // read.
        collection->layoutIfNeeded();
        EXPECT_EQ(KeyboardGridLayout::numberOfColumns(), c.columns);
        EXPECT_DOUBLE_EQ(layout->itemSize.width, c.width);
        EXPECT_EQ(layout->itemSize.height, 96);
        EXPECT_EQ(layout->minimumInteritemSpacing, 4);
        EXPECT_EQ(layout->sectionInset, Margin::micro);
        EXPECT_EQ(layout->sectionInsetReference, sdk::CollectionViewFlowLayout::SectionInsetReference::fromSafeArea);
        // Even an empty rectangle asks for a new layout.
        EXPECT_TRUE(layout->shouldInvalidateLayoutForBoundsChange({}));
    }
}

// With no collection view there is no width to divide, so prepare() must leave the size and the
// inset reference as they were.
TEST(KeyboardGridLayout, ALayoutWithoutCollectionChangesNothing) {
    ContentSectionCollectionViewLayout layout;
    layout.prepare();
    EXPECT_EQ(layout.itemSize, (sdk::Size{50, 50}));
    EXPECT_EQ(layout.sectionInsetReference, sdk::CollectionViewFlowLayout::SectionInsetReference::fromContentInset);
}

TEST(ContentItemViewModel, TextsAreTextsEverythingElseAPictureOfItsMiniImage) {
    ContentItem text;
    text.type = ContentItemType::text;
    text.name = "Hola";
    EXPECT_EQ(ContentItemViewModel::from(text), (ContentItemViewModel{"Hola", ContentItemTypeViewModel::text()}));
    // An item without a type becomes visual content, and its missing name becomes an empty text.
    ContentItem untyped;
    untyped.imageMini = "https://cdn.example/m.png";
    EXPECT_EQ(ContentItemViewModel::from(untyped),
              (ContentItemViewModel{"", ContentItemTypeViewModel::visualContent("https://cdn.example/m.png")}));
    untyped.imageMini.reset();
    EXPECT_EQ(ContentItemViewModel::from(untyped).type, ContentItemTypeViewModel::visualContent(std::nullopt));
    // A missing picture address stays distinct from a present one, even one as odd as "x:".
    EXPECT_NE(ContentItemTypeViewModel::visualContent(std::nullopt), ContentItemTypeViewModel::visualContent("x:"));
}

TEST(ContentItemCollectionViewCell, CopiedOverlayLastsFourSecondsFromTheFirstCall) {
    ScopedKeyboardStore store;
    sdk::test::ScopedManualClock clock;
    // The provider is set before the cell is made because the Spanish label is checked straight
    // afterwards, with no setup() in between.
    RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(1, RovadaCore::Language::peru);
    auto cell = ContentItemCollectionViewCell::make("cell");
    EXPECT_EQ(cell->contentCopiedLabel()->text(), "Contenido copiado.\nPegar en mensaje");
    EXPECT_FALSE(cell->textContentBackground()->isHidden());
    EXPECT_TRUE(cell->dimmingView()->isHidden());

    cell->showLoading();
    EXPECT_TRUE(cell->textContentBackground()->isHidden());
    EXPECT_TRUE(cell->activityIndicatorView()->isAnimating());
    cell->hideLoading();
    EXPECT_FALSE(cell->activityIndicatorView()->isAnimating());
    EXPECT_TRUE(cell->dimmingView()->isHidden());

    cell->brieflyDisplayContentCopied();
    EXPECT_FALSE(cell->contentCopiedLabel()->isHidden());
    clock.advance(2);
    cell->brieflyDisplayContentCopied();
    // The clock now stands at 4.01 seconds. The first call's restore was due at 4, and the second
    // call at 2 did not push it back to 6.
    clock.advance(2.01);
    EXPECT_TRUE(cell->contentCopiedLabel()->isHidden()) << "the first call's restore ends it";
    EXPECT_FALSE(cell->textContentBackground()->isHidden());

    cell->setup({"", ContentItemTypeViewModel::visualContent(std::nullopt)});
    EXPECT_EQ(cell->nameLabel()->text(), "");
    EXPECT_EQ(cell->imageView()->imageURL, "") << "no picture to load";
    EXPECT_EQ(contentCopiedText(RovadaCore::Language::brazil), "Conteúdo copiado.\nCole na mensagem.");
    EXPECT_EQ(contentCopiedText(RovadaCore::Language::malaysia), "Content copied.\nPaste in message");
}

TEST(ContentItemCollectionViewCell, AChangeOfAppearanceRecoloursTheCellsInPlace) {
    auto picture = ContentItemCollectionViewCell::make("cell");
    auto text = ContentItemTextCollectionViewCell::make("textCell");
    // Both cells are viewed through their common base, while the shared pointers above keep owning
    // them.
    for (sdk::CollectionViewCell* cell : {static_cast<sdk::CollectionViewCell*>(picture.get()),
                                          static_cast<sdk::CollectionViewCell*>(text.get())}) {
        EXPECT_EQ(cell->backgroundColor()->hexString(), "#FFFFFF");
        // The old traits must be copied before the override, since the handler expects the state
        // from before the change.
        const auto previous = cell->traitCollection();
        cell->overrideUserInterfaceStyle = sdk::UserInterfaceStyle::dark;
        cell->traitCollectionDidChange(previous);
        EXPECT_EQ(cell->backgroundColor()->hexString(), "#707376");
        EXPECT_EQ(cell->layer()->cornerRadius, CornerRadius::small);
    }
    EXPECT_TRUE(picture->clipsToBounds());
    EXPECT_FALSE(text->clipsToBounds());
}

TEST(ContentItemCollectionViewCell, ReuseDropsThePictureStillLoading) {
    auto cell = ContentItemCollectionViewCell::make("cell");
    cell->setup({"Foto", ContentItemTypeViewModel::visualContent("http://127.0.0.1:9/never.png")});
    EXPECT_EQ(cell->imageView()->imageURL, "http://127.0.0.1:9/never.png");
    // Clearing the address separates a reused cell from the picture that its former item asked
    // for.
    cell->prepareForReuse();
    EXPECT_EQ(cell->imageView()->imageURL, "");
    // The condition is true from the start, so this does not wait for a picture to arrive.
    sdk::test::runMainQueueUntil([] { return true; });
    EXPECT_FALSE(cell->imageView()->image());
}

}  // namespace
}  // namespace RovadaKeyboard::keyboard_grid_layout_test
