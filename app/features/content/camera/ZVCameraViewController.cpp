// ZVCameraViewController.cpp — the in-app camera and its previews.
#include "features/content/camera/ZVCameraViewController.h"

#include <random>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Screen.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace zv_camera {
namespace {

const nlohmann::json* member(const nlohmann::json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> urlOf(const nlohmann::json* image) {
    if (!image) return std::nullopt;
    const auto* url = member(*image, "url");
    return url && url->is_string() ? std::optional<std::string>(url->get<std::string>()) : std::nullopt;
}

std::shared_ptr<sdk::Button> roundButton(const std::string& title, const std::string& identifier) {
    auto b = sdk::Button::make();
    b->setTitle(title);
    b->setTitleColor(sdk::Color::whiteColor());
    b->setBackgroundColor(sdk::Color::hex("#f4ac34"));
    b->layer()->cornerRadius = 8;
    b->accessibilityIdentifier = identifier;
    return b;
}

void presentShare(ZVViewController& from, std::vector<sdk::ActivityItem> items, const std::string& action, const std::string& idOverlay) {
    auto sheet = std::make_shared<sdk::ActivityViewController>(std::move(items));
    sheet->view()->accessibilityIdentifier = "camera.sheet";
    from.present(sheet, true);
    if (auto& send = ZVContentEnvironment::shared().sendEvent) send("Shareable", action, idOverlay);
}

}  // namespace
}  // namespace zv_camera

std::vector<ZVTheme> zvThemes(const std::optional<nlohmann::json>& reply) {
    std::vector<ZVTheme> themes;
    if (!reply) return themes;
    const auto* results = zv_camera::member(*reply, "results");
    if (!results || !results->is_array()) return themes;
    for (const auto& result : *results) {
        ZVTheme theme;
        if (const auto* id = zv_camera::member(result, "id"); id && id->is_string()) theme.id = id->get<std::string>();
        const auto* data = zv_camera::member(result, "data");
        theme.thumbUrl = zv_camera::urlOf(data ? zv_camera::member(*data, "thumb") : nullptr);
        theme.overlayUrl = zv_camera::urlOf(data ? zv_camera::member(*data, "overlay") : nullptr);
        themes.push_back(theme);
    }
    return themes;
}

void ZVPhotoPreviewViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "camera.photoPreview";
    view()->setBackgroundColor(sdk::Color::black());
    const auto bounds = view()->bounds();
    imageView = sdk::View::make<sdk::ImageView>(photo);
    imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    imageView->setFrame({0, 54, bounds.width(), bounds.width() * ZVCameraViewController::format});
    view()->addSubview(imageView);
    std::weak_ptr<ZVPhotoPreviewViewController> weak = std::static_pointer_cast<ZVPhotoPreviewViewController>(shared_from_this());
    auto close = zv_camera::roundButton(localized("camera.again"), "camera.preview.close");
    close->setBackgroundColor(sdk::Color::hex("#474747"));
    close->setFrame({20, bounds.height() - 80, bounds.width() / 2 - 30, 44});
    close->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->dismiss(false); }, sdk::ControlEvent::touchUpInside);
    auto share = zv_camera::roundButton(localized("shareables.shareButton"), "camera.preview.share");
    share->setFrame({bounds.width() / 2 + 10, bounds.height() - 80, bounds.width() / 2 - 30, 44});
    share->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->share(); }, sdk::ControlEvent::touchUpInside);
    view()->addSubview(close);
    view()->addSubview(share);
}

void ZVPhotoPreviewViewController::share() {
    if (!photo) return;
    zv_camera::presentShare(*this, {sdk::ActivityItem::makeImage(*photo)}, "share-photo", idOverlay);
}

void ZVVideoPreviewViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "camera.videoPreview";
    view()->setBackgroundColor(sdk::Color::black());
    const auto bounds = view()->bounds();
    player = sdk::Player::make("file://" + videoPath);
    player->play();
    auto frame = sdk::View::make<sdk::ImageView>();
    if (auto first = sdk::video::readFrame(videoPath, 0)) frame->setImage(first.value());
    frame->contentMode = sdk::ContentMode::scaleAspectFit;
    frame->accessibilityIdentifier = "camera.videoPreview.picture";
    frame->setFrame({0, 54, bounds.width(), bounds.width() * ZVCameraViewController::format});
    view()->addSubview(frame);
    std::weak_ptr<ZVVideoPreviewViewController> weak = std::static_pointer_cast<ZVVideoPreviewViewController>(shared_from_this());
    auto close = zv_camera::roundButton(localized("camera.again"), "camera.preview.close");
    close->setBackgroundColor(sdk::Color::hex("#474747"));
    close->setFrame({20, bounds.height() - 80, bounds.width() / 2 - 30, 44});
    close->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) {
            if (s->player) s->player->pause();
            s->dismiss(false);
        }
    }, sdk::ControlEvent::touchUpInside);
    auto share = zv_camera::roundButton(localized("shareables.shareButton"), "camera.preview.share");
    share->setFrame({bounds.width() / 2 + 10, bounds.height() - 80, bounds.width() / 2 - 30, 44});
    share->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->share(); }, sdk::ControlEvent::touchUpInside);
    view()->addSubview(close);
    view()->addSubview(share);
}

void ZVVideoPreviewViewController::share() {
    zv_camera::presentShare(*this, {sdk::ActivityItem::makeFile(videoPath)}, "share-video", idOverlay);
}

std::string ZVCameraViewController::temporaryMovieURL() {
    const auto folder = sdk::FileManager::temporaryDirectory();
    if (folder.empty()) return {};
    static std::mt19937_64 random{std::random_device{}()};
    char name[40];
    std::snprintf(name, sizeof name, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return folder + "/" + name + ".mov";
}

void ZVCameraViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "camera.screen";
    root->setBackgroundColor(sdk::Color::black());
    const auto bounds = root->bounds();
    const double width = bounds.width() > 0 ? bounds.width() : 390;
    checkPermissions();
    previewView = sdk::View::make();
    previewView->setFrame({0, 0, width, width * format});
    previewView->accessibilityIdentifier = "camera.preview";
    root->addSubview(previewView);
    backgroundImage = sdk::View::make<sdk::ImageView>();
    backgroundImage->setFrame(previewView->frame());
    backgroundImage->contentMode = sdk::ContentMode::scaleToFill;
    backgroundImage->accessibilityIdentifier = "camera.overlay";
    root->addSubview(backgroundImage);
    topBar = std::make_shared<ZVCameraTopBarViewController>();
    topBar->hasCameraButtons = true;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    topBar->pressedBackButton = [weak] { if (auto s = weak.lock()) s->dismiss(true); };
    topBar->pressedChangeCameraButton = [weak] { if (auto s = weak.lock()) s->switchCamera(); };
    addChild(topBar);
    root->addSubview(topBar->view());
    topBar->view()->setFrame({0, root->safeAreaInsets().top, width, 54});
    topBar->didMoveToParent(shared_from_this());
    collectionContainerView = sdk::View::make();
    collectionContainerView->setBackgroundColor(sdk::Color::rgba(0, 0, 0, 0.5));
    collectionContainerView->accessibilityIdentifier = "camera.themes";
    const double bottom = (bounds.height() > 0 ? bounds.height() : 844) - root->safeAreaInsets().bottom;
    collectionContainerView->setFrame({0, bottom - 92, width, 92});
    root->addSubview(collectionContainerView);
    cameraButton = std::make_shared<ZVCameraButton>();
    cameraButton->accessibilityIdentifier = "camera.shutter";
    cameraButton->setFrame({width / 2 - 36, bottom - 120 - 72, 72, 72});
    root->addSubview(cameraButton);
    cameraButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->capturePhoto(); }, sdk::ControlEvent::touchUpInside);
    auto press = std::make_shared<sdk::LongPressGestureRecognizer>([weak](sdk::GestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (!self) return;
        if (recognizer.state() == sdk::GestureRecognizer::State::began) {
            self->cameraButton->setButtonState(RecordButtonState::recording);
            self->startRecording();
        } else if (recognizer.state() == sdk::GestureRecognizer::State::ended) {
            self->stopRecording();
        }
    });
    press->minimumPressDuration = 0.2;
    cameraButton->addGestureRecognizer(press);
    loadThemes();
}

void ZVCameraViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (videoPreviewLayer) videoPreviewLayer->setFrame(previewView->bounds());
}

void ZVCameraViewController::checkPermissions() {
    using sdk::AVCaptureDevice;
    using sdk::AVMediaType;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    auto ready = [weak] {
        auto self = weak.lock();
        if (!self) return;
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
    captureSession->sessionPreset = std::string(sessionPreset);
    auto camera = sdk::AVCaptureDevice::defaultDevice(sdk::AVMediaType::video);
    auto microphone = sdk::AVCaptureDevice::defaultDevice(sdk::AVMediaType::audio);
    if (!camera || !microphone) return false;
    // The camera always starts on the front (selfie) camera.
    currentCamera = sdk::AVCaptureDevicePosition::front;
    captureSession->activeCamera = currentCamera;
    auto input = sdk::AVCaptureDeviceInput::make(camera);
    if (!input) return false;
    if (captureSession->canAddInput(input.value())) {
        captureSession->addInput(input.value());
        activeInput = input.value();
    }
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
    if (captureSession->isRunning()) return;
    auto session = captureSession;
    sdk::DispatchQueue::main().async([session] { session->startRunning(); });
}

void ZVCameraViewController::showPermissionAlert() {
    auto alert = sdk::AlertController::make(localized("profile.image_camera"), localized("camera.permits"));
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    alert->addAction(std::make_shared<sdk::AlertAction>(localized("accept"), sdk::AlertAction::Style::defaultStyle,
                                                        [weak](sdk::AlertAction&) { if (auto s = weak.lock()) s->dismiss(true); }));
    present(alert, true);
}

sdk::Image ZVCameraViewController::blend(const sdk::Image& photo, const sdk::Image& overlay, double ratio) {
    const auto size = photo.size();
    auto canvas = std::make_shared<sdk::View>(sdk::Rect{0, 0, size.width, size.height});
    auto base = std::make_shared<sdk::ImageView>(photo);
    base->setFrame(canvas->bounds());
    canvas->addSubview(base);
    auto top = std::make_shared<sdk::ImageView>(overlay);
    top->contentMode = sdk::ContentMode::scaleToFill;
    top->setFrame({size.width * 0.5 - size.width / ratio * 0.5, size.height * 0.5 - size.height / ratio * 0.5, size.width / ratio,
                   size.height / ratio});
    canvas->addSubview(top);
    sdk::ScreenRenderOptions options;
    options.scale = 2.0;
    auto image = sdk::ScreenRenderer::render(*canvas, options);
    image.scale = 2.0;
    return image;
}

void ZVCameraViewController::capturePhoto() {
    if (!activeInput) return;
    startLoading();
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    captureSession->capturePhoto([weak](sdk::Result<sdk::Image, sdk::Error> result) {
        // The photo's pixels are moved from queue to queue, never copied on the main queue.
        sdk::DispatchQueue::main().async([weak, result = std::move(result)]() mutable {
            auto self = weak.lock();
            if (!self) return;
            if (!result) {
                self->stopLoading();
                return;
            }
            // Framing the photo draws it whole: that runs on a background queue (the loading
            // stays shown), and the preview opens on the main queue when it is done.
            sdk::DispatchQueue::global().async([weak, photo = std::move(result).value(), overlay = self->overlayImage]() mutable {
                if (overlay) photo = blend(photo, *overlay, 1);
                sdk::DispatchQueue::main().async([weak, photo = std::move(photo)]() mutable {
                    auto self = weak.lock();
                    if (!self) return;
                    self->stopLoading();
                    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
                    preview->photo = std::move(photo);
                    preview->idOverlay = self->idOverlay.value_or("");
                    self->present(preview, false);
                });
            });
        });
    });
}

void ZVCameraViewController::setBarsHidden(bool hidden) {
    if (collectionContainerView) collectionContainerView->setHidden(hidden);
    if (topBar) topBar->view()->setHidden(hidden);
}

void ZVCameraViewController::startRecording() {
    if (!activeInput || captureSession->isRecording()) return;
    const auto path = temporaryMovieURL();
    if (path.empty()) return;
    outputURL = path;
    (void)sdk::FileManager::createDirectory(sdk::FileManager::temporaryDirectory());
    captureSession->startRecording(path);
    setBarsHidden(true);
    const int number = ++recordingNumber_;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    // This recording, and only it, stops by itself after about fifteen seconds.
    sdk::Timer::scheduledTimer(stopAfterSeconds, false, [weak, number](sdk::Timer&) {
        auto self = weak.lock();
        if (self && self->recordingNumber_ == number && self->captureSession->isRecording()) self->stopRecording();
    });
}

void ZVCameraViewController::stopRecording() {
    setBarsHidden(false);
    if (!captureSession->isRecording()) return;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    captureSession->stopRecording([weak](sdk::Result<std::string, sdk::Error> result) {
        sdk::DispatchQueue::main().async([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            if (result) self->finishedRecording(result.value());
            self->outputURL.reset();
        });
    });
}

void ZVCameraViewController::finishedRecording(const std::string& path) {
    cameraButton->stopRecording();
    if (!overlayImage) return showVideoPreview(path);
    ZVMediaItem item(path);
    auto element = std::make_shared<ZVMediaElement>(*overlayImage);
    const auto size = item.size();
    element->frame = {0, 0, size.width, size.height};
    item.add(element);
    startLoading();
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    ZVVideoProcessor().process(item, [weak](MediaProcessResult result, std::optional<sdk::Error>) {
        sdk::DispatchQueue::main().async([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            self->stopLoading();
            if (result.processedUrl) self->showVideoPreview(*result.processedUrl);
        });
    });
}

void ZVCameraViewController::showVideoPreview(const std::string& path) {
    auto preview = std::make_shared<ZVVideoPreviewViewController>();
    preview->videoPath = path;
    preview->idOverlay = idOverlay.value_or("");
    present(preview, false);
}

void ZVCameraViewController::switchCamera() {
    if (!activeInput || !currentCamera) return;
    currentCamera = *currentCamera == sdk::AVCaptureDevicePosition::front ? sdk::AVCaptureDevicePosition::back
                                                                            : sdk::AVCaptureDevicePosition::front;
    captureSession->activeCamera = currentCamera;
}

void ZVCameraViewController::loadThemes() {
    auto& environment = ZVContentEnvironment::shared();
    auto service = environment.contentService ? environment.contentService() : nullptr;
    if (!service) return;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    service->fetchMasterRef([weak, service](std::optional<ZVPrismicMaster> master, std::optional<ZVNetworkError>) {
        const auto ref = master ? zvFirstRef(*master) : std::nullopt;
        if (!ref || !weak.lock()) return;
        ZVPrismicRequestFilter filter;
        filter.masterRef = ref;
        service->search(ZVEndpoint::cameraFiltersSearch, filter, [weak](std::optional<nlohmann::json> reply, std::optional<ZVNetworkError>) {
            auto self = weak.lock();
            if (!self) return;
            self->themes = zvThemes(reply);
            const double side = 68;
            for (std::size_t i = 0; i < self->themes.size(); ++i) {
                auto tile = sdk::View::make<sdk::Control>();
                tile->accessibilityIdentifier = "camera.theme." + std::to_string(i);
                tile->setFrame({12 + i * (side + 10), 12, side, side});
                tile->layer()->cornerRadius = 10;
                tile->setClipsToBounds(true);
                auto thumb = sdk::View::make<sdk::ImageView>();
                thumb->setFrame({0, 0, side, side});
                tile->addSubview(thumb);
                if (const auto& url = self->themes[i].thumbUrl; url && sdk::URL::fromString(*url))
                    ZVContentImageLoader::shared().setImage(thumb, *url);
                const auto theme = self->themes[i];
                tile->addAction([weak, theme](sdk::Control&) { if (auto s = weak.lock()) s->selectTheme(theme); },
                                sdk::ControlEvent::touchUpInside);
                self->collectionContainerView->addSubview(tile);
            }
            if (!self->themes.empty()) self->selectTheme(self->themes.front());
        });
    });
}

void ZVCameraViewController::selectTheme(const ZVTheme& theme) {
    if (!theme.id || !theme.overlayUrl || !sdk::URL::fromString(*theme.overlayUrl)) return;
    std::weak_ptr<ZVCameraViewController> weak = std::static_pointer_cast<ZVCameraViewController>(shared_from_this());
    const auto id = *theme.id;
    ZVContentImageLoader::shared().load(*theme.overlayUrl, [weak, id](std::optional<sdk::Image> image) {
        auto self = weak.lock();
        if (!self) return;
        if (image) {
            self->overlayImage = image;
            self->idOverlay = id;
        }
        self->backgroundImage->setImage(self->overlayImage);
    });
}

}  // namespace Zadovov
