// AlertExtensionsTest.cpp — alerts and sheets, the login help actions, the rating schedule,
// keyboard toolbars and the browser opener.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/DateHelper.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov {
namespace {

TEST(AlertExtensions, SheetsAndErrors) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<sdk::ViewController>();
    auto window = test::showInWindow(screen);
    showAlert(*screen, "Título", std::nullopt, {});
    clock.advance(1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    showAlert(*screen, "Título", std::nullopt, {sdk::AlertAction::make("A"), sdk::AlertAction::make("B")});
    clock.advance(1);
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[2]->style(), sdk::AlertAction::Style::cancel);
    sheet->cancel();
    clock.advance(1);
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
                         [&](const std::string& c, const std::string& a) { log.push_back(c + "/" + a); },
                         [&](const std::string& u) { log.push_back("open " + u); }, [&] { log.push_back("report"); }};
    auto alert = loginHelpAlert(std::nullopt, std::nullopt, screen, hooks);
    ASSERT_EQ(alert->actions().size(), 4u);
    alert->actions()[0]->run();
    EXPECT_TRUE(log.empty());
    alert->actions()[1]->run();
    clock.advance(1);
    auto error = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, "signup_error");
    auto full = loginHelpAlert("https://sso.example/forgot", "https://sso.example/signup", screen, hooks);
    full->actions()[0]->run();
    full->actions()[1]->run();
    full->actions()[2]->run();
    EXPECT_EQ(log, (std::vector<std::string>{"screen forgotMyPassword", "User/Forgot password", "open https://sso.example/forgot",
                                             "screen signup", "open https://sso.example/signup", "report"}));
}

TEST(RatingPrompt, FirstTimeThenEveryFourMonths) {
    auto& defaults = sdk::UserDefaults::standard();
    std::vector<int> shown;
    auto present = [&](int stage) { shown.push_back(stage); };
    const auto now = toDateGMT("2024-07-10T12:00:00Z").value();
    presentRatingIfDue(defaults, now, false, present);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(defaults.object(kLastUserRatingKey).has_value());
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown.size(), 1u);
    presentRatingIfDue(defaults, now.addingTimeInterval(3600), true, present);
    EXPECT_EQ(shown.size(), 1u);
    const auto fourMonthsBefore = toDateGMT("2024-03-10T12:00:00Z").value();
    defaults.set(sdk::PropertyValue(static_cast<long long>(fourMonthsBefore.timeIntervalSince1970 + 1)), kLastUserRatingKey);
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown.size(), 1u);
    defaults.set(sdk::PropertyValue(static_cast<long long>(fourMonthsBefore.timeIntervalSince1970)), kLastUserRatingKey);
    presentRatingIfDue(defaults, now, true, present);
    EXPECT_EQ(shown, (std::vector<int>{0, 0}));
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
    openURL(std::nullopt);
    clock.advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    openURL(std::string("https://web.example/help"));
    clock.advance(1);
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(root->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url(), "https://web.example/help");
}

}  // namespace
}  // namespace Zadovov
