// PhotoLibrary.cpp — the recordable photo library.
#include <sdk/media/PhotoLibrary.h>

#include <sdk/foundation/DispatchQueue.h>

namespace sdk {

PHPhotoLibrary& PHPhotoLibrary::shared() {
    static PHPhotoLibrary library;
    return library;
}

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus(PHAccessLevel level) const {
    std::lock_guard lock(mutex_);
    return level == PHAccessLevel::addOnly ? addOnly_ : readWrite_;
}

void PHPhotoLibrary::requestAuthorization(PHAccessLevel level, std::function<void(PHAuthorizationStatus)> handler) {
    PHAuthorizationStatus status;
    {
        std::lock_guard lock(mutex_);
        ++prompts_;
        auto& current = level == PHAccessLevel::addOnly ? addOnly_ : readWrite_;
        if (promptAnswer_) current = *promptAnswer_;
        status = current;
    }
    DispatchQueue::global().async([handler = std::move(handler), status] {
        if (handler) handler(status);
    });
}

void PHPhotoLibrary::performChanges(std::function<void(ChangeRequest&)> changes,
                                    std::function<void(bool, std::optional<Error>)> completionHandler) {
    ChangeRequest request;
    if (changes) changes(request);
    std::optional<Error> failure;
    {
        std::lock_guard lock(mutex_);
        failure = std::move(nextFailure_);
        nextFailure_.reset();
        if (!failure) assets_.insert(assets_.end(), request.creations.begin(), request.creations.end());
    }
    DispatchQueue::global().async([completionHandler = std::move(completionHandler), failure] {
        if (completionHandler) completionHandler(!failure, failure);
    });
}

void PHPhotoLibrary::setAuthorizationStatus(PHAccessLevel level, PHAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    (level == PHAccessLevel::addOnly ? addOnly_ : readWrite_) = status;
}

void PHPhotoLibrary::setPromptAnswer(std::optional<PHAuthorizationStatus> answer) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
}

void PHPhotoLibrary::failNextChange(Error error) {
    std::lock_guard lock(mutex_);
    nextFailure_ = std::move(error);
}

std::vector<PHAssetCreation> PHPhotoLibrary::assets() const {
    std::lock_guard lock(mutex_);
    return assets_;
}

int PHPhotoLibrary::promptCount() const {
    std::lock_guard lock(mutex_);
    return prompts_;
}

void PHPhotoLibrary::reset() {
    std::lock_guard lock(mutex_);
    addOnly_ = readWrite_ = PHAuthorizationStatus::notDetermined;
    promptAnswer_.reset();
    nextFailure_.reset();
    assets_.clear();
    prompts_ = 0;
}

}  // namespace sdk
