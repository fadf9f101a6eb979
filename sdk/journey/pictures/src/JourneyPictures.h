// JourneyPictures.h — the table of the library that pictures a journey's screens (the screen
// renderer and the system keyboard's frame), loaded by the runner at its first snapshot so that
// a process walked without pictures (the keyboard, a measured walk) never maps the drawing
// libraries.
#pragma once

#include <string>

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
};

inline constexpr const char* pictureLibraryFile = "libsdk_journeypictures.so";
// The entry point, `const PictureBackend* sdk_journey_picture_backend()`, hands back the table
// (and is called through that very type).
inline constexpr const char* pictureLibrarySymbol = "sdk_journey_picture_backend";

}  // namespace sdk::journey::detail
