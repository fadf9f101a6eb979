// Timer.h — one-shot and repeating timers on the main run loop, driven by the shared clock.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace sdk {

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Block = std::function<void(Timer&)>;

    // Schedules a timer that fires on the main queue after `interval` seconds of the shared
    // clock, and again every `interval` while `repeats` and still valid.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);

    void invalidate();
    bool isValid() const;
    double timeInterval() const { return interval_; }
    // Fires now, out of schedule (a repeating timer keeps its schedule).
    void fire();

    Timer(double interval, bool repeats, Block block);

private:
    void schedule();
    double interval_;
    bool repeats_;
    Block block_;
    std::shared_ptr<std::atomic<bool>> valid_;
};

}  // namespace sdk
