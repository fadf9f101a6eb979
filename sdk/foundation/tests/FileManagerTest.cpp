// FileManagerTest.cpp — atomic writes: what the main thread writes is in place at once and on the
// disk by the flush or the process's exit; other threads write through to the disk.
#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace file_manager_test {

using namespace sdk;
namespace fs = std::filesystem;

std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileManager, AMainThreadWriteIsInPlaceAtOnceAndOnTheDiskAfterTheFlush) {
    const auto file = (fs::path(FileManager::documentsDirectory()) / "main" / "state.json").string();
    ASSERT_TRUE(FileManager::writeAtomically(file, "first", 0600));
    ASSERT_TRUE(FileManager::writeAtomically(file, "second", 0600));
    // Every reader sees the newest contents before they reach the disk, and no temporary file is left.
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("second"));
    EXPECT_EQ(filesIn(fs::path(file).parent_path()), 1u);
    FileManager::flushPendingWrites();
    EXPECT_EQ(FileManager::pendingWrites(), 0u);
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("second"));
}

TEST(FileManager, AWriteFromAnotherThreadReachesTheDiskBeforeItReturns) {
    FileManager::flushPendingWrites();
    const auto file = (fs::path(FileManager::documentsDirectory()) / "worker" / "state.json").string();
    bool written = false;
    std::thread([&] { written = FileManager::writeAtomically(file, "worker", 0600).isSuccess(); }).join();
    EXPECT_TRUE(written);
    EXPECT_EQ(FileManager::pendingWrites(), 0u);
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("worker"));
}

TEST(FileManager, AProcessThatWritesAndEndsLeavesItsContentsBehind) {
    const auto file = (fs::path(FileManager::documentsDirectory()) / "ended" / "state.json").string();
    // The parent has a sync thread running; the child starts its own and its exit waits for it.
    ASSERT_TRUE(FileManager::writeAtomically((fs::path(FileManager::documentsDirectory()) / "ended" / "parent.json").string(), "parent"));
    // Its sync settled first: a fork that caught the thread mid-sync would hand the child that
    // thread's copy of the path, with no thread to free it, which the leak checker reports.
    FileManager::flushPendingWrites();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool ok = FileManager::writeAtomically(file, "written by the child", 0600).isSuccess();
        std::exit(ok ? 0 : 3);  // the exit path, with its flush
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("written by the child"));
}

TEST(FileManager, AFailedWriteQueuesNothing) {
    FileManager::flushPendingWrites();
    EXPECT_TRUE(FileManager::writeAtomically("/proc/no/such", "x").isFailure());
    EXPECT_EQ(FileManager::pendingWrites(), 0u);
}

// A full disk fails the write with the out-of-space code and words that name the file, and
// leaves the file as it was with no temporary file beside it; other failures keep the unknown
// write's code. Once space is given back the same write goes through.
TEST(FileManager, AFullDiskFailsAWriteAsOutOfSpace) {
    const auto file = (fs::path(FileManager::temporaryDirectory()) / "full" / "Revista 05.pdf").string();
    ASSERT_TRUE(FileManager::writeAtomically(file, "old"));
    FileManager::setDiskFull(true);
    EXPECT_TRUE(FileManager::isDiskFull());
    std::optional<Error> onMain, onWorker;
    if (auto written = FileManager::writeAtomically(file, "new"); written.isFailure()) onMain = written.error();
    std::thread([&] {
        if (auto written = FileManager::writeAtomically(file, "new"); written.isFailure()) onWorker = written.error();
    }).join();
    FileManager::setDiskFull(false);
    for (const auto& error : {onMain, onWorker}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->domain, FileManager::errorDomain);
        EXPECT_EQ(error->code, FileManager::fileWriteOutOfSpaceError);
        EXPECT_NE(error->localizedDescription.find("Revista 05.pdf"), std::string::npos) << error->localizedDescription;
    }
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("old"));
    EXPECT_EQ(filesIn(fs::path(file).parent_path()), 1u);

    auto other = FileManager::writeAtomically("/proc/no/such", "x");
    ASSERT_TRUE(other.isFailure());
    EXPECT_EQ(other.error().code, FileManager::fileWriteUnknownError);
    ASSERT_TRUE(FileManager::writeAtomically(file, "new"));
    EXPECT_EQ(FileManager::stringContents(file), std::optional<std::string>("new"));
}

}  // namespace file_manager_test
