// Testing.h — what every test may use: main-queue draining, a manual clock, a fresh data root.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/foundation/Clock.h>

namespace sdk::test {

// Drains the main queue until `done()` holds; fails the running test after `timeoutSeconds`
// of real time. Returns `done()`.
bool runMainQueueUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0);
// Drains the main queue until nothing is ready.
void drainMainQueue();

// Installs a manual clock for the scope of a test and restores the system clock after.
class ScopedManualClock {
public:
    explicit ScopedManualClock(Date start = Date{1767225600.0});
    ~ScopedManualClock();
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;

    ManualClock& clock() { return *clock_; }
    // Advances the clock and drains the main queue.
    void advance(double seconds);

private:
    std::shared_ptr<ManualClock> clock_;
};

// The data root of the running test: a fresh folder per test, also exported as ZV_DATA_ROOT.
std::string dataRoot();
// A fresh empty folder under the test's data root.
std::string makeTempDir(const std::string& name);

}  // namespace sdk::test
