// ZVVideoProcessor.h — a recorded video and the pictures to lay over it, and the processor
// that exports it upright with every picture over its whole length as one new movie file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/ui/Geometry.h>

namespace Zadovov {

enum class MediaElementType { image };

class ZVMediaElement {
public:
    explicit ZVMediaElement(sdk::Image image) : contentImage(std::move(image)) {}
    sdk::Rect frame;
    MediaElementType type = MediaElementType::image;
    std::optional<sdk::Image> contentImage;
};

class ZVMediaItem {
public:
    explicit ZVMediaItem(std::string sourcePath) : sourcePath(std::move(sourcePath)) {}
    explicit ZVMediaItem(sdk::Image image) : sourceImage(std::move(image)) {}
    std::optional<std::string> sourcePath;
    std::optional<sdk::Image> sourceImage;
    std::vector<std::shared_ptr<ZVMediaElement>> mediaElements;
    void add(std::shared_ptr<ZVMediaElement> element) { mediaElements.push_back(std::move(element)); }
    void add(const std::vector<std::shared_ptr<ZVMediaElement>>& elements) {
        mediaElements.insert(mediaElements.end(), elements.begin(), elements.end());
    }
    void removeAllElements() { mediaElements.clear(); }
    // The displayed size: the first video track's stored size turned by its transform (positive);
    // the image's size for an image item; zero otherwise.
    sdk::Size size() const;
};

struct MediaProcessResult {
    std::optional<std::string> processedUrl;
    std::optional<sdk::Image> image;
};

// How a recording's frames are turned, from its track's transform.
enum class ZVVideoOrientation { up, down, left, right };
ZVVideoOrientation zvVideoOrientation(const sdk::AffineTransform& preferredTransform);

class ZVVideoProcessor {
public:
    static constexpr double scaleFactor = 1.0;
    static constexpr std::string_view outputName = "/processed.mov";
    using Completion = std::function<void(MediaProcessResult, std::optional<sdk::Error>)>;

    // Returns at once. A failure before the export is reported on the calling thread; the
    // export's outcome on a background queue. The completion runs exactly once.
    void process(const ZVMediaItem& item, Completion completion);
    // The transform of the video picture for a track of that stored size and orientation.
    static sdk::AffineTransform layerTransform(sdk::Size videoSize, ZVVideoOrientation orientation, double scale);
    static std::string outputPath();
    // Removes the file when one is there; a failure to remove is an empty result with the error.
    static std::optional<sdk::Error> removeFile(const std::string& path);
};

}  // namespace Zadovov
