// ZVShareableBugReportsTest.cpp — what the shareable detail screen tells the bug reporter: the
// signed-in consultant with her country, account, profile and signed-in mark, the invocation by
// shake unless switched off in the settings, the screen's user event, and nothing but a
// switched-off invocation while the reporter's feature is off.
#include <gtest/gtest.h>

#include <map>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "platform/shell/ZVCountryType.h"

namespace Zadovov::zv_shareable_bug_reports_test {
namespace {

using Reporter = sdk::analytics::BugReporter;

// A configuration source with one switch: it answers "enable_bugReporter" with the text "true" or
// "false" and other keys with an empty string. Defaults and fetch intervals are ignored, so the
// answer depends on the constructor's flag alone.
class Switches final : public VizCommon::VizConfigProviderType {
public:
    explicit Switches(bool on) : on_(on) {}
    std::string stringValue(const std::string& key) override { return key == "enable_bugReporter" ? (on_ ? "true" : "false") : ""; }
    std::string dataValue(const std::string& key) override { return stringValue(key); }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void setMinimumFetchInterval(std::optional<double>) override {}
    // Completes before it returns, so no test has to wait for a configuration to arrive. An empty
    // completion is skipped.
    void fetch(VizCommon::VizConfigCompletion completion) override {
        if (completion) completion(std::nullopt);
    }

private:
    bool on_;
};

struct Fixture {
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<ZVShareableDetailViewController> screen;
    // Puts the reporter, the configuration, the user and the settings in place first and shows the
    // screen last, because the tests read what the screen told the reporter while it appeared. An
    // absent user means nobody is signed in.
    explicit Fixture(bool reporterOn, std::optional<ZVUser> user, bool shakeOff) {
        Reporter::shared().resetForTesting();
        // As the launch leaves it: invoked by the floating button.
        Reporter::shared().setInvocationEvents(Reporter::invocationEventFloatingButton);
        auto wrapper = VizCommon::VizConfigWrapper::make();
        // The provider goes in before the wrapper is shared, so no reader meets a shared wrapper
        // without its switch.
        wrapper->setProvider(std::make_shared<Switches>(reporterOn));
        VizCommon::VizConfigWrapper::setShared(std::move(wrapper));
        ZVContentEnvironment::shared().reset();
        ZVContentEnvironment::shared().signedInUser = [user] { return user; };
        // Answers downloads with nothing, later on the main queue and not inside the call, so no
        // network is touched.
        ZVContentEnvironment::shared().downloadFile = [](const std::string&, std::function<void(std::optional<sdk::Data>)> done) {
            sdk::DispatchQueue::main().async([done] { done(std::nullopt); });
        };
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("CHILE")), "country");
        sdk::UserDefaults::standard().set(sdk::PropertyValue(shakeOff), "shake");
        // A planted field that shows whether the screen cleared the report: it is gone in the test
        // with the reporter on and still there in the one with it off.
        Reporter::shared().addExtraReportField("Pedido", true);
        auto shareable = std::make_shared<ZVShareable>();
        shareable->id = "s1";
        shareable->title = "Promo";
        screen = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(shareable));
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
    }
    // The window and the screen go first and the queue is drained, so work they left behind still
    // meets this fixture's settings. Then the shared objects are put back for the next test.
    ~Fixture() {
        window.reset();
        screen.reset();
        sdk::test::drainMainQueue();
        Reporter::shared().resetForTesting();
        VizCommon::VizConfigWrapper::setShared(VizCommon::VizConfigWrapper::make());
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
        sdk::UserDefaults::standard().removeObject("shake");
    }
};

// Four values that can be told apart in the report: the mail identifies the user, while the number
// and the role name become the "Account" and "Profile" attributes.
ZVUser consultant() {
    ZVUser user(3003);
    user.name = "Ana Torres";
    user.mainEmail = "ana@example.com";
    user.roleName = "Consultora";
    return user;
}

TEST(ZVShareableDetailViewController, IdentifiesTheSignedInConsultantToTheBugReporter) {
    Fixture f(true, consultant(), false);
    auto& reporter = Reporter::shared();
    EXPECT_EQ(reporter.identifiedUser(), "ana@example.com");
    EXPECT_EQ(reporter.identifiedName(), "Ana Torres");
    // The whole map is compared, so an additional attribute would fail the test as well.
    const std::map<std::string, std::string> attributes{
        {"Country", countryType::title(ZVCountryType::chile)}, {"Account", "3003"}, {"Profile", "Consultora"}, {"Loggedin", "Si"}};
    EXPECT_EQ(reporter.userAttributes(), attributes);
    EXPECT_TRUE(reporter.extraReportFields().empty());
    // The floating button set by the fixture has been replaced by the shake, not joined by it.
    EXPECT_EQ(reporter.settings().invocationEvents, Reporter::invocationEventShake);
    EXPECT_EQ(reporter.userEvents(), std::vector<std::string>{"screen_view_shareable"});
}

TEST(ZVShareableDetailViewController, WithoutAUserOrWithShakeSwitchedOffTheReporterSaysSo) {
    Fixture f(true, std::nullopt, true);
    auto& reporter = Reporter::shared();
    // With nobody signed in the reporter is still given an identity, an empty one. That differs
    // from the absent value expected when the feature is off.
    EXPECT_EQ(reporter.identifiedUser(), "");
    EXPECT_EQ(reporter.identifiedName(), std::nullopt);
    EXPECT_EQ(reporter.userAttributes().at("Account"), "0");
    EXPECT_EQ(reporter.userAttributes().at("Profile"), "No se encontró el perfil");
    EXPECT_EQ(reporter.settings().invocationEvents, Reporter::invocationEventNone);
}

TEST(ZVShareableDetailViewController, WithTheReporterSwitchedOffOnlyItsInvocationGoes) {
    Fixture f(false, consultant(), false);
    auto& reporter = Reporter::shared();
    // The consultant has not switched the shake off here, so the missing invocation comes from the
    // feature switch.
    EXPECT_EQ(reporter.settings().invocationEvents, Reporter::invocationEventNone);
    EXPECT_EQ(reporter.identifiedUser(), std::nullopt);
    EXPECT_TRUE(reporter.userAttributes().empty());
    // The planted "Pedido" field survives: the screen left the report's contents alone.
    EXPECT_EQ(reporter.extraReportFields().size(), 1u);
    EXPECT_TRUE(reporter.userEvents().empty());
}

}  // namespace
}  // namespace Zadovov::zv_shareable_bug_reports_test
