// ZVStoriesHighlightTest.cpp — the stories strip: a create cell plus one cell per story, and
// each tap naming its own story.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "features/home/ZVStoriesHighlight.h"

namespace Zadovov {
namespace {

struct FakeStories final : ZVStoriesSource {
    std::optional<std::vector<ZVStory>> answer;
    void loadStories(std::function<void(std::optional<std::vector<ZVStory>>)> completion) override { completion(answer); }
};

std::vector<ZVStory> stories(std::size_t count) {
    std::vector<ZVStory> list;
    for (std::size_t i = 0; i < count; ++i) list.push_back(ZVStory{"s" + std::to_string(i), std::nullopt, i == 1, std::nullopt});
    return list;
}

TEST(ZVStoriesHighlight, EveryLoadedStoryHasACellAfterTheCreateCell) {
    for (std::size_t count : {0u, 1u, 6u}) {
        SCOPED_TRACE(count);
        auto source = std::make_shared<FakeStories>();
        source->answer = stories(count);
        auto model = std::make_shared<ZVStoriesHighlightViewModel>(source);
        model->loadStories();
        EXPECT_EQ(model->numberOfItems(), count + 1);
        EXPECT_EQ(model->shareableIndex(0), std::nullopt);
        if (count > 0) {
            EXPECT_EQ(model->shareableIndex(count), count - 1);
        }
        EXPECT_EQ(model->shareableIndex(count + 1), std::nullopt);
    }
}

TEST(ZVStoriesHighlight, TapsOpenTheCameraOrTheStoryOfTheirOwnCell) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(6);
    auto screen = std::make_shared<ZVStoriesHighlightViewController>(std::make_shared<ZVStoriesHighlightViewModel>(source));
    int cameras = 0;
    std::vector<std::pair<std::string, std::size_t>> opened;
    screen->openCamera = [&] { ++cameras; };
    screen->openStory = [&](const ZVStory& s, std::size_t i) { opened.emplace_back(s.id, i); };
    auto root = screen->view();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::findByIdentifier(root, "stories.story.5")) << sdk::describe(root);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.create")));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.0")));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "stories.story.5")));
    EXPECT_EQ(cameras, 1);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::size_t>>{{"s0", 0}, {"s5", 5}}));
}

TEST(ZVStoriesHighlight, AFailedLoadKeepsTheStripAsItWas) {
    auto source = std::make_shared<FakeStories>();
    source->answer = stories(2);
    auto model = std::make_shared<ZVStoriesHighlightViewModel>(source);
    model->loadStories();
    source->answer = std::nullopt;
    model->loadStories();
    EXPECT_EQ(model->numberOfItems(), 3u);
}

}  // namespace
}  // namespace Zadovov
