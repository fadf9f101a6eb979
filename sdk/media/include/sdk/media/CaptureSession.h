// CaptureSession.h — the camera and microphone as a drivable model: scripted permission answers,
// front and back cameras, a photo output that gives the frame a test delivered, and a movie output
// that writes the delivered frames, for as long as the sdk clock ran, into a real movie file.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>

namespace sdk {

enum class AVMediaType { video, audio };
enum class AVAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };
enum class AVCaptureDevicePosition { front, back };

class AVCaptureDevice {
public:
    static AVAuthorizationStatus authorizationStatus(AVMediaType type);
    // Answers on a background thread with the scripted answer (granted when none is scripted and
    // the status is authorized).
    static void requestAccess(AVMediaType type, std::function<void(bool)> handler);

    // Test controls.
    static void setAuthorizationStatus(AVMediaType type, AVAuthorizationStatus status);
    static void setAccessAnswer(AVMediaType type, std::optional<bool> granted);
    static void reset();
};

class AVCaptureSession {
public:
    std::string sessionPreset;
    bool isRunning() const { return running_; }
    void startRunning() { running_ = true; }
    std::optional<AVCaptureDevicePosition> activeCamera;

    // What the camera sees now (a test delivers it).
    void deliverFrame(Image frame);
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
    std::optional<Image> frame_;
    std::optional<std::string> recordingPath_;
    double recordingStarted_ = 0;
    std::optional<Error> nextFailure_;
};

}  // namespace sdk
