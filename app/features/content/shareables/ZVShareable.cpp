// ZVShareable.cpp — shareables and categories from the shareables search's reply.
#include "features/content/shareables/ZVShareable.h"

#include <algorithm>

namespace Zadovov {

// Maps content-service replies to records through field tables, then builds the shareables and
// categories the screens show. Each fieldTable ties JSON keys to members, and ZVModelMapper fills
// a ZVShareableResponse from them. ZVShareableBuilder::build turns each result into a ZVShareable
// and groups those by category. The macro uses the member's spelling as its JSON key, so renaming
// a member also changes the key that is read.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

const ZVFieldTable<ZVShareableItems>& ZVShareableItems::fieldTable() {
    using R = ZVShareableItems;
    // A function-local static is built once, on the first call, and that is thread-safe in C++;
    // later calls return the same table.
    static const ZVFieldTable<R> table{ZV_FIELD(R, text), ZV_FIELD(R, font), ZV_FIELD(R, horizontalAlignment),
                                       ZV_FIELD(R, verticalAlignment), ZV_FIELD(R, color)};
    return table;
}

const ZVFieldTable<ZVShareablePrimary>& ZVShareablePrimary::fieldTable() {
    using R = ZVShareablePrimary;
    static const ZVFieldTable<R> table{ZV_FIELD(R, image), ZV_FIELD(R, video), ZV_FIELD(R, url)};
    return table;
}

const ZVFieldTable<ZVShareableyBody>& ZVShareableyBody::fieldTable() {
    using R = ZVShareableyBody;
    static const ZVFieldTable<R> table{ZV_FIELD(R, primary), ZV_FIELD(R, items)};
    return table;
}

const ZVFieldTable<ZVShareableData>& ZVShareableData::fieldTable() {
    using R = ZVShareableData;
    static const ZVFieldTable<R> table{ZV_FIELD(R, cycle), ZV_FIELD(R, title), ZV_FIELD(R, subtitle),
                                       ZV_FIELD(R, category), ZV_FIELD(R, thumb), ZV_FIELD(R, body)};
    return table;
}

const ZVFieldTable<ZVShareableResult>& ZVShareableResult::fieldTable() {
    using R = ZVShareableResult;
    // The underscores in first_publication_date are the reply's own spelling and have to stay,
    // because the macro turns the name into the key.
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, lang), ZV_FIELD(R, first_publication_date), ZV_FIELD(R, data)};
    return table;
}

const ZVFieldTable<ZVShareableResponse>& ZVShareableResponse::fieldTable() {
    using R = ZVShareableResponse;
    static const ZVFieldTable<R> table{ZV_FIELD(R, page), ZV_FIELD(R, total_results_size), ZV_FIELD(R, results)};
    return table;
}

ZVShareableResponse ZVShareableResponse::fromJSON(const nlohmann::json& reply) { return ZVModelMapper::fromJson<ZVShareableResponse>(reply); }

const ZVFieldTable<ZVCardPrimary>& ZVCardPrimary::fieldTable() {
    using R = ZVCardPrimary;
    // The lambda runs once to build the table, because one of its entries needs a changed key
    // before it goes in.
    static const ZVFieldTable<R> table = [] {
        auto embed = hookedField<R>(
            "embed_url",
            [](R& r, const ZVJson& v) {
                // A value of another type, such as null or a text, leaves embed_url as it was.
                if (!v.is_object()) return;
                ZVEventEmbed value;
                from_json(v, value);
                r.embed_url = value;
            },
            [](const R& r) -> std::optional<ZVJson> {
                // Without a value the writer returns nothing instead of an empty object.
                if (!r.embed_url) return std::nullopt;
                ZVJson j = ZVJson::object();
                // Only the parts that are set are written: an embed with just a width of 200 gives
                // {"width": 200}.
                if (r.embed_url->width) j["width"] = *r.embed_url->width;
                if (r.embed_url->height) j["height"] = *r.embed_url->height;
                if (r.embed_url->html) j["html"] = *r.embed_url->html;
                return j;
            });
        // The JSON key is "embed-url", whose hyphen cannot stand in a C++ name, so it replaces the
        // member's name here. Entries are taken by position, 0 for image and 1 for embed_url, so
        // keyMapping must keep that order.
        embed.key = std::string(keyMapping[1].second);
        return ZVFieldTable<R>{field<R>(std::string(keyMapping[0].first), &R::image, std::string(keyMapping[0].second)), embed};
    }();
    return table;
}

const ZVFieldTable<ZVCardBody>& ZVCardBody::fieldTable() {
    using R = ZVCardBody;
    static const ZVFieldTable<R> table{ZV_FIELD(R, primary)};
    return table;
}

const ZVFieldTable<ZVCardData>& ZVCardData::fieldTable() {
    using R = ZVCardData;
    static const ZVFieldTable<R> table{ZV_FIELD(R, title), ZV_FIELD(R, text), ZV_FIELD(R, body), ZV_FIELD(R, link)};
    return table;
}

const ZVFieldTable<ZVCardResult>& ZVCardResult::fieldTable() {
    using R = ZVCardResult;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, first_publication_date), ZV_FIELD(R, data)};
    return table;
}

const ZVFieldTable<ZVCardResponse>& ZVCardResponse::fieldTable() {
    using R = ZVCardResponse;
    static const ZVFieldTable<R> table{ZV_FIELD(R, page), ZV_FIELD(R, results)};
    return table;
}

const ZVFieldTable<ZVYoutubeVideoSnippet>& ZVYoutubeVideoSnippet::fieldTable() {
    using R = ZVYoutubeVideoSnippet;
    static const ZVFieldTable<R> table{ZV_FIELD(R, title), ZV_FIELD(R, channelId), ZV_FIELD(R, liveBroadcastContent)};
    return table;
}

const ZVFieldTable<ZVYoutubeVideoItem>& ZVYoutubeVideoItem::fieldTable() {
    using R = ZVYoutubeVideoItem;
    static const ZVFieldTable<R> table{ZV_FIELD(R, snippet)};
    return table;
}

const ZVFieldTable<ZVYoutubeVideoResponse>& ZVYoutubeVideoResponse::fieldTable() {
    using R = ZVYoutubeVideoResponse;
    static const ZVFieldTable<R> table{ZV_FIELD(R, items)};
    return table;
}

std::string_view shareableButtonType::rawValue(ZVShareableButtonType type) {
    switch (type) {
        case ZVShareableButtonType::share: return "Any";
        case ZVShareableButtonType::webview: return "Web";
        case ZVShareableButtonType::page: return "page";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer; it
    // then reads as share.
    return "Any";
}

// Searches by way of rawValue, so both directions use the same texts. The match is exact: "Web"
// gives webview, while "web" or "Page" gives nothing. A new button type must be added to this list
// as well as to the switch.
std::optional<ZVShareableButtonType> shareableButtonType::fromRawValue(std::string_view raw) {
    for (auto type : {ZVShareableButtonType::share, ZVShareableButtonType::webview, ZVShareableButtonType::page})
        if (rawValue(type) == raw) return type;
    return std::nullopt;
}

// The order of the tests decides overlapping cases. With 5 items, 0 is first, 2 normal, 3
// nextToLast and 4 last. With 2 items, item 0 is also the one before the last, but the earlier
// test makes it first.
ShareableIndexPath ShareableIndexPath::make(std::size_t count, int item) {
    // Signed, so that n - 2 and n - 1 go below zero for short lists instead of wrapping round to
    // huge unsigned numbers.
    const auto n = static_cast<long long>(count);
    if (item == 0 && n == 1) return {Kind::firstAndLast, 0};
    if (item == 0) return {Kind::first, 0};
    if (item == n - 2) return {Kind::nextToLast, item};
    if (item == n - 1) return {Kind::last, item};
    return {Kind::normal, item};
}

// Reads through every detail pointer without a check, so shareableDetails must hold no null
// entries; the builder adds only newly made ones.
bool ZVShareable::isEditable() const {
    return std::any_of(shareableDetails.begin(), shareableDetails.end(), [](const auto& detail) {
        return std::any_of(detail->atributedText.begin(), detail->atributedText.end(),
                           [](const ZVAtributedText& t) { return t.text.has_value(); });
    });
}

// One video entry is enough, even among images.
bool ZVShareable::isVideo() const {
    return std::any_of(shareableDetails.begin(), shareableDetails.end(),
                       [](const auto& detail) { return detail->mediaType == ZVShareableMediaType::video; });
}

// Maps one result on its own; the whole reply is passed only for its total, which is the number of
// matches it reports and not the number of results it holds.
std::shared_ptr<ZVShareable> ZVShareableBuilder::shareable(const ZVShareableResult& result, const ZVShareableResponse& response) {
    auto s = std::make_shared<ZVShareable>();
    s->id = result.id;
    if (response.total_results_size) s->totalShareables = static_cast<int>(response.total_results_size->int64Value());
    // Without data the shareable keeps just its id and the total; title, category and details stay
    // empty.
    if (!result.data) return s;
    const auto& data = *result.data;
    s->title = data.title;
    s->subtitle = data.subtitle;
    s->category = data.category;
    // Kept apart from s->thumbImageUrl because the loop below may replace that one and later
    // return to this one.
    const auto documentThumb = zvImageURL(data.thumb);
    s->thumbImageUrl = documentThumb;
    s->date = result.first_publication_date;
    for (const auto& slice : data.body) {
        auto detail = std::make_shared<ZVShareableDetail>();
        if (slice.items)
            for (const auto& item : *slice.items)
                detail->atributedText.emplace_back(item.text, item.font, item.horizontalAlignment, item.verticalAlignment, item.color);
        const auto& primary = slice.primary;
        if (primary && primary->image) {
            detail->mediaType = ZVShareableMediaType::image;
            detail->imageUrl = primary->image->url;
            // An image's own thumbnail takes the place of the document's. The slices run in order,
            // so the last one that sets the address decides: image slices with thumbs A and B end
            // with B, and an image without a thumb changes nothing.
            if (const auto thumb = zvImageURL(primary->image->thumb)) s->thumbImageUrl = thumb;
        } else {
            // Every slice without an image is marked as video, including one with no primary at
            // all, so both video addresses can be empty on such a detail.
            detail->mediaType = ZVShareableMediaType::video;
            // A video file is preferred; the link is used only when there is no file entry.
            if (primary && primary->video) detail->videoUrl = primary->video->url;
            else if (primary && primary->url) detail->embedUrl = primary->url->url;
            // Brings back the document's thumbnail, undoing one that an earlier image slice had
            // set.
            s->thumbImageUrl = documentThumb;
        }
        s->shareableDetails.push_back(detail);
    }
    return s;
}

std::vector<std::shared_ptr<ZVShareableCategory>> ZVShareableBuilder::build(const std::optional<ZVShareableResponse>& response) {
    // Emptied before the reply is looked at, so results of two builds never mix and an absent
    // reply also clears the previous ones.
    shareables.clear();
    std::vector<std::shared_ptr<ZVShareableCategory>> categories;
    if (!response) return categories;
    for (const auto& result : response->results) shareables.push_back(shareable(result, *response));
    std::vector<std::string> names;
    for (const auto& s : shareables) {
        if (!s->category || *s->category == editablesCategory) continue;
        // Keeps each name once, in order of first appearance. Results in B, A, Editables, B give
        // the names B and A, and B then lists two shareables.
        if (std::find(names.begin(), names.end(), *s->category) == names.end()) names.push_back(*s->category);
    }
    for (const auto& name : names) {
        auto category = std::make_shared<ZVShareableCategory>();
        category->category = name;
        // An unset category compares unequal to any name, so no separate test is needed. The
        // category shares the same objects as the shareables member, so a change to one shows in
        // both places.
        for (const auto& s : shareables)
            if (s->category == name) category->shareables.push_back(s);
        if (!category->shareables.empty()) categories.push_back(category);
    }
    return categories;
}

}  // namespace Zadovov
