// WebViewNetworkLoadTest.cpp — pages fetched through the URL session from a server on loopback:
// the request as sent, cookies both ways, redirects decided by the delegate, statuses, failures
// and time-outs; and relative addresses resolved as a page's are.
#include <sdk/web/WebView.h>

#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "WebTestSupport.h"

namespace web_view_network_load_test {

namespace {

using webtest::RecordingDelegate;
using webtest::url;
using Strings = std::vector<std::string>;

// Each fixture has its own server, web view and delegate, but the load handler goes on the
// process-wide shared driver. A test that wants another handler must therefore set it after
// building its fixture, or the constructor replaces it.
struct Fixture {
    sdk::test::LocalServer server;
    std::shared_ptr<sdk::WebView> webView;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Fixture() {
        sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
        auto configuration = std::make_shared<sdk::WebViewConfiguration>();
        configuration->websiteDataStore = sdk::WebsiteDataStore::nonPersistent();
        webView = std::make_shared<sdk::WebView>(sdk::Rect{0, 0, 320, 480}, configuration);
        webView->navigationDelegate = delegate;
    }
    // Judges by the last recorded event alone. Events left over from an earlier load count too, so
    // a test that loads twice with one fixture has to clear the list in between.
    bool ended() const {
        if (delegate->events.empty()) return false;
        const auto& last = delegate->events.back();
        // rfind with position 0 is a prefix test, so "failProvisional " followed by any error code
        // matches as well.
        return last == "finish" || last.rfind("fail", 0) == 0;
    }
    void loadAndWait(const std::string& path) {
        webView->load(sdk::URLRequest(url(server.url(path).c_str())));
        sdk::test::runMainQueueUntil([&] { return ended(); });
    }
};

// The charset matters because some of these pages hold accented letters, sent as UTF-8 bytes.
sdk::test::CannedResponse html(std::string body, int status = 200) {
    sdk::test::CannedResponse r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = "text/html; charset=utf-8";
    return r;
}

TEST(WebViewNetworkLoad, APageIsFetchedCommittedAndFinishedWithItsDocument) {
    Fixture f;
    // The spaces inside the title are deliberate: the title is expected as "Ayuda", trimmed.
    auto page = html("<html><head><title> Ayuda </title></head><body><h1>Olvidé mi contraseña</h1></body></html>");
    page.headers.push_back({"Set-Cookie", "session=abc; Path=/"});
    f.server.route("GET", "/help", page);
    auto store = f.webView->configuration()->websiteDataStore->httpCookieStore();
    // Parsed as if this server had set it, which ties the cookie to the server's own host. It has
    // to be in the store before the load for the request to carry it.
    auto seeded = sdk::HTTPCookie::fromSetCookieHeader("country=AR; Path=/", url(f.server.url("/").c_str()), sdk::Date::now());
    ASSERT_TRUE(seeded);
    store->setCookie(*seeded);
    f.webView->customUserAgent = "ZadovovTest/2.0";

    f.loadAndWait("/help");
    // The whole list is compared, so an extra, missing or misplaced event fails the test.
    EXPECT_EQ(f.delegate->events,
              (Strings{"decide " + f.server.url("/help"), "start", "response 200", "commit", "finish"}));
    EXPECT_EQ(f.webView->title(), "Ayuda");
    EXPECT_FALSE(f.webView->isLoading());
    ASSERT_TRUE(f.webView->page().html());
    EXPECT_NE(f.webView->page().html()->find("Olvidé mi contraseña"), std::string::npos);
    auto sent = f.server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->header("User-Agent"), "ZadovovTest/2.0");
    // An exact match: session=abc comes with the response to this very request, so it cannot be in
    // it yet.
    EXPECT_EQ(sent->header("Cookie"), "country=AR");
    // Asks for a path other than the one fetched, since Path=/ makes the cookie apply to the whole
    // host.
    auto cookies = store->cookies(url(f.server.url("/other").c_str()));
    // A substring search, because the store also holds country=AR and the order of the two is not
    // what is tested.
    EXPECT_EQ(sdk::HTTPCookieStore::headerValue(cookies).find("session=abc") != std::string::npos, true);
}

TEST(WebViewNetworkLoad, AReloadFetchesThePageAgain) {
    Fixture f;
    int served = 0;
    // Runs once per request, so the number in the title tells which fetch made the page. A reload
    // answered from a cache would leave "Vez 1".
    f.server.route("GET", "/count", [&](const sdk::test::RecordedRequest&) {
        return html("<title>Vez " + std::to_string(++served) + "</title>");
    });
    f.loadAndWait("/count");
    EXPECT_EQ(f.webView->title(), "Vez 1");
    // Without this the old "finish" would still be last, ended() would be true at once and the
    // title could be read before the reload is done.
    f.delegate->events.clear();
    f.webView->reload();
    sdk::test::runMainQueueUntil([&] { return f.ended(); });
    EXPECT_EQ(f.webView->title(), "Vez 2");
}

TEST(WebViewNetworkLoad, AServerRedirectIsDecidedByTheDelegateBeforeThePageCommits) {
    Fixture f;
    // The Location is relative, so it must be resolved against the address of /old before the
    // delegate sees it.
    sdk::test::CannedResponse moved = sdk::test::CannedResponse::empty(302);
    moved.headers.push_back({"Location", "/new/page"});
    f.server.route("GET", "/old", moved);
    f.server.route("GET", "/new/page", html("<title>Nueva</title>"));

    f.loadAndWait("/old");
    // The delegate is asked about the target before "redirect" is recorded, "start" comes once for
    // both hops, and the 302 itself is not reported as a response.
    EXPECT_EQ(f.delegate->events, (Strings{"decide " + f.server.url("/old"), "start", "decide " + f.server.url("/new/page"),
                                           "redirect", "response 200", "commit", "finish"}));
    EXPECT_EQ(f.webView->url()->absoluteString(), f.server.url("/new/page"));
    EXPECT_EQ(f.webView->title(), "Nueva");

    // Refused, the redirect ends the load before anything commits.
    Fixture g;
    // The same canned redirect serves this second server, because its relative Location names no
    // host or port.
    g.server.route("GET", "/old", moved);
    g.server.route("GET", "/new/page", html("<title>Nueva</title>"));
    // The policy is asked for both hops. It lets /old through and cancels the second decision.
    g.delegate->actionPolicy = [&](const sdk::NavigationAction& a) {
        return a.request.url->path() == "/new/page" ? sdk::NavigationActionPolicy::cancel : sdk::NavigationActionPolicy::allow;
    };
    g.loadAndWait("/old");
    EXPECT_EQ(g.delegate->events.back(), "failProvisional " + std::to_string(sdk::WebError::frameLoadInterruptedByPolicyChange));
    EXPECT_FALSE(g.webView->page().html());
}

TEST(WebViewNetworkLoad, TheCookiesOfARedirectToTheApplicationAreKept) {
    Fixture f;
    sdk::test::CannedResponse callback = sdk::test::CannedResponse::empty(302);
    callback.headers.push_back({"Location", "zadovov://sso/callback?code=7007&state=x"});
    // The cookie travels on the same 302 whose target is refused below, so it has to be stored
    // even though the load ends in a cancel.
    callback.headers.push_back({"Set-Cookie", "zodod_session=abc; Path=/; HttpOnly"});
    f.server.route("POST", "/auth", callback);
    f.delegate->actionPolicy = [](const sdk::NavigationAction& a) {
        return a.request.url->scheme() == "zadovov" ? sdk::NavigationActionPolicy::cancel : sdk::NavigationActionPolicy::allow;
    };
    sdk::URLRequest post(url(f.server.url("/auth").c_str()));
    post.httpMethod = "POST";
    post.setHTTPBody("username=1001");
    f.webView->load(post);
    sdk::test::runMainQueueUntil([&] { return f.ended(); });
    // Looked up for /portal, which was not requested: Path=/ has to carry the cookie beyond /auth.
    // The header value holds name and value without attributes such as HttpOnly.
    auto cookies = f.webView->configuration()->websiteDataStore->httpCookieStore()->cookies(url(f.server.url("/portal").c_str()));
    EXPECT_EQ(sdk::HTTPCookieStore::headerValue(cookies), "zodod_session=abc");
}

TEST(WebViewNetworkLoad, ARedirectToTheApplicationsOwnSchemeReachesTheDelegate) {
    Fixture f;
    sdk::test::CannedResponse callback = sdk::test::CannedResponse::empty(302);
    callback.headers.push_back({"Location", "zadovov://sso/callback?code=7007&state=x"});
    f.server.route("GET", "/auth", callback);
    // Stays empty if the delegate is not asked about the scheme, and then the comparison below
    // fails.
    std::optional<std::string> caught;
    f.delegate->actionPolicy = [&](const sdk::NavigationAction& a) {
        if (a.request.url->scheme() == "zadovov") {
            caught = a.request.url->absoluteString();
            return sdk::NavigationActionPolicy::cancel;
        }
        return sdk::NavigationActionPolicy::allow;
    };
    f.loadAndWait("/auth");
    EXPECT_EQ(caught, "zadovov://sso/callback?code=7007&state=x");
    EXPECT_EQ(f.delegate->events.back(), "failProvisional " + std::to_string(sdk::WebError::frameLoadInterruptedByPolicyChange));

    // Allowed, a scheme the web view cannot show fails as unsupported.
    Fixture g;
    g.server.route("GET", "/auth", callback);
    g.loadAndWait("/auth");
    EXPECT_EQ(g.delegate->events.back(), "failProvisional " + std::to_string(sdk::URLError::unsupportedURL));
}

TEST(WebViewNetworkLoad, TheStatusIsDecidedInTheResponsePolicy) {
    struct Case {
        int status;
        sdk::NavigationResponsePolicy policy;
        std::string last;
    };
    // The first and last rows show that the policy decides and not the status: an allowed 500
    // finishes, while a cancelled 200 fails.
    const std::vector<Case> cases{
        {500, sdk::NavigationResponsePolicy::allow, "finish"},
        {404, sdk::NavigationResponsePolicy::cancel, "failProvisional " + std::to_string(sdk::WebError::frameLoadInterruptedByPolicyChange)},
        {200, sdk::NavigationResponsePolicy::cancel, "failProvisional " + std::to_string(sdk::WebError::frameLoadInterruptedByPolicyChange)},
    };
    for (const auto& c : cases) {
        // A new fixture for each row, so the events start empty and /p answers with this row's
        // status.
        Fixture f;
        f.server.route("GET", "/p", html("<title>Error</title>", c.status));
        f.delegate->responsePolicy = c.policy;
        f.loadAndWait("/p");
        EXPECT_NE(std::find(f.delegate->events.begin(), f.delegate->events.end(), "response " + std::to_string(c.status)),
                  f.delegate->events.end())
            << c.status;
        EXPECT_EQ(f.delegate->events.back(), c.last) << c.status;
    }
}

TEST(WebViewNetworkLoad, FailuresArriveAsURLErrors) {
    Fixture f;
    // The address is taken while the server is still up, then the server is stopped so that
    // nothing listens there.
    const std::string address = f.server.url("/gone");
    f.server.stop();
    f.webView->load(sdk::URLRequest(url(address.c_str())));
    sdk::test::runMainQueueUntil([&] { return f.ended(); });
    ASSERT_EQ(f.delegate->errors.size(), 1u);
    EXPECT_EQ(f.delegate->errors[0].domain, sdk::URLError::domain);
    EXPECT_EQ(f.delegate->errors[0].code, sdk::URLError::cannotConnectToHost);
    EXPECT_FALSE(f.webView->isLoading());
}

TEST(WebViewNetworkLoad, ASlowServerTimesOutOnTheSharedClock) {
    // Declared before the fixture, so the manual clock is in place when the server and web view
    // are made and is destroyed after them.
    sdk::test::ScopedManualClock clock;
    Fixture f;
    auto slow = html("<title>Tarde</title>");
    slow.delaySeconds = 30;
    f.server.route("GET", "/slow", slow);
    sdk::URLRequest request(url(f.server.url("/slow").c_str()));
    request.timeoutInterval = 5;
    f.webView->load(request);
    // Time moves once the server has counted the request, so that a request is under way to time
    // out. The step of 6 seconds passes the limit of 5 but falls short of the 30 second delay, and
    // the error must be there as soon as advance returns.
    sdk::test::runMainQueueUntil([&] { return f.server.requestCount() == 1; });
    clock.advance(6);
    ASSERT_EQ(f.delegate->errors.size(), 1u);
    EXPECT_EQ(f.delegate->errors[0].code, sdk::URLError::timedOut);
    EXPECT_FALSE(f.webView->page().html());
    f.server.stop();
}

TEST(WebViewNetworkLoad, ALoadAnsweredByTheDriverIsNotFetchedAgain) {
    Fixture f;
    f.server.route("GET", "/p", html("<title>Red</title>"));
    // Replaces the network handler the fixture installed. The route above would give the title
    // "Red", so "Driver" together with a request count of 0 shows that nothing was fetched.
    sdk::WebPageDriver::shared().setLoadHandler([](sdk::WebPage& page, const sdk::URLRequest&) { page.complete("Driver"); });
    f.loadAndWait("/p");
    EXPECT_EQ(f.webView->title(), "Driver");
    EXPECT_EQ(f.server.requestCount(), 0u);
    // Once the page has been answered, asking it to load from the network is turned down.
    EXPECT_FALSE(f.webView->page().loadFromNetwork());
}

TEST(WebViewNetworkLoad, ReferencesResolveAgainstTheirBase) {
    const auto base = url("https://shop.example/a/b/page.html?x=1#top");
    // The base has a directory, a file, a query and a fragment, and each row keeps a different
    // part. "../c.css" drops page.html and then b, giving /a/c.css; "?z=3" keeps the path but
    // replaces x=1; "#end" keeps x=1 and replaces top; "//cdn.example/p.png" takes just the
    // scheme.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"img/logo.png", "https://shop.example/a/b/img/logo.png"},
        {"../c.css", "https://shop.example/a/c.css"},
        {"/root?y=2", "https://shop.example/root?y=2"},
        {"//cdn.example/p.png", "https://cdn.example/p.png"},
        {"?z=3", "https://shop.example/a/b/page.html?z=3"},
        {"#end", "https://shop.example/a/b/page.html?x=1#end"},
        {"zadovov://home", "zadovov://home"},
        {"./", "https://shop.example/a/b/"},
    };
    for (const auto& [reference, expected] : cases) {
        auto resolved = sdk::resolveReference(base, reference);
        ASSERT_TRUE(resolved) << reference;
        EXPECT_EQ(resolved->absoluteString(), expected) << reference;
    }
}

}  // namespace

}  // namespace web_view_network_load_test
