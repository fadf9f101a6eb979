// ApplicationTest.cpp — the application's life cycle and the process entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace application_test {

namespace {

// Drives the shared application through launch, activation, background, memory warnings and URL
// opening, and checks what the delegate and observers hear and in which order. Some tests call the
// life-cycle methods directly; others register a delegate class by name and run ApplicationMain
// with a settle time of 0. This delegate logs its calls as strings, keeps the device token apart
// from them, and builds a small window at launch that the tests compare or print. The fixture
// resets the application after each test, since they all share it.
struct RecordingDelegate : sdk::ApplicationDelegate {
    std::vector<std::string> calls;
    std::vector<std::uint8_t> token;
    bool didFinishLaunching(sdk::Application&, const sdk::LaunchOptions&) override {
        calls.push_back("didFinishLaunching");
        window = std::make_shared<sdk::Window>();
        auto root = std::make_shared<sdk::ViewController>();
        auto label = std::make_shared<sdk::Label>();
        label->setText("Hola");
        root->view()->addSubview(label);
        window->setRootViewController(root);
        // The root is set first, so this call finds it, installs its view and sends its appearance
        // calls.
        window->makeKeyAndVisible();
        return true;
    }
    void willResignActive(sdk::Application&) override { calls.push_back("willResignActive"); }
    void didEnterBackground(sdk::Application&) override { calls.push_back("didEnterBackground"); }
    void willEnterForeground(sdk::Application&) override { calls.push_back("willEnterForeground"); }
    void didBecomeActive(sdk::Application&) override { calls.push_back("didBecomeActive"); }
    void willTerminate(sdk::Application&) override { calls.push_back("willTerminate"); }
    void didReceiveMemoryWarning(sdk::Application&) override { calls.push_back("didReceiveMemoryWarning"); }
    bool open(sdk::Application&, const std::string& url, const std::map<std::string, std::string>&) override {
        calls.push_back("open " + url);
        return true;
    }
    void didRegisterForRemoteNotifications(sdk::Application&, const std::vector<std::uint8_t>& t) override {
        token = t;
    }
};

struct ApplicationFixture : ::testing::Test {
    // Runs after a failed assertion too, so a delegate or state left by one test does not reach
    // the next.
    void TearDown() override { sdk::Application::shared().resetForTesting(); }
};

TEST_F(ApplicationFixture, TheLifeCycleTellsTheDelegateInOrder) {
    auto& app = sdk::Application::shared();
    auto delegate = std::make_shared<RecordingDelegate>();
    app.setDelegate(delegate);
    int activeNotes = 0;
    // The observer counts activations separately from the delegate's log, so both ways of telling
    // are checked.
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Application::didBecomeActiveNotification), nullptr, nullptr,
        [&](const sdk::Notification&) { ++activeNotes; });
    app.finishLaunching();
    app.becomeActive();
    EXPECT_EQ(app.applicationState(), sdk::Application::State::active);
    app.enterBackground();
    EXPECT_EQ(app.applicationState(), sdk::Application::State::background);
    // Coming back from the background adds willEnterForeground before didBecomeActive; the first
    // activation after launch, above, does not.
    app.becomeActive();
    EXPECT_TRUE(app.openIncomingURL("ridururazovo://zv/mod/my_disclosure"));
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"didFinishLaunching", "didBecomeActive", "willResignActive", "didEnterBackground",
                                        "willEnterForeground", "didBecomeActive", "open ridururazovo://zv/mod/my_disclosure"}));
    // One note for the activation after launch and one for the return from the background.
    EXPECT_EQ(activeNotes, 2);
    EXPECT_EQ(app.keyWindow(), delegate->window);
    app.registerForRemoteNotifications();
    app.deliverDeviceToken({0xAB, 0xCD});
    EXPECT_EQ(delegate->token, (std::vector<std::uint8_t>{0xAB, 0xCD}));
    // The observer's block refers to a local variable, so it must be gone before the test returns.
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(ApplicationFixture, AMemoryWarningTellsTheDelegateThenPostsItsNotification) {
    auto& app = sdk::Application::shared();
    auto delegate = std::make_shared<RecordingDelegate>();
    app.setDelegate(delegate);
    std::vector<std::string> heard;
    // The text records how many calls the delegate had when the note arrived. "after 1" therefore
    // proves the delegate was told first; the other order would give "after 0".
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Application::didReceiveMemoryWarningNotification), nullptr, nullptr,
        [&](const sdk::Notification& note) { heard.push_back(note.name + " after " + std::to_string(delegate->calls.size())); });
    app.receiveMemoryWarning();
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"didReceiveMemoryWarning"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"UIApplicationDidReceiveMemoryWarningNotification after 1"}));
    // Without a delegate the notification still goes out; the state does not change.
    app.setDelegate(nullptr);
    // The local pointer still holds the recorder after setDelegate(nullptr), so the observer can
    // go on reading its calls.
    const auto state = app.applicationState();
    app.receiveMemoryWarning();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(app.applicationState(), state);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(ApplicationFixture, ApplicationMainRunsTheNamedDelegateAndPrintsTheWindow) {
    // ApplicationMain makes the delegate itself from this factory, so the test gets hold of it
    // afterwards through the shared application.
    sdk::Application::registerDelegateClass("ZVTestDelegate", [] { return std::make_shared<RecordingDelegate>(); });
    // argv takes pointers to writable characters, so the arguments are arrays and not string
    // literals.
    char name[] = "Zadovov";
    char settle[] = "--settle";
    char zero[] = "0";
    char* argv[] = {name, settle, zero};
    testing::internal::CaptureStdout();
    EXPECT_EQ(sdk::ApplicationMain(3, argv, "ZVTestDelegate"), 0);
    auto out = testing::internal::GetCapturedStdout();
    // The window is printed as a tree, two spaces deeper per level: the window, the root
    // controller's view, then the label inside it.
    EXPECT_EQ(out, "Window\n  View\n    Label \"Hola\"\n");
    // The static cast holds because the factory registered under this name makes a
    // RecordingDelegate.
    auto delegate = std::static_pointer_cast<RecordingDelegate>(sdk::Application::shared().delegate());
    EXPECT_EQ(delegate->calls.back(), "willTerminate");
    // An unregistered delegate name ends the process entry with 1, where the normal run above gave
    // 0.
    EXPECT_EQ(sdk::ApplicationMain(1, argv, "NoSuchDelegate"), 1);
}

// A screen that marks its label with a new text once the application is active.
struct LayingOutDelegate : sdk::ApplicationDelegate {
    // The record of windows is weak, so this pointer keeps the window alive for the checks made
    // after ApplicationMain returns.
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    // Noted while the application is active, because the test also checks that passes are off
    // before the run and after the reset.
    bool passesOn = false;
    bool didFinishLaunching(sdk::Application&, const sdk::LaunchOptions&) override {
        window = std::make_shared<sdk::Window>();
        auto root = std::make_shared<sdk::ViewController>();
        label->translatesAutoresizingMaskIntoConstraints = false;
        root->view()->addSubview(label);
        // The constraints fix only the leading and top edges, so the label's width has to come
        // from its text.
        sdk::Constraint::activate({label->leadingAnchor().constraintEqualTo(root->view()->leadingAnchor(), 16),
                                   label->topAnchor().constraintEqualTo(root->view()->topAnchor(), 100)});
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        return true;
    }
    void didBecomeActive(sdk::Application&) override {
        passesOn = sdk::layout_passes::enabled();
        // The text changes after the window is already up, and no layout call follows. Only a pass
        // run by the application can bring the frame up to date.
        label->setText("Pedido enviado");
    }
};

TEST_F(ApplicationFixture, ARunningApplicationLaysOutItsMarkedWindowsAtTheEndOfEachTurn) {
    sdk::Application::registerDelegateClass("ZVLayingOutDelegate", [] { return std::make_shared<LayingOutDelegate>(); });
    char name[] = "Zadovov";
    char settle[] = "--settle";
    char zero[] = "0";
    char quiet[] = "--no-describe";
    char* argv[] = {name, settle, zero, quiet};
    // Stops the test here if passes are already on, since the later checks would then not show
    // that the run enabled them.
    ASSERT_FALSE(sdk::layout_passes::enabled());
    EXPECT_EQ(sdk::ApplicationMain(4, argv, "ZVLayingOutDelegate"), 0);
    auto delegate = std::static_pointer_cast<LayingOutDelegate>(sdk::Application::shared().delegate());
    EXPECT_TRUE(delegate->passesOn);
    // Nobody asked for a layout: the turn's pass placed the label with its new text.
    EXPECT_EQ(delegate->label->frame().origin, (sdk::Point{16, 100}));
    // The label starts with no text set here, so a width above 0 goes with the text given on
    // activation.
    EXPECT_GT(delegate->label->frame().width(), 0);
    EXPECT_FALSE(delegate->window->needsLayoutBelow());
    // Called here to check that the reset turns the passes off; TearDown then calls it a second
    // time, which it must allow.
    sdk::Application::shared().resetForTesting();
    EXPECT_FALSE(sdk::layout_passes::enabled());
}

TEST_F(ApplicationFixture, OpeningURLsIsRecordedAndAnsweredOnTheMainQueue) {
    auto& app = sdk::Application::shared();
    // rfind with position 0 can match only at the start, so this accepts addresses that begin with
    // "https:" and refuses "mailto:".
    app.setURLOpener([](const std::string& url) { return url.rfind("https:", 0) == 0; });
    std::vector<bool> results;
    app.open("https://example.test", [&](bool ok) { results.push_back(ok); });
    app.open("mailto:", [&](bool ok) { results.push_back(ok); });
    // The answers have not come during the open calls; they wait in the main queue until it is
    // drained. Draining inside the test also matters because the blocks refer to the local
    // results.
    EXPECT_TRUE(results.empty());
    sdk::test::drainMainQueue();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // The refused address is recorded as well, so the count is 2 although only one was opened.
    EXPECT_EQ(app.openedURLs().size(), 2u);
}

}  // namespace

}  // namespace application_test
