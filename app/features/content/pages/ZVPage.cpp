// ZVPage.cpp — content pages from the page searches' replies.
#include "features/content/pages/ZVPage.h"

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

namespace zv_page {
namespace {

// The text of the first span of a list of spans.
std::optional<std::string> firstSpanText(const std::vector<ZVEventTitle>& spans) {
    // Only the first span counts: if it has no text the answer is nullopt, even when a later span
    // has some.
    return spans.empty() ? std::nullopt : spans.front().text;
}

}  // namespace
}  // namespace zv_page

// Each result yields a page, even one without data, so pages and results match index for index.
std::vector<std::shared_ptr<ZVPage>> ZVPageBuilder::build(const std::optional<ZVEventsResponse>& response) const {
    std::vector<std::shared_ptr<ZVPage>> pages;
    if (!response) return pages;
    for (const auto& result : response->results) pages.push_back(page(result));
    return pages;
}

std::shared_ptr<ZVPage> ZVPageBuilder::page(const ZVEventsResults& result) const {
    auto page = std::make_shared<ZVPage>();
    // Stands in for a result without data, so the code below reads fields without a null check.
    // Being static, it outlives the reference taken to it.
    static const ZVEventData empty;
    const ZVEventData& data = result.data ? *result.data : empty;

    const auto title = zv_page::firstSpanText(data.title);
    // The page's own title falls back to an empty string, while the title block keeps the optional
    // and can still tell an absent title from an empty one.
    page->title = title.value_or("");
    auto titleBlock = std::make_shared<ZVPageBody>();
    titleBlock->type = ZVPageBodyType::title;
    titleBlock->title = title;
    titleBlock->_description = data._description;
    page->body.push_back(titleBlock);

    const auto start = data.start ? toDate(*data.start) : std::nullopt;
    const auto end = data.end ? toDate(*data.end) : std::nullopt;
    // Place, start and end are needed together: a date that is missing or does not parse drops the
    // whole block, not just its date.
    if (data.location && start && end) {
        auto block = std::make_shared<ZVPageBody>();
        block->type = ZVPageBodyType::location;
        block->location = data.location;
        block->dateStart = start;
        block->dateEnd = end;
        page->body.push_back(block);
    }

    // Only the presence of the address and both dimensions is checked, not their values. A main
    // image lacking one of them gets no block, whereas a slice's picture below is kept with zeros.
    if (const auto& main = data.main_image; main && main->url && main->dimensions && main->dimensions->width && main->dimensions->height) {
        auto block = std::make_shared<ZVPageBody>();
        block->type = ZVPageBodyType::main_image;
        block->imageMainUrl = main->url;
        block->originalImageWidth = *main->dimensions->width;
        block->originalImageHeight = *main->dimensions->height;
        page->body.push_back(block);
    }

    for (const auto& slice : data.body) {
        auto block = std::make_shared<ZVPageBody>();
        const auto& primary = slice.primary;
        const auto* embed = primary && primary->embed ? &*primary->embed : nullptr;
        const auto html = embed ? embed->html : std::nullopt;
        // Only the first item of a slice is looked at. This pointer and the embed one borrow from
        // the result and are null when there is nothing to point at.
        const auto* image = !slice.items.empty() && slice.items.front().image ? &*slice.items.front().image : nullptr;
        const auto imageUrl = image ? image->url : std::nullopt;

        // The order sets the precedence: embed HTML beats a picture, and a picture beats the
        // texts. A slice with both HTML and a picture becomes an embed block, yet still carries
        // imageURL, because the fields below are filled whatever the type.
        if (html) block->type = ZVPageBodyType::embed;
        else if (imageUrl) block->type = ZVPageBodyType::image;
        else if (primary) {
            if (primary->regular_text) block->type = ZVPageBodyType::regularText;
            else if (primary->large_text) block->type = ZVPageBodyType::largeText;
            else if (primary->action) block->type = ZVPageBodyType::button;
            else block->type = ZVPageBodyType::heading;
        } else {
            block->type = ZVPageBodyType::heading;
        }

        // The two text types are chosen only when primary exists, so it can be dereferenced here
        // without a check. Other types, buttons and pictures included, take the first heading span
        // or an empty string.
        if (block->type == ZVPageBodyType::regularText) block->text = primary->regular_text;
        else if (block->type == ZVPageBodyType::largeText) block->text = primary->large_text;
        else block->text = primary ? zv_page::firstSpanText(primary->heading).value_or("") : std::string();

        block->imageURL = imageUrl;
        if (image && image->dimensions) {
            // Zero stands for a dimension the reply did not give, so code that computes a ratio
            // from these must check for it first.
            block->originalImageWidth = image->dimensions->width.value_or(0);
            block->originalImageHeight = image->dimensions->height.value_or(0);
        }
        if (embed) {
            block->originalEmbedWidth = embed->width.value_or(0);
            block->originalEmbedHeight = embed->height.value_or(0);
        }
        if (primary) {
            block->action = primary->action;
            if (primary->url) {
                block->linkType = primary->url->linkType;
                block->url = primary->url->url;
                block->documentId = primary->url->id;
            }
        }
        block->embed = html ? std::optional<std::string>(htmlImageFullWidth(*html)) : std::nullopt;
        page->body.push_back(block);
    }

    if (data.link && data.link->url) {
        auto block = std::make_shared<ZVPageBody>();
        block->type = ZVPageBodyType::link;
        block->linkURL = data.link->url;
        page->body.push_back(block);
    }
    return page;
}

}  // namespace Zadovov
