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
#include <nlohmann/json.hpp>
#include <sdk/media/CaptureSession.h>
#include <sdk/media/Player.h>
#include <sdk/ui/ImageView.h>

#include "features/content/camera/ZVCameraButton.h"
#include "features/content/camera/ZVVideoProcessor.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// One frame of the camera (a theme): its id, the overlay laid over the picture and its thumb.
struct ZVTheme {
    std::optional<std::string> id;
    std::optional<std::string> overlayUrl;
    std::optional<std::string> thumbUrl;
    bool operator==(const ZVTheme&) const = default;
};
// The frames of a camera frames search's reply.
std::vector<ZVTheme> zvThemes(const std::optional<nlohmann::json>& reply);

class ZVPhotoPreviewViewController final : public ZVViewController {
public:
    std::shared_ptr<sdk::ImageView> imageView;
    std::optional<sdk::Image> photo;
    std::string idOverlay;
    void viewDidLoad() override;
    void share();
};

class ZVVideoPreviewViewController final : public ZVViewController {
public:
    std::string videoPath;
    std::string idOverlay;
    std::shared_ptr<sdk::Player> player;
    void viewDidLoad() override;
    void share();
};

class ZVCameraViewController final : public ZVViewController, public LoadingState {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    static constexpr double format = 16.0 / 9.0;
    static constexpr double stopAfterSeconds = 15.2;
    static constexpr std::string_view sessionPreset = "AVCaptureSessionPresetiFrame960x540";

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
    std::optional<sdk::AVCaptureDevicePosition> currentCamera;
    std::vector<ZVTheme> themes;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkPermissions();
    bool setupSession();
    void setupPreviewLayer();
    void startSession();
    void showPermissionAlert();
    void capturePhoto();
    void startRecording();
    void stopRecording();
    void switchCamera();
    void loadThemes();
    // Fetches the theme's overlay off the main queue; its id is taken only with its picture.
    void selectTheme(const ZVTheme& theme);
    static sdk::Image blend(const sdk::Image& photo, const sdk::Image& overlay, double ratio);
    static std::string temporaryMovieURL();

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

private:
    void finishedRecording(const std::string& path);
    void showVideoPreview(const std::string& path);
    void setBarsHidden(bool hidden);
    std::shared_ptr<LoadingView> loading_ = SmallLoadingView::make();
    int recordingNumber_ = 0;
};

}  // namespace Zadovov
