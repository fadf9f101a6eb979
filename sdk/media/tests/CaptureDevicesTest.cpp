// CaptureDevicesTest.cpp — the cameras a device has and where they face: the discovery by
// position, the default camera, and a session's camera input taken out and put back.
#include <gtest/gtest.h>

#include <sdk/media/CaptureSession.h>

namespace capture_devices_test {
namespace {

using sdk::AVCaptureDevice;
using sdk::AVCaptureDeviceDiscoverySession;
using sdk::AVCaptureDevicePosition;
using sdk::AVMediaType;
using Type = AVCaptureDeviceDiscoverySession::DeviceType;

// Keeps the order of the discovery, so comparing the result with a list also checks which camera
// comes first.
std::vector<AVCaptureDevicePosition> positionsOf(const AVCaptureDeviceDiscoverySession& discovery) {
    std::vector<AVCaptureDevicePosition> out;
    for (const auto& device : discovery.devices()) out.push_back(device->position);
    return out;
}

// The cameras and their availability are set through static calls and outlive a test. Resetting at
// both ends gives the test a known start and cleans up after it, even when a failed ASSERT returns
// early.
struct Reset {
    Reset() { AVCaptureDevice::reset(); }
    ~Reset() { AVCaptureDevice::reset(); }
};

TEST(CaptureDevices, CamerasAreFoundByPosition) {
    Reset reset;
    using P = AVCaptureDevicePosition;
    struct Case {
        const char* name;
        // nullopt leaves the cameras as reset() sets them up, a front and a back one; a list
        // replaces them.
        std::optional<std::vector<P>> cameras;
        bool videoAvailable;
        P asked;
        std::vector<P> found;
        std::optional<P> defaultCamera;
    };
    // The back camera is the default wherever there is one, although the front one is listed
    // first; without it the front camera takes its place. The position asked for narrows the
    // discovery only: asking for the front still leaves the back camera as the default.
    const Case cases[] = {
        {"a phone: front and back", std::nullopt, true, P::unspecified, {P::front, P::back}, P::back},
        {"only the front ones", std::nullopt, true, P::front, {P::front}, P::back},
        {"no back camera", std::vector<P>{P::front}, true, P::back, {}, P::front},
        {"no front camera", std::vector<P>{P::back}, true, P::unspecified, {P::back}, P::back},
        {"two at the front", std::vector<P>{P::front, P::front}, true, P::front, {P::front, P::front}, P::front},
        {"no camera at all", std::nullopt, false, P::unspecified, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the positions set by one case would carry over to the next one that sets
        // none, as from "two at the front" to "no camera at all".
        AVCaptureDevice::reset();
        if (c.cameras) AVCaptureDevice::setCameraPositions(*c.cameras);
        AVCaptureDevice::setDeviceAvailable(AVMediaType::video, c.videoAvailable);
        const AVCaptureDeviceDiscoverySession discovery({Type::builtInWideAngleCamera}, AVMediaType::video, c.asked);
        EXPECT_EQ(positionsOf(discovery), c.found);
        for (const auto& device : discovery.devices()) EXPECT_EQ(device->mediaType, AVMediaType::video);
        auto camera = AVCaptureDevice::defaultDevice(AVMediaType::video);
        // A missing camera becomes nullopt, so the case without one is compared like the others
        // and the null device is never dereferenced.
        EXPECT_EQ(camera ? std::optional(camera->position) : std::nullopt, c.defaultCamera);
    }
    // The last case turned video off; left so, the searches below would find no camera.
    AVCaptureDevice::reset();
    // A camera found twice is the same camera by its identifier; microphones have no position.
    const AVCaptureDeviceDiscoverySession first({Type::builtInWideAngleCamera}, AVMediaType::video, AVCaptureDevicePosition::back);
    const AVCaptureDeviceDiscoverySession again({Type::builtInWideAngleCamera}, AVMediaType::video, AVCaptureDevicePosition::back);
    ASSERT_EQ(first.devices().size(), 1u);
    // The two discoveries are separate, so the cameras are matched by identifier and not by
    // pointer.
    EXPECT_EQ(first.devices()[0]->uniqueID, again.devices()[0]->uniqueID);
    const AVCaptureDeviceDiscoverySession microphones({Type::builtInMicrophone}, AVMediaType::audio, AVCaptureDevicePosition::unspecified);
    ASSERT_EQ(microphones.devices().size(), 1u);
    EXPECT_EQ(microphones.devices()[0]->position, AVCaptureDevicePosition::unspecified);
    // The device type and the media type must both fit: a microphone asked for as video gives an
    // empty list, not an error.
    const AVCaptureDeviceDiscoverySession wrongKind({Type::builtInMicrophone}, AVMediaType::video, AVCaptureDevicePosition::unspecified);
    EXPECT_TRUE(wrongKind.devices().empty());
}

TEST(CaptureDevices, ASessionsCameraInputIsSwappedBetweenABeginAndACommit) {
    Reset reset;
    auto session = std::make_shared<sdk::AVCaptureSession>();
    const AVCaptureDeviceDiscoverySession discovery({Type::builtInWideAngleCamera}, AVMediaType::video, AVCaptureDevicePosition::unspecified);
    // The code below relies on the order front, then back, and on both being there to index.
    ASSERT_EQ(discovery.devices().size(), 2u);
    auto front = sdk::AVCaptureDeviceInput::make(discovery.devices()[0]).value();
    auto back = sdk::AVCaptureDeviceInput::make(discovery.devices()[1]).value();
    auto microphone = sdk::AVCaptureDeviceInput::make(AVCaptureDevice::defaultDevice(AVMediaType::audio)).value();
    session->addInput(front);
    session->addInput(microphone);
    EXPECT_EQ(session->camera(), discovery.devices()[0]);
    EXPECT_FALSE(session->canAddInput(back));  // one camera input at a time
    session->beginConfiguration();
    EXPECT_TRUE(session->isConfiguring());
    session->removeInput(front);
    // The removal shows at once, inside the configuration, not only after the commit. That is what
    // lets the back camera be added before the commit.
    EXPECT_EQ(session->camera(), nullptr);
    EXPECT_TRUE(session->canAddInput(back));
    session->addInput(back);
    session->commitConfiguration();
    EXPECT_FALSE(session->isConfiguring());
    EXPECT_EQ(session->camera(), discovery.devices()[1]);
    // The back camera and the microphone: swapping the camera leaves the other input in place.
    EXPECT_EQ(session->inputs().size(), 2u);
    session->removeInput(front);  // not in the session: nothing changes
    EXPECT_EQ(session->inputs().size(), 2u);
}

// The live picture of the front camera is mirrored; the back camera's, and the frame the codes
// are read from, are not.
TEST(CaptureDevices, TheFrontCamerasPreviewIsMirrored) {
    Reset reset;
    auto session = std::make_shared<sdk::AVCaptureSession>();
    // The preview is made before the session has any camera, so whether to mirror cannot be
    // settled here; it has to follow the input in use when a frame comes.
    auto preview = sdk::AVCaptureVideoPreviewLayer::make(session);
    sdk::Image frame;
    frame.pixelWidth = 2;
    frame.pixelHeight = 1;
    frame.rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, then blue
    const AVCaptureDeviceDiscoverySession discovery({Type::builtInWideAngleCamera}, AVMediaType::video, AVCaptureDevicePosition::unspecified);
    auto front = sdk::AVCaptureDeviceInput::make(discovery.devices()[0]).value();
    auto back = sdk::AVCaptureDeviceInput::make(discovery.devices()[1]).value();
    session->addInput(front);
    session->startRunning();
    session->deliverFrame(frame);
    // No main queue is run between the delivery and this check: the preview has its picture as
    // soon as deliverFrame returns.
    ASSERT_TRUE(preview->contents);
    // Bytes 0 to 3 are the left pixel, so byte 2 is its blue. Mirrored, the row reads blue, red;
    // unmirrored, this byte would be 0.
    EXPECT_EQ(preview->contents->rgba[2], 255) << "blue first";
    // Byte 0 is the left pixel's red, still 255: the mirroring is done for the preview and leaves
    // the session's frame alone.
    EXPECT_EQ(session->currentFrame()->rgba[0], 255) << "the frame itself as it came";
    // The cameras are swapped while the session runs, with no begin or commit around it. The front
    // one goes first, since a session takes one camera input at a time.
    session->removeInput(front);
    session->addInput(back);
    session->deliverFrame(frame);
    // The same frame now shows unturned in the same preview, so the mirroring follows the camera
    // in use and not the one the session started with.
    EXPECT_EQ(preview->contents->rgba[0], 255) << "red first";
    session->stopRunning();
}

}  // namespace
}  // namespace capture_devices_test
