// Timer.cpp — timers as chains of delayed main-queue work on the shared clock.
#include <sdk/foundation/Timer.h>

#include <sdk/foundation/DispatchQueue.h>

namespace sdk {

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval < 0.0001 ? 0.0001 : interval),
      repeats_(repeats),
      block_(std::move(block)),
      valid_(std::make_shared<std::atomic<bool>>(true)) {}

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    timer->schedule();
    return timer;
}

void Timer::schedule() {
    // The scheduled work keeps the timer alive while it is valid, as the run loop does.
    auto self = shared_from_this();
    DispatchQueue::main().asyncAfter(interval_, [self] {
        if (!self->isValid()) return;
        if (!self->repeats_) self->valid_->store(false);
        self->block_(*self);
        if (self->repeats_ && self->isValid()) self->schedule();
    });
}

void Timer::invalidate() { valid_->store(false); }
bool Timer::isValid() const { return valid_->load(); }

void Timer::fire() {
    if (!isValid()) return;
    if (!repeats_) valid_->store(false);
    block_(*this);
}

}  // namespace sdk
