// WebViewScriptTest.cpp — script messages and their frames, script evaluation answered by the driver,
// the page storage and its persistence.
#include <sdk/web/WebView.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "StorageScript.h"
#include "WebTestSupport.h"

namespace web_view_script_test {

namespace {

using webtest::MessageKeeper;
using webtest::url;

// A web view showing a page of https://shop.example (loaded from text, so no driver is needed).
std::shared_ptr<sdk::WebView> shopPage(std::shared_ptr<sdk::WebViewConfiguration> configuration = nullptr) {
    // The configuration may be null. Tests that pass none still use webView->configuration(), so
    // they rely on the web view having one of its own.
    auto webView = std::make_shared<sdk::WebView>(sdk::Rect{0, 0, 390, 700}, std::move(configuration));
    webView->loadHTMLString("<html><title>Tienda</title></html>", url("https://shop.example/cart"));
    // Checks the title as well as isLoading, since a web view whose load has not begun is not
    // loading either.
    sdk::test::runMainQueueUntil([&] { return !webView->isLoading() && webView->title() == "Tienda"; });
    return webView;
}

// Records what a completion receives. The completion holds a plain pointer to this object, so the
// object must stay in place and outlive any evaluation still waiting.
struct Evaluation {
    int calls = 0;
    bool onMain = true;
    std::optional<nlohmann::json> result;
    std::optional<sdk::Error> error;
    sdk::WebView::EvaluationCompletion completion() {
        return [this](const std::optional<nlohmann::json>& r, const std::optional<sdk::Error>& e) {
            ++calls;
            // One call off the main thread turns this false for good. It starts true, so it proves
            // something only when calls is above 0.
            onMain = onMain && sdk::DispatchQueue::isMainThread();
            result = r;
            error = e;
        };
    }
};

TEST(WebViewMessages, AMessageFromTheMainFrameReachesItsHandlerOnTheMainQueue) {
    auto webView = shopPage();
    auto keeper = std::make_shared<MessageKeeper>();
    ASSERT_TRUE(webView->configuration()->userContentController->add(keeper, "nativeCallHandler").isSuccess());
    // A second handler under a taken name is refused and the first stays registered, which is why
    // one message arrives below and not two.
    EXPECT_TRUE(webView->configuration()->userContentController->add(keeper, "nativeCallHandler").isFailure());

    auto result = webView->page().postMessage("nativeCallHandler", "{\"action\":\"close\"}");
    EXPECT_EQ(result, sdk::WebPage::PostResult::delivered);
    EXPECT_TRUE(keeper->messages.empty());  // delivered on the main queue, not inline
    sdk::test::drainMainQueue();
    ASSERT_EQ(keeper->messages.size(), 1u);
    const auto& message = keeper->messages[0];
    EXPECT_EQ(message.name, "nativeCallHandler");
    // The body was posted as text that happens to hold JSON, and it must arrive as that same text,
    // not parsed into an object.
    ASSERT_TRUE(message.body.is_string());
    EXPECT_EQ(message.body.get<std::string>(), "{\"action\":\"close\"}");
    EXPECT_TRUE(message.frameInfo.isMainFrame);
    EXPECT_EQ(message.frameInfo.securityOrigin.description(), "https://shop.example");
    // The message refers to its web view weakly, so it has to be locked before the two are
    // compared.
    EXPECT_EQ(message.webView.lock(), webView);
    EXPECT_TRUE(keeper->onMain);
    EXPECT_EQ(webView->page().postMessage("unknown", 1), sdk::WebPage::PostResult::noSuchHandler);
}

TEST(WebViewMessages, FramesAndOriginsOtherThanThePagesAreHeardOnlyWithAllFrames) {
    struct Case {
        const char* name;
        bool fromMainFrame;
        std::optional<sdk::SecurityOrigin> origin;
        sdk::WebPage::PostResult mainFrameOnly;
    };
    const sdk::SecurityOrigin other{"https", "evil.example", 0};
    // An empty origin stands for the page's own. A handler added without a frame option hears just
    // the last row: being the main frame is not enough when the origin differs, nor is the origin
    // when the frame is not the main one.
    const Case cases[] = {
        {"framed page of the same origin", false, std::nullopt, sdk::WebPage::PostResult::refusedFrame},
        {"framed page of another origin", false, other, sdk::WebPage::PostResult::refusedFrame},
        {"main frame claiming another origin", true, other, sdk::WebPage::PostResult::refusedFrame},
        {"main frame of the page", true, std::nullopt, sdk::WebPage::PostResult::delivered},
    };
    auto webView = shopPage();
    auto strict = std::make_shared<MessageKeeper>();
    auto open = std::make_shared<MessageKeeper>();
    auto& controller = *webView->configuration()->userContentController;
    ASSERT_TRUE(controller.add(strict, "strict").isSuccess());
    ASSERT_TRUE(controller.add(open, "open", sdk::UserContentController::MessageFrames::allFrames).isSuccess());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal is returned at once to the poster, so it can be checked before the queue is
        // drained.
        EXPECT_EQ(webView->page().postMessage("strict", "{}", c.fromMainFrame, c.origin), c.mainFrameOnly);
        EXPECT_EQ(webView->page().postMessage("open", "{}", c.fromMainFrame, c.origin), sdk::WebPage::PostResult::delivered);
    }
    sdk::test::drainMainQueue();
    // One of the four rows is delivered to "strict", while "open" gets all four.
    EXPECT_EQ(strict->messages.size(), 1u);
    ASSERT_EQ(open->messages.size(), std::size(cases));
    // Messages arrive in the order posted, so index 1 is the second row, the framed page of
    // another origin.
    EXPECT_FALSE(open->messages[1].frameInfo.isMainFrame);
    EXPECT_EQ(open->messages[1].frameInfo.securityOrigin.host, "evil.example");
}

TEST(WebViewMessages, NoPageMeansNoMainFrameToTrust) {
    auto webView = std::make_shared<sdk::WebView>();
    auto keeper = std::make_shared<MessageKeeper>();
    ASSERT_TRUE(webView->configuration()->userContentController->add(keeper, "nativeCallHandler").isSuccess());
    // The handler exists, so the refusal comes from the frame check: with nothing loaded, even a
    // post with the default frame arguments is refused. After the handlers are removed the same
    // post gives noSuchHandler instead.
    EXPECT_EQ(webView->page().postMessage("nativeCallHandler", "{}"), sdk::WebPage::PostResult::refusedFrame);
    webView->configuration()->userContentController->removeAllScriptMessageHandlers();
    EXPECT_EQ(webView->page().postMessage("nativeCallHandler", "{}"), sdk::WebPage::PostResult::noSuchHandler);
}

TEST(WebViewScripts, TheDriverAnswersWithAValueOrAnErrorExactlyOnceOnTheMainQueue) {
    auto webView = shopPage();
    Evaluation value, error;
    webView->evaluateJavaScript("document.title", value.completion());
    webView->evaluateJavaScript("throw new Error('x')", error.completion());
    // A snapshot taken before any answer, so pending[1].identifier can still be used once the
    // scripts have left the queue.
    auto pending = webView->page().pendingScripts();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].script, "document.title");
    EXPECT_EQ(pending[0].url->absoluteString(), "https://shop.example/cart");

    // Takes the script that has waited longest, here document.title, while answerScript picks one
    // by its identifier.
    EXPECT_TRUE(webView->page().answerNextScript(sdk::ScriptAnswer::with("Tienda")));
    EXPECT_TRUE(webView->page().answerScript(pending[1].identifier, sdk::ScriptAnswer::exception("Error: x")));
    // The script was answered on the line before, so a second answer is refused and error.calls
    // stays at 1.
    EXPECT_FALSE(webView->page().answerScript(pending[1].identifier, sdk::ScriptAnswer::undefined()));
    EXPECT_EQ(value.calls, 0);  // on the main queue, not inline
    sdk::test::drainMainQueue();
    EXPECT_EQ(value.calls, 1);
    EXPECT_EQ(value.result, nlohmann::json("Tienda"));
    EXPECT_FALSE(value.error);
    EXPECT_EQ(error.calls, 1);
    ASSERT_TRUE(error.error);
    EXPECT_EQ(error.error->code, sdk::WebError::javaScriptExceptionOccurred);
    EXPECT_EQ(error.error->userInfo.at(sdk::WebError::javaScriptExceptionMessageKey), "Error: x");
    EXPECT_TRUE(value.onMain && error.onMain);
    EXPECT_TRUE(webView->page().pendingScripts().empty());
    // Answered scripts leave the pending list but stay in this record.
    EXPECT_EQ(webView->page().evaluatedScripts().size(), 2u);
}

TEST(WebViewScripts, AnswerersAnswerInOrderAndAWebViewThatGoesAwayAnswersWhatWaits) {
    auto webView = shopPage();
    // An answerer returns nullopt for a script it does not know, which leaves it to the other one.
    // The shared driver knows "1 + 1", the page's own knows navigator.userAgent, and longTask() is
    // known to neither, so it waits.
    sdk::WebPageDriver::shared().setScriptAnswerer([](sdk::WebPage&, const std::string& script) -> std::optional<sdk::ScriptAnswer> {
        if (script == "1 + 1") return sdk::ScriptAnswer::with(2);
        return std::nullopt;
    });
    webView->page().setScriptAnswerer([](sdk::WebPage&, const std::string& script) -> std::optional<sdk::ScriptAnswer> {
        if (script == "navigator.userAgent") return sdk::ScriptAnswer::with("page");
        return std::nullopt;
    });
    Evaluation sum, agent, waiting;
    webView->evaluateJavaScript("1 + 1", sum.completion());
    webView->evaluateJavaScript("navigator.userAgent", agent.completion());
    webView->evaluateJavaScript("longTask()", waiting.completion());
    sdk::test::drainMainQueue();
    EXPECT_EQ(sum.result, nlohmann::json(2));
    EXPECT_EQ(agent.result, nlohmann::json("page"));
    EXPECT_EQ(waiting.calls, 0);
    // Drops the test's reference while waiting is still alive to receive the call. The outstanding
    // evaluation then ends with webViewInvalidated, delivered by the next drain.
    webView.reset();
    sdk::test::drainMainQueue();
    EXPECT_EQ(waiting.calls, 1);
    ASSERT_TRUE(waiting.error);
    EXPECT_EQ(waiting.error->code, sdk::WebError::webViewInvalidated);
}

TEST(WebViewStorage, LocalStorageWritesPersistForALaterWebViewAndALaterRun) {
    {
        // The inner block destroys this web view before the next is made, so the value read later
        // has to come from the store and not from this page.
        auto webView = shopPage();
        Evaluation write;
        webView->evaluateJavaScript("localStorage.setItem('token', 'it\\'s \\u00e9');", write.completion());
        // This test sets no answerer and answers nothing by hand, so the storage call is answered
        // by the page itself and leaves no pending script.
        sdk::test::drainMainQueue();
        EXPECT_EQ(write.calls, 1);
        EXPECT_FALSE(write.error);
        EXPECT_FALSE(write.result);  // setItem gives undefined
        EXPECT_EQ(webView->page().localStorage().at("token"), "it's \xC3\xA9");
        EXPECT_TRUE(webView->page().pendingScripts().empty());
    }
    auto later = shopPage();
    Evaluation read;
    // Also covers the window. prefix and double quotes, which must reach the same item.
    later->evaluateJavaScript("window.localStorage.getItem(\"token\")", read.completion());
    sdk::test::drainMainQueue();
    EXPECT_EQ(read.result, nlohmann::json("it's \xC3\xA9"));
    // A later run reads the store from the data root.
    sdk::WebsiteDataStore reopened(sdk::test::dataRoot() + "/Library/WebData");
    // A separate store object opened on the directory finds the value, so it has been written out
    // by now. Items are kept by origin, and another origin sees none.
    EXPECT_EQ(reopened.localStorageItem("https://shop.example", "token"), "it's \xC3\xA9");
    EXPECT_TRUE(reopened.localStorage("https://other.example").empty());
}

TEST(WebViewStorage, SessionStorageStaysWithTheWebViewAndBlankPagesHaveNone) {
    auto webView = shopPage();
    Evaluation write;
    webView->evaluateJavaScript("sessionStorage.setItem('step', '2')", write.completion());
    sdk::test::drainMainQueue();
    EXPECT_EQ(webView->page().sessionStorage().at("step"), "2");
    EXPECT_TRUE(webView->page().localStorage().empty());
    // A second web view on the same origin starts with an empty session storage.
    EXPECT_TRUE(shopPage()->page().sessionStorage().empty());

    auto blank = std::make_shared<sdk::WebView>();
    Evaluation refused;
    // A web view with no page has no origin to store under, so the call ends in a script exception
    // and does not stay pending.
    blank->evaluateJavaScript("localStorage.setItem('k', 'v')", refused.completion());
    sdk::test::drainMainQueue();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, sdk::WebError::javaScriptExceptionOccurred);
}

TEST(StorageScript, RecognisesOnlyTheSingleStorageCall) {
    struct Case {
        const char* script;
        bool recognised;
        const char* key;
        const char* value;
    };
    // The refused rows are those where treating the script as one storage call would be wrong: v
    // is a variable whose value the text does not give, and alert(1) would be lost. removeItem
    // leaves the value empty, and clear leaves both empty. The expected text is split before "c"
    // because a C++ hex escape would otherwise take the c as another digit.
    const Case cases[] = {
        {"localStorage.setItem('k', 'v');", true, "k", "v"},
        {"  window.sessionStorage.setItem(\"k\",\"a\\\"b\")  ", true, "k", "a\"b"},
        {"localStorage.setItem('line', 'a\\nb\\u2028c')", true, "line", "a\nb\xE2\x80\xA8" "c"},
        {"localStorage.setItem('k', 'back\\\\slash')", true, "k", "back\\slash"},
        {"localStorage.removeItem('k')", true, "k", ""},
        {"localStorage.clear()", true, "", ""},
        {"localStorage.setItem('k', v)", false, "", ""},
        {"localStorage.setItem('k', 'v'); alert(1)", false, "", ""},
        {"localStorage.setItem('k', 'unterminated)", false, "", ""},
        {"var dataDict = null;document.dispatchEvent(e);", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto call = sdk::detail::recognizeStorageCall(c.script);
        ASSERT_EQ(call.has_value(), c.recognised);
        // The refused rows end here, so their empty key and value are placeholders that are not
        // compared.
        if (!call) continue;
        EXPECT_EQ(call->key, c.key);
        EXPECT_EQ(call->value, c.value);
    }
}

}  // namespace

}  // namespace web_view_script_test
