// MainBlockSampler.h — samples the main thread's stack while one main-queue block runs long, and
// names the functions the samples saw, so that a trace of slow blocks says what they were doing.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace sdk::detail {

class MainBlockSampler {
public:
    // Samples a block once it has run `afterSeconds`, then every `everySeconds` until it ends.
    // Call from the main thread: the samples are taken of the thread that made the sampler.
    MainBlockSampler(double afterSeconds, double everySeconds);
    ~MainBlockSampler();
    MainBlockSampler(const MainBlockSampler&) = delete;
    MainBlockSampler& operator=(const MainBlockSampler&) = delete;

    // Around each block, on the main thread.
    void blockBegan();
    // Ends the block's sampling. Returns the functions of our own code that its samples passed
    // through, most often first, and the innermost function of the samples (a system call, a
    // lock), as one line each; empty when the block was not sampled.
    std::string blockEnded();

private:
    void loop();

    double after_;
    double every_;
    std::atomic<bool> stopping_{false};
    std::atomic<long long> startedAtNs_{0};  // 0: no block runs
    std::thread thread_;
};

}  // namespace sdk::detail
