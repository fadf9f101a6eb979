// ZVOrdersViewModel.h — the orders list's state: pages of orders with their status rows, the
// search and filters behind them, which actions a card offers, and the single-order requests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Image.h>

#include "features/orders/ZVOrdersRequestStrategy.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

#include <sdk/ui/Color.h>

namespace Zadovov {

// One order of the list as its card shows it: every text and colour computed once.
class ZVOrderCellViewModel final : public ZVViewModel {
public:
    explicit ZVOrderCellViewModel(Order order);
    void configure(const std::optional<Order>& order);
    // Each blank-separated word with its first letter in capitals and the rest in lower case.
    static std::string capitalizedWords(const std::string& text);

    std::optional<Order> order;
    std::string id;
    std::string strDate, title, userName, strCycle, strDelivery, strValue, strScore, strStatus;
    sdk::Color statusColor = sdk::Color::clear();
    sdk::Color statusColorView = sdk::Color::clear();
    std::vector<sdk::Color> statusGradientColors;
    std::string strBillNumber;
    bool isOrderStatusCanceled = false;
    std::int64_t businessModelCode = 0;
    bool isSeeMoreExpandex = false;
    bool shouldShowStatusInformation = false;
};

// What the action-button rules change on a card: its seven action buttons by position (tracing,
// items, detail, invoice download, edit, cancel, information download), its see-bill button, and
// what they read: its view model and its status text.
struct ZVOrderCardActions {
    enum Button : std::size_t { tracing, items, detail, invoiceDownload, edit, cancel, infoDownload };
    std::array<bool, 7> hidden{true, true, true, true, true, true, true};  // collapsed: all hidden
    // The see-bill button repeats the detail action's bill; only Chile and Colombia show it.
    bool accountHidden = true;
    // The see-more button: its title and whether its arrow points up.
    std::string seeMoreTitle;
    bool seeMoreArrowUp = false;
    // The see-more button's image: "down_arrow", turned upwards (mirrored top to bottom) while
    // the card is expanded.
    static constexpr std::string_view seeMoreImageName = "down_arrow";
    sdk::Image seeMoreImage() const;
    std::string statusText;
    std::shared_ptr<ZVOrderCellViewModel> viewModel;
    std::size_t visibleCount() const;
};

// The sections of the orders list: in Mexico a payment-reference row first, then the order cards.
struct ZVOrderTableStructure {
    ZVOrderTableStructure();
    std::vector<ZVTableStructureSections> sections;
    ZVTableStructureData payReferenceData{TypeOfCell::payReference};
    ZVTableStructureData orderData{TypeOfCell::order};
    ZVTableStructureSections payReferenceSection;
    ZVTableStructureSections orderSection;
    bool operator==(const ZVOrderTableStructure&) const = default;
    // The cell type of a table section; nothing out of range.
    std::optional<TypeOfCell> typeOf(int section) const;
};

// The remote switches the list reads.
struct ZVOrdersSwitches {
    bool bmListZkOrders = false;
    bool restrictOrderEditing = false;
    bool isEditOrderEnabled = true;
    bool isDownloadInfoEnabled = false;
    // From the shared remote configuration.
    static ZVOrdersSwitches current();
};

class ZVOrdersViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVOrdersViewModel> {
public:
    static constexpr int pageSize = 15;
    static constexpr std::string_view newOrderShortcut = "newOrder";
    // The analytics tags of the list: her own orders, or those of a consultant she opened.
    static constexpr std::string_view ordersTag = "orders";
    static constexpr std::string_view sellerDetailOrdersTag = "sellerDetailOrders";

    struct Dependencies {
        std::shared_ptr<GraphQLOrderClientProtocol> orders;
        std::shared_ptr<GraphQLInstallmentsClientProtocol> installments;
        // The menu items of the stored profile's shortcuts; empty: the application's shortcuts.
        ZVShortcutMenuItemsSource shortcutMenuItems;
        std::function<ZVOrdersSwitches()> switches;  // empty: the shared remote configuration
        // Records one analytics event (category, action, label); empty: nothing is recorded.
        std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
        // The signed-in web address of a menu entry's address template, or nothing; empty: the
        // session service builds it.
        std::function<void(const std::optional<std::string>& url, std::function<void(std::optional<std::string>)>)> signedPage;
    };

    // The signed-in consultant's list (the user stored under "ZVUserKey").
    static std::shared_ptr<ZVOrdersViewModel> make(Dependencies dependencies);
    // The list of one given consultant.
    static std::shared_ptr<ZVOrdersViewModel> make(std::optional<ZVUser> user, Dependencies dependencies);

    virtual bool isNetworkOrders() const;

    void updatePagingParameters();
    // One page: GetOrdersStatus and GetOrders with the same variables; `completion` runs once
    // after each answer.
    void fetchOrders(bool isNextPage, std::function<void()> completion = {});
    void search(std::optional<std::string> orderNumber);
    // The search button's event: category "Pedidos", action "Search", the searched text.
    void trackSearch(const std::string& text) const;
    void fetchOrder(const std::string& orderId, std::function<void(Order)> completion);
    void fetchInvoiceURL(const std::string& orderId, std::function<void(std::optional<std::string>)> completion);
    void fetchReportURL(const std::string& orderId, std::function<void(std::optional<std::string>)> completion);
    void fetchBills(const std::string& orderNumber, std::function<void(std::vector<Installment>)> completion);
    void editOrder(const std::string& orderId, std::function<void(bool)> completion);
    void cancelOrder(const std::string& orderId, std::function<void(bool)> completion);
    // The signed-in web address of the new-order shortcut's entry; nothing without that entry,
    // or when its address cannot be built.
    void newOrderPage(std::function<void(std::optional<std::string>)> completion) const;

    // The see-more button of a card was pressed (its view model already flipped).
    void toggleSeeMore(ZVOrderCardActions& card);
    void configureActionButtons(ZVOrderCardActions& card);
    void applyRemoteConfigRules(ZVOrderCardActions& card);

    std::optional<std::vector<std::shared_ptr<ZVOrderCellViewModel>>> orderCellViewModels;
    ZVOrderTableStructure tableStructure;
    std::optional<std::vector<OrdersStatus>> ordersStatusButtons;
    std::optional<std::string> tagType;
    bool didFirstLoad = false;
    bool didEditOrder = false;
    // The menu item of the new-order shortcut, found after an edit.
    std::optional<ZVShortcutMenuItem> shortCutOrderData;
    std::size_t buttonCount = 0;

    std::function<void(std::optional<std::string>)> onDataSourceFailed;
    std::function<void(std::optional<std::string>)> onDataNotFound;
    std::function<void()> onDataSourceChanged;
    std::function<void()> onProgressStart;
    std::function<void()> showAlertError;

    ZVRequestFilter requestFilter;
    std::optional<ZVUser> user;
    PaginatedTableHandler paginatedTableHandler{pageSize};

    const std::shared_ptr<ZVOrdersRequestStrategy>& strategy() const { return strategy_; }
    bool shouldOnlyFilterUser() const { return shouldOnlyFilterUser_; }

protected:
    ZVOrdersViewModel(std::optional<ZVUser> user, bool shouldOnlyFilterUser, bool writeFilterFlag, Dependencies dependencies);

private:
    void setProperty(std::string_view key, ZVParameters value);
    void removeProperty(std::string_view key);
    std::optional<std::string> textProperty(std::string_view key) const;
    ZVOrdersSwitches switches() const;
    bool holds(std::initializer_list<std::string_view> businessModels) const;

    std::shared_ptr<ZVOrdersRequestStrategy> strategy_;
    bool shouldOnlyFilterUser_ = false;
    Dependencies deps_;
};

// The same list for the orders of the user's network.
class ZVNetworkOrdersViewModel final : public ZVOrdersViewModel {
public:
    static std::shared_ptr<ZVNetworkOrdersViewModel> make(Dependencies dependencies);
    bool isNetworkOrders() const override { return true; }

private:
    using ZVOrdersViewModel::ZVOrdersViewModel;
};

// The stored user's profile is the consultant's ("ZK"), also when missing or unknown.
bool isConsultantProfile(const std::optional<ZVUser>& user);

}  // namespace Zadovov
