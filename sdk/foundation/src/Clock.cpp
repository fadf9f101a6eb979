// Clock.cpp — the system clock and the manual clock of tests.
#include <sdk/foundation/Clock.h>

#include <chrono>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>

#include "TimerScheduler.h"

namespace sdk {
namespace {

class SystemClock final : public Clock {
public:
    Date now() const override {
        using namespace std::chrono;
        return Date{duration<double>(system_clock::now().time_since_epoch()).count()};
    }
    double uptime() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

std::mutex& clockMutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: the timer thread and background queues read the clock until the process ends.
std::shared_ptr<Clock>& installed() {
    static auto* c = new std::shared_ptr<Clock>();
    return *c;
}
std::atomic<Clock*> current{nullptr};

Clock& systemClock() {
    static SystemClock* c = new SystemClock();  // never destroyed: used until exit
    return *c;
}

}  // namespace

Clock& Clock::shared() {
    Clock* c = current.load(std::memory_order_acquire);
    return c ? *c : systemClock();
}

void Clock::setShared(std::shared_ptr<Clock> clock) {
    {
        std::lock_guard lock(clockMutex());
        installed() = std::move(clock);
        current.store(installed().get(), std::memory_order_release);
    }
    detail::TimerScheduler::shared().clockChanged();
}

bool Clock::isSystemClock() { return current.load() == nullptr; }

double Clock::systemUptime() { return systemClock().uptime(); }

Date Date::now() { return Clock::shared().now(); }
double Date::timeIntervalSinceNow() const { return timeIntervalSince(now()); }

ManualClock::ManualClock(Date start) : now_(start.timeIntervalSince1970) {}
Date ManualClock::now() const { return Date{now_.load()}; }
double ManualClock::uptime() const { return uptime_.load(); }
void ManualClock::setNow(Date date) { now_.store(date.timeIntervalSince1970); }

void ManualClock::advance(double seconds) {
    // Fire in deadline order, stepping through each due deadline, so that a timer scheduled
    // by another timer inside the advanced span also fires.
    const double target = uptime_.load() + seconds;
    auto& scheduler = detail::TimerScheduler::shared();
    while (true) {
        auto next = scheduler.nextDeadline();
        if (!next || *next > target) break;
        double step = *next - uptime_.load();
        if (step > 0) {
            uptime_.store(*next);
            now_.store(now_.load() + step);
        }
        scheduler.fireDue(*next);
        // On the main thread, run what fired so that timers it reschedules within the span fire too.
        if (DispatchQueue::isMainThread()) RunLoop::runMainUntilIdle();
    }
    double rest = target - uptime_.load();
    uptime_.store(target);
    now_.store(now_.load() + rest);
}

}  // namespace sdk
