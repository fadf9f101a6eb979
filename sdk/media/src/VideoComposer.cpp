// VideoComposer.cpp — the movie operations, handed on to the movie library (loaded the first time
// one is asked for).
#include <sdk/media/VideoComposer.h>

#include "MediaLibraries.h"

namespace sdk::video {

namespace {

Error unavailable() {
    return Error{std::string(errorDomain), 20, "The movie library could not be loaded: " + detail::movieLibrary().why, {}};
}

}  // namespace

bool loadLibraryAhead() { return detail::movieLibrary().table != nullptr; }

Result<MovieInfo, Error> probe(const std::string& path) {
    if (auto* b = detail::movieLibrary().table) return b->probe(path);
    return failure(unavailable());
}

Result<Unit, Error> exportMovie(const ExportRequest& request) {
    if (auto* b = detail::movieLibrary().table) return b->exportMovie(request);
    return failure(unavailable());
}

Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees) {
    if (auto* b = detail::movieLibrary().table) return b->writeTestMovie(path, width, height, frames, framesPerSecond, rotationDegrees);
    return failure(unavailable());
}

Result<Image, Error> readFrame(const std::string& path, int index) {
    if (auto* b = detail::movieLibrary().table) return b->readFrame(path, index);
    return failure(unavailable());
}

}  // namespace sdk::video
