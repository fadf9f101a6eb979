// CameraButton.h — the stories camera's round record button: idle, recording (the circle and
// ring grow and an arc runs once around in 15 seconds) or hidden.
#pragma once

#include <memory>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>

namespace Rovada {

enum class RecordButtonState { recording = 0, idle = 1, hidden = 2 };

class CameraButton final : public sdk::Button {
public:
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

    // What is drawn: the arc's share of a turn, and the circle's and ring's scale and arc opacity.
    double progress() const { return progress_; }
    double circleScale = 1.0;
    double ringScale = 1.0;
    double arcOpacity = 0.0;
    bool isTimerRunning() const { return progressTimer_ != nullptr; }

private:
    CameraButton() = default;
    void setRecording(bool recording);
    void updateProgress();

    RecordButtonState state_ = RecordButtonState::idle;
    double progress_ = 0;
    std::shared_ptr<sdk::Timer> progressTimer_;
    std::shared_ptr<sdk::Timer> fadeTimer_;
};

}  // namespace Rovada
