// ZVPrismicModels.h — the small value records that the content service's documents are made of
// (text spans, images with their sizes and thumbs, videos, web links, links, styled texts), the
// API root's refs, and the plain link record; each mapped by the model base from the JSON key of
// its field's name, a missing key leaving the field empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

// One text span; titles and texts of content documents are lists of these.
struct ZVPrismicText : ZVModelBase {
    std::optional<std::string> text;
    bool operator==(const ZVPrismicText& o) const { return text == o.text; }
    static const ZVFieldTable<ZVPrismicText>& fieldTable();
};

// The pixel size of an image.
struct ZVPrismicImageDimensions : ZVModelBase {
    std::optional<ZVNumber> width;
    std::optional<ZVNumber> height;
    bool operator==(const ZVPrismicImageDimensions& o) const { return width == o.width && height == o.height; }
    static const ZVFieldTable<ZVPrismicImageDimensions>& fieldTable();
};

// An image: its address, its pixel size and a smaller rendition of it.
struct ZVPrismicImage : ZVModelBase {
    std::optional<std::string> url;
    std::shared_ptr<ZVPrismicImageDimensions> dimensions;
    std::shared_ptr<ZVPrismicImage> thumb;
    static const ZVFieldTable<ZVPrismicImage>& fieldTable();
};

// An embedded video's address.
struct ZVPrismicVideo : ZVModelBase {
    std::optional<std::string> url;
    bool operator==(const ZVPrismicVideo& o) const { return url == o.url; }
    static const ZVFieldTable<ZVPrismicVideo>& fieldTable();
};

// A web link value.
struct ZVPrismicUrl : ZVModelBase {
    std::optional<std::string> url;
    bool operator==(const ZVPrismicUrl& o) const { return url == o.url; }
    static const ZVFieldTable<ZVPrismicUrl>& fieldTable();
};

// A link: its kind as the content service names it ("link_type", the key keeps its underscore)
// and its address.
struct ZVPrismicLink : ZVModelBase {
    std::optional<std::string> link_type;
    std::optional<std::string> url;
    bool operator==(const ZVPrismicLink& o) const { return link_type == o.link_type && url == o.url; }
    static const ZVFieldTable<ZVPrismicLink>& fieldTable();
};

// A styled text laid over an image.
struct ZVAtributedText : ZVModelBase {
    ZVAtributedText() = default;
    ZVAtributedText(std::optional<std::string> text, std::optional<std::string> font, std::optional<std::string> horizontalAlignment,
                    std::optional<std::string> verticalAlignment, std::optional<std::string> color)
        : text(std::move(text)), font(std::move(font)), horizontalAlignment(std::move(horizontalAlignment)),
          verticalAlignment(std::move(verticalAlignment)), color(std::move(color)) {}
    std::optional<std::string> text;
    std::optional<std::string> font;
    std::optional<std::string> horizontalAlignment;
    std::optional<std::string> verticalAlignment;
    std::optional<std::string> color;
    bool operator==(const ZVAtributedText& o) const {
        return text == o.text && font == o.font && horizontalAlignment == o.horizontalAlignment &&
               verticalAlignment == o.verticalAlignment && color == o.color;
    }
    static const ZVFieldTable<ZVAtributedText>& fieldTable();
};

// The API root's refs: the identifier of each and the ref a search must name.
struct ZVPrismicMasterRef : ZVModelBase {
    std::optional<std::string> id, ref;
    static const ZVFieldTable<ZVPrismicMasterRef>& fieldTable();
};
struct ZVPrismicMaster : ZVModelBase {
    std::optional<std::vector<ZVPrismicMasterRef>> refs;
    // The master reference: the ref with id "master", else the first one.
    std::optional<std::string> masterReference() const;
    static const ZVFieldTable<ZVPrismicMaster>& fieldTable();
};

// A link with its label; part of no reply record.
struct ZVLink : ZVModelBase {
    std::string url;
    std::string text;
    bool operator==(const ZVLink& o) const { return url == o.url && text == o.text; }
    static const ZVFieldTable<ZVLink>& fieldTable();
};

// The address of an optional image, of its thumb: absent when the image or its address is.
std::optional<std::string> zvImageURL(const std::shared_ptr<ZVPrismicImage>& image);
// The text of the first span of a list of spans; absent when there is none or it has no text.
std::optional<std::string> zvFirstSpanText(const std::vector<ZVPrismicText>& spans);

// Reading a content reply that has no record of its own: the member under the key of an object,
// absent (null) when the value is no object or the member is missing or null; and the member's
// text, absent when it is no text.
const nlohmann::json* zvPrismicMember(const nlohmann::json& object, const char* key);
std::optional<std::string> zvPrismicText(const nlohmann::json& object, const char* key);

}  // namespace Zadovov
