// JourneyPictures.h — the table of the library of a journey's outside hands: the pictures of its
// screens (the screen renderer and the system keyboard's frame), the codes it shows the camera and
// the system browser it signs in on. The runner loads it at the first step that needs one, so a
// process walked without them (the keyboard) never maps the drawing, code and HTTP libraries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk {
class Window;
}

namespace sdk::journey::detail {

struct PictureBackend {
    // Writes the window as a PNG, with the system keyboard where it shows; fails, naming them,
    // when texts of the screen are not drawn where they stand.
    Result<Unit, Error> (*writePicture)(const Window& window, const std::string& path, double scale);
    // Lays texts out as the pictures draw them (false when the drawing library is missing).
    bool (*installTextMeasurement)();
    // The camera step: "allow"/"deny" answers the system's camera question; otherwise the running
    // camera sees a frame with `text` as a QR code ("qr", the default) or a Code 128 ("code128").
    // False with `failure` saying why.
    bool (*showCamera)(const std::vector<std::string>& arguments, const std::string& text, std::string& failure);
    // Signs in on the page the presented system browser shows (see BrowserSignIn.h).
    bool (*completeBrowserSignIn)(const std::shared_ptr<Window>& window, const std::string& login, const std::string& password,
                                  std::string& failure);
};

// The loaded table, or null with `why` saying what is missing (loaded once per process).
const PictureBackend* pictureBackend(std::string& why);

inline constexpr const char* pictureLibraryFile = "libsdk_journeypictures.so";
// The entry point, `const PictureBackend* sdk_journey_picture_backend()`, hands back the table
// (and is called through that very type).
inline constexpr const char* pictureLibrarySymbol = "sdk_journey_picture_backend";

}  // namespace sdk::journey::detail
