// ChangePasswordTest.cpp — the password change driven through its screen against the local back
// end: the live check of the form, a wrong current password, a change that the next sign-in
// honours, and a gateway answering false.
#include <gtest/gtest.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>
#include <sdk/system/Keyboard.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>

#include "AuthTestSupport.h"
#include "platform/authentication/password/ZVChangePassword.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov::test::change_password_test {
namespace {

TEST(PasswordPolicy, WholeTextOfAllowedCharactersWithEachKind) {
    const std::pair<const char*, bool> cases[] = {
        {"Abcdef1!", true},  {"Abcde1!", false},   {"Abcdefg1", false}, {"abcdef1!", false},
        {"ABCDEF1!", false}, {"Abcdéf1!", false},  {"Abc def1!", false}, {"Abcdef1#", false},
        {"Abcdef1!Abcdef1!Abcdef1!", true},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(meetsPasswordPolicy(text), ok) << text;
}

class AnsweringFalse final : public GraphQLPasswordClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void changePassword(const ZVUpdatePasswordRequest&, std::function<void(Result<bool>)> completion) override {
        completion(Result<bool>::success(false));
    }
};

class ChangePasswordTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        storeCountry("MEXICO");
        ZVService::Dependencies d;
        d.client = client();
        d.router = std::make_shared<ZVRouter>();
        service = ZVService::make(std::move(d));
    }
    void signIn(const std::string& password, bool expectSuccess = true) {
        ZVModelTokenRequest request;
        request.username = kDemoCode;
        request.password = password;
        bool done = false, ok = false;
        service->signIn(
            request,
            [&](std::optional<ZVUser> user) {
                storeCurrentUser(user);
                done = ok = true;
            },
            [&](std::optional<ZVNetworkError>) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(ok, expectSuccess);
    }
    void open(std::shared_ptr<GraphQLPasswordClientProtocol> client = nullptr) {
        screen = std::make_shared<ZVChangePasswordViewController>(
            std::make_shared<ZVChangePasswordViewModel>(service, std::move(client)));
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view();
    }
    void type(const std::shared_ptr<sdk::TextField>& field, const std::string& text) {
        field->setText("");
        ASSERT_TRUE(sdk::finder::type(field, text));
    }
    void fill(const std::string& current, const std::string& chosen, const std::string& confirmation) {
        type(screen->newPasswordTextField, chosen);
        type(screen->checkNewPasswordTextField, confirmation);
        type(screen->currentPasswordTextField, current);
    }
    bool saveEnabled() const { return screen->saveButton->isUserInteractionEnabled; }
    std::string shownError(const std::shared_ptr<sdk::Label>& label) const { return label->isHidden() ? "" : label->text(); }

    std::shared_ptr<ZVService> service;
    std::shared_ptr<ZVChangePasswordViewController> screen;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(ChangePasswordTest, EachFieldIsATitledBoxWithAGreyBorderAndItsShowHideButton) {
    open();
    window->layoutIfNeeded();
    const auto picture = sdk::ScreenRenderer::render(*window);
    double lastBottom = 0;
    for (const auto& field : {screen->currentPasswordField, screen->newPasswordField, screen->checkNewPasswordField}) {
        ASSERT_TRUE(field);
        SCOPED_TRACE(field->title());
        const auto box = field->textFieldContainerView;
        EXPECT_DOUBLE_EQ(box->layer()->borderWidth, 1);
        ASSERT_TRUE(box->layer()->borderColor);
        EXPECT_EQ(*box->layer()->borderColor, sdk::Color::systemGray());
        EXPECT_EQ(field->titleLabel->textColor, sdk::Color::systemGray());
        EXPECT_EQ(field->titleLabel->font, sdk::Font::boldSystemFont(15));
        EXPECT_FALSE(field->titleLabel->text().empty());
        EXPECT_TRUE(field->textField->isSecureTextEntry);
        EXPECT_EQ(field->observePassButton->superview(), box);
        // The boxes stand one under the other inside the screen.
        const auto frame = box->convert(box->bounds(), window);
        EXPECT_GT(frame.width(), 200);
        EXPECT_GE(frame.x(), 0);
        EXPECT_LE(frame.maxX(), window->bounds().width());
        EXPECT_GE(frame.y(), lastBottom);
        lastBottom = frame.maxY();
        // The border is drawn: the box's left edge is grey, its inside white.
        const auto edge = sdk::test::pixelAt(picture, static_cast<int>((frame.x() + 0.5) * picture.scale),
                                             static_cast<int>(frame.midY() * picture.scale));
        EXPECT_LT(edge.r, 200);
        const auto inside = sdk::test::pixelAt(picture, static_cast<int>((frame.x() + 8) * picture.scale),
                                               static_cast<int>(frame.midY() * picture.scale));
        EXPECT_GT(inside.r, 240);
    }
    // An error makes its box grow to hold the message line, and shrink back without it.
    type(screen->newPasswordTextField, "Nueva2025!");
    type(screen->checkNewPasswordTextField, "Nueva2025?");
    EXPECT_DOUBLE_EQ(screen->checkNewPasswordHeight->constant, screen->checkNewPasswordField->idealHeightWhenError);
    type(screen->checkNewPasswordTextField, "Nueva2025!");
    EXPECT_DOUBLE_EQ(screen->checkNewPasswordHeight->constant, screen->checkNewPasswordField->idealHeightWithoutError);
}

TEST_F(ChangePasswordTest, TheRecommendationsOpenInAnAlertThatOneActionCloses) {
    open();
    ASSERT_TRUE(screen->recommendationButton);
    EXPECT_EQ(screen->recommendationButton->currentTitle(), "Recomendaciones");
    ASSERT_TRUE(sdk::finder::tap(screen->recommendationButton));
    sdk::test::drainMainQueue();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Recomendaciones");
    // Both sections, titles before their details, in order.
    const auto first = alert->message.find("Tu nueva contraseña debe tener");
    // The symbols stay together on one line (joined by no-break spaces).
    const auto symbols = alert->message.find("$\u00A0@\u00A0!\u00A0%\u00A0*\u00A0?\u00A0&");
    const auto second = alert->message.find("Para cuidar tu cuenta");
    ASSERT_NE(first, std::string::npos) << alert->message;
    ASSERT_NE(symbols, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, symbols);
    EXPECT_LT(symbols, second);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front()->title(), "Entendido");
}

TEST_F(ChangePasswordTest, TheFormIsCheckedWhileSheTypes) {
    open();
    EXPECT_FALSE(saveEnabled());
    type(screen->newPasswordTextField, "Nueva2025!");
    type(screen->checkNewPasswordTextField, "Nueva2025?");
    EXPECT_EQ(shownError(screen->checkNewPasswordError), "Las contraseñas no coinciden.");
    EXPECT_FALSE(saveEnabled());
    type(screen->checkNewPasswordTextField, "");
    EXPECT_NE(shownError(screen->checkNewPasswordError), "");  // kept until the pair is complete again
    type(screen->checkNewPasswordTextField, "Nueva2025!");
    EXPECT_EQ(shownError(screen->checkNewPasswordError), "");
    EXPECT_FALSE(saveEnabled());  // no current password yet
    type(screen->currentPasswordTextField, "x");
    EXPECT_TRUE(saveEnabled());
    type(screen->newPasswordTextField, "short");
    type(screen->checkNewPasswordTextField, "short");
    EXPECT_NE(shownError(screen->checkNewPasswordError), "");
    EXPECT_FALSE(saveEnabled());
}

TEST_F(ChangePasswordTest, AWrongCurrentPasswordChangesNothing) {
    signIn(kDemoPassword);
    open();
    fill("Wrong2024!", "Nueva2025!", "Nueva2025!");
    ASSERT_TRUE(sdk::finder::tap(screen->saveButton));
    ASSERT_TRUE(waitFor([&] { return !shownError(screen->currentPasswordError).empty(); }));
    EXPECT_EQ(screen->newPasswordTextField->text(), "Nueva2025!");
    EXPECT_TRUE(service->isUserLogged());
    signIn(kDemoPassword);
}

TEST_F(ChangePasswordTest, TheNewPasswordIsSetAndRememberedInTheSecureStoreOnly) {
    signIn(kDemoPassword);
    open();
    fill(kDemoPassword, "Nueva2025!", "Nueva2025!");
    ASSERT_TRUE(sdk::finder::tap(screen->saveButton));
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()) != nullptr; }));
    EXPECT_EQ(screen->currentPasswordTextField->text(), "");
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(service->isUserLogged());
    EXPECT_EQ(stored("password"), "Nueva2025!");
    EXPECT_FALSE(sdk::UserDefaults::standard().object("password"));
    signIn(kDemoPassword, false);
    signIn("Nueva2025!");
}

TEST_F(ChangePasswordTest, AGatewayAnsweringFalseIsAFailure) {
    signIn(kDemoPassword);
    open(std::make_shared<AnsweringFalse>());
    fill(kDemoPassword, "Nueva2025!", "Nueva2025!");
    ASSERT_TRUE(sdk::finder::tap(screen->saveButton));
    ASSERT_TRUE(waitFor([&] { return !shownError(screen->checkNewPasswordError).empty(); }));
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(stored("password"), kDemoPassword);
}

}  // namespace
// The screen keeps a keyboard manager over its form: on the smallest phones the keys' room goes
// under the form and the field being edited comes above them; on a larger phone nothing moves.
TEST_F(ChangePasswordTest, OnTheSmallestPhonesTheFieldBeingEditedComesAboveTheKeys) {
    struct Case {
        const char* name;
        sdk::Screen::DeviceProfile device;
        bool managed;
    } cases[] = {{"four inches", {"small phone", {320, 568}, 2, {20, 0, 0, 0}}, true},
                 {"compact", sdk::Screen::compactPhone(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::Screen::main().setProfile(c.device);
        open();
        window->setFrame({0, 0, c.device.size.width, c.device.size.height});
        window->layoutIfNeeded();
        ASSERT_NE(screen->keyboardManager, nullptr);
        ASSERT_TRUE(screen->checkNewPasswordTextField->becomeFirstResponder());
        sdk::Keyboard::shared().show(sdk::Keyboard::defaultHeight);
        const auto keys = sdk::Keyboard::shared().frame();
        const auto field = screen->checkNewPasswordTextField->convert(screen->checkNewPasswordTextField->bounds(), window);
        EXPECT_EQ(screen->scrollView->contentInset.bottom, c.managed ? keys.height() : 0);
        if (c.managed) {
            EXPECT_LE(field.maxY(), keys.minY());
        }
        sdk::Keyboard::shared().hide();
        EXPECT_EQ(screen->scrollView->contentInset, sdk::EdgeInsets{});
        window->setRootViewController(nullptr);
    }
    sdk::Screen::main().setProfile(sdk::Screen::standardPhone());
}

}  // namespace Zadovov::test::change_password_test
