// ZVStoriesHighlightTest.cpp — the stories strip: a create cell plus one cell per story, and
// each tap naming its own story.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sdk/foundation/DispatchQueue.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Constraints.h>

#include "platform/rest/clients/tests/RestTestSupport.h"
#include "features/home/ZVHomeViewController.h"
#include "features/home/ZVStoriesHighlight.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"

namespace Zadovov::zv_stories_highlight_test {
namespace {

struct FakeStories final : ZVStoriesSource {
    std::optional<std::vector<ZVStory>> answer;
    void loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) override { completion(answer); }
};

std::vector<ZVStory> stories(std::size_t count) {
    std::vector<ZVStory> list;
    for (std::size_t i = 0; i < count; ++i) list.push_back(ZVStory{"s" + std::to_string(i), std::nullopt, i == 1, std::nullopt, false, nullptr});
    return list;
}

// One cell per loaded story, the create cell first: the stories after it in order, so the last
// loaded story has no cell of its own (six stories give the create cell and the first five).
TEST(ZVStoriesHighlight, OneCellPerLoadedStoryTheFirstOfThemTheCreateCell) {
    struct Case {
        std::size_t count;
        std::size_t items;
        std::vector<std::optional<std::size_t>> indexes;  // per cell, then one past the end
    };
    const Case cases[] = {
        {0, 0, {std::nullopt}},
        {1, 1, {std::nullopt, std::nullopt}},
        {2, 2, {std::nullopt, 0, std::nullopt}},
        {6, 6, {std::nullopt, 0, 1, 2, 3, 4, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto source = std::make_shared<FakeStories>();
        source->answer = stories(c.count);
        auto model = std::make_shared<ZVStoriesHighlightViewModel>(source);
        model->loadStories();
        EXPECT_EQ(model->numberOfItems(), c.items);
        for (std::size_t item = 0; item < c.indexes.size(); ++item) EXPECT_EQ(model->shareableIndex(item), c.indexes[item]) << item;
    }
}

TEST(ZVStoriesHighlight, CellsArePortraitCardsOfTheStripsSizeSideBySideUnderTheHead) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(3);
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    // As the home holds it: at the top of a column that takes the strip's own height.
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto column = std::make_shared<sdk::StackView>();
    column->axis = sdk::StackView::Axis::vertical;
    column->translatesAutoresizingMaskIntoConstraints = false;
    host->view()->addSubview(column);
    sdk::Constraint::activate({column->topAnchor().constraintEqualTo(host->view()->topAnchor()),
                               column->leadingAnchor().constraintEqualTo(host->view()->leadingAnchor()),
                               column->trailingAnchor().constraintEqualTo(host->view()->trailingAnchor())});
    host->addChild(screen);
    column->addArrangedSubview(screen->view());
    screen->didMoveToParent(host);
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto create = sdk::finder::findByIdentifier(screen->view(), "stories.create");
    auto story = sdk::finder::findByIdentifier(screen->view(), "stories.story.0");
    ASSERT_TRUE(create && story) << sdk::describe(screen->view());
    const auto a = create->convert(create->bounds(), window), b = story->convert(story->bounds(), window);
    const auto top = screen->view()->convert(screen->view()->bounds(), window).y();
    EXPECT_DOUBLE_EQ(a.width(), ZVStoriesHighlightViewController::cellWidth);
    EXPECT_DOUBLE_EQ(a.height(), ZVStoriesHighlightViewController::cellHeight);
    // The collection view starts 52 points down; its section is inset 12 from its top, 20 from its left.
    EXPECT_DOUBLE_EQ(a.y() - top, ZVStoriesHighlightViewController::headHeight + 12);
    EXPECT_DOUBLE_EQ(a.x(), 20);
    EXPECT_DOUBLE_EQ(b.x(), a.maxX() + 7);
    EXPECT_DOUBLE_EQ(b.y(), a.y());
    // The strip takes its own height: the head, the top inset, the cells and the bottom inset.
    EXPECT_DOUBLE_EQ(screen->view()->frame().height(), 52 + 12 + 92 + 16);
    auto layout = std::dynamic_pointer_cast<sdk::CollectionViewFlowLayout>(screen->collectionView()->collectionViewLayout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->scrollDirection, sdk::CollectionViewFlowLayout::ScrollDirection::horizontal);
    EXPECT_EQ(layout->sectionInset, (sdk::EdgeInsets{12, 20, 16, -10}));
    EXPECT_DOUBLE_EQ(create->layer()->cornerRadius, 4.6);
    // The strip runs its own set-up, not the base screen's: no style of its own over its host's.
    EXPECT_EQ(screen->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::unspecified);
    EXPECT_EQ(screen->view()->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::unspecified);
    EXPECT_TRUE(create->backgroundColor());
    // The create cell shows its plus disc; a story cell holds its thumbnail's view.
    EXPECT_FALSE(create->subviews().empty());
    ASSERT_FALSE(story->subviews().empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::ImageView>(story->subviews()[0]));
}

// As the root of a window, taller than the strip: the head keeps its height and the cards stand
// right under it at their own size.
TEST(ZVStoriesHighlight, AsAWindowsRootTheHeadKeepsItsHeight) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(2);
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto create = sdk::finder::findByIdentifier(screen->view(), "stories.create");
    auto seeAll = sdk::finder::findByIdentifier(screen->view(), "stories.seeAll");
    ASSERT_TRUE(create && seeAll) << sdk::describe(screen->view());
    ASSERT_GT(screen->view()->bounds().height(), ZVStoriesHighlightViewController::headHeight + ZVStoriesHighlightViewController::cellHeight);
    const auto top = screen->view()->convert(screen->view()->bounds(), window).y();
    const auto cell = create->convert(create->bounds(), window), button = seeAll->convert(seeAll->bounds(), window);
    EXPECT_DOUBLE_EQ(cell.y() - top, ZVStoriesHighlightViewController::headHeight + 12);
    EXPECT_DOUBLE_EQ(cell.height(), ZVStoriesHighlightViewController::cellHeight);
    EXPECT_LE(button.maxY() - top, ZVStoriesHighlightViewController::headHeight);
    EXPECT_GE(button.y(), top);
}

// The head holds two "see all" buttons, the text and the arrow after it, both in the band above
// the cells; a tap on either opens the shareables.
TEST(ZVStoriesHighlight, BothSeeAllButtonsOpenTheShareables) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(2);
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    int shown = 0;
    screen->showAllShareables = [&] { ++shown; };
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    ASSERT_TRUE(screen->shareALL && screen->imageShareAll);
    EXPECT_EQ(sdk::finder::findByIdentifier(screen->view(), "stories.seeAll"), screen->shareALL);
    EXPECT_EQ(sdk::finder::findByIdentifier(screen->view(), "stories.seeAllImage"), screen->imageShareAll);
    const auto text = screen->shareALL->convert(screen->shareALL->bounds(), screen->view());
    const auto arrow = screen->imageShareAll->convert(screen->imageShareAll->bounds(), screen->view());
    EXPECT_GT(arrow.width(), 0);
    EXPECT_LE(text.maxX(), arrow.minX());
    EXPECT_DOUBLE_EQ(arrow.maxX(), screen->view()->bounds().width() - 16);
    for (const auto& frame : {text, arrow}) {
        EXPECT_GE(frame.minY(), 0);
        EXPECT_LE(frame.maxY(), ZVStoriesHighlightViewController::headHeight);
    }
    ASSERT_TRUE(sdk::finder::tap(screen->shareALL));
    ASSERT_TRUE(sdk::finder::tap(screen->imageShareAll));
    EXPECT_EQ(shown, 2);
}

TEST(ZVStoriesHighlight, TapsOpenTheCameraOrTheStoryOfTheirOwnCell) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(6);
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    int cameras = 0;
    std::vector<std::pair<std::string, std::size_t>> opened;
    screen->openCamera = [&] { ++cameras; };
    screen->openStory = [&](const ZVStory& s, std::size_t i) { opened.emplace_back(s.id, i); };
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto root = screen->view();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    ASSERT_TRUE(sdk::finder::findByIdentifier(root, "stories.story.4")) << sdk::describe(root);
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "stories.story.5")) << "the last loaded story has no cell";
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.create")));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.0")));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.4")));
    // Each selection is carried out on the main queue's next turn.
    EXPECT_EQ(cameras, 0);
    sdk::test::drainMainQueue();
    EXPECT_EQ(cameras, 1);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::size_t>>{{"s0", 0}, {"s4", 4}}));
}

// A tap on an editable story with its text pushes the image visor; a tap on any other story its
// shareable's detail, each over the strip's navigation controller.
TEST(ZVStoriesHighlight, AnEditableStoryOpensTheImageVisorAnyOtherItsDetail) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(3);
    (*source->answer)[0].opensImageVisor = true;
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    std::vector<std::string> made;
    std::vector<std::shared_ptr<sdk::ViewController>> screens;
    auto make = [&](const std::string& kind) {
        return [&, kind](const ZVStory& story) -> std::shared_ptr<sdk::ViewController> {
            made.push_back(kind + " " + story.id);
            screens.push_back(std::make_shared<sdk::ViewController>());
            return screens.back();
        };
    };
    screen->makeImageVisor = make("visor");
    screen->makeStoryScreen = make("detail");
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto root = screen->view();
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.0")));
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning() && made.size() == 1; });
    ASSERT_EQ(made, std::vector<std::string>{"visor s0"});
    EXPECT_EQ(navigation->topViewController(), screens.back());
    navigation->popViewController(false);
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
    window->layoutIfNeeded();
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.1")));
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning() && made.size() == 2; });
    EXPECT_EQ(made, (std::vector<std::string>{"visor s0", "detail s1"}));
    EXPECT_EQ(navigation->topViewController(), screens.back());
}

// In the home's strip, a tap on the first of three loaded stories marks it, at once, with its
// place at strip item 1 of the whole list (the one before the last), then pushes its detail,
// handed the same story, over the home.
TEST(ZVStoriesHighlight, ATappedStoryIsMarkedWithItsPlaceBeforeItsDetailOpens) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(3);
    auto home = std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    struct Mark {
        std::string id;
        std::size_t count;
        std::size_t item;
        bool operator==(const Mark&) const = default;
    };
    std::vector<Mark> marks;
    std::vector<std::string> opened;
    std::shared_ptr<sdk::ViewController> detail;
    home->attachStories(std::make_shared<ZVStoriesHighlightViewModel>(source), [&](ZVStoriesHighlightViewController& strip) {
        strip.markStoryPosition = [&](const ZVStory& story, std::size_t count, std::size_t item) {
            marks.push_back({story.id, count, item});
        };
        strip.makeStoryScreen = [&](const ZVStory& story) -> std::shared_ptr<sdk::ViewController> {
            opened.push_back(story.id);
            detail = std::make_shared<sdk::ViewController>();
            return detail;
        };
    });
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto strip = sdk::finder::findByIdentifier(home->view(), "home.stories");
    auto cell = sdk::finder::findByIdentifier(home->view(), "stories.story.0");
    ASSERT_TRUE(strip && cell) << sdk::describe(home->view());
    // The story's cell stands in the strip, the second card after the create cell.
    const auto stripFrame = strip->convert(strip->bounds(), window);
    const auto cellFrame = cell->convert(cell->bounds(), window);
    EXPECT_DOUBLE_EQ(cellFrame.x() - stripFrame.x(), 20 + ZVStoriesHighlightViewController::cellWidth + 7);
    EXPECT_DOUBLE_EQ(cellFrame.y() - stripFrame.y(), ZVStoriesHighlightViewController::headHeight + 12);
    ASSERT_TRUE(sdk::finder::tap(cell));
    EXPECT_EQ(marks, (std::vector<Mark>{{"s0", 3, 1}}));
    EXPECT_TRUE(opened.empty()) << "the detail opens on the main queue's next turn";
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning() && opened.size() == 1; });
    EXPECT_EQ(opened, std::vector<std::string>{"s0"});
    ASSERT_TRUE(detail);
    EXPECT_EQ(navigation->topViewController(), detail);
    window->layoutIfNeeded();
    EXPECT_EQ(detail->view()->convert(detail->view()->bounds(), window), window->bounds());
    // The create cell and the strip's last loaded story mark nothing.
    navigation->popViewController(false);
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
    window->layoutIfNeeded();
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(home->view(), "stories.create")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(marks.size(), 1u);
}

TEST(ZVStoriesHighlight, AFailedLoadKeepsTheStripAsItWas) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(2);
    auto model = std::make_shared<ZVStoriesHighlightViewModel>(source);
    model->loadStories();
    source->answer = std::nullopt;
    model->loadStories();
    EXPECT_EQ(model->numberOfItems(), 2u);
}

}  // namespace
}  // namespace Zadovov::zv_stories_highlight_test
namespace Zadovov::zv_stories_highlight_test {
namespace {

// The application hands the source the content area's builder; here a mapper that keeps the
// reply's text and makes one story of each result with an id.
// The calendar of her current cycle: a subcycle id, none, or a failure.
class FakeCalendar final : public GraphQLCalendarClientProtocol {
public:
    void fetchCalendar(int64_t cycle, int64_t structureCode, std::function<void(Result<CalendarGraphQL>)> completion) override {
        asked.emplace_back(cycle, structureCode);
        if (fail) return completion(Result<CalendarGraphQL>::error("sin conexión"));
        CalendarGraphQL calendar;
        if (subcycle) calendar.subCycle = SubCycleCalendar{subcycle, std::nullopt, std::nullopt};
        completion(Result<CalendarGraphQL>::success(calendar));
    }
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::optional<std::string> subcycle;
    bool fail = false;
    std::vector<std::pair<int64_t, int64_t>> asked;
};

// A consultant whose gateway cycle id (7777) differs from her back-end cycle number (202405).
ZVUser storiesConsultant(bool backEndCycle = true) {
    ZVUser user(1001);
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->cycleId = 7777;
    if (backEndCycle) user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    ZVDolmModelCommercialStructure structure;
    structure.code = 77;
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    return user;
}

class ZVServiceStoriesSourceTest : public test::RestClientTest {
protected:
    std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>();
    std::shared_ptr<ZVServiceStoriesSource> make(std::optional<ZVUser> user = storiesConsultant(), bool withMapper = true) {
        auto source = std::make_shared<ZVServiceStoriesSource>(client, calendar, std::move(user),
                                                               withMapper ? mapper() : ZVServiceStoriesSource::StoriesFromReply{});
        source->storedProfile = [this] { return profile; };
        return source;
    }
    std::optional<std::string> profile = std::string("lider");
    // Shared with the mapper: a reply that lands while the test is ending still has a place to go.
    std::shared_ptr<std::vector<std::string>> replies = std::make_shared<std::vector<std::string>>();
    ZVServiceStoriesSource::StoriesFromReply mapper() {
        return [replies = replies](std::string_view text) -> std::optional<std::vector<ZVStory>> {
            replies->emplace_back(text);
            const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
            if (json.is_discarded() || !json.is_object() || !json.contains("results")) return std::nullopt;
            std::vector<ZVStory> stories;
            for (const auto& result : json["results"]) {
                if (!result.is_object() || !result.contains("id") || !result["id"].is_string()) continue;
                ZVStory story;
                story.id = result["id"].get<std::string>();
                stories.push_back(std::move(story));
            }
            return stories;
        };
    }
};

TEST_F(ZVServiceStoriesSourceTest, AsksForTheShareablesOfTheCycleAndSubcycle) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"master","ref":"M1"}]})"));
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json(
        R"({"page":1,"results":[{"id":"s1","data":{"thumb":{"url":"https://t/1"},
                                                    "body":[{"slice_type":"video","primary":{"video":{"url":"https://v"}}}]}},
                                 {"id":"s2","data":{"thumb":{"url":"https://t/2"},
                                                    "body":[{"slice_type":"image","primary":{"image":{"url":"https://i/2",
                                                             "thumb":{"url":"https://t/2-small"}}}}]}},
                                 {"data":{}}, 5]})"));
    calendar->subcycle = "1001";
    auto sourcePtr = make();
    auto& source = *sourcePtr;
    std::optional<std::optional<std::vector<ZVStory>>> loaded;
    bool onMain = false;
    source.loadStories([&](std::optional<std::vector<ZVStory>> s) {
        onMain = sdk::DispatchQueue::isMainThread();
        loaded = std::move(s);
    });
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    EXPECT_TRUE(onMain);  // the network thread's answer reaches the strip on the main queue
    ASSERT_TRUE(*loaded);
    // The search's reply went to the builder handed in, and its stories are the strip's.
    ASSERT_EQ(replies->size(), 1u);
    EXPECT_NE((*replies)[0].find("https://t/2-small"), std::string::npos);
    ASSERT_EQ((*loaded)->size(), 2u);
    EXPECT_EQ((**loaded)[0].id, "s1");
    EXPECT_EQ((**loaded)[1].id, "s2");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].queryValue("ref"), "M1");
    const auto q = requests[1].queryValue("q").value_or("");
    // The calendar of her gateway cycle and first structure gives the subcycle; the search takes
    // her back-end cycle number, never the gateway's id.
    EXPECT_EQ(calendar->asked, (std::vector<std::pair<int64_t, int64_t>>{{7777, 77}}));
    EXPECT_NE(q.find("[202405,0]"), std::string::npos);
    EXPECT_EQ(q.find("7777"), std::string::npos);
    EXPECT_NE(q.find("\"1001\""), std::string::npos);
}

// Her back-end cycle without a number searches with cycle 0; the calendar's failure, or a
// consultant without a gateway cycle or structures, stops the chain before any request.
TEST_F(ZVServiceStoriesSourceTest, TheCycleTheCalendarAndHerRecordDecideTheSearch) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"master","ref":"M1"}]})"));
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json(R"({"page":1,"results":[{"id":"s1","data":{}}]})"));
    auto user = storiesConsultant();
    user.currentCycle = std::make_shared<ZVCycle>();
    auto source = make(user);
    std::optional<std::optional<std::vector<ZVStory>>> loaded;
    source->loadStories([&](std::optional<std::vector<ZVStory>> s) { loaded = std::move(s); });
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_NE(server.requests()[1].queryValue("q").value_or("").find("[0,0]"), std::string::npos);

    server.clearRequests();
    calendar->fail = true;
    std::optional<std::optional<std::vector<ZVStory>>> failed;
    make()->loadStories([&](std::optional<std::vector<ZVStory>> s) { failed = std::move(s); });
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
    calendar->fail = false;
    auto noGateway = storiesConsultant();
    noGateway.currentCycleGQL.reset();
    auto noStructures = storiesConsultant();
    noStructures.structures = std::vector<ZVDolmModelCommercialStructure>{};
    for (const auto& who : {std::optional<ZVUser>(noGateway), std::optional<ZVUser>(noStructures), std::optional<ZVUser>()}) {
        std::optional<std::optional<std::vector<ZVStory>>> none;
        make(who)->loadStories([&](std::optional<std::vector<ZVStory>> s) { none = std::move(s); });
        ASSERT_TRUE(none);
        EXPECT_FALSE(*none);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(calendar->asked.size(), 2u);
}

TEST(ZVStoriesRoleTag, TheStoredProfileGivesTheRoleTag) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"lider", "LIDER"}, {"ZKO", "LIDER"}, {"LNN", "LIDER"}, {"SV", "GDN"}, {"gr", "GDN"},
        {"ZK", "ZK"},       {"GDN", ""},      {"GV", ""},       {std::nullopt, ""}};
    for (const auto& [profile, tag] : cases) EXPECT_EQ(storiesRoleTag(profile), tag) << profile.value_or("none");
}

TEST_F(ZVServiceStoriesSourceTest, SearchesWithTheFirstReferenceWhateverItsId) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"preview","ref":"P1"},{"id":"master","ref":"M1"}]})"));
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json(R"({"page":1,"results":[{"id":"s1","data":{}}]})"));
    auto sourcePtr = make();
    auto& source = *sourcePtr;
    std::optional<std::optional<std::vector<ZVStory>>> loaded;
    source.loadStories([&](std::optional<std::vector<ZVStory>> s) { loaded = std::move(s); });
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }));
    ASSERT_TRUE(*loaded);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].queryValue("ref"), "P1");

    // No reference at all: the chain stops before the search.
    server.clearRequests();
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[]})"));
    std::optional<std::optional<std::vector<ZVStory>>> none;
    source.loadStories([&](std::optional<std::vector<ZVStory>> s) { none = std::move(s); });
    ASSERT_TRUE(waitFor([&] { return none.has_value(); }));
    EXPECT_FALSE(*none);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ZVServiceStoriesSourceTest, FailuresGiveNothingAndTheStripStaysEmpty) {
    server.route("GET", "/cms", sdk::test::CannedResponse::json(R"({"refs":[{"id":"master","ref":"M1"}]})"));
    server.route("GET", "/cms/documents/search", sdk::test::CannedResponse::json("not json", 200));
    auto failingPtr = make();
    auto& failing = *failingPtr;
    std::optional<std::optional<std::vector<ZVStory>>> answer;
    bool onMain = false;
    failing.loadStories([&](std::optional<std::vector<ZVStory>> s) {
        onMain = sdk::DispatchQueue::isMainThread();
        answer = std::move(s);
    });
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(*answer);
    auto model = std::make_shared<ZVStoriesHighlightViewModel>(make());
    bool loaded = false;
    model->onShareablesDidLoad = [&](bool) { loaded = true; };
    model->loadStories();
    waitFor([&] { return server.requestCount() >= 4; });
    sdk::test::drainMainQueue();
    EXPECT_FALSE(loaded);
    EXPECT_EQ(model->numberOfItems(), 0u);
    auto noCycle = make(std::nullopt);
    std::optional<std::optional<std::vector<ZVStory>>> none;
    noCycle->loadStories([&](std::optional<std::vector<ZVStory>> s) { none = std::move(s); });
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    // Without a builder handed in there is nothing to map the reply with: no stories, no request.
    const auto asked = server.requestCount();
    auto noBuilder = make(storiesConsultant(), false);
    std::optional<std::optional<std::vector<ZVStory>>> unmapped;
    noBuilder->loadStories([&](std::optional<std::vector<ZVStory>> s) { unmapped = std::move(s); });
    ASSERT_TRUE(unmapped);
    EXPECT_FALSE(*unmapped);
    EXPECT_EQ(server.requestCount(), asked);
}

}  // namespace
}  // namespace Zadovov::zv_stories_highlight_test
