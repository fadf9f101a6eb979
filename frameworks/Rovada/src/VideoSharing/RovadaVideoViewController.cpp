// RovadaVideoViewController.cpp — the player screen.
#include "VideoSharing/RovadaVideoViewController.h"

#include <cmath>
#include <cstdio>

#include <sdk/net/URL.h>

#include <sdk/ui/Font.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "Share/DesignSystem.h"

namespace Rovada {

// Runs the full-screen video player, from building its views to releasing the player. loadView
// wires the buttons to the handlers. setSourceUrl makes the player, whose observers feed the
// labels, the slider and the play button. The handlers act on that same player, and some then
// refresh the button from its real state. Showing the controls starts a timer that hides them
// again. Several methods call shared_from_this, so the screen must be owned by a shared_ptr before
// they run, and leaving through dismiss turns back to portrait and lets the video go.
std::shared_ptr<RovadaVideoViewController> RovadaVideoViewController::make(std::weak_ptr<RovadaAppDelegate> host) {
    // The constructor is private, so make_shared cannot reach it and new is used here.
    std::shared_ptr<RovadaVideoViewController> screen(new RovadaVideoViewController());
    // An expired pointer covers both the default argument and a host that is already gone; either
    // way the delegate comes from RovadaServices.
    screen->host_ = host.expired() ? RovadaServices::appDelegate.get() : std::move(host);
    return screen;
}

// Only 1 gives portrait; any other value ends in landscape. The callers here pass 1 and 3.
void RovadaVideoViewController::requestOrientation(int orientation) {
    // The device's landscape left is the interface's landscape right.
    sdk::Device::current().setOrientation(orientation == 1 ? sdk::DeviceOrientation::portrait
                                                           : sdk::DeviceOrientation::landscapeLeft);
    sdk::View::setAnimationsEnabled(true);
}

// These are the two orientations requestOrientation can ask for, so a change to one method needs
// the same change in the other.
sdk::InterfaceOrientationMask RovadaVideoViewController::supportedInterfaceOrientations() const {
    return sdk::InterfaceOrientationMask::portrait | sdk::InterfaceOrientationMask::landscapeRight;
}

// Fractions are cut, not rounded: 170.9 gives 2 minutes and 50 seconds, "02:50". Hours are not
// split off, so 3725 gives "62:05". The value must be finite, because casting NaN or infinity to
// int is undefined; updateDurations replaces such values first.
std::string RovadaVideoViewController::makeTime(double seconds) {
    const float value = static_cast<float>(seconds);
    const int minutes = static_cast<int>(value / 60.0f);
    const int rest = static_cast<int>(std::fmod(value, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

namespace {

// A picture of the framework's bundle; the asset's name when the bundle lacks it.
sdk::Image bundleImage(std::string_view name) {
    if (auto picture = image::resource(name, "png")) {
        picture->assetName = std::string(name);
        return *picture;
    }
    return sdk::Image::named(std::string(name));
}

}  // namespace

void RovadaVideoViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(sdk::Color::black());
    root->isUserInteractionEnabled = true;
    // The buttons belong to the screen, so an action holding it strongly would form a cycle and
    // keep it alive.
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    // Turns a member function without arguments into a button action that does nothing once the
    // screen is gone.
    auto on = [weak](void (RovadaVideoViewController::*action)()) {
        return [weak, action](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    playerView->isUserInteractionEnabled = false;
    playerView->accessibilityIdentifier = "playerView";
    // Both are declared as plain views but created as buttons in the header; the cast below holds
    // only while that stays so. As buttons they take a tap on the picture or on the controls'
    // background and restart the countdown.
    for (const auto& area : {tapView, controlsView}) {
        std::static_pointer_cast<sdk::Button>(area)->addAction(on(&RovadaVideoViewController::handleGesture),
                                                                sdk::ControlEvent::touchUpInside);
        area->isUserInteractionEnabled = true;
    }
    tapView->accessibilityIdentifier = "tapView";
    controlsView->accessibilityIdentifier = "controlsView";
    stopView->setImage(bundleImage(stopImageName), sdk::normal);
    stopView->addAction(on(&RovadaVideoViewController::stop), sdk::ControlEvent::touchUpInside);
    stopView->accessibilityIdentifier = "stopView";
    playView->setImage(bundleImage(playImageName), sdk::normal);
    playView->addAction(on(&RovadaVideoViewController::playPause), sdk::ControlEvent::touchUpInside);
    playView->accessibilityIdentifier = "playView";
    fullScreenView->setImage(bundleImage(rotationImageName), sdk::normal);
    fullScreenView->addAction(on(&RovadaVideoViewController::clickFullScreen), sdk::ControlEvent::touchUpInside);
    fullScreenView->accessibilityIdentifier = "fullScreenView";
    // The text set here stays until updateDurations has a player with an item to read from.
    for (const auto& label : {positionView, durationView}) {
        label->font = sdk::Font::systemFont(14);
        label->textColor = sdk::Color::whiteColor();
        label->setText("02:50");
    }
    // A provisional range of 0 to 1; updateDurations later makes the maximum the length in
    // seconds.
    slider->setValue(0);
    slider->minimumValue = 0;
    slider->maximumValue = 1;
    slider->minimumTrackTintColor = VizDS::VizColors::primary();
    slider->maximumTrackTintColor = sdk::Color::whiteColor();
    slider->thumbTintColor = sdk::Color::clear();
    slider->isContinuous = true;
    slider->thumbImage = bundleImage(thumbImageName);
    slider->accessibilityIdentifier = "slider";
    slider->addAction(on(&RovadaVideoViewController::onSliderChanged), sdk::ControlEvent::valueChanged);
    titleBar->setBackgroundColor(sdk::Color::black());
    // Template rendering makes the arrow take the white tint set below instead of its own colours.
    btnGoBack->setImage(bundleImage(backImageName).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate), sdk::normal);
    btnGoBack->imageView()->contentMode = sdk::ContentMode::scaleAspectFit;
    btnGoBack->setTintColor(sdk::Color::whiteColor());
    btnGoBack->addAction(on(&RovadaVideoViewController::goBack), sdk::ControlEvent::touchUpInside);
    btnGoBack->accessibilityIdentifier = "btnGoBack";
    txtTitle->font = sdk::Font::namedOrSystem("ZododSans-Regular", 18);
    txtTitle->textColor = sdk::Color::whiteColor();
    txtTitle->setText(ds::byLanguage(RovadaServices::language, "Visualização", "Preview", "Visualización"));
    // The hierarchy comes first, because the anchors in setupLayout tie together views that must
    // already share a tree.
    setupViewHierarchy(*root);
    setupLayout(*root);
    setView(root);
}

// Later siblings lie on top: tapView covers the picture, and the controls and title bar come after
// it so that their buttons get their own taps.
void RovadaVideoViewController::setupViewHierarchy(sdk::View& root) {
    root.addSubview(playerView);
    root.addSubview(tapView);
    root.addSubview(controlsView);
    root.addSubview(titleBar);
    controlsView->addSubview(progressionView);
    controlsView->addSubview(stopView);
    controlsView->addSubview(playView);
    controlsView->addSubview(fullScreenView);
    progressionView->addSubview(positionView);
    progressionView->addSubview(slider);
    progressionView->addSubview(durationView);
    titleBar->addSubview(btnGoBack);
    titleBar->addSubview(txtTitle);
}

// playView is centred and the stop and rotation buttons hang on its left and right edges, so
// moving it moves all three.
void RovadaVideoViewController::setupLayout(sdk::View& root) {
    auto safe = root.safeAreaLayoutGuide();
    anchor(*playerView, safe->topAnchor(), root.leftAnchor(), safe->bottomAnchor(), root.rightAnchor());
    anchor(*tapView, root.topAnchor(), root.leftAnchor(), safe->bottomAnchor(), root.rightAnchor());
    anchor(*controlsView, std::nullopt, root.leftAnchor(), safe->bottomAnchor(), root.rightAnchor());
    // The strip has to hold the progress row of 24, a gap of 20 and buttons of 60, 104 in all,
    // which leaves 8 below them.
    anchor(*controlsView, 112, std::nullopt);
    anchor(*progressionView, controlsView->topAnchor(), controlsView->leftAnchor(), std::nullopt, controlsView->rightAnchor());
    anchor(*progressionView, 24, std::nullopt);
    anchor(*playView, 60, 60);
    anchor(*playView, progressionView->bottomAnchor(), std::nullopt, std::nullopt, std::nullopt, sdk::EdgeInsets{20, 0, 0, 0});
    anchorCenterXTo(*playView, *controlsView);
    anchor(*stopView, 60, 60);
    anchor(*stopView, progressionView->bottomAnchor(), std::nullopt, std::nullopt, playView->leftAnchor(), sdk::EdgeInsets{20, 0, 0, 0});
    anchor(*fullScreenView, 60, 60);
    anchor(*fullScreenView, progressionView->bottomAnchor(), playView->rightAnchor(), std::nullopt, std::nullopt,
           sdk::EdgeInsets{20, 0, 0, 0});
    anchor(*positionView, std::nullopt, progressionView->leftAnchor(), std::nullopt, std::nullopt);
    anchorCenterYTo(*positionView, *progressionView);
    anchor(*durationView, std::nullopt, std::nullopt, std::nullopt, progressionView->rightAnchor());
    anchorCenterYTo(*durationView, *progressionView);
    // The slider takes the width left between the two time labels, so it shrinks when a label
    // grows.
    anchor(*slider, progressionView->topAnchor(), positionView->rightAnchor(), progressionView->bottomAnchor(),
           durationView->leftAnchor(), sdk::EdgeInsets{0, 8, 0, 8});
    anchor(*titleBar, safe->topAnchor(), root.leftAnchor(), std::nullopt, root.rightAnchor());
    anchor(*titleBar, 60, std::nullopt);
    anchor(*btnGoBack, 32, 32);
    anchor(*btnGoBack, std::nullopt, titleBar->leftAnchor(), std::nullopt, std::nullopt, sdk::EdgeInsets{0, 16, 0, 0});
    anchorCenterYTo(*btnGoBack, *titleBar);
    anchor(*txtTitle, std::nullopt, btnGoBack->rightAnchor(), std::nullopt, titleBar->rightAnchor(), sdk::EdgeInsets{0, 16, 0, 0});
    anchorCenterYTo(*txtTitle, *titleBar);
}

// The player layer does not follow its view by itself, so its frame is copied again on each
// layout, for instance after a rotation.
void RovadaVideoViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    if (playerLayer_) playerLayer_->setFrame(playerView->bounds());
}

// An absent or unparseable address is stored, but the method then returns with the current player
// and layer untouched. Otherwise the old observers and layer go before the new ones take their
// place.
void RovadaVideoViewController::setSourceUrl(std::optional<std::string> url) {
    sourceUrl_ = std::move(url);
    if (!sourceUrl_ || !sdk::URL::fromString(*sourceUrl_)) return;
    if (player_) player_->removeAllObservers();
    player_ = sdk::Player::make(*sourceUrl_);
    if (playerLayer_) playerLayer_->removeFromSuperlayer();
    playerLayer_ = sdk::PlayerLayer::make(player_);
    // Before the first layout these bounds may still be empty; viewDidLayoutSubviews sets the
    // frame again.
    playerLayer_->setFrame(playerView->bounds());
    playerLayer_->setVideoGravity(sdk::PlayerLayer::resizeAspect);
    playerView->layer()->addSublayer(playerLayer_);
    updateDurations();
    stopView->setHidden(true);
    // The screen owns the player and the player owns its observers, so the callbacks hold the
    // screen weakly to avoid a cycle.
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    player_->addPeriodicTimeObserver(1.0, [weak](double) {
        if (auto self = weak.lock()) self->updateDurations();
    });
    player_->addEndObserver([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->updateDurations();
        // Tells playPause that the next press has to start from the beginning.
        self->videoFinished = true;
        self->updateBtnPlay();
    });
    player_->seek(0);
    if (auto host = host_.lock()) {
        // The host has one slot for this action, so setting it replaces what was there;
        // disposeVideo puts an empty action back.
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
    // The running timer must go first, or it would cut the new countdown short: after a tap at
    // second 3, the old timer would still hide the controls at second 5.
    if (timerControls_) timerControls_->invalidate();
    std::weak_ptr<RovadaVideoViewController> weak = std::static_pointer_cast<RovadaVideoViewController>(shared_from_this());
    timerControls_ = sdk::Timer::scheduledTimer(5.0, false, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->hideControls();
    });
}

void RovadaVideoViewController::hideControls() {
    // The same four views as in showControlsAndCountDown; a view added to one list belongs in the
    // other.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{controlsView, txtTitle, btnGoBack, titleBar}) v->setHidden(true);
}

void RovadaVideoViewController::handleGesture() { showControlsAndCountDown(); }

void RovadaVideoViewController::updateDurations() {
    if (!player_ || !player_->currentItem()) return;
    double total = player_->currentItem()->duration();
    double elapsed = player_->currentTime();
    // The length can be NaN or infinite, for example before the item has loaded, and makeTime
    // needs a finite number.
    if (!std::isfinite(total)) total = 0;
    if (!std::isfinite(elapsed)) elapsed = 0;
    slider->minimumValue = 0;
    // The maximum is set before the value, since a slider clamps to its range: with the initial
    // maximum of 1, an elapsed time of 75 would be cut to 1.
    slider->maximumValue = static_cast<float>(total);
    slider->setValue(static_cast<float>(elapsed), true);
    positionView->setText(makeTime(elapsed));
    durationView->setText(makeTime(total));
}

// Reads the player's rate and error, so it has to be called after play or pause has taken place.
void RovadaVideoViewController::updateBtnPlay() {
    playImage = std::string(isPlaying() ? pauseImageName : playImageName);
    playView->setImage(bundleImage(playImage), sdk::normal);
}

void RovadaVideoViewController::playPause() {
    showControlsAndCountDown();
    if (!player_) return;
    // After the end the position is still at the end, so the video is rewound before it plays
    // again.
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
    // Seeks to whole seconds: a slider value of 42.7 goes to 42.
    if (player_) player_->seek(std::floor(slider->value()));
}

void RovadaVideoViewController::clickFullScreen() {
    showControlsAndCountDown();
    auto host = host_.lock();
    // The host's flag also records the current state: true means landscape was asked for, so this
    // press goes back to portrait.
    if (host && host->shouldRotate()) {
        host->setShouldRotate(false);
        requestOrientation(1);
        return;
    }
    if (host) host->setShouldRotate(true);
    requestOrientation(3);
}

void RovadaVideoViewController::goBack() { dismiss(true); }

void RovadaVideoViewController::dismiss(bool animated, std::function<void()> completion) {
    // The rotation flag, the orientation and the player are put back before the base class starts
    // closing the screen.
    if (auto host = host_.lock()) host->setShouldRotate(false);
    requestOrientation(1);
    disposeVideo();
    sdk::ViewController::dismiss(animated, std::move(completion));
}

void RovadaVideoViewController::disposeVideo() {
    if (auto host = host_.lock()) host->whatToDoWhenEnterBackGround = [] {};
    // Stands before the player check so that the countdown stops even when no video was ever set.
    if (timerControls_) timerControls_->invalidate();
    if (!player_) return;
    // The observers go first, so pausing and dropping the item cannot call back into the screen.
    // player_ itself stays set without an item, a case updateDurations checks for.
    player_->removeAllObservers();
    player_->pause();
    player_->replaceCurrentItem(nullptr);
}

}  // namespace Rovada
