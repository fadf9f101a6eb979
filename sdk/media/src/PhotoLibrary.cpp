// PhotoLibrary.cpp — the recordable photo library.
#include <sdk/media/PhotoLibrary.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/ui/Alerts.h>

namespace sdk {

// Made on first use and never deleted, so work still queued while the process exits cannot reach a
// destroyed library.
PHPhotoLibrary& PHPhotoLibrary::shared() {
    static auto* library = new PHPhotoLibrary();
    return *library;
}

PHAuthorizationStatus PHPhotoLibrary::authorizationStatus(PHAccessLevel level) const {
    std::lock_guard lock(mutex_);
    return level == PHAccessLevel::addOnly ? addOnly_ : readWrite_;
}

// Every call counts as a prompt, even when the status is already decided. Without a prepared
// answer the status stays as it was, so the handler may be given notDetermined.
void PHPhotoLibrary::requestAuthorization(PHAccessLevel level, std::function<void(PHAuthorizationStatus)> handler) {
    PHAuthorizationStatus status;
    {
        std::lock_guard lock(mutex_);
        ++prompts_;
        auto& current = level == PHAccessLevel::addOnly ? addOnly_ : readWrite_;
        if (promptAnswer_) current = *promptAnswer_;
        // Copied under the lock, because the handler runs later on a global queue, where the
        // library's lock is not held and it may call back into the library.
        status = current;
    }
    DispatchQueue::global().async([handler = std::move(handler), status] {
        if (handler) handler(status);
    });
}

// The block runs at once on the caller's thread, before the lock is taken, so it may use the
// library itself. Only the completion is put on a queue.
void PHPhotoLibrary::performChanges(std::function<void(ChangeRequest&)> changes,
                                    std::function<void(bool, std::optional<Error>)> completionHandler) {
    ChangeRequest request;
    if (changes) changes(request);
    std::optional<Error> failure;
    {
        std::lock_guard lock(mutex_);
        failure = std::move(nextFailure_);
        // Moving out of an optional leaves it engaged, so without this reset every later change
        // would fail too.
        nextFailure_.reset();
        // One insertion under the lock: a concurrent assets() sees the whole change or none of it.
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

// The answer stays for every later prompt, unlike a prepared failure, which is used up by one
// change. An empty one makes prompts leave the status alone.
void PHPhotoLibrary::setPromptAnswer(std::optional<PHAuthorizationStatus> answer) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = answer;
}

// One failure is held at a time: a second call before the next change replaces the first.
void PHPhotoLibrary::failNextChange(Error error) {
    std::lock_guard lock(mutex_);
    nextFailure_ = std::move(error);
}

// A copy made under the lock, which later changes do not touch.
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

namespace {

// Codes used with this domain: 1 not allowed, 2 change refused, 3 picture not encoded, 4 file not
// found.
constexpr std::string_view kSaveDomain = "sdk.photos";

// What follows the last dot of the whole path, in lower case: "/a/Clip.MOV" gives "mov", and a
// path without a dot gives an empty string.
std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    // The unsigned char matters: tolower is undefined for the negative values a plain char may
    // hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool isMovieFile(const std::string& path) {
    const auto ext = lowerExtension(path);
    return ext == "mp4" || ext == "mov" || ext == "m4v";
}

bool isPictureFile(const std::string& path) {
    const auto ext = lowerExtension(path);
    return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif";
}

// Judges a file by its extension alone, without touching the disk; saveItems finds out whether it
// is there. An image item must hold its picture, which saveItems relies on when it dereferences
// it.
bool savable(const ActivityItem& item) {
    if (item.kind == ActivityItem::Kind::image) return item.image.has_value();
    if (item.kind == ActivityItem::Kind::file) return isMovieFile(item.text) || isPictureFile(item.text);
    return false;
}

std::string filePath(const std::string& text) {
    constexpr std::string_view scheme = "file://";
    return text.rfind(scheme, 0) == 0 ? text.substr(scheme.size()) : text;
}

// Empty only when the file cannot be opened: a file of no bytes gives empty data.
std::optional<Data> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Always queued, even when called on the main queue, so done never runs inside the caller. It must
// hold a function, as it is called without a check.
void answerOnMain(std::function<void(std::optional<Error>)> done, std::optional<Error> error) {
    DispatchQueue::main().async([done = std::move(done), error = std::move(error)] { done(error); });
}

void saveItems(PHPhotoLibrary& library, const std::vector<ActivityItem>& items, std::function<void(std::optional<Error>)> done) {
    // The pictures are encoded and the files read before the change, so a change adds all or nothing.
    PHPhotoLibrary::ChangeRequest prepared;
    for (const auto& item : items) {
        // In a mixed selection the items that cannot be saved are passed over and the rest still
        // go.
        if (!savable(item)) continue;
        if (item.kind == ActivityItem::Kind::image) {
            auto bytes = ImageEncoder::jpegData(*item.image, 0.9);
            if (!bytes) return answerOnMain(std::move(done), Error{std::string(kSaveDomain), 3, "The picture could not be saved.", {}});
            prepared.addPhoto(std::move(*bytes));
        } else if (isMovieFile(item.text)) {
            const auto path = filePath(item.text);
            // Opened only to see that it can be read: a video is recorded by its address, while a
            // picture is recorded by its bytes.
            if (!std::ifstream(path, std::ios::binary))
                return answerOnMain(std::move(done), Error{std::string(kSaveDomain), 4, "The video could not be found.", {}});
            // Puts the scheme back, so a plain path and a file address are recorded in the same
            // form.
            prepared.addVideo("file://" + path);
        } else {
            auto bytes = readFile(filePath(item.text));
            if (!bytes) return answerOnMain(std::move(done), Error{std::string(kSaveDomain), 4, "The picture could not be found.", {}});
            prepared.addPhoto(std::move(*bytes));
        }
    }
    library.performChanges([prepared](PHPhotoLibrary::ChangeRequest& request) { request.creations = prepared.creations; },
                           [done = std::move(done)](bool success, std::optional<Error> error) mutable {
                               if (!success && !error) error = Error{std::string(kSaveDomain), 2, "The library refused the change.", {}};
                               answerOnMain(std::move(done), success ? std::nullopt : error);
                           });
}

bool allowed(PHAuthorizationStatus status) {
    return status == PHAuthorizationStatus::authorized || status == PHAuthorizationStatus::limited;
}

Error refused() { return Error{std::string(kSaveDomain), 1, "The app is not allowed to add to the photo library.", {}}; }

}  // namespace

// The activity keeps a bare pointer to the library, which must therefore outlive the registration.
void installSaveToCameraRollActivity(PHPhotoLibrary& library) {
    ActivityViewController::SystemActivity activity;
    activity.type = std::string(ActivityType::saveToCameraRoll);
    activity.title = "Guardar en Fotos";
    activity.canPerform = [](const std::vector<ActivityItem>& items) { return std::any_of(items.begin(), items.end(), savable); };
    PHPhotoLibrary* target = &library;
    activity.perform = [target](const std::vector<ActivityItem>& items, std::function<void(std::optional<Error>)> done) {
        // Read each time the activity runs, so a status changed after installing counts. Only
        // notDetermined leads to a prompt; any other status that does not allow saving is refused
        // at once.
        const auto status = target->authorizationStatus(PHAccessLevel::addOnly);
        if (allowed(status)) return saveItems(*target, items, std::move(done));
        if (status != PHAuthorizationStatus::notDetermined) return answerOnMain(std::move(done), refused());
        // The items are copied into the handler because it runs after perform has returned.
        target->requestAuthorization(PHAccessLevel::addOnly, [target, items, done = std::move(done)](PHAuthorizationStatus answer) mutable {
            // A prompt left without an answer still reports notDetermined, which ends here as a
            // refusal rather than a second prompt.
            if (!allowed(answer)) return answerOnMain(std::move(done), refused());
            saveItems(*target, items, std::move(done));
        });
    };
    ActivityViewController::registerSystemActivity(std::move(activity));
}

}  // namespace sdk
