// RememberCheckBoxTest.cpp — the sign-in screens' remember switch drawn as a check box: its
// bordered box in the middle of the button, and the check mark only while it is selected.
#include <gtest/gtest.h>

#include <memory>

#include <sdk/testing/Pixels.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/View.h>

#include "platform/authentication/login/RememberCheckBox.h"

namespace Zadovov::test::remember_check_box_test {
namespace {

using sdk::test::Pixel;
constexpr auto& at = sdk::test::pixelAt;

bool isWhite(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }

// Whether any pixel of the box differs from white.
bool hasInk(const sdk::Image& image, const sdk::Rect& box) {
    for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y)
        for (int x = static_cast<int>(box.x()); x < static_cast<int>(box.maxX()); ++x)
            if (!isWhite(at(image, x, y))) return true;
    return false;
}

TEST(RememberCheckBox, IsABorderedBoxInTheMiddleOfTheButtonWithACheckMarkWhileSelected) {
    auto box = RememberCheckBox::make();
    box->setFrame({{24, 370}, {32, 32}});
    EXPECT_EQ(box->box()->frame(), (sdk::Rect{5, 5, 22, 22}));
    EXPECT_GT(box->box()->borderWidth, 0);
    ASSERT_TRUE(box->box()->borderColor);
    // Moved and resized with its button.
    box->setFrame({{0, 0}, {44, 20}});
    EXPECT_EQ(box->box()->frame(), (sdk::Rect{12, 0, 20, 20}));

    struct Case {
        const char* name;
        bool selected, enabled, highlighted;
        bool ticked;
    };
    const Case cases[] = {
        {"off", false, true, false, false},
        {"on", true, true, false, true},
        {"on while pressed", true, true, true, true},
        {"on while the screen waits", true, false, false, true},
        {"off while the screen waits", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->setSelected(c.selected);
        box->setEnabled(c.enabled);
        box->setHighlighted(c.highlighted);
        const auto image = box->image(box->state());
        EXPECT_EQ(image.has_value(), c.ticked);
        if (image) {
            EXPECT_EQ(image->assetName, RememberCheckBox::checkMarkSymbol);
        }
    }
}

TEST(RememberCheckBox, ItsPictureShowsTheBoxAndTheMarkOnlyWhenOn) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 80, 60});
    root->setBackgroundColor(sdk::Color::white(1));
    auto box = RememberCheckBox::make();
    box->setFrame({{24, 14}, {32, 32}});
    root->addSubview(box);
    const auto off = sdk::ScreenRenderer::render(*root);
    // The border of the box: its left edge is drawn, the inside and the outside are not.
    EXPECT_TRUE(hasInk(off, sdk::Rect{28, 28, 3, 4}));
    EXPECT_FALSE(hasInk(off, sdk::Rect{32, 22, 16, 16})) << "an empty box";
    EXPECT_FALSE(hasInk(off, sdk::Rect{0, 0, 20, 60}));
    box->setSelected(true);
    const auto on = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(hasInk(on, sdk::Rect{32, 22, 16, 16})) << "the check mark";
    EXPECT_TRUE(hasInk(on, sdk::Rect{28, 28, 3, 4}));
}

}  // namespace
}  // namespace Zadovov::test::remember_check_box_test
