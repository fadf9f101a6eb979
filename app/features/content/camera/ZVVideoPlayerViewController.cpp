// ZVVideoPlayerViewController.cpp — the full-screen video player.
#include "features/content/camera/ZVVideoPlayerViewController.h"

#include <sdk/net/URL.h>
#include <sdk/ui/Constraints.h>

namespace Zadovov {

// Builds the player view, sets it up and plays one video, then closes the screen at its end.
// playerView_ owns the view while player only watches it, so the later methods lock player first.
// The address in urlVideo is read while the view loads, so it must be set before that.
void ZVVideoPlayerViewController::loadView() {
    ZVViewController::loadView();
    playerView_ = sdk::VideoPlayerView::make();
    playerView_->accessibilityIdentifier = "videoPlayer.view";
    playerView_->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(playerView_);
    sdk::Constraint::activate({playerView_->topAnchor().constraintEqualTo(view()->topAnchor()),
                               playerView_->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
                               playerView_->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               playerView_->trailingAnchor().constraintEqualTo(view()->trailingAnchor())});
    player = playerView_;
}

void ZVVideoPlayerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "videoPlayer.screen";
    if (auto view = player.lock()) {
        view->setBackgroundColor(sdk::Color::black());
        view->configuration.hidesControlsWhilePlaying = true;
        view->configuration.repeats = false;
        view->setTintColor(sdk::Color::whiteColor());
        view->controlsFadeDuration = controlsFadeSeconds;
    }
    loadVideo();
    view()->layoutIfNeeded();
}

void ZVVideoPlayerViewController::loadVideo() {
    auto view = player.lock();
    // An address that is absent or doesn't parse ends here, before the player view is given
    // anything to play.
    if (!view || !urlVideo || !sdk::URL::fromString(*urlVideo)) return;
    view->setURLs({*urlVideo});
    std::weak_ptr<ZVVideoPlayerViewController> weak = std::static_pointer_cast<ZVVideoPlayerViewController>(shared_from_this());
    // Set before play, so that even a very short video finds its handler. This controller owns the
    // player view, so a strong pointer here would let the two keep each other alive.
    view->controls()->finishedPlaying = [weak] {
        if (auto s = weak.lock()) s->finishVideo();
    };
    view->play();
    view->controls()->setAlpha(0);
}

void ZVVideoPlayerViewController::finishVideo() {
    if (auto view = player.lock()) {
        view->stop();
        view->setHidden(true);
    }
    // The delegate is copied out so that the dismissal's callback needs nothing from this
    // controller, which may be gone by then.
    std::weak_ptr<ZVVideoPlayerDelegate> listener = delegate;
    dismiss(false, [listener] {
        if (auto d = listener.lock()) d->videoPlayerDidFinish();
    });
}

}  // namespace Zadovov
