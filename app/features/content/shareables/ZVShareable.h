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

namespace Zadovov {

// One styled text laid over an image.
struct ZVAtributedText {
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<std::string> horizontalAlignment;
    std::optional<std::string> verticalAlignment;
    std::optional<std::string> color;
    bool operator==(const ZVAtributedText&) const = default;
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
    std::vector<std::shared_ptr<ZVShareableCategory>> build(const std::optional<nlohmann::json>& response);
    static std::shared_ptr<ZVShareable> shareable(const nlohmann::json& result, const nlohmann::json& response);
};

}  // namespace Zadovov
