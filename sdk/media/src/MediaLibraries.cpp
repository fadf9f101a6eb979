// MediaLibraries.cpp — loading the movie and drawing libraries on first use.
#include "MediaLibraries.h"

#include <mutex>

#include <sdk/foundation/LoadableLibrary.h>

namespace sdk::detail {

namespace {

template <typename Table>
const LoadedLibrary<Table>& loadOnce(const char* file, const char* symbol) {
    // Never destroyed: a screen may be drawn, or a movie read, while the process ends.
    static auto* result = new LoadedLibrary<Table>();
    static std::once_flag once;
    std::call_once(once, [&] {
        result->table = loadLibraryTable<Table>(file, symbol, reinterpret_cast<const void*>(&movieLibrary), result->why);
    });
    return *result;
}

}  // namespace

const LoadedLibrary<MovieBackend>& movieLibrary() {
    return loadOnce<MovieBackend>("libsdk_mediavideo.so", "sdk_movie_backend");
}

const LoadedLibrary<DrawingBackend>& drawingLibrary() {
    return loadOnce<DrawingBackend>("libsdk_mediadraw.so", "sdk_drawing_backend");
}

}  // namespace sdk::detail
