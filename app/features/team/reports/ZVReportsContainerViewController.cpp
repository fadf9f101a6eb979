// ZVReportsContainerViewController.cpp — the person's tabs of a report link.
#include "features/team/reports/ZVReportsContainerViewController.h"

#include <sdk/ui/Navigation.h>


#include "features/team/ZVTeamEnvironment.h"
#include "features/team/ZVTeamText.h"

namespace Zadovov {

void ZVReportsContainerViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    view()->accessibilityIdentifier = "reports.container";
    setTitle(viewModel && viewModel->tabsContainer ? viewModel->tabsContainer->title : std::string());
    if (!viewModel) return;
    std::weak_ptr<ZVReportsContainerViewController> weak =
        std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    viewModel->tabsReadyToLoad = [weak] {
        if (auto self = weak.lock()) self->showTabs();
    };
    viewModel->onUserLoadFailed = [weak](const std::string&) {
        if (auto self = weak.lock()) self->showLookupError();
    };
    startLoading();
    viewModel->loadUser();
}

void ZVReportsContainerViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVReportsContainerViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    if (tabsScreen) tabsScreen->view()->setFrame(view()->bounds());
}

void ZVReportsContainerViewController::showTabs() {
    stopLoading();
    if (!viewModel || tabsScreen) return;
    const auto tabs = viewModel->tabs();
    tabsScreen = std::make_shared<ZVContainerViewController>();
    tabsScreen->tabsContainer = std::make_shared<ZVTabsContainer>(viewModel->tabsContainer ? viewModel->tabsContainer->title : "",
                                                                  std::nullopt, tabs);
    auto person = viewModel->userFromReport;
    tabsScreen->pageFactory = [person](const ZVTabProtocol& tab) { return ZVTeamEnvironment::shared().tabScreen(tab, person); };
    addChild(tabsScreen);
    view()->addSubview(tabsScreen->view());
    tabsScreen->view()->setFrame(view()->bounds());
    tabsScreen->didMoveToParent(shared_from_this());
}

void ZVReportsContainerViewController::showLookupError() {
    stopLoading();
    showGeneralError(teamText("error_load_generic"));
    std::weak_ptr<ZVReportsContainerViewController> weak =
        std::static_pointer_cast<ZVReportsContainerViewController>(shared_from_this());
    if (errorView_) {
        errorView_->accessibilityIdentifier = "reports.container.error";
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self || !self->viewModel) return;
            self->hideGeneralError();
            self->startLoading();
            self->viewModel->loadUser();
        };
    }
}

}  // namespace Zadovov
