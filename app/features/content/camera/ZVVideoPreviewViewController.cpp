// ZVVideoPreviewViewController.cpp — the looping video preview.
#include "features/content/camera/ZVVideoPreviewViewController.h"

#include <sdk/ui/Application.h>

namespace Zadovov {

// Plays one recorded file in a loop inside a plain view and offers to share it or go back. The
// player lives from construction to destruction, while the layer that shows it is made in
// viewDidLoad and sized in viewDidAppear. Two notification observers pause and resume playback as
// the application leaves and returns. videoURL has to be set before the view loads, because the
// looper is built there once.
ZVVideoPreviewViewController::ZVVideoPreviewViewController() : avPlayer(sdk::Player::make()) {}

ZVVideoPreviewViewController::~ZVVideoPreviewViewController() {
    auto& center = sdk::NotificationCenter::defaultCenter();
    // The tokens are filled in viewDidLoad, so a controller whose view never loaded has nothing to
    // remove.
    if (background_) center.removeObserver(background_);
    if (foreground_) center.removeObserver(foreground_);
    if (avPlayer) avPlayer->pause();
}

std::shared_ptr<sdk::View> ZVVideoPreviewViewController::videoView() {
    // Made on first use and then kept, so the layout, the player layer and the share button all
    // refer to the same view.
    if (!videoView_) {
        videoView_ = sdk::View::make();
        videoView_->accessibilityIdentifier = "camera.videoPreview.picture";
    }
    return videoView_;
}

std::shared_ptr<sdk::Button> ZVVideoPreviewViewController::shareButton() {
    if (!shareButton_) shareButton_ = zvPreviewShareButton();
    return shareButton_;
}

void ZVVideoPreviewViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = "camera.videoPreview";
    view()->setBackgroundColor(sdk::Color::black());
    zvPreviewLayoutMedia(*this, videoView(), format);
    // The top bar, the observers and the button hold this weak pointer, so none of them keeps the
    // screen alive. shared_from_this requires the controller to be owned by a shared_ptr by now.
    std::weak_ptr<ZVVideoPreviewViewController> weak = std::static_pointer_cast<ZVVideoPreviewViewController>(shared_from_this());
    topBar = zvPreviewEmbedTopBar(*this, [weak] {
        if (auto s = weak.lock()) s->showBackAlert();
    });
    auto& center = sdk::NotificationCenter::defaultCenter();
    background_ = center.addObserver(std::string(sdk::Application::didEnterBackgroundNotification), nullptr, nullptr,
                                     [weak](const sdk::Notification&) { if (auto s = weak.lock()) s->setPlayerLayerToNil(); });
    foreground_ = center.addObserver(std::string(sdk::Application::willEnterForegroundNotification), nullptr, nullptr,
                                     [weak](const sdk::Notification&) { if (auto s = weak.lock()) s->reinitializePlayerLayer(); });
    avPlayerLayer = sdk::PlayerLayer::make(avPlayer);
    avPlayerLayer->setVideoGravity(sdk::PlayerLayer::resize);
    videoView()->layer()->insertSublayer(avPlayerLayer, 0);
    if (videoURL) playerLooper = sdk::PlayerLooper::make(avPlayer, std::make_shared<sdk::PlayerItem>("file://" + *videoURL));
    zvPreviewLayoutShareButton(*this, shareButton(), videoView());
    shareButton()->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->pressShareButton(); },
                             sdk::ControlEvent::touchUpInside);
    avPlayer->play();
}

void ZVVideoPreviewViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    // The layer's frame is set by hand and not by constraints, so the layout has to be settled
    // before the bounds are read.
    view()->layoutIfNeeded();
    if (avPlayerLayer) avPlayerLayer->setFrame(videoView()->bounds());
}

void ZVVideoPreviewViewController::share() {
    std::vector<sdk::ActivityItem> items;
    if (videoURL) items.push_back(sdk::ActivityItem::makeFile(*videoURL));
    zvPreviewShare(*this, std::move(items), "share-video", idOverlay);
}

void ZVVideoPreviewViewController::showBackAlert() { zvPreviewShowBackAlert(*this); }

void ZVVideoPreviewViewController::setPlayerLayerToNil() {
    avPlayer->pause();
    avPlayerLayer.reset();
}

void ZVVideoPreviewViewController::reinitializePlayerLayer() {
    avPlayerLayer = sdk::PlayerLayer::make(avPlayer);
    // A rate of 0 means paused; a player that is already running is left alone.
    if (avPlayer->rate() == 0) avPlayer->play();
}

}  // namespace Zadovov
