// ZVCameraButton.cpp — the shutter button and the camera's top bar.
#include "features/content/camera/ZVCameraButton.h"

#include <cmath>
#include <string>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Color.h>

namespace Zadovov {

// Draws and animates the shutter button and builds the bar over the camera. A state change goes
// through setButtonState to animate, which scales the layers and starts or stops a repeating
// timer; each tick calls updateProgress, which moves the ring's stroke end. The layers come from
// draw, which layoutSubviews runs for a new size and animate runs when there are none yet. The bar
// creates its views on first use and passes touches to closures its owner sets. Raw numbers
// outside 0 to 2 give no button state.
std::optional<RecordButtonState> recordButtonStateFromRawValue(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<RecordButtonState>(raw);
}

ZVCameraButton::ZVCameraButton() : sdk::Button(sdk::Button::Type::system) {
    setBackgroundColor(sdk::Color::clear());
    // Leaving the application while recording empties the ring.
    sdk::NotificationCenter::defaultCenter().addObserver(this, std::string(sdk::Application::didEnterBackgroundNotification),
                                                         [this](const sdk::Notification&) { stopRecording(); });
}

ZVCameraButton::~ZVCameraButton() {
    // The observer was added under this object's address and its block holds a bare pointer, so it
    // has to go before the button does.
    sdk::NotificationCenter::defaultCenter().removeObserver(this);
    if (progressTimer) progressTimer->invalidate();
}

std::shared_ptr<sdk::GradientLayer> ZVCameraButton::makeGradientLayer(sdk::Rect bounds) {
    auto gradient = sdk::GradientLayer::make();
    gradient->setFrame(bounds);
    gradient->locations = {0, 1};
    gradient->colors = {sdk::Color::whiteColor(), sdk::Color::whiteColor()};
    return gradient;
}

void ZVCameraButton::draw(sdk::Rect rect) {
    // Layers from an earlier draw leave the tree first; otherwise each new size would stack
    // another disc and ring on the old ones.
    for (const auto& old : std::vector<std::shared_ptr<sdk::Layer>>{circleLayer, circleBorder, progressLayer, gradientMaskLayer})
        if (old) old->removeFromSuperlayer();
    if (gradientMaskLayer) gradientMaskLayer->setMask(nullptr);
    layer()->removeAllAnimations();
    setBackgroundColor(sdk::Color::clear());
    const double w = rect.width(), h = rect.height();
    const sdk::Point centre{rect.x() + w / 2, rect.y() + h / 2};
    auto centred = [&](double width, double height) { return sdk::Rect{centre.x - width / 2, centre.y - height / 2, width, height}; };

    circleLayer = sdk::Layer::make();
    circleLayer->backgroundColor = sdk::Color::hex("#ff6b0b");
    // For a 72-point button the disc is 72 / 1.5 = 48 points wide with a corner radius of 24,
    // which makes it a full circle.
    circleLayer->setFrame(centred(w / 1.5, w / 1.5));
    circleLayer->cornerRadius = w / 1.5 * 0.5;
    layer()->insertSublayer(circleLayer, 0);

    circleBorder = sdk::Layer::make();
    circleBorder->backgroundColor = sdk::Color::rgba(1, 1, 1, 0.2);
    circleBorder->setFrame(centred(w - 1.5, h - 1.5));
    circleBorder->cornerRadius = w * 0.5;
    // Inserting at index 0 puts each new layer beneath those inserted before it, so the order of
    // these calls sets the stacking.
    layer()->insertSublayer(circleBorder, 0);

    gradientMaskLayer = makeGradientLayer(bounds());

    // One full turn from the top, clockwise.
    progressLayer = sdk::ShapeLayer::make();
    progressLayer->setFrame(sdk::Rect{{0, 0}, bounds().size});
    // The radius leaves the ring between disc and outer edge: at 72 points it is 72 / 3 * 1.2 + 2
    // = 30.8, so the 4-point line runs from 28.8 to 32.8, outside the disc's 24. The angles span
    // exactly 2 pi, so a stroke end of 0.25 shows a quarter turn.
    progressLayer->path = sdk::BezierPath::arc({w * 0.5, h * 0.5}, w / 3 * 1.2 + 2, 3 * M_PI / 2, 7 * M_PI / 2, true);
    progressLayer->backgroundColor = sdk::Color::clear();
    progressLayer->fillColor = std::nullopt;
    progressLayer->strokeColor = sdk::Color::black();
    progressLayer->lineWidth = 4;
    progressLayer->strokeStart = 0;
    // A ring made during a recording starts empty too; the next tick sets it back to the share
    // held in progress.
    progressLayer->strokeEnd = 0;
    progressLayer->lineCap = sdk::ShapeLayer::LineCap::round;

    // The ring lets the white gradient through: a white arc under the other two.
    gradientMaskLayer->setMask(progressLayer);
    layer()->insertSublayer(gradientMaskLayer, 0);
    // Remembering the size lets layoutSubviews keep the layers while it is unchanged; a rebuild
    // would also drop the running animations.
    drawnSize_ = rect.size;
}

void ZVCameraButton::layoutSubviews() {
    sdk::Button::layoutSubviews();
    const auto b = bounds();
    if (!circleLayer || !(drawnSize_ == b.size)) draw(b);
    for (const auto& part : {circleLayer, circleBorder}) {
        const auto size = part->frame().size;
        part->setFrame({b.x() + b.width() / 2 - size.width / 2, b.y() + b.height() / 2 - size.height / 2, size.width, size.height});
    }
}

void ZVCameraButton::setStrokeEnd(double value) {
    // Before the first draw there is no ring, and the value is simply dropped.
    if (progressLayer) progressLayer->strokeEnd = value;
}

void ZVCameraButton::setButtonState(RecordButtonState state) {
    state_ = state;
    switch (state) {
        case RecordButtonState::recording:
            setAlpha(1);
            animate(true);
            break;
        case RecordButtonState::idle:
            setAlpha(1);
            // The counters go back to zero here, and animate(false) then ends the timer, so the
            // next recording starts from an empty ring.
            currentProgress = 0;
            setStrokeEnd(0);
            progress = 0;
            animate(false);
            break;
        case RecordButtonState::hidden: setAlpha(0); break;
    }
}

void ZVCameraButton::animate(bool recording) {
    // A state can be set before the first layout; the layers used below must exist by then.
    if (!circleLayer) draw(bounds());
    circleLayer->contentsGravity = "center";
    // Each change is an animation that keeps its last value; the layer takes that value too.
    auto kept = [](sdk::Animation animation) {
        animation.fillMode = sdk::Animation::FillMode::forwards;
        animation.isRemovedOnCompletion = false;
        return animation;
    };
    auto grow = [&](const std::shared_ptr<sdk::Layer>& target, double to, const std::string& key) {
        // The same pair of values serves both directions: with to = 1.2 the disc goes from 1 to
        // 1.2 when recording starts and from 1.2 back to 1 when it ends.
        const double from = recording ? 1.0 : to, end = recording ? to : 1.0;
        sdk::Animation group;
        group.kind = sdk::Animation::Kind::group;
        group.duration = animationDuration;
        group.animations = {kept(sdk::Animation::basic("transform.scale", from, end, animationDuration))};
        target->addAnimation(kept(group), key);
        target->affineTransform = sdk::AffineTransform::scale(end, end);
    };
    grow(circleLayer, 1.2, "circleAnimations");
    grow(circleBorder, 1.3, "borderAnimations");
    progressLayer->addAnimation(kept(sdk::Animation::basic("opacity", recording ? 0.0 : 1.0, recording ? 1.0 : 0.0, animationDuration)),
                                "fade");
    progressLayer->opacity = recording ? 1 : 0;
    // A new timer never runs beside an old one.
    if (progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
    // Going idle ends here, with the old timer already gone and no new one started.
    if (!recording) return;
    // The timer holds the button weakly, so it does not keep it alive. shared_from_this needs the
    // button to be owned by a shared_ptr, so animate must not run from the constructor.
    std::weak_ptr<ZVCameraButton> weak = std::static_pointer_cast<ZVCameraButton>(shared_from_this());
    progressTimer = sdk::Timer::scheduledTimer(tickInterval, true, [weak](sdk::Timer& timer) {
        if (auto self = weak.lock()) self->updateProgress();
        else timer.invalidate();
    });
}

void ZVCameraButton::updateProgress() {
    // Each tick adds 1/300 every 0.05 seconds, so about 300 ticks, or 15 seconds, fill the ring.
    // Once full, the timer ends itself, but the button's state stays as it is.
    progress += tickStep;
    setStrokeEnd(progress);
    if (progress >= 1 && progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
}

void ZVCameraButton::didTouchDown() { setButtonState(RecordButtonState::recording); }

void ZVCameraButton::didTouchUp() {
    // Unless the button is to close when finished, lifting the finger just returns it to idle and
    // empties the ring.
    if (!closeWhenFinished) return setButtonState(RecordButtonState::idle);
    setStrokeEnd(1);
    // With progress at 1 the next tick, due within 0.05 seconds, passes the limit and ends the
    // timer. That comes before the 0.3-second fade completes and sets progress back to zero.
    progress = 1;
    std::weak_ptr<ZVCameraButton> weak = std::static_pointer_cast<ZVCameraButton>(shared_from_this());
    sdk::View::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->setButtonState(RecordButtonState::hidden);
    }, [weak](bool) {
        if (auto self = weak.lock()) {
            self->setStrokeEnd(0);
            self->progress = 0;
            self->currentProgress = 0;
        }
    });
}

void ZVCameraButton::stopRecording() {
    if (state_ != RecordButtonState::recording) return;
    // The timer ends before the ring is emptied, so no later tick fills it again.
    if (progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
    setStrokeEnd(0);
    progress = 0;
    currentProgress = 0;
}

std::shared_ptr<sdk::View> ZVCameraTopBarViewController::backView() {
    // Built on the first call and kept, so that the owner and viewDidLoad get the same view.
    if (!backView_) {
        backView_ = sdk::View::make();
        backView_->setBackgroundColor(sdk::Color::hex("#474747").withAlphaComponent(0.8));
    }
    return backView_;
}

std::shared_ptr<sdk::Button> ZVCameraTopBarViewController::backButton() {
    if (!backButton_) {
        backButton_ = sdk::Button::make();
        backButton_->setImage(sdk::Image::named("back-camera"));
        backButton_->accessibilityIdentifier = "camera.back";
    }
    return backButton_;
}

std::shared_ptr<sdk::Button> ZVCameraTopBarViewController::changeCameraButton() {
    if (!changeCameraButton_) {
        changeCameraButton_ = sdk::Button::make();
        changeCameraButton_->setImage(sdk::Image::named("rotate-camera"));
        changeCameraButton_->accessibilityIdentifier = "camera.switch";
    }
    return changeCameraButton_;
}

void ZVCameraTopBarViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    auto back = backView();
    back->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(back);
    sdk::Constraint::activate({back->topAnchor().constraintEqualTo(view()->topAnchor()),
                               back->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
                               back->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               back->trailingAnchor().constraintEqualTo(view()->trailingAnchor())});
    // Top and bottom margins of 12 around a 30-point button add up to 54, the height the camera
    // screen gives this bar; changing one of them means changing the others.
    auto place = [&](const std::shared_ptr<sdk::Button>& button, bool leading) {
        button->translatesAutoresizingMaskIntoConstraints = false;
        back->addSubview(button);
        sdk::Constraint::activate({button->topAnchor().constraintEqualTo(back->topAnchor(), 12),
                                   button->bottomAnchor().constraintEqualTo(back->bottomAnchor(), -12),
                                   button->widthAnchor().constraintEqualToConstant(30),
                                   button->heightAnchor().constraintEqualToConstant(30),
                                   leading ? button->leadingAnchor().constraintEqualTo(back->leadingAnchor(), 22)
                                           : button->trailingAnchor().constraintEqualTo(back->trailingAnchor(), -22)});
    };
    // The buttons belong to this controller, so their actions hold it weakly to avoid a cycle of
    // ownership.
    std::weak_ptr<ZVCameraTopBarViewController> weak = std::static_pointer_cast<ZVCameraTopBarViewController>(shared_from_this());
    place(backButton(), true);
    backButton()->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->backAction();
        },
        sdk::ControlEvent::touchUpInside);
    // This is read once, as the view loads, so the owner must set it before first asking for the
    // view. Left unset, it counts as false and the bar has only the back button.
    if (hasCameraButtons.value_or(false)) {
        place(changeCameraButton(), false);
        changeCameraButton()->addAction(
            [weak](sdk::Control&) {
                if (auto self = weak.lock()) self->changeCameraAction();
            },
            sdk::ControlEvent::touchUpInside);
    }
}

void ZVCameraTopBarViewController::backAction() {
    // Without a closure the touch does nothing.
    if (pressedBackButton) pressedBackButton();
}

void ZVCameraTopBarViewController::changeCameraAction() {
    if (pressedChangeCameraButton) pressedChangeCameraButton();
}

}  // namespace Zadovov
