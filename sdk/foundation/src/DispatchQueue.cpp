// DispatchQueue.cpp — main queue and run loop, serial and concurrent queues, the timer heap.
#include <sdk/foundation/DispatchQueue.h>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/Clock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "MainBlockSampler.h"
#include "TimerScheduler.h"

namespace sdk {
namespace {

// Static initialisers run on the process's main thread when the library loads.
const std::thread::id kMainThread = std::this_thread::get_id();

// sync(): inline on the queue's own thread, otherwise posted and waited for.
void runAndWait(DispatchQueue& queue, std::function<void()> work) {
    if (queue.isCurrent()) {
        work();
        return;
    }
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    queue.async([&] {
        work();
        std::lock_guard lock(m);
        done = true;
        cv.notify_all();
    });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
}

std::string demangled(const std::type_info& kind) {
    int status = 0;
    char* text = abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : kind.name();
    std::free(text);
    return name;
}

// The calling thread's processor time so far, in seconds.
double threadProcessorSeconds() {
    timespec now{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class MainQueue final : public DispatchQueue {
public:
    MainQueue() : DispatchQueue("com.apple.main-thread") {
        // ZV_TRACE_MAIN_BLOCKS_MS=<ms> names on stderr every block that runs that long or longer.
        if (const char* ms = std::getenv("ZV_TRACE_MAIN_BLOCKS_MS")) slowBlockSeconds_ = std::atof(ms) / 1000.0;
    }

    void async(std::function<void()> work) override {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        cv_.notify_all();
    }

    void sync(std::function<void()> work) override { runAndWait(*this, std::move(work)); }

    bool isCurrent() const override { return DispatchQueue::isMainThread(); }

    // Runs blocks until the queue is empty.
    std::size_t drain() {
        std::size_t ran = 0;
        while (true) {
            std::function<void()> next;
            {
                std::lock_guard lock(mutex_);
                if (work_.empty()) break;
                next = std::move(work_.front());
                work_.pop_front();
            }
            struct rusage before {};
            double cpuBefore = 0;
            if (slowBlockSeconds_ > 0) {
                ::getrusage(RUSAGE_THREAD, &before);
                // Samples of the main thread's stack from the first millisecond of each block on,
                // every millisecond or every ZV_TRACE_MAIN_BLOCKS_EVERY_MS.
                if (!sampler_) {
                    const char* every = std::getenv("ZV_TRACE_MAIN_BLOCKS_EVERY_MS");
                    sampler_ = std::make_unique<detail::MainBlockSampler>(0.001, every ? std::atof(every) / 1000.0 : 0.001);
                }
                sampler_->blockBegan();
            }
            const std::type_info& kind = next.target_type();
            if (slowBlockSeconds_ > 0) cpuBefore = threadProcessorSeconds();
            const auto started = std::chrono::steady_clock::now();
            next();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const double cpuAfter = slowBlockSeconds_ > 0 ? threadProcessorSeconds() : 0;
            const std::string samples = sampler_ ? sampler_->blockEnded() : std::string();
            if (took > longest_.load(std::memory_order_relaxed)) {
                longest_.store(took, std::memory_order_relaxed);
                std::lock_guard lock(mutex_);
                longestKind_ = &kind;
            }
            if (slowBlockSeconds_ > 0 && took >= slowBlockSeconds_) {
                // Beside the wall time: the thread's own processor time and how often it gave way
                // (waiting on a file or a lock) or was put aside (a busy machine), to tell the three apart.
                // The processor time from the thread's own clock: the usage counters go by whole
                // scheduler ticks, as coarse as the blocks they would measure.
                const double cpu = cpuAfter - cpuBefore;
                struct rusage after {};
                ::getrusage(RUSAGE_THREAD, &after);
                std::fprintf(stderr, "main queue: a block ran %.1f ms (%.1f ms on the processor, %ld waits, %ld preemptions) (%s)\n",
                             took * 1000, cpu * 1000, after.ru_nvcsw - before.ru_nvcsw,
                             after.ru_nivcsw - before.ru_nivcsw, demangled(kind).c_str());
                std::fputs(samples.c_str(), stderr);
            }
            ++ran;
        }
        return ran;
    }

    double longest() const { return longest_.load(std::memory_order_relaxed); }
    // The type of the longest block's function (its lambda names the function that posted it).
    std::string longestKind() {
        const std::type_info* kind = nullptr;
        {
            std::lock_guard lock(mutex_);
            kind = longestKind_;
        }
        return kind ? demangled(*kind) : std::string();
    }
    void resetLongest() {
        longest_.store(0, std::memory_order_relaxed);
        std::lock_guard lock(mutex_);
        longestKind_ = nullptr;
    }

    // Waits up to `seconds` of real time for work to arrive (or a stop).
    void waitForWork(double seconds) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !work_.empty() || stop_; });
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        return work_.size();
    }

    void requestStop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
    }
    bool takeStop() {
        std::lock_guard lock(mutex_);
        bool s = stop_;
        stop_ = false;
        return s;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> work_;
    bool stop_ = false;
    std::atomic<double> longest_{0};
    const std::type_info* longestKind_ = nullptr;
    double slowBlockSeconds_ = 0;
    std::unique_ptr<detail::MainBlockSampler> sampler_;  // made by the first drain, on the main thread
};

thread_local const DispatchQueue* tlsCurrentQueue = nullptr;

// Background work handed over and not yet run (never destroyed: counted until the process ends).
// The count is kept without the lock; the lock only orders the last end with a waiter.
struct BackgroundWork {
    std::atomic<std::size_t> count{0};
    std::mutex mutex;
    std::condition_variable settled;
    std::vector<void (*)()> stoppers;  // under the mutex
};

BackgroundWork& backgroundWork() {
    static auto* work = new BackgroundWork();
    return *work;
}

// A queue served by worker threads: one for a serial queue, several for a concurrent one.
// The threads share the queue's work list, not the queue itself, so a block that drops the
// queue's last reference (its own thread then runs the destructor) leaves them a live list:
// what is still queued runs, then the threads end.
class WorkerQueue final : public DispatchQueue {
public:
    WorkerQueue(std::string label, std::size_t threads) : DispatchQueue(std::move(label)) {
        state_->serial = threads == 1;
        for (std::size_t i = 0; i < threads; ++i) {
            threads_.emplace_back([state = state_, self = this] { run(state, self); });
        }
    }
    ~WorkerQueue() override {
        {
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
        }
        state_->cv.notify_all();
        // A block running on a thread that is not the queue's own (runNowIfIdle) still counts
        // as running: the queue's thread waits for it, so it must not be joined from inside it.
        const bool insideOwnBlock = tlsCurrentQueue == this;
        for (auto& t : threads_) {
            if (insideOwnBlock || t.get_id() == std::this_thread::get_id()) {
                t.detach();  // the last reference was dropped by the queue's own block
            } else if (t.joinable()) {
                t.join();
            }
        }
    }

    void async(std::function<void()> work) override {
        detail::backgroundWorkBegan();
        {
            std::lock_guard lock(state_->mutex);
            state_->work.push_back(std::move(work));
        }
        state_->cv.notify_one();
    }

    void sync(std::function<void()> work) override { runAndWait(*this, std::move(work)); }

    bool isCurrent() const override { return tlsCurrentQueue == this; }

    bool runNowIfIdle(std::function<void()>& work) override {
        auto state = state_;
        {
            std::lock_guard lock(state->mutex);
            if (!state->serial || state->stopping || state->running || !state->work.empty()) return false;
            state->running = true;
        }
        detail::backgroundWorkBegan();
        const DispatchQueue* previous = tlsCurrentQueue;
        tlsCurrentQueue = this;
        work();
        tlsCurrentQueue = previous;
        detail::backgroundWorkEnded();
        bool queued = false;
        {
            std::lock_guard lock(state->mutex);
            state->running = false;
            queued = !state->work.empty() || state->stopping;
        }
        if (queued) state->cv.notify_all();
        return true;
    }

    Poster poster() override {
        return [weak = std::weak_ptr<State>(state_)](std::function<void()> work) {
            auto state = weak.lock();
            if (!state) return;  // the queue is gone: its delayed work goes with it
            {
                std::lock_guard lock(state->mutex);
                if (state->stopping) return;
                detail::backgroundWorkBegan();
                state->work.push_back(std::move(work));
            }
            state->cv.notify_one();
        };
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        std::deque<std::function<void()>> work;
        bool stopping = false;
        bool serial = false;
        bool running = false;  // a serial queue's block is running, on its thread or another
    };

    static void run(const std::shared_ptr<State>& state, const DispatchQueue* self) {
        tlsCurrentQueue = self;
        while (true) {
            std::function<void()> next;
            {
                std::unique_lock lock(state->mutex);
                state->cv.wait(lock, [&] {
                    if (state->running) return false;  // a serial block runs elsewhere
                    return state->stopping || !state->work.empty();
                });
                if (state->work.empty()) break;  // stopping, and everything queued has run
                next = std::move(state->work.front());
                state->work.pop_front();
                if (state->serial) state->running = true;
            }
            next();
            next = nullptr;
            if (state->serial) {
                std::lock_guard lock(state->mutex);
                state->running = false;
            }
            detail::backgroundWorkEnded();
        }
        tlsCurrentQueue = nullptr;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::vector<std::thread> threads_;
};

MainQueue& mainQueue() {
    static MainQueue* q = new MainQueue();  // lives until exit; never destroyed under running work
    return *q;
}

}  // namespace

DispatchQueue& DispatchQueue::main() { return mainQueue(); }

DispatchQueue& DispatchQueue::global() {
    static WorkerQueue* q = new WorkerQueue("com.apple.root.default-qos", 4);
    return *q;
}

std::shared_ptr<DispatchQueue> DispatchQueue::make(std::string label, Attributes attributes) {
    return std::make_shared<WorkerQueue>(std::move(label), attributes == Attributes::serial ? 1 : 4);
}

bool DispatchQueue::isMainThread() { return std::this_thread::get_id() == kMainThread; }

DispatchQueue::Poster DispatchQueue::poster() {
    return [this](std::function<void()> work) { async(std::move(work)); };
}

void DispatchQueue::asyncAfter(double delaySeconds, std::function<void()> work) {
    if (delaySeconds < 0) delaySeconds = 0;
    detail::TimerScheduler::shared().schedule(Clock::shared().uptime() + delaySeconds, poster(), std::move(work));
}

void DispatchQueue::asyncAfter(double delaySeconds, const std::shared_ptr<DispatchWorkItem>& item) {
    asyncAfter(delaySeconds, [item] { item->perform(); });
}

namespace RunLoop {

std::size_t runMainUntilIdle() {
    std::size_t total = 0;
    if (Clock::isSystemClock()) detail::TimerScheduler::shared().fireDue(Clock::shared().uptime());
    while (std::size_t ran = mainQueue().drain()) total += ran;
    return total;
}

bool runMainUntil(const std::function<bool()>& done, double timeoutSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(timeoutSeconds);
    while (true) {
        runMainUntilIdle();
        if (done()) return true;
        if (steady_clock::now() >= deadline) return done();
        mainQueue().waitForWork(0.005);
    }
}

void waitForMainWork(double seconds) { mainQueue().waitForWork(seconds); }

void runMain() {
    while (!mainQueue().takeStop()) {
        runMainUntilIdle();
        mainQueue().waitForWork(0.05);
    }
}

void stopMain() { mainQueue().requestStop(); }

std::size_t pendingMainWork() { return mainQueue().pending(); }

double longestMainBlockSeconds() { return mainQueue().longest(); }

std::string longestMainBlockKind() { return mainQueue().longestKind(); }

void resetLongestMainBlock() { mainQueue().resetLongest(); }

bool waitForBackgroundWork(double seconds) {
    auto& work = backgroundWork();
    std::unique_lock lock(work.mutex);
    return work.settled.wait_for(lock, std::chrono::duration<double>(std::max(seconds, 0.0)),
                                 [&] { return work.count.load() == 0; });
}

bool endBackgroundWork(double seconds, double afterStopSeconds) {
    (void)waitForBackgroundWork(seconds);
    // Stopped even when all has settled: nothing may start while the objects are destroyed.
    auto& work = backgroundWork();
    std::vector<void (*)()> stoppers;
    {
        std::lock_guard lock(work.mutex);
        stoppers.swap(work.stoppers);
    }
    for (auto stop : stoppers) stop();
    return waitForBackgroundWork(afterStopSeconds);
}

}  // namespace RunLoop

namespace detail {

void backgroundWorkBegan() { backgroundWork().count.fetch_add(1); }

void addBackgroundWorkStopper(void (*stop)()) {
    auto& work = backgroundWork();
    std::lock_guard lock(work.mutex);
    if (std::find(work.stoppers.begin(), work.stoppers.end(), stop) == work.stoppers.end()) work.stoppers.push_back(stop);
}

void backgroundWorkEnded() {
    auto& work = backgroundWork();
    if (work.count.fetch_sub(1) != 1) return;
    { std::lock_guard lock(work.mutex); }  // a waiter between its check and its sleep sees the change
    work.settled.notify_all();
}

TimerScheduler& TimerScheduler::shared() {
    static TimerScheduler* s = new TimerScheduler();
    return *s;
}

TimerScheduler::TimerScheduler() {
    thread_ = std::thread([this] { loop(); });
    thread_.detach();
}

void TimerScheduler::schedule(double deadline, std::function<void(std::function<void()>)> post,
                              std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        heap_.push(Entry{deadline, seq_++, std::move(post), std::move(work)});
    }
    cv_.notify_all();
}

void TimerScheduler::fireDue(double uptime) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        while (!heap_.empty() && heap_.top().deadline <= uptime) {
            due.push_back(heap_.top());
            heap_.pop();
        }
    }
    for (auto& e : due) e.post(std::move(e.work));
}

std::optional<double> TimerScheduler::nextDeadline() {
    std::lock_guard lock(mutex_);
    if (heap_.empty()) return std::nullopt;
    return heap_.top().deadline;
}

void TimerScheduler::clockChanged() { cv_.notify_all(); }

void TimerScheduler::loop() {
    // With the system clock this thread posts due work at its deadline. With a manual clock it
    // only waits: the clock's advance() fires due work itself.
    std::unique_lock lock(mutex_);
    while (true) {
        if (heap_.empty() || !Clock::isSystemClock()) {
            cv_.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        // The system clock's own time: a test's clock installed since the check above may be
        // freed while this thread would read it.
        double wait = heap_.top().deadline - Clock::systemUptime();
        if (wait > 0) {
            cv_.wait_for(lock, std::chrono::duration<double>(std::min(wait, 0.1)));
            continue;
        }
        Entry e = heap_.top();
        heap_.pop();
        lock.unlock();
        e.post(std::move(e.work));
        lock.lock();
    }
}

}  // namespace detail
}  // namespace sdk
