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
    "<form id=\"topics\" method=\"post\" action=\"/auth/topic\">"
    "<select id=\"topic\" name=\"topic\"><option value=\"\" disabled>Elegí</option>"
    "<option value=\"orders\">Pedidos<option value=\"bills\" selected>Facturas</option>"
    "<optgroup label=\"Más\"><option>Otro tema</option><option value=\"gone\" disabled>Viejo</option></optgroup></select>"
    "<select id=\"first\" name=\"first\"><option disabled>Nada</option><option> Uno  dos </option></select>"
    "<select name=\"none\"><option disabled value=\"x\">X</option></select>"
    "<select name=\"empty\"></select>"
    "<input type=\"text\" id=\"note\" name=\"note\" value=\"hola\">"
    "<button type=\"submit\" id=\"send\">Enviar</button></form>"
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
        server.route("POST", "/auth/topic", done);
    }
    // Runs a script and waits for its answer.
    std::optional<sdk::Error> run(const std::string& script) {
        std::optional<sdk::Error> failure;
        bool answered = false;
        webView->evaluateJavaScript(script, [&](const std::optional<nlohmann::json>&, const std::optional<sdk::Error>& error) {
            answered = true;
            failure = error;
        });
        sdk::test::runMainQueueUntil([&] { return answered; });
        return failure;
    }
    int finishes() const { return static_cast<int>(std::count(delegate->events.begin(), delegate->events.end(), "finish")); }
    // Loads the page with the forms and waits for it to finish.
    void loadPage() {
        const int before = finishes();
        webView->load(sdk::URLRequest(url(server.url("/auth/page").c_str())));
        sdk::test::runMainQueueUntil([&] { return finishes() == before + 1; });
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

TEST(WebForms, AListSendsItsChosenOption) {
    Fixture f;
    f.loadPage();
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        const char* body;
    };
    const Case cases[] = {
        // The option marked selected; the first enabled option (its text when it has no value,
        // spaces collapsed); a list with no enabled option, and an empty one, send nothing.
        {"as the page has them", {}, "topic=bills&first=Uno+dos&note=hola"},
        {"an option chosen by value", {{"topic", "orders"}, {"first", "Uno dos"}}, "topic=orders&first=Uno+dos&note=hola"},
        {"an option without a value, by its text", {{"topic", "Otro tema"}}, "topic=Otro+tema&first=Uno+dos&note=hola"},
        {"a value no enabled option holds", {{"topic", "gone"}, {"first", "nada"}}, "note=hola"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = sdk::formSubmissionRequest(f.webView->page(), {std::string("send"), std::nullopt}, c.values);
        ASSERT_TRUE(request && request->httpBody);
        EXPECT_EQ(std::string(request->httpBody->begin(), request->httpBody->end()), c.body);
    }
}

TEST(WebForms, ValuesAScriptSetsStayWithThePageUntilANewDocument) {
    Fixture f;
    f.loadPage();
    // One script fills the list, another the field, a third clicks: all three reach the server.
    EXPECT_FALSE(f.run("document.getElementById(\"topic\").value = \"orders\";"));
    EXPECT_FALSE(f.run("document.getElementById('note').value = 'Necesito ayuda';"));
    EXPECT_EQ(f.webView->page().formValues(),
              (std::map<std::string, std::string>{{"note", "Necesito ayuda"}, {"topic", "orders"}}));
    EXPECT_FALSE(f.run("document.getElementById(\"send\").click();"));
    sdk::test::runMainQueueUntil([&] { return f.finishes() == 2; });
    ASSERT_TRUE(f.server.lastRequest());
    EXPECT_EQ(f.server.lastRequest()->target, "/auth/topic");
    EXPECT_EQ(f.server.lastRequest()->body, "topic=orders&first=Uno+dos&note=Necesito+ayuda");
    // The answer is a new document: what the old one's controls held is gone.
    EXPECT_TRUE(f.webView->page().formValues().empty());

    // A finger's values go over what a script set, for that submission.
    f.loadPage();
    EXPECT_FALSE(f.run("document.getElementById('note').value = 'uno'; document.getElementById('topic').value = 'orders';"));
    ASSERT_TRUE(sdk::submitForm(*f.webView, {std::nullopt, std::string("Enviar")}, {{"note", "dos"}}));
    sdk::test::runMainQueueUntil([&] { return f.finishes() == 4; });
    EXPECT_EQ(f.server.lastRequest()->body, "topic=orders&first=Uno+dos&note=dos");
}

TEST(WebForms, TheDelegateDecidesOnASubmissionAsAFormSubmitted) {
    Fixture f;
    f.loadPage();
    ASSERT_EQ(f.delegate->actions.size(), 1u);
    EXPECT_EQ(f.delegate->actions[0].navigationType, sdk::NavigationType::other);
    // By a button's text and by the page's script alike.
    ASSERT_TRUE(sdk::submitForm(*f.webView, {std::nullopt, std::string("Buscar")}));
    sdk::test::runMainQueueUntil([&] { return f.finishes() == 2; });
    f.loadPage();
    EXPECT_FALSE(f.run("document.getElementById(\"kc-login\").click();"));
    sdk::test::runMainQueueUntil([&] { return f.finishes() == 4; });
    ASSERT_EQ(f.delegate->actions.size(), 4u);
    EXPECT_EQ(f.delegate->actions[1].navigationType, sdk::NavigationType::formSubmitted);
    EXPECT_EQ(f.delegate->actions[1].request.url->absoluteString(), f.server.url("/auth/search?q=labial+rojo"));
    EXPECT_EQ(f.delegate->actions[3].navigationType, sdk::NavigationType::formSubmitted);
    EXPECT_EQ(f.delegate->actions[3].request.httpMethod, "POST");
    // A refused submission loads nothing.
    f.delegate->actionPolicy = [](const sdk::NavigationAction& action) {
        return action.navigationType == sdk::NavigationType::formSubmitted ? sdk::NavigationActionPolicy::cancel
                                                                           : sdk::NavigationActionPolicy::allow;
    };
    f.loadPage();
    ASSERT_TRUE(sdk::submitForm(*f.webView, {std::nullopt, std::string("Buscar")}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.finishes(), 5);
    EXPECT_EQ(f.webView->url()->absoluteString(), f.server.url("/auth/page"));
}

}  // namespace
}  // namespace web_forms_test
