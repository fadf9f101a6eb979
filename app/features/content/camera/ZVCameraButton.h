// ZVCameraButton.h — the camera's round shutter button, whose ring fills over about fifteen
// seconds while a video records, and the translucent bar across the top of the camera and its
// previews with the back and switch-camera buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

enum class RecordButtonState { recording = 0, idle = 1, hidden = 2 };
std::optional<RecordButtonState> recordButtonStateFromRawValue(int raw);

class ZVCameraButton final : public sdk::Button {
public:
    static constexpr double tickInterval = 0.05;
    static constexpr double tickStep = 1.0 / 300;
    ZVCameraButton();
    ~ZVCameraButton() override;
    bool closeWhenFinished = false;
    RecordButtonState buttonState() const { return state_; }
    void setButtonState(RecordButtonState state);
    double currentProgress = 0;
    double progress = 0;
    // The ring's drawn fraction (the progress layer's stroke end).
    double strokeEnd = 0;
    std::shared_ptr<sdk::Timer> progressTimer;
    std::shared_ptr<sdk::View> circleLayer;
    std::shared_ptr<sdk::View> circleBorder;

    void didTouchDown();
    void didTouchUp();
    void stopRecording();
    void updateProgress();
    void layoutSubviews() override;

private:
    void animate(bool recording);
    RecordButtonState state_ = RecordButtonState::idle;
};

class ZVCameraTopBarViewController final : public sdk::ViewController {
public:
    std::shared_ptr<sdk::View> backView();
    std::shared_ptr<sdk::Button> backButton();
    std::shared_ptr<sdk::Button> changeCameraButton();
    std::optional<bool> hasCameraButtons;
    std::function<void()> pressedBackButton;
    std::function<void()> pressedChangeCameraButton;
    void viewDidLoad() override;

private:
    std::shared_ptr<sdk::View> backView_;
    std::shared_ptr<sdk::Button> backButton_, changeCameraButton_;
};

}  // namespace Zadovov
