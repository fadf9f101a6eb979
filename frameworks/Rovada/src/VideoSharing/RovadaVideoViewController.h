// RovadaVideoViewController.h — the framework's full-screen player: a title bar, the picture and
// its own controls (elapsed time, slider, total time, play/pause, rotate) that hide after five
// seconds and come back on a tap.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Timer.h>
#include <sdk/media/Player.h>
#include <sdk/system/Device.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <Rovada/RovadaInterface.h>

namespace Rovada {

class RovadaVideoViewController final : public sdk::ViewController {
public:
    // The host is the application's delegate of the framework (RovadaServices::appDelegate) unless
    // one is given.
    static std::shared_ptr<RovadaVideoViewController> make(std::weak_ptr<RovadaAppDelegate> host = {});
    // Asks the device for an orientation, as the platform's "orientation" key does: 1 portrait,
    // 3 the interface's landscape right.
    static void requestOrientation(int orientation);

    // Setting an address makes a new player, paused at the start.
    void setSourceUrl(std::optional<std::string> url);
    const std::optional<std::string>& sourceUrl() const { return sourceUrl_; }

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void dismiss(bool animated, std::function<void()> completion = nullptr);
    // Portrait and landscape right.
    sdk::InterfaceOrientationMask supportedInterfaceOrientations() const;

    void playPause();
    void stop();
    void clickFullScreen();
    void goBack();
    void handleGesture();
    void onSliderChanged();
    void hideControls();

    // "mm:ss" of whole minutes and seconds.
    static std::string makeTime(double seconds);

    // The picture, under every control; its layer follows the player set last.
    std::shared_ptr<sdk::View> playerView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> tapView = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::View> controlsView = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::View> progressionView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Button> stopView = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Button> playView = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Button> fullScreenView = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Label> positionView = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Slider> slider = std::make_shared<sdk::Slider>();
    std::shared_ptr<sdk::Label> durationView = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::View> titleBar = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Button> btnGoBack = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Label> txtTitle = std::make_shared<sdk::Label>();
    static constexpr std::string_view stopImageName = "fullScreen";
    static constexpr std::string_view playImageName = "VizIcPlay";
    static constexpr std::string_view pauseImageName = "VizIcPause";
    static constexpr std::string_view rotationImageName = "VizIcRotation";
    static constexpr std::string_view thumbImageName = "qv_thumb_slider";
    static constexpr std::string_view backImageName = "ArrowBack";
    // The play button's image name: "VizIcPlay" or "VizIcPause".
    std::string playImage = "VizIcPlay";
    bool videoFinished = false;
    const std::shared_ptr<sdk::Player>& player() const { return player_; }

private:
    RovadaVideoViewController() = default;
    void showControlsAndCountDown();
    void disposeVideo();
    void updateDurations();
    void updateBtnPlay();
    void setupViewHierarchy(sdk::View& root);
    void setupLayout(sdk::View& root);
    bool isPlaying() const { return player_ && player_->rate() != 0 && !player_->error(); }

    std::optional<std::string> sourceUrl_;
    std::shared_ptr<sdk::Player> player_;
    std::shared_ptr<sdk::PlayerLayer> playerLayer_;
    std::shared_ptr<sdk::Timer> timerControls_;
    std::weak_ptr<RovadaAppDelegate> host_;
};

}  // namespace Rovada
