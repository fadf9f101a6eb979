// Tests of the keyboard host's own files: a session's files go into a folder made for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/testing/Testing.h>

namespace sdk::keyboard_host_test {
namespace {

// Without a folder of its own for the session (its data root is no folder), the host starts no
// keyboard and says why, rather than writing the session's files into a folder shared with others.
TEST(KeyboardHostTest, ASessionWithoutAFolderOfItsOwnIsNotStarted) {
    const std::string root = test::dataRoot();
    const std::string notAFolder = root + "/not-a-folder";
    std::ofstream(notAFolder) << "x";
    ::setenv("ZV_DATA_ROOT", notAFolder.c_str(), 1);
    std::string error;
    const auto result = runKeyboard("/bin/true", KeyboardSession{}, {}, error, 5);
    ::setenv("ZV_DATA_ROOT", root.c_str(), 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(error.rfind("no folder could be made for the keyboard session", 0), 0u) << error;
}

}  // namespace
}  // namespace sdk::keyboard_host_test
