// LoginFlowTest.cpp — the login module driven through its screens like a user, against the
// local back end: country choice and sign-in by code and password, the refused password, the
// form's checks, and the browser sign-on with its callback.
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/login/LoginViewController.h"
#include <sdk/ui/TextMeasurement.h>
#include "platform/authentication/login/ZVGateUserConfigurator.h"
#include "platform/authentication/login/ZVGateUserLoading.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVAppCoordinator.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/ZVSessionActions.h"
#include <VizDS/VizDS.h>

namespace Zadovov::test::login_flow_test {
namespace {

using sdk::finder::findByIdentifier;
using sdk::finder::findByText;

// Runs the login coordinator in a real window and works its screens by identifier: the country
// list, the form, the browser sheet and the loading gate. Each test starts on the country screen;
// chooseCountry() leads to the form or, with the remote switches of startBrowserSignOn(), to the
// browser, whose answer the tests post as a notification. Results are read from the router's
// state, the stored session and user, and the logged analytics. Remote values, services and gates
// have to be in place before the step that reads them, and shared objects a test replaces are put
// back by small guards.
class LoginFlowTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        auto shown = showLoginWindow();
        window = shown.window;
        router = shown.router;
        coordinator = std::make_shared<LoginCoordinator>(std::make_shared<ZVLoginSettingsZodod>(),
                                                         sdk::NotificationCenter::defaultCenter(), router,
                                                         [w = window] { return w; });
        coordinator->start();
        sdk::test::drainMainQueue();
    }
    // The coordinator goes first and the router lets go of its window provider, so that neither
    // works on this test's window while the base fixture is torn down.
    void TearDown() override {
        coordinator.reset();
        router->windowProvider = nullptr;
        AuthTest::TearDown();
    }
    std::shared_ptr<sdk::View> root() { return window->rootViewController()->view(); }
    // Looks in the navigation's top screen only, so the country table is no longer found once the
    // form has been pushed; gives null when there is no such view.
    std::shared_ptr<sdk::View> find(const std::string& id) {
        auto top = coordinator->navigationController()->topViewController();
        return top ? findByIdentifier(top->view(), id) : nullptr;
    }
    // Peru's sign-on through the browser, up to the page the browser shows; the state that page
    // was given (empty when no browser came up).
    std::string startBrowserSignOn() {
        // Both values have to be set before the country is confirmed, since that is when the
        // browser road is chosen. Peru's switch is false here; the tests of the global sign-on
        // turn it on after the browser is up.
        setRemote("app_new_login_sso_in_bff", "true");
        setRemote("app_login_cognito", R"({"PE": false})");
        chooseCountry("Perú");
        auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(
            coordinator->navigationController()->presentedViewController());
        // The state in the page's address is what a callback has to bring back to be accepted, so
        // the tests keep it to build their own.
        return browser ? queryItem(browser->url(), "state") : std::string();
    }
    // Ticks the row and confirms it. What follows depends on the remote values: the form is pushed
    // or the browser comes up. A failed assertion ends the helper, not the test.
    void chooseCountry(const std::string& title) {
        auto table = std::dynamic_pointer_cast<sdk::TableView>(find("countryTable"));
        ASSERT_TRUE(table);
        ASSERT_TRUE(sdk::finder::tap(findByText(table, title)));
        ASSERT_TRUE(sdk::finder::tap(find("readyButton")));
        sdk::test::drainMainQueue();
    }
    void typeInto(const std::string& id, const std::string& text) {
        auto field = std::dynamic_pointer_cast<sdk::TextField>(find(id));
        ASSERT_TRUE(field);
        // Emptied first, so the field ends with exactly this text even when an earlier pass left
        // something in it.
        field->setText("");
        ASSERT_TRUE(sdk::finder::type(field, text));
    }
    std::string textOf(const std::string& id) {
        auto label = std::dynamic_pointer_cast<sdk::Label>(find(id));
        // A missing label reads differently from an empty one, so a check for "no message" cannot
        // pass because the label is not there.
        return label ? label->text() : "<none>";
    }
    bool isHome() const { return router->currentState == ZVAppState::home; }

    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<LoginCoordinator> coordinator;
};

TEST_F(LoginFlowTest, TheChosenCountryIsTickedAndOnlyIt) {
    ASSERT_TRUE(coordinator->selectCountryViewController());
    auto table = std::dynamic_pointer_cast<sdk::TableView>(find("countryTable"));
    ASSERT_TRUE(table);
    auto ticked = [&] {
        std::vector<std::string> rows;
        // Goes over the table's own subviews, so it sees the cells that are laid out at that
        // moment; the ticked ones give their title in order.
        for (const auto& view : table->subviews())
            if (auto cell = std::dynamic_pointer_cast<sdk::TableViewCell>(view);
                cell && cell->accessoryType == sdk::TableViewCell::AccessoryType::checkmark)
                rows.push_back(cell->textLabel()->text());
        return rows;
    };
    EXPECT_TRUE(ticked().empty());
    ASSERT_TRUE(sdk::finder::tap(findByText(table, "Chile")));
    EXPECT_EQ(ticked(), std::vector<std::string>{"Chile"});
    ASSERT_TRUE(sdk::finder::tap(findByText(table, "Argentina")));
    EXPECT_EQ(ticked(), std::vector<std::string>{"Argentina"});
}

TEST_F(LoginFlowTest, TheDemoConsultantChoosesHerCountryAndSignsIn) {
    ASSERT_TRUE(coordinator->selectCountryViewController());
    // The button is not usable until a row is ticked, which is why chooseCountry() taps the row
    // first.
    EXPECT_FALSE(std::dynamic_pointer_cast<JXButton>(find("readyButton"))->interactionButton());
    chooseCountry("Argentina");
    // The choice is written to three places: the current country, the previous one, and the
    // preferences shared with the app group.
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "ARGENTINA");
    EXPECT_EQ(sdk::UserDefaults::standard().string("previousCountry"), "ARGENTINA");
    EXPECT_EQ(appGroupPreferences()->string("selectedCountry"), "ARGENTINA");
    ASSERT_TRUE(find("codeTextField"));
    // The version at the bottom, in the design system's high-emphasis colour, 12 points.
    auto version = std::dynamic_pointer_cast<sdk::Label>(find("appVersionLabel"));
    ASSERT_TRUE(version);
    // rfind() with position 0 tests for a prefix, so the version number after the label is free to
    // change.
    EXPECT_EQ(version->text().rfind(authText("app_version") + " ", 0), 0u) << version->text();
    EXPECT_EQ(version->textColor, VizDS::VizColors::highEmphasis());
    EXPECT_EQ(version->font.pointSize, 12);

    // Her configuration registers her for pushes with her country's gateway code.
    struct Registration {
        std::optional<std::string> country;
        std::int64_t code = 0;
        std::optional<std::string> email;
    };
    // Swaps the push registration hook for one that records, and puts the old one back in the
    // destructor, which also runs when an assertion leaves the test early.
    struct Registrations {
        std::vector<Registration> made;
        CurrentUserConfigurator::PushRegistration saved = std::exchange(
            CurrentUserConfigurator::pushRegistration(),
            [this](const std::optional<std::string>& country, std::int64_t code, const std::optional<std::string>& email) {
                made.push_back({country, code, email});
            });
        ~Registrations() { CurrentUserConfigurator::pushRegistration() = std::move(saved); }
    } pushes;
    auto& registrations = pushes.made;
    // The sign-in's event goes to the analytics coordinator.
    struct Tracking final : ZVScreenTracking {
        void trackScreen(const std::string&) override {}
        void pushScreen(const std::string&) override {}
        void sendEvent(const std::string& category, const std::string& action, const std::string& label) override {
            events.push_back(category + "/" + action + "/" + label);
        }
        std::vector<std::string> events;
    };
    auto tracking = std::make_shared<Tracking>();
    ZVScreenTracking::setShared(tracking);
    // Declared after the tracking object and so destroyed before it: the shared pointer is cleared
    // while the object still exists.
    struct Uninstall {
        ~Uninstall() { ZVScreenTracking::setShared(nullptr); }
    } uninstall;
    typeInto("codeTextField", kDemoLogin);
    typeInto("passwordTextField", kDemoPassword);
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    ASSERT_TRUE(waitFor([&] { return isHome(); }));

    auto user = loadStoredUser();
    ASSERT_TRUE(user.has_value());
    // Exactly one registration: a second one during the same sign-in would fail here before its
    // values are looked at.
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].country, "54");
    EXPECT_EQ(registrations[0].code, 1001);
    EXPECT_EQ(registrations[0].email, user->mainEmail);
    EXPECT_EQ(user->code, 1001);
    EXPECT_EQ(user->name, "Ana Pérez");
    EXPECT_EQ(tracking->events, std::vector<std::string>{"User/Sign in/"});
    // Profile, structure code and user id are separate defaults beside the stored record, so each
    // is checked by itself, here and again after the reset below.
    EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), "ZK");
    EXPECT_EQ(sdk::UserDefaults::standard().integer("commercialStructureCode"), 12);
    EXPECT_EQ(sdk::UserDefaults::standard().integer("userIdLogged"), 1001);
    EXPECT_EQ(ZVAuthSessionStorage().boolean("saveInformation"), false);
    EXPECT_EQ(stored("password"), kDemoPassword);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(findByIdentifier(window->rootViewController()->view(), "homeScreen"));
    // All of it is on disk once the sign-in has ended, as a new process reads it.
    sdk::UserDefaults::resetStandardForTesting();
    // value_or() stands in a user with code 0, so a lost record fails the comparison instead of
    // reading an empty optional.
    EXPECT_EQ(loadStoredUser().value_or(ZVUser(0)).code, 1001);
    EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), "ZK");
    EXPECT_EQ(sdk::UserDefaults::standard().integer("commercialStructureCode"), 12);
    EXPECT_EQ(sdk::UserDefaults::standard().integer("userIdLogged"), 1001);
    // Asked for as an object, so that a stored false counts as present and differs from a key that
    // was never written.
    EXPECT_TRUE(sdk::UserDefaults::standard().object("saveInformation").has_value());
    // She signed in with her alias; the keyboard extension knows her by her numeric code.
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "1001");

    // What the two screens told the analytics on the way: their views, the chosen country, the
    // answer, and the signed-in consultant's properties.
    using Params = std::map<std::string, std::string>;
    EXPECT_EQ(loggedScreenViews(), (std::vector<ScreenView>{{"Choose Country", "SelectCountryViewController", ""},
                                                            {"Login", "LoginViewController", "AR"}}));
    EXPECT_EQ(loggedEvents("select_content"),
              (std::vector<Params>{{{"content_type", "screen"}, {"category", "choose_country"}, {"action", "click"},
                                    {"label", "Argentina"}}}));
    EXPECT_EQ(loggedEvents("login"), (std::vector<Params>{{{"content_type", "screen"}, {"category", "login"},
                                                           {"action", "view"}, {"label", "success"}}}));
    const auto properties = sdk::analytics::EventAnalytics::shared().userProperties();
    EXPECT_EQ(properties.at("directSalesId"), "1001");
    // The same 12 that was stored as the commercial structure code, here as text. The country goes
    // out as the two-letter code, although the defaults hold "ARGENTINA".
    EXPECT_EQ(properties.at("sectorId"), "12");
    EXPECT_EQ(properties.at("country"), "AR");
}

TEST_F(LoginFlowTest, ARefusedPasswordShowsItsMessageAndKeepsNothing) {
    chooseCountry("Argentina");
    typeInto("codeTextField", kDemoLogin);
    typeInto("passwordTextField", "wrong");
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    // The message is the sign that the refusal has arrived; until then the label is empty.
    ASSERT_TRUE(waitFor([&] { return !textOf("passwordErrorLabel").empty(); }));
    EXPECT_EQ(textOf("passwordErrorLabel"), authText("login_invalid_user"));
    EXPECT_NE(authText("login_invalid_user"), "login_invalid_user");
    // Enabled again, so that she can correct the password and send it once more.
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::Button>(find("buttonLogin"))->isEnabled());
    EXPECT_FALSE(isHome());
    EXPECT_EQ(stored("accessToken"), std::nullopt);
    EXPECT_FALSE(loadStoredUser().has_value());
    ASSERT_FALSE(loggedEvents("login").empty());
    EXPECT_EQ(loggedEvents("login").back().at("label"), "unsuccess");
    // The user's properties are set after a successful sign-in, so a refused one must not leave
    // her id with the analytics.
    EXPECT_FALSE(sdk::analytics::EventAnalytics::shared().userProperties().count("directSalesId"));
}

TEST_F(LoginFlowTest, TheFormChecksItsFieldsBeforeSending) {
    chooseCountry("Argentina");
    // In the two error columns "x" stands for "the missing-field message is expected" and "" for
    // no message; the test below looks at their first character, which is the terminating zero for
    // "".
    struct Case { const char* code; const char* password; const char* codeError; const char* passwordError; };
    const std::string missing = authText("login_missing_fields");
    // One message at a time: with both fields empty only the password is marked, with just the
    // password filled the code is marked, and with just the code filled the password is.
    for (const Case c : {Case{"", "", "", "x"}, Case{"", "secret", "x", ""}, Case{"demo", "", "", "x"}}) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.password);
        typeInto("codeTextField", c.code);
        typeInto("passwordTextField", c.password);
        ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
        sdk::test::drainMainQueue();
        EXPECT_EQ(textOf("codeErrorLabel"), *c.codeError ? missing : "");
        EXPECT_EQ(textOf("passwordErrorLabel"), *c.passwordError ? missing : "");
    }
    // No token after three taps on the button: the checks stopped the form before any sign-in went
    // out.
    EXPECT_EQ(stored("accessToken"), std::nullopt);
}

// An error that takes the error line's two lines is read whole: its field grows by the second
// line, and what follows moves down with it.
TEST_F(LoginFlowTest, AnErrorOnTwoLinesGetsTheRoomForBothAndTheFormMovesDown) {
    chooseCountry("Argentina");
    auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    // The frames are valid only after a layout pass, and these first values are the base for
    // everything measured below.
    screen->view()->layoutIfNeeded();
    const auto field = screen->passwordJXTextField;
    const double plainHeight = field->frame().height();
    const double rememberTop = screen->buttonSavePassword->frame().y();
    const std::string message = authText("login_conection_error.description");
    const auto& label = *field->messageErrorLabel;
    // Measures the message at the field's width less 16 points, with at most two lines, to learn
    // the height the label needs.
    const double lines = sdk::TextMeasurement::measure(message, label.font, field->frame().width() - 16, 2).height;
    const double oneLine = sdk::TextMeasurement::measure("A", label.font).height;
    // Guards the test itself: if the message fitted on one line there would be no growth to check.
    ASSERT_GT(lines, oneLine) << "the message takes two lines";
    field->error = message;
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    // The expected growth is the second line alone. If one line took 15 points and two took 30,
    // the field would have to be at least 15 points higher and the button below it at least 15
    // lower.
    EXPECT_GE(field->frame().height(), plainHeight + lines - oneLine);
    EXPECT_GE(screen->buttonSavePassword->frame().y(), rememberTop + lines - oneLine);
    EXPECT_GE(screen->buttonSavePassword->frame().y(), field->frame().maxY());
    // Cleared, the form goes back.
    field->error = std::string();
    // Asks for a new pass explicitly, so the frames read next are those of the cleared error. They
    // are compared exactly, as nothing of the growth may remain.
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(field->frame().height(), plainHeight);
    EXPECT_EQ(screen->buttonSavePassword->frame().y(), rememberTop);
}

TEST_F(LoginFlowTest, TheLogoAndTheFormMakeRoomForTheKeyboardOnce) {
    chooseCountry("Argentina");
    auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    // In this order: the space under the form, the logo's width and height, then the gap above and
    // the gap below the logo.
    auto layout = [&] {
        return std::vector<double>{screen->logoLayout.bottomConstraint->constant, screen->logoLayout.imageWidthConstraint->constant,
                                   screen->logoLayout.imageHeightConstraint->constant, screen->logoLayout.imageTopConstraint->constant,
                                   screen->logoLayout.imageBottomConstraint->constant};
    };
    const std::vector<double> without{0, 120, 90, 80, 31};
    EXPECT_EQ(layout(), without);
    // The form starts where the logo ends: 80 above it, 90 of logo and 31 below give 201.
    EXPECT_EQ(screen->codeJXTextField->frame().origin.y, 80 + 90 + 31);

    ASSERT_TRUE(screen->codeField->becomeFirstResponder());  // the digit pad comes up
    EXPECT_TRUE(screen->isKeyboardOnScreen());
    // The bottom makes room for the digit pad plus 10 points while the logo halves from 120 by 90
    // to 60 by 45. The form now starts at 60 + 45 + 10 = 115, which is 86 points higher than
    // before.
    EXPECT_EQ(layout(), (std::vector<double>{sdk::Keyboard::numberPadHeight + 10, 60, 45, 60, 10}));
    EXPECT_EQ(screen->imgLogo->frame().size, (sdk::Size{60, 45}));
    EXPECT_EQ(screen->codeJXTextField->frame().origin.y, 60 + 45 + 10);
    EXPECT_TRUE(screen->textFieldShouldReturn(*screen->codeField));  // the taller keyboard changes nothing
    // Return moves on to the password with its taller keyboard, yet the bottom stays at the digit
    // pad's height plus 10: the room is made once, when the keyboard first comes up, and not for
    // each field.
    EXPECT_EQ(layout()[0], sdk::Keyboard::numberPadHeight + 10);
    // Return on the last field closes the keyboard, and all five values go back to those it
    // started with.
    EXPECT_TRUE(screen->textFieldShouldReturn(*screen->passwordField));
    EXPECT_FALSE(screen->isKeyboardOnScreen());
    EXPECT_EQ(layout(), without);
}

// The session service of the test's back end stands as the shared one while it lives.
struct ServiceOfThisTest {
    // A member initializer runs before the constructor's body, so this holds the earlier service
    // by the time the new one is installed.
    std::shared_ptr<ZVService> saved = ZVService::shared();
    ServiceOfThisTest() { ZVService::installShared(ZVService::make()); }
    ~ServiceOfThisTest() { ZVService::installShared(saved); }
};

// The growth client of a test: its answer is a level, none, or a failure; what it was asked is kept.
class GrowthAnswer final : public GraphQLUserGrowthClientProtocol {
public:
    // Has to be set before the request is made, as fetchUserGrowth() reads it without a check.
    std::optional<Result<UserGrowth>> answer;
    std::vector<std::string> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        // Answers with an error instead of staying silent, so that a sign-in that took this road
        // would end and fail a check rather than hang.
        done(Result<UserGrowth>::error("not asked on this road"));
    }
    void fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> done) override {
        asked.push_back(userId);
        // Answers within the call itself, so the level is decided before the request returns.
        done(*answer);
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("not asked on this road"));
    }
};

// After the login handler her growth level is read and kept on the session service; a failed
// request or an answer without a level keeps the level there was, and the sign-in ends anyway.
TEST_F(LoginFlowTest, TheSignedInConsultantsLevelIsKeptWhenHerGrowthTellsIt) {
    UserGrowth gold;
    gold.currentLevel = UserGrouthLevel{};
    gold.currentLevel->id = "oro";
    struct Case {
        const char* name;
        Result<UserGrowth> answer;
        std::optional<std::string> kept;
    };
    const Case cases[] = {{"a current level", Result<UserGrowth>::success(gold), "oro"},
                          {"no current level", Result<UserGrowth>::success(UserGrowth{}), "before"},
                          {"a failed request", Result<UserGrowth>::error("timeout"), "before"}};
    // Each pass needs a coordinator of its own, since the one before ended at home; the router
    // goes back to login, or the wait for home would be over at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coordinator = std::make_shared<LoginCoordinator>(std::make_shared<ZVLoginSettingsZodod>(),
                                                         sdk::NotificationCenter::defaultCenter(), router, [w = window] { return w; });
        router->currentState = ZVAppState::login;
        coordinator->start();
        sdk::test::drainMainQueue();
        chooseCountry("Argentina");
        auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
        ASSERT_TRUE(screen);
        auto growth = std::make_shared<GrowthAnswer>();
        growth->answer = c.answer;
        ZVService::Dependencies d;
        d.growthClient = growth;
        auto service = ZVService::make(std::move(d));
        // A level that no answer carries, so "kept what there was" can be told from "set to
        // nothing" and from "oro".
        service->userLevel = "before";
        // The screen's model is made with the screen, so the service is exchanged after the form
        // has appeared and before the button is tapped.
        screen->viewModel()->service = service;
        typeInto("codeTextField", kDemoLogin);
        typeInto("passwordTextField", kDemoPassword);
        ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
        ASSERT_TRUE(waitFor([&] { return isHome(); }));
        // Asked once, and by her numeric code, although she typed her alias.
        EXPECT_EQ(growth->asked, std::vector<std::string>{kDemoCode});
        EXPECT_EQ(service->userLevel, c.kept);
    }
}

// Against the local back end: her own growth record's level.
TEST_F(LoginFlowTest, HerLevelIsTheOneHerGrowthRecordTells) {
    ServiceOfThisTest service;
    // Emptied first, so a level found at the end must come from this sign-in.
    ZVService::shared()->userLevel.reset();
    chooseCountry("Argentina");
    typeInto("codeTextField", kDemoLogin);
    typeInto("passwordTextField", kDemoPassword);
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    ASSERT_TRUE(waitFor([&] { return isHome(); }));
    EXPECT_EQ(ZVService::shared()->userLevel, "oro");
}

// A sign-in service whose start-up answer is a GraphQL error of the gateway.
class GatewayErrorLogin final : public LoginServiceType {
public:
    // Never completes: a test that took the browser road with this service would run out of time.
    void loginSSO(const std::string&, const std::string&, LoginCompletion) override {}
    void login(const std::string&, const std::string&, LoginCompletion completion) override {
        // Counted so that a test can see that the button really sent a new request after the error
        // view was hidden.
        ++calls;
        sdk::graphql::GraphQLError error;
        // The error is captured by value because the block runs after login() has returned.
        error.message = "El servicio no responde.";
        // As the gateway's client answers: later, on the main queue.
        sdk::DispatchQueue::main().async([completion, error] { completion(LoginResult::fail(LoginFailure{error})); });
    }
    int calls = 0;
};

// A GraphQL error of the answer: the error view comes over the screen in 0.3 s, pinned to the
// top of the view and to its safe area's bottom and sides; "Reintentar" lets it go in 0.3 s and
// the form is hers again; "Cerrar" sends the application to the background and ends it 2 s later.
TEST_F(LoginFlowTest, AGatewayErrorShowsTheErrorViewWhoseButtonsHideItOrLeave) {
    auto service = std::make_shared<GatewayErrorLogin>();
    // The coordinator takes its services when it is made, so the one from SetUp is replaced and
    // started again with this sign-in service; the two others are left null.
    coordinator = std::make_shared<LoginCoordinator>(std::make_shared<ZVLoginSettingsZodod>(),
                                                     sdk::NotificationCenter::defaultCenter(), router,
                                                     [w = window] { return w; }, LoginCoordinator::Services{service, nullptr, nullptr});
    coordinator->start();
    sdk::test::drainMainQueue();
    chooseCountry("Argentina");
    auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    int exits = 0;
    // Replaced so that leaving the application adds to a counter instead of ending the test
    // process.
    screen->exitApplication = [&] { ++exits; };
    // With this clock in place delayed work waits for advance(), so the two seconds before the
    // exit pass without real waiting.
    sdk::test::ScopedManualClock clock;
    sdk::View::clearAnimationLog();
    typeInto("codeTextField", kDemoLogin);
    typeInto("passwordTextField", kDemoPassword);
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    // The service queued its answer on the main queue; draining it delivers the error and shows
    // the view.
    sdk::test::drainMainQueue();
    ASSERT_EQ(service->calls, 1);
    auto errorView = screen->errorView;
    ASSERT_EQ(errorView->superview(), screen->view());
    EXPECT_EQ(errorView->alpha(), 1);
    EXPECT_EQ(errorView->errorLabel->text(), "El servicio no responde.");
    EXPECT_EQ(errorView->primaryButton->title(), authText("error_reload"));
    EXPECT_EQ(errorView->secondaryButton->title(), authText("error_close"));
    // A gateway error belongs to the error view; the line under the password is for a refused
    // sign-in.
    EXPECT_EQ(textOf("passwordErrorLabel"), "");
    const auto& log = sdk::View::animationLog();
    // Other animations may have run since the log was cleared, so any entry of 0.3 s will do here;
    // after the second clearing below exactly one is expected.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& a) { return a.duration == 0.3; }));
    // Its frame: the view's top, the safe area's bottom and sides.
    screen->view()->layoutIfNeeded();
    const auto bounds = screen->view()->bounds();
    const auto insets = screen->view()->safeAreaInsets();
    // The view starts at the very top and stops above the bottom inset. On a view 844 points high
    // with a bottom inset of 34 and no side insets it would be 810 high and as wide as the view.
    EXPECT_EQ(errorView->frame(), (sdk::Rect{{insets.left, 0}, {bounds.width() - insets.left - insets.right,
                                                                   bounds.height() - insets.bottom}}));
    EXPECT_TRUE(screen->buttonLogin->isEnabled());

    sdk::View::clearAnimationLog();
    ASSERT_TRUE(sdk::finder::tap(errorView->primaryButton));
    EXPECT_EQ(errorView->alpha(), 0);
    ASSERT_EQ(sdk::View::animationLog().size(), 1u);
    EXPECT_EQ(sdk::View::animationLog().front().duration, 0.3);
    // The form is reached again: a second try brings the view back.
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(service->calls, 2);
    EXPECT_EQ(errorView->alpha(), 1);

    auto& application = sdk::Application::shared();
    // The application object outlives the test, so its state is kept for the end and the
    // suspensions are compared with the count found here.
    const auto state = application.applicationState();
    const int suspended = application.suspendCount();
    ASSERT_TRUE(sdk::finder::tap(errorView->secondaryButton));
    EXPECT_EQ(application.suspendCount(), suspended + 1);
    EXPECT_EQ(application.applicationState(), sdk::Application::State::background);
    // 1.9 s falls just short of the two seconds and 0.2 s more makes 2.1, so the exit has to come
    // between the two checks.
    clock.advance(1.9);
    EXPECT_EQ(exits, 0);
    clock.advance(0.2);
    EXPECT_EQ(exits, 1);
    // The tests after this one find the application as it was.
    application.enterForeground();
    // Made active again only if it was active before, so the test hands back the state it found.
    if (state == sdk::Application::State::active) application.becomeActive();
}

// A tap on the screen's background closes the keyboard.
TEST_F(LoginFlowTest, ATapOnTheBackgroundEndsTheEditing) {
    chooseCountry("Argentina");
    auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->codeField->becomeFirstResponder());
    EXPECT_TRUE(screen->isKeyboardOnScreen());
    // The tap goes to the screen's own view and not to a control, which is what has to close the
    // keyboard.
    ASSERT_TRUE(sdk::finder::tap(find("loginScreen")));
    EXPECT_FALSE(screen->codeField->isFirstResponder());
    EXPECT_FALSE(screen->isKeyboardOnScreen());
    // The form stands under the logo again.
    EXPECT_EQ(screen->codeJXTextField->frame().origin.y, 80 + 90 + 31);
}

// The country screen in its tint, check marks included; confirming a country gives the design
// system its theme: the one of the countries switched on by "ENABLE_IOS", else the default one.
TEST_F(LoginFlowTest, ConfirmingACountryThemesTheDesignSystemInTheScreensTint) {
    const auto tint = colorFromHex("#f4ab34");
    auto countries = coordinator->selectCountryViewController();
    ASSERT_TRUE(countries);
    EXPECT_EQ(countries->view()->tintColor(), tint);
    // The list holds country codes: Chile's CL is in it and gets zizoTheme, while Argentina's AR
    // is not and gets the default theme.
    setRemote("ENABLE_IOS", R"(["CL", "CO"])");
    struct Case {
        const char* country;
        int theme;
    } cases[] = {{"Chile", ZVAppCoordinator::zizoTheme}, {"Argentina", ZVAppCoordinator::defaultTheme}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // The theme outlives the pass, so it is reset before each country; otherwise the second
        // case could be judged on what the first one left.
        VizDS::DesignSystem::resetForTesting();
        chooseCountry(c.country);
        EXPECT_EQ(VizDS::rawValue(VizDS::DesignSystem::currentTheme()), c.theme);
        auto ticked = findByText(countries->tableView, c.country);
        while (ticked && !std::dynamic_pointer_cast<sdk::TableViewCell>(ticked)) ticked = ticked->superview();
        auto cell = std::dynamic_pointer_cast<sdk::TableViewCell>(ticked);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->accessoryType, sdk::TableViewCell::AccessoryType::checkmark);
        EXPECT_EQ(cell->tintColor(), tint);
        // Back to the country list, where chooseCountry() of the next pass looks for the table.
        coordinator->navigationController()->popViewController(false);
        sdk::test::drainMainQueue();
    }
    VizDS::DesignSystem::resetForTesting();
}

// On the global sign-on road the country screen covers itself with its loading view while the
// token is exchanged.
TEST_F(LoginFlowTest, TheGlobalSignOnExchangeShowsTheCountryScreensLoadingView) {
    const std::string state = startBrowserSignOn();
    ASSERT_EQ(state.size(), 32u);
    // Turned on only now: with it on from the start the browser would not come up on this road.
    // The exchange then reads the new value when the callback arrives.
    setRemote("app_login_cognito", R"({"PE": true})");
    auto countries = coordinator->selectCountryViewController();
    ASSERT_TRUE(countries);
    // Not in any view before the callback, so its appearance below is due to the exchange.
    EXPECT_EQ(countries->loadingView()->superview(), nullptr);
    sdk::NotificationCenter::defaultCenter().post(std::string(SignOnKeys::callbackNotification), nullptr,
                                                  sdk::UserInfo{{"url", std::string(kRedirect) + "?sso_token=demo-code&state=" + state}});
    ASSERT_TRUE(waitFor([&] { return countries->loadingView()->superview() != nullptr; }));
    auto loading = countries->loadingView();
    EXPECT_EQ(loading->superview(), countries->view());
    EXPECT_EQ(loading->frame().size, countries->view()->bounds().size);
    // Last among the subviews means drawn on top, so the loading view covers the list and the
    // button.
    EXPECT_EQ(countries->view()->subviews().back(), loading);
    EXPECT_TRUE(loading->loader()->isAnimating());
    sdk::test::drainMainQueue();
}

// The global sign-on's switch is the first key that holds the country's code in any case.
TEST_F(LoginFlowTest, AnyKeyHoldingTheCountrysCodeChoosesTheGlobalSignOn) {
    const std::string state = startBrowserSignOn();
    ASSERT_EQ(state.size(), 32u);
    // Peru's PE is held by "pex" once case is ignored, while "mx" does not hold it, so the true of
    // "pex" decides although no key is exactly "PE".
    setRemote("app_login_cognito", R"({"mx": false, "pex": true})");
    auto countries = coordinator->selectCountryViewController();
    ASSERT_TRUE(countries);
    sdk::NotificationCenter::defaultCenter().post(std::string(SignOnKeys::callbackNotification), nullptr,
                                                  sdk::UserInfo{{"url", std::string(kRedirect) + "?sso_token=demo-code&state=" + state}});
    // The loading view belongs to the global road, as the test above shows, so seeing it is enough
    // to know which one was taken.
    EXPECT_TRUE(waitFor([&] { return countries->loadingView()->superview() != nullptr; }));
    sdk::test::drainMainQueue();
}

TEST_F(LoginFlowTest, TheBrowserSignOnAcceptsOnlyItsOwnCallback) {
    // The session service of this test's back end loads the consultant at the end.
    ServiceOfThisTest service;
    // The loading gate the sign-on ends in loads and configures her as the executable has it.
    struct GateOfThisTest {
        ZQLoadingConditionDependencies saved = loadingGateDependencies();
        explicit GateOfThisTest(const std::string& backend) {
            auto gate = saved;
            // Her terms flag is in this back end's document database.
            gate.documentStoreClient = std::make_shared<ZVDocumentStoreClient>(sdk::docdb::Firestore::make(backend));
            gate.graphQLProtocol = std::make_shared<ZVGateUserLoading>();
            gate.configurator = std::make_shared<ZVGateUserConfigurator>();
            setLoadingGateDependencies(std::move(gate));
        }
        ~GateOfThisTest() { setLoadingGateDependencies(saved); }
    } gate{backendURL()};
    // Counts the login notifications. The observer holds a pointer to this object, so it has to be
    // removed in the destructor before the object goes.
    struct LoginsOfThisTest {
        int count = 0;
        sdk::NotificationCenter::ObserverToken token = sdk::NotificationCenter::defaultCenter().addObserver(
            std::string(kZVUserDidLoginNotification), nullptr, nullptr, [this](const sdk::Notification&) { ++count; });
        ~LoginsOfThisTest() { sdk::NotificationCenter::defaultCenter().removeObserver(token); }
    } logins;
    const std::string state = startBrowserSignOn();
    ASSERT_EQ(state.size(), 32u);
    // The browser's opening is logged as the "Login" screen view, after the country screen's.
    EXPECT_EQ(loggedScreenViews(), (std::vector<ScreenView>{{"Choose Country", "SelectCountryViewController", ""},
                                                            {"Login", "SafariViewController", "PE"}}));
    // She accepted the terms in Peru before: the gate goes on without showing them.
    bool recorded = false;
    loadingGateDependencies().documentStoreClient->saveTermsAcceptanceWithCompletion(
        1001, [&recorded](std::optional<sdk::Error>) { recorded = true; });
    // The gate reads the acceptance during the sign-on, so the write must have ended before the
    // callback is posted.
    ASSERT_TRUE(waitFor([&] { return recorded; }));

    auto post = [](const std::string& url) {
        sdk::NotificationCenter::defaultCenter().post(std::string(SignOnKeys::callbackNotification), nullptr,
                                                      sdk::UserInfo{{"url", url}});
        // The callback's handling may queue work, so the queue is drained before a check says that
        // nothing changed.
        sdk::test::drainMainQueue();
    };
    // Unsolicited or forged callbacks change nothing.
    post(std::string(kRedirect) + "?sso_token=demo-code");
    // One callback without a state and one with a wrong state: both are turned down, and the
    // browser stays up with the wait still open, as the accepted callback below shows.
    post(std::string(kRedirect) + "?sso_token=demo-code&state=forged");
    EXPECT_EQ(stored("sso_token"), std::nullopt);
    EXPECT_TRUE(coordinator->navigationController()->presentedViewController());

    // A further parameter follows the state, so the value has to be read up to the "&" and not to
    // the end of the address.
    post(std::string(kRedirect) + "?sso_token=demo-code&state=" + state + "&other=1");
    EXPECT_EQ(stored("sso_token"), "demo-code");
    ASSERT_TRUE(waitFor([&] { return isHome(); }));
    EXPECT_EQ(stored("userName"), kDemoCode);
    EXPECT_FALSE(coordinator->navigationController()->presentedViewController());
    // The home comes with the consultant's record stored, as after the classic sign-in.
    const auto user = loadStoredUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(std::to_string(user->code), kDemoCode);
    EXPECT_EQ(sdk::UserDefaults::standard().integer("userIdLogged"), 1001);
    // Her login is announced once, as on the code-and-password road.
    ASSERT_TRUE(waitFor([&] { return logins.count > 0; }));
    // The first wait ends with the first announcement; draining the queue gives a second one the
    // chance to show before the count is compared with 1.
    sdk::test::drainMainQueue();
    EXPECT_EQ(logins.count, 1);

    // The same callback again is ignored: the sign-on it answered is over.
    ZVAuthSessionStorage().remove("sso_token");
    post(std::string(kRedirect) + "?sso_token=demo-code&state=" + state);
    EXPECT_EQ(stored("sso_token"), std::nullopt);
}

TEST_F(LoginFlowTest, ACallbackWithoutAnAddressEndsTheWaitAndLeavesTheBrowser) {
    const std::string state = startBrowserSignOn();
    ASSERT_FALSE(state.empty());
    auto& center = sdk::NotificationCenter::defaultCenter();
    // This post carries no address at all. It uses up the wait, so the next one is ignored even
    // though its state is the right one.
    center.post(std::string(SignOnKeys::callbackNotification));
    center.post(std::string(SignOnKeys::callbackNotification), nullptr,
                sdk::UserInfo{{"url", std::string(kRedirect) + "?sso_token=demo-code&state=" + state}});
    sdk::test::drainMainQueue();
    EXPECT_EQ(stored("sso_token"), std::nullopt);
    // The browser is not closed by this: it stays until she leaves it herself or something else
    // dismisses it.
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::SafariViewController>(coordinator->navigationController()->presentedViewController()));
}

// The profile area's screens as the coordinator asks for them: a plain screen stands in for
// the signature step, and what it was asked is recorded.
class SignatureGates final : public LoginGatesPresenter {
public:
    // Terms and guidelines are accepted on the spot, so that the signature is the one step left
    // that can hold up the sign-on.
    void presentTermsAndConditions(const AppStartup&, std::function<void()> accepted, std::function<void()>) override {
        accepted();
    }
    void presentSellingGuidelines(const AppStartup&, std::function<void()> accepted) override { accepted(); }
    std::shared_ptr<sdk::ViewController> makeDigitalSignature(std::function<void()> finished) override {
        ++made;
        // Kept instead of called, so the test decides when the signature ends and from which
        // thread.
        handBack = std::move(finished);
        // Null stands for an area without a signature screen of its own; the coordinator then has
        // to go on to the gate.
        return withScreen ? screen : nullptr;
    }
    bool withScreen = true;
    int made = 0;
    std::function<void()> handBack;
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
};

// Null both when nothing is presented and when something other than the gate is, so one call
// serves for waiting and for telling the signature screen from the gate.
std::shared_ptr<ZQLoadingConditionViewController> presentedGate(const LoginCoordinator& coordinator) {
    return std::dynamic_pointer_cast<ZQLoadingConditionViewController>(
        coordinator.navigationController()->presentedViewController());
}

TEST_F(LoginFlowTest, WithTheSignatureSwitchedOnTheSignOnShowsTheSignatureScreenThenTheGate) {
    setRemote("digital_firm_enabled", "true");
    auto gates = std::make_shared<SignatureGates>();
    // The gates are asked during didFinishSingleSignOn(), so they are exchanged before that call.
    coordinator->gates = gates;
    auto navigation = coordinator->navigationController();
    coordinator->didFinishSingleSignOn();
    ASSERT_EQ(gates->made, 1);
    // Full screen, at once (no transition left to run), and the coordinator's current screen.
    EXPECT_EQ(navigation->presentedViewController(), gates->screen);
    EXPECT_EQ(gates->screen->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_FALSE(gates->screen->isBeingPresented());
    EXPECT_EQ(coordinator->currentViewController(), gates->screen);
    EXPECT_FALSE(presentedGate(*coordinator));

    // The screen hands control back from another thread: the work moves to the main queue.
    std::thread([handBack = gates->handBack] { handBack(); }).join();
    // The other thread has ended by now, but the main queue has not run since, so the signature
    // screen must still be up; a change made directly on that thread would show here.
    EXPECT_EQ(navigation->presentedViewController(), gates->screen);
    ASSERT_TRUE(waitFor([&] { return presentedGate(*coordinator) != nullptr; }));
    // The signature screen is taken down first; the gate replaces it and does not come on top of
    // it.
    EXPECT_FALSE(gates->screen->presentingViewController());
    EXPECT_EQ(coordinator->currentViewController(), presentedGate(*coordinator));
    EXPECT_FALSE(isHome());
}

TEST_F(LoginFlowTest, WithoutTheSignatureStepTheSignOnGoesStraightToTheGate) {
    struct Case {
        const char* name;
        const char* switchValue;
        bool withScreen;
        // How often the signature screen is asked for: not at all when switched off, once when
        // switched on even though no screen comes back.
        int made;
    } cases[] = {{"switched off", "false", true, 0}, {"switched on, no screen of its own", "true", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRemote("digital_firm_enabled", c.switchValue);
        auto gates = std::make_shared<SignatureGates>();
        gates->withScreen = c.withScreen;
        coordinator->gates = gates;
        coordinator->didFinishSingleSignOn();
        ASSERT_TRUE(waitFor([&] { return presentedGate(*coordinator) != nullptr; }));
        EXPECT_EQ(gates->made, c.made);
        EXPECT_EQ(coordinator->currentViewController(), presentedGate(*coordinator));
        bool closed = false;
        coordinator->navigationController()->dismiss(false, [&closed] { closed = true; });
        // Waits until the gate is fully gone, so the next pass starts with nothing presented and
        // its wait cannot be met by the old gate.
        ASSERT_TRUE(waitFor([&] { return closed; }));
    }
}

TEST_F(LoginFlowTest, WithTheSignatureSwitchedOnTheSignInByPasswordShowsTheSignatureScreenThenTheGate) {
    setRemote("digital_firm_enabled", "true");
    auto gates = std::make_shared<SignatureGates>();
    coordinator->gates = gates;
    chooseCountry("Argentina");
    typeInto("codeTextField", kDemoLogin);
    typeInto("passwordTextField", kDemoPassword);
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    // The screen is asked for after the back end has accepted the password, so this wait covers
    // the whole request.
    ASSERT_TRUE(waitFor([&] { return gates->made == 1; }));
    auto navigation = coordinator->navigationController();
    EXPECT_EQ(navigation->presentedViewController(), gates->screen);
    EXPECT_EQ(gates->screen->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_FALSE(isHome());
    // Called on the test's own thread this time; the road to the gate is the same as after the
    // browser sign-on.
    gates->handBack();
    ASSERT_TRUE(waitFor([&] { return presentedGate(*coordinator) != nullptr; }));
    EXPECT_EQ(coordinator->currentViewController(), presentedGate(*coordinator));
}

// The terms screen closes itself, its text not loaded: nothing goes on, nothing is stored, and
// the form is hers again, without a message.
class UnloadableTermsGates final : public LoginGatesPresenter {
public:
    void presentTermsAndConditions(const AppStartup& startup, std::function<void()> accepted,
                                   std::function<void()> closed) override {
        asked.push_back(startup.user.code);
        // Kept but not called: with the terms not loaded there is nothing to accept.
        acceptRoad = std::move(accepted);
        // Closed later, on the main queue, so the coordinator has returned from asking before it
        // hears that the screen is gone.
        sdk::DispatchQueue::main().async([closed] { closed(); });
    }
    // Counted instead of answered, as the guidelines come after the terms and must not be reached
    // here.
    void presentSellingGuidelines(const AppStartup&, std::function<void()>) override { ++guidelines; }
    std::vector<std::string> asked;
    std::function<void()> acceptRoad;
    int guidelines = 0;
};

TEST_F(LoginFlowTest, TermsThatCannotLoadLeaveHerOnTheSignInWithNothingKept) {
    auto gates = std::make_shared<UnloadableTermsGates>();
    coordinator->gates = gates;
    chooseCountry("Chile");
    auto screen = std::dynamic_pointer_cast<LoginViewController>(coordinator->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    typeInto("codeTextField", "9009");
    typeInto("passwordTextField", "Acuerdos2024!");
    ASSERT_TRUE(sdk::finder::tap(find("buttonLogin")));
    // Disabled as soon as it is tapped; the wait below relies on this, since an enabled button
    // then means that the attempt is over.
    EXPECT_FALSE(screen->buttonLogin->isEnabled());
    ASSERT_TRUE(waitFor([&] { return screen->buttonLogin->isEnabled(); }));
    sdk::test::drainMainQueue();
    // Being asked for this consultant shows that the password was accepted and that the sign-in
    // stopped at the terms, not before them.
    EXPECT_EQ(gates->asked, std::vector<std::string>{"9009"});
    EXPECT_EQ(gates->guidelines, 0);
    EXPECT_FALSE(isHome());
    EXPECT_FALSE(loadStoredUser().has_value());
    // The tokens of the answer are gone: nothing stands for a finished sign-in.
    EXPECT_EQ(stored("accessToken"), std::nullopt);
    EXPECT_EQ(stored("refreshToken"), std::nullopt);
    EXPECT_EQ(coordinator->navigationController()->topViewController(), screen);
    EXPECT_EQ(coordinator->navigationController()->presentedViewController(), nullptr);
    // The form stands where it was, usable, with no message under its fields.
    for (const auto& id : {"codeTextField", "passwordTextField", "buttonHelp", "buttonSavePassword"}) {
        SCOPED_TRACE(id);
        auto control = std::dynamic_pointer_cast<sdk::Control>(find(id));
        ASSERT_TRUE(control);
        EXPECT_TRUE(control->isEnabled());
    }
    EXPECT_FALSE(screen->buttonLogin->loader->isAnimating());
    EXPECT_EQ(screen->buttonLogin->currentTitle(), authText("hint_login_button"));
    EXPECT_EQ(screen->passwordJXTextField->error.value_or(""), "");
    // The code she typed is still there, so she can try again without entering it a second time.
    EXPECT_EQ(screen->codeField->text(), "9009");
}

TEST_F(LoginFlowTest, TheSignatureEndingWhileAnotherScreenIsCurrentOnlyPresentsTheGate) {
    // The country screen is current: nothing is dismissed, the gate comes over it.
    auto navigation = coordinator->navigationController();
    auto country = navigation->topViewController();
    // Called directly, without a signature screen having been shown, so the current screen is the
    // country list, and that one must not be taken down.
    coordinator->digitalFirmLoadingDidFinish();
    ASSERT_TRUE(waitFor([&] { return presentedGate(*coordinator) != nullptr; }));
    EXPECT_EQ(navigation->topViewController(), country);
    EXPECT_EQ(window->rootViewController(), navigation);
    EXPECT_EQ(coordinator->currentViewController(), presentedGate(*coordinator));
}

TEST_F(LoginFlowTest, AFailedExchangeShowsTheGenericAlert) {
    const std::string state = startBrowserSignOn();
    ASSERT_FALSE(state.empty());
    sdk::NotificationCenter::defaultCenter().post(std::string(SignOnKeys::callbackNotification), nullptr,
                                                  sdk::UserInfo{{"url", std::string(kRedirect) + "?sso_token=bad&state=" + state}});
    auto country = coordinator->selectCountryViewController();
    // The alert comes over the country screen, since no form is ever pushed on the browser road.
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<sdk::AlertController>(country->presentedViewController()) != nullptr; }));
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(country->presentedViewController());
    EXPECT_EQ(alert->message, authText("error_load_generic"));
    EXPECT_FALSE(isHome());
    EXPECT_EQ(stored("accessToken"), std::nullopt);
    // One event for the failed attempt, labelled as in the form's refused sign-in; the choice of
    // the country was logged separately before it.
    ASSERT_EQ(loggedEvents("login").size(), 1u);
    EXPECT_EQ(loggedEvents("login").front().at("label"), "unsuccess");
    EXPECT_EQ(loggedEvents("select_content").front().at("label"), "Perú");
}

}  // namespace
}  // namespace Zadovov::test::login_flow_test
