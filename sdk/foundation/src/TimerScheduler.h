// TimerScheduler.h — the one heap of delayed work behind asyncAfter and Timer.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <vector>

namespace sdk {
class DispatchQueue;
namespace detail {

class TimerScheduler {
public:
    static TimerScheduler& shared();

    // Hands `work` to `post` (a queue's poster) when the shared clock's uptime reaches `deadline`.
    void schedule(double deadline, std::function<void(std::function<void()>)> post, std::function<void()> work);
    // Moves every entry due at `uptime` onto its queue (the manual clock calls this).
    void fireDue(double uptime);
    std::optional<double> nextDeadline();
    // The shared clock was replaced: wake the timer thread to re-evaluate.
    void clockChanged();

private:
    TimerScheduler();
    void loop();

    struct Entry {
        double deadline;
        unsigned long long seq;
        std::function<void(std::function<void()>)> post;
        std::function<void()> work;
        bool operator>(const Entry& o) const {
            return deadline != o.deadline ? deadline > o.deadline : seq > o.seq;
        }
    };
    std::mutex mutex_;
    std::condition_variable cv_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap_;
    unsigned long long seq_ = 0;
    std::thread thread_;
};

}  // namespace detail
}  // namespace sdk
