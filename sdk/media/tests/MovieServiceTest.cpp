// MovieServiceTest.cpp — the movie operations answered by the movie service process: found beside
// the sdk, FFmpeg never mapped in the asking process, a stopped service replaced, and the
// messages between them read back whole or refused when short or bad.
#include "MovieChannel.h"
#include "MovieMessages.h"
#include "MovieService.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>

// Tries the movie operations first through the public write, probe and read calls, which start the
// service by themselves, and then one level lower. The early tests look into /proc to see which
// libraries this process has mapped and which service children it has. The message tests need no
// process: they write bytes and read them back, whole or damaged. The last test spawns a service
// of its own over a socket pair, so that it can send raw requests and collect the exit status.
extern char** environ;

namespace movie_service_test {

namespace {

namespace movie = sdk::detail::movie;

// Looks for `part` as a plain substring of this process's memory map, so "libavcodec" matches
// whatever version suffix the file's name carries.
bool mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(part) != std::string::npos;
}

// This process's children that run the movie service.
std::vector<pid_t> serviceProcesses() {
    std::vector<pid_t> found;
    // Linux lists children by the thread that spawned them, and the service may have been started
    // from any thread, so every task's list is read.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        pid_t pid = 0;
        while (children >> pid) {
            std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
            std::string program;
            // The arguments in cmdline are separated by NUL bytes, so reading up to the first one
            // gives the program's path alone. A zombie's cmdline is empty and is therefore not
            // counted.
            std::getline(cmdline, program, '\0');
            if (std::filesystem::path(program).filename() == "zv-movie") found.push_back(pid);
        }
    }
    return found;
}

TEST(MovieService, TheServiceBesideTheSdkAnswersAndThisProcessNeverMapsTheMovieLibraries) {
    const auto program = sdk::detail::movieServiceProgram();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(std::filesystem::path(program).filename(), "zv-movie");
    std::string why;
    ASSERT_NE(sdk::detail::movieService(why), nullptr) << why;

    const auto dir = sdk::test::makeTempDir("movie-service");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/served.mov", 16, 8, 3, 10, 90));
    auto info = sdk::video::probe(dir + "/served.mov");
    ASSERT_TRUE(info) << info.error().localizedDescription;
    EXPECT_EQ(info.value().width, 16);
    EXPECT_EQ(info.value().frameCount, 3);
    // The movie was written with 90 as its last argument: a quarter turn has b = sin 90° = 1,
    // while the width stays the unturned 16.
    EXPECT_EQ(info.value().preferredTransform.b, 1);
    auto frame = sdk::video::readFrame(dir + "/served.mov", 1);
    ASSERT_TRUE(frame) << frame.error().localizedDescription;
    EXPECT_EQ(frame.value().pixelWidth, 16);
    EXPECT_EQ(frame.value().rgba.size(), 16u * 8 * 4);

    // The operation's own error comes back as it was made.
    auto missing = sdk::video::readFrame(dir + "/served.mov", 50);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().domain, sdk::video::errorDomain);
    EXPECT_EQ(missing.error().code, 11);
    EXPECT_EQ(missing.error().localizedDescription, "The movie has no such frame.");

    // Checked after a write, a probe and two reads, because a library loaded on demand would show
    // in the map only once it had been used.
    EXPECT_FALSE(mapped("libavformat"));
    EXPECT_FALSE(mapped("libavcodec"));
}

TEST(MovieService, AStoppedServiceIsStartedAgainForTheNextCall) {
    const auto dir = sdk::test::makeTempDir("movie-service");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/again.mov", 8, 8, 2, 10));
    const auto before = serviceProcesses();
    ASSERT_FALSE(before.empty());
    for (pid_t pid : before) ::kill(pid, SIGKILL);
    // The killed processes are this one's children: wait until each is gone (reaped or a zombie).
    for (pid_t pid : before) {
        // The stat line reads like "123 (zv-movie) Z 1", with the state after the closing bracket;
        // an empty line means the pid is gone. Looking without waitpid leaves the exit status to
        // whoever started the child, and the bound keeps the test from hanging.
        for (int i = 0; i < 2000; ++i) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            if (line.empty() || line.find(") Z") != std::string::npos) break;
            std::this_thread::yield();
        }
    }
    // The first call after the kill has to succeed by itself; the test makes no second attempt.
    auto info = sdk::video::probe(dir + "/again.mov");
    ASSERT_TRUE(info) << info.error().localizedDescription;
    EXPECT_EQ(info.value().frameCount, 2);
}

TEST(MovieService, CallsFromManyThreadsAtOnceAreEachAnswered) {
    const auto dir = sdk::test::makeTempDir("movie-service");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/shared.mov", 8, 8, 4, 10));
    // Sized before the threads start, so each writes its own slot without a lock. Afterwards -1
    // would mean a thread stored nothing, 0 a failed probe and 4 the right answer.
    std::vector<int> frames(4, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            auto info = sdk::video::probe(dir + "/shared.mov");
            frames[static_cast<std::size_t>(i)] = info ? info.value().frameCount : 0;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 4, 4}));
}

TEST(MovieService, AnExportRequestReadsBackFieldForField) {
    sdk::video::ExportRequest request;
    request.sourcePath = "/in/a b.mov";
    // The é takes two bytes in UTF-8, so a length counted in letters would cut this path short.
    request.outputPath = "/out/é.mov";
    request.renderWidth = 720;
    request.renderHeight = 1280;
    // Only c is -1 and only tx is 720, so fields swapped on the way would show in the checks
    // below.
    request.transform = {0, 1, -1, 0, 720, 0};
    request.framesPerSecond = 24;
    sdk::Image sticker;
    sticker.pixelWidth = 2;
    sticker.pixelHeight = 1;
    sticker.scale = 2;
    sticker.rgba = {1, 2, 3, 4, 5, 6, 7, 8};
    request.overlays.push_back({sdk::Rect{10, 20, 30, 40}, sticker});
    request.overlays.push_back({sdk::Rect{0, 0, 1, 1}, sdk::Image::named("badge")});
    movie::Writer out;
    movie::writeRequest(out, request);
    movie::Reader in(out.bytes());
    const auto back = movie::readRequest(in);
    // Nothing may be left over: a field that is written but not read would leave bytes behind
    // here.
    ASSERT_TRUE(in.atEnd());
    EXPECT_EQ(back.sourcePath, request.sourcePath);
    EXPECT_EQ(back.outputPath, request.outputPath);
    EXPECT_EQ(back.renderWidth, 720);
    EXPECT_EQ(back.renderHeight, 1280);
    EXPECT_EQ(back.transform.tx, 720);
    EXPECT_EQ(back.transform.c, -1);
    EXPECT_EQ(back.framesPerSecond, 24);
    ASSERT_EQ(back.overlays.size(), 2u);
    EXPECT_EQ(back.overlays[0].frame, (sdk::Rect{10, 20, 30, 40}));
    EXPECT_EQ(back.overlays[0].image, sticker);
    EXPECT_EQ(back.overlays[1].image.assetName, "badge");
}

TEST(MovieService, AShortOrInconsistentMessageIsRefusedNotReadPastItsEnd) {
    movie::Writer out;
    out.text("a path");
    out.i64(3);
    const std::string whole = out.bytes();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // The reader gets a view into `whole`, which outlives it; a substr of the string itself
        // would be a temporary.
        movie::Reader in(std::string_view(whole).substr(0, cut));
        (void)in.text();
        (void)in.integer();
        // With a cut at 0 no bytes remain either, yet atEnd must be false: a failed read counts,
        // not just the position.
        EXPECT_FALSE(in.atEnd()) << "cut at " << cut;
    }
    // A length beyond the message, or negative, or a count beyond an int.
    for (std::int64_t length : {std::int64_t{1} << 40, std::int64_t{-1}}) {
        movie::Writer bad;
        // Stands where the reader expects the text's length: 2^40 claims far more than the few
        // bytes that follow, and -1 would become huge if taken as unsigned.
        bad.i64(length);
        bad.text("xy");
        movie::Reader in(bad.bytes());
        EXPECT_EQ(in.text(), "");
        EXPECT_FALSE(in.ok());
    }
    movie::Writer big;
    big.i64(std::int64_t{1} << 40);
    movie::Reader in(big.bytes());
    // 2^40 fits the 64 bits it is written in but not an int. Since 0 is also a proper value, ok()
    // is what tells the refusal apart.
    EXPECT_EQ(in.integer(), 0);
    EXPECT_FALSE(in.ok());
}

TEST(MovieService, TheServiceAnswersABadRequestWithAnErrorAndEndsWhenTheOtherEndCloses) {
    const auto program = sdk::detail::movieServiceProgram();
    ASSERT_FALSE(program.empty());
    int ends[2];
    // Close-on-exec keeps ends[0] out of the child. A copy there would hold the connection open,
    // and the service would never see it end.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The service reads requests from standard input and answers on standard output, here the same
    // socket. The duplicates do not inherit close-on-exec, so they survive the exec.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string message;
    // The service speaks first. Its greeting must be read before a request is sent, or it would be
    // taken for the first answer.
    ASSERT_TRUE(movie::receiveMessage(ends[0], message, 64));
    EXPECT_EQ(message, "ready");

    // All three go over one connection, so each answer also shows that the bad request before it
    // did not end the service.
    for (const std::string& request : {std::string("\x63"), std::string("\x01"), std::string("\x04\x01")}) {
        ASSERT_TRUE(movie::sendMessage(ends[0], request));
        ASSERT_TRUE(movie::receiveMessage(ends[0], message, movie::maximumMessage));
        movie::Reader in(message);
        // A failed answer is a zero byte, then the error, then nothing more.
        EXPECT_EQ(in.u8(), 0);
        const auto error = in.error();
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(error.code, 22);
        EXPECT_EQ(error.domain, sdk::video::errorDomain);
    }
    ::close(ends[0]);
    int status = -1;
    // Blocks until the child ends, so it must follow the close above, which is the end of input
    // the service waits for.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

}  // namespace movie_service_test
