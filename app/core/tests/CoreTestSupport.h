// CoreTestSupport.h — a log sink that keeps every line, installed unmuted for one test's scope.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <VirazEdad/Logger.h>

namespace VirazEdadTest {

// Captures what the logger writes so that a test can look at it afterwards. ScopedLogCapture puts
// a CapturingOutput in place of the current sink for its own lifetime, and the sink keeps each
// call as a CapturedLine behind a mutex.
struct CapturedLine {
    std::string line;
    std::optional<VirazEdad::NetworkError> error;
    std::optional<VirazEdad::LogExtras> headers;
};

class CapturingOutput final : public VirazEdad::LogOutput {
public:
    void log(const std::string& line) override {
        std::lock_guard lock(mutex_);
        lines_.push_back({line, std::nullopt, std::nullopt});
    }
    void log(VirazEdad::NetworkError error, const std::optional<VirazEdad::LogExtras>& headers,
             const std::string& message) override {
        std::lock_guard lock(mutex_);
        // This overload has no finished line, so the bare message takes its place; withMessage
        // does not find it unless the message itself holds "] - ".
        lines_.push_back({message, error, headers});
    }
    std::vector<CapturedLine> lines() const {
        std::lock_guard lock(mutex_);
        // The copy is made under the lock, so callers loop over it while other threads go on
        // logging. The searches below must come through here without holding mutex_, which is not
        // recursive.
        return lines_;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& l : lines()) out.push_back(l.line);
        return out;
    }
    // Lines whose message part (after "] - ") is exactly `message`.
    std::vector<CapturedLine> withMessage(const std::string& message) const {
        std::vector<CapturedLine> out;
        for (const auto& l : lines()) {
            auto at = l.line.find("] - ");
            // In "[ERROR] - boom" the mark is found at 6, so the text from 10 on, "boom", is
            // compared whole.
            if (at != std::string::npos && l.line.substr(at + 4) == message) out.push_back(l);
        }
        return out;
    }
    bool contains(const std::string& fragment) const {
        for (const auto& l : lines()) {
            if (l.line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<CapturedLine> lines_;
};

// Unmutes the logger and captures its lines; restores the muted default sink afterwards.
class ScopedLogCapture {
public:
    // The current sink is read before the body replaces it; otherwise there would be nothing to
    // put back.
    ScopedLogCapture() : previous_(VirazEdad::Logger::output()), output_(std::make_shared<CapturingOutput>()) {
        VirazEdad::Logger::setOutput(output_);
        VirazEdad::Logger::setMuted(false);
    }
    ~ScopedLogCapture() {
        // Muting is set whatever the state was before, so the end of an inner capture would also
        // mute an outer one.
        VirazEdad::Logger::setMuted(true);
        VirazEdad::Logger::setOutput(previous_);
    }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingOutput& output() { return *output_; }

private:
    std::shared_ptr<VirazEdad::LogOutput> previous_;
    std::shared_ptr<CapturingOutput> output_;
};

// The text of an extra value, when it is text.
inline std::optional<std::string> extraText(const VirazEdad::LogExtras& extras, const std::string& key) {
    auto it = extras.find(VirazEdad::LogKey(key));
    // A missing key and a value that is not text both give nullopt.
    if (it == extras.end() || !it->second.string()) return std::nullopt;
    return *it->second.string();
}

}  // namespace VirazEdadTest
