// ZVIndicatorsViewController.h — the indicators table of one cycle: the rows its view model puts in
// order (cards, multiplier gauge, section titles), the loader, the error view with its retry,
// pull-to-refresh, and the screens rows open (the people of an indicator, the multiplier map).
#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/indicators/ZVIndicatorsViewModel.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The screens of other areas the indicators open, wired by the application: the view model of the
// group's results by person for an indicator (its name and its business role, when a number).
struct ZVIndicatorsRoutes {
    using GroupResultsViewModel =
        std::function<std::shared_ptr<ZVViewModel>(const std::optional<std::string>& indicatorName,
                                                    std::optional<std::int64_t> businessRoleActive)>;
    static GroupResultsViewModel& groupResultsViewModel();
    // The profile of one of an indicator's people, for her fetched record and a profile type: the
    // profile area's container on her data. Nothing opens without it.
    using PersonProfile = std::function<std::shared_ptr<sdk::ViewController>(const ZVUser& user, const std::string& type)>;
    static PersonProfile& personProfile();
};

class ZVIndicatorsViewController : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "IndicatorsV2";
    static constexpr std::string_view screenIdentifier = "indicators.screen";
    static constexpr std::string_view tableIdentifier = "indicators.table";
    static constexpr std::string_view rowPrefix = "indicators.row.";
    static constexpr std::string_view emptyIdentifier = "indicators.empty";
    static constexpr std::string_view loadingIdentifier = "indicators.loading";
    static constexpr std::string_view errorIdentifier = "indicators.error";
    static constexpr std::string_view retryIdentifier = "indicators.retry";

    ZVIndicatorsViewController();
    ~ZVIndicatorsViewController() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

    void handleRefresh();
    void retry();
    bool isLoading() const { return loading_; }
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }

    // The clients the onward screens use (the shared ones unless a test sets its own).
    std::shared_ptr<GraphQLUserClientProtocol> userClient;
    std::shared_ptr<GraphQLIndicatorClientProtocol> indicatorClient;

    // LoadingState, ZVCanShowGeneralError
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    // The see-result flow and the map, as the rows start them.
    void seeResult(const IndicatorQL& indicator);
    void openMultiplierMap(const std::string& roleName);

    std::function<void()> didFinishLoadingUser;

private:
    class Table;
    std::shared_ptr<ZVIndicatorsViewModel> model() const;
    void setupTableView();
    void bindViewModel();
    void showLoading();
    void hideLoading();
    void showFailure(std::optional<std::string> title, std::string message, std::optional<sdk::Image> image,
                     bool showsTryAgain);
    void hideError();
    void reloadTable();
    void loadComposition(const IndicatorQL& indicator, std::shared_ptr<ZVUser> holder);
    void showLoadError(const std::string& message);
    // While the keys show, the table keeps their room under its rows, and the calculator whose
    // figure is being typed shows its button above them; none once they go.
    void keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard);
    std::vector<sdk::NotificationCenter::ObserverToken> keyboardTokens_;

    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::Label> emptyLabel_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<sdk::RefreshControl> refreshControl_;
    bool loading_ = false;
};

// Makes the view model of the indicators screen for a person from what is stored:
// the person code, the signed-in role, the country's rules, the remote switches and the
// commercial back end's token in the secure store.
std::shared_ptr<ZVIndicatorsViewModel> makeIndicatorsViewModel(const std::optional<ZVUser>& user);

}  // namespace Zadovov
