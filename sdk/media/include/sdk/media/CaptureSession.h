// CaptureSession.h — the camera and microphone as a drivable model: scripted permission answers,
// front and back cameras, a photo output that gives the frame a test delivered, a movie output
// that writes the delivered frames, for as long as the sdk clock ran, into a real movie file, and
// a metadata output that reads the codes (QR and bar codes) of each delivered frame and reports
// them, with the faces delivered beside the frame, to its delegate on the main queue.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Layer.h>

namespace sdk {

// The capture errors' domain and the codes a caller tells apart.
namespace AVError {
inline constexpr const char* domain = "AVFoundationErrorDomain";
// The device has no room left for the recording.
inline constexpr long diskFull = -11807;
}  // namespace AVError

enum class AVMediaType { video, audio };
enum class AVAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
// Where a camera faces; a microphone has no position (unspecified).
enum class AVCaptureDevicePosition { front, back, unspecified };

class AVCaptureDevice {
public:
    // The device's camera for the type (the back camera when there is one, else the front one),
    // or none (a device without a camera, or audio without a microphone, as a test says).
    static std::shared_ptr<AVCaptureDevice> defaultDevice(AVMediaType type);
    static void setDeviceAvailable(AVMediaType type, bool available);
    // The cameras the device has, in the order a discovery lists them: a front and a back camera
    // unless a test says otherwise (none when the video device is made unavailable).
    static void setCameraPositions(std::vector<AVCaptureDevicePosition> positions);
    AVMediaType mediaType = AVMediaType::video;
    AVCaptureDevicePosition position = AVCaptureDevicePosition::unspecified;
    // Stable for the same camera, so two lookups of it compare equal by it.
    std::string uniqueID;

    static AVAuthorizationStatus authorizationStatus(AVMediaType type);
    // Answers on a background thread with the scripted answer (granted when none is scripted and
    // the status is authorized).
    static void requestAccess(AVMediaType type, std::function<void(bool)> handler);

    // Test controls.
    static void setAuthorizationStatus(AVMediaType type, AVAuthorizationStatus status);
    static void setAccessAnswer(AVMediaType type, std::optional<bool> granted);
    static void reset();
};

// Finds the built-in devices of some kinds for a media type at a position (unspecified: any).
class AVCaptureDeviceDiscoverySession {
public:
    enum class DeviceType { builtInWideAngleCamera, builtInMicrophone };
    AVCaptureDeviceDiscoverySession(std::vector<DeviceType> deviceTypes, AVMediaType mediaType, AVCaptureDevicePosition position);
    // What was found, in the device's order.
    const std::vector<std::shared_ptr<AVCaptureDevice>>& devices() const { return devices_; }

private:
    std::vector<std::shared_ptr<AVCaptureDevice>> devices_;
};

// The input of a device; making one fails when a test says so.
class AVCaptureDeviceInput {
public:
    static Result<std::shared_ptr<AVCaptureDeviceInput>, Error> make(std::shared_ptr<AVCaptureDevice> device);
    static void failNextInput(std::optional<Error> error);
    std::shared_ptr<AVCaptureDevice> device;
};

// The kinds of objects a metadata output reports.
enum class AVMetadataObjectType {
    aztec, code128, code39, code39Mod43, code93, dataMatrix, ean13, ean8, face, interleaved2of5, itf14, pdf417, qr, upce
};
std::string_view rawValue(AVMetadataObjectType type);

// One object seen in a frame: its kind and where it is (pixels of the frame).
class AVMetadataObject {
public:
    virtual ~AVMetadataObject() = default;
    AVMetadataObjectType type = AVMetadataObjectType::face;
    Rect bounds;
};
// A code read in a frame, with its text when the code held one.
class AVMetadataMachineReadableCodeObject final : public AVMetadataObject {
public:
    std::optional<std::string> stringValue;
};
class AVMetadataFaceObject final : public AVMetadataObject {
public:
    int faceID = 0;
};

class AVCaptureMetadataOutput;
class AVCaptureMetadataOutputObjectsDelegate {
public:
    virtual ~AVCaptureMetadataOutputObjectsDelegate() = default;
    virtual void metadataOutput(AVCaptureMetadataOutput& output,
                                const std::vector<std::shared_ptr<AVMetadataObject>>& objects) = 0;
};

// Reads the codes of the frames its running session is given: faces first (as delivered beside
// the frame), then codes in reading order, only of the types asked for. The delegate is held
// weakly and called on the main queue, once for each frame with at least one object.
class AVCaptureMetadataOutput : public std::enable_shared_from_this<AVCaptureMetadataOutput> {
public:
    static const std::vector<AVMetadataObjectType>& availableMetadataObjectTypes();
    void setMetadataObjectsDelegate(std::weak_ptr<AVCaptureMetadataOutputObjectsDelegate> delegate);
    std::vector<AVMetadataObjectType> metadataObjectTypes;

    // What the output sees in one frame (also for a benchmark or a test that reads a frame
    // without a session): the faces given and the codes of the frame, of the asked types.
    std::vector<std::shared_ptr<AVMetadataObject>> objects(const Image& frame, const std::vector<Rect>& faces) const;
    // Reads the frame and reports its objects to the delegate on the main queue (an output held
    // by a shared pointer, as a session holds it).
    void process(const Image& frame, const std::vector<Rect>& faces);
    // Tests: the code reader program frames go to (empty: the sdk's own) and the longest a frame
    // may take there, its start included (0: the usual 20 seconds). A running reader is ended.
    static void useCodeReaderForTesting(std::string program, double limitSeconds);

private:
    std::weak_ptr<AVCaptureMetadataOutputObjectsDelegate> delegate_;
};

class AVCaptureSession;
// The live picture of a session: its contents are the last frame the running session was given.
class AVCaptureVideoPreviewLayer final : public Layer {
public:
    static constexpr std::string_view resizeAspectFill = "resizeAspectFill";
    static std::shared_ptr<AVCaptureVideoPreviewLayer> make(const std::shared_ptr<AVCaptureSession>& session);
    std::weak_ptr<AVCaptureSession> session;
    std::string videoGravity = "resizeAspect";
};

class AVCaptureSession : public std::enable_shared_from_this<AVCaptureSession> {
public:
    AVCaptureSession() = default;
    ~AVCaptureSession();
    AVCaptureSession(const AVCaptureSession&) = delete;
    AVCaptureSession& operator=(const AVCaptureSession&) = delete;

    std::string sessionPreset;
    bool isRunning() const { return running_; }
    void startRunning();
    void stopRunning();
    std::optional<AVCaptureDevicePosition> activeCamera;

    // One input of each media type, one metadata output.
    bool canAddInput(const std::shared_ptr<AVCaptureDeviceInput>& input) const;
    void addInput(std::shared_ptr<AVCaptureDeviceInput> input);
    void removeInput(const std::shared_ptr<AVCaptureDeviceInput>& input);
    // Changes of inputs between the two are made at once when the configuration is committed
    // (here: as they are made); calls nest.
    void beginConfiguration() { ++configuring_; }
    void commitConfiguration() { if (configuring_ > 0) --configuring_; }
    bool isConfiguring() const { return configuring_ > 0; }
    // The camera whose input the session has (none without a camera input).
    std::shared_ptr<AVCaptureDevice> camera() const;
    bool canAddOutput(const std::shared_ptr<AVCaptureMetadataOutput>& output) const;
    void addOutput(std::shared_ptr<AVCaptureMetadataOutput> output);
    const std::vector<std::shared_ptr<AVCaptureDeviceInput>>& inputs() const { return inputs_; }

    // What the camera sees now (a test delivers it, with the faces in it). A running session
    // hands it to its metadata output.
    void deliverFrame(Image frame, std::vector<Rect> faces = {});
    // The frame goes to every running session (the journey's camera step); the last one keeps
    // this very frame, the others copies.
    static void deliverFrameToRunningSessions(Image frame, const std::vector<Rect>& faces = {});
    static std::size_t runningSessionCount();
    const std::optional<Image>& currentFrame() const { return frame_; }

    // The photo: the current frame, or an error when none was delivered or a failure is scripted.
    void capturePhoto(std::function<void(Result<Image, Error>)> completion);
    // Records the current frame from now on the shared clock; stopping writes the movie (30 pictures
    // a second, at least one) and reports its path, or an error.
    void startRecording(std::string path);
    void stopRecording(std::function<void(Result<std::string, Error>)> completion);
    bool isRecording() const { return recordingPath_.has_value(); }
    void failNextCapture(Error error) { nextFailure_ = std::move(error); }

private:
    bool running_ = false;
    int configuring_ = 0;
    std::vector<std::shared_ptr<AVCaptureDeviceInput>> inputs_;
    std::shared_ptr<AVCaptureMetadataOutput> metadataOutput_;
    std::vector<std::weak_ptr<AVCaptureVideoPreviewLayer>> previews_;
    friend class AVCaptureVideoPreviewLayer;
    std::optional<Image> frame_;
    std::optional<std::string> recordingPath_;
    double recordingStarted_ = 0;
    std::optional<Error> nextFailure_;
};

// A camera frame of the size given that shows the picture in its middle on white (a code held up
// to the camera); a picture larger than the frame is cut to it.
Image cameraFrame(const Image& picture, int width, int height);

}  // namespace sdk
