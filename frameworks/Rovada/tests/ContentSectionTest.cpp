// ContentSectionTest.cpp — the see-all page request byte for byte (and refused for an unusual
// section id), pages loaded from the local conversion gateway while scrolling, paging that goes
// on after a full server page even when invalid links were dropped, and tapped items' routes.
#include <Rovada/ContentSection.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ConversionGatewayTest.h"

namespace content_section_test {

using namespace Rovada;

namespace {

// These tests run a ContentSectionInteractor and its service against the gateway the base fixture
// starts, with a presenter that records what it is told. A test that loads queues its conversion
// answers first, starts the fetch, waits until the interactor is idle and then reads its items,
// its page counter and the presenter's records. The page bodies are built here with consecutive
// ids from firstId. The flag swaps the first item for an external link without a fileUrl, which
// does not survive loading, so a page of 10 leaves 9 items.
std::string page(int count, int firstId, bool withBrokenLink = false) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json item{{"id", std::to_string(firstId + i)}, {"name", "n"}, {"type", "image"}};
        if (withBrokenLink && i == 0) item = {{"id", "broken"}, {"name", "n"}, {"type", "external_link"}};
        items.push_back(item);
    }
    return nlohmann::json{{"data", {{"contentByCategory", items}}}}.dump();
}

class Presenter final : public ContentSectionPresenting {
public:
    void presentTitle(const std::string& text) override { title = text; }
    void presentLoading(bool loading) override { spinning = loading; }
    void present(const std::vector<ContentItem>& items) override {
        shown += items.size();
        ++pages;
    }
    void present(const std::string& error) override { errors.push_back(error); }
    void route(const ContentItemGate& gate) override { routes.push_back(gate); }
    std::string title;
    bool spinning = false;
    std::size_t shown = 0;
    int pages = 0;
    std::vector<std::string> errors;
    std::vector<ContentItemGate> routes;
};

class ContentSectionTest : public RovadaTest::ConversionGatewayTest {
protected:
    void SetUp() override {
        RovadaTest::ConversionGatewayTest::SetUp();
        RovadaServices::setUserID("77");
    }
    // Interactors made in one test share the fixture's presenter, so its errors and routes add up
    // across them.
    std::shared_ptr<ContentSectionInteractor> make(ContentSection section = {"sec-1", "Posts"}) {
        return std::make_shared<ContentSectionInteractor>(std::make_shared<DependencyContainer>(), presenter,
                                                          std::make_shared<ContentSectionService>(), section, std::nullopt);
    }
    // The wait runs the main queue itself, since the load ends there. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    void waitIdle(const ContentSectionInteractor& interactor) {
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !interactor.isLoading(); }));
    }
    std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
};

TEST_F(ContentSectionTest, ThePageQueryNamesTheSectionPageBrandAndUser) {
    // The brand goes in as lower case and comes out as ZODOD. Page 2 is sent as offset 2, so the
    // offset counts pages, not items.
    ContentSectionRequest request({"sec-1", "Posts"}, 2, 77, "zodod");
    EXPECT_EQ(request.query(),
              R"({"query":"query { contentByCategory(categoryId:sec-1, offset: 2, brand: ZODOD, userId: 77) { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})");
    EXPECT_TRUE(request.asURLRequest());
    // The id is written into the query without quotes, so this one would close the argument list
    // early; such a request yields no URL request at all.
    EXPECT_FALSE(ContentSectionRequest({"x) { y }", "t"}, 0, 1, "ZODOD").asURLRequest());
}

TEST_F(ContentSectionTest, PagesFollowTheScrollWhileTheServersPagesAreFull) {
    backend.queueConversion({{200, page(10, 0, true)}, {200, page(10, 100)}, {200, page(3, 200)}});
    auto interactor = make();
    interactor->fetchContent();
    EXPECT_EQ(presenter->title, "Posts");
    // Checked before the main queue has run: the title and the spinner are set within fetchContent
    // itself.
    EXPECT_TRUE(presenter->spinning);
    waitIdle(*interactor);
    ASSERT_EQ(interactor->items().size(), 9u);  // the broken link was dropped from a full page
    // Row 4 of 9 is not the last row, so nothing is requested.
    interactor->willDisplayItem(4);
    EXPECT_FALSE(interactor->isLoading());
    interactor->willDisplayItem(8);  // the last row shown: the next page
    waitIdle(*interactor);
    EXPECT_EQ(interactor->items().size(), 19u);
    // Row 18 is the last of 19; the third page adds 3 and makes 22.
    interactor->willDisplayItem(18);
    waitIdle(*interactor);
    EXPECT_EQ(interactor->items().size(), 22u);
    interactor->willDisplayItem(21);  // a short page ends the paging
    EXPECT_FALSE(interactor->isLoading());
    // Pages 0, 1 and 2 were loaded, so the counter stands at 3 although that page is not asked
    // for.
    EXPECT_EQ(interactor->nextPage(), 3);
    auto posts = backend.received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_NE(posts[1]["body"].get<std::string>().find("offset: 1"), std::string::npos);
    EXPECT_EQ(presenter->pages, 3);
}

TEST_F(ContentSectionTest, AFailedPageShowsItsErrorAndTappedItemsRouteByType) {
    backend.queueConversion({{500, "{}"}});
    auto failing = make();
    failing->fetchContent();
    waitIdle(*failing);
    EXPECT_EQ(presenter->errors.size(), 1u);
    // A failed load leaves the counter on the first page.
    EXPECT_EQ(failing->nextPage(), 0);

    backend.queueConversion({{200, R"({"data":{"contentByCategory":[
        {"id":"1","name":"a","type":"image"},{"id":"2","name":"b","type":"external_link","fileUrl":"https://www.zadovov.com/x"},
        {"id":"3","name":"c","type":"magazine"},{"id":"4","name":"d","type":"video"}]}})"}});
    auto interactor = make();
    interactor->fetchContent();
    waitIdle(*interactor);
    // Four taps give three routes: the magazine row yields none, so the video's route follows the
    // web view's.
    for (std::size_t row = 0; row < 4; ++row) interactor->selectItem(row);
    ASSERT_EQ(presenter->routes.size(), 3u);
    EXPECT_EQ(presenter->routes[0].kind, ContentItemGate::Kind::image);
    EXPECT_EQ(presenter->routes[0].sectionTitle, "Posts");
    EXPECT_EQ(presenter->routes[1].kind, ContentItemGate::Kind::webView);
    EXPECT_EQ(presenter->routes[1].url->absoluteString(), "https://www.zadovov.com/x");
    EXPECT_EQ(presenter->routes[2].kind, ContentItemGate::Kind::video);
    // Closing goes through the same route call as a tapped item, as an exit gate.
    interactor->close();
    EXPECT_EQ(presenter->routes.back().kind, ContentItemGate::Kind::exit);
}

}  // namespace

}  // namespace content_section_test
