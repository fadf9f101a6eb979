// Player.cpp — playback time on the sdk clock, the player layer's frame and the looper.
#include <sdk/media/Player.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <sdk/foundation/Clock.h>
#include <sdk/net/URL.h>
#include <sdk/media/VideoComposer.h>

namespace sdk {

PlayerItem::PlayerItem(std::string url) : url_(std::move(url)), duration_(std::numeric_limits<double>::quiet_NaN()) {
    auto parsed = URL::fromString(url_);
    if (parsed && parsed->isFileURL()) {
        if (auto info = video::probe(parsed->path())) duration_ = info.value().durationSeconds;
    }
}

std::shared_ptr<Player> Player::make(const std::string& url) {
    std::shared_ptr<Player> player(new Player());
    player->item_ = std::make_shared<PlayerItem>(url);
    return player;
}

std::shared_ptr<Player> Player::make() { return std::shared_ptr<Player>(new Player()); }

void Player::replaceCurrentItem(std::shared_ptr<PlayerItem> item) {
    pause();
    item_ = std::move(item);
    position_ = 0;
    refreshLayers();
}

void Player::refreshLayers() {
    std::vector<std::shared_ptr<PlayerLayer>> live;
    std::erase_if(layers_, [&live](const std::weak_ptr<PlayerLayer>& weak) {
        auto layer = weak.lock();
        if (layer) live.push_back(layer);
        return !layer;
    });
    for (auto& layer : live) layer->displayCurrentFrame();
}

double Player::currentTime() const {
    double t = position_;
    if (playing_) t += Clock::shared().uptime() - startedAt_;
    if (item_ && std::isfinite(item_->duration())) t = std::min(t, item_->duration());
    return t;
}

void Player::play() {
    if (!item_ || playing_) return;
    playing_ = true;
    startedAt_ = Clock::shared().uptime();
    scheduleEnd();
    refreshLayers();
}

void Player::pause() {
    if (!playing_) return;
    position_ = currentTime();
    playing_ = false;
    if (endTimer_) endTimer_->invalidate();
    endTimer_.reset();
    refreshLayers();
}

void Player::seek(double seconds) {
    const bool wasPlaying = playing_;
    pause();
    position_ = std::max(0.0, seconds);
    if (item_ && std::isfinite(item_->duration())) position_ = std::min(position_, item_->duration());
    if (wasPlaying) play();
    else refreshLayers();
}

void Player::scheduleEnd() {
    if (!item_ || !std::isfinite(item_->duration())) return;
    const double left = std::max(0.0, item_->duration() - position_);
    std::weak_ptr<Player> weak = weak_from_this();
    endTimer_ = Timer::scheduledTimer(left, false, [weak](Timer&) {
        auto self = weak.lock();
        if (!self || !self->playing_) return;
        self->position_ = self->item_ ? self->item_->duration() : 0;
        self->playing_ = false;
        self->refreshLayers();
        auto observers = self->endObservers_;
        for (auto& observer : observers) observer();
    });
}

void Player::addPeriodicTimeObserver(double interval, std::function<void(double)> block) {
    std::weak_ptr<Player> weak = weak_from_this();
    periodic_.push_back(Timer::scheduledTimer(interval, true, [weak, block](Timer&) {
        if (auto self = weak.lock()) block(self->currentTime());
    }));
}

void Player::addEndObserver(std::function<void()> block) { endObservers_.push_back(std::move(block)); }

void Player::removeAllObservers() {
    for (auto& timer : periodic_) timer->invalidate();
    periodic_.clear();
    endObservers_.clear();
}

std::shared_ptr<PlayerLayer> PlayerLayer::make(const std::shared_ptr<Player>& player) {
    auto layer = std::make_shared<PlayerLayer>();
    layer->player_ = player;
    layer->contentsGravity = std::string(resizeAspect);
    if (player) {
        player->layers_.push_back(layer);
        layer->displayCurrentFrame();
    }
    return layer;
}

void PlayerLayer::setVideoGravity(std::string_view gravity) { contentsGravity = std::string(gravity); }

void PlayerLayer::displayCurrentFrame() {
    const auto item = player_ ? player_->currentItem() : nullptr;
    auto parsed = item ? URL::fromString(item->url()) : std::nullopt;
    if (!parsed || !parsed->isFileURL()) {
        contents.reset();
        shownURL_.clear();
        shownIndex_ = -1;
        return;
    }
    const auto path = parsed->path();
    auto info = video::probe(path);
    if (!info || info.value().frameCount <= 0) return;
    const double duration = info.value().durationSeconds;
    int index = 0;
    if (duration > 0) index = static_cast<int>(player_->currentTime() / duration * info.value().frameCount);
    index = std::clamp(index, 0, info.value().frameCount - 1);
    if (path == shownURL_ && index == shownIndex_) return;
    auto frame = video::readFrame(path, index);
    if (!frame) return;
    contents = frame.value();
    shownURL_ = path;
    shownIndex_ = index;
    ++framesShown_;
}

std::shared_ptr<PlayerLooper> PlayerLooper::make(const std::shared_ptr<Player>& player, const std::shared_ptr<PlayerItem>& templateItem) {
    std::shared_ptr<PlayerLooper> looper(new PlayerLooper());
    looper->player_ = player;
    if (!player || !templateItem) return looper;
    auto item = std::make_shared<PlayerItem>(templateItem->url());
    if (std::isfinite(templateItem->duration())) item->setDuration(templateItem->duration());
    player->replaceCurrentItem(item);
    std::weak_ptr<PlayerLooper> weak = looper;
    std::weak_ptr<Player> weakPlayer = player;
    player->addEndObserver([weak, weakPlayer] {
        auto self = weak.lock();
        auto p = weakPlayer.lock();
        if (!self || !p || !self->looping_) return;
        ++self->loops_;
        p->seek(0);
        p->play();
    });
    return looper;
}

}  // namespace sdk
