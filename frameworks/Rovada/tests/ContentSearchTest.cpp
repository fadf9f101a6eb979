// ContentSearchTest.cpp — the search and filter-option bodies byte for byte (terms and option
// keys escaped, brands bare only when plain), the answers' decoding, the picker data per market,
// and both requests sent over the real URL session to the local conversion gateway.
#include <Rovada/ContentSearch.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <sdk/foundation/JSONCoder.h>

#include "SetupTestSupport.h"

namespace content_search_test {

using namespace Rovada;

namespace {

// Copies exactly the characters of the view, with no terminating zero, so the decoder gets the
// JSON text and nothing after it.
sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }

class ContentSearchTest : public RovadaTest::ResetTest {};

TEST_F(ContentSearchTest, TheSearchBodyCarriesTheTermFiltersPageAndUser) {
    // The requests take no brand argument: they read this global, and the expected text shows
    // "zodod" written upper-cased and bare as ZODOD.
    RovadaServices::brand = "zodod";
    ContentSearchRequest plain("batom", {}, {}, {ContentItemType::image, ContentItemType::gif}, 0, 12345);
    // The query document travels as a JSON string, so the quotes around the term show up as \" in
    // the body. Empty filter lists are still written, as [].
    EXPECT_EQ(plain.query(),
              R"({"query":"query { search(tags: \"batom\", fileTypes: [IMAGE, GIF], brand: ZODOD, page:0, categories: [], subBrands: [], userId: 12345) { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})");
    ContentSearchRequest filtered("x", {{"A", "k1"}, {"B", "k2"}}, {{"S", "s1"}}, {ContentItemType::image}, 2, 1);
    // An option is a name and a search key, and the key is what belongs in the list: {"A", "k1"}
    // contributes k1, not A.
    EXPECT_NE(filtered.query().find(R"(categories: [\"k1\", \"k2\"], subBrands: [\"s1\"])"), std::string::npos);

    // Terms, keys from replies and unusual brands cannot leave their places.
    RovadaServices::brand = "zodod) { x }";
    // The term a"b\c is escaped twice, once for the query document and once for the JSON around
    // it.
    ContentSearchRequest hostile("a\"b\\c", {{"A", "k\") { secret }"}}, {}, {ContentItemType::image}, 0, 1);
    // With exceptions turned off, text that cannot be parsed comes back as a discarded value, so
    // that is checked before the query is read. Parsing also removes the JSON layer, which leaves
    // a single level of escaping in the strings compared below.
    auto body = nlohmann::json::parse(hostile.query(), nullptr, false);
    ASSERT_FALSE(body.is_discarded());
    const auto document = body["query"].get<std::string>();
    EXPECT_NE(document.find(R"(search(tags: "a\"b\\c")"), std::string::npos);
    EXPECT_NE(document.find(R"(categories: ["k\") { secret }"])"), std::string::npos);
    // The punctuation makes this brand a quoted string instead of a bare word, yet it is still
    // upper-cased.
    EXPECT_NE(document.find(R"(brand: "ZODOD) { X }")"), std::string::npos);
    RovadaServices::brand = "zodod";
    EXPECT_EQ(ContentSearchFilterOptionsRequest().query(),
              R"({"query":"query { contentFilterTypes(brand: ZODOD) { categories { name searchKey } subBrand { name searchKey } } }"})");
}

TEST_F(ContentSearchTest, AnswersKeepUsableItemsAndNeedEveryKey) {
    // Item 1 is dropped because an external link needs its fileUrl. Item 3 has no type and still
    // counts, so three entries give two items and the first one left is "2".
    auto answer = sdk::JSONDecoder().decode<ContentSearchResponse>(bytes(R"({"data":{"search":[
        {"id":"1","name":"a","type":"external_link"},{"id":"2","name":"b","type":"external_link","fileUrl":"https://www.z.com"},
        {"id":"3","name":"c"}]}})"));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer.value().items.size(), 2u);
    EXPECT_EQ(answer.value().items[0].id, "2");
    // One unusable item is skipped, but a missing container fails the whole answer: data without
    // search, or search outside data.
    EXPECT_FALSE(sdk::JSONDecoder().decode<ContentSearchResponse>(bytes(R"({"data":{}})")));
    EXPECT_FALSE(sdk::JSONDecoder().decode<ContentSearchResponse>(bytes(R"({"search":[]})")));
    EXPECT_FALSE(sdk::JSONDecoder().decode<ContentSearchFilterOptionsResponse>(
        bytes(R"({"contentFilterTypes":{"categories":[{"name":"a"}],"subBrand":[]}})")));
}

TEST_F(ContentSearchTest, PickerDataSpeaksTheMarketAndChosenPositionsBecomeArguments) {
    ContentSearchFilterOptions options{{{"Maquiagem", "make"}, {"Perfume", "perf"}}, {{"Una", "una"}}};
    RovadaServices::language = RovadaCore::Language::peru;
    // The rows show names while the chosen positions pass through unchanged, so {1} marks Perfume.
    EXPECT_EQ(categoriesPickerData(options, {1}),
              (FilterOptionPickerData{"categories", "Filtrar por categorías:", {"Maquiagem", "Perfume"}, {1}}));
    EXPECT_EQ(subBrandsPickerData(options, {}).title, "Filtrar por marcas:");
    RovadaServices::language = RovadaCore::Language::malaysia;
    EXPECT_EQ(subBrandsPickerData(options, {}).title, "Filter by brands:");
    // The result follows the order of the positions, not of the options: 1 gives perf first, 0
    // follows, and 7 lies beyond the two categories and adds nothing.
    auto chosen = chosenOptions(options.categories, {1, 0, 7});
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].searchKey, "perf");
}

TEST_F(ContentSearchTest, BothRequestsReachTheLocalGatewayAndAnswerOnTheMainQueue) {
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    // The replies are queued in the order of the calls below: filter options first, then the
    // search.
    backend.queueConversion({{200, R"({"data":{"contentFilterTypes":{"categories":[{"name":"Make","searchKey":"make"}],"subBrand":[]}}})"},
                             {200, R"({"data":{"search":[{"id":"9","name":"n","type":"image"}]}})"}});
    ContentSearchService service;
    // Counts finished callbacks, failed ones too, so an error ends the wait and shows up in the
    // checks after it. The callbacks write to locals by reference, so each wait must finish before
    // the test goes on.
    std::atomic<int> done{0};
    std::optional<ContentSearchFilterOptions> options;
    service.fetchFilterOptions([&](auto result) {
        EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
        if (result) options = result.value().data.contentFilterTypes;
        ++done;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load() == 1; }));
    ASSERT_TRUE(options);
    std::vector<ContentItem> items;
    service.fetchContent("batom", options->categories, {}, 0, 5, [&](auto result) {
        if (result) items = result.value().items;
        ++done;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load() == 2; }));
    ASSERT_EQ(items.size(), 1u);
    auto posts = backend.received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 2u);
    // The first post is the filter-option request, the second the search. fetchContent is given no
    // file types, so the expected body shows that the service itself asks for images and GIFs.
    EXPECT_EQ(posts[1]["body"],
              ContentSearchRequest("batom", options->categories, {}, {ContentItemType::image, ContentItemType::gif}, 0, 5).query());
    // An environment variable belongs to the whole process, so it would otherwise stay set for the
    // tests that run afterwards.
    unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
}

}  // namespace

}  // namespace content_search_test
