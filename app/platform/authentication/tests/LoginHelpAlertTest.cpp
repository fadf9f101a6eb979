// LoginHelpAlertTest.cpp — the sign-in screen's help dialog, shown through its alert type.
#include <gtest/gtest.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/login/LoginViewController.h"

namespace Zadovov::test::login_help_alert_test {
namespace {

// Keeps what it was asked to show.
class RecordingAlert final : public AlertableType {
public:
    struct Shown {
        std::string title, message;
        std::vector<AlertAction> actions;
        const sdk::ViewController* on = nullptr;
    };
    void show(const std::string& title, const std::string& message, const std::vector<AlertAction>& actions,
              sdk::ViewController& on) const override {
        shown.push_back({title, message, actions, &on});
    }
    mutable std::vector<Shown> shown;
};

class LoginHelpAlertTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        auto login = showLoginWindow();
        window = login.window;
        router = login.router;
        coordinator = std::make_shared<LoginCoordinator>(std::make_shared<ZVLoginSettingsZodod>(),
                                                         sdk::NotificationCenter::defaultCenter(), router,
                                                         [w = window] { return w; });
        coordinator->start();
        sdk::test::drainMainQueue();
        auto table = sdk::finder::findByIdentifier(top()->view(), "countryTable");
        ASSERT_TRUE(table);
        ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(table, "Chile")));
        ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(top()->view(), "readyButton")));
        sdk::test::drainMainQueue();
        screen = std::dynamic_pointer_cast<LoginViewController>(top());
        ASSERT_TRUE(screen);
    }
    void TearDown() override {
        screen.reset();
        coordinator.reset();
        router->windowProvider = nullptr;
        AuthTest::TearDown();
    }
    std::shared_ptr<sdk::ViewController> top() { return coordinator->navigationController()->topViewController(); }

    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<LoginCoordinator> coordinator;
    std::shared_ptr<LoginViewController> screen;
};

TEST_F(LoginHelpAlertTest, TheCoordinatorGivesTheScreenTheAlertTypeItsHelpIsShownThrough) {
    EXPECT_TRUE(std::dynamic_pointer_cast<const Alert>(screen->alert));
    auto recording = std::make_shared<RecordingAlert>();
    screen->alert = recording;
    ASSERT_TRUE(sdk::finder::tap(screen->buttonHelp));
    ASSERT_EQ(recording->shown.size(), 1u);
    const auto& shown = recording->shown[0];
    EXPECT_EQ(shown.title, authText("hint_help"));
    EXPECT_EQ(shown.message, "");
    EXPECT_EQ(shown.on, screen.get());
    ASSERT_EQ(shown.actions.size(), 2u);
    EXPECT_EQ(shown.actions[0].title, authText("hint_forgot_password"));
    EXPECT_EQ(shown.actions[0].style, sdk::AlertAction::Style::defaultStyle);
    EXPECT_TRUE(shown.actions[0].handler);
    EXPECT_EQ(shown.actions[1].title, authText("cancel"));
    EXPECT_EQ(shown.actions[1].style, sdk::AlertAction::Style::cancel);
    EXPECT_FALSE(shown.actions[1].handler);
    EXPECT_EQ(coordinator->navigationController()->presentedViewController(), nullptr) << "only the alert type presents";
}

TEST_F(LoginHelpAlertTest, TheGivenAlertTypePresentsTheDialogOnTheScreen) {
    ASSERT_TRUE(sdk::finder::tap(screen->buttonHelp));
    auto dialog = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), authText("hint_help"));
    EXPECT_EQ(dialog->preferredStyle(), sdk::AlertController::Style::alert);
    ASSERT_EQ(dialog->actions().size(), 2u);
    EXPECT_EQ(dialog->actions()[1]->style(), sdk::AlertAction::Style::cancel);
}

}  // namespace
}  // namespace Zadovov::test::login_help_alert_test
