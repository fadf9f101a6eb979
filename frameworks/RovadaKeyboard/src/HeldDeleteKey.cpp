// HeldDeleteKey.cpp — the delete key's repeat on the main run loop.
#include <RovadaKeyboard/HeldDeleteKey.h>

namespace RovadaKeyboard {
namespace {
// Ticks come at multiples of the interval; summing them in floating point must not push a
// tick due at exactly 3 s or 6 s back into the earlier phase.
constexpr double kTolerance = 1e-6;
}  // namespace

void HomeContainerDeleteAction::delete_(DeleteBackwardRange range) {
    if (textDocumentProxy_) textDocumentProxy_->deleteBackward(range);
    if (device_) device_->playInputClick();
}

std::shared_ptr<HeldDeleteKey> HeldDeleteKey::make(std::weak_ptr<HomeContainerDeleting> deleter) {
    return std::shared_ptr<HeldDeleteKey>(new HeldDeleteKey(std::move(deleter)));
}

HeldDeleteKey::~HeldDeleteKey() {
    if (deleteBackwardTimer_) deleteBackwardTimer_->invalidate();
}

DeleteBackwardRange HeldDeleteKey::rangeAfter(double elapsed) {
    if (elapsed + kTolerance < endOfCharacterPhase) return DeleteBackwardRange::char_;
    if (elapsed + kTolerance < endOfWordPhase) return DeleteBackwardRange::word;
    return DeleteBackwardRange::sentence;
}

void HeldDeleteKey::touchDown() {
    if (deleteBackwardTimer_) deleteBackwardTimer_->invalidate();
    deleteBackwardTimer_.reset();
    if (auto deleter = deleter_.lock()) deleter->delete_(DeleteBackwardRange::char_);
    deleteBackwardStartTime_ = sdk::Date::now();
    std::weak_ptr<HeldDeleteKey> weak = weak_from_this();
    deleteBackwardTimer_ = sdk::Timer::scheduledTimer(repeatInterval, true, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->tick();
    });
}

void HeldDeleteKey::touchUp() {
    deleteBackwardStartTime_.reset();
    if (deleteBackwardTimer_) deleteBackwardTimer_->invalidate();
    deleteBackwardTimer_.reset();
}

void HeldDeleteKey::tick() {
    if (!deleteBackwardStartTime_) return;
    auto deleter = deleter_.lock();
    if (!deleter) {
        // The screen went away while the key was held.
        touchUp();
        return;
    }
    double elapsed = sdk::Date::now().timeIntervalSince(*deleteBackwardStartTime_);
    deleter->delete_(rangeAfter(elapsed));
}

}  // namespace RovadaKeyboard
