// SSOBackgroundLoginTest.cpp — the hidden web-view sign-on on the sdk web view, the page's side
// played by the test: the remembered credentials go only into the identity server's own https
// page, the redirect with the sent state shows the target page, and the time-out shows it too;
// an identity server on this device's loopback host is signed in through its real form.
#include <gtest/gtest.h>

#include <mutex>

#include <sdk/testing/LocalServer.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/websso/SSOBackgroundLogin.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov::test::sso_background_login_test {
namespace {

using VizCommon::Country;

TEST(SSOBackgroundRouter, CountryAndExactPageKindDecide) {
    struct Case {
        Country country;
        const char* kind;
        bool background;
    };
    const Case cases[] = {
        {Country::argentina, "registerReports", true},  {Country::peru, "registerReports", false},
        {Country::chile, "registerConsultant", true},   {Country::colombia, "myDigitalSpace", true},
        {Country::argentina, "myDigitalSpaceX", false}, {Country::argentina, "orders", false},
    };
    for (const auto& c : cases) {
        BackgroundSSOInsideWebViewRouter router(nullptr, WebviewSSOLogin{c.country, c.kind, "t", "https://p/"});
        EXPECT_EQ(router.shouldSignOnInBackground(), c.background) << c.kind;
    }
}

TEST(SSOLoginScript, ValuesAreStringLiteralsAndNothingWithoutBoth) {
    SSOLoginScriptBuilder builder;
    EXPECT_EQ(builder.loginScript(std::nullopt, "x"), "");
    EXPECT_EQ(builder.loginScript("1001", std::nullopt), "");
    const auto script = builder.loginScript("1001", "a\"b\\c\nd");
    EXPECT_NE(script.find(R"(.value = "a\"b\\c\nd";)"), std::string::npos) << script;
    EXPECT_NE(script.find("getElementById(\"kc-login\").click();"), std::string::npos);
}

class SSOBackgroundLoginTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
            {"SSO_LOGIN_URL", "https://auth.zadovov.test/"},
            {"SSO_LOGIN_AUTH", kRedirect},
            {"VASK_CLIENT_SECRET", kClientSecret},
            {"COGNITO_SSO_LOGIN_URL", "https://login.example/sso"},
            {"COGNITO_SSO_LOGIN_CLIENTID", "zadovov-app"},
        });
        setRemote("app_login_cognito", R"({"AR": false})");
        storeCountry("ARGENTINA");
        ZVAuthSessionStorage storage;
        storage.save(sdk::PropertyValue(std::string("1001")), ZVSessionKey::userName);
        storage.save(sdk::PropertyValue(std::string("Demo2024!")), ZVSessionKey::password);
        navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        BackgroundSSOInsideWebViewRouter(navigation, WebviewSSOLogin{Country::argentina, "registerReports", "Reportes",
                                                                     "https://portal.zadovov.test/reports"})
            .open(false);
        sdk::test::drainMainQueue();
        screen = std::dynamic_pointer_cast<SSOBackgroundWebViewController>(navigation->topViewController());
        ASSERT_TRUE(screen && screen->webView);
    }
    sdk::WebPage& page() { return screen->webView->page(); }
    std::string pendingAddress() {
        auto request = page().pendingRequest();
        return request && request->url ? request->url->absoluteString() : "";
    }
    bool filledCredentials() {
        for (const auto& s : page().evaluatedScripts()) {
            if (s.script.find("Demo2024!") != std::string::npos) return true;
        }
        return false;
    }
    std::string sentState() {
        auto components = sdk::URLComponents::fromString(pendingAddress());
        for (const auto& item : components->queryItems().value_or(std::vector<sdk::URLQueryItem>{})) {
            if (item.name == "state") return item.value.value_or("");
        }
        return "";
    }

    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<SSOBackgroundWebViewController> screen;
};

TEST_F(SSOBackgroundLoginTest, SignsInOnTheIdentityPageThenShowsTheTarget) {
    // While the sign-on runs, the loading view covers the screen, spinning, over the hidden page.
    ASSERT_TRUE(screen->loadingView());
    EXPECT_TRUE(screen->isLoading());
    EXPECT_EQ(screen->loadingView()->superview(), screen->view());
    EXPECT_EQ(screen->loadingView()->frame().size, screen->view()->bounds().size);
    EXPECT_TRUE(screen->loadingView()->loader()->isAnimating());
    EXPECT_EQ(screen->view()->subviews().back(), screen->loadingView());
    ASSERT_EQ(pendingAddress().rfind("https://auth.zadovov.test/auth/realms/", 0), 0u) << pendingAddress();
    const auto state = sentState();
    ASSERT_FALSE(state.empty());
    ASSERT_TRUE(page().complete("Zodod"));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(filledCredentials());
    EXPECT_TRUE(screen->webView->isHidden());

    // A redirect carrying another state is not the one this sign-on waits for.
    page().navigate(*sdk::URL::fromString(std::string(kRedirect) + "?code=x&state=other"), sdk::NavigationType::formSubmitted);
    sdk::test::drainMainQueue();
    EXPECT_NE(pendingAddress().rfind("https://portal.zadovov.test/", 0), 0u);

    page().navigate(*sdk::URL::fromString(std::string(kRedirect) + "?code=x&state=" + state), sdk::NavigationType::formSubmitted);
    sdk::test::drainMainQueue();
    EXPECT_EQ(pendingAddress(), "https://portal.zadovov.test/reports");
    ASSERT_TRUE(page().complete("Reportes"));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->webView->isHidden());
    EXPECT_FALSE(screen->isLoading());
    ASSERT_TRUE(screen->loadingView());
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    EXPECT_FALSE(screen->loadingView()->loader()->isAnimating());
}

TEST_F(SSOBackgroundLoginTest, CredentialsStayOutOfPagesOfOtherHosts) {
    for (const char* address : {"https://evil.example/zodod-auth/login", "https://auth.zadovov.test.evil.example/x",
                                "http://auth.zadovov.test/x"}) {
        ASSERT_TRUE(page().redirect(*sdk::URL::fromString(address)));
        ASSERT_TRUE(page().complete());
        sdk::test::drainMainQueue();
        EXPECT_FALSE(filledCredentials()) << address;
        screen->webView->load(sdk::URLRequest(*sdk::URL::fromString("https://auth.zadovov.test/again")));
        sdk::test::drainMainQueue();
    }
}

// A web view with a kept session that records what the sign-on asks of it.
class RecordingKeptWebView final : public sdk::WebView, public CustomWKWebViewProtocol {
public:
    explicit RecordingKeptWebView(sdk::Rect frame) : sdk::WebView(frame) {}
    using sdk::WebView::load;
    void load(const std::string& urlString) override {
        calls.push_back("load " + urlString);
        restoreSession(nullptr);
        if (auto url = sdk::URL::fromString(urlString)) sdk::WebView::load(sdk::URLRequest(*url));
    }
    void restoreSession(std::function<void()> completion) override {
        calls.push_back("restore");
        if (completion) completion();
    }
    bool currentURLMatches(const std::string& text) const override {
        const auto current = url();
        return current && current->absoluteString().find(text) != std::string::npos;
    }
    void saveCookies() override { calls.push_back("save"); }
    void clearStoredSession() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

class SSOKeptSessionTest : public SSOBackgroundLoginTest {
protected:
    void SetUp() override {
        SSOBackgroundWebViewController::webViewFactory() = [this](sdk::Rect frame) {
            made = std::make_shared<RecordingKeptWebView>(frame);
            return made;
        };
        SSOBackgroundLoginTest::SetUp();
    }
    void TearDown() override {
        SSOBackgroundWebViewController::webViewFactory() = nullptr;
        SSOBackgroundLoginTest::TearDown();
    }
    std::shared_ptr<RecordingKeptWebView> made;
};

TEST_F(SSOKeptSessionTest, TheSignOnRestoresClearsAndKeepsTheWebSession) {
    ASSERT_TRUE(made);
    EXPECT_EQ(screen->webView, made);
    ASSERT_FALSE(made->calls.empty());
    // The sign-on page is loaded through the kept session, restored first.
    EXPECT_EQ(made->calls[0].rfind("load https://auth.zadovov.test/auth/realms/", 0), 0u) << made->calls[0];
    EXPECT_EQ(made->calls[1], "restore");
    const auto state = sentState();
    made->calls.clear();

    // The identity page: the kept session is wiped before the credentials are typed.
    ASSERT_TRUE(page().complete("Zodod"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(made->calls, std::vector<std::string>{"clear"});
    EXPECT_TRUE(filledCredentials());
    made->calls.clear();

    // The redirect keeps the signed-in cookies; the target page loads through the kept session
    // and, once finished, its cookies are kept too.
    page().navigate(*sdk::URL::fromString(std::string(kRedirect) + "?code=x&state=" + state), sdk::NavigationType::formSubmitted);
    sdk::test::drainMainQueue();
    ASSERT_GE(made->calls.size(), 2u);
    EXPECT_EQ(made->calls[0], "save");
    EXPECT_EQ(made->calls[1], "load https://portal.zadovov.test/reports");
    made->calls.clear();
    ASSERT_TRUE(page().complete("Reportes"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(made->calls, std::vector<std::string>{"save"});
    EXPECT_FALSE(screen->webView->isHidden());
}

class SSOLoopbackIdentityTest : public AuthTest {
protected:
    void configure(const std::string& identityServer) {
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
            {"SSO_LOGIN_URL", identityServer},
            {"SSO_LOGIN_AUTH", kRedirect},
        });
    }
};

// Plain http is the identity server only on a host the plain-http setting names, at its host and
// port; the setting decides, not the host's being this device's.
TEST_F(SSOLoopbackIdentityTest, PlainHttpIsTheIdentityServerOnlyOnAHostThePlainHttpSettingNamesAtItsHostAndPort) {
    struct Case {
        const char* configured;
        const char* page;
        bool identity;
        std::vector<std::string> plain = {"127.0.0.1", "localhost"};
    };
    const Case cases[] = {
        {"http://127.0.0.1:8123/", "http://127.0.0.1:8123/auth/realms/Zodod/login", true},
        {"http://localhost:8123/", "http://localhost:8123/auth", true},
        {"http://localhost:8123/", "http://localhost:8123/auth", false, {"127.0.0.1"}},
        {"http://127.0.0.1:8123/", "http://127.0.0.1:8123/auth", false, {}},
        {"http://127.0.0.1:8123/", "http://127.0.0.1:9000/auth", false},
        {"http://127.0.0.1:8123/", "https://127.0.0.1:8123/auth", false},
        {"http://127.0.0.1:8123/", "http://localhost:8123/auth", false},
        {"http://auth.zadovov.test/", "http://auth.zadovov.test/auth", false},
        {"http://auth.zadovov.test/", "http://auth.zadovov.test/auth", true, {"auth.zadovov.test"}},
        {"https://auth.zadovov.test/", "https://auth.zadovov.test/auth", true},
        {"https://auth.zadovov.test/", "http://auth.zadovov.test/auth", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.configured) + " " + c.page);
        configure(c.configured);
        EXPECT_EQ(isIdentityServerPage(sdk::URL::fromString(c.page), c.plain), c.identity);
    }
}

TEST_F(SSOLoopbackIdentityTest, TheHiddenSignOnPostsTheIdentityFormAndShowsThePortalPage) {
    sdk::test::LocalServer server;
    // The server answers on threads of its own: what it saw is read and written under a lock.
    std::mutex seen;
    std::string sentState;
    std::string posted;
    auto state = [&] {
        std::lock_guard lock(seen);
        return sentState;
    };
    server.route("GET", "/auth/realms/Zodod/protocol/openid-connect/auth", [&](const sdk::test::RecordedRequest& request) {
        std::string current;
        {
            std::lock_guard lock(seen);
            for (const auto& [name, value] : request.queryItems)
                if (name == "state") sentState = value;
            current = sentState;
        }
        sdk::test::CannedResponse page;
        page.contentType = "text/html; charset=utf-8";
        page.body = "<html><body><form id=\"kc-form-login\" method=\"post\" action=\"/auth/login\">"
                    "<input id=\"username\" name=\"username\"><input id=\"password\" name=\"password\" type=\"password\">"
                    "<input type=\"hidden\" name=\"state\" value=\"" + current + "\">"
                    "<button id=\"kc-login\" type=\"submit\">Ingresar</button></form></body></html>";
        return page;
    });
    server.route("POST", "/auth/login", [&](const sdk::test::RecordedRequest& request) {
        std::string current;
        {
            std::lock_guard lock(seen);
            posted = request.body;
            current = sentState;
        }
        sdk::test::CannedResponse back;
        back.status = 302;
        back.headers.push_back({"Location", std::string(kRedirect) + "?code=demo-code&state=" + current});
        return back;
    });
    sdk::test::CannedResponse portal;
    portal.contentType = "text/html; charset=utf-8";
    portal.body = "<html><head><title>Reportes de registro</title></head><body>Reportes</body></html>";
    server.route("GET", "/portal/reports", portal);

    configure(server.url("/"));
    setRemote("app_login_cognito", R"({"AR": false})");
    storeCountry("ARGENTINA");
    ZVAuthSessionStorage storage;
    storage.save(sdk::PropertyValue(std::string("1001")), ZVSessionKey::userName);
    storage.save(sdk::PropertyValue(std::string("Demo2024!")), ZVSessionKey::password);
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    BackgroundSSOInsideWebViewRouter(navigation, WebviewSSOLogin{Country::argentina, "registerReports", "Reportes de registro",
                                                                 server.url("/portal/reports")})
        .open(false);
    sdk::test::drainMainQueue();
    auto screen = std::dynamic_pointer_cast<SSOBackgroundWebViewController>(navigation->topViewController());
    ASSERT_TRUE(screen && screen->webView);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->webView->isHidden(); }));
    EXPECT_FALSE(state().empty());
    {
        std::lock_guard lock(seen);
        EXPECT_EQ(posted, "username=1001&password=Demo2024%21&state=" + sentState);
    }
    ASSERT_TRUE(screen->webView->url());
    EXPECT_EQ(screen->webView->url()->absoluteString(), server.url("/portal/reports"));
    EXPECT_EQ(screen->webView->title(), "Reportes de registro");
    EXPECT_FALSE(screen->isLoading());
    ASSERT_TRUE(screen->loadingView());
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    EXPECT_FALSE(screen->loadingView()->loader()->isAnimating());
    sdk::WebPageDriver::shared().setLoadHandler(nullptr);
}

// Records the screens that report themselves on appearing.
class RecordingTracking final : public ZVScreenTracking {
public:
    std::vector<std::string> screens;
    void trackScreen(const std::string& tag) override { screens.push_back(tag); }
    void pushScreen(const std::string& screenClass) override { screens.push_back(screenClass); }
};

// A base screen: light, reported by its class when it appears, its web view above the tab bar.
TEST(SSOBackgroundScreen, TheHiddenWebViewStandsAboveTheTabBar) {
    auto tracking = std::make_shared<RecordingTracking>();
    ZVScreenTracking::setShared(tracking);
    auto screen = SSOBackgroundWebViewController::make("Reportes", "https://portal.zadovov.test/reports");
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({navigation});
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(screen->webView);
    const double bar = tabs->tabBar()->frame().size.height;
    EXPECT_GT(bar, 0);
    EXPECT_DOUBLE_EQ(screen->webView->frame().size.height, screen->view()->bounds().size.height - bar);
    EXPECT_DOUBLE_EQ(screen->webView->frame().size.width, screen->view()->bounds().size.width);
    EXPECT_TRUE(screen->webView->isHidden());
    EXPECT_EQ(screen->view()->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::light);
    EXPECT_EQ(tracking->screens, std::vector<std::string>{"SSOBackgroundWebViewController"});
    ZVScreenTracking::setShared(nullptr);
}

TEST(SSOBackgroundTimeout, TheTargetPageIsShownWhenTheSignOnNeverReturns) {
    sdk::test::ScopedManualClock clock;
    auto model = std::make_shared<SSOBackgroundViewModel>("https://portal.zadovov.test/space");
    std::optional<std::string> failed, finished;
    model->onLoginFailed = [&](const std::string& a) { failed = a; };
    model->onLoginFinished = [&](const std::string& a) { finished = a; };
    model->start();
    clock.advance(5.9);
    EXPECT_FALSE(failed);
    clock.advance(0.2);
    EXPECT_EQ(failed, "https://portal.zadovov.test/space");
    EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace Zadovov::test::sso_background_login_test
