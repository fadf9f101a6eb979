// ZVCameraViewController.h — the in-app camera: the front camera's picture in a 9:16 box with
// the chosen frame over it, a photo on a tap of the shutter and a recording of at most about
// fifteen seconds while it is held; the photo and video previews that share the result.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/media/CaptureSession.h>
#include <sdk/media/Player.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>

#include "features/content/camera/ZVCameraButton.h"
#include "features/content/camera/ZVPhotoPreviewViewController.h"
#include "features/content/camera/ZVVideoPreviewViewController.h"
#include "features/content/camera/ZVThemeViewController.h"
#include "features/content/camera/ZVVideoProcessor.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVCameraViewController final : public ZVViewController, public LoadingState {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    static constexpr double format = 16.0 / 9.0;
    static constexpr double stopAfterSeconds = 15.2;
    static constexpr std::string_view sessionPreset = "AVCaptureSessionPresetiFrame960x540";

    // The black ground under everything, as high as the screen.
    std::shared_ptr<sdk::View> backgroundView;
    std::shared_ptr<sdk::View> previewView;
    std::shared_ptr<sdk::ImageView> backgroundImage;
    std::shared_ptr<ZVCameraButton> cameraButton;
    std::shared_ptr<sdk::View> collectionContainerView;
    std::shared_ptr<ZVCameraTopBarViewController> topBar;
    std::optional<sdk::Image> overlayImage;
    std::optional<std::string> idOverlay;
    std::shared_ptr<sdk::AVCaptureSession> captureSession = std::make_shared<sdk::AVCaptureSession>();
    std::shared_ptr<sdk::AVCaptureVideoPreviewLayer> videoPreviewLayer;
    std::shared_ptr<sdk::AVCaptureDeviceInput> activeInput;
    std::optional<std::string> outputURL;
    // The two cameras found and the one in use (the front one when the session is set up).
    std::shared_ptr<sdk::AVCaptureDevice> backCamera, frontCamera, currentCamera;
    std::shared_ptr<ZVThemeViewController> themesScreen;

    ~ZVCameraViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // The band's shade takes the band's width as the screen takes its size.
    void viewDidLayoutSubviews() override;
    // The camera shows without the status bar.
    bool prefersStatusBarHidden() const override { return true; }
    void checkPermissions();
    bool setupSession();
    void setupPreviewLayer();
    void startSession();
    void showPermissionAlert();
    void capturePhoto();
    // The shutter's long press: recording starts as the press begins and stops as it ends.
    void startCaptureWithGestureRecognizer(sdk::GestureRecognizer& recognizer);
    void startRecording();
    void stopRecording();
    // Between a begin and a commit of the session's configuration: the other camera's input in
    // place of the active one; nothing without an active input or without the other camera.
    void switchCamera();
    // Embeds the frames strip, whose choice lays its overlay over the picture.
    void embedThemes();
    // Takes the theme's id at once and fetches its overlay off the main queue; a failed fetch
    // keeps the overlay shown so far.
    void selectTheme(const ZVTheme& theme);
    // Taken by value: the caller moves what it no longer needs in, and the pixels are not copied again.
    static sdk::Image blend(sdk::Image photo, sdk::Image overlay, double ratio);
    static std::string temporaryMovieURL();

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

private:
    void finishedRecording(const std::string& path);
    // Composes the overlay into the recorded movie, then shows the processed one.
    void processVideo(const std::string& path);
    void showVideoPreview(const std::string& path);
    void setBarsHidden(bool hidden);
    std::shared_ptr<LoadingView> loading_ = SmallLoadingView::make();
    std::shared_ptr<sdk::GradientLayer> bandShade_;
    int recordingNumber_ = 0;
    sdk::NotificationCenter::ObserverToken backgroundObserver_;
};

}  // namespace Zadovov
