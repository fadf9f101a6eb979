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

// The phone's turns are the host's own steps; the rest of the lines stay a journey, each on its
// own line number.
TEST(KeyboardHostTest, TurnsOfThePhoneAreHostStepsAndLeaveTheJourneysLinesInPlace) {
    struct Case { const char* line; std::optional<HostStep> step; };
    const Case cases[] = {
        {"rotate landscape", HostStep{HostStep::Kind::rotateLandscape}},
        {"  rotate portrait ", HostStep{HostStep::Kind::rotatePortrait}},
        {"rotate", std::nullopt},
        {"rotate sideways", std::nullopt},
        {"rotate portrait now", std::nullopt},
        {"tap #keyboard.key.globe", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(parseHostStep(c.line), c.step);
    }
    EXPECT_EQ(withoutHostSteps({"# a journey", "rotate landscape", "describe"}), "# a journey\n\ndescribe\n");
}

}  // namespace
}  // namespace sdk::keyboard_host_test
