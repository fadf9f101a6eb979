// ZVCameraButton.cpp — the shutter button and the camera's top bar.
#include "features/content/camera/ZVCameraButton.h"

#include <sdk/ui/Color.h>

namespace Zadovov {

std::optional<RecordButtonState> recordButtonStateFromRawValue(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<RecordButtonState>(raw);
}

ZVCameraButton::ZVCameraButton() : sdk::Button(sdk::Button::Type::system) {
    setBackgroundColor(sdk::Color::clear());
    circleBorder = sdk::View::make();
    circleBorder->setBackgroundColor(sdk::Color::rgba(1, 1, 1, 0.2));
    circleBorder->isUserInteractionEnabled = false;
    circleLayer = sdk::View::make();
    circleLayer->setBackgroundColor(sdk::Color::hex("#ff6b0b"));
    circleLayer->isUserInteractionEnabled = false;
}

ZVCameraButton::~ZVCameraButton() {
    if (progressTimer) progressTimer->invalidate();
}

void ZVCameraButton::layoutSubviews() {
    sdk::Button::layoutSubviews();
    if (!circleBorder->superview()) {
        addSubview(circleBorder);
        addSubview(circleLayer);
    }
    const auto b = bounds();
    const double grow = state_ == RecordButtonState::recording ? 1.2 : 1.0;
    const double ring = state_ == RecordButtonState::recording ? 1.3 : 1.0;
    const double disc = b.width() / 1.5 * grow;
    const double border = (b.width() - 1.5) * ring;
    circleBorder->setFrame({b.width() / 2 - border / 2, b.height() / 2 - border / 2, border, border});
    circleBorder->layer()->cornerRadius = border / 2;
    circleLayer->setFrame({b.width() / 2 - disc / 2, b.height() / 2 - disc / 2, disc, disc});
    circleLayer->layer()->cornerRadius = disc / 2;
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
            currentProgress = 0;
            strokeEnd = 0;
            progress = 0;
            animate(false);
            break;
        case RecordButtonState::hidden: setAlpha(0); break;
    }
    setNeedsLayout();
}

void ZVCameraButton::animate(bool recording) {
    // A new timer never runs beside an old one.
    if (progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
    if (!recording) return;
    std::weak_ptr<ZVCameraButton> weak = std::static_pointer_cast<ZVCameraButton>(shared_from_this());
    progressTimer = sdk::Timer::scheduledTimer(tickInterval, true, [weak](sdk::Timer& timer) {
        if (auto self = weak.lock()) self->updateProgress();
        else timer.invalidate();
    });
}

void ZVCameraButton::updateProgress() {
    progress += tickStep;
    strokeEnd = progress;
    if (progress >= 1 && progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
}

void ZVCameraButton::didTouchDown() { setButtonState(RecordButtonState::recording); }

void ZVCameraButton::didTouchUp() {
    if (!closeWhenFinished) return setButtonState(RecordButtonState::idle);
    strokeEnd = 1;
    progress = 1;
    std::weak_ptr<ZVCameraButton> weak = std::static_pointer_cast<ZVCameraButton>(shared_from_this());
    sdk::View::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->setButtonState(RecordButtonState::hidden);
    }, [weak](bool) {
        if (auto self = weak.lock()) {
            self->strokeEnd = 0;
            self->progress = 0;
            self->currentProgress = 0;
        }
    });
}

void ZVCameraButton::stopRecording() {
    if (state_ != RecordButtonState::recording) return;
    if (progressTimer) {
        progressTimer->invalidate();
        progressTimer.reset();
    }
    strokeEnd = 0;
    progress = 0;
    currentProgress = 0;
}

std::shared_ptr<sdk::View> ZVCameraTopBarViewController::backView() {
    if (!backView_) {
        backView_ = sdk::View::make();
        backView_->setBackgroundColor(sdk::Color::hex("#474747").withAlphaComponent(0.8));
    }
    return backView_;
}

std::shared_ptr<sdk::Button> ZVCameraTopBarViewController::backButton() {
    if (!backButton_) {
        backButton_ = sdk::Button::make();
        backButton_->setTitle("‹");
        backButton_->setTitleColor(sdk::Color::whiteColor());
        backButton_->accessibilityIdentifier = "camera.back";
    }
    return backButton_;
}

std::shared_ptr<sdk::Button> ZVCameraTopBarViewController::changeCameraButton() {
    if (!changeCameraButton_) {
        changeCameraButton_ = sdk::Button::make();
        changeCameraButton_->setTitle("⟲");
        changeCameraButton_->setTitleColor(sdk::Color::whiteColor());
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
    auto place = [&](const std::shared_ptr<sdk::Button>& button, bool leading) {
        button->translatesAutoresizingMaskIntoConstraints = false;
        back->addSubview(button);
        sdk::Constraint::activate({button->topAnchor().constraintEqualTo(back->topAnchor(), 12),
                                   button->widthAnchor().constraintEqualToConstant(30),
                                   button->heightAnchor().constraintEqualToConstant(30),
                                   leading ? button->leadingAnchor().constraintEqualTo(back->leadingAnchor(), 22)
                                           : button->trailingAnchor().constraintEqualTo(back->trailingAnchor(), -22)});
    };
    std::weak_ptr<ZVCameraTopBarViewController> weak = std::static_pointer_cast<ZVCameraTopBarViewController>(shared_from_this());
    place(backButton(), true);
    backButton()->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock(); self && self->pressedBackButton) self->pressedBackButton();
        },
        sdk::ControlEvent::touchUpInside);
    if (hasCameraButtons.value_or(false)) {
        place(changeCameraButton(), false);
        changeCameraButton()->addAction(
            [weak](sdk::Control&) {
                if (auto self = weak.lock(); self && self->pressedChangeCameraButton) self->pressedChangeCameraButton();
            },
            sdk::ControlEvent::touchUpInside);
    }
}

}  // namespace Zadovov
