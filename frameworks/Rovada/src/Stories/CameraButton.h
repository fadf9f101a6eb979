// CameraButton.h — the stories camera's round record button: a filled circle inside a faint
// ring, idle, recording (the circle and ring grow and a white arc runs once around in 15
// seconds) or hidden.
#pragma once

#include <memory>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Layer.h>

namespace Rovada {

enum class RecordButtonState { recording = 0, idle = 1, hidden = 2 };

class CameraButton final : public sdk::Button {
public:
    static constexpr double scaleDuration = 0.15;
    // How long the button takes to fade out after a recording that closes it.
    static constexpr double fadeDuration = 0.3;
    // Stops the arc when the application goes to the background.
    static std::shared_ptr<CameraButton> make();
    ~CameraButton() override;

    RecordButtonState buttonState() const { return state_; }
    void setButtonState(RecordButtonState state);
    bool closeWhenFinished = false;

    void didTouchDown();
    void didTouchUp();
    // Only while recording: the arc goes back to empty and its timer stops; the state stays.
    void stopRecording();

    // The arc's share of a turn.
    double progress() const { return progress_; }
    // How grown the circle and the ring are, and how visible the arc is (after the 0.15-second
    // change of a recording's start or end).
    double circleScale = 1.0;
    double ringScale = 1.0;
    double arcOpacity = 0.0;
    bool isTimerRunning() const { return progressTimer_ != nullptr; }

    // The drawing: the layers are made again for every new size (dropping their animations).
    void layoutSubviews() override;
    const std::shared_ptr<sdk::Layer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<sdk::Layer>& circleBorder() const { return circleBorder_; }
    const std::shared_ptr<sdk::ShapeLayer>& progressLayer() const { return progressLayer_; }
    const std::shared_ptr<sdk::GradientLayer>& gradientMaskLayer() const { return gradientMaskLayer_; }

private:
    CameraButton() = default;
    void draw();
    // The circle and the ring at their scale about the button's centre, the arc at its opacity
    // and length.
    void applyScales();
    void setRecording(bool recording);
    void updateProgress();

    RecordButtonState state_ = RecordButtonState::idle;
    double progress_ = 0;
    sdk::Size drawnSize_;
    std::shared_ptr<sdk::Timer> progressTimer_;
    std::shared_ptr<sdk::Layer> circleLayer_;
    std::shared_ptr<sdk::Layer> circleBorder_;
    std::shared_ptr<sdk::ShapeLayer> progressLayer_;
    std::shared_ptr<sdk::GradientLayer> gradientMaskLayer_;
};

}  // namespace Rovada
