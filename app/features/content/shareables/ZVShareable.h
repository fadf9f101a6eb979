// ZVShareable.h — the shareable images and videos of the content service: their media entries,
// the categories they are listed under, a shareable's position in a list, and the builder that
// makes them from a shareables search's reply.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Date.h>
#include <sdk/ui/Geometry.h>

#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/rest/models/ZVPrismicModels.h"

namespace Zadovov {

// The shareables search's reply, as the content service writes it.
struct ZVShareableItems : ZVModelBase {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<std::string> horizontalAlignment;
    std::optional<std::string> verticalAlignment;
    std::optional<std::string> color;
    static const ZVFieldTable<ZVShareableItems>& fieldTable();
};

// One media slice's content: its image, or its video file, or its video link.
struct ZVShareablePrimary : ZVModelBase {
    std::shared_ptr<ZVPrismicImage> image;
    std::shared_ptr<ZVPrismicVideo> video;
    std::shared_ptr<ZVPrismicUrl> url;
    static const ZVFieldTable<ZVShareablePrimary>& fieldTable();
};

// One body slice (spelled so): its media and the styled texts over an image.
struct ZVShareableyBody : ZVModelBase {
    std::shared_ptr<ZVShareablePrimary> primary;
    std::optional<std::vector<ZVShareableItems>> items;
    static const ZVFieldTable<ZVShareableyBody>& fieldTable();
};

struct ZVShareableData : ZVModelBase {
    std::optional<ZVNumber> cycle;
    std::string title;
    std::string subtitle;
    std::optional<std::string> category;
    std::shared_ptr<ZVPrismicImage> thumb;
    std::vector<ZVShareableyBody> body;
    static const ZVFieldTable<ZVShareableData>& fieldTable();
};

struct ZVShareableResult : ZVModelBase {
    std::optional<std::string> id;
    std::optional<std::string> lang;
    std::optional<sdk::Date> first_publication_date;
    std::shared_ptr<ZVShareableData> data;
    static const ZVFieldTable<ZVShareableResult>& fieldTable();
};

struct ZVShareableResponse : ZVModelBase {
    std::optional<ZVNumber> page;
    std::optional<ZVNumber> total_results_size;
    std::vector<ZVShareableResult> results;
    static const ZVFieldTable<ZVShareableResponse>& fieldTable();
    // What the reply holds; a missing or mistyped key leaves its field empty.
    static ZVShareableResponse fromJSON(const nlohmann::json& reply);
};

enum class ZVShareableMediaType { video, image };

enum class ZVShareableButtonType { share, webview, page };
namespace shareableButtonType {
std::string_view rawValue(ZVShareableButtonType type);
std::optional<ZVShareableButtonType> fromRawValue(std::string_view raw);
}  // namespace shareableButtonType

class ZVShareableDetail {
public:
    ZVShareableMediaType mediaType = ZVShareableMediaType::image;
    ZVShareableButtonType buttonType = ZVShareableButtonType::share;
    std::optional<std::string> imageUrl;
    std::optional<sdk::Data> imageData;
    std::optional<std::string> videoUrl;
    std::optional<std::string> embedUrl;
    std::vector<ZVAtributedText> atributedText;
    std::optional<sdk::Size> size;
};

// Where a shareable stands in a list; each case carries its index.
struct ShareableIndexPath {
    enum class Kind { first, nextToLast, last, normal, firstAndLast };
    Kind kind = Kind::normal;
    int index = 0;
    bool operator==(const ShareableIndexPath&) const = default;
    // The first rule that applies for item `item` of `count`: the only one, the first, the
    // one before the last, the last, any other.
    static ShareableIndexPath make(std::size_t count, int item);
};

class ZVShareable {
public:
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> category;
    std::optional<std::string> thumbImageUrl;
    std::vector<std::shared_ptr<ZVShareableDetail>> shareableDetails;
    std::optional<ShareableIndexPath> shareableIndexPath;
    int totalShareables = 0;
    int currentIndex = 0;
    std::optional<sdk::Date> date;

    // Some entry carries a styled text item with a text (an empty one counts).
    bool isEditable() const;
    bool isVideo() const;
    bool isLastSharealbe() const { return currentIndex + 1 == totalShareables; }
};

class ZVShareableCategory {
public:
    std::optional<std::string> category;
    std::vector<std::shared_ptr<ZVShareable>> shareables;
};

class ZVShareableBuilder {
public:
    static constexpr std::string_view editablesCategory = "Editables";
    // The shareables mapped by the last build.
    std::vector<std::shared_ptr<ZVShareable>> shareables;
    // The categories in order of first appearance (none for an absent reply); results without
    // a category, and the category "Editables", are mapped but listed in none.
    std::vector<std::shared_ptr<ZVShareableCategory>> build(const std::optional<ZVShareableResponse>& response);
    static std::shared_ptr<ZVShareable> shareable(const ZVShareableResult& result, const ZVShareableResponse& response);
};

// Card documents of the content service (no screen reads them).
struct ZVCardPrimary : ZVModelBase {
    std::shared_ptr<ZVPrismicImage> image;
    std::optional<ZVEventEmbed> embed_url;
    // The record's key mapping: each field to its JSON key.
    static constexpr std::pair<std::string_view, std::string_view> keyMapping[] = {{"image", "image"}, {"embed_url", "embed-url"}};
    static const ZVFieldTable<ZVCardPrimary>& fieldTable();
};

struct ZVCardBody : ZVModelBase {
    std::shared_ptr<ZVCardPrimary> primary;
    static const ZVFieldTable<ZVCardBody>& fieldTable();
};

struct ZVCardData : ZVModelBase {
    std::vector<ZVPrismicText> title;
    std::vector<ZVPrismicText> text;
    std::vector<ZVCardBody> body;
    std::shared_ptr<ZVPrismicLink> link;
    static const ZVFieldTable<ZVCardData>& fieldTable();
};

struct ZVCardResult : ZVModelBase {
    std::optional<std::string> id;
    std::optional<std::string> first_publication_date;
    std::shared_ptr<ZVCardData> data;
    static const ZVFieldTable<ZVCardResult>& fieldTable();
};

struct ZVCardResponse : ZVModelBase {
    std::optional<ZVNumber> page;
    std::vector<ZVCardResult> results;
    static const ZVFieldTable<ZVCardResponse>& fieldTable();
};

class ZVCardBuilder {};

// The video list reply of the video platform's data service, as far as it is kept.
struct ZVYoutubeVideoSnippet : ZVModelBase {
    std::optional<std::string> title;
    std::optional<std::string> channelId;
    std::optional<std::string> liveBroadcastContent;
    static const ZVFieldTable<ZVYoutubeVideoSnippet>& fieldTable();
};

struct ZVYoutubeVideoItem : ZVModelBase {
    std::shared_ptr<ZVYoutubeVideoSnippet> snippet;
    static const ZVFieldTable<ZVYoutubeVideoItem>& fieldTable();
};

struct ZVYoutubeVideoResponse : ZVModelBase {
    std::vector<ZVYoutubeVideoItem> items;
    static const ZVFieldTable<ZVYoutubeVideoResponse>& fieldTable();
};

}  // namespace Zadovov
