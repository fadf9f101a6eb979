// ZVVideoProcessor.cpp — media items and their export over the sdk's movie composer.
#include "features/content/camera/ZVVideoProcessor.h"

#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/VideoComposer.h>

namespace Zadovov {

// Turns a recorded movie and its overlay pictures into one upright movie file. process probes the
// source, takes the output size from ZVMediaItem::size, maps the track's transform to an
// orientation and that to a drawing transform, then hands a self-contained request to a background
// queue. The output path is fixed, so each export replaces the one before it.
sdk::Size ZVMediaItem::size() const {
    if (sourcePath) {
        auto info = sdk::video::probe(*sourcePath);
        if (!info || !info.value().hasVideo) return {};
        const auto& movie = info.value();
        const auto& t = movie.preferredTransform;
        const double w = movie.width, h = movie.height;
        // A quarter turn swaps the sides and can make them negative, hence the absolute values. A
        // 1920 by 1080 track with a=0, b=1, c=-1, d=0 gives |-1080| by |1920|, so 1080 by 1920.
        return {std::abs(t.a * w + t.c * h), std::abs(t.b * w + t.d * h)};
    }
    if (sourceImage) return sourceImage->size();
    return {};
}

ZVVideoOrientation zvVideoOrientation(const sdk::AffineTransform& t) {
    // The comparisons are exact, so a transform that is not one of these three, such as a slightly
    // scaled one, is taken as up. The quarter turn a=0, b=1, c=-1, d=0 also arrives there.
    if (t.a == -1 && t.b == 0 && t.c == 0 && t.d == -1) return ZVVideoOrientation::left;
    if (t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1) return ZVVideoOrientation::right;
    if (t.a == 0 && t.b == -1 && t.c == 1 && t.d == 0) return ZVVideoOrientation::down;
    return ZVVideoOrientation::up;
}

sdk::AffineTransform ZVVideoProcessor::layerTransform(sdk::Size videoSize, ZVVideoOrientation orientation, double scale) {
    const double w = videoSize.width, h = videoSize.height;
    const auto scaled = sdk::AffineTransform::scale(scale, scale);
    switch (orientation) {
        // The picture is turned about its origin first and then shifted back into view. For a 1920
        // by 1080 track the turn maps (x, y) to (-y, x), and the shift by h gives (1080 - y, x),
        // which fills 1080 by 1920.
        case ZVVideoOrientation::up: return scaled.translatedBy(h, 0).rotatedBy(M_PI / 2);
        case ZVVideoOrientation::down: return scaled.translatedBy(0, w).rotatedBy(-M_PI / 2);
        case ZVVideoOrientation::left: return scaled.translatedBy(w, h).rotatedBy(M_PI);
        case ZVVideoOrientation::right: return scaled;
    }
    return scaled;
}

std::string ZVVideoProcessor::outputPath() { return sdk::FileManager::documentsDirectory() + std::string(outputName); }

std::optional<sdk::Error> ZVVideoProcessor::removeFile(const std::string& path) {
    // A file that isn't there counts as removed, so the first export passes.
    if (!sdk::FileManager::fileExists(path)) return std::nullopt;
    auto removed = sdk::FileManager::removeItem(path);
    if (!removed) return removed.error();
    return std::nullopt;
}

void ZVVideoProcessor::process(const ZVMediaItem& item, Completion completion) {
    // An item without a movie, or a movie without a video track, completes with neither path nor
    // error, so callers must check processedUrl as well.
    if (!item.sourcePath) return completion({}, std::nullopt);
    auto info = sdk::video::probe(*item.sourcePath);
    if (!info) return completion({}, info.error());
    if (!info.value().hasVideo) return completion({}, std::nullopt);
    const auto size = item.size();
    sdk::video::ExportRequest request;
    request.sourcePath = *item.sourcePath;
    // Rounded rather than cut, so a computed 1079.9999 becomes 1080.
    request.renderWidth = static_cast<int>(std::lround(size.width));
    request.renderHeight = static_cast<int>(std::lround(size.height));
    // This takes the stored size, not the displayed one above, because layerTransform does the
    // turning itself.
    request.transform = layerTransform({static_cast<double>(info.value().width), static_cast<double>(info.value().height)},
                                       zvVideoOrientation(info.value().preferredTransform), scaleFactor);
    request.framesPerSecond = 30;
    // Overlays keep the order in which they were added; null elements and those without an image
    // are skipped.
    for (const auto& element : item.mediaElements)
        if (element && element->contentImage) request.overlays.push_back({element->frame, *element->contentImage});
    const auto output = outputPath();
    (void)sdk::FileManager::createDirectory(sdk::FileManager::documentsDirectory());
    // The old file goes before the export is queued, and a failure to remove it stops the work
    // here.
    if (auto error = removeFile(output)) return completion({}, error);
    request.outputPath = output;
    // The export re-encodes every frame: it runs on a background queue and answers there.
    sdk::DispatchQueue::global().async([request = std::move(request), completion] {
        // The request was moved into this block, so the caller's item may be gone by now.
        auto exported = sdk::video::exportMovie(request);
        if (!exported) return completion({}, exported.error());
        MediaProcessResult result;
        result.processedUrl = request.outputPath;
        completion(result, std::nullopt);
    });
}

}  // namespace Zadovov
