// MediaProcessing.cpp — frames, media items and the video processor.
#include <Rovada/MediaProcessing.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/media/VideoComposer.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Turns the frame list's JSON into values and back, asks the server for that list, and burns
// pictures into a recorded movie. The JSON functions are free functions in the types' namespace,
// where nlohmann::json finds them by argument-dependent lookup. For a movie, its stored matrix is
// named by an orientation, which then picks the transform that draws the picture upright; the
// render size comes from the same matrix, so the two must agree. The export runs on a background
// queue and reports through its completion.
void from_json(const nlohmann::json& json, Moldure& out) {
    sdk::json::require(json, "nid", out.id);
    sdk::json::require(json, "imageUrl", out.imageURL);
    sdk::json::require(json, "thumbnailImageUrl", out.miniImageURL);
}
void to_json(nlohmann::json& json, const Moldure& value) {
    json = nlohmann::ordered_json{{"nid", value.id}, {"imageUrl", value.imageURL}, {"thumbnailImageUrl", value.miniImageURL}};
}
void from_json(const nlohmann::json& json, MoldureResponse& out) { sdk::json::require(json, "moldure", out.moldures); }
void to_json(nlohmann::json& json, const MoldureResponse& value) { json = nlohmann::json{{"moldure", value.moldures}}; }

// The brand goes in without quotes, so GraphQL reads it as an enum value; the quotes around the
// query belong to the JSON body.
std::string MoldureRequest::query() const {
    return std::string(R"({"query":"query { moldure(brand: )") + std::string(RovadaCore::brand::rawValue(RovadaServices::zizoBrand)) +
           R"() { nid imageUrl thumbnailImageUrl }}"})";
}

void MoldureContentProvider::getMoldures(std::function<void(MoldureResult)> completion) {
    httpAdapter_->request<RovadaCore::NestedDataResponse<MoldureResponse>>(MoldureRequest(), std::move(completion));
}

// Compares exactly, so a matrix with any scale or skew falls through to up, together with the
// quarter turn (0, 1, -1, 0). The names pair with the cases of uprightTransform: the identity is
// right and gets no turn.
ImageOrientation contentOrientation(const sdk::AffineTransform& t) {
    if (t.a == -1 && t.b == 0 && t.c == 0 && t.d == -1) return ImageOrientation::left;
    if (t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1) return ImageOrientation::right;
    if (t.a == 0 && t.b == -1 && t.c == 1 && t.d == 0) return ImageOrientation::down;
    return ImageOrientation::up;
}

// A turn about the origin moves the picture off the canvas, and x and y bring it back. For a 960
// by 540 movie marked up, x is 540 and the turn is 90 degrees: before scaling, the far corner
// (960, 540) turns to (-540, 960) and lands on (0, 960), inside a 540 by 960 canvas.
sdk::AffineTransform uprightTransform(ImageOrientation orientation, sdk::Size untransformed, double scaleFactor) {
    const double w = untransformed.width, h = untransformed.height;
    double x = 0, y = 0, angle = 0;
    switch (orientation) {
        case ImageOrientation::up: x = h; angle = M_PI / 2; break;
        case ImageOrientation::down: y = w; angle = -M_PI / 2; break;
        case ImageOrientation::left: x = w; y = h; angle = M_PI; break;
        case ImageOrientation::right: break;
    }
    return sdk::AffineTransform::scale(scaleFactor, scaleFactor).translatedBy(x, y).rotatedBy(angle);
}

sdk::Size MediaItem::size() const {
    if (sourceAsset) {
        auto info = sdk::video::probe(sourceAsset->path());
        if (!info || !info.value().hasVideo) return {};
        const auto& t = info.value().preferredTransform;
        const double w = info.value().width, h = info.value().height;
        // A turn can make the sums negative, hence the absolute values: 960 by 540 under (0, 1,
        // -1, 0) gives |-540| by |960|, so 540 by 960.
        return {std::fabs(t.a * w + t.c * h), std::fabs(t.b * w + t.d * h)};
    }
    if (sourceImage) return sourceImage->size();
    return {};
}

// The name is fixed, so the movie behind a returned URL lasts until the next run replaces it.
std::string VideoProcessor::outputPath() {
    return sdk::FileManager::documentsDirectory() + std::string(kProcessedTemporaryVideoFileName);
}

void VideoProcessor::processVideoWithElements(const MediaItem& item,
                                              std::function<void(MediaProcessResult, std::optional<sdk::Error>)> completion) {
    auto source = item.sourceAsset;
    std::vector<sdk::video::Overlay> overlays;
    for (const auto& element : item.mediaElements) {
        if (element.contentImage) overlays.push_back({element.frame, *element.contentImage});
    }
    // The work captures copies of what it needs and not the processor, so a temporary
    // VideoProcessor may be gone before it ends. The completion is called on this background
    // queue.
    sdk::DispatchQueue::global().async([source, overlays = std::move(overlays), completion = std::move(completion)] {
        const sdk::Error noExport{std::string(sdk::video::errorDomain), 100, "No export can be made of this item.", {}};
        if (!source || !source->isFileURL()) {
            completion({}, noExport);
            return;
        }
        auto info = sdk::video::probe(source->path());
        if (!info || !info.value().hasVideo) {
            completion({}, info ? noExport : info.error());
            return;
        }
        const auto& movie = info.value();
        const sdk::Size untransformed{static_cast<double>(movie.width), static_cast<double>(movie.height)};
        const auto& t = movie.preferredTransform;
        // Rounding keeps a sum such as 539.9999 from being cut to 539.
        const int renderWidth = static_cast<int>(std::lround(std::fabs(t.a * movie.width + t.c * movie.height)));
        const int renderHeight = static_cast<int>(std::lround(std::fabs(t.b * movie.width + t.d * movie.height)));
        sdk::video::ExportRequest request;
        request.sourcePath = source->path();
        request.outputPath = outputPath();
        // The last run's movie gives way to this one.
        if (sdk::FileManager::fileExists(request.outputPath)) {
            if (auto removed = sdk::FileManager::removeItem(request.outputPath); !removed) {
                completion({}, removed.error());
                return;
            }
        }
        request.renderWidth = renderWidth;
        request.renderHeight = renderHeight;
        request.transform = uprightTransform(contentOrientation(t), untransformed, kMediaContentDefaultScale);
        request.overlays = overlays;
        request.framesPerSecond = 30;
        auto exported = sdk::video::exportMovie(request);
        if (!exported) {
            completion({}, exported.error());
            return;
        }
        MediaProcessResult result;
        result.processedUrl = sdk::URL::fileURLWithPath(request.outputPath);
        completion(std::move(result), std::nullopt);
    });
}

sdk::AttributedString withBoldText(const std::string& text, const std::string& bold, std::optional<sdk::Font> font) {
    const auto base = font.value_or(sdk::Font::systemFont(16));
    sdk::TextAttributes attributes;
    attributes.font = base;
    sdk::AttributedString out(text, attributes);
    if (bold.empty()) return out;
    const auto at = text.find(bold);
    if (at == std::string::npos) return out;
    sdk::TextAttributes strong;
    strong.font = sdk::Font::boldSystemFont(base.pointSize);
    // find counts bytes while attributed ranges count UTF-16 units: for "Ana" in "Olá Ana" the
    // byte offset is 5 but the range is {4, 3}.
    out.addAttributes(strong, {sdk::text::utf16Length(text.substr(0, at)), sdk::text::utf16Length(bold)});
    return out;
}

}  // namespace Rovada
