// ZVOrderBillViewController.cpp — the order bill screen and its reactions.
#include "features/payments/orderbill/ZVOrderBillViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/payments/ZVPaymentBrowser.h"
#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"
#include "features/payments/checkout/ZVSorvexCheckoutWebViewViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/ZVOrderBillInput.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

// Shows installments in a table and ties the view model's callbacks to what the screen does next:
// a spinner, an alert, a snackbar, a pushed screen or a web page. When the view loads, the
// controller resolves its view model, builds the table and assigns the callbacks in bindViewModel.
// Table hands those callbacks to the cells, so a tap in a row ends in one of these lambdas. They
// hold the controller weakly and do nothing once it is gone. All the flows share one spinner, with
// no count of the requests under way.
class ZVOrderBillViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVOrderBillViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        // Without an owner or a view model the table is simply empty.
        return owner && owner->viewModel_ ? static_cast<int>(owner->viewModel_->installments.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        // Repeats the guards of the row count and checks the range, so an outdated index path gets
        // a blank cell instead of a read past the end. With 3 installments, rows 0 to 2 pass.
        if (!owner || !owner->viewModel_ || indexPath.row < 0 ||
            static_cast<std::size_t>(indexPath.row) >= owner->viewModel_->installments.size())
            return std::make_shared<sdk::TableViewCell>();
        auto cell = table.dequeueReusableCell<ZVTicketPaymentTableViewCell>("ZVTicketPaymentTableViewCell", indexPath);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        auto& m = *owner->viewModel_;
        // A new row model is built on each call, so nothing is kept in it from one display of the
        // row to the next. The callbacks are read from the view model here, which is why
        // bindViewModel has to run before cells are built.
        auto row = std::make_shared<ZVTicketPaymentViewModel>(m.installments[static_cast<std::size_t>(indexPath.row)], nullptr,
                                                              m.didTouchPayButton, m.installmentsClient());
        // The cell may be a reused one that still holds another row's model.
        cell->viewModel = row;
        cell->configure();
        row->orderNumberButtonPressedAction = m.didTouchNumberOrder;
        cell->goToPayMethods = m.loadHelpArticle;
        cell->goToOrderItems = m.goToOrderItems;
        cell->downloadStarted = m.downloadStarted;
        cell->goToDownload = m.goToDownload;
        cell->downloadFailed = m.downloadFailed;
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVTicketPaymentTableViewCell::rowHeight(); }

private:
    std::weak_ptr<ZVOrderBillViewController> owner_;
};

// Resolves the view model on first use and caches it. baseViewModel may be the finished model or a
// ZVOrderBillInput, whose installments are used to make one. For anything else the result is null,
// and the next call tries again.
std::shared_ptr<ZVOrderBillViewModel> ZVOrderBillViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = std::dynamic_pointer_cast<ZVOrderBillViewModel>(baseViewModel);
        if (!viewModel_) {
            if (auto input = std::dynamic_pointer_cast<ZVOrderBillInput>(baseViewModel))
                viewModel_ = ZVOrderBillViewModel::make(input->installments);
        }
    }
    return viewModel_;
}

void ZVOrderBillViewController::awakeFromNib() {
    if (auto navigation = navigationController()) navigation->tabBarItem().title = localized("order_bill.title");
}

void ZVOrderBillViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // Called for its caching: Table and bindViewModel read viewModel_ directly and would find it
    // null.
    viewModel();
    view()->accessibilityIdentifier = std::string(OrderBillIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    setupTableView();
    bindViewModel();
    setTitle(localized("order_bill.title"));
}

void ZVOrderBillViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVOrderBillViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    tableView->setClipsToBounds(true);
    tableView->setFrame(contentFrame(*this));
    // A snackbar stands above the tab bar.
    if (snackbar && snackbar->superview() == view()) {
        snackbar->bottomEdge = contentBottom(*this);
        snackbar->setNeedsLayout();
    }
}

void ZVOrderBillViewController::setupTableView() {
    tableView = std::make_shared<sdk::TableView>(view()->bounds());
    tableView->accessibilityIdentifier = std::string(OrderBillIdentifiers::table);
    tableView->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    tableView->estimatedRowHeight = 100;
    // The identifier must match the one cellForRowAt dequeues with.
    tableView->registerCell<ZVTicketPaymentTableViewCell>("ZVTicketPaymentTableViewCell");
    // The controller keeps the table's source in table_, and the source points back weakly, so the
    // two form no cycle. shared_from_this needs the controller to be owned by a shared_ptr.
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVOrderBillViewController>(shared_from_this()));
    tableView->setDataSource(table_);
    tableView->setDelegate(table_);
    view()->addSubview(tableView);
}

// The frame is set on each call to follow the current width. stopSpinner leaves the spinner in the
// view, so it is added just when it has no superview.
void ZVOrderBillViewController::showSpinner() {
    spinner->startAnimating();
    spinner->setFrame(sdk::Rect(0, 0, view()->bounds().width(), 150));
    if (!spinner->superview()) view()->addSubview(spinner);
}

void ZVOrderBillViewController::stopSpinner() { spinner->stopAnimating(); }

void ZVOrderBillViewController::push(const std::shared_ptr<sdk::ViewController>& screen) {
    auto navigation = navigationController();
    // A null screen is accepted and ignored, so callers can pass on what a factory returned
    // without a check.
    if (!screen || !navigation) return;
    // Drops any completion the screen arrived with, before it is shown.
    if (auto zv = std::dynamic_pointer_cast<ZVViewController>(screen)) zv->completion = nullptr;
    navigation->pushViewController(screen, true);
}

// Serves onLoadFailed as well as failed downloads, so it stops the spinner itself for either flow.
void ZVOrderBillViewController::showDownloadAlert() {
    stopSpinner();
    presentPaymentAlert(*this, localized("bills-payment.error.load"), localized("bills-payment.error.dowload-failed-description"),
                        localized("cancel"), true);
}

void ZVOrderBillViewController::openDownload(const std::string& address) {
    stopSpinner();
    // A false result means that no page was presented, and the error view takes its place.
    if (!presentSecurePage(*this, address)) showInvalidURLError();
}

void ZVOrderBillViewController::showInvalidURLError() {
    stopSpinner();
    showGeneralError(localized("order_dropdown_menu.error_url.text"), std::nullopt, std::nullopt, true,
                     localized("order_dropdown_menu.error_url.button"));
    // The rows take no touches while the error is up; the handler below turns them on again.
    tableView->isUserInteractionEnabled = false;
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = std::string(OrderBillIdentifiers::message);
    std::weak_ptr<ZVOrderBillViewController> weak = std::static_pointer_cast<ZVOrderBillViewController>(shared_from_this());
    // Trying again closes the error and frees the table but does not repeat the download; the user
    // starts that from the row.
    errorView_->onTryAgainDidPressed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideGeneralError();
        self->tableView->isUserInteractionEnabled = true;
    };
}

void ZVOrderBillViewController::showSnackbar(const std::string& message) {
    namespace snack = VizDS::ui::VizSnackbar;
    // One snackbar at a time: the earlier one goes before its pointer is overwritten.
    if (snackbar) snackbar->dismiss();
    // Each raw constant falls back to a fixed choice when it names no known value: alert color,
    // long duration, bottom position.
    snackbar = VizDS::ui::VizSnackbarView::make(message, snack::SnackbarColor::fromRawValue(kSnackbarColor).value_or(snack::SnackbarColor::alert()),
                                                snack::durationFromRawValue(kSnackbarDuration).value_or(snack::SnackbarDuration::longDuration),
                                                snack::positionFromRawValue(kSnackbarPosition).value_or(snack::SnackbarPosition::bottom));
    snackbar->accessibilityIdentifier = std::string(OrderBillIdentifiers::snackbar);
    // Over the screen, above its tab bar.
    snackbar->show(view());
    // Forces a layout pass now, because viewDidLayoutSubviews is where the snackbar gets its
    // bottom edge above the tab bar.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

void ZVOrderBillViewController::bindViewModel() {
    // The lambdas below use viewModel_ without a check of their own. They rely on this guard and
    // on the model staying set once it is resolved.
    if (!viewModel_) return;
    // The controller owns the model and the model keeps these lambdas, so a strong capture would
    // keep both alive.
    std::weak_ptr<ZVOrderBillViewController> weak = std::static_pointer_cast<ZVOrderBillViewController>(shared_from_this());
    auto& m = *viewModel_;
    // The spinner started here is stopped by onHelpArticleDidLoad or onHelpArticleMissing,
    // whichever answers.
    m.loadHelpArticle = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->showSpinner();
        self->viewModel_->fetchHelpArticle();
    };
    m.onHelpArticleDidLoad = [weak](ZVHelpArticle article) {
        auto self = weak.lock();
        if (!self) return;
        self->stopSpinner();
        // The help area's article screen, pushed over the article.
        Zadovov::openHelpArticle(article, *self);
    };
    // No article, or its requests failed: nothing to show, the spinner stops.
    m.onHelpArticleMissing = [weak] {
        if (auto self = weak.lock()) self->stopSpinner();
    };
    m.goToOrderItems = [weak](std::string orderId, std::optional<double> balance) {
        auto self = weak.lock();
        if (!self) return;
        self->showSpinner();
        // The controller may go away while the order is fetched, so the answer locks the weak
        // pointer again instead of keeping self. The balance travels in the capture, as the answer
        // brings just the order.
        self->viewModel_->getOrder(orderId, [weak, balance](Order order) {
            auto owner = weak.lock();
            if (!owner) return;
            owner->stopSpinner();
            // The hook may be unset; the order is then dropped after the spinner has stopped.
            if (auto& open = ZVPaymentsEnvironment::shared().openOrderItems) open(*owner, order, balance);
        });
    };
    m.didTouchNumberOrder = [weak](std::optional<std::string> number, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        // In Peru the tap ends here, before the spinner starts or the cell is stored.
        if (!self || currentCountry() == ZVCountry::peru) return;
        self->viewModel_->ticketPaymentCell = cell;
        self->showSpinner();
        // No request is made: a number goes straight to onOrderDetailDidLoad, and a missing one to
        // onLoadFailed, which shows the alert. Both stop the spinner.
        if (number) {
            if (self->viewModel_->onOrderDetailDidLoad) self->viewModel_->onOrderDetailDidLoad(*number, cell);
        } else if (self->viewModel_->onLoadFailed) {
            self->viewModel_->onLoadFailed();
        }
    };
    m.onOrderDetailDidLoad = [weak](std::string orderId, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        if (!self) return;
        self->stopSpinner();
        // Lets the button take taps again before the detail is pushed, so it works when the user
        // comes back.
        if (cell && cell->orderNumberButton) cell->orderNumberButton->isUserInteractionEnabled = true;
        if (auto& make = ZVPaymentsEnvironment::shared().makeOrderDetail) self->push(make(orderId));
    };
    m.didTouchPayButton = [weak](std::optional<std::string>, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        if (!self) return;
        // The bill comes from the cell's model; the text argument is not used. Without a cell or a
        // model both payment paths below receive an empty value.
        const std::optional<Installment> bill =
            cell && cell->viewModel ? std::optional<Installment>(cell->viewModel->installment) : std::nullopt;
        // On the checkout path the spinner runs until openSorvexCheckout or showSorvexError stops
        // it. The other path starts none.
        if (self->viewModel_->usesCheckout()) {
            self->showSpinner();
            const auto user = loadStoredUser();
            // With no stored user the call is still made, with an empty code, and the outcome is
            // left to the view model.
            self->viewModel_->startSorvexCheckout(user ? std::optional<std::int64_t>(user->code) : std::nullopt, bill);
            return;
        }
        self->viewModel_->openBillPaymentPage(bill ? std::optional<std::int64_t>(bill->number) : std::nullopt);
    };
    m.openMLCheckout = [weak](std::string address) {
        if (auto self = weak.lock()) presentSecurePage(*self, address);
    };
    m.openSorvexCheckout = [weak](std::string address) {
        auto self = weak.lock();
        if (!self) return;
        self->stopSpinner();
        auto checkout = std::make_shared<ZVSorvexCheckoutWebViewViewController>();
        // Set before the screen is presented, because the checkout loads its request as soon as
        // its view loads.
        checkout->viewModel = std::make_shared<ZVSorvexCheckoutWebViewViewModel>(address);
        self->present(checkout, true);
    };
    m.showSorvexError = [weak](std::string message) {
        auto self = weak.lock();
        if (!self) return;
        self->stopSpinner();
        self->showSnackbar(message);
    };
    m.downloadStarted = [weak] {
        if (auto self = weak.lock()) self->showSpinner();
    };
    m.goToDownload = [weak](std::string address) {
        auto self = weak.lock();
        if (!self) return;
        self->showSpinner();
        self->openDownload(address);
    };
    m.downloadFailed = [weak] {
        if (auto self = weak.lock()) self->showDownloadAlert();
    };
    // Ends the wait that didTouchNumberOrder began for a bill without an order number, since the
    // alert stops the spinner.
    m.onLoadFailed = [weak] {
        if (auto self = weak.lock()) self->showDownloadAlert();
    };
}

}  // namespace Zadovov::payments
