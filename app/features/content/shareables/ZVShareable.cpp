// ZVShareable.cpp — shareables and categories from the shareables search's reply.
#include "features/content/shareables/ZVShareable.h"

#include <algorithm>

#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace zv_shareable {
namespace {

using nlohmann::json;

const json* member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::string> text(const json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// A title kept as text, or as the first span of a list of spans.
std::string plainText(const json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_array() && !value->empty()) return text(value->front(), "text").value_or("");
    return {};
}

}  // namespace
}  // namespace zv_shareable

std::string_view shareableButtonType::rawValue(ZVShareableButtonType type) {
    switch (type) {
        case ZVShareableButtonType::share: return "Any";
        case ZVShareableButtonType::webview: return "Web";
        case ZVShareableButtonType::page: return "page";
    }
    return "Any";
}

std::optional<ZVShareableButtonType> shareableButtonType::fromRawValue(std::string_view raw) {
    for (auto type : {ZVShareableButtonType::share, ZVShareableButtonType::webview, ZVShareableButtonType::page})
        if (rawValue(type) == raw) return type;
    return std::nullopt;
}

ShareableIndexPath ShareableIndexPath::make(std::size_t count, int item) {
    const auto n = static_cast<long long>(count);
    if (item == 0 && n == 1) return {Kind::firstAndLast, 0};
    if (item == 0) return {Kind::first, 0};
    if (item == n - 2) return {Kind::nextToLast, item};
    if (item == n - 1) return {Kind::last, item};
    return {Kind::normal, item};
}

bool ZVShareable::isEditable() const {
    return std::any_of(shareableDetails.begin(), shareableDetails.end(), [](const auto& detail) {
        return std::any_of(detail->atributedText.begin(), detail->atributedText.end(),
                           [](const ZVAtributedText& t) { return t.text.has_value(); });
    });
}

bool ZVShareable::isVideo() const {
    return std::any_of(shareableDetails.begin(), shareableDetails.end(),
                       [](const auto& detail) { return detail->mediaType == ZVShareableMediaType::video; });
}

std::shared_ptr<ZVShareable> ZVShareableBuilder::shareable(const nlohmann::json& result, const nlohmann::json& response) {
    using namespace zv_shareable;
    auto s = std::make_shared<ZVShareable>();
    s->id = text(result, "id");
    if (const auto* total = member(response, "total_results_size"); total && total->is_number_integer())
        s->totalShareables = total->get<int>();
    const auto* data = member(result, "data");
    if (!data || !data->is_object()) return s;
    s->title = plainText(*data, "title");
    s->subtitle = plainText(*data, "subtitle");
    s->category = text(*data, "category");
    const auto* thumb = member(*data, "thumb");
    const auto documentThumb = thumb ? text(*thumb, "url") : std::nullopt;
    s->thumbImageUrl = documentThumb;
    if (const auto published = text(result, "first_publication_date")) s->date = toDate(*published);
    if (const auto* body = member(*data, "body"); body && body->is_array()) {
        for (const auto& slice : *body) {
            auto detail = std::make_shared<ZVShareableDetail>();
            if (const auto* items = member(slice, "items"); items && items->is_array()) {
                for (const auto& item : *items) {
                    detail->atributedText.push_back({text(item, "text"), text(item, "font"), text(item, "horizontalAlignment"),
                                                     text(item, "verticalAlignment"), text(item, "color")});
                }
            }
            const auto* primary = member(slice, "primary");
            const auto* image = primary ? member(*primary, "image") : nullptr;
            if (image && image->is_object()) {
                detail->mediaType = ZVShareableMediaType::image;
                detail->imageUrl = text(*image, "url");
                if (const auto* imageThumb = member(*image, "thumb"))
                    if (const auto url = text(*imageThumb, "url")) s->thumbImageUrl = url;
            } else {
                detail->mediaType = ZVShareableMediaType::video;
                const auto* video = primary ? member(*primary, "video") : nullptr;
                const auto* link = primary ? member(*primary, "url") : nullptr;
                if (video && video->is_object()) detail->videoUrl = text(*video, "url");
                else if (link && link->is_object()) detail->embedUrl = text(*link, "url");
                s->thumbImageUrl = documentThumb;
            }
            s->shareableDetails.push_back(detail);
        }
    }
    return s;
}

std::vector<std::shared_ptr<ZVShareableCategory>> ZVShareableBuilder::build(const std::optional<nlohmann::json>& response) {
    shareables.clear();
    std::vector<std::shared_ptr<ZVShareableCategory>> categories;
    if (!response || !response->is_object()) return categories;
    if (const auto* results = zv_shareable::member(*response, "results"); results && results->is_array())
        for (const auto& result : *results) shareables.push_back(shareable(result, *response));
    std::vector<std::string> names;
    for (const auto& s : shareables) {
        if (!s->category || *s->category == editablesCategory) continue;
        if (std::find(names.begin(), names.end(), *s->category) == names.end()) names.push_back(*s->category);
    }
    for (const auto& name : names) {
        auto category = std::make_shared<ZVShareableCategory>();
        category->category = name;
        for (const auto& s : shareables)
            if (s->category == name) category->shareables.push_back(s);
        if (!category->shareables.empty()) categories.push_back(category);
    }
    return categories;
}

}  // namespace Zadovov
