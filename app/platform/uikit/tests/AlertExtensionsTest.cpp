// AlertExtensionsTest.cpp — alerts and sheets, the login help actions, the rating schedule,
// keyboard toolbars and the browser opener.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/DateHelper.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov::alert_extensions_test {
namespace {

// Drives the alert, rating, toolbar and browser helpers and reads their effect back from the
// controllers. Presentation runs on the manual clock, so a test advances it by a second before it
// looks at presentedViewController(). Hooks and callbacks write into local vectors or counters,
// which lets a test compare a whole sequence at once. Tests that expect fixed Spanish texts first
// install the text bundle and store a country.
TEST(AlertExtensions, SheetsAndErrors) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<sdk::ViewController>();
    auto window = test::showInWindow(screen);
    // Without actions there is nothing to choose from, so no sheet may appear, not even one with
    // only a cancel button.
    showAlert(*screen, "Título", std::nullopt, {});
    clock.advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    showAlert(*screen, "Título", std::nullopt, {sdk::AlertAction::make("A"), sdk::AlertAction::make("B")});
    clock.advance(1);
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // Two actions go in and three come out: the helper adds the cancel action itself, after those
    // of the caller.
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[2]->style(), sdk::AlertAction::Style::cancel);
    // Shown as a pop-over, the sheet points at the middle of the screen's view, without an arrow.
    ASSERT_NE(sheet->popoverPresentationController(), nullptr);
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView.lock(), screen->view());
    const auto bounds = screen->view()->bounds();
    // The anchor is a rectangle of no size at the middle of the view's bounds, in the coordinates
    // of sourceView.
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect, (sdk::Rect{bounds.midX(), bounds.midY(), 0, 0}));
    EXPECT_EQ(sheet->popoverPresentationController()->permittedArrowDirections, 0u);
    // The sheet has to be gone before the next step, so that the controller read there can only be
    // the error alert.
    sheet->cancel();
    clock.advance(1);
    // With no message given, the alert falls back to the general error text.
    showError(*screen, std::nullopt);
    clock.advance(1);
    auto error = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "Ocurrió un error");
}

TEST(LoginHelpAlert, MissingLinksAndTheirActions) {
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<sdk::ViewController>();
    auto window = test::showInWindow(screen);
    std::vector<std::string> log;
    LoginHelpHooks hooks{[&](const std::string& t) { log.push_back("screen " + t); },
                         [&](const std::string& c, const std::string& a, const std::string& l) { log.push_back(c + "/" + a + "/" + l); },
                         [&](const std::string& u) { log.push_back("open " + u); }, [&] { log.push_back("report"); }};
    // The alert keeps its four actions even when both links are missing; what changes is what the
    // first two do when run.
    auto alert = loginHelpAlert(std::nullopt, std::nullopt, screen, hooks);
    ASSERT_EQ(alert->actions().size(), 4u);
    // Without a link for the forgotten password, this action calls none of the hooks.
    alert->actions()[0]->run();
    EXPECT_TRUE(log.empty());
    // Without a signup link, the action presents an error alert on the screen instead of opening
    // anything.
    alert->actions()[1]->run();
    clock.advance(1);
    auto error = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, localized("signup_error"));
    EXPECT_NE(error->message, "signup_error");  // the bundle's text, not its key
    auto full = loginHelpAlert("https://sso.example/forgot", "https://sso.example/signup", screen, hooks);
    full->actions()[0]->run();
    full->actions()[1]->run();
    full->actions()[2]->run();
    // The log is not cleared after the alert without links, so this equality also proves that its
    // two actions logged nothing. With links, the first action logs a screen, an event and the
    // opened address, the second only a screen and the address, and the third the report.
    EXPECT_EQ(log, (std::vector<std::string>{"screen forgotMyPassword", "User/Forgot password/", "open https://sso.example/forgot",
                                             "screen signup", "open https://sso.example/signup", "report"}));
}

TEST(RatingPrompt, FirstTimeThenEveryFourMonths) {
    // These are the shared standard defaults, so the test needs kLastUserRatingKey to be unset
    // when it starts; the first two steps depend on that.
    auto& defaults = sdk::UserDefaults::standard();
    std::vector<int> shown;
    auto present = [&](int stage) { shown.push_back(stage); };
    const auto now = toDateGMT("2024-07-10T12:00:00Z").value();
    // With false as third argument the call neither prompts nor stores a time, so the first real
    // prompt is not put off.
    presentRatingIfDue(defaults, now, false, present);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(defaults.object(kLastUserRatingKey).has_value());
    // No time is stored yet, so the prompt is due at once. The call also stores now, which is why
    // the next one, an hour later, stays silent.
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown.size(), 1u);
    presentRatingIfDue(defaults, now.addingTimeInterval(3600), true, present);
    EXPECT_EQ(shown.size(), 1u);
    const auto fourMonthsBefore = toDateGMT("2024-03-10T12:00:00Z").value();
    // The stored time becomes 2024-03-10 12:00:01, one second short of four months before now, so
    // the prompt is not due yet.
    defaults.set(sdk::PropertyValue(static_cast<long long>(fourMonthsBefore.timeIntervalSince1970 + 1)), kLastUserRatingKey);
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown.size(), 1u);
    // Exactly four months before now counts as due: the limit itself is included.
    defaults.set(sdk::PropertyValue(static_cast<long long>(fourMonthsBefore.timeIntervalSince1970)), kLastUserRatingKey);
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown, (std::vector<int>{0, 0}));
    // Showing the prompt replaces the stored time with now, in whole seconds, so the next four
    // months count from here.
    EXPECT_EQ(defaults.integer(kLastUserRatingKey), static_cast<long long>(now.timeIntervalSince1970));
}

class SearchDelegate final : public sdk::SearchBarDelegate {
public:
    int searches = 0;
    void searchButtonClicked(sdk::SearchBar&) override { ++searches; }
};

TEST(KeyboardToolbars, DoneAsksTheDelegateAndTheBackTitleIsLocalised) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto search = std::make_shared<sdk::SearchBar>();
    auto bar = addDoneToolbar(search, "Listo");
    EXPECT_EQ(search->searchTextField()->inputAccessoryView, bar);
    EXPECT_TRUE(bar->tapItem("Listo"));  // no delegate: nothing
    auto delegate = std::make_shared<SearchDelegate>();
    search->delegate = delegate;
    // The delegate was set after the toolbar was built, so the button has to look it up when
    // tapped and not when addDoneToolbar ran.
    bar->tapItem("Listo");
    EXPECT_EQ(delegate->searches, 1);
    sdk::ViewController screen;
    setBackButtonTitle(screen);
    ASSERT_NE(screen.navigationItem().backBarButtonItem, nullptr);
    EXPECT_EQ(screen.navigationItem().backBarButtonItem->title, "Volver");
}

TEST(OpenURL, FromTheGivenScreenElseTheKeyWindowsRoot) {
    sdk::test::ScopedManualClock clock;
    auto root = std::make_shared<sdk::ViewController>();
    auto window = test::showInWindow(root);
    // A missing address is ignored: no browser and no error alert.
    openURL(std::nullopt);
    clock.advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // No screen is passed, so the browser has to land on the root controller of the window shown
    // above.
    openURL(std::string("https://web.example/help"));
    clock.advance(1);
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(root->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url(), "https://web.example/help");
}

TEST(AnchorPopover, OnlySheetsHaveAPopoverToAnchor) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{10, 20, 200, 100});
    auto alert = sdk::AlertController::make("t", "m");
    // An alert made without a style has no pop-over controller, and anchorPopover must leave it
    // alone.
    anchorPopover(*alert, view);
    EXPECT_EQ(alert->popoverPresentationController(), nullptr);
    auto sheet = sdk::AlertController::make("t", "m", sdk::AlertController::Style::actionSheet);
    anchorPopover(*sheet, view);
    // The view measures 200 by 100, so its middle is (100, 50) in its own coordinates. The view's
    // origin of (10, 20) must not be added.
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect, (sdk::Rect{100, 50, 0, 0}));
}

TEST(SafariOpenHelper, KeepsOneBrowserAndShowsTheErrorForAddressesItCannotOpen) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<sdk::ViewController>();
    auto window = test::showInWindow(screen);
    auto service = std::make_shared<int>(7);
    // The helper takes over the only strong reference through the move below, so this weak one can
    // tell when the helper lets go of it.
    std::weak_ptr<int> weakService = service;
    auto helper = std::make_unique<SafariOpenHelper>(std::move(service));

    struct Case {
        std::optional<std::string> url;
        std::optional<std::string> error;
        std::string expectedMessage;
    };
    // A given error text wins over the general one, whether the address is missing or cannot be
    // opened. The last two rows are an address with a scheme other than the web's and a text that
    // is no address at all.
    for (const auto& c : std::vector<Case>{{std::nullopt, std::nullopt, "Ocurrió un error"},
                                           {std::nullopt, "Sin acceso", "Sin acceso"},
                                           {std::string("whatsapp://send?text=hola"), std::nullopt, "Ocurrió un error"},
                                           {std::string("no es una dirección"), "x", "x"}}) {
        helper->open(c.url, c.error, screen);
        clock.advance(1);
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        ASSERT_NE(alert, nullptr) << c.expectedMessage;
        EXPECT_EQ(alert->message, c.expectedMessage);
        // Each alert is dismissed before the next round; otherwise the next lookup could find the
        // old one.
        alert->tapAction("Aceptar");
        clock.advance(1);
    }
    // None of the failed attempts may leave a browser behind.
    EXPECT_EQ(helper->safariView, nullptr);

    helper->open(std::string("https://portal.example.test/a"), std::nullopt, screen);
    clock.advance(1);
    auto first = helper->safariView;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen->presentedViewController(), first);
    // Done takes the browser off the screen, while the helper goes on holding it in safariView.
    first->tapDone();
    clock.advance(1);
    helper->open(std::string("https://portal.example.test/b"), std::nullopt, screen);
    clock.advance(1);
    EXPECT_EQ(screen->presentedViewController(), first);  // the kept browser shows again
    EXPECT_EQ(first->url(), "https://portal.example.test/a");
    // Destroying the helper must release the service, even after a browser has been shown and
    // kept.
    helper.reset();
    EXPECT_TRUE(weakService.expired());
}

}  // namespace
}  // namespace Zadovov::alert_extensions_test
