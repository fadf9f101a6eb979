// SelectProfileTest.cpp — the classic profile selection driven through its picker and button.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include "platform/authentication/classic/ZVSelectProfile.h"

namespace Zadovov::test::select_profile_test {
namespace {

class SelectProfileTest : public AuthTest {
protected:
    void open(std::optional<std::vector<ZVProfileType>> profiles) {
        router = std::make_shared<ZVRouter>();
        router->currentState = ZVAppState::login;
        screen = std::make_shared<ZVSelectProfileViewController>();
        screen->profilesTypes = std::move(profiles);
        screen->router = router;
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view();
    }
    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<ZVSelectProfileViewController> screen;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(SelectProfileTest, TheChosenProfileIsStoredAndTheRouterGoesOn) {
    open(std::vector<ZVProfileType>{ZVProfileType::LIDER, ZVProfileType::GV});
    EXPECT_EQ(screen->textFieldProfiles->text(), "Lider");
    EXPECT_TRUE(screen->buttonNext->isEnabled());
    ASSERT_TRUE(screen->picker->userSelectRow(1, 0));
    EXPECT_EQ(screen->textFieldProfiles->text(), "Gv");
    ASSERT_TRUE(sdk::finder::tap(screen->buttonNext));
    sdk::test::drainMainQueue();
    EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), "GV");
    EXPECT_EQ(router->currentState, ZVAppState::home);
}

// The field stands in its container, with the picker as its input and the shared done toolbar
// above it, whose "Ok" closes the picker; the status bar is light.
TEST_F(SelectProfileTest, TheFieldInItsContainerOpensThePickerThatTheDoneToolbarCloses) {
    open(std::vector<ZVProfileType>{ZVProfileType::LIDER, ZVProfileType::GV});
    ASSERT_TRUE(screen->viewProfiles);
    EXPECT_EQ(screen->viewProfiles->superview(), screen->view());
    EXPECT_EQ(screen->textFieldProfiles->superview(), screen->viewProfiles);
    EXPECT_EQ(screen->textFieldProfiles->frame().size, screen->viewProfiles->bounds().size);
    EXPECT_EQ(screen->textFieldProfiles->inputView, screen->picker);
    EXPECT_EQ(screen->preferredStatusBarStyle(), sdk::StatusBarStyle::lightContent);
    auto toolbar = std::dynamic_pointer_cast<sdk::Toolbar>(screen->textFieldProfiles->inputAccessoryView);
    ASSERT_TRUE(toolbar);
    ASSERT_TRUE(sdk::finder::tap(screen->textFieldProfiles));
    EXPECT_TRUE(screen->textFieldProfiles->isFirstResponder());
    ASSERT_TRUE(screen->picker->userSelectRow(1, 0));
    EXPECT_EQ(screen->textFieldProfiles->text(), "Gv");
    EXPECT_TRUE(toolbar->tapItem("Ok"));
    EXPECT_FALSE(screen->textFieldProfiles->isFirstResponder());
}

TEST_F(SelectProfileTest, WithoutProfilesNothingCanBeChosen) {
    for (auto profiles : {std::optional<std::vector<ZVProfileType>>(), std::optional<std::vector<ZVProfileType>>(std::vector<ZVProfileType>{})}) {
        open(profiles);
        EXPECT_EQ(screen->picker->numberOfRows(0), 0);
        EXPECT_EQ(screen->textFieldProfiles->text(), "");
        EXPECT_FALSE(screen->buttonNext->isEnabled());
        screen->buttonNextPressed();
        EXPECT_FALSE(sdk::UserDefaults::standard().object("profile"));
        EXPECT_EQ(router->currentState, ZVAppState::login);
    }
}

}  // namespace
}  // namespace Zadovov::test::select_profile_test
