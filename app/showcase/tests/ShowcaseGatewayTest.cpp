// ShowcaseGatewayTest.cpp — the workers against the local back end's showcase gateway over real
// HTTP: every operation answered and decoded, the session headers sent, a stale token refused
// and the query sent again after the host's refresh, a mutation refused without a rerun, and
// the gateway's correlation identifier on every answer.
#include <atomic>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <httplib.h>

#include <sdk/media/ImageDecoder.h>

#include "Foundation/ImageDownloader.h"
#include "LocalBackend.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_gateway_test {
namespace {

using showcase_test_support::Awaited;
using showcase_test_support::TestHost;
using VirazEdad::NetworkError;

// The seven headers the application's host sends for the demo consultant.
SessionHeaders demoHeaders(const std::string& accessToken) {
    // User name, access token and app token must all belong to the same consultant: the gateway
    // answers a foreign app token with a refusal even when the access token is good. The access
    // token is a parameter so that tests can pass a stale one.
    return {{"application", "IOS"},
            {"Content-Type", "application/json"},
            {"HTTP_USERNAME", "1001"},
            {"authorization", "Bearer " + accessToken},
            {"country", "AR"},
            {"accept-language", "es-AR"},
            {"x-app-token", "showcase-app-1001"}};
}

// Gives each test a running back end, a session pointing at it and a host with valid headers. The
// tests send requests through run, which goes from worker to network service to HTTP and back.
// Server and host are new for each test, so basket contents and the count of refreshes start
// afresh.
class ShowcaseGateway : public ::testing::Test {
protected:
    // The steps depend on each other: the session is cleared before an address is put in it, and
    // the server must be up before its address is read. The token has to come from this server to
    // be accepted. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        showcase_test_support::resetSession();
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
        VirazEdad::VizSessionManager::shared().setShowcaseBaseURL(server_->baseURL() + "/showcase/graphql");
        host_->headers = demoHeaders(server_->issueAccessToken("1001"));
    }
    // Google Test calls this even when SetUp or the test body has failed.
    void TearDown() override {
        server_->stop();
        showcase_test_support::resetSession();
    }

    // Turns a worker's callback into a plain return value: it starts the request, waits for the
    // completion and hands back what arrived. A test may pass its own host in place of the
    // fixture's.
    template <class Worker>
    typename Worker::Result run(typename Worker::RequestType request, std::shared_ptr<TestHost> host = nullptr) {
        auto worker = std::make_shared<Worker>(host ? host : host_, std::make_shared<VirazEdad::GraphQLNetworkService>());
        auto awaited = std::make_shared<Awaited<typename Worker::Result>>();
        // The callback holds its own reference to the shared result, so an answer that comes after
        // the wait has ended still finds valid memory.
        worker->execute(std::move(request), [awaited](typename Worker::Result result) { awaited->completion()(std::move(result)); });
        EXPECT_TRUE(awaited->wait());
        // The completion must run exactly once, also when the query was sent a second time after a
        // token refresh.
        EXPECT_EQ(awaited->count(), 1);
        return *awaited->result();
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
};

TEST_F(ShowcaseGateway, AnswersEveryQueryByItsDocumentsName) {
    auto cards = run<OfferCardsQueryWorker>(CardsQueryRequest({"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt}));
    // Success is asserted before value() is read, and the error's description is printed on
    // failure.
    ASSERT_TRUE(cards.isSuccess()) << VirazEdad::errorDescription(cards.error());
    // The brand's category in pages: all twenty of it on one page of twenty.
    EXPECT_EQ(cards.value().data.cardSection.cards.size(), 20u);
    EXPECT_EQ(cards.value().data.cardSection.totalPages, 1);
    EXPECT_EQ(cards.value().data.cardSection.cards[2].products->at(0).stockStatus, StockStatus::low);
    auto promotions = run<OfferCardsQueryWorker>(CardsQueryRequest({"ZODOD", "cuidado", 202418, std::nullopt, 1, 8, std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(promotions.isSuccess());
    EXPECT_EQ(promotions.value().data.cardSection.cards.at(0).type, CardType::list);

    auto offers = run<OffersListWorker>(OffersListRequest({"ZODOD", "cuidado", 901, 202418}));
    ASSERT_TRUE(offers.isSuccess());
    EXPECT_EQ(offers.value().data.cardSection.totalItens, 1);
    // The twenty products come inside a single card, so the item total is 1.
    EXPECT_EQ(offers.value().data.cardSection.cards.at(0).products->size(), 20u);

    auto search = run<CardSearchWorker>(CardSearchRequest({202418, "labial", 1, 10, std::nullopt, "all", std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(search.isSuccess());
    // The term just searched for is already at the head of the history in the same answer.
    EXPECT_EQ(search.value().data.cardsSearch.searchHistory->terms.at(0), "labial");
    EXPECT_EQ(search.value().data.sortOptionsSection->sortOptions.size(), 2u);

    auto autocomplete = run<AutocompleteWorker>(AutocompleteRequest({202418, "lab", 5}));
    ASSERT_TRUE(autocomplete.isSuccess());

    auto basket = run<BasketWorker>(BasketQueryRequest({202418, true, "v2"}));
    ASSERT_TRUE(basket.isSuccess());
    // The demo basket starts with two products; the counts in the mutation test below build on
    // this number.
    EXPECT_EQ(basket.value().data.basketSection.totalProducts, 2);
    EXPECT_EQ(basket.value().data.basketSection.carts.at(0).cartId, "cart-1001-ZODOD");

    auto sync = run<SyncBasketWorker>(SyncBasketRequest({202418}));
    ASSERT_TRUE(sync.isSuccess());

    auto home = run<ShowcaseQueryWorker>(ShowcaseQueryRequest({Context::zodod, 202418}));
    ASSERT_TRUE(home.isSuccess());
    ASSERT_TRUE(home.value().data.consultantSection && home.value().data.consultantSection->toggles);
    EXPECT_FALSE(home.value().data.categorySection.categories.empty());
}

// The steps share one basket and must keep their order: 2 products at the start, 3 after adding
// one, 4 after the update and 3 after the removal.
TEST_F(ShowcaseGateway, AnswersEveryMutationByItsDocumentsName) {
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 1}}, "ZODOD", 202418, "v2"}));
    ASSERT_TRUE(add.isSuccess()) << VirazEdad::errorDescription(add.error());
    EXPECT_EQ(add.value().data.basketProducts->total, 3);

    // The update sets the line's quantity and does not add to it: the line goes from 1 to 2, so
    // the total rises by one to 4.
    auto update = run<UpdateBasketProductWorker>(UpdateBasketProducts({"cart-1001", {{"item-10234", 2}}, "ZODOD", 202418, "v2"}));
    ASSERT_TRUE(update.isSuccess());
    EXPECT_EQ(update.value().data.updateBasketProducts.totalProducts, 4);

    // The removal takes the quantity it names off the line: one of the two goes.
    auto remove = run<RemoveFromBasketWorker>(RemoveFromBasketMutation({"cart-1001", "item-10234", 1, "ZODOD", 202418, "v2"}));
    ASSERT_TRUE(remove.isSuccess());
    EXPECT_EQ(remove.value().data.deleteBasketProducts.totalProducts, 3);

    // A brand's own order goes from its cart's minimum (300 points for Zodod): lipsticks make it up.
    auto fill = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 14}}, "ZODOD", 202418, "v2"}));
    ASSERT_TRUE(fill.isSuccess());

    // The order is accepted because the lipsticks added just before bring the cart up to its
    // minimum.
    auto send = run<SendBasketOrderMutationWorker>(SendBasketOrderRequest({"ZODOD", 202418, "v2"}));
    ASSERT_TRUE(send.isSuccess());
    EXPECT_EQ(send.value().data.sendBasketOrder->status, "SENT");

    auto clean = run<CleanSearchHistoryWorker>(CleanSearchHistoryMutation());
    ASSERT_TRUE(clean.isSuccess());
    EXPECT_EQ(clean.value().data.cleanSearchHistory.status, "OK");
}

TEST_F(ShowcaseGateway, AStaleTokenIsRefusedAndTheQueryIsSentAgainWithTheRefreshedOne) {
    host_->headers = demoHeaders("expired-access-token");
    // One fresh token waits in the host for the refresh. The query first goes out with the stale
    // header, is refused, and succeeds when sent again.
    host_->tokens = {server_->issueAccessToken("1001")};
    auto cards = run<OfferCardsQueryWorker>(CardsQueryRequest({"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(cards.isSuccess()) << VirazEdad::errorDescription(cards.error());
    EXPECT_EQ(host_->refreshCalls, 1);
}

TEST_F(ShowcaseGateway, AStaleTokenThatCannotBeRefreshedIsTheLoginError) {
    host_->headers = demoHeaders("expired-access-token");
    auto cards = run<OfferCardsQueryWorker>(CardsQueryRequest({"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt}));
    // The host has no token to offer, so the refresh fails and the caller gets loginError. The
    // host is asked once and not in a loop.
    EXPECT_EQ(cards.error(), NetworkError::loginError);
    EXPECT_EQ(host_->refreshCalls, 1);
}

TEST_F(ShowcaseGateway, AMutationWithAStaleTokenIsRefusedWithoutARerun) {
    host_->headers = demoHeaders("expired-access-token");
    // A good token is available here, so the zero refresh calls show that a mutation does not ask
    // for one. It reports unauthorized at once, where a query would have tried again.
    host_->tokens = {server_->issueAccessToken("1001")};
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 1}}, "ZODOD", 202418, "v2"}));
    EXPECT_EQ(add.error(), NetworkError::unauthorized);
    EXPECT_EQ(host_->refreshCalls, 0);
}

TEST_F(ShowcaseGateway, AnotherAppTokenIsForbidden) {
    auto headers = demoHeaders(server_->issueAccessToken("1001"));
    // The access token stays valid and just the app token changes, which separates this refusal,
    // notPermitted, from the unauthorized of a stale token.
    headers["x-app-token"] = "showcase-app-3003";
    host_->headers = headers;
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 1}}, "ZODOD", 202418, "v2"}));
    EXPECT_EQ(add.error(), NetworkError::notPermitted);
}

TEST_F(ShowcaseGateway, EveryAnswerCarriesTheCorrelationIdentifier) {
    // A bare HTTP client is used because the correlation header is read from the raw answer, which
    // the workers' results do not expose here.
    httplib::Client client(server_->baseURL());
    httplib::Headers withToken;
    for (const auto& [name, value] : demoHeaders(server_->issueAccessToken("1001"))) withToken.emplace(name, value);
    const auto answered = client.Post("/showcase/graphql", withToken,
                                      R"({"variables":{"cycle":1},"query":"query SyncBasketRequest($cycle: Int!) { syncBasket }"})",
                                      "application/json");
    // The result is empty when no answer came at all, so it is checked before the status is read
    // through it.
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    const auto first = answered->get_header_value("x-showcase-correlation-id");
    EXPECT_FALSE(first.empty());
    const auto refused = client.Post("/showcase/graphql", httplib::Headers{}, "{}", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_FALSE(refused->get_header_value("x-showcase-correlation-id").empty());
    // The identifier is made for the single answer, refused ones included, so two answers must
    // differ.
    EXPECT_NE(refused->get_header_value("x-showcase-correlation-id"), first);
}

TEST_F(ShowcaseGateway, TheCardsPicturesAreServedAndDecode) {
    auto cards = run<OfferCardsQueryWorker>(
        CardsQueryRequest({"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt}));
    ASSERT_TRUE(cards.isSuccess());
    const auto address = cards.value().data.cardSection.cards.at(0).image;
    // rfind with position 0 can match only at the start, so this tests that the picture's address
    // begins with the running server's address.
    EXPECT_EQ(address.rfind(server_->baseURL(), 0), 0u) << address;
    ImageDownloader downloader;
    // Flag and picture are shared with the callback, which may outlive a wait that runs out of
    // time. The flag is set last, so once it is seen as true the picture is already stored.
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto picture = std::make_shared<std::optional<sdk::Image>>();
    downloader.download(*sdk::URL::fromString(address), [done, picture](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                                         std::optional<sdk::Error> error) {
        if (data && !error) *picture = sdk::ImageDecoder::decode(*data);
        done->store(true);
    });
    // The main queue is kept running while waiting, so a callback delivered there can arrive.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([done] { return done->load(); }));
    ASSERT_TRUE(picture->has_value());
    EXPECT_EQ((*picture)->pixelWidth, 120);
    httplib::Client client(server_->baseURL());
    EXPECT_EQ(client.Get("/showcase/images/nothing.png")->status, 404);
    // %2F decodes to a slash, so this name would lead out of the pictures' folder; it is answered
    // with 404 like an unknown picture.
    EXPECT_EQ(client.Get("/showcase/images/..%2Fgraphql%2FGetMenu.png")->status, 404);
}

TEST_F(ShowcaseGateway, WithoutAGatewayAddressNothingIsSent) {
    // SetUp has already set the address, so it is removed here. The server is still running, and
    // the error comes from the missing address alone.
    VirazEdad::VizSessionManager::shared().showcaseBaseURL.reset();
    auto sync = run<SyncBasketWorker>(SyncBasketRequest({202418}));
    EXPECT_EQ(sync.error(), NetworkError::invalidURL);
}

}  // namespace
}  // namespace VizShowcase::showcase_gateway_test
