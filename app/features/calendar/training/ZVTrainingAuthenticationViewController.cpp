// ZVTrainingAuthenticationViewController.cpp — loader, browser or error of the training sign-on.
#include "features/calendar/training/ZVTrainingAuthenticationViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Runs the training sign-on behind a loader and ends it in a browser or an error with a retry. The
// screen is configured first, which creates the view model and makes this screen its delegate;
// each appearance then shows the loader and starts authentication. openTraining and
// showTrainingError are the two outcomes, and both leave the current monitoring action and stop
// the loader. A retry starts the cycle again, with a newly entered action where one can be made.
ZVTrainingAuthenticationViewController::ZVTrainingAuthenticationViewController() {
    loadingView_ = LoadingViewWithTips::make(localizedForStoredCountry("loading-view.loading"),
                                             localizedForStoredCountry("loading-view.tip-training"), -70);
    if (auto tips = std::dynamic_pointer_cast<LoadingViewWithTips>(loadingView_)) tips->isCustomView = true;
}

// The screen is created with make_shared before configure runs, because configure calls
// shared_from_this. A null action gives a null reporter, which the methods below check for before
// reporting.
std::shared_ptr<ZVTrainingAuthenticationViewController> makeTrainingAuthentication(
    const std::string& title, std::shared_ptr<sdk::analytics::UserAction> action) {
    auto screen = std::make_shared<ZVTrainingAuthenticationViewController>();
    screen->configure(ZVTrainingMenuItem{title}, action ? std::make_shared<ZVMonitoringEventReporter>(std::move(action)) : nullptr);
    return screen;
}

// Call this before the view loads: viewDidLoad copies currentTitle into the title, and
// viewWillAppear authenticates only if a view model exists.
void ZVTrainingAuthenticationViewController::configure(const ZVTrainingMenuItem& menuItem,
                                                       std::shared_ptr<ZVMonitoringEventReporter> event,
                                                       std::shared_ptr<ZVTrainingService> service) {
    monitoringEvent = std::move(event);
    currentTitle = menuItem.title;
    viewModel = std::make_shared<ZVTrainingAuthenticationViewModel>(std::move(service), menuItem);
    viewModel->delegate = std::static_pointer_cast<ZVTrainingAuthenticationViewController>(shared_from_this());
}

void ZVTrainingAuthenticationViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    setTitle(currentTitle);
    loadingView_->setBackgroundColor(colorFromHex("f8f8f8"));
    view()->layoutIfNeeded();
}

void ZVTrainingAuthenticationViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    view()->setBackgroundColor(colorFromHex("#F8F8F8"));
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
    startLoading();
    // Runs at every appearance, not just the first, so coming back to this screen starts another
    // sign-on.
    if (viewModel) viewModel->authenticate(monitoringEvent);
}

void ZVTrainingAuthenticationViewController::openTraining(const std::string& url) {
    if (monitoringEvent) {
        // The entry address carries a login token in its query: only its path is reported.
        const auto current = viewModel && viewModel->currentUrl ? *viewModel->currentUrl : std::string();
        monitoringEvent->report("Training URL: " + zvAddressForReport(current));
        monitoringEvent->leave();
    }
    stopLoading();
    auto browser = std::make_shared<sdk::SafariViewController>(url);
    browser->view()->accessibilityIdentifier = "training.browser";
    present(browser, true);
    // Takes this screen off the stack beneath the browser, so that closing the browser does not
    // return to it and trigger viewWillAppear's sign-on again.
    if (auto navigation = navigationController()) navigation->popViewController(false);
}

void ZVTrainingAuthenticationViewController::showTrainingError() {
    if (monitoringEvent) monitoringEvent->leave();
    stopLoading();
    showGeneralError(localizedForStoredCountry("error_training_load"), localizedForStoredCountry("error"),
                     std::nullopt, true, localizedForStoredCountry("error.button_try_again"), std::nullopt, false, true);
    // The handler is stored in the error view, which this screen holds through errorView_; a
    // strong capture would let the two keep each other alive.
    std::weak_ptr<ZVTrainingAuthenticationViewController> weak =
        std::static_pointer_cast<ZVTrainingAuthenticationViewController>(shared_from_this());
    if (errorView_) errorView_->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->retryTraining();
    };
}

void ZVTrainingAuthenticationViewController::retryTraining() {
    // The earlier action was already left when the error was shown, so the new attempt enters
    // another under the same name and reports title and country on it. This takes a reporter, its
    // action and a monitor; if one is missing, monitoringEvent stays as it was.
    if (monitoringEvent && monitoringEvent->action() && monitor) {
        auto event = std::make_shared<ZVMonitoringEventReporter>(monitor->enterAction(monitoringEvent->action()->name()));
        event->report("Menu item title: " + (viewModel && viewModel->menuItem ? viewModel->menuItem->title : std::string()));
        event->report("Country: " + std::string(countryType::rawValue(countryType::current())));
        monitoringEvent = std::move(event);
    }
    startLoading();
    // Authentication comes after the swap so that this attempt is given the new reporter.
    if (viewModel) viewModel->authenticate(monitoringEvent);
}

}  // namespace Zadovov
