// ZVCameraTest.cpp — the video overlay processor (render size, orientation, layer transform,
// the exported movie), the shutter button's ring and states, and the camera screen over the
// sdk capture session: its permission roads, cameras by position and their switch, a photo with
// its frame (mirrored from the front camera), a held shutter's recording and one that stops by
// itself, and the theme chosen only with its picture.
#include <gtest/gtest.h>

#include <sdk/ui/Navigation.h>

#include <sdk/foundation/DispatchQueue.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/BitmapCanvas.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Window.h>

#include "ContentTestSupport.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/camera/ZVCameraViewController.h"
#include "features/content/media/ZVContentImageLoader.h"

namespace Zadovov::zv_camera_test {
namespace {

using content_test::FakeContentService;

// Exercises the video export, the shutter button and the camera screen with a fake content
// service, a loopback picture server and a capture session fed by hand. Frames are mostly one
// solid colour, so a test can tell photo from overlay by reading a few pixels. The Camera fixture
// sets up the shared devices, environment and image cache, presents the screen, and resets them at
// its end. Answers arrive through the main queue, so tests pump it until a condition holds before
// they assert; those that depend on elapsed time create a manual clock before the button or
// camera.
sdk::Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    sdk::Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    // Four bytes a pixel, in the order red, green, blue, alpha: a 54 by 96 picture takes 20736
    // bytes. The cast comes first so that the whole product is computed as size_t.
    image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = r;
        image.rgba[i + 1] = g;
        image.rgba[i + 2] = b;
        image.rgba[i + 3] = a;
    }
    return image;
}

TEST(ZVVideoProcessor, OrientationsAndLayerTransforms) {
    // The first four numbers are the matrix a, b, c, d. {0, 1, -1, 0} sends (x, y) to (-y, x), a
    // quarter turn, and counts as up; the identity counts as right, since the movie is stored
    // lying on its side.
    EXPECT_EQ(zvVideoOrientation({0, 1, -1, 0, 0, 0}), ZVVideoOrientation::up);
    EXPECT_EQ(zvVideoOrientation({1, 0, 0, 1, 0, 0}), ZVVideoOrientation::right);
    EXPECT_EQ(zvVideoOrientation({-1, 0, 0, -1, 0, 0}), ZVVideoOrientation::left);
    EXPECT_EQ(zvVideoOrientation({0, -1, 1, 0, 0, 0}), ZVVideoOrientation::down);
    const auto up = ZVVideoProcessor::layerTransform({960, 540}, ZVVideoOrientation::up, 1);
    // The two points fit x' = 540 - y and y' = x. The quarter turn alone would put the picture at
    // negative x, and the shift by its height, 540, brings it back: (960, 0) lands on (540, 960)
    // and (0, 0) on (540, 0).
    const auto corner = up.apply({960, 0});
    EXPECT_NEAR(corner.x, 540, 1e-9);
    EXPECT_NEAR(corner.y, 960, 1e-9);
    const auto origin = up.apply({0, 0});
    EXPECT_NEAR(origin.x, 540, 1e-9);
    EXPECT_NEAR(origin.y, 0, 1e-9);
    EXPECT_EQ(ZVVideoProcessor::layerTransform({960, 540}, ZVVideoOrientation::right, 1), sdk::AffineTransform::identity());
}

TEST(ZVVideoProcessor, ExportsAPortraitRecordingUprightWithItsFrame) {
    const auto source = sdk::test::makeTempDir("video") + "/portrait.mov";
    ASSERT_TRUE(sdk::video::writeTestMovie(source, 96, 54, 6, 30, 90));
    ZVMediaItem item(source);
    // The movie is stored 96 wide and 54 high, yet the item reports 54 by 96: its size is the one
    // seen after rotation, and the element's frame below is laid out in that upright space.
    const auto size = item.size();
    EXPECT_DOUBLE_EQ(size.width, 54);
    EXPECT_DOUBLE_EQ(size.height, 96);
    auto element = std::make_shared<ZVMediaElement>(solid(54, 96, 255, 0, 0));
    element->frame = {0, 0, size.width, size.height};
    item.add(element);
    // Both rounds export to the same output path, so the second finds the first one's file there
    // and must still succeed. The processor is a temporary that ends with its statement, before
    // the answer arrives.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::optional<MediaProcessResult> outcome;
        std::optional<sdk::Error> failure;
        // The export answers on its background queue; the test reads the answer on the main one.
        ZVVideoProcessor().process(item, [&](MediaProcessResult r, std::optional<sdk::Error> e) {
            sdk::DispatchQueue::main().async([&outcome, &failure, r, e] {
                outcome = r;
                failure = e;
            });
        });
        sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }, 60);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(failure);
        ASSERT_EQ(outcome->processedUrl, ZVVideoProcessor::outputPath());
        auto info = sdk::video::probe(*outcome->processedUrl);
        ASSERT_TRUE(info);
        EXPECT_EQ(info.value().width, 54);
        EXPECT_EQ(info.value().height, 96);
        auto frame = sdk::video::readFrame(*outcome->processedUrl, 0);
        ASSERT_TRUE(frame);
        // The middle of the 54 by 96 picture: row 48, column 27, which is pixel 48 * 54 + 27 =
        // 2619. The limits are loose because video encoding does not keep exact colours; red here
        // shows that the element covers the movie.
        const auto* p = &frame.value().rgba[(static_cast<std::size_t>(48) * frame.value().pixelWidth + 27) * 4];
        EXPECT_GT(p[0], 200);
        EXPECT_LT(p[1], 60);
    }
    std::optional<sdk::Error> noSource;
    bool called = false;
    // An item made from a still picture has no movie to export. The completion then runs before
    // process() returns, as `called` is checked without pumping the queue, and it carries neither
    // a path nor an error.
    ZVVideoProcessor().process(ZVMediaItem(solid(2, 2, 0, 0, 0)), [&](MediaProcessResult r, std::optional<sdk::Error> e) {
        called = true;
        EXPECT_FALSE(r.processedUrl);
        noSource = e;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(noSource);
}

TEST(ZVCameraButton, StatesTicksAndOneTimerAtATime) {
    EXPECT_EQ(recordButtonStateFromRawValue(0), RecordButtonState::recording);
    EXPECT_EQ(recordButtonStateFromRawValue(2), RecordButtonState::hidden);
    EXPECT_EQ(recordButtonStateFromRawValue(3), std::nullopt);
    // The clock is in place before the button starts a timer, so that time moves only through
    // advance().
    sdk::test::ScopedManualClock clock;
    auto button = std::make_shared<ZVCameraButton>();
    button->setButtonState(RecordButtonState::recording);
    // A second start while one runs: the old timer stops before the new one starts.
    button->setButtonState(RecordButtonState::recording);
    for (int i = 0; i < 10; ++i) clock.advance(ZVCameraButton::tickInterval);
    // Ten ticks of 300 give 10/300. Had the first timer kept running beside the second, the
    // progress would be about twice that.
    EXPECT_NEAR(button->progress, 10.0 / 300, 1e-9);
    // 400 more ticks are well past the 300 of a full ring, so the timer has to stop by itself. The
    // upper limit leaves room for one extra tick, since a sum of 1/300 steps may fall a hair short
    // of 1.
    for (int i = 0; i < 400; ++i) clock.advance(ZVCameraButton::tickInterval);
    EXPECT_GE(button->progress, 1.0);
    EXPECT_LT(button->progress, 1.0 + 2.0 / 300);
    EXPECT_EQ(button->progressTimer, nullptr);
    button->setButtonState(RecordButtonState::recording);
    clock.advance(ZVCameraButton::tickInterval);
    // Stopping by hand empties the progress and the ring but leaves the button state as it was:
    // recording here.
    button->stopRecording();
    EXPECT_EQ(button->progress, 0);
    ASSERT_NE(button->progressLayer, nullptr);
    EXPECT_EQ(button->progressLayer->strokeEnd, 0);
    EXPECT_EQ(button->buttonState(), RecordButtonState::recording);
    button->setButtonState(RecordButtonState::hidden);
    EXPECT_EQ(button->alpha(), 0);
}

// How many of a picture's pixels near `at` (points, one pixel a point) are white.
bool whiteNear(const sdk::Image& picture, sdk::Point at) {
    // Reads the one pixel the point rounds to and answers yes or no, so the point must lie inside
    // the picture.
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    const auto* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.pixelWidth + x) * 4];
    // All three colours must be nearly full, which leaves room for the smoothing of a curved edge;
    // alpha is not looked at.
    return p[0] > 235 && p[1] > 235 && p[2] > 235;
}

// The shutter on a black ground, as the camera shows it: the ring drawn white over the share of
// the fifteen seconds gone, clockwise from the top, and nothing of it before or after.
TEST(ZVCameraButton, TheRingIsDrawnWhiteOverTheRecordingsTimeGone) {
    sdk::test::ScopedManualClock clock;
    auto ground = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    ground->setBackgroundColor(sdk::Color::black());
    auto button = std::make_shared<ZVCameraButton>();
    // A 72-point button placed at 14 has its centre at 50, the middle of the 100-point ground,
    // where the angles below are measured from.
    button->setFrame({14, 14, 72, 72});
    ground->addSubview(button);
    ground->layoutIfNeeded();

    // The layers, lowest first, and their sizes for a 72-point button.
    ASSERT_NE(button->gradientMaskLayer, nullptr);
    const auto& layers = button->layer()->sublayers();
    // A hard stop here, because the next lines index the first three layers.
    ASSERT_GE(layers.size(), 3u);
    EXPECT_EQ(layers[0], button->gradientMaskLayer);
    EXPECT_EQ(layers[1], button->circleBorder);
    EXPECT_EQ(layers[2], button->circleLayer);
    // The ring shows through a mask: the gradient layer is painted only where the progress layer's
    // stroke lies, so changing strokeEnd is what uncovers more of it.
    EXPECT_EQ(button->gradientMaskLayer->mask(), button->progressLayer);
    EXPECT_DOUBLE_EQ(button->circleLayer->frame().width(), 48);
    // The disc is centred in the button: (72 - 48) / 2 = 12 on each side.
    EXPECT_EQ(button->circleLayer->frame().origin, (sdk::Point{12, 12}));
    EXPECT_DOUBLE_EQ(button->circleBorder->frame().width(), 70.5);
    ASSERT_TRUE(button->progressLayer->path);
    EXPECT_NEAR(button->progressLayer->path->segments.front().radius, 30.8, 1e-9);

    const sdk::Point centre{50, 50};
    // Close to the path's radius of 30.8, so that the points tested fall within the stroke's
    // width.
    const double r = 31;
    auto onRing = [&](double degreesFromTop) {
        const double a = degreesFromTop * M_PI / 180;
        // Screen y grows downwards, hence the minus before the cosine. At 90 degrees the point is
        // (81, 50), right of the centre; at 45 it is about (71.9, 28.1), read as pixel (72, 28).
        return sdk::Point{centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
    };
    auto idle = sdk::ScreenRenderer::render(*ground);
    EXPECT_FALSE(whiteNear(idle, onRing(45)));

    button->setButtonState(RecordButtonState::recording);
    // 75 of 300 ticks uncover a quarter of the ring, 0 to 90 degrees: 45 and 80 are white, 135 and
    // 270 are not yet.
    for (int i = 0; i < 75; ++i) clock.advance(ZVCameraButton::tickInterval);   // a quarter of the time
    EXPECT_NEAR(button->progressLayer->strokeEnd, 0.25, 1e-9);
    auto quarter = sdk::ScreenRenderer::render(*ground);
    EXPECT_TRUE(whiteNear(quarter, onRing(45)));
    EXPECT_TRUE(whiteNear(quarter, onRing(80)));
    EXPECT_FALSE(whiteNear(quarter, onRing(135)));
    EXPECT_FALSE(whiteNear(quarter, onRing(270)));

    // With these, 225 of 300 ticks have passed and the ring reaches 270 degrees, so 200 is covered
    // and 315 is not.
    for (int i = 0; i < 150; ++i) clock.advance(ZVCameraButton::tickInterval);
    auto threeQuarters = sdk::ScreenRenderer::render(*ground);
    EXPECT_TRUE(whiteNear(threeQuarters, onRing(200)));
    EXPECT_FALSE(whiteNear(threeQuarters, onRing(315)));

    // Leaving the application empties the ring; the enlarged disc stays.
    sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::didEnterBackgroundNotification));
    EXPECT_EQ(button->progressLayer->strokeEnd, 0);
    EXPECT_EQ(button->progressTimer, nullptr);
    EXPECT_EQ(button->circleLayer->affineTransform, sdk::AffineTransform::scale(1.2, 1.2));
    auto emptied = sdk::ScreenRenderer::render(*ground);
    EXPECT_FALSE(whiteNear(emptied, onRing(45)));
    // The growth animation must hold its last value: if it were removed when done, or did not fill
    // forwards, what is shown would depend on the layer's own transform alone.
    const auto* grow = button->circleLayer->animation("circleAnimations");
    ASSERT_NE(grow, nullptr);
    EXPECT_FALSE(grow->isRemovedOnCompletion);
    EXPECT_EQ(grow->fillMode, sdk::Animation::FillMode::forwards);
}

sdk::Data fileBytes(const std::string& relative) {
    // The path is taken from the source tree. A file that cannot be opened gives empty data and no
    // error, so a wrong path shows up later, as a picture that does not decode.
    std::ifstream in(sdk::test::sourcePath(relative), std::ios::binary);
    return sdk::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A camera screen presented over a plain host in a visible window. Whatever the screen reads while
// it loads has to be set before it is presented, so a test that needs another reply must present a
// second screen.
struct Camera {
    std::shared_ptr<FakeContentService> service = std::make_shared<FakeContentService>();
    std::shared_ptr<ZVCameraViewController> screen;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> host = std::make_shared<sdk::ViewController>();
    content_test::PictureServer pictures;
    explicit Camera(bool allowed = true, std::optional<std::vector<sdk::AVCaptureDevicePosition>> cameras = std::nullopt) {
        // The capture devices, the content environment and the image cache are shared by the whole
        // process; they are reset first so that an earlier test's settings do not reach this one.
        sdk::AVCaptureDevice::reset();
        if (cameras) sdk::AVCaptureDevice::setCameraPositions(*cameras);
        // A camera that is not allowed starts as undetermined, not as denied, so the screen goes
        // through the question, which is answered with no for video below.
        const auto status = allowed ? sdk::AVAuthorizationStatus::authorized : sdk::AVAuthorizationStatus::notDetermined;
        sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, status);
        sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, status);
        if (!allowed) sdk::AVCaptureDevice::setAccessAnswer(sdk::AVMediaType::video, false);
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
        ZVContentEnvironment::shared().contentService = [s = service] { return s; };
        // Only the frame is served. The theme's thumbnail, t.png, gets a 404, which leaves the
        // overlay's picture unaffected.
        pictures.serve("frame.png", fileBytes("tools/localbackend/fixtures/rest/content/media/marco-ciclo.png"));
        service->master = FakeContentService::masterWith("R");
        service->reply = nlohmann::json{{"results", {{{"id", "t1"}, {"data", {{"overlay", {{"url", pictures.url("frame.png")}}},
                                                                                {"thumb", {{"url", pictures.url("t.png")}}}}}}}}};
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        screen = std::make_shared<ZVCameraViewController>();
        host->present(screen, false);
        // Delivers what is already queued on the main queue. The overlay's picture comes over the
        // loopback server and may still be on its way, so tests that need it wait for
        // overlayImage.
        sdk::test::drainMainQueue();
    }
    ~Camera() {
        sdk::AVCaptureDevice::reset();
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
    }
};

TEST(ZVCameraViewController, ARefusedCameraShowsThePermissionAlertWhoseActionCloses) {
    Camera c(false);
    // Waits for an alert in particular and not for just any presented screen.
    sdk::test::runMainQueueUntil([&] { return std::dynamic_pointer_cast<sdk::AlertController>(c.screen->presentedViewController()) != nullptr; });
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(c.screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), localized("profile.image_camera"));
    EXPECT_EQ(alert->message, localized("camera.permits"));
    EXPECT_FALSE(c.screen->captureSession->isRunning());
    EXPECT_TRUE(alert->tapAction(localized("accept")));
    sdk::test::drainMainQueue();
    // The host presents nothing any more, so accepting closes the camera screen itself and not
    // just its alert.
    EXPECT_EQ(c.host->presentedViewController(), nullptr);
}

TEST(ZVCameraViewController, StartsOnTheFrontCameraAndTakesAPhotoWithItsFrame) {
    Camera c;
    // The session's start and the overlay's download finish independently, in no fixed order, so
    // both are waited for before a photo is taken.
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning() && c.screen->overlayImage.has_value(); });
    EXPECT_EQ(c.screen->captureSession->sessionPreset, "AVCaptureSessionPresetiFrame960x540");
    ASSERT_NE(c.screen->currentCamera, nullptr);
    EXPECT_EQ(c.screen->currentCamera, c.screen->frontCamera);
    EXPECT_EQ(c.screen->currentCamera->position, sdk::AVCaptureDevicePosition::front);
    EXPECT_EQ(c.screen->captureSession->camera(), c.screen->frontCamera);
    EXPECT_EQ(c.screen->idOverlay, "t1");
    ASSERT_TRUE(c.screen->overlayImage);
    // A blue frame has no red in it, so red found in the finished photo can come only from the
    // overlay.
    c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
    c.screen->capturePhoto();
    sdk::test::runMainQueueUntil([&] { return c.screen->presentedViewController() != nullptr; });
    auto preview = std::dynamic_pointer_cast<ZVPhotoPreviewViewController>(c.screen->presentedViewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->idOverlay, "t1");
    ASSERT_TRUE(preview->photoView()->image());
    // The frame's border is drawn over the photo's corner; its middle stays the photo.
    const auto& photo = *preview->photoView()->image();
    const auto* corner = &photo.rgba[0];
    EXPECT_GT(corner[0], 200);
    // A third of the way down on the middle column, inside the frame's border, where the blue
    // photo shows through.
    const auto* middle = &photo.rgba[(static_cast<std::size_t>(photo.pixelHeight / 3) * photo.pixelWidth + photo.pixelWidth / 2) * 4];
    EXPECT_GT(middle[2], 200);
    std::vector<std::string> events;
    // The parameter c hides the fixture c inside this lambda; here it is the first text of the
    // event.
    ZVContentEnvironment::shared().sendEvent = [&](const std::string& c, const std::string& a, const std::string& l) {
        events.push_back(c + "|" + a + "|" + l);
    };
    preview->share();
    EXPECT_NE(std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController()), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Shareable|share-photo|t1"}));
}

// The camera in use, by the session's own video input.
std::optional<sdk::AVCaptureDevicePosition> sessionCamera(const Camera& c) {
    // Asks the session for its camera and not the screen, so the two can be compared; nothing when
    // the session has no camera input.
    auto camera = c.screen->captureSession->camera();
    return camera ? std::optional(camera->position) : std::nullopt;
}

std::size_t videoInputs(const Camera& c) {
    std::size_t count = 0;
    for (const auto& input : c.screen->captureSession->inputs())
        if (input->device->mediaType == sdk::AVMediaType::video) ++count;
    return count;
}

// The switch button swaps the session's camera input, between a begin and a commit of its
// configuration: to the back camera and back again, the microphone kept.
TEST(ZVCameraViewController, SwitchingTwiceGoesToTheBackCameraAndBackToTheFront) {
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning(); });
    ASSERT_NE(c.screen->backCamera, nullptr);
    ASSERT_NE(c.screen->frontCamera, nullptr);
    EXPECT_EQ(c.screen->backCamera->position, sdk::AVCaptureDevicePosition::back);
    ASSERT_TRUE(c.screen->topBar->pressedChangeCameraButton);
    const sdk::AVCaptureDevicePosition expected[] = {sdk::AVCaptureDevicePosition::back, sdk::AVCaptureDevicePosition::front};
    for (const auto position : expected) {
        c.screen->topBar->pressedChangeCameraButton();
        // Checked straight after the press, with no pumping of the queue: the configuration is
        // opened and committed within the button's own handler.
        EXPECT_FALSE(c.screen->captureSession->isConfiguring());
        EXPECT_EQ(sessionCamera(c), position);
        EXPECT_EQ(c.screen->currentCamera->position, position);
        EXPECT_EQ(c.screen->activeInput->device, c.screen->currentCamera);
        EXPECT_EQ(videoInputs(c), 1u);
        // One camera and the microphone. A third input would mean the old camera stayed, and a
        // single one that the microphone went with it.
        EXPECT_EQ(c.screen->captureSession->inputs().size(), 2u);
    }
    EXPECT_EQ(c.screen->currentCamera, c.screen->frontCamera);
}

// Each case has its own block, so one fixture's destructor resets the devices before the next one
// chooses its cameras.
TEST(ZVCameraViewController, WhatADeviceLacksDecidesTheCamera) {
    {
        SCOPED_TRACE("no back camera: the switch keeps the front one");
        Camera c(true, std::vector<sdk::AVCaptureDevicePosition>{sdk::AVCaptureDevicePosition::front});
        sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning(); });
        EXPECT_EQ(c.screen->backCamera, nullptr);
        const auto input = c.screen->activeInput;
        c.screen->topBar->pressedChangeCameraButton();
        // The very same input object, so the press did not remove the front camera and add it
        // again.
        EXPECT_EQ(c.screen->activeInput, input);
        EXPECT_EQ(sessionCamera(c), sdk::AVCaptureDevicePosition::front);
    }
    {
        SCOPED_TRACE("no front camera: no session, no photo");
        Camera c(true, std::vector<sdk::AVCaptureDevicePosition>{sdk::AVCaptureDevicePosition::back});
        sdk::test::drainMainQueue();
        EXPECT_FALSE(c.screen->captureSession->isRunning());
        EXPECT_EQ(c.screen->activeInput, nullptr);
        c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
        c.screen->capturePhoto();
        sdk::test::drainMainQueue();
        EXPECT_EQ(c.screen->presentedViewController(), nullptr);
    }
    {
        SCOPED_TRACE("the other camera's input cannot be made: no camera input, the shutter takes nothing");
        Camera c;
        sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning(); });
        // Makes only the next input fail. By then the front camera's input is out of the session,
        // which leaves it without a camera, while currentCamera still names the front one.
        sdk::AVCaptureDeviceInput::failNextInput(sdk::Error{"test", 1, "busy", {}});
        c.screen->topBar->pressedChangeCameraButton();
        EXPECT_EQ(sessionCamera(c), std::nullopt);
        EXPECT_EQ(c.screen->currentCamera, c.screen->frontCamera);
        c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
        c.screen->capturePhoto();
        sdk::test::drainMainQueue();
        EXPECT_EQ(c.screen->presentedViewController(), nullptr);
        // A second press tries again and finds the back camera.
        c.screen->topBar->pressedChangeCameraButton();
        // currentCamera never left the front camera, so the second press heads for the back one
        // again, and this time its input can be made.
        EXPECT_EQ(sessionCamera(c), sdk::AVCaptureDevicePosition::back);
    }
}

// A front-camera photo is shown as the preview showed it, mirrored; a back-camera one is not.
TEST(ZVCameraViewController, AFrontPhotoIsMirroredABackPhotoIsNot) {
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning() && c.screen->overlayImage.has_value(); });
    // Red on the left half, blue on the right.
    auto frame = solid(54, 96, 0, 0, 255);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 27; ++x) {
            // Columns 0 to 26 of 54 turn red; green and alpha stay as they were. Two different
            // halves are needed, as a solid frame looks the same mirrored.
            auto* p = &frame.rgba[(static_cast<std::size_t>(y) * 54 + x) * 4];
            p[0] = 255;
            p[2] = 0;
        }
    auto shoot = [&](const char* name) -> sdk::Image {
        SCOPED_TRACE(name);
        c.screen->captureSession->deliverFrame(frame);
        c.screen->capturePhoto();
        sdk::test::runMainQueueUntil([&] { return c.screen->presentedViewController() != nullptr; });
        auto preview = std::dynamic_pointer_cast<ZVPhotoPreviewViewController>(c.screen->presentedViewController());
        // An EXPECT and not an ASSERT, since the latter can only return from a void function. With
        // no preview the lambda returns an empty picture, and the width check after the call stops
        // the test.
        EXPECT_NE(preview, nullptr);
        sdk::Image photo = preview && preview->photoView()->image() ? *preview->photoView()->image() : sdk::Image{};
        // The preview has to go before the next shot, or the next wait would end at once on the
        // old one.
        c.screen->dismiss(false);
        sdk::test::drainMainQueue();
        return photo;
    };
    // The left and right quarters of a row a third down, clear of the frame's border.
    auto sides = [](const sdk::Image& photo) {
        const auto at = [&](int x) { return &photo.rgba[(static_cast<std::size_t>(photo.pixelHeight / 3) * photo.pixelWidth + x) * 4]; };
        // Pointers into the photo passed in, so the photo must outlive them. At a width of 54 they
        // are columns 13 and 40, each well inside its half.
        return std::pair{at(photo.pixelWidth / 4), at(photo.pixelWidth * 3 / 4)};
    };
    const auto front = shoot("front");
    ASSERT_GT(front.pixelWidth, 0);
    // Mirroring moves column x to 53 - x, so the red columns 0 to 26 end up at 27 to 53.
    auto [frontLeft, frontRight] = sides(front);
    EXPECT_GT(frontLeft[2], 200) << "the blue side on the left";
    EXPECT_LT(frontLeft[0], 60);
    EXPECT_GT(frontRight[0], 200) << "the red side on the right";
    c.screen->topBar->pressedChangeCameraButton();
    ASSERT_EQ(c.screen->currentCamera, c.screen->backCamera);
    const auto back = shoot("back");
    ASSERT_GT(back.pixelWidth, 0);
    auto [backLeft, backRight] = sides(back);
    EXPECT_GT(backLeft[0], 200) << "the red side where it was";
    EXPECT_GT(backRight[2], 200);
    // Mirroring twice gives back the same picture, with no column lost or shifted.
    EXPECT_EQ(sdk::mirrored(sdk::mirrored(frame)), frame);
}

TEST(ZVCameraViewController, ARecordingStopsByItselfAndThePreviewShowsTheFramedMovie) {
    sdk::test::ScopedManualClock clock;
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning() && c.screen->overlayImage.has_value(); });
    c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
    c.screen->startRecording();
    EXPECT_TRUE(c.screen->captureSession->isRecording());
    EXPECT_TRUE(c.screen->collectionContainerView->isHidden());
    clock.advance(5);
    EXPECT_TRUE(c.screen->captureSession->isRecording());
    // 15.3 seconds in all, just past the fifteen of a full ring. Nobody calls stop here: the end
    // of the button's time ends the recording.
    clock.advance(10.3);
    EXPECT_FALSE(c.screen->captureSession->isRecording());
    // The preview opens only after the movie has been exported with its frame, which is real
    // encoding work, hence the wait's own limit of 60.
    sdk::test::runMainQueueUntil([&] { return c.screen->presentedViewController() != nullptr; }, 60);
    auto preview = std::dynamic_pointer_cast<ZVVideoPreviewViewController>(c.screen->presentedViewController());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->videoURL, ZVVideoProcessor::outputPath());
    auto info = sdk::video::probe(preview->videoURL.value_or(""));
    ASSERT_TRUE(info);
    // Accepts 15.0 to 15.4 seconds, which allows for the recording ending a tick or so after its
    // time is up.
    EXPECT_NEAR(info.value().durationSeconds, 15.2, 0.2);
    EXPECT_FALSE(c.screen->collectionContainerView->isHidden());
}

// The shutter held down records (the button grows, the bars go) until it is let go; the movie
// opens in its preview, the bars back; after a switch the back camera records the same way.
TEST(ZVCameraViewController, AHeldShutterRecordsUntilItIsLetGo) {
    sdk::test::ScopedManualClock clock;
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning() && c.screen->overlayImage.has_value(); });
    c.screen->topBar->pressedChangeCameraButton();
    ASSERT_EQ(c.screen->currentCamera, c.screen->backCamera);
    c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
    std::shared_ptr<sdk::GestureRecognizer> press;
    // The button may carry several recognizers; the long press is picked by its type, so their
    // order does not matter.
    for (const auto& g : c.screen->cameraButton->gestureRecognizers())
        if (std::dynamic_pointer_cast<sdk::LongPressGestureRecognizer>(g)) press = g;
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->fire(sdk::GestureRecognizer::State::began));
    EXPECT_TRUE(c.screen->captureSession->isRecording());
    EXPECT_EQ(c.screen->cameraButton->buttonState(), RecordButtonState::recording);
    EXPECT_TRUE(c.screen->collectionContainerView->isHidden());
    clock.advance(2);
    // Letting go after two seconds, far from the time limit, so it is the gesture that ends the
    // recording.
    ASSERT_TRUE(press->fire(sdk::GestureRecognizer::State::ended));
    EXPECT_FALSE(c.screen->captureSession->isRecording());
    EXPECT_FALSE(c.screen->collectionContainerView->isHidden());
    sdk::test::runMainQueueUntil([&] { return c.screen->presentedViewController() != nullptr; }, 60);
    auto preview = std::dynamic_pointer_cast<ZVVideoPreviewViewController>(c.screen->presentedViewController());
    ASSERT_NE(preview, nullptr);
    auto info = sdk::video::probe(preview->videoURL.value_or(""));
    ASSERT_TRUE(info);
    EXPECT_NEAR(info.value().durationSeconds, 2, 0.2);
    // Upright, as the portrait frame was seen.
    EXPECT_EQ(info.value().width, 54);
    EXPECT_EQ(info.value().height, 96);
}

TEST(ZVCameraViewController, EmbedsTheFramesStripOverItsBandAndTakesTheTappedFrame) {
    Camera c;
    const auto frame = c.pictures.url("frame.png");
    // The fixture's screen has already searched with its own reply, so this one takes effect only
    // for the screen presented below. Both themes use the same overlay picture, and just the id
    // tells which one is chosen.
    c.service->reply = nlohmann::json{{"results",
                                       {{{"id", "t1"}, {"data", {{"overlay", {{"url", frame}}}, {"thumb", {{"url", c.pictures.url("t.png")}}}}}},
                                        {{"id", "t2"}, {"data", {{"overlay", {{"url", frame}}}, {"thumb", {{"url", c.pictures.url("t2.png")}}}}}}}}};
    c.host->dismiss(false);
    sdk::test::drainMainQueue();
    c.screen = std::make_shared<ZVCameraViewController>();
    c.host->present(c.screen, false);
    sdk::test::runMainQueueUntil([&] { return c.screen->overlayImage.has_value(); });
    EXPECT_EQ(c.screen->idOverlay, "t1");
    ASSERT_NE(c.screen->themesScreen, nullptr);
    EXPECT_EQ(c.screen->themesScreen->parent(), c.screen);
    EXPECT_EQ(c.screen->themesScreen->view()->superview(), c.screen->collectionContainerView);
    EXPECT_DOUBLE_EQ(c.screen->collectionContainerView->frame().height(), 92);
    // The band's shade lies under the strip.
    std::shared_ptr<sdk::GradientLayer> gradient;
    for (const auto& layer : c.screen->collectionContainerView->layer()->sublayers())
        if (auto g = std::dynamic_pointer_cast<sdk::GradientLayer>(layer)) gradient = g;
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(gradient->colors.size(), 2u);
    EXPECT_DOUBLE_EQ(gradient->colors[0].alpha, 0);
    EXPECT_DOUBLE_EQ(gradient->colors[1].alpha, 0.7);
    // Start and end share the same x, so the shade runs straight down, from clear at the top to
    // 0.7 at the bottom.
    EXPECT_EQ(gradient->startPoint, (sdk::Point{1, 0}));
    EXPECT_EQ(gradient->endPoint, (sdk::Point{1, 1}));
    auto model = c.screen->themesScreen->viewModel();
    ASSERT_EQ(model->themes.size(), 2u);
    ASSERT_TRUE(c.screen->themesScreen->collectionView()->userSelectItem(sdk::IndexPath::forItem(1, 0)));
    sdk::test::runMainQueueUntil([&] { return c.screen->idOverlay == "t2"; });
    EXPECT_EQ(c.screen->idOverlay, "t2");
    // The tap moves the selection: the first theme, chosen at loading, has to give its mark up.
    EXPECT_TRUE(model->themesCellViewModels[1]->selected);
    EXPECT_FALSE(model->themesCellViewModels[0]->selected);
}

// The camera's views stand where the screen's size puts them, also when that size changes: the
// preview and its overlay from the top in the 9:16 box, the top bar over them, the frames band on
// the safe area's bottom with its shade, and the shutter floating over the band. The status bar is
// hidden and a navigation bar around the camera is black.
TEST(ZVCameraViewController, ItsViewsFollowTheScreensSizeWithoutTheStatusBar) {
    Camera c;
    EXPECT_TRUE(c.screen->prefersStatusBarHidden());
    // The same screen is laid out twice, so frames computed once and never updated would fail at
    // the second size.
    for (const auto size : {sdk::Size{390, 844}, sdk::Size{430, 932}}) {
        SCOPED_TRACE(size.width);
        c.screen->view()->setFrame({{0, 0}, size});
        c.screen->view()->layoutIfNeeded();
        const auto root = c.screen->view()->bounds();
        const auto insets = c.screen->view()->safeAreaInsets();
        const double width = root.width() - insets.left - insets.right;
        EXPECT_EQ(c.screen->backgroundView->frame(), root);
        const auto preview = c.screen->previewView->frame();
        EXPECT_DOUBLE_EQ(preview.minY(), 0);
        EXPECT_DOUBLE_EQ(preview.minX(), insets.left);
        EXPECT_DOUBLE_EQ(preview.width(), width);
        // With no side insets, a width of 390 gives a height of 693.33 and a width of 430 gives
        // 764.44.
        EXPECT_NEAR(preview.height(), width * 16 / 9, 0.01);
        EXPECT_EQ(c.screen->backgroundImage->frame(), preview);
        const auto bar = c.screen->topBar->view()->frame();
        EXPECT_DOUBLE_EQ(bar.minY(), 0);
        EXPECT_DOUBLE_EQ(bar.height(), 54);
        EXPECT_DOUBLE_EQ(bar.width(), width);
        const auto band = c.screen->collectionContainerView->frame();
        EXPECT_DOUBLE_EQ(band.maxY(), root.height() - insets.bottom);
        EXPECT_DOUBLE_EQ(band.height(), 92);
        EXPECT_DOUBLE_EQ(band.width(), width);
        EXPECT_EQ(c.screen->themesScreen->view()->frame(), c.screen->collectionContainerView->bounds());
        for (const auto& layer : c.screen->collectionContainerView->layer()->sublayers()) {
            // The shade is a bare layer and not a view, so its width is checked apart from the
            // band's.
            if (auto shade = std::dynamic_pointer_cast<sdk::GradientLayer>(layer)) {
                EXPECT_DOUBLE_EQ(shade->frame().width(), width);
            }
        }
        const auto shutter = c.screen->cameraButton->frame();
        EXPECT_DOUBLE_EQ(shutter.width(), 72);
        EXPECT_DOUBLE_EQ(shutter.height(), 72);
        EXPECT_DOUBLE_EQ(shutter.midX(), root.width() / 2);
        // The shutter's bottom is 120 above the band's bottom. The band is 92 high, which leaves
        // 28 points between the two.
        EXPECT_DOUBLE_EQ(shutter.maxY(), band.maxY() - 120);
    }
    // Inside a navigation controller, its bar turns black.
    c.host->dismiss(false);
    sdk::test::drainMainQueue();
    auto camera = std::make_shared<ZVCameraViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(camera);
    c.host->present(navigation, false);
    sdk::test::drainMainQueue();
    camera->loadViewIfNeeded();
    EXPECT_EQ(navigation->navigationBar()->barStyle, sdk::NavigationBar::Style::black);
}

TEST(ZVCameraViewController, GoingToTheBackgroundStopsTheRecording) {
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->captureSession->isRunning(); });
    c.screen->captureSession->deliverFrame(solid(54, 96, 0, 0, 255));
    c.screen->startRecording();
    ASSERT_TRUE(c.screen->captureSession->isRecording());
    // Posts the notification the application sends on leaving, so the recording is stopped without
    // the button being touched.
    sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::didEnterBackgroundNotification));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(c.screen->captureSession->isRecording());
    EXPECT_FALSE(c.screen->collectionContainerView->isHidden());
}

TEST(ZVCameraViewController, AThemeWhosePictureCannotBeHadTakesItsIdAndKeepsThePreviousOverlay) {
    Camera c;
    sdk::test::runMainQueueUntil([&] { return c.screen->overlayImage.has_value(); });
    ASSERT_EQ(c.screen->idOverlay, "t1");
    const auto shown = c.screen->overlayImage;
    c.pictures.forget("frame.png");
    // The picture loaded earlier is still cached; without clearing it, taking it off the server
    // would change nothing.
    ZVContentImageLoader::shared().clear();
    c.screen->selectTheme(ZVTheme{{}, {c.pictures.url("other.png"), std::nullopt}, std::string("t2")});
    sdk::test::drainMainQueue();
    EXPECT_EQ(c.screen->idOverlay, "t2") << "the new theme's id is taken anyway";
    ASSERT_TRUE(c.screen->overlayImage);
    // The sizes are compared, not the pixels.
    EXPECT_EQ(c.screen->overlayImage->size(), shown->size()) << "the overlay shown so far stays";
    EXPECT_TRUE(c.screen->backgroundImage->image().has_value());
    // A theme without an id, or without an address that parses, is ignored.
    c.screen->selectTheme(ZVTheme{{}, {c.pictures.url("frame.png"), std::nullopt}, std::nullopt});
    // A theme whose picture fails still hands over its id, as t2 did, so an id that stays t2 shows
    // that these two were turned away before any picture was asked for.
    c.screen->selectTheme(ZVTheme{{}, {std::string("not an address"), std::nullopt}, std::string("t3")});
    sdk::test::drainMainQueue();
    EXPECT_EQ(c.screen->idOverlay, "t2");
}

}  // namespace
}  // namespace Zadovov::zv_camera_test
