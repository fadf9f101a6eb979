// StoriesCaptureScene.cpp — the stories camera.
#include "Stories/StoriesCaptureScene.h"

#include <iostream>
#include <random>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/BitmapCanvas.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>

#include <Rovada/ViewExtensions.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>

namespace Rovada {

namespace {
// Runs the stories camera screen: a live picture, a strip of frames, and a button that takes a
// photo on a tap or a movie on a hold. Loading the view wires the controls; after that the frames
// are requested, and camera and microphone access is settled before the session starts. A photo is
// mirrored if needed, blended with the chosen frame and previewed; a movie goes through the video
// processor first when a frame is shown. Callbacks hold the screen weakly and touch its views on
// the main queue. Both paths share the chosen frame's picture and identifier.
std::string newName() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    const char* hex = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        // The hyphens split the 32 digits 8-4-4-4-12, which makes 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += hex[generator() % 16];
    }
    return text;
}
}  // namespace

std::shared_ptr<StoriesCaptureViewController> StoriesCaptureViewController::make(std::shared_ptr<MoldureRepository> repository,
                                                                                StoriesDependencies dependencies,
                                                                                std::shared_ptr<sdk::AVCaptureSession> session) {
    std::shared_ptr<StoriesCaptureViewController> screen(new StoriesCaptureViewController());
    // The tracker is copied out here because the next line moves the dependencies away.
    screen->viewModel_ = std::make_shared<StoriesCaptureViewModel>(std::move(repository), dependencies.analyticsTracker);
    screen->d_ = std::move(dependencies);
    screen->session_ = session ? std::move(session) : std::make_shared<sdk::AVCaptureSession>();
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    return screen;
}

StoriesCaptureViewController::~StoriesCaptureViewController() {
    // The observer is registered under this pointer, so it must be removed before another object
    // can be given the same address.
    sdk::NotificationCenter::defaultCenter().removeObserver(this);
    if (stopTimer_) stopTimer_->invalidate();
}

// shared_from_this works once a shared_ptr owns the screen, so this can't be called from the
// constructor; make sets up that ownership first.
std::shared_ptr<StoriesCaptureViewController> StoriesCaptureViewController::self() {
    return std::static_pointer_cast<StoriesCaptureViewController>(shared_from_this());
}

void StoriesCaptureViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(sdk::Color::black());
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView->setBackgroundColor(sdk::Color::clear());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->allowsSelection = true;
    collectionView->isScrollEnabled = true;
    collectionView->accessibilityIdentifier = "Filters Carousel";
    dataSource = StoriesCaptureDataSource::make(collectionView);
    backgroundView->setBackgroundColor(sdk::Color::black());
    previewView->accessibilityIdentifier = "storiesCameraPreview";
    selectedfilterImageView->accessibilityIdentifier = "storiesFrame";
    selectedfilterImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    selectedfilterImageView->setClipsToBounds(true);
    selectedfilterImageView->isUserInteractionEnabled = false;
    cameraButton->accessibilityIdentifier = "storiesRecordButton";
    gradientView->isUserInteractionEnabled = false;

    // Later views stand over earlier ones.
    root->addSubview(backgroundView);
    backgroundView->addSubview(previewView);
    root->addSubview(selectedfilterImageView);
    root->addSubview(navigationView);
    root->addSubview(gradientView);
    root->addSubview(collectionView);
    root->addSubview(cameraButton);
    setView(root);

    // The strip along the safe bottom, the fade along the screen's bottom, the bar along the safe
    // top, the frame from the bar's top at the width's 9:16 with the live picture under it, and
    // the record button centred 15 points above the strip.
    auto safe = root->safeAreaLayoutGuide();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{collectionView, gradientView, navigationView,
                                                                          backgroundView, previewView,
                                                                          selectedfilterImageView, cameraButton})
        v->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*collectionView, std::nullopt, root->leadingAnchor(), safe->bottomAnchor(), root->trailingAnchor());
    anchor(*collectionView, stripHeight, std::nullopt);
    anchor(*gradientView, std::nullopt, root->leadingAnchor(), root->bottomAnchor(), root->trailingAnchor());
    anchor(*gradientView, gradientHeight, std::nullopt);
    anchor(*navigationView, safe->topAnchor(), root->leadingAnchor(), std::nullopt, root->trailingAnchor());
    anchor(*navigationView, StoriesNavigationView::height, std::nullopt);
    bindFrameToSuperviewBounds(*backgroundView);
    anchor(*selectedfilterImageView, navigationView->topAnchor(), root->leadingAnchor(), std::nullopt, root->trailingAnchor());
    // Height follows width: a screen 400 points wide gives a picture 708 points high.
    sdk::Constraint::activate(
        {selectedfilterImageView->heightAnchor().constraintEqualTo(selectedfilterImageView->widthAnchor(), 1.77, 0)});
    // Tied to the same edges as the frame picture, so the live picture and the frame cover the
    // same rectangle.
    anchor(*previewView, navigationView->topAnchor(), root->leadingAnchor(), selectedfilterImageView->bottomAnchor(),
           root->trailingAnchor());
    anchorCenterXTo(*cameraButton, *root);
    anchor(*cameraButton, std::nullopt, std::nullopt, collectionView->topAnchor(), std::nullopt, sdk::EdgeInsets{0, 0, 15, 0});
    anchor(*cameraButton, recordButtonSide, recordButtonSide);

    // The screen owns the controls and the controls own these closures, so a strong capture would
    // form a cycle and the screen would never be freed.
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    navigationView->delegate = std::static_pointer_cast<StoriesNavigationDelegate>(self());
    // A tap takes a photo (the button's own tap); a hold of 0.2 seconds or more records while it lasts.
    cameraButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->capturePhoto(); }, sdk::ControlEvent::touchUpInside);
    auto hold = std::make_shared<sdk::LongPressGestureRecognizer>([weak](sdk::GestureRecognizer& press) {
        auto s = weak.lock();
        if (!s) return;
        if (press.state() == sdk::GestureRecognizer::State::began) s->startCapture();
        else if (press.state() == sdk::GestureRecognizer::State::ended) s->stopRecording();
    });
    hold->minimumPressDuration = 0.2;
    cameraButton->addGestureRecognizer(hold);
    dataSource->didSelectAnImage = [weak](const std::string& image, const std::string& id) {
        if (auto s = weak.lock()) s->didSelectAnImage(image, id);
    };
}

void StoriesCaptureViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // Set before the request, which copies the delegate when it is called; a delegate set later
    // would miss the reply.
    viewModel_->delegate = std::static_pointer_cast<StoriesCaptureViewModelDelegate>(self());
    viewModel_->getMoldures();
    verifyAccess();
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    // Going to the background finishes a recording under way; with none, stopRecording just puts
    // the controls back.
    sdk::NotificationCenter::defaultCenter().addObserver(
        this, std::string(sdk::Application::didEnterBackgroundNotification), [weak](const sdk::Notification&) {
            if (auto s = weak.lock()) s->stopRecording();
        });
    statusBarBackground = setStatusBarBackgroundColor(*this, sdk::Color::whiteColor());
    if (d_.analyticsTracker) {
        d_.analyticsTracker->track(RovadaCore::AnalyticScreenView(
            "my disclosure - filters - editing", d_.dimensions ? d_.dimensions->customDimensions() : std::map<std::string, std::string>{},
            std::string("StoriesCaptureViewController")));
    }
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent(std::string(rawValue(FilterPreviewTransactionalEvent::openFilter))),
                           d_.brand);
}

// The live picture's layer follows its view; the fade runs from a tenth of black at the bottom
// to clear at the top, under the fade view's other layers.
void StoriesCaptureViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // The layer exists once access has been granted, which can be after the first layout;
    // setupSession gives it its first frame.
    if (previewLayer_) previewLayer_->setFrame(previewView->bounds());
    // Layout can run many times, so the layer is made once and then just resized; a new one each
    // time would stack up and darken the fade.
    if (!gradientLayer_) {
        gradientLayer_ = sdk::GradientLayer::make();
        gradientLayer_->locations = {0, 1};
        gradientLayer_->colors = {sdk::Color::black().withAlphaComponent(0.1), sdk::Color::black().withAlphaComponent(0)};
        // y runs downwards, so the gradient starts at the bottom edge, where the first colour,
        // black at 0.1, applies.
        gradientLayer_->startPoint = {0, 1};
        gradientLayer_->endPoint = {0, 0};
        gradientView->layer()->insertSublayer(gradientLayer_, 0);
    }
    gradientLayer_->setFrame({{0, 0}, gradientView->frame().size});
}

// Added last, so it stands over the controls until stopLoading takes it away. A start needs a
// stopLoading on success and failure alike, or the screen stays covered.
void StoriesCaptureViewController::startLoading() {
    loadingView->setFrame({loadingView->frame().origin, view()->bounds().size});
    view()->addSubview(loadingView);
    loadingView->startAnimating();
}

void StoriesCaptureViewController::stopLoading() {
    loadingView->stopAnimating();
    loadingView->removeFromSuperview();
}

// With both permissions in hand the session starts at once and no access event is sent. Otherwise
// the camera is asked for first and the microphone only after a yes, and a no to either closes the
// screen. The event reports the camera answer alone.
void StoriesCaptureViewController::verifyAccess() {
    using sdk::AVCaptureDevice;
    if (AVCaptureDevice::authorizationStatus(sdk::AVMediaType::video) == sdk::AVAuthorizationStatus::authorized &&
        AVCaptureDevice::authorizationStatus(sdk::AVMediaType::audio) == sdk::AVAuthorizationStatus::authorized) {
        setupSession();
        return;
    }
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    AVCaptureDevice::requestAccess(sdk::AVMediaType::video, [weak](bool granted) {
        // The answer may come on another thread, so it moves to the main queue before views or the
        // session are touched. The screen is looked up again there, as it can be closed while the
        // question is up.
        sdk::DispatchQueue::main().async([weak, granted] {
            auto s = weak.lock();
            if (!s) return;
            s->viewModel_->trackEvent(StoriesCaptureAnalytics(granted ? StoriesCaptureAnalytics::Kind::allowCameraAccess
                                                                      : StoriesCaptureAnalytics::Kind::denyCameraAccess));
            if (!granted) {
                s->dismiss(true);
                return;
            }
            AVCaptureDevice::requestAccess(sdk::AVMediaType::audio, [weak](bool microphone) {
                sdk::DispatchQueue::main().async([weak, microphone] {
                    auto s2 = weak.lock();
                    if (!s2) return;
                    if (microphone) s2->setupSession();
                    else s2->dismiss(true);
                });
            });
        });
    });
}

// Can run more than once: the layer is kept if it exists and a running session isn't started
// again, but the camera goes back to the front.
void StoriesCaptureViewController::setupSession() {
    session_->sessionPreset = "iFrame960x540";
    session_->activeCamera = sdk::AVCaptureDevicePosition::front;
    if (!previewLayer_) {
        previewLayer_ = sdk::AVCaptureVideoPreviewLayer::make(session_);
        previewLayer_->videoGravity = std::string(sdk::AVCaptureVideoPreviewLayer::resizeAspectFill);
        previewLayer_->setFrame(previewView->bounds());
        previewView->layer()->addSublayer(previewLayer_);
    }
    if (!session_->isRunning()) session_->startRunning();
}

// The models are copied into the closure, because the caller's vector may end before the main
// queue gets to it.
void StoriesCaptureViewController::didGetMoldures(const std::vector<MoldureCellViewModel>& moldures) {
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    sdk::DispatchQueue::main().async([weak, moldures] {
        auto s = weak.lock();
        if (!s) return;
        s->dataSource->cellViewModels = moldures;
        s->collectionView->reloadData();
        // Runs after the models are in place and shows the first frame by the same path as a tap;
        // an empty list selects nothing.
        s->dataSource->select(0);
    });
}

void StoriesCaptureViewController::didSelectAnImage(const std::string& imageURL, const std::string& identifier) {
    // The frames list writes its addresses as they are named, blanks and accented letters and
    // all: they are loaded percent-encoded, and an address that still makes no URL loads nothing.
    const auto url = sdk::URL::fromString(sdk::addingPercentEncoding(imageURL, sdk::CharacterSet::urlQueryAllowed()));
    if (!url) return;
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    // The loader shows a frame it has in the shared cache at once and fades in what it downloads;
    // its failures come on the transfer's thread, and the screen is touched on the main queue only.
    loadFrom(selectedfilterImageView, *url, frameTransitionSeconds,
             [weak, identifier](std::optional<RovadaCore::HttpAdapterError> error) {
                 // The identifier changes once the picture has loaded, so after a failed load the
                 // screen keeps the earlier one.
                 auto answer = [weak, identifier, error] {
                     auto s = weak.lock();
                     if (!s) return;
                     if (!error) {
                         s->moldureIdentifier = identifier;
                         return;
                     }
                     const bool offline = error->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
                     s->viewModel_->trackEvent(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - filters",
                                                                         "error", offline ? "no internet" : "generic", 0,
                                                                         std::nullopt));
                 };
                 // On the main thread it runs straight away, so no queued step separates the new
                 // picture from its identifier.
                 if (sdk::DispatchQueue::isMainThread()) answer();
                 else sdk::DispatchQueue::main().async(std::move(answer));
             });
}

// A full disk gets its own text, since the user can act on it by freeing space; other codes share
// the general message.
void StoriesCaptureViewController::showMessageFor(const sdk::Error& error) {
    const RovadaCore::Language language = RovadaServices::language;
    const bool diskFull = error.code == sdk::AVError::diskFull;
    auto title = diskFull ? ds::byLanguage(language, "Você não possui espaço :(", "You have no space :(", "Usted no tiene espacio :(")
                          : ds::byLanguage(language, "Ops, tivemos um problema!", "Oops, we had a problem!",
                                           "Ups, tuvimos un problema!");
    auto body = diskFull
                    ? ds::byLanguage(language, "Não conseguimos salvar em sua galeria.\nApague alguns itens e tente outra vez.",
                                     "We were unable to save to your gallery. Delete some items and try again.",
                                     "No pudimos guardar en su galería. Elimine algunos elementos e intente nuevamente.")
                    : ds::byLanguage(language,
                                     "Estamos com uma instabilidade em nossos sistemas. Por favor, volte mais tarde ou entre em "
                                     "contato com nosso atendimento.",
                                     "We have an instability in our systems. Please come back later or contact our customer service",
                                     "Estamos experimentando inestabilidad en nuestros sistemas. Por favor intente más tarde.");
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    present(ds::VizDialogController::standardStyleBuilder()
                .configureTitle(std::move(title))
                .configureBody(std::move(body))
                .configurePrimaryButtonTitle(ds::byLanguage(language, "ENTENDI", "OK", "ENTENDIDO"), ds::ButtonTheme::standard,
                                             [weak] {
                                                 if (auto s = weak.lock(); s && s->presentedViewController())
                                                     s->presentedViewController()->dismiss(true);
                                             })
                .build(),
            true);
}

// The sdk:: prefix matters: without it the call would find this method and recurse.
sdk::Image StoriesCaptureViewController::mirrored(const sdk::Image& image) { return sdk::mirrored(image); }

// Blends the frame over the photo at the photo's size, picking one frame pixel for each photo
// pixel without smoothing. With a 540-wide frame on a 1080-wide photo, x = 1079 reads 1079 * 540 /
// 1080 = 539, the last column. An empty frame returns the photo as it is.
sdk::Image StoriesCaptureViewController::processImage(const sdk::Image& photo, const sdk::Image& overlay) {
    sdk::Image out = photo;
    if (overlay.pixelWidth <= 0 || overlay.pixelHeight <= 0 || overlay.rgba.empty()) return out;
    for (int y = 0; y < photo.pixelHeight; ++y) {
        const int oy = std::min(overlay.pixelHeight - 1, y * overlay.pixelHeight / std::max(1, photo.pixelHeight));
        for (int x = 0; x < photo.pixelWidth; ++x) {
            const int ox = std::min(overlay.pixelWidth - 1, x * overlay.pixelWidth / std::max(1, photo.pixelWidth));
            const auto* in = &overlay.rgba[(static_cast<std::size_t>(oy) * overlay.pixelWidth + ox) * 4];
            auto* px = &out.rgba[(static_cast<std::size_t>(y) * photo.pixelWidth + x) * 4];
            const int a = in[3];
            // The frame's colours are weighted by its alpha here, so they must not be
            // premultiplied. At alpha 128, frame 200 over photo 100 gives (25600 + 12700) / 255 =
            // 150. The photo's own alpha is left alone.
            for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>((in[k] * a + px[k] * (255 - a)) / 255);
        }
    }
    return out;
}

void StoriesCaptureViewController::capturePhoto() {
    startLoading();
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    session_->capturePhoto([weak](sdk::Result<sdk::Image, sdk::Error> photo) {
        // Boxed so that the hop to the main queue passes a pointer and not a copy of the pixels.
        auto boxed = std::make_shared<sdk::Result<sdk::Image, sdk::Error>>(std::move(photo));
        sdk::DispatchQueue::main().async([weak, boxed] {
            auto s = weak.lock();
            if (!s) return;
            // Taken down before the result is checked, so a failed capture gives the controls
            // back.
            s->stopLoading();
            if (!*boxed) {
                std::cout << "Error capturing photo: " << boxed->error().localizedDescription << std::endl;
                return;
            }
            auto image = boxed->value();
            // Mirroring comes before blending, so the photo is flipped while the frame's lettering
            // and art keep their direction.
            if (s->session_->activeCamera == sdk::AVCaptureDevicePosition::front) image = mirrored(image);
            if (auto frame = s->selectedfilterImageView->image(); frame && !frame->isEmpty()) image = processImage(image, *frame);
            auto preview = PhotoPreviewViewController::make(image, s->moldureIdentifier, s->d_);
            s->present(preview, true);
        });
    });
}

void StoriesCaptureViewController::startCapture() {
    cameraButton->setButtonState(RecordButtonState::recording);
    // A new name for each recording keeps a movie still open in the preview from being written
    // over.
    outputURL = sdk::FileManager::temporaryDirectory() + "/" + newName() + ".mov";
    session_->startRecording(*outputURL);
    // With the strip and the bar hidden, the user can't pick another frame or switch cameras
    // during a recording.
    collectionView->setHidden(true);
    navigationView->setHidden(true);
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    // Fires once and ends the recording through the same method as lifting the finger.
    stopTimer_ = sdk::Timer::scheduledTimer(maximumRecordingSeconds, false, [weak](sdk::Timer&) {
        if (auto s = weak.lock()) s->stopRecording();
    });
}

// Called on release, by the time limit and when the application goes to the background, so it may
// run with nothing to stop. The controls are put back in any case, and the early return keeps a
// call without a recording from asking the session for a file.
void StoriesCaptureViewController::stopRecording() {
    // Cancelled first, so the time limit of this recording can't cut short the next one.
    if (stopTimer_) stopTimer_->invalidate();
    stopTimer_.reset();
    cameraButton->stopRecording();
    collectionView->setHidden(false);
    navigationView->setHidden(false);
    if (!session_->isRecording()) return;
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    session_->stopRecording([weak](sdk::Result<std::string, sdk::Error> file) {
        auto boxed = std::make_shared<sdk::Result<std::string, sdk::Error>>(std::move(file));
        sdk::DispatchQueue::main().async([weak, boxed] {
            if (auto s = weak.lock()) s->finishedRecording(std::move(*boxed));
        });
    });
}

// Runs on the main queue with the file the session wrote. Without a frame the movie is opened as
// recorded; with one it is processed first.
void StoriesCaptureViewController::finishedRecording(sdk::Result<std::string, sdk::Error> file) {
    outputURL.reset();
    if (!file) {
        showMessageFor(file.error());
        return;
    }
    const auto url = sdk::URL::fileURLWithPath(file.value());
    auto frame = selectedfilterImageView->image();
    if (!frame || frame->isEmpty()) {
        openVideo(url);
        return;
    }
    auto item = MediaItem::withURL(url);
    MediaElement element(*frame);
    const auto size = item.size();
    // item.size() is the upright size, so a 960 by 540 movie stored on its side gets a frame of
    // 540 by 960.
    element.frame = {0, 0, size.width, size.height};
    item.add(element);
    startLoading();
    std::weak_ptr<StoriesCaptureViewController> weak = self();
    // The completion comes on a background queue, so just the movie's address is carried over to
    // the main queue.
    VideoProcessor().processVideoWithElements(item, [weak](MediaProcessResult result, std::optional<sdk::Error>) {
        auto processed = result.processedUrl;
        sdk::DispatchQueue::main().async([weak, processed] {
            auto s = weak.lock();
            if (!s) return;
            s->stopLoading();
            if (processed) s->openVideo(*processed);
        });
    });
}

// Both movie paths end here, on the main queue. The identifier is the one held at this moment,
// from the last frame that loaded.
void StoriesCaptureViewController::openVideo(const sdk::URL& url) {
    auto preview = VideoPreviewViewController::make(url, moldureIdentifier, d_);
    preview->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    present(preview, false);
}

// The event goes out before the screen starts to close.
void StoriesCaptureViewController::didButtonBack() {
    viewModel_->trackEvent(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::goBack));
    dismiss(true);
}

void StoriesCaptureViewController::didButtonChangeCamera() {
    // Anything but the front camera switches to the front. capturePhoto reads the same value to
    // decide on mirroring.
    session_->activeCamera = session_->activeCamera == sdk::AVCaptureDevicePosition::front ? sdk::AVCaptureDevicePosition::back
                                                                                           : sdk::AVCaptureDevicePosition::front;
}

}  // namespace Rovada
