// StoriesCaptureScene.h — the stories camera: permissions, the front camera first, a frame from
// the strip over the picture, a tap for a photo and a hold for a video of at most 15.2 seconds,
// each opened on its preview with the frame drawn in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/foundation/Timer.h>
#include <sdk/media/CaptureSession.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include "Stories/CameraButton.h"
#include "Stories/StoriesCaptureModel.h"
#include "Share/DesignSystem.h"
#include "Stories/StoriesPreview.h"

namespace Rovada {

class StoriesCaptureViewController final : public sdk::ViewController,
                                           public StoriesCaptureViewModelDelegate,
                                           public StoriesNavigationDelegate {
public:
    // The frames and the strip's thumbnails are loaded into their image views with the framework's
    // loader (loadFrom), through the shared image cache.
    static std::shared_ptr<StoriesCaptureViewController> make(std::shared_ptr<MoldureRepository> repository,
                                                             StoriesDependencies dependencies,
                                                             std::shared_ptr<sdk::AVCaptureSession> session);
    static constexpr double maximumRecordingSeconds = 15.2;
    // How long a chosen frame takes to fade in over the one before it.
    static constexpr double frameTransitionSeconds = 0.5;
    // The white band behind the status bar.
    std::shared_ptr<sdk::View> statusBarBackground;
    ~StoriesCaptureViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Light status bar text over the camera's picture.
    sdk::StatusBarStyle preferredStatusBarStyle() const override { return sdk::StatusBarStyle::lightContent; }
    void didGetMoldures(const std::vector<MoldureCellViewModel>& moldures) override;

    void capturePhoto();
    void startCapture();   // the hold began
    void stopRecording();  // the hold ended, the time ran out or the application left
    void didButtonBack() override;
    void didButtonChangeCamera() override;

    // The photo with the frame stretched over it.
    static sdk::Image processImage(const sdk::Image& photo, const sdk::Image& overlay);
    static sdk::Image mirrored(const sdk::Image& image);

    static constexpr double stripHeight = 100;
    static constexpr double gradientHeight = 80;
    static constexpr double recordButtonSide = 80;

    std::shared_ptr<CameraButton> cameraButton = CameraButton::make();
    std::shared_ptr<sdk::ImageView> selectedfilterImageView = std::make_shared<sdk::ImageView>();
    // The frames strip: one row of thumbnails scrolling sideways.
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<StoriesNavigationView> navigationView = StoriesNavigationView::make(true);
    // The black backdrop over the whole screen that holds the live picture.
    std::shared_ptr<sdk::View> backgroundView = std::make_shared<sdk::View>();
    // The live picture of the camera, under the frame.
    std::shared_ptr<sdk::View> previewView = std::make_shared<sdk::View>();
    // The dark fade behind the strip and the record button.
    std::shared_ptr<sdk::View> gradientView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::ActivityIndicatorView> loadingView = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<StoriesCaptureDataSource> dataSource;
    std::optional<std::string> moldureIdentifier;
    std::optional<std::string> outputURL;

private:
    StoriesCaptureViewController() = default;
    std::shared_ptr<StoriesCaptureViewController> self();
    // The indicator over the whole screen while a photo or a framed video is made.
    void startLoading();
    void stopLoading();
    void verifyAccess();
    void setupSession();
    void didSelectAnImage(const std::string& imageURL, const std::string& identifier);
    void finishedRecording(sdk::Result<std::string, sdk::Error> file);
    // The recording failure's dialog: the disk-full one or the generic one, closed by its button.
    void showMessageFor(const sdk::Error& error);
    void openVideo(const sdk::URL& url);

    std::shared_ptr<StoriesCaptureViewModel> viewModel_;
    StoriesDependencies d_;
    std::shared_ptr<sdk::AVCaptureSession> session_;
    std::shared_ptr<sdk::Timer> stopTimer_;
    std::shared_ptr<sdk::AVCaptureVideoPreviewLayer> previewLayer_;
    std::shared_ptr<sdk::GradientLayer> gradientLayer_;
};

}  // namespace Rovada
