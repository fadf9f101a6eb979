// WebLoadFailureTest.cpp — pages that do not load, fetched through the URL session from a server
// on loopback: what the failure says for each way a load fails, and the in-app browser's page
// that shows it and loads the page again.
#include <sdk/web/WebLoadFailure.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include <sdk/foundation/Bundle.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/web/WebView.h>

#include "WebTestSupport.h"

namespace web_load_failure_test {

namespace {

using webtest::url;

// The application shown in Spanish, as for an Argentine consultant.
class ScopedSpanish {
public:
    // Builds a bundle root with only es.lproj and en.lproj in it. The preferred language es-AR has
    // no folder of its own, so the Spanish texts expected below also need es-AR to fall back to
    // es. The folders are left without files: they offer the languages and hold no texts.
    ScopedSpanish() {
        const auto root = sdk::test::makeTempDir("web-failure-bundle");
        for (const char* language : {"es", "en"}) std::filesystem::create_directories(root + "/" + language + ".lproj");
        sdk::Bundle::setMainPathForTesting(root);
        sdk::Bundle::setPreferredLanguages({"es-AR"});
    }
    // Both settings are static on Bundle and would outlast the test, so they are cleared here. As
    // a destructor it also runs when a failed ASSERT returns early from the test.
    ~ScopedSpanish() {
        sdk::Bundle::setPreferredLanguages({});
        sdk::Bundle::setMainPathForTesting("");
    }
};

// Serves both the fixed routes and the handlers that pick their answer per request, so the content
// type has to be given each time: whether an error body is shown or replaced by a reason depends
// on it.
sdk::test::CannedResponse answer(int status, std::string body, std::string contentType) {
    sdk::test::CannedResponse r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

// A web view that really goes through the network loader. Its data store is non-persistent, so
// cookies or cached answers from one Page do not reach the next.
struct Page {
    std::shared_ptr<sdk::WebView> webView;
    Page() {
        // The handler belongs to the shared driver and not to this view, and Page does not put the
        // previous one back when it is destroyed.
        sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
        auto configuration = std::make_shared<sdk::WebViewConfiguration>();
        configuration->websiteDataStore = sdk::WebsiteDataStore::nonPersistent();
        webView = std::make_shared<sdk::WebView>(sdk::Rect{0, 0, 390, 700}, configuration);
    }
    // Waits for the end of the load, whether it succeeded or failed; the caller looks at the
    // outcome itself. A failed ASSERT returns from this helper only, so the calling test goes on
    // and its own checks still run.
    void loadAndWait(const std::string& address) {
        webView->load(sdk::URLRequest(url(address.c_str())));
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !webView->isLoading(); }));
    }
};

}  // namespace

// The status alone does not decide. An error status with an HTML body counts as a page (/own-404),
// while the same 404 with an empty body, a 500 with JSON and a 403 with plain text each give a
// reason. The 404 and the 500 have their own wording; the 403 gets a general one that carries its
// number.
TEST(WebLoadFailure, EachWayALoadFailsHasItsReasonAndAPageThatLoadedHasNone) {
    ScopedSpanish spanish;
    sdk::test::LocalServer server;
    server.route("GET", "/ok", answer(200, "<html><body>Hola</body></html>", "text/html"));
    server.route("GET", "/json-500", answer(500, R"({"message":"boom"})", "application/json"));
    server.route("GET", "/empty-404", answer(404, "", "text/html"));
    server.route("GET", "/own-404", answer(404, "<html><body><h1>No está</h1></body></html>", "text/html; charset=utf-8"));
    server.route("GET", "/403", answer(403, "denied", "text/plain"));
    struct Case {
        const char* path;
        // No message means that the load must count as no failure at all.
        std::optional<std::string> message;
    } cases[] = {
        {"/ok", std::nullopt},
        {"/json-500", "El servidor de la página tuvo un problema (error 500). Inténtalo de nuevo en unos minutos."},
        {"/empty-404", "La página no existe (error 404)."},
        {"/own-404", std::nullopt},  // the server's own page is shown as it came
        {"/403", "El servidor no pudo mostrar la página (error 403)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A new view for each case, so the error or status left by the previous load cannot affect
        // the next result.
        Page page;
        page.loadAndWait(server.url(c.path));
        auto failure = sdk::WebLoadFailure::of(*page.webView);
        if (!c.message) {
            EXPECT_FALSE(failure.has_value());
            continue;
        }
        // Must be an ASSERT, because the lines below dereference the optional. It leaves the whole
        // test, so the remaining cases are then not run.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->title, "No se puede abrir la página");
        EXPECT_EQ(failure->message, *c.message);
    }
}

TEST(WebLoadFailure, AServerThatIsDownIsAConnectionFailure) {
    ScopedSpanish spanish;
    // Declared outside the inner block because the address has to be read while the server exists
    // and used after it is gone.
    std::string address;
    {
        sdk::test::LocalServer server;
        address = server.url("/carrito");
    }  // stopped: nothing listens on its port any more
    Page page;
    page.loadAndWait(address);
    // Here no response arrives, so the reason has to come from the view's load error and not from
    // a status. Checking the error first tells a load that unexpectedly worked from a wrong choice
    // of words.
    ASSERT_TRUE(page.webView->loadError().has_value());
    auto failure = sdk::WebLoadFailure::of(*page.webView);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, "No se pudo conectar con el servidor de la página. Inténtalo de nuevo en unos minutos.");
}

// Calls forError directly, without a view or a server, since codes such as notConnectedToInternet
// cannot be brought about through a loopback server.
TEST(WebLoadFailure, ReasonsOfTheLoadErrors) {
    ScopedSpanish spanish;
    // Only the domain and the code are filled in. The description stays empty, so the message can
    // come from nothing but the code.
    const auto error = [](long code) { return sdk::Error{sdk::URLError::domain, code, "", {}}; };
    struct Case {
        long code;
        const char* message;
    } cases[] = {
        {sdk::URLError::cannotFindHost, "No se encontró el servidor de la página. Revisa tu conexión e inténtalo de nuevo."},
        {sdk::URLError::notConnectedToInternet, "No tienes conexión a internet. Conéctate e inténtalo de nuevo."},
        {sdk::URLError::timedOut, "El servidor de la página tardó demasiado en responder. Inténtalo de nuevo."},
        {sdk::URLError::fileDoesNotExist, "No se encontró la página."},
        {sdk::URLError::unknown, "No se pudo cargar la página. Inténtalo de nuevo."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(sdk::WebLoadFailure::forError(error(c.code)).message, c.message);
    }
}

// Two loads that end without a page because somebody wanted it so: one is stopped by the
// application, the other refused by the delegate. No text is compared, so the language is not set.
TEST(WebLoadFailure, ACancelledOrRefusedLoadIsNoFailure) {
    Page page;
    sdk::test::LocalServer server;
    server.route("GET", "/slow", [](const sdk::test::RecordedRequest&) {
        auto r = answer(200, "<html></html>", "text/html");
        // Keeps the answer back long enough for stopLoading to arrive while the request is still
        // open.
        r.delaySeconds = 5;
        return r;
    });
    page.webView->load(sdk::URLRequest(url(server.url("/slow").c_str())));
    // The decision on a load is taken on the main queue after load returns. Without this turn the
    // stop would come before the load had started.
    sdk::test::drainMainQueue();
    page.webView->stopLoading();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !page.webView->isLoading(); }));
    EXPECT_FALSE(sdk::WebLoadFailure::of(*page.webView).has_value());

    auto refusing = std::make_shared<webtest::RecordingDelegate>();
    refusing->responsePolicy = sdk::NavigationResponsePolicy::cancel;
    page.webView->navigationDelegate = refusing;
    // Answers with a good page, so the delegate's refusal is the only thing that can end this
    // load.
    server.route("GET", "/ok", answer(200, "<html></html>", "text/html"));
    page.loadAndWait(server.url("/ok"));
    // The view does hold an error here, yet no failure is reported: WebLoadFailure::of has to tell
    // a refusal from a real error and cannot simply pass on loadError.
    ASSERT_TRUE(page.webView->loadError().has_value());
    EXPECT_FALSE(sdk::WebLoadFailure::of(*page.webView).has_value());
}

TEST(BrowserPage, AFailedPageShowsItsReasonAndTryingAgainLoadsIt) {
    ScopedSpanish spanish;
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    sdk::test::LocalServer server;
    // Atomic because the route's handler may read it on another thread than the one the test sets
    // it from.
    std::atomic<bool> up{false};
    server.route("GET", "/ayuda", [&](const sdk::test::RecordedRequest&) {
        return up ? answer(200, "<html><head><title>Ayuda</title></head><body>Hola</body></html>", "text/html")
                  : answer(500, "", "text/html");
    });
    auto browser = std::make_shared<sdk::SafariViewController>(server.url("/ayuda"));
    browser->loadViewIfNeeded();
    auto content = browser->pageView();
    ASSERT_TRUE(content);
    auto page = std::dynamic_pointer_cast<sdk::WebView>(sdk::finder::findByIdentifier(content, "browser.page"));
    ASSERT_TRUE(page);
    std::shared_ptr<sdk::WebLoadFailureView> failure;  // hidden: the finder does not see it yet
    // Looks through the direct children by type, so the failure view has to be an immediate
    // subview of the page view. If there were several, the last would be taken.
    for (const auto& child : content->subviews())
        if (auto f = std::dynamic_pointer_cast<sdk::WebLoadFailureView>(child)) failure = f;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->accessibilityIdentifier, "web.failure");
    EXPECT_TRUE(failure->isHidden()) << "nothing to say while the page loads";

    // The first request gets the 500 with an empty body, so there is no page to show and the
    // failure view must appear.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !failure->isHidden(); }));
    EXPECT_EQ(failure->titleLabel()->text(), "No se puede abrir la página");
    EXPECT_EQ(failure->messageLabel()->text(),
              "El servidor de la página tuvo un problema (error 500). Inténtalo de nuevo en unos minutos.");
    EXPECT_EQ(failure->retryButton()->title(), std::optional<std::string>("Reintentar"));
    EXPECT_TRUE(failure->closeButton()->isHidden()) << "the browser's bar closes it";

    // Set before the tap, so the request that the retry sends already gets the 200.
    up = true;
    EXPECT_TRUE(sdk::finder::tap(failure->retryButton()));
    // Waits for the title because only the second answer has one. A hidden failure view alone
    // would not show that the page had arrived.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return page->title() == "Ayuda"; }));
    EXPECT_TRUE(failure->isHidden());
    // One request for the first load and one for the retry. A higher count would mean that the
    // browser loads again by itself.
    EXPECT_EQ(server.requestCount(), 2u);
}

namespace {

// What the browser tells its delegate of its first load.
class InitialLoads final : public sdk::SafariViewControllerDelegate {
public:
    // Keeps every call and not just the last, so a second call shows up as an extra element.
    std::vector<bool> told;
    void didCompleteInitialLoad(sdk::SafariViewController&, bool successfully) override { told.push_back(successfully); }
};

}  // namespace

// Success means that the user sees a page from the server, not that the status was 200: the
// server's own 404 page counts as true, the empty 500 as false. An address that cannot be loaded
// must report false too, or a delegate waiting for the first load would never hear of it.
TEST(BrowserPage, TheDelegateHearsOnceWhetherTheFirstLoadShowedThePage) {
    ScopedSpanish spanish;
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    sdk::test::LocalServer server;
    server.route("GET", "/ok", answer(200, "<html><head><title>Hola</title></head><body>Hola</body></html>", "text/html"));
    server.route("GET", "/own-404", answer(404, "<html><body><h1>No está</h1></body></html>", "text/html"));
    std::atomic<bool> up{false};
    server.route("GET", "/500", [&](const sdk::test::RecordedRequest&) {
        return up ? answer(200, "<html><body>Ya</body></html>", "text/html") : answer(500, "", "text/html");
    });
    // The address of a server already destroyed at the end of the block; a load of it finds nobody
    // listening.
    std::string down;
    {
        sdk::test::LocalServer gone;
        down = gone.url("/carrito");
    }
    struct Case {
        const char* name;
        std::string address;
        bool successfully;
    } cases[] = {
        {"a page that loads", server.url("/ok"), true},
        {"the server's own error page", server.url("/own-404"), true},
        {"a server error", server.url("/500"), false},
        {"no server", down, false},
        {"no address to load", "not an address", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto delegate = std::make_shared<InitialLoads>();
        auto browser = std::make_shared<sdk::SafariViewController>(c.address);
        // Set before loadViewIfNeeded, which sets off the first load whose outcome is reported.
        browser->delegate = delegate;
        browser->loadViewIfNeeded();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !delegate->told.empty(); }));
        // The wait above ends at the first call. This turn gives a second, unwanted call the
        // chance to arrive before the list is compared.
        sdk::test::drainMainQueue();
        // The braces make a list with one element of that value; parentheses would take the bool
        // as a size.
        EXPECT_EQ(delegate->told, std::vector<bool>{c.successfully});
    }

    // Trying again after a failed first load is no initial load: the delegate hears nothing more.
    auto delegate = std::make_shared<InitialLoads>();
    // The flag is still false at this point, so the first load gets the 500 and the delegate is
    // told false.
    auto browser = std::make_shared<sdk::SafariViewController>(server.url("/500"));
    browser->delegate = delegate;
    browser->loadViewIfNeeded();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !delegate->told.empty(); }));
    std::shared_ptr<sdk::WebLoadFailureView> failure;
    for (const auto& child : browser->pageView()->subviews())
        if (auto f = std::dynamic_pointer_cast<sdk::WebLoadFailureView>(child)) failure = f;
    ASSERT_TRUE(failure);
    up = true;
    EXPECT_TRUE(sdk::finder::tap(failure->retryButton()));
    // The failure view may be hidden before the new load is over, so the test also waits for
    // isLoading to end and then drains the queue. Only then would a wrong second call have shown
    // itself.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return failure->isHidden(); }));
    auto page = std::dynamic_pointer_cast<sdk::WebView>(sdk::finder::findByIdentifier(browser->pageView(), "browser.page"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !page->isLoading(); }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(delegate->told, std::vector<bool>{false});
}

}  // namespace web_load_failure_test
