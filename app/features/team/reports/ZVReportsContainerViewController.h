// ZVReportsContainerViewController.h — the tabs of a menu option showing the data of the person
// a report link names, once she is looked up; an error with a retry when she cannot be.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include "features/team/reports/ZVReportsContainerViewModel.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"

namespace Zadovov {

class ZVReportsContainerViewController final : public sdk::ViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    std::shared_ptr<ZVReportsContainerViewModel> viewModel;
    // The tabs over their pages, once the person is known.
    std::shared_ptr<ZVContainerViewController> tabsScreen;

    void viewDidLoad() override;
    // The tab strip stands under the navigation bar: the bar draws no shadow over it.
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void showTabs();
    void showLookupError();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<LoadingView> loadingView_ = std::make_shared<LoadingView>();
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
