// StoriesPreview.h — what the stories camera's screens report (its analytics events and the
// filter user-action events), the stories bar, and the photo and video previews: the composed
// photo or the movie, share, and leaving with a question.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/media/Player.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include "Share/DesignSystem.h"

namespace Rovada {

class StoriesCaptureAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { shareImage, shareVideo, goBack, exit, stay, allowCameraAccess, denyCameraAccess };
    explicit StoriesCaptureAnalytics(Kind kind, std::optional<std::string> id = std::nullopt) : kind_(kind), id_(std::move(id)) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Kind kind_;
    std::optional<std::string> id_;
};

enum class FilterPreviewTransactionalEvent { openFilter, createFilter, shareFilter };
// "MD_OPEN_FILTER", "MD_CREATE_FROM_FILTER", "MD_SHARE_FROM_FILTER".
std::string_view rawValue(FilterPreviewTransactionalEvent event);

struct StoriesDependencies {
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    RovadaCore::Brand brand = RovadaCore::Brand::zodod;
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr;
};

class StoriesNavigationDelegate {
public:
    virtual ~StoriesNavigationDelegate() = default;
    virtual void didButtonBack() = 0;
    virtual void didButtonChangeCamera() {}
};

// The stories bar: a strip of black at 48 % opacity, 56 high, with the return button and, when
// asked for, the camera switch, both the design system's white icon buttons; their taps go to
// the (weak) delegate.
class StoriesNavigationView final : public sdk::View {
public:
    static constexpr double height = 56;
    static constexpr std::string_view buttonLabel = "Sair da edição";

    static std::shared_ptr<StoriesNavigationView> make(bool showChangeCameraButton);
    void layoutSubviews() override;

    std::weak_ptr<StoriesNavigationDelegate> delegate;
    std::shared_ptr<ds::VizIconButton> returnButton;
    // Nothing when the bar has no camera switch.
    std::shared_ptr<ds::VizIconButton> changeCameraButton;
};

// What the photo and the video preview share: the stories bar on top, the share button at the
// bottom, their events, and leaving with a question.
class StoriesPreviewViewController : public sdk::ViewController, public StoriesNavigationDelegate {
public:
    // The return button asks before the photo or video is thrown away.
    void didButtonBack() override;
    virtual void pressShareButton() = 0;

    std::shared_ptr<StoriesNavigationView> navigationView = StoriesNavigationView::make(false);
    std::shared_ptr<sdk::Button> backButton = navigationView->returnButton;
    std::shared_ptr<ds::VizButton> shareButton = ds::makeButton(ds::VizButton::contained, "");
    std::optional<std::string> moldureIdentifier;
    // The white band behind the status bar (the last one painted).
    std::shared_ptr<sdk::View> statusBarBackground;

protected:
    StoriesPreviewViewController() = default;
    // The screen: `content` (when any) under the bar, and the share button; no background of its own.
    void loadPreview(std::shared_ptr<sdk::View> content);
    void trackScreenView();
    void track(const RovadaCore::AnalyticEventConvertible& event);
    void send(FilterPreviewTransactionalEvent event);
    // The leave question's body in the market's language.
    virtual std::string leaveBody() const = 0;
    StoriesDependencies d_;
};

class PhotoPreviewViewController final : public StoriesPreviewViewController {
public:
    static std::shared_ptr<PhotoPreviewViewController> make(std::optional<sdk::Image> photo,
                                                           std::optional<std::string> moldureIdentifier,
                                                           StoriesDependencies dependencies);

    void loadView() override;
    void viewDidAppear(bool animated) override;
    void pressShareButton() override;
    // The photo shows without the status bar.
    bool prefersStatusBarHidden() const override { return true; }

    std::shared_ptr<sdk::ImageView> photoView = std::make_shared<sdk::ImageView>();

private:
    PhotoPreviewViewController() = default;
    std::string leaveBody() const override;
};

// The video preview: the recorded (or framed) movie played in a loop on the sdk clock, share,
// and leaving with a question.
class VideoPreviewViewController final : public StoriesPreviewViewController {
public:
    static std::shared_ptr<VideoPreviewViewController> make(std::optional<sdk::URL> videoURL,
                                                           std::optional<std::string> moldureIdentifier,
                                                           StoriesDependencies dependencies);
    ~VideoPreviewViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void pressShareButton() override;
    // The movie shows without the status bar; when it shows, its text is light.
    bool prefersStatusBarHidden() const override { return true; }
    sdk::StatusBarStyle preferredStatusBarStyle() const override { return sdk::StatusBarStyle::lightContent; }

    const std::shared_ptr<sdk::Player>& player() const { return player_; }
    // The layer showing the movie; none while the application is in the background.
    const std::shared_ptr<sdk::PlayerLayer>& playerLayer() const { return playerLayer_; }
    // The movie playing, over the whole screen.
    std::shared_ptr<sdk::View> movieView = std::make_shared<sdk::View>();

private:
    VideoPreviewViewController() = default;
    std::string leaveBody() const override;
    void loop();
    // Background: paused, the layer taken away; foreground: a new layer, and playing again.
    void setPlayerLayerToNil();
    void reinitializePlayerLayer();
    std::optional<sdk::URL> videoURL_;
    std::shared_ptr<sdk::Player> player_;
    std::shared_ptr<sdk::PlayerLayer> playerLayer_;
};

}  // namespace Rovada
