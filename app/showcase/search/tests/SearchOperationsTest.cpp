// SearchOperationsTest.cpp — the search's operations: the autocomplete answer's decoding rules,
// the filter and sort records, and the autocomplete, card search and clean-history workers over
// real HTTP against the local back end's showcase gateway (three pages, filters, the host's
// seven headers, a stale token refreshed once).
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include "LocalBackend.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::search_operations_test {
namespace {

using showcase_test_support::Awaited;
using showcase_test_support::TestHost;

// Turns answer text into the request type's own Response. Passing false to parse turns exceptions
// off, so malformed text becomes a discarded value that goes on to decode instead of throwing. The
// decoder's own error is replaced by one fixed word, which means the tests here can tell success
// from failure but not why a text was refused.
template <class R>
sdk::Result<typename R::Response, std::string> decoded(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    auto result = sdk::json::decode<typename R::Response>(json);
    if (!result) return sdk::failure(std::string("undecodable"));
    return result.value();
}

// Wraps the given text as the content of the cards array; the tail closes the array, then
// autocompleteSearch, data and the root object. The text goes in unescaped, so it has to be valid
// JSON by itself.
std::string autocompleteAnswer(const std::string& card) {
    return R"({"data":{"autocompleteSearch":{"cards":[)" + card + "]}}}";
}

// Carries every optional part of a card. The code is text on the card but a number on the product,
// and resalePrice has no "to", so a price with just one of its two amounts has to decode as well.
constexpr const char* kFullCard = R"({"image":"i.png","name":"LABIAL MATE","brand":"Zodod","context":"ZODOD","code":"10234",
    "points":12,"products":[{"itemId":"item-1","code":10234,"stockStatus":"BAIXO ESTOQUE","quantity":2}],
    "purchasePrice":{"from":20,"to":15},"resalePrice":{"from":30},"promotionType":"DISCOUNT"})";

TEST(SearchOperations, TheAutocompleteAnswerDecodesByItsRules) {
    struct Case {
        const char* name;
        std::string text;
        bool succeeds;
    };
    // The rules the table pins down: the cards list may be absent or null, but autocompleteSearch
    // itself may not. Within a card the name is required and the code has to be text, while a
    // product's code has to be a number. One bad card fails the whole answer. An unknown promotion
    // is an error, whereas a stock status of the wrong type is tolerated.
    const Case cases[] = {
        {"no cards key", R"({"data":{"autocompleteSearch":{}}})", true},
        {"null cards", R"({"data":{"autocompleteSearch":{"cards":null}}})", true},
        {"empty cards", R"({"data":{"autocompleteSearch":{"cards":[]}}})", true},
        {"full card", autocompleteAnswer(kFullCard), true},
        {"no points, prices or promotion",
         autocompleteAnswer(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1","products":[]})"), true},
        {"no name", autocompleteAnswer(R"({"image":"i","brand":"b","context":"ZODOD","code":"1","products":[]})"), false},
        {"numeric card code", autocompleteAnswer(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":1,"products":[]})"), false},
        {"product code as text",
         autocompleteAnswer(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1","products":[{"code":"7"}]})"), false},
        {"unknown promotion",
         autocompleteAnswer(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1","products":[],"promotionType":"MEGA"})"), false},
        {"stock as a number",
         autocompleteAnswer(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1","products":[{"code":7,"stockStatus":3}]})"), true},
        {"no autocompleteSearch", R"({"data":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded<AutocompleteRequest>(c.text).isSuccess(), c.succeeds);
    }
    // Success alone does not tell a missing list from an empty one: without the key the optional
    // holds nothing, and with [] it holds a list of no cards.
    EXPECT_FALSE(decoded<AutocompleteRequest>(R"({"data":{"autocompleteSearch":{}}})").value().data.autocompleteSearch.cards);
    EXPECT_TRUE(decoded<AutocompleteRequest>(R"({"data":{"autocompleteSearch":{"cards":[]}}})").value().data.autocompleteSearch.cards->empty());

    // The card is copied on purpose. at(0) refers into a temporary result that is gone at the end
    // of this statement, so a reference would dangle in the checks below.
    const auto full = decoded<AutocompleteRequest>(autocompleteAnswer(kFullCard)).value().data.autocompleteSearch.cards->at(0);
    EXPECT_EQ(full.products.at(0).stockStatus, StockStatus::low);
    EXPECT_EQ(full.products.at(0).quantity, 2);
    EXPECT_EQ(full.purchasePrice->to, 15.0f);
    EXPECT_EQ(full.promotionType, PromotionType::discount);
    // Two products in one card show that a stock status is read product by product: the number 3
    // falls back to unknown, and the text beside it still maps to unavailable.
    const auto number = decoded<AutocompleteRequest>(autocompleteAnswer(
        R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1","products":[{"code":7,"stockStatus":3},{"code":8,"stockStatus":"Indisponível"}]})"));
    EXPECT_EQ(number.value().data.autocompleteSearch.cards->at(0).products.at(0).stockStatus, StockStatus::unknown);
    EXPECT_EQ(number.value().data.autocompleteSearch.cards->at(0).products.at(1).stockStatus, StockStatus::unavailable);
}

TEST(SearchOperations, TheAutocompleteCardEncodesOnlyThePresentOptionals) {
    // The fields are filled by position. Of the product's four, just the second, the code 7, is
    // set, so the expected product is {"code":7}. A key written with null would make the JSON
    // comparison fail, because null and absent are different there.
    AutocompleteCard card{"i", "n", "b", "ZODOD", "1", std::nullopt, {{std::nullopt, 7, std::nullopt, std::nullopt}}, std::nullopt,
                          std::nullopt, std::nullopt};
    EXPECT_EQ(nlohmann::json(card), nlohmann::json::parse(R"({"image":"i","name":"n","brand":"b","context":"ZODOD","code":"1",
                                                             "products":[{"code":7}]})"));
    // A missing list is left out of the object altogether and is not written as "cards":null.
    EXPECT_EQ(nlohmann::json(AutocompleteSearch{}), nlohmann::json::object());
}

TEST(SearchOperations, TheSearchVariablesLeaveTheAbsentOptionalsOut) {
    // What drops a key is being nullopt, not being zero or empty: the cycle 0 and the category ""
    // are both still sent.
    CardSearchModels::Request plain{0, "lab", 1, 8, std::nullopt, "", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(nlohmann::json(plain), nlohmann::json::parse(R"({"cycle":0,"term":"lab","page":1,"size":8,"category":""})"));
    // The same rule one level down: the two empty lists are present values and encode as [], the
    // third filter option is nullopt and leaves no key, and a calcFilterData of false is written
    // out.
    CardSearchModels::Request further{12, "lab", 2, 8, "price_asc", "", FilterOptions{std::vector<std::string>{}, std::vector<std::string>{}, std::nullopt},
                                      false, 10307};
    EXPECT_EQ(nlohmann::json(further), nlohmann::json::parse(R"({"cycle":12,"term":"lab","page":2,"size":8,"sortBy":"price_asc","category":"",
        "filterOptions":{"productCategories":[],"productLines":[]},"calcFilterData":false,"lastProduct":10307})"));
    EXPECT_EQ(nlohmann::json(AutocompleteModels::Request{12, "lab", 5}), nlohmann::json::parse(R"({"cycle":12,"term":"lab","size":5})"));
}

TEST(SearchOperations, FilterAndSortRecordsDecodeByTheirRules) {
    struct Case {
        const char* name;
        const char* text;
        bool succeeds;
    };
    // The points range is the one required part, with both ends present and numeric. The category
    // and line lists may be absent or null, and an item in them may even be an empty object.
    const Case filterCases[] = {
        {"lists absent", R"({"points":{"min":0,"max":500}})", true},
        {"null list", R"({"productCategories":null,"points":{"min":0,"max":500}})", true},
        {"item without anything", R"({"productLines":[{}],"points":{"min":0,"max":5}})", true},
        {"no points", R"({"productCategories":[]})", false},
        {"points max missing", R"({"points":{"min":0}})", false},
        {"points min as text", R"({"points":{"min":"0","max":5}})", false},
    };
    for (const auto& c : filterCases) {
        SCOPED_TRACE(c.name);
        // Unlike decoded(), this parse throws on malformed text, so each case has to be valid JSON
        // that is wrong in shape at most.
        EXPECT_EQ(sdk::json::decode<FilterData>(nlohmann::json::parse(c.text)).isSuccess(), c.succeeds);
    }
    EXPECT_TRUE(sdk::json::decode<SortOptionsSection>(nlohmann::json::parse(R"({"sortOptions":[]})")).value().sortOptions.empty());
    // One incomplete option fails the whole section, though a section with no options at all is
    // accepted above.
    EXPECT_FALSE(sdk::json::decode<SortOptionsSection>(nlohmann::json::parse(R"({"sortOptions":[{"id":"a"}]})")).isSuccess());
    EXPECT_FALSE(decoded<CleanSearchHistoryMutation>(R"({"data":{"cleanSearchHistory":{}}})").isSuccess());
    EXPECT_FALSE(decoded<CleanSearchHistoryMutation>(R"({"data":{"cleanSearchHistory":{"status":1}}})").isSuccess());
    // The status has to be present and be text, but its content is not judged: an empty string
    // decodes and comes through unchanged.
    EXPECT_EQ(decoded<CleanSearchHistoryMutation>(R"({"data":{"cleanSearchHistory":{"status":""}}})").value().data.cleanSearchHistory.status, "");
    EXPECT_FALSE(decoded<CardSearchRequest>(R"({"data":{}})").isSuccess());
}

// Builds a new set on each call, so a test can erase an entry without touching another test's
// headers. The user name is the same 1001 that the tests pass to issueAccessToken; keep the two in
// step.
SessionHeaders demoHeaders(const std::string& accessToken) {
    return {{"application", "IOS"},
            {"Content-Type", "application/json"},
            {"HTTP_USERNAME", "1001"},
            {"authorization", "Bearer " + accessToken},
            {"country", "AR"},
            {"accept-language", "es-AR"},
            {"x-app-token", "showcase-app-1001"}};
}

// Each test gets its own running back end and host. The session manager is shared by the whole
// process, so it is reset both before and after a test to keep the local server's address from
// reaching the next one.
class SearchGateway : public ::testing::Test {
protected:
    void SetUp() override {
        showcase_test_support::resetSession();
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no request is tried against
        // a server that did not start; TearDown still runs.
        ASSERT_TRUE(server_->start(error)) << error;
        VirazEdad::VizSessionManager::shared().setShowcaseBaseURL(server_->baseURL() + "/showcase/graphql");
        // The token has to come from the server started just above, which is why the headers are
        // set last.
        host_->headers = demoHeaders(server_->issueAccessToken("1001"));
    }
    void TearDown() override {
        server_->stop();
        showcase_test_support::resetSession();
    }

    // Runs any of the workers to its end and hands back its result, so a test reads as if the call
    // were synchronous. The worker is held here until the wait is over, and the count then checks
    // that the completion was called exactly once. The checks are EXPECT because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    template <class Worker>
    typename Worker::Result run(typename Worker::RequestType request) {
        auto worker = std::make_shared<Worker>(host_, std::make_shared<VirazEdad::GraphQLNetworkService>());
        Awaited<typename Worker::Result> awaited;
        worker->execute(std::move(request), awaited.completion());
        EXPECT_TRUE(awaited.wait());
        EXPECT_EQ(awaited.count(), 1);
        return *awaited.result();
    }

    // Asks for 8 cards a page and sets calcFilterData for page 1 alone, through page == 1.
    CardSearchRequest search(std::int64_t page, std::optional<FilterOptions> filter = std::nullopt) {
        return CardSearchRequest({202418, "labial", page, 8, std::nullopt, "", std::move(filter), page == 1, std::nullopt});
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
};

TEST_F(SearchGateway, SuggestionsComeForTheTermWithTheirProducts) {
    auto answer = run<AutocompleteWorker>(AutocompleteRequest({202418, "labial", 5}));
    ASSERT_TRUE(answer.isSuccess()) << VirazEdad::errorDescription(answer.error());
    // The reference points into answer, which has to stay alive for as long as cards is used.
    const auto& cards = *answer.value().data.autocompleteSearch.cards;
    // The limit of 5 in the request is what caps this list; the paged search below finds 18 cards
    // for the same term.
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[1].name, "Labial Cremoso Nude");
    EXPECT_EQ(cards[1].products.at(0).quantity, 0);  // her basket holds none of it
    EXPECT_EQ(cards[0].context, "ZODOD");

    auto none = run<AutocompleteWorker>(AutocompleteRequest({202418, "zzzz", 5}));
    ASSERT_TRUE(none.isSuccess());
    // A term that matches nothing is a success with a present, empty list, not an error and not a
    // missing list.
    EXPECT_TRUE(none.value().data.autocompleteSearch.cards->empty());
}

TEST_F(SearchGateway, TheSearchPagesThroughThreePagesWithFilterDataAndSortOptions) {
    std::vector<std::string> names;
    for (std::int64_t page = 1; page <= 3; ++page) {
        auto answer = run<CardSearchWorker>(search(page));
        ASSERT_TRUE(answer.isSuccess()) << VirazEdad::errorDescription(answer.error());
        const auto& section = answer.value().data.cardsSearch;
        EXPECT_EQ(section.totalPages, 3);
        EXPECT_EQ(section.totalItens, 18);
        // 18 cards at 8 a page give 8, 8 and 2, which is where the three pages come from.
        EXPECT_EQ(section.cards.size(), page < 3 ? 8u : 2u);
        // Expected on all three pages, although search() sends calcFilterData as false for pages 2
        // and 3.
        ASSERT_TRUE(section.filterData);
        EXPECT_EQ(section.filterData->points, (PointsData{0, 40}));
        EXPECT_EQ(answer.value().data.sortOptionsSection->sortOptions.size(), 2u);
        for (const auto& card : section.cards) names.push_back(card.name);
    }
    // The pages hold 18 names together, so 18 distinct ones mean that no card came twice and none
    // was skipped at a page boundary.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 18u);

    // The same term narrowed to a product line that none of its cards belongs to: the filter
    // empties the list without making the search fail.
    auto lines = run<CardSearchWorker>(search(1, FilterOptions{std::vector<std::string>{}, std::vector<std::string>{"rostro"}, std::nullopt}));
    ASSERT_TRUE(lines.isSuccess());
    EXPECT_TRUE(lines.value().data.cardsSearch.cards.empty());
}

TEST_F(SearchGateway, TheCleanHistoryMutationAnswersItsStatus) {
    auto answer = run<CleanSearchHistoryWorker>(CleanSearchHistoryMutation());
    ASSERT_TRUE(answer.isSuccess()) << VirazEdad::errorDescription(answer.error());
    EXPECT_EQ(answer.value().data.cleanSearchHistory.status, "OK");
}

TEST_F(SearchGateway, ARequestWithoutTheHostsSevenHeadersIsRefused) {
    for (const char* missing : {"application", "country", "accept-language", "HTTP_USERNAME"}) {
        SCOPED_TRACE(missing);
        // The full set is rebuilt on each pass, so exactly one header is missing at a time and a
        // refusal can be put down to it. Four of the seven are tried.
        auto headers = demoHeaders(server_->issueAccessToken("1001"));
        headers.erase(missing);
        host_->headers = headers;
        EXPECT_FALSE(run<AutocompleteWorker>(AutocompleteRequest({202418, "labial", 5})).isSuccess());
    }
}

TEST_F(SearchGateway, AStaleTokenIsRefreshedOnceAndTheSearchSentAgain) {
    host_->headers = demoHeaders("expired-access-token");
    // The good token is given to the host and not put in the headers. The first attempt therefore
    // carries the stale one, and success is possible only after a refresh; the count then shows
    // that one refresh was enough.
    host_->tokens = {server_->issueAccessToken("1001")};
    auto answer = run<CardSearchWorker>(search(1));
    ASSERT_TRUE(answer.isSuccess()) << VirazEdad::errorDescription(answer.error());
    EXPECT_EQ(host_->refreshCalls, 1);
}

}  // namespace
}  // namespace VizShowcase::search_operations_test
