// ZVOrdersViewController.cpp — the orders list screen, its cards and the menu scenes that open it.
#include "features/orders/ZVOrdersViewController.h"

#include <cstdio>
#include <initializer_list>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include <VirazEdad/CartEvents.h>
#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/orders/ZVBusinessStatusType.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/orders/ZVOrderPages.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "platform/graphql/clients/ZVOrderBillInput.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

namespace {

// The detail action has a text of its own: in Chile and Colombia it stands beside the card's
// see-bill button, which opens the same bill and reads "orders.detail.see_bill".
constexpr std::array<std::string_view, 7> kButtonKeys{"order.tracing", "order.items",  "orders.detail.see_payments", "order.download",
                                                      "order.edit",    "order.cancel", "order.downloadInfo"};
// Endings of the buttons' accessibility identifiers. Index i stands for the same button here, in
// kButtonKeys, in actionButtons and in the actions' hidden flags, and the ZVOrderCardActions
// constants are used as that index. Reordering one of them alone would give a button another's
// title or action.
constexpr std::array<std::string_view, 7> kButtonNames{"tracing", "items", "detail", "download", "edit", "cancel", "downloadInfo"};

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

namespace {
// The card fills its row but for the list's spacing around it: the order's values one under
// the other, the see-more button, then the bill and action buttons, one row slot each (the
// bill button has its slot in the collapsed card; the list grows an expanded row by a slot a
// shown action button).
constexpr double kRowSpacing = 8;
// Value row n starts at 72 + 44n: the sixth, the bill number, starts at 292 and its value ends at
// 292 + 17 + 22 = 331, just above the separator at 340.
constexpr double kValuesTop = 72;
constexpr double kValueStep = 44;
constexpr double kButtonSeparatorTop = 340;
constexpr double kSeeMoreTop = 346;
constexpr double kActionHeight = 40;
constexpr double kFirstButtonTop = 398;
// Tied to the height by which a row grows for a button, so that placing one more button and
// growing the row by one slot stay in step.
constexpr double kActionStep = ZVOrderTableViewCell::buttonHeight;
}  // namespace

ZVOrderTableViewCell::ZVOrderTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

namespace {
// A title over its value, in one column of the card.
std::pair<std::shared_ptr<sdk::Label>, std::shared_ptr<sdk::Label>> addPair(const std::shared_ptr<sdk::View>& parent,
                                                                            double x, double y, double width = 155) {
    // A pair takes 39 points, a title of 16, a gap of 1 and a value of 22, which leaves 5 free
    // within a step of kValueStep.
    auto title = addLabel(parent, sdk::Rect(x, y, width, 16), 11);
    title->textColor = sdk::Color::hex("#6E6E6E");
    auto value = addLabel(parent, sdk::Rect(x, y + 17, width, 22), 15, sdk::Font::Weight::medium);
    return {title, value};
}
}  // namespace

// The card's views are built on first use: a view gains subviews only once it is owned.
void ZVOrderTableViewCell::build() {
    // The order number's label marks the card as built, so load, configure and apply can each call
    // build first and only the first call does the work.
    if (labelOrderNumber) return;
    auto content = contentView();
    viewBackground = sdk::View::make();
    // The frames in this method are drawn for a row 375 points wide: 359 for the card and 8 on
    // either side. fitToWidth later stretches them to the real width.
    viewBackground->setFrame(sdk::Rect(8, kRowSpacing, 359, collapsedHeight - 2 * kRowSpacing));
    content->addSubview(viewBackground);
    addShadow(*viewBackground, 5);
    viewMainContent = sdk::View::make();
    viewMainContent->setFrame(viewBackground->bounds());
    viewMainContent->setBackgroundColor(sdk::Color::whiteColor());
    viewMainContent->setCornerRadius(5);
    viewMainContent->setClipsToBounds(true);
    viewBackground->addSubview(viewMainContent);
    auto card = viewMainContent;
    viewOrderStatusColor = sdk::View::make<PWXGradientView>();
    viewOrderStatusColor->setFrame(sdk::Rect(0, 0, 359, 6));
    card->addSubview(viewOrderStatusColor);
    // addPair gives the title first and the value second; the names in each tie must keep that
    // order, or the order's data would be written into the title.
    std::tie(labelOrderNumberTitle, labelOrderNumber) = addPair(card, 16, 14);
    labelOrderNumber->font = sdk::Font::systemFont(18, sdk::Font::Weight::bold);
    viewStatus = sdk::View::make();
    viewStatus->setFrame(sdk::Rect(190, 18, 153, 30));
    card->addSubview(viewStatus);
    labelStatus = addLabel(viewStatus, sdk::Rect(6, 5, 141, 20), 12, sdk::Font::Weight::bold);
    labelStatus->textAlignment = sdk::TextAlignment::center;
    viewOrderSeparator = sdk::View::make();
    viewOrderSeparator->setFrame(sdk::Rect(16, 62, 327, 1));
    viewOrderSeparator->setBackgroundColor(sdk::Color::hex("e5ecf1"));
    card->addSubview(viewOrderSeparator);
    std::tie(labelDateTitle, labelDate) = addPair(card, 16, kValuesTop, 327);
    std::tie(labelCycleTitle, labelCycle) = addPair(card, 16, kValuesTop + kValueStep, 327);
    std::tie(labelTotalValueTitle, labelTotalValue) = addPair(card, 16, kValuesTop + 2 * kValueStep, 327);
    std::tie(labelTotalScoreTitle, labelTotalScore) = addPair(card, 16, kValuesTop + 3 * kValueStep, 327);
    std::tie(labelUserIdTitle, labelUserId) = addPair(card, 16, kValuesTop + 4 * kValueStep, 327);
    std::tie(labelBillNumberTitle, labelBillNumber) = addPair(card, 16, kValuesTop + 5 * kValueStep, 327);
    viewButtonSeparator = sdk::View::make();
    viewButtonSeparator->setFrame(sdk::Rect(16, kButtonSeparatorTop, 327, 1));
    card->addSubview(viewButtonSeparator);
    buttonSeeStack = sdk::Button::make();
    buttonSeeStack->setFrame(sdk::Rect(16, kSeeMoreTop, 327, kActionHeight));
    card->addSubview(buttonSeeStack);
    accountButton = sdk::Button::make();
    accountButton->setFrame(sdk::Rect(16, kFirstButtonTop, 327, kActionHeight));
    accountButton->setHidden(true);
    card->addSubview(accountButton);
    // The action buttons get no frame here, only a title and the hidden state; apply places those
    // that are shown, since their position depends on how many stand above them.
    for (std::size_t i = 0; i < actionButtons.size(); ++i) {
        auto button = sdk::Button::make();
        button->setTitle(localized(kButtonKeys[i]));
        button->setHidden(true);
        card->addSubview(button);
        actionButtons[i] = button;
        button->addAction(
            [this, i](sdk::Control&) {
                // A press is passed on only while an order is loaded and a handler is set. The
                // index i goes with it and tells handleAction which action was meant.
                if (actions.viewModel && actions.viewModel->order && actionPressed) actionPressed(*this, i);
            },
            sdk::ControlEvent::touchUpInside);
    }
    // A second name for the button in the items slot. It must be set before setupTitles runs,
    // which dereferences it and replaces the title taken from kButtonKeys with a text of its own.
    viewOrderItemsActionButton = actionButtons[ZVOrderCardActions::items];
    // The see-bill button opens the order's bill, as the detail action does.
    accountButton->addAction(
        [this](sdk::Control&) {
            if (actions.viewModel && actions.viewModel->order && actionPressed) actionPressed(*this, ZVOrderCardActions::detail);
        },
        sdk::ControlEvent::touchUpInside);
    buttonSeeStack->addAction(
        [this](sdk::Control&) {
            if (!actions.viewModel) return;
            // The expanded state is kept in the view model and not in the cell, so it outlives the
            // cell's reuse when the card scrolls away. It is flipped before the callback runs,
            // which therefore sees the new state.
            actions.viewModel->isSeeMoreExpandex = !actions.viewModel->isSeeMoreExpandex;
            if (seeButtonPressedAction) seeButtonPressedAction(*this);
        },
        sdk::ControlEvent::touchUpInside);
    // Both calls dereference the views made above and so come last. After them a new card is in
    // the same cleared state as a reused one.
    resetContent();
    setupTitles();
}

// Clears what belongs to one order and leaves the titles, which are the same for each order. The
// views are used without a null check, so the card must have been built: build calls this at its
// end and prepareForReuse tests for it.
void ZVOrderTableViewCell::resetContent() {
    for (const auto& button : actionButtons) button->setHidden(true);
    for (const auto& label : {labelDate, labelCycle, labelStatus, labelTotalValue, labelTotalScore, labelOrderNumber, labelUserId})
        label->setText({});
    viewStatus->setCornerRadius(3);
    // The status box and strip are cleared too: a reused card of an order without a status
    // would otherwise show the colours of the order it showed before.
    viewStatus->setBackgroundColor(sdk::Color::clear());
    viewOrderStatusColor->setBackgroundColor(sdk::Color::clear());
    viewOrderStatusColor->setColors(std::nullopt);
    viewButtonSeparator->setBackgroundColor(sdk::Color::hex("e5ecf1"));
}

void ZVOrderTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // A cell that was never loaded has no views yet, and resetContent would dereference null
    // labels.
    if (labelOrderNumber) resetContent();
}

void ZVOrderTableViewCell::setupTitles() {
    labelOrderNumberTitle->setText(uppercased(localized("order.number")));
    labelTotalValueTitle->setText(uppercased(localized("order.total_value")));
    labelUserIdTitle->setText(uppercased(localized("order.consultant")));
    labelBillNumberTitle->setText(uppercased(localized("order.bill_number")));
    labelTotalScoreTitle->setText(uppercased(localized("order.score")));
    labelDateTitle->setText(uppercased(localized("order.date_time")));
    labelCycleTitle->setText(uppercased(localized("order.cycle")));
    buttonSeeStack->setTitle(localized("order.seeAll"));
    accountButton->setTitle(localized("orders.detail.see_bill"));
    viewOrderItemsActionButton->setTitle(localized("orders.view_order_items_action_button"));
}

void ZVOrderTableViewCell::load(std::shared_ptr<ZVOrderCellViewModel> viewModel) {
    build();
    // Starting from fresh actions keeps the hidden flags and the see-more title of the order shown
    // before from reaching this one. Whatever a caller wants to change in the actions must
    // therefore be changed after load.
    actions = {};
    actions.viewModel = viewModel;
    configure();
}

void ZVOrderTableViewCell::configure() {
    build();
    const auto& viewModel = actions.viewModel;
    // Without a view model the card keeps its present content and identifiers.
    if (!viewModel) return;
    // The order's id comes first and the card's own id stands in when there is no order. For the
    // id 77 the card is named by the prefix and "77", and its tracing button by the same text
    // followed by ".tracing".
    const std::string orderId = viewModel->order ? viewModel->order->id : viewModel->id;
    accessibilityIdentifier = std::string(OrdersIdentifiers::cardPrefix) + orderId;
    const std::string prefix = accessibilityIdentifier + ".";
    buttonSeeStack->accessibilityIdentifier = prefix + "seeMore";
    accountButton->accessibilityIdentifier = prefix + "account";
    for (std::size_t i = 0; i < actionButtons.size(); ++i) actionButtons[i]->accessibilityIdentifier = prefix + std::string(kButtonNames[i]);
    labelUserId->setText(viewModel->userName);
    labelDate->setText(viewModel->strDate);
    // The cycle number without its year.
    labelCycle->setText(viewModel->strCycle.size() > 4 ? viewModel->strCycle.substr(4) : std::string());
    labelOrderNumber->setText(viewModel->title);
    labelBillNumber->setText(viewModel->strBillNumber);
    labelTotalValue->setText(viewModel->strValue);
    labelTotalScore->setText(viewModel->strScore);
    // When the status is not to be shown, nothing is written here and the cleared badge and strip
    // left by resetContent stay as they are.
    if (viewModel->shouldShowStatusInformation) {
        labelStatus->setText(uppercased(viewModel->strStatus));
        labelStatus->textColor = viewModel->statusColor;
        viewStatus->setBackgroundColor(viewModel->statusColorView);
        viewOrderStatusColor->setColors(viewModel->statusGradientColors);
    }
    // Read back from the label, so the actions carry the upper-cased text on the card, or the
    // cleared one when the status is not shown.
    actions.statusText = labelStatus->text();
    actions.seeMoreTitle = localized(viewModel->isSeeMoreExpandex ? "order.seeLess" : "order.seeAll");
    actions.seeMoreArrowUp = viewModel->isSeeMoreExpandex;
    apply();
}

// Brings the views in line with the actions. configure calls it for the plain card, and the table
// calls it again once the view model has set the hidden flags. Each frame is worked out from the
// constants and not from the previous frame, so repeated calls do not add up.
void ZVOrderTableViewCell::apply() {
    build();
    buttonSeeStack->setTitle(actions.seeMoreTitle.empty() ? localized("order.seeAll") : actions.seeMoreTitle);
    buttonSeeStack->setImage(actions.seeMoreImage());
    // The actions alone do not tell whether the card is open: the flag comes from the view model,
    // and a card without one counts as collapsed.
    const bool expanded = actions.viewModel && actions.viewModel->isSeeMoreExpandex;
    accountButton->setHidden(!expanded || actions.accountHidden);
    // The bill button takes the first slot when it is shown, and the actions start one step below
    // it. In a collapsed card, or with the bill button hidden, they start at 398 itself.
    double y = kFirstButtonTop + (expanded && !actions.accountHidden ? kActionStep : 0);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < actionButtons.size(); ++i) {
        // A hidden button takes no slot. With only the buttons 0 and 2 shown, they stand directly
        // under each other and shown ends at 2.
        actionButtons[i]->setHidden(actions.hidden[i]);
        if (!actions.hidden[i]) {
            actionButtons[i]->setFrame(sdk::Rect(16, y, 327, kActionHeight));
            y += kActionStep;
            ++shown;
        }
    }
    // The card takes its row's height, as the list gives it, less the spacing around it.
    const double rowHeight = collapsedHeight + (expanded ? buttonHeight * static_cast<double>(shown) : 0);
    // The background is the row less 8 points above and 8 below: a row of collapsedHeight plus two
    // button heights gives a card 16 points lower than that sum.
    viewBackground->setFrame(sdk::Rect(8, kRowSpacing, 359, rowHeight - 2 * kRowSpacing));
    viewMainContent->setFrame(viewBackground->bounds());
    // The frames set above use the drawn widths of 359 and 327, so the real width has to be
    // applied again after them.
    fitToWidth();
}

// The row's width can change after apply has run, when the table gives the cell its final frame,
// so the width is fitted on each layout pass too.
void ZVOrderTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    fitToWidth();
}

// The card keeps 8 points from each side of its row, whatever the screen's width: its values,
// separators and actions stretch with it and the status badge keeps to its trailing edge.
void ZVOrderTableViewCell::fitToWidth() {
    // A layout pass can come before the card is built, and a row of 16 points or less would leave
    // a zero or negative card width.
    if (!viewBackground || bounds().width() <= 16) return;
    // In a row of 375 points this gives 359, the width the card was drawn for; in one of 430 it
    // gives 414.
    const double card = bounds().width() - 16;
    // Only the width changes; position and height are kept, so running this again at the same
    // width changes nothing.
    auto widen = [](const std::shared_ptr<sdk::View>& v, double width) {
        if (v) v->setFrame(sdk::Rect(v->frame().x(), v->frame().y(), width, v->frame().height()));
    };
    widen(viewBackground, card);
    // Set from the background's bounds and not through widen, because the height must follow as
    // well: apply changes the background's height with the number of buttons.
    viewMainContent->setFrame(viewBackground->bounds());
    widen(viewOrderStatusColor, card);
    // 169 is the badge's width of 153 plus a margin of 16. A card of 359 puts it at 190, where
    // build placed it; a card of 414 puts it at 245.
    viewStatus->setFrame(sdk::Rect(card - 169, viewStatus->frame().y(), viewStatus->frame().width(), viewStatus->frame().height()));
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             viewOrderSeparator, labelDateTitle, labelDate, labelCycleTitle, labelCycle, labelTotalValueTitle, labelTotalValue,
             labelTotalScoreTitle, labelTotalScore, labelUserIdTitle, labelUserId, labelBillNumberTitle, labelBillNumber,
             viewButtonSeparator, buttonSeeStack, accountButton})
        widen(v, card - 32);
    // All action buttons are widened, the hidden ones too; apply gives a button its place when it
    // is shown and then comes back here for the width.
    for (const auto& button : actionButtons) widen(button, card - 32);
}

// MARK: Screen

// The payment-reference row of the Mexican list.
class ZVPayReferenceTableViewCell final : public sdk::TableViewCell {
public:
    explicit ZVPayReferenceTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {})
        : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}
    void configure() {
        // The label is made once per cell; a reused cell only has its identifier and text written
        // again.
        if (!titleLabel) {
            titleLabel = addLabel(contentView(), sdk::Rect(16, 10, 327, 24), 15, sdk::Font::Weight::medium);
            titleLabel->textColor = sdk::Color::hex("#0A6FD6");
        }
        accessibilityIdentifier = std::string(OrdersIdentifiers::payReference);
        titleLabel->setText(localized("order_pay-reference"));
    }
    std::shared_ptr<sdk::Label> titleLabel;
};

// Answers the table's questions from the screen's view model and keeps no data of its own. The
// screen holds this object in table_, so the way back is a weak pointer; once the screen is gone
// each callback does nothing or gives a neutral answer, such as no sections, no rows or a plain
// cell.
class ZVOrdersViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    static constexpr double payReferenceHeight = 44;
    explicit Table(std::weak_ptr<ZVOrdersViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->viewModel_->tableStructure.sections.size()) : 0;
    }
    int numberOfRowsInSection(sdk::TableView&, int section) override {
        auto owner = owner_.lock();
        if (!owner) return 0;
        // A section without a known type is treated as payment, which falls to the default and has
        // no rows.
        switch (owner->viewModel_->tableStructure.typeOf(section).value_or(TypeOfCell::payment)) {
            case TypeOfCell::payReference: return 1;
            case TypeOfCell::order:
                // While the footer shows an error the section is empty although the cards stay in
                // the view model. That is what lets the back button of showNotFound bring them
                // back without a request.
                if (owner->isExistErrorToLoadOrder) return 0;
                return owner->viewModel_->orderCellViewModels ? static_cast<int>(owner->viewModel_->orderCellViewModels->size()) : 0;
            default: return 0;
        }
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return std::make_shared<sdk::TableViewCell>();
        const auto type = owner->viewModel_->tableStructure.typeOf(indexPath.section);
        if (type == TypeOfCell::payReference) {
            auto cell = table.dequeueReusableCell<ZVPayReferenceTableViewCell>("ZVPayReferenceTableViewCell", indexPath);
            cell->configure();
            return cell;
        }
        // An unknown section has an empty type, which equals neither kind and ends here with a
        // plain cell.
        if (type != TypeOfCell::order || !owner->viewModel_->orderCellViewModels) return std::make_shared<sdk::TableViewCell>();
        auto cell = table.dequeueReusableCell<ZVOrderTableViewCell>("ZVOrderTableViewCell", indexPath);
        const auto& cards = *owner->viewModel_->orderCellViewModels;
        // A new page of answers replaces the cards a turn of the main queue before the table
        // reloads: a layout pass between them still counts the former rows.
        if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= cards.size()) return std::make_shared<sdk::TableViewCell>();
        auto viewModel = cards[static_cast<std::size_t>(indexPath.row)];
        cell->load(viewModel);
        // The screen holds the table and the table its cells, so a strong pointer in a cell's
        // callback would close a circle and keep the screen alive.
        std::weak_ptr<ZVOrdersViewController> weak = owner;
        if (viewModel->isSeeMoreExpandex) {
            // An expanded card shows its buttons, less those its rules hide.
            cell->actions.hidden.fill(false);
            // Must follow load, which replaces the card's actions and would wipe the flags set
            // here.
            owner->viewModel_->configureActionButtons(cell->actions);
            // load has already applied the actions once, before these flags were known; the second
            // pass shows the buttons and moves them to their slots.
            cell->apply();
        }
        cell->seeButtonPressedAction = [weak](ZVOrderTableViewCell& card) {
            auto self = weak.lock();
            if (!self) return;
            // The card's own handler has flipped the expanded flag by now, so the view model works
            // on the new state. The card is applied at once, and the reload that follows makes the
            // table ask for the row's height again.
            self->viewModel_->toggleSeeMore(card.actions);
            card.apply();
            self->tableView_->reloadData();
        };
        // Both callbacks are set anew whenever a cell is handed out. The order is read from the
        // card at the time of the press and not captured here, so a reused cell acts on the order
        // it now shows.
        cell->actionPressed = [weak](ZVOrderTableViewCell& card, std::size_t button) {
            auto self = weak.lock();
            if (self && card.actions.viewModel && card.actions.viewModel->order)
                self->handleAction(*card.actions.viewModel->order, button);
        };
        return cell;
    }
    // The row index is tested against the cards before the section's type is looked at. Row 0 of
    // the payment-reference section is therefore 44 points high while card 0 has an order, and
    // sizes itself automatically while there is no such card.
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return ZVOrderTableViewCell::collapsedHeight;
        // The card at the row's index comes first, whatever the section.
        if (!owner->hasCardWithOrder(indexPath.row)) return sdk::TableView::automaticDimension;
        switch (owner->viewModel_->tableStructure.typeOf(indexPath.section).value_or(TypeOfCell::payment)) {
            case TypeOfCell::payReference: return payReferenceHeight;
            case TypeOfCell::order: return owner->heightOf(indexPath.row);
            default: return 0;
        }
    }
    // The payment-reference row opens its screen; a card tapped outside its buttons does nothing.
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        // Done before the screen is looked up, so the row does not stay highlighted whatever the
        // tap leads to.
        table.deselectRow(indexPath, false);
        auto owner = owner_.lock();
        if (!owner) return;
        const auto type = owner->viewModel_->tableStructure.typeOf(indexPath.section);
        // Only the payment-reference row reacts: an order card's actions are its buttons.
        if (type == TypeOfCell::payReference) owner->openPayReference();
    }
    // The payment-reference section's footer fills the rest of the table while it holds the
    // orders' error (Mexico); every other footer is empty.
    std::shared_ptr<sdk::View> viewForFooterInSection(sdk::TableView& table, int section) override {
        auto owner = owner_.lock();
        if (!owner) return nullptr;
        if (owner->viewModel_->tableStructure.typeOf(section) != TypeOfCell::payReference) {
            return std::make_shared<sdk::View>(sdk::Rect(0, 0, table.bounds().width(), 0));
        }
        // Uses the same footerHeight as heightForFooterInSection, so the view's frame and the
        // space the table reserves for it agree.
        owner->footerView_->setFrame(sdk::Rect(0, 0, table.bounds().width(), footerHeight(table, *owner)));
        if (owner->footerErrorView_) owner->footerErrorView_->setFrame(owner->footerView_->bounds());
        return owner->footerView_;
    }
    double heightForFooterInSection(sdk::TableView& table, int section) override {
        auto owner = owner_.lock();
        if (!owner || owner->viewModel_->tableStructure.typeOf(section) != TypeOfCell::payReference) return 0;
        return footerHeight(table, *owner);
    }
    // In a table 600 points high an error gets 600 - 44 = 556 points, the room under the
    // payment-reference row. Without an error the footer has no height, and a table lower than the
    // row gives 0 and not a negative height.
    static double footerHeight(const sdk::TableView& table, const ZVOrdersViewController& owner) {
        return owner.isExistErrorToLoadOrder ? std::max(0.0, table.bounds().height() - payReferenceHeight) : 0;
    }
    // Dragging the list puts the search keyboard away.
    void scrollViewWillBeginDragging(sdk::ScrollView&) override {
        if (auto owner = owner_.lock()) owner->searchBar_->resignFirstResponder();
    }
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner || !owner->viewModel_->orderCellViewModels) return;
        if (owner->viewModel_->tableStructure.typeOf(indexPath.section) != TypeOfCell::order) return;
        // The last card coming into view asks for the next page: with 20 cards that is row 19. It
        // may come into view many times, and loadNextPage itself decides whether there is a page
        // to fetch.
        if (indexPath.row + 1 == static_cast<int>(owner->viewModel_->orderCellViewModels->size())) owner->loadNextPage();
    }

private:
    std::weak_ptr<ZVOrdersViewController> owner_;
};

namespace zv_orders_view_controller {
namespace {
// The search bar's delegate: the screen's search, cancel and editing steps.
class SearchBarDelegate final : public sdk::SearchBarDelegate {
public:
    // The screen keeps this delegate in searchDelegate_, so the pointer back to it is weak, and
    // calls that come after the screen has gone are dropped.
    explicit SearchBarDelegate(std::weak_ptr<ZVOrdersViewController> screen) : screen_(std::move(screen)) {}
    void searchBarTextDidBeginEditing(sdk::SearchBar&) override {
        if (auto s = screen_.lock()) s->searchBarTextDidBeginEditing();
    }
    void searchBarTextDidEndEditing(sdk::SearchBar&) override {
        if (auto s = screen_.lock()) s->searchBarTextDidEndEditing();
    }
    void searchButtonClicked(sdk::SearchBar&) override {
        if (auto s = screen_.lock()) s->searchBarSearchButtonClicked();
    }
    void cancelButtonClicked(sdk::SearchBar&) override {
        if (auto s = screen_.lock()) s->searchBarCancelButtonClicked();
    }

private:
    std::weak_ptr<ZVOrdersViewController> screen_;
};
}  // namespace
}  // namespace zv_orders_view_controller

// The base class gets the same view model object, so both levels work on one state. The parameter
// has been moved from by the time the body runs, which is why the body reads the member; the view
// model must not be null, as its tag type is read here.
ZVOrdersViewController::ZVOrdersViewController(std::shared_ptr<ZVOrdersViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    setTagType(viewModel_->tagType);
}

void ZVOrdersViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has made the views. The table is made after the
    // search bar and the footer, so once it exists they do too.
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double top = insets.top;
    searchBar_->setFrame(sdk::Rect(0, top, bounds.width(), 56));
    // Lays the bar out at its new width before the placeholder's offset is measured from it.
    searchBar_->layoutIfNeeded();
    if (!_offsetForSearchPlaceholderWidth) {
        // The glass and the placeholder stand near the middle of the bar while it is not edited.
        _offsetForSearchPlaceholderWidth = 110;
        _offsetForSearchPlaceholder = sdk::Point{(searchBar_->frame().width() - *_offsetForSearchPlaceholderWidth) * 0.5, 0};
        // The offset is worked out once, on the first pass: a bar of 375 points gives (375 - 110)
        // * 0.5 = 132.5. During editing it is only stored, and searchBarTextDidEndEditing applies
        // it later.
        if (!searchBar_->isFirstResponder())
            searchBar_->setPositionAdjustment(*_offsetForSearchPlaceholder, sdk::SearchBar::Icon::search);
    }
    // The error in the payment-reference footer (Mexico) fills the footer.
    if (footerErrorView_) footerErrorView_->setFrame(footerView_->bounds());
    // The list ends where the tab bar begins, and shows nothing of itself beyond its frame.
    const double bottom = contentBottom(*this);
    tableView_->setClipsToBounds(true);
    // With a top inset of 47 and the content ending at 761, the list starts at 103 and is 658
    // high. The lower bound of 0 keeps a very low view from giving a negative height.
    tableView_->setFrame(sdk::Rect(0, top + 56, bounds.width(), std::max(0.0, bottom - top - 56)));
}

// A row out of range, a null card and a card without an order all count as no card, so callers can
// pass any row index, that of another section included.
bool ZVOrdersViewController::hasCardWithOrder(int row) const {
    const auto& cards = viewModel_->orderCellViewModels;
    if (!cards || row < 0 || static_cast<std::size_t>(row) >= cards->size()) return false;
    const auto& card = (*cards)[static_cast<std::size_t>(row)];
    return card && card->order.has_value();
}

double ZVOrdersViewController::heightOf(int row) const {
    const auto& cards = viewModel_->orderCellViewModels;
    // No card for the row (no list yet, or a row beyond it), or a card without its order: the
    // row's own height.
    if (!cards || row < 0 || static_cast<std::size_t>(row) >= cards->size()) return sdk::TableView::automaticDimension;
    const auto& card = (*cards)[static_cast<std::size_t>(row)];
    if (!card || !card->order) return sdk::TableView::automaticDimension;
    if (!card->isSeeMoreExpandex) return ZVOrderTableViewCell::collapsedHeight;
    // buttonCount is one figure for the whole list, so expanded cards grow alike: 3 adds three
    // button heights. It has to match the number of buttons apply shows, since apply sizes the
    // card by its own count; if the two differed, the card would not fill its row or would run
    // over it.
    return ZVOrderTableViewCell::collapsedHeight + ZVOrderTableViewCell::buttonHeight * static_cast<double>(viewModel_->buttonCount);
}

void ZVOrdersViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("tab_bar.my_orders"));
    view()->accessibilityIdentifier = std::string(OrdersIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    const auto bounds = view()->bounds();
    // shared_from_this needs the screen to be owned by a shared_ptr already, so the callbacks are
    // wired here and not in the constructor. They hold only this weak pointer, because the screen
    // owns the objects that keep them.
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());

    searchBar_ = std::make_shared<sdk::SearchBar>();
    searchBar_->setFrame(sdk::Rect(0, 0, bounds.width(), 56));
    searchBar_->accessibilityIdentifier = std::string(OrdersIdentifiers::search);
    searchDelegate_ = std::make_shared<zv_orders_view_controller::SearchBarDelegate>(weak);
    searchBar_->delegate = searchDelegate_;
    searchBar_->setShowsCancelButton(false);
    searchBar_->cancelButton()->accessibilityIdentifier = std::string(OrdersIdentifiers::searchCancel);
    searchBar_->searchTextField()->keyboardType = sdk::KeyboardType::numberPad;
    searchBar_->placeholder = localized("search");
    definesPresentationContext = true;
    // The number pad has no search key: the toolbar over it searches.
    searchToolbar_ = addDoneToolbar(searchBar_, localized("search"));
    // The search button is the last of the toolbar's items. A toolbar with a single item is left
    // alone, and the list is set again after the change because items was read into a local.
    if (auto items = searchToolbar_->items(); items.size() > 1) {
        items.back()->accessibilityIdentifier = std::string(OrdersIdentifiers::searchButton);
        searchToolbar_->setItems(items);
    }
    view()->addSubview(searchBar_);
    barButtonFilter_ = sdk::BarButtonItem::make(localized("orders.filter"), [weak] {
        if (auto self = weak.lock()) self->barButtonFilterPressed();
    });
    barButtonFilter_->accessibilityIdentifier = std::string(OrdersIdentifiers::filter);
    // Has to come after the filter button is made, since this hands it to a navigation item.
    setupButtons();
    footerView_ = std::make_shared<sdk::View>();
    footerView_->accessibilityIdentifier = std::string(OrdersIdentifiers::footer);

    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, 56, bounds.width(), bounds.height() - 56));
    tableView_->accessibilityIdentifier = std::string(OrdersIdentifiers::table);
    tableView_->estimatedRowHeight = 400;
    tableView_->rowHeight = sdk::TableView::automaticDimension;
    tableView_->contentInset.top = 5;
    // The names given here must be the ones cellForRowAt asks for when it dequeues the two kinds
    // of cell.
    tableView_->registerCell<ZVOrderTableViewCell>("ZVOrderTableViewCell");
    tableView_->registerCell<ZVPayReferenceTableViewCell>("ZVPayReferenceTableViewCell");
    table_ = std::make_shared<Table>(weak);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);


    emptyView_ = ZVEmptyTableView::make();
    refreshControl_ = std::make_shared<sdk::RefreshControl>();
    refreshControl_->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    refreshControl_->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->handleRefresh(); },
                               sdk::ControlEvent::valueChanged);
    tableView_->setRefreshControl(refreshControl_);

    // The work on the views is put on the main queue, so it runs a turn after the view model's
    // call. The screen may be gone by then, which is why the pointer is locked inside the inner
    // block and not outside it.
    viewModel_->onDataSourceChanged = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            // The new answer takes the message of an earlier failure away (a search that found
            // nothing would otherwise stay written over the orders found since), and with it the
            // hold that message kept on the list.
            if (self->errorView_) {
                self->hideGeneralError();
                self->tableView_->isUserInteractionEnabled = true;
            }
            // The flag has to fall before the reload: while it is set the orders section answers
            // with no rows and the new cards would not appear.
            self->isExistErrorToLoadOrder = false;
            self->hideFooterError();
            self->reloadTable();
        });
    };
    // Runs directly and not through the main queue, so in loadFirstPage the loading view is asked
    // for before the fetch starts.
    viewModel_->onProgressStart = [weak] {
        if (auto self = weak.lock()) self->startLoading();
    };
    viewModel_->onDataSourceFailed = [weak](std::optional<std::string> message) {
        sdk::DispatchQueue::main().async([weak, message] {
            auto self = weak.lock();
            if (!self) return;
            // A failure without a text has nothing to display, so the table is only read again.
            if (!message) {
                self->tableView_->reloadData();
                return;
            }
            self->showLoadFailure(*message);
        });
    };
    viewModel_->onDataNotFound = [weak](std::optional<std::string> message) {
        sdk::DispatchQueue::main().async([weak, message] {
            auto self = weak.lock();
            if (self && message) self->showNotFound(*message);
        });
    };
    viewModel_->showAlertError = [weak] {
        if (auto self = weak.lock()) self->showOrderErrorAlert();
    };
    // An order the showcase's basket placed belongs first in the list: once the cached answers
    // are dropped (a turn of the main queue later, whatever the observers' order), page 1 again.
    orderSentObservation_ = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(VirazEdad::cartOrderSentNotification), nullptr, nullptr, [weak](const sdk::Notification&) {
            sdk::DispatchQueue::main().async([weak] {
                if (auto self = weak.lock()) self->ordersChangedElsewhere();
            });
        });
}

ZVOrdersViewController::~ZVOrdersViewController() {
    // The token is empty if the view was never loaded. The observer holds the screen weakly, so it
    // does not keep it alive; removing it keeps the notification center from holding a block for a
    // screen that is gone.
    if (orderSentObservation_) sdk::NotificationCenter::defaultCenter().removeObserver(orderSentObservation_);
}

void ZVOrdersViewController::ordersChangedElsewhere() {
    // A list that is not on screen only notes the change, and viewDidAppear loads it when she
    // comes back. Several orders placed in the meantime thus cost one load.
    if (!isVisible()) {
        ordersChanged_ = true;
        return;
    }
    ordersChanged_ = false;
    tableView_->setContentOffset({0, 0}, false);
    loadFirstPage();
}

void ZVOrdersViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
    // Set again on each appearance because viewWillDisappear empties the navigation item's title.
    setTitle(localized("tab_bar.my_orders"));
}

void ZVOrdersViewController::viewWillDisappear(bool animated) {
    ZVViewController::viewWillDisappear(animated);
    // The back button of a screen pushed over the list shows no title.
    navigationItem().title.clear();
}

void ZVOrdersViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    // There are three reasons to load: the first appearance, a return from the page where an order
    // was edited, and an order placed while the list was hidden. The flags are settled before the
    // load starts, so the next appearance does not load again for the same reason; a plain return
    // keeps the list and its position.
    if (!viewModel_->didFirstLoad || viewModel_->didEditOrder || ordersChanged_) {
        viewModel_->didFirstLoad = true;
        viewModel_->didEditOrder = false;
        ordersChanged_ = false;
        loadFirstPage();
    }
}

void ZVOrdersViewController::barButtonFilterPressed() {
    auto me = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // The filter screen is given the view model's strategy and this screen as its delegate, so the
    // outcome arrives in filterViewModel.
    presentFilterScreen(*this, std::make_shared<ZVStrategyRequestFilter<ZVOrdersRequestStrategy>>(viewModel_->strategy()),
                        std::make_shared<ZVOptionalFilterUser<ZVUser>>(viewModel_->user),
                        std::static_pointer_cast<ZVFilterV2ViewModelDelegate>(me));
}

void ZVOrdersViewController::updateFilterTitle() {
    // The button says how many choices narrow the list: "Filtrar (2)".
    const auto count = viewModel_->strategy() ? viewModel_->strategy()->chosenFilterCount() : 0;
    const auto title = localized("orders.filter");
    // With nothing chosen, or without a strategy, the plain title stands and no "(0)" is added.
    barButtonFilter_->title = count == 0 ? title : title + " (" + std::to_string(count) + ")";
}

// The filters passed in are not read: the title is counted from the view model's strategy, and the
// fetch goes through the view model too. The list goes back to its top first, since a narrower
// answer may be shorter than the present scroll position.
void ZVOrdersViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                             const std::optional<StructureFilter>&) {
    updateFilterTitle();
    tableView_->setContentOffset({0, 0}, false);
    loadFirstPage();
}

void ZVOrdersViewController::loadFirstPage() {
    if (errorView_) hideGeneralError();
    hideFooterError();
    // The reset must come before updatePagingParameters, which carries the handler's paging into
    // the request; the other way round the request would still ask for the page reached by
    // scrolling.
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePagingParameters();
    if (viewModel_->onProgressStart) viewModel_->onProgressStart();
    // False marks a first page; loadNextPage passes true. The answer comes back through the
    // callbacks set in viewDidLoad and not through a completion given here.
    viewModel_->fetchOrders(false);
}

void ZVOrdersViewController::loadNextPage() {
    auto& paging = viewModel_->paginatedTableHandler;
    // Leaves at once when the handler allows no further page, so displaying the last card again
    // costs nothing at the end of the list.
    if (!paging.canFetchNextPage()) return;
    // The page is advanced before its parameters are copied, so the request made below asks for
    // the new page and not for the one already shown.
    paging.nextPage();
    viewModel_->updatePagingParameters();
    auto spinner = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    spinner->color = sdk::Color::gray();
    spinner->setFrame(sdk::Rect(0, 0, tableView_->bounds().width(), 44));
    spinner->accessibilityIdentifier = std::string(OrdersIdentifiers::pageSpinner);
    spinner->startAnimating();
    spinner->setHidden(false);
    tableView_->setTableFooterView(spinner);
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // The spinner goes once the page has answered.
    viewModel_->fetchOrders(true, [weak] {
        if (auto self = weak.lock()) self->tableView_->setTableFooterView(nullptr);
    });
}

void ZVOrdersViewController::showFromTop() {
    // The resting position lies above zero by the top inset: with an adjusted inset of 5 the
    // offset is -5. An offset of 0 would push the first row up under the inset.
    tableView_->setContentOffset({0, -tableView_->adjustedContentInset().top}, false);
}

void ZVOrdersViewController::reloadTable() {
    tableView_->reloadData();
    // A first page is a new answer (a reload, a search, a filter): it shows from its top. A
    // further page goes on below what she scrolled to.
    if (viewModel_->paginatedTableHandler.currentPage == 1) showFromTop();
    const bool empty = !viewModel_->orderCellViewModels || viewModel_->orderCellViewModels->empty();
    // The empty view stands behind the rows, and passing null takes it away again as soon as there
    // are cards. A missing list and an empty one are treated alike.
    tableView_->setBackgroundView(empty ? emptyView_ : nullptr);
    stopLoading();
}

// Asks for page 1 like loadFirstPage but does not start the loading view, as the refresh control
// already shows that work is under way. The completion ends the control.
void ZVOrdersViewController::handleRefresh() {
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePagingParameters();
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    viewModel_->fetchOrders(false, [weak] {
        if (auto self = weak.lock()) self->refreshControl_->endRefreshing();
    });
}

void ZVOrdersViewController::showLoadFailure(const std::string& text) {
    stopLoading();
    // The message stands at the list's top: the list shows its top with it.
    showFromTop();
    std::weak_ptr<ZVOrdersViewController> me = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // In Mexico the table also holds the payment-reference row, which must stay usable, so the
    // message goes into that section's footer and not over the whole list.
    if (countryType::current() == ZVCountryType::mexico) {
        // Under the payment-reference row, which stays; the retry loads the first page again.
        showFooterError(text, std::nullopt, [me] {
            if (auto self = me.lock()) self->loadFirstPage();
        });
        return;
    }
    // Over the list, with a retry that loads the first page again.
    showGeneralError(text, std::nullopt, std::nullopt, true, std::nullopt, ZVErrorContainer{tableView_}, true);
    markErrorText();
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // Decides what the message's button does: here it loads again, while in showNotFound it only
    // closes the message.
    errorView_->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->loadFirstPage();
    };
}

void ZVOrdersViewController::showNotFound(const std::string& text) {
    stopLoading();
    showFromTop();
    std::weak_ptr<ZVOrdersViewController> me = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // As in showLoadFailure the message stands under the payment-reference row, but its button
    // goes back to the list instead of sending the request again.
    if (countryType::current() == ZVCountryType::mexico) {
        // The list only gives way to the message: going back gives her the cards she had, which
        // would otherwise stay out of the list, the orders section empty, until a reload.
        showFooterError(text, localized("histories-edition-back"), [me] {
            auto self = me.lock();
            if (!self) return;
            self->hideFooterError();
            // Cleared before the reload, because the row count and the footer's height both depend
            // on it: the cards return and the footer shrinks to 0 in the same pass.
            self->isExistErrorToLoadOrder = false;
            self->tableView_->reloadData();
        });
        return;
    }
    showGeneralError(text, std::nullopt, std::nullopt, true, localized("histories-edition-back"), std::nullopt, true);
    markErrorText();
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->hideGeneralError();
    };
}

void ZVOrdersViewController::showFooterError(const std::string& text, std::optional<std::string> buttonTitle,
                                             std::function<void()> pressed) {
    // The panel is made at the first error and then reused; hiding it only fades it out. Text,
    // button title and handler are therefore written on every call, and the alpha is put back to
    // 1.
    if (!footerErrorView_) {
        footerErrorView_ = ZVErrorView::make(std::nullopt, std::nullopt, true);
        if (footerErrorView_->errorLabel) footerErrorView_->errorLabel->accessibilityIdentifier = std::string(OrdersIdentifiers::message);
        footerView_->addSubview(footerErrorView_);
        sdk::Constraint::activate({footerErrorView_->topAnchor().constraintEqualTo(footerView_->topAnchor()),
                                   footerErrorView_->bottomAnchor().constraintEqualTo(footerView_->bottomAnchor()),
                                   footerErrorView_->leadingAnchor().constraintEqualTo(footerView_->leadingAnchor()),
                                   footerErrorView_->trailingAnchor().constraintEqualTo(footerView_->trailingAnchor())});
    }
    // Must be set before the table reloads below, since numberOfRowsInSection and footerHeight
    // read it to empty the orders section and open the footer.
    isExistErrorToLoadOrder = true;
    footerErrorView_->setMessage(text);
    footerErrorView_->setTryAgainTitle(buttonTitle.value_or(localized("error.button_try_again")));
    footerErrorView_->onTryAgainDidPressed = std::move(pressed);
    footerErrorView_->setAlpha(1);
    // The orders section gives way to the error, which fills the footer.
    tableView_->reloadData();
    // The reload can give the footer a new size, so the panel is fitted to it afterwards.
    footerErrorView_->setFrame(footerView_->bounds());
}

// Only fades the panel and leaves isExistErrorToLoadOrder alone. After loadFirstPage the orders
// section thus stays empty until an answer clears the flag, and the back button in showNotFound
// clears it itself.
void ZVOrdersViewController::hideFooterError() {
    if (!footerErrorView_) return;
    std::weak_ptr<ZVErrorView> weak = footerErrorView_;
    sdk::View::animate(0.3, [weak] {
        if (auto panel = weak.lock()) panel->setAlpha(0);
    });
}

void ZVOrdersViewController::setupButtons() {
    auto me = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // Inside a container it is the container's navigation item that takes the filter button; a
    // list that stands alone uses its own.
    auto target = ContainerSetupButtonsProtocol::containerViewController(me);
    (target ? target : me)->navigationItem().setRightBarButtonItem(barButtonFilter_);
}

void ZVOrdersViewController::searchBarTextDidBeginEditing() {
    // While she types, the search icon moves to its normal place at the bar's edge;
    // searchBarTextDidEndEditing puts the stored offset back, if a layout pass has worked one out
    // by then.
    searchBar_->setPositionAdjustment(sdk::Point{0, 0}, sdk::SearchBar::Icon::search);
    searchBar_->setShowsCancelButton(true, true);
}

void ZVOrdersViewController::searchBarTextDidEndEditing() {
    if (_offsetForSearchPlaceholder) searchBar_->setPositionAdjustment(*_offsetForSearchPlaceholder, sdk::SearchBar::Icon::search);
    searchBar_->setShowsCancelButton(false, true);
}

void ZVOrdersViewController::searchBarSearchButtonClicked() {
    const std::string text = searchBar_->text();
    searchBar_->resignFirstResponder();
    viewModel_->trackSearch(text);
    // A search begins at its own first page: started after scrolling to page 3, it would otherwise
    // ask for the third page of the new result.
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePagingParameters();
    viewModel_->search(text);
}

void ZVOrdersViewController::searchBarCancelButtonClicked() {
    searchBar_->setText("");
    searchBar_->resignFirstResponder();
    viewModel_->paginatedTableHandler.reset();
    viewModel_->updatePagingParameters();
    // Passes no text at all instead of an empty one, which tells the view model that the search is
    // over. Paging has been reset above, so the full list starts again from page 1.
    viewModel_->search(std::nullopt);
}

void ZVOrdersViewController::markErrorText() {
    // Runs after a message has been shown, because the label belongs to the error view; without a
    // view or a label it does nothing.
    if (errorView_ && errorView_->errorLabel) errorView_->errorLabel->accessibilityIdentifier = std::string(OrdersIdentifiers::message);
}

void ZVOrdersViewController::showAlert(const std::string& title, const std::string& message,
                                       std::vector<std::shared_ptr<sdk::AlertAction>> actions) {
    auto alert = sdk::AlertController::make(title, message);
    for (auto& action : actions) alert->addAction(action);
    present(alert, true);
}

void ZVOrdersViewController::handleAction(const Order& order, std::size_t button) {
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    // The handlers below run after an alert or a request, when the card that owns this order may
    // already have been replaced, so they capture a copy of the id and not the reference.
    const std::string id = order.id;
    switch (button) {
        // Nothing is sent until the second action is pressed; the back action has no handler and
        // only closes the alert.
        case ZVOrderCardActions::edit:
            showAlert(localized("order_alert-edit_title"), localized("order_alert-edit_subtitle"),
                      {sdk::AlertAction::make(localized("order_alert-edit_back-text"), sdk::AlertAction::Style::defaultStyle),
                       sdk::AlertAction::make(localized("order_alert-edit_edit-text"), sdk::AlertAction::Style::cancel,
                                              [weak, id](sdk::AlertAction&) {
                                                  if (auto self = weak.lock()) self->editOrder(id);
                                              })});
            return;
        case ZVOrderCardActions::cancel:
            showAlert(localized("order_alert-cancel_title"), localized("order_alert-cancel_subtitle"),
                      {sdk::AlertAction::make(localized("order_alert-cancel_cancel"), sdk::AlertAction::Style::destructive,
                                              [weak, id](sdk::AlertAction&) {
                                                  if (auto self = weak.lock()) self->cancelOrder(id);
                                              }),
                       sdk::AlertAction::make(localized("order_alert-edit_back-text"), sdk::AlertAction::Style::defaultStyle)});
            return;
        case ZVOrderCardActions::items:
            startLoading();
            viewModel_->fetchOrder(id, [weak](Order loaded) {
                // Only checks that the screen still exists before another request is made. It
                // keeps no strong pointer, so the screen can still go away while the configuration
                // is being fetched.
                if (!weak.lock()) return;
                // The remote switch decides which items screen opens: it is refreshed first.
                ZVConfig::shared().fetchRemoteConfig([weak, loaded](const std::optional<VizCommon::VizConfigFetchError>& error) {
                    sdk::DispatchQueue::main().async([weak, loaded, failed = error.has_value()] {
                        auto self = weak.lock();
                        if (!self) return;
                        self->stopLoading();
                        // The loading view has been stopped by now in both cases; with a failed
                        // refresh no items screen is opened.
                        if (failed) return;
                        openOrderItems(*self, loaded, ZVConfig::shared().isOn(ZVFeature::isBrandEnable, false));
                    });
                });
            });
            return;
        case ZVOrderCardActions::detail:
            startLoading();
            // The bills are asked for by order number, while the other requests in this method use
            // the order's id.
            viewModel_->fetchBills(order.orderNumber, [weak](std::vector<Installment> bills) {
                auto self = weak.lock();
                if (!self) return;
                self->stopLoading();
                // An order without bills gets a message whose button only closes it, as there is
                // nothing to load again.
                if (bills.empty()) {
                    self->showGeneralError(localized("error_order.no_data"), std::nullopt, std::nullopt, true,
                                           localized("histories-edition-back"), std::nullopt, true);
                    self->markErrorText();
                    self->errorView_->onTryAgainDidPressed = [weak] {
                        if (auto owner = weak.lock()) owner->hideGeneralError();
                    };
                    return;
                }
                // The bill screen belongs to the payments area, which registers it; the list
                // never opens the order's detail itself.
                if (!sdk::Storyboard::hasScene("OrderBill", "ZVOrderBillViewController")) return;
                auto screen = sdk::Storyboard("OrderBill").instantiateViewController("ZVOrderBillViewController");
                // The bill screen lists the installments just read.
                if (auto bill = std::dynamic_pointer_cast<ZVViewController>(screen)) {
                    // The installments are handed over before the push, so the bill screen has its
                    // data when its view loads.
                    bill->baseViewModel = std::make_shared<ZVOrderBillInput>(bills);
                    bill->completion = nullptr;
                }
                if (screen && self->navigationController()) self->navigationController()->pushViewController(screen, true);
            });
            return;
        case ZVOrderCardActions::invoiceDownload:
            // Both downloads work alike: the loading view started here is ended by presentAddress,
            // which opens the address or, if secureAddress gives none, shows an error.
            startLoading();
            viewModel_->fetchInvoiceURL(id, [weak](std::optional<std::string> address) {
                if (auto self = weak.lock()) self->presentAddress(orderPages::secureAddress(address));
            });
            return;
        case ZVOrderCardActions::infoDownload:
            startLoading();
            viewModel_->fetchReportURL(id, [weak](std::optional<std::string> address) {
                if (auto self = weak.lock()) self->presentAddress(orderPages::secureAddress(address));
            });
            return;
        case ZVOrderCardActions::tracing: {
            const auto& config = ZVConfig::shared();
            // The web page is used only when the switch is on and an address is configured;
            // otherwise the order is fetched and traced in the app. The web path needs no request
            // of its own, so it starts no loading view.
            if (config.isOrderWebTrackingEnabled() && !config.orderWebTrackingUrl().empty()) {
                if (auto address = orderPages::trackingAddress(config.orderWebTrackingUrl(), order.orderNumber))
                    presentSafari(*address, std::nullopt, weak, true);
                return;
            }
            startLoading();
            viewModel_->fetchOrder(id, [weak](Order loaded) {
                auto self = weak.lock();
                if (!self) return;
                self->stopLoading();
                openOrderTracing(*self, loaded);
            });
            return;
        }
        // A button index that has no action here is ignored.
        default:
            return;
    }
}

void ZVOrdersViewController::editOrder(const std::string& orderId) {
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    startLoading();
    viewModel_->editOrder(orderId, [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        // The outcome is judged by the data the view model now holds and not by the flag passed to
        // the callback. The error alert ends the loading view itself.
        if (!self->viewModel_->shortCutOrderData) {
            self->showOrderErrorAlert();
            return;
        }
        // The new-order entry's page as the session signs it: the order opens there for editing.
        self->viewModel_->newOrderPage([weak](std::optional<std::string> url) {
            auto owner = weak.lock();
            if (!owner) return;
            const auto parsed = url ? sdk::URL::fromString(*url) : std::nullopt;
            // Only an http or https address with a host that is not empty is opened. A missing
            // text, one that does not parse, or one with another scheme such as mailto ends in the
            // error alert.
            const bool web = parsed && (parsed->scheme() == "https" || parsed->scheme() == "http") && parsed->host() &&
                             !parsed->host()->empty();
            const auto address = web ? std::optional<std::string>(parsed->absoluteString()) : std::nullopt;
            if (!address) {
                owner->showOrderErrorAlert();
                return;
            }
            owner->stopLoading();
            // Makes viewDidAppear load page 1 when she returns from the page. It is set only once
            // there is a page to open, so a failed attempt causes no reload.
            owner->viewModel_->didEditOrder = true;
            presentSafari(*address, std::nullopt, owner, true);
        });
    });
}

void ZVOrdersViewController::cancelOrder(const std::string& orderId) {
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    startLoading();
    viewModel_->cancelOrder(orderId, [weak](bool cancelled) {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        if (!cancelled) {
            self->showOrderErrorAlert();
            return;
        }
        self->showAlert(localized("order_alert-cancel_success-title"), localized("order_alert-cancel_success-subtitle"),
                        {sdk::AlertAction::make(localized("accept"), sdk::AlertAction::Style::cancel, [weak](sdk::AlertAction&) {
                            // The list is loaded again when she accepts, which is the alert's only
                            // action, so the loading view does not start under the alert.
                            if (auto owner = weak.lock()) owner->loadFirstPage();
                        })});
    });
}

void ZVOrdersViewController::showOrderErrorAlert() {
    // Ends the loading view before the alert, so callers that fail halfway, like editOrder, need
    // not do it themselves.
    stopLoading();
    showAlert(localized("order_alert-error-title"), localized("order_alert-error-subtitle"),
              {sdk::AlertAction::make(localized("order_alert-edit_back-text"), sdk::AlertAction::Style::cancel)});
}

void ZVOrdersViewController::openPayReference() {
    auto navigation = navigationController();
    // Without a navigation controller or a registered scene the tap has no effect; the scene is
    // looked up first so that only a registered one is instantiated.
    if (!navigation || !sdk::Storyboard::hasScene("PayReference", "ZVPayReferenceViewController")) return;
    if (auto screen = sdk::Storyboard("PayReference").instantiateViewController("ZVPayReferenceViewController"))
        navigation->pushViewController(screen, true);
}

void ZVOrdersViewController::presentAddress(const std::optional<std::string>& address) {
    // Comes first because both outcomes, the page and the error, end the wait that handleAction
    // started.
    stopLoading();
    if (address) {
        presentSafari(*address, std::nullopt, std::static_pointer_cast<ZVOrdersViewController>(shared_from_this()), true);
        return;
    }
    // The list waits under the error until its button is pressed.
    showGeneralError(localized("order_dropdown_menu.error_url.text"), std::nullopt, std::nullopt, true,
                     localized("order_dropdown_menu.error_url.button"));
    // Two places give the list back: the button's handler below, and onDataSourceChanged when a
    // new answer removes the message. A further way of closing this message would have to do the
    // same.
    tableView_->isUserInteractionEnabled = false;
    std::weak_ptr<ZVOrdersViewController> weak = std::static_pointer_cast<ZVOrdersViewController>(shared_from_this());
    if (errorView_)
        errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->hideGeneralError();
            self->tableView_->isUserInteractionEnabled = true;
        };
}

// Makes both lists reachable under the names "orders" and "group-orders" in three registries: the
// menu's scenes, the pager's tabs and the menu entries' view models. The same screen class serves
// both, and only the view model differs.
void registerOrdersScenes(std::function<ZVOrdersViewModel::Dependencies()> dependencies) {
    registerFilterScenes();
    // Placed through the showcase's own gateway, the order is no mutation of the shared client:
    // its cached lists of orders (every page, every search) would go on answering without it.
    static const auto dropCachedOrders = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(VirazEdad::cartOrderSentNotification), nullptr, nullptr,
        [](const sdk::Notification&) { VizGraphQLClient::VizGraphQLClient::shared()->dropCachedAnswers(); });
    (void)dropCachedOrders;
    // The dependencies are asked for each time a factory runs and not once at registration, so
    // each new view model gets what the function returns at that moment. An empty function gives
    // default dependencies.
    auto deps = [dependencies] { return dependencies ? dependencies() : ZVOrdersViewModel::Dependencies{}; };
    sdk::Storyboard::registerFactory("Menu", "orders", [deps]() -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVOrdersViewController>(ZVOrdersViewModel::make(deps()));
    });
    sdk::Storyboard::registerFactory("Menu", "group-orders", [deps]() -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVOrdersViewController>(ZVNetworkOrdersViewModel::make(deps()));
    });
    // Tabs of orders that no menu entry carries page over the lists' own view models.
    ZVPageControlViewController::registerTabViewModel("orders", [deps](const ZVTabProtocol&) { return ZVOrdersViewModel::make(deps()); });
    ZVPageControlViewController::registerTabViewModel("group-orders",
                                                      [deps](const ZVTabProtocol&) { return ZVNetworkOrdersViewModel::make(deps()); });
    // Menu entries of the orders and of the group's orders get the lists' view models.
    ZVViewModelBuilder::registerFactory("orders", [deps](const ZVTabMenuItem&) { return ZVOrdersViewModel::make(deps()); });
    ZVViewModelBuilder::registerFactory("group-orders",
                                        [deps](const ZVTabMenuItem&) { return ZVNetworkOrdersViewModel::make(deps()); });
}

}  // namespace Zadovov
