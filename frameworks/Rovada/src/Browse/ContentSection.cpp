// ContentSection.cpp — the see-all page request and answer, the analytics and the paging.
#include <Rovada/ContentSection.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

namespace {
// Loads one content section page by page for its see-all list, tracks it and opens the items
// tapped. The interactor asks the service for nextPage_, the service sends the GraphQL request and
// passes the decoded answer back on the main queue, and the new items are added to items_ and
// shown. When the last row appears and the last page was full, the next page is requested. This
// helper lets the request go out only if the section identifier is made of letters, digits,
// underscores or hyphens.
bool isPlainToken(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    }
    return true;
}
}  // namespace

// The identifier is put into the text unquoted, so a quote, space or bracket in it would change
// the query or break the JSON around it; asURLRequest checks it first. The page number is sent as
// the offset without being multiplied by a page size.
std::string ContentSectionRequest::query() const {
    return R"({"query":"query { contentByCategory(categoryId:)" + section.identifier + ", offset: " + std::to_string(page) +
           ", brand: " + ContentGateway::enumArgument(ascii::upper(brand)) + ", userId: " + std::to_string(userId) +
           R"() { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})";
}

std::optional<sdk::URLRequest> ContentSectionRequest::asURLRequest() const {
    // With an identifier that is empty or holds other characters, no URL request is built.
    if (!isPlainToken(section.identifier)) return std::nullopt;
    return ContentGraphQLRequest::asURLRequest();
}

void from_json(const nlohmann::json& json, ContentSectionResponse& out) {
    nlohmann::json data;
    sdk::json::require(json, "data", data);
    std::vector<ContentItem> items;
    try {
        sdk::json::require(data, "contentByCategory", items);
    } catch (...) {
        sdk::json::detail::rethrowBelow("data");
    }
    // Counted before links are left out, since paging needs the size of the server's page. With 20
    // items received and one invalid link, receivedCount is 20 while items holds 19.
    out.receivedCount = items.size();
    // Emptied first, so decoding into a response that was used before does not add to its old
    // items.
    out.items.clear();
    for (auto& item : items) {
        // A missing URL is checked as empty text. The test applies to external links alone; other
        // types are kept whatever their fileUrl holds.
        if (item.type == ContentItemType::externalLink && !isValidURL(item.fileUrl.value_or(""))) continue;
        out.items.push_back(std::move(item));
    }
}

RovadaCore::AnalyticEvent ContentSectionAnalytics::asAnalyticEvent() const {
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure", "click", item.id, 0, std::nullopt);
}

RovadaCore::AnalyticScreenView ContentSectionAnalytics::screenView(const std::string& sectionTitle) {
    return RovadaCore::AnalyticScreenView(
        "my disclosure - " + sectionTitle,
        RovadaServices::customDimensions(),
        std::string("ContentSectionViewController"));
}

void ContentSectionService::fetchContent(const ContentSection& section, std::int64_t page, std::int64_t userId,
                                         const std::string& brand, Completion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<ContentSectionResponse>(ContentSectionRequest(section, page, userId, brand),
                                            [completion = std::move(completion)](auto result) {
                                                // The answer is handed over on the main queue, so
                                                // the interactor's state and the presenter are
                                                // touched there. The result is copied into the inner
                                                // closure because it has to outlive this callback.
                                                sdk::DispatchQueue::main().async([completion, result] { completion(result); });
                                            });
}

void ContentSectionInteractor::fetchContent() {
    if (auto tracker = dependencies->analyticsTracker()) tracker->track(ContentSectionAnalytics::screenView(section.title));
    presenter->presentTitle(section.title);
    fetchNextPage();
}

void ContentSectionInteractor::fetchNextPage() {
    // Set before the request goes out, so that rows appearing meanwhile do not ask for the same
    // page again.
    isLoading_ = true;
    presenter->presentLoading(true);
    std::shared_ptr<RovadaCore::PerformanceTask> task;
    if (auto tracker = dependencies->performanceTracker()) {
        task = tracker->startTask(RovadaCore::TaskIdentifier("Loading - Talquen - MD - Ver todos"));
    }
    // A brand given to the screen wins over the current one from the provider.
    const std::string brandText(RovadaCore::brand::rawValue(brand.value_or(dependencies->brandProvider()->brand())));
    const auto userId = dependencies->userDataProvider()->userId();
    std::weak_ptr<ContentSectionInteractor> weakSelf = shared_from_this();
    // The interactor is captured weakly but the task strongly: if the screen closes first, the
    // timing is still finished and a failure still reported to it.
    service->fetchContent(section, nextPage_, userId, brandText, [weakSelf, task](auto result) {
        auto self = weakSelf.lock();
        if (self) {
            self->isLoading_ = false;
            self->presenter->presentLoading(false);
        }
        if (result) {
            if (self) {
                // Raised on success alone, so after a failed later page the last row can trigger
                // the same page again.
                ++self->nextPage_;
                // Paging goes on while the server's page was full, whatever was left out of it:
                // counted by the cells shown, one link dropped from a page would end the paging.
                self->lastPageFull_ = result.value().receivedCount >= static_cast<std::size_t>(ContentSectionRequest::pageSize);
                const auto& page = result.value().items;
                self->items_.insert(self->items_.end(), page.begin(), page.end());
                // Passes just the new page, not the gathered list.
                self->presenter->present(page);
            }
        } else {
            if (task) task->reportError(result.error().asError(), "fetchContentSectionError");
            if (self) {
                if (auto tracker = self->dependencies->analyticsTracker()) {
                    tracker->track(ErrorAnalytics::generic(ErrorAnalyticsCategory::myDisclosure));
                }
                self->presenter->present(result.error().asError().localizedDescription);
            }
        }
        if (task) task->leave();
    });
}

void ContentSectionInteractor::willDisplayItem(std::size_t row) {
    // With nextPage_ at 0 no page has been answered yet, so there is nothing to continue from.
    if (isLoading_ || !lastPageFull_ || nextPage_ == 0) return;
    // With 19 items gathered, row 18 triggers the load. Comparing with the real list length keeps
    // this right when links were left out of a page.
    if (row + 1 == items_.size()) fetchNextPage();
}

void ContentSectionInteractor::selectItem(std::size_t row) {
    if (row >= items_.size()) return;
    const auto& item = items_[row];
    // Tracked before the type is examined, so a tap counts even when the item cannot be opened.
    if (auto tracker = dependencies->analyticsTracker()) tracker->track(ContentSectionAnalytics(item));
    if (!item.type) return;
    ContentItemGate gate;
    gate.item = item;
    gate.sectionTitle = section.title;
    gate.brand = brand;
    switch (*item.type) {
        case ContentItemType::image: gate.kind = ContentItemGate::Kind::image; break;
        case ContentItemType::gif: gate.kind = ContentItemGate::Kind::gif; break;
        case ContentItemType::video: gate.kind = ContentItemGate::Kind::video; break;
        case ContentItemType::externalLink: {
            auto url = item.fileUrl ? sdk::URL::fromString(*item.fileUrl) : std::nullopt;
            if (!url) return;
            // Replaces the whole gate: a web page is opened by its URL and carries no item. A
            // missing or unreadable URL has already returned above without routing.
            gate = ContentItemGate{ContentItemGate::Kind::webView, std::nullopt, section.title, brand, url};
            break;
        }
        default: return;
    }
    presenter->route(gate);
}

}  // namespace Rovada
