// CameraButton.cpp — the record button's states and its 15-second arc on the sdk clock.
#include "Stories/CameraButton.h"

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Application.h>

namespace Rovada {

std::shared_ptr<CameraButton> CameraButton::make() {
    std::shared_ptr<CameraButton> button(new CameraButton());
    std::weak_ptr<CameraButton> weak = button;
    sdk::NotificationCenter::defaultCenter().addObserver(
        button.get(), std::string(sdk::Application::didEnterBackgroundNotification), [weak](const sdk::Notification&) {
            if (auto self = weak.lock()) self->stopRecording();
        });
    return button;
}

CameraButton::~CameraButton() {
    sdk::NotificationCenter::defaultCenter().removeObserver(this);
    if (progressTimer_) progressTimer_->invalidate();
    if (fadeTimer_) fadeTimer_->invalidate();
}

void CameraButton::setButtonState(RecordButtonState state) {
    state_ = state;
    switch (state) {
        case RecordButtonState::recording:
            setAlpha(1);
            setRecording(true);
            break;
        case RecordButtonState::idle:
            setAlpha(1);
            progress_ = 0;
            setRecording(false);
            break;
        case RecordButtonState::hidden: setAlpha(0); break;
    }
}

void CameraButton::setRecording(bool recording) {
    circleScale = recording ? 1.2 : 1.0;
    ringScale = recording ? 1.3 : 1.0;
    arcOpacity = recording ? 1.0 : 0.0;
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    if (!recording) return;
    std::weak_ptr<CameraButton> weak = std::static_pointer_cast<CameraButton>(shared_from_this());
    progressTimer_ = sdk::Timer::scheduledTimer(0.05, true, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->updateProgress();
    });
}

void CameraButton::updateProgress() {
    progress_ += 1.0 / 300.0;
    if (progress_ >= 1.0 - 1e-9) {
        progress_ = 1.0;
        if (progressTimer_) progressTimer_->invalidate();
        progressTimer_.reset();
    }
}

void CameraButton::stopRecording() {
    if (state_ != RecordButtonState::recording) return;
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    progress_ = 0;
}

void CameraButton::didTouchDown() { setButtonState(RecordButtonState::recording); }

void CameraButton::didTouchUp() {
    if (!closeWhenFinished) {
        setButtonState(RecordButtonState::idle);
        return;
    }
    progress_ = 1;
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    std::weak_ptr<CameraButton> weak = std::static_pointer_cast<CameraButton>(shared_from_this());
    fadeTimer_ = sdk::Timer::scheduledTimer(0.3, false, [weak](sdk::Timer&) {
        auto self = weak.lock();
        if (!self) return;
        self->setButtonState(RecordButtonState::hidden);
        self->progress_ = 0;
    });
}

}  // namespace Rovada
