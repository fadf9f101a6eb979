// FeatureFlagManager.cpp — the developer flag screen and its override of the remote configuration.
#include <Rovada/FeatureFlagManager.h>

#include <algorithm>

#include <sdk/foundation/JSONCoder.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

// Lets a developer switch feature flags on a screen and puts the result in place of the remote
// configuration. On loading, the controller asks the interactor for the flags; the interactor
// reads them from the container's toggle settings, and the presenter returns them to the
// controller as ordered rows. A switch change goes the other way, from the cell through its
// delegate to the controller's row and the interactor's map. RovadaSettings is untouched until
// Apply, which turns the map into a fixed remote and builds new toggle settings on it.
std::optional<std::string> FeatureFlagManagerRemote::getValue(std::string_view) const {
    // One answer for every key: the per-brand document with the whole override set under each
    // brand, so every per-brand flag reads the switched values for any brand.
    RovadaCore::BrandToggleSettings document;
    const RovadaCore::BrandToggleSettings::Toggles all(flags.begin(), flags.end());
    document.zodod = all;
    document.vivozi = all;
    document.home = all;
    document.consultant = all;
    auto encoded = sdk::JSONEncoder().encode(document);
    // A failed encoding answers with an empty text, not with nullopt, so the key still counts as
    // having a value.
    if (!encoded) return std::string();
    return std::string(encoded.value().begin(), encoded.value().end());
}

// Three outcomes: "true" and "false" give a value, while an unknown key or any other text gives
// none. The match is exact, so "True" has no value; applyOverrides writes just the two lower-case
// words.
std::optional<bool> FeatureFlagManagerRemote::getToogle(std::string_view key) const {
    auto found = flags.find(std::string(key));
    if (found == flags.end()) return std::nullopt;
    if (found->second == "true") return true;
    if (found->second == "false") return false;
    return std::nullopt;
}

// The override set is fixed: there is nothing to refresh, and the completion is not called.
void FeatureFlagManagerRemote::fetch(std::function<void()>) {}

void FeatureFlagManagerCoordinator::close() {
    if (auto controller = viewController.lock()) controller->dismiss(true);
}

void FeatureFlagManagerPresenter::present(const std::map<std::string, bool>& featureFlags) {
    std::vector<FeatureFlagViewModel> list;
    for (const auto& [key, value] : featureFlags) list.push_back({key, value});
    // Rows follow the byte order of their keys, so "flag_10" comes before "flag_2" and upper case
    // before lower case.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    if (auto target = view.lock()) target->display(std::move(list));
}

void FeatureFlagManagerInteractor::fetchFeatures() {
    auto toggles = dependencies->toggleSettings();
    for (auto flag : RovadaCore::featureToggle::allBrandFlags) {
        // The screen shows the state for one brand, but the override serves it to every brand: a
        // flag that is on for ZODOD and off elsewhere is on everywhere after Apply. Calling this
        // again overwrites switch changes that have not been applied.
        featureFlags[std::string(RovadaCore::featureToggle::rawValue(flag))] = toggles->isEnable(flag, "ZODOD");
    }
    presenter->present(featureFlags);
}

void FeatureFlagManagerInteractor::applyOverrides() {
    std::map<std::string, std::string> flags;
    // The whole map is written, not just the flags that were touched, so untouched flags are
    // frozen at the values read when the screen loaded.
    for (const auto& [key, value] : featureFlags) flags[key] = value ? "true" : "false";
    auto& settings = RovadaSettings::shared();
    // Replaces the shared settings object. A container that has already handed out its toggle
    // settings keeps the old one; containers that ask for the first time from now on get the
    // override.
    settings.togglesSettings = std::make_shared<RovadaCore::ToggleSettings>(
        std::make_shared<FeatureFlagManagerRemote>(std::move(flags)));
    presenter->close();
}

void FeatureFlagTableViewCell::buildViewHierarchy() { setAccessoryView(flagSwitch); }

void FeatureFlagTableViewCell::setupAdditionalConfiguration() {
    // The cell owns the switch and the switch owns the action, so a strong capture would keep the
    // cell alive forever. shared_from_this also needs the cell to be owned by a shared_ptr
    // already, so this cannot run in the constructor.
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    flagSwitch->addAction(
        [weakSelf](sdk::Control&) {
            if (auto self = std::static_pointer_cast<FeatureFlagTableViewCell>(weakSelf.lock())) self->switchValueChanged();
        },
        sdk::ControlEvent::valueChanged);
}

void FeatureFlagTableViewCell::switchValueChanged() {
    if (auto target = delegate.lock()) target->featureFlagTableViewCellValueChanged(*this, flagSwitch->isOn());
}

void FeatureFlagManagerViewController::viewDidLoad() {
    RovadaCore::VIPViewController<FeatureFlagManagerInteracting>::viewDidLoad();
    // The fetch is synchronous: the rows arrive in display() before this call returns, so the base
    // class must have done its own loading first.
    interactor()->fetchFeatures();
}

void FeatureFlagManagerViewController::buildViewHierarchy() { view()->addSubview(tableView); }

void FeatureFlagManagerViewController::setupConstraints() { bindFrameToSuperviewBounds(*tableView); }

void FeatureFlagManagerViewController::setupAdditionalConfiguration() {
    navigationItem().title = "Feature Flags";
    // Weak for the same reason as in the cell: the controller reaches these closures through its
    // navigation item and buttons.
    std::weak_ptr<sdk::ViewController> weakSelf = shared_from_this();
    navigationItem().setLeftBarButtonItem(
        std::make_shared<sdk::BarButtonItem>("Cancel", sdk::BarButtonItem::Style::plain, [weakSelf] {
            if (auto self = std::static_pointer_cast<FeatureFlagManagerViewController>(weakSelf.lock())) self->cancelButtonTapped();
        }));
    navigationItem().setRightBarButtonItem(
        std::make_shared<sdk::BarButtonItem>("Apply", sdk::BarButtonItem::Style::done, [weakSelf] {
            if (auto self = std::static_pointer_cast<FeatureFlagManagerViewController>(weakSelf.lock())) self->applyButtonTapped();
        }));
    tableView->allowsSelection = false;
    tableView->registerCell(std::string(FeatureFlagTableViewCell::reuseIdentifier), [](const std::string&) {
        // Setup belongs in the maker, not in cellForRowAt. There it would run on each reuse and
        // add another action to the same switch, so one tap would report several times.
        auto cell = std::make_shared<FeatureFlagTableViewCell>();
        cell->setupView();
        return std::static_pointer_cast<sdk::TableViewCell>(cell);
    });
    tableView->setDataSource(std::dynamic_pointer_cast<sdk::TableViewDataSource>(shared_from_this()));
}

void FeatureFlagManagerViewController::display(std::vector<FeatureFlagViewModel> list) {
    // The rows must be in place before the reload, because cellForRowAt reads them by index.
    featureFlags = std::move(list);
    tableView->reloadData();
}

std::shared_ptr<sdk::TableViewCell> FeatureFlagManagerViewController::cellForRowAt(sdk::TableView& table,
                                                                                   const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<FeatureFlagTableViewCell>(std::string(FeatureFlagTableViewCell::reuseIdentifier),
                                                                    indexPath);
    // The row is compared as a signed number, so a negative index is caught before the conversion
    // to size_t could turn it into a huge one.
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<int>(featureFlags.size())) return cell;
    const auto& row = featureFlags[static_cast<std::size_t>(indexPath.row)];
    // A reused cell still carries another row's content, so key, switch state and delegate are all
    // set each time.
    cell->textLabel()->setText(row.key);
    cell->flagSwitch->setOn(row.value);
    cell->delegate = std::dynamic_pointer_cast<FeatureFlagTableViewCellDelegate>(shared_from_this());
    return cell;
}

void FeatureFlagManagerViewController::featureFlagTableViewCellValueChanged(FeatureFlagTableViewCell& cell, bool value) {
    // The row is looked up when the switch changes, since a reused cell may stand for a different
    // row than it first did. A cell the table cannot place is ignored.
    auto indexPath = tableView->indexPathForCell(cell);
    if (!indexPath || indexPath->row < 0 || indexPath->row >= static_cast<int>(featureFlags.size())) return;
    auto& row = featureFlags[static_cast<std::size_t>(indexPath->row)];
    // Both copies must change: the row so that the switch is right when it scrolls back into view,
    // the interactor's map because Apply reads only that.
    row.value = value;
    interactor()->setFlag(row.key, value);
}

void FeatureFlagManagerViewController::cancelButtonTapped() { interactor()->cancel(); }

void FeatureFlagManagerViewController::applyButtonTapped() { interactor()->applyOverrides(); }

std::shared_ptr<sdk::ViewController> FeatureFlagManagerFactory::make() {
    auto container = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<FeatureFlagManagerCoordinator>();
    auto presenter = std::make_shared<FeatureFlagManagerPresenter>(coordinator);
    auto interactor = std::make_shared<FeatureFlagManagerInteractor>(presenter, container);
    auto controller = std::make_shared<FeatureFlagManagerViewController>(interactor);
    // The links back to the controller can be set only once it exists. They are weak, so the
    // controller is not kept alive by the presenter and coordinator it depends on.
    presenter->view = std::static_pointer_cast<FeatureFlagManagerViewing>(controller);
    coordinator->viewController = controller;
    return controller;
}

}  // namespace Rovada
