// PhotoLibrary.cpp — image checks off the main thread, add-only authorisation and the change.
#include <Rovada/PhotoLibrary.h>

#include <iostream>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>

#include "Share/ItemPicture.h"

namespace Rovada {

namespace {
using Completion = PhotoLibraryProtocol::Completion;

void reportOnMain(const Completion& completion, sdk::Result<bool, RovadaBridgeError> result) {
    if (!completion) return;
    auto boxed = std::make_shared<sdk::Result<bool, RovadaBridgeError>>(std::move(result));
    sdk::DispatchQueue::main().async([completion, boxed] { completion(std::move(*boxed)); });
}

void fail(const Completion& completion, std::string_view code) {
    reportOnMain(completion, sdk::failure(RovadaBridgeError{std::string(code)}));
}
}  // namespace

std::shared_ptr<PhotoLibrary> PhotoLibrary::make(sdk::PHPhotoLibrary& library) {
    return std::shared_ptr<PhotoLibrary>(new PhotoLibrary(library));
}

void PhotoLibrary::save(const std::string& imagePath, Completion completion) {
    auto self = shared_from_this();
    auto url = sdk::URL::fromString(imagePath);
    if (!url || !url->scheme()) {
        fail(completion, RovadaBridgeError::genericError);
        return;
    }
    // Only files of the temporary folder and https pictures are read (off the main thread): an
    // address must not make the library copy any other file of the phone.
    itemPicture::read(*url, [self, url = *url, completion](sdk::Result<sdk::Data, std::string> bytes) {
        if (!bytes) {
            std::cout << "-- Error: " << bytes.error() << std::endl;
            fail(completion, RovadaBridgeError::genericError);
            return;
        }
        if (!sdk::ImageDecoder::decode(bytes.value())) {
            fail(completion, RovadaBridgeError::genericError);
            return;
        }
        // The checked bytes are what is saved: a file read again could be gone by then, and the
        // library would report a save that added nothing.
        auto data = std::make_shared<const sdk::Data>(std::move(bytes).value());
        sdk::DispatchQueue::main().async([self, url, data, completion] {
            self->saveAsset({Asset::Kind::image, url, data}, completion);
        });
    });
}

void PhotoLibrary::save(const sdk::URL& videoURL, Completion completion) {
    saveAsset({Asset::Kind::video, videoURL, nullptr}, std::move(completion));
}

void PhotoLibrary::saveAsset(Asset asset, Completion completion) {
    const auto status = library_.authorizationStatus(sdk::PHAccessLevel::addOnly);
    if (status == sdk::PHAuthorizationStatus::denied) {
        fail(completion, RovadaBridgeError::notAuthorized);
        return;
    }
    if (status == sdk::PHAuthorizationStatus::authorized) {
        performLibraryChanges(std::move(asset), std::move(completion));
        return;
    }
    std::weak_ptr<PhotoLibrary> weak = weak_from_this();
    library_.requestAuthorization(sdk::PHAccessLevel::addOnly, [weak, asset, completion](sdk::PHAuthorizationStatus answer) {
        auto self = weak.lock();
        if (!self) return;
        if (answer != sdk::PHAuthorizationStatus::authorized) {
            fail(completion, RovadaBridgeError::notAuthorized);
            return;
        }
        self->performLibraryChanges(asset, completion);
    });
}

void PhotoLibrary::performLibraryChanges(Asset asset, Completion completion) {
    library_.performChanges(
        [asset](sdk::PHPhotoLibrary::ChangeRequest& request) {
            if (asset.kind == Asset::Kind::video) {
                request.addVideo(asset.url.absoluteString());
                return;
            }
            if (asset.bytes) request.addPhoto(*asset.bytes);
        },
        [completion](bool success, std::optional<sdk::Error> error) {
            if (error) fail(completion, RovadaBridgeError::fileError);
            else reportOnMain(completion, success);
        });
}

}  // namespace Rovada
