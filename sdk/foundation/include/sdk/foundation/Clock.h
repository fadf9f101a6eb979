// Clock.h — the process clock: wall time and a monotonic uptime, replaceable in tests.
#pragma once

#include <atomic>
#include <memory>

#include <sdk/foundation/Date.h>

namespace sdk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;        // wall-clock time
    virtual double uptime() const = 0;   // monotonic seconds; timers and delays run on it

    // The clock every timer, delay and `Date::now()` reads.
    static Clock& shared();
    // Replaces the shared clock (tests install a ManualClock); nullptr restores the system clock.
    static void setShared(std::shared_ptr<Clock> clock);
    // True while the shared clock is the real system clock.
    static bool isSystemClock();
    // The system clock's uptime, whatever clock is shared: for the timer thread, which posts work
    // by it only while no other clock is installed, and must never read a test's clock that is
    // being replaced (and freed) meanwhile.
    static double systemUptime();
};

// A clock that moves only when told to. Advancing it posts due work to its queues in deadline
// order; called on the main thread it also runs the main queue after each deadline.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date{1767225600.0} /* 2026-01-01T00:00:00Z */);
    Date now() const override;
    double uptime() const override;
    void advance(double seconds);
    void setNow(Date date);

private:
    std::atomic<double> now_;
    std::atomic<double> uptime_{0};
};

}  // namespace sdk
