// CameraButton.cpp — the record button's layers, its states and its 15-second arc on the sdk clock.
#include "Stories/CameraButton.h"

#include <cmath>
#include <numbers>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Application.h>

#include <VizDS/VizDS.h>

namespace Rovada {

// Creates the button under a shared_ptr, which setRecording and didTouchUp rely on when they call
// shared_from_this(), and subscribes it to the move to the background.
std::shared_ptr<CameraButton> CameraButton::make() {
    std::shared_ptr<CameraButton> button(new CameraButton());
    std::weak_ptr<CameraButton> weak = button;
    // The raw pointer only identifies the observer for removal in the destructor. The callback
    // holds a weak pointer, so the subscription does not keep the button alive.
    sdk::NotificationCenter::defaultCenter().addObserver(
        button.get(), std::string(sdk::Application::didEnterBackgroundNotification), [weak](const sdk::Notification&) {
            if (auto self = weak.lock()) self->stopRecording();
        });
    return button;
}

CameraButton::~CameraButton() {
    sdk::NotificationCenter::defaultCenter().removeObserver(this);
    if (progressTimer_) progressTimer_->invalidate();
}

void CameraButton::layoutSubviews() {
    sdk::Button::layoutSubviews();
    // The layers are rebuilt only when the size has changed, while the scales are applied on every
    // pass, because new layers have no frame for the circle and the ring yet.
    if (bounds().size != drawnSize_) draw();
    applyScales();
}

// A circle of two thirds of the width in the primary colour, over a faint white ring as wide as
// the button, over a white layer that shows only along the arc 4 points wide around them.
void CameraButton::draw() {
    // Goes through pointers to the fields, so that reset() clears the fields themselves and not
    // copies of them.
    for (auto* l : {&circleLayer_, &circleBorder_}) {
        if (*l) (*l)->removeFromSuperlayer();
        l->reset();
    }
    if (gradientMaskLayer_) gradientMaskLayer_->removeFromSuperlayer();
    gradientMaskLayer_.reset();
    progressLayer_.reset();
    const auto size = bounds().size;
    drawnSize_ = size;
    setBackgroundColor(sdk::Color::clear());
    const double w = size.width, h = size.height;
    // With no area the layers stay null, which is why the other methods test them before use. The
    // size is already noted, so drawing is tried again once it changes.
    if (w <= 0 || h <= 0) return;

    circleLayer_ = sdk::Layer::make();
    circleLayer_->name = "circle";
    circleLayer_->backgroundColor = VizDS::VizColors::primary();
    circleLayer_->contentsGravity = "center";
    layer()->insertSublayer(circleLayer_, 0);

    circleBorder_ = sdk::Layer::make();
    circleBorder_->name = "ring";
    circleBorder_->backgroundColor = sdk::Color::whiteColor().withAlphaComponent(0.2);
    layer()->insertSublayer(circleBorder_, 0);

    gradientMaskLayer_ = sdk::GradientLayer::make();
    gradientMaskLayer_->name = "progress";
    gradientMaskLayer_->setFrame({{0, 0}, size});
    gradientMaskLayer_->locations = {0, 1};
    gradientMaskLayer_->colors = {sdk::Color::whiteColor(), sdk::Color::whiteColor()};

    progressLayer_ = sdk::ShapeLayer::make();
    progressLayer_->setFrame({{0, 0}, size});
    // The radius is that of the grown circle plus half the line width. At a width of 90 the
    // circle's radius is 30, grown 36, so the arc runs at 38 and its 4-point line covers 36 to 40.
    // The angles span exactly one full turn, so strokeEnd 1 closes the circle.
    progressLayer_->path = sdk::BezierPath::arc({w / 2, h / 2}, w / 3 * 1.2 + 2, 3 * std::numbers::pi / 2,
                                                7 * std::numbers::pi / 2, true);
    progressLayer_->backgroundColor = sdk::Color::clear();
    progressLayer_->fillColor = std::nullopt;
    // As a mask, this layer contributes only its coverage; the visible white comes from the
    // gradient layer. The stroke colour just has to be opaque.
    progressLayer_->strokeColor = sdk::Color::black();
    progressLayer_->lineWidth = 4;
    progressLayer_->strokeStart = 0;
    // Starts from the current progress, so a size change during a recording does not empty the
    // arc.
    progressLayer_->strokeEnd = progress_;
    progressLayer_->lineCap = sdk::ShapeLayer::LineCap::round;
    gradientMaskLayer_->setMask(progressLayer_);
    // Each insertion at index 0 goes beneath the earlier ones, so the order of creation is front
    // to back: circle, ring, arc.
    layer()->insertSublayer(gradientMaskLayer_, 0);
}

void CameraButton::applyScales() {
    const auto size = bounds().size;
    const double w = size.width, h = size.height;
    const sdk::Point middle{w / 2, h / 2};
    if (circleLayer_) {
        // At a width of 90 the side is 60 at rest and 72 with a scale of 1.2, centred in both
        // cases. The corner radius follows the side to keep it round.
        const double side = w / 1.5 * circleScale;
        circleLayer_->setFrame({middle.x - side / 2, middle.y - side / 2, side, side});
        circleLayer_->cornerRadius = side / 2;
    }
    if (circleBorder_) {
        const double rw = (w - 1.5) * ringScale, rh = (h - 1.5) * ringScale;
        circleBorder_->setFrame({middle.x - rw / 2, middle.y - rh / 2, rw, rh});
        circleBorder_->cornerRadius = w / 2 * ringScale;
    }
    if (gradientMaskLayer_) gradientMaskLayer_->opacity = arcOpacity;
    if (progressLayer_) progressLayer_->strokeEnd = progress_;
}

// Applies a state's look and starts or stops the progress timer through setRecording. Hiding only
// changes the alpha and leaves the timer alone, so didTouchUp stops it beforehand.
void CameraButton::setButtonState(RecordButtonState state) {
    state_ = state;
    switch (state) {
        case RecordButtonState::recording:
            setAlpha(1);
            setRecording(true);
            break;
        case RecordButtonState::idle:
            setAlpha(1);
            // Cleared before setRecording, because applyScales there writes progress_ into the arc
            // again.
            progress_ = 0;
            if (progressLayer_) progressLayer_->strokeEnd = 0;
            setRecording(false);
            break;
        case RecordButtonState::hidden: setAlpha(0); break;
    }
}

void CameraButton::setRecording(bool recording) {
    // The circle grows by a fifth, the ring by three tenths, and the arc fades in, in 0.15 s; the
    // reverse when the recording ends.
    const double circleFrom = recording ? 1.0 : 1.2, circleTo = recording ? 1.2 : 1.0;
    const double ringFrom = recording ? 1.0 : 1.3, ringTo = recording ? 1.3 : 1.0;
    const double fadeFrom = recording ? 0.0 : 1.0, fadeTo = recording ? 1.0 : 0.0;
    // Both settings are needed to hold an animation's end value on screen after it has run.
    auto forwards = [](sdk::Animation a) {
        a.fillMode = sdk::Animation::FillMode::forwards;
        a.isRemovedOnCompletion = false;
        return a;
    };
    // The circle's and the ring's scales each run in a group of their own.
    auto grouped = [&](sdk::Animation member) {
        return forwards(sdk::Animation::group({forwards(std::move(member))}, scaleDuration));
    };
    if (circleLayer_) {
        circleLayer_->contentsGravity = "center";
        circleLayer_->addAnimation(grouped(sdk::Animation::basic("transform.scale", circleFrom, circleTo, scaleDuration)),
                                   "circleAnimations");
    }
    if (circleBorder_)
        circleBorder_->addAnimation(grouped(sdk::Animation::basic("transform.scale", ringFrom, ringTo, scaleDuration)),
                                    "borderAnimations");
    if (progressLayer_)
        progressLayer_->addAnimation(forwards(sdk::Animation::basic("opacity", fadeFrom, fadeTo, scaleDuration)), "fade");
    // Kept in fields so that a later layout pass, which may have built new layers, can apply the
    // same scales and opacity.
    circleScale = circleTo;
    ringScale = ringTo;
    arcOpacity = fadeTo;
    applyScales();
    // An earlier timer is stopped first; two running together would fill the arc at twice the
    // speed.
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    if (!recording) return;
    // The timer gets only a weak pointer, so a running recording does not keep the button alive.
    std::weak_ptr<CameraButton> weak = std::static_pointer_cast<CameraButton>(shared_from_this());
    progressTimer_ = sdk::Timer::scheduledTimer(0.05, true, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->updateProgress();
    });
}

void CameraButton::updateProgress() {
    // One tick every 0.05 s adds a 300th, so 300 ticks fill the arc in 15 s.
    progress_ += 1.0 / 300.0;
    // The tolerance absorbs rounding: 300 additions of 1/300 may end just below 1, which would
    // cost one more tick.
    if (progress_ >= 1.0 - 1e-9) {
        progress_ = 1.0;
        if (progressTimer_) progressTimer_->invalidate();
        progressTimer_.reset();
    }
    if (progressLayer_) progressLayer_->strokeEnd = progress_;
}

void CameraButton::stopRecording() {
    // Going to the background calls this in whatever state the button is; outside a recording it
    // must leave the arc alone.
    if (state_ != RecordButtonState::recording) return;
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    progress_ = 0;
    if (progressLayer_) progressLayer_->strokeEnd = 0;
}

void CameraButton::didTouchDown() { setButtonState(RecordButtonState::recording); }

// Returns to idle at once, or, with closeWhenFinished set, shows a full arc and fades the button
// out.
void CameraButton::didTouchUp() {
    if (!closeWhenFinished) {
        setButtonState(RecordButtonState::idle);
        return;
    }
    progress_ = 1;
    if (progressLayer_) progressLayer_->strokeEnd = 1;
    // The timer has to stop before the fade, or its ticks would go on changing the progress.
    if (progressTimer_) progressTimer_->invalidate();
    progressTimer_.reset();
    // The button fades out over 0.3 s; once it has, the arc is empty again.
    std::weak_ptr<CameraButton> weak = std::static_pointer_cast<CameraButton>(shared_from_this());
    sdk::View::animate(
        fadeDuration,
        [weak] {
            if (auto self = weak.lock()) self->setButtonState(RecordButtonState::hidden);
        },
        [weak](bool) {
            // The button may have been released during the fade. The bool argument is ignored, so
            // the arc is emptied however the animation ended.
            auto self = weak.lock();
            if (!self) return;
            self->progress_ = 0;
            if (self->progressLayer_) self->progressLayer_->strokeEnd = 0;
        });
}

}  // namespace Rovada
