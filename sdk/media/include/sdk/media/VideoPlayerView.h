// VideoPlayerView.h — a ready-made video player view: it plays a list of addresses one after
// the other in its own player layer, under a bar of controls that tells when the list has
// played to its end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/media/Player.h>
#include <sdk/ui/View.h>

namespace sdk {

class VideoPlayerView : public View {
public:
    // How the view plays: whether the controls hide while playing and whether the list repeats.
    struct Configuration {
        bool hidesControlsWhilePlaying = true;
        bool repeats = false;
        bool operator==(const Configuration&) const = default;
    };
    // The controls over the picture; their alpha is the caller's.
    class Controls : public View {
    public:
        // Called once each time the list has played to its end.
        std::function<void()> finishedPlaying;
    };

    // A view with its player, layer and controls in place.
    static std::shared_ptr<VideoPlayerView> make();
    VideoPlayerView();
    Configuration configuration;
    // Seconds the controls take to fade.
    double controlsFadeDuration = 0.25;
    std::shared_ptr<Controls> controls() const { return controls_; }
    std::shared_ptr<Player> player() const { return player_; }
    std::shared_ptr<PlayerLayer> playerLayer() const { return layer_; }

    // Replaces the list and readies its first address.
    void setURLs(std::vector<std::string> urls);
    const std::vector<std::string>& urls() const { return urls_; }
    std::size_t currentIndex() const { return index_; }
    void play();
    void stop();
    bool isPlaying() const { return player_->rate() > 0; }

    void layoutSubviews() override;

private:
    void build();
    void load(std::size_t index);
    void itemEnded();
    std::shared_ptr<Player> player_;
    std::shared_ptr<PlayerLayer> layer_;
    std::shared_ptr<Controls> controls_;
    std::vector<std::string> urls_;
    std::size_t index_ = 0;
    bool observing_ = false;
};

}  // namespace sdk
