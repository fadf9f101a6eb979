// ChangePasswordTest.cpp — the password change driven through its screen against the local back
// end: the live check of the form, a wrong current password, a change that the next sign-in
// honours (with nothing of the new password kept), a gateway answering false, the styled
// recommendations alert, the save button's look and the screen's keyboard and bar handling.
#include <gtest/gtest.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>
#include <sdk/system/Keyboard.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>

#include "AuthTestSupport.h"
#include "platform/authentication/password/ZVChangePassword.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/testing/PagedShadowProbe.h"

namespace Zadovov::test::change_password_test {
namespace {

TEST(PasswordPolicy, WholeTextOfAllowedCharactersWithEachKind) {
    // Every refused row departs from the accepted "Abcdef1!" in one way: seven characters, no
    // symbol, no capital, no small letter, an accented letter, a space inside, and # in place of a
    // symbol the recommendations list. The last row has 24 characters with each kind three times,
    // so neither that length nor repetition is a reason to refuse.
    const std::pair<const char*, bool> cases[] = {
        {"Abcdef1!", true},  {"Abcde1!", false},   {"Abcdefg1", false}, {"abcdef1!", false},
        {"ABCDEF1!", false}, {"Abcdéf1!", false},  {"Abc def1!", false}, {"Abcdef1#", false},
        {"Abcdef1!Abcdef1!Abcdef1!", true},
    };
    // The text goes into the failure message because all rows share this one line, and the line
    // number alone would not tell which row failed.
    for (const auto& [text, ok] : cases) EXPECT_EQ(meetsPasswordPolicy(text), ok) << text;
}

// A gateway whose call succeeds while its answer is false. A test passes it to open() to see how
// the form treats a refused change that comes without any transport error. It answers before
// changePassword returns and sends nothing, so a null client is enough and the account keeps its
// password.
class AnsweringFalse final : public GraphQLPasswordClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void changePassword(const ZVUpdatePasswordRequest&, std::function<void(Result<bool>)> completion) override {
        // The Result is a success and carries no error; a caller that looked only at success or
        // failure would take this for a changed password.
        completion(Result<bool>::success(false));
    }
};

// The service is ready after SetUp, but the screen and its window are null until open() runs. A
// test that needs a session calls signIn() first, then open(), then drives the fields through
// type() and fill().
class ChangePasswordTest : public AuthTest {
protected:
    void SetUp() override {
        // The base goes first: client() only hands out a member of the base, and the service built
        // below needs it filled.
        AuthTest::SetUp();
        storeCountry("MEXICO");
        ZVService::Dependencies d;
        d.client = client();
        d.router = std::make_shared<ZVRouter>();
        service = ZVService::make(std::move(d));
    }
    // Signs in through the service without any screen and returns once either callback has come.
    // With expectSuccess false a refusal is the wanted result. The ASSERT inside leaves only this
    // helper when it fails; the calling test carries on.
    void signIn(const std::string& password, bool expectSuccess = true) {
        ZVModelTokenRequest request;
        request.username = kDemoCode;
        request.password = password;
        bool done = false, ok = false;
        service->signIn(
            request,
            [&](std::optional<ZVUser> user) {
                // What the configuration of the signed-in user keeps: her record, profile and structure.
                storeCurrentUser(user);
                // No configuration runs after the sign-in in this fixture, so its results are
                // stored by hand. With the token alone the later isUserLogged() checks would not
                // see a session.
                storeSessionConfiguration();
                // Both callbacks raise done, but ok rises only here. A refusal therefore ends the
                // wait at once and is told apart afterwards by ok still being false.
                done = ok = true;
            },
            [&](std::optional<ZVNetworkError>) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(ok, expectSuccess);
    }
    // Without an argument the view model receives a null client and the change goes to the local
    // back end; a test that wants another answer hands in its own client. Each call replaces the
    // screen and the window of the one before.
    void open(std::shared_ptr<GraphQLPasswordClientProtocol> client = nullptr) {
        screen = std::make_shared<ZVChangePasswordViewController>(
            std::make_shared<ZVChangePasswordViewModel>(service, std::move(client)));
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // Asking for the view makes sure it is loaded, since the tests reach for the screen's
        // fields and buttons straight after open().
        screen->view();
    }
    // Replaces the field's content instead of adding to it, because the typing starts from an
    // emptied field. An empty text leaves the field empty, which the live-check test uses to break
    // the pair.
    void type(const std::shared_ptr<sdk::TextField>& field, const std::string& text) {
        field->setText("");
        ASSERT_TRUE(sdk::finder::type(field, text));
    }
    // The current password is typed last. That is the order in which the live-check test sees the
    // save button come on with the final field, once the new pair is already accepted.
    void fill(const std::string& current, const std::string& chosen, const std::string& confirmation) {
        type(screen->newPasswordTextField, chosen);
        type(screen->checkNewPasswordTextField, confirmation);
        type(screen->currentPasswordTextField, current);
    }
    // Reads the interaction flag and not the dimmed look; the button's alpha is compared
    // separately where it matters.
    bool saveEnabled() const { return screen->saveButton->isUserInteractionEnabled; }
    // A hidden label counts as no error even if it still holds a text, so the tests compare what
    // she can see.
    std::string shownError(const std::shared_ptr<sdk::Label>& label) const { return label->isHidden() ? "" : label->text(); }
    // Whether a view animation of `duration` seconds (with all of `options`) was started.
    static bool animated(double duration, unsigned options = 0) {
        // Every bit of the wanted options must be set in the record, and other bits may be set
        // too; with options 0 the duration alone decides. The log is shared by all views and keeps
        // growing, so a test clears it just before the step it wants to observe.
        for (const auto& record : sdk::View::animationLog())
            if (record.duration == duration && (record.options & options) == options) return true;
        return false;
    }

    std::shared_ptr<ZVService> service;
    std::shared_ptr<ZVChangePasswordViewController> screen;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(ChangePasswordTest, EachFieldIsATitledBoxWithAGreyBorderAndItsShowHideButton) {
    open();
    window->layoutIfNeeded();
    // One picture, taken after the layout, serves all three boxes. Frames are in points and the
    // picture in pixels, hence the scale in each lookup below.
    const auto picture = sdk::ScreenRenderer::render(*window);
    // Starts at the window's top edge and then holds the bottom of the box before, so boxes may
    // touch but not overlap.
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
        // Half a point in from the left is the middle of the one-point border, and 8 points in is
        // past it. With x = 24 and a scale of 2, the columns read are 49 and 64. Grey and white
        // have equal channels, so red alone is enough.
        EXPECT_LT(edge.r, 200);
        const auto inside = sdk::test::pixelAt(picture, static_cast<int>((frame.x() + 8) * picture.scale),
                                               static_cast<int>(frame.midY() * picture.scale));
        EXPECT_GT(inside.r, 240);
    }
    // An error makes its box grow to hold the message line, and shrink back without it.
    type(screen->newPasswordTextField, "Nueva2025!");
    // Both texts meet the policy on their own, ending in ! and ?, so the mismatch is the only
    // possible cause of the error and of the taller field.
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
    // Work the tap queued on the main queue has to run before the presented alert can be looked
    // up.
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
    // The positions come from searches in the same message, so comparing them checks the order of
    // the parts as well as their presence.
    EXPECT_LT(first, symbols);
    EXPECT_LT(symbols, second);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front()->title(), "Entendido");
    EXPECT_EQ(alert->actions().front()->style(), sdk::AlertAction::Style::defaultStyle);
    ASSERT_TRUE(alert->tapAction("Entendido"));
    EXPECT_FALSE(screen->presentedViewController());
}

// The recommendations' title in bold 18 points; the policy's section in grey and the advice's in
// amber, each a bold title over its detail; the action drawn in amber.
TEST_F(ChangePasswordTest, TheRecommendationsAreStyledAndTheirActionIsAmber) {
    open();
    ASSERT_TRUE(sdk::finder::tap(screen->recommendationButton));
    sdk::test::drainMainQueue();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->attributedTitle());
    EXPECT_EQ(alert->attributedTitle()->string(), "Recomendaciones");
    EXPECT_EQ(alert->attributedTitle()->attributes(0).font, sdk::Font::boldSystemFont(18));
    EXPECT_EQ(alert->attributedTitle()->attributes(0).foregroundColor, sdk::Color::black());
    ASSERT_TRUE(alert->attributedMessage());
    const auto& message = *alert->attributedMessage();
    // The alert holds its message twice, plain and styled. They must not drift apart, since the
    // other recommendations test reads the plain one.
    EXPECT_EQ(message.string(), alert->message);
    const auto grey = colorFromHex("#333333"), amber = colorFromHex("#F5A828");
    // The parts in the order they stand in the message. Their texts are looked up by key, so a
    // change of wording moves the offsets below without an edit here.
    const struct {
        const char* key;
        sdk::Font font;
        sdk::Color color;
    } sections[] = {{"change_password.recommendations_section1_title", sdk::Font::boldSystemFont(14), grey},
                    {"change_password.recommendations_section1_detail", sdk::Font::systemFont(14), grey},
                    {"change_password.recommendations_section2_title", sdk::Font::boldSystemFont(14), amber},
                    {"change_password.recommendations_section2_detail", sdk::Font::systemFont(14), amber}};
    std::size_t at = 0;
    std::string joined;
    for (const auto& section : sections) {
        SCOPED_TRACE(section.key);
        const sdk::AttributedString part(authText(section.key));
        // An empty part would make the last-character offset below fall before the part's own
        // start, and with at still 0 it would wrap round.
        ASSERT_GT(part.length(), 0u);
        // Probes the first and last character of each part. A part of length 5 starting at 10 is
        // read at 10 and 14, and the next begins at 15, so a style that runs over a boundary is
        // caught on either side.
        for (std::size_t offset : {at, at + part.length() - 1}) {
            EXPECT_EQ(message.attributes(offset).font, section.font);
            EXPECT_EQ(message.attributes(offset).foregroundColor, section.color);
        }
        at += part.length();
        joined += part.string();
    }
    // The four parts make up the whole message: nothing stands between or after them, so any line
    // breaks belong to the texts themselves.
    EXPECT_EQ(message.string(), joined);
    EXPECT_EQ(alert->view()->tintColor(), amber);

    // Drawn: the alert's box stands in the middle; its action row at its foot is amber, with no
    // system blue, and the box holds grey and amber text.
    window->layoutIfNeeded();
    const auto picture = sdk::ScreenRenderer::render(*window);
    const double scale = picture.scale;
    const int centre = static_cast<int>(window->bounds().width() / 2 * scale);
    // Climbs the middle column from the picture's last row to the first pixel with red of 230 or
    // more, which is taken as the alert's lower edge against the darker surroundings.
    int bottom = picture.pixelHeight - 1;
    while (bottom > 0 && sdk::test::pixelAt(picture, centre, bottom).r < 230) --bottom;
    // Goes on climbing 100 points right of the centre for as long as the pixels stay light, and
    // stops at the first darker one. The height check after it rejects a light strip that is not
    // the box.
    int top = bottom;
    while (top > 0 && sdk::test::pixelAt(picture, centre + static_cast<int>(100 * scale), top).r >= 200) --top;
    ASSERT_GT(bottom - top, static_cast<int>(150 * scale)) << "no alert box found";
    // Counts pixels in a band 260 points wide whose three channels each lie within 24 of the
    // wanted colour. For the amber #F5A828, which is 245, 168, 40, a green of 145 to 191 and a
    // blue of 17 to 63 pass, so slightly blended letter edges count too.
    auto count = [&](int fromY, int toY, const sdk::Color& color) {
        int n = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = centre - static_cast<int>(130 * scale); x < centre + static_cast<int>(130 * scale); ++x) {
                const auto p = sdk::test::pixelAt(picture, x, y);
                n += std::abs(p.r - color.red * 255) < 24 && std::abs(p.g - color.green * 255) < 24 &&
                     std::abs(p.b - color.blue * 255) < 24;
            }
        return n;
    };
    // The lowest 44 points of the box are taken as its action row and the rest as title and
    // message. Small minimum counts are enough to show that text was drawn; for the system blue
    // the count must be exactly zero.
    const int actionTop = bottom - static_cast<int>(44 * scale);
    EXPECT_GT(count(actionTop, bottom, amber), 10);
    EXPECT_EQ(count(actionTop, bottom, sdk::Color::systemBlue()), 0);
    EXPECT_GT(count(top, actionTop, amber), 50);
    EXPECT_GT(count(top, actionTop, grey), 50);
}

TEST_F(ChangePasswordTest, TheFormIsCheckedWhileSheTypes) {
    open();
    EXPECT_FALSE(saveEnabled());
    // Cleared so that the animations found below come from the typing and not from the screen's
    // opening.
    sdk::View::clearAnimationLog();
    type(screen->newPasswordTextField, "Nueva2025!");
    type(screen->checkNewPasswordTextField, "Nueva2025?");
    EXPECT_EQ(shownError(screen->checkNewPasswordError), "Las contraseñas no coinciden.");
    // The message fades in, and the screen lays out again for the taller field.
    EXPECT_TRUE(animated(0.25, sdk::transitionCrossDissolve));
    EXPECT_TRUE(animated(0.3));
    EXPECT_FALSE(saveEnabled());
    type(screen->checkNewPasswordTextField, "");
    EXPECT_NE(shownError(screen->checkNewPasswordError), "");  // kept until the pair is complete again
    type(screen->checkNewPasswordTextField, "Nueva2025!");
    EXPECT_EQ(shownError(screen->checkNewPasswordError), "");
    EXPECT_FALSE(saveEnabled());  // no current password yet
    sdk::View::clearAnimationLog();
    // A single character is enough: the current password only has to be present and is not held to
    // the policy of the new one.
    type(screen->currentPasswordTextField, "x");
    EXPECT_TRUE(saveEnabled());
    EXPECT_DOUBLE_EQ(screen->saveButton->alpha(), 1.0);
    EXPECT_TRUE(animated(0.4));
    // This pair matches, so the message it brings is about the policy and no longer about a
    // mismatch.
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
    // The answer comes from the back end, so the test waits for the message under the current
    // password, the field that was wrong. What she typed as the new password stays for another
    // try.
    ASSERT_TRUE(waitFor([&] { return !shownError(screen->currentPasswordError).empty(); }));
    EXPECT_EQ(screen->newPasswordTextField->text(), "Nueva2025!");
    EXPECT_TRUE(service->isUserLogged());
    // Signing in again with the old password proves that the back end kept it, which the screen
    // alone could not show.
    signIn(kDemoPassword);
}

TEST_F(ChangePasswordTest, TheNewPasswordIsSetAndRememberedInTheSecureStoreOnly) {
    signIn(kDemoPassword);
    open();
    fill(kDemoPassword, "Nueva2025!", "Nueva2025!");
    ASSERT_TRUE(sdk::finder::tap(screen->saveButton));
    std::shared_ptr<sdk::AlertController> alert;
    // The cast gives null while nothing, or something other than an alert, is presented, so the
    // wait ends only with the alert itself, kept for the checks below.
    ASSERT_TRUE(waitFor([&] {
        alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        return alert != nullptr;
    }));
    EXPECT_EQ(alert->title(), "Zodod");
    EXPECT_EQ(alert->message, authText("change_password.success"));
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions().front()->title(), "Ok");
    for (const auto& field : {screen->currentPasswordField, screen->newPasswordField, screen->checkNewPasswordField}) {
        EXPECT_EQ(field->textField->text(), "");
        EXPECT_TRUE(field->textField->isSecureTextEntry);
    }
    EXPECT_FALSE(saveEnabled());
    EXPECT_DOUBLE_EQ(screen->saveButton->alpha(), 0.5);
    EXPECT_EQ(screen->saveButton->currentTitle(), authText("change_password.save"));
    EXPECT_TRUE(service->isUserLogged());
    // The remembered password follows the change, in the secure store only.
    EXPECT_EQ(stored("password"), "Nueva2025!");
    EXPECT_FALSE(sdk::UserDefaults::standard().object("password"));
    ASSERT_TRUE(alert->tapAction("Ok"));
    EXPECT_FALSE(screen->presentedViewController());
    // Checked both ways: the old password is now refused and the new one accepted, so the back end
    // replaced it and did not merely add another.
    signIn(kDemoPassword, false);
    signIn("Nueva2025!");
}

TEST_F(ChangePasswordTest, AGatewayAnsweringFalseIsAFailure) {
    signIn(kDemoPassword);
    open(std::make_shared<AnsweringFalse>());
    fill(kDemoPassword, "Nueva2025!", "Nueva2025!");
    ASSERT_TRUE(sdk::finder::tap(screen->saveButton));
    ASSERT_TRUE(waitFor([&] { return !shownError(screen->checkNewPasswordError).empty(); }));
    EXPECT_EQ(shownError(screen->checkNewPasswordError), authText("change_password.backend_error"));
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(screen->newPasswordTextField->text(), "Nueva2025!");
    EXPECT_EQ(screen->saveButton->currentTitle(), authText("change_password.save"));
    EXPECT_FALSE(screen->saveButton->loader->isAnimating());
    // The remembered password may follow only a change that took place; otherwise the stored one
    // would no longer match the account.
    EXPECT_EQ(stored("password"), kDemoPassword);
}

// The save button is the brand's amber button under the recommendations, dimmed until the form
// is ready; the form's views stand one under the other across the screen.
TEST_F(ChangePasswordTest, TheSaveButtonIsTheBrandsButtonUnderTheRecommendations) {
    // Cleared before open() because the 0.4 second dimming happens while the screen opens;
    // clearing afterwards would remove the very record looked for below.
    sdk::View::clearAnimationLog();
    open();
    window->layoutIfNeeded();
    const auto& save = screen->saveButton;
    EXPECT_EQ(save->typeButton, TypeButton::zodod);
    EXPECT_EQ(save->backgroundColor(), colorFromHex("#f4ab34"));
    EXPECT_FALSE(save->interactionButton());
    EXPECT_FALSE(save->isUserInteractionEnabled);
    EXPECT_DOUBLE_EQ(save->alpha(), 0.5);
    EXPECT_TRUE(animated(0.4));
    EXPECT_EQ(save->currentTitle(), "Guardar");
    // Converts each view's bounds to the window, since frames of views in different containers
    // cannot be compared directly.
    const auto in = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), window); };
    const auto confirmation = in(screen->checkNewPasswordField);
    const auto recommendations = in(screen->recommendationButton);
    const auto button = in(save);
    EXPECT_GE(recommendations.y(), confirmation.maxY());
    EXPECT_GE(button.y(), recommendations.maxY());
    EXPECT_DOUBLE_EQ(button.height(), 48);
    EXPECT_DOUBLE_EQ(button.x(), 24);
    EXPECT_DOUBLE_EQ(button.maxX(), window->bounds().width() - 24);
    EXPECT_LE(button.maxY(), window->bounds().height());
    // A tap on the dimmed button reaches only the screen under it: nothing is saved.
    sdk::finder::tap(save);
    EXPECT_FALSE(save->loader->isAnimating());
    EXPECT_EQ(save->currentTitle(), "Guardar");
}

TEST_F(ChangePasswordTest, ATapOnTheScreenPutsTheKeysAway) {
    open();
    ASSERT_TRUE(screen->newPasswordTextField->becomeFirstResponder());
    ASSERT_TRUE(sdk::finder::tap(screen->view()));
    EXPECT_FALSE(screen->newPasswordTextField->isFirstResponder());
    // Typing and the buttons still answer under the recogniser.
    type(screen->newPasswordTextField, "Nueva2025!");
    EXPECT_EQ(screen->newPasswordTextField->text(), "Nueva2025!");
}

// Before it appears (shown in a window, the appearance passing down from its containers), the
// screen shows the navigation bar's shadow, unless it is one of several pages of a paged container.
TEST_F(ChangePasswordTest, TheNavigationBarShowsItsShadowUnlessTheScreenIsOneOfSeveralPages) {
    for (const auto& c : kPagedShadowCases) {
        SCOPED_TRACE(c.name);
        screen = std::make_shared<ZVChangePasswordViewController>(std::make_shared<ZVChangePasswordViewModel>(service));
        auto pager = std::make_shared<ProbePager>();
        std::shared_ptr<sdk::ViewController> top = screen;
        // A case with a page count puts the screen inside a pager, which then becomes the
        // navigation's root. Without one the screen itself is the root.
        if (c.pages) {
            pager->pages = *c.pages;
            pager->addChild(screen);
            pager->view()->addSubview(screen->view());
            screen->didMoveToParent(pager);
            top = pager;
        }
        auto navigation = std::make_shared<sdk::NavigationController>(top);
        // The bar starts the other way round.
        setNavigationBarShadow(*navigation, !c.shadow);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        // The bar began with the opposite setting, so a screen that left it alone would fail here
        // whichever way the case goes.
        EXPECT_EQ(navigation->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
        window->setRootViewController(nullptr);
    }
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
        // The profile is set before open(), so the screen and its keyboard manager are built for
        // the phone of this case.
        sdk::Screen::main().setProfile(c.device);
        open();
        window->setFrame({0, 0, c.device.size.width, c.device.size.height});
        window->layoutIfNeeded();
        ASSERT_NE(screen->keyboardManager, nullptr);
        // The confirmation is the lowest of the three fields, the likeliest to be covered by the
        // keys.
        ASSERT_TRUE(screen->checkNewPasswordTextField->becomeFirstResponder());
        sdk::Keyboard::shared().show(sdk::Keyboard::defaultHeight);
        const auto keys = sdk::Keyboard::shared().frame();
        const auto field = screen->checkNewPasswordTextField->convert(screen->checkNewPasswordTextField->bounds(), window);
        // The managed phone gets exactly the keyboard's height as bottom inset and the larger one
        // gets none. On the managed phone the field's lower edge must also end at or above the top
        // of the keys.
        EXPECT_EQ(screen->scrollView->contentInset.bottom, c.managed ? keys.height() : 0);
        if (c.managed) {
            EXPECT_LE(field.maxY(), keys.minY());
        }
        sdk::Keyboard::shared().hide();
        EXPECT_EQ(screen->scrollView->contentInset, sdk::EdgeInsets{});
        window->setRootViewController(nullptr);
    }
    // The profile belongs to the shared main screen, so it is put back for the tests that follow
    // in this process.
    sdk::Screen::main().setProfile(sdk::Screen::standardPhone());
}

}  // namespace Zadovov::test::change_password_test
