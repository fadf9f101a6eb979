// EntryPointsTest.cpp — the public entry points pick the home by the remote flag and keep what
// the host hands in; the web page screen shows its title and address and closes.
#include <Duridi/Duridi.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Duridi/HomeCoordinator.h>
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>
#include <Duridi/WebContentContainer.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace entry_points_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {
// Builds homes through the public factory and a web page through a coordinator's gate, then checks
// the concrete types, the shared settings and what reached the local back end. The fixture owns
// the back end and one performance recorder, which the first test hands to its homes so that it
// can wait for their tasks before counting posts. The second test follows one page from gate to
// presentation, request and dismissal. Presentation and dismissal are read only after the main
// queue is drained, so the order of drains and checks matters.
class EntryPointsTest : public DuridiTest::SettingsTest {
protected:
    // The homes' user actions go to the local back end's receiver.
    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
};
}  // namespace

// The three homes stay alive together until the end, so the shared settings are checked while
// several homes exist, and the exit actions are counted only after all of them are released.
TEST_F(EntryPointsTest, TheFlagPicksTheHomeAndTheLastCallWins) {
    auto remote = std::make_shared<DuridiTest::RemoteValues>();
    auto toggles = std::make_shared<RovadaCore::ToggleSettings>(remote);
    auto analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    // Taken before the first home is made and compared after the third: making a home must not
    // start a new session.
    const auto session = DuridiSettings::shared().sessionIdentifier;

    auto standard = ::Duridi::Duridi::Factory::make(configuration(), analytics, performance, nullptr, toggles);
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeViewController>(standard));
    // The same toggles object is passed again. Changing the map behind it is enough, since the
    // flag is looked up when a home is made.
    remote->toggles["ri_zizo"] = true;
    auto branded = ::Duridi::Duridi::Factory::make(configuration(RovadaCore::Language::malaysia), analytics, performance, nullptr,
                                                 toggles);
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeZIZOViewController>(branded));
    // Toggles without a remote source give the standard home, even though the branded one was made
    // just before: the choice does not carry over from call to call.
    auto noRemote = ::Duridi::Duridi::Factory::make(configuration(), analytics, performance, nullptr,
                                                  std::make_shared<RovadaCore::ToggleSettings>(nullptr));
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeViewController>(noRemote));
    EXPECT_EQ(DuridiSettings::shared().sessionIdentifier, session);

    ::Duridi::Duridi::setupConfiguration(configuration(RovadaCore::Language::peru));
    // Only the configuration is replaced here. The language becomes Peru's, while the tracker and
    // the toggles given to the factory stay in place.
    EXPECT_EQ(DuridiSettings::shared().configuration->language, RovadaCore::Language::peru);
    EXPECT_EQ(DuridiSettings::shared().analyticsTracker, analytics);
    EXPECT_TRUE(DuridiSettings::shared().toggleSettings);
    // Releasing a home sends its exit action, so the resets come before the wait, and the wait
    // before the count: three homes, three posts.
    standard.reset();
    branded.reset();
    noRemote.reset();
    sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
    EXPECT_EQ(backend.receiverReceived().size(), 3u);  // each home's exit
}

TEST_F(EntryPointsTest, TheWebPageShowsItsTitleAndAddressAndClosesFromTheHome) {
    struct Case {
        std::optional<RovadaCore::Language> language;
        const char* close;
    };
    for (const auto& c : std::vector<Case>{{std::nullopt, "Fechar"}, {RovadaCore::Language::malaysia, "Close"},
                                           {RovadaCore::Language::mexico, "Cerrar"}}) {
        SCOPED_TRACE(c.close);
        // The settings are shared by the whole process, so each round first clears the
        // configuration. The round without a language then really runs unconfigured and expects
        // the Portuguese "Fechar".
        DuridiSettings::shared().configuration.reset();
        if (c.language) configure(configuration(*c.language));
        auto home = std::make_shared<sdk::ViewController>();
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(home);
        window->makeKeyAndVisible();
        auto coordinator = std::make_shared<HomeCoordinator>(nullptr, nullptr);
        // The local variable keeps the home alive for the round; a coordinator whose home is gone
        // shows nothing.
        coordinator->setViewController(home);
        const WebContent content{"Meu Espaço", *sdk::URL::fromString("http://127.0.0.1:9/vanity")};
        coordinator->navigate(HomeGate::open(content));
        sdk::test::drainMainQueue();
        // The page is presented inside a navigation controller, whose bar carries the title and
        // the close button; the page itself is the top controller.
        auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(home->presentedViewController());
        ASSERT_TRUE(navigation);
        auto page = std::dynamic_pointer_cast<WebContentContainerViewController>(navigation->topViewController());
        ASSERT_TRUE(page);
        page->loadViewIfNeeded();
        EXPECT_EQ(page->title(), "Meu Espaço");
        sdk::test::drainMainQueue();
        // The request is inspected while it is still pending and is then finished by complete(),
        // so the test needs no server at that address.
        auto request = page->webView->page().pendingRequest();
        ASSERT_TRUE(request);
        ASSERT_TRUE(request->url);
        EXPECT_EQ(request->url->absoluteString(), "http://127.0.0.1:9/vanity");
        EXPECT_EQ(request->timeoutInterval, 60);
        ASSERT_TRUE(page->webView->page().complete("Vanity"));
        auto close = page->navigationItem().rightBarButtonItem();
        ASSERT_TRUE(close);
        EXPECT_EQ(close->accessibilityLabel, c.close);
        // Drawn even without the icon font: an item with neither title nor picture is invisible.
        ASSERT_TRUE(close->image);
        EXPECT_FALSE(close->image->isEmpty());
        // The tap runs the button's own action; the home has nothing presented any more once the
        // queue is drained.
        ASSERT_TRUE(close->tap());
        sdk::test::drainMainQueue();
        EXPECT_EQ(home->presentedViewController(), nullptr);
    }

    // Made alone, no close button; turning it on after the view loaded changes nothing.
    auto page = WebContentContainerFactory::make(WebContent{"T", *sdk::URL::fromString("http://127.0.0.1:9/")});
    // The order is the point: the view loads while the flag is still off, so setting it afterwards
    // adds no button.
    page->loadViewIfNeeded();
    page->displayCloseButton = true;
    EXPECT_FALSE(page->navigationItem().rightBarButtonItem());
    // Both sides are built separately, so equality goes by content. The next pair differs only in
    // the path, /a against /b, which shows that the address takes part.
    EXPECT_EQ((WebContent{"T", *sdk::URL::fromString("http://127.0.0.1:9/")}),
              (WebContent{"T", *sdk::URL::fromString("http://127.0.0.1:9/")}));
    EXPECT_FALSE((WebContent{"T", *sdk::URL::fromString("http://127.0.0.1:9/a")}) ==
                 (WebContent{"T", *sdk::URL::fromString("http://127.0.0.1:9/b")}));
}

}  // namespace entry_points_test
