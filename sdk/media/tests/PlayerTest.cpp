// PlayerTest.cpp — the player layer's picture at the player's time, the looper that starts an
// item again each time it ends, the video player view playing its list to the end, and a movie
// fetched over http from a loopback server (played, or failed with the error).
#include <sdk/media/Player.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/media/VideoPlayerView.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <sdk/foundation/FileManager.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RawServer.h>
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

std::string movieBytes() {
    auto bytes = sdk::FileManager::stringContents(movie("served.mp4"));
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

// The fetched movies in the player's temporary folder.
std::size_t fetchedCopies() {
    const std::filesystem::path folder = sdk::FileManager::temporaryDirectory() + "/player";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

bool settled(const std::shared_ptr<sdk::Player>& player) {
    return sdk::test::runMainQueueUntil([&] { return player->status() != sdk::PlayerItem::Status::unknown; });
}

TEST(RemotePlayer, PlaysAnHttpMovieOnceItHasArrived) {
    sdk::test::ScopedManualClock clock;
    sdk::test::LocalServer server;
    sdk::test::CannedResponse answer;
    answer.body = movieBytes();
    answer.contentType = "video/mp4";
    server.route("GET", "/films/launch.mp4", answer);
    auto player = sdk::Player::make(server.url("/films/launch.mp4"));
    std::vector<sdk::PlayerItem::Status> statuses;
    player->addStatusObserver([&](sdk::PlayerItem::Status status) { statuses.push_back(status); });
    int ended = 0;
    player->addEndObserver([&] { ++ended; });
    std::vector<double> ticks;
    player->addPeriodicTimeObserver(10, [&](double t) { ticks.push_back(t); });
    auto layer = sdk::PlayerLayer::make(player);
    // On its way: nothing to show, no duration, and the time stands still though asked to play.
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::unknown);
    EXPECT_FALSE(layer->contents);
    EXPECT_TRUE(std::isnan(player->currentItem()->duration()));
    player->play();
    clock.advance(0.3);
    EXPECT_EQ(player->currentTime(), 0);
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_EQ(statuses, std::vector<sdk::PlayerItem::Status>{sdk::PlayerItem::Status::readyToPlay});
    EXPECT_FALSE(player->error());
    EXPECT_NEAR(player->currentItem()->duration(), 1.0, 0.05);
    // The time observers hear of the arrival at once, before their next tick.
    EXPECT_EQ(ticks, std::vector<double>{0.0});
    ASSERT_TRUE(layer->contents);
    EXPECT_EQ(layer->contents->pixelWidth, 32);
    const auto first = layer->contents->rgba;
    const auto fetched = player->currentItem()->localPath();
    EXPECT_TRUE(sdk::FileManager::fileExists(fetched));
    EXPECT_GT(player->rate(), 0);
    player->seek(0.55);
    ASSERT_TRUE(layer->contents);
    EXPECT_NE(layer->contents->rgba, first);
    EXPECT_EQ(layer->framesShown(), 2);
    clock.advance(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player->rate(), 0);
    EXPECT_EQ(server.requestCount(), 1u);
    // The fetched copy goes with its item.
    player->replaceCurrentItem(nullptr);
    EXPECT_FALSE(sdk::FileManager::fileExists(fetched));
}

TEST(RemotePlayer, AFetchThatFailsLeavesThePlayerFailedWithTheError) {
    sdk::test::LocalServer server;
    server.route("GET", "/gone.mp4", sdk::test::CannedResponse::text("not here", 404));
    server.route("GET", "/page.mp4", sdk::test::CannedResponse::text("this is no movie"));
    // A length of a movie announced, a few bytes sent, then the connection dropped.
    sdk::test::RawServer dropping("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nContent-Length: 100000\r\n\r\nabc",
                                  sdk::test::RawServer::Ending::reset);
    struct Case {
        std::string name;
        std::string url;
        std::string domain;  // of the error; empty: the movie reader's own
        long code;
    };
    const std::vector<Case> cases = {
        {"not found", server.url("/gone.mp4"), sdk::URLError::domain, sdk::URLError::badServerResponse},
        {"no movie", server.url("/page.mp4"), "", 0},
        {"dropped connection", "http://127.0.0.1:" + std::to_string(dropping.port()) + "/clip.mp4", sdk::URLError::domain,
         sdk::URLError::networkConnectionLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::test::ScopedManualClock clock;
        auto player = sdk::Player::make(c.url);
        auto layer = sdk::PlayerLayer::make(player);
        player->play();
        ASSERT_TRUE(settled(player));
        EXPECT_EQ(player->status(), sdk::PlayerItem::Status::failed);
        ASSERT_TRUE(player->error());
        if (!c.domain.empty()) {
            EXPECT_EQ(player->error()->domain, c.domain);
            EXPECT_EQ(player->error()->code, c.code);
        }
        EXPECT_EQ(player->currentItem()->error(), player->error());
        EXPECT_EQ(player->rate(), 0);
        clock.advance(1);
        EXPECT_EQ(player->currentTime(), 0);
        EXPECT_FALSE(layer->contents);
        EXPECT_TRUE(player->currentItem()->localPath().empty() || c.name == "no movie");
        // Asked again, a failed movie still does not play.
        player->play();
        EXPECT_EQ(player->rate(), 0);
    }
    EXPECT_EQ(cases.size(), 3u);
}

TEST(RemotePlayer, TwoPlayersOfOneItemKeepOneCopy) {
    sdk::test::LocalServer server;
    sdk::test::CannedResponse answer;
    answer.body = movieBytes();
    server.route("GET", "/shared.mp4", answer);
    const auto copiesBefore = fetchedCopies();
    auto item = std::make_shared<sdk::PlayerItem>(server.url("/shared.mp4"));
    auto first = sdk::Player::make();
    auto second = sdk::Player::make();
    first->replaceCurrentItem(item);
    second->replaceCurrentItem(item);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 2; }));
    ASSERT_TRUE(settled(first));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([] { return sdk::URLSession::limited().outstandingTaskCount() == 0; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(first->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_EQ(second->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_EQ(fetchedCopies(), copiesBefore + 1);
    const auto path = item->localPath();
    first.reset();
    second.reset();
    item.reset();
    EXPECT_FALSE(sdk::FileManager::fileExists(path));
}

TEST(RemotePlayer, ReleasingThePlayerCancelsItsFetch) {
    sdk::test::LocalServer server;
    sdk::test::CannedResponse slow;
    slow.body = movieBytes();
    slow.trickleSeconds = 0.05;  // far longer than the test waits
    server.route("GET", "/slow.mp4", slow);
    auto player = sdk::Player::make(server.url("/slow.mp4"));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(sdk::URLSession::limited().outstandingTaskCount(), 1u);
    player.reset();
    EXPECT_TRUE(sdk::test::runMainQueueUntil([] { return sdk::URLSession::limited().outstandingTaskCount() == 0; }));
    sdk::test::drainMainQueue();
}

}  // namespace

}  // namespace player_test
