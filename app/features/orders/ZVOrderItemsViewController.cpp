// ZVOrderItemsViewController.cpp — the items screens of an order, their cards and headers.
#include "features/orders/ZVOrderItemsViewController.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/orders/ZVOrderDetailDeliveryAddressTableViewCell.h"
#include "features/orders/ZVOrderTexts.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Shows the items of an order in one of two screens: a plain list, or a list with a section for
// each brand. Both share ZVOrderItemsScreenBase, which builds the status box and the table and
// calls the subclass's registerRows to register cells and attach its data source. The nested Table
// classes hold the view model they were created with and pass each item to a card, which builds
// its labels on first use and fills them in configure. openOrderItems picks the screen and must
// attach the view model before the push, since the view reads it while loading.
constexpr double kHeadingHeight = 55;
constexpr double kBrandHeaderHeight = 35;
constexpr double kMessageHeight = 45;
constexpr double kHeaderBoxHeight = 96;

// Unit points as a whole number, truncated toward zero; 0 for what is no finite 64-bit value.
std::int64_t wholePoints(std::optional<double> points) {
    const double value = points.value_or(0);
    // Converting a double outside the 64-bit range is undefined, so the limit of 9.2e18 stays just
    // under 2^63, about 9.223e18. Within it 12.9 becomes 12 and -3.7 becomes -3.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(value);
}

// The label is both added to the parent and returned, so the caller can keep it in a member to
// fill in later.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, double size,
                                     sdk::Font::Weight weight = sdk::Font::Weight::regular) {
    auto label = sdk::View::make<sdk::Label>();
    label->setFrame(frame);
    label->font = sdk::Font::systemFont(size, weight);
    parent->addSubview(label);
    return label;
}

// The numbers are the sections of the grouped list. Section 0 and unknown ones give an empty text,
// which heightForRowAt turns into a row of no height.
std::string noProductsText(int section) {
    switch (section) {
        case 1: return "No hay productos Zodod neste pedido";
        case 2: return "No hay productos Vivozi neste pedido";
        case 3: return "No hay productos Dizuvev neste pedido";
        default: return {};
    }
}

}  // namespace

// MARK: Cards

ZVOrderItemsProductTableViewCell::ZVOrderItemsProductTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

// Runs its body once per cell. configure calls it each time a cell is filled, and without the
// built_ flag a reused cell would gain a second set of labels.
void ZVOrderItemsProductTableViewCell::awakeFromNib() {
    if (built_) return;
    built_ = true;
    auto box = sdk::View::make();
    // The widths here fit a 343-point card, with right-hand labels ending at 331, 12 points from
    // its edge; layoutSubviews adapts them to the real row.
    box->setFrame({8, 4, 343, height - 8});
    box->setBackgroundColor(sdk::Color::whiteColor());
    contentView()->addSubview(box);
    card_ = box;
    productCode = addLabel(box, {12, 8, 120, 20}, 13, sdk::Font::Weight::bold);
    // Has no size and stays hidden, yet it must exist because setupTitles writes to it.
    productCodeTitle = addLabel(box, {12, 8, 0, 0}, 1);
    productCodeTitle->setHidden(true);
    // Without a brand title the pointer stays null, so the later uses of brandTitle test it first.
    if (showsBrandTitle_) {
        brandTitle = addLabel(box, {200, 8, 131, 20}, 13, sdk::Font::Weight::medium);
        brandTitle->textAlignment = sdk::TextAlignment::right;
    }
    productName = addLabel(box, {12, 30, 319, 22}, 15, sdk::Font::Weight::medium);
    double y = 58;
    // Makes one title and value line, writing both labels into the members passed by reference,
    // and moves y down by 22. The six calls start at 58, 80, 102, 124, 146 and 168, so their order
    // is the order on the card and the last line ends at 188.
    auto pair = [&](std::shared_ptr<sdk::Label>& title, std::shared_ptr<sdk::Label>& value) {
        title = addLabel(box, {12, y, 160, 20}, 13);
        title->textColor = sdk::Color::hex("#6E6E6E");
        value = addLabel(box, {176, y, 155, 20}, 13, sdk::Font::Weight::medium);
        value->textAlignment = sdk::TextAlignment::right;
        y += 22;
    };
    pair(productQuantityTitle, productQuantity);
    pair(unitValueTitle, unitValue);
    pair(totalPriceTitle, totalPrice);
    pair(productPointsTitle, productPoints);
    pair(totalPointsTitle, totalPoints);
    pair(productTypeTitle, productType);
    // Comes last because it writes to title labels without checking them. The titles are the same
    // for every item, so configure need not set them again.
    setupTitles();
}

// The card keeps 8 points from each side of its row whatever the screen's width; the brand and
// the values keep to its trailing edge.
void ZVOrderItemsProductTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // Nothing is placed before the card exists, or when the row is too narrow to leave the card a
    // positive width after the two margins of 8.
    if (!card_ || bounds().width() <= 16) return;
    const double card = bounds().width() - 16;
    card_->setFrame({8, card_->frame().y(), card, card_->frame().height()});
    // Moves a label to the right edge while keeping its own width, height and line. In a row of
    // 375 the card is 359 wide, so a value 155 wide starts at 359 - 12 - 155 = 192. The titles
    // stay at 12 and need no move.
    auto trailing = [card](const std::shared_ptr<sdk::Label>& label) {
        if (label) label->setFrame({card - 12 - label->frame().width(), label->frame().y(), label->frame().width(), label->frame().height()});
    };
    trailing(brandTitle);
    for (const auto& value : {productQuantity, unitValue, totalPrice, productPoints, totalPoints, productType}) trailing(value);
    if (productName) productName->setFrame({12, productName->frame().y(), card - 24, productName->frame().height()});
}

void ZVOrderItemsProductTableViewCell::setupTitles() {
    productPointsTitle->setText(localized("order_item.product_points"));
    productCodeTitle->setText(localized("order_item.code"));
    productQuantityTitle->setText(localized("order_item.quantity"));
    unitValueTitle->setText(localized("order_item.price"));
    totalPriceTitle->setText(localized("order_item.subtotal"));
    productTypeTitle->setText(localized("order_item.type"));
    totalPointsTitle->setText(localized("order_item.total_points"));
}

// Fills the card from its view model, building the labels first if needed, so callers only have to
// set viewModel beforehand. Absent numbers count as 0 and absent texts as empty.
void ZVOrderItemsProductTableViewCell::configure() {
    awakeFromNib();
    if (!viewModel) return;
    const auto& item = viewModel->item;
    // The points are cut to a whole number before they are multiplied, so the total agrees with
    // the unit points shown: 2.9 points for 3 units show as 2 and 6, not 8.
    const std::int64_t points = wholePoints(item.unitPointsQuantity);
    const std::int64_t quantity = item.quantity.value_or(0);
    const double unit = item.unitNetValue.value_or(0);
    productPoints->setText(std::to_string(points));
    productCode->setText("#" + item.productCode.value_or(""));
    productName->setText(item.productName.value_or(""));
    productQuantity->setText(std::to_string(quantity));
    unitValue->setText(orderTexts::money(unit));
    // Multiplies the unrounded unit value, so the subtotal does not build on the formatted price.
    totalPrice->setText(orderTexts::money(unit * static_cast<double>(quantity)));
    std::int64_t total = 0;
    // The builtin reports a product that does not fit in 64 bits; the card then shows 0 in place
    // of a wrapped number.
    if (__builtin_mul_overflow(points, quantity, &total)) total = 0;
    totalPoints->setText(std::to_string(total));
    productType->setText(viewModel->productTypeText());
    if (brandTitle) brandTitle->setText(brandName(item.companyBrandId));
}

// Only creates the views. configure attaches them, when the header is already held by a shared
// pointer, which is not yet the case inside a constructor.
ZVOrderBrandHeaderProductTableViewCell::ZVOrderBrandHeaderProductTableViewCell(std::string reuseIdentifier)
    : sdk::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
    colorBadge = sdk::View::make();
    colorBadge->setFrame({8, 8, 90, 27});
    label = sdk::View::make<sdk::Label>();
    label->setFrame({16, 8, 200, 27});
    label->font = sdk::Font::systemFont(14, sdk::Font::Weight::bold);
    label->textColor = sdk::Color::whiteColor();
    separatorLine = sdk::View::make();
    separatorLine->setFrame({8, 17, 343, 1});
    separatorLine->setBackgroundColor(sdk::Color::hex("#E5ECF1"));
}

void ZVOrderBrandHeaderProductTableViewCell::configure(const std::string& name, sdk::Color color) {
    // The label has a parent after the first call, so a reused header does not add its views
    // again. The badge goes in before the label, which overlaps it and must be drawn on top.
    if (!label->superview()) {
        addSubview(colorBadge);
        addSubview(label);
        addSubview(separatorLine);
    }
    label->setText(name);
    colorBadge->setBackgroundColor(color);
    colorBadge->layer()->cornerRadius = 4;
    colorBadge->layer()->maskedCorners = sdk::Layer::maxXMinY;
    // An empty name turns the header into a plain separator: the line shows and the badge and
    // label hide. Every flag is set each time, so a reused header can switch between the two
    // forms.
    const bool empty = name.empty();
    separatorLine->setHidden(!empty);
    colorBadge->setHidden(empty);
    label->setHidden(empty);
}

ZVNoHayProductosTableViewCell::ZVNoHayProductosTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    label = sdk::View::make<sdk::Label>();
    label->setFrame({16, 10, 327, 25});
    label->font = sdk::Font::systemFont(13);
    label->textColor = sdk::Color::hex("#6E6E6E");
}

// Attaches the label on the first call only, so the cell can be reused with another text.
void ZVNoHayProductosTableViewCell::setText(const std::string& text) {
    if (!label->superview()) contentView()->addSubview(label);
    label->setText(text);
}

// MARK: Screens

void ZVOrderItemsScreenBase::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("order_item.title"));
    view()->accessibilityIdentifier = std::string(OrderItemsIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    const auto bounds = view()->bounds();
    statusView = sdk::View::make();
    // Everything in the box is placed from the view's width here. The total value starts at 180
    // and is the width less 208, which ends it 12 points from the right edge of a box 16 narrower
    // than the view.
    statusView->setFrame({8, 8, bounds.width() - 16, kHeaderBoxHeight});
    statusView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*statusView, 3);
    view()->addSubview(statusView);
    statusColorView = sdk::View::make();
    statusColorView->setFrame({0, 0, bounds.width() - 16, 30});
    statusView->addSubview(statusColorView);
    orderStatus = addLabel(statusColorView, {12, 5, bounds.width() - 40, 20}, 13, sdk::Font::Weight::bold);
    orderNumberTitle = addLabel(statusView, {12, 38, 160, 20}, 12);
    orderNumber = addLabel(statusView, {12, 60, 160, 24}, 16, sdk::Font::Weight::bold);
    totalValueTitle = addLabel(statusView, {180, 38, bounds.width() - 208, 20}, 12);
    totalValue = addLabel(statusView, {180, 60, bounds.width() - 208, 24}, 16, sdk::Font::Weight::bold);

    // The subclass supplies its own kind of view model through this call. With none the order's
    // texts and colors stay unset, while the titles below are still filled.
    if (const auto* model = itemsViewModel()) {
        orderStatus->setText(model->order.orderStatus.name ? uppercased(*model->order.orderStatus.name) : std::string());
        orderStatus->textColor = model->statusColor;
        statusColorView->setBackgroundColor(model->statusColorView);
        orderNumber->setText("#" + model->order.orderNumber);
        totalValue->setText(model->totalValueText());
    }
    orderNumberTitle->setText(uppercased(localized("order.number")));
    totalValueTitle->setText(uppercased(localized("order.total_value")));

    // The height is only a starting value; viewDidLayoutSubviews shortens the table to its content
    // or to the room left.
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, kHeaderBoxHeight + 16, bounds.width(), bounds.height()));
    tableView_->accessibilityIdentifier = std::string(OrderItemsIdentifiers::table);
    addShadow(*tableView_, 3);
    tableView_->contentInset.bottom = 40;
    // The card shadow leaves its view unclipped; the list still shows nothing beyond its frame.
    tableView_->setClipsToBounds(true);
    view()->addSubview(tableView_);
    // Needs tableView_ to exist, and must come before the reload, since it is what gives the table
    // its cells and data source.
    registerRows();
    tableView_->reloadData();
}

void ZVOrderItemsScreenBase::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // Turns the bar's shadow off at each appearance; a screen outside a navigation controller has
    // no bar to change.
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

// Places the status box under the top inset and the table below it. With an inset of 50 the table
// starts at 50 + 96 + 16 = 162; if the content bottom is 800, there are 638 points for it. A list
// of 500 points gets a frame of 500, while one of 900 gets 638 and scrolls.
void ZVOrderItemsScreenBase::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    statusView->setFrame({8, top + 8, bounds.width() - 16, kHeaderBoxHeight});
    const double tableTop = top + kHeaderBoxHeight + 16;
    // The list ends where the tab bar begins.
    const double bottom = contentBottom(*this);
    // Never negative, even when the header reaches below the bottom of the content area.
    const double available = std::max(0.0, bottom - tableTop);
    // Keeps the full content height, not the limited one that the frame below may use.
    tableHeightConstraint = tableView_->contentSize().height;
    tableView_->setFrame({0, tableTop, bounds.width(), std::min(available, tableHeightConstraint)});
}

// Feeds the plain list. It keeps the view model it was given when registerRows ran, so a view
// model attached to the screen later would not reach the table. With none there are no rows.
class ZVOrderItemsLegacyViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::shared_ptr<ZVOrderItemsLegacyViewModel> model) : model_(std::move(model)) {}
    int numberOfRowsInSection(sdk::TableView&, int section) override { return model_ ? model_->numberOfRows(section) : 0; }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell<ZVOrderItemsProductLegacyTableViewCell>("ZVOrderItemsProductLegacyTableViewCell",
                                                                                       indexPath);
        // The view model is assigned before configure, which reads it to fill the card.
        cell->viewModel = model_ ? model_->cellViewModel(indexPath) : nullptr;
        cell->configure();
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVOrderItemsProductTableViewCell::height; }
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override {
        // The cast gives null when the table has no header of this type under the identifier, and
        // the section then goes without one.
        auto header = std::dynamic_pointer_cast<ZVOrderDetailHeaderView>(table.dequeueReusableHeaderFooterView("ZVOrderDetailHeaderView"));
        if (header) header->configure(uppercased(localized("order_item.items")), model_ ? model_->itemsCountText(section) : "");
        return header;
    }
    double heightForHeaderInSection(sdk::TableView&, int) override { return kHeadingHeight; }

private:
    std::shared_ptr<ZVOrderItemsLegacyViewModel> model_;
};

ZVOrderItemsLegacyViewController::ZVOrderItemsLegacyViewController() { setTagType(std::string("orderItems")); }

// Returns a bare pointer that owns nothing; the view model lives on through the screen, so the
// pointer must not outlast it.
const ZVOrderItemsViewModelBase* ZVOrderItemsLegacyViewController::itemsViewModel() const {
    return viewModel<ZVOrderItemsLegacyViewModel>().get();
}

// The identifiers must match those the adapter dequeues. table_ keeps the adapter for the life of
// the screen, beyond the local pointer used here.
void ZVOrderItemsLegacyViewController::registerRows() {
    tableView_->registerCell<ZVOrderItemsProductLegacyTableViewCell>("ZVOrderItemsProductLegacyTableViewCell");
    tableView_->registerHeaderFooter("ZVOrderDetailHeaderView",
                                     [](const std::string& id) { return std::make_shared<ZVOrderDetailHeaderView>(id); });
    auto table = std::make_shared<Table>(viewModel<ZVOrderItemsLegacyViewModel>());
    table_ = table;
    tableView_->setDataSource(table);
    tableView_->setDelegate(table);
}

// Feeds the list grouped by brand, where dataSource maps a section number to its items. The number
// of sections is the map's size and the lookups use the section as key, so the keys are expected
// to run from 0 without gaps.
class ZVOrderItemsViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::shared_ptr<ZVOrderItemsViewModel> model) : model_(std::move(model)) {}
    int numberOfSections(sdk::TableView&) override { return model_ ? static_cast<int>(model_->dataSource.size()) : 0; }
    int numberOfRowsInSection(sdk::TableView&, int section) override { return model_ ? model_->numberOfRows(section) : 0; }
    // True for a section with no items or no entry, whose row carries a message and not a card.
    // model_ is not tested here or in the methods that rely on it, because numberOfSections gives
    // 0 without a view model and the table then has no section to ask about.
    bool isMessage(int section) const {
        auto found = model_->dataSource.find(section);
        return found == model_->dataSource.end() || found->second.empty();
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        // Must be decided before cellViewModel is called, since an empty section has no item for
        // the index path.
        if (isMessage(indexPath.section)) {
            auto cell = table.dequeueReusableCell<ZVNoHayProductosTableViewCell>("ZVNoHayProductosTableViewCell", indexPath);
            cell->setText(noProductsText(indexPath.section));
            return cell;
        }
        auto cell = table.dequeueReusableCell<ZVOrderItemsProductTableViewCell>("ZVOrderItemsProductTableViewCell", indexPath);
        cell->viewModel = model_->cellViewModel(indexPath);
        cell->configure();
        return cell;
    }
    // Uses the same isMessage test as cellForRowAt, so the height suits the cell. An empty section
    // 0 has no message text and takes no height; an empty section 1 gets 45 points for its
    // message.
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        if (!isMessage(indexPath.section)) return ZVOrderItemsProductTableViewCell::height;
        return noProductsText(indexPath.section).empty() ? 0 : kMessageHeight;
    }
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override {
        // Section 0 carries the heading with the item count; the later ones carry a brand's name
        // and color.
        if (section == 0) {
            auto header = std::dynamic_pointer_cast<ZVOrderDetailHeaderView>(table.dequeueReusableHeaderFooterView("ZVOrderDetailHeaderView"));
            if (header) header->configure(uppercased(localized("order_item.items")), model_->itemsCountText());
            return header;
        }
        auto header = std::dynamic_pointer_cast<ZVOrderBrandHeaderProductTableViewCell>(
            table.dequeueReusableHeaderFooterView("ZVOrderBrandHeaderProductTableViewCell"));
        if (header) {
            // If the brand's name is empty, configure shows only the separator line.
            const auto [name, color] = ZVOrderItemsViewModel::brand(section);
            header->configure(name, color);
        }
        return header;
    }
    // Follows the same split as viewForHeaderInSection. The 35 points of a brand header are just
    // what its badge needs, which starts at 8 and is 27 high.
    double heightForHeaderInSection(sdk::TableView&, int section) override {
        return section == 0 ? kHeadingHeight : kBrandHeaderHeight;
    }

private:
    std::shared_ptr<ZVOrderItemsViewModel> model_;
};

ZVOrderItemsViewController::ZVOrderItemsViewController() { setTagType(std::string("orderItems")); }

// As in the plain list's screen, the pointer is borrowed from the view model that the screen
// holds.
const ZVOrderItemsViewModelBase* ZVOrderItemsViewController::itemsViewModel() const {
    return viewModel<ZVOrderItemsViewModel>().get();
}

// Registers two kinds of cell and two kinds of header, since the adapter chooses between them by
// section. The view model is read here once, so it has to be attached before the view loads.
void ZVOrderItemsViewController::registerRows() {
    tableView_->registerCell<ZVOrderItemsProductTableViewCell>("ZVOrderItemsProductTableViewCell");
    tableView_->registerCell<ZVNoHayProductosTableViewCell>("ZVNoHayProductosTableViewCell");
    tableView_->registerHeaderFooter("ZVOrderDetailHeaderView",
                                     [](const std::string& id) { return std::make_shared<ZVOrderDetailHeaderView>(id); });
    tableView_->registerHeaderFooter("ZVOrderBrandHeaderProductTableViewCell", [](const std::string& id) {
        return std::make_shared<ZVOrderBrandHeaderProductTableViewCell>(id);
    });
    auto table = std::make_shared<Table>(viewModel<ZVOrderItemsViewModel>());
    table_ = table;
    tableView_->setDataSource(table);
    tableView_->setDelegate(table);
}

// Opens the items over the given screen by pushing, so it does nothing without a navigation
// controller. groupedByBrand chooses the screen and its matching view model together; each screen
// asks for its own type, so the two must not be mixed.
void openOrderItems(sdk::ViewController& from, const Order& order, bool groupedByBrand) {
    auto navigation = from.navigationController();
    if (!navigation) return;
    sdk::Storyboard storyboard("OrderDetail");
    std::shared_ptr<ZVViewController> screen;
    if (groupedByBrand) {
        screen = storyboard.instantiateViewController<ZVOrderItemsViewController>("ZVOrderItemsViewController");
        if (screen) screen->baseViewModel = std::make_shared<ZVOrderItemsViewModel>(order);
    } else {
        screen = storyboard.instantiateViewController<ZVOrderItemsLegacyViewController>("ZVOrderItemsLegacyViewController");
        if (screen) screen->baseViewModel = std::make_shared<ZVOrderItemsLegacyViewModel>(order);
    }
    // The storyboard may yield no screen; the test inside each branch skips the view model and
    // this one skips the push.
    if (!screen) return;
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}

// Both screens are registered because openOrderItems can ask the storyboard for either one.
// registerOrderDetailScenes calls this along with its own scene.
void registerOrderItemsScenes() {
    ZVViewController::registerScene<ZVOrderItemsLegacyViewController>();
    ZVViewController::registerScene<ZVOrderItemsViewController>();
}

}  // namespace Zadovov
