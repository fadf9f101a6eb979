// MediaProcessing.h — the brand frames (moldures) of the stories camera and their request, the
// overlay element, the media item to process, and the video processor that burns the frame into
// a recording, turned upright, as a movie file of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Text.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentRequest.h>
#include <Rovada/URLOpener.h>

namespace Rovada {

struct Moldure {
    std::string id;            // "nid"
    std::string imageURL;      // "imageUrl"
    std::string miniImageURL;  // "thumbnailImageUrl"
    bool operator==(const Moldure&) const = default;
};
struct MoldureResponse {
    std::vector<Moldure> moldures;  // "moldure"
    bool operator==(const MoldureResponse&) const = default;
};
void from_json(const nlohmann::json& json, Moldure& out);
void to_json(nlohmann::json& json, const Moldure& value);
void from_json(const nlohmann::json& json, MoldureResponse& out);
void to_json(nlohmann::json& json, const MoldureResponse& value);

// The frames of the branded home's current brand.
class MoldureRequest final : public ContentGraphQLRequest {
public:
    std::string query() const override;
};

using MoldureResult = sdk::Result<RovadaCore::NestedDataResponse<MoldureResponse>, RovadaCore::HttpRequestError>;

class MoldureRepository : public RovadaCore::Service {
public:
    // The adapter's result, unchanged, on the network's callback thread.
    virtual void getMoldures(std::function<void(MoldureResult)> completion) = 0;
};

class MoldureContentProvider final : public MoldureRepository {
public:
    explicit MoldureContentProvider(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    void getMoldures(std::function<void(MoldureResult)> completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

enum class MediaElementType { image };

struct MediaElement {
    explicit MediaElement(std::optional<sdk::Image> image) : contentImage(std::move(image)) {}
    sdk::Rect frame;
    MediaElementType type = MediaElementType::image;
    std::optional<sdk::Image> contentImage;
};

enum class ImageOrientation { up = 0, down = 1, left = 2, right = 3 };

// How a recording is turned, from its first video track's preferred transform.
ImageOrientation contentOrientation(const sdk::AffineTransform& preferredTransform);
// The transform that uprights a picture of the untransformed size inside the render size.
sdk::AffineTransform uprightTransform(ImageOrientation orientation, sdk::Size untransformed, double scaleFactor);

inline constexpr double kMediaContentDefaultScale = 1.0;
// The processed movie's name, after the documents folder's path.
inline constexpr std::string_view kProcessedTemporaryVideoFileName = "/processed.mov";

class MediaItem {
public:
    static MediaItem withURL(const sdk::URL& url) { return MediaItem(url, std::nullopt); }
    static MediaItem withImage(sdk::Image image) { return MediaItem(std::nullopt, std::move(image)); }

    // The displayed picture size: the video's, turned; else the image's; else zero.
    sdk::Size size() const;
    void add(MediaElement element) { mediaElements.push_back(std::move(element)); }
    void add(std::vector<MediaElement> elements) {
        for (auto& e : elements) mediaElements.push_back(std::move(e));
    }
    void removeAllElements() { mediaElements.clear(); }

    std::optional<sdk::URL> sourceAsset;
    std::optional<sdk::Image> sourceImage;
    std::vector<MediaElement> mediaElements;

private:
    MediaItem(std::optional<sdk::URL> url, std::optional<sdk::Image> image)
        : sourceAsset(std::move(url)), sourceImage(std::move(image)) {}
};

struct MediaProcessResult {
    std::optional<sdk::URL> processedUrl;
    std::optional<sdk::Image> image;
};

class VideoProcessor {
public:
    // Where every run writes: "processed.mov" directly in the documents folder; a run removes the
    // last run's movie first, so runs are made one after the other.
    static std::string outputPath();

    // Runs the export on a background queue; the completion is called exactly once there, with
    // the output file, or with no file and the error (also when no export can be made).
    void processVideoWithElements(const MediaItem& item,
                                  std::function<void(MediaProcessResult, std::optional<sdk::Error>)> completion);
};

// A text with the first occurrence of `bold` in the bold system font of the base font's size.
sdk::AttributedString withBoldText(const std::string& text, const std::string& bold, std::optional<sdk::Font> font);

}  // namespace Rovada
