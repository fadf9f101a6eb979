// ZVNotificationsHistoryViewController.cpp — the inbox's table, paging and navigation.
#include "features/integrations/inbox/ZVNotificationsHistoryViewController.h"

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include <VizDS/VizDS.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

namespace {

// Shows the inbox as a table fed by a view model that holds the rows, does the loading and says
// when a tap should open a bill or an order. The controller installs its callbacks, starts the
// first load, and redraws the table whenever the rows change. Displaying the last row asks for the
// next page, with a spinner as footer until the rows change again. Cells build their views on
// first configuration and are then refilled on reuse. The screens opened from a row come from
// factories in the shared ZVInboxEnvironment.
std::string text(std::string_view key, std::string_view fallback) {
    // A result that is empty or equals the key is taken as a missing translation, and the Spanish
    // fallback is shown instead of a raw key.
    auto value = localized(key, countryType::current());
    return value.empty() || value == key ? std::string(fallback) : value;
}

}  // namespace

// Built on first use and kept for the life of the process, so factories set here are seen by every
// inbox screen.
ZVInboxEnvironment& ZVInboxEnvironment::shared() {
    static ZVInboxEnvironment environment;
    return environment;
}

ZVPushNotificationTableViewCell::ZVPushNotificationTableViewCell(const std::string& reuseIdentifier)
    : sdk::TableViewCell(Style::defaultStyle, reuseIdentifier) {}

void ZVPushNotificationTableViewCell::buildViews() {
    // labelTitle doubles as the mark that the views exist, which keeps a reused cell from adding
    // them twice.
    if (labelTitle) return;
    notificationImage = sdk::View::make<sdk::ImageView>();
    notificationImage->contentMode = sdk::ContentMode::scaleAspectFit;
    labelTitle = sdk::View::make<sdk::Label>();
    labelTitle->accessibilityIdentifier = "inbox.title";
    labelTitle->font = sdk::Font::systemFont(15);
    // The whole text, however long: the row grows with it.
    labelTitle->numberOfLines = 0;
    labelSubtitle = sdk::View::make<sdk::Label>();
    labelSubtitle->accessibilityIdentifier = "inbox.date";
    labelSubtitle->font = sdk::Font::systemFont(13);
    labelSubtitle->textColor = sdk::Color::hex("#777777");
    topLineView = sdk::View::make<sdk::View>();
    topLineView->accessibilityIdentifier = "inbox.topLine";
    topLineView->setBackgroundColor(sdk::Color::hex("#E5E5E5"));
    topLineView->setHidden(true);
    auto content = contentView();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{topLineView, notificationImage, labelTitle, labelSubtitle}) {
        // Otherwise the autoresizing mask would produce constraints of its own that conflict with
        // those activated below.
        v->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(v);
    }
    // The links from top to bottom give the row its height: 10 + title + 4 + date + 10, and at
    // least 60. A 36-point title with a 16-point date makes 76. The picture has no link to the
    // bottom; it ends at 14 + 32 = 46, within the minimum.
    sdk::Constraint::activate({
        topLineView->topAnchor().constraintEqualTo(content->topAnchor()),
        topLineView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        topLineView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        topLineView->heightAnchor().constraintEqualToConstant(1),
        notificationImage->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        notificationImage->topAnchor().constraintEqualTo(content->topAnchor(), 14),
        notificationImage->widthAnchor().constraintEqualToConstant(32),
        notificationImage->heightAnchor().constraintEqualToConstant(32),
        labelTitle->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 64),
        content->trailingAnchor().constraintEqualTo(labelTitle->trailingAnchor(), 16),
        labelTitle->topAnchor().constraintEqualTo(content->topAnchor(), 10),
        labelSubtitle->leadingAnchor().constraintEqualTo(labelTitle->leadingAnchor()),
        labelSubtitle->trailingAnchor().constraintEqualTo(labelTitle->trailingAnchor()),
        labelSubtitle->topAnchor().constraintEqualTo(labelTitle->bottomAnchor(), 4),
        content->bottomAnchor().constraintEqualTo(labelSubtitle->bottomAnchor(), 10),
        content->heightAnchor().constraintGreaterThanOrEqualToConstant(60),
    });
}

void ZVPushNotificationTableViewCell::configure(const ZVNotification& notification) {
    viewModel = std::make_shared<ZVPushNotificationCellViewModel>(notification);
    configure();
}

void ZVPushNotificationTableViewCell::configure() {
    buildViews();
    // Without a view model the cell has its views but keeps whatever they last showed.
    if (!viewModel) return;
    const auto& notification = viewModel->notification;
    labelTitle->setText(notification.body);
    labelTitle->textColor = sdk::Color::hex(notification.didUserRead ? "#bbbbbb" : "#0A0A0A");
    labelSubtitle->setText(viewModel->subtitle());
    // An unread notification's picture is drawn in the primary colour.
    if (notification.didUserRead) {
        notificationImage->setImage(sdk::Image::named("notification-read-image"));
        // A reused cell may still carry the tint of an unread notification.
        notificationImage->setTintColor(std::nullopt);
    } else {
        // Template mode makes the picture take the tint colour set below instead of its own
        // colours.
        notificationImage->setImage(
            sdk::Image::named("notification-image").withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
        notificationImage->setTintColor(VizDS::VizColors::primary());
    }
}

// Clears the last-row mark and its shadow, which would otherwise follow the cell to a row in the
// middle. The top line needs no reset here, since cellForRowAt sets it for each row.
void ZVPushNotificationTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    isLast = false;
    layer()->shadowOpacity = 0;
}

// The shadow is settled after the superclass has laid the cell out. Changing isLast therefore
// shows only at the next layout, which cellForRowAt asks for.
void ZVPushNotificationTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    if (isLast) {
        addBottomShadow(*this);
    } else {
        layer()->shadowOpacity = 0;
    }
}

ZVNotificationsHistoryViewController::ZVNotificationsHistoryViewController(std::shared_ptr<ZVNotificationsHistoryViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    // The base class and this one hold the same object; viewModel_ keeps its full type.
    baseViewModel = viewModel_;
}

void ZVNotificationsHistoryViewController::registerScene(std::function<std::shared_ptr<ZVNotificationsHistoryViewModel>()> makeViewModel) {
    // makeViewModel is called each time the storyboard creates the scene, not once at
    // registration.
    sdk::Storyboard::registerFactory(std::string(storyboard), std::string(identifier), [makeViewModel] {
        return std::make_shared<ZVNotificationsHistoryViewController>(makeViewModel());
    });
}

void ZVNotificationsHistoryViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(text("notifications.title", "Notificaciones"));
    view()->accessibilityIdentifier = "inbox.screen";
    tableView_ = std::make_shared<sdk::TableView>(view()->bounds());
    tableView_->accessibilityIdentifier = std::string(tableIdentifier);
    tableView_->contentInset = {15, 0, 0, 0};
    // Lets the constraints of each cell decide its height; with a fixed height long texts would be
    // cut off. The estimate below matches the cell's minimum of 60.
    tableView_->rowHeight = sdk::TableView::automaticDimension;
    tableView_->estimatedRowHeight = 60;
    tableView_->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    tableView_->registerCell(std::string(cellIdentifier), [](const std::string& id) {
        return std::make_shared<ZVPushNotificationTableViewCell>(id);
    });
    view()->addSubview(tableView_);
    emptyView_ = ZVEmptyTableView::make();
    emptyView_->accessibilityIdentifier = std::string(emptyIdentifier);

    // The controller owns the view model, which stores these callbacks, so a strong capture would
    // form a cycle and neither would be freed.
    std::weak_ptr<ZVNotificationsHistoryViewController> weak =
        std::static_pointer_cast<ZVNotificationsHistoryViewController>(shared_from_this());
    viewModel_->onDataSourceChanged = [weak] {
        if (auto self = weak.lock()) self->dataSourceChanged();
    };
    viewModel_->onDebtNotificationSelected = [weak] {
        auto self = weak.lock();
        // The factory is looked up when the row is chosen, so one installed after the screen
        // loaded still works. Without a factory, a navigation controller or a resulting screen,
        // nothing is opened.
        auto& make = ZVInboxEnvironment::shared().makeBillsPayment;
        if (!self || !make || !self->navigationController()) return;
        if (auto screen = make()) self->navigationController()->pushViewController(screen, true);
    };
    // The manager's loads show the loader while they run.
    viewModel_->manager()->onProgressStart = [weak](bool started) {
        auto self = weak.lock();
        if (!self) return;
        if (started) self->startLoading();
        else self->stopLoading();
    };
    viewModel_->onOrderNotificationSelected = [weak](const std::string& orderId) {
        auto self = weak.lock();
        auto& make = ZVInboxEnvironment::shared().makeOrderDetail;
        if (!self || !make || !self->navigationController()) return;
        if (auto screen = make(orderId)) self->navigationController()->pushViewController(screen, true);
    };
    auto me = std::static_pointer_cast<ZVNotificationsHistoryViewController>(shared_from_this());
    tableView_->setDataSource(me);
    tableView_->setDelegate(me);
    // Comes last so that an answer arriving at once finds the callbacks, the data source and the
    // delegate in place.
    viewModel_->loadNotifications();
}

void ZVNotificationsHistoryViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    // The bar's shadow, unless the inbox is one of several pages of a container.
    setNavigationBarShadowUnlessPaged(*this);
    navigation->navigationBar()->setTintColor(VizDS::VizColors::primary());
}

// Pushing a bill or an order over the inbox also counts as leaving it, so opening one notification
// marks the others read too.
void ZVNotificationsHistoryViewController::viewWillDisappear(bool animated) {
    ZVViewController::viewWillDisappear(animated);
    // Every time the inbox goes out of sight, its notifications are marked read.
    viewModel_->markAllAsRead();
}

void ZVNotificationsHistoryViewController::dataSourceChanged() {
    if (!tableView_) return;
    if (auto label = emptyView_->noResultsLabel()) label->setText(text("tableview.no_notifications", "No tienes notificaciones"));
    // A finished load, or a failed one, takes the paging footer away.
    tableView_->setTableFooterView(nullptr);
    tableView_->reloadData();
    const auto& rows = viewModel_->dataSource();
    // Rows that are null and rows that are empty both show the empty view; it is removed as soon
    // as there is at least one row.
    tableView_->setBackgroundView(!rows || rows->empty() ? emptyView_ : nullptr);
}

int ZVNotificationsHistoryViewController::numberOfRowsInSection(sdk::TableView&, int) {
    const auto& rows = viewModel_->dataSource();
    return rows ? static_cast<int>(rows->size()) : 0;
}

std::shared_ptr<sdk::TableViewCell> ZVNotificationsHistoryViewController::cellForRowAt(sdk::TableView& table,
                                                                                       const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(std::string(cellIdentifier), indexPath);
    const auto& rows = viewModel_->dataSource();
    const auto count = rows ? static_cast<int>(rows->size()) : 0;
    cell->accessibilityIdentifier = "inbox.row." + std::to_string(indexPath.row);
    // The index is checked against the rows as they are now; a row past their end gets its cell
    // back unconfigured.
    if (auto row = std::dynamic_pointer_cast<ZVPushNotificationTableViewCell>(cell); row && indexPath.row < count) {
        row->viewModel = (*rows)[static_cast<std::size_t>(indexPath.row)];
        row->configure();
        // The line marks the first row and the shadow the last: with three rows they fall on rows
        // 0 and 2, and a single row has both.
        row->topLineView->setHidden(indexPath.row != 0);
        row->isLast = indexPath.row + 1 == count;
        row->setNeedsLayout();
    }
    return cell;
}

void ZVNotificationsHistoryViewController::willDisplayCell(sdk::TableView& table, const std::shared_ptr<sdk::TableViewCell>&,
                                                           const sdk::IndexPath& indexPath) {
    const auto& rows = viewModel_->dataSource();
    // Only the last row triggers paging: with 20 rows, row 19 passes since 19 + 1 = 20, and the
    // others return here.
    if (indexPath.section != 0 || !rows || indexPath.row + 1 != static_cast<int>(rows->size())) return;
    auto& handler = viewModel_->paginatedTableHandler;
    if (!handler.canFetchNextPage()) {
        // The empty view takes the footer's place once there are no more pages. While a load is
        // running, the footer is left alone so its spinner stays up.
        if (!viewModel_->isLoading()) table.setTableFooterView(std::make_shared<sdk::View>());
        return;
    }
    // The footer goes up before the page is asked for, so an answer that comes at once takes it
    // away again.
    auto spinner = std::make_shared<sdk::ActivityIndicatorView>();
    spinner->color = sdk::Color::gray();
    spinner->accessibilityIdentifier = std::string(footerIdentifier);
    spinner->setFrame({{0, 0}, {table.bounds().size.width, 44}});
    spinner->startAnimating();
    spinner->setHidden(false);
    table.setTableFooterView(spinner);
    // The handler moves on before the load starts, so the load begins with the new page already
    // current.
    handler.nextPage();
    viewModel_->loadNotifications();
}

// The view model decides what a tap means and answers through the callbacks set in viewDidLoad.
// The row is deselected even when no screen opens.
void ZVNotificationsHistoryViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    viewModel_->selectNotification(indexPath);
    table.deselectRow(indexPath, true);
}

}  // namespace Zadovov
