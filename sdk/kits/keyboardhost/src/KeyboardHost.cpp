// KeyboardHost.cpp — the keyboard process and its session files.
#include <sdk/keyboardhost/KeyboardHost.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

// Carries both ends of one exchange through JSON files. On the host's side runKeyboard writes the
// session into a fresh folder, spawns the executable with both paths in its environment, polls
// until it exits and reads the result back. In the spawned process fromEnvironment turns the
// session file into a context, which gathers what happens until finish writes it out. The two ends
// share no memory, so the key strings written on one side must match those read on the other.
extern char** environ;

namespace sdk {
namespace {

using Json = nlohmann::json;

// runKeyboard sets both variables for the child, where fromEnvironment and finish look them up.
constexpr const char* kSessionVariable = "ZV_KEYBOARD_SESSION";
constexpr const char* kResultVariable = "ZV_KEYBOARD_RESULT";

// A file that cannot be opened, text that does not parse and a root that is not an object, such as
// `[]`, all give nothing, so callers can go straight to looking up keys.
std::optional<Json> readJSON(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Within the depth every other reader keeps to: the other side's file is read like any input.
    auto parsed = sdk::json::parseOrDiscarded(buffer.str());
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

bool writeJSON(const std::string& path, const Json& value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // By default dump throws on bytes that are not valid UTF-8; the replace handler writes U+FFFD
    // in their place, so odd text in a field or log line does not end the write.
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return static_cast<bool>(out);
}

// A missing key and a value of the wrong type both read as the fallback, so one odd field does not
// cost the others: `{"cursor": "x"}` read as std::size_t with fallback 0 gives 0.
template <class T>
T valueOr(const Json& object, const char* key, T fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}

// A fresh folder for one session's files, under the data root (the temporary folder without
// one); nothing when it cannot be made: the session's files never go into a folder shared with
// others.
std::optional<std::string> sessionDirectory() {
    const char* root = std::getenv("ZV_DATA_ROOT");
    std::string base = root && *root ? root : "/tmp";
    // mkdtemp fills in the six X's in place, so this string must be writable and holds the
    // finished path afterwards.
    std::string pattern = base + "/keyboard-session-XXXXXX";
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return pattern;
}

}  // namespace

std::optional<KeyboardResult> runKeyboard(const std::string& executable, const KeyboardSession& session,
                                          const std::map<std::string, std::string>& environment, std::string& error,
                                          double timeoutSeconds) {
    const auto made = sessionDirectory();
    if (!made) {
        error = std::string("no folder could be made for the keyboard session: ") + std::strerror(errno);
        return std::nullopt;
    }
    const std::string& folder = *made;
    const std::string sessionPath = folder + "/session.json";
    const std::string resultPath = folder + "/result.json";
    Json request{{"text", session.text},
                 {"contextLimit", session.contextLimit},
                 {"hasFullAccess", session.hasFullAccess},
                 {"needsInputModeSwitchKey", session.needsInputModeSwitchKey},
                 {"actions", session.actions},
                 {"pictures", session.pictures}};
    // Left out when unset, because fromEnvironment takes an absent key to mean the end of the
    // text.
    if (session.cursor) request["cursor"] = *session.cursor;
    if (!writeJSON(sessionPath, request)) {
        error = "cannot write the keyboard session";
        return std::nullopt;
    }
    ::unlink(resultPath.c_str());

    // Keyed by name so that later values win: the inherited environment, then the caller's, then
    // the two session paths, which therefore hold whatever the caller passes.
    std::map<std::string, std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Splits at the first '=', so `A=b=c` becomes the name `A` with the value `b=c`.
        auto eq = entry.find('=');
        if (eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : environment) variables[k] = v;
    variables[kSessionVariable] = sessionPath;
    variables[kResultVariable] = resultPath;
    std::vector<std::string> entries;
    for (const auto& [k, v] : variables) entries.push_back(k + "=" + v);
    // These pointers lead into the strings of `entries`, which must be complete before this loop
    // and stay untouched until the spawn: growing it could move the strings. The null pointer ends
    // the list.
    std::vector<char*> envp;
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = executable;
    char* argv[] = {program.data(), nullptr};

    pid_t pid = 0;
    // The path is used as given, without a search through PATH, and failure comes back as the
    // return value.
    if (posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        error = "cannot start " + executable;
        return std::nullopt;
    }
    int status = 0;
    struct rusage usage {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (true) {
        // With WNOHANG this returns 0 while the child still runs and its pid once it has ended,
        // filling in the status and usage.
        pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            error = "the keyboard did not finish in time";
            return std::nullopt;
        }
        // Waiting on a child process: real time, not the sdk clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The child has been reaped by now, so it is no longer writing this file. A non-zero exit code
    // does not discard the result; the caller finds it in exitCode.
    auto result = readJSON(resultPath);
    if (!result) {
        error = "the keyboard left no result";
        return std::nullopt;
    }
    KeyboardResult out;
    // A child ended by a signal has no exit code and reads as -1.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.peakResidentKilobytes = valueOr<long>(*result, "peakResidentKilobytes", 0);
    // When the keyboard reported no figure of its own, or 0, the kernel's figure for the child
    // stands in, which Linux also gives in kilobytes.
    if (out.peakResidentKilobytes <= 0) out.peakResidentKilobytes = usage.ru_maxrss;
    out.longestMainBlockMilliseconds = valueOr<double>(*result, "longestMainBlockMilliseconds", 0);
    out.text = valueOr<std::string>(*result, "text", "");
    out.cursor = valueOr<std::size_t>(*result, "cursor", 0);
    out.insertedTexts = valueOr<std::vector<std::string>>(*result, "insertedTexts", {});
    out.deleteBackwardCount = valueOr<std::size_t>(*result, "deleteBackwardCount", 0);
    out.openedURLs = valueOr<std::vector<std::string>>(*result, "openedURLs", {});
    out.pasteboardWrites = valueOr<std::vector<std::vector<std::string>>>(*result, "pasteboardWrites", {});
    out.inputModeSwitches = valueOr<std::vector<std::string>>(*result, "inputModeSwitches", {});
    out.log = valueOr<std::vector<std::string>>(*result, "log", {});
    return out;
}

// Reading by words drops the surrounding blanks. A third word makes the last read succeed and
// rules the line out, so `rotate portrait now` is no host step; a lone `rotate` leaves `second`
// empty and matches neither name.
std::optional<HostStep> parseHostStep(const std::string& line) {
    std::istringstream words(line);
    std::string first, second, rest;
    words >> first >> second;
    if (first != "rotate" || (words >> rest)) return std::nullopt;
    if (second == "landscape") return HostStep{HostStep::Kind::rotateLandscape};
    if (second == "portrait") return HostStep{HostStep::Kind::rotatePortrait};
    return std::nullopt;
}

std::string withoutHostSteps(const std::vector<std::string>& lines) {
    std::string script;
    for (const auto& line : lines) script += (parseHostStep(line) ? std::string() : line) + "\n";
    return script;
}

const std::vector<std::string>& systemKeyboards() {
    static const std::vector<std::string> keyboards = {"Español (Latinoamérica)", "English (US)", "Emoji", "Zodod"};
    return keyboards;
}

std::shared_ptr<KeyboardHostContext> KeyboardHostContext::fromEnvironment(std::string& error) {
    const char* path = std::getenv(kSessionVariable);
    if (!path || !*path) {
        error = "no keyboard session was handed in";
        return nullptr;
    }
    auto request = readJSON(path);
    if (!request) {
        error = "the keyboard session cannot be read";
        return nullptr;
    }
    auto context = std::make_shared<KeyboardHostContext>();
    auto& s = context->session_;
    s.text = valueOr<std::string>(*request, "text", "");
    s.contextLimit = valueOr<std::size_t>(*request, "contextLimit", TextDocumentModel::defaultContextLimit);
    const KeyboardSession defaults;
    s.hasFullAccess = valueOr<bool>(*request, "hasFullAccess", defaults.hasFullAccess);
    s.needsInputModeSwitchKey = valueOr<bool>(*request, "needsInputModeSwitchKey", defaults.needsInputModeSwitchKey);
    s.actions = valueOr<std::vector<std::string>>(*request, "actions", {});
    s.pictures = valueOr<std::string>(*request, "pictures", "");
    // Checked apart from valueOr so that no cursor (the end of the text) stays distinct from
    // cursor 0 (its start).
    if (request->contains("cursor")) s.cursor = valueOr<std::size_t>(*request, "cursor", 0);
    context->proxy_ = std::make_shared<TextDocumentModel>(s.text, s.contextLimit);
    if (s.cursor) context->proxy_->setCursor(*s.cursor);
    return context;
}

// Writes the state as it stands at the call, so anything recorded later is not in the file. False
// also when no result path was handed in.
bool KeyboardHostContext::finish() const {
    const char* path = std::getenv(kResultVariable);
    if (!path || !*path) return false;
    return writeJSON(path, Json{{"text", proxy_->text()},
                                {"cursor", proxy_->cursor()},
                                {"insertedTexts", proxy_->insertedTexts()},
                                {"deleteBackwardCount", proxy_->deleteBackwardCount()},
                                {"openedURLs", openedURLs_},
                                {"pasteboardWrites", pasteboardWrites_},
                                {"inputModeSwitches", inputModeSwitches_},
                                {"log", log_},
                                {"peakResidentKilobytes", processPeakResidentKilobytes()},
                                {"longestMainBlockMilliseconds", RunLoop::longestMainBlockSeconds() * 1000}});
}

long processPeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For `VmHWM:   12345 kB`, strtol starts after the six-character label, skips the blanks
        // and stops before the unit, giving 12345.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

}  // namespace sdk
