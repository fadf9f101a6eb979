// ZVOrderDetailViewController.cpp — the order detail screen and its scenes.
#include "features/orders/ZVOrderDetailViewController.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/orders/ZVOrderDetailDeliveryAddressTableViewCell.h"
#include "features/orders/ZVOrderDetailInfoTableViewCell.h"
#include "features/orders/ZVOrderDetailPaymentTableViewCell.h"
#include "features/orders/ZVOrderDetailTrackingCell.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Builds the order detail screen: a table of rows above a pay area, with this nested adapter
// turning the view model's section list into cells. viewDidLoad creates the views, then
// bindViewModel installs the closures and starts the load, and setupTableView attaches the
// adapter. When the order arrives, orderDidLoad reloads the table, and the bill row, while it is
// being built, decides whether the pay area shows; the next layout pass shares out the height
// accordingly. The closures given to the view model and the buttons hold the screen weakly, so an
// answer that comes after it is gone does nothing.
class ZVOrderDetailViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    // The screen owns this adapter through table_, so it is held weakly here; a shared pointer
    // back would keep both alive for good.
    explicit Table(std::weak_ptr<ZVOrderDetailViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override {
        auto model = viewModel();
        // Before an order has loaded, sections() is empty, so the table starts with no rows at
        // all.
        return model ? static_cast<int>(model->sections().size()) : 0;
    }
    // Each section is a single row, so the section index alone picks the content and the row index
    // is ignored.
    int numberOfRowsInSection(sdk::TableView&, int) override { return viewModel() ? 1 : 0; }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto model = viewModel();
        // The data source must return a cell even when the screen or its order is gone, so a blank
        // one stands in.
        if (!model || !model->order) return std::make_shared<sdk::TableViewCell>();
        // An index is a position in this list, not the enum's value. For an order without tracking
        // the list is {deliveryAddress, info}, so section 1 is info and section 0 is
        // deliveryAddress, whose enum value is 3.
        const auto sections = model->sections();
        if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size())
            return std::make_shared<sdk::TableViewCell>();
        const auto& order = *model->order;
        switch (sections[static_cast<std::size_t>(indexPath.section)]) {
            case ZVOrderDetailSections::info: {
                auto cell = table.dequeueReusableCell<ZVOrderDetailInfoTableViewCell>("ZVOrderDetailInfoTableViewCell", indexPath);
                cell->viewModel = std::make_shared<ZVOrderDetailInfoCellViewModel>(order, model->didTouchSeeItems);
                cell->setupCell();
                return cell;
            }
            case ZVOrderDetailSections::values: {
                auto cell = table.dequeueReusableCell<ZVOrderDetailPaymentTableViewCell>("ZVOrderDetailPaymentTableViewCell", indexPath);
                cell->viewModel = std::make_shared<ZVOrderDetailPaymentCellViewModel>(order);
                cell->setupCell();
                // Building the bill row is what shows or hides the pay area. An order without an
                // installment has no such row, so it leaves the area as it was, hidden since
                // viewDidLoad. The layout request is needed because viewDidLayoutSubviews gives
                // the table more or less height depending on that flag.
                if (auto owner = owner_.lock(); owner && owner->payButtonView) {
                    owner->payButtonView->setHidden(!model->shouldShowPayButton());
                    owner->view()->setNeedsLayout();
                }
                return cell;
            }
            case ZVOrderDetailSections::deliveryAddress: {
                auto cell = table.dequeueReusableCell<ZVOrderDetailDeliveryAddressTableViewCell>(
                    "ZVOrderDetailDeliveryAddressTableViewCell", indexPath);
                cell->configure(order.deliveryInformation.shippingAddress);
                return cell;
            }
            case ZVOrderDetailSections::tracking: {
                auto cell = table.dequeueReusableCell<ZVOrderDetailTrackingCell>("ZVOrderDetailTrackingCell", indexPath);
                // The row gets its own view model for each build; its closure is the one
                // bindViewModel installed, so a tap on the tracing button ends in openTracing.
                auto row = std::make_shared<ZVOrderDetailTrackingCellViewModel>(order);
                row->didTouchTracingOrder = model->didTouchTracingOrder;
                cell->load(row);
                return cell;
            }
        }
        return std::make_shared<sdk::TableViewCell>();
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        auto model = viewModel();
        if (!model) return 0;
        const auto sections = model->sections();
        // The negative test comes before the cast, which would otherwise turn -1 into a huge
        // unsigned number. This method and cellForRowAt read the same list, so the height matches
        // the kind of cell built.
        if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return 0;
        switch (sections[static_cast<std::size_t>(indexPath.section)]) {
            case ZVOrderDetailSections::info: return ZVOrderDetailInfoTableViewCell::height;
            case ZVOrderDetailSections::values: return ZVOrderDetailPaymentTableViewCell::height;
            case ZVOrderDetailSections::deliveryAddress: return ZVOrderDetailDeliveryAddressTableViewCell::height;
            case ZVOrderDetailSections::tracking: return ZVOrderDetailTrackingCell::height;
        }
        return 0;
    }

private:
    // Locks the screen anew for each question. Null means the screen is gone or has no view model,
    // and the callers answer it with zero rows, zero height or a blank cell.
    std::shared_ptr<ZVOrderDetailViewModel> viewModel() const {
        auto owner = owner_.lock();
        return owner ? owner->model() : nullptr;
    }
    std::weak_ptr<ZVOrderDetailViewController> owner_;
};

ZVOrderDetailViewController::ZVOrderDetailViewController() { sdk::ViewController::setTitle(localized("order_detail.title")); }

// The argument is dropped on purpose, so the calls below that pass the localized text only reapply
// it. The qualified base call is required: an unqualified one would call this override again
// without end.
void ZVOrderDetailViewController::setTitle(std::string) { sdk::ViewController::setTitle(localized("order_detail.title")); }

// Follows the view model's own tag, so there is none until a view model has been attached.
std::optional<std::string> ZVOrderDetailViewController::tagType() const {
    auto m = model();
    if (!m) return std::nullopt;
    return m->tagType;
}

void ZVOrderDetailViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("order_detail.title"));
    view()->accessibilityIdentifier = std::string(OrderDetailIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    const auto bounds = view()->bounds();
    // These frames are only starting values; viewDidLayoutSubviews replaces them once the safe
    // area is known.
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, 0, bounds.width(), bounds.height() - kPayAreaHeight));
    tableView_->accessibilityIdentifier = std::string(OrderDetailIdentifiers::table);
    tableView_->setClipsToBounds(true);
    view()->addSubview(tableView_);

    payButtonView = sdk::View::make();
    payButtonView->setFrame({0, bounds.height() - kPayAreaHeight, bounds.width(), kPayAreaHeight});
    payButtonView->setBackgroundColor(sdk::Color::whiteColor());
    // Hidden until a bill row decides it: an order without a bill leaves the room to the rows.
    payButtonView->setHidden(true);
    view()->addSubview(payButtonView);
    // shared_from_this needs the screen to be held by a shared pointer already, which is why this
    // happens here and not in the constructor. The screen owns its buttons, so strong captures in
    // their actions would form a cycle.
    std::weak_ptr<ZVOrderDetailViewController> weak = std::static_pointer_cast<ZVOrderDetailViewController>(shared_from_this());
    payButton = sdk::View::make<JXButton>();
    payButton->typeButton = TypeButton::zodod;
    payButton->awakeFromNib();
    payButton->accessibilityIdentifier = std::string(OrderDetailIdentifiers::payButton);
    payButton->setTitle(localized("order_detail.pay"));
    payButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->buttonInvoicePressed(); },
                         sdk::ControlEvent::touchUpInside);
    payFormButton = sdk::View::make<JXButton>();
    payFormButton->typeButton = TypeButton::zododSecondForm;
    payFormButton->awakeFromNib();
    payFormButton->accessibilityIdentifier = std::string(OrderDetailIdentifiers::payFormButton);
    payFormButton->setTitle(localized("order_detail.pay_form"));
    payFormButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->payFormButtonPressed(); },
                             sdk::ControlEvent::touchUpInside);
    payButtonView->addSubview(payButton);
    payButtonView->addSubview(payFormButton);

    // Starts the load, so it comes after the views are built: orderDidLoad uses both buttons and
    // the table without checking them.
    bindViewModel();
    setupTableView();
    // Only a detail opened from a push gets a close button; in the other modes the left bar item
    // is left untouched.
    if (auto m = model(); m && m->orderInitMode == ZVOrderInitMode::fromPush) {
        auto close = sdk::BarButtonItem::withImage(sdk::Image::named(std::string(kCloseImageName)), [weak] {
            if (auto self = weak.lock()) self->barButtonClosePressed();
        });
        close->style = sdk::BarButtonItem::Style::plain;
        close->accessibilityIdentifier = std::string(OrderDetailIdentifiers::close);
        navigationItem().setLeftBarButtonItem(close);
    }
}

// Places the pay area at the bottom and gives the table the rest. The two buttons take 10 to 54
// and 60 to 104 of the area's 116 points. With a top inset of 50 and a content bottom of 800, the
// area starts at 684, so the table is 634 high while the area shows and 750 while it is hidden.
void ZVOrderDetailViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the views; there is nothing to place
    // then.
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double bottom = contentBottom(*this);
    const double payTop = bottom - kPayAreaHeight;
    payButtonView->setFrame({0, payTop, bounds.width(), kPayAreaHeight});
    payButton->setFrame({16, 10, bounds.width() - 32, 44});
    payFormButton->setFrame({16, 60, bounds.width() - 32, 44});
    const double tableBottom = payButtonView->isHidden() ? bottom : payTop;
    // The lower limit of 0 keeps the height from going negative when the insets take more than the
    // room there is.
    tableView_->setFrame({0, insets.top, bounds.width(), std::max(0.0, tableBottom - insets.top)});
}

void ZVOrderDetailViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setTitle(localized("order_detail.title"));
    setNavigationBarShadowUnlessPaged(*this);
}

// The view model stores these closures and the screen holds the view model, so each one captures
// the screen weakly to avoid a cycle.
void ZVOrderDetailViewController::bindViewModel() {
    auto m = model();
    if (!m) return;
    std::weak_ptr<ZVOrderDetailViewController> weak = std::static_pointer_cast<ZVOrderDetailViewController>(shared_from_this());
    m->onOrderDidLoad = [weak] { if (auto self = weak.lock()) self->orderDidLoad(); };
    m->didTouchSeeItems = [weak] { if (auto self = weak.lock()) self->openItems(); };
    m->onHelpArticleDidLoad = [weak](const ZVHelpArticle& article) {
        if (auto self = weak.lock()) self->openHelpArticle(article);
    };
    // Ends the loader that payFormButtonPressed started; loadHelpArticle does not use
    // shouldStartLoader for it.
    m->onHelpArticleFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showGeneralError(localized("error_load_generic"), std::nullopt, std::nullopt, false);
    };
    m->shouldStartLoader = [weak](bool start) {
        auto self = weak.lock();
        if (!self) return;
        if (start) self->startLoading();
        else self->stopLoading();
    };
    m->onDataSourceFailed = [weak] { if (auto self = weak.lock()) self->showFailure(); };
    m->didTouchTracingOrder = [weak](const std::optional<Order>& order) {
        if (auto self = weak.lock()) self->openTracing(order);
    };
    // Must stay last: with no stored user, loadOrder calls onDataSourceFailed before it returns,
    // so the closures have to be in place.
    m->loadOrder();
}

// Attaches the adapter and registers the cells under the same identifiers that cellForRowAt asks
// for; a name changed on one side must change on the other.
void ZVOrderDetailViewController::setupTableView() {
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVOrderDetailViewController>(shared_from_this()));
    tableView_->estimatedRowHeight = 100;
    tableView_->rowHeight = sdk::TableView::automaticDimension;
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    tableView_->registerCell<ZVOrderDetailInfoTableViewCell>("ZVOrderDetailInfoTableViewCell");
    tableView_->registerCell<ZVOrderDetailPaymentTableViewCell>("ZVOrderDetailPaymentTableViewCell");
    tableView_->registerCell<ZVOrderDetailDeliveryAddressTableViewCell>("ZVOrderDetailDeliveryAddressTableViewCell");
    tableView_->registerCell("ZVOrderDetailTrackingCell", [](const std::string& id) {
        return std::make_shared<ZVOrderDetailTrackingCell>(id);
    });
    // Picks up an order that arrived while bindViewModel was running, before the table had its
    // data source.
    tableView_->reloadData();
}

// Takes the new order to the screen. The buttons follow the installment alone, while the area
// around them follows shouldShowPayButton, so a bill with no payment due has visible buttons
// inside a hidden area.
void ZVOrderDetailViewController::orderDidLoad() {
    auto m = model();
    const bool hasBill = m && m->order && m->order->installment;
    payButton->setHidden(!hasBill);
    payFormButton->setHidden(!hasBill);
    if (errorView_) errorView_->setHidden(true);
    // The reload rebuilds the bill row, if there is one, and with it the decision about the pay
    // area.
    tableView_->reloadData();
    view()->setNeedsLayout();
}

void ZVOrderDetailViewController::showFailure() {
    showGeneralError(localized("error_load_generic"));
    std::weak_ptr<ZVOrderDetailViewController> weak = std::static_pointer_cast<ZVOrderDetailViewController>(shared_from_this());
    // errorView_ is filled only through setErrorView, so it is read after showGeneralError and
    // still tested for null.
    if (errorView_) {
        errorView_->setHidden(false);
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The error goes away before the new attempt; if that fails too, showFailure unhides
            // it and sets this handler again.
            self->hideGeneralError();
            if (auto m = self->model()) m->loadOrder();
        };
    }
}

// Does nothing when billPaymentAddress gives no page, as for an order without an installment or an
// app without a configured base.
void ZVOrderDetailViewController::buttonInvoicePressed() {
    auto m = model();
    if (!m) return;
    if (auto address = m->billPaymentAddress())
        presentSafari(*address, std::nullopt, std::static_pointer_cast<ZVOrderDetailViewController>(shared_from_this()), true);
}

// Starts the loader before asking, because loadHelpArticle can answer before it returns. Either
// outcome stops it: openHelpArticle on success, the onHelpArticleFailed closure otherwise.
void ZVOrderDetailViewController::payFormButtonPressed() {
    auto m = model();
    if (!m) return;
    startLoading();
    m->loadHelpArticle();
}

void ZVOrderDetailViewController::barButtonClosePressed() { dismiss(true); }

// The false asks for the plain list of items, not the one grouped by brand.
void ZVOrderDetailViewController::openItems() {
    auto m = model();
    if (!m || !m->order) return;
    openOrderItems(*this, *m->order, false);
}

void ZVOrderDetailViewController::openTracing(const std::optional<Order>& order) {
    if (order) openOrderTracing(*this, *order);
}

// Stops the loader begun by payFormButtonPressed before leaving the screen. The namespace
// qualifier on the call is needed, since this member hides the free function of the same name.
void ZVOrderDetailViewController::openHelpArticle(const ZVHelpArticle& article) {
    stopLoading();
    // The help area's article screen, pushed over the article; nothing without a navigation controller.
    Zadovov::openHelpArticle(article, *this);
}

// Returns null when the storyboard yields no such screen. The view model is attached before the
// screen is handed out, because viewDidLoad binds to it and would start no load without it.
std::shared_ptr<ZVOrderDetailViewController> makeOrderDetail(const std::string& orderId, ZVOrderInitMode mode,
                                                              ZVOrderDetailViewModel::Dependencies dependencies) {
    auto screen = sdk::Storyboard("OrderDetail").instantiateViewController<ZVOrderDetailViewController>("ZVOrderDetailViewController");
    if (!screen) return nullptr;
    screen->baseViewModel = ZVOrderDetailViewModel::make(
        orderId, std::make_shared<GraphQLOrderClient>(VizGraphQLClient::VizGraphQLClient::shared()), mode, std::move(dependencies));
    screen->completion = nullptr;
    return screen;
}

// Includes the items scenes, since openItems instantiates one of them from the same storyboard.
void registerOrderDetailScenes() {
    ZVViewController::registerScene<ZVOrderDetailViewController>();
    registerOrderItemsScenes();
}

}  // namespace Zadovov
