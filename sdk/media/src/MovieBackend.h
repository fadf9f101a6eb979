// MovieBackend.h — what the movie library (loaded on first use) hands the media library: the
// movie operations of VideoComposer.h, one pointer each.
#pragma once

#include <sdk/media/VideoComposer.h>

namespace sdk::video::detail {

struct MovieBackend {
    Result<MovieInfo, Error> (*probe)(const std::string& path);
    Result<Unit, Error> (*exportMovie)(const ExportRequest& request);
    Result<Unit, Error> (*writeTestMovie)(const std::string& path, int width, int height, int frames,
                                          int framesPerSecond, int rotationDegrees);
    Result<Image, Error> (*readFrame)(const std::string& path, int index);
};

// The movie library's file name and the symbol that answers its table.
inline constexpr const char* movieLibraryName = "libsdk_mediavideo.so";
inline constexpr const char* movieBackendSymbol = "sdk_movie_backend";

}  // namespace sdk::video::detail

extern "C" const sdk::video::detail::MovieBackend* sdk_movie_backend();
