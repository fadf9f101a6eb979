// ZVPageViewController.h — the content page screen: one row a block, loaded by document id when
// no page is handed over, with the loading view, the error view and its retry; its buttons and
// links open web addresses, other documents, or download and share a file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Lists.h>

#include "features/content/pages/ZVPageViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVPageViewController final : public ZVViewController,
                                   public LoadingState,
                                   public ZVCanShowGeneralError,
                                   public sdk::TableViewDataSource,
                                   public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Page";
    static constexpr std::string_view screenIdentifier = "page.screen";

    // A screen over a view model made for a document id or a page.
    static std::shared_ptr<ZVPageViewController> make(std::shared_ptr<ZVPageViewModel> viewModel);

    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<ZVPageViewModel> viewModel() const { return ZVViewController::viewModel<ZVPageViewModel>(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindViewModel();
    void touchMoreButtonPressed(const std::shared_ptr<ZVPageCellViewModel>& selectedViewModel);
    void openLink(std::string address);
    void openDocument(const std::string& id);
    void shareContent(const std::string& address);
    // The address a link becomes: the consultant's code filled in, and a sign-on token added
    // only for an https address of one of the company's hosts.
    static std::string linkWithConsultant(std::string address, std::optional<std::int64_t> code);

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    void showAlert(const std::string& title, const std::string& message, const std::string& button);
    void presentBrowser(const std::string& address);
    std::shared_ptr<LoadingView> loading_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
