// ZVTrainingAuthenticationViewController.h — the short-lived screen that signs the consultant in
// to the training site: a loader with a tip, then the site in the in-app browser, or an error
// with a try-again button.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/analytics/Monitoring.h>

#include "features/calendar/training/ZVTrainingAuthenticationViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The performance-monitoring action of the menu tap that opened the training: events are reported
// on it, and it is left once the site opens or fails.
class ZVMonitoringEventReporter final : public ZVEventReporter {
public:
    explicit ZVMonitoringEventReporter(std::shared_ptr<sdk::analytics::UserAction> action) : action_(std::move(action)) {}
    const std::shared_ptr<sdk::analytics::UserAction>& action() const { return action_; }
    void report(const std::string& event) override {
        if (action_) action_->reportEvent(event);
    }
    void leave() {
        if (action_) action_->leaveAction();
    }

private:
    std::shared_ptr<sdk::analytics::UserAction> action_;
};

class ZVTrainingAuthenticationViewController : public ZVViewController,
                                               public LoadingState,
                                               public ZVCanShowGeneralError,
                                               public ZVTrainingAuthenticationViewModelDelegate {
public:
    static constexpr std::string_view screenIdentifier = "training.screen";

    ZVTrainingAuthenticationViewController();

    std::string currentTitle;
    std::shared_ptr<ZVMonitoringEventReporter> monitoringEvent;
    std::shared_ptr<ZVTrainingAuthenticationViewModel> viewModel;

    virtual void configure(const ZVTrainingMenuItem& menuItem, std::shared_ptr<ZVMonitoringEventReporter> event,
                           std::shared_ptr<ZVTrainingService> service = ZVTrainingService::shared());

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void openTraining(const std::string& url) override;
    void showTrainingError() override;
    // A new monitoring action of the old one's name, with the item's title and the country, then
    // the request again under the loader.
    void retryTraining();
    // Where the new actions of a try-again start (replaceable in tests).
    sdk::analytics::UserActionMonitor* monitor = &sdk::analytics::UserActionMonitor::shared();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

// The training access for the menu item titled `title`, holding the tap's performance action
// (none: nothing is reported).
std::shared_ptr<ZVTrainingAuthenticationViewController> makeTrainingAuthentication(
    const std::string& title, std::shared_ptr<sdk::analytics::UserAction> action);

}  // namespace Zadovov
