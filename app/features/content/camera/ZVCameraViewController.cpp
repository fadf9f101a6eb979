// ZVCameraViewController.cpp — the in-app camera and its previews.
#include "features/content/camera/ZVCameraViewController.h"

#include <random>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/BitmapCanvas.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Runs the in-app camera from permission to preview. Once camera and microphone are allowed, the
// capture session gets its inputs and starts; a tap on the shutter takes a photo and a long press
// records a video. Choosing a theme stores its id and overlay image, which is shown over the live
// picture and later drawn into the photo or video before the preview opens. Results come back
// through the main queue, and callbacks hold the screen weakly, so a closed screen drops them. A
// movie gets a random name in the temporary folder, or an empty path when there is no such folder.
std::string ZVCameraViewController::temporaryMovieURL() {
    const auto folder = sdk::FileManager::temporaryDirectory();
    if (folder.empty()) return {};
    static std::mt19937_64 random{std::random_device{}()};
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return folder + "/" + name + ".mov";
}

// Views are stacked in the order they are placed: background, live preview, theme overlay, top
// bar, theme band, shutter. Moving a block changes what covers what, and later blocks tie their
// constraints to views made earlier.
void ZVCameraViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "camera.screen";
    root->setBackgroundColor(sdk::Color::black());
    const auto safe = root->safeAreaLayoutGuide();
    // A view has to join the tree before its constraints to the root are activated, so place comes
    // first each time.
    auto place = [&](const std::shared_ptr<sdk::View>& v) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    };
    backgroundView = sdk::View::make();
    backgroundView->setBackgroundColor(sdk::Color::black());
    place(backgroundView);
    sdk::Constraint::activate({
        backgroundView->topAnchor().constraintEqualTo(root->topAnchor()),
        backgroundView->heightAnchor().constraintEqualTo(root->heightAnchor()),
        backgroundView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        backgroundView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
    });
    checkPermissions();
    previewView = sdk::View::make();
    previewView->accessibilityIdentifier = "camera.preview";
    place(previewView);
    sdk::Constraint::activate({
        previewView->topAnchor().constraintEqualTo(root->topAnchor()),
        previewView->heightAnchor().constraintEqualTo(previewView->widthAnchor(), format, 0),
        previewView->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        previewView->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
    });
    // The overlay takes the preview's height and side edges, so it covers the live picture just as
    // blend later lays it over the whole photo.
    backgroundImage = sdk::View::make<sdk::ImageView>();
    backgroundImage->setFrame(root->bounds());
    backgroundImage->contentMode = sdk::ContentMode::scaleToFill;
    backgroundImage->accessibilityIdentifier = "camera.overlay";
    place(backgroundImage);
    sdk::Constraint::activate({
        backgroundImage->topAnchor().constraintEqualTo(root->topAnchor()),
        backgroundImage->heightAnchor().constraintEqualTo(previewView->heightAnchor()),
        backgroundImage->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        backgroundImage->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
    });
    topBar = std::make_shared<ZVCameraTopBarViewController>();
    // Set before the bar's view is first asked for below, because the bar reads it only while
    // loading.
    topBar->hasCameraButtons = true;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    topBar->pressedBackButton = [weak] { if (auto s = weak.lock()) s->dismiss(true); };
    topBar->pressedChangeCameraButton = [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The switch takes one input out and puts another in; the begin and commit pair applies
        // both as one change. Every early return in switchCamera still comes back here, so the
        // commit always follows.
        s->captureSession->beginConfiguration();
        s->switchCamera();
        s->captureSession->commitConfiguration();
    };
    addChild(topBar);
    place(topBar->view());
    sdk::Constraint::activate({
        topBar->view()->topAnchor().constraintEqualTo(root->topAnchor()),
        topBar->view()->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        topBar->view()->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
        topBar->view()->heightAnchor().constraintEqualToConstant(54),
    });
    // Container order: addChild first, then the view goes in with its constraints, and this call
    // closes the move.
    topBar->didMoveToParent(shared_from_this());
    collectionContainerView = sdk::View::make();
    collectionContainerView->accessibilityIdentifier = "camera.themes";
    place(collectionContainerView);
    sdk::Constraint::activate({
        collectionContainerView->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
        collectionContainerView->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
        collectionContainerView->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
        collectionContainerView->heightAnchor().constraintEqualToConstant(92),
    });
    bandShade_ = sdk::GradientLayer::make();
    // The width at load time is provisional; viewDidLayoutSubviews sets it again whenever the
    // layout changes.
    bandShade_->setFrame({0, 0, root->bounds().width(), 92});
    bandShade_->colors = {sdk::Color::rgba(0, 0, 0, 0), sdk::Color::rgba(0, 0, 0, 0.7)};
    // Both points share x = 1 and differ only in y, so the shade runs straight down, from clear at
    // the band's top to 70 percent black at its bottom.
    bandShade_->startPoint = {1, 0};
    bandShade_->endPoint = {1, 1};
    collectionContainerView->layer()->insertSublayer(bandShade_, 0);
    embedThemes();
    // The shutter's bottom offset counts from the band's bottom edge: 120 less the band's height
    // of 92 leaves the 28-point gap. A new band height needs a new offset as well.
    cameraButton = std::make_shared<ZVCameraButton>();
    cameraButton->accessibilityIdentifier = "camera.shutter";
    place(cameraButton);
    // The shutter floats 28 points over the band.
    sdk::Constraint::activate({
        cameraButton->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        cameraButton->bottomAnchor().constraintEqualTo(collectionContainerView->bottomAnchor(), -120),
        cameraButton->widthAnchor().constraintEqualToConstant(72),
        cameraButton->heightAnchor().constraintEqualToConstant(72),
    });
    if (auto navigation = navigationController()) navigation->navigationBar()->barStyle = sdk::NavigationBar::Style::black;
    cameraButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->capturePhoto(); }, sdk::ControlEvent::touchUpInside);
    // The recognizer is kept by the button, which this screen owns, so a strong capture of the
    // screen would keep both alive.
    auto press = std::make_shared<sdk::LongPressGestureRecognizer>([weak](sdk::GestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->startCaptureWithGestureRecognizer(recognizer);
    });
    // Holding for 0.2 seconds is what tells a video from a tap for a photo.
    press->minimumPressDuration = 0.2;
    cameraButton->addGestureRecognizer(press);
    // The returned token is kept because the destructor needs it to remove the observer.
    backgroundObserver_ = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Application::didEnterBackgroundNotification), nullptr, nullptr,
        [weak](const sdk::Notification&) { if (auto s = weak.lock()) s->stopRecording(); });
}

// The start of the press sets the ring going and then the recording; its end only stops the
// recording. The ring is emptied later, when finishedRecording gets the movie.
void ZVCameraViewController::startCaptureWithGestureRecognizer(sdk::GestureRecognizer& recognizer) {
    if (recognizer.state() == sdk::GestureRecognizer::State::began) {
        cameraButton->setButtonState(RecordButtonState::recording);
        startRecording();
    } else if (recognizer.state() == sdk::GestureRecognizer::State::ended) {
        stopRecording();
    }
}

ZVCameraViewController::~ZVCameraViewController() {
    if (backgroundObserver_) sdk::NotificationCenter::defaultCenter().removeObserver(backgroundObserver_);
}

void ZVCameraViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    // The preview layer is a plain layer and takes no part in constraints, so its frame is copied
    // from the view once that has its place on screen.
    if (videoPreviewLayer) videoPreviewLayer->setFrame(previewView->bounds());
    view()->layoutIfNeeded();
}

void ZVCameraViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // The shade does not follow constraints either; without this it would keep its old width after
    // a rotation or resize.
    if (bandShade_ && collectionContainerView) bandShade_->setFrame({0, 0, collectionContainerView->bounds().width(), 92});
}

// Both permissions are needed, even for photos, because setupSession also adds the microphone. The
// camera is asked for first and the microphone only after a yes; a no to either shows the alert.
void ZVCameraViewController::checkPermissions() {
    using sdk::AVCaptureDevice;
    using sdk::AVMediaType;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    auto ready = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // When the set-up fails, neither the preview layer nor the session is started.
        if (self->setupSession()) {
            self->setupPreviewLayer();
            self->startSession();
        }
    };
    if (AVCaptureDevice::authorizationStatus(AVMediaType::video) == sdk::AVAuthorizationStatus::authorized &&
        AVCaptureDevice::authorizationStatus(AVMediaType::audio) == sdk::AVAuthorizationStatus::authorized)
        return ready();
    AVCaptureDevice::requestAccess(AVMediaType::video, [weak, ready](bool granted) {
        if (!granted) {
            // The answer may arrive on another queue, while alerts and views belong to the main
            // one.
            sdk::DispatchQueue::main().async([weak] { if (auto s = weak.lock()) s->showPermissionAlert(); });
            return;
        }
        AVCaptureDevice::requestAccess(AVMediaType::audio, [weak, ready](bool micGranted) {
            sdk::DispatchQueue::main().async([weak, ready, micGranted] {
                if (!micGranted) {
                    if (auto s = weak.lock()) s->showPermissionAlert();
                    return;
                }
                ready();
            });
        });
    });
}

bool ZVCameraViewController::setupSession() {
    // The preset is set before the inputs are added, so canAddInput is asked of a session that
    // already has it.
    captureSession->sessionPreset = std::string(sessionPreset);
    // The built-in cameras at any position; the last one listed at a position wins.
    const sdk::AVCaptureDeviceDiscoverySession discovery({sdk::AVCaptureDeviceDiscoverySession::DeviceType::builtInWideAngleCamera},
                                                        sdk::AVMediaType::video, sdk::AVCaptureDevicePosition::unspecified);
    for (const auto& camera : discovery.devices()) {
        if (camera->position == sdk::AVCaptureDevicePosition::front) frontCamera = camera;
        else if (camera->position == sdk::AVCaptureDevicePosition::back) backCamera = camera;
    }
    // The camera always starts on the front (selfie) camera; without one there is no camera.
    currentCamera = frontCamera;
    if (!currentCamera) return false;
    auto input = sdk::AVCaptureDeviceInput::make(currentCamera);
    if (!input) return false;
    if (captureSession->canAddInput(input.value())) {
        captureSession->addInput(input.value());
        // activeInput is set only once the session has taken the input. Photo, recording and
        // camera switch all check it before they do anything.
        activeInput = input.value();
    }
    auto microphone = sdk::AVCaptureDevice::defaultDevice(sdk::AVMediaType::audio);
    if (!microphone) return false;
    auto audio = sdk::AVCaptureDeviceInput::make(microphone);
    if (!audio) return false;
    if (captureSession->canAddInput(audio.value())) captureSession->addInput(audio.value());
    return true;
}

void ZVCameraViewController::setupPreviewLayer() {
    videoPreviewLayer = sdk::AVCaptureVideoPreviewLayer::make(captureSession);
    videoPreviewLayer->videoGravity = std::string(sdk::AVCaptureVideoPreviewLayer::resizeAspectFill);
    videoPreviewLayer->setFrame(previewView ? previewView->bounds() : sdk::Rect{});
    if (previewView) previewView->layer()->addSublayer(videoPreviewLayer);
}

void ZVCameraViewController::startSession() {
    // A session that is already running is left alone.
    if (captureSession->isRunning()) return;
    // The block holds the session and not the screen, so starting it does not keep the screen
    // alive.
    auto session = captureSession;
    sdk::DispatchQueue::main().async([session] { session->startRunning(); });
}

// The alert's only choice closes the camera, since nothing here works without both permissions.
void ZVCameraViewController::showPermissionAlert() {
    auto alert = sdk::AlertController::make(localized("profile.image_camera"), localized("camera.permits"));
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    alert->addAction(std::make_shared<sdk::AlertAction>(localized("accept"), sdk::AlertAction::Style::defaultStyle,
                                                        [weak](sdk::AlertAction&) { if (auto s = weak.lock()) s->dismiss(true); }));
    present(alert, true);
}

// Draws the overlay centred over the photo at 1/ratio of its size, stretched to the photo's
// proportions. For a photo of 1000 by 2000, ratio 1 covers it all, while ratio 2 gives 500 by 1000
// at (250, 500). The ratio must not be zero. It uses no member state, so it can run on a
// background queue.
sdk::Image ZVCameraViewController::blend(sdk::Image photo, sdk::Image overlay, double ratio) {
    const auto size = photo.size();
    // A clear bitmap canvas of the photo's size at scale 2: two images laid over each other need
    // no drawing library, and each one's pixels go as soon as it is drawn.
    sdk::BitmapCanvas canvas(size, false, 2.0);
    canvas.draw(photo, {0, 0, size.width, size.height});
    photo = {};
    canvas.draw(overlay, {size.width * 0.5 - size.width / ratio * 0.5, size.height * 0.5 - size.height / ratio * 0.5,
                          size.width / ratio, size.height / ratio});
    overlay = {};
    // The canvas is given up here and cannot be drawn on afterwards.
    return std::move(canvas).image();
}

void ZVCameraViewController::capturePhoto() {
    // Without a camera in the session (its set-up or a switch failed) the shutter takes nothing.
    if (!activeInput || !captureSession->camera()) return;
    // The loading sign goes up before the capture and comes down in one of two places: on a failed
    // capture, or just before the preview opens.
    startLoading();
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    captureSession->capturePhoto([weak](sdk::Result<sdk::Image, sdk::Error> result) {
        // The photo's pixels are moved from queue to queue, never copied on the main queue.
        sdk::DispatchQueue::main().async([weak, result = std::move(result)]() mutable {
            // The screen may have been closed while the photo was taken; the result is then
            // dropped.
            auto self = weak.lock();
            if (!self) return;
            if (!result) {
                self->stopLoading();
                return;
            }
            // A front-camera photo is shown as its preview showed it, mirrored; a back-camera one
            // as it was taken.
            const bool front = self->currentCamera && self->currentCamera == self->frontCamera;
            // Framing the photo draws it whole: that runs on a background queue (the loading
            // stays shown), and the preview opens on the main queue when it is done.
            sdk::DispatchQueue::global().async([weak, front, photo = std::move(result).value(), overlay = self->overlayImage]() mutable {
                // Mirroring comes before the overlay is drawn, otherwise any lettering in the
                // overlay would come out reversed.
                if (front) photo = sdk::mirrored(photo);
                // The overlay was copied when this background step was queued, so choosing another
                // theme meanwhile does not change this photo.
                if (overlay) photo = blend(std::move(photo), std::move(*overlay), 1);
                sdk::DispatchQueue::main().async([weak, photo = std::move(photo)]() mutable {
                    // Framing takes time, so the screen is checked again before it is used.
                    auto self = weak.lock();
                    if (!self) return;
                    self->stopLoading();
                    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
                    preview->photoView()->setImage(std::move(photo));
                    // With no theme chosen the preview gets an empty id.
                    preview->idOverlay = self->idOverlay.value_or("");
                    self->present(preview, false);
                });
            });
        });
    });
}

void ZVCameraViewController::setBarsHidden(bool hidden) {
    // Both views are checked because this can be called before viewDidLoad has made them.
    if (collectionContainerView) collectionContainerView->setHidden(hidden);
    if (topBar) topBar->view()->setHidden(hidden);
}

void ZVCameraViewController::startRecording() {
    // A second start during a recording is ignored, so the running movie keeps its file and its
    // number.
    if (!activeInput || !captureSession->camera() || captureSession->isRecording()) return;
    const auto path = temporaryMovieURL();
    // No temporary folder means no path, and the recording is not started.
    if (path.empty()) return;
    outputURL = path;
    (void)sdk::FileManager::createDirectory(sdk::FileManager::temporaryDirectory());
    captureSession->startRecording(path);
    setBarsHidden(true);
    // The number ties the timer to its own recording. Say recording 1 is stopped early and
    // recording 2 is running when the first timer fires: it carries 1, the counter is at 2, and
    // recording 2 goes on.
    const int number = ++recordingNumber_;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    // This recording, and only it, stops by itself after about fifteen seconds.
    sdk::Timer::scheduledTimer(stopAfterSeconds, false, [weak, number](sdk::Timer&) {
        auto self = weak.lock();
        if (self && self->recordingNumber_ == number && self->captureSession->isRecording()) self->stopRecording();
    });
}

void ZVCameraViewController::stopRecording() {
    // The bars come back before the check, so they return even when there is nothing to stop.
    setBarsHidden(false);
    // The end of the press, the timer and the move to the background can all lead here; whichever
    // comes after the recording has stopped ends at this check.
    if (!captureSession->isRecording()) return;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    captureSession->stopRecording([weak](sdk::Result<std::string, sdk::Error> result) {
        // The rest touches views and members, so it moves to the main queue first.
        sdk::DispatchQueue::main().async([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            // A failed recording opens no preview; only the stored path is cleared.
            if (result) self->finishedRecording(result.value());
            self->outputURL.reset();
        });
    });
}

void ZVCameraViewController::finishedRecording(const std::string& path) {
    cameraButton->stopRecording();
    // Without an overlay the movie is shown as recorded. With one it goes through processVideo
    // first, and the preview opens on the new file.
    if (!overlayImage) return showVideoPreview(path);
    processVideo(path);
}

void ZVCameraViewController::processVideo(const std::string& path) {
    // The overlay is dereferenced below, so there must be one.
    if (!overlayImage) return;
    ZVMediaItem item(path);
    auto element = std::make_shared<ZVMediaElement>(*overlayImage);
    const auto size = item.size();
    // The overlay's frame starts at the origin and has the item's full size, so it covers the
    // whole picture, as it does on a photo.
    element->frame = {0, 0, size.width, size.height};
    item.add(element);
    startLoading();
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    ZVVideoProcessor().process(item, [weak](MediaProcessResult result, std::optional<sdk::Error>) {
        sdk::DispatchQueue::main().async([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            self->stopLoading();
            // The preview opens only when there is a processed file; otherwise the loading sign
            // goes away and the camera stays on screen.
            if (result.processedUrl) self->showVideoPreview(*result.processedUrl);
        });
    });
}

void ZVCameraViewController::showVideoPreview(const std::string& path) {
    auto preview = std::make_shared<ZVVideoPreviewViewController>();
    // The path and id are set before the preview is presented, so they are there when its view
    // loads.
    preview->videoURL = path;
    preview->idOverlay = idOverlay.value_or("");
    present(preview, false);
}

void ZVCameraViewController::switchCamera() {
    std::shared_ptr<sdk::AVCaptureDevice> other;
    // Cameras are compared by pointer, which works because currentCamera is always one of the two
    // found in setupSession.
    if (currentCamera && currentCamera == frontCamera) other = backCamera;
    else if (currentCamera && currentCamera == backCamera) other = frontCamera;
    // A device without a back camera keeps the front one.
    if (!activeInput || !other) return;
    // The old input leaves first, so that canAddInput is asked of a session without it; a session
    // does not normally take two cameras at once.
    captureSession->removeInput(activeInput);
    auto input = sdk::AVCaptureDeviceInput::make(other);
    // An input that cannot be made leaves the session without a camera input.
    if (!input || !captureSession->canAddInput(input.value())) return;
    captureSession->addInput(input.value());
    // Input and camera change together, and only after the session has taken the new one.
    // capturePhoto compares currentCamera with frontCamera to decide on mirroring, so an early
    // change here would flip photos wrongly.
    activeInput = input.value();
    currentCamera = other;
}

void ZVCameraViewController::embedThemes() {
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    // The strip reports a choice through this closure; the weak hold matters because the screen
    // keeps the strip, and the strip keeps the model.
    auto model = std::make_shared<ZVThemeViewModel>([weak](const ZVTheme& theme) {
        if (auto s = weak.lock()) s->selectTheme(theme);
    });
    auto strip = ZVViewController::instantiate<ZVThemeViewController>();
    // If no screen can be instantiated, one is made directly, so the code below always has a
    // strip.
    if (!strip) strip = std::make_shared<ZVThemeViewController>();
    // The model goes in before the strip's view is first asked for, since that request loads the
    // view.
    strip->baseViewModel = model;
    strip->completion = nullptr;
    themesScreen = strip;
    addChild(strip);
    collectionContainerView->addSubview(strip->view());
    fillSuperview(*strip->view());
    strip->didMoveToParent(shared_from_this());
}

void ZVCameraViewController::selectTheme(const ZVTheme& theme) {
    // A theme without an id, or without an overlay address that parses, is ignored entirely: the
    // earlier id and overlay both stay.
    if (!theme.id || !theme.overlay.url || !sdk::URL::fromString(*theme.overlay.url)) return;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    // The theme's id is taken at once; a failed fetch keeps the overlay shown so far.
    idOverlay = *theme.id;
    ZVContentImageLoader::shared().load(*theme.overlay.url, [weak](std::optional<sdk::Image> image) {
        auto self = weak.lock();
        if (!self) return;
        if (image) self->overlayImage = image;
        // After a failed load this sets the earlier overlay again, or clears the view if there has
        // been none.
        self->backgroundImage->setImage(self->overlayImage);
    });
}

}  // namespace Zadovov
