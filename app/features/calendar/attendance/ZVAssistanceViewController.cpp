// ZVAssistanceViewController.cpp — the attendance entry's load, rows, empty view and QR header.
#include "features/calendar/attendance/ZVAssistanceViewController.h"

#include "platform/uikit/AlertExtensions.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>

#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Loads the workshops of the stored user and shows them as rows, with a card above them until its
// stored flag is set, or an empty view when there are none. viewDidLoad builds the table and calls
// loadEvents, which hangs two callbacks on the view model and lets it fetch; the reply goes on to
// eventsDidLoad or eventsFailed. The rows are read straight from the model's events, so the table
// has to be reloaded after they change. A tapped row pushes the detail of its workshop.
ZVAssistanceViewModel::ZVAssistanceViewModel() : userCode(ZVUnderstoodViewController::storedUserCode()()) {}

void ZVAssistanceViewModel::getEvents() {
    if (!userCode) return;
    auto client = attendanceEventsClient()();
    if (!client) return;
    std::weak_ptr<ZVAssistanceViewModel> weak = weak_from_this();
    // The callback holds the client so that it lives until the reply, but holds the model weakly,
    // so a reply for a closed screen is dropped.
    client->fetchEvents(std::to_string(*userCode), [client, weak](Result<std::vector<ZVEvent>> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* list = result.successValue()) {
            // Cleared only once a new list has arrived: a failed load keeps the earlier events.
            self->events.clear();
            // Each event becomes a shared object of its own, which a cell or the detail screen can
            // go on holding after the list has changed.
            for (const auto& event : *list) self->events.push_back(std::make_shared<ZVEvent>(event));
            if (self->onEventsDidLoad) self->onEventsDidLoad(true);
            return;
        }
        // A result without a message is still reported, with an empty text.
        if (self->onEventsErrorLoad) self->onEventsErrorLoad(result.errorMessage() ? *result.errorMessage() : std::string());
    });
}

ZVAssistanceViewController::ZVAssistanceViewController()
    : userId(ZVUnderstoodViewController::storedUserCode()()), loadingView_(LoadingView::make()) {}

// Made on first use and then kept, so that the callbacks, the rows and the taps all work on the
// same events.
std::shared_ptr<ZVAssistanceViewModel> ZVAssistanceViewController::assistanceViewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<ZVAssistanceViewModel>();
    return viewModel_;
}

void ZVAssistanceViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    auto table = sdk::View::make<sdk::TableView>();
    table->accessibilityIdentifier = "assistance.workshops";
    table->setFrame(root->bounds());
    table->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(table);
    sdk::Constraint::activate({
        table->topAnchor().constraintEqualTo(root->topAnchor()),
        table->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        table->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        table->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
    });
    workshopList = table;
    setTitle(localizedForStoredCountry("select-workshop.title"));
    // Needs workshopList, set just above; without it the table would get no data source, delegate
    // or cell type.
    setupTableView();
    loadEvents();
}

void ZVAssistanceViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVAssistanceViewController::setupTableView() {
    auto table = workshopList.lock();
    if (!table) return;
    auto self = std::static_pointer_cast<ZVAssistanceViewController>(shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    table->contentInset = sdk::EdgeInsets{26, 0, 0, 0};
    table->registerCell(std::string(ZVWorkshopTableViewCell::reuseIdentifier),
                        [](const std::string&) { return std::make_shared<ZVWorkshopTableViewCell>(); });
}

void ZVAssistanceViewController::loadEvents() {
    auto model = assistanceViewModel();
    std::weak_ptr<ZVAssistanceViewController> weak =
        std::static_pointer_cast<ZVAssistanceViewController>(shared_from_this());
    // Both callbacks are set before getEvents, because the model silently skips one that is
    // missing. They hold the screen weakly, since the screen owns the model that stores them.
    model->onEventsDidLoad = [weak](bool) {
        if (auto self = weak.lock()) self->eventsDidLoad();
    };
    model->onEventsErrorLoad = [weak](const std::string& message) {
        if (auto self = weak.lock()) self->eventsFailed(message);
    };
    model->getEvents();
    startLoading();
}

void ZVAssistanceViewController::eventsDidLoad() {
    stopLoading();
    // Puts the card or the empty view in place first; the rows follow with the delayed reload.
    updateContent();
    std::weak_ptr<ZVAssistanceViewController> weak =
        std::static_pointer_cast<ZVAssistanceViewController>(shared_from_this());
    // The rows come in once a short still animation has ended.
    sdk::DispatchQueue::main().async([weak] {
        sdk::View::animate(0.3, [] {}, [weak](bool) {
            // Screen and table are looked up again, as either may be gone by the time the
            // animation ends.
            if (auto self = weak.lock())
                if (auto table = self->workshopList.lock()) table->reloadData();
        });
    });
}

void ZVAssistanceViewController::eventsFailed(const std::string& message) {
    stopLoading();
    auto alert = sdk::AlertController::make(localizedForStoredCountry("error"), message, sdk::AlertController::Style::alert);
    alert->addAction(sdk::AlertAction::make("Ok"));
    present(alert, true);
}

void ZVAssistanceViewController::updateContent() {
    // With no workshops only the empty view appears; the card is not considered, whatever its flag
    // says.
    if (assistanceViewModel()->events.empty()) {
        showEmptyView();
        return;
    }
    // Each user has a flag of their own: for the identifier 42 the key is the prefix followed by
    // 42, and without an identifier it is the prefix alone. A flag that was never stored reads as
    // false, so the card is shown.
    const std::string key = understoodPrefix() + (userId ? std::to_string(*userId) : std::string());
    if (!sdk::UserDefaults::standard().boolean(key)) showUnderstoodHeader();
}

std::string ZVAssistanceViewController::understoodPrefix() { return localizedForStoredCountry("understood.qr"); }

void ZVAssistanceViewController::showUnderstoodHeader() {
    auto table = workshopList.lock();
    if (!table) return;
    // The card's model gets the same prefix from which updateContent builds the key of the flag.
    auto model = std::make_shared<ZVUnderstoodViewModel>(understoodPrefix(), localizedForStoredCountry("understood.qr.title"),
                                                         localizedForStoredCountry("understood.qr.description"));
    // Kept in a member so that the controller outlives this call while its view serves as the
    // header.
    understood_ = std::make_shared<ZVUnderstoodViewController>(model);
    auto header = understood_->view();
    header->accessibilityIdentifier = "assistance.understood";
    header->setBackgroundColor(sdk::Color::white(1));
    // The card follows the table as it is laid out: 96% of its width, centred, 191 high; it lays
    // out its own texts and button.
    header->translatesAutoresizingMaskIntoConstraints = false;
    // Attached before the constraints are activated, since these tie the card to the table and
    // need both in one view tree.
    table->setTableHeaderView(header);
    // A scroll view's centre seen from what it scrolls is that of its content; a guide of the
    // table's own gives its frame's centre.
    auto centre = std::make_shared<sdk::LayoutGuide>();
    table->addLayoutGuide(centre);
    // The guide has no size and only lends its horizontal centre. On a table 375 points wide the
    // card is 0.96 * 375 = 360 wide.
    sdk::Constraint::activate({
        centre->centerXAnchor().constraintEqualTo(table->centerXAnchor()),
        centre->widthAnchor().constraintEqualToConstant(0),
        centre->topAnchor().constraintEqualTo(table->topAnchor()),
        centre->heightAnchor().constraintEqualToConstant(0),
        header->widthAnchor().constraintEqualTo(table->widthAnchor(), 0.96, 0),
        header->centerXAnchor().constraintEqualTo(centre->centerXAnchor()),
        header->heightAnchor().constraintEqualToConstant(191),
    });
    addShadow(*header, 3);
    std::weak_ptr<ZVAssistanceViewController> weak =
        std::static_pointer_cast<ZVAssistanceViewController>(shared_from_this());
    // The screen owns the card's controller, so a strong reference to the screen in this callback
    // could keep both alive.
    understood_->setOnUnderstoodTapped([weak](bool) {
        if (auto self = weak.lock()) self->understoodTapped();
    });
}

void ZVAssistanceViewController::understoodTapped() {
    // The header fades out: a cross-dissolve of half a second during which it leaves the table.
    std::weak_ptr<sdk::TableView> weakTable = workshopList;
    sdk::View::transition(view(), 0.5, sdk::transitionCrossDissolve, [weakTable] {
        if (auto table = weakTable.lock()) table->setTableHeaderView(nullptr);
    });
    // The transition's block uses nothing but the table, so the card's controller is let go
    // without waiting for the fade to end.
    understood_.reset();
}

void ZVAssistanceViewController::setupButtons() {
    // Inside a tabs container, the container's back button takes the common title.
    auto self = shared_from_this();
    auto container = ContainerSetupButtonsProtocol::containerViewController(self);
    // When there is no container, or the answer is this very screen, no title is changed.
    if (container && container != self) setBackButtonTitle(*container);
}

void ZVAssistanceViewController::showEmptyView() {
    // Held in a member because the root view takes only the controller's view, not the controller.
    empty_ = std::make_shared<ZVEmptyEventViewController>();
    auto root = view();
    auto empty = empty_->view();
    empty->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(empty);
    sdk::Constraint::activate({
        empty->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        empty->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        empty->widthAnchor().constraintEqualToConstant(280),
        empty->heightAnchor().constraintEqualToConstant(180),
    });
}

int ZVAssistanceViewController::numberOfRowsInSection(sdk::TableView&, int) {
    return static_cast<int>(assistanceViewModel()->events.size());
}

std::shared_ptr<sdk::TableViewCell> ZVAssistanceViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto cell = table.dequeueReusableCell<ZVWorkshopTableViewCell>(std::string(ZVWorkshopTableViewCell::reuseIdentifier), path);
    const auto& events = assistanceViewModel()->events;
    // A row outside the events, or no cell from the table, gives a blank cell, so the list is not
    // read past its end.
    if (!cell || path.row < 0 || path.row >= static_cast<int>(events.size())) return std::make_shared<sdk::TableViewCell>();
    cell->viewModel = std::make_shared<ZVWorkshopCellViewModel>(events[static_cast<std::size_t>(path.row)]);
    cell->configure();
    return cell;
}

void ZVAssistanceViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) {
    const auto& events = assistanceViewModel()->events;
    // The events can change before the table is reloaded, so a tapped row may no longer have one.
    if (path.row < 0 || path.row >= static_cast<int>(events.size())) return;
    auto navigation = navigationController();
    if (!navigation) return;
    auto event = events[static_cast<std::size_t>(path.row)];
    auto detail = ZVViewController::instantiate<ZVWorkshopDetailViewController>();
    if (!detail) return;
    // The detail shares the event object held by the list instead of a copy. Identifier and title
    // are passed besides, as empty strings when the event lacks them.
    detail->baseViewModel = std::make_shared<ZVWorkshopDetailViewModel>(event->id.value_or(""), event->title.value_or(""), event);
    detail->completion = nullptr;
    navigation->pushViewController(detail, true);
}

}  // namespace Zadovov
