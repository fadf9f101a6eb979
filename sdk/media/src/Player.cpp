// Player.cpp — playback time on the sdk clock, the read of a movie (and the fetch of a remote
// one) off the main queue, the player layer's frames and the looper.
#include <sdk/media/Player.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>
#include <sdk/media/VideoComposer.h>

namespace sdk {

namespace {

bool isRemote(const std::optional<URL>& url) {
    if (!url) return false;
    const auto scheme = url->scheme();
    return scheme == "http" || scheme == "https";
}

std::string fetchedMoviesFolder() { return FileManager::temporaryDirectory() + "/player"; }

// A file of its own in the temporary folder for each fetched movie, named after the process.
std::string fetchedMoviePath() {
    static std::atomic<unsigned> next{0};
    const auto dir = fetchedMoviesFolder();
    (void)FileManager::createDirectory(dir);
    return dir + "/movie-" + std::to_string(::getpid()) + "-" + std::to_string(next.fetch_add(1)) + ".mp4";
}

// Whether a process of that number runs: one that has ended but is not reaped yet (a zombie, or
// one being taken away) still has a number, and runs no more.
bool processRuns(long pid) {
    if (pid == ::getpid()) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    const auto stat = FileManager::stringContents("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    // "<pid> (<name>) <state> ...": the name may hold blanks and parentheses, the state follows the last ')'.
    const auto close = stat->rfind(')');
    if (close == std::string::npos || close + 2 >= stat->size()) return true;
    const char state = (*stat)[close + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}

// The copies runs that have ended left behind (one that ended with a player alive, or was
// killed): every file of the folder whose process (the number its name begins with) is no more.
void removeCopiesOfEndedRuns() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fetchedMoviesFolder(), ec)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view prefix = "movie-";
        if (name.rfind(prefix, 0) != 0) continue;
        long pid = 0;
        const char* digits = name.data() + prefix.size();
        const auto [end, error] = std::from_chars(digits, name.data() + name.size(), pid);
        if (error != std::errc() || end == digits || *end != '-' || pid <= 0) continue;
        if (!processRuns(pid)) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

// A file address's movie is read by the first player of the item, off the main queue: an item
// made on the main queue costs no read there.
PlayerItem::PlayerItem(std::string url) : url_(std::move(url)), duration_(std::numeric_limits<double>::quiet_NaN()) {}

PlayerItem::~PlayerItem() {
    if (ownsLocalFile_) (void)FileManager::removeItem(localPath_);
}

bool PlayerItem::needsFetch() const {
    return status_ == Status::unknown && localPath_.empty() && isRemote(URL::fromString(url_));
}

bool PlayerItem::needsRead() const {
    if (status_ != Status::unknown || !localPath_.empty()) return false;
    const auto parsed = URL::fromString(url_);
    return parsed && (parsed->isFileURL() || isRemote(parsed));
}

void PlayerItem::opened(const std::string& path, bool owned, const video::MovieInfo& info) {
    if (ownsLocalFile_ && localPath_ != path) (void)FileManager::removeItem(localPath_);
    localPath_ = path;
    ownsLocalFile_ = owned;
    info_ = info;
    // A duration set by hand stands.
    if (!std::isfinite(duration_)) duration_ = info.durationSeconds;
    status_ = Status::readyToPlay;
    error_.reset();
}

void PlayerItem::fail(Error error) {
    status_ = Status::failed;
    error_ = std::move(error);
}

std::shared_ptr<Player> Player::make(const std::string& url) {
    std::shared_ptr<Player> player(new Player());
    player->item_ = std::make_shared<PlayerItem>(url);
    player->loadCurrentItem();
    return player;
}

std::shared_ptr<Player> Player::make() { return std::shared_ptr<Player>(new Player()); }

Player::~Player() { stopWaitingForFetch(); }

void Player::stopWaitingForFetch() {
    if (!loading_ || !item_) return;
    loading_ = false;
    auto& waiting = item_->waiting_;
    std::erase_if(waiting, [this](const std::weak_ptr<Player>& weak) {
        auto player = weak.lock();
        return !player || player.get() == this;
    });
    if (waiting.empty() && item_->reading_) {
        // Nobody waits for the read: its outcome, when it comes, is dropped (a fetched copy removed).
        item_->reading_ = false;
        if (item_->fetch_) item_->fetch_->cancel();
        item_->fetch_.reset();
    }
}

void Player::replaceCurrentItem(std::shared_ptr<PlayerItem> item) {
    pause();
    stopWaitingForFetch();
    item_ = std::move(item);
    position_ = 0;
    loadCurrentItem();
    refreshLayers();
}

void Player::addStatusObserver(std::function<void(PlayerItem::Status)> block) { statusObservers_.push_back(std::move(block)); }

void Player::loadCurrentItem() {
    stopWaitingForFetch();
    error_.reset();
    if (!item_) return;
    if (item_->status() == PlayerItem::Status::failed) error_ = item_->error();
    if (!item_->needsRead()) return;
    loading_ = true;
    item_->waiting_.push_back(weak_from_this());
    // Another player of the item is reading it already: this one hears of its end too.
    if (item_->reading_) return;
    item_->reading_ = true;
    std::weak_ptr<PlayerItem> weakItem = item_;
    const std::uint64_t number = ++item_->readNumber_;
    auto deliver = [weakItem, number](Fetched fetched) {
        DispatchQueue::main().async([weakItem, number, fetched = std::move(fetched)]() mutable {
            auto item = weakItem.lock();
            if (!item || !item->reading_ || item->readNumber_ != number) {
                // Nobody waits for it any more: a fetched copy goes (a file of the device stays).
                if (fetched.path && fetched.owned) (void)FileManager::removeItem(*fetched.path);
                return;
            }
            finishFetch(item, std::move(fetched));
        });
    };
    const auto failed = [](Error error) {
        Fetched fetched;
        fetched.error = std::move(error);
        return fetched;
    };
    const auto parsed = URL::fromString(item_->url());
    if (parsed->isFileURL()) {
        // A movie of the device is read on a background queue as a fetched one is: probing it and
        // decoding its first frame held the main queue for tens of milliseconds.
        DispatchQueue::global().async([deliver, path = parsed->path()] { deliver(read(path, false)); });
        return;
    }
    // A movie comes whole, past a document's length; the limited session ends a server that
    // trickles it for ever.
    URLRequest request(*parsed);
    request.maximumBodyLength = URLBodyLimit::movie;
    item_->fetch_ = URLSession::limited().dataTask(
        std::move(request),
        [deliver, failed](std::optional<Data> data, std::shared_ptr<const URLResponse> response, std::optional<Error> error) {
            if (error) {
                deliver(failed(std::move(*error)));
                return;
            }
            const auto* http = dynamic_cast<const HTTPURLResponse*>(response.get());
            if (http && (http->statusCode() < 200 || http->statusCode() > 299)) {
                // An error page is not a movie.
                deliver(failed(Error{URLError::domain, URLError::badServerResponse,
                                     "The movie could not be fetched (" + std::to_string(http->statusCode()) + ").",
                                     {{"statusCode", std::to_string(http->statusCode())}}}));
                return;
            }
            if (!data || data->empty()) {
                deliver(failed(Error{URLError::domain, URLError::cannotDecodeContentData, "The movie arrived empty.", {}}));
                return;
            }
            // The copy is written and read on the background queue, not the session's: the
            // movie service may take a while, and the session's other answers need not wait.
            DispatchQueue::global().async([deliver, failed, data = std::move(*data)] {
                removeCopiesOfEndedRuns();
                const auto path = fetchedMoviePath();
                auto written = FileManager::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), 0600);
                if (!written) {
                    deliver(failed(written.error()));
                    return;
                }
                deliver(read(path, true));
            });
        });
    item_->fetch_->resume();
}

Player::Fetched Player::read(const std::string& path, bool owned) {
    Fetched fetched;
    auto info = video::probe(path);
    if (!info) {
        // A fetched copy that cannot be played goes at once.
        if (owned) (void)FileManager::removeItem(path);
        fetched.error = info.error();
        return fetched;
    }
    fetched.path = path;
    fetched.owned = owned;
    fetched.info = info.value();
    // The frame its layers show first, read here rather than as they show it.
    if (info.value().frameCount > 0) {
        if (auto frame = video::readFrame(path, 0)) fetched.firstFrame = std::move(frame.value());
    }
    return fetched;
}

void Player::finishFetch(const std::shared_ptr<PlayerItem>& item, Fetched fetched) {
    item->reading_ = false;
    item->fetch_.reset();
    if (fetched.path) {
        item->opened(*fetched.path, fetched.owned, fetched.info);
        item->firstFrame_ = std::move(fetched.firstFrame);
    } else {
        item->fail(std::move(fetched.error).value_or(Error{URLError::domain, URLError::unknown, "The movie could not be read.", {}}));
    }
    // Each player still waiting hears it, in the order they asked (one may release another).
    auto waiting = std::move(item->waiting_);
    item->waiting_.clear();
    for (const auto& weak : waiting) {
        auto player = weak.lock();
        if (player && player->loading_ && player->item_ == item) player->finishLoading(item);
    }
    // Layers made later read it as they show it.
    item->firstFrame_.reset();
}

void Player::finishLoading(const std::shared_ptr<PlayerItem>& item) {
    loading_ = false;
    if (item->status() == PlayerItem::Status::failed) {
        error_ = item->error();
        playing_ = false;
    } else if (playing_) {
        // Asked to play while the movie was on its way: it starts now.
        startedAt_ = Clock::shared().uptime();
        scheduleEnd();
    }
    refreshLayers();
    const auto status = item->status();
    auto observers = statusObservers_;
    for (auto& observer : observers) observer(status);
    if (status == PlayerItem::Status::readyToPlay) {
        // The time and duration the observers show are known now, not at their next tick.
        auto periodic = periodicBlocks_;
        for (auto& block : periodic) block(currentTime());
    }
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
    if (timeRuns()) t += Clock::shared().uptime() - startedAt_;
    if (item_ && std::isfinite(item_->duration())) t = std::min(t, item_->duration());
    return t;
}

void Player::play() {
    if (!item_ || playing_) return;
    // A movie that could not be read or fetched does not play.
    if (item_->status() == PlayerItem::Status::failed) return;
    playing_ = true;
    startedAt_ = Clock::shared().uptime();
    if (!loading_) scheduleEnd();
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
    if (!item_ || loading_ || !std::isfinite(item_->duration())) return;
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
    periodicBlocks_.push_back(block);
    std::weak_ptr<Player> weak = weak_from_this();
    periodic_.push_back(Timer::scheduledTimer(interval, true, [weak, block](Timer&) {
        if (auto self = weak.lock()) block(self->currentTime());
    }));
}

void Player::addEndObserver(std::function<void()> block) { endObservers_.push_back(std::move(block)); }

void Player::removeAllObservers() {
    for (auto& timer : periodic_) timer->invalidate();
    periodic_.clear();
    periodicBlocks_.clear();
    endObservers_.clear();
    statusObservers_.clear();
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
    if (!item || item->localPath().empty() || !item->info_) {
        contents.reset();
        shownURL_.clear();
        shownIndex_ = -1;
        // A frame still on its way is no longer wanted.
        wantedURL_.clear();
        wantedIndex_ = -1;
        ++readNumber_;
        return;
    }
    const auto& path = item->localPath();
    // What the item read of its movie when it was read: its frames and length.
    const auto& info = *item->info_;
    if (info.frameCount <= 0) return;
    const double duration = info.durationSeconds;
    int index = 0;
    if (duration > 0) index = static_cast<int>(player_->currentTime() / duration * info.frameCount);
    index = std::clamp(index, 0, info.frameCount - 1);
    if (path == shownURL_ && index == shownIndex_) {
        wantedURL_.clear();
        wantedIndex_ = -1;
        ++readNumber_;
        return;
    }
    if (index == 0 && item->firstFrame_) {
        ++readNumber_;
        frameRead(readNumber_, path, 0, *item->firstFrame_);
        return;
    }
    if (path == wantedURL_ && index == wantedIndex_) return;
    wantedURL_ = path;
    wantedIndex_ = index;
    const std::uint64_t number = ++readNumber_;
    // Decoding a frame takes milliseconds: it is read on a background queue, and the main queue
    // is handed the picture alone.
    std::weak_ptr<Layer> weak = weak_from_this();
    DispatchQueue::global().async([weak, number, path = std::string(path), index] {
        auto frame = video::readFrame(path, index);
        std::optional<Image> picture;
        if (frame) picture = std::move(frame.value());
        DispatchQueue::main().async([weak, number, path, index, picture = std::move(picture)]() mutable {
            if (auto layer = std::static_pointer_cast<PlayerLayer>(weak.lock())) layer->frameRead(number, path, index, std::move(picture));
        });
    });
}

void PlayerLayer::frameRead(std::uint64_t number, const std::string& path, int index, std::optional<Image> frame) {
    // A frame asked for before the latest request is not shown.
    if (number != readNumber_) return;
    wantedURL_.clear();
    wantedIndex_ = -1;
    if (!frame) return;
    contents = std::move(*frame);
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
