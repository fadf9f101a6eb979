// DispatchQueue.h — the main queue, background queues, delayed work and the main run loop.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace sdk {

// A unit of work that can be cancelled before it runs (search debounce and the like).
// Cancelling drops the block, and with it whatever the block captured, so that an item kept by
// what its block captures breaks that cycle once cancelled.
class DispatchWorkItem {
public:
    explicit DispatchWorkItem(std::function<void()> block)
        : block_(std::make_shared<const std::function<void()>>(std::move(block))) {}
    void perform() {
        std::shared_ptr<const std::function<void()>> block;
        {
            std::lock_guard lock(mutex_);
            if (cancelled_.load()) return;
            block = block_;
        }
        if (block && *block) (*block)();
    }
    void cancel() {
        std::shared_ptr<const std::function<void()>> dropped;
        {
            std::lock_guard lock(mutex_);
            cancelled_.store(true);
            dropped = std::move(block_);
        }
        // `dropped` goes here, outside the lock: what it captured may release this item.
    }
    bool isCancelled() const { return cancelled_.load(); }

private:
    std::mutex mutex_;
    std::shared_ptr<const std::function<void()>> block_;
    std::atomic<bool> cancelled_{false};
};

class DispatchQueue {
public:
    enum class Attributes { serial, concurrent };

    // The queue of the main thread. Its work runs only when the main run loop drains it.
    static DispatchQueue& main();
    // The shared concurrent queue of background work.
    static DispatchQueue& global();
    // A private queue; serial queues run one block at a time, in order.
    static std::shared_ptr<DispatchQueue> make(std::string label, Attributes attributes = Attributes::serial);

    virtual ~DispatchQueue() = default;

    virtual void async(std::function<void()> work) = 0;
    // Runs `work` on this queue once `delaySeconds` have passed on the shared clock.
    void asyncAfter(double delaySeconds, std::function<void()> work);
    void asyncAfter(double delaySeconds, const std::shared_ptr<DispatchWorkItem>& item);
    // Runs `work` on this queue and waits for it. On the queue's own thread it runs inline.
    virtual void sync(std::function<void()> work) = 0;

    virtual bool isCurrent() const = 0;
    const std::string& label() const { return label_; }

    // Runs `work` at once on the calling thread, as this queue (isCurrent() is true inside),
    // when the queue is a private serial one with nothing queued or running; blocks queued
    // meanwhile wait for it, so order and one-at-a-time are kept. False, and `work` untouched,
    // otherwise (the main and concurrent queues never run work this way). It saves waking the
    // queue's thread for a thread that is done with its own work anyway.
    virtual bool runNowIfIdle(std::function<void()>& work) {
        (void)work;
        return false;
    }

    static bool isMainThread();

    // Hands work to this queue when it comes due after a delay. The main and global queues live
    // for the whole process; a private queue's poster holds no reference to it, so delayed work
    // whose queue was released before it came due is dropped instead of reaching freed memory.
    using Poster = std::function<void(std::function<void()>)>;
    virtual Poster poster();

protected:
    explicit DispatchQueue(std::string label) : label_(std::move(label)) {}

private:
    std::string label_;
};

// The main thread's run loop: drains the main queue and fires due timers.
namespace RunLoop {
// Runs every block that is ready now (including those the blocks post), returns how many ran.
std::size_t runMainUntilIdle();
// Drains the main queue until `done()` is true or `timeoutSeconds` of real time have passed,
// waiting for background work to post in between. Returns `done()`.
bool runMainUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0);
// Waits up to `seconds` of real time for a block to be posted to the main queue (returning at
// once when one is already waiting), without running it.
void waitForMainWork(double seconds);
// Runs the main queue until `stopMain()` is called (the process host's loop).
void runMain();
void stopMain();
// Number of blocks waiting on the main queue.
std::size_t pendingMainWork();
// The longest any one main-queue block has run since the start (or the last reset), in seconds:
// what a person would feel as a stalled screen.
double longestMainBlockSeconds();
// What the longest block was: the demangled type of its function (a lambda's type names the
// function that posted it), empty before any block ran.
std::string longestMainBlockKind();
void resetLongestMainBlock();
}  // namespace RunLoop

}  // namespace sdk
