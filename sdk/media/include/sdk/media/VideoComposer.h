// VideoComposer.h — movies for real: reading a movie's picture size, recorded orientation,
// duration and tracks; exporting it upright at a render size with pictures drawn over every
// frame; and writing small test movies. Built on libavformat, libavcodec and libswscale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/ui/Geometry.h>

namespace sdk::video {

inline constexpr std::string_view errorDomain = "sdk.video";

struct MovieInfo {
    // The untransformed picture size of the first video track.
    int width = 0;
    int height = 0;
    // How the picture is turned for display (from the track's display matrix); identity when none.
    AffineTransform preferredTransform;
    double durationSeconds = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    int frameCount = 0;
};

// Nothing read (with the error) when the file is no movie.
Result<MovieInfo, Error> probe(const std::string& path);

// Loads the movie library now rather than at the first movie operation (a load of several
// system libraries); safe from any thread, so that a screen about to show movies can have it
// loaded on a background queue. Whether it could be loaded.
bool loadLibraryAhead();

struct Overlay {
    Rect frame;   // in render coordinates
    Image image;  // stretched to the frame, blended by its alpha
};

struct ExportRequest {
    std::string sourcePath;
    std::string outputPath;
    int renderWidth = 0;
    int renderHeight = 0;
    // Maps a point of the source picture to the render picture.
    AffineTransform transform;
    std::vector<Overlay> overlays;
    int framesPerSecond = 30;
};

// Decodes every frame, draws it through the transform into the render size, blends the
// overlays and encodes a QuickTime movie; the first audio track is copied unchanged. Nothing
// is left at the output path on failure.
Result<Unit, Error> exportMovie(const ExportRequest& request);

// Frames of another size that follow a test movie's own, as in a movie whose pictures change size
// on the way: its track still names the size of the first frames.
struct LaterFrames {
    int width = 0;
    int height = 0;
    int frames = 0;
};

// A test movie of `frames` frames of a solid colour that changes per frame; `rotationDegrees`
// is written as the track's display rotation (90 for a portrait recording); `later` frames
// follow them.
Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees = 0, LaterFrames later = {});

// The RGBA picture of a movie's frame (counted from 0), upright as stored (no display matrix).
Result<Image, Error> readFrame(const std::string& path, int index);

}  // namespace sdk::video
