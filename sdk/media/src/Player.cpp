// Player.cpp — playback time on the sdk clock.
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

void Player::replaceCurrentItem(std::shared_ptr<PlayerItem> item) {
    pause();
    item_ = std::move(item);
    position_ = 0;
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
}

void Player::pause() {
    if (!playing_) return;
    position_ = currentTime();
    playing_ = false;
    if (endTimer_) endTimer_->invalidate();
    endTimer_.reset();
}

void Player::seek(double seconds) {
    const bool wasPlaying = playing_;
    pause();
    position_ = std::max(0.0, seconds);
    if (item_ && std::isfinite(item_->duration())) position_ = std::min(position_, item_->duration());
    if (wasPlaying) play();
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

}  // namespace sdk
