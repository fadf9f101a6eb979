// CardInteractorTest.cpp — the card action: what it sends for an add and an update, when it
// sends nothing, and what the screen is shown on the main queue for each answer, each call
// keeping its own card and position; the order-points models of a brand cart.
#include <cmath>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>

#include "Cards/CardInteractor.h"
#include "Models/ProductiveScore.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::card_interactor_test {
namespace {

using showcase_test_support::Outcome;
using showcase_test_support::ScriptedService;
using OfferCardsModels::CardViewModel;

// Stores what it is shown in three separate lists, so a test can check one kind of answer and also
// that the other kinds stayed empty. Cards are kept with the position they were shown at.
class RecordingScreen final : public CardViewControllerProtocol {
public:
    void displayAddToBasketError(const std::string& message) override { errors.push_back(message); }
    void displayErrorData(const ErrorData& errorData) override { errorData_.push_back(errorData); }
    void displayUpdatedCard(const CardViewModel& card, std::int64_t index) override { cards.emplace_back(card, index); }
    std::vector<std::string> errors;
    std::vector<ErrorData> errorData_;
    std::vector<std::pair<CardViewModel, std::int64_t>> cards;
};

// The product list is set even when it is empty, which differs from a default CardViewModel, whose
// products are absent. The interactor treats the two differently: an empty list is sent, an absent
// one is not. The quantity given here is the one before the change.
CardViewModel cardWith(std::vector<CardProducts> products, bool isUpdate = false, std::int64_t quantity = 0) {
    CardViewModel model;
    model.card.context = Context::vivozi;
    model.card.products = std::move(products);
    model.isUpdate = isUpdate;
    model.quantity = quantity;
    model.addButton.title = "Agregar";
    return model;
}

// Without an item id the product can be identified by its code alone, the case where an update
// sends the code as text.
CardProducts product(std::int64_t code, std::optional<std::string> itemId = std::nullopt) {
    CardProducts p;
    p.code = code;
    p.itemId = std::move(itemId);
    return p;
}

// The members are public because the case table further down changes them through a
// CardInteractorTest reference in its lambdas; protected members could not be reached that way
// from a class derived from it.
class CardInteractorTest : public ::testing::Test {
public:
    void SetUp() override {
        showcase_test_support::resetSession();
        VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
        VirazEdad::VizSessionManager::shared().setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
        // A cart id, a cycle and a product list on the card are what a request needs. The first
        // two are set here, so a test removes the one it wants to miss.
        consultant_.setCartId("cart-1001");
        // The badge count is shared by the whole process; starting at 0 lets a test tell whether
        // an answer changed it.
        setBasketBadgeCount(0);
    }
    void TearDown() override { showcase_test_support::resetSession(); }

    // The interactor and presenter of `screen` (the recording one when none).
    void make(std::vector<Outcome> addOutcomes, std::vector<Outcome> updateOutcomes = {},
              std::shared_ptr<CardViewControllerProtocol> screen = nullptr) {
        // Fresh services on each call, so sent() starts empty and index 0 is the first request
        // made after make.
        addService_ = std::make_shared<ScriptedService>(std::move(addOutcomes));
        updateService_ = std::make_shared<ScriptedService>(std::move(updateOutcomes));
        if (!screen) screen = screen_;
        presenter_ = std::make_shared<CardPresenter>(screen);
        // The interactor works with this fixture's own consultant, not the shared one, but with
        // the shared session. That is why the tests change the cycle through VizSessionManager and
        // the cart through consultant_.
        interactor_ = std::make_shared<CardInteractor>(presenter_, std::make_shared<AddToBasketMutationWorker>(nullptr, addService_),
                                                       std::make_shared<UpdateBasketProductWorker>(nullptr, updateService_),
                                                       VirazEdad::VizSessionManager::shared(), consultant_);
    }
    // Parses the payload and returns its variables, so comparisons do not depend on key order or
    // spacing. A request index that was never sent throws and fails the test.
    nlohmann::json sentVariables(const std::shared_ptr<ScriptedService>& service, std::size_t i = 0) {
        auto payload = service->sent().at(i).encodePayload();
        return nlohmann::json::parse(payload.value())["variables"];
    }

    ConsultantSingleton consultant_;
    std::shared_ptr<RecordingScreen> screen_ = std::make_shared<RecordingScreen>();
    std::shared_ptr<CardPresenter> presenter_;
    std::shared_ptr<CardInteractor> interactor_;
    std::shared_ptr<ScriptedService> addService_;
    std::shared_ptr<ScriptedService> updateService_;
};

TEST_F(CardInteractorTest, AddsEveryProductOfTheCardWithTheQuantity) {
    make({R"({"data":{"addProductsToCart":{"total":7}}})"});
    // The switch has to be off explicitly for the expected "v1" below; with no toggles the version
    // would be "v2".
    consultant_.setToggles(std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", false}});
    interactor_->updateBasket(cardWith({product(1), product(2), product(3)}), 2, 4);
    ASSERT_EQ(addService_->sent().size(), 1u);
    // The single quantity passed to updateBasket is repeated for all three products; it is not
    // divided among them.
    EXPECT_EQ(sentVariables(addService_), nlohmann::json::parse(R"({"cartId":"cart-1001","context":"VIVOZI","cycle":202418,
        "version":"v1","products":[{"code":1,"quantity":2},{"code":2,"quantity":2},{"code":3,"quantity":2}]})"));
    // The answer is handled on the main queue.
    EXPECT_TRUE(screen_->cards.empty());
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->cards.size(), 1u);
    const auto& [shown, index] = screen_->cards[0];
    EXPECT_EQ(index, 4);
    // The badge takes the total from the answer, 7, not the 6 units that were sent.
    EXPECT_EQ(basketBadgeCount(), 7);
    // After an add the card turns into an update: the title changes, the button is disabled until
    // the quantity differs, and isUpdate routes the next call to the other service. The previous
    // quantity is the 0 that the model came with.
    EXPECT_EQ(shown.addButton.title, "Actualizar");
    EXPECT_FALSE(shown.addButton.isEnabled);
    EXPECT_TRUE(shown.isUpdate);
    EXPECT_EQ(shown.message, "Producto agregado a tu pedido");
    EXPECT_EQ(shown.quantity, 2);
    EXPECT_EQ(shown.previousQuantity, 0);
}

TEST_F(CardInteractorTest, TheVersionFollowsTheUnifiedBasketsSwitch) {
    struct Case {
        std::string name;
        std::optional<std::vector<ConsultantToggle>> toggles;
        std::string version;
    };
    // Only a UNIFIED_BASKETS toggle that is present and off gives "v1". No toggles at all, or a
    // list without that name, counts as on.
    const std::vector<Case> cases = {{"no toggles", std::nullopt, "v2"},
                                     {"switch on", std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", true}}, "v2"},
                                     {"switch off", std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", false}}, "v1"},
                                     {"other toggles", std::vector<ConsultantToggle>{{"OTHER", false}}, "v2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, so the request read at index 0 belongs to this case.
        make({R"({"data":{"addProductsToCart":{"total":1}}})"});
        consultant_.setToggles(c.toggles);
        interactor_->updateBasket(cardWith({product(1)}), 1, 0);
        EXPECT_EQ(sentVariables(addService_)["version"], c.version);
    }
}

TEST_F(CardInteractorTest, UpdatesByItemIdOrByTheCodesText) {
    make({}, {R"({"data":{"updateCartProductsAndReturn":{"carts":[]}}})"});
    interactor_->updateBasket(cardWith({product(12345), product(7, "item-7")}, /*isUpdate=*/true, 2), 1, 3);
    ASSERT_EQ(updateService_->sent().size(), 1u);
    // The first product has no item id, so its code 12345 goes out as the text "12345"; the second
    // uses its own id and its code 7 is not sent.
    EXPECT_EQ(sentVariables(updateService_)["products"],
              nlohmann::json::parse(R"([{"itemId":"12345","quantity":1},{"itemId":"item-7","quantity":1}])"));
    EXPECT_TRUE(addService_->sent().empty());
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->cards.size(), 1u);
    const auto& shown = screen_->cards[0].first;
    EXPECT_EQ(basketBadgeCount(), 0);
    // The 2 comes from the model and the 1 from the call. One unit takes the singular "unidad";
    // zero takes the plural, as the next test shows.
    EXPECT_EQ(shown.message, "Cantidad cambiada de 2 a 1 unidad");
    // After an update the button reads "Agregar" and is enabled, the reverse of the state an add
    // leaves.
    EXPECT_EQ(shown.addButton.title, "Agregar");
    EXPECT_TRUE(shown.addButton.isEnabled);
}

TEST_F(CardInteractorTest, AnUpdateToNothingUsesThePluralWord) {
    make({}, {R"({"data":{"updateCartProductsAndReturn":{"carts":[],"totalProducts":5}}})"});
    interactor_->updateBasket(cardWith({product(1, "i")}, true, 3), 0, 0);
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->cards.size(), 1u);
    EXPECT_EQ(screen_->cards[0].first.message, "Cantidad cambiada de 3 a 0 unidades");
    // For updates the badge comes from totalProducts in the answer, here 5, even though the cart
    // list is empty.
    EXPECT_EQ(basketBadgeCount(), 5);
}

TEST_F(CardInteractorTest, SendsNothingWithoutCartProductsOrCycle) {
    // One missing precondition per case: prepare removes something from the state that SetUp made
    // complete, or the card itself lacks its products.
    struct Case {
        std::string name;
        std::function<void(CardInteractorTest&)> prepare;
        CardViewModel card;
    };
    const std::vector<Case> cases = {
        {"no cart", [](CardInteractorTest& t) { t.consultant_.setCartId(std::nullopt); }, cardWith({product(1)})},
        {"empty cart", [](CardInteractorTest& t) { t.consultant_.setCartId(""); }, cardWith({product(1)})},
        {"no products", [](CardInteractorTest&) {}, CardViewModel{}},
        {"no cycle", [](CardInteractorTest&) { VirazEdad::VizSessionManager::shared().setCurrentCycle(nullptr); },
         cardWith({product(1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand because the framework runs it once per test, not per case. Without it the
        // cart emptied by an earlier case would still be missing, and the cases after it would
        // pass for the wrong reason.
        SetUp();
        make({R"({"data":{"addProductsToCart":{"total":1}}})"});
        c.prepare(*this);
        interactor_->updateBasket(c.card, 1, 0);
        sdk::test::drainMainQueue();
        EXPECT_TRUE(addService_->sent().empty());
        // No stored card means the call ended before the interactor kept the card, not just before
        // it sent the request.
        EXPECT_FALSE(interactor_->cardViewModel());
        EXPECT_TRUE(screen_->cards.empty());
        // The user gets no message either; the call simply has no effect.
        EXPECT_TRUE(screen_->errors.empty());
    }
}

TEST_F(CardInteractorTest, AnEmptyProductListSendsAMutationWithoutEntries) {
    make({R"({"data":{"addProductsToCart":{"total":1}}})"});
    interactor_->updateBasket(cardWith({}), 1, 0);
    ASSERT_EQ(addService_->sent().size(), 1u);
    // An empty list passes the check that stops an absent one, so the request goes out with an
    // empty products array.
    EXPECT_EQ(sentVariables(addService_)["products"], nlohmann::json::array());
}

TEST_F(CardInteractorTest, AnErrorPayloadShowsOnlyItsDialog) {
    // The answer carries both a total and an error payload. The error wins: the total of 9 is
    // ignored, the badge stays at 2 and no card is shown.
    make({R"({"data":{"addProductsToCart":{"total":9,"errorData":{"title":"T","message":"M","buttons":[]}}}})"});
    setBasketBadgeCount(2);
    interactor_->updateBasket(cardWith({product(1)}), 1, 0);
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->errorData_.size(), 1u);
    EXPECT_EQ(screen_->errorData_[0].title, "T");
    EXPECT_TRUE(screen_->cards.empty());
    EXPECT_EQ(basketBadgeCount(), 2);
}

TEST_F(CardInteractorTest, AFailureShowsTheAddToBasketError) {
    make({VirazEdad::NetworkError::unauthorized});
    interactor_->updateBasket(cardWith({product(1)}), 1, 0);
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->errors.size(), 1u);
    // The text shown is the network error's own description.
    EXPECT_EQ(screen_->errors[0], "Unauthorized");
    // The stored card keeps the new quantity.
    EXPECT_EQ(interactor_->cardViewModel()->quantity, 1);
}

TEST_F(CardInteractorTest, AnAnswerWithoutBasketProductsIsDropped) {
    // The answer is valid JSON but has no addProductsToCart, so there is nothing to show: neither
    // a card nor an error reaches the screen.
    make({R"({"data":{}})"});
    interactor_->updateBasket(cardWith({product(1)}), 1, 0);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(screen_->cards.empty());
    EXPECT_TRUE(screen_->errors.empty());
}

TEST_F(CardInteractorTest, EachAnswerShowsItsOwnCallsCardAtItsOwnPosition) {
    make({R"({"data":{"addProductsToCart":{"total":1}}})", R"({"data":{"addProductsToCart":{"total":2}}})"});
    // Holding the answers keeps both calls open at the same time. If the card and position were
    // read from the interactor when an answer arrives, both answers would show "second" at
    // position 5.
    addService_->hold = true;
    auto first = cardWith({product(1)});
    first.card.code = "first";
    auto second = cardWith({product(2)});
    second.card.code = "second";
    interactor_->updateBasket(first, 1, 0);
    interactor_->updateBasket(second, 3, 5);
    addService_->release();
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen_->cards.size(), 2u);
    EXPECT_EQ(screen_->cards[0].first.card.code, "first");
    EXPECT_EQ(screen_->cards[0].first.quantity, 1);
    EXPECT_EQ(screen_->cards[0].second, 0);
    EXPECT_EQ(screen_->cards[1].first.card.code, "second");
    EXPECT_EQ(screen_->cards[1].first.quantity, 3);
    EXPECT_EQ(screen_->cards[1].second, 5);
    // The stored card is the one from the latest call, which is why the answers cannot rely on it.
    EXPECT_EQ(interactor_->cardViewModel()->card.code, "second");
}

TEST_F(CardInteractorTest, AClosedScreenIsShownNothing) {
    make({R"({"data":{"addProductsToCart":{"total":1}}})"});
    addService_->hold = true;
    interactor_->updateBasket(cardWith({product(1)}), 1, 0);
    // Drops the interactor while its request is still open. The late answer must then do nothing
    // at all, so even the badge stays at 0.
    interactor_.reset();
    addService_->release();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(screen_->cards.empty());
    EXPECT_EQ(basketBadgeCount(), 0);

    // The screen closes while the answer is on its way: the answer still counts in the basket's
    // badge, and the closed screen, which the presenter does not keep, is shown nothing.
    auto closing = std::make_shared<RecordingScreen>();
    // Here the interactor stays alive and only the screen goes, so the two halves of the test
    // differ in the badge: 0 above, 3 below.
    make({R"({"data":{"addProductsToCart":{"total":3}}})"}, {}, closing);
    addService_->hold = true;
    interactor_->updateBasket(cardWith({product(1)}), 1, 0);
    // The weak pointer is taken before the last owner is released. That it expires at once shows
    // that neither the presenter nor the interactor keeps the screen alive.
    std::weak_ptr<RecordingScreen> closed = closing;
    closing.reset();
    EXPECT_TRUE(closed.expired());
    addService_->release();
    sdk::test::drainMainQueue();
    EXPECT_EQ(basketBadgeCount(), 3);
    EXPECT_TRUE(closed.expired());
    // The fixture's own screen was not passed to this second presenter, so it must not receive the
    // answer in place of the closed one.
    EXPECT_TRUE(screen_->cards.empty());
}

// Sets just the points fields. The context and the message keep their defaults, and a missing
// productive or promotional value stays absent so that the fallbacks can be tested.
Basket cart(std::optional<ProductiveScoreStatus> status, std::int64_t total, std::optional<std::int64_t> minimum,
            std::optional<std::int64_t> productive = std::nullopt, std::optional<std::int64_t> promotional = std::nullopt) {
    Basket basket;
    basket.pointsStatus = status;
    basket.totalPoints = total;
    basket.minimumPointsOrder = minimum;
    basket.productivePointsOrder = productive;
    basket.minimumPromotionalPointsOrder = promotional;
    return basket;
}

TEST(ProductiveScore, FillFractionsByStatus) {
    using S = ProductiveScoreStatus;
    struct Case {
        std::string name;
        Basket basket;
        ProgressPercentagesViewModel expected;
    };
    // The first part is total over minimum: 150 / 300 = 0.5. The second is the way from the
    // minimum to the productive points: (400 - 300) / (500 - 300) = 0.5. With promotional points
    // that way starts at them: (300 - 200) / (500 - 200) = 100 / 300. An unknown or absent status
    // empties all three parts whatever the points. A zero minimum, or a productive value equal to
    // the minimum, leaves nothing to divide by and counts as full.
    const std::vector<Case> cases = {
        {"below the minimum", cart(S::minimumNotReached, 150, 300), {0.5f, 0, 0}},
        {"minimum reached", cart(S::minimumReached, 400, 300, 500), {1, 0.5f, 0}},
        {"promotional reference", cart(S::minimumReached, 300, 300, 500, 200), {1, 100.0f / 300.0f, 0}},
        {"productive reached exactly", cart(S::productiveReached, 500, 300, 500), {1, 1, 0}},
        {"past productive", cart(S::productiveReached, 650, 300, 500), {1, 1, 0.5f}},
        {"productive status below it", cart(S::productiveReached, 400, 300, 500), {1, 0.5f, 0}},
        {"unknown", cart(S::unknown, 400, 300, 500), {0, 0, 0}},
        {"no status", cart(std::nullopt, 400, 300, 500), {0, 0, 0}},
        {"zero minimum", cart(S::minimumNotReached, 0, 0), {1, 0, 0}},
        {"productive equal to the minimum", cart(S::minimumReached, 300, 300, 300), {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProductiveScoreItemViewModel item(c.basket);
        const auto fractions = *item.scale->progressPercentages;
        // Catches an infinity or a NaN from a zero-length span, as in the last two cases.
        EXPECT_TRUE(std::isfinite(fractions.minimum) && std::isfinite(fractions.middle) && std::isfinite(fractions.maximum));
        EXPECT_FLOAT_EQ(fractions.minimum, c.expected.minimum);
        EXPECT_FLOAT_EQ(fractions.middle, c.expected.middle);
        EXPECT_FLOAT_EQ(fractions.maximum, c.expected.maximum);
    }
}

TEST(ProductiveScore, RowTextsAndDefaults) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    // Productive points are left out and promotional points given. Total and minimum are both 300,
    // so the texts below show 300 wherever either is used.
    auto basket = cart(ProductiveScoreStatus::minimumReached, 300, 300, std::nullopt, 200);
    basket.context = Context::vivozi;
    basket.pointsMessage = "Faltan puntos";
    const ProductiveScoreItemViewModel item(basket);
    EXPECT_EQ(item.name->text, "Vivozi");
    // The promotional part is added because the basket has such points; the bare basket below ends
    // after its minimum.
    EXPECT_EQ(item.description->text, "Pedido mínimo: 300 pts 200 pts en promoción");
    EXPECT_EQ(item.minimumPoints, "300 pts");
    EXPECT_EQ(item.promotionalPoints, 200);
    EXPECT_EQ(item.placeholder->text, "Faltan puntos");
    // With no productive points in the basket the scale still gets a number, 300, instead of an
    // absent value.
    EXPECT_EQ(item.scale->productivePoints, 300);
    EXPECT_EQ(item.scale->descriptionPoints->text, "300 pts");
    EXPECT_EQ(item.collapse->title->text, "Vivozi: 300 pts");
    // The bold part is the beginning of the title, colon and space included, so it can be found
    // there for highlighting.
    EXPECT_EQ(item.collapse->boldtitle->text, "Vivozi: ");

    // The fewest values possible: a missing minimum reads as 0, a missing status as unknown, and a
    // basket whose context was not set is named "Zodod".
    const ProductiveScoreItemViewModel bare(cart(std::nullopt, 10, std::nullopt));
    EXPECT_EQ(bare.scale->minimumPoints, 0);
    EXPECT_EQ(bare.scale->status, ProductiveScoreStatus::unknown);
    EXPECT_EQ(bare.description->text, "Pedido mínimo: 0 pts");
    EXPECT_EQ(bare.name->text, "Zodod");
    // These are plain tests without a fixture, so the language set at the top has to be undone by
    // hand.
    showcase_test_support::resetSession();
}

TEST(ProductiveScore, StatusDecodingNeverFails) {
    // Taking value() directly relies on decoding that succeeds for any input tried here: case is
    // ignored, and an unrecognised text or a number becomes unknown.
    auto status = [](const std::string& text) { return sdk::json::decodeText<ProductiveScoreStatus>(text).value(); };
    EXPECT_EQ(status(R"("minimum_points_reached")"), ProductiveScoreStatus::minimumReached);
    EXPECT_EQ(status(R"("Minimum_Points_Reached")"), ProductiveScoreStatus::minimumReached);
    EXPECT_EQ(status(R"("other")"), ProductiveScoreStatus::unknown);
    EXPECT_EQ(status("3"), ProductiveScoreStatus::unknown);
    // The raw-value lookup is stricter than the decoder: the lower-case spelling accepted above
    // finds nothing here.
    EXPECT_FALSE(productiveScoreStatusFromRawValue("minimum_points_reached"));
    auto basket = sdk::json::decodeText<Basket>(R"({"cartId":"c","context":"ZODOD","totalPoints":1,"totalProducts":0,"products":[],"pointsStatus":null})");
    ASSERT_TRUE(basket);
    // A null status stays absent and is not turned into unknown, so the two remain distinct in the
    // decoded basket.
    EXPECT_FALSE(basket.value().pointsStatus);
}

TEST(ProductiveScore, ItemsFollowTheCarts) {
    // No carts and an empty list of carts are kept apart: the first gives no value, the second an
    // empty list.
    EXPECT_FALSE(ProductiveScoreItemViewModel::items(std::nullopt));
    EXPECT_TRUE(ProductiveScoreItemViewModel::items(std::vector<Basket>{})->empty());
    EXPECT_EQ(ProductiveScoreItemViewModel::items(std::vector<Basket>{cart(std::nullopt, 1, 1), cart(std::nullopt, 2, 2)})->size(), 2u);
}

}  // namespace
}  // namespace VizShowcase::card_interactor_test
