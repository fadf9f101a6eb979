// BugReportFormTest.cpp — the report form of each kind: its texts and layout, what it checks
// before sending, and the report it sends to a loopback service through the real transport.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include <sdk/analytics/BugReportForm.h>
#include <sdk/foundation/Locale.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

namespace sdk::analytics::bug_report_form_test {
namespace {

using Kind = BugReporter::ReportKind;

// Drives the report form through its own controls and checks the labels, the frames and the JSON
// that reaches a loopback server. SetUp points the shared reporter at that server and shows a host
// screen; each fixture test then opens a form with open(), which goes through the reporter's
// invoke and waits for the host to present it. Presenting, dismissing and sending finish later, so
// the tests run the main queue until a condition holds before they read the result. The reporter,
// the locale and the environment variable are shared by the whole process, so TearDown puts them
// back.
class BugReportFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        BugReporter::shared().resetForTesting();
        BugReporter::shared().start("token", BugReporter::invocationEventNone);
        BugReportFormViewController::install();
        // The expected texts are Spanish literals, so the language is fixed here instead of being
        // taken from the machine.
        Locale::setCurrent(Locale("es_AR"));
        ::setenv("ZV_INFO_BUG_REPORTER_URL", server.url("/reports").c_str(), 1);
        // The layout checks depend on this size: 390 less a margin of 20 on both sides gives the
        // width 350 and the right edge 370, and 844 is the lowest edge a button may reach.
        window = std::make_shared<Window>(Rect(0, 0, 390, 844));
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        ::unsetenv("ZV_INFO_BUG_REPORTER_URL");
        Locale::setCurrent(std::nullopt);
        BugReporter::shared().resetForTesting();
    }
    // The form the service opens for `mode`, laid out in the window.
    std::shared_ptr<BugReportFormViewController> open(int mode) {
        // These are EXPECT and not ASSERT because ASSERT needs a function that returns void. After
        // a failure the cast can give null, which is why callers assert the returned form before
        // they use it.
        EXPECT_TRUE(BugReporter::shared().invoke(mode, 0));
        EXPECT_TRUE(test::runMainQueueUntil([&] { return host->presentedViewController() != nullptr; }));
        auto form = std::dynamic_pointer_cast<BugReportFormViewController>(host->presentedViewController());
        if (form) {
            // Loading and laying out here lets callers read labels and frames as soon as they have
            // the form.
            form->loadViewIfNeeded();
            window->layoutIfNeeded();
        }
        return form;
    }
    // Enters text the way a user does, by focusing the view and inserting at the cursor; the tests
    // call setText where only the final value matters.
    static void type(const std::shared_ptr<TextView>& view, const std::string& text) {
        view->becomeFirstResponder();
        view->insertText(text);
    }

    // GoogleTest builds a new fixture for each test, so the server's request count starts at zero
    // every time and its address is ready when SetUp asks for it.
    test::LocalServer server;
    std::shared_ptr<ViewController> host = std::make_shared<ViewController>();
    std::shared_ptr<Window> window;
};

TEST_F(BugReportFormTest, EachModeOpensItsKindOfFormLaidOutDownTheScreen) {
    struct Case { int mode; Kind kind; const char* title; const char* caption; };
    const Case cases[] = {{3, Kind::bug, "Reportar un problema", "Describe el problema"},
                          {4, Kind::feedback, "Enviar una idea", "Describe tu idea"}};
    // The identity and the extra field are set before a form opens: the e-mail then shows up
    // already filled in, and the field gets a text box of its own.
    BugReporter::shared().identifyUser("ana@zadovov.test", "Ana");
    BugReporter::shared().addExtraReportField("Cuenta", true);
    // Both forms open over the same host, so each pass has to close its own; otherwise open()
    // would find the earlier form still presented and return it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto form = open(c.mode);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->kind, c.kind);
        EXPECT_EQ(BugReporter::shared().shownKind(), c.kind);
        EXPECT_EQ(form->titleLabel->text(), c.title);
        EXPECT_EQ(form->commentCaption->text(), c.caption);
        EXPECT_EQ(form->emailField->text(), "ana@zadovov.test");
        ASSERT_EQ(form->extraFields.size(), 1u);
        // The suffix comes from the true passed to addExtraReportField, which marks the field as
        // required.
        EXPECT_EQ(form->extraFields[0]->placeholder, "Cuenta (obligatorio)");
        // Everything stands inside the screen's width, one part under the other.
        const double top = form->view()->safeAreaInsets().top;
        EXPECT_EQ(form->titleLabel->frame(), (Rect{20, top + 12, 350, 28}));
        // From here on mostly the order is checked, not the gaps: each part must start at or below
        // the end of the part before it, so a taller text does not break the test.
        EXPECT_GE(form->introLabel->frame().minY(), form->titleLabel->frame().maxY());
        EXPECT_GT(form->introLabel->frame().height(), 0);
        EXPECT_GE(form->emailField->frame().minY(), form->introLabel->frame().maxY());
        EXPECT_EQ(form->commentView->frame().width(), 350);
        EXPECT_GE(form->commentView->frame().minY(), form->commentCaption->frame().maxY());
        EXPECT_GE(form->extraFields[0]->frame().minY(), form->commentView->frame().maxY());
        EXPECT_GE(form->sendButton->frame().minY(), form->extraFields[0]->frame().maxY());
        EXPECT_EQ(form->sendButton->frame().maxX(), 370);
        EXPECT_LE(form->sendButton->frame().maxY(), 844);
        EXPECT_TRUE(form->cancelButton->tap());
        ASSERT_TRUE(test::runMainQueueUntil([&] { return host->presentedViewController() == nullptr; }));
        EXPECT_FALSE(BugReporter::shared().isShowing());
    }
    // Opening and cancelling a form of either kind must not reach the server.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(BugReportFormTest, SendingPostsTheReportOfItsKindAndThanks) {
    // A 201 answer counts as sent; the 500 used in a later test does not.
    server.route("POST", "/reports", test::CannedResponse::json(R"({"id":"report-1","kind":"feedback"})", 201));
    BugReporter::shared().setEnabledAttachmentTypes(84);
    BugReporter::shared().logUserEvent("screen_view_contact");
    auto form = open(BugReporter::invocationModeFeedback);
    ASSERT_TRUE(form);
    // Nobody is identified in this test, so the address found in the body can only have come from
    // this text field.
    form->emailField->setText("ana@zadovov.test");
    type(form->commentView, "Un filtro por ciclo");
    EXPECT_TRUE(form->sendButton->tap());
    ASSERT_TRUE(test::runMainQueueUntil([&] { return form->wasSent(); }));
    ASSERT_EQ(server.requestCount(), 1u);
    const auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    const auto body = nlohmann::json::parse(sent.body);
    EXPECT_EQ(body["kind"], "feedback");
    EXPECT_EQ(body["mode"], 4);
    EXPECT_EQ(body["email"], "ana@zadovov.test");
    EXPECT_EQ(body["comment"], "Un filtro por ciclo");
    // The number goes through unchanged, from the reporter's setting to the report.
    EXPECT_EQ(body["attachmentTypes"], 84);
    EXPECT_EQ(body["userEvents"], nlohmann::json::array({"screen_view_contact"}));
    EXPECT_EQ(form->statusLabel->text(), "¡Gracias! Recibimos tu idea.");
    // After a successful send the form turns into a thank-you: the comment box goes away and the
    // cancel button is retitled to close.
    EXPECT_TRUE(form->commentView->isHidden());
    EXPECT_EQ(form->cancelButton->title(), std::optional<std::string>("Cerrar"));
}

// What she types or pastes may hold bytes that are not UTF-8, and so may what the app handed the
// service (her e-mail, an attribute, a step): the report still goes, those bytes replaced, and
// the form thanks her.
TEST_F(BugReportFormTest, TextThatIsNotUTF8IsSentReplaced) {
    server.route("POST", "/reports", test::CannedResponse::json(R"({"id":"report-1","kind":"bug"})", 201));
    auto& reporter = BugReporter::shared();
    // The bytes ff and fe never occur in UTF-8, and the c3 typed further down starts a two-byte
    // sequence that is never finished. Both sorts matter, because the JSON library throws by
    // default when asked to write such strings.
    reporter.identifyUser(std::string("ana\xff@zadovov.test"), std::string("Ana"));
    // The value comes first and the name second: the report carries it under "Account".
    reporter.setUserAttribute("10\xfe", "Account");
    reporter.logUserEvent("screen_\xff");
    reporter.addExtraReportField("Cuenta", true);
    auto form = open(BugReporter::invocationModeBugReport);
    ASSERT_TRUE(form);
    type(form->commentView, "La app \xff se cierra");
    form->extraFields[0]->becomeFirstResponder();
    form->extraFields[0]->insertText("10\xc3");
    EXPECT_TRUE(form->sendButton->tap());
    ASSERT_TRUE(test::runMainQueueUntil([&] { return form->wasSent(); }));
    ASSERT_EQ(server.requestCount(), 1u);
    const auto sent = server.requests()[0];
    // The parser rejects text that is not valid UTF-8, so getting past this line already shows
    // that the whole body was repaired.
    const auto body = nlohmann::json::parse(sent.body);
    // The bytes ef bf bd are U+FFFD, the replacement character, in UTF-8. One bad byte becomes one
    // such character and the text around it stays.
    EXPECT_EQ(body["comment"], "La app \xef\xbf\xbd se cierra");
    EXPECT_EQ(body["email"], "ana\xef\xbf\xbd@zadovov.test");
    EXPECT_EQ(body["fields"], (nlohmann::json{{"Cuenta", "10\xef\xbf\xbd"}}));
    EXPECT_EQ(body["userAttributes"]["Account"], "10\xef\xbf\xbd");
    EXPECT_EQ(body["userEvents"], nlohmann::json::array({"screen_\xef\xbf\xbd"}));
    // The address is in the body twice, once from the form's field and once from the identified
    // user, so both copies are checked.
    EXPECT_EQ(body["reporter"]["email"], "ana\xef\xbf\xbd@zadovov.test");
    EXPECT_EQ(form->statusLabel->text(), "¡Gracias! Recibimos tu reporte.");
}

// The service knows the application by the token it was started with, and the reporter by the
// e-mail she was identified with and this installation: no other credential goes with a report,
// and one filed before anyone is identified (from the sign-in screens) is sent the same way.
TEST_F(BugReportFormTest, AReportCarriesTheApplicationsTokenAndNamesTheReporterByHerEmailAndInstallation) {
    server.route("POST", "/reports", test::CannedResponse::json(R"({"id":"report-1","kind":"bug"})", 201));
    auto& reporter = BugReporter::shared();
    // SetUp has already started the reporter with another token, so it is reset and started again
    // with one that is easy to search for in the body.
    reporter.resetForTesting();
    reporter.start("app-token-7f3a", BugReporter::invocationEventFloatingButton);
    struct Case { const char* name; std::optional<std::string> email; nlohmann::json reporterEmail; };
    // A nullptr here becomes a JSON null, the value the report must hold when no e-mail is known.
    // The third case follows one with an address, so it also shows that identifying by name alone
    // drops the earlier e-mail.
    const Case cases[] = {{"before she is identified", std::nullopt, nullptr},
                          {"identified by her e-mail", "ana@zadovov.test", "ana@zadovov.test"},
                          {"identified by her name alone", std::nullopt, nullptr}};
    // Filled on the first pass and compared on the later ones: the installation's id must stay the
    // same whoever is identified.
    std::string installation;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        if (i == 2) reporter.identifyUser(std::nullopt, std::string("Ana"));
        else if (c.email) reporter.identifyUser(c.email, std::string("Ana"));
        auto form = open(BugReporter::invocationModeBugReport);
        ASSERT_TRUE(form);
        type(form->commentView, "No carga");
        EXPECT_TRUE(form->sendButton->tap());
        ASSERT_TRUE(test::runMainQueueUntil([&] { return form->wasSent(); }));
        // The server keeps its requests across passes, so pass i expects i + 1 of them and reads
        // the one at index i.
        ASSERT_EQ(server.requestCount(), i + 1);
        const auto sent = server.requests()[i];
        EXPECT_EQ(sent.header("X-Application-Token"), std::optional<std::string>("app-token-7f3a"));
        EXPECT_EQ(sent.header("Authorization"), std::nullopt);
        EXPECT_EQ(sent.header("Cookie"), std::nullopt);
        const auto body = nlohmann::json::parse(sent.body);
        EXPECT_EQ(body["reporter"]["email"], c.reporterEmail);
        ASSERT_TRUE(body["reporter"]["installationId"].is_string());
        const auto id = body["reporter"]["installationId"].get<std::string>();
        EXPECT_FALSE(id.empty());
        if (installation.empty()) installation = id;
        EXPECT_EQ(id, installation) << "one installation, one name";
        // The raw text is searched, not single keys, so the token is found wherever in the body it
        // might appear.
        EXPECT_EQ(sent.body.find("app-token-7f3a"), std::string::npos) << "the token goes in its header only";
        EXPECT_TRUE(form->cancelButton->tap());
        ASSERT_TRUE(test::runMainQueueUntil([&] { return host->presentedViewController() == nullptr; }));
    }
}

// A service started without a token sends nothing: the form says it could not.
TEST_F(BugReportFormTest, WithoutAnApplicationTokenNothingIsSent) {
    BugReporter::shared().resetForTesting();
    BugReporter::shared().start("", BugReporter::invocationEventNone);
    auto form = open(BugReporter::invocationModeBugReport);
    ASSERT_TRUE(form);
    type(form->commentView, "No carga");
    EXPECT_TRUE(form->sendButton->tap());
    // Checked straight after the tap, without running the main queue: this refusal is immediate
    // and no request is waited for.
    EXPECT_EQ(form->statusLabel->text(), "No pudimos enviarlo. Inténtalo de nuevo.");
    EXPECT_FALSE(form->wasSent());
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(form->commentView->text(), "No carga");
}

// What the form refuses to send, and a service that fails: the text stays for another try.
TEST_F(BugReportFormTest, AMissingCommentOrFieldOrAFailedSendKeepsTheTextAndSaysWhy) {
    server.route("POST", "/reports", test::CannedResponse::json(R"({"message":"down"})", 500));
    BugReporter::shared().addExtraReportField("Cuenta", true);
    auto form = open(BugReporter::invocationModeBugReport);
    ASSERT_TRUE(form);
    // The comment and the required field are both missing at this first tap, and the message names
    // the comment, so the comment is checked first.
    EXPECT_TRUE(form->sendButton->tap());
    EXPECT_EQ(form->statusLabel->text(), "Escribe tu comentario.");
    type(form->commentView, "La app se cierra");
    EXPECT_TRUE(form->sendButton->tap());
    EXPECT_EQ(form->statusLabel->text(), "Completa el campo \"Cuenta\".");
    EXPECT_EQ(server.requestCount(), 0u);
    form->extraFields[0]->setText("1001");
    EXPECT_TRUE(form->sendButton->tap());
    // Waits for the sending to end and not for wasSent(), which stays false after a failure and
    // would only run out the wait.
    ASSERT_TRUE(test::runMainQueueUntil([&] { return !form->isSending(); }));
    EXPECT_EQ(server.requestCount(), 1u);
    // Extra fields travel as an object from field title to typed text, so 1001 arrives as a string
    // and not as a number.
    EXPECT_EQ(nlohmann::json::parse(server.requests()[0].body)["fields"], (nlohmann::json{{"Cuenta", "1001"}}));
    EXPECT_FALSE(form->wasSent());
    EXPECT_EQ(form->statusLabel->text(), "No pudimos enviarlo. Inténtalo de nuevo.");
    EXPECT_EQ(form->commentView->text(), "La app se cierra");
    EXPECT_FALSE(form->commentView->isHidden());
}

// While the keys show, the form's status line and its buttons stand above them, whatever the form
// shows (the status line included): the fields scroll under them, the one being edited kept in
// sight; once the keys go, the line and the buttons follow the fields again.
TEST_F(BugReportFormTest, TheStatusLineAndTheButtonsStandAboveTheKeyboard) {
    BugReporter::shared().addExtraReportField("Cuenta", true);
    BugReporter::shared().addExtraReportField("Teléfono", false);
    auto form = open(BugReporter::invocationModeBugReport);
    ASSERT_TRUE(form);
    // The fields sit in the scroll view while the buttons do not, so their frames have different
    // origins; converting all of them to the window's coordinates makes them comparable with the
    // keyboard's frame.
    auto onScreen = [](const std::shared_ptr<View>& v) { return v->convert(v->bounds(), nullptr); };
    auto aboveTheKeys = [&](const char* when) {
        SCOPED_TRACE(when);
        const double keysTop = Keyboard::shared().frame().minY();
        for (const std::shared_ptr<View>& part : std::vector<std::shared_ptr<View>>{form->statusLabel, form->sendButton, form->cancelButton})
            EXPECT_LE(onScreen(part).maxY(), keysTop);
        EXPECT_LE(onScreen(form->statusLabel).maxY(), onScreen(form->sendButton).minY());
        // The fields end where the status line begins; the one being edited shows in full.
        EXPECT_LE(onScreen(form->scrollView).maxY(), onScreen(form->statusLabel).minY());
        // The second extra field is the lowest one and has the focus, so the form must scroll to
        // show it whole; both its edges are checked against the visible area.
        const Rect edited = onScreen(form->extraFields[1]);
        EXPECT_GE(edited.minY(), onScreen(form->scrollView).minY());
        EXPECT_LE(edited.maxY(), onScreen(form->scrollView).maxY());
    };
    form->extraFields[1]->becomeFirstResponder();
    Keyboard::shared().show();
    // Frames change only with a layout pass, so one is forced after each change to the keyboard or
    // the status line before anything is measured.
    window->layoutIfNeeded();
    EXPECT_GT(form->keyboardOverlap(), 0);
    aboveTheKeys("the keys shown");
    // Send without a comment: the status line says why, the keys still up.
    EXPECT_TRUE(form->sendButton->tap());
    EXPECT_EQ(form->statusLabel->text(), "Escribe tu comentario.");
    window->layoutIfNeeded();
    EXPECT_GT(form->statusLabel->frame().height(), 0);
    aboveTheKeys("the status line shown");
    // Shows that the field came into view by scrolling and was not simply high enough already.
    EXPECT_GT(form->scrollView->contentOffset().y, 0);

    Keyboard::shared().hide();
    window->layoutIfNeeded();
    EXPECT_EQ(form->keyboardOverlap(), 0);
    EXPECT_EQ(form->scrollView->contentOffset().y, 0);
    // With the offset back at 0 the frames are compared directly, and the status line and the
    // button each follow the part above them by 12 points.
    EXPECT_EQ(form->statusLabel->frame().minY(), form->extraFields[1]->frame().maxY() + 12);
    EXPECT_EQ(form->sendButton->frame().minY(), form->statusLabel->frame().maxY() + 12);
    EXPECT_LE(form->sendButton->frame().maxY(), 844);
}

// Uses no fixture, so no window or real form is involved: a counting presenter stands in for it,
// and the test resets the shared reporter itself at both ends.
TEST(BugReporterForm, AServiceNotStartedOpensNoForm) {
    BugReporter::shared().resetForTesting();
    int opened = 0;
    // The presenter refers to a local variable, so it must not be called once this test has
    // returned.
    BugReporter::shared().setFormPresenter([&](Kind) { ++opened; });
    EXPECT_FALSE(BugReporter::shared().invoke(BugReporter::invocationModeBugReport, 0));
    EXPECT_EQ(opened, 0);
    BugReporter::shared().start("token", BugReporter::invocationEventNone);
    // The presenter set before the start is still the one used, and show() without a mode opens
    // the bug form.
    EXPECT_TRUE(BugReporter::shared().show());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(BugReporter::shared().shownKind(), Kind::bug);
    BugReporter::shared().resetForTesting();
}

}  // namespace
}  // namespace sdk::analytics::bug_report_form_test
