// CardKitTest.cpp — the card table fetching a consultant's cards from the card service, drawing
// them and telling its delegates; reading the service's answers.
#include <sdk/cards/CardKit.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Window.h>

namespace card_kit_test {

using namespace sdk::cards;

namespace {

// The two cards differ on purpose: the first has an itemId and a picture, the second has neither
// an itemId nor contents. Their cells are therefore looked up in two ways, as "card.c1" by id and
// as "card.1" by zero-based position.
constexpr const char* kCards = R"({"cards":[
  {"name":"Nuevo ciclo","itemId":"c1","contents":[{"type":"TEXT"},{"type":"IMAGE","url":"https://i/1.png"}]},
  {"name":"Meta","treatmentCode":"T2"}]})";

// Keeps every call in order, and keeps a missing response or card as an empty optional. A failed
// load thus still adds an entry, which is what load() waits for and what the failure test counts.
struct RecordingDelegate final : CardTableDelegate {
    std::vector<std::optional<CardsResponse>> reloads;
    std::vector<std::optional<Card>> clicks;
    void onItensReloaded(const std::optional<CardsResponse>& response) override { reloads.push_back(response); }
    void onCardClicked(const std::optional<Card>& card, bool) override { clicks.push_back(card); }
    void onOptionItemCompleted(const std::string&, const std::string&, const std::optional<Card>&, bool) override {}
    void onTouchLinkText(const std::string&, sdk::ViewController*, const std::optional<Card>&) override {}
};

class CardKit : public ::testing::Test {
protected:
    // The server is a fixture member, so it already exists here and can give its address. The
    // variables are set before any test body calls load().
    void SetUp() override {
        ::setenv("ZV_INFO_CARDS_URL", server.url("/cards").c_str(), 1);
        // The cards' pictures name made-up hosts: no request leaves the machine.
        ::setenv("ZV_NET_LOOPBACK_ONLY", "1", 1);
        table = std::make_shared<JXTableViewController>();
        manager = std::make_shared<JXTableViewManager>();
        manager->setAccessToken(std::string("access-1"));
        table->setManager(manager);
        // One recorder takes both roles, items delegate and actions delegate, so reloads and taps
        // end up in the same object.
        table->setDelegates(delegate, delegate);
    }
    // Environment variables belong to the whole process, so they are removed here to keep them
    // from reaching tests that run later in it.
    void TearDown() override {
        ::unsetenv("ZV_INFO_CARDS_URL");
        ::unsetenv("ZV_NET_LOOPBACK_ONLY");
    }
    // Loads and waits for the items delegate to hear the answer.
    void load(const std::string& code) {
        // The count is taken before the call and compared with ">", so load() can be used several
        // times in one test: a third load starts at 2 and waits for 3.
        const auto before = delegate->reloads.size();
        // Both callbacks hand their text back unchanged, so no text conversion affects what the
        // tests compare.
        table->load(code, [](const std::string& s) { return s; }, [](const std::string& s) { return s; });
        // A failed ASSERT in this helper returns from load() only. The calling test runs on, so
        // its own size checks must come before it indexes into reloads.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return delegate->reloads.size() > before; }));
    }
    sdk::test::LocalServer server;
    std::shared_ptr<JXTableViewController> table;
    std::shared_ptr<JXTableViewManager> manager;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(CardKit, TheTableFetchesTheConsultantsCardsWithTheTokenAndDrawsOneCellACard) {
    server.route("GET", "/cards", sdk::test::CannedResponse::json(kCards));
    load("1234");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].queryValue("userCode"), "1234");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer access-1");
    ASSERT_EQ(delegate->reloads.size(), 1u);
    // Both optionals are checked with ASSERT because the next lines dereference them.
    ASSERT_TRUE(delegate->reloads[0] && delegate->reloads[0]->cards);
    EXPECT_EQ(delegate->reloads[0]->cards->size(), 2u);
    EXPECT_EQ(table->cards(), *delegate->reloads[0]->cards);
    EXPECT_EQ(table->loadedUserCodes, std::vector<std::string>{"1234"});

    // One cell a card: by item id, else by position; a tap reaches the actions delegate.
    auto first = sdk::finder::findByIdentifier(table, "card.c1");
    ASSERT_TRUE(first) << sdk::describe(table);
    // The second card has no itemId, so its index 1 names the cell.
    ASSERT_TRUE(sdk::finder::findByIdentifier(table, "card.1"));
    ASSERT_TRUE(sdk::finder::tap(first));
    ASSERT_EQ(delegate->clicks.size(), 1u);
    EXPECT_EQ((*delegate->clicks[0]).itemId, "c1");
}

// The service is told the country the kit is set up with, in which it answers the cards; a kit
// set up with none sends no country.
TEST_F(CardKit, TheTableSendsTheCountryItIsSetUpWith) {
    server.route("GET", "/cards", sdk::test::CannedResponse::json(kCards));
    load("1234");
    // The same manager is changed between loads, so the country has to be read for each request
    // and not once at set-up.
    manager->setCountry(std::string("MY"));
    load("1234");
    // An empty string counts as no country: the header must be absent, not present with an empty
    // value.
    manager->setCountry(std::string());
    load("1234");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].hasHeader("country"));
    EXPECT_EQ(requests[1].header("country"), "MY");
    EXPECT_FALSE(requests[2].hasHeader("country"));
}

// A video card plays its movie in the kit's own player over the window's topmost screen, from
// which its button closes it; a card without a movie opens no player.
TEST_F(CardKit, AVideoCardsTapPlaysItsMovieOverTheTopmostScreen) {
    // The movie is neither the first nor the last entry of its card's contents, so it has to be
    // found by its type and not by its place.
    server.route("GET", "/cards", sdk::test::CannedResponse::json(R"({"cards":[
      {"name":"Tu meta de la semana","itemId":"v1","contents":[{"type":"TEXT"},{"type":"VIDEO","url":"https://i/meta.mp4"},
                                                               {"type":"IMAGE","url":"https://i/meta.png"}]},
      {"name":"Nuevo ciclo","itemId":"c1","contents":[{"type":"TEXT"},{"type":"IMAGE","url":"https://i/1.png"}]}]})"));
    auto window = std::make_shared<sdk::Window>();
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // The table must sit in the visible window's tree, since the player is expected on the screen
    // that is topmost there, which is root.
    root->view()->addSubview(table);
    load("1234");

    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(table, "card.c1")));
    // Queued work is run before looking, otherwise a player presented a moment later would escape
    // the check that none opened.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(root->presentedViewController());

    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(table, "card.v1")));
    sdk::test::drainMainQueue();
    // The cast gives null both when nothing is presented and when some other screen is, so the one
    // ASSERT covers both cases.
    auto player = std::dynamic_pointer_cast<CardVideoViewController>(root->presentedViewController());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->videoURL(), "https://i/meta.mp4");
    EXPECT_EQ(player->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_TRUE(sdk::finder::findByText(player->view(), "Tu meta de la semana"));
    // A tap that plays a movie is still reported to the actions delegate. Index 0 is the earlier
    // tap on c1, index 1 the one on v1.
    ASSERT_EQ(delegate->clicks.size(), 2u);
    EXPECT_EQ((*delegate->clicks[1]).itemId, "v1");
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(player->view(), std::string(CardVideoViewController::closeIdentifier))));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(root->presentedViewController());
}

// Four loads fail for four different reasons, and each must still call the items delegate, or
// load() would wait in vain.
TEST_F(CardKit, WithoutATokenAServiceOrAReadableAnswerTheDelegateHearsNoResponse) {
    server.route("GET", "/cards", sdk::test::CannedResponse::json(kCards));
    manager->setAccessToken(std::nullopt);
    load("1234");
    EXPECT_EQ(server.requestCount(), 0u);  // no token: nothing is asked
    manager->setAccessToken(std::string("access-1"));

    // This body is readable JSON, so it is the 500 status that has to turn the answer into no
    // response.
    server.route("GET", "/cards", sdk::test::CannedResponse::json(R"({"message":"down"})", 500));
    load("1234");
    server.route("GET", "/cards", sdk::test::CannedResponse::text("not json"));
    load("1234");
    ::unsetenv("ZV_INFO_CARDS_URL");
    ::unsetenv("ZV_LOCAL_BACKEND");
    // The service address has just been taken out of the environment, so this load has nowhere to
    // ask.
    load("1234");
    ASSERT_EQ(delegate->reloads.size(), 4u);
    // Each entry must be an empty optional, which is different from a response that holds no
    // cards.
    for (const auto& reload : delegate->reloads) EXPECT_FALSE(reload);
    EXPECT_TRUE(table->cards().empty());
    EXPECT_FALSE(sdk::finder::findByIdentifier(table, "card.0"));
}

TEST(CardsResponse, AnswersThatAreNoCardListGiveNothingOrNoCards) {
    // Text that doesn't parse and JSON whose top level isn't an object both give no response at
    // all.
    EXPECT_FALSE(CardsResponse::fromJSONText("not json"));
    EXPECT_FALSE(CardsResponse::fromJSONText("[1]"));
    // An object whose "cards" has the wrong type still gives a response, with its card list unset
    // instead of empty.
    auto empty = CardsResponse::fromJSONText(R"({"cards": "x"})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->cards);
    // Wrong entries are dropped one at a time. The 3 is no card, leaving one; that card loses its
    // numeric name but stays; of its contents the 1 is dropped, while the IMAGE without a url is
    // kept, leaving one.
    auto odd = CardsResponse::fromJSONText(R"({"cards": [3, {"name": 4, "itemId": "a", "contents": [1, {"type": "IMAGE"}]}]})");
    ASSERT_TRUE(odd && odd->cards && odd->cards->size() == 1);
    EXPECT_FALSE((*odd->cards)[0].name);
    EXPECT_EQ((*odd->cards)[0].contents.size(), 1u);
}

}  // namespace

}  // namespace card_kit_test

namespace card_kit_test {
namespace {

TEST(CardCell, ACardIsARoundedCardWithItsPictureBandAndItsNameUnderIt) {
    Card card;
    card.name = "Nuevo ciclo";
    card.contents = {{std::string("TEXT"), std::nullopt}, {std::string("IMAGE"), std::string("https://i/1.png")}};
    auto cell = makeCardCell(card);
    EXPECT_EQ(cell->currentTitle(), "Nuevo ciclo");
    ASSERT_TRUE(cell->backgroundColor());
    // Radius, border and inset are only required to be above zero, so the styling can change
    // without breaking the test.
    EXPECT_GT(cell->layer()->cornerRadius, 0);
    EXPECT_GT(cell->layer()->borderWidth, 0);
    // The picture band is the card's first subview and its name's box begins under it.
    ASSERT_EQ(cell->subviews().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::ImageView>(cell->subviews()[0]));
    // The band must not take touches itself, so that a tap on the picture goes to the cell.
    EXPECT_FALSE(cell->subviews()[0]->isUserInteractionEnabled);
    EXPECT_GT(cell->titleEdgeInsets.top, 0);

    // A video card carries a play badge over its band.
    Card video;
    video.name = "Tu meta";
    video.contents = {{std::string("VIDEO"), std::string("https://i/1.mp4")}};
    // The two subviews are the picture band and the badge, against one for the picture card above.
    EXPECT_EQ(makeCardCell(video)->subviews().size(), 2u);
}

}  // namespace
}  // namespace card_kit_test
