// BasketGatewayTest.cpp — the basket's operations against the local back end over real HTTP:
// each change shows in the next answer, carts are kept per consultant and cycle, a refused code
// comes back as error data, and an order is answered by what the sent carts hold.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LocalBackend.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"
#include "../../tests/ShowcaseTestSupport.h"

namespace VizShowcase::basket_gateway_test {
namespace {

using showcase_test_support::Awaited;
using showcase_test_support::TestHost;

// The code goes into the user name and the app token, and the access token has to be one the
// running server issued for that code. Country and language stay the same for every consultant.
SessionHeaders headersOf(const std::string& code, const std::string& accessToken) {
    // The host's seven session headers, which the gateway requires.
    return {{"application", "IOS"},      {"Content-Type", "application/json"}, {"HTTP_USERNAME", code},
            {"authorization", "Bearer " + accessToken}, {"country", "AR"}, {"accept-language", "es-AR"},
            {"x-app-token", "showcase-app-" + code}};
}

// Runs each test against a server of its own with the default data, so a test can change the
// basket and count from the same starting figures as the others.
class BasketGateway : public ::testing::Test {
protected:
    // The order matters: the base URL can be read only once the server is started, and the access
    // token has to come from that same server.
    void SetUp() override {
        showcase_test_support::resetSession();
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // Without a server no request below could be answered, so the test stops here and prints
        // the server's own reason.
        ASSERT_TRUE(server_->start(error)) << error;
        VirazEdad::VizSessionManager::shared().setShowcaseBaseURL(server_->baseURL() + "/showcase/graphql");
        host_->headers = headersOf("1001", server_->issueAccessToken("1001"));
    }
    // The server is stopped first; the session reset then clears the base URL that pointed to it.
    void TearDown() override {
        server_->stop();
        showcase_test_support::resetSession();
    }

    // Makes one request through a new worker and blocks until its answer is there, which lets the
    // tests read as a plain sequence of steps.
    template <class Worker>
    typename Worker::Result run(typename Worker::RequestType request) {
        auto worker = std::make_shared<Worker>(host_, std::make_shared<VirazEdad::GraphQLNetworkService>());
        auto awaited = std::make_shared<Awaited<typename Worker::Result>>();
        // The callback holds its own share of the awaited object, so the object lives for as long
        // as the callback may still be called.
        worker->execute(std::move(request), [awaited](typename Worker::Result result) { awaited->completion()(std::move(result)); });
        EXPECT_TRUE(awaited->wait());
        return *awaited->result();
    }

    // Reads the basket of a cycle without asking for a sync. A failed read marks the test as
    // failed and returns an empty section, so the caller's checks still have something to read.
    BasketSection load(std::int64_t cycle = 202418) {
        auto answer = run<BasketWorker>(BasketQueryRequest({cycle, false, "v2"}));
        EXPECT_TRUE(answer.isSuccess()) << (answer ? "" : VirazEdad::errorDescription(answer.error()));
        return answer ? answer.value().data.basketSection : BasketSection{};
    }

    // Looks through the carts in order and returns the first line with that code, or null. The
    // pointer leads into the given section: using it within the same expression as a fresh load()
    // is fine, but to keep it the section must be kept too.
    static const BasketProduct* line(const BasketSection& section, std::int64_t code) {
        for (const auto& cart : section.carts)
            for (const auto& product : cart.products)
                if (product.code == code) return &product;
        return nullptr;
    }

    std::unique_ptr<LocalBackend::Server> server_;
    // Workers made by run() get this host, so a test changes consultant by replacing its headers
    // before the next request.
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
};

TEST_F(BasketGateway, PricesAreWrittenInTheConsultantsCurrency) {
    struct Case {
        const char* code;
        const char* symbol;
    };
    for (const auto& c : {Case{"1001", "$ "}, Case{"7007", "S/ "}}) {
        SCOPED_TRACE(c.code);
        // Only the consultant changes; the country header is still AR for 7007, so the other
        // symbol cannot come from that header.
        host_->headers = headersOf(c.code, server_->issueAccessToken(c.code));
        const auto section = load();
        ASSERT_FALSE(section.carts.empty());
        ASSERT_FALSE(section.carts[0].products.empty());
        ASSERT_TRUE(section.carts[0].products[0].price);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means "begins with the symbol". An absent price becomes an empty text and fails.
        EXPECT_EQ(section.carts[0].products[0].price->to.value_or("").rfind(c.symbol, 0), 0u);
        EXPECT_EQ(section.totalPrice.value_or("").rfind(c.symbol, 0), 0u);
    }
}

TEST_F(BasketGateway, TheBasketHoldsOneCartPerBrandWithItsLinesAndTotals) {
    const auto section = load();
    ASSERT_EQ(section.carts.size(), 2u);
    EXPECT_EQ(section.carts[0].context, Context::zodod);
    EXPECT_EQ(section.carts[1].context, Context::vivozi);
    EXPECT_EQ(section.totalProducts, 2);
    EXPECT_EQ(section.availablePoints, 1250);
    ASSERT_EQ(section.carts[0].products.size(), 1u);
    EXPECT_EQ(section.carts[0].products[0].itemId, "item-20451");
    EXPECT_EQ(section.carts[0].products[0].stockStatus, StockStatus::low);
    EXPECT_EQ(section.carts[0].pointsStatus, ProductiveScoreStatus::minimumNotReached);
    EXPECT_TRUE(section.carts[0].popoverMessage);
    EXPECT_TRUE(section.carts[1].products[0].price->from);

    // The sync answers with the same total as the basket and gives the cart id that the changes in
    // the other tests have to send.
    auto sync = run<SyncBasketWorker>(SyncBasketRequest({202418}));
    ASSERT_TRUE(sync.isSuccess());
    ASSERT_TRUE(sync.value().data.syncBasket);
    EXPECT_EQ(sync.value().data.syncBasket->total, 2);
    EXPECT_EQ(sync.value().data.syncBasket->cartId, "cart-1001");
}

TEST_F(BasketGateway, AddUpdateAndRemoveChangeTheNextAnswer) {
    // An add names the product by its code and leaves the context out.
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 2}}, std::nullopt, 202418, "v2"}));
    ASSERT_TRUE(add.isSuccess()) << VirazEdad::errorDescription(add.error());
    ASSERT_TRUE(add.value().data.basketProducts);
    // The two products already in the basket plus the two added make 4.
    EXPECT_EQ(add.value().data.basketProducts->total, 4);
    EXPECT_EQ(line(*add.value().data.basketProducts->cart, 10234)->quantity, 2);
    // The basket is read again because the answer to the add could be right without the change
    // having been kept.
    EXPECT_EQ(line(load(), 10234)->quantity, 2);

    // An update names the line by its item id, not by its code, and replaces the quantity: 2
    // others plus 5 make 7, where adding 5 to the former 2 would give 9.
    auto update = run<UpdateBasketProductWorker>(UpdateBasketProducts({"cart-1001", {{"item-10234", 5}}, "ZODOD", 202418, "v2"}));
    ASSERT_TRUE(update.isSuccess());
    EXPECT_EQ(update.value().data.updateBasketProducts.totalProducts, 7);
    EXPECT_EQ(line(load(), 10234)->quantity, 5);
    // The 35 points that were there before, plus five units at 20 each, make 135.
    EXPECT_EQ(load().carts[0].totalPoints, 35 + 5 * 20);

    auto remove = run<RemoveFromBasketWorker>(RemoveFromBasketMutation({"cart-1001", "item-10234", 5, "ZODOD", 202418, "v1"}));
    ASSERT_TRUE(remove.isSuccess());
    // Removing all five units takes the line away and brings the total back to the first 2.
    EXPECT_EQ(remove.value().data.deleteBasketProducts.totalProducts, 2);
    EXPECT_EQ(line(load(), 10234), nullptr);

    // Another cycle has a basket of its own.
    run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{30988, 1}}, std::nullopt, 202419, "v2"}));
    EXPECT_NE(line(load(202419), 30988), nullptr);
    EXPECT_EQ(line(load(202418), 30988), nullptr);
}

// A product the showcase offers on its cards is one the basket takes: added from its card, it is
// a line of its brand's cart at the card's purchase price and points.
TEST_F(BasketGateway, AProductOfTheShowcasesCardsJoinsItsBrandsCart) {
    // One product and the cart it should join; a null name means that the name is not checked.
    struct Case {
        std::int64_t code;
        const char* name;
        std::size_t cart;  // 0 the main brand's, 1 the second brand's
    };
    const Case cases[] = {{20001, "Labial Mate", 0}, {20027, nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{c.code, 1}}, std::nullopt, 202418, "v2"}));
        ASSERT_TRUE(add.isSuccess()) << VirazEdad::errorDescription(add.error());
        EXPECT_FALSE(add.value().errors);
        ASSERT_TRUE(add.value().data.basketProducts);
        // The basket is kept in a variable because the line found next points into it.
        const auto basket = load();
        const auto* added = line(basket, c.code);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->quantity, 1);
        if (c.name) {
            EXPECT_EQ(added->name, c.name);
        }
        ASSERT_GT(basket.carts.size(), c.cart);
        bool inItsCart = false;
        // The search above covers every cart, so only this pass over the expected cart shows that
        // the line joined the right brand.
        for (const auto& product : basket.carts[c.cart].products) inItsCart = inItsCart || product.code == c.code;
        EXPECT_TRUE(inItsCart);
    }
    // Both cases add to the same basket: the 2 from the start plus one unit from each make 4.
    EXPECT_EQ(load().totalProducts, 4);
}

TEST_F(BasketGateway, EachConsultantHasHerOwnCarts) {
    // The new headers carry a token issued for 2002, so what follows is answered as that
    // consultant.
    host_->headers = headersOf("2002", server_->issueAccessToken("2002"));
    const auto leader = load();
    EXPECT_EQ(leader.totalProducts, 9);
    EXPECT_NE(line(leader, 20453), nullptr);
    // Another's cart id is refused.
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 1}}, std::nullopt, 202418, "v1"}));
    // The refusal travels in a well-formed answer: the request counts as a success, with no basket
    // in its data and the reason under errors.
    ASSERT_TRUE(add.isSuccess());
    EXPECT_FALSE(add.value().data.basketProducts);
    ASSERT_TRUE(add.value().errors);
}

TEST_F(BasketGateway, RefusalsComeAsErrorDataOrErrors) {
    // This code is known but refused: the answer still carries a basket result, with error data
    // that names the code and the total left at 2.
    auto refused = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{99999, 1}}, std::nullopt, 202418, "v2"}));
    ASSERT_TRUE(refused.isSuccess());
    ASSERT_TRUE(refused.value().data.basketProducts->errorData);
    EXPECT_NE(refused.value().data.basketProducts->errorData->message.find("99999"), std::string::npos);
    EXPECT_EQ(refused.value().data.basketProducts->total, 2);

    // This code is refused in the other form, through the errors list, whose first message names
    // it.
    auto unknown = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{12345, 1}}, std::nullopt, 202418, "v2"}));
    ASSERT_TRUE(unknown.isSuccess());
    ASSERT_TRUE(unknown.value().errors);
    EXPECT_NE(unknown.value().errors->at(0).message.find("12345"), std::string::npos);

    // A line that is not in the cart: no data, which the update cannot read.
    auto update = run<UpdateBasketProductWorker>(UpdateBasketProducts({"cart-1001", {{"item-1", 1}}, "ZODOD", 202418, "v2"}));
    ASSERT_FALSE(update.isSuccess());
    EXPECT_EQ(update.error(), VirazEdad::NetworkError::unableToParse);
    // After three refusals the basket still holds the 2 products it began with.
    EXPECT_EQ(load().totalProducts, 2);
}

TEST_F(BasketGateway, AnOrderIsAnsweredByWhatTheSentCartsHold) {
    // An exchange product asks for the warning, a held one for the error payload; the basket stays.
    run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{55501, 1}}, std::nullopt, 202418, "v2"}));
    auto warned = run<SendBasketOrderMutationWorker>(SendBasketOrderRequest({"MULTIMARCA", 202418, "v2"}));
    ASSERT_TRUE(warned.isSuccess());
    ASSERT_TRUE(warned.value().data.sendBasketOrder->warningData);
    // The message arrives with its line break tags; turning them into newlines is left to the
    // exchange dialog's cleaning.
    EXPECT_NE(warned.value().data.sendBasketOrder->warningData->message.find("<br/>"), std::string::npos);
    // The exchange product is taken out again so that it cannot influence the orders that follow.
    run<RemoveFromBasketWorker>(RemoveFromBasketMutation({"cart-1001", "item-55501", 1, "ZODOD", 202418, "v2"}));

    run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{55502, 1}}, std::nullopt, 202418, "v2"}));
    auto refused = run<SendBasketOrderMutationWorker>(SendBasketOrderRequest({"VIVOZI", 202418, "v1"}));
    ASSERT_TRUE(refused.isSuccess());
    ASSERT_TRUE(refused.value().data.sendBasketOrder->errorData);
    EXPECT_EQ(refused.value().data.sendBasketOrder->errorData->buttons.at(0).action, ErrorDataAction::goToCart);
    // The first 2 products plus the held one make 3: the refused order took nothing out.
    EXPECT_EQ(load().totalProducts, 3);

    // The main brand's cart alone goes, filled up to its minimum; the second brand's stays.
    run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{10234, 14}}, std::nullopt, 202418, "v1"}));
    // Fourteen units at 20 points add 280 to the cart's 35, which makes 315, enough for the order
    // to be accepted. The held product still sits in the other brand's cart and does not stop this
    // one.
    auto sent = run<SendBasketOrderMutationWorker>(SendBasketOrderRequest({"ZODOD", 202418, "v1"}));
    ASSERT_TRUE(sent.isSuccess());
    EXPECT_FALSE(sent.value().data.sendBasketOrder->warningData || sent.value().data.sendBasketOrder->errorData);
    const auto after = load();
    // The sent cart is emptied but keeps its place in the list, so the second brand's cart is
    // still at index 1.
    EXPECT_TRUE(after.carts[0].products.empty());
    // The second cart keeps its first line and the held product, two lines in all.
    EXPECT_EQ(after.carts[1].products.size(), 2u);
}

TEST_F(BasketGateway, AProductThatChangedShowsTheBasketsWarning) {
    // The add itself succeeds; the notice about the change comes inside the returned cart, with a
    // refresh button, and is there again at the next load.
    auto add = run<AddToBasketMutationWorker>(AddToBasketMutation({"cart-1001", {{55503, 1}}, std::nullopt, 202418, "v2"}));
    ASSERT_TRUE(add.isSuccess());
    ASSERT_TRUE(add.value().data.basketProducts->cart->warningData);
    EXPECT_EQ(add.value().data.basketProducts->cart->warningData->buttons.at(0).action, ErrorDataAction::refresh);
    EXPECT_TRUE(load().warningData);
}

}  // namespace
}  // namespace VizShowcase::basket_gateway_test
