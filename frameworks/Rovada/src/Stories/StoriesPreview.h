// StoriesPreview.h — what the stories camera's screens report (its analytics events and the
// filter user-action events) and the photo preview: the composed photo, share, and leaving with
// a question.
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

class PhotoPreviewViewController final : public sdk::ViewController {
public:
    static std::shared_ptr<PhotoPreviewViewController> make(std::optional<sdk::Image> photo,
                                                           std::optional<std::string> moldureIdentifier,
                                                           StoriesDependencies dependencies);

    void loadView() override;
    void viewDidAppear(bool animated) override;
    void pressShareButton();
    void didButtonBack();

    std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::ImageView> photoView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::Button> shareButton = std::make_shared<sdk::Button>();
    std::optional<std::string> moldureIdentifier;

private:
    PhotoPreviewViewController() = default;
    void track(const RovadaCore::AnalyticEventConvertible& event);
    void send(FilterPreviewTransactionalEvent event);
    StoriesDependencies d_;
};

// The video preview: the recorded (or framed) movie played in a loop on the sdk clock, share,
// and leaving with a question.
class VideoPreviewViewController final : public sdk::ViewController {
public:
    static std::shared_ptr<VideoPreviewViewController> make(std::optional<sdk::URL> videoURL,
                                                           std::optional<std::string> moldureIdentifier,
                                                           StoriesDependencies dependencies);
    ~VideoPreviewViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void pressShareButton();
    void didButtonBack();

    std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Button> shareButton = std::make_shared<sdk::Button>();
    std::optional<std::string> moldureIdentifier;
    const std::shared_ptr<sdk::Player>& player() const { return player_; }

private:
    VideoPreviewViewController() = default;
    void track(const RovadaCore::AnalyticEventConvertible& event);
    void send(FilterPreviewTransactionalEvent event);
    void loop();
    StoriesDependencies d_;
    std::optional<sdk::URL> videoURL_;
    std::shared_ptr<sdk::Player> player_;
    bool wasPlaying_ = false;
};

}  // namespace Rovada
