// ProcessExitTest.cpp — the process-wide state of the sdk outlives the process's static
// destructors, so a background queue or a transfer thread still running while the process exits
// never touches freed memory. Each case runs the exit probe in a process of its own; the
// sanitizer build turns a use of freed state into a failed exit, the ordinary build scribbles
// over freed memory so that such a use is likely to show as well.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

namespace process_exit_test {


namespace {

struct ProbeRun {
    int status = -1;
    std::string stderrText;
};

ProbeRun runProbe(const std::string& facility) {
    const std::string folder = sdk::test::makeTempDir("exit-probe-" + facility);
    const std::string errors = folder + "/stderr.txt";
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        if (auto eq = entry.find('='); eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    variables["ZV_DATA_ROOT"] = folder;
    variables["MALLOC_PERTURB_"] = "165";
    std::vector<std::string> entries;
    for (const auto& [k, v] : variables) entries.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = sdk::test::buildPath("bin/sdk_exit_probe");
    std::string argument = facility;
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProbeRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.stderrText = text.str();
    return run;
}

TEST(ProcessExit, ProcessWideStateStillServesAThreadThatRunsWhileTheProcessExits) {
    for (const char* facility : {"keychain", "defaults", "bundle", "locale", "session"}) {
        const auto run = runProbe(facility);
        EXPECT_EQ(run.status, 0) << facility << "\n" << run.stderrText;
    }
}

// A process that ends with an answer on its way from a server that never answers, its completion
// writing into a static object: the end stops the transfer and runs the completion before any
// static object is destroyed, and a request made afterwards sends nothing.
TEST(ProcessExit, TheEndStopsTransfersOnTheirWayAndRunsTheirCompletionsFirst) {
    const auto run = runProbe("in-flight");
    EXPECT_EQ(run.status, 0) << run.stderrText;
}

// A process that ends while a camera session runs (the application's open scanner, destroyed
// after the static objects) ends with its own status (9, which no allocator or sanitizer uses):
// the session's registry is whole when the session leaves it.
TEST(ProcessExit, AProcessThatEndsWithItsCameraRunningEndsWithItsOwnStatus) {
    const auto run = runProbe("camera");
    EXPECT_EQ(run.status, 9) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("Sanitizer"), std::string::npos) << run.stderrText;
}

// What an ending process waits for: a transfer still on its way and the completion it runs on
// the session's own queue, both over before the wait returns (the main queue is not drained).
TEST(ProcessExit, WaitingForBackgroundWorkCoversATransferAndItsCompletion) {
    sdk::test::LocalServer server;
    auto late = sdk::test::CannedResponse::text("late");
    late.delaySeconds = 0.1;  // the server's own pace, in real time
    server.route("GET", "/slow", late);
    ASSERT_TRUE(server.isRunning());
    auto session = sdk::URLSession::make();
    std::atomic<int> status{0};
    session
        ->dataTask(*sdk::URL::fromString(server.url("/slow")),
                   [&status](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse> response, std::optional<sdk::Error>) {
                       auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
                       status = http ? http->statusCode() : -1;
                   })
        ->resume();
    EXPECT_TRUE(sdk::RunLoop::waitForBackgroundWork(10));
    EXPECT_EQ(status.load(), 200);
}

}  // namespace

}  // namespace process_exit_test
