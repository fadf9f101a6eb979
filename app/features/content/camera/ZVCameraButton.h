// ZVCameraButton.h — the camera's round shutter button, whose ring fills over about fifteen
// seconds while a video records, and the translucent bar across the top of the camera and its
// previews with the back and switch-camera buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

enum class RecordButtonState { recording = 0, idle = 1, hidden = 2 };
std::optional<RecordButtonState> recordButtonStateFromRawValue(int raw);

// The button's look is four layers of its own, lowest first: a white gradient seen only through
// the progress ring (the ring's stroke end is the share of the recording's time gone), the
// translucent outer ring and the orange disc. They are made again for each new size and kept
// centred on every layout.
class ZVCameraButton final : public sdk::Button {
public:
    static constexpr double tickInterval = 0.05;
    static constexpr double tickStep = 1.0 / 300;
    static constexpr double animationDuration = 0.15;
    ZVCameraButton();
    ~ZVCameraButton() override;
    bool closeWhenFinished = false;
    RecordButtonState buttonState() const { return state_; }
    void setButtonState(RecordButtonState state);
    std::shared_ptr<sdk::Layer> circleLayer;
    std::shared_ptr<sdk::Layer> circleBorder;
    std::shared_ptr<sdk::ShapeLayer> progressLayer;
    std::shared_ptr<sdk::GradientLayer> gradientMaskLayer;
    double currentProgress = 0;
    std::shared_ptr<sdk::Timer> progressTimer;
    double progress = 0;

    // A white gradient as large as `bounds`, both ends white.
    static std::shared_ptr<sdk::GradientLayer> makeGradientLayer(sdk::Rect bounds);

    void didTouchDown();
    void didTouchUp();
    void stopRecording();
    void updateProgress();
    // Builds the four layers for the rectangle the button fills.
    void draw(sdk::Rect rect);
    void layoutSubviews() override;

private:
    void animate(bool recording);
    void setStrokeEnd(double value);
    RecordButtonState state_ = RecordButtonState::idle;
    sdk::Size drawnSize_;
};

class ZVCameraTopBarViewController final : public sdk::ViewController {
public:
    std::shared_ptr<sdk::View> backView();
    std::shared_ptr<sdk::Button> backButton();
    std::shared_ptr<sdk::Button> changeCameraButton();
    std::optional<bool> hasCameraButtons;
    std::function<void()> pressedBackButton;
    // The buttons' touch-up-inside targets: each calls its closure when one is set.
    void backAction();
    void changeCameraAction();
    std::function<void()> pressedChangeCameraButton;
    void viewDidLoad() override;

private:
    std::shared_ptr<sdk::View> backView_;
    std::shared_ptr<sdk::Button> backButton_, changeCameraButton_;
};

}  // namespace Zadovov
