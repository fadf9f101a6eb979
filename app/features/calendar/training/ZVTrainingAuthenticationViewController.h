// ZVTrainingAuthenticationViewController.h — the short-lived screen that signs the consultant in
// to the training site: a loader with a tip, then the site in the in-app browser, or an error
// with a try-again button.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "features/calendar/training/ZVTrainingAuthenticationViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVTrainingAuthenticationViewController : public ZVViewController,
                                               public LoadingState,
                                               public ZVCanShowGeneralError,
                                               public ZVTrainingAuthenticationViewModelDelegate {
public:
    static constexpr std::string_view screenIdentifier = "training.screen";

    ZVTrainingAuthenticationViewController();

    std::string currentTitle;
    std::shared_ptr<ZVEventReporter> monitoringEvent;
    std::shared_ptr<ZVTrainingAuthenticationViewModel> viewModel;

    virtual void configure(const ZVTrainingMenuItem& menuItem, std::shared_ptr<ZVEventReporter> event,
                           std::shared_ptr<ZVTrainingService> service = ZVTrainingService::shared());

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void openTraining(const std::string& url) override;
    void showTrainingError() override;
    void retryTraining();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
