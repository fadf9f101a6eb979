// JourneyTest.cpp — reading journey lines and walking a small two-screen application with them.
#include <gtest/gtest.h>

#include <future>

#include <sdk/media/CaptureSession.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/journey/Journey.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/system/Keyboard.h>
#include <sdk/system/URLOpener.h>

#include <sdk/ui/KeyboardKeys.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Screen.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Window.h>
#include <sdk/web/WebView.h>

namespace journey_test {

namespace {

using sdk::journey::Step;
using sdk::journey::Target;

TEST(JourneyParse, ReadsEveryKindOfStep) {
    auto steps = sdk::journey::parse(
        "# the main road\n"
        "\n"
        "wait \"Elige tu país\" 5\n"
        "tap #country_AR\n"
        "type \"Correo\" \"ana@zadovov.test\"\n"
        "expect ~\"Bienvenida\"\n"
        "describe\n"
        "snapshot home/../x\n"
        "back\n"
        "sleep 0.5\n"
        "tap \"Say \\\"hi\\\"\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    const auto& s = steps.value();
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0].kind, Step::Kind::wait);
    EXPECT_EQ(s[0].target, (Target{Target::Kind::text, "Elige tu país"}));
    EXPECT_DOUBLE_EQ(s[0].seconds, 5);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].target, (Target{Target::Kind::identifier, "country_AR"}));
    EXPECT_EQ(s[2].kind, Step::Kind::type);
    EXPECT_EQ(s[2].text, "ana@zadovov.test");
    EXPECT_EQ(s[3].target.kind, Target::Kind::containedText);
    EXPECT_EQ(s[4].kind, Step::Kind::describe);
    // A picture's name is one safe file-name component.
    EXPECT_EQ(s[5].text, "home____x");
    EXPECT_EQ(s[6].kind, Step::Kind::back);
    EXPECT_DOUBLE_EQ(s[7].seconds, 0.5);
    EXPECT_EQ(s[8].target.value, "Say \"hi\"");
}

TEST(JourneyParse, NamesTheFirstLineThatIsNoStep) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"describe\nfly \"away\"\n", "line 2"},
        {"tap Entrar\n", "line 1"},
        {"tap \"Entrar\n", "not closed"},
        {"wait \"A\" soon\n", "seconds"},
        {"wait-gone\n", "takes a"},
        {"wait-gone #list soon\n", "seconds"},
        {"type #email\n", "field and a"},
        {"sleep -1\n", "seconds"},
        {"describe now\n", "too many"},
        {"tap \"\"\n", "line 1"},
        {"scroll-end\n", "scroll-end takes a #list"},
        {"scroll-end #list #other\n", "scroll-end takes a #list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto steps = sdk::journey::parse(c.text);
        ASSERT_FALSE(steps);
        EXPECT_NE(steps.error().localizedDescription.find(c.says), std::string::npos)
            << steps.error().localizedDescription;
    }
}

TEST(JourneyParse, QuotedTextsAreTextsWhateverTheyBeginWith) {
    auto steps = sdk::journey::parse(
        "tap \"~ Ofertas\"\n"
        "tap ~\"~x\"\n"
        "tap \"#login\"\n"
        "clear \"Correo\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    const auto& s = steps.value();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].target, (Target{Target::Kind::text, "~ Ofertas"}));
    EXPECT_EQ(s[1].target, (Target{Target::Kind::containedText, "~x"}));
    EXPECT_EQ(s[2].target, (Target{Target::Kind::text, "#login"}));
    EXPECT_EQ(s[3].kind, Step::Kind::clear);
    EXPECT_EQ(s[3].target, (Target{Target::Kind::text, "Correo"}));
}

// A quoted identifier holds blanks: #"Digite o seu texto".
TEST(JourneyParse, AQuotedIdentifierMayHoldBlanks) {
    auto steps = sdk::journey::parse("type #\"Digite o seu texto\" \"Hola\"\ntap #\"Concluir edição\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    ASSERT_EQ(steps.value().size(), 2u);
    EXPECT_EQ(steps.value()[0].target, (Target{Target::Kind::identifier, "Digite o seu texto"}));
    EXPECT_EQ(steps.value()[0].text, "Hola");
    EXPECT_EQ(steps.value()[1].target, (Target{Target::Kind::identifier, "Concluir edição"}));
}

TEST(JourneyParse, ATargetPrintedBackReadsAsItself) {
    const Target targets[] = {
        {Target::Kind::text, "Say \"hi\""},
        {Target::Kind::containedText, "a \\ b"},
        {Target::Kind::text, "~tilde"},
        {Target::Kind::text, "ends with \\"},
        {Target::Kind::identifier, "login"},
        {Target::Kind::identifier, "Filters Carousel"},
        {Target::Kind::identifier, "say \"hi\""},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.spelled());
        auto steps = sdk::journey::parse("tap " + target.spelled() + "\n");
        ASSERT_TRUE(steps) << steps.error().localizedDescription;
        ASSERT_EQ(steps.value().size(), 1u);
        EXPECT_EQ(steps.value()[0].target, target);
    }
    EXPECT_EQ((Target{Target::Kind::text, "Say \"hi\""}).spelled(), "\"Say \\\"hi\\\"\"");
}

TEST(JourneyParse, SecondsAreDecimalNumbersOnly) {
    struct Case {
        const char* written;
        double seconds;  // < 0: refused
    };
    const Case cases[] = {{"2", 2},       {"0.5", 0.5},  {".5", 0.5},  {"3600", 3600}, {"0x10", -1}, {"1e2", -1},
                          {"inf", -1},    {"nan", -1},   {"+1", -1},   {"-1", -1},     {"1.2.3", -1}, {".", -1},
                          {"3601", -1},   {"\"2\"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        for (const std::string& line : {std::string("sleep ") + c.written, std::string("wait \"A\" ") + c.written}) {
            auto steps = sdk::journey::parse(line + "\n");
            if (c.seconds < 0) {
                EXPECT_FALSE(steps) << line;
                continue;
            }
            ASSERT_TRUE(steps) << line << ": " << steps.error().localizedDescription;
            EXPECT_DOUBLE_EQ(steps.value()[0].seconds, c.seconds) << line;
        }
    }
}

TEST(JourneyMain, HelpPrintsTheUsageInsteadOfRunning) {
    const std::string text = sdk::journey::usage("Zadovov");
    EXPECT_EQ(text.rfind("usage: Zadovov [--journey <file>", 0), 0u) << text;
    EXPECT_NE(text.find("--journey-output <folder>"), std::string::npos);
    char program[] = "Zadovov";
    char help[] = "--help";
    char* argv[] = {program, help, nullptr};
    testing::internal::CaptureStdout();
    // No delegate class of that name exists: running would fail, so 0 means nothing ran.
    const int code = sdk::journey::ApplicationMainWithJourney(2, argv, "NoSuchDelegate");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(printed, text);
    char journey[] = "--journey";
    char* missing[] = {program, journey, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(sdk::journey::ApplicationMainWithJourney(2, missing, "NoSuchDelegate"), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--journey needs a value"), std::string::npos);
}

// A sign-in screen whose button pushes a welcome screen naming what was typed.
class WelcomeScreen final : public sdk::ViewController {
public:
    explicit WelcomeScreen(std::string name) : name_(std::move(name)) {}
    void viewDidLoad() override {
        auto label = std::make_shared<sdk::Label>(sdk::Rect{20, 100, 300, 40});
        label->setText("Hola, " + name_);
        view()->addSubview(label);
    }

private:
    std::string name_;
};

class SignInScreen final : public sdk::ViewController {
public:
    void viewDidLoad() override {
        field = std::make_shared<sdk::TextField>();
        field->setFrame(sdk::Rect{20, 100, 300, 44});
        field->placeholder = "Correo";
        field->accessibilityIdentifier = "email";
        view()->addSubview(field);
        auto button = sdk::Button::make(sdk::Button::Type::system);
        button->setFrame(sdk::Rect{20, 160, 300, 44});
        button->setTitle("Entrar");
        std::weak_ptr<SignInScreen> weak = std::static_pointer_cast<SignInScreen>(shared_from_this());
        button->addAction([weak](sdk::Control&) {
            auto self = weak.lock();
            if (!self) return;
            // The next screen comes after a moment, as an answer from the network would.
            sdk::DispatchQueue::main().asyncAfter(1.5, [weak] {
                if (auto s = weak.lock()) {
                    s->navigationController()->pushViewController(std::make_shared<WelcomeScreen>(s->field->text()), true);
                }
            });
        }, sdk::ControlEvent::touchUpInside);
        view()->addSubview(button);
    }
    std::shared_ptr<sdk::TextField> field;
};

struct SmallApp {
    SmallApp() {
        window = std::make_shared<sdk::Window>();
        nav = std::make_shared<sdk::NavigationController>(std::make_shared<SignInScreen>());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
    }
    sdk::journey::Outcome walk(const std::string& journey, std::ostream* out = nullptr) {
        auto steps = sdk::journey::parse(journey);
        EXPECT_TRUE(steps);
        sdk::journey::RunnerOptions options;
        options.out = out;
        options.outputFolder = sdk::test::makeTempDir("journey");
        options.defaultWaitSeconds = 3;
        sdk::journey::Runner runner(options, [w = window] { return w; });
        return runner.run(steps.value());
    }
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::NavigationController> nav;
};

TEST(JourneyRunner, WalksTypingTappingWaitingDescribingAndGoingBack) {
    sdk::test::ScopedManualClock clock;
    SmallApp app;
    std::ostringstream printed;
    auto outcome = app.walk(
        "type \"Correo\" \"Ana\"\n"
        "tap \"Entrar\"\n"
        "wait \"Hola, Ana\"\n"
        "describe\n"
        "snapshot welcome\n"
        "back\n"
        "expect #email\n",
        &printed);
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(outcome.stepsDone, 7);
    EXPECT_NE(printed.str().find("Label \"Hola, Ana\""), std::string::npos) << printed.str();
    ASSERT_EQ(outcome.snapshots.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(outcome.snapshots[0]));
    EXPECT_EQ(std::filesystem::path(outcome.snapshots[0]).filename(), "01-welcome.png");
    EXPECT_EQ(app.nav->viewControllers().size(), 1u);
}

// The walk keeps the class of every screen it showed: the navigation's screens as each came on
// top, and a screen presented over them; the file it writes lists them one a line.
TEST(JourneyRunner, KeepsTheClassOfEveryScreenItShowed) {
    sdk::test::ScopedManualClock clock;
    SmallApp app;
    auto outcome = app.walk(
        "type \"Correo\" \"Ana\"\n"
        "tap \"Entrar\"\n"
        "wait \"Hola, Ana\"\n");
    ASSERT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(outcome.screens, (std::set<std::string>{"journey_test::(anonymous namespace)::SignInScreen",
                                                      "journey_test::(anonymous namespace)::WelcomeScreen",
                                                      "sdk::NavigationController"}));

    app.nav->present(std::make_shared<WelcomeScreen>("Bea"), false);
    sdk::test::drainMainQueue();
    auto presented = app.walk("wait \"Hola, Bea\"\n");
    ASSERT_TRUE(presented.succeeded) << presented.message;
    EXPECT_EQ(presented.screens.count("journey_test::(anonymous namespace)::WelcomeScreen"), 1u);
    EXPECT_EQ(presented.screens.count("journey_test::(anonymous namespace)::SignInScreen"), 0u)
        << "a screen under the pushed one is not on the screen";

    const auto folder = sdk::test::makeTempDir("screens");
    ASSERT_TRUE(sdk::journey::writeScreens(outcome.screens, folder));
    std::ifstream file(std::filesystem::path(folder) / "screens.txt");
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(file, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>(outcome.screens.begin(), outcome.screens.end())));
}

// A screen whose view another screen placed among its own, without taking it as a child, shows
// while its view stands visible in the window; hidden, it does not.
TEST(JourneyRunner, KeepsTheClassOfAScreenWhoseViewStandsInAnother) {
    sdk::test::ScopedManualClock clock;
    SmallApp app;
    auto card = std::make_shared<WelcomeScreen>("Cora");
    auto top = app.nav->topViewController();
    ASSERT_TRUE(top);
    top->view()->addSubview(card->view());
    sdk::test::drainMainQueue();
    auto shown = app.walk("wait \"Hola, Cora\"\n");
    ASSERT_TRUE(shown.succeeded) << shown.message;
    EXPECT_EQ(shown.screens.count("journey_test::(anonymous namespace)::WelcomeScreen"), 1u);

    card->view()->setHidden(true);
    auto hidden = app.walk("expect #email\n");
    ASSERT_TRUE(hidden.succeeded) << hidden.message;
    EXPECT_EQ(hidden.screens.count("journey_test::(anonymous namespace)::WelcomeScreen"), 0u);
}

// A walk that takes pictures measures its texts as the pictures draw them from its first step,
// so that screens laid out before the first picture are sized as they are drawn; a walk without
// pictures keeps the estimate.
TEST(JourneyRunner, AWalkThatTakesPicturesMeasuresItsTextsFromItsFirstStep) {
    sdk::test::ScopedManualClock clock;
    struct Restore { ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); } } restore;
    struct Case { const char* name; const char* journey; bool measured; };
    const Case cases[] = {
        {"pictures later, the walk stopping before them", "expect #nowhere\nsnapshot later\n", true},
        {"no pictures", "expect #email\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::TextMeasurement::setMeasurer(nullptr);
        SmallApp app;
        app.walk(c.journey);
        EXPECT_EQ(sdk::TextMeasurement::hasShapingMeasurer(), c.measured);
    }
}

// A measured walk draws no pictures: its snapshots lay the screen out and write nothing.
TEST(JourneyRunner, WithPicturesOffASnapshotWritesNothing) {
    sdk::test::ScopedManualClock clock;
    setenv("ZV_JOURNEY_PICTURES", "off", 1);
    SmallApp app;
    auto outcome = app.walk("snapshot first\nsnapshot second\n");
    unsetenv("ZV_JOURNEY_PICTURES");
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(outcome.stepsDone, 2);
    EXPECT_TRUE(outcome.snapshots.empty());
}

// wait-gone waits for what leaves the screen once an answer comes: the sign-in's field goes when
// the welcome screen comes in its place, 1.5 s after the tap on the sdk clock.
TEST(JourneyRunner, WaitGoneWaitsUntilNothingWithItsTargetIsOnTheScreen) {
    sdk::test::ScopedManualClock clock;
    auto parsed = sdk::journey::parse("wait-gone #list 4\nwait-gone \"Hola\"\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed.value()[0].kind, Step::Kind::waitGone);
    EXPECT_EQ(parsed.value()[0].target, (Target{Target::Kind::identifier, "list"}));
    EXPECT_DOUBLE_EQ(parsed.value()[0].seconds, 4);
    EXPECT_DOUBLE_EQ(parsed.value()[1].seconds, 0);
    struct Case {
        const char* journey;
        bool succeeds;
        int done;
        const char* says;
    };
    const Case cases[] = {
        {"tap \"Entrar\"\nwait-gone #email\nexpect ~\"Hola\"\n", true, 3, ""},
        {"wait-gone \"Nadie\"\n", true, 1, ""},  // never there
        {"tap \"Entrar\"\nwait-gone #email 1\n", false, 1, "line 2 (wait-gone #email 1) failed: #email still on the screen after 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journey);
        SmallApp app;
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.succeeds) << outcome.message;
        EXPECT_EQ(outcome.stepsDone, c.done);
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
    }
}

TEST(JourneyRunner, StopsAtTheFirstStepThatCannotBeDoneNamingItAndTheScreen) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* journey;
        int done;
        const char* says;
    };
    const Case cases[] = {
        {"tap \"Entrar\"\ntap \"Salir\"\ndescribe\n", 1, "line 2 (tap \"Salir\") failed: nothing with \"Salir\""},
        // The welcome screen comes 1.5 s after the tap: a 1 s limit on the sdk clock is too short.
        {"tap \"Entrar\"\nwait ~\"Hola\" 1\n", 1, "no screen with ~\"Hola\" within 1"},
        {"type #password \"x\"\n", 0, "no text input #password"},
        {"back\n", 0, "nothing to go back to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journey);
        SmallApp app;
        auto outcome = app.walk(c.journey);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.stepsDone, c.done);
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        // The failure shows the screen it was on.
        EXPECT_NE(outcome.message.find("the screen was:\nWindow"), std::string::npos) << outcome.message;
    }
}

// A button greyed while its screen loads is waited for, as a finger waits on it; one that stays
// greyed fails the tap once the default wait is over, naming it.
TEST(JourneyRunner, ATapWaitsForAGreyedButtonToTakeTaps) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        double enabledAfter;  // < 0: never
        bool succeeds;
    };
    for (const Case c : {Case{1.5, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.enabledAfter);
        SmallApp app;
        auto button = sdk::Button::make(sdk::Button::Type::system);
        button->setFrame(sdk::Rect{20, 220, 300, 44});
        button->setTitle("Seleccionar");
        button->setEnabled(false);
        int taps = 0;
        button->addAction([&taps](sdk::Control&) { ++taps; }, sdk::ControlEvent::touchUpInside);
        app.nav->topViewController()->view()->addSubview(button);
        if (c.enabledAfter >= 0) {
            std::weak_ptr<sdk::Button> weak = button;
            sdk::DispatchQueue::main().asyncAfter(c.enabledAfter, [weak] {
                if (auto b = weak.lock()) b->setEnabled(true);
            });
        }
        const double start = sdk::Clock::shared().uptime();
        auto outcome = app.walk("tap \"Seleccionar\"\n");
        EXPECT_EQ(outcome.succeeded, c.succeeds) << outcome.message;
        EXPECT_EQ(taps, c.succeeds ? 1 : 0);
        if (c.succeeds) {
            EXPECT_GE(sdk::Clock::shared().uptime() - start, c.enabledAfter);
        } else {
            EXPECT_NE(outcome.message.find("\"Seleccionar\" is on the screen but does not respond to a tap"), std::string::npos)
                << outcome.message;
            EXPECT_GE(sdk::Clock::shared().uptime() - start, 3.0);
        }
    }
}

// An application that records the addresses the system hands it.
struct RecordingDelegate final : sdk::ApplicationDelegate {
    std::vector<std::pair<std::string, std::string>> opened;  // address, source application
    bool open(sdk::Application&, const std::string& url, const std::map<std::string, std::string>& options) override {
        auto source = options.find("sourceApplication");
        opened.emplace_back(url, source == options.end() ? std::string() : source->second);
        return true;
    }
};

TEST(JourneyParse, ReadsTheSpinStep) {
    auto steps = sdk::journey::parse("spin #myCycle.picker \"202405\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::spin);
    EXPECT_EQ(steps.value()[0].target, (Target{Target::Kind::identifier, "myCycle.picker"}));
    EXPECT_EQ(steps.value()[0].text, "202405");
    for (const char* wrong : {"spin #p\n", "spin #p 5\n", "spin #p ~\"5\"\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyParse, ReadsTheHoldStep) {
    auto steps = sdk::journey::parse("hold #camera.shutter 3.5\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::hold);
    EXPECT_EQ(steps.value()[0].target, (Target{Target::Kind::identifier, "camera.shutter"}));
    EXPECT_DOUBLE_EQ(steps.value()[0].seconds, 3.5);
    EXPECT_TRUE(steps.value()[0].text.empty());
    auto pictured = sdk::journey::parse("hold #camera.shutter 2 snapshot recording\n");
    ASSERT_TRUE(pictured) << pictured.error().localizedDescription;
    EXPECT_EQ(pictured.value()[0].text, "recording");
    for (const char* wrong : {"hold #s\n", "hold #s \"3\"\n", "hold #s 0\n", "hold 3\n", "hold #s 2 snapshot\n", "hold #s 2 picture x\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

// A held finger begins the view's long press, lets its time pass on the sdk clock and ends it;
// a view without a long press does not take it.
TEST(JourneyRunner, HoldBeginsALongPressLetsTheTimePassAndEndsIt) {
    sdk::test::ScopedManualClock clock;
    auto window = std::make_shared<sdk::Window>();
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto shutter = std::make_shared<sdk::View>(sdk::Rect{100, 100, 72, 72});
    shutter->accessibilityIdentifier = "shutter";
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 72, 20});
    label->setText("REC");
    shutter->addSubview(label);
    std::vector<std::pair<sdk::GestureRecognizer::State, double>> seen;
    auto press = std::make_shared<sdk::LongPressGestureRecognizer>([&](sdk::GestureRecognizer& g) {
        seen.emplace_back(g.state(), sdk::Clock::shared().uptime());
    });
    shutter->addGestureRecognizer(press);
    root->view()->addSubview(shutter);
    auto plain = std::make_shared<sdk::View>(sdk::Rect{0, 300, 50, 50});
    plain->accessibilityIdentifier = "plain";
    root->view()->addSubview(plain);
    sdk::test::drainMainQueue();
    auto steps = sdk::journey::parse("hold \"REC\" 3\nhold #plain 1\n");
    ASSERT_TRUE(steps);
    sdk::journey::Runner runner({}, [window] { return window; });
    auto outcome = runner.run(steps.value());
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.stepsDone, 1);
    EXPECT_NE(outcome.message.find("does not respond to a held finger"), std::string::npos) << outcome.message;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, sdk::GestureRecognizer::State::began);
    EXPECT_EQ(seen[1].first, sdk::GestureRecognizer::State::ended);
    EXPECT_NEAR(seen[1].second - seen[0].second, 3, 0.06);
}

TEST(JourneyParse, ReadsTheBrowserSignInStep) {
    auto steps = sdk::journey::parse("browser-sign-in \"demo\" \"Demo2024!\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    ASSERT_EQ(steps.value().size(), 1u);
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::browserSignIn);
    EXPECT_EQ(steps.value()[0].text, "demo");
    EXPECT_EQ(steps.value()[0].secret, "Demo2024!");
    for (const char* wrong : {"browser-sign-in \"demo\"\n", "browser-sign-in demo \"x\"\n", "browser-sign-in \"\" \"x\"\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyParse, ReadsThePhotosStep) {
    auto steps = sdk::journey::parse("photos allow\nphotos deny\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    ASSERT_EQ(steps.value().size(), 2u);
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::photos);
    EXPECT_EQ(steps.value()[0].arguments, std::vector<std::string>{"allow"});
    EXPECT_EQ(steps.value()[1].arguments, std::vector<std::string>{"deny"});
    for (const char* wrong : {"photos\n", "photos \"allow\"\n", "photos maybe\n", "photos allow now\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyParse, ReadsTheCameraStep) {
    auto steps = sdk::journey::parse("camera qr \"12345\"\ncamera code128 \"ZV-1\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    ASSERT_EQ(steps.value().size(), 2u);
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::camera);
    EXPECT_EQ(steps.value()[0].text, "12345");
    EXPECT_EQ(steps.value()[0].arguments, std::vector<std::string>{"qr"});
    EXPECT_EQ(steps.value()[1].arguments, std::vector<std::string>{"code128"});
    auto answers = sdk::journey::parse("camera allow\ncamera deny\n");
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers.value()[0].arguments, std::vector<std::string>{"allow"});
    EXPECT_EQ(answers.value()[1].arguments, std::vector<std::string>{"deny"});
    for (const char* wrong : {"camera \"12345\"\n", "camera aztec \"1\"\n", "camera qr 12345\n", "camera qr \"\"\n", "camera maybe\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyRunner, TheCameraStepShowsTheCodeToTheRunningCamera) {
    struct Reader final : sdk::AVCaptureMetadataOutputObjectsDelegate {
        std::vector<std::string> read;
        void metadataOutput(sdk::AVCaptureMetadataOutput&, const std::vector<std::shared_ptr<sdk::AVMetadataObject>>& objects) override {
            for (const auto& o : objects)
                if (auto code = std::dynamic_pointer_cast<sdk::AVMetadataMachineReadableCodeObject>(o)) read.push_back(code->stringValue.value_or(""));
        }
    };
    auto steps = sdk::journey::parse("camera qr \"12345\"\n");
    ASSERT_TRUE(steps);
    sdk::journey::Runner runner({}, [] { return std::make_shared<sdk::Window>(); });
    {
        // No camera runs within the default wait on the sdk clock.
        sdk::test::ScopedManualClock clock;
        auto outcome = runner.run(steps.value());
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_NE(outcome.message.find("no camera is running"), std::string::npos) << outcome.message;
    }
    auto session = std::make_shared<sdk::AVCaptureSession>();
    auto output = std::make_shared<sdk::AVCaptureMetadataOutput>();
    output->metadataObjectTypes = {sdk::AVMetadataObjectType::qr};
    auto reader = std::make_shared<Reader>();
    output->setMetadataObjectsDelegate(reader);
    session->addOutput(output);
    {
        // A scanner whose camera starts a moment after the code is held up still sees it.
        sdk::test::ScopedManualClock clock;
        std::weak_ptr<sdk::AVCaptureSession> weak = session;
        sdk::DispatchQueue::main().asyncAfter(1.5, [weak] {
            if (auto s = weak.lock()) s->startRunning();
        });
        EXPECT_TRUE(runner.run(steps.value()).succeeded);
    }
    sdk::test::runMainQueueUntil([&] { return !reader->read.empty(); });
    EXPECT_EQ(reader->read, std::vector<std::string>{"12345"});
    reader->read.clear();
    EXPECT_TRUE(runner.run(steps.value()).succeeded);
    sdk::test::runMainQueueUntil([&] { return !reader->read.empty(); });
    EXPECT_EQ(reader->read, std::vector<std::string>{"12345"});
    // The camera is held upright: a photo taken of what it sees is a portrait picture.
    std::promise<sdk::Result<sdk::Image, sdk::Error>> taken;
    session->capturePhoto([&taken](sdk::Result<sdk::Image, sdk::Error> result) { taken.set_value(std::move(result)); });
    auto photo = taken.get_future().get();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo.value().pixelWidth, 540);
    EXPECT_EQ(photo.value().pixelHeight, 960);
}

TEST(JourneyRunner, SignsInOnTheBrowsersPageAndHandsTheRedirectToTheApplication) {
    sdk::test::LocalServer identity;
    ASSERT_TRUE(identity.isRunning());
    identity.route("GET", "/auth", [](const sdk::test::RecordedRequest& request) {
        sdk::test::CannedResponse page;
        page.contentType = "text/html";
        page.body = "<form method=\"post\" action=\"/auth\"><input type=\"text\" name=\"username\">"
                    "<input type=\"hidden\" name=\"state\" value=\"" + request.queryValue("state").value_or("") + "\">"
                    "<input type=\"hidden\" name=\"redirect_uri\" value=\"zadovov://sso/callback\"></form>";
        return page;
    });
    identity.route("POST", "/auth", [](const sdk::test::RecordedRequest& request) {
        const bool known = request.body.find("username=demo") != std::string::npos &&
                           request.body.find("password=secret") != std::string::npos &&
                           request.body.find("state=s1") != std::string::npos;
        if (!known) return sdk::test::CannedResponse::text("wrong", 200);
        auto moved = sdk::test::CannedResponse::empty(302);
        moved.headers = {{"Location", "zadovov://sso/callback?code=c1&state=s1"}};
        return moved;
    });
    auto delegate = std::make_shared<RecordingDelegate>();
    auto previous = sdk::Application::shared().delegate();
    sdk::Application::shared().setDelegate(delegate);
    SmallApp app;

    // Without a browser on the screen the step says so.
    auto none = app.walk("browser-sign-in \"demo\" \"secret\"\n");
    EXPECT_FALSE(none.succeeded);
    EXPECT_NE(none.message.find("no browser"), std::string::npos) << none.message;

    app.nav->topViewController()->present(std::make_shared<sdk::SafariViewController>(identity.url("/auth?state=s1")), false);
    sdk::test::drainMainQueue();
    auto refused = app.walk("browser-sign-in \"demo\" \"wrong\"\n");
    EXPECT_FALSE(refused.succeeded);
    EXPECT_NE(refused.message.find("did not let the user in"), std::string::npos) << refused.message;
    EXPECT_TRUE(delegate->opened.empty());

    auto signedIn = app.walk("browser-sign-in \"demo\" \"secret\"\n");
    EXPECT_TRUE(signedIn.succeeded) << signedIn.message;
    ASSERT_EQ(delegate->opened.size(), 1u);
    EXPECT_EQ(delegate->opened[0].first, "zadovov://sso/callback?code=c1&state=s1");
    EXPECT_EQ(delegate->opened[0].second, "com.apple.SafariViewService");
    sdk::Application::shared().setDelegate(previous);
}

TEST(JourneyRunner, TapsAButtonOfTheSystemBrowsersPageAndComesBackToTheApplication) {
    sdk::test::LocalServer site;
    ASSERT_TRUE(site.isRunning());
    site.route("GET", "/sign", [](const sdk::test::RecordedRequest&) {
        sdk::test::CannedResponse page;
        page.contentType = "text/html";
        page.body = "<form method=\"post\" action=\"/later\"><button type=\"submit\">Luego</button></form>"
                    "<form method=\"post\" action=\"/sign/ok\"><input type=\"hidden\" name=\"request\" value=\"SC-1\">"
                    "<button type=\"submit\">Firmar</button></form>";
        return page;
    });
    site.route("POST", "/sign/ok", sdk::test::CannedResponse::text("ok", 200));
    int returns = 0;
    auto observer = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Application::willEnterForegroundNotification), nullptr, nullptr, [&](const sdk::Notification&) { ++returns; });
    auto& opener = sdk::URLOpener::shared();
    opener.clearRecords();
    SmallApp app;
    // Nothing opened in the system browser: the step says so.
    auto none = app.walk("browser-tap \"Firmar\"\n");
    EXPECT_FALSE(none.succeeded);
    EXPECT_NE(none.message.find("no web address"), std::string::npos) << none.message;
    ASSERT_TRUE(opener.openSynchronously(site.url("/sign")));
    auto missing = app.walk("browser-tap \"Cancelar\"\n");
    EXPECT_FALSE(missing.succeeded);
    EXPECT_NE(missing.message.find("no button"), std::string::npos) << missing.message;
    EXPECT_EQ(returns, 0);
    auto signedPage = app.walk("browser-tap \"Firmar\"\n");
    EXPECT_TRUE(signedPage.succeeded) << signedPage.message;
    auto sent = site.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->path, "/sign/ok");
    EXPECT_EQ(sent->body, "request=SC-1");
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(sdk::journey::parse("browser-tap Firmar\n"));
    EXPECT_FALSE(sdk::journey::parse("browser-tap \"\"\n"));
    sdk::NotificationCenter::defaultCenter().removeObserver(observer);
    opener.clearRecords();
}

TEST(JourneyParse, ReadsTheWebTapStep) {
    auto steps = sdk::journey::parse("web-tap #checkout.webView \"Pagar $ 80,00\"\n");
    ASSERT_TRUE(steps) << steps.error().localizedDescription;
    ASSERT_EQ(steps.value().size(), 1u);
    EXPECT_EQ(steps.value()[0].kind, Step::Kind::webTap);
    EXPECT_EQ(steps.value()[0].target, (Target{Target::Kind::identifier, "checkout.webView"}));
    EXPECT_EQ(steps.value()[0].text, "Pagar $ 80,00");
    for (const char* wrong : {"web-tap #w\n", "web-tap #w Pagar\n", "web-tap #w ~\"Pagar\"\n", "web-tap #w \"\"\n"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(sdk::journey::parse(wrong));
    }
}

TEST(JourneyRunner, AWebTapSendsTheFormOfThePagesButton) {
    sdk::test::LocalServer site;
    ASSERT_TRUE(site.isRunning());
    sdk::test::CannedResponse page;
    page.contentType = "text/html";
    page.body = "<form method=\"post\" action=\"/pay\"><input type=\"hidden\" name=\"bill\" value=\"5001\">"
                "<button type=\"submit\">Pagar</button></form>";
    site.route("GET", "/checkout", page);
    site.route("POST", "/pay", sdk::test::CannedResponse::text("<p>Pago realizado</p>", 200));
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::loadFromNetwork());
    SmallApp app;
    auto webView = std::make_shared<sdk::WebView>(sdk::Rect{0, 100, 320, 300});
    webView->accessibilityIdentifier = "page";
    app.nav->topViewController()->view()->addSubview(webView);
    webView->load(sdk::URLRequest(*sdk::URL::fromString(site.url("/checkout"))));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return webView->page().html().has_value() && !webView->isLoading(); }));

    auto missing = app.walk("web-tap #page \"Cancelar\"\n");
    EXPECT_FALSE(missing.succeeded);
    EXPECT_NE(missing.message.find("no button \"Cancelar\""), std::string::npos) << missing.message;
    auto nothing = app.walk("web-tap #nowhere \"Pagar\"\n");
    EXPECT_FALSE(nothing.succeeded);

    auto paid = app.walk("web-tap #page \"Pagar\"\n");
    EXPECT_TRUE(paid.succeeded) << paid.message;
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return site.requests().size() == 2 && !webView->isLoading(); }));
    ASSERT_TRUE(webView->url());
    EXPECT_EQ(webView->url()->absoluteString(), site.url("/pay"));
    ASSERT_TRUE(site.lastRequest());
    EXPECT_EQ(site.lastRequest()->method, "POST");
    EXPECT_EQ(site.lastRequest()->body, "bill=5001");
    sdk::WebPageDriver::shared().setLoadHandler(nullptr);
}

TEST(JourneyRunner, TheBrowserSignInLoadsOnlyPagesOfThisMachine) {
    SmallApp app;
    app.nav->topViewController()->present(std::make_shared<sdk::SafariViewController>("https://login.example.com/auth"), false);
    sdk::test::drainMainQueue();
    auto outcome = app.walk("browser-sign-in \"demo\" \"secret\"\n");
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_NE(outcome.message.find("not a page of this machine"), std::string::npos) << outcome.message;
}

TEST(JourneyRunner, ClearEmptiesAFieldThatTypeAppendsTo) {
    sdk::test::ScopedManualClock clock;
    SmallApp app;
    auto screen = std::static_pointer_cast<SignInScreen>(app.nav->topViewController());
    auto outcome = app.walk(
        "type #email \"Ana\"\n"
        "type #email \" María\"\n"
        "expect \"Ana María\"\n"
        "clear #email\n"
        "type \"Correo\" \"Eva\"\n");
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(screen->field->text(), "Eva");
}

// Every text input a finger can type into takes `type` and `clear`: an editable text view (as a
// picture's text box) and a search bar as a field does, each hearing its delegate; a text view
// that only shows its text takes no typing.
TEST(JourneyRunner, TypesIntoTextViewsAndSearchBarsAsIntoFields) {
    sdk::test::ScopedManualClock clock;
    struct BarListener final : sdk::SearchBarDelegate {
        std::vector<std::string> heard;
        void textDidChange(sdk::SearchBar&, const std::string& text) override { heard.push_back(text); }
    };
    struct TextViewListener final : sdk::TextViewDelegate {
        int changes = 0;
        bool shouldChangeTextIn(sdk::TextView&, sdk::Range, const std::string& replacement) override {
            return replacement != "!";  // the box takes no exclamation marks
        }
        void textViewDidChange(sdk::TextView&) override { ++changes; }
    };
    SmallApp app;
    auto screen = app.nav->topViewController();
    auto box = sdk::View::make<sdk::TextView>();
    box->setFrame(sdk::Rect{20, 220, 300, 80});
    box->accessibilityIdentifier = "box";
    auto boxListener = std::make_shared<TextViewListener>();
    box->delegate = boxListener;
    auto note = sdk::View::make<sdk::TextView>();
    note->setFrame(sdk::Rect{20, 310, 300, 40});
    note->accessibilityIdentifier = "note";
    note->isEditable = false;
    auto bar = sdk::View::make<sdk::SearchBar>();
    bar->setFrame(sdk::Rect{0, 360, 390, 56});
    bar->accessibilityIdentifier = "search";
    bar->placeholder = "Buscar";
    auto barListener = std::make_shared<BarListener>();
    bar->delegate = barListener;
    for (const auto& v : {std::static_pointer_cast<sdk::View>(box), std::static_pointer_cast<sdk::View>(note),
                          std::static_pointer_cast<sdk::View>(bar)})
        screen->view()->addSubview(v);

    auto outcome = app.walk(
        "type #box \"Hola\"\n"
        "type #box \" Ana\"\n"
        "expect \"Hola Ana\"\n"
        "type \"Buscar\" \"lab\"\n"
        "type #search \"ial\"\n"
        "clear #search\n"
        "type #search \"perfume\"\n"
        "clear #box\n"
        "type #box \"Nueva\"\n");
    EXPECT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_EQ(box->text(), "Nueva");
    EXPECT_EQ(boxListener->changes, 4 + 4 + 1 + 5);
    EXPECT_EQ(bar->text(), "perfume");
    ASSERT_EQ(barListener->heard.size(), 3u + 3u + 1u + 7u);
    EXPECT_EQ(barListener->heard[5], "labial");
    EXPECT_EQ(barListener->heard[6], "");

    struct Case { const char* journey; const char* says; };
    const Case refused[] = {
        {"type #note \"x\"\n", "no text input #note"},
        {"type #box \"¡Hola!\"\n", "the input #box refused some of the text"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.journey);
        auto failed = app.walk(c.journey);
        EXPECT_FALSE(failed.succeeded);
        EXPECT_NE(failed.message.find(c.says), std::string::npos) << failed.message;
    }
    EXPECT_EQ(box->text(), "Nueva¡Hola");
}

// The return key drawn under a field being edited is in a finger's reach: tapping it by the text
// it reads presses the field's return; with no field edited there is no such key to tap.
TEST(JourneyRunner, TappingTheReturnKeyOfTheKeysPressesTheFieldsReturn) {
    sdk::test::ScopedManualClock clock;
    SmallApp app;
    auto screen = std::static_pointer_cast<SignInScreen>(app.nav->topViewController());
    screen->field->returnKeyType = sdk::ReturnKeyType::search;
    int returns = 0;
    screen->field->addAction([&](sdk::Control&) { ++returns; }, sdk::ControlEvent::editingDidEndOnExit);
    const std::string key(sdk::KeyboardKeyTexts::current().returnKey(sdk::ReturnKeyType::search));

    auto untouched = app.walk("tap \"" + key + "\"\n");
    EXPECT_FALSE(untouched.succeeded);
    EXPECT_NE(untouched.message.find("nothing with"), std::string::npos) << untouched.message;

    auto pressed = app.walk("type #email \"labial\"\ntap \"" + key + "\"\n");
    EXPECT_TRUE(pressed.succeeded) << pressed.message;
    EXPECT_EQ(returns, 1);
    auto other = app.walk("type #email \"x\"\ntap \"" +
                          std::string(sdk::KeyboardKeyTexts::current().returnKey(sdk::ReturnKeyType::send)) + "\"\n");
    EXPECT_FALSE(other.succeeded);
    EXPECT_EQ(returns, 1);
}

// A control drawn under an alert, or under another view over it, is out of a finger's reach.
TEST(JourneyRunner, TapsOnlyWhatAFingerCouldReach) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        const char* alertAction;  // an alert is presented over the screen with this action
        bool cover;               // an opaque view is drawn over the button
        const char* journey;
        const char* says;         // the failure; nothing: the walk succeeds
        int screenTaps;           // taps the screen's "Entrar" received
        bool alertTapped;
    };
    const Case cases[] = {
        {"under an alert", "OK", false, "tap \"Entrar\"\n", "is under the alert \"Aviso\"", 0, false},
        {"under an alert, by identifier", "OK", false, "tap #enter\n", "under the alert", 0, false},
        {"the alert's own button of that text", "Entrar", false, "tap \"Entrar\"\n", nullptr, 0, true},
        {"a field under an alert", "OK", false, "type #email \"x\"\n", "the input #email is under the alert", 0, false},
        {"under a drawn view", nullptr, true, "tap \"Entrar\"\n", "is under #curtain", 0, false},
        {"nothing over it", nullptr, false, "tap \"Entrar\"\n", nullptr, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        int taps = 0;
        auto enter = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByText(screen->view(), "Entrar"));
        ASSERT_TRUE(enter);
        enter->accessibilityIdentifier = "enter";
        enter->addAction([&taps](sdk::Control&) { ++taps; }, sdk::ControlEvent::touchUpInside);
        bool alertTapped = false;
        if (c.alertAction) {
            auto alert = sdk::AlertController::make("Aviso", "Sin conexión");
            alert->addAction(sdk::AlertAction::make(c.alertAction, sdk::AlertAction::Style::defaultStyle,
                                                    [&alertTapped](sdk::AlertAction&) { alertTapped = true; }));
            app.nav->present(alert, false);
            sdk::test::drainMainQueue();
        }
        if (c.cover) {
            auto curtain = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 400});
            curtain->accessibilityIdentifier = "curtain";
            curtain->setBackgroundColor(sdk::Color::whiteColor());
            screen->view()->addSubview(curtain);
        }
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        EXPECT_EQ(taps, c.screenTaps);
        EXPECT_EQ(alertTapped, c.alertTapped);
    }
}

// The keyboard follows text entry while one lives, as it does in the application; it goes down
// at the end.
struct FollowedKeyboard {
    FollowedKeyboard() { sdk::Keyboard::followTextInput(true); }
    ~FollowedKeyboard() {
        sdk::Keyboard::shared().hide();
        sdk::Keyboard::followTextInput(false);
    }
};

// A form whose e-mail field stands high and whose "Enviar" and notes field stand low, where the
// keys come up over them; the e-mail's return key ends its editing, as a form's does.
class LowButtonScreen final : public sdk::ViewController {
public:
    void viewDidLoad() override {
        email = std::make_shared<sdk::TextField>(sdk::Rect{20, 120, 300, 44});
        email->accessibilityIdentifier = "email";
        email->addAction([](sdk::Control& c) { static_cast<sdk::TextField&>(c).resignFirstResponder(); },
                         sdk::ControlEvent::editingDidEndOnExit);
        view()->addSubview(email);
        notes = std::make_shared<sdk::TextField>(sdk::Rect{20, 640, 300, 44});
        notes->accessibilityIdentifier = "notes";
        view()->addSubview(notes);
        send = sdk::Button::make(sdk::Button::Type::system);
        send->setFrame(sdk::Rect{20, 720, 300, 44});
        send->setTitle("Enviar");
        send->addAction([this](sdk::Control&) { ++sent; }, sdk::ControlEvent::touchUpInside);
        view()->addSubview(send);
        auto above = sdk::Button::make(sdk::Button::Type::system);
        above->setFrame(sdk::Rect{20, 180, 300, 44});
        above->setTitle("Ayuda");
        above->addAction([this](sdk::Control&) { ++helped; }, sdk::ControlEvent::touchUpInside);
        view()->addSubview(above);
    }
    std::shared_ptr<sdk::TextField> email, notes;
    std::shared_ptr<sdk::Button> send;
    int sent = 0;
    int helped = 0;
};

// The form shown alone in a key window, laid out.
struct ShownLowButtonScreen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<LowButtonScreen> screen = std::make_shared<LowButtonScreen>();
    ShownLowButtonScreen() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
    }
};

// A journey's text walked over the window, waits short.
sdk::journey::Outcome walkOver(const std::shared_ptr<sdk::Window>& window, const std::string& journey) {
    auto steps = sdk::journey::parse(journey);
    if (!steps) {
        sdk::journey::Outcome unread;
        unread.succeeded = false;
        unread.message = steps.error().localizedDescription;
        return unread;
    }
    sdk::journey::RunnerOptions options;
    options.outputFolder = sdk::test::makeTempDir("journey");
    options.defaultWaitSeconds = 1;
    return sdk::journey::Runner(options, [window] { return window; }).run(steps.value());
}

// While the keyboard is up its keys stand over the bottom of the screen: a button or a field
// under them is out of a finger's reach (a touch there is a key), what stands above them is not,
// and the field being edited takes what the keys type wherever it stands. Once the field's return
// key takes the keyboard down, the button is reached; with the keyboard down nothing covers it.
TEST(JourneyRunner, WhatStandsUnderTheKeyboardsKeysIsOutOfAFingersReach) {
    sdk::test::ScopedManualClock clock;
    const std::string returnKey(sdk::KeyboardKeyTexts::current().returnKey(sdk::ReturnKeyType::defaultKey));
    struct Case {
        const char* name;
        std::string journey;
        const char* says;  // the failure; nothing: the walk succeeds
        int sent;
        int helped;
        std::string notes = "";
    };
    const Case cases[] = {
        {"a button under the keys", "type #email \"Ana\"\ntap \"Enviar\"\n", "\"Enviar\" is under the keyboard's keys", 0, 0},
        {"a button above the keys", "type #email \"Ana\"\ntap \"Ayuda\"\n", nullptr, 0, 1},
        {"a field under the keys", "type #email \"Ana\"\ntype #notes \"x\"\n", "the input #notes is under the keyboard's keys",
         0, 0},
        {"the return key takes the keys down first", "type #email \"Ana\"\ntap \"" + returnKey + "\"\ntap \"Enviar\"\n",
         nullptr, 1, 0},
        {"the field being edited under its own keys", "type #notes \"Hola\"\ntype #notes \" Ana\"\n", nullptr, 0, 0,
         "Hola Ana"},
        {"no keyboard up", "tap \"Enviar\"\n", nullptr, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FollowedKeyboard keyboard;
        ShownLowButtonScreen shown;
        const auto& screen = shown.screen;
        ASSERT_GT(screen->send->frame().minY(), sdk::Screen::main().bounds().height() - sdk::Keyboard::defaultHeight);
        auto outcome = walkOver(shown.window, c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        EXPECT_EQ(screen->sent, c.sent);
        EXPECT_EQ(screen->helped, c.helped);
        EXPECT_EQ(screen->notes->text(), c.notes);
    }
}

// While the keyboard is up, a row scrolled to stands in the middle of the part of its list above
// the keys, when the list's insets make room for them, and a finger then reaches it; a list that
// leaves its bottom under the keys keeps its last rows there, out of reach and out of sight at
// its end.
TEST(JourneyRunner, ScrollBringsARowAboveTheKeysOfAListThatMakesRoomForThem) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        bool makesRoom;  // the list's bottom inset follows the keyboard's frame
        const char* journey;
        const char* says;  // the failure; nothing: the walk succeeds
        int tapped;        // the row whose tap was heard, -1 for none
    };
    const Case cases[] = {
        {"a row in the list's middle", true, "type #email \"a\"\nscroll \"Fila 12\"\ntap \"Fila 12\"\n", nullptr, 12},
        {"its last row", true, "type #email \"a\"\nscroll \"Fila 39\"\ntap \"Fila 39\"\n", nullptr, 39},
        {"to its end", true, "type #email \"a\"\nscroll-end #list\ntap \"Fila 39\"\n", nullptr, 39},
        {"the last row of a list that keeps its bottom under the keys", false,
         "type #email \"a\"\nscroll \"Fila 39\"\ntap \"Fila 39\"\n", "\"Fila 39\" is under the keyboard's keys", -1},
        {"to the end of a list that keeps its bottom under the keys", false, "type #email \"a\"\nscroll-end #list\n",
         "still holds content", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FollowedKeyboard keyboard;
        ShownLowButtonScreen shown;
        const auto& screen = shown.screen;
        const double height = sdk::Screen::main().bounds().height();
        // The list's middle lies under the keys: only a row set in its part above them is seen.
        auto list = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 300, 390, height - 300});
        list->accessibilityIdentifier = "list";
        list->setContentSize(sdk::Size{390, 1600});
        int tapped = -1;
        for (int i = 0; i < 40; ++i) {
            auto row = sdk::Button::make();
            row->setFrame(sdk::Rect{0, 40.0 * i, 390, 40});
            row->setTitle("Fila " + std::to_string(i));
            row->addAction([&tapped, i](sdk::Control&) { tapped = i; }, sdk::ControlEvent::touchUpInside);
            list->addSubview(row);
        }
        screen->view()->addSubview(list);
        auto& center = sdk::NotificationCenter::defaultCenter();
        std::vector<sdk::NotificationCenter::ObserverToken> tokens;
        if (c.makesRoom) {
            for (auto name : {sdk::Keyboard::willShowNotification, sdk::Keyboard::willHideNotification}) {
                tokens.push_back(center.addObserver(std::string(name), nullptr, nullptr, [list](const sdk::Notification& n) {
                    const auto end = sdk::Keyboard::endFrame(n);
                    const double listBottom = list->convert(list->bounds(), nullptr).maxY();
                    list->contentInset.bottom = end ? std::max(0.0, listBottom - end->minY()) : 0;
                }));
            }
        }
        auto outcome = walkOver(shown.window, c.journey);
        for (const auto& t : tokens) center.removeObserver(t);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        EXPECT_EQ(tapped, c.tapped);
        if (c.tapped >= 0) {
            // The row stands whole above the keys.
            auto row = sdk::finder::findByText(list, "Fila " + std::to_string(c.tapped));
            ASSERT_TRUE(row);
            EXPECT_LE(row->convert(row->bounds(), nullptr).maxY(), height - sdk::Keyboard::defaultHeight);
            EXPECT_GE(row->convert(row->bounds(), nullptr).minY(), 300);
        }
    }
}

// A button that may come (an offer after some sign-ins) is tapped when it shows within the
// limit; when it never shows the walk goes on; one under an alert stays untapped.
TEST(JourneyRunner, TapIfTapsWhatShowsAndGoesOnWithoutIt) {
    sdk::test::ScopedManualClock clock;
    auto parsed = sdk::journey::parse("tap-if \"Más tarde\" 2\ntap-if #later\n");
    ASSERT_TRUE(parsed) << parsed.error().localizedDescription;
    EXPECT_EQ(parsed.value()[0].kind, Step::Kind::tapIfShown);
    EXPECT_DOUBLE_EQ(parsed.value()[0].seconds, 2);
    EXPECT_DOUBLE_EQ(parsed.value()[1].seconds, 0);
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        SmallApp app;
        bool later = false;
        if (offered) {
            auto alert = sdk::AlertController::make("Nueva versión disponible", "");
            alert->addAction(sdk::AlertAction::make("Más tarde", sdk::AlertAction::Style::cancel,
                                                    [&later](sdk::AlertAction&) { later = true; }));
            app.nav->present(alert, false);
            sdk::test::drainMainQueue();
        }
        auto outcome = app.walk("tap-if \"Más tarde\" 1\ntap \"Entrar\"\n");
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        EXPECT_EQ(later, offered);
    }
}

// A row below the screen's edge is reached by dragging its list until it stands in the middle,
// never past the list's ends, which are where its content rests clear of the bars (its adjusted
// content inset); a view outside every list cannot be scrolled to.
TEST(JourneyRunner, ScrollDragsTheListHoldingTheTargetIntoView) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        const char* journey;
        const char* says;      // the failure; nothing: the walk succeeds
        double offsetY;        // the list's offset after the walk
        int taps;              // taps the last row received
        bool rests = false;    // the list is left where it rests, below the bar (its adjusted inset)
        double height = 600;   // the list's height
        bool atEnd = false;    // the list stops at its end, above what covers its bottom
    };
    const Case cases[] = {
        {"a row far down, then tapped", "scroll \"Fila 30\"\ntap \"Fila 30\"\n", nullptr, 1220 - 300, 1},
        {"the last row stops at the list's end", "scroll \"Fila 39\"\n", nullptr, 1600 - 600, 0},
        {"a row already in view stays, below the bar", "scroll \"Fila 0\"\n", nullptr, 0, 0, true},
        {"not in a list", "scroll \"Entrar\"\n", "in a list to scroll", 0, 0, true},
        {"the last row of a list down to the screen's edge stops above the edge", "scroll \"Fila 39\"\n", nullptr, 0, 0,
         false, 844, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        auto list = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 0, 390, c.height});
        list->setContentSize(sdk::Size{390, 1600});
        int taps = 0;
        for (int i = 0; i < 40; ++i) {
            auto row = sdk::Button::make();
            row->setFrame(sdk::Rect{0, 40.0 * i, 390, 40});
            row->setTitle("Fila " + std::to_string(i));
            if (i == 30) row->addAction([&taps](sdk::Control&) { ++taps; }, sdk::ControlEvent::touchUpInside);
            list->addSubview(row);
        }
        screen->view()->addSubview(list);
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        if (c.rests) {
            EXPECT_GT(list->adjustedContentInset().top, 0);
            EXPECT_DOUBLE_EQ(list->contentOffset().y, -list->adjustedContentInset().top);
        } else if (c.atEnd) {
            EXPECT_GT(list->adjustedContentInset().bottom, 0);
            EXPECT_DOUBLE_EQ(list->contentOffset().y, 1600 + list->adjustedContentInset().bottom - c.height);
        } else {
            EXPECT_DOUBLE_EQ(list->contentOffset().y, c.offsetY);
        }
        EXPECT_EQ(taps, c.taps);
    }
}

// A row that runs sideways (a strip of columns wider than itself) is dragged across until the
// target stands in its middle, never past its end; a list no wider than itself is not moved across.
TEST(JourneyRunner, ScrollDragsASidewaysRowAcross) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        double contentWidth;
        double rightInset;
        const char* target;
        double offsetX;
    };
    const Case cases[] = {
        {"a column far right stands in the middle", 1200, 0, "Columna 8", 8 * 100 + 50 - 165},
        {"the last column stops at the end and its inset", 1200, 40, "Columna 11", 1200 + 40 - 330},
        {"a strip no wider than itself stays", 330, 0, "Columna 2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        auto strip = std::make_shared<sdk::ScrollView>(sdk::Rect{30, 100, 330, 96});
        strip->setContentSize(sdk::Size{c.contentWidth, 96});
        strip->contentInset.right = c.rightInset;
        for (int i = 0; i < 12; ++i) {
            auto column = sdk::Button::make();
            column->setFrame(sdk::Rect{100.0 * i, 0, 100, 96});
            column->setTitle("Columna " + std::to_string(i));
            strip->addSubview(column);
        }
        screen->view()->addSubview(strip);
        auto outcome = app.walk(std::string("scroll \"") + c.target + "\"\n");
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        EXPECT_DOUBLE_EQ(strip->contentOffset().x, c.offsetX);
        EXPECT_DOUBLE_EQ(strip->contentOffset().y, 0);
    }
}

// A table makes only the rows it shows: a row further down is found as a person finds it, by
// dragging the list a screenful at a time until it shows; a row no list has ends the walk.
TEST(JourneyRunner, ScrollFindsARowTheTableHasNotMadeYet) {
    sdk::test::ScopedManualClock clock;
    struct Rows final : sdk::TableViewDataSource {
        int made = 0;
        int taps = 0;
        int numberOfRowsInSection(sdk::TableView&, int) override { return 60; }
        std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
            ++made;
            auto cell = std::make_shared<sdk::TableViewCell>();
            auto button = sdk::Button::make();
            button->setTitle("Fila " + std::to_string(path.row));
            button->setFrame(sdk::Rect{0, 0, 390, 44});
            if (path.row == 55) button->addAction([this](sdk::Control&) { ++taps; }, sdk::ControlEvent::touchUpInside);
            cell->contentView()->addSubview(button);
            return cell;
        }
    };
    struct Case {
        const char* journey;
        const char* says;
        int taps;
    };
    const Case cases[] = {
        {"scroll \"Fila 55\"\ntap \"Fila 55\"\n", nullptr, 1},
        {"scroll \"Fila 55\"\nscroll \"Fila 2\"\nexpect \"Fila 2\"\nscroll \"Fila 55\"\ntap \"Fila 55\"\n", nullptr, 1},
        {"scroll \"Fila 99\"\n", "nothing with \"Fila 99\" in a list to scroll", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journey);
        SmallApp app;
        auto screen = app.nav->topViewController();
        auto rows = std::make_shared<Rows>();
        auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 600});
        table->rowHeight = 44;
        table->setDataSource(rows);
        screen->view()->addSubview(table);
        table->reloadData();
        table->layoutIfNeeded();
        ASSERT_LT(rows->made, 60);  // the table makes the rows it shows
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        EXPECT_EQ(rows->taps, c.taps);
    }
}

// A table holds the bars' part of its insets inside its content (its rows start below the bar,
// its content ends above the screen's bottom edge): scrolled to either end, it stops at its
// content's end and at its rest, the first and the last row clear of what covers the screen.
TEST(JourneyRunner, ScrollStopsATableAtItsContentsEnds) {
    sdk::test::ScopedManualClock clock;
    struct Rows final : sdk::TableViewDataSource {
        int numberOfRowsInSection(sdk::TableView&, int) override { return 40; }
        std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
            auto cell = std::make_shared<sdk::TableViewCell>();
            auto button = sdk::Button::make();
            button->setTitle("Fila " + std::to_string(path.row));
            button->setFrame(sdk::Rect{0, 0, 390, 44});
            cell->contentView()->addSubview(button);
            return cell;
        }
    };
    SmallApp app;
    auto screen = app.nav->topViewController();
    auto rows = std::make_shared<Rows>();
    auto table = std::make_shared<sdk::TableView>(screen->view()->bounds());
    table->rowHeight = 44;
    table->setDataSource(rows);
    screen->view()->addSubview(table);
    table->reloadData();
    table->layoutIfNeeded();
    const sdk::EdgeInsets inset = table->adjustedContentInset();
    ASSERT_GT(inset.top, 0);
    ASSERT_GT(inset.bottom, 0);
    auto outcome = app.walk("scroll \"Fila 39\"\n");
    ASSERT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_DOUBLE_EQ(table->contentOffset().y, table->contentSize().height - table->bounds().height());
    auto last = table->cellForRow({0, 39});
    ASSERT_NE(last, nullptr);
    EXPECT_DOUBLE_EQ(last->convert(last->bounds(), nullptr).maxY(), table->bounds().height() - inset.bottom);
    outcome = app.walk("scroll \"Fila 0\"\n");
    ASSERT_TRUE(outcome.succeeded) << outcome.message;
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
    auto first = table->cellForRow({0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->convert(first->bounds(), nullptr).minY(), inset.top);
}

// A list is dragged to its end a screenful at a time, by its identifier or by a text it shows:
// a plain scroll view stops at its content's end clear of what covers the screen's bottom, a
// table at the last of rows it had not made, and a table that loads its next page at its end
// goes on until the pages end; a list as tall as its rows is carried by the page around it. A
// list that does not scroll, whose content size stops short of what it holds (or whose rows lie
// below the screen in a page left where it was), or a view in no list cannot be taken to its
// end, and the walk fails.
TEST(JourneyRunner, ScrollEndDragsAListToItsContentsEnd) {
    sdk::test::ScopedManualClock clock;
    struct Pages final : sdk::TableViewDataSource, sdk::TableViewDelegate {
        int rows = 30;
        int pages = 1;
        int lastPage = 3;  // pages the list can load; 1: it loads none
        std::weak_ptr<sdk::TableView> table;
        int numberOfRowsInSection(sdk::TableView&, int) override { return rows; }
        std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
            auto cell = std::make_shared<sdk::TableViewCell>();
            auto label = sdk::View::make<sdk::Label>();
            label->setText("Fila " + std::to_string(path.row));
            label->setFrame(sdk::Rect{0, 0, 390, 44});
            cell->contentView()->addSubview(label);
            cell->accessibilityIdentifier = "row." + std::to_string(path.row);
            return cell;
        }
        // The last row shown asks for the next page, which comes a moment later.
        void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath& path) override {
            if (path.row != rows - 1 || pages >= lastPage) return;
            ++pages;
            sdk::DispatchQueue::main().async([this] {
                rows += 30;
                if (auto t = table.lock()) t->reloadData();
            });
        }
        // A loading row below the rows that goes, a moment after the list reached its end, when
        // the answer after the last page brings nothing: the list shrinks under its offset.
        void scrollViewDidScroll(sdk::ScrollView& list) override {
            auto t = table.lock();
            if (!t || !t->tableFooterView() || pages < lastPage) return;
            if (list.contentOffset().y + list.bounds().height() < list.contentSize().height - 1) return;
            sdk::DispatchQueue::main().async([this] {
                if (auto t = table.lock()) {
                    t->setTableFooterView(nullptr);
                    t->reloadData();
                }
            });
        }
    };
    enum class Kind { plain, table, frozen, short_, nested, nestedShort };
    struct Case {
        const char* name;
        Kind kind;
        const char* journey;
        const char* says;  // the failure; nothing: the walk succeeds
        int lastPage = 1;
        bool loadingRow = false;
    };
    const Case cases[] = {
        {"a plain scroll view by its identifier", Kind::plain, "scroll-end #list\nexpect \"Fila 39\"\n", nullptr},
        {"a plain scroll view by a text it shows", Kind::plain, "scroll-end \"Fila 0\"\nexpect \"Fila 39\"\n", nullptr},
        {"a table's rows not made yet", Kind::table, "scroll-end #list\nexpect \"Fila 29\"\n", nullptr},
        {"a table by a row's identifier", Kind::table, "scroll-end #row.3\nexpect \"Fila 29\"\n", nullptr},
        {"a table loading its pages at its end", Kind::table, "scroll-end #list\nexpect \"Fila 89\"\n", nullptr, 3},
        {"a table whose loading row goes after its last page", Kind::table, "scroll-end #list\nexpect \"Fila 59\"\n",
         nullptr, 2, true},
        {"a list that does not scroll", Kind::frozen, "scroll-end #list\n", "does not scroll"},
        {"a content size short of the content", Kind::short_, "scroll-end #list\n", "its content size stops short"},
        {"a view in no list", Kind::plain, "scroll-end #title\n", "#title is in no scroll view"},
        {"a text in no list", Kind::plain, "scroll-end \"Entrar\"\n", "\"Entrar\" is in no scroll view"},
        {"nothing of that identifier", Kind::plain, "scroll-end #nowhere\n", "nothing with #nowhere on the screen"},
        {"a list as tall as its rows, carried by the page", Kind::nested, "scroll-end \"Fila 0\"\n", nullptr},
        {"a list as tall as its rows, named, in a page left at its top", Kind::nested, "scroll-end #inner\n",
         "still holds content"},
        {"a page whose content size stops short of the list it carries", Kind::nestedShort, "scroll-end \"Fila 0\"\n",
         "its content size stops short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        const sdk::Rect frame = screen->view()->bounds();
        auto title = sdk::View::make<sdk::Label>();
        title->setText("Lista");
        title->accessibilityIdentifier = "title";
        title->setFrame(sdk::Rect{0, 0, 100, 20});
        screen->view()->addSubview(title);
        std::shared_ptr<sdk::ScrollView> list;
        auto pages = std::make_shared<Pages>();
        if (c.kind == Kind::table) {
            auto table = std::make_shared<sdk::TableView>(frame);
            table->rowHeight = 44;
            pages->lastPage = c.lastPage;
            pages->table = table;
            table->setDataSource(pages);
            table->setDelegate(pages);
            if (c.loadingRow) {
                auto loading = sdk::View::make<sdk::View>();
                loading->setFrame(sdk::Rect{0, 0, 390, 700});
                table->setTableFooterView(loading);
            }
            list = table;
        } else if (c.kind == Kind::nested || c.kind == Kind::nestedShort) {
            // A page holding a header and a list that does not scroll, as tall as its 40 rows.
            list = std::make_shared<sdk::ScrollView>(frame);
            list->setContentSize(sdk::Size{390, c.kind == Kind::nested ? 1800.0 : 900.0});
            auto inner = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 200, 390, 1600});
            inner->setContentSize(sdk::Size{390, 1600});
            inner->isScrollEnabled = false;
            inner->accessibilityIdentifier = "inner";
            for (int i = 0; i < 40; ++i) {
                auto row = sdk::View::make<sdk::Label>();
                row->setFrame(sdk::Rect{0, 40.0 * i, 390, 40});
                row->setText("Fila " + std::to_string(i));
                inner->addSubview(row);
            }
            list->addSubview(inner);
        } else {
            list = std::make_shared<sdk::ScrollView>(frame);
            // The short one's content size holds 15 of its 40 rows.
            list->setContentSize(sdk::Size{390, c.kind == Kind::short_ ? 600.0 : 1600.0});
            list->isScrollEnabled = c.kind != Kind::frozen;
            for (int i = 0; i < 40; ++i) {
                auto row = sdk::View::make<sdk::Label>();
                row->setFrame(sdk::Rect{0, 40.0 * i, 390, 40});
                row->setText("Fila " + std::to_string(i));
                list->addSubview(row);
            }
        }
        list->accessibilityIdentifier = "list";
        screen->view()->addSubview(list);
        if (auto table = std::dynamic_pointer_cast<sdk::TableView>(list)) table->reloadData();
        list->layoutIfNeeded();
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
            continue;
        }
        // At its end: the last row stands above the screen's bottom edge and the bar's part of it.
        const sdk::EdgeInsets inset = list->adjustedContentInset();
        ASSERT_GT(inset.bottom, 0);
        if (c.kind == Kind::table) {
            EXPECT_DOUBLE_EQ(list->contentOffset().y, list->contentSize().height - list->bounds().height());
            auto table = std::static_pointer_cast<sdk::TableView>(list);
            auto last = table->cellForRow({0, pages->rows - 1});
            ASSERT_NE(last, nullptr);
            EXPECT_DOUBLE_EQ(last->convert(last->bounds(), nullptr).maxY(), list->bounds().height() - inset.bottom);
            EXPECT_EQ(pages->rows, 30 * c.lastPage);
        } else {
            const double content = c.kind == Kind::nested ? 1800 : 1600;
            EXPECT_DOUBLE_EQ(list->contentOffset().y, content + inset.bottom - list->bounds().height());
        }
    }
}

// A picker's wheel is spun to a row by its title: the delegate hears it as a person's choice;
// a row it does not have, or a view that is no picker, ends the walk naming what it shows.
TEST(JourneyRunner, SpinChoosesThePickersRowByItsTitle) {
    sdk::test::ScopedManualClock clock;
    struct Wheel final : sdk::PickerViewDataSource, sdk::PickerViewDelegate {
        std::vector<std::string> rows{"Ciclo 3", "Ciclo 4", "Ciclo 5"};
        std::vector<int> chosen;
        int numberOfComponents(sdk::PickerView&) override { return 1; }
        int numberOfRowsInComponent(sdk::PickerView&, int) override { return static_cast<int>(rows.size()); }
        std::optional<std::string> titleForRow(sdk::PickerView&, int row, int) override { return rows[row]; }
        void didSelectRow(sdk::PickerView&, int row, int) override { chosen.push_back(row); }
    };
    struct Case {
        const char* name;
        const char* journey;
        const char* says;  // the failure; nothing: the walk succeeds
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"by the picker's identifier", "spin #cycles \"Ciclo 5\"\n", nullptr, {2}},
        {"twice", "spin #cycles \"Ciclo 4\"\nspin #cycles \"Ciclo 3\"\n", nullptr, {1, 0}},
        {"a row it lacks", "spin #cycles \"Ciclo 9\"\n", "has no row \"Ciclo 9\" (it shows \"Ciclo 3\" \"Ciclo 4\" \"Ciclo 5\")", {}},
        {"no picker", "spin \"Entrar\" \"Ciclo 5\"\n", "no picker \"Entrar\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        auto wheel = std::make_shared<Wheel>();
        auto picker = std::make_shared<sdk::PickerView>();
        picker->setFrame(sdk::Rect{0, 300, 390, 200});
        picker->accessibilityIdentifier = "cycles";
        picker->dataSource = wheel;
        picker->delegate = wheel;
        screen->view()->addSubview(picker);
        auto outcome = app.walk(c.journey);
        EXPECT_EQ(outcome.succeeded, c.says == nullptr) << outcome.message;
        if (c.says) {
            EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
        }
        EXPECT_EQ(wheel->chosen, c.chosen);
        if (!c.chosen.empty()) {
            EXPECT_EQ(picker->selectedRow(0), c.chosen.back());
        }
    }
}

// A finger on a segment's title chooses that segment of its control, as a person's tap: the
// control's action hears the change once; a segment already chosen sends nothing again.
TEST(JourneyRunner, TapChoosesTheSegmentOfItsTitle) {
    sdk::test::ScopedManualClock clock;
    struct Case {
        const char* name;
        const char* journey;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {"by its title", "tap \"Parcial\"\n", {1}},
        {"by part of its title", "tap ~\"arci\"\n", {1}},
        {"back and forth", "tap \"Parcial\"\ntap \"Total\"\n", {1, 0}},
        {"the chosen one", "tap \"Total\"\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallApp app;
        auto screen = app.nav->topViewController();
        auto segments = std::make_shared<sdk::SegmentedControl>(std::vector<std::string>{"Total", "Parcial"});
        segments->setFrame(sdk::Rect{16, 300, 358, 32});
        segments->setSelectedSegmentIndex(0);
        std::vector<int> heard;
        segments->addAction([&heard](sdk::Control& control) {
            heard.push_back(static_cast<sdk::SegmentedControl&>(control).selectedSegmentIndex());
        }, sdk::ControlEvent::valueChanged);
        screen->view()->addSubview(segments);
        auto outcome = app.walk(c.journey);
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace

namespace {

TEST(JourneyPictures, NameTheTextsThatAreNotDrawnWhereTheyStand) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 200, 200});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto shown = std::make_shared<sdk::Label>(sdk::Rect{10, 10, 180, 30});
    shown->setText("Hola");
    auto sizeless = std::make_shared<sdk::Label>();
    sizeless->setText("Sin tamaño");
    auto blank = std::make_shared<sdk::Label>(sdk::Rect{10, 60, 180, 30});
    blank->setText("Blanco sobre blanco");
    blank->textColor = sdk::Color::white(1);
    auto covered = std::make_shared<sdk::Label>(sdk::Rect{10, 110, 180, 30});
    covered->setText("Tapado");
    auto cover = std::make_shared<sdk::View>(sdk::Rect{0, 100, 200, 50});
    cover->setBackgroundColor(sdk::Color::white(1));
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{shown, sizeless, blank, covered, cover}) {
        screen->view()->addSubview(v);
    }
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto picture = sdk::ScreenRenderer::render(*window);
    auto missing = sdk::undrawnTexts(*window, picture);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_NE(missing[0].find("\"Sin tamaño\" (Label) has no size"), std::string::npos) << missing[0];
    EXPECT_NE(missing[1].find("\"Blanco sobre blanco\" (Label) is not drawn"), std::string::npos) << missing[1];
}

}  // namespace

namespace {

// A view with something to show that no layout placed is named: an image, a control and a text
// at no size or wholly beside the screen. Hidden views, clear ones, empty image views, the parts
// of a control and a row a list has scrolled away are not.
TEST(JourneyPictures, NameTheViewsWithContentThatNoLayoutPlaced) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 200, 200});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto add = [&](const std::shared_ptr<sdk::View>& v, const std::shared_ptr<sdk::View>& in = nullptr) {
        (in ? in : screen->view())->addSubview(v);
        return v;
    };
    auto placed = std::make_shared<sdk::Label>(sdk::Rect{10, 10, 180, 30});
    placed->setText("En su sitio");
    add(placed);
    auto picture = std::make_shared<sdk::ImageView>();
    picture->setImage(sdk::Image::named("logo"));
    picture->accessibilityIdentifier = "logo";
    add(picture);
    auto beside = std::make_shared<sdk::Button>();
    beside->setFrame({300, 10, 80, 30});
    beside->setTitle("Fuera");
    add(beside);
    auto flat = std::make_shared<sdk::Switch>();
    flat->setFrame({10, 50, 60, 0});
    add(flat);
    // Not meant to be seen, or rightly out of the screen.
    auto hidden = std::make_shared<sdk::Label>();
    hidden->setText("Oculto");
    hidden->setHidden(true);
    add(hidden);
    auto clear = std::make_shared<sdk::View>();
    clear->setAlpha(0);
    auto inClear = std::make_shared<sdk::Label>();
    inClear->setText("Transparente");
    add(inClear, add(clear));
    add(std::make_shared<sdk::ImageView>());
    auto titled = std::make_shared<sdk::Button>();
    titled->setFrame({10, 100, 80, 30});
    titled->setTitle("Con título");
    add(titled);
    auto list = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 150, 200, 50});
    list->setClipsToBounds(true);
    auto farRow = std::make_shared<sdk::Label>(sdk::Rect{0, 400, 200, 30});
    farRow->setText("Más abajo");
    add(farRow, add(list));

    const auto unplaced = sdk::unplacedViews(*window);
    ASSERT_EQ(unplaced.size(), 3u) << ::testing::PrintToString(unplaced);
    EXPECT_NE(unplaced[0].find("an image (ImageView #logo) has no size"), std::string::npos) << unplaced[0];
    EXPECT_NE(unplaced[1].find("\"Fuera\" (Button) lies wholly outside the screen (300, 10, 80 x 30)"), std::string::npos) << unplaced[1];
    EXPECT_NE(unplaced[2].find("a control (Switch) has no size"), std::string::npos) << unplaced[2];
}

// The walk stops at a picture of a screen that leaves such a view unplaced, pictures taken or not.
TEST(JourneyRunner, ASnapshotOfAScreenThatPlacedNothingFailsTheWalk) {
    sdk::test::ScopedManualClock clock;
    for (const bool picturesOff : {false, true}) {
        SCOPED_TRACE(picturesOff);
        if (picturesOff) setenv("ZV_JOURNEY_PICTURES", "off", 1);
        SmallApp app;
        auto unplaced = std::make_shared<sdk::Label>();
        unplaced->setText("Sin sitio");
        app.nav->topViewController()->view()->addSubview(unplaced);
        auto outcome = app.walk("snapshot start\n");
        unsetenv("ZV_JOURNEY_PICTURES");
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_NE(outcome.message.find("leaves 1 view(s) with content unplaced:\n  \"Sin sitio\" (Label) has no size"),
                  std::string::npos)
            << outcome.message;
    }
}

// A bubble drawn by a filled shape layer over its whole frame covers the text under it; a shape
// over only a strip of its view's frame covers only that strip, and a text left undrawn in the
// rest is still named.
TEST(JourneyPictures, ATextUnderABubbleOfAShapeLayerIsCoveredNotMissing) {
    for (const double shapeHeight : {80.0, 8.0}) {
        SCOPED_TRACE(shapeHeight);
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 200, 200});
        auto screen = std::make_shared<sdk::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::white(1));
        auto under = std::make_shared<sdk::Label>(sdk::Rect{10, 105, 180, 30});
        under->setText("Debajo del globo");
        // Below a strip, the text is white on white: not drawn where it can be seen.
        if (shapeHeight < 80.0) under->textColor = sdk::Color::white(1);
        auto bubble = std::make_shared<sdk::View>(sdk::Rect{0, 100, 200, 80});
        bubble->setBackgroundColor(sdk::Color::clear());
        auto shape = sdk::ShapeLayer::make();
        sdk::BezierPath path;
        path.moveTo({0, 0});
        path.addLineTo({200, 0});
        path.addLineTo({200, shapeHeight});
        path.addLineTo({0, shapeHeight});
        path.close();
        shape->path = path;
        shape->fillColor = sdk::Color::white(1);
        shape->setFrame({{0, 0}, {200, shapeHeight}});
        bubble->layer()->insertSublayer(shape, 0);
        screen->view()->addSubview(under);
        screen->view()->addSubview(bubble);
        const auto picture = sdk::ScreenRenderer::render(*window);
        const auto undrawn = sdk::undrawnTexts(*window, picture);
        if (shapeHeight == 80.0) {
            EXPECT_TRUE(undrawn.empty()) << undrawn.front();
        } else {
            ASSERT_EQ(undrawn.size(), 1u);
            EXPECT_NE(undrawn[0].find("\"Debajo del globo\" (Label) is not drawn"), std::string::npos) << undrawn[0];
        }
    }
}

TEST(JourneyPictures, ATextUnderTheTabBarIsCoveredNotMissing) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto tabs = std::make_shared<sdk::TabBarController>();
    screen->tabBarItem().title = "Inicio";
    tabs->setViewControllers({screen});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    const double barTop = tabs->tabBar()->frame().y();
    auto under = std::make_shared<sdk::Label>(sdk::Rect{16, barTop + 4, 200, 24});
    under->setText("Debajo de la barra");
    screen->view()->addSubview(under);
    auto picture = sdk::ScreenRenderer::render(*window);
    EXPECT_TRUE(sdk::undrawnTexts(*window, picture).empty());
    // With the bar hidden the text shows where it stands.
    tabs->tabBar()->setHidden(true);
    picture = sdk::ScreenRenderer::render(*window);
    EXPECT_TRUE(sdk::undrawnTexts(*window, picture).empty());
}

// The on-screen keyboard drawn over the screen hides the texts under it (a tab bar's titles), and
// only those: a text above it is still looked at.
TEST(JourneyPictures, ATextUnderTheKeyboardIsCoveredNotMissing) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto under = std::make_shared<sdk::Label>(sdk::Rect{16, 800, 200, 24});
    under->setText("Debajo del teclado");
    under->textColor = sdk::Color::white(1);
    auto above = std::make_shared<sdk::Label>(sdk::Rect{16, 500, 200, 24});
    above->setText("Encima del teclado");
    above->textColor = sdk::Color::white(1);
    screen->view()->addSubview(under);
    screen->view()->addSubview(above);
    const sdk::Rect keyboard{0, 553, 390, 291};
    sdk::ScreenRenderOptions options;
    options.keyboardFrame = keyboard;
    options.keyboardType = sdk::KeyboardType::numberPad;
    const auto picture = sdk::ScreenRenderer::render(*window, options);
    const auto undrawn = sdk::undrawnTexts(*window, picture, {keyboard});
    ASSERT_EQ(undrawn.size(), 1u);
    EXPECT_NE(undrawn[0].find("\"Encima del teclado\" (Label) is not drawn"), std::string::npos) << undrawn[0];
    EXPECT_EQ(sdk::undrawnTexts(*window, picture).size(), 2u) << "without the keyboard both are looked at";
}

// A row scrolled up under the status bar is covered by the navigation bar's background, which
// reaches up there, so it is not reported as undrawn.
TEST(JourneyPictures, ATextUnderTheStatusBarIsCoveredByTheNavigationBar) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    screen->setTitle("Más");
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    const double barTop = nav->navigationBar()->frame().y();
    ASSERT_GT(barTop, 24);
    auto under = std::make_shared<sdk::Label>(sdk::Rect{16, 0, 200, barTop});
    under->setText("Bajo la hora");
    screen->view()->addSubview(under);
    auto picture = sdk::ScreenRenderer::render(*window);
    const auto undrawn = sdk::undrawnTexts(*window, picture);
    EXPECT_TRUE(undrawn.empty()) << undrawn.front();
}

}  // namespace

namespace {

// A popover (an opaque view or a clear one with a filled bubble) over most of a text hides it: only the strip it leaves is looked at, and a strip
// too thin to hold the text is not reported. A text that is not drawn stays reported when a
// cover takes only its edge.
TEST(JourneyPictures, ATextMostlyUnderAnOpaqueViewIsCoveredNotMissing) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 200, 200});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto header = std::make_shared<sdk::Label>(sdk::Rect{10, 20, 180, 30});
    header->setText("Vivozi");
    // The popover is clear and paints a white bubble of its own.
    auto popover = std::make_shared<sdk::View>(sdk::Rect{0, 22, 200, 70});
    auto bubble = sdk::ShapeLayer::make();
    bubble->path = sdk::BezierPath::roundedRect(sdk::Rect{0, 0, 200, 70}, 6);
    bubble->fillColor = sdk::Color::white(1);
    bubble->setFrame(sdk::Rect{0, 0, 200, 70});
    popover->layer()->insertSublayer(bubble, 0);
    auto blank = std::make_shared<sdk::Label>(sdk::Rect{10, 120, 180, 30});
    blank->setText("Blanco sobre blanco");
    blank->textColor = sdk::Color::white(1);
    auto edge = std::make_shared<sdk::View>(sdk::Rect{0, 144, 200, 20});
    edge->setBackgroundColor(sdk::Color::white(1));
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{header, popover, blank, edge}) {
        screen->view()->addSubview(v);
    }
    auto picture = sdk::ScreenRenderer::render(*window);
    auto missing = sdk::undrawnTexts(*window, picture);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("\"Blanco sobre blanco\" (Label) is not drawn"), std::string::npos) << missing[0];
}

TEST(JourneyPictures, ATitleOfBlanksLeavesNothingToLookFor) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 200, 200});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto blanks = std::make_shared<sdk::Label>(sdk::Rect{10, 10, 180, 30});
    blanks->setText(" ");
    auto word = std::make_shared<sdk::Label>(sdk::Rect{10, 60, 180, 30});
    word->setText(" a ");
    word->textColor = sdk::Color::white(1);
    screen->view()->addSubview(blanks);
    screen->view()->addSubview(word);
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto missing = sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window));
    ASSERT_EQ(missing.size(), 1u) << "a text with a letter is still looked for";
    EXPECT_NE(missing[0].find("\" a \" (Label) is not drawn"), std::string::npos) << missing[0];
}

}  // namespace
}  // namespace journey_test
