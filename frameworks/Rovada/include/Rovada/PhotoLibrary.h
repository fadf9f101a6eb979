// PhotoLibrary.h — saves finished image and movie files into the device's photo library with
// add-only access; every result arrives on the main queue as a success flag or one of the
// codes "GENERIC_ERROR", "NOT_AUTHORIZED", "FILE_ERROR".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>

#include <sdk/foundation/Result.h>
#include <sdk/media/PhotoLibrary.h>
#include <sdk/net/URL.h>

namespace Rovada {

// The framework's error of the platform bridge: one text, its code.
struct RovadaBridgeError {
    std::string description;
    static constexpr std::string_view genericError = "GENERIC_ERROR";
    static constexpr std::string_view notAuthorized = "NOT_AUTHORIZED";
    static constexpr std::string_view fileError = "FILE_ERROR";
    bool operator==(const RovadaBridgeError&) const = default;
};

class PhotoLibraryProtocol {
public:
    using Completion = std::function<void(sdk::Result<bool, RovadaBridgeError>)>;
    virtual ~PhotoLibraryProtocol() = default;
    // The file's own bytes become a photo, once they decode as a picture.
    virtual void save(const std::string& imagePath, Completion completion) = 0;
    virtual void save(const sdk::URL& videoURL, Completion completion) = 0;
};

class PhotoLibrary final : public PhotoLibraryProtocol, public std::enable_shared_from_this<PhotoLibrary> {
public:
    // Over the device's library.
    static std::shared_ptr<PhotoLibrary> make(sdk::PHPhotoLibrary& library = sdk::PHPhotoLibrary::shared());

    void save(const std::string& imagePath, Completion completion) override;
    void save(const sdk::URL& videoURL, Completion completion) override;

private:
    explicit PhotoLibrary(sdk::PHPhotoLibrary& library) : library_(library) {}
    struct Asset {
        enum class Kind { image, video } kind;
        sdk::URL url;
        std::shared_ptr<const sdk::Data> bytes;  // an image's checked bytes
    };
    void saveAsset(Asset asset, Completion completion);
    void performLibraryChanges(Asset asset, Completion completion);

    sdk::PHPhotoLibrary& library_;
};

}  // namespace Rovada
