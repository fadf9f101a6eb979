// StoriesCaptureTest.cpp — the stories camera over the drivable capture model, its frames and
// thumbnails served by a loopback server: permissions and the front camera, the first frame
// chosen, a frame chosen again shown from the cache, failed frames, a tap for a mirrored framed
// photo, a hold stopped at 15.2 seconds and burnt with the frame, and a refused camera.
#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/foundation/FileManager.h>
#include <sdk/net/Reachability.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RefusingPort.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "PictureTestSupport.h"
#include "ShareTestSupport.h"
#include "Stories/StoriesCaptureScene.h"

namespace stories_capture_test {

using namespace Rovada;

namespace {

class TwoFrames final : public MoldureRepository {
public:
    std::vector<Moldure> frames;
    void getMoldures(std::function<void(MoldureResult)> completion) override {
        completion(RovadaCore::NestedDataResponse<MoldureResponse>{{frames}});
    }
};

sdk::Image solid(int w, int h, std::vector<std::uint8_t> rgba) {
    sdk::Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), rgba.begin(), rgba.end());
    return image;
}

// A frame whose left half is clear and right half white.
sdk::Image halfWhiteFrame() {
    sdk::Image frame = solid(2, 1, {0, 0, 0, 0});
    frame.rgba[4] = frame.rgba[5] = frame.rgba[6] = frame.rgba[7] = 255;
    return frame;
}

// The frames and their thumbnails are served by a loopback server, which counts what is asked.
class StoriesCapture : public ::testing::Test {
protected:
    void SetUp() override {
        RovadaServices::reset();
        sdk::AVCaptureDevice::reset();
        imageCache().removeAllObjects();
        server.route("GET", "/f/1.png", RovadaTest::pngResponse(halfWhiteFrame()));
        server.route("GET", "/f/2.png", RovadaTest::pngResponse(solid(2, 1, {255, 0, 255, 128})));
        for (const char* thumbnail : {"/f/1t.png", "/f/2t.png", "/f/3t.png"})
            server.route("GET", thumbnail, RovadaTest::pngResponse(RovadaTest::solid(4, 4, 10, 20, 30)));
        repository->frames = {{"11", server.url("/f/1.png"), server.url("/f/1t.png")},
                              {"12", server.url("/f/2.png"), server.url("/f/2t.png")}};
        window = std::make_shared<sdk::Window>();
        host = std::make_shared<sdk::ViewController>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        sdk::AVCaptureDevice::reset();
        RovadaServices::reset();
        imageCache().removeAllObjects();
    }
    std::shared_ptr<StoriesCaptureViewController> open() {
        StoriesDependencies d{analytics, nullptr, transactional, RovadaCore::Brand::zodod, nullptr};
        auto screen = StoriesCaptureViewController::make(repository, d, session);
        host->present(screen, false);
        sdk::test::drainMainQueue();
        return screen;
    }
    // Opens the camera and waits for its first frame to be over the picture.
    std::shared_ptr<StoriesCaptureViewController> openWithTheFirstFrame() {
        auto screen = open();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return showsFrame(screen, "/f/1.png") && screen->moldureIdentifier; }));
        return screen;
    }
    bool showsFrame(const std::shared_ptr<StoriesCaptureViewController>& screen, const std::string& path) const {
        auto frame = screen->selectedfilterImageView->image();
        return frame && frame->assetName == server.url(path) && screen->selectedfilterImageView->alpha() == 1;
    }
    std::size_t asked(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) count += request.path == path;
        return count;
    }
    // The strip's cells from left to right, once each shows its thumbnail.
    std::vector<std::shared_ptr<sdk::CollectionViewCell>> stripCells(const std::shared_ptr<StoriesCaptureViewController>& screen,
                                                                     std::size_t count) {
        std::vector<std::shared_ptr<sdk::CollectionViewCell>> cells;
        sdk::test::runMainQueueUntil([&] {
            window->layoutIfNeeded();
            cells = screen->collectionView->visibleCells();
            return cells.size() == count && std::all_of(cells.begin(), cells.end(), [](const auto& c) {
                       auto cell = std::dynamic_pointer_cast<StoriesFilterCell>(c);
                       return cell && (cell->shownAddress.empty() || cell->filterImageView->image());
                   });
        });
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->frame().minX() < b->frame().minX(); });
        return cells;
    }
    std::size_t errors() const {
        return static_cast<std::size_t>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                                      [](const auto& e) { return e.action == "error"; }));
    }

    sdk::test::LocalServer server;
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sdk::AVCaptureSession> session = std::make_shared<sdk::AVCaptureSession>();
    std::shared_ptr<sharetest::RecordingAnalytics> analytics = std::make_shared<sharetest::RecordingAnalytics>();
    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::shared_ptr<TwoFrames> repository = std::make_shared<TwoFrames>();
};

TEST_F(StoriesCapture, WithAccessTheFrontCameraRunsAndTheFirstFrameIsChosen) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    auto screen = openWithTheFirstFrame();
    EXPECT_TRUE(session->isRunning());
    EXPECT_EQ(session->activeCamera, sdk::AVCaptureDevicePosition::front);
    EXPECT_EQ(session->sessionPreset, "iFrame960x540");
    EXPECT_EQ(screen->preferredStatusBarStyle(), sdk::StatusBarStyle::lightContent);
    // The first frame is loaded full size, and only it.
    EXPECT_EQ(asked("/f/1.png"), 1u);
    EXPECT_EQ(asked("/f/2.png"), 0u);
    EXPECT_EQ(screen->moldureIdentifier, "11");
    EXPECT_EQ(analytics->screenViews[0].name(), "my disclosure - filters - editing");
    EXPECT_EQ(transactional->events[0].action(), "MD_OPEN_FILTER");

    // A tap: the front camera's photo is mirrored, then the frame is drawn over it.
    sdk::Image picture = solid(2, 1, {255, 0, 0, 255});
    picture.rgba[4] = 0;
    picture.rgba[6] = 255;  // red | blue
    session->deliverFrame(picture);
    ASSERT_TRUE(sdk::finder::tap(screen->cameraButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<PhotoPreviewViewController>(screen->presentedViewController()) != nullptr; }));
    auto preview = std::dynamic_pointer_cast<PhotoPreviewViewController>(screen->presentedViewController());
    ASSERT_TRUE(preview->photoView->image());
    const auto& rgba = preview->photoView->image()->rgba;
    EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2]}), (std::vector<int>{0, 0, 255}));    // mirrored: blue on the left
    EXPECT_EQ((std::vector<int>{rgba[4], rgba[5], rgba[6]}), (std::vector<int>{255, 255, 255})); // the frame's white half
    EXPECT_EQ(preview->moldureIdentifier, "11");
}

TEST_F(StoriesCapture, AHoldStopsAtFifteenPointTwoSecondsAndTheFrameIsBurntIn) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    auto screen = openWithTheFirstFrame();
    sdk::test::ScopedManualClock clock;
    session->deliverFrame(solid(16, 8, {200, 0, 0, 255}));
    screen->startCapture();
    ASSERT_TRUE(screen->outputURL);
    EXPECT_EQ(screen->outputURL->rfind(sdk::FileManager::temporaryDirectory() + "/", 0), 0u);
    EXPECT_EQ(screen->outputURL->substr(screen->outputURL->size() - 4), ".mov");
    EXPECT_TRUE(screen->collectionView->isHidden());
    clock.advance(15.1);
    EXPECT_TRUE(session->isRecording());
    clock.advance(0.1);
    EXPECT_FALSE(session->isRecording());
    EXPECT_FALSE(screen->collectionView->isHidden());
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<VideoPreviewViewController>(screen->presentedViewController()) != nullptr; }, 60));
    auto preview = std::dynamic_pointer_cast<VideoPreviewViewController>(screen->presentedViewController());
    ASSERT_TRUE(preview->player());
    const auto processed = sdk::URL::fromString(preview->player()->currentItem()->url())->path();
    EXPECT_EQ(processed, sdk::FileManager::documentsDirectory() + "/processed.mov");
    auto info = sdk::video::probe(processed);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info.value().durationSeconds, 15.2, 0.1);
}

// The record button is laid out above the strip and under the bar; a hold on it (its long press,
// 0.2 s) records while it lasts and the camera's picture shows under the frame.
TEST_F(StoriesCapture, AHoldOnTheRecordButtonRecordsUntilItEnds) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    auto screen = open();
    screen->view()->layoutIfNeeded();
    const auto button = screen->cameraButton->frame();
    EXPECT_EQ(button.width(), 80);
    EXPECT_LE(button.maxY() + 15, screen->collectionView->frame().y() + 0.5);
    EXPECT_GT(screen->selectedfilterImageView->frame().height(), 0);
    EXPECT_EQ(screen->previewView->frame(), screen->selectedfilterImageView->frame());
    EXPECT_EQ(screen->previewView->layer()->sublayers().size(), 1u);
    std::shared_ptr<sdk::LongPressGestureRecognizer> hold;
    for (const auto& g : screen->cameraButton->gestureRecognizers())
        if (auto press = std::dynamic_pointer_cast<sdk::LongPressGestureRecognizer>(g)) hold = press;
    ASSERT_TRUE(hold);
    EXPECT_DOUBLE_EQ(hold->minimumPressDuration, 0.2);
    session->deliverFrame(solid(16, 8, {200, 0, 0, 255}));
    ASSERT_TRUE(hold->fire(sdk::GestureRecognizer::State::began));
    EXPECT_TRUE(session->isRecording());
    EXPECT_TRUE(screen->collectionView->isHidden());
    ASSERT_TRUE(hold->fire(sdk::GestureRecognizer::State::ended));
    EXPECT_FALSE(session->isRecording());
    EXPECT_FALSE(screen->collectionView->isHidden());
    // The movie is written, then framed, off the main queue: the test waits for that work to end
    // (the preview shown, or the screen idle again), so none of it outlives the test.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] {
        return screen->presentedViewController() != nullptr || (!screen->outputURL && !screen->loadingView->isAnimating());
    }));
}

// The strip is a row of 60-point thumbnails along the safe bottom, the fade under it, the bar
// along the safe top, the frame and the live picture from the bar's top at the width's 9:16 and
// the record button 15 points above the strip; a tap on the second thumbnail puts its frame on.
TEST_F(StoriesCapture, TheStripShowsTheFramesAndAPickPutsTheFrameOver) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    auto screen = open();
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    const auto bounds = screen->view()->bounds();
    const auto safe = screen->view()->safeAreaInsets();
    const double w = bounds.width(), h = bounds.height();
    const double stripTop = h - safe.bottom - 100;
    EXPECT_EQ(screen->collectionView->frame(), (sdk::Rect{0, stripTop, w, 100}));
    EXPECT_EQ(screen->collectionView->accessibilityIdentifier, "Filters Carousel");
    EXPECT_EQ(screen->gradientView->frame(), (sdk::Rect{0, h - 80, w, 80}));
    ASSERT_FALSE(screen->gradientView->layer()->sublayers().empty());
    auto fade = std::dynamic_pointer_cast<sdk::GradientLayer>(screen->gradientView->layer()->sublayers().front());
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->frame(), (sdk::Rect{0, 0, w, 80}));
    EXPECT_EQ(fade->colors.front(), sdk::Color::black().withAlphaComponent(0.1));
    EXPECT_EQ(screen->navigationView->frame(), (sdk::Rect{0, safe.top, w, 56}));
    const auto frame = screen->selectedfilterImageView->frame();
    EXPECT_EQ(frame.origin, (sdk::Point{0, safe.top}));
    EXPECT_EQ(frame.width(), w);
    EXPECT_NEAR(frame.height(), w * 1.77, 0.5);  // on whole pixels
    EXPECT_EQ(screen->previewView->frame(), frame);
    EXPECT_EQ(screen->backgroundView->frame(), bounds);
    EXPECT_EQ(screen->cameraButton->frame(), (sdk::Rect{(w - 80) / 2, stripTop - 15 - 80, 80, 80}));

    auto cells = stripCells(screen, 2);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& c : cells) {
        auto cell = std::dynamic_pointer_cast<StoriesFilterCell>(c);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->frame().size, (sdk::Size{60, 60}));
        EXPECT_EQ(cell->filterImageView->frame(), cell->bounds());
        EXPECT_TRUE(cell->filterImageView->image());
    }
    EXPECT_GT(cells[1]->frame().minX(), cells[0]->frame().maxX());
    EXPECT_EQ(asked("/f/1t.png"), 1u);
    EXPECT_EQ(asked("/f/2t.png"), 1u);

    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return showsFrame(screen, "/f/1.png"); }));
    ASSERT_TRUE(sdk::finder::tap(cells[1]));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return showsFrame(screen, "/f/2.png") && screen->moldureIdentifier == "12"; }));
    EXPECT_EQ(asked("/f/2.png"), 1u);
}

// A frame chosen again is shown at once from the shared image cache, its identifier with it,
// before its picture is downloaded again (the loader refreshes what it showed from the cache).
TEST_F(StoriesCapture, AFrameChosenAgainShowsAtOnceFromTheCache) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    auto screen = openWithTheFirstFrame();
    auto cells = stripCells(screen, 2);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_TRUE(sdk::finder::tap(cells[1]));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return showsFrame(screen, "/f/2.png") && screen->moldureIdentifier == "12"; }));

    // The server now takes its time; the frame does not wait for it.
    server.route("GET", "/f/1.png", RovadaTest::pngResponse(halfWhiteFrame(), 0.3));
    sdk::View::clearAnimationLog();
    ASSERT_TRUE(sdk::finder::tap(cells[0]));
    EXPECT_TRUE(showsFrame(screen, "/f/1.png"));
    EXPECT_EQ(screen->moldureIdentifier, "11");
    // Then the download comes and fades the same picture in again (half a second, out and in).
    const auto fades = [] {
        const auto& log = sdk::View::animationLog();
        return std::count_if(log.begin(), log.end(), [](const auto& r) { return r.duration == 0.25; });
    };
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return fades() == 2 && showsFrame(screen, "/f/1.png"); }));
    EXPECT_EQ(asked("/f/1.png"), 2u);
    EXPECT_EQ(screen->moldureIdentifier, "11");
    EXPECT_EQ(errors(), 0u);
}

// A frame that fails to load keeps the earlier one and names the failure: "no internet" when the
// phone has no connection, "generic" for anything else (an answer that is no picture).
TEST_F(StoriesCapture, AFrameThatFailsKeepsTheEarlierOneAndNamesTheFailure) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    sdk::test::RefusingPort unreachable;
    struct Case {
        const char* label;
        std::string address;
        bool offline;
    };
    const Case cases[] = {
        {"no internet", "http://127.0.0.1:" + std::to_string(unreachable.port()) + "/f/2.png", true},
        {"generic", server.url("/f/missing.png"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        repository->frames[1].imageURL = c.address;
        auto screen = openWithTheFirstFrame();
        auto cells = stripCells(screen, 2);
        ASSERT_EQ(cells.size(), 2u);
        const auto before = errors();
        {
            std::optional<sdk::ScopedReachabilityOverride> phone;
            if (c.offline) phone.emplace(false);
            ASSERT_TRUE(sdk::finder::tap(cells[1]));
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return errors() > before; }));
        }
        EXPECT_EQ(screen->moldureIdentifier, "11");
        // (A frame loaded before is shown from the cache and faded in again when it is downloaded.)
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return showsFrame(screen, "/f/1.png"); }));
        EXPECT_EQ(analytics->events.back().category, "my disclosure - filters");
        EXPECT_EQ(analytics->events.back().action, "error");
        EXPECT_EQ(analytics->events.back().label, c.label);
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

// A frame's address is loaded percent-encoded, so one named with blanks and accented letters
// loads like any other and fades in over half a second (out and in); an address that makes no
// URL loads nothing and reports nothing.
TEST_F(StoriesCapture, AFrameAddressWithBlanksOrAccentsLoadsPercentEncodedAndFadesIn) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    server.route("GET", "/f/Día de la madre.png", RovadaTest::pngResponse(halfWhiteFrame()));
    repository->frames = {{"11", server.url("/f/1.png"), server.url("/f/1t.png")},
                          {"21", server.url("/f/Día de la madre.png?talla=9:16"), server.url("/f/2t.png")},
                          {"22", "", server.url("/f/3t.png")}};
    auto screen = openWithTheFirstFrame();
    auto cells = stripCells(screen, 3);
    ASSERT_EQ(cells.size(), 3u);

    sdk::View::clearAnimationLog();
    ASSERT_TRUE(sdk::finder::tap(cells[1]));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->moldureIdentifier == "21"; }));
    const auto encoded = server.url("/f/D%C3%ADa%20de%20la%20madre.png?talla=9:16");
    EXPECT_EQ(server.lastRequest()->target, "/f/D%C3%ADa%20de%20la%20madre.png?talla=9:16");
    ASSERT_TRUE(screen->selectedfilterImageView->image());
    EXPECT_EQ(screen->selectedfilterImageView->image()->assetName, encoded);
    EXPECT_EQ(errors(), 0u);
    const auto& log = sdk::View::animationLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& r) { return r.duration == 0.25; }), 2);

    const auto asked = server.requestCount();
    ASSERT_TRUE(sdk::finder::tap(cells[2]));
    sdk::test::drainMainQueue();
    EXPECT_EQ(server.requestCount(), asked);
    EXPECT_EQ(screen->moldureIdentifier, "21");
    EXPECT_EQ(errors(), 0u);
}

// A thumbnail address is percent-encoded as the frame's is, "%" too: the strip asks for it and
// its cell shows it.
TEST_F(StoriesCapture, AThumbnailAddressWithAPercentSignLoadsEncoded) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    server.route("GET", "/f/mini 50%.png", RovadaTest::pngResponse(RovadaTest::solid(4, 4, 10, 20, 30)));
    repository->frames = {{"11", server.url("/f/1.png"), server.url("/f/mini 50%.png")}};
    auto screen = openWithTheFirstFrame();
    auto cells = stripCells(screen, 1);
    ASSERT_EQ(cells.size(), 1u);
    auto cell = std::dynamic_pointer_cast<StoriesFilterCell>(cells[0]);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->shownAddress, server.url("/f/mini%2050%25.png"));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return cell->filterImageView->image().has_value(); }));
    EXPECT_EQ(asked("/f/mini 50%.png"), 1u);
}

// A recording that fails says why in the market's language, with a button that closes the
// dialog; the disk-full error has its own words. The status bar's band is white.
TEST_F(StoriesCapture, AFailedRecordingExplainsItselfAndItsButtonClosesTheDialog) {
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::video, sdk::AVAuthorizationStatus::authorized);
    sdk::AVCaptureDevice::setAuthorizationStatus(sdk::AVMediaType::audio, sdk::AVAuthorizationStatus::authorized);
    struct Case {
        RovadaCore::Language language;
        long code;
        const char* title;
        const char* body;
        const char* button;
    };
    const Case cases[] = {
        {RovadaCore::Language::brazil, sdk::AVError::diskFull, "Você não possui espaço :(",
         "Não conseguimos salvar em sua galeria.\nApague alguns itens e tente outra vez.", "ENTENDI"},
        {RovadaCore::Language::malaysia, sdk::AVError::diskFull, "You have no space :(",
         "We were unable to save to your gallery. Delete some items and try again.", "OK"},
        {RovadaCore::Language::argentina, sdk::AVError::diskFull, "Usted no tiene espacio :(",
         "No pudimos guardar en su galería. Elimine algunos elementos e intente nuevamente.", "ENTENDIDO"},
        {RovadaCore::Language::argentina, -11800, "Ups, tuvimos un problema!",
         "Estamos experimentando inestabilidad en nuestros sistemas. Por favor intente más tarde.", "ENTENDIDO"},
        {RovadaCore::Language::brazil, -11800, "Ops, tivemos um problema!",
         "Estamos com uma instabilidade em nossos sistemas. Por favor, volte mais tarde ou entre em contato com nosso "
         "atendimento.",
         "ENTENDI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        RovadaServices::language = c.language;
        auto screen = open();
        window->layoutIfNeeded();
        ASSERT_TRUE(screen->statusBarBackground);
        EXPECT_EQ(screen->statusBarBackground->backgroundColor(), sdk::Color::whiteColor());
        EXPECT_EQ(screen->statusBarBackground->frame(),
                  (sdk::Rect{0, 0, screen->view()->bounds().width(), screen->view()->safeAreaInsets().top}));
        session->deliverFrame(solid(16, 8, {200, 0, 0, 255}));
        screen->startCapture();
        session->failNextCapture(sdk::Error{sdk::AVError::domain, c.code, "recording failed", {}});
        screen->stopRecording();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; }));
        auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(screen->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), c.title);
        EXPECT_EQ(dialog->body(), c.body);
        EXPECT_EQ(dialog->primaryButtonTitle(), c.button);
        ASSERT_TRUE(dialog->tapPrimary());
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() == nullptr; }));
        EXPECT_EQ(host->presentedViewController(), screen);
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(StoriesCapture, ARefusedCameraClosesTheScreen) {
    sdk::AVCaptureDevice::setAccessAnswer(sdk::AVMediaType::video, false);
    auto screen = open();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return host->presentedViewController() == nullptr; }));
    EXPECT_FALSE(session->isRunning());
    EXPECT_EQ(analytics->events.back().label, "deny camera");
}

}  // namespace

}  // namespace stories_capture_test
