// ZVHomeCardsScreenTest.cpp — the home's cards: the card kit configured with the secure store's
// access token fetches them from the local back end and draws them on the home, the home hears
// the reload and a tap through the kit's callbacks.
#include <algorithm>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "LocalBackend.h"
#include "features/home/ZVHomeViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_home_cards_screen_test {
namespace {

using sdk::finder::findByIdentifier;

// Runs the home's cards against a back end started for each test, whose address the kit gets
// through an environment variable. A test puts an access token in the secure store, home() reads
// it into the card settings, and loading the view and pumping the main queue brings the cards to
// the handler, where the list, the tracked actions and the events are read. The token must
// therefore be saved before home() is called, and callbacks must be in place before the queue is
// pumped. The variable and the stores outlive a test, so they are reset around each one.
class ZVHomeCardsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure here makes gtest skip the test body, while TearDown still runs, so the
        // cleanup there must work without a started server.
        ASSERT_TRUE(server->start(error)) << error;
        ::setenv("ZV_INFO_CARDS_URL", (server->baseURL() + "/cards-service/cards").c_str(), 1);
        // Each test begins signed out, whatever an earlier one left in the store; those that need
        // cards save their own token.
        ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::accessToken);
    }
    void TearDown() override {
        ::unsetenv("ZV_INFO_CARDS_URL");
        ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::accessToken);
        // The same name in the standard preferences is a separate entry from the secure store's
        // key, so it is removed by its own call.
        sdk::UserDefaults::standard().removeObject("accessToken");
    }
    // A home whose card kit is configured for consultant 1234 as the stores hold her now.
    std::shared_ptr<ZVHomeViewController> home(std::optional<int64_t> userCode = 1234) {
        auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
        // The token is taken at this call. Saving one after home() has returned would not reach
        // these settings.
        screen->attachCards(ZVHomeCardSettings::read(userCode, false));
        return screen;
    }
    // gtest builds a new fixture per test, so each test has its own server, which lives until the
    // fixture is destroyed after TearDown.
    std::unique_ptr<LocalBackend::Server> server;
};

TEST_F(ZVHomeCardsScreenTest, TheKitShowsTheConsultantsCardsAndATapReachesTheHome) {
    ASSERT_TRUE(ZVPersistencyCoordinator::save(sdk::PropertyValue("secure-token"), ZVPersistencyKey::accessToken));
    auto screen = home();
    auto root = screen->view();
    std::vector<std::string> actions;
    // Set after the view has loaded but before the queue is pumped. The cards arrive during the
    // pumping, so no view action is missed.
    screen->cardsHandler()->trackCardEvent = [&](std::string_view action, const std::string&, const sdk::cards::Card& c) {
        actions.push_back(std::string(action) + ":" + c.itemId.value_or(""));
    };
    // Waits for the second card, because the checks below need both cards on the home.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return findByIdentifier(root, "card.card-1002") != nullptr; }))
        << sdk::describe(root);
    EXPECT_EQ(screen->cardsTable()->manager()->accessToken, "secure-token");
    // The integer user code 1234 reaches the kit as text, and a single entry means that it was
    // loaded once.
    EXPECT_EQ(screen->cardsTable()->loadedUserCodes, std::vector<std::string>{"1234"});
    const auto& cards = screen->cardsHandler()->cardList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].name, "Nuevo ciclo");
    EXPECT_EQ(cards[1].contents[1].type, "VIDEO");
    EXPECT_EQ(actions, (std::vector<std::string>{"view:card-1001", "view:card-1002"}));
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "card.card-1001")));
    // The list still holds the two views from before the tap, so only the clicks are counted.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "click:card-1001"), 1);
}

TEST_F(ZVHomeCardsScreenTest, TheApplicationsCardTrackerGetsEveryCardsView) {
    ASSERT_TRUE(ZVPersistencyCoordinator::save(sdk::PropertyValue("secure-token"), ZVPersistencyKey::accessToken));
    auto screen = home();
    std::vector<std::string> views;
    // This tracker goes through the home instead of the handler's own field, and it records the
    // label too: action "view", label "Aplicativo" and item "card-1001" join as
    // "view:Aplicativo:card-1001".
    screen->setCardEventTracker([&](std::string_view action, const std::string& label, const sdk::cards::Card& c) {
        views.push_back(std::string(action) + ":" + label + ":" + c.itemId.value_or(""));
    });
    auto root = screen->view();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return views.size() == 2; })) << sdk::describe(root);
    EXPECT_EQ(views, (std::vector<std::string>{"view:Aplicativo:card-1001", "view:Aplicativo:card-1002"}));
}

TEST_F(ZVHomeCardsScreenTest, WithoutTheSecureStoresTokenOrAUserTheHomeHasNoCards) {
    auto signedOut = home();  // no access token: the kit asks nothing
    auto root = signedOut->view();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(signedOut->cardsHandler()->cardList().empty());
    EXPECT_FALSE(findByIdentifier(root, "card.card-1001"));

    // With the token now stored, only the absent user can explain the second home's empty list.
    ASSERT_TRUE(ZVPersistencyCoordinator::save(sdk::PropertyValue("secure-token"), ZVPersistencyKey::accessToken));
    auto nobody = home(std::nullopt);  // no stored user: nothing is loaded
    nobody->view();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(nobody->cardsTable()->loadedUserCodes.empty());
    EXPECT_TRUE(nobody->cardsHandler()->cardList().empty());
}

// The kit's reload, an option completed on a card and a card's link reach the home's own
// channels: the named events with the card's position as an integer, the hit of the option, and
// the link in the in-app browser over the application's root screen when the kit hands none.
TEST_F(ZVHomeCardsScreenTest, TheCardsEventsGoWhereTheHomesGoAndALinkOpensOverTheRoot) {
    ASSERT_TRUE(ZVPersistencyCoordinator::save(sdk::PropertyValue("secure-token"), ZVPersistencyKey::accessToken));
    auto screen = home();
    std::vector<std::string> named;
    std::vector<std::string> hits;
    screen->logEvent = [&](Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& p) {
        const auto index = p.find("index");
        // The pointer form of any_cast gives null for another type instead of throwing. A position
        // sent as text would leave the bare name "view_item_list", and the comparison with
        // "view_item_list 0" would fail.
        const auto* position = index != p.end() ? std::any_cast<int>(&index->second) : nullptr;
        named.push_back(std::string(Metrivo::metrivoEventsConstants::event(event)) + (position ? " " + std::to_string(*position) : ""));
    };
    screen->sendEvent = [&](const std::string& c, const std::string& a, const std::string& l) { hits.push_back(c + "|" + a + "|" + l); };
    screen->isImpersonated = [] { return true; };
    auto root = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    // The home itself stays outside this window, so the browser can only be found over the
    // window's root controller.
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    screen->view();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return named.size() == 2; })) << sdk::describe(screen->view());
    EXPECT_EQ(named, (std::vector<std::string>{"view_item_list 0", "view_item_list 1"}));
    const auto card = screen->cardsHandler()->cardList().at(1);
    screen->cardsTable()->completeOption("share", "Compartir", card);
    // The third part is the label, which is empty for a completed option. The card is second in
    // the list, hence position 1 in the event that follows.
    EXPECT_EQ(hits, std::vector<std::string>{"share|Compartir|"});
    EXPECT_EQ(named.back(), "select_content 1");
    screen->cardsTable()->touchLink("https://zodod.example/promo", nullptr, card);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return root->presentedViewController() != nullptr; }));
    EXPECT_EQ(root->presentedViewController()->view()->accessibilityIdentifier, "home.webPage");
}

TEST_F(ZVHomeCardsScreenTest, AHomeWithoutCardSettingsHasNoCardTable) {
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    screen->view();
    EXPECT_FALSE(screen->cardsTable());
}

}  // namespace
}  // namespace Zadovov::zv_home_cards_screen_test
