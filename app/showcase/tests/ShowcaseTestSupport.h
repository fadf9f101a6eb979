// ShowcaseTestSupport.h — what the showcase's tests share: a host that answers as told and
// counts its calls, a network service that answers from a script and keeps what it was sent,
// the session reset, and waiting for a completion that arrives on another queue.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <VirazEdad/NetworkService.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/testing/Testing.h>

namespace VizShowcase::showcase_test_support {

// Lets what a screen left on its way (a reload sent from a background queue, its transfer, the
// answer's turn on the main queue) end, so that nothing reads the session or the back end a test
// is about to take away.
inline void settleBackgroundWork() {
    for (int round = 0; round < 4; ++round) {
        const bool settled = sdk::RunLoop::waitForBackgroundWork(5);
        sdk::test::drainMainQueue();
        if (settled && sdk::RunLoop::waitForBackgroundWork(0)) return;
    }
}

inline void resetSession() {
    auto& session = VirazEdad::VizSessionManager::shared();
    session.setCurrentCycle(nullptr);
    session.showcaseBaseURL.reset();
    session.xAppToken.reset();
    session.language = "pt-BR";
}

// Answers every call at once with what the test set; may keep the header completion for later.
class TestHost final : public ShowcaseHostManagerProtocol {
public:
    std::optional<SessionHeaders> headers = SessionHeaders{};
    std::optional<sdk::Error> headerError;
    // Tokens handed out by successive refreshes; nothing left: no token.
    std::deque<std::optional<std::string>> tokens;
    std::optional<sdk::Error> refreshError;
    bool holdHeaders = false;
    HeaderCompletion heldHeaders;

    std::atomic<int> headerCalls{0};
    std::atomic<int> refreshCalls{0};
    std::atomic<int> warmupCalls{0};
    std::atomic<int> validateCalls{0};
    std::atomic<int> homeCalls{0};
    bool warmupAnswer = true;

    void warmup(WarmupCompletion completion) override {
        ++warmupCalls;
        if (completion) completion(warmupAnswer);
    }
    void getSessionHeader(HeaderCompletion completion) override {
        ++headerCalls;
        if (holdHeaders) {
            heldHeaders = std::move(completion);
            return;
        }
        if (completion) completion(headers, headerError);
    }
    void refreshToken(TokenCompletion completion) override {
        ++refreshCalls;
        std::optional<std::string> token;
        {
            std::lock_guard lock(mutex);
            if (!tokens.empty()) {
                token = tokens.front();
                tokens.pop_front();
            }
        }
        if (completion) completion(refreshError ? std::nullopt : token, refreshError);
    }
    void validateSession() override { ++validateCalls; }
    void showHomeScreenAt(std::shared_ptr<sdk::NavigationController>) override { ++homeCalls; }

    std::mutex mutex;
};

// One scripted outcome: an answer's text (decoded by the operation) or the service's error.
using Outcome = std::variant<std::string, VirazEdad::NetworkError>;

class ScriptedService final : public VirazEdad::NetworkService {
public:
    explicit ScriptedService(std::vector<Outcome> outcomes = {}) : outcomes_(outcomes.begin(), outcomes.end()) {}

    std::optional<sdk::URLRequest> perform(VirazEdad::NetworkCall call) override {
        std::optional<Outcome> outcome;
        {
            std::lock_guard lock(mutex_);
            calls.push_back(call);
            if (!outcomes_.empty()) {
                outcome = outcomes_.front();
                outcomes_.pop_front();
            }
        }
        if (hold) {
            std::lock_guard lock(mutex_);
            held.push_back({call, outcome});
            return std::nullopt;
        }
        deliver(call, outcome);
        return std::nullopt;
    }

    static void deliver(const VirazEdad::NetworkCall& call, const std::optional<Outcome>& outcome) {
        if (!outcome) return call.fail(VirazEdad::NetworkError::unableToComplete);
        if (const auto* error = std::get_if<VirazEdad::NetworkError>(&*outcome)) return call.fail(*error);
        const auto& text = std::get<std::string>(*outcome);
        if (call.decode(sdk::Data(text.begin(), text.end()))) return call.fail(VirazEdad::NetworkError::unableToParse);
        call.succeed();
    }

    // Delivers the calls kept while `hold` was set.
    void release() {
        std::vector<std::pair<VirazEdad::NetworkCall, std::optional<Outcome>>> pending;
        {
            std::lock_guard lock(mutex_);
            pending.swap(held);
        }
        for (auto& [call, outcome] : pending) deliver(call, outcome);
    }

    std::vector<VirazEdad::NetworkCall> sent() const {
        std::lock_guard lock(mutex_);
        return calls;
    }

    bool hold = false;

private:
    mutable std::mutex mutex_;
    std::deque<Outcome> outcomes_;
    std::vector<VirazEdad::NetworkCall> calls;
    std::vector<std::pair<VirazEdad::NetworkCall, std::optional<Outcome>>> held;
};

// The result of a completion that may come on another queue, and how many times it came.
template <class Result>
class Awaited {
public:
    std::function<void(Result)> completion() {
        return [this](Result result) {
            std::lock_guard lock(mutex_);
            ++count_;
            result_.emplace(std::move(result));
        };
    }
    bool wait(double seconds = 10) {
        return sdk::test::runMainQueueUntil(
            [this] {
                std::lock_guard lock(mutex_);
                return result_.has_value();
            },
            seconds);
    }
    std::optional<Result> result() {
        std::lock_guard lock(mutex_);
        return result_;
    }
    int count() {
        std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::optional<Result> result_;
    int count_ = 0;
};

}  // namespace VizShowcase::showcase_test_support
