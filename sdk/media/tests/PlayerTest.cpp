// PlayerTest.cpp — the player layer's picture at the player's time, the looper that starts an
// item again each time it ends, the video player view playing its list to the end, a movie of the
// device read off the calling queue, and a movie fetched over http from a loopback server
// (played, or failed with the error).
#include <sdk/media/Player.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/media/VideoPlayerView.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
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

bool settled(const std::shared_ptr<sdk::Player>& player) {
    return sdk::test::runMainQueueUntil([&] { return player->status() != sdk::PlayerItem::Status::unknown; });
}

// Until the layer has shown `frames` frames in all.
bool shown(const std::shared_ptr<sdk::PlayerLayer>& layer, int frames) {
    return sdk::test::runMainQueueUntil([&] { return layer->framesShown() >= frames; });
}

TEST(PlayerLayer, ShowsTheFrameThePlayerStandsAt) {
    sdk::test::ScopedManualClock clock;
    const auto path = movie("layer.mp4");
    auto player = sdk::Player::make("file://" + path);
    auto layer = sdk::PlayerLayer::make(player);
    layer->setVideoGravity(sdk::PlayerLayer::resize);
    EXPECT_EQ(layer->videoGravity(), "resize");
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_EQ(player->currentItem()->localPath(), path);
    ASSERT_TRUE(layer->contents);
    EXPECT_EQ(layer->contents->pixelWidth, 32);
    EXPECT_EQ(layer->framesShown(), 1);
    const auto first = layer->contents->rgba;
    // The frame the player stands at after a seek comes once it has been read.
    player->seek(0.55);
    ASSERT_TRUE(shown(layer, 2));
    ASSERT_TRUE(layer->contents);
    EXPECT_NE(layer->contents->rgba, first);
    EXPECT_EQ(layer->framesShown(), 2);
    // Back at the start before the frame read for a later time has come: that frame is not shown.
    const auto second = layer->contents->rgba;
    player->seek(0.95);
    player->seek(0.55);
    ASSERT_TRUE(sdk::RunLoop::waitForBackgroundWork(10));
    sdk::test::drainMainQueue();
    EXPECT_EQ(layer->framesShown(), 2);
    EXPECT_EQ(layer->contents->rgba, second);
    // A layer made later for the movie read reads its frame off the main queue too.
    auto later = sdk::PlayerLayer::make(player);
    EXPECT_FALSE(later->contents);
    ASSERT_TRUE(shown(later, 1));
    EXPECT_EQ(later->contents->rgba, second);
    // A remote movie shows nothing.
    auto remote = sdk::PlayerLayer::make(sdk::Player::make("https://v.test/clip.mp4"));
    EXPECT_FALSE(remote->contents);
}

// A movie of the device is probed and its first frame decoded away from the calling (main)
// queue, which is handed the outcome alone: the player is made at once, its status unknown and
// its layer empty, and the outcome waits on the main queue without the main queue having run.
TEST(PlayerLayer, AMovieOfTheDeviceIsReadOffTheMainQueue) {
    sdk::test::ScopedManualClock clock;
    const auto path = movie("device.mp4");
    sdk::test::drainMainQueue();
    auto player = sdk::Player::make("file://" + path);
    std::vector<sdk::PlayerItem::Status> heard;
    player->addStatusObserver([&](sdk::PlayerItem::Status status) { heard.push_back(status); });
    std::vector<double> ticks;
    player->addPeriodicTimeObserver(10, [&](double t) { ticks.push_back(t); });
    auto layer = sdk::PlayerLayer::make(player);
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::unknown);
    EXPECT_TRUE(std::isnan(player->currentItem()->duration()));
    EXPECT_TRUE(player->currentItem()->localPath().empty());
    EXPECT_FALSE(layer->contents);
    EXPECT_EQ(layer->framesShown(), 0);
    // Asked to play while it is read, its time stands still.
    player->play();
    clock.advance(0.3);
    EXPECT_EQ(player->currentTime(), 0);
    for (int i = 0; i < 5000 && sdk::RunLoop::pendingMainWork() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(sdk::RunLoop::pendingMainWork(), 0u);
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::unknown);
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(heard, std::vector<sdk::PlayerItem::Status>{sdk::PlayerItem::Status::readyToPlay});
    EXPECT_NEAR(player->currentItem()->duration(), 1.0, 0.05);
    EXPECT_EQ(ticks, std::vector<double>{0.0});
    // The first frame read with the movie is shown as the outcome runs, without another read.
    ASSERT_TRUE(layer->contents);
    EXPECT_EQ(layer->contents->pixelWidth, 32);
    EXPECT_EQ(layer->framesShown(), 1);
    EXPECT_GT(player->rate(), 0);
    clock.advance(0.5);
    EXPECT_NEAR(player->currentTime(), 0.5, 1e-6);
}

// A player let go while its movie of the device is read hears nothing, and the movie, which is
// not the player's, stays; a layer let go while its frame is read is simply not shown it.
TEST(PlayerLayer, APlayerLetGoWhileItsMovieIsReadHearsNothingAndLeavesTheMovie) {
    const auto path = movie("kept.mp4");
    sdk::test::drainMainQueue();
    auto player = sdk::Player::make("file://" + path);
    int heard = 0;
    player->addStatusObserver([&](sdk::PlayerItem::Status) { ++heard; });
    for (int i = 0; i < 5000 && sdk::RunLoop::pendingMainWork() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(sdk::RunLoop::pendingMainWork(), 0u);
    player.reset();
    sdk::test::drainMainQueue();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(sdk::FileManager::fileExists(path));
    auto again = sdk::Player::make("file://" + path);
    ASSERT_TRUE(settled(again));
    EXPECT_EQ(again->status(), sdk::PlayerItem::Status::readyToPlay);
    auto layer = sdk::PlayerLayer::make(again);
    std::weak_ptr<sdk::PlayerLayer> weakLayer = layer;
    layer.reset();
    ASSERT_TRUE(sdk::RunLoop::waitForBackgroundWork(10));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(weakLayer.expired());
    EXPECT_TRUE(sdk::FileManager::fileExists(path));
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
    // The template is never read: only the item the player plays is.
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(item->status(), sdk::PlayerItem::Status::unknown);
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
    ASSERT_TRUE(settled(view->player()));
    clock.advance(1.1);
    EXPECT_EQ(view->currentIndex(), 1u);
    EXPECT_EQ(finished, 0);
    // The next movie plays once it has been read.
    ASSERT_TRUE(settled(view->player()));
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

// "/slow.mp4": a movie sent so slowly that it never arrives while a test waits.
void routeSlowMovie(sdk::test::LocalServer& server) {
    sdk::test::CannedResponse slow;
    slow.body = movieBytes();
    slow.trickleSeconds = 0.05;
    server.route("GET", "/slow.mp4", slow);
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
    ASSERT_TRUE(shown(layer, 2));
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

// A playlist that names a movie on this device, as a server could send in a movie's place.
std::string playlistNaming(const std::string& localMovie) {
    return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:10.0,\nfile://" + localMovie +
           "\n#EXT-X-ENDLIST\n";
}

TEST(RemotePlayer, AFetchThatFailsLeavesThePlayerFailedWithTheError) {
    sdk::test::LocalServer server;
    server.route("GET", "/gone.mp4", sdk::test::CannedResponse::text("not here", 404));
    server.route("GET", "/page.mp4", sdk::test::CannedResponse::text("this is no movie"));
    // Bytes that would have the movie reader open other files: a playlist, a concatenation.
    const auto local = movie("good.mp4");
    server.route("GET", "/playlist.mp4", sdk::test::CannedResponse::text(playlistNaming(local)));
    server.route("GET", "/list.m3u8", sdk::test::CannedResponse::text(playlistNaming(local)));
    server.route("GET", "/concat.mp4", sdk::test::CannedResponse::text("ffconcat version 1.0\nfile '" + local + "'\n"));
    // A small movie whose pictures pass an image's cap.
    const auto hugePath = sdk::test::makeTempDir("player") + "/huge.mp4";
    ASSERT_TRUE(sdk::video::writeTestMovie(hugePath, 4100, 4100, 1, 1, 0));
    sdk::test::CannedResponse huge;
    huge.body = sdk::FileManager::stringContents(hugePath).value_or("");
    server.route("GET", "/huge.mp4", huge);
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
        {"a playlist naming a local movie", server.url("/playlist.mp4"), std::string(sdk::video::errorDomain), 1},
        {"a playlist by its name", server.url("/list.m3u8"), std::string(sdk::video::errorDomain), 1},
        {"a concatenation naming a local movie", server.url("/concat.mp4"), std::string(sdk::video::errorDomain), 1},
        {"pictures past the cap", server.url("/huge.mp4"), std::string(sdk::video::errorDomain), 12},
    };
    const auto copiesBefore = fetchedCopies();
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
        // A copy that cannot be played is gone at once, while its item lives.
        EXPECT_TRUE(player->currentItem()->localPath().empty());
        EXPECT_EQ(fetchedCopies(), copiesBefore);
        // Asked again, a failed movie still does not play.
        player->play();
        EXPECT_EQ(player->rate(), 0);
    }
    EXPECT_EQ(cases.size(), 7u);
    // A local movie past the cap fails so too.
    auto onDevice = sdk::Player::make("file://" + hugePath);
    ASSERT_TRUE(settled(onDevice));
    EXPECT_EQ(onDevice->status(), sdk::PlayerItem::Status::failed);
    ASSERT_TRUE(onDevice->error());
    EXPECT_EQ(onDevice->error()->code, 12);
    EXPECT_TRUE(onDevice->currentItem()->localPath().empty());
    EXPECT_FALSE(sdk::PlayerLayer::make(onDevice)->contents);
    // The movie of the device stays where it is.
    EXPECT_TRUE(sdk::FileManager::fileExists(hugePath));
}

// Two players of one item fetch it once and keep one copy; each hears the item's status (and
// error) when the fetch ends, as a player alone would.
TEST(RemotePlayer, TwoPlayersOfOneItemFetchItOnceAndEachHearsItsStatus) {
    sdk::test::LocalServer server;
    sdk::test::CannedResponse answer;
    answer.body = movieBytes();
    server.route("GET", "/shared.mp4", answer);
    server.route("GET", "/gone.mp4", sdk::test::CannedResponse::text("not here", 404));
    struct Case {
        std::string path;
        sdk::PlayerItem::Status status;
    };
    for (const Case& c : {Case{"/shared.mp4", sdk::PlayerItem::Status::readyToPlay}, Case{"/gone.mp4", sdk::PlayerItem::Status::failed}}) {
        SCOPED_TRACE(c.path);
        const auto copiesBefore = fetchedCopies();
        const auto requestsBefore = server.requestCount();
        auto item = std::make_shared<sdk::PlayerItem>(server.url(c.path));
        auto first = sdk::Player::make();
        auto second = sdk::Player::make();
        std::vector<sdk::PlayerItem::Status> firstHeard, secondHeard;
        first->addStatusObserver([&](sdk::PlayerItem::Status status) { firstHeard.push_back(status); });
        second->addStatusObserver([&](sdk::PlayerItem::Status status) { secondHeard.push_back(status); });
        first->replaceCurrentItem(item);
        second->replaceCurrentItem(item);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !firstHeard.empty() && !secondHeard.empty(); }));
        ASSERT_TRUE(sdk::test::runMainQueueUntil([] { return sdk::URLSession::limited().outstandingTaskCount() == 0; }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(server.requestCount(), requestsBefore + 1);
        EXPECT_EQ(firstHeard, std::vector<sdk::PlayerItem::Status>{c.status});
        EXPECT_EQ(secondHeard, std::vector<sdk::PlayerItem::Status>{c.status});
        for (const auto& player : {first, second}) {
            EXPECT_EQ(player->status(), c.status);
            EXPECT_EQ(player->error(), item->error());
            EXPECT_EQ(player->error().has_value(), c.status == sdk::PlayerItem::Status::failed);
        }
        EXPECT_EQ(fetchedCopies(), copiesBefore + (c.status == sdk::PlayerItem::Status::readyToPlay ? 1 : 0));
        const auto path = item->localPath();
        first.reset();
        second.reset();
        item.reset();
        EXPECT_FALSE(!path.empty() && sdk::FileManager::fileExists(path));
    }
}

// One of two players let go while the movie is on its way leaves the fetch to the other; the
// fetch ends only once no player waits for it.
TEST(RemotePlayer, TheFetchOfAnItemEndsOnlyWithItsLastPlayer) {
    sdk::test::LocalServer server;
    routeSlowMovie(server);
    auto item = std::make_shared<sdk::PlayerItem>(server.url("/slow.mp4"));
    auto first = sdk::Player::make();
    auto second = sdk::Player::make();
    first->replaceCurrentItem(item);
    second->replaceCurrentItem(item);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 1; }));
    first.reset();
    sdk::test::drainMainQueue();
    EXPECT_EQ(sdk::URLSession::limited().outstandingTaskCount(), 1u);
    EXPECT_EQ(second->status(), sdk::PlayerItem::Status::unknown);
    second->replaceCurrentItem(nullptr);
    EXPECT_TRUE(sdk::test::runMainQueueUntil([] { return sdk::URLSession::limited().outstandingTaskCount() == 0; }));
    sdk::test::drainMainQueue();
    // The cancelled fetch left the item as it was: a new player fetches it again.
    EXPECT_EQ(item->status(), sdk::PlayerItem::Status::unknown);
    EXPECT_FALSE(item->error());
    EXPECT_EQ(server.requestCount(), 1u);
}

// Before a fetch, the copies that ended runs left in the player's folder go (a run that ended
// with a player alive, or was killed); those of processes still running stay.
TEST(RemotePlayer, AFetchClearsTheCopiesOfEndedRuns) {
    const std::string folder = sdk::FileManager::temporaryDirectory() + "/player";
    ASSERT_TRUE(sdk::FileManager::createDirectory(folder));
    // A process that has ended (and been reaped): its number names no process now.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    // One that has ended but is not reaped yet: its number still names a process, a zombie.
    const pid_t zombie = ::fork();
    if (zombie == 0) ::_exit(0);
    ASSERT_GT(zombie, 0);
    siginfo_t info{};
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        info.si_pid = 0;
        return ::waitid(P_PID, zombie, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == zombie;
    }));
    const auto copy = [&](pid_t pid, const std::string& rest) {
        const auto path = folder + "/movie-" + std::to_string(pid) + "-" + rest;
        EXPECT_TRUE(sdk::FileManager::writeAtomically(path, "left over", 0600));
        return path;
    };
    const auto endedCopy = copy(ended, "0.mp4");
    const auto endedHalfWritten = copy(ended, "1.mp4.tmp-" + std::to_string(ended) + "-3");
    const auto zombieCopy = copy(zombie, "0.mp4");
    const auto ownCopy = copy(::getpid(), "900.mp4");
    const auto runningCopy = copy(::getppid(), "0.mp4");
    sdk::test::LocalServer server;
    sdk::test::CannedResponse answer;
    answer.body = movieBytes();
    server.route("GET", "/clip.mp4", answer);
    auto player = sdk::Player::make(server.url("/clip.mp4"));
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_FALSE(sdk::FileManager::fileExists(endedCopy));
    EXPECT_FALSE(sdk::FileManager::fileExists(endedHalfWritten));
    EXPECT_FALSE(sdk::FileManager::fileExists(zombieCopy));
    ASSERT_EQ(::waitpid(zombie, &status, 0), zombie);
    EXPECT_TRUE(sdk::FileManager::fileExists(ownCopy));
    EXPECT_TRUE(sdk::FileManager::fileExists(runningCopy));
    EXPECT_TRUE(sdk::FileManager::fileExists(player->currentItem()->localPath()));
    (void)sdk::FileManager::removeItem(ownCopy);
    (void)sdk::FileManager::removeItem(runningCopy);
}

// The fetched movie is written and read away from the main queue, which is handed the outcome
// alone: a player let go once its movie has been read, before that outcome has run, leaves no
// copy behind, and hears nothing.
TEST(RemotePlayer, APlayerLetGoWhileItsMovieIsReadLeavesNoCopy) {
    sdk::test::LocalServer server;
    sdk::test::CannedResponse answer;
    answer.body = movieBytes();
    server.route("GET", "/clip.mp4", answer);
    const auto copiesBefore = fetchedCopies();
    auto player = sdk::Player::make(server.url("/clip.mp4"));
    int heard = 0;
    player->addStatusObserver([&](sdk::PlayerItem::Status) { ++heard; });
    // Without the main queue running, the copy comes and its outcome waits there.
    for (int i = 0; i < 5000 && (sdk::RunLoop::pendingMainWork() == 0 || fetchedCopies() == copiesBefore); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(sdk::RunLoop::pendingMainWork(), 0u);
    EXPECT_EQ(fetchedCopies(), copiesBefore + 1);
    EXPECT_EQ(player->status(), sdk::PlayerItem::Status::unknown);
    player.reset();
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return fetchedCopies() == copiesBefore; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(heard, 0);
}

TEST(RemotePlayer, ReleasingThePlayerCancelsItsFetch) {
    sdk::test::LocalServer server;
    routeSlowMovie(server);
    auto player = sdk::Player::make(server.url("/slow.mp4"));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(sdk::URLSession::limited().outstandingTaskCount(), 1u);
    player.reset();
    EXPECT_TRUE(sdk::test::runMainQueueUntil([] { return sdk::URLSession::limited().outstandingTaskCount() == 0; }));
    sdk::test::drainMainQueue();
}

}  // namespace

}  // namespace player_test
