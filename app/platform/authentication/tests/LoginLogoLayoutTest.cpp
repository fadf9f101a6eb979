// LoginLogoLayoutTest.cpp — the shared logo layout of the sign-in screens on its own: the
// constraints it installs, one move per keyboard, and moves that outlive the screen's view.
#include <gtest/gtest.h>

#include <sdk/ui/View.h>

#include "platform/authentication/login/LoginLogoLayout.h"

namespace Zadovov::test::login_logo_layout_test {
namespace {

struct Constants {
    double inset, width, height, top, bottom;
    bool operator==(const Constants&) const = default;
};
Constants constantsOf(const LoginLogoLayout& layout) {
    return {layout.bottomConstraint->constant, layout.imageWidthConstraint->constant,
            layout.imageHeightConstraint->constant, layout.imageTopConstraint->constant,
            layout.imageBottomConstraint->constant};
}

constexpr LoginLogoLayout::Metrics kResting{100, 80, 70, 20};
constexpr LoginLogoLayout::Metrics kWithKeyboard{50, 40, 30, 8};

TEST(LoginLogoLayout, MovesOncePerKeyboardAndBackWithTheKeyboardsDuration) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{{0, 0}, {400, 800}});
    auto logo = std::make_shared<sdk::View>();
    auto form = std::make_shared<sdk::View>();
    root->addSubview(logo);
    root->addSubview(form);
    LoginLogoLayout layout(kResting, kWithKeyboard, 12);
    // Before it is installed a move has nothing to change.
    layout.keyboardWillHide(0.1, root);
    layout.install(*root, *logo, *root, *form, *form);
    for (const auto& c : {layout.bottomConstraint, layout.imageWidthConstraint, layout.imageHeightConstraint,
                          layout.imageTopConstraint, layout.imageBottomConstraint}) {
        EXPECT_TRUE(c->isActive());
    }
    EXPECT_EQ(constantsOf(layout), (Constants{0, 100, 80, 70, 20}));
    EXPECT_EQ(layout.logoFrame(400), (sdk::Rect{{150, 70}, {100, 80}}));
    EXPECT_EQ(layout.formTop(), 70 + 80 + 20);

    sdk::View::clearAnimationLog();
    layout.keyboardWillShow(300, 0.25, root);
    EXPECT_TRUE(layout.isKeyboardOnScreen());
    EXPECT_EQ(constantsOf(layout), (Constants{312, 50, 40, 30, 8}));
    EXPECT_EQ(layout.formTop(), 30 + 40 + 8);
    layout.keyboardWillShow(350, 0.25, root);  // a taller keyboard while one is shown
    EXPECT_EQ(constantsOf(layout).inset, 312);
    ASSERT_EQ(sdk::View::animationLog().size(), 1u);
    EXPECT_DOUBLE_EQ(sdk::View::animationLog().back().duration, 0.25);

    layout.keyboardWillHide(0.1, root);
    EXPECT_FALSE(layout.isKeyboardOnScreen());
    EXPECT_EQ(constantsOf(layout), (Constants{0, 100, 80, 70, 20}));
    ASSERT_EQ(sdk::View::animationLog().size(), 2u);
    EXPECT_DOUBLE_EQ(sdk::View::animationLog().back().duration, 0.1);

    // The view may be gone when the keyboard moves: the constants still follow it.
    std::weak_ptr<sdk::View> gone;
    {
        auto transient = std::make_shared<sdk::View>();
        gone = transient;
    }
    layout.keyboardWillShow(200, 0.2, gone);
    EXPECT_EQ(constantsOf(layout).inset, 212);
}

}  // namespace
}  // namespace Zadovov::test::login_logo_layout_test
