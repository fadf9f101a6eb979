// ZVConfiguration.cpp — the settings' groups, their switches and the version note.
#include "features/profile/settings/ZVConfiguration.h"

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Constraints.h>

#include "features/profile/ZVProfileText.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVFeature.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/TableControls.h"

namespace Zadovov::profile {

// Builds the settings list from the preferences, the consultant's notification settings and the
// bug-reporting flag, and shows it as a table of switches above the running version. The
// controller creates its views first, then sets its callbacks on the view model and starts both
// loads; the model fills items and calls back, and the table reads its sections and rows straight
// from items. A switch change travels from the cell through the option's action to
// changeNotification or changeShake. Both objects must be owned by a shared_ptr, because their
// callbacks are built on weak pointers to them.
ZVConfigurationViewModel::ZVConfigurationViewModel(std::shared_ptr<ZVDocumentStoreClientProtocol> client)
    : documentDatabaseClient(client ? std::move(client) : std::make_shared<ZVDocumentStoreClient>()),
      storedUser([] { return loadStoredUser(); }),
      bugReporterEnabled([] { return ZVConfig::shared().isOn(ZVFeature::bugReporter, false); }),
      applicationVersion([] { return Zadovov::applicationVersion(); }) {
    // Read once here for checkVersion, while loadOptions calls storedUser again at each load;
    // replacing storedUser later leaves this copy as it was.
    user = storedUser();
}

// An absent flag reads as false, so shake-to-report counts as on until it is turned off.
bool ZVConfigurationViewModel::isShakeOn() {
    return !sdk::UserDefaults::standard().boolean(shakeKey);
}

void ZVConfigurationViewModel::changeShake(bool on) {
    // A stored true means shake-to-report is off.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(!on), std::string(shakeKey));
    sdk::analytics::BugReporter::shared().setInvocationEvents(on ? sdk::analytics::BugReporter::invocationEventShake
                                                                 : sdk::analytics::BugReporter::invocationEventNone);
}

void ZVConfigurationViewModel::changeNotification(std::string_view key, int type) {
    // The new value is the negation of the flag kept under the key (absent: false).
    const bool enabled = !sdk::UserDefaults::standard().boolean(key);
    // The document is written only for a stored consultant, the preference below in either case.
    // With nothing kept under newsKey, the first change sends type 2 with true and stores true;
    // the next one sends false.
    if (storedUser && storedUser()) documentDatabaseClient->updateNotificationSetting(type, enabled);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(enabled), std::string(key));
}

void ZVConfigurationViewModel::loadOptions() {
    if (shouldLoaderStart) shouldLoaderStart(true);
    std::weak_ptr<ZVConfigurationViewModel> weak = weak_from_this();
    // Both ways out of this method go through build, so the loader stops and the list is announced
    // with or without a fetch. The pointer is weak because an answer may come after the model is
    // gone.
    auto build = [weak](std::optional<ZVNotificationSettings> values) {
        auto self = weak.lock();
        if (!self) return;
        if (self->shouldLoaderStart) self->shouldLoaderStart(false);
        const auto settings = values.value_or(ZVNotificationSettings{});
        // Copied into the row getters, so these rows report the loaded values until loadOptions
        // builds them anew; the shake row reads the preferences at each call.
        const bool news = settings.news, tracking = settings.orderTracking;
        // Row order is not type order: row 0 is news and writes type 2, row 1 is order tracking
        // and writes type 1. The actions hold the model weakly because it owns items, which own
        // these closures; a strong capture would form a cycle.
        std::vector<Option> notifications = {
            {"config.news", profileText("configuration.news"), [news] { return news; },
             [weak](bool) {
                 if (auto s = weak.lock()) s->changeNotification(newsKey, newsType);
             }},
            {"config.orderTracking", profileText("configuration.orderTracking"), [tracking] { return tracking; },
             [weak](bool) {
                 if (auto s = weak.lock()) s->changeNotification(orderTrackingKey, orderTrackingType);
             }},
        };
        self->items.clear();
        // The general group goes in first, so notifications are section 1 with bug reporting on
        // and section 0 with it off.
        if (self->bugReporterEnabled && self->bugReporterEnabled())
            self->items.push_back(std::make_shared<ZVConfigurationGeneralViewModel>(std::vector<Option>{
                {"config.shake", profileText("configuration.shake"), [] { return isShakeOn(); },
                 [](bool on) { changeShake(on); }}}));
        self->items.push_back(std::make_shared<ZVConfigurationNotificationViewModel>(std::move(notifications)));
        if (self->onOptionsDidLoad) self->onOptionsDidLoad();
    };
    auto current = storedUser ? storedUser() : std::nullopt;
    // Without a consultant there is no code to fetch by, and build runs on default settings before
    // loadOptions returns.
    if (!current) return build(std::nullopt);
    documentDatabaseClient->fetchNotificationSettings(current->code, build);
}

// Reports through onVersionDidLoad whether the recorded version differs from the running one.
// Without a user nothing is fetched and the callback is not called, so the note stays hidden as
// viewDidLoad left it.
void ZVConfigurationViewModel::checkVersion() {
    if (!user) return;
    std::weak_ptr<ZVConfigurationViewModel> weak = weak_from_this();
    documentDatabaseClient->fetchVersionApp(user->code, [weak](std::optional<std::string> recorded) {
        auto self = weak.lock();
        if (!self || !self->onVersionDidLoad) return;
        // Mend: no recorded version (a failed read, no document or no field) keeps the note hidden,
        // so a consultant on the newest version is not told of a newer one that does not exist.
        const auto running = self->applicationVersion ? self->applicationVersion() : std::string("0");
        self->onVersionDidLoad(recorded.has_value() && *recorded != running);
    });
}

// Resolves the model on first use and keeps it, so the bindings, the table and the version label
// all work on the same items.
std::shared_ptr<ZVConfigurationViewModel> ZVConfigurationViewController::configurationViewModel() {
    if (!viewModel_) {
        viewModel_ = viewModel<ZVConfigurationViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVConfigurationViewModel>();
    }
    return viewModel_;
}

void ZVConfigurationViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVConfigurationViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    auto model = configurationViewModel();
    setTitle(profileText("more.config"));
    tableView = sdk::View::make<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::grouped);
    tableView->accessibilityIdentifier = std::string(tableIdentifier);
    tableView->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(tableView);
    versionNumberText = sdk::View::make<sdk::Label>();
    versionNumberText->accessibilityIdentifier = std::string(versionIdentifier);
    versionNumberText->setText(model->applicationVersion ? model->applicationVersion() : std::string("0"));
    versionNumberText->textAlignment = sdk::TextAlignment::center;
    versionNumberText->textColor = sdk::Color::hex("#777777");
    versionNumberText->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(versionNumberText);
    auto note = sdk::View::make<sdk::Label>();
    note->accessibilityIdentifier = std::string(newVersionIdentifier);
    note->setText(profileText("configuration.new_version"));
    note->textAlignment = sdk::TextAlignment::center;
    note->textColor = sdk::Color::hex("#E87722");
    note->translatesAutoresizingMaskIntoConstraints = false;
    note->setHidden(true);
    root->addSubview(note);
    hasNewVersionText = note;
    auto safe = root->safeAreaLayoutGuide();
    // The labels are placed from the bottom up: the note 16 above the safe area's end, the version
    // 6 above the note, the table 8 above the version, so the table takes the height that is left.
    // The views must already be under root for these constraints to join them.
    sdk::Constraint::activate({
        tableView->topAnchor().constraintEqualTo(safe->topAnchor()),
        tableView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        tableView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        tableView->bottomAnchor().constraintEqualTo(versionNumberText->topAnchor(), -8),
        versionNumberText->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        versionNumberText->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        versionNumberText->bottomAnchor().constraintEqualTo(note->topAnchor(), -6),
        note->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        note->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        note->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -16),
    });
    // The table and both labels must exist by now, because setupBindings starts loads whose
    // callbacks use them and may run before it returns.
    setupTableView();
    setupBindings();
}

void ZVConfigurationViewController::setupTableView() {
    auto self = std::static_pointer_cast<ZVConfigurationViewController>(shared_from_this());
    tableView->setDelegate(self);
    tableView->setDataSource(self);
    tableView->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    tableView->rowHeight = rowHeight;
    tableView->registerNib(std::string(ZVSwitchOption::kNibName), std::string(switchOptionIdentifier));
}

// Sets the callbacks before starting either load, since a load can finish inside its own call and
// its result would otherwise go unseen. They hold the controller weakly: it owns the model, and
// the model owns them.
void ZVConfigurationViewController::setupBindings() {
    auto model = configurationViewModel();
    std::weak_ptr<ZVConfigurationViewController> weak =
        std::static_pointer_cast<ZVConfigurationViewController>(shared_from_this());
    model->onOptionsDidLoad = [weak] {
        if (auto self = weak.lock()) self->tableView->reloadData();
    };
    model->onVersionDidLoad = [weak](bool differs) {
        if (auto self = weak.lock()) self->hasNewVersionText->setHidden(!differs);
    };
    model->shouldLoaderStart = [weak](bool start) {
        auto self = weak.lock();
        if (!self) return;
        if (start) self->startLoading();
        else self->stopLoading();
    };
    model->loadOptions();
    model->checkVersion();
}

int ZVConfigurationViewController::numberOfSections(sdk::TableView&) {
    return static_cast<int>(configurationViewModel()->items.size());
}

int ZVConfigurationViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    const auto& items = configurationViewModel()->items;
    if (section < 0 || static_cast<std::size_t>(section) >= items.size()) return 0;
    return static_cast<int>(items[static_cast<std::size_t>(section)]->numberOfRows());
}

std::optional<std::string> ZVConfigurationViewController::titleForHeaderInSection(sdk::TableView&, int section) {
    const auto& items = configurationViewModel()->items;
    if (section < 0 || static_cast<std::size_t>(section) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(section)]->sectionTitle();
}

std::shared_ptr<sdk::TableViewCell> ZVConfigurationViewController::cellForRowAt(sdk::TableView& table,
                                                                               const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<ZVSwitchOption>(std::string(switchOptionIdentifier), indexPath);
    const auto& items = configurationViewModel()->items;
    const auto section = static_cast<std::size_t>(indexPath.section);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A negative section or row became a very large number in the casts above, so the upper bounds
    // catch it too.
    if (!cell || section >= items.size() || row >= items[section]->options.size())
        return std::make_shared<sdk::TableViewCell>();
    const Option& option = items[section]->options[row];
    cell->optionSwitch->accessibilityIdentifier = option.identifier;
    std::weak_ptr<ZVSwitchOption> weakCell = cell;
    // The action is copied because loadOptions clears items and this option with them. The cell is
    // held weakly, since the closure is handed to that same cell.
    cell->configure(option.title, option.isEnabled, [weakCell, action = option.action] {
        auto shown = weakCell.lock();
        if (shown && action) action(shown->optionSwitch->isOn());
    });
    return cell;
}

}  // namespace Zadovov::profile
