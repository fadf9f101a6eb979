// BordersTest.cpp — border frames and constraints, the accessory toolbar, nib loading.
#include <gtest/gtest.h>

#include <sdk/ui/Label.h>

#include <VizDS/VizDS.h>

#include "platform/uikit/Borders.h"
#include "ViewTestSupport.h"

namespace Zadovov::borders_test {
namespace {

using sdk::LayoutAttribute;

// Pins down, as exact numbers, where borders and panel contents land, and which items a toolbar
// gets. Borders are tested in both layout modes: frame mode is read from frame(), constraints mode
// through test::constantOf, which is asked for an attribute and, where needed, the other item. The
// last test registers a factory under a nib name, so loadView needs no nib file.
TEST(Borders, FrameModeAndRoundedEnds) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 44});
    // The insets shorten the line at both ends: 320 - 16 - 16 = 288 wide. It lies inside the lower
    // edge, at y = 44 - 2 = 42.
    auto bottom = addBottomBorder(*view, {2, sdk::Color::redColor(), false}, LayoutMode::frame, 16, 16);
    EXPECT_EQ(bottom->frame(), (sdk::Rect{16, 42, 288, 2}));
    EXPECT_EQ(bottom->position, BorderPosition::bottom);
    auto top = addTopBorder(*view, {4, sdk::Color::redColor(), true}, LayoutMode::frame);
    // Rounded ends take half the thickness as radius, here 4 / 2, and need clipping to show.
    EXPECT_EQ(top->layer()->cornerRadius, 2);
    EXPECT_TRUE(top->clipsToBounds());
    // On a vertical border the insets apply to top and bottom: height 44 - 4 - 6 = 34, and x = 320
    // - 1 = 319.
    auto right = addRightBorder(*view, {1, sdk::Color::redColor(), false}, LayoutMode::frame, 4, 6);
    EXPECT_EQ(right->frame(), (sdk::Rect{319, 4, 1, 34}));
}

TEST(Borders, ConstraintsModeUsesAbsoluteEdges) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto left = addLeftBorder(*view, {3, sdk::Color::blueColor(), false}, LayoutMode::constraints, 5, 7);
    EXPECT_FALSE(left->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(test::constantOf(left, LayoutAttribute::width), 3);
    // The constraint uses left and not leading, so the border stays on the left in right-to-left
    // layouts too.
    EXPECT_EQ(test::constantOf(left, LayoutAttribute::left, test::item(view)), 0);
    EXPECT_EQ(test::constantOf(left, LayoutAttribute::top, test::item(view)), 5);
    // This constraint is written from the view's side, its bottom being the border's bottom plus
    // 7, which keeps the constant positive.
    EXPECT_EQ(test::constantOf(view, LayoutAttribute::bottom, test::item(left)), 7);
}

TEST(Borders, SeveralAtOnceAndRemovingOnlyOwnOnes) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 40});
    addBorders(*view, {BorderPosition::top, BorderPosition::bottom}, {1, sdk::Color::black(), false}, LayoutMode::frame);
    ASSERT_EQ(view->subviews().size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<BorderView>(view->subviews()[0])->position, BorderPosition::top);
    EXPECT_EQ(view->subviews()[1]->frame(), (sdk::Rect{0, 39, 100, 1}));
    auto other = std::make_shared<sdk::View>(sdk::Rect{0, 0, 10, 10});
    // The border belongs to another view, so the call must change nothing.
    removeBorder(*other, std::static_pointer_cast<BorderView>(view->subviews()[0]));
    EXPECT_EQ(view->subviews().size(), 2u);
    removeBorder(*view, std::static_pointer_cast<BorderView>(view->subviews()[0]));
    EXPECT_EQ(view->subviews().size(), 1u);
}

TEST(PWXUIToolbarBuilder, CancelSpacesOptionalTitleAndDone) {
    PWXUIToolbarBuilder plain;
    // Without a title there are four items; a title adds a fifth in the middle, at index 2.
    EXPECT_EQ(plain.build()->items().size(), 4u);
    EXPECT_EQ(plain.toolBar->items().back()->title, "OK");
    int done = 0;
    PWXUIToolbarBuilder titled;
    titled.title = "Ciclos";
    titled.doneAction = [&] { ++done; };
    auto bar = titled.build();
    ASSERT_EQ(bar->items().size(), 5u);
    EXPECT_EQ(bar->items()[0]->systemItem, sdk::BarButtonItem::SystemItem::cancel);
    EXPECT_EQ(bar->items()[2]->title, "Ciclos");
    EXPECT_TRUE(bar->tapItem("OK"));
    EXPECT_EQ(done, 1);
}

TEST(ExpansionPanelSurface, AFlatPanelOfTheGivenWidthWithItsContentPinnedInside) {
    auto panel = std::make_shared<VizDS::ExpansionPanel>();
    // The panel starts with a title, a radius and a border that setupSurface has to undo, so the
    // checks fail if it leaves one of them in place.
    panel->setTitle("Campañas");
    panel->layer()->cornerRadius = 8;
    panel->layer()->borderWidth = 1;
    panel->layer()->borderColor = sdk::Color::redColor();
    auto content = std::make_shared<sdk::View>();
    setupSurface(*panel, content, sdk::Color::whiteColor(), 304);
    EXPECT_EQ(panel->title(), "");
    EXPECT_EQ(panel->titleColor(), VizDS::VizColors::onSurface());
    EXPECT_EQ(panel->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(panel->layer()->cornerRadius, 0);
    EXPECT_EQ(panel->layer()->borderWidth, 0);
    EXPECT_FALSE(panel->layer()->borderColor.has_value());
    EXPECT_EQ(panel->layer()->shadowOpacity, VizDS::VizElevation::apply(0).opacity);
    EXPECT_EQ(content->superview(), panel);
    EXPECT_FALSE(content->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(test::constantOf(panel, LayoutAttribute::width), 304);
    EXPECT_EQ(test::constantOf(content, LayoutAttribute::top, test::item(panel)), VizDS::VizSpacing::small);
    EXPECT_EQ(test::constantOf(content, LayoutAttribute::leading, test::item(panel)), 0);
    // The constant is negative because the content's trailing edge lies 10 inside the panel's,
    // which leaves it 304 - 10 = 294 wide.
    EXPECT_EQ(test::constantOf(content, LayoutAttribute::trailing, test::item(panel)), -10);
    EXPECT_EQ(test::constantOf(content, LayoutAttribute::height), VizDS::VizSizes::standard);
}

enum class Nibs { headerNib };
// Gives loadView the nib name for the enum value; it must match the name registered in the test.
std::string_view rawValue(Nibs) { return "BordersTestHeader"; }

TEST(LoadView, TheFirstObjectOfTheNamedFileWhenOfTheWantedType) {
    sdk::Nib::registerFactory("BordersTestHeader", [] { return std::make_shared<sdk::Label>(); });
    EXPECT_NE(loadView<sdk::Label>(Nibs::headerNib), nullptr);
    // The same nib yields a label, so asking for another type gives null and not a wrongly cast
    // view.
    EXPECT_EQ(loadView<BorderView>(Nibs::headerNib), nullptr);
}

}  // namespace
}  // namespace Zadovov::borders_test
