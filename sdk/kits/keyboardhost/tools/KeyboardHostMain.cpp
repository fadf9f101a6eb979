// KeyboardHostMain.cpp — zv-keyboard-host: a text field's side of the system, from the command
// line. It starts a keyboard process with a journey as its user, prints what the keyboard showed
// and did to the field, and exits with the keyboard's status.
//   zv-keyboard-host --keyboard <executable> --journey <file> [--journey-output <folder>]
//                    [--text "<the field's text>"] [--no-full-access] [--no-switch-key]
// Besides the journey's steps, `rotate landscape` and `rotate portrait` turn the phone.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sdk/journey/Journey.h>
#include <sdk/keyboardhost/KeyboardHost.h>

namespace {

constexpr const char* kUsage =
    "usage: zv-keyboard-host --keyboard <executable> --journey <file> [--journey-output <folder>]\n"
    "                        [--text \"<the field's text>\"] [--no-full-access] [--no-switch-key]\n"
    "  Starts the keyboard in a text field holding the text, walks the journey on it (its pictures\n"
    "  into the output folder), prints each described screen and what the keyboard did to the field.\n";

}  // namespace

int main(int argc, char** argv) {
    std::string keyboard, journeyPath;
    sdk::KeyboardSession session;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        } else if (a == "--keyboard" && hasValue) {
            keyboard = argv[++i];
        } else if (a == "--journey" && hasValue) {
            journeyPath = argv[++i];
        } else if (a == "--journey-output" && hasValue) {
            session.pictures = argv[++i];
        } else if (a == "--text" && hasValue) {
            session.text = argv[++i];
        } else if (a == "--no-full-access") {
            session.hasFullAccess = false;
        } else if (a == "--no-switch-key") {
            session.needsInputModeSwitchKey = false;
        } else {
            std::fprintf(stderr, "zv-keyboard-host: unknown or incomplete option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (keyboard.empty() || journeyPath.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    // Every line goes, comments and blank lines too, so that a failure names the file's own line.
    std::ifstream in(journeyPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zv-keyboard-host: cannot read %s\n", journeyPath.c_str());
        return 1;
    }
    std::string line;
    std::size_t hostSteps = 0;
    while (std::getline(in, line)) {
        if (sdk::parseHostStep(line)) ++hostSteps;
        session.actions.push_back(line);
    }
    // Read here first, so that a journey that is no journey is reported before anything starts.
    auto steps = sdk::journey::parse(sdk::withoutHostSteps(session.actions));
    if (!steps) {
        std::fprintf(stderr, "%s\n", steps.error().localizedDescription.c_str());
        return 1;
    }

    std::string error;
    auto result = sdk::runKeyboard(keyboard, session, {}, error, 120);
    if (!result) {
        std::fprintf(stderr, "zv-keyboard-host: %s\n", error.c_str());
        return 1;
    }
    const bool failed = result->exitCode != 0;
    for (std::size_t i = 0; i < result->log.size(); ++i) {
        const bool last = i + 1 == result->log.size();
        std::fprintf(failed && last ? stderr : stdout, "%s\n", result->log[i].c_str());
    }
    for (const auto& text : result->insertedTexts) std::printf("[keyboard] typed \"%s\"\n", text.c_str());
    if (result->deleteBackwardCount > 0) std::printf("[keyboard] deleted %zu characters\n", result->deleteBackwardCount);
    for (const auto& url : result->openedURLs) std::printf("[keyboard] opened %s\n", url.c_str());
    for (const auto& types : result->pasteboardWrites) {
        std::string joined;
        for (const auto& type : types) joined += (joined.empty() ? "" : ", ") + type;
        std::printf("[keyboard] copied %s\n", joined.c_str());
    }
    for (const auto& keyboard : result->inputModeSwitches) std::printf("[keyboard] switched to %s\n", keyboard.c_str());
    std::printf("[keyboard] the field holds \"%s\"\n", result->text.c_str());
    std::printf("[keyboard] %zu steps walked; longest main-queue block %.1f ms; peak resident memory %.1f MB\n",
                steps.value().size() + hostSteps, result->longestMainBlockMilliseconds,
                static_cast<double>(result->peakResidentKilobytes) / 1024.0);
    std::fflush(stdout);
    return result->exitCode;
}
