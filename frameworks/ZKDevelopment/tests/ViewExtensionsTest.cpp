// ViewExtensionsTest.cpp — embedding a child screen, anchoring, borders, clearing and spacing.
#include <gtest/gtest.h>

#include <ZKDevelopment/ViewExtensions.h>

#include "BenefitsCells.h"

namespace ZKDevelopment::view_extensions_test {
namespace {

// Checks the view helpers by building small view trees in memory and reading back constraints,
// frames, subview order and pixels. Child logs each parent change and adds " (placed)" when its
// view already has a superview, which makes the order of embedding visible. constantOf finds the
// constant of a constraint, so insets can be checked with their sign. The later tests compare the
// image catalogue with the bundled pictures, follow the loading overlay, which changes only when
// the main queue is drained, and sample gradient images.
struct Child final : sdk::ViewController {
    std::vector<std::string> notices;
    void willMoveToParent(const std::shared_ptr<sdk::ViewController>& p) override {
        notices.push_back(std::string("will") + (view()->superview() ? " (placed)" : ""));
        sdk::ViewController::willMoveToParent(p);
    }
    void didMoveToParent(const std::shared_ptr<sdk::ViewController>& p) override {
        notices.push_back(std::string("did") + (view()->superview() ? " (placed)" : ""));
        sdk::ViewController::didMoveToParent(p);
    }
};

// Searches the constraints of root first and then those of its direct subviews, no deeper. The
// first match wins, and item must be the first item of the constraint. The result is -999 when
// nothing matches, a value that no expectation here uses.
double constantOf(sdk::View& root, const sdk::View& item, sdk::LayoutAttribute a) {
    for (const auto& c : root.constraints()) {
        if (c->firstItem().get() == static_cast<const sdk::LayoutItem*>(&item) && c->firstAttribute() == a) return c->constant;
    }
    for (const auto& s : root.subviews()) {
        for (const auto& c : s->constraints()) {
            if (c->firstItem().get() == static_cast<const sdk::LayoutItem*>(&item) && c->firstAttribute() == a) {
                return c->constant;
            }
        }
    }
    return -999;
}

TEST(ViewExtensions, AChildIsToldBeforeItsViewIsPlacedAndPinnedWithTheInsets) {
    auto parent = std::make_shared<sdk::ViewController>();
    auto child = std::make_shared<Child>();
    auto container = std::make_shared<sdk::View>();
    parent->view()->addSubview(container);
    // The insets are in the order top, left, bottom, right.
    loadChildViewController(parent, child, container, sdk::EdgeInsets{8, 16, 8, 16}, false);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->view()->superview(), container);
    EXPECT_FALSE(child->view()->translatesAutoresizingMaskIntoConstraints);
    ASSERT_FALSE(child->notices.empty());
    // A plain "will" proves that the first notice came while the view had no superview.
    EXPECT_EQ(child->notices.front(), "will");
    // The whole string is compared, so "did (placed)" would not count: exactly one such notice
    // must come while the view is still unplaced.
    EXPECT_EQ(std::count(child->notices.begin(), child->notices.end(), "did"), 1);
    EXPECT_EQ(constantOf(*container, *child->view(), sdk::LayoutAttribute::top), 8);
    EXPECT_EQ(constantOf(*container, *child->view(), sdk::LayoutAttribute::leading), 16);
    // Bottom and trailing insets move the edge inwards, so their constants are negative: an inset
    // of 8 becomes -8.
    EXPECT_EQ(constantOf(*container, *child->view(), sdk::LayoutAttribute::bottom), -8);
    EXPECT_EQ(constantOf(*container, *child->view(), sdk::LayoutAttribute::trailing), -16);
}

TEST(ViewExtensions, AnchorsBordersClearingAndSpacing) {
    auto root = std::make_shared<sdk::View>();
    auto v = std::make_shared<sdk::View>();
    root->addSubview(v);
    // Only the bottom anchor is given, so only one constraint is made. The padding of 10 becomes
    // -10, which lifts the view above the bottom edge.
    auto cs = anchor(*v, {.bottom = root->bottomAnchor(), .paddingBottom = 10});
    ASSERT_EQ(cs.size(), 1u);  // no width or height for 0
    EXPECT_EQ(cs[0]->constant, -10);
    EXPECT_EQ(anchorToSuperview(*v, root, 4, 2).size(), 4u);

    // Edges combine as bit flags. The result holds one view per edge that is set, with top before
    // right.
    auto borders = addBorders(*root, static_cast<unsigned>(BorderEdge::top) | static_cast<unsigned>(BorderEdge::right),
                              sdk::Color::black(), 4, 1);
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders[0]->accessibilityIdentifier, "border.top");
    EXPECT_EQ(borders[1]->accessibilityIdentifier, "border.right");

    // The constraints of the direct subviews go as well as those of root, including what anchoring
    // and the borders added above.
    clearConstraints(*root);
    EXPECT_TRUE(root->constraints().empty());
    for (const auto& s : root->subviews()) EXPECT_TRUE(s->constraints().empty());

    sdk::Label label;
    label.setText("abc");
    addCharacterSpacing(label, 2);
    // The spacing covers all characters but the last: in "abc" index 1 has it and index 2 does
    // not, so no gap trails the text.
    EXPECT_EQ(label.attributedText()->attributes(1).kern, 2);
    EXPECT_FALSE(label.attributedText()->attributes(2).kern);
    sdk::Label empty;
    // An empty text has no character to space, and the label is left without an attributed text.
    addCharacterSpacing(empty, 2);
    EXPECT_FALSE(empty.attributedText());
}

TEST(ViewExtensions, PlacingByFrameOrConstraintsInFrontOrBehind) {
    auto container = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 200});
    auto other = std::make_shared<sdk::View>();
    container->addSubview(other);
    auto framed = std::make_shared<sdk::View>();
    addInto(framed, container, sdk::EdgeInsets{10, 20, 30, 40}, ViewPositioning::back, LayoutMode::frame, false);
    // The frame is the container's bounds less the insets: x 20, y 10, width 300 - 20 - 40 = 240,
    // height 200 - 10 - 30 = 160.
    EXPECT_EQ(framed->frame(), (sdk::Rect{20, 10, 240, 160}));
    // The back position puts the view ahead of `other`, which was added earlier; front puts it
    // last, so it is drawn on top.
    EXPECT_EQ(container->subviews().front(), framed);
    auto pinned = std::make_shared<sdk::View>();
    addInto(pinned, container, sdk::EdgeInsets{1, 2, 3, 4}, ViewPositioning::front, LayoutMode::constraints, false);
    EXPECT_EQ(container->subviews().back(), pinned);
    EXPECT_FALSE(pinned->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(constantOf(*container, *pinned, sdk::LayoutAttribute::top), 1);
    EXPECT_EQ(constantOf(*container, *pinned, sdk::LayoutAttribute::leading), 2);
}

}  // namespace
}  // namespace ZKDevelopment::view_extensions_test
#include <algorithm>

#include <sdk/testing/Pixels.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/ImageData.h>

#include "Assets.h"
#include "GrowthViews.h"

namespace ZKDevelopment::view_extensions_test {
namespace {

TEST(AssetCatalogue, EveryBadgeAndNamedImageIsInTheCatalogue) {
    const auto& names = catalogueImageNames();
    auto has = [&](std::string_view n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    for (auto level : {ConsultantLevel::seed, ConsultantLevel::brass, ConsultantLevel::silver, ConsultantLevel::gold,
                       ConsultantLevel::platinum, ConsultantLevel::saphire, ConsultantLevel::diamond}) {
        // Adds the icon name to a failure message, since the expectation alone would not tell
        // which level failed.
        SCOPED_TRACE(std::string(consultantLevel::getLevelIcon(level)));
        EXPECT_TRUE(has(consultantLevel::getLevelIcon(level)));
    }
    EXPECT_EQ(Asset::sad.image().assetName, "sad");
    EXPECT_EQ(Asset::sad.name, Asset::sad.name);
    // The count is exact, so adding a picture to the catalogue or removing one means changing this
    // number too.
    EXPECT_EQ(names.size(), 23u);
    // Every name of the catalogue is a picture the framework ships.
    for (auto name : names) EXPECT_TRUE(sdk::image::bundledSize(std::string(name))) << name;
    // A real size is checked for one picture, because the loop above only shows that each name has
    // some size.
    EXPECT_EQ(sdk::image::bundledSize("outlined-navigation-arrowctrlcompacttop"), (sdk::Size{24, 24}));
}

// A name the catalogue lacks gives an empty picture: the application goes on.
TEST(AssetCatalogue, ANameTheCatalogueLacksGivesAnEmptyPicture) {
    EXPECT_TRUE(ImageAsset{"no-such-picture"}.image().isEmpty());
    EXPECT_EQ(ImageAsset{"icon-ouro"}.image().assetName, "icon-ouro");
}

// The overlay changes only once the main queue runs, in call order: a fresh overlay each show,
// over the later view of two, its grey indicator at the view's centre; a stop takes it down.
TEST(LoadingOverlay, ShowsAndStopsOnTheMainQueueWithAFreshOverlayEachTime) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 375, 667});
    auto first = std::make_shared<sdk::View>(sdk::Rect{0, 0, 375, 300});
    auto second = std::make_shared<sdk::View>(sdk::Rect{0, 300, 375, 367});
    root->addSubview(first);
    root->addSubview(second);

    // A stop without an overlay has to be harmless, both when it is called and when the queue runs
    // it.
    Loading::stopLoading();  // nothing shown: no effect
    sdk::test::drainMainQueue();
    EXPECT_FALSE(Loading::overlay());

    Loading::showLoading(first);
    EXPECT_FALSE(Loading::overlay());  // not before the main queue runs
    sdk::test::drainMainQueue();
    // Kept so that the next show can be compared with it and proved to have made a new overlay.
    const auto shown = Loading::overlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->superview(), first);
    // The overlay lies inside the view, so it takes the view's bounds, which start at 0, 0.
    EXPECT_EQ(shown->frame(), first->bounds());
    ASSERT_EQ(shown->subviews().size(), 1u);
    auto indicator = std::dynamic_pointer_cast<sdk::ActivityIndicatorView>(shown->subviews()[0]);
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->isAnimating());
    EXPECT_EQ(indicator->style, sdk::ActivityIndicatorView::Style::medium);
    EXPECT_EQ(indicator->center(), first->center());

    // Two shows in a row: one overlay, a new one, over the second view.
    Loading::showLoading(first);
    Loading::showLoading(second);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(Loading::overlay());
    EXPECT_NE(Loading::overlay(), shown);
    EXPECT_EQ(Loading::overlay()->superview(), second);
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_EQ(Loading::overlay()->subviews()[0]->center(), second->center());

    // A show followed at once by a stop leaves nothing.
    Loading::showLoading(first);
    Loading::stopLoading();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(Loading::overlay());
    EXPECT_TRUE(first->subviews().empty());
    // The overlay from the previous show lay over this view. It is gone too, because a new show
    // removes the one before it.
    EXPECT_EQ(second->subviews().size(), 0u);
}

// A gradient image without stops runs from the first colour at the left edge to the second at
// the right; an empty rectangle gives none.
TEST(ViewExtensions, AGradientImageRunsLeftToRightBetweenItsColours) {
    auto image = gradientImage({0, 0, 100, 4}, {sdk::Color{1, 0, 0, 1}, sdk::Color{0, 0, 1, 1}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (sdk::Size{100, 4}));
    const auto pixel = sdk::test::pixelAt;
    // Close to pure red with almost no blue; the small margin allows for the blend that has
    // already begun within the first pixel.
    EXPECT_GE(pixel(*image, 0, 2).r, 250);
    EXPECT_LE(pixel(*image, 0, 2).b, 5);
    // The centre of pixel 50 lies at 0.505 of the width, so red is about 126 and blue about 129.
    // Rows 0 and 3 are both sampled to show that the colour does not change with height.
    EXPECT_NEAR(pixel(*image, 50, 0).r, 127, 3);
    EXPECT_NEAR(pixel(*image, 50, 3).b, 128, 3);
    EXPECT_GE(pixel(*image, 99, 1).b, 250);
    // Stops at 0.8 and 1: the first colour up to four fifths of the way.
    auto late = gradientImage({0, 0, 100, 4}, {sdk::Color{1, 0, 0, 1}, sdk::Color{0, 0, 1, 1}}, std::vector<double>{0.8, 1.0});
    ASSERT_TRUE(late);
    // The centre of pixel 79 lies at 0.795, before the stop at 0.8, so it is still the pure first
    // colour.
    EXPECT_EQ(pixel(*late, 79, 0).r, 255);
    // The centre of pixel 89 lies at 0.895. That is (0.895 - 0.8) / 0.2 = 0.475 of the way between
    // the stops, and 0.475 * 255 is about 121.
    EXPECT_NEAR(pixel(*late, 89, 0).b, 121, 3);
    // One side of zero is enough to get no image, even with a height of 8.
    EXPECT_FALSE(gradientImage({0, 0, 0, 8}, {sdk::Color{1, 0, 0, 1}, sdk::Color{0, 0, 1, 1}}));
}

}  // namespace
}  // namespace ZKDevelopment::view_extensions_test
