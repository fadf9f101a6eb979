// ZVSignInScreensTest.cpp — the sign-in road's legal screens driven through fakes: the legal
// documents and their failure paths, the fades of the terms base screen, the pending agreement's
// view model, and the digital signature's choice of back end, retries and link.
#include <atomic>

#include <gtest/gtest.h>

#include <sdk/analytics/CrashReporter.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/URLOpener.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "features/profile/terms/ZVDigitalFirmLoading.h"
#include "features/profile/terms/ZVPendingAgreements.h"
#include "features/profile/terms/ZVSellingGuidelinesTermViewController.h"
#include "features/profile/terms/ZVSignInScreens.h"
#include "features/profile/terms/ZVTermsAndConditionsViewController.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov::profile::zv_sign_in_screens_test {
namespace {

using Json = nlohmann::json;

// Drives the legal, agreement and digital signature screens of the sign-in through fakes that
// record calls and give scripted answers. The fake documents post their answers to the main queue,
// while the fake repository and the two signature back ends call back inline, so a test must run
// or drain that queue wherever the fake or the code under test defers its work. View models are
// checked by themselves and then behind their view controllers, with simulated taps and drags. The
// closing tests go through the factory that makes and presents the screens, and watch whether the
// sign-in goes on, the screen closes or an acceptance is recorded.
class FakeDocuments final : public ZVContentDocumentsProtocol {
public:
    std::optional<std::string> ref = std::string("R1");
    bool masterFails = false;
    std::optional<Json> reply;
    std::vector<std::string> searched;
    void fetchMasterRef(std::function<void(std::optional<std::string>, bool)> completion) override {
        // The answer is copied at the time of the call, so changing the fake afterwards does not
        // alter one already in the queue.
        auto r = ref;
        bool f = masterFails;
        // The failure flag wins over the reference: with masterFails set the completion gets no
        // value, even while ref still holds R1.
        sdk::DispatchQueue::main().async([completion, r, f] { completion(f ? std::nullopt : r, f); });
    }
    void search(std::string_view templateText, const std::string& masterRef,
                std::function<void(std::optional<Json>)> completion) override {
        // Template and reference are joined with a bar, so one string tells both which search was
        // made and with which reference. It is recorded at the call, before the answer is posted.
        searched.push_back(std::string(templateText) + "|" + masterRef);
        auto r = reply;
        sdk::DispatchQueue::main().async([completion, r] { completion(r); });
    }
};

// Builds a reply with decoys: a second title inside the first result and a second whole result. A
// reader that picks anything but the first of each gives back "second" or "other" and fails the
// comparison.
Json legal(const std::string& title, const std::string& text) {
    return Json{{"results", Json::array({Json{{"data", {{"title", Json::array({Json{{"text", title}}, Json{{"text", "second"}}})},
                                                          {"regular_text", text}}}},
                                         Json{{"data", {{"title", Json::array({Json{{"text", "other"}}})}, {"regular_text", "other"}}}}})}};
}

class FakeGuidelines final : public GraphQLSellingGuidelinesTermClientProtocol {
public:
    // No real client stands behind this fake; an acceptance is recorded in memory and goes no
    // further.
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void sendSellingGuidelines(bool isAccepted, const std::string& date, const std::string& userId) override {
        // Sent is declared further down, which works because member function bodies are compiled
        // once the whole class is known.
        sent.push_back({isAccepted, date, userId});
    }
    struct Sent {
        bool accepted;
        std::string date, userId;
    };
    std::vector<Sent> sent;
};

}  // namespace

TEST(ZVTermsDocument, ReadsTheFirstResultsFirstTitleAndItsText) {
    // The reply also holds the title "second" and a result "other"; neither may show up in the
    // document.
    EXPECT_EQ(ZVTermsDocument::fromReply(legal("T", "B")), (ZVTermsDocument{"T", "B"}));
    EXPECT_EQ(ZVTermsDocument::fromReply(Json{{"results", Json::array()}}), ZVTermsDocument{});
    // An empty title list and a missing text give an empty document, not an exception; the next
    // line asks the same of a reply that is an array where an object is expected.
    EXPECT_EQ(ZVTermsDocument::fromReply(Json::parse(R"({"results":[{"data":{"title":[]}}]})")), ZVTermsDocument{});
    EXPECT_EQ(ZVTermsDocument::fromReply(Json::array()), ZVTermsDocument{});
}

// One row of the loading table. The reference, the flag and the reply are fed to the fake; loaded
// is the outcome that both view models must share.
struct LoadCase {
    const char* name;
    std::optional<std::string> ref;
    bool masterFails;
    std::optional<Json> reply;
    bool loaded;
};

class TermsLoadingTest : public ::testing::TestWithParam<LoadCase> {};

// Runs one row through both view models over the same fake documents, so the fake's search list
// shows the two searches in the order they were made.
TEST_P(TermsLoadingTest, EitherLoadsOrTakesTheFailurePath) {
    const auto& c = GetParam();
    auto documents = std::make_shared<FakeDocuments>();
    documents->ref = c.ref;
    documents->masterFails = c.masterFails;
    documents->reply = c.reply;
    // Both legal screens' view models follow the same road.
    auto terms = std::make_shared<ZVTermsAndConditionsViewModel>(documents);
    auto guidelines = std::make_shared<ZVSellingGuidelinesTermViewModel>(std::make_shared<FakeGuidelines>(), documents);
    // Both view models add to the same two counters. The loads are over when the sum is 2, and a
    // split such as one loaded and one failed is caught by the exact counts below.
    int loaded = 0, failed = 0;
    std::optional<std::string> title, body;
    // The title and body are kept from the terms view model alone; the guidelines callback just
    // counts.
    terms->termAndConditionLoaded = [&](auto t, auto b) {
        ++loaded;
        title = t;
        body = b;
    };
    terms->termAndConditionFailed = [&] { ++failed; };
    guidelines->sellingGuidelinesTermLoaded = [&](auto, auto) { ++loaded; };
    guidelines->sellingGuidelinesTermFailed = [&] { ++failed; };
    terms->loadMasterRef();
    guidelines->loadMasterRef();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return loaded + failed == 2; }));
    // The wait ends at the second callback. Draining what is left lets a surplus callback arrive
    // and spoil the counts before they are read.
    sdk::test::drainMainQueue();
    EXPECT_EQ(loaded, c.loaded ? 2 : 0);
    EXPECT_EQ(failed, c.loaded ? 0 : 2);
    // Empty results count as loaded but hold no text to compare, so that row stops here. The reply
    // is tested for presence before it is dereferenced, and looking up "results" in a const object
    // needs the key to exist, which it does in each loaded row.
    if (c.loaded && c.reply && !(*c.reply)["results"].empty()) {
        EXPECT_EQ(title, "Términos");
        EXPECT_EQ(body, "Texto");
        // The terms view model started first and the main queue keeps its order, so its search
        // comes first. Both searches carry the reference R1 from the master answer.
        EXPECT_EQ(documents->searched, (std::vector<std::string>{std::string(ZVEndpoint::legalsSearch) + "|R1",
                                                                 std::string(ZVEndpoint::salesDocumentsSearch) + "|R1"}));
    }
}

// Each failing row breaks one step and leaves the others good: masterFails still has R1 and a
// valid reply, so the flag alone can cause the failure. The last argument names a test after its
// row, so row names must be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TermsLoadingTest,
    ::testing::Values(LoadCase{"loaded", "R1", false, legal("Términos", "Texto"), true},
                      LoadCase{"emptyResults", "R1", false, Json{{"results", Json::array()}}, true},
                      LoadCase{"masterFails", "R1", true, legal("T", "B"), false},
                      LoadCase{"masterWithoutRef", std::nullopt, false, legal("T", "B"), false},
                      LoadCase{"searchFails", "R1", false, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZVTermsAndConditionsViewController, AFailedLoadClosesTheScreenAndTellsTheOpenerNothingWasAccepted) {
    auto documents = std::make_shared<FakeDocuments>();
    // The master answer comes without its failure flag but also without a reference, and the load
    // has to treat that as a failure too.
    documents->ref = std::nullopt;
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto screen = std::make_shared<ZVTermsAndConditionsViewController>();
    // The test does not start the load itself: presenting the screen does. The view model
    // therefore has to be in place before that.
    screen->viewModel = std::make_shared<ZVTermsAndConditionsViewModel>(documents);
    int closed = 0;
    screen->onClosedWithoutAcceptance = [&] { ++closed; };
    host->present(screen, false);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return closed == 1; }));
    // Read as soon as the opener has been told, with no further draining: the screen must already
    // be off its presenter by then.
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST(ZVTermsAndConditionsViewController, ShowsTheDocumentAndAcceptingClosesAndTellsTheDelegate) {
    struct Delegate final : ZVTermsAndConditionsDelegate {
        int accepted = 0;
        void termsAndConditionsDidAccept() override { ++accepted; }
    };
    auto documents = std::make_shared<FakeDocuments>();
    documents->reply = legal("Términos", "Texto");
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto screen = std::make_shared<ZVTermsAndConditionsViewController>();
    screen->viewModel = std::make_shared<ZVTermsAndConditionsViewModel>(documents);
    auto delegate = std::make_shared<Delegate>();
    screen->delegate = delegate;
    host->present(screen, false);
    // The load takes two queued answers, the master reference and then the search, so the title is
    // waited for and not read at once.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->titleLabel()->text() == "Términos"; }));
    EXPECT_EQ(screen->textView()->text(), "Texto");
    // The loading view is taken out of the hierarchy, not merely hidden, so the check is on its
    // superview.
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    screen->acceptButton()->sendActions(sdk::ControlEvent::touchUpInside);
    // Waiting here lets the closing and the call to the delegate take some turns of the main queue
    // after the tap.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return delegate->accepted == 1; }));
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST(ZVTermsBaseViewController, FadesFollowAFingersDragOfTheTextAndTheBaseAcceptDoesNothing) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 375, 667));
    auto screen = std::make_shared<ZVTermsBaseViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->loadViewIfNeeded();
    std::string longText;
    // 120 lines are far more than a 667-point window can show, which gives the fades something to
    // react to.
    for (int i = 0; i < 120; ++i) longText += "Cláusula " + std::to_string(i) + ": la consultora acepta las condiciones.\n";
    screen->titleLabel()->setText("Términos");
    screen->textView()->setText(longText);
    window->layoutIfNeeded();
    screen->view()->setNeedsLayout();
    window->layoutIfNeeded();
    // Title, text and button stand where the screen puts them.
    const auto safe = screen->view()->safeAreaInsets();
    const auto text = screen->textView()->frame();
    const auto button = screen->acceptButton()->frame();
    EXPECT_EQ(screen->titleLabel()->frame().y(), safe.top + 20);
    EXPECT_EQ(text.x(), 5);
    // 375 points of window less a margin of 5 on both sides.
    EXPECT_EQ(text.width(), 365);
    EXPECT_EQ(text.y(), screen->titleLabel()->frame().maxY() + 20);
    // Read from the bottom edge up, with a bottom inset of 0: the button ends at 647, is 50 high
    // and so starts at 597, and the text ends 10 above it at 587.
    EXPECT_EQ(text.maxY(), button.y() - 10);
    EXPECT_EQ(button.height(), 50);
    EXPECT_EQ(button.maxY(), 667 - safe.bottom - 20);
    EXPECT_EQ(screen->bottomGradientView()->frame(), text);
    // A layer's origin is counted within its own view, so the size is what can be compared with
    // the text's frame.
    EXPECT_EQ(screen->topGradientLayer()->frame().size, text.size);
    // The text is longer than its view: it scrolls.
    const double end = screen->textView()->contentSize().height - text.height();
    // The furthest offset is the content height less the visible height. At zero or below there
    // would be nothing to scroll and the drags below would prove nothing, so the test stops here.
    ASSERT_GT(end, 0);
    // At rest at the top there is no text above and more below, so the lower fade alone is shown.
    EXPECT_TRUE(screen->topGradientView()->isHidden());
    EXPECT_FALSE(screen->bottomGradientView()->isHidden());
    // The base screen's accept has no effect, so after this tap the drags below must still find
    // the screen working as before.
    screen->acceptButton()->sendActions(sdk::ControlEvent::touchUpInside);

    // The point is the offset at which the drag ends, not a distance: 40 here leaves the last
    // offset at 40, and the later drags to the end and to 0 land exactly there. In the middle of
    // the text both fades are shown.
    screen->textView()->simulateDrag(sdk::Point{0, 40});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->topGradientView()->isHidden());
    EXPECT_FALSE(screen->bottomGradientView()->isHidden());
    EXPECT_EQ(screen->lastContentOffset.y, 40);
    // Coming to rest half a point short of the end hides nothing.
    screen->textView()->simulateDrag(sdk::Point{0, end - 0.5});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->bottomGradientView()->isHidden());
    // At the very end the lower fade goes; back at the top the upper one goes.
    screen->textView()->simulateDrag(sdk::Point{0, end});
    sdk::test::drainMainQueue();
    EXPECT_TRUE(screen->bottomGradientView()->isHidden());
    EXPECT_FALSE(screen->topGradientView()->isHidden());
    screen->textView()->simulateDrag(sdk::Point{0, 0});
    sdk::test::drainMainQueue();
    EXPECT_TRUE(screen->topGradientView()->isHidden());
    EXPECT_FALSE(screen->bottomGradientView()->isHidden());
    EXPECT_EQ(screen->acceptButton()->accessibilityIdentifier, "acceptButton");
    // A text key without a translation would show as itself, so the title must differ from the
    // key.
    EXPECT_NE(screen->acceptButton()->title(), std::optional<std::string>("terms.accept"));
}

TEST(TermsViewController, AnAgreementLongerThanTheScreenScrollsUnderItsOneLineTitle) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 375, 667));
    // Made without a view model: the texts are handed straight to display, which lets the layout
    // be checked with no loading or delegate involved.
    auto screen = TermsViewController::make(nullptr);
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    std::string body;
    for (int i = 0; i < 80; ++i) body += "Punto " + std::to_string(i) + " del acuerdo de la consultora con la marca.\n";
    screen->display("Acuerdo comercial de la consultora independiente con la marca", body);
    window->layoutIfNeeded();
    auto view = screen->termsView;
    const auto title = view->titleLabel()->frame();
    const auto text = view->bodyTextView()->frame();
    const auto button = view->acceptButton()->frame();
    EXPECT_EQ(view->titleLabel()->numberOfLines, 1);
    // The gaps above and below the body are both 16, but its side margin is 8, giving a width of
    // 375 - 16 = 359, while the button starts at 16. Changing one margin does not have to move the
    // other.
    EXPECT_EQ(text.y(), title.maxY() + 16);
    EXPECT_EQ(text.x(), 8);
    EXPECT_EQ(text.width(), 375 - 16);
    EXPECT_EQ(text.maxY(), button.y() - 16);
    EXPECT_EQ(button.x(), 16);
    const double end = view->bodyTextView()->contentSize().height - text.height();
    // Guards the drag below: if the 80 lines fitted the view, the end offset would not be positive
    // and scrolling to it would show nothing.
    ASSERT_GT(end, 0);
    view->bodyTextView()->simulateDrag(sdk::Point{0, end});
    EXPECT_EQ(view->bodyTextView()->contentOffset().y, end);
    // The title stands outside the scrolled text, so moving the body to its end must leave the
    // title's frame as it was.
    EXPECT_EQ(view->titleLabel()->frame(), title);
}

TEST(ZVSellingGuidelinesTermViewModel, SendsTheAcceptanceWithItsDateAndAnEmptyUserWhenThereIsNone) {
    // The date is written as seconds in decimal text. A whole number keeps a fraction part, so
    // 1766200000 becomes 1766200000.0 and not a bare integer.
    EXPECT_EQ(ZVSellingGuidelinesTermViewModel::acceptanceDate(1766200000.25), "1766200000.25");
    EXPECT_EQ(ZVSellingGuidelinesTermViewModel::acceptanceDate(1766200000), "1766200000.0");
    auto client = std::make_shared<FakeGuidelines>();
    ZVSellingGuidelinesTermViewModel model(client, std::make_shared<FakeDocuments>());
    // Sent before the user is set, so the first record carries an empty user text; the acceptance
    // is still sent and not held back.
    model.sendAcceptance();
    model.userID = "9009";
    model.sendAcceptance();
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_TRUE(client->sent[0].accepted);
    EXPECT_EQ(client->sent[0].userId, "");
    EXPECT_EQ(client->sent[1].userId, "9009");
    // This date was taken from the clock when the acceptance was sent, so its value cannot be
    // compared; the fraction part is what can be checked.
    EXPECT_NE(client->sent[1].date.find('.'), std::string::npos);
}

namespace {

// Calls back inline, inside the call itself. Any delay that a test sees therefore comes from the
// view model and not from the repository.
class FakeRepository final : public TermsRepositoryProtocol {
public:
    // Three answers are possible: a text is a failure, an empty optional is a success with nothing
    // to accept, and a filled one is the agreement to show. The default is the second.
    ZVTermsResult<std::optional<AgreementsResponse>> terms = std::optional<AgreementsResponse>();
    ZVTermsResult<bool> accept = true;
    std::vector<std::string> accepted;
    void getTerms(std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> completion) override {
        completion(terms);
    }
    void acceptTerms(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) override {
        // The identifier is noted before the answer is given, so a refused acceptance shows in the
        // list as well.
        accepted.push_back(agreementId);
        completion(accept);
    }
};

// Stands in for both delegates of the view model, so one object counts the steps of the sign-in
// and keeps the texts handed over for display.
class GateDelegate final : public TermsViewModelDelegate, public TermsViewModelUIDelegate {
public:
    int shown = 0, continued = 0;
    std::string title, body;
    bool continuedOnMain = true;
    void showTerms() override { ++shown; }
    void continueSignIn() override {
        ++continued;
        // Joined to the former value, so one call off the main thread leaves the flag false even
        // if later calls are on it.
        continuedOnMain = continuedOnMain && sdk::DispatchQueue::isMainThread();
    }
    void display(const std::string& t, const std::string& b) override {
        title = t;
        body = b;
    }
};

}  // namespace

TEST(TermsViewModel, WithoutAPendingAgreementTheSignInGoesOnOnTheMainQueue) {
    auto repository = std::make_shared<FakeRepository>();
    std::vector<std::string> events;
    // Keeps the event names and drops their parameters; the names are enough to tell that
    // accepting was logged.
    auto model = std::make_shared<TermsViewModel>(repository, [&](const std::string& name, const auto&) { events.push_back(name); });
    auto gate = std::make_shared<GateDelegate>();
    model->delegate = gate;
    model->uiDelegate = gate;
    model->getTerms();
    EXPECT_EQ(gate->continued, 0);  // posted, not run inline
    sdk::test::drainMainQueue();
    EXPECT_EQ(gate->continued, 1);
    EXPECT_EQ(gate->shown, 0);
    EXPECT_TRUE(gate->continuedOnMain);
    // Accepting with nothing shown logs the event and sends nothing.
    model->acceptTerms();
    EXPECT_EQ(events, std::vector<std::string>{"select_content"});
    EXPECT_TRUE(repository->accepted.empty());
}

TEST(TermsViewModel, FailuresAreRecordedAndTheSignInGoesOnAllTheSame) {
    // The reporter is shared by the whole process, so keys left by an earlier test could satisfy
    // the checks below without this reset.
    sdk::analytics::CrashReporter::shared().resetForTesting();
    auto repository = std::make_shared<FakeRepository>();
    repository->terms = std::string("read failed");
    // No event function is given, so accepting further down also shows that the view model can do
    // without one.
    auto model = std::make_shared<TermsViewModel>(repository, nullptr);
    auto gate = std::make_shared<GateDelegate>();
    model->delegate = gate;
    model->getTerms();
    sdk::test::drainMainQueue();
    EXPECT_EQ(gate->continued, 1);
    auto keys = sdk::analytics::CrashReporter::shared().customKeys();
    // The key is looked for with count first, because the indexing on the next line would add a
    // missing key with an empty value.
    ASSERT_TRUE(keys.count("TermsViewModel.getTerms"));
    ASSERT_TRUE(keys["TermsViewModel.getTerms"].string());
    EXPECT_EQ(*keys["TermsViewModel.getTerms"].string(), "read failed");

    // Second half with the same view model: the read now succeeds and the acceptance is the step
    // that fails, so both failure paths are covered.
    repository->terms = std::optional<AgreementsResponse>(AgreementsResponse{"Acuerdo", "Texto", "AG-1"});
    repository->accept = std::string("status 500");
    // Needed from here on, since an agreement now arrives whose texts have to be displayed; the
    // failed read had none.
    model->uiDelegate = gate;
    model->getTerms();
    sdk::test::drainMainQueue();
    EXPECT_EQ(gate->shown, 1);
    EXPECT_EQ(gate->title, "Acuerdo");
    EXPECT_EQ(gate->body, "Texto");
    model->acceptTerms();
    sdk::test::drainMainQueue();
    EXPECT_EQ(repository->accepted, std::vector<std::string>{"AG-1"});
    // One continuation came from the failed read and one from the failed acceptance. The screen
    // being shown in between does not count as going on.
    EXPECT_EQ(gate->continued, 2);
    // Fetched again because the earlier map is a copy taken before the acceptance failed.
    auto after = sdk::analytics::CrashReporter::shared().customKeys();
    ASSERT_TRUE(after["TermsViewModel.acceptTerms"].string());
    EXPECT_EQ(*after["TermsViewModel.acceptTerms"].string(), "status 500");
}

TEST(TermsViewModel, AReleasedViewModelDoesNothing) {
    // Keeps the completion and does not call it, so the test can choose to answer after the view
    // model is gone.
    struct Deferred final : TermsRepositoryProtocol {
        std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> pending;
        void getTerms(std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> c) override { pending = c; }
        void acceptTerms(const std::string&, std::function<void(ZVTermsResult<bool>)>) override {}
    };
    auto repository = std::make_shared<Deferred>();
    auto gate = std::make_shared<GateDelegate>();
    {
        // The view model lives in this inner block alone. The repository still holds its
        // completion afterwards, which must not keep it alive.
        auto model = std::make_shared<TermsViewModel>(repository, nullptr);
        model->delegate = gate;
        model->getTerms();
    }
    // The answer says that nothing is pending, which would continue the sign-in if the view model
    // still existed. A completion that held it strongly would bring the count to 1.
    repository->pending(std::optional<AgreementsResponse>());
    sdk::test::drainMainQueue();
    EXPECT_EQ(gate->continued, 0);
}

TEST(TermsViewController, ShowsTheAgreementAndSpinsWhileAccepting) {
    auto repository = std::make_shared<FakeRepository>();
    repository->terms = std::optional<AgreementsResponse>(AgreementsResponse{"Acuerdo", "Texto largo", "AG-2"});
    auto model = std::make_shared<TermsViewModel>(repository, nullptr);
    auto gate = std::make_shared<GateDelegate>();
    model->delegate = gate;
    // The display delegate is not set by the test, yet the texts reach the screen below, so make
    // has to connect the screen to the view model.
    auto screen = TermsViewController::make(model);
    screen->loadViewIfNeeded();
    model->getTerms();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->termsView->titleLabel()->text(), "Acuerdo");
    EXPECT_EQ(screen->termsView->bodyTextView()->text(), "Texto largo");
    EXPECT_TRUE(screen->termsView->activityIndicator()->isHidden());
    screen->termsView->acceptButton()->sendActions(sdk::ControlEvent::touchUpInside);
    // Read between the tap and the drain: the repository has already answered inline, but the
    // continuation is still in the main queue, so the spinner must be turning at this point.
    EXPECT_FALSE(screen->termsView->activityIndicator()->isHidden());
    EXPECT_TRUE(screen->termsView->activityIndicator()->isAnimating());
    sdk::test::drainMainQueue();
    EXPECT_EQ(repository->accepted, std::vector<std::string>{"AG-2"});
    EXPECT_EQ(gate->continued, 1);
}

// A title longer than a line wraps inside the screen's width, the body below it.
TEST(TermsViewController, ALongTitleKeepsToOneLine) {
    auto model = std::make_shared<TermsViewModel>(std::make_shared<FakeRepository>(), nullptr);
    auto screen = TermsViewController::make(model);
    screen->loadViewIfNeeded();
    screen->view()->setFrame({0, 0, 390, 844});
    screen->display("Acuerdo de consultora independiente 2026", "Texto");
    screen->view()->layoutIfNeeded();
    const auto title = screen->termsView->titleLabel();
    // The size that the label asks for on its own gives both the full width of the title and the
    // height of one line.
    const auto oneLine = title->intrinsicContentSize();
    ASSERT_GT(oneLine.width, 390);  // the title does not fit one line
    EXPECT_LE(title->frame().width(), 390);
    // A wrapped title would be taller than this. Equal heights show that the overlong title stays
    // on one line within the width it is given.
    EXPECT_EQ(title->frame().height(), oneLine.height);
    EXPECT_GE(screen->termsView->bodyTextView()->frame().minY(), title->frame().maxY());
}

namespace {

// Plays a script of contract answers and counts the calls. The endpoint is ignored, so these tests
// say nothing about the code that is sent.
class FakeFirm final : public ZVDigitalFirmClientProtocol {
public:
    std::vector<ZVDigitalFirmResult> answers;
    int calls = 0;
    void requestContract(const ZVDigitalFirmEndpoint&, std::function<void(ZVDigitalFirmResult)> completion) override {
        // The last answer repeats once the script runs out: with two answers, call 0 gets the
        // first and calls 1, 2 and so on the second. With an empty script size() - 1 wraps to the
        // largest value, the index is 0 and at() throws, so an unplanned call fails the test.
        auto answer = answers.at(std::min<std::size_t>(calls, answers.size() - 1));
        ++calls;
        completion(answer);
    }
};

class FakeSignature final : public DigitalSignatureGraphQLClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    // Fails unless a test says otherwise, so a setup left as it is stands for a gateway that stays
    // down through the retries.
    std::vector<Result<DigitalSignature>> answers{Result<DigitalSignature>::error("down")};
    int calls = 0;
    void fetchDigitalSignature(const std::string&, std::function<void(Result<DigitalSignature>)> completion) override {
        auto answer = answers.at(std::min<std::size_t>(calls, answers.size() - 1));
        ++calls;
        completion(answer);
    }
};

// Gives an equal record at each call for the same flag, so a test can compare an outcome with a
// fresh prompt() without keeping the one it put in.
DigitalSignature prompt(bool signedAlready = false) {
    return DigitalSignature{"Firma", "Desc", "", "Firmar ahora", signedAlready, "https://firma.example/s"};
}

struct FirmSetup {
    std::shared_ptr<FakeFirm> firm = std::make_shared<FakeFirm>();
    std::shared_ptr<FakeSignature> signature = std::make_shared<FakeSignature>();
    int lookups = 0;
    std::vector<std::map<std::string, std::string>> events;
    std::shared_ptr<ZVDigitalFirmLoadingViewModel> model(const std::string& code, const std::string& country,
                                                          std::optional<std::string> role) {
        // The event and lookup functions capture this setup by pointer, so it has to stay in place
        // for as long as the view model made from it is used.
        auto m = std::make_shared<ZVDigitalFirmLoadingViewModel>(
            firm, signature, [this](const std::string&, const std::map<std::string, std::string>& p) { events.push_back(p); },
            code, [this, role](std::int64_t, std::function<void(std::optional<ZVDigitalFirmLoadingViewModel::FoundUser>)> done) {
                // Counted before the role is looked at, so a lookup that finds nobody is counted
                // too.
                ++lookups;
                if (!role) return done(std::nullopt);
                done(ZVDigitalFirmLoadingViewModel::FoundUser{*role});
            });
        // Replaces the source of the country, so the choice of back end does not depend on what is
        // stored where the tests run.
        m->storedCountry = [country] { return country; };
        return m;
    }
    ZVDigitalFirmOutcome load(const std::shared_ptr<ZVDigitalFirmLoadingViewModel>& m) {
        std::optional<ZVDigitalFirmOutcome> out;
        int calls = 0;
        // Captures locals by reference and pumps no queue, which works because the lookup and both
        // back ends answer inline. The counter catches a completion that is missing or that comes
        // twice, for example once more after a retry.
        m->loadDigitalFirm([&](ZVDigitalFirmOutcome o) {
            out = o;
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        return out.value_or(ZVDigitalFirmOutcome{});
    }
};

}  // namespace

// The role and the country together pick one of two back ends, and without a user neither is
// called.
TEST(ZVDigitalFirmLoadingViewModel, ChoosesTheBackEndByCountryAndRole) {
    struct Case {
        const char* name;
        std::string country;
        std::optional<std::string> role;
        // Expected numbers of calls to the contract client and to the signature gateway. Within
        // Mexico the role decides: GR takes the contract, LNN and the unknown XYZ the gateway.
        // MEXICO in capitals must count as the same country, since other countries take the
        // contract.
        int contract, gateway;
    } cases[] = {
        {"Chile ZK", "chile", "ZK", 1, 0},
        {"Mexico GR", "mexico", "GR", 1, 0},
        {"Mexico LNN", "MEXICO", "LNN", 0, 1},
        {"Mexico unknown role", "mexico", "XYZ", 0, 1},
        {"no user", "mexico", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmSetup s;
        // Both back ends are set to succeed, so the counts show the choice itself and are not
        // raised by retries.
        s.firm->answers = {ZVDigitalFirmModel{2, DigitalFirmData{"1", "P", "https://firma.example/c"}, "ok"}};
        s.signature->answers = {Result<DigitalSignature>::success(prompt())};
        auto outcome = s.load(s.model("9009", c.country, c.role));
        EXPECT_EQ(s.firm->calls, c.contract);
        EXPECT_EQ(s.signature->calls, c.gateway);
        if (c.contract) {
            // The two roads end in different types: the contract gives the bare link text, the
            // gateway the whole prompt. Taking the wrong one out of the variant throws, which
            // fails the test.
            EXPECT_EQ(std::get<std::string>(outcome), "https://firma.example/c");
        }
        if (c.gateway) {
            EXPECT_EQ(std::get<DigitalSignature>(outcome), prompt());
        }
        if (!c.contract && !c.gateway) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(outcome));
        }
    }
}

TEST(ZVDigitalFirmLoadingViewModel, RetriesOnceAndGivesUpSilently) {
    FirmSetup once;
    // The first call fails and the second succeeds, so the prompt can arrive only through the
    // retry.
    once.signature->answers = {Result<DigitalSignature>::error("down"), Result<DigitalSignature>::success(prompt())};
    auto model = once.model("6006", "mexico", "LIDER");
    EXPECT_TRUE(std::holds_alternative<DigitalSignature>(once.load(model)));
    // One failure followed by a success leaves the count at 1.
    EXPECT_EQ(model->currentAttempt, 1);

    FirmSetup twice;
    // Uses the default script, which fails each time. The outcome is the empty one and carries no
    // error text, so the caller cannot tell this from having nothing to sign.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(twice.load(twice.model("6006", "mexico", "ZK"))));
    // The first try and one retry; a third call would mean that the limit is not kept.
    EXPECT_EQ(twice.signature->calls, 2);

    FirmSetup signedAlready;
    signedAlready.signature->answers = {Result<DigitalSignature>::success(prompt(true))};
    // A successful answer for a contract that is signed already also ends with nothing to show.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(signedAlready.load(signedAlready.model("6006", "mexico", "ZK"))));

    FirmSetup contract;
    contract.firm->answers = {std::string("down")};
    // Argentina takes the contract road even with the role ZK, and the same limit of two calls
    // holds there.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(contract.load(contract.model("1001", "argentina", "ZK"))));
    EXPECT_EQ(contract.firm->calls, 2);

    FirmSetup noLink;
    // The reply carries a link, but its code is 1 and not 2, so the model gives no contract link
    // and the outcome is empty.
    noLink.firm->answers = {ZVDigitalFirmModel{1, DigitalFirmData{std::nullopt, std::nullopt, "https://x.example"}, "m"}};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(noLink.load(noLink.model("1001", "argentina", "ZK"))));
}

TEST(ZVDigitalFirmLoadingViewModel, ACodeThatIsNoNumberMakesNoLookup) {
    FirmSetup s;
    // The role ZK would let a lookup succeed, so the zero count below can come only from the code
    // being refused. Text and an empty code are treated alike.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.load(s.model("ana", "mexico", "ZK"))));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.load(s.model("", "mexico", "ZK"))));
    EXPECT_EQ(s.lookups, 0);
}

namespace {

class FinishCounter final : public ZVDigitalFirmLoadingDelegate {
public:
    int finished = 0;
    void digitalFirmLoadingDidFinish() override { ++finished; }
};

}  // namespace

// A link that is opened leaves the screen waiting for the user's return, while a refused link
// finishes it on the tap. Either way the delegate is told once.
TEST(ZVDigitalFirmLoadingViewController, OpensOnlyASecureLinkAndFinishesOnReturn) {
    auto& opener = sdk::URLOpener::shared();
    struct Case {
        const char* name;
        std::string link;
        bool opens;
    } cases[] = {{"https", "https://firma.example/c/1", true},
                 {"http", "http://firma.example/c/1", false},
                 // The run's own plain host (the local signing page), as the run's settings name it.
                 {"the run's plain host", "http://127.0.0.1/firma/contratos/9009", true},
                 {"script", "javascript:alert(1)", false},
                 {"not a link", "firma", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The opener is shared, so the records of the round before would otherwise be counted in
        // this one.
        opener.clearRecords();
        FirmSetup s;
        s.firm->answers = {ZVDigitalFirmModel{2, DigitalFirmData{"1", "P", c.link}, "ok"}};
        // Chile takes the contract road, which hands the link over as it came, so the table's link
        // reaches the button unchanged.
        auto screen = std::make_shared<ZVDigitalFirmLoadingViewController>(s.model("9009", "chile", "ZK"));
        // The screen holds its delegate weakly, so this local is what keeps the counter alive.
        auto counter = std::make_shared<FinishCounter>();
        screen->delegate = counter;
        screen->loadViewIfNeeded();
        sdk::test::drainMainQueue();
        EXPECT_FALSE(screen->digitalFirmView->contentView->isHidden());
        // The warning belongs to the signature prompt; a contract card goes without it.
        EXPECT_FALSE(screen->digitalFirmView->showWarningView());
        // Back from the background before any tap: nothing happens.
        sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::willEnterForegroundNotification));
        EXPECT_EQ(counter->finished, 0);
        screen->digitalFirmView->openButton->sendActions(sdk::ControlEvent::touchUpInside);
        EXPECT_EQ(opener.openedURLs().size(), c.opens ? 1u : 0u);
        // An opened link leaves the count at 0 until the return from the background; a refused one
        // has nothing to come back from and finishes at once.
        EXPECT_EQ(counter->finished, c.opens ? 0 : 1);
        EXPECT_TRUE(s.events.empty());  // a contract card logs no event
        if (c.opens) {
            sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::willEnterForegroundNotification));
            EXPECT_EQ(counter->finished, 1);
        }
    }
    // Leaves the shared opener empty for the tests that follow.
    opener.clearRecords();
}

TEST(ZVDigitalFirmLoadingViewController, ThePromptShowsItsTextsAndItsOpenIsLogged) {
    FirmSetup s;
    s.signature->answers = {Result<DigitalSignature>::success(prompt())};
    // Mexico with the role LNN leads to the gateway, so the card is the prompt with its own texts
    // and not a contract.
    auto screen = std::make_shared<ZVDigitalFirmLoadingViewController>(s.model("6006", "mexico", "LNN"));
    auto counter = std::make_shared<FinishCounter>();
    screen->delegate = counter;
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->digitalFirmView->titleLabel->text(), "Firma");
    EXPECT_TRUE(screen->digitalFirmView->showWarningView());
    EXPECT_TRUE(screen->isDigitalSignaturePopUp);
    screen->digitalFirmView->openButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(s.events.size(), 1u);
    // The label is the button's text as the prompt delivered it, so it changes with the answer,
    // while the content type is fixed.
    EXPECT_EQ(s.events[0].at("label"), "Firmar ahora");
    EXPECT_EQ(s.events[0].at("content_type"), "update contract");
    sdk::URLOpener::shared().clearRecords();
    // The close button finishes at once.
    screen->digitalFirmView->closeButton->sendActions(sdk::ControlEvent::touchUpInside);
    // The prompt's link was opened before, and that alone must not finish the screen: had it done
    // so, the close would have made this 2.
    EXPECT_EQ(counter->finished, 1);
}

namespace {
// Where the acceptances go: each one is counted.
class FakeStore final : public ZVDocumentStoreClientProtocol {
public:
    // Mutable because the interface declares saving as const, while the fake has to record the
    // call.
    mutable std::vector<std::int64_t> acceptances;
    sdk::docdb::CollectionReference usersCollection() const override { return ZVDocumentStoreClient().usersCollection(); }
    // Reports the terms as not yet accepted; the version and the settings below come back as
    // missing.
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)> c) const override { c(false); }
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)> c) const override { c(std::nullopt); }
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)> c) const override {
        c(std::nullopt);
    }
    void saveTermsAcceptance(std::int64_t code) const override { acceptances.push_back(code); }
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int, bool) const override {}
    void activatePushToken(const std::string&, std::int64_t) const override {}
    void deactivatePushToken(const std::string&, std::int64_t) const override {}
    // This fetch and the two filter fetches below do not call their completion, so a test that
    // waits for one of them would wait in vain.
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)>) const override {}
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>,
                            std::function<void(std::vector<ZVFilterDocument>)>) const override {}
};
}  // namespace

TEST(ZVSignInScreens, TheBrowserRoadsSignatureScreenHandsControlBackOnce) {
    auto screens = std::make_shared<ZVSignInScreens>();
    int handedBack = 0;
    // The hand-back is counted, not flagged, so that a second one can be told from the first.
    auto made = screens->makeDigitalSignature([&handedBack] { ++handedBack; });
    // The factory returns a more general type; the cast gives access to the view model and the
    // delegate.
    auto screen = std::dynamic_pointer_cast<ZVDigitalFirmLoadingViewController>(made);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->viewModel);
    // Its delegate lives as long as the screen; a second ending (back from the background
    // after the close) is not handed on again.
    auto delegate = screen->delegate.lock();
    // Drops one of two holds on the same screen; the other local still keeps it alive, and with it
    // the delegate.
    made.reset();
    ASSERT_TRUE(delegate);
    delegate->digitalFirmLoadingDidFinish();
    delegate->digitalFirmLoadingDidFinish();
    // Lets a posted hand-back run before the count is read, including a second one that should not
    // be there.
    sdk::test::drainMainQueue();
    EXPECT_EQ(handedBack, 1);
}

// The login screens' terms, over a window as the sign-in shows them: a text that cannot load
// (the master reference or the search failing) closes the screen and leaves the opener where it
// was, with nothing recorded; a loaded text accepted is recorded for her, then the sign-in goes on.
TEST(ZVSignInScreens, TermsThatCannotLoadCloseWithoutAcceptingOnBothLoginScreens) {
    struct Case {
        const char* name;
        bool masterFails;
        std::optional<Json> reply;
        // Selects which of the two presenting methods is called; the fakes and the expected
        // closing are the same for both.
        bool classic;
        bool loads;
    } cases[] = {
        {"master reference fails", true, legal("T", "B"), false, false},
        {"search fails", false, std::nullopt, false, false},
        {"classic, search fails", false, std::nullopt, true, false},
        {"loaded and accepted", false, legal("Términos", "Texto"), false, true},
        {"classic, loaded and accepted", false, legal("Términos", "Texto"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto legalDocuments = std::make_shared<FakeDocuments>();
        legalDocuments->masterFails = c.masterFails;
        legalDocuments->reply = c.reply;
        auto store = std::make_shared<FakeStore>();
        auto host = std::make_shared<sdk::ViewController>();
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        ZVSignInScreens::Dependencies d;
        d.documents = store;
        d.legalDocuments = legalDocuments;
        // The function holds the host itself, so the place to present on does not depend on what
        // is on screen in the test process.
        d.presenter = [host] { return host; };
        auto screens = std::make_shared<ZVSignInScreens>(d);
        int accepted = 0, closed = 0;
        AppStartup startup;
        // The signed-in user's code is text here and is recorded further down as the number 9009.
        startup.user.code = "9009";
        if (c.classic) {
            screens->presentClassicTermsAndConditions([&] { ++accepted; }, [&] { ++closed; });
        } else {
            screens->presentTermsAndConditions(startup, [&] { ++accepted; }, [&] { ++closed; });
        }
        // Presentation happens within the call, so the screen can be read before the queue is run;
        // the load is still under way.
        auto screen = std::dynamic_pointer_cast<ZVTermsAndConditionsViewController>(host->presentedViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
        if (!c.loads) {
            // The drain after this wait gives a stray acceptance the chance to show before the
            // counters are read.
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return closed == 1; }));
            sdk::test::drainMainQueue();
            EXPECT_EQ(accepted, 0);
            EXPECT_TRUE(store->acceptances.empty());
            EXPECT_EQ(host->presentedViewController(), nullptr);
            // Closing must uncover the opener that was there, not put another root in its place.
            EXPECT_EQ(window->rootViewController(), host);
            // A failed load ends the row here, since there is no text left to accept.
            continue;
        }
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->titleLabel()->text() == "Términos"; }));
        EXPECT_EQ(screen->loadingView()->superview(), nullptr);
        ASSERT_TRUE(sdk::finder::tap(screen->acceptButton()));
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return accepted == 1; }));
        // Accepting also closes the screen, but that must not be reported as closing without
        // acceptance.
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(host->presentedViewController(), nullptr);
        // The new screens record the acceptance themselves; the classic sign-in records its own.
        EXPECT_EQ(store->acceptances, c.classic ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{9009});
    }
}

}  // namespace Zadovov::profile::zv_sign_in_screens_test
