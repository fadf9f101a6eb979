// ZVPageViewModel.h — the content page screen's state: a page handed over or loaded by its
// document id (the master ref, then the page search), the row of each block and its action.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/content/pages/ZVPage.h"
#include "features/content/records/ZVContentService.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVPageCellViewModel final : public ZVViewModel {
public:
    explicit ZVPageCellViewModel(std::shared_ptr<ZVPageBody> pageBody) : pageBody(std::move(pageBody)) {}
    std::shared_ptr<ZVPageBody> pageBody;
    std::function<void(const std::string&)> seeMoreAction;
    // The start and end hours "HH:mm"; empty without a date.
    std::string startHourText() const;
    std::string endHourText() const;
};

class ZVPageViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVPageViewModel> {
public:
    static std::shared_ptr<ZVPageViewModel> make(std::shared_ptr<ZVPage> page,
                                                 std::shared_ptr<ZVContentService> service = nullptr);
    static std::shared_ptr<ZVPageViewModel> make(std::string id, std::shared_ptr<ZVContentService> service = nullptr);

    std::optional<std::string> masterRef;
    std::shared_ptr<ZVPage> page;
    std::optional<std::string> id;
    std::function<void(const std::string&)> seeMoreAction;
    std::function<void(const std::string&)> openPageAction;
    std::function<void(const std::string&)> downloadContentAction;
    std::function<void()> pageLoading;
    std::function<void()> pageLoaded;
    std::function<void()> pageFailed;

    // Loads the page of `id`: the master ref, then page 1 of size 10 of the search by id. A
    // failure, a root without a usable ref, or a reply without a page ends in `pageFailed`.
    void loadPage();

    std::size_t numberOfRows() const { return page ? page->body.size() : 0; }
    std::shared_ptr<ZVPageCellViewModel> cellViewModel(std::size_t row) const;
    std::string cellIdentifier(std::size_t row) const;
    // The row's height for a screen `screenWidth` wide: image and embed rows keep the block's
    // proportions; every other row, and a block without a width, sizes itself (-1).
    double rowHeight(std::size_t row, double screenWidth) const;

private:
    explicit ZVPageViewModel(std::shared_ptr<ZVContentService> service);
    std::shared_ptr<ZVContentService> service_;
};

}  // namespace Zadovov
