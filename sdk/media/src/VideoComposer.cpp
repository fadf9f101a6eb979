// VideoComposer.cpp — the movie operations, handed on to the movie service (a process of its own,
// started the first time one is asked for), or to the movie library loaded in this process when
// the service's program is not there.
#include <sdk/media/VideoComposer.h>

#include "MediaLibraries.h"
#include "MovieService.h"

namespace sdk::video {

namespace {

struct Movies {
    const detail::MovieBackend* table = nullptr;
    std::string why;
};

const Movies& movies() {
    static const Movies chosen = [] {
        Movies m;
        std::string serviceWhy;
        m.table = detail::movieService(serviceWhy);
        if (m.table) return m;
        const auto& library = detail::movieLibrary();
        m.table = library.table;
        m.why = library.why;
        return m;
    }();
    return chosen;
}

Error unavailable() {
    return Error{std::string(errorDomain), 20, "The movie library could not be loaded: " + movies().why, {}};
}

}  // namespace

bool loadLibraryAhead() { return movies().table != nullptr; }

Result<MovieInfo, Error> probe(const std::string& path) {
    if (auto* b = movies().table) return b->probe(path);
    return failure(unavailable());
}

Result<Unit, Error> exportMovie(const ExportRequest& request) {
    if (auto* b = movies().table) return b->exportMovie(request);
    return failure(unavailable());
}

Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees, LaterFrames later) {
    if (auto* b = movies().table) return b->writeTestMovie(path, width, height, frames, framesPerSecond, rotationDegrees, later);
    return failure(unavailable());
}

Result<Image, Error> readFrame(const std::string& path, int index) {
    if (auto* b = movies().table) return b->readFrame(path, index);
    return failure(unavailable());
}

}  // namespace sdk::video
