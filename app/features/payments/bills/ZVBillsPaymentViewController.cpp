// ZVBillsPaymentViewController.cpp — the bills screen, its table and its reactions.
#include "features/payments/bills/ZVBillsPaymentViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/payments/ZVPaymentBrowser.h"
#include "features/payments/ZVPaymentLinks.h"
#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"
#include "features/payments/cardpayment/ZVCardPaymentTableViewCell.h"
#include "features/payments/payreference/ZVPayReferenceTableViewCell.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

// Shows the bills in one table and drives the screen from the view model's callbacks. This nested
// class answers the table from tableStructure and the row view models, and asks for the next page
// when the last row appears. viewDidLoad works in a fixed order: view model, callbacks, then
// table. Each appearance calls loadBills, and the outcome returns through a callback that stops
// the loader and either reloads the table or shows a message. Leaving the screen resets the
// paging, so the next visit does not continue from an old page.
class ZVBillsPaymentViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVBillsPaymentViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->viewModel_->tableStructure.sections.size()) : 0;
    }
    int numberOfRowsInSection(sdk::TableView&, int section) override {
        auto owner = owner_.lock();
        if (!owner) return 0;
        // A section without a known type is treated as order, which falls through to the default
        // and has no rows.
        switch (owner->viewModel_->tableStructure.typeOf(section).value_or(TypeOfCell::order)) {
            case TypeOfCell::payReference: case TypeOfCell::cardPayment: return 1;
            case TypeOfCell::payment: {
                const auto& rows = owner->viewModel_->ticketPaymentViewModels;
                // The list may not be there yet; the section is then empty.
                return rows ? static_cast<int>(rows->size()) : 0;
            }
            default: return 0;
        }
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return std::make_shared<sdk::TableViewCell>();
        const auto type = owner->viewModel_->tableStructure.typeOf(indexPath.section);
        if (type == TypeOfCell::payReference) {
            auto cell = table.dequeueReusableCell<ZVPayReferenceTableViewCell>("ZVPayReferenceTableViewCell", indexPath);
            // The table must be given a cell, so a failed dequeue is answered with a plain one.
            if (!cell) return std::make_shared<sdk::TableViewCell>();
            cell->setTitle(localized("order_pay-reference"));
            return cell;
        }
        if (type == TypeOfCell::cardPayment) {
            auto cell = table.dequeueReusableCell<ZVCardPaymentTableViewCell>("ZVCardPaymentTableViewCell", indexPath);
            if (!cell) return std::make_shared<sdk::TableViewCell>();
            cell->setTitle(localized("bills-payment.card-payment"));
            return cell;
        }
        const auto& rows = owner->viewModel_->ticketPaymentViewModels;
        // The row is checked against the list as it is now, which may be missing or shorter than
        // when the table counted its rows.
        if (type != TypeOfCell::payment || !rows || indexPath.row < 0 ||
            static_cast<std::size_t>(indexPath.row) >= rows->size())
            return std::make_shared<sdk::TableViewCell>();
        auto cell = table.dequeueReusableCell<ZVTicketPaymentTableViewCell>("ZVTicketPaymentTableViewCell", indexPath);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        cell->viewModel = (*rows)[static_cast<std::size_t>(indexPath.row)];
        cell->configure();
        // This closure looks up the handler when the button is touched. The four assignments after
        // it copy the screen's handlers as they are now, so bindViewModel has to run before the
        // first cell is made.
        cell->goToOrderItems = [weak = owner_](std::string number, std::optional<double> amount) {
            if (auto self = weak.lock(); self && self->didTouchgOrderItemsButton_) self->didTouchgOrderItemsButton_(number, amount);
        };
        cell->goToPayMethods = owner->loadHelpArticle_;
        cell->downloadStarted = owner->downloadStarted_;
        cell->goToDownload = owner->goToDownload_;
        cell->downloadFailed = owner->downloadFailed_;
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return 0;
        // Uses the same fallback as the row count, so a section of unknown type gets neither rows
        // nor height.
        switch (owner->viewModel_->tableStructure.typeOf(indexPath.section).value_or(TypeOfCell::order)) {
            case TypeOfCell::payReference: case TypeOfCell::cardPayment: return heightOfPayReferenceCell;
            case TypeOfCell::payment: return ZVTicketPaymentTableViewCell::rowHeight();
            default: return 0;
        }
    }
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        // Deselecting comes first, so the highlight also goes when the screen is gone or the row
        // opens nothing.
        table.deselectRow(indexPath, false);
        auto owner = owner_.lock();
        if (!owner) return;
        const auto type = owner->viewModel_->tableStructure.typeOf(indexPath.section);
        // Only the two link rows react to selection; a bill row works through the closures set on
        // its cell.
        if (type == TypeOfCell::payReference) {
            owner->push(sdk::Storyboard("PayReference").instantiateViewController("ZVPayReferenceViewController"));
        } else if (type == TypeOfCell::cardPayment) {
            owner->push(sdk::Storyboard("CardPayment").instantiateViewController("ZVCardPaymentViewController"));
        }
    }
    void willDisplayCell(sdk::TableView& table, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return;
        const int lastSection = numberOfSections(table) - 1;
        // Only the very last row starts a fetch: with 10 rows in the last section that is row 9,
        // as 9 + 1 = 10.
        if (indexPath.section != lastSection || indexPath.row + 1 != numberOfRowsInSection(table, lastSection)) return;
        if (!owner->viewModel_->paginatedTableHandler.canFetchNextPage()) return;
        owner->viewModel_->loadNextPage();
        owner->footer_->setFrame(sdk::Rect(0, 0, table.bounds().width(), 44));
        owner->footer_->startAnimating();
        owner->footer_->setHidden(false);
        // The footer stays on the table until noMorePages or viewDidDisappear takes it off.
        table.setTableFooterView(owner->footer_);
    }

private:
    // Weak because the screen owns this object through table_; a strong pointer back would keep
    // both alive for good. The methods therefore lock it first and answer with zero or a plain
    // cell when the screen is gone.
    std::weak_ptr<ZVBillsPaymentViewController> owner_;
};

ZVBillsPaymentViewController::ZVBillsPaymentViewController() { setTagType(std::string("bills")); }

// Needs a shared_ptr to own the screen already, so it cannot be used from the constructor; the
// setup that calls it waits for viewDidLoad.
std::shared_ptr<ZVBillsPaymentViewController> ZVBillsPaymentViewController::me() {
    return std::static_pointer_cast<ZVBillsPaymentViewController>(shared_from_this());
}

// The first call settles the view model: it adopts baseViewModel when that has the right type,
// otherwise makes one, and writes it back so both pointers name the same object. A baseViewModel
// assigned later is not picked up.
const std::shared_ptr<ZVBillsPaymentViewModel>& ZVBillsPaymentViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = std::dynamic_pointer_cast<ZVBillsPaymentViewModel>(baseViewModel);
        if (!viewModel_) viewModel_ = ZVBillsPaymentViewModel::make();
        baseViewModel = viewModel_;
    }
    return viewModel_;
}

void ZVBillsPaymentViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // Called for its effect: it fills viewModel_, which the lines below and the table code
    // dereference without a check.
    viewModel();
    setTitle(viewModel_->viewTitle);
    view()->accessibilityIdentifier = std::string(BillsIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    // The screen owns the button, so a strong pointer in its action would form a cycle.
    std::weak_ptr<ZVBillsPaymentViewController> weak = me();
    barButtonFilter_ = sdk::BarButtonItem::make(localized("bills-payment.filter"), [weak] {
        if (auto self = weak.lock()) self->barButtonFilterPressed();
    });
    barButtonFilter_->accessibilityIdentifier = std::string(BillsIdentifiers::filter);
    navigationItem().setRightBarButtonItem(barButtonFilter_);
    // Must precede setupTableView, since cells copy the handlers that are assigned here.
    bindViewModel();
    setupTableView();
}

void ZVBillsPaymentViewController::setupTableView() {
    tableView_ = std::make_shared<sdk::TableView>(view()->bounds());
    tableView_->accessibilityIdentifier = std::string(BillsIdentifiers::table);
    tableView_->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    tableView_->estimatedRowHeight = 320;
    // The registered names must match those used for dequeuing in cellForRowAt, or the rows come
    // out as plain cells.
    tableView_->registerCell<ZVTicketPaymentTableViewCell>("ZVTicketPaymentTableViewCell");
    tableView_->registerCell<ZVPayReferenceTableViewCell>("ZVPayReferenceTableViewCell");
    tableView_->registerCell<ZVCardPaymentTableViewCell>("ZVCardPaymentTableViewCell");
    tableView_->contentInset = {};
    table_ = std::make_shared<Table>(me());
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    // The footer is only prepared here; willDisplayCell sizes it and puts it on the table.
    footer_ = std::make_shared<sdk::ActivityIndicatorView>();
    footer_->color = sdk::Color::gray();
    footer_->accessibilityIdentifier = std::string(BillsIdentifiers::footer);
    view()->addSubview(tableView_);
}

void ZVBillsPaymentViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass may come before the table has been made.
    if (!tableView_) return;
    tableView_->setClipsToBounds(true);
    tableView_->setFrame(contentFrame(*this));
}

void ZVBillsPaymentViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
    // The bills are requested on every appearance, so returning from a pushed screen refreshes
    // them as well.
    viewModel()->loadBills(true);
}

void ZVBillsPaymentViewController::viewDidDisappear(bool animated) {
    ZVViewController::viewDidDisappear(animated);
    if (tableView_) tableView_->setTableFooterView(nullptr);
    resetPaging();
    // A message belongs to the visit that raised it, so it is taken down together with its
    // container.
    if (errorView_) hideGeneralError();
    removeLoadErrorView();
}

// The handler is reset before updatePageParameters so that the parameters follow the reset state.
// Callers that reload do it after this, otherwise the request would still use the old page.
void ZVBillsPaymentViewController::resetPaging() {
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePageParameters();
}

// Dropping the pointer matters as much as removing the view: showMessage reuses an existing
// container, and only a new one takes the table's current size. Without a container this does
// nothing.
void ZVBillsPaymentViewController::removeLoadErrorView() {
    if (loadErrorView_) loadErrorView_->removeFromSuperview();
    loadErrorView_.reset();
}

// Does nothing without a screen or a navigation controller, so callers can pass on the result of a
// factory unchecked.
void ZVBillsPaymentViewController::push(const std::shared_ptr<sdk::ViewController>& screen) {
    auto navigation = navigationController();
    if (!screen || !navigation) return;
    // A completion set earlier on the screen is dropped before it is pushed.
    if (auto zv = std::dynamic_pointer_cast<ZVViewController>(screen)) zv->completion = nullptr;
    navigation->pushViewController(screen, true);
}

// Shows a message over the table. For Mexico it goes into a separate container placed one link row
// down, otherwise into the table itself. onBillPaymentsDidLoad and viewDidDisappear take down both
// the message and the container.
void ZVBillsPaymentViewController::showMessage(const std::string& text, bool showsTryAgain) {
    std::optional<ZVErrorContainer> container;
    if (currentCountry() == ZVCountry::mexico) {
        // Below the first row, which stays visible.
        tableView_->reloadData();
        if (!loadErrorView_) {
            loadErrorView_ = std::make_shared<sdk::View>();
            const auto frame = tableView_->bounds();
            // The container starts under the first row and takes the remaining height; the max
            // keeps it at 0 and not negative when the table is shorter than that row.
            loadErrorView_->setFrame(sdk::Rect(0, heightOfPayReferenceCell, frame.width(),
                                               std::max(0.0, frame.height() - heightOfPayReferenceCell)));
            loadErrorView_->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
            tableView_->addSubview(loadErrorView_);
        }
        container = ZVErrorContainer{loadErrorView_};
    } else {
        container = ZVErrorContainer{tableView_};
    }
    showGeneralError(text, std::nullopt, std::nullopt, true, std::nullopt, container, true);
    // The error view is read only after showGeneralError, and the code allows for there being
    // none.
    if (errorView_) {
        errorView_->accessibilityIdentifier = std::string(BillsIdentifiers::message);
        if (showsTryAgain) {
            errorView_->tryAgainButton->setHidden(false);
        } else {
            errorView_->hideTryAgainButton();
        }
    }
}

// Connects the view model's events to the screen and prepares the handlers that cells receive.
// viewModel_ must exist by now. The closures hold the screen weakly, because the screen owns the
// view model and the handlers, and because answers may arrive after it has gone.
void ZVBillsPaymentViewController::bindViewModel() {
    std::weak_ptr<ZVBillsPaymentViewController> weak = me();
    auto& m = *viewModel_;
    m.onBillPaymentIsLoading = [weak] {
        if (auto self = weak.lock()) self->startLoading();
    };
    m.onBillPaymentsDidLoad = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        // The old message and its container go before the reload, so they do not cover the new
        // rows.
        if (self->errorView_) self->hideGeneralError();
        self->removeLoadErrorView();
        if (self->tableView_) self->tableView_->reloadData();
    };
    m.didTouchNumberOrder = [weak](std::optional<std::string> text, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        // In Peru a touch on the order number is ignored.
        if (!self || currentCountry() == ZVCountry::peru) return;
        // The cell is stored before the lookup starts, so the view model already has it when the
        // answer comes.
        self->viewModel_->ticketPaymentCell = std::move(cell);
        self->viewModel_->showOrderDetail(std::move(text));
    };
    m.didTouchPayButton = [weak](std::optional<std::string>, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        // The bill is taken from the view model the cell holds at the time of the touch; a cell
        // without one pays nothing.
        if (self && cell && cell->viewModel) self->openWebPayment(*cell->viewModel);
    };
    m.onBillPaymentsLoadFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showMessage(localized("bills-payment.error.load"), true);
        if (!self->errorView_) return;
        // Can only be set after showMessage, which puts up the error view. Retrying resets the
        // paging first, so the list loads from its beginning and not from the page that failed.
        self->errorView_->onTryAgainDidPressed = [weak] {
            auto owner = weak.lock();
            if (!owner) return;
            owner->resetPaging();
            owner->hideGeneralError();
            owner->removeLoadErrorView();
            owner->viewModel_->loadBills(true);
        };
    };
    m.onBillPaymentsIsEmpty = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        // An empty list is an answer and not a failure, so there is no button to try again.
        self->showMessage(localized("bills-payment.error.is-empty"), false);
    };
    // The flag itself is not used; the reload makes the table read its sections and rows again.
    m.onHasDebitUpdate = [weak](bool) {
        if (auto self = weak.lock(); self && self->tableView_) self->tableView_->reloadData();
    };
    m.onLoadFailed = [weak](std::shared_ptr<ZVTicketPaymentTableViewCell>) {
        auto self = weak.lock();
        if (!self) return;
        // Whatever was waiting for the lookup is over: the loader goes with the alert.
        self->stopLoading();
        presentPaymentAlert(*self, "", localized("bills-payment.error.load"), "Ok", false);
    };
    // Stops and hides the indicator and also takes it off the table, so no blank strip of 44 stays
    // under the last row.
    m.noMorePages = [weak] {
        auto self = weak.lock();
        if (!self || !self->footer_) return;
        self->footer_->stopAnimating();
        self->footer_->setHidden(true);
        if (self->tableView_) self->tableView_->setTableFooterView(nullptr);
    };
    m.onOrderDetailDidLoad = [weak](std::string number, std::shared_ptr<ZVTicketPaymentTableViewCell> cell) {
        auto self = weak.lock();
        if (!self) return;
        self->openOrderDetail(number);
        // Lets the touched order number react again once its detail has been opened; the cell may
        // be absent.
        if (cell && cell->orderNumberButton) cell->orderNumberButton->isUserInteractionEnabled = true;
    };
    m.onHelpArticleDidLoad = [weak](ZVHelpArticle article) {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->openHelpArticle(article);
    };
    m.onHelpArticleMissing = [weak] {
        if (auto self = weak.lock()) self->stopLoading();
    };
    m.onDataNotFound = [weak](std::optional<std::string> text) {
        // The work is queued on the main queue, so the screen is locked again inside: it may be
        // gone by the time the block runs.
        sdk::DispatchQueue::main().async([weak, text] {
            auto self = weak.lock();
            if (!self) return;
            self->stopLoading();
            // Without a text the only effect is that the loader stops.
            if (!text) return;
            self->showGeneralError(*text, std::nullopt, std::nullopt, true, localized("histories-edition-back"),
                                   ZVErrorContainer{self->view()}, true);
            if (!self->errorView_) return;
            self->errorView_->accessibilityIdentifier = std::string(BillsIdentifiers::message);
            self->errorView_->tryAgainButton->setHidden(false);
            // This button only dismisses the message; unlike the one after a failed load it
            // requests nothing.
            self->errorView_->onTryAgainDidPressed = [weak] {
                auto owner = weak.lock();
                if (!owner) return;
                owner->hideGeneralError();
                owner->removeLoadErrorView();
            };
        });
    };
    // The loader started here is stopped by onHelpArticleDidLoad or onHelpArticleMissing, so a
    // lookup has to end in a callback that stops it.
    loadHelpArticle_ = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->startLoading();
        self->viewModel_->loadHelpArticle();
    };
    // Pairs with goToDownload_ and downloadFailed_, which both stop the loader.
    downloadStarted_ = [weak] {
        if (auto self = weak.lock()) self->startLoading();
    };
    goToDownload_ = [weak](std::string address) {
        if (auto self = weak.lock()) self->openDownload(address);
    };
    downloadFailed_ = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        presentPaymentAlert(*self, localized("bills-payment.error.load"),
                            localized("bills-payment.error.dowload-failed-description"), localized("cancel"), true);
    };
    didTouchgOrderItemsButton_ = [weak](std::optional<std::string> number, std::optional<double> amount) {
        auto self = weak.lock();
        // Without a number nothing starts, so no loader is left waiting for an answer.
        if (!self || !number) return;
        self->startLoading();
        self->viewModel_->getOrder(*number, amount, [weak](Order order, std::optional<double> balance) {
            auto owner = weak.lock();
            if (!owner) return;
            // The items open only when the application has wired that link; the loader stops
            // either way.
            if (auto& open = ZVPaymentsEnvironment::shared().openOrderItems) open(*owner, order, balance);
            owner->stopLoading();
        });
    };
}

void ZVBillsPaymentViewController::openWebPayment(const ZVTicketPaymentViewModel& row) {
    // With the setting missing or empty, the pay button opens nothing and shows no message.
    const auto base = paymentSettings::value(paymentSettings::billPaymentURL);
    // The payment page opens over https only, so a misconfigured plain address never carries the
    // consultant's bill in the clear; an address that is none opens nothing.
    if (base) presentSecurePage(*this, billPaymentAddress(*base, row.installment.number));
}

void ZVBillsPaymentViewController::openOrderDetail(const std::string& orderNumber) {
    // An unwired detail is skipped here, and a factory that returns no screen is handled by push.
    if (auto& make = ZVPaymentsEnvironment::shared().makeOrderDetail) push(make(orderNumber));
}

// Unlike openWebPayment, a refused address is reported to the user with a message.
void ZVBillsPaymentViewController::openDownload(const std::string& address) {
    startLoading();
    stopLoading();
    if (presentSecurePage(*this, address)) return;
    showAddressError();
}

void ZVBillsPaymentViewController::showAddressError() {
    showGeneralError(localized("order_dropdown_menu.error_url.text"), std::nullopt, std::nullopt, true,
                     localized("order_dropdown_menu.error_url.button"), ZVErrorContainer{view()}, true);
    // The table takes no touches while the message is up; the message's button turns them on
    // again.
    tableView_->isUserInteractionEnabled = false;
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = std::string(BillsIdentifiers::message);
    errorView_->tryAgainButton->setHidden(false);
    std::weak_ptr<ZVBillsPaymentViewController> weak = me();
    // The button closes the message and frees the table but does not repeat the download; the user
    // has to start it again from the row.
    errorView_->onTryAgainDidPressed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideGeneralError();
        self->removeLoadErrorView();
        self->tableView_->isUserInteractionEnabled = true;
    };
}

// The namespace in the call is needed: an unqualified name would find this one-argument member and
// not the function that takes the screen as well.
void ZVBillsPaymentViewController::openHelpArticle(const ZVHelpArticle& article) {
    // The help area's article screen, pushed over the article.
    Zadovov::openHelpArticle(article, *this);
}

void ZVBillsPaymentViewController::barButtonFilterPressed() {
    // The filter screen works on the view model's own strategy and gets this screen as its
    // delegate, so a choice comes back through filterViewModel below. The stored user is loaded
    // anew on each press.
    presentFilterScreen(*this, std::make_shared<ZVStrategyRequestFilter<ZVInstallmentsRequestStrategy>>(viewModel_->strategy()),
                        std::make_shared<ZVOptionalFilterUser<ZVUser>>(loadStoredUser()),
                        std::static_pointer_cast<ZVFilterV2ViewModelDelegate>(me()));
}

// The filters passed in are not read here; the list is simply loaded again after the filter screen
// has worked with the strategy it was given.
void ZVBillsPaymentViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                                   const std::optional<StructureFilter>&) {
    // Back to the top first, since the old offset has no meaning in the new list; the paging is
    // then reset before the load that depends on it.
    tableView_->setContentOffset({0, 0}, false);
    resetPaging();
    viewModel_->loadBills(true);
}

}  // namespace Zadovov::payments
