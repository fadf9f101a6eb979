// Tests of the keyboard host's own files: a session's files go into a folder made for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include <sys/stat.h>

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

// Each side reads the other's file within the depth every JSON reader keeps to: a session or a
// result nested past it is not read (the keyboard starts with nothing, the host has no result).
TEST(KeyboardHostTest, FilesNestedPastTheDepthBoundAreNotRead) {
    const std::string root = test::makeTempDir("keyboard-deep");
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string deep = R"({"text":"hola","log":[],"extra":)" + nested(100000) + "}";
    const std::string within = R"({"text":"hola","log":[],"extra":)" + nested(200) + "}";
    for (const auto& [text, readable] : {std::pair{deep, false}, std::pair{within, true}}) {
        SCOPED_TRACE(readable ? "within the bound" : "past the bound");
        const std::string file = root + (readable ? "/within.json" : "/deep.json");
        std::ofstream(file) << text;
        // The keyboard's side: the session the host handed in.
        ::setenv("ZV_KEYBOARD_SESSION", file.c_str(), 1);
        std::string error;
        const auto context = KeyboardHostContext::fromEnvironment(error);
        ::unsetenv("ZV_KEYBOARD_SESSION");
        EXPECT_EQ(context != nullptr, readable) << error;
        if (!readable) {
            EXPECT_EQ(error, "the keyboard session cannot be read");
        }
        // The host's side: the result a keyboard left.
        const std::string keyboard = root + (readable ? "/within.sh" : "/deep.sh");
        std::ofstream(keyboard) << "#!/bin/sh\ncp '" << file << "' \"$ZV_KEYBOARD_RESULT\"\n";
        ::chmod(keyboard.c_str(), 0755);
        error.clear();
        const auto result = runKeyboard(keyboard, KeyboardSession{}, {}, error, 20);
        EXPECT_EQ(result.has_value(), readable) << error;
        if (result) {
            EXPECT_EQ(result->text, "hola");
        }
        if (!readable) {
            EXPECT_EQ(error, "the keyboard left no result");
        }
    }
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
