// ZVOrdersViewController.cpp — the orders list screen, its cards and the menu scenes that open it.
#include "features/orders/ZVOrdersViewController.h"

#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/orders/ZVBusinessStatusType.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/orders/ZVOrderPages.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace {

constexpr std::array<std::string_view, 7> kButtonKeys{"order.tracing", "order.items",  "order.detail",      "order.download",
                                                      "order.edit",    "order.cancel", "order.downloadInfo"};
constexpr std::array<std::string_view, 7> kButtonNames{"tracing", "items", "detail", "download", "edit", "cancel", "downloadInfo"};

std::string moneyText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return localized("currency_symbol") + buffer;
}

std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, double size,
                                     sdk::Font::Weight weight = sdk::Font::Weight::regular) {
    auto label = std::make_shared<sdk::Label>();
    label->setFrame(frame);
    label->font = sdk::Font::systemFont(size, weight);
    parent->addSubview(label);
    return label;
}

}  // namespace

// MARK: Card

ZVOrderTableViewCell::ZVOrderTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

// The card's views are built on first use: a view gains subviews only once it is owned.
void ZVOrderTableViewCell::build() {
    if (labelOrderNumber) return;
    auto content = contentView();
    labelOrderNumber = addLabel(content, sdk::Rect(16, 8, 200, 24), 17, sdk::Font::Weight::bold);
    labelStatus = addLabel(content, sdk::Rect(220, 8, 140, 24), 14, sdk::Font::Weight::medium);
    labelDate = addLabel(content, sdk::Rect(16, 36, 170, 20), 14);
    labelCycle = addLabel(content, sdk::Rect(190, 36, 170, 20), 14);
    labelTotalValue = addLabel(content, sdk::Rect(16, 60, 170, 20), 14, sdk::Font::Weight::medium);
    labelTotalScore = addLabel(content, sdk::Rect(190, 60, 170, 20), 14);
    buttonSeeStack = sdk::Button::make();
    buttonSeeStack->setFrame(sdk::Rect(16, 100, 160, 36));
    content->addSubview(buttonSeeStack);
    accountButton = sdk::Button::make();
    accountButton->setFrame(sdk::Rect(190, 100, 160, 36));
    accountButton->setTitle(localized("order.account"));
    accountButton->setHidden(true);
    content->addSubview(accountButton);
    for (std::size_t i = 0; i < actionButtons.size(); ++i) {
        auto button = sdk::Button::make();
        button->setTitle(localized(kButtonKeys[i]));
        button->setHidden(true);
        content->addSubview(button);
        actionButtons[i] = button;
        button->addAction(
            [this, i](sdk::Control&) {
                if (actionPressed) actionPressed(*this, i);
            },
            sdk::ControlEvent::touchUpInside);
    }
    buttonSeeStack->addAction(
        [this](sdk::Control&) {
            if (actions.viewModel) actions.viewModel->isSeeMoreExpandex = !actions.viewModel->isSeeMoreExpandex;
            if (seeButtonPressedAction) seeButtonPressedAction(*this);
        },
        sdk::ControlEvent::touchUpInside);
}

void ZVOrderTableViewCell::load(std::shared_ptr<ZVOrderCellViewModel> viewModel) {
    build();
    actions = {};
    actions.viewModel = viewModel;
    if (!viewModel || !viewModel->order) return;
    const auto& order = *viewModel->order;
    accessibilityIdentifier = std::string(OrdersIdentifiers::cardPrefix) + order.id;
    const std::string prefix = accessibilityIdentifier + ".";
    buttonSeeStack->accessibilityIdentifier = prefix + "seeMore";
    accountButton->accessibilityIdentifier = prefix + "account";
    for (std::size_t i = 0; i < actionButtons.size(); ++i) actionButtons[i]->accessibilityIdentifier = prefix + std::string(kButtonNames[i]);
    labelOrderNumber->setText("#" + order.orderNumber);
    const auto status = businessStatus::fromOrderStatus(order.orderStatus, countryType::current());
    const auto colors = businessStatus::colors(status);
    labelStatus->setText(order.orderStatus.name ? uppercased(*order.orderStatus.name) : localized("none-symbol"));
    labelStatus->textColor = colorFromHex(colors.text);
    labelStatus->setBackgroundColor(colorFromHex(colors.box));
    labelDate->setText(order.orderingDate.empty() ? "--/--/----" : order.orderingDate);
    labelCycle->setText(localized("order.cycle") + " " + std::to_string(order.cycle));
    labelTotalValue->setText(moneyText(order.totalValue));
    labelTotalScore->setText(localized("order.points") + " " + std::to_string(order.totalPoints));
    actions.statusText = labelStatus->text();
    actions.seeMoreTitle = localized(viewModel->isSeeMoreExpandex ? "order.seeLess" : "order.seeAll");
    apply();
}

void ZVOrderTableViewCell::apply() {
    build();
    buttonSeeStack->setTitle(actions.seeMoreTitle.empty() ? localized("order.seeAll") : actions.seeMoreTitle);
    double y = collapsedHeight;
    for (std::size_t i = 0; i < actionButtons.size(); ++i) {
        actionButtons[i]->setHidden(actions.hidden[i]);
        if (!actions.hidden[i]) {
            actionButtons[i]->setFrame(sdk::Rect(16, y, 300, buttonHeight));
            y += buttonHeight;
        }
    }
    const bool expanded = actions.viewModel && actions.viewModel->isSeeMoreExpandex;
    accountButton->setHidden(!expanded || actions.accountHidden);
}

// MARK: Screen

class ZVOrdersViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVOrdersViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        if (!owner || !owner->viewModel_->orderCellViewModels) return 0;
        return static_cast<int>(owner->viewModel_->orderCellViewModels->size());
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        auto cell = table.dequeueReusableCell<ZVOrderTableViewCell>("ZVOrderTableViewCell", indexPath);
        if (!owner) return cell;
        const auto& cards = *owner->viewModel_->orderCellViewModels;
        auto viewModel = cards.at(static_cast<std::size_t>(indexPath.row));
        cell->load(viewModel);
        std::weak_ptr<ZVOrdersViewController> weak = owner;
        if (viewModel->isSeeMoreExpandex) {
            // An expanded card shows its buttons, less those its rules hide.
            cell->actions.hidden.fill(false);
            owner->viewModel_->configureActionButtons(cell->actions);
            cell->apply();
        }
        cell->seeButtonPressedAction = [weak](ZVOrderTableViewCell& card) {
            auto self = weak.lock();
            if (!self) return;
            self->viewModel_->toggleSeeMore(card.actions);
            card.apply();
            self->tableView_->reloadData();
        };
        cell->actionPressed = [weak](ZVOrderTableViewCell& card, std::size_t button) {
            auto self = weak.lock();
            if (self && card.actions.viewModel && card.actions.viewModel->order)
                self->handleAction(*card.actions.viewModel->order, button);
        };
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        return owner ? owner->heightOf(indexPath.row) : ZVOrderTableViewCell::collapsedHeight;
    }
    // Tapping a card outside its buttons opens the order's detail.
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        table.deselectRow(indexPath, false);
        auto owner = owner_.lock();
        if (!owner || !owner->viewModel_->orderCellViewModels) return;
        const auto& cards = *owner->viewModel_->orderCellViewModels;
        if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= cards.size()) return;
        if (const auto& card = cards[static_cast<std::size_t>(indexPath.row)]; card->order) owner->openDetail(card->order->id);
    }
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner || !owner->viewModel_->orderCellViewModels) return;
        if (indexPath.row + 1 == static_cast<int>(owner->viewModel_->orderCellViewModels->size())) owner->loadNextPage();
    }

private:
    std::weak_ptr<ZVOrdersViewController> owner_;
};

ZVOrdersViewController::ZVOrdersViewController(std::shared_ptr<ZVOrdersViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    setTagType(std::string("orders"));
}

void ZVOrdersViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double top = insets.top;
    searchField_->setFrame(sdk::Rect(16, top + 8, bounds.width() - 132, 40));
    searchButton_->setFrame(sdk::Rect(bounds.width() - 108, top + 8, 92, 40));
    // The list ends where the tab bar begins, and shows nothing of itself beyond its frame.
    double bottom = bounds.height() - insets.bottom;
    if (auto tabs = tabBarController()) {
        auto bar = tabs->tabBar();
        if (bar && !bar->isHidden()) bottom = std::min(bottom, bar->convert(bar->bounds(), view()).minY());
    }
    tableView_->setClipsToBounds(true);
    tableView_->setFrame(sdk::Rect(0, top + 56, bounds.width(), std::max(0.0, bottom - top - 56)));
    messageLabel_->setFrame(sdk::Rect(16, top + 80, bounds.width() - 32, 60));
}

double ZVOrdersViewController::heightOf(int row) const {
    const auto& cards = viewModel_->orderCellViewModels;
    if (!cards || row < 0 || static_cast<std::size_t>(row) >= cards->size()) return ZVOrderTableViewCell::collapsedHeight;
    if (!(*cards)[static_cast<std::size_t>(row)]->isSeeMoreExpandex) return ZVOrderTableViewCell::collapsedHeight;
    return ZVOrderTableViewCell::collapsedHeight + ZVOrderTableViewCell::buttonHeight * static_cast<double>(viewModel_->buttonCount) + 8;
}

void ZVOrdersViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("orders.title"));
    view()->accessibilityIdentifier = std::string(OrdersIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    const auto bounds = view()->bounds();
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());

    searchField_ = std::make_shared<sdk::TextField>(sdk::Rect(16, 8, bounds.width() - 132, 40));
    searchField_->accessibilityIdentifier = std::string(OrdersIdentifiers::search);
    searchField_->placeholder = localized("orders.searchPlaceholder");
    searchField_->borderStyle = sdk::TextField::BorderStyle::roundedRect;
    searchField_->keyboardType = sdk::KeyboardType::numberPad;
    view()->addSubview(searchField_);
    searchButton_ = sdk::Button::make();
    searchButton_->accessibilityIdentifier = std::string(OrdersIdentifiers::searchButton);
    searchButton_->setTitle(localized("orders.search"));
    searchButton_->setFrame(sdk::Rect(bounds.width() - 108, 8, 92, 40));
    searchButton_->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (!self) return;
            const std::string text = self->searchField_->text();
            self->viewModel_->paginatedTableHandler.reset();
            self->viewModel_->updatePagingParameters();
            self->viewModel_->search(text.empty() ? std::nullopt : std::optional<std::string>(text));
        },
        sdk::ControlEvent::touchUpInside);
    view()->addSubview(searchButton_);

    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, 56, bounds.width(), bounds.height() - 56));
    tableView_->accessibilityIdentifier = std::string(OrdersIdentifiers::table);
    tableView_->registerCell<ZVOrderTableViewCell>("ZVOrderTableViewCell");
    table_ = std::make_shared<Table>(weak);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);

    messageLabel_ = std::make_shared<sdk::Label>();
    messageLabel_->accessibilityIdentifier = std::string(OrdersIdentifiers::message);
    messageLabel_->setFrame(sdk::Rect(16, 80, bounds.width() - 32, 60));
    messageLabel_->numberOfLines = 0;
    messageLabel_->textAlignment = sdk::TextAlignment::center;
    messageLabel_->setHidden(true);
    view()->addSubview(messageLabel_);

    viewModel_->onDataSourceChanged = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->messageLabel_->setHidden(true);
            self->tableView_->setHidden(false);
            self->tableView_->reloadData();
        });
    };
    viewModel_->onDataSourceFailed = [weak](std::optional<std::string> message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto self = weak.lock()) self->showMessage(message.value_or(localized("error_load_generic3")));
        });
    };
    viewModel_->onDataNotFound = [weak](std::optional<std::string> message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto self = weak.lock())
                self->showAlert("", message.value_or(localized("error_order.no_data")),
                                {sdk::AlertAction::make(localized("order.accept"))});
        });
    };
    viewModel_->showAlertError = [weak] {
        if (auto self = weak.lock())
            self->showAlert(localized("order.edit.title"), localized("order.edit.error"),
                            {sdk::AlertAction::make(localized("order.accept"))});
    };
}

void ZVOrdersViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (!viewModel_->didFirstLoad || viewModel_->didEditOrder) {
        viewModel_->didFirstLoad = true;
        viewModel_->didEditOrder = false;
        loadFirstPage();
    }
}

void ZVOrdersViewController::loadFirstPage() {
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePagingParameters();
    viewModel_->fetchOrders(false);
}

void ZVOrdersViewController::loadNextPage() {
    auto& paging = viewModel_->paginatedTableHandler;
    if (!paging.canFetchNextPage()) return;
    paging.nextPage();
    viewModel_->updatePagingParameters();
    viewModel_->fetchOrders(true);
}

void ZVOrdersViewController::showMessage(const std::string& text) {
    const bool hasCards = viewModel_->orderCellViewModels && !viewModel_->orderCellViewModels->empty();
    messageLabel_->setText(text);
    messageLabel_->setHidden(false);
    if (!hasCards) tableView_->setHidden(true);
}

void ZVOrdersViewController::showAlert(const std::string& title, const std::string& message,
                                       std::vector<std::shared_ptr<sdk::AlertAction>> actions) {
    auto alert = sdk::AlertController::make(title, message);
    for (auto& action : actions) alert->addAction(action);
    present(alert, true);
}

void ZVOrdersViewController::handleAction(const Order& order, std::size_t button) {
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    const std::string id = order.id;
    switch (button) {
        case ZVOrderCardActions::edit:
            showAlert(localized("order.edit.title"), localized("order.edit.message"),
                      {sdk::AlertAction::make(localized("order.back"), sdk::AlertAction::Style::cancel),
                       sdk::AlertAction::make(localized("order.accept"), sdk::AlertAction::Style::defaultStyle,
                                              [weak, id](sdk::AlertAction&) {
                                                  auto self = weak.lock();
                                                  if (!self) return;
                                                  self->viewModel_->editOrder(id, [weak](bool) {
                                                      if (auto owner = weak.lock()) owner->viewModel_->didEditOrder = true;
                                                  });
                                              })});
            return;
        case ZVOrderCardActions::cancel:
            showAlert(localized("order.cancel.title"), localized("order.cancel.message"),
                      {sdk::AlertAction::make(localized("order.back"), sdk::AlertAction::Style::cancel),
                       sdk::AlertAction::make(localized("order.accept"), sdk::AlertAction::Style::destructive,
                                              [weak, id](sdk::AlertAction&) {
                                                  auto self = weak.lock();
                                                  if (!self) return;
                                                  self->viewModel_->cancelOrder(id, [weak](bool cancelled) {
                                                      auto owner = weak.lock();
                                                      if (!owner) return;
                                                      owner->showAlert(localized("order.cancel.title"),
                                                                       localized(cancelled ? "order.cancel.done" : "order.cancel.failed"),
                                                                       {sdk::AlertAction::make(localized("order.accept"))});
                                                      if (cancelled) owner->loadFirstPage();
                                                  });
                                              })});
            return;
        case ZVOrderCardActions::items:
            viewModel_->fetchOrder(id, [weak](Order loaded) {
                if (auto self = weak.lock())
                    openOrderItems(*self, loaded, ZVConfig::shared().isOn(ZVFeature::isBrandEnable, false));
            });
            return;
        case ZVOrderCardActions::detail:
            viewModel_->fetchBills(order.orderNumber, [weak, id](std::vector<Installment> bills) {
                auto self = weak.lock();
                if (!self) return;
                if (bills.empty()) {
                    self->showAlert("", localized("error_order.no_data"),
                                    {sdk::AlertAction::make(localized("histories-edition-back"))});
                    return;
                }
                // The bill screen belongs to the payments area; until it registers, the order's
                // detail shows the bill.
                if (sdk::Storyboard::hasScene("OrderBill", "ZVOrderBillViewController")) {
                    auto screen = sdk::Storyboard("OrderBill").instantiateViewController("ZVOrderBillViewController");
                    if (screen && self->navigationController()) self->navigationController()->pushViewController(screen, true);
                    return;
                }
                self->openDetail(id);
            });
            return;
        case ZVOrderCardActions::invoiceDownload:
            viewModel_->fetchInvoiceURL(id, [weak](std::optional<std::string> address) {
                if (auto self = weak.lock()) self->presentAddress(orderPages::secureAddress(address));
            });
            return;
        case ZVOrderCardActions::infoDownload:
            viewModel_->fetchReportURL(id, [weak](std::optional<std::string> address) {
                if (auto self = weak.lock()) self->presentAddress(orderPages::secureAddress(address));
            });
            return;
        case ZVOrderCardActions::tracing: {
            const auto& config = ZVConfig::shared();
            if (config.isOrderWebTrackingEnabled() && !config.orderWebTrackingUrl().empty()) {
                if (auto address = orderPages::trackingAddress(config.orderWebTrackingUrl(), order.orderNumber))
                    presentSafari(*address, std::nullopt, weak, true);
                return;
            }
            viewModel_->fetchOrder(id, [weak](Order loaded) {
                if (auto self = weak.lock()) openOrderTracing(*self, loaded);
            });
            return;
        }
        default:
            return;
    }
}

void ZVOrdersViewController::openDetail(const std::string& orderId) {
    auto navigation = navigationController();
    if (!navigation) return;
    if (auto detail = makeOrderDetail(orderId, ZVOrderInitMode::fromApp)) navigation->pushViewController(detail, true);
}

void ZVOrdersViewController::presentAddress(const std::optional<std::string>& address) {
    if (address) {
        presentSafari(*address, std::nullopt, std::static_pointer_cast<ZVOrdersViewController>(shared_from_this()), true);
        return;
    }
    showAlert("", localized("order_dropdown_menu.error_url.text"),
              {sdk::AlertAction::make(localized("order_dropdown_menu.error_url.button"))});
}

void registerOrdersScenes(std::function<ZVOrdersViewModel::Dependencies()> dependencies) {
    auto deps = [dependencies] { return dependencies ? dependencies() : ZVOrdersViewModel::Dependencies{}; };
    sdk::Storyboard::registerFactory("Menu", "orders", [deps]() -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVOrdersViewController>(ZVOrdersViewModel::make(deps()));
    });
    sdk::Storyboard::registerFactory("Menu", "group-orders", [deps]() -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVOrdersViewController>(ZVNetworkOrdersViewModel::make(deps()));
    });
}

}  // namespace Zadovov
