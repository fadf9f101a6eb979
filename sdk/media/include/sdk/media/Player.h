// Player.h — a movie player on the sdk clock: the item's duration is read from the movie file
// (libavformat), its time runs on the shared clock while playing and stops at the end, where it
// tells its observers once. Remote addresses have no known duration until a test sets one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Timer.h>

namespace sdk {

class PlayerItem {
public:
    explicit PlayerItem(std::string url);
    const std::string& url() const { return url_; }
    // Seconds; NaN while unknown.
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }

private:
    std::string url_;
    double duration_;
};

class Player : public std::enable_shared_from_this<Player> {
public:
    static std::shared_ptr<Player> make(const std::string& url);

    const std::shared_ptr<PlayerItem>& currentItem() const { return item_; }
    void replaceCurrentItem(std::shared_ptr<PlayerItem> item);
    double rate() const { return playing_ ? 1.0 : 0.0; }
    const std::optional<Error>& error() const { return error_; }
    void play();
    void pause();
    void seek(double seconds);
    // Seconds played, on the shared clock.
    double currentTime() const;

    // Runs `block` on the main queue every `interval` seconds of the clock while the player lives.
    void addPeriodicTimeObserver(double interval, std::function<void(double)> block);
    // Runs once when the item plays to its end.
    void addEndObserver(std::function<void()> block);
    void removeAllObservers();

private:
    Player() = default;
    void scheduleEnd();

    std::shared_ptr<PlayerItem> item_;
    bool playing_ = false;
    double position_ = 0;     // at the last start or stop
    double startedAt_ = 0;    // clock uptime of the last start
    std::optional<Error> error_;
    std::vector<std::shared_ptr<Timer>> periodic_;
    std::shared_ptr<Timer> endTimer_;
    std::vector<std::function<void()>> endObservers_;
};

}  // namespace sdk
