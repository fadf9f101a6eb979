// Player.h — a movie player on the sdk clock: the item's duration is read from the movie file
// (libavformat), its time runs on the shared clock while playing and stops at the end, where it
// tells its observers once. A movie is read off the calling queue, whatever its address: a file
// address's movie is read there (its duration, tracks and first frame), and an http(s) movie is
// fetched first, through the shared URL session (which keeps the transport rule), into a
// temporary file the item owns (once for all the players of one item), and read there too: the
// main queue is handed only the outcome. Until it has been read the item's status is unknown
// and its time stands still, and a movie that cannot be had (no answer, an error page, a dropped
// connection, bytes that are no movie, pictures past an image's cap) leaves the item and every
// player of it failed with the error, and no fetched copy on disk. Copies that ended runs left
// are cleared before a fetched copy is written. A player layer shows the frame its player stands
// at, each frame read off the main queue too; a looper plays an item again and again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Timer.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/ui/Layer.h>

namespace sdk {

class Player;
class URLSessionDataTask;

class PlayerItem {
public:
    enum class Status { unknown, readyToPlay, failed };

    explicit PlayerItem(std::string url);
    // Removes the fetched copy of a remote movie.
    ~PlayerItem();
    PlayerItem(const PlayerItem&) = delete;
    PlayerItem& operator=(const PlayerItem&) = delete;

    const std::string& url() const { return url_; }
    // Seconds; NaN while unknown.
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    // Ready once the movie's file has been read (by a player of the item); failed (with the
    // error) when it cannot be.
    Status status() const { return status_; }
    const std::optional<Error>& error() const { return error_; }
    // The file the frames are read from once the movie has been read: a file address's path, or
    // the fetched copy of an http(s) movie; empty before and when it cannot be read.
    const std::string& localPath() const { return localPath_; }
    // True for an http(s) address whose movie has yet to be fetched.
    bool needsFetch() const;
    // True for an address whose movie has yet to be read: a file address not read yet, or an
    // http(s) address not fetched yet.
    bool needsRead() const;

private:
    friend class Player;
    friend class PlayerLayer;
    // Takes what was read of the movie at `path` (off the main queue); `owned` files are removed
    // with the item.
    void opened(const std::string& path, bool owned, const video::MovieInfo& info);
    void fail(Error error);

    std::string url_;
    double duration_;
    Status status_ = Status::unknown;
    std::optional<Error> error_;
    std::string localPath_;
    bool ownsLocalFile_ = false;
    // What the movie's file said when it was read (its frames and length, for the layers).
    std::optional<video::MovieInfo> info_;
    // The movie's first frame, read with it, until the players waiting for it have shown it.
    std::optional<Image> firstFrame_;
    // The one read of the movie (for a remote one, its fetch first), shared by every player of
    // the item, and the players waiting for it (told its end, each in turn); the number tells a
    // read from one given up.
    bool reading_ = false;
    std::shared_ptr<URLSessionDataTask> fetch_;
    std::uint64_t readNumber_ = 0;
    std::vector<std::weak_ptr<Player>> waiting_;
};

class PlayerLayer;

class Player : public std::enable_shared_from_this<Player> {
public:
    static std::shared_ptr<Player> make(const std::string& url);
    // A player without an item yet (a queue player a looper fills).
    static std::shared_ptr<Player> make();

    const std::shared_ptr<PlayerItem>& currentItem() const { return item_; }
    void replaceCurrentItem(std::shared_ptr<PlayerItem> item);
    double rate() const { return playing_ ? 1.0 : 0.0; }
    const std::optional<Error>& error() const { return error_; }
    // The current item's status (unknown without an item).
    PlayerItem::Status status() const { return item_ ? item_->status() : PlayerItem::Status::unknown; }
    // Runs on the main queue each time the current item's status changes (its movie read and
    // ready, or failed).
    void addStatusObserver(std::function<void(PlayerItem::Status)> block);
    // Cancels a fetch still running.
    ~Player();
    void play();
    void pause();
    void seek(double seconds);
    // Seconds played, on the shared clock.
    double currentTime() const;

    // Runs `block` on the main queue every `interval` seconds of the clock while the player lives,
    // and once as soon as the item's movie is read and ready (its duration known).
    void addPeriodicTimeObserver(double interval, std::function<void(double)> block);
    // Runs once when the item plays to its end.
    void addEndObserver(std::function<void()> block);
    void removeAllObservers();

private:
    friend class PlayerLayer;
    Player() = default;
    void scheduleEnd();
    void refreshLayers();
    // Starts reading the current item's movie (fetching it first when it is a remote one) unless
    // another player of the item is at it; stops waiting for any earlier item.
    void loadCurrentItem();
    // Stops waiting for the current item's read; the read is given up (a fetch cancelled) once no
    // player waits for it.
    void stopWaitingForFetch();
    // What a read hands the main queue: the movie read (its file, whether the item owns it, what
    // it said and its first frame), or why there is none.
    struct Fetched {
        std::optional<std::string> path;
        bool owned = false;
        video::MovieInfo info;
        std::optional<Image> firstFrame;
        std::optional<Error> error;
    };
    // Reads the movie at `path` (its length, tracks and first frame); on a background queue.
    static Fetched read(const std::string& path, bool owned);
    // The item's read has ended: the item takes the movie or fails, and every player waiting
    // for it hears its status.
    static void finishFetch(const std::shared_ptr<PlayerItem>& item, Fetched fetched);
    void finishLoading(const std::shared_ptr<PlayerItem>& item);
    // Time runs while playing, except while the item's movie is still being read.
    bool timeRuns() const { return playing_ && !loading_; }
    std::vector<std::weak_ptr<PlayerLayer>> layers_;

    std::shared_ptr<PlayerItem> item_;
    bool playing_ = false;
    double position_ = 0;     // at the last start or stop
    double startedAt_ = 0;    // clock uptime of the last start
    std::optional<Error> error_;
    std::vector<std::shared_ptr<Timer>> periodic_;
    std::vector<std::function<void(double)>> periodicBlocks_;
    std::shared_ptr<Timer> endTimer_;
    std::vector<std::function<void()>> endObservers_;
    std::vector<std::function<void(PlayerItem::Status)>> statusObservers_;
    // Waiting for the current item's movie to arrive.
    bool loading_ = false;
};

// Shows its player's picture: the movie's frame at the player's time, read again each time the
// player starts, pauses, seeks or ends (a movie not read yet, or an unreadable one, shows
// nothing). A frame is read off the main queue and shown once it has come, unless the layer has
// asked for another since; the first frame read with the movie is shown at once.
class PlayerLayer final : public Layer {
public:
    static constexpr std::string_view resize = "resize";
    static constexpr std::string_view resizeAspect = "resizeAspect";
    static constexpr std::string_view resizeAspectFill = "resizeAspectFill";
    static std::shared_ptr<PlayerLayer> make(const std::shared_ptr<Player>& player);
    std::string typeName() const override { return "PlayerLayer"; }

    std::shared_ptr<Player> player() const { return player_; }
    void setVideoGravity(std::string_view gravity);
    const std::string& videoGravity() const { return contentsGravity; }
    // Shows the frame the player stands at: at once when it is in hand, else once it has been read.
    void displayCurrentFrame();
    int framesShown() const { return framesShown_; }

private:
    // A frame read for the layer has come (nothing when it could not be read).
    void frameRead(std::uint64_t number, const std::string& path, int index, std::optional<Image> frame);
    std::shared_ptr<Player> player_;
    std::string shownURL_;
    int shownIndex_ = -1;
    int framesShown_ = 0;
    // The frame asked for and not come yet; the number tells the latest request from those before.
    std::string wantedURL_;
    int wantedIndex_ = -1;
    std::uint64_t readNumber_ = 0;
};

// Plays a copy of the template item on the player and starts it again from the beginning each
// time it ends, without a gap, while the looper lives.
class PlayerLooper : public std::enable_shared_from_this<PlayerLooper> {
public:
    static std::shared_ptr<PlayerLooper> make(const std::shared_ptr<Player>& player, const std::shared_ptr<PlayerItem>& templateItem);
    // How many times the item has started again.
    int loopCount() const { return loops_; }
    void disableLooping() { looping_ = false; }

private:
    PlayerLooper() = default;
    std::weak_ptr<Player> player_;
    int loops_ = 0;
    bool looping_ = true;
};

}  // namespace sdk
