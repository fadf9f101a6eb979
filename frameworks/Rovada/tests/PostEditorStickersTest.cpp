// PostEditorStickersTest.cpp — the sticker requests byte for byte, and the picker's search and
// paging over the real URL session against the local gateway, with the pause on a manual clock.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "PostEditor/Stickers.h"
#include "ZizoHomeFakes.h"

namespace post_editor_stickers_test {

using namespace Rovada;

namespace {

// Compares whole bodies, spaces and commas included, so a change in the wording of a query shows
// up here. The table is built after the reset, and its rows carry the brand ZODOD that applies
// then.
TEST(PostEditorStickerRequests, BodiesNameTheTermPageAndBrand) {
    RovadaServices::reset();
    struct Case {
        const char* name;
        std::string body;
        std::string expected;
    };
    // An empty code and one that is not all digits give the same body, with the sku argument left
    // out, so the request lists stickers without a filter. An empty text leaves its tags out as
    // well but keeps the comma.
    const Case cases[] = {
        {"code", ProductSkuRequest("123", 2).query(),
         R"({"query":"query { sticker(sku:123, page:2, brand: ZODOD) { imageUrl nid sku }}"})"},
        {"code, empty", ProductSkuRequest("", 0).query(),
         R"({"query":"query { sticker( page:0, brand: ZODOD) { imageUrl nid sku }}"})"},
        {"code, not digits", ProductSkuRequest("12a) { x }", 0).query(),
         R"({"query":"query { sticker( page:0, brand: ZODOD) { imageUrl nid sku }}"})"},
        {"text", ProductTagRequest("lipstick", 0).query(),
         R"({"query":"query { sticker(tags:\"lipstick\", page:0, brand: ZODOD) { imageUrl nid sku }}"})"},
        {"text, empty", ProductTagRequest("", 0).query(),
         R"({"query":"query { sticker(, page:0, brand: ZODOD) { imageUrl nid sku }}"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.body, c.expected);
    }
    // A quote stays inside the string: the body is valid JSON whose query carries it escaped once.
    const auto parsed = nlohmann::json::parse(ProductTagRequest("a\"b", 1).query(), nullptr, false);
    // With the last argument false, parse returns a discarded value instead of throwing, so a
    // malformed body fails at this line and not with an exception.
    ASSERT_FALSE(parsed.is_discarded());
    // There are two levels of escaping. The term a"b becomes a\"b inside the query's string, and
    // encoding the query as JSON escapes both characters again. Parsing takes the outer level off
    // and leaves the single backslash expected here.
    EXPECT_EQ(parsed["query"], R"(query { sticker(tags:"a\"b", page:1, brand: ZODOD) { imageUrl nid sku }})");
    // The brand is taken from the process-wide setting, so a request made after this line names
    // the new one. The reset below puts the setting back for later tests.
    RovadaServices::zizoBrand = RovadaCore::Brand::vivozi;
    EXPECT_NE(ProductSkuRequest("1", 0).query().find("brand: VIVOZI"), std::string::npos);
    RovadaServices::reset();
}

// Writes the model's calls to its view in order, so a test can compare the whole sequence. Product
// lists go into their own vector and leave no mark in calls, and the error texts keep just the
// latest pair.
class RecordingPicker final : public ProductViewModelDelegate {
public:
    std::vector<std::vector<ProductsCellViewModel>> lists;
    std::vector<std::string> calls;
    std::string errorTitle, errorMessage;
    void didGetSticker(const std::vector<ProductsCellViewModel>& s) override { lists.push_back(s); }
    void startLoading() override { calls.push_back("start"); }
    void stopLoading() override { calls.push_back("stop"); }
    void handleStickerNoInternetError() override { calls.push_back("offline"); }
    void handleStickerGenericError() override { calls.push_back("generic"); }
    void showErrorMessage(const std::string& t, const std::string& m) override {
        calls.push_back("error");
        errorTitle = t;
        errorMessage = m;
    }
    void hideErrorMessage() override { calls.push_back("hideError"); }
    void showTryAgainButton() override { calls.push_back("tryAgain"); }
    void hideTryAgainButton() override { calls.push_back("hideTryAgain"); }
};

// Like the gateway's reply, with the image and the code chosen separately so that two pages can
// repeat a product exactly. An empty list gives an empty array, which the model reads as no more
// results.
std::string page(std::initializer_list<std::pair<const char*, const char*>> products) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [image, sku] : products) list.push_back({{"imageUrl", image}, {"sku", sku}, {"nid", 1}});
    return nlohmann::json{{"data", {{"sticker", list}}}}.dump();
}

// Runs the model, the interactor and the sticker service over a real HTTP adapter against a local
// server. The view is a recorder and the pause runs on a manual clock, so a test decides when a
// search goes out.
class PostEditorStickerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        deps = std::make_unique<zizotest::ZizoState>();
        backend = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure in SetUp skips the test body, so no test runs without a server.
        ASSERT_TRUE(backend->start(error)) << error;
        control = std::make_unique<httplib::Client>(backend->testClient());
        // Set before the adapter and the service are made, so the first request already goes to
        // this server.
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend->baseURL() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
        auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
        auto dependencies = deps->container();
        // The interactor and the model get the same container, so the analytics and remote flags a
        // test reaches through deps are the ones both of them use.
        interactor = std::make_shared<ProductsInteractor>(std::make_shared<StickerTagService>(adapter), dependencies);
        model = ProductViewModel::make(interactor, dependencies);
        picker = std::make_shared<RecordingPicker>();
        model->setView(picker);
    }
    // Runs after a failed test as well, so the address of a server that is gone is not left behind
    // in the environment.
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    }
    // Hands the server its next answers, to be given out in the order of the requests. It returns
    // void because the fatal assertion inside needs that; such a failure ends this helper and not
    // the test that called it.
    void queue(std::vector<std::pair<int, std::string>> answers) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [status, body] : answers) list.push_back({{"status", status}, {"body", body}});
        ASSERT_TRUE(control->Put("/consultants-conversion-backend/test/answers", nlohmann::json{{"answers", list}}.dump(),
                                 "application/json"));
    }
    // Returns the query of each request received so far, oldest first. The body is parsed, so its
    // outer escapes are gone and the tests can look for tags:"abc" with plain quotes.
    std::vector<std::string> sentQueries() {
        auto r = control->Get("/consultants-conversion-backend/test/received");
        std::vector<std::string> out;
        const auto reply = nlohmann::json::parse(r->body, nullptr, false);
        // A reply that is not JSON, or has no list in it, counts as no requests yet. This lets the
        // waiting loop poll again instead of throwing.
        if (!reply.is_object() || !reply.contains("received")) return out;
        for (const auto& post : reply["received"])
            out.push_back(nlohmann::json::parse(post["body"].get<std::string>())["query"]);
        return out;
    }
    void waitForPosts(std::size_t n) {
        // Asks the server again on each turn of the main queue. It accepts more than n requests,
        // so it shows that a request went out but not that no other did.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sentQueries().size() >= n; }));
    }

    // A member, so it is in place before SetUp makes the model. As the first one declared it is
    // also destroyed last, after the model whose pause runs on it.
    sdk::test::ScopedManualClock clock;
    std::unique_ptr<LocalBackend::Server> backend;
    std::unique_ptr<httplib::Client> control;
    std::unique_ptr<zizotest::ZizoState> deps;
    std::shared_ptr<ProductsInteractor> interactor;
    std::shared_ptr<ProductViewModel> model;
    std::shared_ptr<RecordingPicker> picker;
};

// Each edit restarts the pause. The edits fall at 0, 0.3 and 0.6 seconds; nothing has gone out at
// 1.09, which is 0.49 after the last one, and by 1.11 a single request has, for "abc".
TEST_F(PostEditorStickerSearchTest, OnlyTheLastEditOfABurstIsSentAndThePagesFollowIt) {
    queue({{200, page({{"https://cdn/a.png", "1"}, {"https://cdn/b.png", "2"}})},
           {200, page({{"https://cdn/b.png", "2"}, {"https://cdn/c.png", "3"}})},
           {200, page({})}});
    model->searchTextChanged(std::string("a"));
    clock.advance(0.3);
    model->searchTextChanged(std::string("ab"));
    clock.advance(0.3);
    model->searchTextChanged(std::string("abc"));
    clock.advance(0.49);
    EXPECT_TRUE(sentQueries().empty());
    clock.advance(0.02);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->newProducts().size() == 2; }));
    EXPECT_EQ(sentQueries(), std::vector<std::string>{
                                 R"(query { sticker(tags:"abc", page:0, brand: ZODOD) { imageUrl nid sku }})"});
    // One event for the whole burst: analytics follows the search that is sent and not each edit.
    ASSERT_EQ(deps->analytics->events.size(), 1u);
    EXPECT_EQ(deps->analytics->events[0].action, "search");
    EXPECT_EQ(deps->analytics->events[0].label, "abc");
    // A search leaves the counter at 0: the next page asked for is page 0 again (its repeated
    // products dropped), and asking twice sends it once.
    EXPECT_EQ(model->actualPage(), 0);
    model->getNextPage();
    model->getNextPage();
    // The second answer holds 2 and 3. As 2 is already in the list only 3 is added, so 2 + 1 = 3
    // products. The counter moves to 1 when this page has arrived.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->newProducts().size() == 3; }));
    EXPECT_EQ(model->actualPage(), 1);
    model->getNextPage();
    // The third answer is empty and marks the end, so the next call to getNextPage() must send
    // nothing, and the count stays at three.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->isLastPage(); }));
    model->getNextPage();
    sdk::test::drainMainQueue();
    const auto queries = sentQueries();
    ASSERT_EQ(queries.size(), 3u);
    EXPECT_NE(queries[1].find("page:0,"), std::string::npos);
    EXPECT_NE(queries[2].find("page:1,"), std::string::npos);
    // The view is given the whole list so far and not just the page that arrived.
    EXPECT_EQ(picker->lists.back().size(), 3u);
}

TEST_F(PostEditorStickerSearchTest, ASupersededSearchIsDroppedWithoutAnError) {
    // The first search's answer is held back by the server until after the second search.
    queue({{200, page({{"https://cdn/old.png", "9"}})}, {200, page({{"https://cdn/new.png", "7"}})}});
    model->searchTextChanged(std::string("old"));
    clock.advance(0.5);
    // The first request has to reach the server before the second edit; otherwise the pause would
    // simply drop "old" and nothing would be superseded.
    waitForPosts(1);
    model->searchTextChanged(std::string("new"));
    clock.advance(0.5);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        // Checks the code as well as the size, because an answer for "old" would also fill the
        // list.
        return !model->newProducts().empty() && model->newProducts()[0].sku == "7";
    }));
    // Gives a late answer or a cancellation for "old" the chance to be handled before the counts
    // are read. Neither may show an error or add product 9.
    sdk::test::drainMainQueue();
    EXPECT_EQ(std::count(picker->calls.begin(), picker->calls.end(), "generic"), 0);
    EXPECT_EQ(std::count(picker->calls.begin(), picker->calls.end(), "error"), 0);
    EXPECT_EQ(model->newProducts().size(), 1u);
}

// Holds every request until the test answers it.
class HeldStickerService final : public StickerService {
public:
    struct Held {
        std::int64_t page;
        std::optional<std::string> term;
        Completion completion;
        // Shared with the Task handed back to the caller, so a cancel made through the task can be
        // read here from the record.
        std::shared_ptr<bool> cancelled;
    };
    class Task final : public RovadaCore::URLSessionDataTaskProtocol {
    public:
        explicit Task(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
        sdk::URLSessionTask::State state() const override { return sdk::URLSessionTask::State::running; }
        void resume() override {}
        // Notes the cancel and does nothing more. The completion is not called, so a test can
        // deliver the cancelled error later, or a normal answer after the cancel.
        void cancel() override { *cancelled_ = true; }

    private:
        std::shared_ptr<bool> cancelled_;
    };
    std::vector<Held> held;
    RovadaCore::TaskHandle getStickers(std::int64_t page, const std::optional<std::string>& term,
                                       Completion completion) override {
        auto cancelled = std::make_shared<bool>(false);
        held.push_back({page, term, std::move(completion), cancelled});
        return std::make_shared<Task>(cancelled);
    }
};

TEST(PostEditorStickerPaging, ACancelledSearchAnsweringLateChangesNothing) {
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    auto dependencies = state.container();
    auto service = std::make_shared<HeldStickerService>();
    auto interactor = std::make_shared<ProductsInteractor>(service, dependencies);
    auto model = ProductViewModel::make(interactor, dependencies);
    auto picker = std::make_shared<RecordingPicker>();
    model->setView(picker);
    using Reply = RovadaCore::NestedDataResponse<ProductResponse>;

    model->searchTextChanged(std::string("old"));
    clock.advance(0.5);
    ASSERT_EQ(service->held.size(), 1u);
    model->searchTextChanged(std::string("new"));
    // The clock has not moved since the second edit, so it is the edit itself that cancels the
    // running request, before its own pause is over.
    EXPECT_TRUE(*service->held[0].cancelled);
    clock.advance(0.5);
    ASSERT_EQ(service->held.size(), 2u);
    service->held[1].completion(Reply{ProductResponse{{{"https://cdn/n.png", "7"}}}});
    // The new search was answered first, and the cancelled one ends after it. The error must
    // neither clear product 7 nor reach the view as a failure.
    service->held[0].completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::cancelled())));
    EXPECT_EQ(model->newProducts(), (std::vector<Product>{{"https://cdn/n.png", "7"}}));
    EXPECT_EQ(std::count(picker->calls.begin(), picker->calls.end(), "generic"), 0);

    // A page requested twice before it answers goes out once; a stale page of an earlier
    // search is dropped.
    model->getNextPage();
    model->getNextPage();
    // Two calls, one new request: while a page is on its way, another call for the next page is
    // ignored.
    ASSERT_EQ(service->held.size(), 3u);
    EXPECT_EQ(service->held[2].page, 0);  // a search leaves the counter at 0
    model->searchTextChanged(std::string("other"));
    service->held[2].completion(Reply{ProductResponse{{{"https://cdn/p.png", "8"}}}});
    // The edit to "other" empties the list at once, before its pause is over, and the page of
    // "new" that arrives afterwards is not added to it.
    EXPECT_TRUE(model->newProducts().empty());
}

// A page asked before the latest search, answering once that search has asked for a page of its
// own, is the old term's: it is dropped, and the new term's page is still the one on its way.
TEST(PostEditorStickerPaging, APageAskedBeforeTheLatestSearchIsNotAppendedToIt) {
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    auto dependencies = state.container();
    auto service = std::make_shared<HeldStickerService>();
    auto interactor = std::make_shared<ProductsInteractor>(service, dependencies);
    auto model = ProductViewModel::make(interactor, dependencies);
    auto picker = std::make_shared<RecordingPicker>();
    model->setView(picker);
    using Reply = RovadaCore::NestedDataResponse<ProductResponse>;

    model->getNextPage();  // page 0 of the empty term
    ASSERT_EQ(service->held.size(), 1u);
    model->searchTextChanged(std::string("rosa"));
    clock.advance(0.5);
    ASSERT_EQ(service->held.size(), 2u);
    service->held[1].completion(Reply{ProductResponse{{{"https://cdn/rosa.png", "7"}}}});
    model->getNextPage();  // page 0 of "rosa"
    ASSERT_EQ(service->held.size(), 3u);
    // Request 0 belongs to the empty term and request 2 is the running page of "rosa". The late
    // answer must add nothing, and it must not end the wait for request 2 either.
    service->held[0].completion(Reply{ProductResponse{{{"https://cdn/any.png", "1"}}}});
    EXPECT_EQ(model->newProducts(), (std::vector<Product>{{"https://cdn/rosa.png", "7"}}));
    model->getNextPage();
    // Still three, so the model goes on treating request 2 as under way. Had the dropped answer
    // cleared that mark, this call would have sent the same page a second time.
    EXPECT_EQ(service->held.size(), 3u);
    service->held[2].completion(Reply{ProductResponse{{{"https://cdn/rosa2.png", "8"}}}});
    EXPECT_EQ(model->newProducts(), (std::vector<Product>{{"https://cdn/rosa.png", "7"}, {"https://cdn/rosa2.png", "8"}}));
}

TEST_F(PostEditorStickerSearchTest, EmptyResultsAndFailuresShowTheirTexts) {
    deps->remote->set("md_search_sticker_text", "true");
    // The first answer is for the search and the second for the next page. An empty first page of
    // a search does not end the paging, so getNextPage() below still sends a request and gets the
    // 500.
    queue({{200, page({})}, {500, "{}"}});
    model->searchTextChanged(std::string("nada"));
    clock.advance(0.5);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !picker->errorTitle.empty(); }));
    EXPECT_EQ(picker->errorTitle, "Não encontramos resultados para essa busca.");
    EXPECT_EQ(picker->errorMessage, "Verifique se o nome ou código foi digitado corretamente.");
    EXPECT_EQ(deps->analytics->events.back().action, "no results found");
    EXPECT_EQ(deps->analytics->events.back().label, "nada");

    picker->calls.clear();
    model->getNextPage();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        // "generic" is the last call a failure makes, so once it is there the whole sequence
        // compared below has been recorded.
        return std::count(picker->calls.begin(), picker->calls.end(), "generic") == 1;
    }));
    EXPECT_EQ(picker->errorTitle, "Ops, tivemos um problema!");
    // The indicator stops before the error and the retry button show, and the general failure is
    // reported last. There is no "start", since a next page is loaded without the indicator.
    EXPECT_EQ(picker->calls, (std::vector<std::string>{"stop", "error", "tryAgain", "generic"}));

    // The retry repeats the failed page, without the indicator.
    queue({{200, page({{"https://cdn/x.png", "5"}})}});
    // Cleared so that the comparison covers the retry alone: it hides the button, then the error,
    // before the page arrives.
    picker->calls.clear();
    model->tryAgainClicked();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->newProducts().size() == 1; }));
    EXPECT_EQ(picker->calls, (std::vector<std::string>{"hideTryAgain", "hideError"}));

    RovadaServices::language = RovadaCore::Language::chile;
    // The argument tells whether free text search is on: true mentions the name and the code,
    // false the code alone. The two zero-width spaces are part of the expected text, so an edit
    // that drops them makes the comparison fail.
    EXPECT_EQ(StickerTexts::noResultsMessage(true),
              "Verifique que el nombre o el código estén ingresados \u200b\u200bcorrectamente.");
    EXPECT_EQ(StickerTexts::noResultsMessage(false), "Verifique el código ingresado.");
}

}  // namespace

}  // namespace post_editor_stickers_test
