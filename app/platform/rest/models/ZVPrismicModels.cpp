// ZVPrismicModels.cpp — the field tables of the content service's value records.
#include "platform/rest/models/ZVPrismicModels.h"

namespace Zadovov {

// The key is the member's name as spelled, so link_type keeps its underscore and a renamed member
// would look for another key.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

// The accessors below share one pattern: a function-local static table, built on first use and
// returned by reference.
const ZVFieldTable<ZVPrismicText>& ZVPrismicText::fieldTable() {
    using R = ZVPrismicText;
    static const ZVFieldTable<R> table{ZV_FIELD(R, text)};
    return table;
}

const ZVFieldTable<ZVPrismicImageDimensions>& ZVPrismicImageDimensions::fieldTable() {
    using R = ZVPrismicImageDimensions;
    static const ZVFieldTable<R> table{ZV_FIELD(R, width), ZV_FIELD(R, height)};
    return table;
}

const ZVFieldTable<ZVPrismicImage>& ZVPrismicImage::fieldTable() {
    using R = ZVPrismicImage;
    // thumb has the same type as the record itself, so this table also serves the nested image.
    // Such a nested entry needs a pointer member, as a record cannot contain itself by value.
    static const ZVFieldTable<R> table{ZV_FIELD(R, url), ZV_FIELD(R, dimensions), ZV_FIELD(R, thumb)};
    return table;
}

const ZVFieldTable<ZVPrismicVideo>& ZVPrismicVideo::fieldTable() {
    using R = ZVPrismicVideo;
    static const ZVFieldTable<R> table{ZV_FIELD(R, url)};
    return table;
}

const ZVFieldTable<ZVPrismicUrl>& ZVPrismicUrl::fieldTable() {
    using R = ZVPrismicUrl;
    static const ZVFieldTable<R> table{ZV_FIELD(R, url)};
    return table;
}

const ZVFieldTable<ZVPrismicLink>& ZVPrismicLink::fieldTable() {
    using R = ZVPrismicLink;
    static const ZVFieldTable<R> table{ZV_FIELD(R, link_type), ZV_FIELD(R, url)};
    return table;
}

const ZVFieldTable<ZVAtributedText>& ZVAtributedText::fieldTable() {
    using R = ZVAtributedText;
    static const ZVFieldTable<R> table{ZV_FIELD(R, text), ZV_FIELD(R, font), ZV_FIELD(R, horizontalAlignment),
                                       ZV_FIELD(R, verticalAlignment), ZV_FIELD(R, color)};
    return table;
}

const ZVFieldTable<ZVPrismicMasterRef>& ZVPrismicMasterRef::fieldTable() {
    using R = ZVPrismicMasterRef;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, ref)};
    return table;
}

const ZVFieldTable<ZVPrismicMaster>& ZVPrismicMaster::fieldTable() {
    using R = ZVPrismicMaster;
    // refs is a list of records, whose elements have their own table in ZVPrismicMasterRef.
    static const ZVFieldTable<R> table{ZV_FIELD(R, refs)};
    return table;
}

std::optional<std::string> ZVPrismicMaster::masterReference() const {
    // Guards front() below, which is undefined on an empty list.
    if (!refs || refs->empty()) return std::nullopt;
    for (const auto& r : *refs) {
        // A "master" entry without a ref is passed over, so the search goes on. For (a, r1),
        // (master, r2) the result is r2.
        if (r.id == "master" && r.ref) return r.ref;
    }
    // The first entry may lack a ref too, so the result can be empty even when the list is not.
    return refs->front().ref;
}

const ZVFieldTable<ZVLink>& ZVLink::fieldTable() {
    using R = ZVLink;
    // These members are plain strings, so an unset one is an empty text and not an absent value.
    static const ZVFieldTable<R> table{ZV_FIELD(R, url), ZV_FIELD(R, text)};
    return table;
}

std::optional<std::string> zvImageURL(const std::shared_ptr<ZVPrismicImage>& image) {
    // To get the thumb's address, pass image->thumb after checking that image itself is not null.
    return image ? image->url : std::nullopt;
}

std::optional<std::string> zvFirstSpanText(const std::vector<ZVPrismicText>& spans) {
    // Only the first span is looked at: if it has no text, later spans are not tried.
    return spans.empty() ? std::nullopt : spans.front().text;
}

// The result points into the given object: it is valid while that object lives and the member is
// not removed or replaced.
const nlohmann::json* zvPrismicMember(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The end test comes first, because the iterator may not be dereferenced when the key is
    // missing.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> zvPrismicText(const nlohmann::json& object, const char* key) {
    const auto* value = zvPrismicMember(object, key);
    // get<std::string>() throws on another type, so the type is tested first. A number 5 gives an
    // empty result, while "" is returned as a text.
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace Zadovov
