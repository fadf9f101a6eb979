// CoreWebViewControllerTest.cpp — the page host on the sdk web view, driven from the page side:
// loading, the bridge and its messages, events, storage writes and script outcomes.
#include <VirazEdad/CoreWebViewController.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <sdk/foundation/Clock.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "CoreTestSupport.h"

namespace core_web_view_controller_test {

using namespace VirazEdad;
using VirazEdadTest::ScopedLogCapture;

namespace {

// Tests the web view controller by playing the page's part: finishing loads, posting bridge
// messages, answering scripts and serving real responses from loopback. LoadedPage gives most
// bridge tests a controller whose page has finished loading, and RecordingDelegate and
// LoadFailures keep what the controller and the web view report. Work passes through the main
// queue, so a test drains it, or runs it until a condition holds, before it looks at results.
class RecordingDelegate final : public CoreWebViewDelegate {
public:
    void didReceiveMessage(const CoreWebViewMessage& message) override { messages.push_back(message); }
    std::vector<CoreWebViewMessage> messages;
};

// Keeps the errors of navigations that failed before the page was committed. Tests install it as
// the web view's own navigation delegate, to see that the controller leaves that slot to its
// caller.
class LoadFailures final : public sdk::NavigationDelegate {
public:
    void didFailProvisionalNavigation(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&,
                                      const sdk::Error& error) override {
        errors.push_back(error);
    }
    std::vector<sdk::Error> errors;
};

constexpr const char* kPage = "https://pages.zadovov.test/cart/index.html";

// A controller whose remote page has loaded, with a delegate.
struct LoadedPage {
    std::shared_ptr<CoreWebViewController> controller;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();

    // The order matters: the delegate is in place before anything loads, the first drain lets the
    // request start, and only then can the page be completed. The second drain delivers what
    // completion queued.
    explicit LoadedPage(const char* url = kPage) {
        controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(url));
        controller->delegate = delegate;
        controller->loadViewIfNeeded();
        sdk::test::drainMainQueue();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and gtest
        // cannot use it in a constructor.
        EXPECT_TRUE(page().complete("Cart"));
        sdk::test::drainMainQueue();
    }
    sdk::WebPage& page() { return controller->webView()->page(); }
    sdk::WebPage::PostResult post(nlohmann::json body, bool mainFrame = true,
                                  std::optional<sdk::SecurityOrigin> origin = std::nullopt) {
        // Posts as the main frame with no explicit origin unless told otherwise. The drain means
        // that the delegate's list is up to date when this returns.
        auto result = page().postMessage("nativeCallHandler", std::move(body), mainFrame, std::move(origin));
        sdk::test::drainMainQueue();
        return result;
    }
};

TEST(CoreWebViewController, NothingLoadsBeforeTheViewThenARequestWithASixtySecondTimeOut) {
    auto controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(kPage));
    sdk::test::drainMainQueue();
    // Asking for webView() creates the web view but must not start the load; the load waits for
    // the controller's view.
    EXPECT_FALSE(controller->webView()->page().pendingRequest().has_value());
    EXPECT_FALSE(controller->webView()->isLoading());

    controller->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    auto request = controller->webView()->page().pendingRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->description(), kPage);
    // This sixty-second limit is the one that the manual clock crosses in the time-out test
    // further down.
    EXPECT_EQ(request->timeoutInterval, 60);
    EXPECT_EQ(request->cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
}

TEST(CoreWebViewController, ViewHoldsTheWebViewPinnedToTheMargins) {
    auto controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(kPage));
    auto root = controller->view();
    auto web = controller->webView();
    EXPECT_EQ(root->backgroundColor(), sdk::Color::whiteColor());
    ASSERT_EQ(root->subviews().size(), 1u);
    EXPECT_EQ(root->subviews()[0], web);
    // With the autoresizing translation left on, generated constraints would compete with the ones
    // that pin the web view to the margins.
    EXPECT_FALSE(web->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(controller->webView(), web) << "made once";
}

TEST(CoreWebViewController, BridgeIsOneMainFrameHandlerAndOneScriptForAllFrames) {
    LoadedPage loaded;
    auto content = loaded.controller->webView()->configuration()->userContentController;
    // The view was already loaded by LoadedPage, so this is the second installation. The exact
    // handler list and the single script below prove that installing again replaces the bridge
    // instead of adding to it.
    loaded.controller->viewDidLoad();  // a reloaded view installs the bridge again
    EXPECT_EQ(content->handlerNames(), std::vector<std::string>{"nativeCallHandler"});
    EXPECT_EQ(content->handler("nativeCallHandler")->frames, sdk::UserContentController::MessageFrames::mainFrame);
    ASSERT_EQ(content->userScripts().size(), 1u);
    const auto& script = content->userScripts()[0];
    EXPECT_EQ(script.injectionTime, sdk::UserScriptInjectionTime::atDocumentEnd);
    // The script goes into every frame although the handler takes messages from the main frame
    // only, so a subframe can call the bridge function but its message is refused.
    EXPECT_FALSE(script.forMainFrameOnly);
    EXPECT_NE(script.source.find("var MobileAppBridge"), std::string::npos);
    EXPECT_NE(script.source.find("callNative: function(dictionaryParam)"), std::string::npos);
    // The injected function must test each step of the handler path before posting, or the same
    // page would throw where no native handler exists.
    EXPECT_NE(script.source.find("if (window.webkit && window.webkit.messageHandlers && "
                                 "window.webkit.messageHandlers.nativeCallHandler)"),
              std::string::npos);
    EXPECT_NE(script.source.find("window.webkit.messageHandlers.nativeCallHandler.postMessage(dictionaryParam);"),
              std::string::npos);
    auto injected = loaded.page().injectedUserScripts();
    ASSERT_FALSE(injected.empty());
    // The bridge is looked for at the end of the list, so scripts injected ahead of it do not
    // disturb the check.
    EXPECT_EQ(injected.back().source, CoreWebViewController::bridgeScript());
    EXPECT_FALSE(loaded.page().userScriptsForSubframes().empty());
}

TEST(CoreWebViewController, AJSONTextOfAnObjectReachesTheDelegate) {
    LoadedPage loaded;
    // The body is a JSON text and not a JSON object; the controller parses it before the delegate
    // sees a message.
    EXPECT_EQ(loaded.post(R"({"action":"closeModule","data":{"orderId":42}})"), sdk::WebPage::PostResult::delivered);
    ASSERT_EQ(loaded.delegate->messages.size(), 1u);
    const auto& message = loaded.delegate->messages[0];
    EXPECT_EQ(message.at("action"), "closeModule");
    EXPECT_EQ(message.at("data").at("orderId"), 42);
}

TEST(CoreWebViewController, MalformedMessagesAreLoggedAndNeverReachTheDelegate) {
    struct Case {
        const char* name;
        nlohmann::json body;
        const char* line;
    };
    // Each row stops at a different point. A body that is not a string fails first, a string with
    // a byte that is not UTF-8 cannot become data, and data that does not parse or parses to
    // something other than an object gives no dictionary. That is why "[1,2]" and "{oops" share a
    // line.
    const Case cases[] = {
        {"an object, not a text", nlohmann::json{{"action", "x"}}, "❌ CoreWebView: Cannot parse data, must be a JSON String"},
        {"a number", 12, "❌ CoreWebView: Cannot parse data, must be a JSON String"},
        {"an array text", "[1,2]", "❌ CoreWebView: Cannot parse data, cannot convert JSON Data to Dictionary"},
        {"not JSON", "{oops", "❌ CoreWebView: Cannot parse data, cannot convert JSON Data to Dictionary"},
        {"not UTF-8", std::string("{\"a\":\"\xFF\"}"), "❌ CoreWebView: Cannot parse data, cannot convert JSON Object to Data"},
    };
    LoadedPage loaded;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row keeps the count of one below from including lines of
        // earlier rows.
        ScopedLogCapture capture;
        loaded.post(c.body);
        auto lines = capture.output().withMessage(c.line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].line.find("[ERROR]"), std::string::npos);
    }
    // Checked after the loop, so one look covers all the rows.
    EXPECT_TRUE(loaded.delegate->messages.empty());
}

TEST(CoreWebViewController, WithoutADelegateAMessageIsDroppedSilently) {
    LoadedPage loaded;
    loaded.controller->delegate.reset();
    // Capturing begins after the page has loaded, so that lines logged by the load cannot spoil
    // the check for silence.
    ScopedLogCapture capture;
    loaded.post(R"({"a":1})");
    EXPECT_TRUE(capture.output().lines().empty());
}

TEST(CoreWebViewController, MessagesOfFramesAndOfOtherOriginsAreRefused) {
    LoadedPage loaded;
    auto framed = sdk::SecurityOrigin{"https", "ads.other.test", 0};
    EXPECT_EQ(loaded.post(R"({"a":1})", false, framed), sdk::WebPage::PostResult::refusedFrame);
    // With no origin given the answer is the same: the frame alone is enough for a refusal.
    EXPECT_EQ(loaded.post(R"({"a":1})", false), sdk::WebPage::PostResult::refusedFrame);
    EXPECT_TRUE(loaded.delegate->messages.empty());

    // The main frame navigates to another origin: its messages do not reach the delegate either.
    loaded.page().navigate(*sdk::URL::fromString("https://evil.test/phish"));
    sdk::test::drainMainQueue();
    // The new page has to finish loading first, so that the message below comes from the main
    // frame of the other origin and not from the page before it.
    ASSERT_TRUE(loaded.page().complete());
    sdk::test::drainMainQueue();
    ScopedLogCapture capture;
    // This message comes from the main frame, so the frame rule does not stop it. The origin does,
    // and unlike the case of a missing delegate the refusal leaves a line in the log.
    loaded.post(R"({"action":"deleteAccount"})");
    EXPECT_TRUE(loaded.delegate->messages.empty());
    EXPECT_FALSE(capture.output().lines().empty());
}

TEST(CoreWebViewController, EventScriptsCarryTheirDetailAndAnEscapedName) {
    // With no detail the script passes null as the event's options; with one, the message is
    // wrapped as {"detail": ...}, which is where a CustomEvent listener reads it.
    EXPECT_EQ(CoreWebViewController::eventScript("cartUpdated", std::nullopt),
              "var dataDict = null;var nativeDataEvent = new CustomEvent('cartUpdated', dataDict);"
              "document.dispatchEvent(nativeDataEvent);");
    EXPECT_EQ(CoreWebViewController::eventScript("cartUpdated", CoreWebViewMessage{{"items", 3}}),
              "var dataDict = {\"detail\":{\"items\":3}};var nativeDataEvent = new CustomEvent('cartUpdated', "
              "dataDict);document.dispatchEvent(nativeDataEvent);");
    // The name stands inside a single-quoted literal, so its quote, backslash and newline each
    // need a backslash form. Unescaped, the quote after "it" would end the literal and the rest
    // would run as script.
    EXPECT_EQ(CoreWebViewController::eventScript("it's\\odd\n", std::nullopt),
              "var dataDict = null;var nativeDataEvent = new CustomEvent('it\\'s\\\\odd\\n', dataDict);"
              "document.dispatchEvent(nativeDataEvent);");
    // U+2028 and U+2029 end a line in older JavaScript engines, even inside a string literal, so
    // they are escaped as well. The C++ literal is split before "c" because that letter is a hex
    // digit and would be read as part of \xA8.
    EXPECT_EQ(CoreWebViewController::escapedForScript("a\rb\xE2\x80\xA8" "c\xE2\x80\xA9"), "a\\rb\\u2028c\\u2029");

    // A page's text that is not UTF-8 is carried with those bytes replaced.
    EXPECT_EQ(CoreWebViewController::eventScript("e", CoreWebViewMessage{{"bad", std::string("a\xFF")}}),
              "var dataDict = {\"detail\":{\"bad\":\"a\xEF\xBF\xBD\"}};var nativeDataEvent = new CustomEvent('e', "
              "dataDict);document.dispatchEvent(nativeDataEvent);");
}

TEST(CoreWebViewController, SendEventEvaluatesInThePageAndPrintsTheOutcome) {
    LoadedPage loaded;
    loaded.controller->sendEvent("cartUpdated", CoreWebViewMessage{{"items", 3}});
    auto pending = loaded.page().pendingScripts();
    // The script stays pending until the test answers it, which lets its text be compared before
    // any outcome exists.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].script, CoreWebViewController::eventScript("cartUpdated", CoreWebViewMessage{{"items", 3}}));

    ::testing::internal::CaptureStdout();
    // The outcome is printed by the completion, so both the answer and the drain have to fall
    // inside the stdout capture.
    loaded.page().answerNextScript(sdk::ScriptAnswer::with(true));
    sdk::test::drainMainQueue();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "CoreWebView Evaluate script: true\n");

    loaded.controller->sendEvent("broken", std::nullopt);
    ::testing::internal::CaptureStdout();
    loaded.page().answerNextScript(sdk::ScriptAnswer::exception("TypeError: x is undefined"));
    sdk::test::drainMainQueue();
    // rfind with position 0 returns 0 only when the output begins with this prefix; the wording of
    // the error after it is left open.
    EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind("CoreWebView error occurred while evaluating script: ", 0), 0u);

    loaded.controller->sendEvent("quiet", std::nullopt);
    ::testing::internal::CaptureStdout();
    loaded.page().answerNextScript(sdk::ScriptAnswer::undefined());
    sdk::test::drainMainQueue();
    // A script that ends with undefined has neither a value nor an error, and nothing is printed
    // for it.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(CoreWebViewController, StorageWritesKeepQuotesAndBackslashesUnchanged) {
    LoadedPage loaded;
    // The value mixes both kinds of quote, a backslash and a line break, the characters that a
    // script literal would otherwise change or break on.
    const std::string value = "it's \"quoted\" \\ and\nmulti-line";
    EXPECT_EQ(CoreWebViewController::storageScript(WebViewStorageType::localStorage, "x-app-token", "a'b"),
              "localStorage.setItem('x-app-token', 'a\\'b');");
    ::testing::internal::CaptureStdout();
    // The key carries a quote too, because key and value are both placed in literals and both need
    // escaping.
    loaded.controller->setStorageItem(WebViewStorageType::localStorage, "o'key", value);
    loaded.controller->setStorageItem(WebViewStorageType::sessionStorage, "country", "AR");
    sdk::test::drainMainQueue();
    ::testing::internal::GetCapturedStdout();
    // This reads the page's own storage and not the script text, so it shows that escaping and
    // evaluation together give back the exact value.
    EXPECT_EQ(loaded.page().localStorage().at("o'key"), value);
    EXPECT_EQ(loaded.page().sessionStorage().at("country"), "AR");
}

TEST(CoreWebViewController, AFilePageReadsItsFolderAndNothingOutsideIt) {
    auto root = sdk::test::makeTempDir("bundle");
    std::string folder = root + "/page";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the page loads.
    std::ofstream(folder + "/index.html") << "<html><script src='app.js'></script></html>";
    std::ofstream(folder + "/app.js") << "console.log(1)";
    // The file sits one level above the page's folder, so it is readable only if the access
    // granted to the page is wider than that folder.
    std::ofstream(root + "/secret.txt") << "outside";

    auto controller = std::make_shared<CoreWebViewController>(sdk::URL::fileURLWithPath(folder + "/index.html"));
    controller->loadViewIfNeeded();
    // The result of the wait is not checked here; a load that failed or never ended shows up at
    // the html() assertion below.
    sdk::test::runMainQueueUntil([&] { return !controller->webView()->isLoading(); });
    auto& page = controller->webView()->page();
    ASSERT_TRUE(page.html().has_value());
    auto sibling = page.readFile(sdk::URL::fileURLWithPath(folder + "/app.js"));
    // A sibling must be readable, or the page could not load its own script.
    ASSERT_TRUE(sibling.isSuccess());
    EXPECT_EQ(sibling.value(), "console.log(1)");
    EXPECT_TRUE(page.readFile(sdk::URL::fileURLWithPath(root + "/secret.txt")).isFailure());
}

TEST(CoreWebViewController, ARemotePageThatNeverAnswersTimesOutAfterSixtySeconds) {
    // The manual clock is installed before the controller is made, so the time-out runs on it and
    // the test does not wait a real minute.
    sdk::test::ScopedManualClock clock;
    auto failures = std::make_shared<LoadFailures>();
    auto controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(kPage));
    controller->webView()->navigationDelegate = failures;
    controller->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    clock.advance(59);
    EXPECT_TRUE(failures->errors.empty());
    // 59 seconds are still inside the limit of 60; another 1.5 make 60.5 and cross it.
    clock.advance(1.5);
    ASSERT_EQ(failures->errors.size(), 1u);
    EXPECT_EQ(failures->errors[0].code, sdk::URLError::timedOut);
}

// A page served from loopback through the URL session, as the application loads its pages.
sdk::test::CannedResponse served(int status, std::string body, std::string contentType = "text/html") {
    sdk::test::CannedResponse r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

TEST(CoreWebViewController, AFailedPageShowsItsReasonOverThePageAndTryingAgainLoadsIt) {
    // From here on loads go through the network loader, and the test no longer completes the page
    // by hand.
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    sdk::test::LocalServer server;
    // Atomic because the route handler reads it while the test changes it, and the two may be on
    // different threads.
    std::atomic<int> status{500};
    server.route("GET", "/cart", [&](const sdk::test::RecordedRequest&) {
        return status == 200 ? served(200, "<html><head><title>Carrito</title></head><body>ok</body></html>")
                             : served(status, R"({"message":"boom"})", "application/json");
    });
    auto failures = std::make_shared<LoadFailures>();
    auto controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(server.url("/cart")));
    controller->webView()->navigationDelegate = failures;  // the caller's delegate stays its own
    controller->loadViewIfNeeded();
    EXPECT_FALSE(controller->failureView()) << "made at the first failure only";
    // The view does not exist until a load fails, so its pointer is tested before its visibility.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return controller->failureView() && !controller->failureView()->isHidden(); }));
    auto failure = controller->failureView();
    EXPECT_EQ(failure->superview(), controller->view());
    EXPECT_FALSE(failure->titleLabel()->text().empty());
    // The status code has to appear in the message, so the text must come from this response and
    // not from a fixed phrase.
    EXPECT_NE(failure->messageLabel()->text().find("500"), std::string::npos);
    EXPECT_FALSE(failure->retryButton()->isHidden());
    EXPECT_FALSE(failure->closeButton()->isHidden());

    // The server has to recover before the tap, since the retry sends its request straight to the
    // same route.
    status = 200;
    EXPECT_TRUE(sdk::finder::tap(failure->retryButton()));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return controller->webView()->title() == "Carrito"; }));
    // This is the same view object taken before the retry, so the overlay is hidden in place once
    // the page loads.
    EXPECT_TRUE(failure->isHidden());
    // One request for the failed load and one for the retry; a third would mean that something
    // reloads by itself.
    EXPECT_EQ(server.requestCount(), 2u);
    // The server did answer with 500, so the navigation itself did not fail and the caller's
    // delegate hears nothing. The failure view is the only sign.
    EXPECT_TRUE(failures->errors.empty());
}

TEST(CoreWebViewController, AServerThatIsDownIsSaidAndCloseLeavesTheScreen) {
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    std::string address;
    {
        // The server lives only inside this block. Its address outlives it, which gives a port
        // that was valid a moment ago and now refuses connections.
        sdk::test::LocalServer server;
        address = server.url("/cart");
    }  // nothing listens there any more
    auto failures = std::make_shared<LoadFailures>();
    auto root = std::make_shared<sdk::ViewController>();
    // Close needs a screen to go back to, so the controller is pushed above a root inside a
    // visible window.
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto controller = std::make_shared<CoreWebViewController>(*sdk::URL::fromString(address));
    controller->webView()->navigationDelegate = failures;
    navigation->pushViewController(controller, false);
    controller->loadViewIfNeeded();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return controller->failureView() && !controller->failureView()->isHidden(); }));
    // Unlike an error status, a refused connection does fail the navigation, so the caller's
    // delegate gets it along with the failure view.
    ASSERT_EQ(failures->errors.size(), 1u);
    EXPECT_EQ(failures->errors[0].code, sdk::URLError::cannotConnectToHost);
    // The shown text must be the one derived from the very error that the delegate received.
    EXPECT_EQ(controller->failureView()->messageLabel()->text(),
              sdk::WebLoadFailure::forError(failures->errors[0]).message);
    EXPECT_TRUE(sdk::finder::tap(controller->failureView()->closeButton()));
    sdk::test::drainMainQueue();
    // The stack held the root and the controller; after closing only the root remains.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->viewControllers().back(), root);
}

TEST(WebViewStorageType, RawValuesAreExact) {
    EXPECT_EQ(rawValue(WebViewStorageType::localStorage), "localStorage");
    EXPECT_EQ(webViewStorageTypeFromRawValue("sessionStorage"), WebViewStorageType::sessionStorage);
    // The match is exact, so a capital L is enough to make the text unknown.
    EXPECT_FALSE(webViewStorageTypeFromRawValue("LocalStorage").has_value());
    EXPECT_FALSE(webViewStorageTypeFromRawValue("cookies").has_value());
}

}  // namespace

}  // namespace core_web_view_controller_test
