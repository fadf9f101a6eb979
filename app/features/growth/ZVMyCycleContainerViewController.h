// ZVMyCycleContainerViewController.h — the consultant's cycle: the my-cycle summary with its
// picker on top, then the content pages of her current cycle, each row opening its page; the
// loading view, the error view with its retry and the empty view.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Lists.h>

#include "features/growth/ZVMyCycleContainerViewModel.h"
#include "features/growth/ZVMyCycleViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVMyCycleContainerCell final : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVMyCycleContainerCell";
    explicit ZVMyCycleContainerCell(Style style = Style::defaultStyle,
                                    std::string id = std::string(ZVMyCycleContainerCell::reuseIdentifier));
    std::shared_ptr<sdk::Label> nameLabel;
    void layoutSubviews() override;
};

class ZVMyCycleContainerViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "MyCycleContainer";
    static constexpr std::string_view screenIdentifier = "myCycleContainer.screen";
    static constexpr double rowHeight = 56;

    ZVMyCycleContainerViewController();

    // The view model handed in, or a new one when the opener handed in another kind.
    std::shared_ptr<ZVMyCycleContainerViewModel> viewModel();
    // The cycle summary with its picker, over the settable cycle view model the opener handed
    // in (a new one otherwise); made with the screen.
    std::shared_ptr<ZVMyCycleViewController> myCycle;
    std::shared_ptr<sdk::View> tableContainer, tableSubContainer;
    std::shared_ptr<sdk::TableView> tableView;
    int indexForNotifications = 0;
    // Opens a page in the place of the content area's page screen (tests replace it).
    std::function<void(const ZVCyclePage&)> openPage;
    // A row's page: the content area's page screen of its document, pushed, animated; nothing
    // without a navigation controller.
    void openCyclePage(const ZVCyclePage& page);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    virtual void setupTableView();
    virtual void bindViewModel();
    bool isLoading() const { return loadingView_->superview() != nullptr; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    class Table;
    void showPlaceholder(bool empty);
    std::shared_ptr<Table> table_;
    std::shared_ptr<ZVMyCycleContainerViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
