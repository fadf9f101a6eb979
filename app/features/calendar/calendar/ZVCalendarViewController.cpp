// ZVCalendarViewController.cpp — the calendar's sections, rows, selection and states.
#include "features/calendar/calendar/ZVCalendarViewController.h"

#include <sdk/foundation/AsciiCase.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {
// Parses the text and then tests scheme and host, since parsing alone also accepts addresses of
// other schemes. The scheme is lower-cased first, so one written HTTPS passes. Text that doesn't
// parse, a missing scheme and an empty or missing host all give false.
bool isWebAddress(const std::string& text) {
    auto url = sdk::URL::fromString(text);
    if (!url) return false;
    const auto scheme = sdk::ascii::lowercased(url->scheme().value_or(""));
    return (scheme == "http" || scheme == "https") && !url->host().value_or("").empty();
}
}  // namespace

// MARK: header and cell

ZVCalendarHeader::ZVCalendarHeader() : sdk::TableViewHeaderFooterView(std::string(reuseIdentifier)) {}

void ZVCalendarHeader::buildViews() {
    // The label is held weakly here and kept alive by the content view, so a lock that succeeds
    // means this header was built before. A reused header thus gets no second label, and this may
    // run on every dequeue.
    if (titleLabel.lock()) return;
    auto title = sdk::View::make<sdk::Label>();
    title->accessibilityIdentifier = "calendar.header";
    title->font = sdk::Font::boldSystemFont(13);
    title->textColor = sdk::Color::hex("#6b6b6b");
    title->setFrame(sdk::Rect(16, 4, 300, 20));
    title->translatesAutoresizingMaskIntoConstraints = false;
    contentView()->addSubview(title);
    sdk::Constraint::activate({
        title->leadingAnchor().constraintEqualTo(contentView()->leadingAnchor(), 16),
        contentView()->trailingAnchor().constraintEqualTo(title->trailingAnchor(), 16),
        contentView()->bottomAnchor().constraintEqualTo(title->bottomAnchor(), 4),
        title->heightAnchor().constraintEqualToConstant(18),
    });
    titleLabel = title;
}

ZVCalendarTableViewCell::ZVCalendarTableViewCell() : sdk::TableViewCell(Style::defaultStyle, std::string(reuseIdentifier)) {}

void ZVCalendarTableViewCell::buildViews() {
    // viewDetail is assigned once the whole card is in place, so it doubles as the mark that the
    // cell is built; a reused cell keeps its views and their constraints.
    if (viewDetail.lock()) return;
    auto card = sdk::View::make<sdk::View>();
    card->setBackgroundColor(sdk::Color::white(1));
    card->translatesAutoresizingMaskIntoConstraints = false;
    auto day = sdk::View::make<sdk::Label>();
    day->accessibilityIdentifier = "calendar.day";
    day->font = sdk::Font::boldSystemFont(24);
    day->textColor = sdk::Color::hex("#E9AA25");
    day->textAlignment = sdk::TextAlignment::center;
    // A long title takes a second line and the row grows with it; only a third line is cut.
    auto title = sdk::View::make<sdk::Label>();
    title->accessibilityIdentifier = "calendar.title";
    title->font = sdk::Font::boldSystemFont(15);
    title->numberOfLines = 2;
    auto date = sdk::View::make<sdk::Label>();
    date->accessibilityIdentifier = "calendar.date";
    date->font = sdk::Font::systemFont(13);
    date->textColor = sdk::Color::hex("#6b6b6b");
    auto arrow = sdk::View::make<sdk::ImageView>();
    arrow->accessibilityIdentifier = "calendar.disclosure";
    arrow->contentMode = sdk::ContentMode::scaleAspectFit;
    // The title and the date stand together, centred beside the day.
    auto texts = sdk::View::make<sdk::View>();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{title, date}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        texts->addSubview(v);
    }
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{day, texts, arrow}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        card->addSubview(v);
    }
    contentView()->addSubview(card);
    // The vertical chain must be unbroken, because rows use automatic height: the texts stay at
    // least 10 points from the card's top and bottom, and the card is at least 64 high. With 6
    // points above and below the card a row is 76 at least; once the texts pass 44 points (64 -
    // 20) the card grows with them. Sideways, the texts start at 60 (8 + 44 for the day, then a
    // gap of 8) and end 36 before the card's right edge (16 + 12 + 8).
    sdk::Constraint::activate({
        card->topAnchor().constraintEqualTo(contentView()->topAnchor(), 6),
        contentView()->bottomAnchor().constraintEqualTo(card->bottomAnchor(), 6),
        card->leadingAnchor().constraintEqualTo(contentView()->leadingAnchor(), 12),
        contentView()->trailingAnchor().constraintEqualTo(card->trailingAnchor(), 12),
        card->heightAnchor().constraintGreaterThanOrEqualToConstant(64),
        day->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 8),
        day->widthAnchor().constraintEqualToConstant(44),
        day->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
        card->trailingAnchor().constraintEqualTo(arrow->trailingAnchor(), 16),
        arrow->widthAnchor().constraintEqualToConstant(12),
        arrow->heightAnchor().constraintEqualToConstant(20),
        arrow->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
        texts->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 60),
        arrow->leadingAnchor().constraintEqualTo(texts->trailingAnchor(), 8),
        texts->centerYAnchor().constraintEqualTo(card->centerYAnchor()),
        texts->topAnchor().constraintGreaterThanOrEqualTo(card->topAnchor(), 10),
        card->bottomAnchor().constraintGreaterThanOrEqualTo(texts->bottomAnchor(), 10),
        title->topAnchor().constraintEqualTo(texts->topAnchor()),
        title->leadingAnchor().constraintEqualTo(texts->leadingAnchor()),
        texts->trailingAnchor().constraintEqualTo(title->trailingAnchor()),
        date->topAnchor().constraintEqualTo(title->bottomAnchor(), 2),
        date->leadingAnchor().constraintEqualTo(texts->leadingAnchor()),
        texts->trailingAnchor().constraintEqualTo(date->trailingAnchor()),
        texts->bottomAnchor().constraintEqualTo(date->bottomAnchor()),
    });
    titleLabel = title;
    dateLabel = date;
    dayLabel = day;
    viewDetail = card;
    disclosureImageView = arrow;
    setupShadow();
}

void ZVCalendarTableViewCell::setupShadow() {
    if (auto card = viewDetail.lock()) {
        auto layer = card->layer();
        layer->shadowColor = sdk::Color{0.5, 0.5, 0.5, 1};
        layer->shadowOpacity = 0.5;
        layer->shadowRadius = 3;
        layer->shadowOffset = sdk::Size{-0.5, 0.5};
        // A layer that clips to its bounds would cut off the shadow, which is drawn outside the
        // card.
        layer->masksToBounds = false;
    }
    selectionStyle = SelectionStyle::none;
}

// Each label is written again on every call, because a dequeued cell may still show another item.
// buildViews comes first, as the weak labels are empty until it has run.
void ZVCalendarTableViewCell::fill(const EventItem& item) {
    buildViews();
    if (auto label = titleLabel.lock()) label->setText(item.title);
    if (auto label = dayLabel.lock()) label->setText(calendarDayText(item));
    if (auto label = dateLabel.lock()) label->setText(calendarDateText(item));
    if (auto arrow = disclosureImageView.lock()) {
        // The arrow follows the item's address, not its type, and is cleared explicitly when there
        // is none, so a reused cell doesn't keep the arrow of its former item.
        if (item.url && !item.url->empty()) arrow->setImage(sdk::Image::named(std::string(disclosureImageName)));
        else arrow->setImage(std::nullopt);
    }
}

// The item's type picks the formatter, so the same instant can give different days. With the
// device three hours behind UTC, 02:00 UTC on the 5th is "04" for a content event and "05" for a
// training event.
std::string calendarDayText(const EventItem& item) {
    auto& helper = DateHelper::shared();
    const auto& formatter = item.type == EventItem::EventType::prismic ? helper.dayOnlyCurrentTimezoneFormatter() : helper.dayOnlyFormatter();
    return formatter.string(item.date);
}

// Formats with the hour first and looks for "00:00" in the result, so midnight is judged in the
// zone the row is shown in. "LUNES 05 14:30HS" is returned as it is; a text with "00:00" is made
// again without the hour. Both passes must use the same zone, or the second could name another
// day.
std::string calendarDateText(const EventItem& item) {
    const bool local = item.type == EventItem::EventType::prismic;
    const std::string withHour = local ? dayAndHourTextCurrentTimezone(item.date, true) : dayAndHourText(item.date, true);
    if (withHour.find("00:00") == std::string::npos) return withHour;
    return local ? dayAndHourTextCurrentTimezone(item.date, false) : dayAndHourText(item.date, false);
}

// Key 0 is tested before the items, so today's header needs no rows. Any other key takes the month
// from the first row's date, not from the key itself; a null or empty list gives an empty text.
std::string calendarHeaderText(std::int64_t key, const std::vector<EventItem>* items) {
    if (key == 0) return calendarText("calendar.today", "HOY");
    if (!items || items->empty()) return "";
    return uppercased(inCountryLanguage(DateHelper::shared().monthStringFormatter()).string(items->front().date));
}

// MARK: screen

ZVCalendarViewController::ZVCalendarViewController() : loadingView_(LoadingView::make()) {}

// Returns a reference to one function shared by the whole program, so assigning through it sets
// the factory for every calendar screen. It starts empty, and openPage tests it before calling, as
// calling an empty std::function throws.
std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults&)>& ZVCalendarViewController::pageViewModel() {
    static std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults&)> make;
    return make;
}

void ZVCalendarViewController::openPage(const ZVEventsResults& page) {
    // The content area's page screen, by its scene, over the view model of the event's page.
    auto navigation = navigationController();
    const auto& make = pageViewModel();
    if (!navigation || !make || !sdk::Storyboard::hasScene(std::string(pageStoryboardName), std::string(pageSceneIdentifier))) return;
    auto model = make(page);
    auto screen = std::dynamic_pointer_cast<ZVViewController>(
        sdk::Storyboard{std::string(pageStoryboardName)}.instantiateViewController(std::string(pageSceneIdentifier)));
    if (!model || !screen) return;
    // Set before the push, so that the screen already has its model when its view loads.
    screen->baseViewModel = std::move(model);
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}

std::function<void(sdk::ViewController&, const std::string&)>& ZVCalendarViewController::browserOpener() {
    static std::function<void(sdk::ViewController&, const std::string&)> open = [](sdk::ViewController& from, const std::string& url) {
        auto browser = std::make_shared<sdk::SafariViewController>(url);
        browser->view()->accessibilityIdentifier = "calendar.browser";
        from.present(browser, true);
    };
    return open;
}

// Resolved on first use and then kept, so the callbacks, the start and the table's questions all
// reach the same model. One handed to the screen is preferred; otherwise a default one is made. A
// model handed in after that first use is not picked up.
std::shared_ptr<ZVCalendarViewModel> ZVCalendarViewController::calendarViewModel() {
    if (!viewModel_) {
        viewModel_ = viewModel<ZVCalendarViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVCalendarViewModel>();
    }
    return viewModel_;
}

void ZVCalendarViewController::viewDidLoad() {
    setTitle(calendarText("calendar.title", titleText));
    buildViews();
    // The order matters: the table exists before a callback can reload it, and the callbacks are
    // set before start(), which can already answer while it runs; an answer told before binding
    // would be lost.
    bindViewModel();
    calendarViewModel()->start();
    registerNibs();
    // A view model handed in with its rows already grouped gets no loader: nothing would take it away.
    if (!calendarViewModel()->groupedDates) startLoading();
    ZVViewController::viewDidLoad();
}

void ZVCalendarViewController::viewWillAppear(bool animated) {
    // The bar's shadow, unless the calendar is one of several pages of a container.
    setNavigationBarShadowUnlessPaged(*this);
    ZVViewController::viewWillAppear(animated);
}

void ZVCalendarViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(sdk::Color{247.0 / 255, 247.0 / 255, 247.0 / 255, 1});
    auto table = sdk::View::make<sdk::TableView>();
    table->accessibilityIdentifier = "calendar.list";
    table->setBackgroundColor(sdk::Color{247.0 / 255, 247.0 / 255, 247.0 / 255, 1});
    table->separatorStyle = sdk::TableView::SeparatorStyle::none;
    table->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(table);
    sdk::Constraint::activate({
        table->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        root->safeAreaLayoutGuide()->bottomAnchor().constraintEqualTo(table->bottomAnchor()),
        table->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        root->trailingAnchor().constraintEqualTo(table->trailingAnchor()),
    });
    auto self = std::static_pointer_cast<ZVCalendarViewController>(shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    tableView = table;
}

void ZVCalendarViewController::registerNibs() {
    auto table = tableView.lock();
    if (!table) return;
    table->registerCell(std::string(ZVCalendarTableViewCell::reuseIdentifier),
                        [](const std::string&) { return std::make_shared<ZVCalendarTableViewCell>(); });
    table->registerHeaderFooter(std::string(ZVCalendarHeader::reuseIdentifier),
                                [](const std::string&) { return std::make_shared<ZVCalendarHeader>(); });
}

// Each callback holds the screen weakly: the screen owns the model and the model owns the
// callbacks, so a strong capture would keep both alive. An answer that comes after the screen is
// gone is ignored.
void ZVCalendarViewController::bindViewModel() {
    auto model = calendarViewModel();
    std::weak_ptr<ZVCalendarViewController> weak = std::static_pointer_cast<ZVCalendarViewController>(shared_from_this());
    // Can run once per source within an attempt, as the rows of each are added when they arrive.
    // The loader goes with the first of them, even if that source brought no rows.
    model->didLoadEvents = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        if (auto table = self->tableView.lock()) table->reloadData();
    };
    model->didFailure = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showGeneralError(calendarText(failureMessageKey, failureMessage), std::nullopt, std::nullopt, true,
                               localizedForStoredCountry("error.button_try_again"));
        if (auto panel = self->errorView()) {
            panel->accessibilityIdentifier = "calendar.error";
            panel->onTryAgainDidPressed = [weak] {
                if (auto s = weak.lock()) s->retryLoading();
            };
        }
    };
    model->didRetrieveEmpty = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showEmptyStateIfNeeded();
    };
}

// The model's didRetrieveEmpty also comes at the end of an attempt that brought rows, so the
// section count decides here whether the empty text is shown. It appears without a try-again text,
// and inside the table if that still exists.
void ZVCalendarViewController::showEmptyStateIfNeeded() {
    if (calendarViewModel()->numberOfSections() > 0) return;
    auto table = tableView.lock();
    showGeneralError(localizedForStoredCountry("tableview.no_results"), std::nullopt, std::nullopt, false, std::nullopt,
                     table ? std::optional<ZVErrorContainer>(ZVErrorContainer{table}) : std::nullopt);
    if (auto panel = errorView()) panel->accessibilityIdentifier = "calendar.error";
}

// start() drops the old rows, so the table is reloaded right after it; otherwise it would go on
// showing, and asking for, rows the model no longer has.
void ZVCalendarViewController::retryLoading() {
    hideGeneralError();
    calendarViewModel()->start();
    if (auto table = tableView.lock()) table->reloadData();
}

int ZVCalendarViewController::numberOfSections(sdk::TableView&) { return static_cast<int>(calendarViewModel()->numberOfSections()); }

// Sections are positions in sectionKeys(), so an index is turned into a key before the rows are
// looked up. An index outside the keys counts as no rows.
int ZVCalendarViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    const auto keys = calendarViewModel()->sectionKeys();
    if (section < 0 || section >= static_cast<int>(keys.size())) return 0;
    const auto* items = calendarViewModel()->itemsOf(keys[static_cast<std::size_t>(section)]);
    return items ? static_cast<int>(items->size()) : 0;
}

// The pointer leads into the model's grouped rows and is good until they are next grouped or
// cleared, so callers use it at once and don't store it. A section or row out of range gives null.
const EventItem* ZVCalendarViewController::itemAt(const sdk::IndexPath& path) {
    const auto keys = calendarViewModel()->sectionKeys();
    if (path.section < 0 || path.section >= static_cast<int>(keys.size())) return nullptr;
    const auto* items = calendarViewModel()->itemsOf(keys[static_cast<std::size_t>(path.section)]);
    if (!items || path.row < 0 || path.row >= static_cast<int>(items->size())) return nullptr;
    return &(*items)[static_cast<std::size_t>(path.row)];
}

std::shared_ptr<sdk::TableViewCell> ZVCalendarViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto cell = table.dequeueReusableCell<ZVCalendarTableViewCell>(std::string(ZVCalendarTableViewCell::reuseIdentifier), path);
    const auto* item = itemAt(path);
    // A path without an item still gets a cell, a blank one, because the table must be given
    // something for each row it asks for.
    if (!cell || !item) return std::make_shared<sdk::TableViewCell>();
    cell->fill(*item);
    return cell;
}

std::shared_ptr<sdk::View> ZVCalendarViewController::viewForHeaderInSection(sdk::TableView& table, int section) {
    auto header = std::dynamic_pointer_cast<ZVCalendarHeader>(table.dequeueReusableHeaderFooterView(std::string(ZVCalendarHeader::reuseIdentifier)));
    if (!header) return nullptr;
    header->buildViews();
    const auto keys = calendarViewModel()->sectionKeys();
    if (section >= 0 && section < static_cast<int>(keys.size())) {
        const auto key = keys[static_cast<std::size_t>(section)];
        if (auto label = header->titleLabel.lock()) label->setText(calendarHeaderText(key, calendarViewModel()->itemsOf(key)));
    }
    // Matches the table's background: 247 / 255 is 0.9686.
    header->contentView()->setBackgroundColor(sdk::Color{0.9686, 0.9686, 0.9686, 1});
    return header;
}

// What a tap does depends on the row's type: a content event pushes its page, a training event
// opens its address, a dolm row does nothing. The row is deselected first, so no path leaves it
// marked.
void ZVCalendarViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    table.deselectRow(path, false);
    const auto* item = itemAt(path);
    if (!item) return;
    switch (item->type) {
        case EventItem::EventType::prismic:
            // Mend: the row opens its own page, kept with it; the page at its place in its section
            // among the loaded pages may be another event's.
            if (item->page) openPage(*item->page);
            return;
        case EventItem::EventType::dolm: return;
        case EventItem::EventType::training: {
            const std::string url = item->url.value_or("");
            if (url.empty()) return;
            // An address that is no valid URL opens nothing. Mend: nor does one that is not a web
            // address (a script or a local file), which the in-app browser must never be handed.
            if (!isWebAddress(url)) return;
            // The opener can be replaced, even by an empty function, so it is tested before the
            // call.
            if (browserOpener()) browserOpener()(*this, url);
            return;
        }
    }
}

void registerCalendarScenes() { ZVViewController::registerScene<ZVCalendarViewController>(); }

}  // namespace Zadovov
