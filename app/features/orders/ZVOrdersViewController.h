// ZVOrdersViewController.h — the orders list screen: search by number, order cards that expand to
// their actions, paging at the last card, and the change alerts of an order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

#include "features/orders/ZVOrdersViewModel.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace OrdersIdentifiers {
inline constexpr std::string_view screen = "ordersScreen";
inline constexpr std::string_view table = "orders.table";
inline constexpr std::string_view search = "orders.search";
inline constexpr std::string_view searchButton = "orders.searchButton";
inline constexpr std::string_view searchCancel = "orders.searchCancel";
inline constexpr std::string_view footer = "orders.footer";
inline constexpr std::string_view filter = "orders.filter";
inline constexpr std::string_view payReference = "orders.payReference";
inline constexpr std::string_view message = "orders.message";
inline constexpr std::string_view cardPrefix = "orders.card.";
inline constexpr std::string_view pageSpinner = "orders.pageSpinner";
}  // namespace OrdersIdentifiers

// One order card: its texts, the status box and strip, the see-more button and the seven action
// buttons.
class ZVOrderTableViewCell final : public sdk::TableViewCell {
public:
    // A collapsed card's row, which keeps the see-bill button's slot; an expanded one grows by a
    // slot for each action button the list's rules left shown.
    static constexpr double collapsedHeight = 460;
    static constexpr double buttonHeight = 54;

    explicit ZVOrderTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void load(std::shared_ptr<ZVOrderCellViewModel> viewModel);
    // Fills the texts and colours from the view model.
    void configure();
    // Applies the button states to the buttons.
    void apply();
    void build();
    void resetContent();
    void setupTitles();
    void prepareForReuse() override;
    void layoutSubviews() override;
    void fitToWidth();

    std::shared_ptr<sdk::View> viewMainContent, viewStatus, viewBackground, viewOrderSeparator, viewButtonSeparator;
    std::shared_ptr<sdk::Label> labelDateTitle, labelDate, labelCycleTitle, labelCycle, labelStatus, labelBillNumberTitle,
        labelBillNumber, labelTotalValueTitle, labelTotalValue, labelTotalScoreTitle, labelTotalScore, labelOrderNumberTitle,
        labelOrderNumber, labelUserIdTitle, labelUserId;
    std::shared_ptr<PWXGradientView> viewOrderStatusColor;
    std::shared_ptr<sdk::Button> buttonSeeStack;
    std::array<std::shared_ptr<sdk::Button>, 7> actionButtons;
    std::shared_ptr<sdk::Button> accountButton, viewOrderItemsActionButton;
    ZVOrderCardActions actions;

    std::function<void(ZVOrderTableViewCell&)> seeButtonPressedAction;
    std::function<void(ZVOrderTableViewCell&, std::size_t button)> actionPressed;
};

class ZVOrdersViewController final : public ZVViewController,
                                     public ZVFilterV2ViewModelDelegate,
                                     public ContainerSetupButtonsProtocol,
                                     public LoadingState,
                                     public ZVCanShowGeneralError {
public:
    explicit ZVOrdersViewController(std::shared_ptr<ZVOrdersViewModel> viewModel);
    ~ZVOrdersViewController() override;

    // Mexico: a load failure or a lookup that found nothing empties the orders section and shows
    // its error in the payment-reference section's footer, under the payment-reference row.
    bool isExistErrorToLoadOrder = false;
    const std::shared_ptr<sdk::View>& footerView() const { return footerView_; }
    const std::shared_ptr<ZVErrorView>& footerErrorView() const { return footerErrorView_; }
    // The filter button goes on the navigation bar of the paged container showing the list, else
    // on the list's own.
    void setupButtons() override;
    const std::shared_ptr<sdk::BarButtonItem>& barButtonFilter() const { return barButtonFilter_; }
    // The filter button's title: "orders.filter", followed by the number of choices that narrow
    // the list, in brackets, while there are any.
    void updateFilterTitle();
    // The order-number search bar: its cancel button shows while the number is being typed; it
    // clears the search and lists the orders again. The toolbar over its keys searches.
    const std::shared_ptr<sdk::SearchBar>& searchBar() const { return searchBar_; }
    std::shared_ptr<sdk::Button> searchCancelButton() const { return searchBar_->cancelButton(); }
    const std::shared_ptr<sdk::Toolbar>& searchToolbar() const { return searchToolbar_; }
    std::optional<double> _offsetForSearchPlaceholderWidth;
    std::optional<sdk::Point> _offsetForSearchPlaceholder;
    void searchBarSearchButtonClicked();
    void searchBarCancelButtonClicked();
    void searchBarTextDidBeginEditing();
    void searchBarTextDidEndEditing();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Keeps the search row and the list inside the safe area, below the navigation bar.
    void viewDidLayoutSubviews() override;

    void loadFirstPage();
    void loadNextPage();
    // An order placed elsewhere (the showcase's basket): the list shows page 1 anew, at once
    // while it is on screen, else as it appears again.
    void ordersChangedElsewhere();
    // Pull-to-refresh: page 1 again, the refresh control's spinner instead of the loader.
    void handleRefresh();
    const std::shared_ptr<sdk::RefreshControl>& refreshControl() const { return refreshControl_; }
    const std::shared_ptr<ZVEmptyTableView>& emptyView() const { return emptyView_; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }
    // The filter list over this list's request filter, presented in its own navigation.
    void barButtonFilterPressed();
    // The filter screen wrote the chosen filters into the request filter: page 1 again.
    void filterViewModel(ZVFilterV2ViewModel& viewModel, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    // Whether the row's index holds a card view model with its order.
    bool hasCardWithOrder(int row) const;
    // An order row's height: the automatic height without a card with its order, 460 collapsed,
    // 460 and 54 a button of the view model's count expanded.
    double heightOf(int row) const;

private:
    class Table;
    // A failed load over the list (with its retry), and a lookup that found nothing.
    void showLoadFailure(const std::string& text);
    void showNotFound(const std::string& text);
    void markErrorText();
    // The error inside the payment-reference footer (Mexico), with its button's action.
    void showFooterError(const std::string& text, std::optional<std::string> buttonTitle, std::function<void()> pressed);
    void hideFooterError();
    void handleAction(const Order& order, std::size_t button);
    void openPayReference();
    void editOrder(const std::string& orderId);
    void cancelOrder(const std::string& orderId);
    void showOrderErrorAlert();
    // An https address opens in the in-app browser; anything else shows the address error.
    void presentAddress(const std::optional<std::string>& address);
    void showAlert(const std::string& title, const std::string& message, std::vector<std::shared_ptr<sdk::AlertAction>> actions);

    std::shared_ptr<ZVOrdersViewModel> viewModel_;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::SearchBar> searchBar_;
    std::shared_ptr<sdk::Toolbar> searchToolbar_;
    std::shared_ptr<sdk::SearchBarDelegate> searchDelegate_;
    std::shared_ptr<sdk::BarButtonItem> barButtonFilter_;
    std::shared_ptr<sdk::View> footerView_;
    std::shared_ptr<ZVErrorView> footerErrorView_;
    std::shared_ptr<SmallLoadingView> loadingView_ = SmallLoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<ZVEmptyTableView> emptyView_;
    std::shared_ptr<sdk::RefreshControl> refreshControl_;
    sdk::NotificationCenter::ObserverToken orderSentObservation_;
    bool ordersChanged_ = false;
    void reloadTable();
    // The list scrolled back to its first row (under its insets).
    void showFromTop();
};

// The orders scenes of the menu: "orders" and "group-orders" (the leader's group) open the list.
// Registering them also makes an order the showcase's basket placed drop the answers the shared
// GraphQL client cached, so that every list of orders opened afterwards reads it.
void registerOrdersScenes(std::function<ZVOrdersViewModel::Dependencies()> dependencies = {});

}  // namespace Zadovov
