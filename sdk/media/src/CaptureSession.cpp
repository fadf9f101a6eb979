// CaptureSession.cpp — the drivable camera model.
#include <sdk/media/CaptureSession.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/BitmapCanvas.h>
#include <sdk/media/VideoComposer.h>

#include "CodeReader.h"

namespace sdk {

namespace {
// The status is what authorizationStatus reports; the answers are replies prepared for
// requestAccess. The mutex guards both maps.
struct Permissions {
    std::mutex mutex;
    std::map<AVMediaType, AVAuthorizationStatus> status;
    std::map<AVMediaType, bool> answers;
};
// The process-wide state below is made on first use and never destroyed: a session or a request
// for access may still use it while the process ends, after the static objects are gone.
Permissions& permissions() {
    static auto* p = new Permissions();
    return *p;
}

// The mutex guards all three settings. A type missing from the map counts as available, and the
// failure is used up by the next AVCaptureDeviceInput::make.
struct Devices {
    std::mutex mutex;
    std::map<AVMediaType, bool> available;  // every device is there unless a test says otherwise
    std::optional<std::vector<AVCaptureDevicePosition>> cameras;  // a front and a back one unless told
    std::optional<Error> nextInputFailure;
};

// The cameras a discovery lists, in their order (locked by the caller).
std::vector<std::shared_ptr<AVCaptureDevice>> listedCameras(const Devices& d) {
    std::vector<std::shared_ptr<AVCaptureDevice>> found;
    // Video marked unavailable hides the cameras, whatever positions were set.
    auto it = d.available.find(AVMediaType::video);
    if (it != d.available.end() && !it->second) return found;
    // Positions set to an empty list mean no cameras; only positions never set, or cleared by
    // reset, give the front and back pair.
    const auto positions = d.cameras.value_or(std::vector<AVCaptureDevicePosition>{AVCaptureDevicePosition::front,
                                                                                   AVCaptureDevicePosition::back});
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Each call makes new device objects, so two listings of the same camera share the
        // uniqueID but not the pointer.
        auto camera = std::make_shared<AVCaptureDevice>();
        camera->mediaType = AVMediaType::video;
        camera->position = positions[i];
        // The index keeps two cameras on the same side apart. The default pair is camera.front.0
        // and camera.back.1; a position other than front gets the back prefix.
        camera->uniqueID = std::string(positions[i] == AVCaptureDevicePosition::front ? "camera.front." : "camera.back.") +
                           std::to_string(i);
        found.push_back(std::move(camera));
    }
    return found;
}
Devices& devices() {
    static auto* d = new Devices();
    return *d;
}

// The running sessions, for the frames the journey's camera shows. A session leaves it when it
// is destroyed, which may be while the process ends (the application's open scanner), after
// every static object has gone: the set outlives them all.
struct Running {
    // The mutex guards the set. Its pointers own nothing, so a session has to take itself out
    // before its memory goes, which its destructor does.
    std::mutex mutex;
    std::set<AVCaptureSession*> sessions;
};
Running& running() {
    static auto* r = new Running();
    return *r;
}

struct CodeKind {
    AVMetadataObjectType type;
    std::string_view raw;
};
// This table feeds both rawValue and availableMetadataObjectTypes, and its order is the order of
// that list. A new type needs a row here and a case in familiesFor, and its family has to lead
// back to it in typeOf.
constexpr CodeKind kKinds[] = {
    {AVMetadataObjectType::aztec, "org.iso.Aztec"},
    {AVMetadataObjectType::code128, "org.iso.Code128"},
    {AVMetadataObjectType::code39, "org.iso.Code39"},
    {AVMetadataObjectType::code39Mod43, "org.iso.Code39Mod43"},
    {AVMetadataObjectType::code93, "com.intermec.Code93"},
    {AVMetadataObjectType::dataMatrix, "org.iso.DataMatrix"},
    {AVMetadataObjectType::ean13, "org.gs1.EAN-13"},
    {AVMetadataObjectType::ean8, "org.gs1.EAN-8"},
    {AVMetadataObjectType::face, "face"},
    {AVMetadataObjectType::interleaved2of5, "org.ansi.Interleaved2of5"},
    {AVMetadataObjectType::itf14, "org.gs1.ITF14"},
    {AVMetadataObjectType::pdf417, "org.iso.PDF417"},
    {AVMetadataObjectType::qr, "org.iso.QRCode"},
    {AVMetadataObjectType::upce, "org.gs1.UPC-E"},
};

bool wants(const std::vector<AVMetadataObjectType>& types, AVMetadataObjectType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

namespace codes = detail::codes;
using codes::Family;
// The enumerator is used as a shift count into 32 bits, so the values of Family must stay below
// 32.
constexpr std::uint32_t bit(Family f) { return 1u << static_cast<unsigned>(f); }
// Families outside this mask are treated as bar codes when a frame is read.
constexpr std::uint32_t kMatrixFamilies = bit(Family::aztec) | bit(Family::dataMatrix) | bit(Family::pdf417) | bit(Family::qr);

// The reader's families for the asked types.
std::uint32_t familiesFor(const std::vector<AVMetadataObjectType>& types) {
    using T = AVMetadataObjectType;
    // Several types may share one family, so asking for both code39 types sets a single bit. A
    // face sets none, since faces are handed in by the caller and not read from the picture.
    std::uint32_t families = 0;
    for (auto type : types) {
        switch (type) {
            case T::aztec: families |= bit(Family::aztec); break;
            case T::code128: families |= bit(Family::code128); break;
            case T::code39: case T::code39Mod43: families |= bit(Family::code39); break;
            case T::code93: families |= bit(Family::code93); break;
            case T::dataMatrix: families |= bit(Family::dataMatrix); break;
            case T::ean13: families |= bit(Family::ean13); break;
            case T::ean8: families |= bit(Family::ean8); break;
            case T::interleaved2of5: case T::itf14: families |= bit(Family::itf); break;
            case T::pdf417: families |= bit(Family::pdf417); break;
            case T::qr: families |= bit(Family::qr); break;
            case T::upce: families |= bit(Family::upce); break;
            case T::face: break;
        }
    }
    return families;
}

// The asked type a read code is reported as; none when it was not asked for.
std::optional<AVMetadataObjectType> typeOf(const codes::ReadCode& code, const std::vector<AVMetadataObjectType>& types) {
    using T = AVMetadataObjectType;
    // The order of the candidates is the order of preference; the first one that was asked for
    // wins.
    auto first = [&](std::initializer_list<T> candidates) -> std::optional<T> {
        for (auto c : candidates)
            if (wants(types, c)) return c;
        return std::nullopt;
    };
    switch (code.family) {
        case Family::aztec: return first({T::aztec});
        case Family::code128: return first({T::code128});
        // One family stands for two types here. If both were asked for, the code is reported as
        // plain code39; code39Mod43 is reported only when it was asked for alone.
        case Family::code39: return first({T::code39, T::code39Mod43});
        case Family::code93: return first({T::code93});
        case Family::dataMatrix: return first({T::dataMatrix});
        case Family::ean13: return first({T::ean13});
        case Family::ean8: return first({T::ean8});
        // A text of 14 characters is reported as itf14 if that was asked for, else as
        // interleaved2of5. One of 10 characters can only be interleaved2of5, so it is dropped when
        // just itf14 was asked for.
        case Family::itf: return code.text.size() == 14 ? first({T::itf14, T::interleaved2of5}) : first({T::interleaved2of5});
        case Family::pdf417: return first({T::pdf417});
        case Family::qr: return first({T::qr});
        case Family::upce: return first({T::upce});
    }
    return std::nullopt;
}
}  // namespace

// The views point at string literals and stay valid for the whole run. A type without a row gives
// an empty view.
std::string_view rawValue(AVMetadataObjectType type) {
    for (const auto& k : kKinds)
        if (k.type == type) return k.raw;
    return {};
}

// Prefers the first back camera, then whichever camera is listed first, and returns null when
// there is none. It locks the devices itself, so it must not be called with that mutex held.
std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultDevice(AVMediaType type) {
    auto& d = devices();
    std::lock_guard lock(d.mutex);
    if (type == AVMediaType::video) {
        const auto cameras = listedCameras(d);
        for (const auto& camera : cameras)
            if (camera->position == AVCaptureDevicePosition::back) return camera;
        return cameras.empty() ? nullptr : cameras.front();
    }
    // Types other than video all take this path and get a device with the microphone's id, unless
    // they were marked unavailable.
    auto it = d.available.find(type);
    if (it != d.available.end() && !it->second) return nullptr;
    auto device = std::make_shared<AVCaptureDevice>();
    device->mediaType = type;
    device->uniqueID = "microphone";
    return device;
}

void AVCaptureDevice::setDeviceAvailable(AVMediaType type, bool available) {
    auto& d = devices();
    std::lock_guard lock(d.mutex);
    d.available[type] = available;
}

// Replaces the whole list. The order given is the order of discovery and decides the index in each
// uniqueID.
void AVCaptureDevice::setCameraPositions(std::vector<AVCaptureDevicePosition> positions) {
    auto& d = devices();
    std::lock_guard lock(d.mutex);
    d.cameras = std::move(positions);
}

AVCaptureDeviceDiscoverySession::AVCaptureDeviceDiscoverySession(std::vector<DeviceType> deviceTypes, AVMediaType mediaType,
                                                                 AVCaptureDevicePosition position) {
    const bool cameras = std::find(deviceTypes.begin(), deviceTypes.end(), DeviceType::builtInWideAngleCamera) != deviceTypes.end();
    if (mediaType == AVMediaType::video && cameras) {
        auto& d = sdk::devices();
        std::lock_guard lock(d.mutex);
        // An unspecified position matches every camera; otherwise only cameras on the asked side
        // are kept, in their listed order.
        for (auto& camera : listedCameras(d))
            if (position == AVCaptureDevicePosition::unspecified || camera->position == position) devices_.push_back(std::move(camera));
        return;
    }
    const bool microphones = std::find(deviceTypes.begin(), deviceTypes.end(), DeviceType::builtInMicrophone) != deviceTypes.end();
    // The microphone has no side, so asking for a particular position finds none. The devices
    // mutex is free on this path, which defaultDevice needs because it takes the lock itself.
    if (mediaType == AVMediaType::audio && microphones && position == AVCaptureDevicePosition::unspecified)
        if (auto microphone = AVCaptureDevice::defaultDevice(AVMediaType::audio)) devices_.push_back(std::move(microphone));
}

// A prepared failure is taken before the device is checked, so a call with a null device uses it
// up too and returns it in place of the "no device" error.
Result<std::shared_ptr<AVCaptureDeviceInput>, Error> AVCaptureDeviceInput::make(std::shared_ptr<AVCaptureDevice> device) {
    std::optional<Error> failure;
    {
        auto& d = devices();
        std::lock_guard lock(d.mutex);
        failure = std::move(d.nextInputFailure);
        // Moving from an optional leaves it engaged, so without this reset the following call
        // would fail as well.
        d.nextInputFailure.reset();
    }
    if (failure) return sdk::failure(*failure);
    if (!device) return sdk::failure(Error{"sdk.capture", 2, "There is no device.", {}});
    auto input = std::make_shared<AVCaptureDeviceInput>();
    input->device = std::move(device);
    return input;
}

// Holds one failure at a time: a second call replaces the first, and an empty value cancels it.
void AVCaptureDeviceInput::failNextInput(std::optional<Error> error) {
    auto& d = devices();
    std::lock_guard lock(d.mutex);
    d.nextInputFailure = std::move(error);
}

const std::vector<AVMetadataObjectType>& AVCaptureMetadataOutput::availableMetadataObjectTypes() {
    static const std::vector<AVMetadataObjectType> all = [] {
        std::vector<AVMetadataObjectType> out;
        for (const auto& k : kKinds) out.push_back(k.type);
        return out;
    }();
    return all;
}

// Only a weak reference is kept, so the caller has to keep the delegate alive to receive anything.
void AVCaptureMetadataOutput::setMetadataObjectsDelegate(std::weak_ptr<AVCaptureMetadataOutputObjectsDelegate> delegate) {
    delegate_ = std::move(delegate);
}

// Faces come first, then the codes in the order the reader returned them. Everything is done in
// the calling thread, the code reading included.
std::vector<std::shared_ptr<AVMetadataObject>> AVCaptureMetadataOutput::objects(const Image& frame,
                                                                                 const std::vector<Rect>& faces) const {
    std::vector<std::shared_ptr<AVMetadataObject>> out;
    if (wants(metadataObjectTypes, AVMetadataObjectType::face)) {
        // Face ids are 1, 2, 3 by position in the given list and start again with each frame, so
        // they do not follow a face from one frame to the next.
        int id = 0;
        for (const auto& rect : faces) {
            auto face = std::make_shared<AVMetadataFaceObject>();
            face->type = AVMetadataObjectType::face;
            face->bounds = rect;
            face->faceID = ++id;
            out.push_back(face);
        }
    }
    const auto families = familiesFor(metadataObjectTypes);
    const auto pixels = static_cast<std::size_t>(frame.pixelWidth) * static_cast<std::size_t>(frame.pixelHeight) * 4;
    // With no code type asked for, or a frame whose buffer is shorter than its sides say, the
    // reader is not called and the faces found so far are returned.
    if (families == 0 || frame.pixelWidth <= 0 || frame.pixelHeight <= 0 || frame.rgba.size() < pixels) return out;
    // The frame is read by the code reader process: matrix codes all at once, bar codes one a frame.
    const auto found = detail::readCodes(frame.rgba.data(), frame.pixelWidth, frame.pixelHeight, families & kMatrixFamilies,
                                         families & ~kMatrixFamilies);
    for (const auto& result : found) {
        // A shared family can bring back a code of a type that was not asked for; such a code is
        // skipped.
        auto type = typeOf(result, metadataObjectTypes);
        if (!type) continue;
        auto code = std::make_shared<AVMetadataMachineReadableCodeObject>();
        code->type = *type;
        // The corners are x and y in turn, in frame pixels. A tilted code gets the upright box
        // around it: (10, 20), (50, 22), (48, 60), (9, 58) give x 9, y 20, width 41 and height 40.
        const auto& c = result.corners;
        int minX = c[0], maxX = c[0], minY = c[1], maxY = c[1];
        for (std::size_t i = 0; i < c.size(); i += 2) {
            minX = std::min(minX, c[i]);
            maxX = std::max(maxX, c[i]);
            minY = std::min(minY, c[i + 1]);
            maxY = std::max(maxY, c[i + 1]);
        }
        code->bounds = Rect(minX, minY, maxX - minX, maxY - minY);
        // The string stays unset when the reader found a code but gave no text for it.
        if (!result.text.empty()) code->stringValue = result.text;
        out.push_back(code);
    }
    return out;
}

void AVCaptureMetadataOutput::useCodeReaderForTesting(std::string program, double limitSeconds) {
    detail::useCodeReader(std::move(program), limitSeconds);
}

// Reads the frame in the calling thread and reports on the main queue. A frame in which nothing
// was found causes no callback, so the delegate is not told that a code has left the picture.
void AVCaptureMetadataOutput::process(const Image& frame, const std::vector<Rect>& faces) {
    auto found = objects(frame, faces);
    if (found.empty()) return;
    // The output has to be owned by a shared_ptr; for one that is not, the lock gives null and
    // nothing is delivered.
    auto self = weak_from_this().lock();
    if (!self) return;
    // The captured self keeps the output alive until the callback has run. The delegate is
    // captured weakly and locked only on the main queue, so one that has gone by then is skipped.
    // It is the delegate set at this moment, even if another is set before the callback runs.
    DispatchQueue::main().async([self, delegate = delegate_, found = std::move(found)] {
        if (auto d = delegate.lock()) d->metadataOutput(*self, found);
    });
}

// Without this, a session destroyed while running would leave a dangling pointer for the next
// deliverFrameToRunningSessions.
AVCaptureSession::~AVCaptureSession() {
    auto& r = running();
    std::lock_guard lock(r.mutex);
    r.sessions.erase(this);
}

// Starting twice is harmless to the count, as the set holds a session once. Neither inputs nor an
// output are required.
void AVCaptureSession::startRunning() {
    running_ = true;
    auto& r = running();
    std::lock_guard lock(r.mutex);
    r.sessions.insert(this);
}

void AVCaptureSession::stopRunning() {
    running_ = false;
    auto& r = running();
    std::lock_guard lock(r.mutex);
    r.sessions.erase(this);
}

// A session takes one input per media type. The stored inputs can be read without a null check
// because addInput lets in only those that pass this test.
bool AVCaptureSession::canAddInput(const std::shared_ptr<AVCaptureDeviceInput>& input) const {
    if (!input || !input->device) return false;
    return std::none_of(inputs_.begin(), inputs_.end(), [&](const auto& i) { return i->device->mediaType == input->device->mediaType; });
}

// An input that is refused is dropped without a word; callers who need to know ask canAddInput
// first.
void AVCaptureSession::addInput(std::shared_ptr<AVCaptureDeviceInput> input) {
    if (canAddInput(input)) inputs_.push_back(std::move(input));
}

// Compares pointers, so another input made for the same device does not remove this one. An input
// that was never added changes nothing.
void AVCaptureSession::removeInput(const std::shared_ptr<AVCaptureDeviceInput>& input) {
    inputs_.erase(std::remove(inputs_.begin(), inputs_.end(), input), inputs_.end());
}

std::shared_ptr<AVCaptureDevice> AVCaptureSession::camera() const {
    for (const auto& input : inputs_)
        if (input->device && input->device->mediaType == AVMediaType::video) return input->device;
    return nullptr;
}

// There is room for one output, and a later one does not replace it.
bool AVCaptureSession::canAddOutput(const std::shared_ptr<AVCaptureMetadataOutput>& output) const {
    return output && !metadataOutput_;
}

void AVCaptureSession::addOutput(std::shared_ptr<AVCaptureMetadataOutput> output) {
    if (canAddOutput(output)) metadataOutput_ = std::move(output);
}

void AVCaptureSession::deliverFrameToRunningSessions(Image frame, const std::vector<Rect>& faces) {
    std::vector<AVCaptureSession*> sessions;
    {
        auto& r = running();
        std::lock_guard lock(r.mutex);
        // The list is copied so that the mutex is free during delivery. startRunning, stopRunning
        // and the destructor take the same mutex, and holding it through the image work would
        // block them.
        sessions.assign(r.sessions.begin(), r.sessions.end());
    }
    // Every session but the last gets its own copy of the frame; the last one takes the original,
    // which saves one copy of the pixels.
    for (std::size_t i = 0; i < sessions.size(); ++i)
        sessions[i]->deliverFrame(i + 1 == sessions.size() ? std::move(frame) : frame, faces);
}

std::size_t AVCaptureSession::runningSessionCount() {
    auto& r = running();
    std::lock_guard lock(r.mutex);
    return r.sessions.size();
}

AVAuthorizationStatus AVCaptureDevice::authorizationStatus(AVMediaType type) {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    auto it = p.status.find(type);
    return it == p.status.end() ? AVAuthorizationStatus::notDetermined : it->second;
}

// A prepared answer decides, even against the current status. Without one, access is granted only
// if the status is already authorized, so notDetermined and restricted or denied states all end as
// denied.
void AVCaptureDevice::requestAccess(AVMediaType type, std::function<void(bool)> handler) {
    bool granted;
    {
        auto& p = permissions();
        std::lock_guard lock(p.mutex);
        auto answer = p.answers.find(type);
        auto status = p.status.find(type);
        granted = answer != p.answers.end() ? answer->second
                                            : (status != p.status.end() && status->second == AVAuthorizationStatus::authorized);
        // The status is stored before the handler is queued, so a handler that asks for
        // authorizationStatus sees the outcome. The handler runs on the global queue, not on the
        // main one.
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

// An empty value removes the prepared answer, and requestAccess goes by the status again. The
// status itself is not touched here.
void AVCaptureDevice::setAccessAnswer(AVMediaType type, std::optional<bool> granted) {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    if (granted) p.answers[type] = *granted;
    else p.answers.erase(type);
}

// Puts permissions and devices back to their defaults; running sessions are left as they are. This
// is the one place that holds both mutexes, so other code that needs both must also lock
// permissions first.
void AVCaptureDevice::reset() {
    auto& p = permissions();
    std::lock_guard lock(p.mutex);
    p.status.clear();
    p.answers.clear();
    auto& d = devices();
    std::lock_guard deviceLock(d.mutex);
    d.available.clear();
    d.cameras.reset();
    d.nextInputFailure.reset();
}

void AVCaptureSession::deliverFrame(Image frame, std::vector<Rect> faces) {
    frame_ = std::move(frame);
    // The frame is stored before this test, so a stopped session still has a picture for
    // capturePhoto and a size for stopRecording. Previews and the output get frames only while it
    // runs.
    if (!running_) return;
    // The front camera's live picture is shown mirrored, as a mirror shows the one who faces it.
    const auto shown = camera();
    // Only the preview is mirrored. The output and a captured photo use the frame as it came, so
    // code bounds are not in the mirrored picture's coordinates.
    const bool mirror = shown && shown->position == AVCaptureDevicePosition::front;
    for (const auto& weak : previews_)
        if (auto preview = weak.lock()) {
            preview->contents = mirror ? mirrored(*frame_) : *frame_;
            // Copied again with each frame, so a change of videoGravity shows at the next
            // delivery.
            preview->contentsGravity = preview->videoGravity;
        }
    // The output's delivery holds the output, which the session keeps while it lives.
    if (metadataOutput_) metadataOutput_->process(*frame_, faces);
}

std::shared_ptr<AVCaptureVideoPreviewLayer> AVCaptureVideoPreviewLayer::make(const std::shared_ptr<AVCaptureSession>& session) {
    auto layer = std::make_shared<AVCaptureVideoPreviewLayer>();
    layer->session = session;
    layer->backgroundColor = Color{0.1, 0.1, 0.1, 1};
    // The session keeps the layer weakly, so the caller must hold the returned pointer. The layer
    // gets its first picture at the next delivery to a running session, not from a frame already
    // stored.
    if (session) session->previews_.push_back(layer);
    return layer;
}

// Works on a stopped session too, as long as a frame was delivered once. The completion runs on
// the global queue, also for failures.
void AVCaptureSession::capturePhoto(std::function<void(Result<Image, Error>)> completion) {
    std::optional<Error> failure = std::move(nextFailure_);
    // The prepared failure serves one operation: capturePhoto and stopRecording share it, and
    // whichever comes first uses it up.
    nextFailure_.reset();
    if (!failure && !frame_) failure = Error{"sdk.capture", 1, "No picture is available.", {}};
    // The task works on its own copy, so frames delivered before it runs do not change the photo.
    auto frame = frame_;
    DispatchQueue::global().async([completion = std::move(completion), failure, frame] {
        if (failure) completion(sdk::failure(*failure));
        else completion(*frame);
    });
}

// Only the path and the start time are noted; the file is written after stopRecording. A second
// call before that replaces the path and starts the time again.
void AVCaptureSession::startRecording(std::string path) {
    recordingPath_ = std::move(path);
    recordingStarted_ = Clock::shared().uptime();
}

// With no recording under way it returns at once and the completion is not called. Otherwise the
// completion gets the path or an error on the global queue.
void AVCaptureSession::stopRecording(std::function<void(Result<std::string, Error>)> completion) {
    if (!recordingPath_) return;
    const auto path = *recordingPath_;
    recordingPath_.reset();
    const double seconds = Clock::shared().uptime() - recordingStarted_;
    // The length follows the time elapsed at 30 frames a second: 2.5 seconds give 75 frames, and a
    // stop right after the start still gives 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 30)));
    std::optional<Error> failure = std::move(nextFailure_);
    nextFailure_.reset();
    // The sensor lies a quarter turn from the picture the camera shows: the movie is coded at the
    // frame's size turned, and its rotation stands it upright as the frame was seen.
    const int width = frame_ ? frame_->pixelHeight : 16;
    // A frame 1080 wide and 1920 high is coded 1920 by 1080. With no frame delivered yet the movie
    // is 16 by 16.
    const int height = frame_ ? frame_->pixelWidth : 16;
    DispatchQueue::global().async([completion = std::move(completion), failure, path, frames, width, height] {
        if (failure) {
            completion(sdk::failure(*failure));
            return;
        }
        // Odd sides are raised to the next even number, 1081 to 1082. Only the size of the stored
        // frame is passed on, not its pixels; 30 is the frame rate used for the count above and 90
        // the rotation.
        auto written = video::writeTestMovie(path, width + width % 2, height + height % 2, frames, 30, 90);
        if (!written) completion(sdk::failure(written.error()));
        else completion(path);
    });
}

// Places the picture in the middle at its own size, without scaling. What is larger than the frame
// is cut off, and an unusable picture leaves the frame blank.
Image cameraFrame(const Image& picture, int width, int height) {
    Image frame;
    frame.pixelWidth = std::max(0, width);
    frame.pixelHeight = std::max(0, height);
    // Filling all four bytes with 255 makes the ground opaque white.
    frame.rgba.assign(static_cast<std::size_t>(frame.pixelWidth) * static_cast<std::size_t>(frame.pixelHeight) * 4, 255);
    const auto needed = static_cast<std::size_t>(picture.pixelWidth) * static_cast<std::size_t>(picture.pixelHeight) * 4;
    if (picture.pixelWidth <= 0 || picture.pixelHeight <= 0 || picture.rgba.size() < needed) return frame;
    // The offset is negative when the picture is larger: 5 pixels in a frame of 3 give -1, so
    // pixels 1 to 3 are shown and the outer two are skipped by the range tests below.
    const int left = (frame.pixelWidth - picture.pixelWidth) / 2;
    const int top = (frame.pixelHeight - picture.pixelHeight) / 2;
    for (int y = 0; y < picture.pixelHeight; ++y) {
        const int fy = top + y;
        if (fy < 0 || fy >= frame.pixelHeight) continue;
        for (int x = 0; x < picture.pixelWidth; ++x) {
            const int fx = left + x;
            if (fx < 0 || fx >= frame.pixelWidth) continue;
            const auto* from = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.pixelWidth + x) * 4;
            auto* to = frame.rgba.data() + (static_cast<std::size_t>(fy) * frame.pixelWidth + fx) * 4;
            // The four bytes are copied, not blended, so a transparent pixel of the picture stays
            // transparent in the frame.
            std::copy(from, from + 4, to);
        }
    }
    return frame;
}

}  // namespace sdk
