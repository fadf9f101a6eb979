// RovadaVideoViewController.cpp — the player screen.
#include "VideoSharing/RovadaVideoViewController.h"

#include <cmath>
#include <cstdio>

#include <sdk/net/URL.h>

#include <Rovada/RovadaServices.h>

#include "Share/DesignSystem.h"

namespace Rovada {

std::shared_ptr<RovadaVideoViewController> RovadaVideoViewController::make(std::weak_ptr<VideoPlayerHost> host) {
    std::shared_ptr<RovadaVideoViewController> screen(new RovadaVideoViewController());
    screen->host_ = std::move(host);
    return screen;
}

std::string RovadaVideoViewController::makeTime(double seconds) {
    const float value = static_cast<float>(seconds);
    const int minutes = static_cast<int>(value / 60.0f);
    const int rest = static_cast<int>(std::fmod(value, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void RovadaVideoViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    auto on = [weak](void (RovadaVideoViewController::*action)()) {
        return [weak, action](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    std::static_pointer_cast<sdk::Button>(tapView)->addAction(on(&RovadaVideoViewController::handleGesture),
                                                               sdk::ControlEvent::touchUpInside);
    tapView->accessibilityIdentifier = "tapView";
    stopView->addAction(on(&RovadaVideoViewController::stop), sdk::ControlEvent::touchUpInside);
    playView->addAction(on(&RovadaVideoViewController::playPause), sdk::ControlEvent::touchUpInside);
    playView->accessibilityIdentifier = "playView";
    fullScreenView->addAction(on(&RovadaVideoViewController::clickFullScreen), sdk::ControlEvent::touchUpInside);
    btnGoBack->addAction(on(&RovadaVideoViewController::goBack), sdk::ControlEvent::touchUpInside);
    btnGoBack->accessibilityIdentifier = "btnGoBack";
    slider->addAction(on(&RovadaVideoViewController::onSliderChanged), sdk::ControlEvent::valueChanged);
    positionView->setText("02:50");
    durationView->setText("02:50");
    txtTitle->setText(ds::byLanguage(RovadaServices::language, "Visualização", "Preview", "Visualización"));
    root->addSubview(tapView);
    root->addSubview(controlsView);
    root->addSubview(titleBar);
    controlsView->addSubview(positionView);
    controlsView->addSubview(slider);
    controlsView->addSubview(durationView);
    controlsView->addSubview(stopView);
    controlsView->addSubview(playView);
    controlsView->addSubview(fullScreenView);
    titleBar->addSubview(btnGoBack);
    titleBar->addSubview(txtTitle);
    setView(root);
}

void RovadaVideoViewController::setSourceUrl(std::optional<std::string> url) {
    sourceUrl_ = std::move(url);
    if (!sourceUrl_ || !sdk::URL::fromString(*sourceUrl_)) return;
    if (player_) player_->removeAllObservers();
    player_ = sdk::Player::make(*sourceUrl_);
    updateDurations();
    stopView->setHidden(true);
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    player_->addPeriodicTimeObserver(1.0, [weak](double) {
        if (auto self = weak.lock()) self->updateDurations();
    });
    player_->addEndObserver([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->updateDurations();
        self->videoFinished = true;
        self->updateBtnPlay();
    });
    player_->seek(0);
    if (auto host = host_.lock()) {
        host->whatToDoWhenEnterBackGround = [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->player_) self->player_->pause();
            self->updateBtnPlay();
        };
    }
}

void RovadaVideoViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    showControlsAndCountDown();
    updateDurations();
}

void RovadaVideoViewController::showControlsAndCountDown() {
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{controlsView, txtTitle, btnGoBack, titleBar}) v->setHidden(false);
    if (timerControls_) timerControls_->invalidate();
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    timerControls_ = sdk::Timer::scheduledTimer(5.0, false, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->hideControls();
    });
}

void RovadaVideoViewController::hideControls() {
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{controlsView, txtTitle, btnGoBack, titleBar}) v->setHidden(true);
}

void RovadaVideoViewController::handleGesture() { showControlsAndCountDown(); }

void RovadaVideoViewController::updateDurations() {
    if (!player_ || !player_->currentItem()) return;
    double total = player_->currentItem()->duration();
    double elapsed = player_->currentTime();
    if (!std::isfinite(total)) total = 0;
    if (!std::isfinite(elapsed)) elapsed = 0;
    slider->minimumValue = 0;
    slider->maximumValue = static_cast<float>(total);
    slider->setValue(static_cast<float>(elapsed));
    positionView->setText(makeTime(elapsed));
    durationView->setText(makeTime(total));
}

void RovadaVideoViewController::updateBtnPlay() { playImage = isPlaying() ? "VizIcPause" : "VizIcPlay"; }

void RovadaVideoViewController::playPause() {
    showControlsAndCountDown();
    if (!player_) return;
    if (videoFinished) {
        videoFinished = false;
        player_->seek(0);
    }
    if (isPlaying()) player_->pause();
    else player_->play();
    updateBtnPlay();
}

void RovadaVideoViewController::stop() {
    showControlsAndCountDown();
    if (player_) {
        player_->pause();
        player_->seek(0);
    }
    updateBtnPlay();
}

void RovadaVideoViewController::onSliderChanged() {
    if (player_) player_->seek(std::floor(slider->value()));
}

void RovadaVideoViewController::clickFullScreen() {
    showControlsAndCountDown();
    auto host = host_.lock();
    if (!host) return;
    if (host->shouldRotate) {
        host->shouldRotate = false;
        host->requestOrientation(1);
    } else {
        host->shouldRotate = true;
        host->requestOrientation(3);
    }
}

void RovadaVideoViewController::goBack() { dismiss(true); }

void RovadaVideoViewController::dismiss(bool animated, std::function<void()> completion) {
    if (auto host = host_.lock()) {
        host->shouldRotate = false;
        host->requestOrientation(1);
    }
    disposeVideo();
    sdk::ViewController::dismiss(animated, std::move(completion));
}

void RovadaVideoViewController::disposeVideo() {
    if (auto host = host_.lock()) host->whatToDoWhenEnterBackGround = [] {};
    if (timerControls_) timerControls_->invalidate();
    if (!player_) return;
    player_->removeAllObservers();
    player_->pause();
    player_->replaceCurrentItem(nullptr);
}

}  // namespace Rovada
