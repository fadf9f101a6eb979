// WebViewNavigationTest.cpp — navigation decisions, the load's callbacks, failures, redirects and history.
#include <sdk/web/WebView.h>

#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include "WebTestSupport.h"

namespace web_view_navigation_test {

namespace {

using webtest::RecordingDelegate;
using webtest::url;
using Strings = std::vector<std::string>;

// A view with a recording delegate. Most tests here play the server themselves: load, drain the
// main queue so that the decision is taken, then answer through page().
struct Fixture {
    std::shared_ptr<sdk::WebView> webView = std::make_shared<sdk::WebView>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Fixture() { webView->navigationDelegate = delegate; }
};

// load hands back a navigation even though the delegate refuses it later, so a non-null result
// does not mean that the load will start.
TEST(WebViewNavigation, ANavigationTheDelegateRefusesNeverStarts) {
    Fixture f;
    f.delegate->actionPolicy = [](const sdk::NavigationAction&) { return sdk::NavigationActionPolicy::cancel; };
    auto navigation = f.webView->load(sdk::URLRequest(url("https://portal.example/login")));
    ASSERT_TRUE(navigation);
    EXPECT_TRUE(f.delegate->events.empty());  // the delegate is asked after load returns
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.delegate->events, Strings{"decide https://portal.example/login"});
    EXPECT_FALSE(f.webView->isLoading());
    EXPECT_FALSE(f.webView->url());
    // A refused navigation leaves no request behind, and respond returns false because there is
    // nothing to answer.
    EXPECT_FALSE(f.webView->page().pendingRequest());
    EXPECT_FALSE(f.webView->page().respond());
}

TEST(WebViewNavigation, AnAllowedNavigationStartsCommitsAndFinishes) {
    Fixture f;
    // Has to be set before the load, since the test looks for it in the header of the request that
    // is sent.
    f.webView->customUserAgent = "ZadovovTest/1.0";
    f.webView->load(sdk::URLRequest(url("https://portal.example/home")));
    sdk::test::drainMainQueue();
    // The drain carries the load as far as the request. Nothing has answered yet, so no response,
    // commit or finish is recorded.
    EXPECT_EQ(f.delegate->events, (Strings{"decide https://portal.example/home", "start"}));
    ASSERT_EQ(f.delegate->actions.size(), 1u);
    EXPECT_EQ(f.delegate->actions[0].navigationType, sdk::NavigationType::other);
    ASSERT_TRUE(f.delegate->actions[0].targetFrame);
    EXPECT_TRUE(f.delegate->actions[0].targetFrame->isMainFrame);
    EXPECT_TRUE(f.webView->isLoading());
    // The view already gives the new address while the load is still waiting for its answer.
    EXPECT_EQ(f.webView->url()->absoluteString(), "https://portal.example/home");
    auto sent = f.webView->page().pendingRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value("User-Agent"), "ZadovovTest/1.0");

    // complete answers and finishes in one step, which adds "response 200", "commit" and "finish"
    // without another turn of the main queue.
    ASSERT_TRUE(f.webView->page().complete("Inicio"));
    EXPECT_EQ(f.delegate->events, (Strings{"decide https://portal.example/home", "start", "response 200", "commit", "finish"}));
    EXPECT_FALSE(f.webView->isLoading());
    EXPECT_EQ(f.webView->title(), "Inicio");
    EXPECT_EQ(f.webView->estimatedProgress(), 1.0);
    EXPECT_FALSE(f.webView->canGoBack());
}

TEST(WebViewNavigation, FailedLoadsReportTheirErrorThroughTheRightCallback) {
    // Comes before any load, so that the time-out runs on this clock and the test need not wait
    // for real.
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        const char* address;
        // What happens to the page once its request is out; last is the event that must then come
        // at the end.
        std::function<void(sdk::WebPage&)> drive;
        std::string last;
    };
    const sdk::Error offline{sdk::URLError::domain, sdk::URLError::notConnectedToInternet, "offline", {}};
    const Case cases[] = {
        {"before the commit", "https://portal.example/a", [&](sdk::WebPage& p) { p.fail(offline); }, "failProvisional -1009"},
        {"after the commit", "https://portal.example/b",
         [&](sdk::WebPage& p) {
             // The response commits the load, so the error that follows goes to didFail and not to
             // didFailProvisionalNavigation.
             p.respond();
             p.fail(offline);
         },
         "fail -1009"},
        {"unanswered for the time-out", "https://portal.example/c", [&](sdk::WebPage&) { clock.advance(60); },
         "failProvisional -1001"},
        {"response refused", "https://portal.example/d", [](sdk::WebPage& p) { p.respond(500); }, "failProvisional 102"},
        {"unsupported scheme", "ridururazovo://zv/sso?sso_token=abc", [](sdk::WebPage&) {}, "failProvisional -1002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Picked by the case's name, so renaming that case would quietly bring back the allowing
        // policy. The expected 102 comes from this refusal, not from the status 500.
        if (std::string(c.name) == "response refused") f.delegate->responsePolicy = sdk::NavigationResponsePolicy::cancel;
        f.webView->load(sdk::URLRequest(url(c.address)));
        sdk::test::drainMainQueue();
        // Every load first waits 59 seconds. The offline cases must still end with -1009 and not
        // -1001, which shows that the time-out has not struck by then. The time-out case adds 60
        // more, 119 in all.
        clock.advance(59);
        c.drive(f.webView->page());
        sdk::test::drainMainQueue();
        ASSERT_FALSE(f.delegate->events.empty());
        EXPECT_EQ(f.delegate->events.back(), c.last);
        EXPECT_EQ(std::count(f.delegate->events.begin(), f.delegate->events.end(), "finish"), 0);
        EXPECT_FALSE(f.webView->isLoading());
    }
}

TEST(WebViewNavigation, ARedirectIsDecidedAgainAndCanBeStoppedByTheDelegate) {
    Fixture f;
    // rfind from position 0 only matches at the start, so it tests the scheme and ignores the same
    // text further on in an address.
    f.delegate->actionPolicy = [](const sdk::NavigationAction& a) {
        auto text = a.request.url->absoluteString();
        return text.rfind("ridururazovo://", 0) == 0 ? sdk::NavigationActionPolicy::cancel : sdk::NavigationActionPolicy::allow;
    };
    f.webView->load(sdk::URLRequest(url("https://id.example/zodod-auth")));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(f.webView->page().redirect(url("https://id.example/step2")));
    EXPECT_EQ(f.webView->url()->absoluteString(), "https://id.example/step2");
    // The refused redirect is asked about but never recorded as "redirect". It ends the load with
    // 102 and leaves the view without an address, since no page had been committed before.
    ASSERT_TRUE(f.webView->page().redirect(url("ridururazovo://zv/sso?sso_token=abc")));
    EXPECT_EQ(f.delegate->events, (Strings{"decide https://id.example/zodod-auth", "start", "decide https://id.example/step2",
                                           "redirect", "decide ridururazovo://zv/sso?sso_token=abc", "failProvisional 102"}));
    EXPECT_FALSE(f.webView->isLoading());
    EXPECT_FALSE(f.webView->url());
}

TEST(WebViewNavigation, PageLinksAreDecidedWithTheirTypeAndFrame) {
    Fixture f;
    f.webView->loadHTMLString("<a href='/b'>b</a>", url("https://shop.example/"));
    sdk::test::drainMainQueue();
    // The actions come in the order HTML load, subframe, link, so indexes 1 and 2 below are these
    // two calls.
    f.webView->page().navigate(url("https://ads.example/frame"), sdk::NavigationType::other, sdk::WebPage::Target::subframe);
    // With neither type nor target given, navigate stands for a link activated by the user.
    f.webView->page().navigate(url("https://shop.example/b"));
    sdk::test::drainMainQueue();
    ASSERT_EQ(f.delegate->actions.size(), 3u);
    EXPECT_FALSE(f.delegate->actions[1].targetFrame->isMainFrame);
    EXPECT_EQ(f.delegate->actions[2].navigationType, sdk::NavigationType::linkActivated);
    EXPECT_EQ(f.delegate->actions[2].sourceFrame.securityOrigin.host, "shop.example");
    EXPECT_EQ(f.webView->url()->absoluteString(), "https://shop.example/b");  // the link's load is in progress
}

TEST(WebViewNavigation, HistoryGoesBackAndReloadsInPlace) {
    Fixture f;
    for (auto address : {"https://shop.example/1", "https://shop.example/2"}) {
        f.webView->load(sdk::URLRequest(url(address)));
        sdk::test::drainMainQueue();
        // Each page has to be completed before the next load, which would otherwise cancel it and
        // leave no history entry to go back to.
        f.webView->page().complete();
    }
    EXPECT_TRUE(f.webView->canGoBack());
    f.webView->goBack();
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.delegate->actions.back().navigationType, sdk::NavigationType::backForward);
    // Going back is a load like the others and needs its answer too.
    f.webView->page().complete();
    EXPECT_EQ(f.webView->url()->absoluteString(), "https://shop.example/1");
    EXPECT_TRUE(f.webView->canGoForward());
    f.webView->reload();
    sdk::test::drainMainQueue();
    f.webView->page().complete();
    EXPECT_EQ(f.delegate->actions.back().navigationType, sdk::NavigationType::reload);
    // Neither going back nor reloading adds an entry. The list still holds /1 and /2 with /1 as
    // the current one, so the way forward stays open.
    EXPECT_EQ(f.webView->backForwardList().size(), 2u);
    EXPECT_TRUE(f.webView->canGoForward());
}

// The first load is told of its cancellation before the second is decided. The events are compared
// right after stopLoading without a drain, so the second -999 must be delivered within that call.
TEST(WebViewNavigation, ANewLoadCancelsTheOneInProgressAndStopLoadingCancelsToo) {
    Fixture f;
    f.webView->load(sdk::URLRequest(url("https://shop.example/slow")));
    sdk::test::drainMainQueue();
    f.webView->load(sdk::URLRequest(url("https://shop.example/fast")));
    sdk::test::drainMainQueue();
    f.webView->stopLoading();
    EXPECT_EQ(f.delegate->events, (Strings{"decide https://shop.example/slow", "start", "failProvisional -999",
                                           "decide https://shop.example/fast", "start", "failProvisional -999"}));
}

TEST(WebViewNavigation, TheURLIsObservedAsItChanges) {
    Fixture f;
    std::vector<std::string> seen;
    // The observer hears changes only, not the value at the time of registering: the first entry
    // is the cart address and not "none".
    auto observation = f.webView->observe(sdk::WebViewProperty::url, [&](const std::shared_ptr<sdk::WebView>& v) {
        seen.push_back(v->url() ? v->url()->absoluteString() : "none");
    });
    f.webView->load(sdk::URLRequest(url("https://shop.example/cart")));
    sdk::test::drainMainQueue();
    f.webView->page().redirect(url("https://shop.example/showcase"));
    // No drain comes between the redirect and this line, so the redirected address must be
    // reported within redirect itself. What complete does afterwards is no longer seen.
    observation->invalidate();
    f.webView->page().complete();
    EXPECT_EQ(seen, (Strings{"https://shop.example/cart", "https://shop.example/showcase"}));
}

TEST(WebViewNavigation, FilePagesReadOnlyInsideTheirFolder) {
    auto bundle = sdk::test::makeTempDir("bundle");
    (void)sdk::FileManager::writeAtomically(bundle + "/index.html", "<title>Revista</title>");
    (void)sdk::FileManager::writeAtomically(bundle + "/app.js", "run()");
    (void)sdk::FileManager::writeAtomically(sdk::test::dataRoot() + "/secret.txt", "no");
    Fixture f;
    auto page = sdk::URL::fileURLWithPath(bundle + "/index.html");
    // The second argument is the folder that the page may read from. A file load needs no answer
    // from the test; draining the queue brings it to "finish".
    f.webView->loadFileURL(page, page.deletingLastPathComponent());
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.delegate->events.back(), "finish");
    EXPECT_EQ(f.webView->title(), "Revista");
    EXPECT_EQ(f.webView->page().readFile(sdk::URL::fileURLWithPath(bundle + "/app.js")).value(), "run()");
    // As text this path begins with the permitted folder, so a check that compared prefixes
    // without resolving the ".." would let it through.
    EXPECT_TRUE(f.webView->page().readFile(sdk::URL::fileURLWithPath(bundle + "/../secret.txt")).isFailure());

    Fixture g;
    // Here the page itself lies outside the permitted folder, so the load fails before the commit.
    g.webView->loadFileURL(sdk::URL::fileURLWithPath(sdk::test::dataRoot() + "/secret.txt"), page.deletingLastPathComponent());
    sdk::test::drainMainQueue();
    EXPECT_EQ(g.delegate->events.back(), "failProvisional -1102");
}

TEST(WebViewNavigation, UserScriptsAreInjectedAtTheirMoment) {
    auto configuration = std::make_shared<sdk::WebViewConfiguration>();
    // The last value keeps a script to the main frame: this one is true and must be missing from
    // the subframe list, the next is false and must be the only one in it.
    configuration->userContentController->addUserScript({"var early = 1;", sdk::UserScriptInjectionTime::atDocumentStart, true});
    configuration->userContentController->addUserScript({"var MobileAppBridge = {};", sdk::UserScriptInjectionTime::atDocumentEnd, false});
    auto webView = std::make_shared<sdk::WebView>(sdk::Rect{}, configuration);
    webView->load(sdk::URLRequest(url("https://shop.example/")));
    sdk::test::drainMainQueue();
    // The response commits the document, which brings in the document-start script only. finish
    // adds the document-end one, so the count goes from 1 to 2.
    webView->page().respond();
    ASSERT_EQ(webView->page().injectedUserScripts().size(), 1u);
    EXPECT_EQ(webView->page().injectedUserScripts()[0].source, "var early = 1;");
    webView->page().finish();
    EXPECT_EQ(webView->page().injectedUserScripts().size(), 2u);
    ASSERT_EQ(webView->page().userScriptsForSubframes().size(), 1u);
    EXPECT_EQ(webView->page().userScriptsForSubframes()[0].source, "var MobileAppBridge = {};");
}

TEST(WebViewNavigation, TheDriversLoadHandlerAnswersEveryNetworkLoad) {
    // With this handler set, the test does not answer through page(); it only runs the main queue.
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::completeEveryLoad());
    Fixture f;
    f.webView->load(sdk::URLRequest(url("https://shop.example/")));
    sdk::test::runMainQueueUntil([&] { return !f.delegate->events.empty() && f.delegate->events.back() == "finish"; });
    // Searched for this one view and not compared as a whole, because the driver is shared and may
    // list others.
    auto views = sdk::WebPageDriver::shared().webViews();
    EXPECT_NE(std::find(views.begin(), views.end(), f.webView), views.end());
}

}  // namespace

}  // namespace web_view_navigation_test
