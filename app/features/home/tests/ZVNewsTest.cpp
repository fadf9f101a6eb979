// ZVNewsTest.cpp — the version news: reading answers, building pages, loading the running
// version's page (also through the real transport) and recording it as seen.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>

#include "features/home/ZVNews.h"
#include "platform/rest/clients/tests/RestTestSupport.h"

namespace Zadovov::zv_news_test {
namespace {

// Follows the version news from JSON text to pages, then through ZVNewsViewModel to its
// didLoadNews callback. A load first fetches a master reference, then searches with that reference
// and the running version, and hands over the first page or an empty optional. The fake source
// completes within the call, so those tests check straight away. The last tests put
// ZVServiceNewsSource and a test server behind the same view model and must wait for the answer.
struct FakeSource final : ZVNewsContentSource {
    std::optional<std::string> ref = "R1";
    std::optional<ZVNewsResponse> response;
    std::vector<std::pair<std::string, std::string>> searches;
    std::vector<std::pair<std::string, int64_t>> saved;
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion(ref); }
    void searchNews(const std::string& masterRef, const std::string& version,
                    std::function<void(std::optional<ZVNewsResponse>)> completion) override {
        searches.emplace_back(masterRef, version);
        completion(response);
    }
    void saveAppVersion(const std::string& version, int64_t userCode) override { saved.emplace_back(version, userCode); }
};

TEST(ZVNews, AnswersBecomePagesInOrder) {
    const auto response = ZVNewsResponse::fromJSONText(R"({"page":1,"results":[
        {"id":1,"data":{"app_version":"3.1","title":"Nuevo","description":"Texto","background":{"url":"https://img/1"}}},
        {"id":2,"data":{"title":7}},
        {"id":3}]})");
    ASSERT_TRUE(response);
    const auto pages = ZVNewsBuilder::build(response);
    // A result without usable data still takes its place as a blank page, so three results give
    // three pages in the same order.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (ZVNews{"Nuevo", "Texto", "3.1", "https://img/1"}));
    EXPECT_EQ(pages[1], ZVNews{});  // a title of the wrong type reads as missing
    EXPECT_EQ(pages[2], ZVNews{});
    EXPECT_TRUE(ZVNewsBuilder::build(std::nullopt).empty());
    // Text that is not JSON and JSON whose top level is an array both give no response at all,
    // unlike a bad field, which merely reads as missing.
    EXPECT_FALSE(ZVNewsResponse::fromJSONText("not json"));
    EXPECT_FALSE(ZVNewsResponse::fromJSONText("[1]"));
}

TEST(ZVNews, LoadsTheFirstPageAndEveryFailureMovesOn) {
    auto source = std::make_shared<FakeSource>();
    auto model = std::make_shared<ZVNewsViewModel>(source, "3.1", 123);
    std::vector<std::optional<ZVNews>> loaded;
    model->didLoadNews = [&](const std::optional<ZVNews>& n) { loaded.push_back(n); };

    // Two results, of which the load hands over just the first, "A".
    source->response = ZVNewsResponse::fromJSONText(
        R"({"results":[{"data":{"title":"A","background":{"url":"u1"}}},{"data":{"title":"B"}}]})");
    model->loadNews();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->title, "A");
    // The search gets the reference from the first step and the version given to the constructor.
    EXPECT_EQ(source->searches.back(), (std::pair<std::string, std::string>{"R1", "3.1"}));

    // The reference is still "R1", so this load gets as far as the search; the next one stops a
    // step earlier.
    source->response = std::nullopt;  // the search failed
    model->loadNews();
    source->ref = std::nullopt;  // no master reference
    model->loadNews();
    // Three loads give three callbacks: a failure arrives as an empty optional, not as silence.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_FALSE(loaded[1]);
    EXPECT_FALSE(loaded[2]);

    // Saving does not depend on the last load having found a page; it needs the version and a user
    // code.
    model->saveSeenVersion();
    EXPECT_EQ(source->saved, (std::vector<std::pair<std::string, int64_t>>{{"3.1", 123}}));
    // Without a user code there is nobody to record the version for, so saved keeps its single
    // entry.
    ZVNewsViewModel signedOut(source, "3.1", std::nullopt);
    signedOut.saveSeenVersion();
    EXPECT_EQ(source->saved.size(), 1u);
}

class ZVServiceNewsSourceTest : public test::RestClientTest {};

TEST_F(ZVServiceNewsSourceTest, AsksTheContentServiceForTheVersionsNews) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"master","ref":"M1"}]})"));
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json(
        R"({"page":1,"results":[{"data":{"app_version":"3.1","title":"Hola","background":{"url":"https://i"}}}]})"));
    auto source = std::make_shared<ZVServiceNewsSource>(client, nullptr);
    auto model = std::make_shared<ZVNewsViewModel>(source, "3.1", std::nullopt);
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // page. A plain optional could not tell a finished empty load from one still under way.
    std::optional<std::optional<ZVNews>> loaded;
    bool onMain = false;
    model->didLoadNews = [&](const std::optional<ZVNews>& n) {
        onMain = sdk::DispatchQueue::isMainThread();
        loaded = n;
    };
    model->loadNews();
    // An assertion that stops the test, because the lines below dereference loaded.
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    EXPECT_TRUE(onMain);  // the network thread's answer reaches the screen on the main queue
    EXPECT_EQ(model->news(), *loaded);
    ASSERT_TRUE(*loaded);
    EXPECT_EQ((*loaded)->title, "Hola");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The reference "M1" from the first answer has to come back as a parameter of the second
    // request.
    EXPECT_EQ(requests[1].queryValue("ref"), "M1");
    // The version stands in the search query as a quoted string inside brackets.
    EXPECT_NE(requests[1].queryValue("q")->find("[\"3.1\"]"), std::string::npos);
}

TEST_F(ZVServiceNewsSourceTest, AServerErrorEndsTheLoadWithNothing) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"master","ref":"M1"}]})"));
    // The reference request succeeds here, so the failure comes from the search, the second step.
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json("{}", 500));
    auto model = std::make_shared<ZVNewsViewModel>(std::make_shared<ZVServiceNewsSource>(client, nullptr), "3.1", std::nullopt);
    std::optional<std::optional<ZVNews>> loaded;
    bool onMain = false;
    model->didLoadNews = [&](const std::optional<ZVNews>& n) {
        onMain = sdk::DispatchQueue::isMainThread();
        loaded = n;
    };
    model->loadNews();
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    // The failure path has to reach the main queue as well, just like a successful answer.
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(*loaded);
}

// A master-reference request that fails (or answers without a reference) still ends the load,
// with nothing, so that the screen can move on; no search goes out.
TEST_F(ZVServiceNewsSourceTest, AFailedMasterReferenceEndsTheLoadWithNothing) {
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
    };
    const Case cases[] = {
        {"server error", sdk::test::CannedResponse::json("{}", 500)},
        {"no reference", sdk::test::CannedResponse::json(R"({"refs":[]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/cms", c.answer);
        // The server keeps its request list across the cases, so the count is taken before the
        // load and compared with it afterwards.
        const auto before = server.requests().size();
        auto model = std::make_shared<ZVNewsViewModel>(std::make_shared<ZVServiceNewsSource>(client, nullptr), "3.1", std::nullopt);
        std::optional<std::optional<ZVNews>> loaded;
        model->didLoadNews = [&](const std::optional<ZVNews>& n) { loaded = n; };
        model->loadNews();
        ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
        EXPECT_FALSE(*loaded);
        // The one added request is the one for the reference; a search would make it two.
        EXPECT_EQ(server.requests().size(), before + 1) << "no search after the reference";
    }
}

}  // namespace
}  // namespace Zadovov::zv_news_test
