// ZVPageViewModel.cpp — loading a content page and choosing each row's cell, height and action.
#include "features/content/pages/ZVPageViewModel.h"

#include <sdk/foundation/DateFormatter.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

// Fetches a content page and answers the table's questions about it: how many rows, which cell,
// how tall, and what a tap does. Each entry of the page's body is one row, and the same row number
// indexes it in every query. A load runs two requests in turn, the first giving the ref that the
// second needs, and reports through callbacks the screen must have set beforehand. Until a page is
// present, the row queries fall back to harmless defaults.
std::string ZVPageCellViewModel::startHourText() const {
    if (!pageBody || !pageBody->dateStart) return {};
    return DateHelper::shared().hour24Formatter().string(*pageBody->dateStart);
}

std::string ZVPageCellViewModel::endHourText() const {
    if (!pageBody || !pageBody->dateEnd) return {};
    return DateHelper::shared().hour24Formatter().string(*pageBody->dateEnd);
}

// A service passed in wins; otherwise the shared environment supplies one if it has a factory set.
// The service may still be null afterwards, which loadPage reports as a failure.
ZVPageViewModel::ZVPageViewModel(std::shared_ptr<ZVContentService> service) : service_(std::move(service)) {
    if (!service_ && ZVContentEnvironment::shared().contentService) service_ = ZVContentEnvironment::shared().contentService();
}

std::shared_ptr<ZVPageViewModel> ZVPageViewModel::make(std::shared_ptr<ZVPage> page, std::shared_ptr<ZVContentService> service) {
    // Plain new is used because the constructor is private and std::make_shared could not reach
    // it.
    auto model = std::shared_ptr<ZVPageViewModel>(new ZVPageViewModel(std::move(service)));
    model->page = std::move(page);
    return model;
}

// Leaves the page empty and sets only the id, which is what tells the screen to call loadPage.
std::shared_ptr<ZVPageViewModel> ZVPageViewModel::make(std::string id, std::shared_ptr<ZVContentService> service) {
    auto model = std::shared_ptr<ZVPageViewModel>(new ZVPageViewModel(std::move(service)));
    model->id = std::move(id);
    return model;
}

void ZVPageViewModel::loadPage() {
    // Told before any check, so that each later pageLoaded or pageFailed has a loading state to
    // end.
    if (pageLoading) pageLoading();
    std::weak_ptr<ZVPageViewModel> weak = weak_from_this();
    auto fail = [weak] {
        if (auto self = weak.lock(); self && self->pageFailed) self->pageFailed();
    };
    // A missing service or an empty id fails at once, before loadPage returns and without a
    // request.
    if (!service_ || !id || id->empty()) return fail();
    auto service = service_;
    // The model is held weakly, so a screen closed during the load is not kept alive and a late
    // answer is dropped. The service is captured strongly because the second request is made from
    // inside this callback.
    service->fetchMasterRef([weak, service, fail](std::optional<ZVPrismicMaster> master, std::optional<ZVNetworkError> error) {
        auto self = weak.lock();
        if (!self) return;
        if (error) return fail();
        // An answer without a usable ref ends the load here, with nothing told.
        const auto ref = master ? zvFirstRef(*master) : std::nullopt;
        if (!ref) return;
        self->masterRef = ref;
        ZVPrismicRequestFilter filter;
        filter.id = self->id;
        filter.masterRef = ref;
        filter.pageSize = 10;
        filter.page = 1;
        service->search(ZVEndpoint::pageByIdSearch(), filter,
                        [weak, fail](std::optional<nlohmann::json> reply, std::optional<ZVNetworkError> error) {
                            auto self = weak.lock();
                            if (!self) return;
                            if (error || !reply) return fail();
                            const auto pages = ZVPageBuilder().build(reply->get<ZVEventsResponse>());
                            if (pages.empty()) return fail();
                            // The page is stored before pageLoaded runs, since the screen reloads
                            // its table from it there. Only the first page built from the reply is
                            // used.
                            self->page = pages.front();
                            if (self->pageLoaded) self->pageLoaded();
                        });
    });
}

// Pairs a block with the action its tap should run, copied from the page model as it is now;
// callbacks set later do not reach row models already made. A row past the end gives null.
std::shared_ptr<ZVPageCellViewModel> ZVPageViewModel::cellViewModel(std::size_t row) const {
    if (!page || row >= page->body.size()) return nullptr;
    auto cell = std::make_shared<ZVPageCellViewModel>(page->body[row]);
    const auto& block = *page->body[row];
    if (block.type == ZVPageBodyType::link) {
        cell->seeMoreAction = seeMoreAction;
    } else if (block.type == ZVPageBodyType::button) {
        // For a button, "VER" with link type "Web" opens a web address and "VER" with another link
        // type opens a document. Any other action downloads the file.
        if (block.action != "VER") cell->seeMoreAction = downloadContentAction;
        else if (block.linkType == "Web") cell->seeMoreAction = seeMoreAction;
        else cell->seeMoreAction = openPageAction;
    }
    return cell;
}

// Several block types share a cell: both text sizes, title with heading, and link with button. A
// row past the end gets the text cell, so the table still has a registered identifier to dequeue.
std::string ZVPageViewModel::cellIdentifier(std::size_t row) const {
    if (!page || row >= page->body.size()) return "ZVPageTextTableViewCell";
    switch (page->body[row]->type) {
        case ZVPageBodyType::regularText: case ZVPageBodyType::largeText: return "ZVPageTextTableViewCell";
        case ZVPageBodyType::image: return "ZVPageImageTableViewCell";
        case ZVPageBodyType::main_image: return "ZVPageImageMainTableViewCell";
        case ZVPageBodyType::embed: return "ZVPageEmbedTableViewCell";
        case ZVPageBodyType::location: return "ZVPageLocationTableViewCell";
        case ZVPageBodyType::title: case ZVPageBodyType::heading: return "ZVPageTitleTableViewCell";
        case ZVPageBodyType::link: case ZVPageBodyType::button: return "ZVPageLinkTableViewCell";
    }
    return "ZVPageTextTableViewCell";
}

double ZVPageViewModel::rowHeight(std::size_t row, double screenWidth) const {
    if (!page || row >= page->body.size()) return -1;
    const auto& block = *page->body[row];
    // Scales the height to the screen: a block 600 high and 1200 wide on a screen 375 wide gives
    // 600 / 1200 * 375 = 187.5. A width of 0 would divide by zero, so it yields -1 instead.
    auto proportional = [screenWidth](double height, double width) { return width > 0 ? height / width * screenWidth : -1.0; };
    switch (block.type) {
        case ZVPageBodyType::image: case ZVPageBodyType::main_image:
            return proportional(block.originalImageHeight, block.originalImageWidth);
        case ZVPageBodyType::embed: return proportional(block.originalEmbedHeight, block.originalEmbedWidth);
        default: return -1;
    }
}

}  // namespace Zadovov
