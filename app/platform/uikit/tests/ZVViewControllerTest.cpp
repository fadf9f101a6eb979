// ZVViewControllerTest.cpp — the base screen's appearing report, its prompts, and the single
// session-expired alert however many screens are loaded.
#include <gtest/gtest.h>

#include <thread>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Font.h>

#include "platform/uikit/CellBinding.h"
#include "platform/uikit/ZVSessionActions.h"
#include "platform/uikit/ZVViewController.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov::zv_view_controller_test {
namespace {

// Both kinds of report go into one list with a prefix, so a single comparison checks which kind
// was sent, how often and in what order.
class RecordingTracking final : public ZVScreenTracking {
public:
    std::vector<std::string> events;
    void trackScreen(const std::string& tag) override { events.push_back("tag " + tag); }
    void pushScreen(const std::string& screenClass) override { events.push_back("class " + screenClass); }
};

// Stands in for the session. Tests flip the two flags between steps, and the call list shows
// whether a request got as far as the session at all.
class RecordingSession final : public ZVSessionActions {
public:
    bool allowed = true;
    bool succeeds = true;
    std::vector<std::string> calls;
    bool canImpersonate() const override { return allowed; }
    void impersonate(std::int64_t code, std::function<void(bool)> completion) override {
        calls.push_back("impersonate " + std::to_string(code));
        // Runs before impersonate returns, so the screen gets its result within the same call. The
        // call is recorded first and is therefore listed whatever the outcome.
        completion(succeeds);
    }
    void logout() override { calls.push_back("logout"); }
};

// Leaves tagType() as the base class has it, which makes this the screen that is reported by class
// name.
class PlainScreen final : public ZVViewController {};
class TaggedScreen final : public ZVViewController {
public:
    std::optional<std::string> tagType() const override { return "Orders"; }
};

// Puts the two fakes in the shared slots for the length of a test and clears the slots afterwards,
// so no later test reports to them. Tests create it before their screens and window, so it is
// destroyed after them.
struct Installed {
    std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
    std::shared_ptr<RecordingSession> session = std::make_shared<RecordingSession>();
    Installed() {
        ZVScreenTracking::setShared(tracking);
        ZVSessionActions::setShared(session);
    }
    ~Installed() {
        ZVScreenTracking::setShared(nullptr);
        ZVSessionActions::setShared(nullptr);
    }
};

// Three appearances are expected: the tagged screen when the window shows, the plain one when
// pushed, and the tagged one again when the pop uncovers it. Each gives exactly one event, so a
// tagged screen does not record its class as well.
TEST(ZVViewController, ReportsItsTagOrElseRecordsItsClassOnEveryAppearance) {
    Installed installed;
    auto tagged = std::make_shared<TaggedScreen>();
    auto plain = std::make_shared<PlainScreen>();
    auto nav = std::make_shared<sdk::NavigationController>(tagged);
    auto window = test::showInWindow(nav);
    nav->pushViewController(plain, false);
    // Lets the push finish before the pop starts, so that the plain screen has its own appearance
    // to report.
    sdk::test::drainMainQueue();
    nav->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(installed.tracking->events,
              (std::vector<std::string>{"tag Orders", "class PlainScreen", "tag Orders"}));
    EXPECT_NE(tagged->filterForSector(), nullptr);
    EXPECT_EQ(tagged->filterForSector()->sectorToFilter.size(), 16u);
    EXPECT_FALSE(tagged->filterForSector()->isInList);
}

// The order matters: the first screen has to appear while the font is not yet registered, or the
// check for a missing title font would fail. The bar takes the font when the next screen is
// pushed, not at the moment of registration.
TEST(ZVViewController, TheNavigationBarTakesTheBrandFontOnlyWhenItIsInstalled) {
    auto first = std::make_shared<PlainScreen>();
    auto nav = std::make_shared<sdk::NavigationController>(first);
    auto window = test::showInWindow(nav);
    EXPECT_FALSE(nav->navigationBar()->titleTextFont.has_value());
    // A title colour set before is dropped with the font: the font is the title's one attribute.
    nav->navigationBar()->titleColor = sdk::Color::black();
    sdk::Font::registerFont("ZododSans-Regular");
    auto second = std::make_shared<PlainScreen>();
    nav->pushViewController(second, false);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(nav->navigationBar()->titleTextFont.has_value());
    EXPECT_EQ(nav->navigationBar()->titleTextFont->name, "ZododSans-Regular");
    EXPECT_EQ(nav->navigationBar()->titleTextFont->pointSize, 18);
    EXPECT_FALSE(nav->navigationBar()->titleColor.has_value());
}

TEST(ZVViewController, TextFieldAlertHandsOverTheTypedText) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto screen = std::make_shared<PlainScreen>();
    auto window = test::showInWindow(screen);
    std::vector<std::optional<std::string>> received;
    // The handler keeps a reference to the local list, which outlives the alert's use of it.
    // Collecting into a list rather than a single value lets the comparison below prove that the
    // handler ran exactly once.
    screen->showTextFieldAlert("Código", "Escribí el código", "123", [&](auto text) { received.push_back(text); });
    sdk::test::drainMainQueue();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->placeholder, "123");
    EXPECT_EQ(alert->textFields()[0]->keyboardType, sdk::KeyboardType::numberPad);
    ASSERT_EQ(alert->actions().size(), 2u);
    // Accept comes first and cancel second; other tests rely on that order when they tap the first
    // action.
    EXPECT_EQ(alert->actions()[1]->style(), sdk::AlertAction::Style::cancel);
    sdk::finder::type(alert->textFields()[0], "4711");
    EXPECT_TRUE(alert->tapAction("Aceptar"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(received, (std::vector<std::optional<std::string>>{std::string("4711")}));

    // No handler: "accept" only closes.
    screen->showTextFieldAlert(std::nullopt, std::nullopt, std::nullopt, nullptr);
    sdk::test::drainMainQueue();
    // The prompt must also appear when title, message and placeholder are all absent.
    alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->tapAction("Aceptar"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST(ZVViewController, OptionsSheetEndsWithCancelAndShowsNothingWithoutActions) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto screen = std::make_shared<PlainScreen>();
    auto window = test::showInWindow(screen);
    // An empty list shows no sheet at all, even with a title, so the user never gets a sheet
    // holding nothing but cancel.
    screen->showOptions({}, "Nada");
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    screen->showOptions({sdk::AlertAction::make("Uno"), sdk::AlertAction::make("Dos")}, "Opciones");
    sdk::test::drainMainQueue();
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->preferredStyle(), sdk::AlertController::Style::actionSheet);
    // The two actions passed in plus the cancel action that showOptions appends, which therefore
    // sits at index 2.
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[0]->title(), "Uno");
    EXPECT_EQ(sheet->actions()[2]->title(), "Cancelar");
}

TEST(ZVSessionExpiryObserver, ManyScreensManyNotificationsOneAlertThatEndsTheSession) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    Installed installed;
    auto root = std::make_shared<PlainScreen>();
    auto nav = std::make_shared<sdk::NavigationController>(root);
    auto window = test::showInWindow(nav);
    // Together with the root this makes four screens in the stack. If each one reacted to the
    // notification by itself, the alert would be repeated.
    for (int i = 0; i < 3; ++i) nav->pushViewController(std::make_shared<PlainScreen>(), false);
    sdk::test::drainMainQueue();

    // Has to exist before the notifications are posted, since it is what turns them into the
    // alert.
    ZVSessionExpiryObserver observer;
    const std::string name(ZVViewController::kFailedRefreshTokenNotification);
    // Posted from other threads, twice: one alert, on the main queue.
    std::thread a([&] { sdk::NotificationCenter::defaultCenter().post(name); });
    std::thread b([&] { sdk::NotificationCenter::defaultCenter().post(name); });
    // Both posts must be complete before the queue is drained; otherwise the second could arrive
    // after the checks and a duplicate alert would go unnoticed.
    a.join();
    b.join();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(observer.isShowingAlert());
    // The alert is presented by the navigation controller, so it does not depend on which screen
    // is on top.
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(nav->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "Tu sesión expiró");
    // A second alert would have been stacked on the first one, so nothing may be presented from
    // it.
    EXPECT_EQ(alert->presentedViewController(), nullptr);
    ASSERT_EQ(alert->actions().size(), 1u);
    // Keeps the alert from being swiped away, which leaves its single action as the way out.
    EXPECT_TRUE(alert->isModalInPresentation);

    EXPECT_TRUE(alert->tapAction("Ingresar de nuevo"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(installed.session->calls, (std::vector<std::string>{"logout"}));
    // Tapping the action also resets the observer's state, so it no longer counts an alert as
    // showing.
    EXPECT_FALSE(observer.isShowingAlert());
}

// Cell binding: an assembler configures only cells of its own class.
class GreetingCellViewModel final : public ZVViewModel {
public:
    std::string text = "Hola";
};
class GreetingCell final : public sdk::TableViewCell, public Loadable<GreetingCellViewModel> {
public:
    using sdk::TableViewCell::TableViewCell;
    void load(const std::shared_ptr<GreetingCellViewModel>& vm) override { textLabel()->setText(vm->text); }
};

// The identifier is the bare class name, without the namespaces around it. A cell of another class
// is passed over without an error, and its label keeps its empty text.
TEST(CellBinding, AnAssemblerNamesAndConfiguresItsOwnCellClassOnly) {
    auto vm = std::make_shared<GreetingCellViewModel>();
    UIAssembler<GreetingCell> assembler(vm);
    EXPECT_EQ(assembler.identifier(), "GreetingCell");
    auto cell = std::make_shared<GreetingCell>();
    assembler.configure(cell);
    EXPECT_EQ(cell->textLabel()->text(), "Hola");
    auto other = std::make_shared<sdk::TableViewCell>();
    assembler.configure(other);
    EXPECT_EQ(other->textLabel()->text(), "");
}

}  // namespace
}  // namespace Zadovov::zv_view_controller_test
namespace Zadovov::zv_view_controller_test {
namespace {

// Walks through the checks in order: the right to impersonate, then the form of the code, then the
// session's answer. The call list shows at which stage each attempt stopped.
TEST(ZVViewControllerMenu, ImpersonationChecksTheRightThenTheCodeAndReportsFailures) {
    test::ScopedTextBundle bundle;
    sdk::test::ScopedManualClock clock;
    Installed installed;
    auto screen = std::make_shared<PlainScreen>();
    auto window = test::showInWindow(screen);
    // Closes whatever alert is showing through its first action and advances the clock so that the
    // screen is free for the next one. Returns the closed alert, still readable through its shared
    // pointer, or null if none was showing.
    auto dismissAlert = [&] {
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        if (alert) alert->tapAction(alert->actions().front()->title());
        clock.advance(1);
        return alert;
    };

    installed.session->allowed = false;
    screen->impersonate("1234");
    clock.advance(1);
    auto alert = dismissAlert();
    ASSERT_NE(alert, nullptr);
    // The expected message is the key itself: this test stores no country and writes no strings.
    EXPECT_EQ(alert->message, "error_simulated_access.message");
    // The code "1234" is well formed, so the refusal comes from the missing right alone.
    EXPECT_TRUE(installed.session->calls.empty());

    installed.session->allowed = true;
    // The whole text has to be a number without a sign: "12a" is not cut down to 12, and "-4" is
    // refused although it would parse as an integer. Each is answered with an alert and never
    // reaches the session.
    for (const char* bad : {"", "12a", "-4"}) {
        SCOPED_TRACE(bad);
        screen->impersonate(bad);
        clock.advance(1);
        EXPECT_NE(dismissAlert(), nullptr);
    }
    EXPECT_TRUE(installed.session->calls.empty());

    installed.session->succeeds = false;
    screen->impersonate("1234");
    clock.advance(1);
    // The only entry so far, as the four refused attempts before it added none. The alert that
    // follows comes from the failed completion.
    EXPECT_EQ(installed.session->calls, (std::vector<std::string>{"impersonate 1234"}));
    EXPECT_NE(dismissAlert(), nullptr);

    installed.session->succeeds = true;
    screen->impersonate("77");
    clock.advance(1);
    // Success is silent: no alert is left on the screen.
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// Follows the code the whole way: typed into the prompt, passed to impersonate as text, and
// received by the session as the number 5001.
TEST(ZVViewControllerMenu, TheImpersonationPromptHandsTheTypedCodeOn) {
    test::ScopedTextBundle bundle;
    sdk::test::ScopedManualClock clock;
    Installed installed;
    auto screen = std::make_shared<PlainScreen>();
    auto window = test::showInWindow(screen);
    screen->showImpersonateAlert();
    clock.advance(1);
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    sdk::finder::type(alert->textFields()[0], "5001");
    // The action is looked up by position instead of by a fixed title, because this test stores no
    // country to settle the wording.
    alert->tapAction(alert->actions()[0]->title());
    clock.advance(1);
    EXPECT_EQ(installed.session->calls, (std::vector<std::string>{"impersonate 5001"}));
}

TEST(ZVViewControllerMenu, LogoutSheetAndWebPages) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    sdk::test::ScopedManualClock clock;
    Installed installed;
    auto screen = std::make_shared<PlainScreen>();
    auto window = test::showInWindow(screen);
    screen->showLogoutAlert();
    clock.advance(1);
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->actions().front()->style(), sdk::AlertAction::Style::destructive);
    EXPECT_EQ(sheet->actions().back()->title(), "Cancelar");
    // An action sheet shown as a popover needs an anchor. Here it is the screen's own view, held
    // weakly, and with no arrow direction allowed the popover points at nothing.
    ASSERT_NE(sheet->popoverPresentationController(), nullptr);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView.lock(), screen->view());
    EXPECT_EQ(sheet->popoverPresentationController()->permittedArrowDirections, 0u);
    sheet->tapAction("Cerrar sesión");
    clock.advance(1);
    EXPECT_EQ(installed.session->calls, (std::vector<std::string>{"logout"}));

    std::optional<std::string> handed;
    // With a handler given, the address goes to the handler and no browser is opened.
    presentSafari(std::string("https://web.example/a"), std::nullopt, screen, true,
                  [&](const std::string& url, bool) { handed = url; });
    clock.advance(1);
    EXPECT_EQ(handed, "https://web.example/a");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    presentSafari(std::string("https://web.example/b"), std::nullopt, screen, true);
    clock.advance(1);
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url(), "https://web.example/b");
    // The browser has to be closed and the clock advanced before the next call, so that the screen
    // can present the error alert.
    browser->tapDone();
    clock.advance(1);
    // Without an address there is nothing to open, so the user gets the general error message in
    // place of a browser.
    presentSafari(std::nullopt, std::nullopt, screen, true);
    clock.advance(1);
    auto error = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "Ocurrió un error");
}

}  // namespace
}  // namespace Zadovov::zv_view_controller_test
