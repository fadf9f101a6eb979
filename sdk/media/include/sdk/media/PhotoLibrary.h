// PhotoLibrary.h — the device's photo library as a recordable model: its authorisation status
// per access level, the answer a permission prompt will give, and the assets that changes have
// added (with an error that a test may make the next change report); the share sheet's
// save-to-camera-roll activity saves into it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

enum class PHAccessLevel { addOnly = 1, readWrite = 2 };
enum class PHAuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorized = 3, limited = 4 };

// What one change adds to the library.
struct PHAssetCreation {
    enum class Kind { photo, video } kind = Kind::photo;
    Data bytes;            // a photo's resource bytes
    std::string fileURL;   // a video's file address
    bool operator==(const PHAssetCreation&) const = default;
};

class PHPhotoLibrary {
public:
    // The process's library.
    static PHPhotoLibrary& shared();

    PHAuthorizationStatus authorizationStatus(PHAccessLevel level) const;
    // Answers on a background thread with the status the prompt gave (the scripted answer, or
    // the current status when it is already decided and no answer is scripted).
    void requestAuthorization(PHAccessLevel level, std::function<void(PHAuthorizationStatus)> handler);

    // The change request a change block fills.
    struct ChangeRequest {
        std::vector<PHAssetCreation> creations;
        void addPhoto(Data bytes) { creations.push_back({PHAssetCreation::Kind::photo, std::move(bytes), {}}); }
        void addVideo(std::string fileURL) { creations.push_back({PHAssetCreation::Kind::video, {}, std::move(fileURL)}); }
    };
    // Runs the block, keeps what it asked for unless a failure is scripted, and answers on a
    // background thread with (success, error).
    void performChanges(std::function<void(ChangeRequest&)> changes,
                        std::function<void(bool success, std::optional<Error> error)> completionHandler);

    // Test controls.
    void setAuthorizationStatus(PHAccessLevel level, PHAuthorizationStatus status);
    // The status the next permission prompt gives (and keeps).
    void setPromptAnswer(std::optional<PHAuthorizationStatus> answer);
    void failNextChange(Error error);
    std::vector<PHAssetCreation> assets() const;
    int promptCount() const;
    void reset();

private:
    mutable std::mutex mutex_;
    PHAuthorizationStatus addOnly_ = PHAuthorizationStatus::notDetermined;
    PHAuthorizationStatus readWrite_ = PHAuthorizationStatus::notDetermined;
    std::optional<PHAuthorizationStatus> promptAnswer_;
    std::optional<Error> nextFailure_;
    std::vector<PHAssetCreation> assets_;
    int prompts_ = 0;
};

// Offers "save to the camera roll" in the share sheets: pictures and movie files go into
// `library` after its add-only permission (asked once when still undecided); a refusal or a
// failed change is the activity's error.
void installSaveToCameraRollActivity(PHPhotoLibrary& library = PHPhotoLibrary::shared());

}  // namespace sdk
