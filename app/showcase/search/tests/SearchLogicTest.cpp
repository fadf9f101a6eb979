// SearchLogicTest.cpp — the autocomplete and card search scenes: what each call sends, what
// each answer shows, superseded answers dropped, each basket answer on its own row, the paging
// cursor and the last page, the retry, the shared state written on the main queue.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Autocomplete/AutocompleteConverter.h"
#include "Autocomplete/AutocompleteInteractor.h"
#include "CardSearch/CardSearchInteractor.h"
#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "Models/CardViewModel.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::search_logic_test {
namespace {

using showcase_test_support::Outcome;
using showcase_test_support::ScriptedService;

// Tests compare the GraphQL variables of a recorded call through this helper. A payload that fails
// to encode gives null JSON, which equals no expected object, so the comparison fails as a normal
// expectation instead of throwing in the parser.
nlohmann::json variablesOf(const VirazEdad::NetworkCall& call) {
    auto payload = call.encodePayload();
    return payload ? nlohmann::json::parse(payload.value())["variables"] : nlohmann::json();
}

// The session, the consultant data, the user session and the basket badge are process-wide, so
// each fixture calls this both before and after a test; otherwise a cart id or count left by one
// scene would change the next. The cycle set here is the one the card search scenes expect in
// their requests, since they never pass one themselves. The autocomplete scenes hand theirs to the
// interactor instead.
void resetState() {
    showcase_test_support::resetSession();
    VirazEdad::VizSessionManager::shared().setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
    ConsultantSingleton::shared().reset();
    UserSession::shared().reset();
    setBasketBadgeCount(0);
}

// ---- autocomplete ----

class RecordingAutocompleteScreen final : public AutocompleteViewControllerProtocol {
public:
    // The thread is checked inside the callback, since that is the only moment at which it can be
    // seen; the model is then kept so that tests can count the calls as well as read them.
    void displaySuggestions(const AutocompleteModels::ViewModel& viewModel) override {
        EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
        suggestions.push_back(viewModel);
    }
    void displaySuggestionsError() override { ++errors; }
    void displayAddToBasketError() override { ++addErrors; }
    void displayErrorData(const ErrorData& data) override { errorData.push_back(data); }
    void displayUpdatedCard(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) override {
        EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
        updated.emplace_back(card, index);
        // The badge is read at the moment the row is shown, not at the end of the test. This lets
        // a test prove that the new count was written before the screen was told about the row.
        badgeWhenUpdated.push_back(basketBadgeCount());
    }
    std::vector<AutocompleteModels::ViewModel> suggestions;
    int errors = 0;
    int addErrors = 0;
    std::vector<ErrorData> errorData;
    std::vector<std::pair<AutocompleteModels::ViewModel::Card, std::int64_t>> updated;
    std::vector<std::int64_t> badgeWhenUpdated;
};

// Builds one card as the service would send it. The code appears as text on the card and as a
// number on its only product: code 2 gives "code":"2" outside and {"itemId":"item-2","code":2}
// inside. Without a quantity the key is left out altogether, not sent as null. The extra text is
// pasted in before the closing brace, so it must start with its own comma.
std::string suggestion(const std::string& name, std::int64_t code, std::optional<std::int64_t> quantity = std::nullopt,
                       const std::string& extra = "") {
    std::string product = R"({"itemId":"item-)" + std::to_string(code) + R"(","code":)" + std::to_string(code);
    if (quantity) product += R"(,"quantity":)" + std::to_string(*quantity);
    product += "}";
    return R"({"image":"i.png","name":")" + name + R"(","brand":"Zodod","context":"ZODOD","code":")" + std::to_string(code) +
           R"(","points":10,"products":[)" + product + "]" + extra + "}";
}

// A comma goes in front of each card except the first, decided by whether the list is still empty.
// No cards at all gives a valid answer with an empty array, which is a different case from the
// null cards used further down.
std::string suggestions(const std::vector<std::string>& cards) {
    std::string list;
    for (const auto& c : cards) list += (list.empty() ? "" : ",") + c;
    return R"({"data":{"autocompleteSearch":{"cards":[)" + list + "]}}}";
}

// Each kind of request has its own service, so a test can tell which operation a call belongs to
// and that the others stayed silent. The screen must be declared before the presenter, because the
// presenter's initializer uses it and members are initialized in declaration order.
struct AutocompleteScene {
    std::shared_ptr<ScriptedService> queries = std::make_shared<ScriptedService>();
    std::shared_ptr<ScriptedService> adds = std::make_shared<ScriptedService>();
    std::shared_ptr<ScriptedService> updates = std::make_shared<ScriptedService>();
    std::shared_ptr<RecordingAutocompleteScreen> screen = std::make_shared<RecordingAutocompleteScreen>();
    std::shared_ptr<AutocompletePresenter> presenter = std::make_shared<AutocompletePresenter>(screen);
    std::shared_ptr<AutocompleteInteractor> interactor;

    // The workers take the services as they are at this point. Assigning another service to the
    // scene later does not reach the existing interactor, so tests that script answers also build
    // a new interactor.
    explicit AutocompleteScene(std::optional<std::int64_t> cycle = 202418) {
        interactor = std::make_shared<AutocompleteInteractor>(std::make_shared<AutocompleteWorker>(nullptr, queries),
                                                              std::make_shared<AddToBasketMutationWorker>(nullptr, adds),
                                                              std::make_shared<UpdateBasketProductWorker>(nullptr, updates), presenter,
                                                              cycle);
    }
};

class AutocompleteLogic : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        VirazEdad::VizSessionManager::shared().language = "pt-BR";
    }
    void TearDown() override { resetState(); }
};

// The rows are decoded from JSON text before they are converted, so the test covers the key names
// as well as the converter. The three cards stand for a discounted product already in the basket,
// a product with only one price, and a card with no products, points or price.
TEST_F(AutocompleteLogic, RowsAreConvertedFieldByField) {
    const auto text = suggestions({suggestion("labial MATE rojo", 1, 2, R"(,"purchasePrice":{"from":20,"to":15})"),
                                   suggestion("base", 2, std::nullopt, R"(,"purchasePrice":{"from":10.5})"),
                                   R"({"image":"x","name":"kit","brand":"Vivozi","context":"VIVOZI","code":"3","products":[]})"});
    auto response = sdk::json::decode<AutocompleteRequest::Response>(nlohmann::json::parse(text));
    ASSERT_TRUE(response);
    const auto model = AutocompleteConverter::convert(response.value().data.autocompleteSearch.cards);
    ASSERT_EQ(model.results.data.size(), 3u);
    EXPECT_FALSE(model.results.isHidden);
    EXPECT_FALSE(model.moreResultsButton.isHidden);
    EXPECT_TRUE(model.moreResultsButton.isEnabled);
    // The button is visible and enabled here, yet the model carries no title for it.
    EXPECT_FALSE(model.moreResultsButton.title);
    EXPECT_FALSE(model.results.data[0].separatorIsHidden);
    EXPECT_FALSE(model.results.data[1].separatorIsHidden);
    // Only the last row drops its separator: index 2 of the three rows here, so the check depends
    // on the number of cards above.
    EXPECT_TRUE(model.results.data[2].separatorIsHidden);

    const auto& inBasket = model.results.data[0];
    // Each word gets one capital and the rest in lower case, so "labial MATE rojo" becomes "Labial
    // Mate Rojo".
    EXPECT_EQ(inBasket.name.text, "Labial Mate Rojo");
    EXPECT_EQ(inBasket.brandCode.text, "Zodod | Cód. 1");
    EXPECT_EQ(inBasket.points.text, "10 pts");
    EXPECT_EQ(inBasket.quantity, 2);
    // The basket quantity of 2 is what makes the row an update; the second card, with no quantity,
    // reads as 0 and stays an add.
    EXPECT_TRUE(inBasket.isUpdate);
    EXPECT_EQ(inBasket.addButton, (Button{localizedShowcase("updateButton"), false, false}));
    // With from 20 and to 15 both prices are shown: the original is 20 and the final one 15.
    EXPECT_FALSE(inBasket.purchasePriceOriginal.isHidden);
    EXPECT_EQ(inBasket.purchasePriceOriginal.text, currencyText(20));
    EXPECT_EQ(inBasket.purchasePriceFinal.text, currencyText(15));

    const auto& noDiscount = model.results.data[1];
    // With only "from" there is no discount to show, so the original price is hidden and the final
    // price takes the "from" value of 10.5.
    EXPECT_TRUE(noDiscount.purchasePriceOriginal.isHidden);
    EXPECT_EQ(noDiscount.purchasePriceFinal.text, currencyText(10.5f));
    EXPECT_EQ(noDiscount.quantity, 0);
    EXPECT_FALSE(noDiscount.isUpdate);

    // Missing data falls back field by field: no products means quantity 0 and an add button,
    // missing points read as "0 pts", and a missing price leaves the final price without text
    // instead of showing a zero amount.
    const auto& noProducts = model.results.data[2];
    EXPECT_EQ(noProducts.quantity, 0);
    EXPECT_EQ(noProducts.addButton.title, localizedShowcase("addButton"));
    EXPECT_FALSE(noProducts.isStockUnavailable);
    EXPECT_EQ(noProducts.points.text, "0 pts");
    EXPECT_EQ(noProducts.brandCode.text, "Vivozi | Cód. 3");
    EXPECT_FALSE(noProducts.purchasePriceFinal.text);

    // Absent cards, as opposed to a list with rows, hide both the results and the button for more.
    const auto empty = AutocompleteConverter::convert(std::nullopt);
    EXPECT_TRUE(empty.results.isHidden);
    EXPECT_TRUE(empty.moreResultsButton.isHidden);
}

TEST_F(AutocompleteLogic, TheTermIsSentAndOnlyTheLatestTermsAnswerIsShown) {
    AutocompleteScene scene;
    // While held, the service records calls without answering, so both searches are open at the
    // same time and the test chooses when each answer arrives.
    scene.queries->hold = true;
    scene.interactor->fetchSuggestions("lab");
    scene.interactor->fetchSuggestions("labi");
    // The term is stored within the call itself: no main queue work has been run yet when these
    // two checks are made.
    EXPECT_EQ(scene.interactor->searchedTerm(), "labi");
    EXPECT_EQ(AnalyticsSingleton::shared().term, "labi");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.queries->sent().size() == 2; }));
    const auto sent = scene.queries->sent();
    // The terms are gathered in a set so that the check does not depend on which of the two
    // requests reached the service first.
    std::set<std::string> terms;
    for (const auto& call : sent) {
        const auto variables = variablesOf(call);
        EXPECT_EQ(variables["cycle"], 202418);
        EXPECT_EQ(variables["size"], 5);
        terms.insert(variables["term"].get<std::string>());
    }
    EXPECT_EQ(terms, (std::set<std::string>{"lab", "labi"}));
    // Both answers arrive; whichever comes, only the second call's is shown.
    for (const auto& call : sent) {
        // Each answer carries its own term as the name of its card, so the row on the screen tells
        // which answer was used.
        const std::string term = variablesOf(call)["term"];
        ScriptedService::deliver(call, Outcome(suggestions({suggestion(term, 1)})));
    }
    // The queue is emptied before counting, so that a late display of the dropped answer would be
    // seen as a second entry.
    sdk::test::drainMainQueue();
    ASSERT_EQ(scene.screen->suggestions.size(), 1u);
    EXPECT_EQ(scene.screen->suggestions[0].results.data.at(0).name.text, "Labi");
}

TEST_F(AutocompleteLogic, ATermWithoutSuggestionsClearsTheOldOnesAndAFailureIsTheErrorState) {
    AutocompleteScene scene(std::nullopt);
    // The three outcomes are used in order, one for each search: two cards, null cards, then a
    // network failure.
    scene.queries = std::make_shared<ScriptedService>(std::vector<Outcome>{
        suggestions({suggestion("uno", 1), suggestion("dos", 2)}), R"({"data":{"autocompleteSearch":{"cards":null}}})",
        VirazEdad::NetworkError::unableToComplete});
    // The interactor is built again so that it uses the scripted service. The two basket workers
    // can be null because this test never adds anything.
    scene.interactor = std::make_shared<AutocompleteInteractor>(std::make_shared<AutocompleteWorker>(nullptr, scene.queries), nullptr, nullptr,
                                                                scene.presenter, std::nullopt);
    scene.interactor->fetchSuggestions("uno");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->suggestions.size() == 1; }));
    // A search without a cycle is still sent, with 0 in its place. Adding to the basket behaves
    // differently: it sends nothing without a cycle.
    EXPECT_EQ(variablesOf(scene.queries->sent().at(0))["cycle"], 0);
    scene.interactor->fetchSuggestions("xyz");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->suggestions.size() == 2; }));
    // Null cards count as a successful answer with no rows. The screen receives an empty, hidden
    // model that replaces the earlier suggestions, and the error call is kept for the failure
    // below.
    EXPECT_TRUE(scene.screen->suggestions[1].results.data.empty());
    EXPECT_TRUE(scene.screen->suggestions[1].results.isHidden);
    EXPECT_TRUE(scene.screen->suggestions[1].moreResultsButton.isHidden);
    scene.interactor->fetchSuggestions("err");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->errors == 1; }));
}

// Makes a row as the screen would hand it back. A quantity above 0 means the product is already in
// the basket, which sets the update flag and the button title. There are two products, code and
// code + 1, so tests can see that both are sent. The second never has an item id, and withItemId
// removes the first one's too.
AutocompleteModels::ViewModel::Card row(const std::string& name, std::int64_t code, std::int64_t quantity, bool withItemId = true) {
    AutocompleteModels::ViewModel::Card card;
    card.name.text = name;
    card.context = "ZODOD";
    card.productCode = std::to_string(code);
    card.quantity = quantity;
    card.isUpdate = quantity > 0;
    card.addButton = Button{localizedShowcase(quantity > 0 ? "updateButton" : "addButton"), false, true};
    card.products = {{withItemId ? std::optional<std::string>("item-" + std::to_string(code)) : std::nullopt, code, std::nullopt, quantity},
                     {std::nullopt, code + 1, std::nullopt, quantity}};
    return card;
}

TEST_F(AutocompleteLogic, AddingSendsEveryProductWithTheQuantityAndShowsTheRowAsInTheBasket) {
    ConsultantSingleton::shared().setCartId("cart-1001");
    // With this toggle off the add request is expected to carry version v1. The update test
    // further down sets no toggles and expects v2.
    ConsultantSingleton::shared().setToggles(std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", false}});
    AutocompleteScene scene;
    scene.adds = std::make_shared<ScriptedService>(std::vector<Outcome>{R"({"data":{"addProductsToCart":{"total":7}}})"});
    scene.interactor = std::make_shared<AutocompleteInteractor>(nullptr, std::make_shared<AddToBasketMutationWorker>(nullptr, scene.adds), nullptr,
                                                                scene.presenter, 202418);
    // The row has quantity 0, so this goes out as an add. The 3 is the chosen quantity and applies
    // to both products, codes 10 and 11; the 4 is the row's position, which must come back
    // unchanged with the updated card.
    scene.interactor->addToBasket(row("Labial", 10, 0), 3, 4);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->updated.size() == 1; }));
    EXPECT_EQ(variablesOf(scene.adds->sent().at(0)),
              nlohmann::json::parse(R"({"cartId":"cart-1001","products":[{"code":10,"quantity":3},{"code":11,"quantity":3}],
                                       "context":"ZODOD","cycle":202418,"version":"v1"})"));
    const auto& [card, index] = scene.screen->updated[0];
    EXPECT_EQ(index, 4);
    EXPECT_EQ(card.addButton.title, localizedShowcase("updateButton"));
    EXPECT_TRUE(card.isUpdate);
    EXPECT_EQ(card.quantity, 3);
    // The previous quantity is 0 after an add, although 3 were just put in. After an update it
    // holds the new quantity instead.
    EXPECT_EQ(card.previousQuantity, 0);
    EXPECT_EQ(card.message, localizedShowcase("addProductSuccessMessage"));
    // The total of 7 from the answer was already in the badge when the row was shown.
    EXPECT_EQ(scene.screen->badgeWhenUpdated.at(0), 7);
}

TEST_F(AutocompleteLogic, EachAddAnswerShowsItsOwnRowAndAnAnswerWithoutTotalsKeepsTheCount) {
    ConsultantSingleton::shared().setCartId("cart-1001");
    setBasketBadgeCount(5);
    AutocompleteScene scene;
    scene.adds->hold = true;
    scene.interactor->addToBasket(row("Primera", 10, 0), 1, 0);
    scene.interactor->addToBasket(row("Segunda", 20, 0), 2, 1);
    auto held = scene.adds->sent();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.adds->sent().size() == 2; }));
    held = scene.adds->sent();
    // The interactor remembers only the latest row, here "Segunda". The answer to the first add
    // must therefore find its row and position through its own request; reading this shared value
    // would show the wrong product.
    EXPECT_EQ(scene.interactor->cardViewModel()->name.text, "Segunda");
    // The second answer comes first and says nothing of the basket; then the first one.
    ScriptedService::deliver(held[1], Outcome(std::string(R"({"data":{"addProductsToCart":null}})")));
    sdk::test::drainMainQueue();
    // An answer without totals changes neither the row nor the count, which stays at the 5 set at
    // the start and does not fall to 0.
    EXPECT_TRUE(scene.screen->updated.empty());
    EXPECT_EQ(basketBadgeCount(), 5);
    ScriptedService::deliver(held[0], Outcome(std::string(R"({"data":{"addProductsToCart":{"total":6}}})")));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->updated.size() == 1; }));
    EXPECT_EQ(scene.screen->updated[0].first.name.text, "Primera");
    EXPECT_EQ(scene.screen->updated[0].first.quantity, 1);
    // Position 0 belongs to the first add, even though a later add for position 1 was made before
    // this answer came.
    EXPECT_EQ(scene.screen->updated[0].second, 0);
    EXPECT_EQ(basketBadgeCount(), 6);
}

TEST_F(AutocompleteLogic, UpdatingSendsTheItemsAndTellsTheChangeOfQuantity) {
    ConsultantSingleton::shared().setCartId("cart-1001");
    AutocompleteScene scene;
    // The answers are used in order by the four updates below: a total of 9, a total of 8, a total
    // of 8 with a warning, and a failure.
    scene.updates = std::make_shared<ScriptedService>(std::vector<Outcome>{
        R"({"data":{"updateCartProductsAndReturn":{"carts":[],"totalProducts":9}}})", R"({"data":{"updateCartProductsAndReturn":{"carts":[],"totalProducts":8}}})",
        R"({"data":{"updateCartProductsAndReturn":{"carts":[],"totalProducts":8,"warningData":{"title":"t","message":"m","buttons":[]}}}})",
        VirazEdad::NetworkError::unableToComplete});
    scene.interactor = std::make_shared<AutocompleteInteractor>(nullptr, nullptr, std::make_shared<UpdateBasketProductWorker>(nullptr, scene.updates),
                                                                scene.presenter, 202418);
    // The row has quantity 2 and no item ids, so this is an update from 2 to 1 in which each
    // product is identified by its code as text: "10" and "11".
    scene.interactor->addToBasket(row("Labial", 10, 2, false), 1, 0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->updated.size() == 1; }));
    EXPECT_EQ(variablesOf(scene.updates->sent().at(0))["products"],
              nlohmann::json::parse(R"([{"itemId":"10","quantity":1},{"itemId":"11","quantity":1}])"));
    EXPECT_EQ(variablesOf(scene.updates->sent().at(0))["version"], "v2");
    auto first = scene.screen->updated[0].first;
    // The message takes the old quantity first and then the new one with its unit. Going from 2 to
    // 1 gives "2" and "1" with the singular word; going from 1 to 0, below, uses the plural.
    EXPECT_EQ(first.message, sdk::formatString(localizedShowcase("updateProductSuccessMessage"),
                                               {std::string("2"), "1 " + localizedShowcase("unitySingular")}));
    // Once the update is confirmed, the previous quantity has moved on to the new value of 1. The
    // old 2 remains only in the message.
    EXPECT_EQ(first.previousQuantity, 1);
    EXPECT_EQ(basketBadgeCount(), 9);

    // Lowering the quantity to 0 goes through the same update request and shows the row with a
    // message like any other change.
    scene.interactor->addToBasket(row("Labial", 10, 1), 0, 0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->updated.size() == 2; }));
    EXPECT_EQ(scene.screen->updated[1].first.message, sdk::formatString(localizedShowcase("updateProductSuccessMessage"),
                                                                        {std::string("1"), "0 " + localizedShowcase("unityPlural")}));
    // An answer with warning data is reported through the error data call, and the badge holds 8,
    // the total that this answer carries.
    scene.interactor->addToBasket(row("Labial", 10, 1), 2, 0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->errorData.size() == 1; }));
    EXPECT_EQ(basketBadgeCount(), 8);
    // A failed update reaches the screen as an add error and leaves the count at its last known
    // value.
    scene.interactor->addToBasket(row("Labial", 10, 1), 2, 0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->addErrors == 1; }));
    EXPECT_EQ(basketBadgeCount(), 8);
}

TEST_F(AutocompleteLogic, WithoutACartOrACycleNothingIsSent) {
    AutocompleteScene noCart;
    // This add has to run before the cart id is set below, because the id is shared: set earlier,
    // it would give this scene a cart as well.
    noCart.interactor->addToBasket(row("Labial", 10, 0), 1, 0);
    ConsultantSingleton::shared().setCartId("cart-1001");
    AutocompleteScene noCycle(std::nullopt);
    noCycle.interactor->addToBasket(row("Labial", 10, 0), 1, 0);
    // Requests reach the service asynchronously, so the queue is emptied first; otherwise an empty
    // list could just mean that a call had not arrived yet.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(noCart.adds->sent().empty());
    EXPECT_TRUE(noCycle.adds->sent().empty());
    // A refused add leaves no remembered row, so the missing cart is noticed before the row is
    // stored.
    EXPECT_FALSE(noCart.interactor->cardViewModel());
}

// ---- card search ----

class RecordingSearchScreen final : public CardSearchViewControllerProtocol {
public:
    void displayCards(const CardSearchModels::ViewModel& viewModel) override {
        EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
        cards.push_back(viewModel);
    }
    // Further pages are kept apart from first pages, so a test can tell whether an answer replaced
    // the list or extended it.
    void displayMoreCards(const CardSearchModels::ViewModel& viewModel) override { more.push_back(viewModel); }
    void displayEmptyState() override { ++empty; }
    void displayError() override { ++errors; }
    void displaySearchHistoryCleaned() override { ++cleaned; }
    void displayBasketCount() override { ++badges; }
    std::vector<CardSearchModels::ViewModel> cards;
    std::vector<CardSearchModels::ViewModel> more;
    int empty = 0, errors = 0, cleaned = 0, badges = 0;
};

// Builds an answer whose cards have consecutive codes, so the paging cursor is easy to work out: 8
// cards from 100 end at 107. The total is count times pages, 24 for 8 cards and 3 pages, even when
// a test uses a shorter last page.
std::string cardsPage(int count, int firstCode, int totalPages, bool withFilter = true, bool withSort = true) {
    std::string cards;
    for (int i = 0; i < count; ++i) {
        const int code = firstCode + i;
        cards += (i ? "," : "") + std::string(R"({"image":"i","name":"Card )") + std::to_string(code) +
                 R"(","description":"","context":"ZODOD","discountTag":[],"categories":[],"code":")" + std::to_string(code) +
                 R"(","type":"SIMPLE","products":[{"code":)" + std::to_string(code) + "}]}";
    }
    std::string section = R"({"cards":[)" + cards + R"(],"totalItens":)" + std::to_string(count * totalPages) + R"(,"totalPages":)" +
                          std::to_string(totalPages) + R"(,"searchHistory":{"terms":["labial","crema"]})";
    // The filter data sits inside the search section, while the sort options further down sit
    // beside it under "data". Switching either off leaves out the key, as in an answer that does
    // not mention it.
    if (withFilter) section += R"(,"filterData":{"productLines":[{"id":"l1","name":"Labios"},{"id":"l2","name":"Rostro"}],"points":{"min":0,"max":40}})";
    section += "}";
    std::string data = R"({"data":{"cardsSearch":)" + section;
    if (withSort) data += R"(,"sortOptionsSection":{"sortOptions":[{"id":"relevance","label":"Relevancia"},{"id":"price_asc","label":"Menor precio"}]})";
    return data + "}}";
}

struct SearchScene {
    std::shared_ptr<ScriptedService> searches = std::make_shared<ScriptedService>();
    std::shared_ptr<ScriptedService> cleans = std::make_shared<ScriptedService>();
    std::shared_ptr<ScriptedService> syncs = std::make_shared<ScriptedService>();
    std::shared_ptr<RecordingSearchScreen> screen = std::make_shared<RecordingSearchScreen>();
    std::shared_ptr<CardSearchPresenter> presenter = std::make_shared<CardSearchPresenter>(screen);
    std::shared_ptr<CardSearchInteractor> interactor;

    // The scripted answers replace the default search service before the worker is made, so the
    // interactor uses them from its first request.
    explicit SearchScene(std::vector<Outcome> answers = {}, std::shared_ptr<ImageDownloaderDelegate> downloader = nullptr) {
        searches = std::make_shared<ScriptedService>(std::move(answers));
        interactor = std::make_shared<CardSearchInteractor>(std::make_shared<CardSearchWorker>(nullptr, searches), std::move(downloader), presenter,
                                                            std::make_shared<CleanSearchHistoryWorker>(nullptr, cleans),
                                                            std::make_shared<SyncBasketWorker>(nullptr, syncs));
    }
    // The count is the total number of searches since the scene began, not since the last wait.
    // Both conditions are needed: the count alone would be met while the answer is still on its
    // way, and the loading flag alone says nothing about how many requests were sent.
    bool settle(std::size_t sent) {
        return sdk::test::runMainQueueUntil([&] { return searches->sent().size() == sent && !interactor->isLoading(); });
    }
    nlohmann::json sent(std::size_t i) const { return variablesOf(searches->sent().at(i)); }
};

class CardSearchLogic : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

TEST_F(CardSearchLogic, ASinglePageHidesLoadMoreAndAFurtherPageCarriesTheCursor) {
    SearchScene scene({cardsPage(8, 100, 1)});
    scene.interactor->searchCards("labial", 1, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(scene.settle(1));
    // The whole object is compared, so this also proves that a first search without sort or filter
    // sends no sort, filter or cursor keys.
    EXPECT_EQ(scene.sent(0), nlohmann::json::parse(R"({"cycle":202418,"term":"labial","page":1,"size":8,"category":"","calcFilterData":true})"));
    ASSERT_EQ(scene.screen->cards.size(), 1u);
    const auto& model = scene.screen->cards[0];
    EXPECT_TRUE(model.offersViewModel.isLastPage);
    EXPECT_TRUE(model.offersViewModel.loadMoreButton.isHidden);
    EXPECT_EQ(model.offersViewModel.cards.size(), 8u);
    // The rows are the offer-card table's own, made as every other card list makes them.
    EXPECT_EQ(model.offersViewModel.cards, OfferCardsConverter::viewModels(model.offersViewModel.rawCards));
    EXPECT_EQ(model.offersViewModel.category, (Category{"", "search results", std::string()}));
    EXPECT_EQ(model.total, 8);
    // The call is not refused on the last page: the hidden button is what keeps a user from making
    // it. The cursor is the last code received, 100 + 8 - 1 = 107. Only the sending is awaited, as
    // the script holds a single answer.
    scene.interactor->loadMoreCards();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.searches->sent().size() == 2; }));
    EXPECT_EQ(scene.sent(1), nlohmann::json::parse(R"({"cycle":202418,"term":"labial","page":2,"size":8,"category":"",
        "calcFilterData":false,"lastProduct":107})"));
    EXPECT_EQ(scene.interactor->page(), 2);
}

TEST_F(CardSearchLogic, FurtherPagesAndANewTermCarryTheLatestAnswersCursor) {
    SearchScene scene({cardsPage(8, 100, 3), cardsPage(8, 200, 3), cardsPage(2, 300, 3), cardsPage(8, 400, 2)});
    // The empty category list is sent as an empty array, while the absent points are left out of
    // the request, as the expected JSON below shows.
    const FilterOptions filter{std::vector<std::string>{}, std::vector<std::string>{"l1"}, std::nullopt};
    scene.interactor->searchCards("labial", 1, std::string("price_asc"), filter, std::nullopt);
    ASSERT_TRUE(scene.settle(1));
    EXPECT_FALSE(scene.screen->cards.at(0).offersViewModel.loadMoreButton.isHidden);
    EXPECT_FALSE(scene.sent(0).contains("lastProduct"));
    scene.interactor->loadMoreCards();
    scene.interactor->loadMoreCards();  // refused: the second page is on its way
    ASSERT_TRUE(scene.settle(2));
    EXPECT_EQ(scene.sent(1), nlohmann::json::parse(R"({"cycle":202418,"term":"labial","page":2,"size":8,"sortBy":"price_asc","category":"",
        "filterOptions":{"productCategories":[],"productLines":["l1"]},"calcFilterData":false,"lastProduct":107})"));
    ASSERT_EQ(scene.screen->more.size(), 1u);
    EXPECT_FALSE(scene.screen->more[0].offersViewModel.isLastPage);
    scene.interactor->loadMoreCards();
    ASSERT_TRUE(scene.settle(3));
    EXPECT_EQ(scene.sent(2)["page"], 3);
    // The cursor moves with every answer: the second page held codes 200 to 207.
    EXPECT_EQ(scene.sent(2)["lastProduct"], 207);
    ASSERT_EQ(scene.screen->more.size(), 2u);
    // Page 3 of 3 is recognised as the last by its page number; that it has only 2 cards instead
    // of 8 is not needed for this.
    EXPECT_TRUE(scene.screen->more[1].offersViewModel.isLastPage);
    EXPECT_TRUE(scene.screen->more[1].offersViewModel.loadMoreButton.isHidden);
    // A new term's first page carries the cursor of the latest answer.
    scene.interactor->searchCards("crema", 1, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(scene.settle(4));
    // The third page held codes 300 and 301, so 301 is what the search for the new term carries.
    EXPECT_EQ(scene.sent(3)["lastProduct"], 301);
    EXPECT_FALSE(scene.sent(3).contains("filterOptions"));
    // Searching without a filter also clears the one kept in the user session, so the earlier "l1"
    // choice does not carry over to the new term.
    EXPECT_FALSE(UserSession::shared().cardSearchFilterOptions);
    // The new term's answer went through the first-page call, as the second entry there, and was
    // not appended to the old list.
    EXPECT_EQ(scene.screen->cards.size(), 2u);
}

TEST_F(CardSearchLogic, ARetryRepeatsTheFailedRequestExactly) {
    SearchScene scene({cardsPage(8, 100, 3), VirazEdad::NetworkError::unableToComplete, cardsPage(8, 200, 3)});
    scene.interactor->searchCards("labial", 1, std::string("price_asc"), std::nullopt, std::nullopt);
    ASSERT_TRUE(scene.settle(1));
    scene.interactor->loadMoreCards();
    ASSERT_TRUE(scene.settle(2));
    EXPECT_EQ(scene.screen->errors, 1);
    scene.interactor->reloadCards();
    ASSERT_TRUE(scene.settle(3));
    // The retry sends the same page, cursor, sort and filter flag as the failed request; the
    // failure moved neither the page nor the cursor.
    EXPECT_EQ(scene.sent(2), scene.sent(1));
    EXPECT_EQ(scene.sent(2)["sortBy"], "price_asc");
    // The answer to the retry is still treated as a further page, so it extends the list that is
    // already shown.
    EXPECT_EQ(scene.screen->more.size(), 1u);
}

TEST_F(CardSearchLogic, TheAnswerOfASupersededSearchIsDropped) {
    SearchScene scene;
    scene.searches->hold = true;
    scene.interactor->searchCards("lab", 1, std::nullopt, std::nullopt, true);
    scene.interactor->searchCards("labial", 1, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.searches->sent().size() == 2; }));
    for (const auto& call : scene.searches->sent()) {
        const bool latest = variablesOf(call)["term"] == "labial";
        // The two answers differ in size and codes: 3 cards from 500 for the latest search, 5 from
        // 600 for the superseded one.
        ScriptedService::deliver(call, Outcome(cardsPage(latest ? 3 : 5, latest ? 500 : 600, 1)));
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !scene.interactor->isLoading(); }));
    sdk::test::drainMainQueue();
    ASSERT_EQ(scene.screen->cards.size(), 1u);
    EXPECT_EQ(scene.screen->cards[0].offersViewModel.rawCards.at(0).code, "500");
    // The dropped answer must not touch the cursor either: 500 + 3 - 1 is 502, whereas the other
    // answer would have left 604.
    EXPECT_EQ(scene.interactor->lastProductCode(), 502);
}

TEST_F(CardSearchLogic, AnEmptyAnswerStillUpdatesHistorySortAndFilters) {
    // The second answer has no cards, no filter data and no sort options, so whatever the screen
    // state still holds afterwards was kept from the first.
    SearchScene scene({cardsPage(2, 100, 1), cardsPage(0, 0, 0, false, false)});
    const FilterOptions filter{std::nullopt, std::vector<std::string>{"l2"}, PointsData{5, 30}};
    scene.interactor->searchCards("labial", 1, std::nullopt, std::nullopt, true);
    ASSERT_TRUE(scene.settle(1));
    EXPECT_EQ(ConsultantSingleton::shared().searchHistory(), (std::vector<std::string>{"labial", "crema"}));
    auto sorts = ConsultantSingleton::shared().searchSortOptions();
    ASSERT_TRUE(sorts);
    // When no sort has been chosen, the first option is the one marked.
    EXPECT_TRUE(sorts->at(0).selected);
    EXPECT_FALSE(sorts->at(1).selected);
    EXPECT_EQ(scene.interactor->lastProductCode(), 101);
    scene.interactor->searchCards("labial", 1, std::nullopt, filter, std::nullopt);
    ASSERT_TRUE(scene.settle(2));
    EXPECT_EQ(scene.screen->empty, 1);
    // An answer without cards removes the cursor; the 101 from the first search must not survive
    // it.
    EXPECT_FALSE(scene.interactor->lastProductCode());
    // No filter data in this answer: the kept one is shown with the new selection.
    ASSERT_TRUE(scene.interactor->filterData());
    const auto& model = UserSession::shared().cardSearchFilterViewModel;
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->lines->at(0).selected);
    EXPECT_TRUE(model->lines->at(1).selected);
    // The first two numbers are the limits 0 and 40 from the first answer, the last two the
    // selected range 5 to 30 from the new filter.
    EXPECT_EQ(model->points, (PointsViewModel{0, 40, 5, 30}));
}

TEST_F(CardSearchLogic, TheSearchSortOptionsAreMarkedByTheChosenOne) {
    // The presenter gets a screen pointer that is already empty: the marked options are written to
    // the shared consultant data, where this test reads them, so no screen is needed.
    auto presenter = std::make_shared<CardSearchPresenter>(std::weak_ptr<CardSearchViewControllerProtocol>());
    const std::vector<SortOption> options{{"relevance", "Relevancia"}, {"price_asc", "Menor precio"}};
    ConsultantSingleton::shared().setSelectedSearchSortOption(SortOptionsModels::ViewModel::SortOption{"price_asc", {}, true});
    presenter->presentSortOptions(options);
    auto marked = *ConsultantSingleton::shared().searchSortOptions();
    EXPECT_FALSE(marked[0].selected);
    EXPECT_TRUE(marked[1].selected);
    EXPECT_EQ(marked[1].label, (Label{"Menor precio", false, std::nullopt}));
    // A chosen option that is no longer offered marks nothing. There is no fallback to the first
    // option, unlike the case where nothing was chosen.
    ConsultantSingleton::shared().setSelectedSearchSortOption(SortOptionsModels::ViewModel::SortOption{"gone", {}, true});
    presenter->presentSortOptions(options);
    marked = *ConsultantSingleton::shared().searchSortOptions();
    EXPECT_FALSE(marked[0].selected);
    EXPECT_FALSE(marked[1].selected);
}

TEST_F(CardSearchLogic, CleaningTheHistoryClearsItAtOnceAndTellsTheScreenAfterTheAnswer) {
    SearchScene scene;
    scene.cleans = std::make_shared<ScriptedService>(std::vector<Outcome>{R"({"data":{"cleanSearchHistory":{"status":""}}})"});
    scene.interactor = std::make_shared<CardSearchInteractor>(nullptr, nullptr, scene.presenter,
                                                              std::make_shared<CleanSearchHistoryWorker>(nullptr, scene.cleans), nullptr);
    ConsultantSingleton::shared().setSearchHistory(std::vector<std::string>{"labial"});
    scene.interactor->cleanSearchHistory();
    // The history is already gone before any queue work runs, so clearing it does not wait for the
    // service.
    EXPECT_FALSE(ConsultantSingleton::shared().searchHistory());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->cleaned == 1; }));
    // The request has no parameters, but its variables are still sent as an empty object and not
    // as null.
    EXPECT_EQ(variablesOf(scene.cleans->sent().at(0)), nlohmann::json::object());
}

TEST_F(CardSearchLogic, TheBasketSynchronisationWritesTheCountAndTheCart) {
    SearchScene scene;
    // One outcome for each synchronisation below: full data, an answer without the basket section,
    // and a failure.
    scene.syncs = std::make_shared<ScriptedService>(std::vector<Outcome>{R"({"data":{"syncBasket":{"total":4,"cartId":"cart-9"}}})",
                                                                         R"({"data":{}})", VirazEdad::NetworkError::unableToComplete});
    scene.interactor = std::make_shared<CardSearchInteractor>(nullptr, nullptr, scene.presenter, nullptr,
                                                              std::make_shared<SyncBasketWorker>(nullptr, scene.syncs));
    scene.interactor->syncBasket();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->badges == 1; }));
    EXPECT_EQ(basketBadgeCount(), 4);
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "cart-9");
    scene.interactor->syncBasket();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.screen->badges == 2; }));
    // A successful answer without the basket section still counts as an answer: it resets the
    // badge to 0 and tells the screen.
    EXPECT_EQ(basketBadgeCount(), 0);
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "");
    // The count is set to 3 so that an untouched badge can be told apart from one reset to 0 by
    // the previous answer.
    setBasketBadgeCount(3);
    scene.interactor->syncBasket();
    // A failure gives the screen nothing to wait for, so the test waits for the request itself and
    // then empties the queue before checking that nothing changed.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.syncs->sent().size() == 3; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(scene.screen->badges, 2);
    EXPECT_EQ(basketBadgeCount(), 3);
}

class ScriptedDownloader final : public ImageDownloaderDelegate {
public:
    std::optional<sdk::Data> bytes;
    int calls = 0;
    // The completion runs before this call returns, with whatever bytes the test has set; no bytes
    // stands for a failed download.
    void download(const sdk::URL&, Completion completion) override {
        ++calls;
        completion(bytes, nullptr, std::nullopt);
    }
};

TEST_F(CardSearchLogic, EveryDownloadCallsItsCompletionOnce) {
    auto downloader = std::make_shared<ScriptedDownloader>();
    SearchScene scene({}, downloader);
    struct Case {
        const char* name;
        std::string url;
        std::optional<sdk::Data> bytes;
    };
    // The three cases end at different points: before the downloader is called, in the download,
    // and when the bytes are turned into a picture. Each must still give its caller an answer with
    // no image.
    const Case cases[] = {
        {"unusable address", "", std::nullopt},
        {"failed download", "http://127.0.0.1/a.png", std::nullopt},
        {"bytes that are no picture", "http://127.0.0.1/b.png", sdk::Data{1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        downloader->bytes = c.bytes;
        // The completions are counted rather than flagged, so a completion that is called twice
        // fails the test just like one that is never called.
        int completions = 0;
        std::optional<sdk::Image> image;
        scene.interactor->downloadImage(c.url, [&](std::optional<sdk::Image> picture) {
            ++completions;
            image = std::move(picture);
        });
        // The completion may arrive through the main queue and writes to variables of this loop
        // pass by reference, so the queue has to be emptied before they go out of scope.
        sdk::test::drainMainQueue();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(image);
    }
    // Three cases but two downloads: the unusable address is answered without asking the
    // downloader.
    EXPECT_EQ(downloader->calls, 2);
}

}  // namespace
}  // namespace VizShowcase::search_logic_test
