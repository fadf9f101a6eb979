// WebFormsTest.cpp — a page's forms submitted through the URL session to a server on loopback: by
// the page's own form script (values set by id, then a click) and by a submit button's text; the
// fields a form sends, and the scripts and controls that submit nothing.
#include <sdk/web/WebForms.h>
#include <sdk/web/WebView.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "WebTestSupport.h"

namespace web_forms_test {

namespace {

using webtest::RecordingDelegate;
using webtest::url;

constexpr const char* kSignInPage =
    "<html><body><h1>Iniciar sesión</h1>"
    "<form id=\"kc-form-login\" method=\"post\" action=\"/auth/login?realm=z\">"
    "<input type=\"text\" id=\"username\" name=\"username\" value=\"\">"
    "<input type=\"password\" id=\"password\" name=\"password\">"
    "<input type=\"hidden\" name=\"state\" value=\"s&amp;1\">"
    "<input type=\"checkbox\" name=\"remember\" checked>"
    "<input type=\"checkbox\" name=\"news\" value=\"yes\">"
    "<input type=\"text\" name=\"off\" value=\"x\" disabled>"
    "<!-- <input name=\"commented\" value=\"no\"> -->"
    "<button type=\"submit\" id=\"kc-login\" name=\"login\" value=\"go\">  Ingresar </button>"
    "</form>"
    "<form method=\"get\" action=\"search\"><input name=\"q\" value=\"labial rojo\">"
    "<input type=\"submit\" value=\"Buscar\"></form>"
    "<button id=\"loose\">Suelto</button>"
    "</body></html>";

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
        sdk::test::CannedResponse page;
        page.body = kSignInPage;
        page.contentType = "text/html; charset=utf-8";
        server.route("GET", "/auth/page", page);
        sdk::test::CannedResponse done;
        done.body = "<html><body>ok</body></html>";
        done.contentType = "text/html";
        server.route("POST", "/auth/login", done);
        server.route("GET", "/auth/search", done);
    }
    int finishes() const { return static_cast<int>(std::count(delegate->events.begin(), delegate->events.end(), "finish")); }
    void loadPage() {
        webView->load(sdk::URLRequest(url(server.url("/auth/page").c_str())));
        sdk::test::runMainQueueUntil([&] { return finishes() == 1; });
    }
};

TEST(WebForms, TheFormScriptFillsTheFieldsAndItsClickPostsTheForm) {
    Fixture f;
    f.loadPage();
    bool answered = false;
    f.webView->evaluateJavaScript(
        "document.getElementById(\"username\").value = \"1001\"; document.getElementById(\"password\").value = \"Demo 2024!&\"; "
        "document.getElementById(\"kc-login\").click();",
        [&](const std::optional<nlohmann::json>&, const std::optional<sdk::Error>& error) {
            answered = true;
            EXPECT_FALSE(error);
        });
    sdk::test::runMainQueueUntil([&] { return answered && f.finishes() == 2; });
    auto sent = f.server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->target, "/auth/login?realm=z");
    EXPECT_EQ(sent->header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent->body, "username=1001&password=Demo+2024%21%26&state=s%261&remember=on&login=go");
    EXPECT_EQ(f.webView->url()->absoluteString(), f.server.url("/auth/login?realm=z"));
}

TEST(WebForms, ASubmitButtonFoundByItsTextSendsAGetFormAsTheQuery) {
    Fixture f;
    f.loadPage();
    const auto request = sdk::formSubmissionRequest(f.webView->page(), {std::nullopt, std::string("Buscar")});
    ASSERT_TRUE(request && request->url);
    EXPECT_EQ(request->httpMethod, "GET");
    EXPECT_EQ(request->url->absoluteString(), f.server.url("/auth/search?q=labial+rojo"));
    // The text is compared with its spaces collapsed.
    ASSERT_TRUE(sdk::submitForm(*f.webView, {std::nullopt, std::string("Ingresar")}, {{"username", "7"}}));
    sdk::test::runMainQueueUntil([&] { return f.finishes() == 2; });
    ASSERT_TRUE(f.server.lastRequest());
    EXPECT_EQ(f.server.lastRequest()->body, "username=7&password=&state=s%261&remember=on&login=go");
}

TEST(WebForms, ScriptsAndControlsThatSubmitNothing) {
    Fixture f;
    f.loadPage();
    // A button outside a form, a control that is no button, a text no button has.
    EXPECT_FALSE(sdk::formSubmissionRequest(f.webView->page(), {std::string("loose"), std::nullopt}));
    EXPECT_FALSE(sdk::formSubmissionRequest(f.webView->page(), {std::string("username"), std::nullopt}));
    EXPECT_FALSE(sdk::formSubmissionRequest(f.webView->page(), {std::nullopt, std::string("Pagar")}));
    EXPECT_FALSE(sdk::submitForm(*f.webView, {std::nullopt, std::nullopt}));

    // An element the page does not have: the script fails as the page's engine reports it.
    std::optional<sdk::Error> failure;
    bool answered = false;
    f.webView->evaluateJavaScript("document.getElementById('nothing').value = 'x'; document.getElementById('kc-login').click()",
                                  [&](const std::optional<nlohmann::json>&, const std::optional<sdk::Error>& error) {
                                      answered = true;
                                      failure = error;
                                  });
    sdk::test::runMainQueueUntil([&] { return answered; });
    EXPECT_TRUE(failure);
    // A script of another shape is left to the page driver (it waits for an answer).
    f.webView->evaluateJavaScript("document.forms[0].submit()");
    EXPECT_EQ(f.webView->page().pendingScripts().size(), 1u);
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.finishes(), 1);
    EXPECT_EQ(f.server.lastRequest()->target, "/auth/page");
}

}  // namespace
}  // namespace web_forms_test
