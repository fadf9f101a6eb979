// ZVVideoPreviewViewController.h — the finished video playing with its sound in an endless
// loop, paused while the application is in the background, with the camera's top bar whose
// back asks before the video is thrown away, and the button that shares the file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/Player.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

#include "features/content/camera/ZVPreviewParts.h"

namespace Zadovov {

class ZVVideoPreviewViewController final : public sdk::ViewController {
public:
    ZVVideoPreviewViewController();
    ~ZVVideoPreviewViewController() override;

    std::shared_ptr<sdk::View> videoView();
    std::shared_ptr<sdk::Button> shareButton();
    double format = 16.0 / 9.0;
    std::shared_ptr<sdk::Player> avPlayer;
    std::shared_ptr<sdk::PlayerLayer> avPlayerLayer;
    std::shared_ptr<sdk::PlayerLooper> playerLooper;
    // The video's file path; set before the view loads.
    std::optional<std::string> videoURL;
    std::optional<std::string> idOverlay;
    std::shared_ptr<ZVCameraTopBarViewController> topBar;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }
    void pressShareButton() { share(); }
    void share();
    void showBackAlert();
    // The application went to the background: the player pauses and the layer is let go.
    void setPlayerLayerToNil();
    // Back in the foreground: a new layer for the player, which plays again when paused.
    void reinitializePlayerLayer();

private:
    std::shared_ptr<sdk::View> videoView_;
    std::shared_ptr<sdk::Button> shareButton_;
    sdk::NotificationCenter::ObserverToken background_, foreground_;
};

}  // namespace Zadovov
