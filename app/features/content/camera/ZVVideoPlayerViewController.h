// ZVVideoPlayerViewController.h — plays the video of an address full screen in a ready-made
// player view and closes itself when the video ends, telling its delegate.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/media/VideoPlayerView.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVVideoPlayerDelegate {
public:
    virtual ~ZVVideoPlayerDelegate() = default;
    virtual void videoPlayerDidFinish() = 0;
};

class ZVVideoPlayerViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Scanner";
    // How long the player view's controls take to fade.
    static constexpr double controlsFadeSeconds = 0.3;

    std::weak_ptr<sdk::VideoPlayerView> player;
    std::optional<std::string> urlVideo;
    std::weak_ptr<ZVVideoPlayerDelegate> delegate;

    void loadView() override;
    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }
    // Called by the player view when the video has played to its end.
    void finishVideo();

private:
    void loadVideo();
    // The player view the screen's view holds (the outlet is weak).
    std::shared_ptr<sdk::VideoPlayerView> playerView_;
};

}  // namespace Zadovov
