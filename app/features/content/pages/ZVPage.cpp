// ZVPage.cpp — content pages from the page searches' replies.
#include "features/content/pages/ZVPage.h"

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

namespace zv_page {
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

std::optional<double> number(const json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

// The text of the first span of a list of spans.
std::optional<std::string> firstSpanText(const json& object, const char* key) {
    const auto* list = member(object, key);
    if (!list || !list->is_array() || list->empty()) return std::nullopt;
    return text(list->front(), "text");
}

}  // namespace
}  // namespace zv_page

std::vector<std::shared_ptr<ZVPage>> ZVPageBuilder::build(const std::optional<nlohmann::json>& response) const {
    std::vector<std::shared_ptr<ZVPage>> pages;
    if (!response || !response->is_object()) return pages;
    const auto* results = zv_page::member(*response, "results");
    if (!results || !results->is_array()) return pages;
    for (const auto& result : *results) pages.push_back(page(result));
    return pages;
}

std::shared_ptr<ZVPage> ZVPageBuilder::page(const nlohmann::json& result) const {
    using namespace zv_page;
    auto page = std::make_shared<ZVPage>();
    static const json empty = json::object();
    const json* dataPointer = member(result, "data");
    const json& data = dataPointer && dataPointer->is_object() ? *dataPointer : empty;

    const auto title = firstSpanText(data, "title");
    page->title = title.value_or("");
    auto titleBlock = std::make_shared<ZVPageBody>();
    titleBlock->type = ZVPageBodyType::title;
    titleBlock->title = title;
    titleBlock->_description = text(data, "_description");
    if (!titleBlock->_description) titleBlock->_description = text(data, "description");
    page->body.push_back(titleBlock);

    const auto location = text(data, "location");
    const auto startText = text(data, "start");
    const auto endText = text(data, "end");
    const auto start = startText ? toDate(*startText) : std::nullopt;
    const auto end = endText ? toDate(*endText) : std::nullopt;
    if (location && start && end) {
        auto block = std::make_shared<ZVPageBody>();
        block->type = ZVPageBodyType::location;
        block->location = location;
        block->dateStart = start;
        block->dateEnd = end;
        page->body.push_back(block);
    }

    if (const auto* main = member(data, "main_image")) {
        const auto url = text(*main, "url");
        const auto* dimensions = member(*main, "dimensions");
        const auto width = dimensions ? number(*dimensions, "width") : std::nullopt;
        const auto height = dimensions ? number(*dimensions, "height") : std::nullopt;
        if (url && width && height) {
            auto block = std::make_shared<ZVPageBody>();
            block->type = ZVPageBodyType::main_image;
            block->imageMainUrl = url;
            block->originalImageWidth = *width;
            block->originalImageHeight = *height;
            page->body.push_back(block);
        }
    }

    if (const auto* slices = member(data, "body"); slices && slices->is_array()) {
        for (const auto& slice : *slices) {
            auto block = std::make_shared<ZVPageBody>();
            const json* primary = member(slice, "primary");
            if (primary && !primary->is_object()) primary = nullptr;
            const json* embed = primary ? member(*primary, "embed") : nullptr;
            const auto html = embed ? text(*embed, "html") : std::nullopt;
            const json* firstItem = nullptr;
            if (const auto* items = member(slice, "items"); items && items->is_array() && !items->empty())
                firstItem = &items->front();
            const json* image = firstItem ? member(*firstItem, "image") : nullptr;
            const auto imageUrl = image ? text(*image, "url") : std::nullopt;

            if (html) block->type = ZVPageBodyType::embed;
            else if (imageUrl) block->type = ZVPageBodyType::image;
            else if (primary) {
                if (member(*primary, "regular_text")) block->type = ZVPageBodyType::regularText;
                else if (member(*primary, "large_text")) block->type = ZVPageBodyType::largeText;
                else if (member(*primary, "action")) block->type = ZVPageBodyType::button;
                else block->type = ZVPageBodyType::heading;
            } else {
                block->type = ZVPageBodyType::heading;
            }

            if (block->type == ZVPageBodyType::regularText) block->text = text(*primary, "regular_text");
            else if (block->type == ZVPageBodyType::largeText) block->text = text(*primary, "large_text");
            else block->text = primary ? firstSpanText(*primary, "heading").value_or("") : std::string();

            block->imageURL = imageUrl;
            if (image) {
                if (const auto* dimensions = member(*image, "dimensions")) {
                    block->originalImageWidth = number(*dimensions, "width").value_or(0);
                    block->originalImageHeight = number(*dimensions, "height").value_or(0);
                }
            }
            if (embed) {
                block->originalEmbedWidth = number(*embed, "width").value_or(0);
                block->originalEmbedHeight = number(*embed, "height").value_or(0);
            }
            if (primary) {
                block->action = text(*primary, "action");
                if (const auto* link = member(*primary, "url")) {
                    block->linkType = text(*link, "linkType");
                    if (!block->linkType) block->linkType = text(*link, "link_type");
                    block->url = text(*link, "url");
                    block->documentId = text(*link, "id");
                }
            }
            block->embed = html ? std::optional<std::string>(htmlImageFullWidth(*html)) : std::nullopt;
            page->body.push_back(block);
        }
    }

    if (const auto* link = member(data, "link")) {
        if (const auto url = text(*link, "url")) {
            auto block = std::make_shared<ZVPageBody>();
            block->type = ZVPageBodyType::link;
            block->linkURL = url;
            page->body.push_back(block);
        }
    }
    return page;
}

}  // namespace Zadovov
