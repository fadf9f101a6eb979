// ZVOrderTracingViewController.cpp — the tracing screen of one order and its rows.
#include "features/orders/ZVOrderTracingViewController.h"

#include <algorithm>
#include <limits>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {
// Table returns this height for every row, the title row included, and the cells place their
// labels at fixed offsets inside it. The lowest label of an event row ends at 52 + 16 = 68, so a
// smaller value would cut into it.
constexpr double kRowHeight = 70;
// The header card's children also sit at fixed offsets: the download button comes last and ends at
// 204 + 36 = 240, ten points above the card's edge. A new line in setupHeader needs this raised
// with it; the table's position follows, as it is computed from this value.
constexpr double kHeaderHeight = 250;
constexpr double kMargin = 12;

// Builds a wrapping label (zero lines means no limit) and adds it to the parent at once. The
// returned pointer lets setupHeader fill in the value labels later, which start out empty through
// the default text.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, std::string text = {},
                                     double size = 14) {
    auto label = sdk::View::make<sdk::Label>();
    label->setFrame(frame);
    label->setText(std::move(text));
    label->font = sdk::Font::systemFont(size);
    label->numberOfLines = 0;
    parent->addSubview(label);
    return label;
}
}  // namespace

// MARK: Rows

ZVOrderTracingCell::ZVOrderTracingCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    titleLabel = sdk::View::make<sdk::Label>();
    titleLabel->setFrame({56, 10, 280, 22});
    titleLabel->font = sdk::Font::boldSystemFont(15);
    dateLabel = sdk::View::make<sdk::Label>();
    dateLabel->setFrame({56, 34, 280, 18});
    dateLabel->font = sdk::Font::systemFont(13);
    dateLabel->textColor = sdk::Color::hex("#939196");
    descriptionLabel = sdk::View::make<sdk::Label>();
    descriptionLabel->setFrame({56, 52, 280, 16});
    lineView = sdk::View::make();
    lineView->setBackgroundColor(sdk::Color::hex("#E0E0E0"));
    markerView = sdk::View::make();
    markerView->setBackgroundColor(sdk::Color::hex("#939196"));
    // Half the side as the radius turns the square view into a round dot: 12 / 2 = 6.
    markerView->layer()->cornerRadius = markerSide / 2;
    // The rule under an event starts at its texts, so it never crosses the timeline.
    separatorInset.left = 56;
}

// The base constructor has already built every view in the ordinary colours, so only the name and
// the dot are repainted here. Layout, loading and reuse are all inherited.
ZVOrderTracingDeliveredCell::ZVOrderTracingDeliveredCell(Style style, std::string reuseIdentifier)
    : ZVOrderTracingCell(style, std::move(reuseIdentifier)) {
    titleLabel->textColor = sdk::Color::hex("#66b331");
    markerView->setBackgroundColor(sdk::Color::hex("#66b331"));
}

// Only stores the place and asks for a layout pass; the line's frame is worked out in
// layoutSubviews. Without the request, a recycled cell that keeps its size could go on showing the
// line of its former row.
void ZVOrderTracingCell::setTimelinePlace(bool first, bool last) {
    firstInTimeline_ = first;
    lastInTimeline_ = last;
    setNeedsLayout();
}

// The name's line has its middle at 10 + 22 / 2 = 21, so the dot's frame is {22, 15, 12, 12}. In a
// row 70 high the line runs from 21 to 70 for the first event, from 0 to 21 for the last and from
// 0 to 70 for one between. Neighbouring rows thus meet at their shared edge and read as one line.
void ZVOrderTracingCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // The dot stands in the leading column, centred on the name's line.
    const double centreX = 28, centreY = titleLabel->frame().midY();
    markerView->setFrame({centreX - markerSide / 2, centreY - markerSide / 2, markerSide, markerSide});
    const double top = firstInTimeline_ ? centreY : 0;
    const double bottom = lastInTimeline_ ? centreY : bounds().height();
    lineView->setFrame({centreX - 1, top, 2, std::max(0.0, bottom - top)});
    // A lone event is both first and last, so top and bottom are both 21 and no line is drawn,
    // just the dot.
    lineView->setHidden(bottom <= top);
}

void ZVOrderTracingCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    titleLabel->setText({});
    dateLabel->setText({});
}

// The views join the content view on the first load, not in the constructor, and the superview
// check keeps a recycled cell from adding them again. A null model is stored but leaves the labels
// untouched; prepareForReuse has already emptied the name and date of a recycled cell.
void ZVOrderTracingCell::load(std::shared_ptr<ZVOrderTracingCellViewModel> model) {
    if (!titleLabel->superview()) {
        // The line beneath its dot.
        contentView()->addSubview(lineView);
        contentView()->addSubview(markerView);
        for (const auto& label : {titleLabel, dateLabel, descriptionLabel}) contentView()->addSubview(label);
    }
    viewModel = std::move(model);
    if (!viewModel) return;
    titleLabel->setText(viewModel->name);
    dateLabel->setText(viewModel->dateText());
}

ZVOrderTracingTitleCell::ZVOrderTracingTitleCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    gradientView = sdk::View::make<PWXGradientView>();
    gradientView->setFrame({0, 0, 360, kRowHeight});
    titleLabel = sdk::View::make<sdk::Label>();
    titleLabel->setFrame({16, 24, 320, 22});
    titleLabel->font = sdk::Font::boldSystemFont(16);
    titleLabel->setText(localized("order_tracing_table.title"));
}

void ZVOrderTracingTitleCell::load(std::shared_ptr<ZVOrderTracingTitleCellViewModel> model) {
    viewModel = std::move(model);
    setupCell();
}

// Can run any number of times on one cell. The old gradient is removed before the model is asked
// for a new one, so repeated loads do not stack gradients and a cell reused for an undelivered
// order loses the colour it had.
void ZVOrderTracingTitleCell::setupCell() {
    if (!gradientView->superview()) {
        contentView()->addSubview(gradientView);
        contentView()->addSubview(titleLabel);
    }
    Zadovov::setCornerRadius(*this, 5);
    removeGradient(*gradientView);
    if (viewModel)
        if (auto gradient = viewModel->gradient()) setGradient(*gradientView, std::move(*gradient));
}

// MARK: Screen

class ZVOrderTracingViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVOrderTracingViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto model = viewModel();
        return model ? static_cast<int>(model->listCell.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto model = viewModel();
        const auto row = static_cast<std::size_t>(indexPath.row);
        // The cast to an unsigned type turns a negative row into a huge number, so this one
        // comparison rejects rows on both sides of the range. Such a row gets a plain empty cell.
        if (!model || row >= model->listCell.size()) return std::make_shared<sdk::TableViewCell>();
        auto cell = dequeue(table, *model, indexPath);
        cell->accessibilityIdentifier = std::string(OrderTracingIdentifiers::rowPrefix) + std::to_string(row);
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return kRowHeight; }

private:
    // The row's cell of its kind, filled from its view model.
    static std::shared_ptr<sdk::TableViewCell> dequeue(sdk::TableView& table, const ZVOrderTracingViewModel& model,
                                                       const sdk::IndexPath& indexPath) {
        const auto row = static_cast<std::size_t>(indexPath.row);
        const auto& entry = model.listCell[row];
        // The identifier, the cell class asked for below and the class registered in
        // setupTableView have to agree for each kind. A new kind needs a case here, one in
        // cellIdentifier and a registration.
        const std::string identifier = model.cellIdentifier(row);
        switch (entry.kind) {
        case TracingCellType::Kind::titleCell: {
            auto cell = table.dequeueReusableCell<ZVOrderTracingTitleCell>(identifier, indexPath);
            cell->load(std::dynamic_pointer_cast<ZVOrderTracingTitleCellViewModel>(entry.viewModel));
            return cell;
        }
        case TracingCellType::Kind::tracingDeliveredCell: {
            auto cell = table.dequeueReusableCell<ZVOrderTracingDeliveredCell>(identifier, indexPath);
            // The delivered row's view model derives from the ordinary event one, so this cast
            // succeeds for it. An entry holding some other type would give null, which load
            // accepts.
            cell->load(std::dynamic_pointer_cast<ZVOrderTracingCellViewModel>(entry.viewModel));
            placeInTimeline(*cell, model, row);
            return cell;
        }
        case TracingCellType::Kind::tracingCell: {
            auto cell = table.dequeueReusableCell<ZVOrderTracingCell>(identifier, indexPath);
            cell->load(std::dynamic_pointer_cast<ZVOrderTracingCellViewModel>(entry.viewModel));
            placeInTimeline(*cell, model, row);
            return cell;
        }
        }
        return std::make_shared<sdk::TableViewCell>();
    }
    // An event row is first when the row above it is no event row, last when none follows it.
    static void placeInTimeline(ZVOrderTracingCell& cell, const ZVOrderTracingViewModel& model, std::size_t row) {
        // The range check comes first, so asking about the row past the end is simply false, which
        // makes the bottom row the last one. With a title row and three events, row 1 is first,
        // row 2 is neither and row 3 is last.
        auto isEvent = [&](std::size_t index) {
            return index < model.listCell.size() && model.listCell[index].kind != TracingCellType::Kind::titleCell;
        };
        cell.setTimelinePlace(row == 0 || !isEvent(row - 1), !isEvent(row + 1));
    }
    std::shared_ptr<ZVOrderTracingViewModel> viewModel() const {
        auto owner = owner_.lock();
        return owner ? owner->template viewModel<ZVOrderTracingViewModel>() : nullptr;
    }
    std::weak_ptr<ZVOrderTracingViewController> owner_;
};

ZVOrderTracingViewController::ZVOrderTracingViewController() { setTagType(std::string("orderTracing")); }

// The order matters: content must exist before setupHeader and setupTableView add to it, and
// tableView_ before loadCells, which calls didLoad, and through it reloadRows, before it returns.
// The setup lives here and not in the constructor because it calls shared_from_this, which works
// only once a shared_ptr owns the screen.
void ZVOrderTracingViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(OrderTracingIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    scrollView = std::make_shared<sdk::ScrollView>(view()->bounds());
    scrollView->accessibilityIdentifier = std::string(OrderTracingIdentifiers::scroll);
    scrollView->alwaysBounceVertical = true;
    view()->addSubview(scrollView);
    content = sdk::View::make();
    scrollView->addSubview(content);
    setupHeader();
    setupTableView();
    if (auto model = this->template viewModel<ZVOrderTracingViewModel>()) {
        // The screen holds the model and the model holds this callback, so a strong capture would
        // form a cycle and neither would be freed.
        std::weak_ptr<ZVOrderTracingViewController> weak =
            std::static_pointer_cast<ZVOrderTracingViewController>(shared_from_this());
        model->didLoad = [weak] {
            if (auto self = weak.lock()) self->reloadRows();
        };
        model->loadCells();
    }
    setTitle(localized("order_tracing.title"));
}

// Reads the rows again and measures the table afresh on each appearance. The entries themselves
// are not rebuilt; that is the work of loadCells.
void ZVOrderTracingViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    reloadRows();
}

void ZVOrderTracingViewController::reloadRows() {
    tableView_->reloadData();
    view()->setNeedsLayout();
    // Forces the pass now, so viewDidLayoutSubviews has applied the table's new height by the time
    // this returns.
    view()->layoutIfNeeded();
}

void ZVOrderTracingViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has built the views. The table is created last,
    // after content and the header, so its presence implies theirs.
    if (!tableView_ || !orderDetailContainer || !scrollView) return;
    const auto bounds = view()->bounds();
    scrollView->setFrame(bounds);
    const double width = bounds.width();
    orderDetailContainer->setFrame({kMargin, kMargin, width - 2 * kMargin, kHeaderHeight});
    auto table = tableView_->frame();
    // The width is settled, with the old height kept, before the table is asked for its content
    // height. On a view 360 wide the card spans 12 to 262 and the table starts at 274; with four
    // rows of 70 it ends at 554, and the scrollable content is 566 high.
    table = {kMargin, orderDetailContainer->frame().maxY() + kMargin, width - 2 * kMargin, table.height()};
    tableView_->setFrame(table);
    // The table takes the height of its rows; the scroll view carries the header and the rows.
    table.size.height = tableView_->intrinsicContentSize().height;
    tableView_->setFrame(table);
    const sdk::Size size{width, table.maxY() + kMargin};
    content->setFrame({0, 0, size.width, size.height});
    scrollView->setContentSize(size);
}

void ZVOrderTracingViewController::setupHeader() {
    const double width = view()->bounds().width();
    orderDetailContainer = sdk::View::make();
    orderDetailContainer->setFrame({12, 12, width - 24, kHeaderHeight});
    orderDetailContainer->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*orderDetailContainer, 5);
    content->addSubview(orderDetailContainer);
    // The card is 24 narrower than the view and keeps 16 free on each side: 24 + 32 = 56. For a
    // width of 360, w is 304 and the value column starts at 16 + 152 = 168.
    const double w = width - 56;
    orderNumberLabel = addLabel(orderDetailContainer, {16, 12, w, 22}, {}, 17);
    arrivalDateTitleLabel = addLabel(orderDetailContainer, {16, 40, w / 2, 18}, localized("order_arrival_date_title"));
    arrivalDateLabel = addLabel(orderDetailContainer, {16 + w / 2, 40, w / 2, 18});
    guideTitleLabel = addLabel(orderDetailContainer, {16, 64, w / 2, 18}, localized("order_guide_title"));
    guideNumberLabel = addLabel(orderDetailContainer, {16 + w / 2, 64, w / 2, 18});
    bulkNumberTitleLabel = addLabel(orderDetailContainer, {16, 88, w / 2, 18}, localized("order_bulk_title"));
    bulkNumberLabel = addLabel(orderDetailContainer, {16 + w / 2, 88, w / 2, 18});
    transporterTitleLabel = addLabel(orderDetailContainer, {16, 112, w / 2, 18}, localized("order_transporter_title"));
    transporterLabel = addLabel(orderDetailContainer, {16 + w / 2, 112, w / 2, 18});
    addressTitleLabel = addLabel(orderDetailContainer, {16, 136, w, 18}, localized("order_address_title"));
    addressLabel = addLabel(orderDetailContainer, {16, 156, w, 40});
    downloadButton = sdk::Button::make();
    downloadButton->accessibilityIdentifier = std::string(OrderTracingIdentifiers::download);
    downloadButton->setTitle(localized("order_download_button"));
    downloadButton->setFrame({16, 204, w, 36});
    downloadButton->setBackgroundColor(sdk::Color::hex("#E9AA25"));
    // White on the orange fill: the screen's tint is orange too.
    downloadButton->setTitleColor(sdk::Color::whiteColor());
    // The screen keeps the button and the button keeps its action, so the action holds the screen
    // weakly to avoid a cycle.
    std::weak_ptr<ZVOrderTracingViewController> weak =
        std::static_pointer_cast<ZVOrderTracingViewController>(shared_from_this());
    downloadButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->downloadOrder();
        },
        sdk::ControlEvent::touchUpInside);
    orderDetailContainer->addSubview(downloadButton);

    auto model = this->template viewModel<ZVOrderTracingViewModel>();
    // Without a model the titles stay, the values are blank and there is nothing to download. With
    // one, the values are read this once, so a later change to the order does not reach the card
    // by itself.
    if (!model) {
        downloadButton->setHidden(true);
        return;
    }
    orderNumberLabel->setText(localized("order_number.text") + " #" + model->order.orderNumber);
    guideNumberLabel->setText(model->guideNumber());
    bulkNumberLabel->setText(model->bulkNumber());
    transporterLabel->setText(model->transporter());
    addressLabel->setText(model->order.deliveryInformation.shippingAddress);
    arrivalDateLabel->setText(model->arrivalDate());
    downloadButton->setHidden(!model->canDownload());
}

void ZVOrderTracingViewController::setupTableView() {
    const double width = view()->bounds().width();
    // Starts with no height, since the rows are not loaded yet; viewDidLayoutSubviews sets the
    // real one. The top, 250 + 2 * 12 = 274, is the same one that method computes.
    tableView_ = std::make_shared<SelfSizedTableView>(sdk::Rect(kMargin, kHeaderHeight + 2 * kMargin, width - 2 * kMargin, 0));
    // The table never scrolls by itself: capped at the screen's height, the rows below the cap
    // could never be reached, so it grows with every event and the screen's scroll view moves it.
    tableView_->maxHeight = std::numeric_limits<double>::infinity();
    tableView_->accessibilityIdentifier = std::string(OrderTracingIdentifiers::table);
    tableView_->estimatedRowHeight = kRowHeight;
    tableView_->isScrollEnabled = false;
    tableView_->setBackgroundColor(sdk::Color::whiteColor());
    tableView_->registerCell<ZVOrderTracingCell>("ZVOrderTracingCell");
    tableView_->registerCell<ZVOrderTracingTitleCell>("ZVOrderTracingTitleCell");
    tableView_->registerCell<ZVOrderTracingDeliveredCell>("ZVOrderTracingDeliveredCell");
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVOrderTracingViewController>(shared_from_this()));
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    addShadow(*tableView_, 5);
    content->addSubview(tableView_);
}

// The missing model is checked before startLoading, since no callback would follow to stop it.
// After that, each outcome calls stopLoading, which relies on download running exactly one of its
// two callbacks. They arrive on the main queue, so they may touch views directly; if the screen
// has gone by then, nothing is shown.
void ZVOrderTracingViewController::downloadOrder() {
    auto model = this->template viewModel<ZVOrderTracingViewModel>();
    if (!model) return;
    startLoading();
    std::weak_ptr<ZVOrderTracingViewController> weak =
        std::static_pointer_cast<ZVOrderTracingViewController>(shared_from_this());
    model->download(
        [weak] {
            if (auto self = weak.lock()) self->showDownloadSuccess();
        },
        [weak] {
            if (auto self = weak.lock()) self->showDownloadError();
        });
}

void ZVOrderTracingViewController::showDownloadSuccess() {
    stopLoading();
    showAlert(localized("order_download_success_title"), localized("order_download_success_title"));
}

void ZVOrderTracingViewController::showDownloadError() {
    stopLoading();
    showAlert(localized("error"), localized("order_download_error"));
}

void ZVOrderTracingViewController::showAlert(const std::string& title, const std::string& message) {
    auto alert = sdk::AlertController::make(title, message);
    alert->addAction(sdk::AlertAction::make("Ok"));
    present(alert, true);
}

// Does nothing when the scene cannot be made or the caller has no navigation controller. The view
// model has to be set before the push, because viewDidLoad reads it once to fill the header and
// load the rows.
void openOrderTracing(ZVViewController& from, const Order& order) {
    auto screen = sdk::Storyboard("OrderDetail").instantiateViewController<ZVOrderTracingViewController>("ZVOrderTracingViewController");
    auto navigation = from.navigationController();
    if (!screen || !navigation) return;
    screen->baseViewModel = ZVOrderTracingViewModel::make(order);
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}

// The two names must match those openOrderTracing asks for. The screen is created through
// make_shared because its setup depends on shared_from_this.
void registerOrderTracingScenes() {
    sdk::Storyboard::registerFactory("OrderDetail", "ZVOrderTracingViewController",
                                     []() -> std::shared_ptr<sdk::ViewController> {
                                         return std::make_shared<ZVOrderTracingViewController>();
                                     });
}

}  // namespace Zadovov
