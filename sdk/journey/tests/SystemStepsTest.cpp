// SystemStepsTest.cpp — the journey steps that act from outside the screen: a URL handed over.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/FileManager.h>
#include <sdk/journey/Journey.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Window.h>

namespace system_steps_test {

namespace {

using sdk::journey::Step;

// Records what the system hands over.
class RecordingDelegate final : public sdk::ApplicationDelegate {
public:
    // Keeps the URL and its options at the same index of two lists, so openOptions[i] belongs to
    // opened[i].
    bool open(sdk::Application&, const std::string& url, const std::map<std::string, std::string>& options) override {
        opened.push_back(url);
        openOptions.push_back(options);
        return true;
    }
    // Returns false on purpose, while open() returns true: the false answer is what makes a walk
    // print "(not taken)" for a web link, so changing it breaks the check on the printed text.
    bool continueUserActivity(sdk::Application&, const sdk::UserActivity& activity) override {
        activities.push_back(activity);
        return false;
    }
    std::vector<std::string> opened;
    std::vector<std::map<std::string, std::string>> openOptions;
    std::vector<sdk::UserActivity> activities;
};

// Sets up the shared application with a recording delegate and a key window for one test. The
// application is one object for the whole process, so it is reset both before the set-up and in
// the destructor; otherwise a delegate could carry over from one test to the next.
struct HostedApp {
    HostedApp() {
        sdk::Application::shared().resetForTesting();
        delegate = std::make_shared<RecordingDelegate>();
        sdk::Application::shared().setDelegate(delegate);
        window = std::make_shared<sdk::Window>();
        window->makeKeyAndVisible();
    }
    ~HostedApp() { sdk::Application::shared().resetForTesting(); }
    // Parses the journey text and runs it in one go, with a new runner and output folder each
    // time, so a test can take several walks against the same application. An empty backendURL
    // means that the walk has no local back end.
    sdk::journey::Outcome walk(const std::string& journey, std::ostream* out = nullptr, std::string backendURL = {},
                               std::string backendSecret = {}) {
        auto steps = sdk::journey::parse(journey);
        // EXPECT is used and not ASSERT, because a fatal GoogleTest assertion returns without a
        // value and cannot stand in a function that returns an Outcome. The check below then
        // leaves with a default Outcome, so value() is not reached after a parse error.
        EXPECT_TRUE(steps) << steps.error().localizedDescription;
        if (!steps) return {};
        sdk::journey::RunnerOptions options;
        options.out = out;
        options.backendURL = std::move(backendURL);
        options.backendSecret = std::move(backendSecret);
        options.outputFolder = sdk::test::makeTempDir("journey");
        // The runner gets the window through a callback. The lambda holds its own shared_ptr,
        // copied from the member by the init-capture, so it does not depend on `this`.
        sdk::journey::Runner runner(options, [w = window] { return w; });
        return runner.run(steps.value());
    }
    std::shared_ptr<RecordingDelegate> delegate;
    std::shared_ptr<sdk::Window> window;
};

TEST(JourneyOpenStep, ReadsTheURLAndTheApplicationItComesFrom) {
    auto steps = sdk::journey::parse(
        "open \"zadovov://pedidos/123?ciclo=2026-12\"\n"
        "open \"https://www.zadovov.test/mod/notebook\"\n"
        "open \"zadovov://callback?code=1\" from \"com.example.sheet\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    const auto& s = steps.value();
    // Fatal, because the lines below index three steps and would read past the end of a shorter
    // list.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].kind, Step::Kind::open);
    EXPECT_EQ(s[0].text, "zadovov://pedidos/123?ciclo=2026-12");
    // Without a "from" part the argument list is empty; with one it holds just the application's
    // identifier, as the third step shows.
    EXPECT_TRUE(s[0].arguments.empty());
    EXPECT_EQ(s[1].text, "https://www.zadovov.test/mod/notebook");
    EXPECT_EQ(s[2].arguments, std::vector<std::string>{"com.example.sheet"});
}

TEST(JourneyOpenStep, RefusesWhatIsNoURLNamingTheLine) {
    // Each case breaks one part of a valid line: no URL, a URL without quotes, text with no
    // scheme, an empty scheme, nothing after the scheme, "from" without a name, another word in
    // place of "from", an empty name, and a second string with no "from" before it.
    const char* cases[] = {
        "open\n",
        "open zadovov://x\n",
        "open \"no url here\"\n",
        "open \"://x\"\n",
        "open \"zadovov:\"\n",
        "open \"zadovov://x\" from\n",
        "open \"zadovov://x\" by \"com.example\"\n",
        "open \"zadovov://x\" from \"\"\n",
        "open \"zadovov://x\" \"y\"\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto steps = sdk::journey::parse(std::string("describe\n") + text);
        ASSERT_FALSE(steps);
        EXPECT_NE(steps.error().localizedDescription.find("line 2"), std::string::npos)
            << steps.error().localizedDescription;
    }
}

// The three steps cover both routes. The first is https without a sender and reaches
// continueUserActivity; the second has the application's own scheme and reaches open(); the third
// is a web address too, but its "from" sends it to open().
TEST(JourneyOpenStep, HandsWebAddressesOverAsWebLinksAndOthersAsOpenedURLs) {
    sdk::test::ScopedManualClock clock;
    HostedApp app;
    std::ostringstream printed;
    auto outcome = app.walk(
        "open \"https://www.zadovov.test/mod/notebook?x=1\"\n"
        "open \"zadovov://pedidos/123\"\n"
        "open \"HTTPS://www.zadovov.test/a\" from \"com.example.sheet\"\n",
        &printed);
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    // All three steps count as done, although the delegate answered false to the first.
    EXPECT_EQ(outcome.stepsDone, 3);
    ASSERT_EQ(app.delegate->activities.size(), 1u);
    EXPECT_EQ(app.delegate->activities[0].activityType, sdk::UserActivity::browsingWeb);
    EXPECT_EQ(app.delegate->activities[0].webpageURL, std::string("https://www.zadovov.test/mod/notebook?x=1"));
    // An address sent by another application comes as an opened URL naming it, whatever its scheme.
    ASSERT_EQ(app.delegate->opened.size(), 2u);
    // The list holds opened URLs only, so index 0 is the walk's second step and index 1 its third.
    EXPECT_EQ(app.delegate->opened[0], "zadovov://pedidos/123");
    EXPECT_TRUE(app.delegate->openOptions[0].empty());
    // The capital letters of the scheme arrive as they were written.
    EXPECT_EQ(app.delegate->opened[1], "HTTPS://www.zadovov.test/a");
    // at() throws when the key is missing, so a lost sender fails the test and does not compare
    // against an empty string.
    EXPECT_EQ(app.delegate->openOptions[1].at("sourceApplication"), "com.example.sheet");
    // A link the application does not take is no failure of the walk; the next steps check the screen.
    EXPECT_NE(printed.str().find("opened https://www.zadovov.test/mod/notebook?x=1 (not taken)"), std::string::npos)
        << printed.str();
}

// HostedApp is not used here, since it would install a delegate. The window is still supplied,
// which leaves the application as the one thing the step lacks.
TEST(JourneyOpenStep, FailsWithoutAnApplication) {
    sdk::test::ScopedManualClock clock;
    sdk::Application::shared().resetForTesting();
    auto window = std::make_shared<sdk::Window>();
    auto steps = sdk::journey::parse("open \"zadovov://x\"\n");
    // Parsing must succeed: the lack of an application shows only when the step runs.
    ASSERT_TRUE(steps);
    sdk::journey::RunnerOptions options;
    options.outputFolder = sdk::test::makeTempDir("journey");
    sdk::journey::Runner runner(options, [window] { return window; });
    auto outcome = runner.run(steps.value());
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_NE(outcome.message.find("no application to hand the URL to"), std::string::npos) << outcome.message;
}

// The disk made full fails the application's writes as a full disk does, until it is freed;
// the step takes only full or free.
TEST(JourneyDiskStep, FillsTheDiskAndFreesItAgain) {
    sdk::test::ScopedManualClock clock;
    HostedApp app;
    const auto file = sdk::FileManager::temporaryDirectory() + "/journey-disk.txt";
    std::ostringstream out;
    // The disk stays full after this walk has returned, which is why the direct write below is
    // refused. A second walk is needed to free it.
    auto full = app.walk("disk full\n", &out);
    EXPECT_TRUE(full.succeeded) << full.message;
    auto refused = sdk::FileManager::writeAtomically(file, "x");
    // Fatal, because error() is read next and a successful result has none to give.
    ASSERT_TRUE(refused.isFailure());
    EXPECT_EQ(refused.error().code, sdk::FileManager::fileWriteOutOfSpaceError);
    auto freed = app.walk("disk free\n", &out);
    EXPECT_TRUE(freed.succeeded) << freed.message;
    // The same path and content as the refused write, so the state of the disk is the only
    // difference between the two.
    EXPECT_TRUE(sdk::FileManager::writeAtomically(file, "x"));
    // Both walks print into the same stream, so the two messages are looked for together at the
    // end.
    EXPECT_NE(out.str().find("[journey] the disk is full\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[journey] the disk is free\n"), std::string::npos) << out.str();
    // The word must be there, unquoted, one of the two known ones, and the last on its line.
    for (const char* wrong : {"disk\n", "disk \"full\"\n", "disk empty\n", "disk full now\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyBackendStep, ReadsEachFaultAsTheControlRouteTakesIt) {
    // The arguments a step should hold: the action first, then, for a fault, the JSON body as
    // text.
    struct Case {
        const char* line;
        std::vector<std::string> arguments;
    };
    // The bodies are compared as text, so the order of keys counts: nlohmann::json writes them
    // sorted, which puts "delay" and "body" before "route". "times 3" becomes "times":3 and "times
    // always" becomes -1, while a line without "times" leaves the key out. "clear" and "reset"
    // carry no body.
    const Case cases[] = {
        {"backend fail GetOrders 503", {"fail", R"({"route":"GetOrders","status":503})"}},
        {"backend fail /cards-service/cards 401 times 3", {"fail", R"({"route":"/cards-service/cards","status":401,"times":3})"}},
        {"backend delay GetNotifications 2.5", {"delay", R"({"delay":2.5,"route":"GetNotifications"})"}},
        {"backend malformed GetUser times always", {"malformed", R"({"body":"malformed","route":"GetUser","times":-1})"}},
        {"backend truncate /graphql", {"truncate", R"({"body":"truncated","route":"/graphql"})"}},
        {"backend drop GetMenu", {"drop", R"({"drop":true,"route":"GetMenu"})"}},
        {"backend clear", {"clear"}},
        {"backend reset", {"reset"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // These lines have no newline at the end, so this also covers a last line that is not
        // closed.
        auto steps = sdk::journey::parse(c.line);
        ASSERT_TRUE(steps) << steps.error().localizedDescription;
        ASSERT_EQ(steps.value().size(), 1u);
        EXPECT_EQ(steps.value()[0].kind, Step::Kind::backend);
        EXPECT_EQ(steps.value()[0].arguments, c.arguments);
    }
}

TEST(JourneyBackendStep, RefusesWhatIsNoFault) {
    // The statuses 99 and 600 lie just outside the HTTP range of 100 to 599, and "soon" is no
    // number. A delay can be neither negative nor as long as 500. "times" needs a count, which
    // cannot be 0, and a count needs "times" before it. The byte 0xff never occurs in UTF-8, and
    // nlohmann::json by default throws when it dumps such a string, so the route has to be refused
    // while parsing.
    const char* cases[] = {
        "backend\n",
        "backend fail GetOrders\n",
        "backend fail GetOrders 99\n",
        "backend fail GetOrders 600\n",
        "backend fail GetOrders soon\n",
        "backend delay GetOrders -1\n",
        "backend delay GetOrders 500\n",
        "backend drop GetOrders times 0\n",
        "backend drop GetOrders times\n",
        "backend drop GetOrders 3\n",
        "backend break GetOrders\n",
        "backend fail \"GetOrders\" 500\n",
        "backend fail Get\xff" "Orders 500\n",
        "backend reset now\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto steps = sdk::journey::parse(std::string("describe\n") + text);
        ASSERT_FALSE(steps);
        EXPECT_NE(steps.error().localizedDescription.find("line 2"), std::string::npos)
            << steps.error().localizedDescription;
    }
}

// Each step calls the control route with the walk's secret for it.
TEST(JourneyBackendStep, TellsTheLocalBackEndThroughItsControlRoute) {
    // Answers the control routes with fixed replies and keeps the requests it gets. No GET route
    // is set here, yet the walk must still succeed: asking whether a fault was met may not fail a
    // step.
    sdk::test::LocalServer control;
    control.route("POST", "/_control/faults", sdk::test::CannedResponse::json(R"({"faults":[]})"));
    control.route("DELETE", "/_control/faults", sdk::test::CannedResponse::json(R"({"faults":[]})"));
    control.route("POST", "/_control/reset", sdk::test::CannedResponse::json(R"({"reset":true})"));
    HostedApp app;
    const std::string secret = "walk-secret-0123456789abcdef";
    auto outcome =
        app.walk("backend fail GetOrders 503 times 2\nbackend clear\nbackend reset\n", nullptr, control.baseURL(), secret);
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    auto requests = control.requests();
    // Three steps make four requests: POST for the fault, GET and DELETE for the clear, POST for
    // the reset. The reset asks nothing first, and no question follows at the end, because the
    // clear has already taken back the one fault.
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests) EXPECT_EQ(request.header("X-Test-Secret"), secret) << request.method << " " << request.path;
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/_control/faults");
    // Parsed before comparing, so the order of keys in the body does not matter here.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body), (nlohmann::json{{"route", "GetOrders"}, {"status", 503}, {"times", 2}}));
    EXPECT_EQ(requests[1].method, "GET");  // whether the fault was met, before it is taken back
    EXPECT_EQ(requests[2].method, "DELETE");
    EXPECT_EQ(requests[3].path, "/_control/reset");
}

// A fault step whose route no call reached is named, with its line, when its faults are taken
// back (a backend clear or reset) or the walk ends; one that calls met is not.
TEST(JourneyBackendStep, NamesTheFaultStepsNothingMet) {
    sdk::test::LocalServer control;
    control.route("POST", "/_control/faults", sdk::test::CannedResponse::json(R"({"faults":[]})"));
    control.route("DELETE", "/_control/faults", sdk::test::CannedResponse::json(R"({"faults":[]})"));
    // The same answer is given whenever the walk asks, so the runner must pick out the faults its
    // own steps set. At the clear, GetEvents has met 0 and is named, GetOrders has met 2 and is
    // not, and GetMenu is passed over because its step has not run yet. At the end only GetMenu is
    // still pending, so GetEvents is not named twice.
    control.route("GET", "/_control/faults", sdk::test::CannedResponse::json(
                                                  R"({"faults":[{"route":"GetEvents","status":500,"times":1,"met":0},)"
                                                  R"({"route":"GetOrders","status":503,"times":-1,"met":2},)"
                                                  R"({"route":"GetMenu","drop":true,"times":1,"met":0}]})"));
    HostedApp app;
    auto outcome = app.walk(
        "backend fail GetEvents 500\n"
        "backend fail GetOrders 503 times always\n"
        "backend clear\n"
        "backend drop GetMenu\n",
        nullptr, control.baseURL());
    // An unmet fault is a warning and leaves the walk successful.
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    // The whole list is compared, so an extra, repeated or reordered warning fails too.
    EXPECT_EQ(outcome.warnings,
              (std::vector<std::string>{"journey: warning: line 1 (backend fail GetEvents 500) was never met: nothing the "
                                        "screens called went to GetEvents before the backend clear of line 3",
                                        "journey: warning: line 4 (backend drop GetMenu) was never met: nothing the screens "
                                        "called went to GetMenu by the end of the walk"}));
    // The server still reports GetEvents and GetMenu as unmet, but this walk set neither, and the
    // warnings of the walk before do not carry over.
    auto quiet = app.walk("backend fail GetOrders 503\n", nullptr, control.baseURL());
    EXPECT_TRUE(quiet.warnings.empty());
}

TEST(JourneyBackendStep, FailsWhenTheBackEndRefusesOrIsNotThere) {
    sdk::test::LocalServer control;
    control.route("POST", "/_control/faults", sdk::test::CannedResponse::json(R"({"message":"a fault names its route"})", 400));
    HostedApp app;
    auto refused = app.walk("backend fail GetOrders 500\n", nullptr, control.baseURL());
    EXPECT_FALSE(refused.succeeded);
    // The message carries both the status and the "message" text from the reply's JSON.
    EXPECT_NE(refused.message.find("did not take it (400): a fault names its route"), std::string::npos) << refused.message;
    // No address is passed. The line parses all the same, so the failure comes from running the
    // step.
    auto unnamed = app.walk("backend reset\n");
    EXPECT_FALSE(unnamed.succeeded);
    EXPECT_NE(unnamed.message.find("no local back end"), std::string::npos) << unnamed.message;
    // Read while the server still runs; the walk after stop() then calls an address where nothing
    // listens any more.
    const std::string gone = control.baseURL();
    control.stop();
    auto away = app.walk("backend reset\n", nullptr, gone);
    EXPECT_FALSE(away.succeeded);
    EXPECT_NE(away.message.find("did not take it"), std::string::npos) << away.message;
}

}  // namespace

}  // namespace system_steps_test
