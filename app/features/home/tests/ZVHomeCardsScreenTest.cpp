// ZVHomeCardsScreenTest.cpp — the home's cards: fetched from the local back end with the secure
// store's access token, delivered through the card kit and shown on the home, a tap reaching the
// kit's callback.
#include <algorithm>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "LocalBackend.h"
#include "features/home/ZVHomeViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {
namespace {

using sdk::finder::findByIdentifier;

class ZVHomeCardsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        url = server->baseURL() + "/cards-service/cards";
        ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::accessToken);
    }
    void TearDown() override {
        ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::accessToken);
        sdk::UserDefaults::standard().removeObject("accessToken");
    }
    std::optional<sdk::cards::CardsResponse> load(ZVHTTPHomeCardsSource& source) {
        bool done = false;
        std::optional<sdk::cards::CardsResponse> out;
        source.loadCards([&](std::optional<sdk::cards::CardsResponse> r) {
            out = std::move(r);
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
        return out;
    }
    std::unique_ptr<LocalBackend::Server> server;
    std::string url;
};

TEST_F(ZVHomeCardsScreenTest, TheCardsComeWithTheSecureStoresTokenOnly) {
    ZVHTTPHomeCardsSource source(1234, url);
    EXPECT_FALSE(load(source));  // no access token: no request
    ASSERT_TRUE(ZVPersistencyCoordinator::save(sdk::PropertyValue("secure-token"), ZVPersistencyKey::accessToken));
    EXPECT_EQ(source.settings().accessToken, "secure-token");
    const auto cards = load(source);
    ASSERT_TRUE(cards && cards->cards);
    ASSERT_EQ(cards->cards->size(), 2u);
    EXPECT_EQ((*cards->cards)[0].name, "Nuevo ciclo");
    EXPECT_EQ((*cards->cards)[1].contents[1].type, "VIDEO");

    ZVHTTPHomeCardsSource nobody(std::nullopt, url);
    EXPECT_FALSE(load(nobody));
    ZVHTTPHomeCardsSource missing(1234, server->baseURL() + "/nowhere");
    EXPECT_FALSE(load(missing));  // an HTTP error gives no cards, not a crash
}

TEST_F(ZVHomeCardsScreenTest, AnswersThatAreNoCardListGiveNothingOrNoCards) {
    EXPECT_FALSE(cardsResponseFromJSONText("not json"));
    EXPECT_FALSE(cardsResponseFromJSONText("[1]"));
    auto empty = cardsResponseFromJSONText(R"({"cards": "x"})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->cards);
    auto odd = cardsResponseFromJSONText(R"({"cards": [3, {"name": 4, "itemId": "a", "contents": [1, {"type": "IMAGE"}]}]})");
    ASSERT_TRUE(odd && odd->cards && odd->cards->size() == 1);
    EXPECT_FALSE((*odd->cards)[0].name);
    EXPECT_EQ((*odd->cards)[0].contents.size(), 1u);
}

struct FakeCards final : ZVHomeCardsSource {
    std::optional<sdk::cards::CardsResponse> response;
    ZVHomeCardSettings settings() override {
        ZVHomeCardSettings s;
        s.userCode = 77;
        s.apiKey = "key-from-settings";
        return s;
    }
    void loadCards(std::function<void(std::optional<sdk::cards::CardsResponse>)> completion) override {
        sdk::DispatchQueue::main().async([completion, r = response] { completion(r); });
    }
};

TEST_F(ZVHomeCardsScreenTest, TheHomeShowsTheDeliveredCardsAndATapReachesTheKit) {
    auto source = std::make_shared<FakeCards>();
    sdk::cards::Card card;
    card.name = "Nuevo ciclo";
    card.itemId = "c1";
    source->response = sdk::cards::CardsResponse{std::vector<sdk::cards::Card>{card}};
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    screen->attachCards(source);
    std::vector<std::string> actions;
    auto root = screen->view();
    screen->cardsHandler()->trackCardEvent = [&](std::string_view action, const std::string&, const sdk::cards::Card& c) {
        actions.push_back(std::string(action) + ":" + c.itemId.value_or(""));
    };
    sdk::test::drainMainQueue();
    ASSERT_TRUE(findByIdentifier(root, "home.card.c1")) << sdk::describe(root);
    EXPECT_EQ(screen->cardsTable()->loadedUserCodes, std::vector<std::string>{"77"});
    EXPECT_EQ(screen->cardsTable()->manager()->apiKey, "key-from-settings");
    EXPECT_EQ(screen->cardsHandler()->cardList().size(), 1u);
    ASSERT_TRUE(sdk::finder::tap(findByIdentifier(root, "home.card.c1")));
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "click:c1"), 1);
}

TEST_F(ZVHomeCardsScreenTest, NoCardsLeaveTheHomeWithoutCards) {
    auto source = std::make_shared<FakeCards>();
    auto screen = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    screen->attachCards(source);
    auto root = screen->view();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(findByIdentifier(root, "home.card.c1"));
    EXPECT_TRUE(screen->cardsHandler()->cardList().empty());
}

}  // namespace
}  // namespace Zadovov
