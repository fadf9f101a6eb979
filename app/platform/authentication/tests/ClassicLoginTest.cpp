// ClassicLoginTest.cpp — the classic login navigation driven like a user against the local back
// end: the country list with its check mark and the remembered country, the version check, the
// sign-in by code and password with the terms and the version news, the refused password and the
// form's checks, and the browser sign-on whose authorisation code is exchanged with the
// identity server.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sdk/analytics/BugReportForm.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/Locale.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/docdb/Firestore.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/ForwardingSession.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include <VizCommon/VizAnalyticsManager.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/ui/TextMeasurement.h>
#include "platform/authentication/classic/ZVClassicLogin.h"
#include "platform/authentication/classic/ZVClassicSelectCountry.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppDelegate.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov::test::classic_login_test {
namespace {

using sdk::finder::findByIdentifier;
using sdk::finder::findByText;

// Answers at once, before each call returns, and keeps the terms reads and acceptances for the
// tests. The recording members are mutable because the protocol's methods are const. The other
// writes are dropped.
class FakeDocuments final : public ZVDocumentStoreClientProtocol {
public:
    mutable std::vector<std::optional<bool>> termsAnswers;  // one per read; the last one repeats
    mutable int termsReads = 0;
    mutable std::vector<std::int64_t> acceptances;
    std::optional<std::string> version;

    sdk::docdb::CollectionReference usersCollection() const override { return sdk::docdb::Firestore::make()->collection("x"); }
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)> c) const override {
        // With {false, false, true} the reads give those three in turn and later ones stay at
        // true. With no answers, size() - 1 wraps to the largest value and the index is just the
        // read count; the next line then answers true without using it.
        const auto index = std::min<std::size_t>(static_cast<std::size_t>(termsReads++), termsAnswers.size() - 1);
        c(termsAnswers.empty() ? std::optional<bool>(true) : termsAnswers[index]);
    }
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)> c) const override { c(version); }
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)> c) const override {
        c(std::nullopt);
    }
    void saveTermsAcceptance(std::int64_t code) const override { acceptances.push_back(code); }
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int, bool) const override {}
    void activatePushToken(const std::string&, std::int64_t) const override {}
    void deactivatePushToken(const std::string&, std::int64_t) const override {}
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> c) const override { c(std::nullopt); }
    // The two filter reads drop their completion, so code waiting for their answer would not go
    // on.
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
};

class FakeCountryConfig final : public ZVClassicCountryConfig {
public:
    explicit FakeCountryConfig(std::string minimum) : minimum(std::move(minimum)) {}
    // The real shared wrapper is returned, so values a test sets with setRemote reach the country
    // screen. Only the fetch and the version check are faked here.
    VizCommon::VizConfigWrapperType& featureToggle() const override { return VizCommon::VizConfigWrapper::shared(); }
    void fetchRemoteConfig(std::function<void(bool)> completion) override { completion(fetchSucceeds); }
    bool isVersionSupported(const std::string& version) const override {
        versionsAsked.push_back(version);
        // A comparison of text, character by character: "2.1" against a minimum of "2.2" is
        // unsupported, against "2.1" it is supported. The version asked for is recorded first,
        // whatever the answer.
        return version >= minimum;
    }
    std::string minimum;
    bool fetchSucceeds = true;
    mutable std::vector<std::string> versionsAsked;
};

// The real transport of the session service's requests, recording each code the identity
// server's token endpoint is asked to exchange.
class RecordingSession final : public sdk::test::ForwardingSession {
public:
    std::shared_ptr<sdk::URLSessionDataTask> dataTask(sdk::URLRequest request, DataTaskCompletion completion) override {
        // A request without an address gives an empty path, which matches nothing and is simply
        // passed on.
        const auto path = request.url ? request.url->path() : std::string();
        if (path.ends_with("/openid-connect/token")) {
            const std::string body = request.httpBody ? std::string(request.httpBody->begin(), request.httpBody->end()) : "";
            // The lock covers the list only and is released at the end of this block, before the
            // request is forwarded; codes() takes the same lock to copy the list.
            std::lock_guard lock(mutex_);
            // The form body has the shape of a query string, so it is put behind a made-up address
            // and read with queryItem. A code that is missing or empty is recorded as "", so the
            // attempt is still counted.
            codes_.push_back(queryItem("http://identity/?" + body, "code"));
        }
        return real_->dataTask(std::move(request), std::move(completion));
    }
    std::vector<std::string> codes() const {
        std::lock_guard lock(mutex_);
        return codes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> codes_;
};

// Each test calls show() for the country list and chooseCountry() for the next step, then either
// fills in the login form with signIn() or answers the browser with postCallback(). The helpers
// wait for no server answer; the tests do that themselves.
class ClassicLoginTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        // The router must exist before makeService(), which hands it to the session service; the
        // login screens later take the same one, so isHome() sees their moves.
        auto shown = showLoginWindow();
        window = shown.window;
        router = shown.router;
        makeService(nullptr);
        documents = std::make_shared<FakeDocuments>();
        config = std::make_shared<FakeCountryConfig>("2.0");
    }
    void TearDown() override {
        // The router is shared and the two hooks are static, so all of them outlive the test. The
        // hooks hold functions that capture the test's local variables and must not be left in
        // place.
        router->windowProvider = nullptr;
        CurrentUserConfigurator::onConfigured() = nullptr;
        CurrentUserConfigurator::onConfigurationFailed() = nullptr;
        AuthTest::TearDown();
    }

    // The session service of the screens, over the test's gateway client (and `session` when given).
    void makeService(std::shared_ptr<sdk::URLSession> session) {
        // To take effect a new service has to be made before show(): the country screen's view
        // model receives the service that is current at that moment.
        ZVService::Dependencies d;
        d.client = client();
        d.router = router;
        d.session = std::move(session);
        service = ZVService::make(std::move(d));
    }
    // Builds a new country screen and navigation on each call, so a test can come back as after a
    // new launch. The login member keeps the previous screen until the new factory runs.
    void show() {
        countries = std::make_shared<ZVSelectCountryViewController>(std::make_shared<ZVSelectCountryViewModel>(config, service));
        // Runs when the login screen is needed, not now, and reads the fixture's members at that
        // time. A test may therefore still change loadMenu or presentTerms after show(), up to the
        // choice of the country.
        countries->loginScreenFactory = [this] {
            ZVLoginViewModel::Dependencies d;
            d.service = service;
            d.documents = documents;
            d.router = router;
            d.loadMenu = loadMenu;
            auto screen = std::make_shared<ZVLoginViewController>(std::make_shared<ZVLoginViewModel>(d));
            screen->presentTermsAndConditions = presentTerms;
            if (termsUnloadable) {
                // As the shipping terms screen does when its text cannot be loaded: it closes
                // itself, and the login hears of it.
                std::weak_ptr<ZVLoginViewController> weak = screen;
                // The function is stored in the screen it refers to, so it holds that screen
                // weakly; a shared pointer would keep the screen alive through itself.
                screen->presentTermsAndConditions = [this, weak](const ZVUser& user, std::function<void()>) {
                    ++unloadableShown;
                    EXPECT_EQ(user.code, 4004);
                    // Queued so that the login hears of it only after the presenting call has
                    // returned, and perhaps after the screen is gone, which the lock checks.
                    sdk::DispatchQueue::main().async([weak] {
                        if (auto s = weak.lock()) s->termsUnavailable();
                    });
                };
            }
            // Kept so that the tests can reach the fields of the screen the navigation is about to
            // show.
            login = screen;
            return screen;
        };
        navigation = std::make_shared<sdk::NavigationController>(countries);
        window->setRootViewController(navigation);
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<sdk::TableViewCell> row(const std::string& title) {
        // The search may find a label inside the row, so the loop climbs to the enclosing cell.
        // The result is null when the title is not in the list or has no cell above it.
        auto found = findByText(countries->tableView, title);
        while (found && !std::dynamic_pointer_cast<sdk::TableViewCell>(found)) found = found->superview();
        return std::dynamic_pointer_cast<sdk::TableViewCell>(found);
    }
    // Marks the row and then confirms it. Afterwards login is the screen on top for a country with
    // the form, while browser() gives the page for one that signs on through the identity server.
    void chooseCountry(const std::string& title) {
        ASSERT_TRUE(sdk::finder::tap(row(title)));
        ASSERT_TRUE(sdk::finder::tap(countries->readyButton));
        sdk::test::drainMainQueue();
    }
    void signIn(const std::string& code, const std::string& password) {
        ASSERT_TRUE(login);
        // Both fields are emptied before typing, so a second attempt on the same screen does not
        // add to the first.
        for (auto [field, text] : {std::pair{login->codeJXTextField, code}, std::pair{login->passwordJXTextField, password}}) {
            field->textField->setText("");
            ASSERT_TRUE(sdk::finder::type(field->textField, text));
        }
        ASSERT_TRUE(sdk::finder::tap(login->buttonLogin));
    }
    bool isHome() const { return router->currentState == ZVAppState::home; }
    std::shared_ptr<sdk::SafariViewController> browser() const {
        // Null when nothing is presented and also when something else is, such as an alert or the
        // loading screen.
        return std::dynamic_pointer_cast<sdk::SafariViewController>(countries->presentedViewController());
    }
    // The browser hands the redirect to the application's open-address entry, as the system does.
    static void postCallback(const std::string& url) {
        AppDelegate delegate;
        // The application accepts the address in every case used here, even when the country
        // screen then ignores it as forged or stale. The tests therefore judge a callback by the
        // screen and the stored token, not by this result.
        EXPECT_TRUE(delegate.open(sdk::Application::shared(), url,
                                  {{"sourceApplication", std::string(AppDelegate::systemBrowserSheet)}}));
        sdk::test::drainMainQueue();
    }

    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<ZVService> service;
    std::shared_ptr<FakeDocuments> documents;
    std::shared_ptr<FakeCountryConfig> config;
    std::function<void(std::function<void(std::optional<std::string>)>)> loadMenu;
    std::function<void(const ZVUser&, std::function<void()>)> presentTerms;
    bool termsUnloadable = false;
    int unloadableShown = 0;
    std::shared_ptr<ZVSelectCountryViewController> countries;
    std::shared_ptr<ZVLoginViewController> login;
    std::shared_ptr<sdk::NavigationController> navigation;
};

TEST_F(ClassicLoginTest, TheListMarksOnlyAChosenOrRememberedCountry) {
    show();
    EXPECT_EQ(countries->viewModel()->selectedCountry, ZVCountryType::argentina);  // chosen internally
    // Argentina is already selected inside the view model, but without a mark in the list the
    // ready button stays off: she has to choose for herself.
    EXPECT_FALSE(countries->readyButton->interactionButton());
    for (const auto* title : {"Argentina", "Chile", "Perú"}) {
        ASSERT_TRUE(row(title)) << title;
        EXPECT_EQ(row(title)->accessoryType, sdk::TableViewCell::AccessoryType::none) << title;
    }
    ASSERT_TRUE(sdk::finder::tap(row("Chile")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(row("Chile")->accessoryType, sdk::TableViewCell::AccessoryType::checkmark);
    EXPECT_EQ(row("Argentina")->accessoryType, sdk::TableViewCell::AccessoryType::none);
    EXPECT_TRUE(countries->readyButton->interactionButton());

    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("COLOMBIA")), "previousCountry");
    // A new screen is built because the remembered country is looked for as the list opens. This
    // time the mark and the ready button come without a tap.
    show();
    EXPECT_EQ(row("Colombia")->accessoryType, sdk::TableViewCell::AccessoryType::checkmark);
    EXPECT_EQ(countries->viewModel()->selectedCountry, ZVCountryType::colombia);
    EXPECT_TRUE(countries->readyButton->interactionButton());
}

TEST_F(ClassicLoginTest, AVersionBelowTheRemoteMinimumBringsTheUpdateOffer) {
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"CFBundleShortVersionString", "2.1.3"}});
    struct Case { std::string minimum; bool fetched; bool offer; };
    // Version 2.1.3 is asked about as "2.1". A minimum of 2.2 brings the offer and 2.1 does not.
    // The third case has an even higher minimum, but its fetch fails, so no offer is made.
    for (const auto& c : {Case{"2.2", true, true}, Case{"2.1", true, false}, Case{"9.9", false, false}}) {
        config = std::make_shared<FakeCountryConfig>(c.minimum);
        config->fetchSucceeds = c.fetched;
        show();
        EXPECT_EQ(std::dynamic_pointer_cast<sdk::AlertController>(countries->presentedViewController()) != nullptr, c.offer)
            << c.minimum;
        if (c.fetched) {
            EXPECT_EQ(config->versionsAsked, std::vector<std::string>{"2.1"});
        }
        // The offer is closed before the next round builds a new screen in the same window.
        if (auto shown = countries->presentedViewController()) shown->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

// Once she has answered the offer, the country screen asks again only a day after its last
// look: each look within the day starts the day again.
TEST_F(ClassicLoginTest, TheUpdateOfferComesBackOnlyADayAfterItsLastLook) {
    // The clock stands still until the test moves it, and the real one returns when this object
    // goes out of scope.
    sdk::test::ScopedManualClock clock{sdk::Date{1'800'000'000}};
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"CFBundleShortVersionString", "2.1.3"}});
    config = std::make_shared<FakeCountryConfig>("2.2");
    show();
    auto offer = std::dynamic_pointer_cast<sdk::AlertController>(countries->presentedViewController());
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->actions().size(), 2u);
    EXPECT_TRUE(offer->tapAction(offer->actions()[1]->title()));  // later
    sdk::test::drainMainQueue();
    struct Case {
        double hoursAfterAnswer;
        bool offered;
    };
    // Hours since she answered. The gaps between looks are 1, 22, 23 and 24 hours: the look at 46
    // is more than a day after the answer but only 23 hours after the look at 23, so it stays
    // quiet. At 70 a full day has passed since the last look.
    for (const auto& c : {Case{1, false}, Case{23, false}, Case{46, false}, Case{70, true}}) {
        SCOPED_TRACE(c.hoursAfterAnswer);
        clock.clock().setNow(sdk::Date{1'800'000'000 + c.hoursAfterAnswer * 3600});
        show();
        EXPECT_EQ(std::dynamic_pointer_cast<sdk::AlertController>(countries->presentedViewController()) != nullptr, c.offered);
        if (auto shown = countries->presentedViewController()) shown->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ClassicLoginTest, TheDemoConsultantChoosesChileAndSignsIn) {
    // The hits are kept by a shared object, so it is emptied first, and the tracker is made before
    // the screens so that it receives the country's hit.
    sdk::analytics::HitAnalytics::shared().resetForTesting();
    auto hits = sdk::analytics::HitAnalytics::shared().tracker("UA-classic-login");
    show();
    chooseCountry("Chile");
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "CHILE");
    EXPECT_EQ(sdk::UserDefaults::standard().string("previousCountry"), "CHILE");
    // Holds both when there are no shared group preferences and when they have no selected
    // country; the first half keeps a null pointer from being used.
    EXPECT_FALSE(appGroupPreferences() && appGroupPreferences()->string("selectedCountry"));
    EXPECT_FALSE(browser());
    ASSERT_EQ(navigation->topViewController(), login);
    EXPECT_EQ(login->tagType(), "login");

    documents->version = "0";  // the running version: no news check
    signIn(kDemoCode, kDemoPassword);
    // The button is already off right after the tap, while the answer is still on its way, so a
    // second tap cannot start another sign-in.
    EXPECT_FALSE(login->buttonLogin->isEnabled());
    ASSERT_TRUE(waitFor([&] { return isHome(); })) << login->passwordJXTextField->error.value_or("-") << " state " << static_cast<int>(router->currentState);
    auto user = loadStoredUser();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->code, 1001);
    // She did not touch the remember switch. The next test taps it and finds this value true.
    EXPECT_FALSE(ZVPersistencyCoordinator::boolean(ZVPersistencyKey::saveInformation));
    EXPECT_TRUE(stored("accessToken").has_value());
    // The hit of her country's code, without custom dimensions.
    const auto sent = hits->hits();
    auto country = std::find_if(sent.begin(), sent.end(), [](const auto& hit) { return hit.category == "Country"; });
    // The iterator is checked with ASSERT because the following lines read through it.
    ASSERT_NE(country, sent.end());
    EXPECT_EQ(country->action, "Select");
    EXPECT_EQ(country->label, "CL");
    EXPECT_TRUE(country->customDimensions.empty());
    sdk::analytics::HitAnalytics::shared().resetForTesting();
}

TEST_F(ClassicLoginTest, TermsAreAskedUntilTheDatabaseHoldsTheAcceptance) {
    // The terms are read again after each acceptance. The first read is false, so they are shown
    // and accepted; the second is still false, so they are shown and accepted once more; the third
    // is true and she goes home. That makes two showings and two stored acceptances.
    documents->termsAnswers = {false, false, true};
    int shown = 0;
    presentTerms = [&](const ZVUser& user, std::function<void()> accepted) {
        ++shown;
        EXPECT_EQ(user.code, 1001);
        // Accepts at once, inside the presenting call, as if she had agreed without delay.
        accepted();
    };
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(sdk::finder::tap(login->buttonSavePassword));
    signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(waitFor([&] { return isHome(); }));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(documents->acceptances, (std::vector<std::int64_t>{1001, 1001}));
    EXPECT_TRUE(ZVPersistencyCoordinator::boolean(ZVPersistencyKey::saveInformation));
}

TEST_F(ClassicLoginTest, TermsThatCannotLoadLeaveHerOnTheFormWithNothingRecorded) {
    documents->termsAnswers = {false};
    termsUnloadable = true;
    int configured = 0;
    show();
    chooseCountry("Argentina");
    // The hook would count a configuration that went ahead in spite of the missing terms; it has
    // to stay at zero.
    CurrentUserConfigurator::onConfigured() = [&](const ZVUser&) { ++configured; };
    signIn("4004", "Terminos2024!");
    ASSERT_TRUE(waitFor([&] { return unloadableShown == 1 && login->buttonLogin->isEnabled(); }));
    // Runs whatever is still queued before the zero counts are checked, so that a late step could
    // not slip past them.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(documents->acceptances.empty());
    EXPECT_EQ(documents->termsReads, 1);
    EXPECT_EQ(configured, 0);
    // The session the password sign-in kept is gone: a new launch does not take her home.
    EXPECT_EQ(stored("accessToken"), std::nullopt);
    EXPECT_FALSE(service->isUserLogged());
    EXPECT_FALSE(isHome());
    EXPECT_EQ(navigation->topViewController(), login);
    // The form is usable again, without a message under its fields.
    EXPECT_TRUE(login->codeJXTextField->textField->isEnabled());
    EXPECT_TRUE(login->passwordJXTextField->textField->isEnabled());
    EXPECT_TRUE(login->buttonHelp->isEnabled());
    EXPECT_FALSE(login->buttonLogin->loader->isAnimating());
    EXPECT_EQ(login->passwordJXTextField->error.value_or(""), "");
}

TEST_F(ClassicLoginTest, RefusedPasswordsFailedMenusAndEmptyFieldsShowTheirMessages) {
    show();
    chooseCountry("Chile");
    signIn(kDemoCode, "wrong");
    ASSERT_TRUE(waitFor([&] { return login->buttonLogin->isEnabled(); }));
    EXPECT_EQ(login->passwordJXTextField->error, authText("login_invalid_user"));
    EXPECT_EQ(stored("accessToken"), std::nullopt);
    EXPECT_FALSE(isHome());

    // A menu load that calls back with a text counts as failed: the password is right, yet she
    // stays on the form with the connection message.
    loadMenu = [](std::function<void(std::optional<std::string>)> done) { done(std::string("menu")); };
    // Going back and choosing the country again makes the factory build a new login screen, the
    // first one to receive the loadMenu set above.
    navigation->popViewController(false);
    chooseCountry("Chile");
    signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(waitFor([&] { return login->buttonLogin->isEnabled(); }));
    EXPECT_EQ(login->passwordJXTextField->error, authText("login_conection_error.description"));
    EXPECT_FALSE(isHome());

    // The last three columns are the expected marks. With both fields empty only the password
    // shows the message, while the code gets just its border. With one field empty the message
    // stands under that field, and the border again follows the missing code.
    struct Case { const char* code; const char* password; bool codeError; bool passwordError; bool codeBorder; };
    const std::string missing = authText("login_missing_fields");
    for (const Case c : {Case{"", "", false, true, true}, Case{"", "secret", true, false, true}, Case{"demo", "", false, true, false}}) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.password);
        // Each round runs on the same screen, so it also shows that a message from the round
        // before is taken away when its field is filled.
        signIn(c.code, c.password);
        sdk::test::drainMainQueue();
        EXPECT_EQ(login->codeJXTextField->error.value_or(""), c.codeError ? missing : "");
        EXPECT_EQ(login->passwordJXTextField->error.value_or(""), c.passwordError ? missing : "");
        EXPECT_EQ(login->codeJXTextField->applyBorderError, c.codeBorder);
        EXPECT_TRUE(login->buttonLogin->isEnabled());
    }
}

// A server that fails, and one that answers without the sign-in's tokens, refuse her sign-in
// alike: no session is kept and the connection message shows.
TEST_F(ClassicLoginTest, AServerThatFailsIsReportedAsTheConnection) {
    // The first answer fails by its status 500. The second arrives with status 200 but has null
    // data and an error entry, so the status alone must not be taken for success.
    for (const auto& answer : {sdk::test::CannedResponse::json(R"({"message":"Internal Server Error"})", 500),
                               sdk::test::CannedResponse::json(R"({"data":null,"errors":[{"message":"no login"}]})")}) {
        SCOPED_TRACE(answer.status);
        // Each round has its own server, which takes the place of the bundled back end only for
        // the service made below.
        sdk::test::LocalServer gateway;
        ASSERT_TRUE(gateway.isRunning());
        gateway.route("POST", "/graphql", answer);
        // A client of its own, so that the one the fixture hands out keeps pointing at the local
        // back end.
        auto failing = VizGraphQLClient::VizGraphQLClient::makeForTesting();
        failing->setup(gateway.url("/graphql"));
        ZVService::Dependencies d;
        d.client = failing;
        d.router = router;
        service = ZVService::make(std::move(d));
        show();
        chooseCountry("Chile");
        signIn(kDemoCode, kDemoPassword);
        ASSERT_TRUE(waitFor([&] { return login->buttonLogin->isEnabled(); }));
        EXPECT_EQ(login->passwordJXTextField->error, authText("login_conection_error.description"));
        EXPECT_FALSE(isHome());
        EXPECT_EQ(stored("accessToken"), std::nullopt);
    }
    // The message takes the error line's two lines: the field has the room for both, and the
    // remember switch follows under it.
    login->view()->layoutIfNeeded();
    const auto& field = *login->passwordJXTextField;
    const double oneLine = sdk::TextMeasurement::measure("A", field.messageErrorLabel->font).height;
    EXPECT_GT(errorSecondLineExtra(field), 0);
    // The field has to be taller than its one-line error height by a second line of text; one
    // point is allowed for rounding.
    EXPECT_GE(field.frame().height(), field.idealHeightWhenError + oneLine - 1);
    EXPECT_GE(login->buttonSavePassword->frame().y(), field.frame().maxY());
}

// With no terms screen to show, a consultant who has not accepted them does not go on: her
// sign-in fails, nothing is configured, and the form is hers again.
TEST_F(ClassicLoginTest, WithoutATermsScreenTheTermsAreNotSkipped) {
    // presentTerms stays empty here, so the login screen is made without any way to show the terms
    // it has to ask for.
    documents->termsAnswers = {false};
    int configured = 0;
    show();
    chooseCountry("Chile");
    CurrentUserConfigurator::onConfigured() = [&](const ZVUser&) { ++configured; };
    signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(waitFor([&] { return login->buttonLogin->isEnabled(); }));
    // Gives a configuration that might still be queued the chance to run before the counter is
    // compared.
    sdk::test::drainMainQueue();
    EXPECT_EQ(login->passwordJXTextField->error, authText("login_conection_error.description"));
    EXPECT_EQ(configured, 0);
    EXPECT_TRUE(documents->acceptances.empty());
    EXPECT_FALSE(isHome());
}

// A tap on the screen's background closes the keyboard, and the form goes back under the logo.
TEST_F(ClassicLoginTest, ATapOnTheBackgroundEndsTheEditing) {
    show();
    chooseCountry("Chile");
    // Taken before the keyboard comes up, for the exact comparison once it has gone.
    const double formTop = login->codeJXTextField->frame().y();
    ASSERT_TRUE(login->passwordJXTextField->textField->becomeFirstResponder());
    EXPECT_TRUE(login->isKeyboardOnScreen());
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(login->view(), "classicLoginScreen")));
    EXPECT_FALSE(login->passwordJXTextField->textField->isFirstResponder());
    EXPECT_FALSE(login->isKeyboardOnScreen());
    login->view()->layoutIfNeeded();
    EXPECT_EQ(login->codeJXTextField->frame().y(), formTop);
}

TEST_F(ClassicLoginTest, TheFormsKeysHelpAndBackButtons) {
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->codeJXTextField->textField->becomeFirstResponder());
    // The return key in the code field moves on to the password; in the password field it ends the
    // editing.
    EXPECT_TRUE(login->textFieldShouldReturn(*login->codeJXTextField->textField));
    EXPECT_TRUE(login->passwordJXTextField->textField->isFirstResponder());
    EXPECT_TRUE(login->textFieldShouldReturn(*login->passwordJXTextField->textField));
    EXPECT_FALSE(login->passwordJXTextField->textField->isFirstResponder());
    EXPECT_TRUE(login->passwordJXTextField->textField->isSecureTextEntry);
    EXPECT_EQ(login->codeJXTextField->textField->keyboardType, sdk::KeyboardType::numberPad);

    ASSERT_TRUE(sdk::finder::tap(login->buttonHelp));
    sdk::test::drainMainQueue();
    auto help = std::dynamic_pointer_cast<sdk::AlertController>(login->presentedViewController());
    ASSERT_TRUE(help);
    // The help has three actions and the cancel, which has to be the last.
    ASSERT_EQ(help->actions().size(), 4u);
    EXPECT_EQ(help->actions().back()->style(), sdk::AlertAction::Style::cancel);
    help->cancel();
    sdk::test::drainMainQueue();

    ASSERT_TRUE(sdk::finder::tap(login->buttonBack));
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->topViewController(), countries);
}

// The screen views the help's pages send, by their tags.
class RecordingScreenTracking final : public ZVScreenTracking {
public:
    // Views and events go to separate lists, and nothing is forwarded.
    void trackScreen(const std::string& tag) override { tags.push_back(tag); }
    void pushScreen(const std::string&) override {}
    void sendEvent(const std::string& category, const std::string& action, const std::string& label) override {
        // Joined with slashes, so an event with an empty label ends in one: "User/Forgot
        // password/".
        events.push_back(category + "/" + action + "/" + label);
    }
    std::vector<std::string> tags;
    std::vector<std::string> events;
};

// What reaches the analytics fan-out: added once to the shared manager, for the process.
class CountingAnalyticsProvider final : public VizCommon::VizAnalyticsProviderType {
public:
    static CountingAnalyticsProvider& installed() {
        // The static makes the provider once and adds it to the shared manager at the same time.
        // It stays there for the life of the process, so its lists also hold what other tests
        // sent; a test compares their sizes before and after a step and does not expect them
        // empty.
        static const auto provider = [] {
            auto made = std::make_shared<CountingAnalyticsProvider>();
            VizCommon::VizAnalyticsManager::shared().add(made);
            return made;
        }();
        return *provider;
    }
    void setup() override {}
    void track(const std::string& screen, const VizCommon::VizAnalyticsUserDimensions&) override { screens.push_back(screen); }
    void track(const VizCommon::VizAnalyticsEventType& event, const VizCommon::VizAnalyticsUserDimensions&) override {
        events.push_back(event.category() + "/" + event.action());
    }
    std::vector<std::string> screens;
    std::vector<std::string> events;
};

// The bug-reporting service as the launch starts it, with its form, taking reports at `url`.
class ReportingService {
public:
    // The object must be created before the screens of a test are shown, and it undoes its
    // settings when the test leaves its scope. The fixed locale gives the form the Spanish texts
    // the tests compare.
    explicit ReportingService(const std::string& url) {
        auto& reporter = sdk::analytics::BugReporter::shared();
        reporter.start("local-bug-reporter", sdk::analytics::BugReporter::invocationEventFloatingButton);
        sdk::analytics::BugReportFormViewController::install();
        ::setenv("ZV_INFO_BUG_REPORTER_URL", url.c_str(), 1);
        sdk::Locale::setCurrent(sdk::Locale("es_EC"));
    }
    // The address variable, the locale and the reporter all belong to the process, so without this
    // a later test would report to a server that is gone or see another language.
    ~ReportingService() {
        ::unsetenv("ZV_INFO_BUG_REPORTER_URL");
        sdk::Locale::setCurrent(std::nullopt);
        sdk::analytics::BugReporter::shared().resetForTesting();
    }
};

class ClassicHelpTest : public ClassicLoginTest {
protected:
    // Taps the help button and then the help's action of that title.
    void tapHelp(const std::string& actionKey) {
        ASSERT_TRUE(sdk::finder::tap(login->buttonHelp));
        sdk::test::drainMainQueue();
        auto help = std::dynamic_pointer_cast<sdk::AlertController>(login->presentedViewController());
        ASSERT_TRUE(help);
        // The action is found by its localized title, so the tests name a key and do not depend on
        // the wording.
        ASSERT_TRUE(help->tapAction(localized(actionKey)));
        sdk::test::drainMainQueue();
    }
    // The report form the service shows over everything, once it comes.
    std::shared_ptr<sdk::analytics::BugReportFormViewController> reportForm() {
        std::shared_ptr<sdk::analytics::BugReportFormViewController> form;
        // The form is assigned inside the condition, so the wait ends with it in hand. If it does
        // not come, null is returned and the calling test's ASSERT reports it.
        waitFor([&] { return (form = std::dynamic_pointer_cast<sdk::analytics::BugReportFormViewController>(window->topViewController())) != nullptr; });
        if (form) {
            // The view is loaded and laid out here so that the fields and buttons are in place
            // before the test types and taps.
            form->loadViewIfNeeded();
            window->layoutIfNeeded();
        }
        return form;
    }
    // Fills in the form as she would and sends it: the comment, her account, then "Enviar".
    void fileReport(const std::shared_ptr<sdk::analytics::BugReportFormViewController>& form, const std::string& comment) {
        // The comment box takes the keys as a finger in it does.
        ASSERT_TRUE(form->commentView->becomeFirstResponder());
        form->commentView->insertText(comment);
        // The form asks for one extra field, the account, and the index below relies on there
        // being exactly one.
        ASSERT_EQ(form->extraFields.size(), 1u);
        ASSERT_TRUE(sdk::finder::type(form->extraFields[0], "1212"));
        ASSERT_TRUE(sdk::finder::tap(form->sendButton));
        // Ends on success and on failure alike: either the report was sent, or the form is idle
        // again with a status other than its "sending" text. The caller then checks wasSent() and
        // can print the status.
        ASSERT_TRUE(waitFor([&] { return form->wasSent() || (!form->isSending() && !form->statusLabel->text().empty() &&
                                                             form->statusLabel->text() != form->texts.sending); }));
    }
};

// The help's third action opens the bug-reporting service's report form over the sign-in screen;
// the report she files there, before any sign-in, is taken by the service under the application's
// token and named by her installation.
TEST_F(ClassicHelpTest, ItsReportActionOpensTheFormWhoseReportIsTakenWithoutASession) {
    // This local name hides the fixture's session service inside the test; the helpers still use
    // the member.
    ReportingService service(backendURL() + "/bug-reporter/reports");
    show();
    chooseCountry("Ecuador");
    ASSERT_TRUE(login);
    auto& reporter = sdk::analytics::BugReporter::shared();
    reporter.setEnabledAttachmentTypes(86);
    tapHelp("hint_report");
    auto form = reportForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->kind, sdk::analytics::BugReporter::ReportKind::bug);
    EXPECT_EQ(form->titleLabel->text(), "Reportar un problema");
    // The action changes the setting from 86 to 84: the bit of value 2 is cleared and the others
    // are kept.
    EXPECT_EQ(reporter.settings().enabledAttachmentTypes, 84);
    EXPECT_EQ(stored("accessToken"), std::nullopt) << "no one is signed in";
    fileReport(form, "No puedo entrar con mi código");
    EXPECT_TRUE(form->wasSent()) << form->statusLabel->text();
    EXPECT_EQ(form->statusLabel->text(), "¡Gracias! Recibimos tu reporte.");

    // From here the report is looked at from the receiving side, so the checks cover what arrived
    // and not what the form believes it sent.
    auto serviceSide = backend().testClient();
    auto listed = serviceSide.Get("/bug-reporter/reports");
    ASSERT_TRUE(listed);
    const auto reports = nlohmann::json::parse(listed->body)["reports"];
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["comment"], "No puedo entrar con mi código");
    EXPECT_EQ(reports[0]["fields"], (nlohmann::json{{"Cuenta", "1212"}}));
    EXPECT_EQ(reports[0]["application"], "Zadovov");
    // No user was identified to the reporter, so the email is null, and the installation's own
    // identifier is what names the sender.
    EXPECT_EQ(reports[0]["reporter"]["email"], nullptr);
    EXPECT_FALSE(reports[0]["reporter"]["installationId"].get<std::string>().empty());
    const auto received = nlohmann::json::parse(serviceSide.Get("/bug-reporter/test/received")->body)["received"];
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["status"], 201);
    EXPECT_FALSE(received[0]["headers"].contains("Authorization"));

    ASSERT_TRUE(sdk::finder::tap(form->cancelButton));
    // The form is closed over time, so the test waits until another controller is on top before
    // asking the reporter.
    ASSERT_TRUE(waitFor([&] { return window->topViewController() != form; }));
    EXPECT_FALSE(reporter.isShowing());
}

// A consultant who signed in before and is back on the sign-in screen keeps her session to
// herself: what the form sends the service holds no session token, in any header or in the body.
TEST_F(ClassicHelpTest, NoReportRequestCarriesHerSession) {
    // A plain recording server replaces the back end's reporting service here, because the raw
    // headers and body are what this test searches.
    sdk::test::LocalServer vendor;
    vendor.route("POST", "/reports", sdk::test::CannedResponse::json(R"({"id":"report-1","kind":"bug"})", 201));
    ReportingService service(vendor.url("/reports"));
    show();
    chooseCountry("Chile");
    documents->version = "0";
    signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(waitFor([&] { return isHome(); }));
    const auto access = stored("accessToken");
    // The token must exist and must not be empty, or the searches below would prove nothing.
    ASSERT_TRUE(access && !access->empty());
    const auto refresh = stored("refreshToken");
    // Her identity is given on purpose: the last check finds this email in the report, which shows
    // that the report does speak of her while the token stays out.
    sdk::analytics::BugReporter::shared().identifyUser(std::string("ana@zadovov.test"), std::string("Ana"));

    // Dropped so that the ASSERT after the second choice of country can only pass with a newly
    // made login screen.
    login.reset();
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    tapHelp("hint_report");
    auto form = reportForm();
    ASSERT_TRUE(form);
    fileReport(form, "La app se cierra");
    EXPECT_TRUE(form->wasSent()) << form->statusLabel->text();
    ASSERT_EQ(vendor.requestCount(), 1u);
    const auto sent = vendor.requests()[0];
    EXPECT_EQ(sent.header("X-Application-Token"), std::optional<std::string>("local-bug-reporter"));
    EXPECT_EQ(sent.header("Authorization"), std::nullopt);
    for (const auto& [name, value] : sent.headers) {
        EXPECT_EQ(value.find(*access), std::string::npos) << name;
        // An empty text is found at position 0 of any other, so the refresh token is searched for
        // only when there is one.
        if (refresh && !refresh->empty()) {
            EXPECT_EQ(value.find(*refresh), std::string::npos) << name;
        }
    }
    EXPECT_EQ(sent.body.find(*access), std::string::npos);
    if (refresh && !refresh->empty()) {
        EXPECT_EQ(sent.body.find(*refresh), std::string::npos);
    }
    EXPECT_EQ(nlohmann::json::parse(sent.body)["reporter"]["email"], "ana@zadovov.test");
}

// The help's first two actions send the screen views of the pages they open; the forgotten
// password also its event, to the analytics coordinator with an empty label, not to the fan-out.
TEST_F(ClassicHelpTest, ItsForgottenPasswordAndSignUpActionsSendTheirScreenViewsAndTheEvent) {
    auto tracking = std::make_shared<RecordingScreenTracking>();
    // Installed before show(), so the views of the opening screens are recorded as well and can be
    // left out by their count.
    ZVScreenTracking::setShared(tracking);
    auto& fanOut = CountingAnalyticsProvider::installed();
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    const auto before = tracking->tags.size();  // the sign-in screen's own view
    const auto fannedOut = fanOut.events.size();  // the country's selection
    tapHelp("hint_forgot_password");
    tapHelp("hint_signup");
    // Only the tags after the earlier ones are compared, in the order of the two taps.
    EXPECT_EQ(std::vector<std::string>(tracking->tags.begin() + static_cast<std::ptrdiff_t>(before), tracking->tags.end()),
              (std::vector<std::string>{"forgotMyPassword", "signup"}));
    EXPECT_EQ(tracking->events, std::vector<std::string>{"User/Forgot password/"});
    EXPECT_EQ(fanOut.events.size(), fannedOut);
    ZVScreenTracking::setShared(nullptr);
}

// The country screen's view goes to the analytics coordinator under its tag, not to the fan-out.
TEST_F(ClassicHelpTest, TheCountryScreensViewIsTrackedByItsTag) {
    auto tracking = std::make_shared<RecordingScreenTracking>();
    ZVScreenTracking::setShared(tracking);
    auto& fanOut = CountingAnalyticsProvider::installed();
    // The provider keeps its entries across tests, so the test compares the count with this one
    // and not with zero.
    const auto fannedOut = fanOut.screens.size();
    show();
    EXPECT_EQ(tracking->tags, std::vector<std::string>{"selectCountry"});
    EXPECT_EQ(fanOut.screens.size(), fannedOut);
    ZVScreenTracking::setShared(nullptr);
}

TEST_F(ClassicLoginTest, PeruSignsInThroughTheIdentityServerWithItsOwnCallbackOnly) {
    show();
    chooseCountry("Perú");
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "PERU");
    auto page = browser();
    ASSERT_TRUE(page);
    const std::string expectedStart = backendURL() + "/auth/realms/Zodod/protocol/openid-connect/auth?client_id=Zadovov&redirect_uri=" +
                                      "zadovov%3A%2F%2Fsso%2Fcallback&response_type=code&state=";
    EXPECT_EQ(page->url().substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(page->url().find("login_hint"), std::string::npos);
    const std::string state = queryItem(page->url(), "state");
    // The state ties a callback to this sign-on; the test has to read it from the page before it
    // can answer properly.
    ASSERT_EQ(state.size(), 32u);
    EXPECT_TRUE(countries->isWaitingForCallback());

    // Unsolicited and forged callbacks are ignored; the browser stays and nothing is exchanged.
    postCallback(std::string(kRedirect) + "?code=demo-code");
    // The first callback carries no state and the second a wrong one, while the code is the same
    // as in the good callback below. The state alone makes the difference.
    postCallback(std::string(kRedirect) + "?code=demo-code&state=forged");
    EXPECT_TRUE(browser());
    EXPECT_EQ(stored("accessToken"), std::nullopt);

    // The matching state ends the wait. The address carries a second code after the first, which
    // must not keep the sign-on from finishing.
    postCallback(std::string(kRedirect) + "?state=" + state + "&code=demo-code&code=other");
    EXPECT_FALSE(countries->isWaitingForCallback());
    ASSERT_TRUE(waitFor([&] {
        return std::dynamic_pointer_cast<ZQLoadingConditionViewController>(countries->presentedViewController()) != nullptr;
    }));
    EXPECT_TRUE(stored("accessToken").has_value());

    // The same callback again is ignored: the sign-on it answered is over.
    ZVAuthSessionStorage().remove("accessToken");
    // The token was removed just before, so a second exchange would show itself by storing one
    // again.
    postCallback(std::string(kRedirect) + "?state=" + state + "&code=demo-code");
    sdk::test::drainMainQueue();
    EXPECT_EQ(stored("accessToken"), std::nullopt);
}

TEST_F(ClassicLoginTest, ACallbackWithoutAnAddressEndsTheWaitAndLeavesTheBrowser) {
    show();
    chooseCountry("Perú");
    ASSERT_TRUE(browser());
    ASSERT_TRUE(countries->isWaitingForCallback());
    // Posted directly and without any values, which cannot be done through postCallback(), as that
    // always brings an address.
    sdk::NotificationCenter::defaultCenter().post(std::string(SignOnKeys::callbackNotification));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(countries->isWaitingForCallback());
    EXPECT_TRUE(browser());
    EXPECT_EQ(stored("accessToken"), std::nullopt);
}

// Whichever road the session service exchanges the code on, the session it stores is at once the
// gateway's (its headers, and the record a later launch resumes), the keyboard's consultant is
// hers and so is her person, as the register names it; nothing of the session before goes with it.
TEST_F(ClassicLoginTest, TheExchangedSessionIsTheGatewaysTheKeyboardsAndHerPersons) {
    // One row for each road of the exchange, and one for a person lookup that finds nobody.
    struct Case {
        const char* name;
        bool gatewayRoad;  // "app_old_login_sso_in_bff"
        std::optional<std::string> registered;
    };
    const Case cases[] = {{"identity server", false, "P-1001"},
                          {"gateway's code sign-in", true, "P-1001"},
                          {"a register without her", false, std::nullopt}};
    // Gives nullopt for a header that is not set, so that a missing header and an empty one fail
    // differently.
    auto header = [&](const std::string& name) -> std::optional<std::string> {
        auto it = client()->headers().find(name);
        return it == client()->headers().end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRemote("app_old_login_sso_in_bff", c.gatewayRoad ? "true" : "false");
        // What the consultant signed in before her left behind.
        ZVAuthSessionStorage earlier;
        // Every leftover differs from what the new session should bring, so a value that was
        // merely kept cannot pass for a fresh one.
        earlier.save(sdk::PropertyValue(std::string("P-earlier")), "personId");
        earlier.save(sdk::PropertyValue(std::string("ags-earlier")), "agsToken");
        client()->setDefaultHeader("ags-earlier", "X-Ags-Token");
        client()->setDefaultHeader("access-earlier", "Authorization");
        appGroupPreferences()->set(sdk::PropertyValue(std::string("2002")), "zkId");
        std::vector<std::string> asked;
        // Calls back at once with the person of this case, which is captured by value, and notes
        // each code it was asked for.
        LoginService::setPersonLookup([&asked, person = c.registered](const std::string& code,
                                                                      std::function<void(std::optional<std::string>)> done) {
            asked.push_back(code);
            done(person);
        });

        show();
        chooseCountry("Perú");
        const std::string state = queryItem(browser()->url(), "state");
        postCallback(std::string(kRedirect) + "?state=" + state + "&code=demo-code");
        ASSERT_TRUE(waitFor([&] {
            return std::dynamic_pointer_cast<ZQLoadingConditionViewController>(countries->presentedViewController()) != nullptr;
        }));

        const auto access = stored("accessToken");
        ASSERT_TRUE(access && *access != "access-earlier");
        EXPECT_EQ(stored("userName"), kDemoCode);
        EXPECT_EQ(header("Authorization"), access);
        // This sign-on brings no ags token, so the header goes back to "none" and the stored token
        // is removed; the earlier consultant's value must not travel with the new session.
        EXPECT_EQ(header("X-Ags-Token"), "none");
        EXPECT_EQ(header("Country"), "PE");
        EXPECT_EQ(stored("agsToken"), std::nullopt);
        const auto record = GraphQLUserSessionData::decode(
            VirazEdad::ZododKeychainService().read(std::string(GraphQLUserSessionManager::storeKey)).value_or(""));
        // The record is decoded from the secure store and has to be there before its fields are
        // compared with the headers checked above.
        ASSERT_TRUE(record);
        EXPECT_EQ(*record, (GraphQLUserSessionData{access, "none", "PE", false}));
        EXPECT_EQ(appGroupPreferences()->string("zkId"), kDemoCode);
        // The lookup is made exactly once, for the code of the new consultant and not for the 2002
        // left behind.
        EXPECT_EQ(asked, std::vector<std::string>{kDemoCode});
        // In the last case this expects nullopt: when the register does not know her, the earlier
        // consultant's P-earlier is removed and not kept.
        EXPECT_EQ(stored("personId"), c.registered);
    }
}

// A code the identity server refuses, or none at all (sent empty, as it came), ends in the alert.
TEST_F(ClassicLoginTest, AFailedExchangeShowsTheGenericAlertAndKeepsNoSession) {
    for (const std::string code : {"unknown-code", ""}) {
        SCOPED_TRACE(code.empty() ? "no code" : code);
        auto recording = std::make_shared<RecordingSession>();
        // The service is replaced before show(), so the country screen exchanges its code through
        // the recording session.
        makeService(recording);
        show();
        chooseCountry("Perú");
        const std::string state = queryItem(browser()->url(), "state");
        // With a code the address ends in "?code=unknown-code&state=..."; without one the code
        // item is left out altogether and it is just "?state=...". The state is right in both
        // rounds, so the callback is accepted and the failure comes from the code.
        postCallback(std::string(kRedirect) + "?" + (code.empty() ? "" : "code=" + code + "&") + "state=" + state);
        ASSERT_TRUE(waitFor([&] {
            auto alert = std::dynamic_pointer_cast<sdk::AlertController>(countries->presentedViewController());
            return alert && alert->message == authText("error_load_generic");
        }));
        // Exactly one exchange is attempted in each round. The round without a code records "", so
        // the request does go out and the refusal is the server's.
        EXPECT_EQ(recording->codes(), std::vector<std::string>{code});
        EXPECT_EQ(stored("accessToken"), std::nullopt);
        EXPECT_TRUE(countries->readyButton->interactionButton());
    }
}

TEST_F(ClassicLoginTest, MalaysiaGoesToTheBrowserOnlyWithItsSwitch) {
    // The switch is set before the screen is built, since the test has to find Malaysia in its
    // list.
    setRemote("app_enable_malaysia", "true");
    show();
    chooseCountry("Malasia");
    ASSERT_TRUE(browser());
    // Unlike Peru's page, this one carries a login hint naming the country, with its equals sign
    // encoded as %3D, placed just before the state.
    EXPECT_NE(browser()->url().find("&login_hint=CLIENT_CONFIG_CODE%3DMY&state="), std::string::npos);
}

}  // namespace
}  // namespace Zadovov::test::classic_login_test
namespace Zadovov::test::classic_login_test {
namespace {

// The logo and the form in the login screen's coordinates.
struct FormLayout {
    double bottomInset, logoWidth, logoHeight, logoTop, logoBottom;
    bool operator==(const FormLayout&) const = default;
};
// Reads the constants of the constraints and not the frames, so a comparison does not depend on a
// layout pass having run.
FormLayout layoutOf(const ZVLoginViewController& login) {
    return {login.logoLayout.bottomConstraint->constant, login.logoLayout.imageWidthConstraint->constant, login.logoLayout.imageHeightConstraint->constant,
            login.logoLayout.imageTopConstraint->constant, login.logoLayout.imageBottomConstraint->constant};
}
// In the order of the fields: no inset, a logo of 120 by 90 placed 80 from the top, and 31 between
// it and the form. The form therefore starts at 80 + 90 + 31 = 201.
constexpr FormLayout kWithoutKeyboard{0, 120, 90, 80, 31};

TEST_F(ClassicLoginTest, TheLogoAndTheFormMakeRoomForTheKeyboardOnceAndGiveItBack) {
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    EXPECT_EQ(layoutOf(*login), kWithoutKeyboard);
    EXPECT_FALSE(login->codeHeightConstaint->isActive());
    EXPECT_FALSE(login->passwordHeightConstraint->isActive());
    const double viewHeight = login->view()->bounds().size.height;
    EXPECT_EQ(login->contentView->frame().size.height, viewHeight);
    EXPECT_EQ(login->imgLogo->frame().origin.y, 80);
    EXPECT_EQ(login->codeJXTextField->frame().origin.y, 80 + 90 + 31);

    // Typing the code brings the digit pad up: the form rises above it, the logo shrinks.
    sdk::View::clearAnimationLog();
    ASSERT_TRUE(login->codeJXTextField->textField->becomeFirstResponder());
    const double pad = sdk::Keyboard::numberPadHeight;
    EXPECT_TRUE(login->isKeyboardOnScreen());
    // The inset is the keyboard's height and 10 more. The logo goes to half its size, 60 by 45,
    // and moves up to 60 from the top with 10 under it.
    EXPECT_EQ(layoutOf(*login), (FormLayout{pad + 10, 60, 45, 60, 10}));
    ASSERT_EQ(sdk::View::animationLog().size(), 1u);
    EXPECT_DOUBLE_EQ(sdk::View::animationLog().back().duration, sdk::Keyboard::defaultAnimationDuration);
    EXPECT_EQ(login->contentView->frame().size.height, viewHeight - pad - 10);
    // The smaller logo stays centred: on a view 390 points wide its left edge is at (390 - 60) / 2
    // = 165.
    EXPECT_EQ(login->imgLogo->frame(), (sdk::Rect{{(login->view()->bounds().size.width - 60) / 2, 60}, {60, 45}}));
    EXPECT_EQ(login->appVersionLabel->textColor, VizDS::VizColors::highEmphasis());
    EXPECT_EQ(login->appVersionLabel->font.pointSize, 12);
    const auto keyboardTop = sdk::Keyboard::shared().frame().origin.y;
    for (const auto& shown : std::vector<std::shared_ptr<sdk::View>>{login->passwordJXTextField, login->buttonLogin,
                                                                     login->buttonHelp, login->appVersionLabel}) {
        // Everything she needs while typing has to end at or above the keyboard's top edge.
        EXPECT_LE(shown->frame().origin.y + shown->frame().size.height, keyboardTop) << shown->accessibilityIdentifier;
    }

    // The return key moves to the password's taller keyboard: the layout is applied once.
    EXPECT_TRUE(login->textFieldShouldReturn(*login->codeJXTextField->textField));
    EXPECT_TRUE(sdk::Keyboard::shared().isVisible());
    // The inset still comes from the digit pad, although the keyboard is now the taller one, and
    // no second animation was logged: a keyboard that is already up does not move the form again.
    EXPECT_EQ(layoutOf(*login).bottomInset, pad + 10);
    EXPECT_EQ(sdk::View::animationLog().size(), 1u);

    // Closing the keyboard puts everything back.
    EXPECT_TRUE(login->textFieldShouldReturn(*login->passwordJXTextField->textField));
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());
    EXPECT_FALSE(login->isKeyboardOnScreen());
    EXPECT_EQ(layoutOf(*login), kWithoutKeyboard);
    EXPECT_EQ(login->contentView->frame().size.height, viewHeight);
    EXPECT_EQ(sdk::View::animationLog().size(), 2u);

    // The host's own keyboard, with its height and duration.
    sdk::Keyboard::shared().show(300, 0.4);
    // 300 for the keyboard and 10 of space give 310. The animation takes the duration it was shown
    // with, 0.4, and not the default.
    EXPECT_EQ(layoutOf(*login).bottomInset, 310);
    EXPECT_DOUBLE_EQ(sdk::View::animationLog().back().duration, 0.4);
    sdk::Keyboard::shared().hide(0.1);
    EXPECT_EQ(layoutOf(*login), kWithoutKeyboard);
    EXPECT_DOUBLE_EQ(sdk::View::animationLog().back().duration, 0.1);
}

TEST_F(ClassicLoginTest, KeyboardNotificationsWithoutTheirValuesOrAfterTheScreenAreIgnored) {
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    auto& center = sdk::NotificationCenter::defaultCenter();
    // Each of the two notifications lacks one value the screen needs, the frame here and the
    // duration in the next. Neither may move the form halfway.
    center.post(std::string(sdk::Keyboard::willShowNotification), nullptr,
                {{std::string(sdk::Keyboard::animationDurationUserInfoKey), 0.25}});  // no frame
    center.post(std::string(sdk::Keyboard::willShowNotification), nullptr,
                {{std::string(sdk::Keyboard::frameEndUserInfoKey), sdk::Rect{{0, 500}, {390, 344}}}});  // no duration
    EXPECT_FALSE(login->isKeyboardOnScreen());
    EXPECT_EQ(layoutOf(*login), kWithoutKeyboard);

    // A view model that is gone hears nothing more.
    int shown = 0;
    {
        // The model lives only inside this block. The keyboard shown in here is counted, and the
        // one shown after the block must not be, so the count ends at 1.
        ZVLoginViewModel::Dependencies d;
        d.service = service;
        d.documents = documents;
        d.router = router;
        auto model = std::make_shared<ZVLoginViewModel>(d);
        model->onKeyboardWillShow = [&](const sdk::Rect&, double) { ++shown; };
        sdk::Keyboard::shared().show();
        sdk::Keyboard::shared().hide();
    }
    sdk::Keyboard::shared().show();
    EXPECT_EQ(shown, 1);
}

// Counts what the screens ask of the analytics layer.
class CountingMetrivo final : public LoginMetrivoManager {
public:
    // The calls are only counted and go no further, so the shared analytics see nothing of them.
    void setUserProperties() override { ++userProperties; }
    void logScreenView(const std::string& name, const std::string& screenClass) override {
        screenViews.push_back(name + "/" + screenClass);
    }
    int userProperties = 0;
    std::vector<std::string> screenViews;
};

TEST_F(ClassicLoginTest, TheScreensReportTheirViewsTheCountryAndTheConsultantsProperties) {
    show();
    auto& reporter = sdk::analytics::BugReporter::shared();
    // The account field is already asked for while the country screen is showing, before any
    // sign-in.
    EXPECT_EQ(reporter.extraReportFields(), (std::vector<sdk::analytics::BugReporter::ExtraReportField>{{"Cuenta", true}}));
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    EXPECT_EQ(reporter.userAttributes(), (std::map<std::string, std::string>{{"Country", "Chile"}}));
    // The first view has an empty country because none is chosen yet; the login's view carries the
    // code of the country just confirmed.
    EXPECT_EQ(loggedScreenViews(), (std::vector<ScreenView>{{"Choose Country", "ZVSelectCountryViewController", ""},
                                                            {"Login", "ZVLoginViewController", "CL"}}));

    documents->version = "0";
    signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(waitFor([&] { return isHome(); }));
    const auto properties = sdk::analytics::EventAnalytics::shared().userProperties();
    EXPECT_EQ(properties.at("directSalesId"), "1001");
    EXPECT_EQ(properties.at("country"), "CL");
    EXPECT_EQ(properties.at("position"), "ZK");
    // Region and group are listed but have no value: at() needs the key to be there, and the
    // comparison expects it to hold nothing.
    EXPECT_EQ(properties.at("region"), std::nullopt);
    EXPECT_EQ(properties.at("group"), std::nullopt);
}

TEST_F(ClassicLoginTest, WithTheBugReportingSwitchOffTheCountryAttributeGoesAndNoAccountIsAsked) {
    // An attribute is set beforehand, so an empty set at the end shows that it was removed and not
    // just never added.
    sdk::analytics::BugReporter::shared().setUserAttribute("Perú", "Country");
    setRemote("enable_bugReporter", "false");
    show();
    chooseCountry("Chile");
    ASSERT_TRUE(login);
    EXPECT_TRUE(sdk::analytics::BugReporter::shared().userAttributes().empty());
    EXPECT_TRUE(sdk::analytics::BugReporter::shared().extraReportFields().empty());
}

TEST_F(ClassicLoginTest, AnImpersonatedSessionLeavesTheUserPropertiesAlone) {
    for (const bool impersonated : {false, true}) {
        SCOPED_TRACE(impersonated);
        auto metrivo = std::make_shared<CountingMetrivo>();
        ZVLoginViewModel::Dependencies d;
        d.service = service;
        d.documents = documents;
        d.router = router;
        d.metrivoManager = metrivo;
        auto model = std::make_shared<ZVLoginViewModel>(d);
        service->setImpersonated(impersonated);
        // The terms stay unaccepted, so the sign-in stops at showing them and no configuration has
        // to run; the empty function below stands in for that screen.
        documents->termsAnswers = {false};
        model->showTermsAndConditions = [](const ZVUser&) {};
        model->continueLogin(ZVUser(1001));
        model->termsAccepted(ZVUser(1001));
        sdk::test::drainMainQueue();
        // An ordinary session sets the properties twice, once in continueLogin and once in
        // termsAccepted. An impersonated one must not set them at all, since they would describe
        // the wrong person.
        EXPECT_EQ(metrivo->userProperties, impersonated ? 0 : 2);
    }
    service->setImpersonated(false);
}

TEST(ClassicLoginScenes, TheLoginScreenShowsTheInstalledTermsScreen) {
    // Catches what the installed presenter receives, so the test can later play both ends of the
    // terms screen: accepted, or closed without a text.
    struct Shown {
        std::int64_t code = 0;
        std::function<void()> accepted, closed;
    } shown;
    setClassicLoginTermsPresenter([&](const ZVUser& user, std::function<void()> accepted, std::function<void()> closed) {
        shown = {user.code, std::move(accepted), std::move(closed)};
    });
    registerClassicLoginScenes();
    // Takes the road of the shipping scenes, from the storyboard to the navigation, its country
    // screen and the login factory, and gives null as soon as one of them is not what it should
    // be.
    auto loginOf = [] {
        auto root = sdk::Storyboard(std::string(RootScenes::mainStoryboard)).instantiateViewController(std::string(RootScenes::login));
        auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(root);
        auto countries = navigation ? std::dynamic_pointer_cast<ZVSelectCountryViewController>(navigation->topViewController()) : nullptr;
        return countries && countries->loginScreenFactory
                   ? std::dynamic_pointer_cast<ZVLoginViewController>(countries->loginScreenFactory())
                   : nullptr;
    };
    auto login = loginOf();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->presentTermsAndConditions);
    int accepted = 0;
    login->presentTermsAndConditions(ZVUser(1001), [&] { ++accepted; });
    EXPECT_EQ(shown.code, 1001);
    ASSERT_TRUE(shown.accepted);
    ASSERT_TRUE(shown.closed);
    shown.accepted();
    EXPECT_EQ(accepted, 1);
    // A text that could not be loaded is no acceptance: the sign-in does not go on.
    CurrentUserConfigurator::onConfigured() = [&](const ZVUser&) { ++accepted; };
    // The hook set above raises the same counter as an acceptance does, so the count staying at 1
    // rules out both an acceptance and a configuration.
    shown.closed();
    sdk::test::drainMainQueue();
    EXPECT_EQ(accepted, 1);
    // Without a terms screen installed the login has none to show.
    setClassicLoginTermsPresenter(nullptr);
    // The login is built anew because the earlier one was made while the presenter was still
    // installed.
    auto plain = loginOf();
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->presentTermsAndConditions);
}

}  // namespace
}  // namespace Zadovov::test::classic_login_test
