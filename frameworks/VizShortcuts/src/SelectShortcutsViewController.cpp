// SelectShortcutsViewController.cpp — the favourites chooser.
#include "SelectShortcutsViewController.h"

#include <algorithm>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>

#include <VizCommon/Localization.h>

namespace VizShortcuts {
namespace {
using Metrivo::MetrivoParamsAnswersConstants;
using Metrivo::MetrivoParamsKeysConstants;
// Shows the shortcut groups in a table and lets the user put together a list of favourites of
// limited length. A tap on a row's button travels through the cell's weak delegate to
// updateSelectedShortcuts, which changes the working copy selectedShortcuts_ and brings the cell,
// counter and save button into line. Saving hands that copy to the callback and leaves the screen;
// going back leaves without the callback. Cells are reused, so cellForRowAt derives a row's state
// from the working copy. Cell and controller must be owned by shared pointers before setup() and
// viewDidLoad() run.
std::string text(const std::string& k) { return VizCommon::localized(k, sdk::Bundle::forModule("VizShortcuts")); }
std::string key(MetrivoParamsKeysConstants k) { return std::string(Metrivo::callAsFunction(k)); }
std::string answer(MetrivoParamsAnswersConstants a) { return std::string(Metrivo::callAsFunction(a)); }
}  // namespace

// Sets looks and layout priorities only. The subviews and the button's action wait for setup(),
// because shared_from_this() cannot be used inside a constructor.
SelectShortcutsViewCell::SelectShortcutsViewCell(sdk::TableViewCell::Style style, std::string reuseIdentifier)
    : VizDS::ui::VizListItemCell(style, std::move(reuseIdentifier)) {
    selectionStyle = SelectionStyle::none;
    menuItemTitleLabel->textColor = VizDS::VizColors::onPrimary();
    menuItemTitleLabel->font = VizDS::VizFonts::font(7, 0);
    // In a narrow row the title gives way first, 250 against the button's 750, so a long name is
    // squeezed and the button keeps its full title.
    menuItemTitleLabel->compressionResistancePriority[0] = 250;
    toggleShortcutButton->compressionResistancePriority[0] = 750;
    // The title takes the row's free width and the button hugs its own title, so every row's
    // button stands at the same trailing edge whatever the length of the shortcut's name.
    menuItemTitleLabel->contentHuggingPriority[0] = 249;
    toggleShortcutButton->contentHuggingPriority[0] = 750;
    toggleShortcutButton->titleLabel()->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::xxs);
    toggleShortcutButton->accessibilityIdentifier = "toggleShortcutButton";
}

// Needs a shared pointer that already owns the cell, since the button's action is built from
// shared_from_this().
void SelectShortcutsViewCell::setup() {
    // A second pass would add the button's action again, and one tap would then toggle the
    // shortcut twice.
    if (set_) return;
    set_ = true;
    auto content = contentView();
    content->addSubview(menuItemIcon);
    content->addSubview(menuItemTitleLabel);
    content->addSubview(toggleShortcutButton);
    // Switched off before the constraints are activated; otherwise constraints derived from the
    // frames would compete with the explicit ones.
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{menuItemIcon, menuItemTitleLabel, toggleShortcutButton}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    const double small = VizDS::VizSpacing::small;
    // From left to right the row is a gap, the 24-wide icon, a gap, the title, a gap, the button
    // and a last gap. The title has no width of its own and takes what is left. The parts are only
    // centred vertically, so they do not set the row's height.
    sdk::Constraint::activate({
        menuItemIcon->widthAnchor().constraintEqualToConstant(24),
        menuItemIcon->heightAnchor().constraintEqualToConstant(24),
        menuItemIcon->leadingAnchor().constraintEqualTo(content->leadingAnchor(), small),
        menuItemIcon->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        menuItemTitleLabel->leadingAnchor().constraintEqualTo(menuItemIcon->trailingAnchor(), small),
        menuItemTitleLabel->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        toggleShortcutButton->leadingAnchor().constraintEqualTo(menuItemTitleLabel->trailingAnchor(), small),
        toggleShortcutButton->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -small),
        toggleShortcutButton->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
    });
    // The cell owns the button and the button owns its action, so a strong pointer in the closure
    // would form a cycle and the cell would never be freed.
    std::weak_ptr<SelectShortcutsViewCell> weak = std::static_pointer_cast<SelectShortcutsViewCell>(shared_from_this());
    toggleShortcutButton->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (!self) return;
            // The delegate is weak as well: a tap that arrives after the controller has gone does
            // nothing.
            if (auto d = self->delegate.lock()) d->updateSelectedShortcuts(*self);
        },
        sdk::ControlEvent::touchUpInside);
}

// Keeps the model for the later tap and picks the colours. Both branches set both colours, because
// a reused cell may still be dimmed from the disabled shortcut it showed before. An empty model
// gets the normal colours.
void SelectShortcutsViewCell::setShortcutModel(std::optional<ShortcutModel> model) {
    shortcutModel_ = std::move(model);
    if (shortcutModel_ && shortcutModel_->disabled) {
        menuItemIcon->setTintColor(VizDS::VizColors::onPrimary().withAlphaComponent(0.5));
        menuItemTitleLabel->textColor = VizDS::VizColors::onPrimary().withAlphaComponent(0.5);
    } else {
        menuItemIcon->setTintColor(VizDS::VizColors::onSecondary());
        menuItemTitleLabel->textColor = VizDS::VizColors::onPrimary();
    }
}

// Only redraws the button from isShortcutSelected. Callers set that field first and then call
// this, as nothing links the two by itself.
void SelectShortcutsViewCell::setToggleButtonState() {
    // A row whose state has not been set counts as not selected and offers "add".
    if (isShortcutSelected.value_or(false)) {
        toggleShortcutButton->setTitle(text("selectShortcut.remove"));
        toggleShortcutButton->setTitleColor(sdk::Color::rgb255(231, 70, 39));
    } else {
        toggleShortcutButton->setTitle(text("selectShortcut.add"));
        toggleShortcutButton->setTitleColor(sdk::Color::rgb255(34, 123, 189));
    }
}

// The controller works on its own lists; the caller learns of changes only through
// updateFavoriteShortcuts, which may be empty, as may the analytics pointer.
SelectShortcutsViewController::SelectShortcutsViewController(
    std::vector<ShortcutModel> selectedShortcuts, std::vector<ShortcutGroupModel> allShortcuts,
    std::shared_ptr<ShortcutsAnalyticsProtocol> analytics, bool isImpersonated,
    std::function<void(const std::vector<ShortcutModel>&)> updateFavoriteShortcuts)
    : analytics_(std::move(analytics)), selectedShortcuts_(std::move(selectedShortcuts)),
      allShortcuts_(std::move(allShortcuts)), updateFavoriteShortcuts_(std::move(updateFavoriteShortcuts)),
      isImpersonated_(isImpersonated) {}

void SelectShortcutsViewController::loadView() { setView(std::make_shared<sdk::View>()); }

void SelectShortcutsViewController::viewDidLoad() {
    auto root = view();
    // The shared pointer is what the table receives as data source and delegate; the closures
    // below capture the weak one, so that the buttons do not keep their own controller alive.
    auto self = std::static_pointer_cast<SelectShortcutsViewController>(shared_from_this());
    std::weak_ptr<SelectShortcutsViewController> weak = self;
    // Header and counter.
    headerView->setBackgroundColor(VizDS::VizColors::background());
    headerView->setShadow(sdk::Color::black().withAlphaComponent(0.25), 1, {0, 2}, 4);
    auto headerLabel = std::make_shared<sdk::Label>();
    headerLabel->setText(text("shortcut.shortcut_menu"));
    headerLabel->font = VizDS::VizFonts::font(7, 1);
    headerLabel->textColor = VizDS::VizColors::onPrimary();
    headerView->addSubview(headerLabel);
    counterLabel->textColor = VizDS::VizColors::onPrimary();
    counterLabel->font = VizDS::VizFonts::font(7, 0);
    counterLabel->accessibilityIdentifier = "counterLabel";
    // The 7 is written out here and again in updateSelectedShortcuts, separately from
    // kMaximumFavorites, so a change of the limit concerns all three places.
    counterLabel->setText(std::to_string(selectedShortcuts_.size()) + "/7");
    headerView->addSubview(counterLabel);
    root->addSubview(headerView);
    // Table.
    shortcutsTableView = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::grouped);
    shortcutsTableView->setBackgroundColor(VizDS::VizColors::background());
    shortcutsTableView->separatorInset = {};
    // Holds while there is room for another favourite, and is worked out again after each toggle.
    shortcutsTableView->allowsMultipleSelection = selectedShortcuts_.size() < kMaximumFavorites;
    // The identifier must be the one that cellForRowAt asks for. setup() is called here because
    // this is the first point where a shared pointer owns the new cell.
    shortcutsTableView->registerCell("SelectShortcutsViewCell", [](const std::string& id) {
        auto cell = std::make_shared<SelectShortcutsViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->setup();
        return cell;
    });
    shortcutsTableView->setDataSource(self);
    shortcutsTableView->setDelegate(self);
    root->addSubview(shortcutsTableView);
    // The header, 32 high under the safe area's top, and the table 8 below it to the bottom.
    headerView->translatesAutoresizingMaskIntoConstraints = false;
    headerLabel->translatesAutoresizingMaskIntoConstraints = false;
    counterLabel->translatesAutoresizingMaskIntoConstraints = false;
    shortcutsTableView->translatesAutoresizingMaskIntoConstraints = false;
    const double small = VizDS::VizSpacing::small;
    // The header, its labels and the table are all under root by now; constraints between views
    // need a common ancestor before they are activated.
    sdk::Constraint::activate({
        headerLabel->leadingAnchor().constraintEqualTo(headerView->leadingAnchor(), small),
        headerLabel->centerYAnchor().constraintEqualTo(headerView->centerYAnchor()),
        counterLabel->trailingAnchor().constraintEqualTo(headerView->trailingAnchor(), -small),
        counterLabel->centerYAnchor().constraintEqualTo(headerView->centerYAnchor()),
        headerView->heightAnchor().constraintEqualToConstant(32),
        headerView->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        headerView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        headerView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        shortcutsTableView->topAnchor().constraintEqualTo(headerView->bottomAnchor(), 8),
        shortcutsTableView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        shortcutsTableView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        shortcutsTableView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    // App bar.
    saveButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::medium);
    saveButton->configure(text("shortcut.save"));
    saveButton->accessibilityIdentifier = "saveButton";
    saveButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->saveButtonAction();
        },
        sdk::ControlEvent::touchUpInside);
    // Nothing to save yet. The first toggle enables the button, and it then stays enabled even if
    // a second tap restores the starting list.
    saveButton->setEnabled(false);
    backButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    backButton->configure(VizDSIcons::getIcon("outlined-navigation-directionright"));
    backButton->accessibilityIdentifier = "backButton";
    backButton->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) s->backAction();
    }));
    VizDS::ui::configureAppBarActionRight(*this, saveButton);
    VizDS::ui::configureAppBarActionLeft(*this, backButton);
    VizDS::ui::configureAppBarContent(*this, VizDS::ui::AppBarContentType::ofText(text("shortcut.title")));
    // The bar belongs to the navigation controller, so its colour is set only when the screen sits
    // in one.
    if (auto navigation = navigationController()) {
        VizDS::ui::configureAppBar(*navigation, VizDS::AppBarColor::primary, VizDS::ui::AppBarContentType::ofText(""));
    }
    root->setBackgroundColor(VizDS::VizColors::background());
}

// Runs on each appearance, not once per controller, so the screen event is sent again when the
// user returns to this screen.
void SelectShortcutsViewController::viewDidAppear(bool) {
    if (analytics_) analytics_->trackScreen("Shortcuts", "SelectShortcutsViewController");
    // The hint is for a user without favourites who has not yet confirmed it: one favourite, or
    // the stored flag, is enough to skip it.
    if (!selectedShortcuts_.empty() || sdk::UserDefaults::standard().boolean(hideEmptyStateDialogKey)) return;
    std::weak_ptr<SelectShortcutsViewController> weak =
        std::static_pointer_cast<SelectShortcutsViewController>(shared_from_this());
    auto dialog = VizDS::ui::VizDialogController::standardStyleBuilder(text("alert.description"), text("alert.ok"), [weak] {
        // The flag is written only when the dialog's button is pressed, and before the controller
        // is looked up, so it is kept even if the screen has gone in the meantime.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(true), hideEmptyStateDialogKey);
        if (auto s = weak.lock()) {
            if (s->presentedViewController()) s->presentedViewController()->dismiss(true);
        }
    });
    present(dialog, true);
}

// A section outside the list has no rows. The cell and header methods have no such guard: their
// at() throws std::out_of_range for a bad index.
int SelectShortcutsViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= allShortcuts_.size()) return 0;
    return static_cast<int>(allShortcuts_[static_cast<std::size_t>(section)].shortcuts.size());
}

// Fills a new or reused cell completely, so that nothing of the row it showed before remains.
std::shared_ptr<sdk::TableViewCell> SelectShortcutsViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto cell = table.dequeueReusableCell<SelectShortcutsViewCell>("SelectShortcutsViewCell", path);
    // A plain empty cell stands in when no cell of the expected type is available, so the table
    // still receives one.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    const auto& shortcut =
        allShortcuts_.at(static_cast<std::size_t>(path.section)).shortcuts.at(static_cast<std::size_t>(path.row));
    cell->menuItemTitleLabel->setText(shortcut.title);
    // The cell keeps its own copy of the shortcut, which updateSelectedShortcuts reads back when
    // the button is tapped.
    cell->setShortcutModel(shortcut);
    cell->menuItemIcon->setIcon(shortcut.icon);
    cell->delegate = std::static_pointer_cast<SelectShortcutsViewController>(shared_from_this());
    // Shortcuts are equal when their ids are, so a favourite stored with another title still marks
    // its row. An id listed in two groups is marked in both when the rows are filled.
    cell->isShortcutSelected = std::find(selectedShortcuts_.begin(), selectedShortcuts_.end(), shortcut) != selectedShortcuts_.end();
    // Has to follow the assignment above, since the button's title and colour are read from that
    // field.
    cell->setToggleButtonState();
    cell->accessibilityIdentifier = "shortcut_row_" + shortcut.id;
    return cell;
}

std::shared_ptr<sdk::View> SelectShortcutsViewController::viewForHeaderInSection(sdk::TableView&, int section) {
    auto header = std::make_shared<sdk::View>();
    header->setBackgroundColor(VizDS::VizColors::surface());
    auto divider = std::make_shared<VizDS::ui::Divider>();
    divider->setBackgroundColor(sdk::Color::rgb255(219, 219, 219, 0.8));
    header->addSubview(divider);
    auto label = std::make_shared<sdk::Label>();
    const auto& title = allShortcuts_.at(static_cast<std::size_t>(section)).title;
    // A group without a title gets the localised generic one, so the header is not left blank.
    label->setText(title.empty() ? text("selectShortcut.genericGroupTitle") : title);
    label->textColor = VizDS::VizColors::onPrimary();
    label->font = VizDS::VizFonts::font(12, 2);
    header->addSubview(label);
    divider->translatesAutoresizingMaskIntoConstraints = false;
    label->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        divider->topAnchor().constraintEqualTo(header->topAnchor()),
        divider->leadingAnchor().constraintEqualTo(header->leadingAnchor()),
        divider->trailingAnchor().constraintEqualTo(header->trailingAnchor()),
        divider->heightAnchor().constraintEqualToConstant(1),
        label->topAnchor().constraintEqualTo(header->topAnchor()),
        label->bottomAnchor().constraintEqualTo(header->bottomAnchor()),
        label->leadingAnchor().constraintEqualTo(header->leadingAnchor(), VizDS::VizSpacing::small),
        label->trailingAnchor().constraintEqualTo(header->trailingAnchor()),
    });
    return header;
}

// Toggles the tapped row's shortcut. The working copy changes first; the event, the save button,
// the counter and the table's selection mode then follow from the new state.
void SelectShortcutsViewController::updateSelectedShortcuts(SelectShortcutsViewCell& cell) {
    // The size before the change, used for both limit checks. With the list full, a new shortcut
    // opens the dialog and also fails the second check, so it is not added. With one place free it
    // is added and the list is full afterwards.
    const std::size_t n = selectedShortcuts_.size();
    const bool rowSelected = cell.isShortcutSelected.value_or(false);
    if (n == kMaximumFavorites && !rowSelected) {
        if (auto navigation = navigationController()) {
            // The dialog keeps this closure and the navigation controller presents the dialog, so
            // a strong pointer here would make them hold each other.
            std::weak_ptr<sdk::NavigationController> weakNav = navigation;
            auto dialog = VizDS::ui::VizDialogController::standardStyleBuilder(text("alert.feedback"), text("alert.ok"), [weakNav] {
                if (auto nav = weakNav.lock(); nav && nav->presentedViewController()) nav->presentedViewController()->dismiss(true);
            });
            navigation->present(dialog, true);
        }
    }
    if (const auto& model = cell.shortcutModel()) {
        // The list decides whether this is an add or a removal, not the cell's flag. If the same
        // id stands in two groups and was picked in the first, a tap in the second removes it
        // instead of adding a duplicate.
        auto it = std::find(selectedShortcuts_.begin(), selectedShortcuts_.end(), *model);
        if (it != selectedShortcuts_.end()) {
            cell.isShortcutSelected = false;
            cell.setToggleButtonState();
            // Erasing makes the iterator invalid, so it comes last. The model lives in the cell,
            // not in this vector, and is unaffected.
            selectedShortcuts_.erase(it);
        } else if (n <= kMaximumFavorites - 1) {
            cell.isShortcutSelected = true;
            cell.setToggleButtonState();
            // Appended at the end, so new favourites stand in the order they were tapped;
            // saveButtonAction reports these positions.
            selectedShortcuts_.push_back(*model);
        }
    }
    sendToggleEvent(cell.isShortcutSelected.value_or(false), cell.menuItemTitleLabel->text());
    if (saveButton) saveButton->setEnabled(true);
    // Uses the size after the change, not n: with three chosen and one added, it reads "4/7".
    counterLabel->setText(std::to_string(selectedShortcuts_.size()) + "/7");
    if (shortcutsTableView) shortcutsTableView->allowsMultipleSelection = selectedShortcuts_.size() < kMaximumFavorites;
}

// Returns early without a tracker, which saves building the parameters. The label is the title
// shown in the row, not the shortcut's id.
void SelectShortcutsViewController::sendToggleEvent(bool selected, const std::string& label) {
    if (!analytics_ || !analytics_->hasTracker()) return;
    analytics_->track(Metrivo::MetrivoEventsConstants::selectContent,
                      Metrivo::MetrivoParams{{key(MetrivoParamsKeysConstants::contentType), answer(MetrivoParamsAnswersConstants::screen)},
                                             {key(MetrivoParamsKeysConstants::category), answer(MetrivoParamsAnswersConstants::shortcut)},
                                             {key(MetrivoParamsKeysConstants::action), std::string(selected ? "add" : "remove")},
                                             {key(MetrivoParamsKeysConstants::label), label},
                                             {key(MetrivoParamsKeysConstants::impersonated), impersonatedText()}});
}

void SelectShortcutsViewController::saveButtonAction() {
    // A copy, so the events below describe exactly the list that was handed over, even if the
    // callback leads to a change of selectedShortcuts_.
    const auto chosen = selectedShortcuts_;
    // Checked first, because calling an empty std::function throws. Without a callback the button
    // still sends its events and closes the screen.
    if (updateFavoriteShortcuts_) updateFavoriteShortcuts_(chosen);
    if (analytics_ && analytics_->hasTracker()) {
        // One event per favourite, with its position counted from zero as the label: a first
        // favourite titled "Orders" gives the action "save - Orders" and the label "0". An empty
        // list sends none.
        for (std::size_t p = 0; p < chosen.size(); ++p) {
            analytics_->track(Metrivo::MetrivoEventsConstants::selectContent,
                              Metrivo::MetrivoParams{
                                  {key(MetrivoParamsKeysConstants::contentType), answer(MetrivoParamsAnswersConstants::screen)},
                                  {key(MetrivoParamsKeysConstants::category), answer(MetrivoParamsAnswersConstants::shortcut)},
                                  {key(MetrivoParamsKeysConstants::action), "save - " + chosen[p].title},
                                  {key(MetrivoParamsKeysConstants::label), std::to_string(p)},
                                  {key(MetrivoParamsKeysConstants::impersonated), impersonatedText()}});
        }
    }
    // Comes last, so the list has been handed over and reported before the screen leaves the
    // navigation stack.
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

void SelectShortcutsViewController::backAction() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

}  // namespace VizShortcuts
