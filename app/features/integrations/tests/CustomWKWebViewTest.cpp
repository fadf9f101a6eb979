// CustomWKWebViewTest.cpp — the kept web session: one process pool across web views until it is
// cleared, the cookies saved in the secure store and installed again, unreadable archives ignored.
#include <sdk/data/Keychain.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/web/HTTPCookie.h>
#include <sdk/web/WebsiteDataStore.h>

#include <gtest/gtest.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/web/CustomWKWebView.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/websso/SSOBackgroundLogin.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::customwk_web_view_test {
namespace {

// Encodes whatever JSON it holds, which lets a test store archives with contents that don't fit a
// pool or a cookie.
struct Raw final : ZVSecureCoding {
    nlohmann::json value;
    std::optional<nlohmann::json> encodeSecurely() const override { return value; }
};

// Web sessions live in process-wide places: the secure store behind the persistency coordinator
// and the default website data store. The fixture swaps in a keychain in a temporary directory and
// empties the cookies before and after each test, so no test sees another's session.
class CustomWKWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        keychain_ = sdk::Keychain::open(sdk::test::makeTempDir("kept-web-session"), std::string(64, 'a'));
        // Has to happen before a test saves or restores anything, so that the archives go to the
        // temporary keychain.
        ZVPersistencyCoordinator::setStoresForTesting(nullptr, keychain_);
        sdk::WebsiteDataStore::defaultDataStore()->httpCookieStore()->removeAll();
    }
    void TearDown() override {
        sdk::WebsiteDataStore::defaultDataStore()->httpCookieStore()->removeAll();
        ZVPersistencyCoordinator::setStoresForTesting(nullptr, nullptr);
    }
    // Restores the kept session and waits for it, because the configuration is only meaningful to
    // these tests once the completion has run. The drain after the wait exposes a second
    // completion, which the count of exactly 1 rejects.
    static void restore(CustomWKWebView& view) {
        int calls = 0;
        view.restoreSession([&] { ++calls; });
        sdk::test::runMainQueueUntil([&] { return calls > 0; });
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
    }
    std::shared_ptr<sdk::Keychain> keychain_;
};

TEST_F(CustomWKWebViewTest, ThePoolIsKeptUntilTheSessionIsCleared) {
    auto first = std::make_shared<CustomWKWebView>();
    restore(*first);
    ASSERT_TRUE(first->configuration()->processPool);
    auto second = std::make_shared<CustomWKWebView>();
    restore(*second);
    // Compares identifiers and not pointers, so the check holds whether the second view shares the
    // pool object or gets one rebuilt from the archive.
    EXPECT_EQ(second->configuration()->processPool->identifier(), first->configuration()->processPool->identifier());

    // Clearing through the second view also changes what the third one gets, so the kept session
    // is shared between views and not owned by one of them.
    second->clearStoredSession();
    auto third = std::make_shared<CustomWKWebView>();
    restore(*third);
    EXPECT_NE(third->configuration()->processPool->identifier(), first->configuration()->processPool->identifier());
}

TEST_F(CustomWKWebViewTest, CookiesAreSavedSecurelyAndInstalledAgain) {
    auto view = std::make_shared<CustomWKWebView>();
    auto store = view->configuration()->websiteDataStore->httpCookieStore();
    sdk::HTTPCookie session;
    session.name = "SSO_SESSION";
    session.value = "s3cr3t";
    session.domain = "sso.zadovov.example";
    store->setCookie(session);
    // Lets queued cookie work finish before saveCookies() collects what the store holds.
    sdk::test::drainMainQueue();
    view->saveCookies();
    // Saving completes later, so the test waits until the archive can be loaded.
    sdk::test::runMainQueueUntil([&] { return DataPreferences::load(CustomWKWebView::cookiesPreferenceKey).has_value(); });
    // The cookie is in the secure store, never in the plain preferences.
    EXPECT_FALSE(sdk::UserDefaults::standard().object(CustomWKWebView::cookiesPreferenceKey));

    // With the store emptied, the cookie found after restore() can only have come from the saved
    // archive.
    store->removeAll();
    restore(*view);
    const auto cookies = store->allCookies();
    // Fatal on purpose, since the next line indexes the first element.
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].value, "s3cr3t");
}

// The consultant signs out: the kept session and the shared store's cookies and page storage are
// hers and go; the next web view starts a new pool with no cookie of hers.
TEST_F(CustomWKWebViewTest, ASignOutForgetsTheKeptAndTheSharedWebSessions) {
    auto view = std::make_shared<CustomWKWebView>();
    restore(*view);
    // Keeps a copy of the identifier to compare with the pool that a view gets after the sign-out.
    const auto pool = view->configuration()->processPool->identifier();
    auto store = view->configuration()->websiteDataStore;
    sdk::HTTPCookie session;
    session.name = "zodod_session";
    session.value = "code-7007";
    session.domain = "127.0.0.1";
    store->httpCookieStore()->setCookie(session);
    store->setLocalStorageItem("http://127.0.0.1", "showcaseAccess", "true");
    sdk::test::drainMainQueue();
    view->saveCookies();
    sdk::test::runMainQueueUntil([&] { return DataPreferences::load(CustomWKWebView::cookiesPreferenceKey).has_value(); });

    // Registers the sign-out handling, so it must come before the notifications are posted. The
    // sign-in posted first is the counter-check: the one cookie has to survive it.
    CustomWKWebView::forgetSessionsAtEachSignOut();
    sdk::NotificationCenter::defaultCenter().post("userDidLogin");
    EXPECT_EQ(store->httpCookieStore()->allCookies().size(), 1u) << "a sign-in forgets nothing";
    sdk::NotificationCenter::defaultCenter().post(std::string(Notifications::sessionDidEnd));
    // The forgetting may finish on the main queue, so it is drained before the stores are
    // inspected.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(store->httpCookieStore()->allCookies().empty());
    EXPECT_FALSE(store->localStorageItem("http://127.0.0.1", "showcaseAccess"));
    // The archive must go along with the live cookies, or the next restore would bring the
    // signed-out consultant's cookie back.
    EXPECT_FALSE(DataPreferences::load(CustomWKWebView::cookiesPreferenceKey));
    auto next = std::make_shared<CustomWKWebView>();
    restore(*next);
    EXPECT_NE(next->configuration()->processPool->identifier(), pool);
    EXPECT_TRUE(next->configuration()->websiteDataStore->httpCookieStore()->allCookies().empty());
}

TEST_F(CustomWKWebViewTest, UnreadableArchivesCountAsNone) {
    Raw pool;
    // The identifier is a number where text is expected, and the cookie archive below holds a bare
    // string where a cookie belongs. Both are well-formed JSON, so what is tested is the reading
    // of the contents and not the parsing.
    pool.value = nlohmann::json{{"identifier", 12}};
    DataPreferences::save(pool, CustomWKWebView::poolPreferenceKey);
    Raw cookies;
    cookies.value = nlohmann::json::array({"not a cookie"});
    DataPreferences::save(cookies, CustomWKWebView::cookiesPreferenceKey);
    auto view = std::make_shared<CustomWKWebView>();
    restore(*view);
    ASSERT_TRUE(view->configuration()->processPool);
    // An unusable pool archive must still leave the view with a working pool that has an
    // identifier of its own, while the unusable cookies simply leave the store empty.
    EXPECT_FALSE(view->configuration()->processPool->identifier().empty());
    EXPECT_TRUE(view->configuration()->websiteDataStore->httpCookieStore()->allCookies().empty());

    EXPECT_FALSE(view->currentURLMatches("sso"));  // nothing shown yet
    // Text that is no URL is ignored without an error, so the view still has no address after the
    // queue has run.
    view->load("not a url at all");
    sdk::test::drainMainQueue();
    EXPECT_FALSE(view->url());
}

// The hidden portal sign-on over this web view: the identity server's cookie, kept at the
// redirect, is back in the cookie store before the next sign-on's first page loads.
TEST_F(CustomWKWebViewTest, TheHiddenSignOnsCookiesComeBackForTheNextSignOn) {
    ZadovovTest::ScopedRemoteValues remote;
    // With the Argentine entry false, the sign-on is expected to start at SSO_LOGIN_URL and not at
    // the Cognito address; the prefix check on the pending request confirms it.
    remote["app_login_cognito"] = R"({"AR": false})";
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
        {"SSO_LOGIN_URL", "https://auth.zadovov.test/"}, {"SSO_LOGIN_AUTH", "zadovov://sso/callback"},
        {"VASK_CLIENT_SECRET", "s"}, {"COGNITO_SSO_LOGIN_URL", "https://login.example/sso"},
        {"COGNITO_SSO_LOGIN_CLIENTID", "zadovov-app"}});
    // Matches the country given to the router below and the "AR" entry above.
    ZadovovTest::storeCountry("ARGENTINA");
    // The factory is static, so this makes the hidden sign-on screens of the whole process use
    // this web view until it is reset at the end of the test.
    SSOBackgroundWebViewController::webViewFactory() = [](sdk::Rect frame) -> std::shared_ptr<sdk::WebView> {
        return std::make_shared<CustomWKWebView>(frame);
    };
    // Starts a hidden sign-on and returns once its first page is requested but not yet answered.
    // The window and the navigation controller are returned with the screen so that they stay
    // alive while the caller works with it.
    auto open = [] {
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        BackgroundSSOInsideWebViewRouter(navigation, WebviewSSOLogin{VizCommon::Country::argentina, "registerReports", "Reportes",
                                                                     "https://portal.zadovov.test/reports"})
            .open(false);
        sdk::test::runMainQueueUntil([&] {
            auto screen = std::dynamic_pointer_cast<SSOBackgroundWebViewController>(navigation->topViewController());
            return screen && screen->webView && screen->webView->page().pendingRequest();
        });
        auto screen = std::dynamic_pointer_cast<SSOBackgroundWebViewController>(navigation->topViewController());
        return std::make_tuple(window, navigation, screen);
    };
    auto [window, navigation, screen] = open();
    // Also proves that the factory was used, since the cast fails for a plain web view.
    ASSERT_TRUE(screen && std::dynamic_pointer_cast<CustomWKWebView>(screen->webView));
    auto& page = screen->webView->page();
    const auto pending = page.pendingRequest()->url->absoluteString();
    ASSERT_EQ(pending.rfind("https://auth.zadovov.test/", 0), 0u) << pending;
    // OAuth pairs a callback with its request through the state value, so it is read from the
    // login address here and sent back unchanged in the redirect below.
    std::string state;
    for (const auto& item : sdk::URLComponents::fromString(pending)->queryItems().value_or(std::vector<sdk::URLQueryItem>{}))
        if (item.name == "state") state = item.value.value_or("");
    ASSERT_TRUE(page.complete("Zodod"));
    sdk::test::drainMainQueue();
    // The identity server signs the consultant in and sets its session cookie.
    auto store = screen->webView->configuration()->websiteDataStore->httpCookieStore();
    sdk::HTTPCookie session;
    session.name = "KEYCLOAK_SESSION";
    session.value = "signed-in";
    session.domain = "auth.zadovov.test";
    store->setCookie(session);
    sdk::test::drainMainQueue();
    // The address starts with the configured SSO_LOGIN_AUTH, which makes it the callback. Reaching
    // it is what saves the cookies, so the test waits for the archive before it empties the store.
    page.navigate(*sdk::URL::fromString("zadovov://sso/callback?code=x&state=" + state), sdk::NavigationType::formSubmitted);
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return DataPreferences::load(CustomWKWebView::cookiesPreferenceKey).has_value(); }));

    // The next launch: nothing in the cookie store until the kept session is restored.
    store->removeAll();
    // open() returns while the first page is still pending. Finding the cookie at this point, with
    // no further queue run, shows that the restore came before that load was answered.
    auto [window2, navigation2, again] = open();
    ASSERT_TRUE(again);
    const auto cookies = store->allCookies();
    ASSERT_EQ(cookies.size(), 1u);
    EXPECT_EQ(cookies[0].value, "signed-in");

    // The factory, the overrides and the stored country outlive the test, so they are put back by
    // hand.
    SSOBackgroundWebViewController::webViewFactory() = nullptr;
    ZVRestSettings::setOverridesForTesting(std::nullopt);
    sdk::UserDefaults::standard().removeObject("country");
}

}  // namespace
}  // namespace Zadovov::customwk_web_view_test
