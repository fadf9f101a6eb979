// VideoPlayerView.cpp — the ready-made video player view.
#include <sdk/media/VideoPlayerView.h>

namespace sdk {

VideoPlayerView::VideoPlayerView() : player_(Player::make()), controls_(std::make_shared<Controls>()) {
    layer_ = PlayerLayer::make(player_);
    controls_->accessibilityIdentifier = "videoPlayer.controls";
}

std::shared_ptr<VideoPlayerView> VideoPlayerView::make() {
    auto view = std::make_shared<VideoPlayerView>();
    view->build();
    return view;
}

void VideoPlayerView::build() {
    layer()->addSublayer(layer_);
    addSubview(controls_);
}

void VideoPlayerView::setURLs(std::vector<std::string> urls) {
    // The old item is paused and rewound first, so the new list's first movie stands loaded until
    // play is called.
    stop();
    urls_ = std::move(urls);
    load(0);
}

void VideoPlayerView::load(std::size_t index) {
    index_ = index;
    // An empty list also comes here through load(0) and leaves the player without an item.
    if (index_ >= urls_.size()) {
        player_->replaceCurrentItem(nullptr);
        return;
    }
    player_->replaceCurrentItem(std::make_shared<PlayerItem>(urls_[index_]));
    // The player outlives its items, so one observer serves them all; a second would run itemEnded
    // twice and skip a movie.
    if (!observing_) {
        observing_ = true;
        // Held weakly because the view owns the player and the player holds this callback.
        // shared_from_this needs the view to be owned by a shared_ptr already, as make arranges.
        std::weak_ptr<View> weak = shared_from_this();
        player_->addEndObserver([weak] {
            if (auto self = std::static_pointer_cast<VideoPlayerView>(weak.lock())) self->itemEnded();
        });
    }
}

void VideoPlayerView::itemEnded() {
    if (index_ + 1 < urls_.size()) {
        load(index_ + 1);
        player_->play();
        return;
    }
    if (configuration.repeats && !urls_.empty()) {
        load(0);
        player_->play();
    }
    // Called at the end of the list, also when it has just started over, but not between movies.
    if (controls_->finishedPlaying) controls_->finishedPlaying();
}

void VideoPlayerView::play() {
    if (!player_->currentItem() && !urls_.empty()) load(0);
    player_->play();
}

void VideoPlayerView::stop() {
    player_->pause();
    player_->seek(0);
}

void VideoPlayerView::layoutSubviews() {
    View::layoutSubviews();
    layer_->setFrame(bounds());
    controls_->setFrame({0, bounds().height() - 44, bounds().width(), 44});
}

}  // namespace sdk
