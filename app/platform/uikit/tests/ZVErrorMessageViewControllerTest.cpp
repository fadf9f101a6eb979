// ZVErrorMessageViewControllerTest.cpp — the generic error screen: its scene in "Common", and its
// panel (icon, the page-could-not-open text, no try-again button) over the screen below the bar.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "UIKitTestSupport.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVUIKitScenes.h"

namespace Zadovov::zv_error_message_view_controller_test {
namespace {

class ZVErrorMessageViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override { test::storeCountry("ARGENTINA"); }
    void TearDown() override {
        sdk::Storyboard::unregisterStoryboard("Common");
        sdk::UserDefaults::standard().removeObject("country");
    }
};

TEST_F(ZVErrorMessageViewControllerTest, TheUIKitRegistersItInCommonUnderItsClassName) {
    EXPECT_FALSE(sdk::Storyboard::hasScene("Common", "ZVErrorMessageViewController"));
    auto unregistered = ZVErrorMessageViewController::make();  // still a screen of its own
    ASSERT_NE(unregistered, nullptr);
    registerUIKitScenes();
    EXPECT_TRUE(sdk::Storyboard::hasScene("Common", "ZVErrorMessageViewController"));
    auto scene = sdk::Storyboard("Common").instantiateViewController("ZVErrorMessageViewController");
    EXPECT_NE(std::dynamic_pointer_cast<ZVErrorMessageViewController>(scene), nullptr);
    EXPECT_NE(ZVErrorMessageViewController::make(), unregistered);
}

TEST_F(ZVErrorMessageViewControllerTest, ShowsTheIconAndTheMessageBelowTheBarWithNothingToTryAgain) {
    registerUIKitScenes();
    sdk::test::ScopedManualClock clock;
    auto root = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto screen = ZVErrorMessageViewController::make();
    screen->setTitle("Documentos");
    navigation->pushViewController(screen, false);
    clock.advance(1);
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();

    ASSERT_EQ(navigation->topViewController(), screen);
    auto view = screen->view();
    EXPECT_EQ(view->accessibilityIdentifier, "errorMessage.screen");
    EXPECT_EQ(view->backgroundColor(), colorFromHex("#F8F8F8"));
    auto panel = screen->errorView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->superview(), view);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->accessibilityIdentifier, "errorMessage.error");

    // The panel covers the screen from under the navigation bar to the bottom of the safe area.
    const auto frame = panel->frame();
    EXPECT_DOUBLE_EQ(frame.y(), view->safeAreaInsets().top);
    EXPECT_GT(frame.y(), 0);
    EXPECT_DOUBLE_EQ(frame.x(), 0);
    EXPECT_DOUBLE_EQ(frame.width(), 390);
    EXPECT_DOUBLE_EQ(frame.maxY(), view->bounds().height() - view->safeAreaInsets().bottom);

    // The icon: centred, 32 points under the panel's top, three tenths of its width, square.
    const auto icon = panel->errorImageView->frame();
    EXPECT_EQ(panel->errorImageView->image()->assetName, "ic-error-geral");
    EXPECT_DOUBLE_EQ(icon.y(), 32);
    EXPECT_DOUBLE_EQ(icon.width(), 390 * 0.3);
    EXPECT_DOUBLE_EQ(icon.height(), icon.width());
    EXPECT_NEAR(icon.midX(), 195, 0.5);  // laid out on the screen's pixels

    // The message: 32 points under the icon, 48 from each edge, the country's text.
    const auto message = panel->errorLabel->frame();
    EXPECT_DOUBLE_EQ(message.y(), icon.maxY() + 32);
    EXPECT_DOUBLE_EQ(message.x(), 48);
    EXPECT_DOUBLE_EQ(message.maxX(), 390 - 48);
    EXPECT_GT(message.height(), 0);
    EXPECT_EQ(panel->errorLabel->text(), "No pudimos abrir esta página. Inténtalo de nuevo más tarde.");
    EXPECT_EQ(panel->errorLabel->text(), localized(ZVErrorMessageViewController::kMessageKey));
    EXPECT_NE(sdk::finder::findByText(window, "No pudimos abrir esta página. Inténtalo de nuevo más tarde."), nullptr);

    // No title line and no try-again button: there is nothing the screen could load again.
    EXPECT_EQ(panel->errorTitleLabel->superview(), nullptr);
    EXPECT_TRUE(panel->tryAgainButton->isHidden());
    EXPECT_EQ(sdk::finder::findByText(window, localized("error.button_try_again")), nullptr);
    EXPECT_EQ(screen->title(), "Documentos");
}

}  // namespace
}  // namespace Zadovov::zv_error_message_view_controller_test
