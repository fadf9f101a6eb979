// PlayerTest.cpp — the player layer's picture at the player's time, the looper that starts an
// item again each time it ends, and the video player view playing its list to the end.
#include <sdk/media/Player.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/media/VideoPlayerView.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

namespace player_test {

namespace {

// A one-second movie of 10 frames whose colour changes per frame.
std::string movie(const std::string& name) {
    const auto path = sdk::test::makeTempDir("player") + "/" + name;
    EXPECT_TRUE(sdk::video::writeTestMovie(path, 32, 16, 10, 10, 0));
    return path;
}

TEST(PlayerLayer, ShowsTheFrameThePlayerStandsAt) {
    sdk::test::ScopedManualClock clock;
    const auto path = movie("layer.mp4");
    auto player = sdk::Player::make("file://" + path);
    auto layer = sdk::PlayerLayer::make(player);
    layer->setVideoGravity(sdk::PlayerLayer::resize);
    EXPECT_EQ(layer->videoGravity(), "resize");
    ASSERT_TRUE(layer->contents);
    EXPECT_EQ(layer->contents->pixelWidth, 32);
    const auto first = layer->contents->rgba;
    player->seek(0.55);
    ASSERT_TRUE(layer->contents);
    EXPECT_NE(layer->contents->rgba, first);
    EXPECT_EQ(layer->framesShown(), 2);
    // A remote movie shows nothing.
    auto remote = sdk::PlayerLayer::make(sdk::Player::make("https://v.test/clip.mp4"));
    EXPECT_FALSE(remote->contents);
}

TEST(PlayerLooper, StartsTheItemAgainEachTimeItEndsWhileItLives) {
    sdk::test::ScopedManualClock clock;
    auto player = sdk::Player::make();
    EXPECT_EQ(player->currentItem(), nullptr);
    auto item = std::make_shared<sdk::PlayerItem>("file://" + movie("loop.mp4"));
    auto looper = sdk::PlayerLooper::make(player, item);
    ASSERT_NE(player->currentItem(), nullptr);
    EXPECT_NE(player->currentItem(), item);
    EXPECT_EQ(player->currentItem()->url(), item->url());
    player->play();
    clock.advance(0.6);
    EXPECT_EQ(looper->loopCount(), 0);
    clock.advance(0.5);
    EXPECT_EQ(looper->loopCount(), 1);
    EXPECT_GT(player->rate(), 0);
    EXPECT_LT(player->currentTime(), 0.5);
    clock.advance(1.05);
    EXPECT_EQ(looper->loopCount(), 2);
    looper.reset();
    clock.advance(1.05);
    EXPECT_EQ(player->rate(), 0);
}

TEST(VideoPlayerView, PlaysItsListToTheEndAndSaysSoOnce) {
    sdk::test::ScopedManualClock clock;
    auto view = sdk::VideoPlayerView::make();
    view->setFrame({0, 0, 320, 200});
    view->layoutIfNeeded();
    EXPECT_EQ(view->playerLayer()->frame(), view->bounds());
    int finished = 0;
    view->controls()->finishedPlaying = [&] { ++finished; };
    view->setURLs({"file://" + movie("a.mp4"), "file://" + movie("b.mp4")});
    view->play();
    EXPECT_TRUE(view->isPlaying());
    clock.advance(1.1);
    EXPECT_EQ(view->currentIndex(), 1u);
    EXPECT_EQ(finished, 0);
    clock.advance(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->isPlaying());
    clock.advance(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace

}  // namespace player_test
