// CaptureSession.cpp — the drivable camera model.
#include <sdk/media/CaptureSession.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/VideoComposer.h>

namespace sdk {

namespace {
struct Permissions {
    std::mutex mutex;
    std::map<AVMediaType, AVAuthorizationStatus> status;
    std::map<AVMediaType, bool> answers;
};
Permissions& permissions() {
    static Permissions p;
    return p;
}
}  // namespace

AVAuthorizationStatus AVCaptureDevice::authorizationStatus(AVMediaType type) {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    auto it = p.status.find(type);
    return it == p.status.end() ? AVAuthorizationStatus::notDetermined : it->second;
}

void AVCaptureDevice::requestAccess(AVMediaType type, std::function<void(bool)> handler) {
    bool granted;
    {
        auto& p = permissions();
        std::lock_guard lock(p.mutex);
        auto answer = p.answers.find(type);
        auto status = p.status.find(type);
        granted = answer != p.answers.end() ? answer->second
                                            : (status != p.status.end() && status->second == AVAuthorizationStatus::authorized);
        p.status[type] = granted ? AVAuthorizationStatus::authorized : AVAuthorizationStatus::denied;
    }
    DispatchQueue::global().async([handler = std::move(handler), granted] {
        if (handler) handler(granted);
    });
}

void AVCaptureDevice::setAuthorizationStatus(AVMediaType type, AVAuthorizationStatus status) {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    p.status[type] = status;
}

void AVCaptureDevice::setAccessAnswer(AVMediaType type, std::optional<bool> granted) {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    if (granted) p.answers[type] = *granted;
    else p.answers.erase(type);
}

void AVCaptureDevice::reset() {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    p.status.clear();
    p.answers.clear();
}

void AVCaptureSession::deliverFrame(Image frame) { frame_ = std::move(frame); }

void AVCaptureSession::capturePhoto(std::function<void(Result<Image, Error>)> completion) {
    std::optional<Error> failure = std::move(nextFailure_);
    nextFailure_.reset();
    if (!failure && !frame_) failure = Error{"sdk.capture", 1, "No picture is available.", {}};
    auto frame = frame_;
    DispatchQueue::global().async([completion = std::move(completion), failure, frame] {
        if (failure) completion(sdk::failure(*failure));
        else completion(*frame);
    });
}

void AVCaptureSession::startRecording(std::string path) {
    recordingPath_ = std::move(path);
    recordingStarted_ = Clock::shared().uptime();
}

void AVCaptureSession::stopRecording(std::function<void(Result<std::string, Error>)> completion) {
    if (!recordingPath_) return;
    const auto path = *recordingPath_;
    recordingPath_.reset();
    const double seconds = Clock::shared().uptime() - recordingStarted_;
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 30)));
    std::optional<Error> failure = std::move(nextFailure_);
    nextFailure_.reset();
    const int width = frame_ ? frame_->pixelWidth : 16;
    const int height = frame_ ? frame_->pixelHeight : 16;
    DispatchQueue::global().async([completion = std::move(completion), failure, path, frames, width, height] {
        if (failure) {
            completion(sdk::failure(*failure));
            return;
        }
        auto written = video::writeTestMovie(path, width + width % 2, height + height % 2, frames, 30, 90);
        if (!written) completion(sdk::failure(written.error()));
        else completion(path);
    });
}

}  // namespace sdk
