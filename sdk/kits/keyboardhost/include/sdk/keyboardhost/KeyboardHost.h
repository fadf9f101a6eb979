// KeyboardHost.h — starting a custom keyboard as a process of its own, as the system does:
// the host hands it a text field (text, cursor, how much context it reveals), the full-access
// and input-mode-switch flags and a script of user actions (journey steps, walked by
// KeyboardExtensionMain); the keyboard hands back the field as it left it, every URL it asked the
// system to open and what it put on the general pasteboard.
//
// The two sides meet through two JSON files named by the environment:
//   ZV_KEYBOARD_SESSION  {"text", "cursor", "contextLimit", "hasFullAccess",
//                         "needsInputModeSwitchKey", "actions": [text...], "pictures"}
//   ZV_KEYBOARD_RESULT   {"text", "cursor", "insertedTexts", "deleteBackwardCount",
//                         "openedURLs", "pasteboardWrites": [[type...]...], "inputModeSwitches",
//                         "log": [text...], "peakResidentKilobytes", "longestMainBlockMilliseconds"}
// A flag left out of the session reads as its default below (full access and the switch key on).
//
// Besides the journey's steps, a session's user can turn the phone: the host steps
// `rotate landscape` and `rotate portrait` (see HostStep).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/keyboardhost/TextDocumentProxy.h>

namespace sdk {

struct KeyboardSession {
    std::string text;
    std::optional<std::size_t> cursor;  // nothing: at the end
    std::size_t contextLimit = TextDocumentModel::defaultContextLimit;
    bool hasFullAccess = true;
    bool needsInputModeSwitchKey = true;
    std::vector<std::string> actions;  // journey steps, one a line
    std::string pictures;              // where `snapshot` steps write (empty: under the data root)
};

// A step of the phone around the keyboard, which no journey of the application knows: the
// phone turned to landscape or back to portrait.
struct HostStep {
    enum class Kind { rotateLandscape, rotatePortrait };
    Kind kind = Kind::rotatePortrait;
    bool operator==(const HostStep&) const = default;
};
// The host step a journey line holds (surrounding blanks aside); nothing for any other line.
std::optional<HostStep> parseHostStep(const std::string& line);
// The journey's lines with each host step's line left blank, so the rest reads as a journey
// whose line numbers are the file's own.
std::string withoutHostSteps(const std::vector<std::string>& lines);

// The keyboards the phone has, in the order its list shows them; the custom keyboard last.
const std::vector<std::string>& systemKeyboards();

struct KeyboardResult {
    std::string text;
    std::size_t cursor = 0;
    std::vector<std::string> insertedTexts;
    std::size_t deleteBackwardCount = 0;
    std::vector<std::string> openedURLs;
    // Each write of the general pasteboard: the type identifiers it held.
    std::vector<std::vector<std::string>> pasteboardWrites;
    // Each keyboard picked in the system's list of keyboards.
    std::vector<std::string> inputModeSwitches;
    std::vector<std::string> log;
    int exitCode = 0;
    // The keyboard process's peak resident memory, as it measured itself (its own address space
    // only: the resource usage of a spawned child also counts the parent's pages from before exec).
    long peakResidentKilobytes = 0;
    // The longest any one block of the keyboard's main queue ran.
    double longestMainBlockMilliseconds = 0;
};

// This process's peak resident memory (VmHWM) in kilobytes; 0 when it cannot be read.
long processPeakResidentKilobytes();

// The host: runs the keyboard executable with the session and waits for it (at most
// `timeoutSeconds` of real time, then it is ended). Nothing, with `error`, when it cannot be
// started, does not finish, or leaves no readable result.
std::optional<KeyboardResult> runKeyboard(const std::string& executable, const KeyboardSession& session,
                                          const std::map<std::string, std::string>& environment, std::string& error,
                                          double timeoutSeconds = 60);

// The keyboard's side: what the host handed in, and where to record what it did.
class KeyboardHostContext {
public:
    // Reads ZV_KEYBOARD_SESSION; nothing (with `error`) when it is missing or malformed.
    static std::shared_ptr<KeyboardHostContext> fromEnvironment(std::string& error);

    const KeyboardSession& session() const { return session_; }
    const std::shared_ptr<TextDocumentModel>& textDocumentProxy() const { return proxy_; }
    // The system's URL opener: records the URL.
    void openURL(const std::string& url) { openedURLs_.push_back(url); }
    void log(std::string line) { log_.push_back(std::move(line)); }
    void recordPasteboardWrite(std::vector<std::string> types) { pasteboardWrites_.push_back(std::move(types)); }
    // The person picked that keyboard in the system's list.
    void switchInputMode(std::string keyboard) { inputModeSwitches_.push_back(std::move(keyboard)); }
    const std::vector<std::string>& inputModeSwitches() const { return inputModeSwitches_; }
    // Writes ZV_KEYBOARD_RESULT.
    bool finish() const;

private:
    KeyboardSession session_;
    std::shared_ptr<TextDocumentModel> proxy_;
    std::vector<std::string> openedURLs_;
    std::vector<std::vector<std::string>> pasteboardWrites_;
    std::vector<std::string> inputModeSwitches_;
    std::vector<std::string> log_;
};

}  // namespace sdk
