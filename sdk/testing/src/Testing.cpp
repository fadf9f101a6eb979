// Testing.cpp — test support and the main() of every test executable.
#include <sdk/testing/Testing.h>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sdk::test {
namespace {

std::filesystem::path& runRoot() {
    static std::filesystem::path root;
    return root;
}
std::string& currentRoot() {
    static std::string r;
    return r;
}

// Gives each test its own data root, so nothing a test stores leaks into the next one.
class FreshDataRoot final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::string name = std::string(info.test_suite_name()) + "." + info.name();
        for (auto& c : name) {
            if (c == '/' || c == ' ') c = '_';
        }
        auto dir = runRoot() / name;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        currentRoot() = dir.string();
        ::setenv("ZV_DATA_ROOT", currentRoot().c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Work a test left on the main queue must not run inside the next test.
        drainMainQueue();
        if (!std::getenv("ZV_KEEP_TEST_DATA")) {
            std::error_code ec;
            std::filesystem::remove_all(currentRoot(), ec);
        }
    }
};

// A run split into shards (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, as CI runs
// the tests) has chosen its cases once the program starts: a test that starts this executable
// again to run one of its cases in a child process must not hand the child the shard, or the
// child would run its own share of that one case, often none.
class ShardStaysWithTheRun final : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        ::unsetenv("GTEST_TOTAL_SHARDS");
        ::unsetenv("GTEST_SHARD_INDEX");
        ::unsetenv("GTEST_SHARD_STATUS_FILE");
    }
};

}  // namespace

bool runMainQueueUntil(const std::function<bool()>& done, double timeoutSeconds) {
    bool ok = RunLoop::runMainUntil(done, timeoutSeconds);
    if (!ok) ADD_FAILURE() << "condition not reached within " << timeoutSeconds << " s";
    return ok;
}

void drainMainQueue() { RunLoop::runMainUntilIdle(); }

ScopedManualClock::ScopedManualClock(Date start) : clock_(std::make_shared<ManualClock>(start)) {
    Clock::setShared(clock_);
}
ScopedManualClock::~ScopedManualClock() { Clock::setShared(nullptr); }
void ScopedManualClock::advance(double seconds) {
    clock_->advance(seconds);
    drainMainQueue();
}

std::string dataRoot() { return currentRoot(); }

std::string makeTempDir(const std::string& name) {
    static int counter = 0;
    auto dir = std::filesystem::path(currentRoot().empty() ? runRoot().string() : currentRoot()) /
               (name + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace sdk::test

namespace {
// How long a test program waits, once its tests have run, for the completions of what it stopped.
constexpr double kStoppedWorkSeconds = 10;
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests run as the walk does: their local servers listen on 127.0.0.1, where plain http
    // may carry private traffic (sdk/net/TransportSecurity.h); no other host may.
    ::setenv("ZV_NET_PLAIN_HTTP_HOSTS", "127.0.0.1", 0);
    // The run's data lives in a folder of its own, which goes when the run ends. Without one
    // (a full disk) the run stops here: the shared temporary folder itself is never the data
    // root, since the end of the run removes its data root whole.
    std::error_code tempError;
    const auto temp = std::filesystem::temp_directory_path(tempError);
    std::string base = (temp / "zadovov-tests-XXXXXX").string();
    char* made = tempError ? nullptr : ::mkdtemp(base.data());
    if (!made) {
        std::fprintf(stderr, "tests: no folder could be made for the run's data under %s: %s\n", temp.string().c_str(),
                     std::strerror(tempError ? tempError.value() : errno));
        return 1;
    }
    sdk::test::runRoot() = made;
    ::testing::UnitTest::GetInstance()->listeners().Append(new sdk::test::ShardStaysWithTheRun());
    ::testing::UnitTest::GetInstance()->listeners().Append(new sdk::test::FreshDataRoot());
    int rc = RUN_ALL_TESTS();
    // What the tests left on its way (a request to a server that is gone, its answer written into
    // a store) ends before the program's static objects are destroyed, as the application's does.
    sdk::RunLoop::endBackgroundWork(0, kStoppedWorkSeconds);
    if (!std::getenv("ZV_KEEP_TEST_DATA")) {
        std::error_code ec;
        std::filesystem::remove_all(sdk::test::runRoot(), ec);
    }
    return rc;
}
