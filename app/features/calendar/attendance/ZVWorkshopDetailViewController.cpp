// ZVWorkshopDetailViewController.cpp — the workshop detail's views, its refetch and its rows.
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"

#include <algorithm>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Shows one workshop from an event handed in by the caller, then refreshes its attendants over the
// network. Loading the view builds the hierarchy, fills it from the event and connects the table;
// each appearance then starts a fetch through the client factory below. A successful reply writes
// the new attendants into the shared event and calls back to the controller, which reloads the
// rows, updates the count and resizes the table. Views are kept by the hierarchy and reached
// through weak members, so they must be built before anything fills them.
std::function<std::shared_ptr<GraphQLEventsClientProtocol>()>& attendanceEventsClient() {
    // A function-local static returned by reference: assigning to the result replaces the factory
    // for every later call. The factory must not be left empty, since loadEvent calls it without
    // testing it first.
    static std::function<std::shared_ptr<GraphQLEventsClientProtocol>()> make = [] {
        return std::make_shared<GraphQLEventsClient>(VizGraphQLClient::VizGraphQLClient::shared());
    };
    return make;
}

ZVWorkshopDetailViewModel::ZVWorkshopDetailViewModel(std::optional<std::string> eventId, std::optional<std::string> eventName,
                                                     ZVEventRef event)
    : event(std::move(event)), eventId(std::move(eventId)), eventName(std::move(eventName)) {}

std::shared_ptr<ZVWorkshopDetailCellViewModel> ZVWorkshopDetailViewModel::cellViewModel(int row) const {
    // Checks run from the outside in, so nothing is dereferenced before it is known to exist. With
    // three attendants, rows 0 to 2 give a model, while -1 and 3 give null.
    if (!event || !event->attendants || row < 0 || row >= static_cast<int>(event->attendants->size())) return nullptr;
    return std::make_shared<ZVWorkshopDetailCellViewModel>((*event->attendants)[static_cast<std::size_t>(row)]);
}

int ZVWorkshopDetailViewModel::numberOfAttendants() const {
    // A missing event and a missing attendants list both count as zero, so the table can ask for
    // its rows before anything has been fetched.
    return event && event->attendants ? static_cast<int>(event->attendants->size()) : 0;
}

void ZVWorkshopDetailViewModel::loadEvent() {
    if (!eventId) return;
    // The first call gets the factory and the second runs it, so each load asks the factory for a
    // client.
    auto client = attendanceEventsClient()();
    if (!client) return;
    // The event and the callback are copied into the handler in place of this, so a reply that
    // comes after the model is gone still works on valid objects. The callback is the one set at
    // the time of the request; replacing onEventDidLoad later does not affect a fetch already
    // under way.
    auto shared = event;
    auto done = onEventDidLoad;
    // Capturing the client keeps it alive for as long as the handler itself is held.
    client->fetchEvent(*eventId, [client, shared, done](Result<ZVEvent> result) {
        const auto* fetched = result.successValue();
        if (!fetched) return;
        // Only the attendants are taken from the reply; title, date, picture and description stay
        // as the caller gave them. A reply without a list clears the old one.
        if (shared) shared->attendants = fetched->attendants;
        if (done) done(true);
    });
}

std::function<void(ZVViewController&, const std::string&, const std::string&)>& ZVWorkshopDetailViewController::scannerOpener() {
    // Starts out empty, and openScanner tests for that, so a press before the opener is assigned
    // does nothing.
    static std::function<void(ZVViewController&, const std::string&, const std::string&)> opener;
    return opener;
}

std::shared_ptr<ZVWorkshopDetailViewModel> ZVWorkshopDetailViewController::detailViewModel() const {
    return viewModel<ZVWorkshopDetailViewModel>();
}

void ZVWorkshopDetailViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // Has to come first: the members that the following steps lock, and tableHeight, are set only
    // at the end of buildViews.
    buildViews();
    auto model = detailViewModel();
    const std::string title = model && model->event ? model->event->title.value_or("") : std::string();
    setTitle(localizedForStoredCountry("workshop-detail.title") + ": " + title);
    setBackButtonTitle(*this);
    fillEventViews();
    if (model) {
        // The callback is stored in the model, so a strong reference to the controller would keep
        // the screen alive as long as the model lives. shared_from_this also needs a controller
        // already owned by a shared_ptr, which rules out doing this in the constructor.
        std::weak_ptr<ZVWorkshopDetailViewController> weak =
            std::static_pointer_cast<ZVWorkshopDetailViewController>(shared_from_this());
        model->onEventDidLoad = [weak](bool) {
            if (auto self = weak.lock()) self->eventDidLoad();
        };
    }
    setupTableView();
    // Runs after setupTableView, because the height is measured from rows that the data source
    // supplies.
    fitTableToContent();
}

void ZVWorkshopDetailViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVWorkshopDetailViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    auto table = attendantsView.lock();
    auto confirmation = confirmationView.lock();
    // The spinner is started before loadEvent, so a reply delivered at once still finds it running
    // and can stop it. The one spinner object is used again at each appearance.
    spinner->startAnimating();
    // The confirmation box and the table share the card's side edges, so its width serves as the
    // table's width here.
    spinner->setFrame(sdk::Rect(0, 0, confirmation ? confirmation->frame().width() : 0, 150));
    if (table) table->addSubview(spinner);
    if (auto model = detailViewModel()) model->loadEvent();
}

void ZVWorkshopDetailViewController::eventDidLoad() {
    spinner->stopAnimating();
    // The screen may be closed while the queued block or the animation is pending, so both hold it
    // weakly and the completion gives up if it is gone.
    std::weak_ptr<ZVWorkshopDetailViewController> weak =
        std::static_pointer_cast<ZVWorkshopDetailViewController>(shared_from_this());
    // The attendants come in once a short still animation has ended.
    sdk::DispatchQueue::main().async([weak] {
        sdk::View::animate(0.3, [] {}, [weak](bool) {
            auto self = weak.lock();
            if (!self) return;
            auto model = self->detailViewModel();
            auto table = self->attendantsView.lock();
            // The reload comes before fitTableToContent, which would otherwise measure the rows of
            // the old list. The count label is blank when there is no list, but reads "0" for an
            // empty one.
            if (table) table->reloadData();
            if (auto label = self->eventAttendants.lock())
                label->setText(model && model->event && model->event->attendants ? std::to_string(model->numberOfAttendants()) : "");
            self->fitTableToContent();
        });
    });
}

void ZVWorkshopDetailViewController::fitTableToContent() {
    auto table = attendantsView.lock();
    // tableHeight is null until buildViews has run, so an earlier call leaves without effect.
    if (!table || !tableHeight) return;
    // Every row is drawn: the table does not scroll, the screen's scroll view does.
    table->visibleCellLimit = std::max(sdk::TableView::defaultVisibleCellLimit,
                                       static_cast<std::size_t>(table->numberOfRows(0)));
    // The layout is forced now because contentSize is read on the next step; without it the height
    // could still be that of the earlier rows.
    table->setNeedsLayout();
    table->layoutIfNeeded();
    tableHeight->constant = table->contentSize().height;
}

void ZVWorkshopDetailViewController::fillEventViews() {
    auto model = detailViewModel();
    // Works on a copy, with a default event standing in when there is none, so every label is
    // still written and ends up blank instead of keeping old text.
    const ZVEvent event = model && model->event ? *model->event : ZVEvent{};
    // Without a picture the image view stays in its place, empty, and the texts beside it.
    if (auto image = eventImage.lock()) image->setImage(event.image);
    if (auto label = eventDate.lock()) label->setText(event.date.value_or(""));
    if (auto label = eventDescription.lock()) label->setText(event.descriptionWorkshop.value_or(""));
    if (auto label = eventTitle.lock()) label->setText(event.title.value_or(""));
    if (auto label = eventAttendants.lock()) label->setText(event.attendants ? std::to_string(event.attendants->size()) : "");
    // One attendant is told in the singular; otherwise the words it was laid out with stay.
    if (event.attendants && event.attendants->size() == 1)
        if (auto label = attendantsText.lock()) label->setText(localizedForStoredCountry("assistance-one"));
}

void ZVWorkshopDetailViewController::setupTableView() {
    auto table = attendantsView.lock();
    if (!table) return;
    auto self = std::static_pointer_cast<ZVWorkshopDetailViewController>(shared_from_this());
    // The controller is both data source and delegate. The identifier registered here must be the
    // one cellForRowAt dequeues with, or no attendant cell can be made for it.
    table->setDataSource(self);
    table->setDelegate(self);
    table->registerCell(std::string(ZVWorkshopDetailTableViewCell::reuseIdentifier),
                        [](const std::string&) { return std::make_shared<ZVWorkshopDetailTableViewCell>(); });
}

int ZVWorkshopDetailViewController::numberOfRowsInSection(sdk::TableView&, int) {
    auto model = detailViewModel();
    return model ? model->numberOfAttendants() : 0;
}

std::shared_ptr<sdk::TableViewCell> ZVWorkshopDetailViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto cell = table.dequeueReusableCell<ZVWorkshopDetailTableViewCell>(std::string(ZVWorkshopDetailTableViewCell::reuseIdentifier), path);
    // The table must be given a cell, so a failed dequeue yields a plain empty one instead of
    // null.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    auto model = detailViewModel();
    // Set before configure, which reads it to fill the labels. A row outside the list gives a null
    // model, and configure then stops after building the views.
    cell->viewModel = model ? model->cellViewModel(path.row) : nullptr;
    cell->configure();
    if (path.row == 0 || path.row % 2 == 1) cell->setBackgroundColor(sdk::Color::hex("fffcf8"));
    return cell;
}

void ZVWorkshopDetailViewController::openScanner() {
    auto model = detailViewModel();
    // The second test asks whether an opener has been assigned, as calling an empty std::function
    // would throw. A missing identifier or name is passed on as an empty string.
    if (!model || !scannerOpener()) return;
    scannerOpener()(*this, model->eventId.value_or(""), model->eventName.value_or(""));
}

void ZVWorkshopDetailViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    // Before layout the root may have no width, so 375 stands in. The card is then 375 - 24 = 351
    // wide, and a text at 110 with width 375 - 146 = 229 ends at 339, 12 short of the card's edge.
    // These frames are computed once and do not follow a later change of width.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    // The card: the picture (an empty square without one) and the texts beside it.
    auto card = sdk::View::make<sdk::View>();
    card->setBackgroundColor(sdk::Color::white(1));
    addShadow(*card, 15);
    auto image = sdk::View::make<sdk::ImageView>();
    image->accessibilityIdentifier = "workshopDetail.image";
    image->contentMode = sdk::ContentMode::scaleAspectFill;
    image->setFrame(sdk::Rect(10, 10, 90, 90));
    auto title = sdk::View::make<sdk::Label>();
    title->font = sdk::Font::boldSystemFont(17);
    title->accessibilityIdentifier = "workshopDetail.title";
    title->setFrame(sdk::Rect(110, 10, width - 146, 24));
    auto date = sdk::View::make<sdk::Label>();
    date->accessibilityIdentifier = "workshopDetail.date";
    date->setFrame(sdk::Rect(110, 38, width - 146, 20));
    auto description = sdk::View::make<sdk::Label>();
    description->numberOfLines = 3;
    description->setFrame(sdk::Rect(110, 62, width - 146, 80));
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{image, title, date, description}) card->addSubview(v);
    auto confirmation = sdk::View::make<sdk::View>();
    confirmation->setBackgroundColor(sdk::Color::white(1));
    addShadow(*confirmation, sdk::Color::rgba(0, 0, 0, 0.2), sdk::Size(1, 1), 3, 1);
    auto count = sdk::View::make<sdk::Label>();
    count->accessibilityIdentifier = "workshopDetail.count";
    count->font = sdk::Font::boldSystemFont(17);
    count->setFrame(sdk::Rect(12, 8, 40, 24));
    auto countText = sdk::View::make<sdk::Label>();
    countText->setText(localizedForStoredCountry("assistance-other"));
    countText->setFrame(sdk::Rect(56, 8, width - 92, 24));
    confirmation->addSubview(count);
    confirmation->addSubview(countText);
    // The attendants: a table as high as its rows, scrolled by the screen's scroll view.
    auto table = sdk::View::make<sdk::TableView>();
    table->accessibilityIdentifier = "workshopDetail.attendants";
    table->isScrollEnabled = false;
    table->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::never;
    addShadow(*table, sdk::Color::rgba(0, 0, 0, 0.2), sdk::Size(1, 1), 2, 1);
    auto button = sdk::View::make<JXButton>();
    button->accessibilityIdentifier = "workshopDetail.track";
    button->typeButton = TypeButton::zodod;
    button->awakeFromNib();
    button->setTitle(localizedForStoredCountry("manual-assistance.track-button-text"));
    addShadow(*button, 8);
    std::weak_ptr<ZVWorkshopDetailViewController> weak =
        std::static_pointer_cast<ZVWorkshopDetailViewController>(shared_from_this());
    // The button belongs to the controller's own view tree, so a strong capture here would form a
    // cycle and keep the screen from being released.
    button->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->openScanner();
    }, sdk::ControlEvent::touchUpInside);

    // The card, the count and the attendants scroll between the bar and the button, so the last
    // attendant is reached above it.
    auto scroll = sdk::View::make<sdk::ScrollView>();
    scroll->accessibilityIdentifier = "workshopDetail.scroll";
    scroll->alwaysBounceVertical = true;
    auto content = sdk::View::make<sdk::View>();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{card, confirmation, table}) {
        // These views are placed by the constraints below; leaving the flag on would add
        // constraints derived from their frames, which would conflict. The labels inside the card
        // keep plain frames.
        v->translatesAutoresizingMaskIntoConstraints = false;
        content->addSubview(v);
    }
    scroll->addSubview(content);
    root->addSubview(scroll);
    root->addSubview(button);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{scroll, content, button})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // Kept as a member because fitTableToContent changes its constant later; the table has no
    // height until then.
    tableHeight = table->heightAnchor().constraintEqualToConstant(0);
    const auto guide = root->safeAreaLayoutGuide();
    // Where an outer edge is named first, the constant is a positive inset. The button's top lies
    // 48 + 16 = 64 above the safe area's bottom, and the scroll view ends 12 higher, at 76.
    // Content is tied to all four scroll edges, which sets the scrollable size, and to its width,
    // which prevents sideways scrolling. Its height is 12 + 150 + 12 + 40 + 8 + table + 12, so 234
    // with no rows.
    sdk::Constraint::activate({
        guide->bottomAnchor().constraintEqualTo(button->bottomAnchor(), 16),
        button->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 24),
        root->trailingAnchor().constraintEqualTo(button->trailingAnchor(), 24),
        button->heightAnchor().constraintEqualToConstant(48),
        scroll->topAnchor().constraintEqualTo(guide->topAnchor()),
        scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        root->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
        button->topAnchor().constraintEqualTo(scroll->bottomAnchor(), 12),
        content->topAnchor().constraintEqualTo(scroll->topAnchor()),
        content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
        content->widthAnchor().constraintEqualTo(scroll->widthAnchor()),
        card->topAnchor().constraintEqualTo(content->topAnchor(), 12),
        card->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 12),
        content->trailingAnchor().constraintEqualTo(card->trailingAnchor(), 12),
        card->heightAnchor().constraintEqualToConstant(150),
        confirmation->topAnchor().constraintEqualTo(card->bottomAnchor(), 12),
        confirmation->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        confirmation->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        confirmation->heightAnchor().constraintEqualToConstant(40),
        table->topAnchor().constraintEqualTo(confirmation->bottomAnchor(), 8),
        table->leadingAnchor().constraintEqualTo(card->leadingAnchor()),
        table->trailingAnchor().constraintEqualTo(card->trailingAnchor()),
        tableHeight,
        content->bottomAnchor().constraintEqualTo(table->bottomAnchor(), 12),
    });
    // The members are weak, so they are assigned once the views hang in the tree, which keeps them
    // alive after these local pointers go.
    scrollView = scroll;
    eventView = card;
    eventImage = image;
    eventTitle = title;
    eventDate = date;
    eventDescription = description;
    confirmationView = confirmation;
    eventAttendants = count;
    attendantsText = countText;
    attendantsView = table;
    trackAttendanceButton = button;
}

}  // namespace Zadovov
