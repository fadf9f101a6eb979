// MagazineHomeScreen.cpp — what both magazine homes' screens share.
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>

#include <sdk/foundation/Image.h>

namespace Duridi {

MagazineHomeScreen::MagazineHomeScreen(std::shared_ptr<HomeInteracting> interactor)
    : RovadaCore::VIPViewController<HomeInteracting>(std::move(interactor)),
      magazineSectionsTableView(std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain)),
      activityIndicatorView(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium)) {
    // The table exists before a subclass constructor body runs, which lets each home register its
    // own cells there. The cycle cell is registered here because both homes show it.
    auto& table = *magazineSectionsTableView;
    table.separatorStyle = sdk::TableView::SeparatorStyle::none;
    table.setBackgroundColor(sdk::Color::clear());
    table.registerCell(std::string(MagazineCycleComponentTableViewCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineCycleComponentTableViewCell::make(id); });
    // Rows size themselves; the estimate merely stands in for the height of rows not yet measured.
    table.estimatedRowHeight = 270;
    table.rowHeight = sdk::TableView::automaticDimension;
    activityIndicatorView->color = sdk::Color::systemGray();
}

void MagazineHomeScreen::viewDidLoad() {
    RovadaCore::VIPViewController<HomeInteracting>::viewDidLoad();
    // The fetch comes last because a cached answer can reach display within this very call.
    interactor()->fetchMagazines();
}

void MagazineHomeScreen::buildViewHierarchy() {
    view()->addSubview(magazineSectionsTableView);
    // Added after the table, so the indicator is drawn above it.
    view()->addSubview(activityIndicatorView);
}

void MagazineHomeScreen::setupConstraints() {
    auto root = view();
    // Left on, the autoresizing masks would add constraints of their own that conflict with the
    // ones below.
    magazineSectionsTableView->translatesAutoresizingMaskIntoConstraints = false;
    activityIndicatorView->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = root->layoutMarginsGuide();
    sdk::Constraint::activate({
        magazineSectionsTableView->topAnchor().constraintEqualTo(root->topAnchor()),
        magazineSectionsTableView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        magazineSectionsTableView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        magazineSectionsTableView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        activityIndicatorView->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
        activityIndicatorView->centerYAnchor().constraintEqualTo(margins->centerYAnchor()),
    });
    // Gives the table a size at once instead of leaving it empty until the first layout pass.
    magazineSectionsTableView->setFrame(root->bounds());
}

void MagazineHomeScreen::display(const std::vector<HomeContentUI>& contents) {
    // Stored before the reload, because the data source methods answer from these contents. A new
    // display replaces them as a whole and merges nothing.
    contentsUI_ = contents;
    magazineSectionsTableView->reloadData();
}

// A new container replaces the header on each call, so shortcuts from an earlier answer do not
// remain. Its taps come back through shortcutContainer as an index.
void MagazineHomeScreen::showShortcuts(const std::vector<ShortcutViewModel>& shortcuts, int style, bool clearBackground) {
    auto container = ShortcutsContainer::make(sdk::Rect{0, 0, 200, 160}, shortcuts, style);
    if (clearBackground) container->setBackgroundColor(sdk::Color::clear());
    container->delegate = std::dynamic_pointer_cast<MagazineHomeScreen>(shared_from_this());
    magazineSectionsTableView->setTableHeaderView(container);
    magazineSectionsTableView->reloadData();
}

std::shared_ptr<sdk::TableViewCell> MagazineHomeScreen::cycleCell(sdk::TableView& table, const sdk::IndexPath& path,
                                                                  const HomeContentUI& entry, bool onWhiteCard) {
    auto cell = table.dequeueReusableCell<MagazineCycleComponentTableViewCell>(
        std::string(MagazineCycleComponentTableViewCell::reuseIdentifier), path);
    const auto* model = std::any_cast<MagazineCycleComponentViewModel>(&entry.content);
    // A cycle without both dates cannot be drawn, so it gets a blank cell; the missing color below
    // is merely replaced by gold.
    if (!cell || !model || !model->startDate || !model->endDate) return std::make_shared<sdk::TableViewCell>();
    cell->setBackgroundColor(sdk::Color::clear());
    // The white card is not undone for reused cells. It need not be, since each home passes the
    // same flag for its own table.
    if (onWhiteCard) {
        cell->selectionStyle = sdk::TableViewCell::SelectionStyle::none;
        cell->magazineCycleComponent->setBackgroundColor(sdk::Color::whiteColor());
    }
    cell->setup(*model->startDate, *model->endDate, model->color.value_or(ZizoColors::gold()), model->cycle,
                std::nullopt, std::nullopt, model->dateformat);
    return cell;
}

std::shared_ptr<sdk::MenuBarButtonItem> MagazineHomeScreen::helpButtonItem() {
    // display stores helpMenuContent before it asks for this button. A first call without that
    // content would create, and keep, a button with no menu.
    if (!helpButtonItem_) {
        helpButtonItem_ = std::make_shared<sdk::MenuBarButtonItem>();
        helpButtonItem_->image = sdk::Image::named("questionmark.circle");
        helpButtonItem_->accessibilityIdentifier = "helpButton";
        // The button is made once, with the help content of that moment: later help menus
        // replace the content, not the button's menu.
        if (helpMenuContent) {
            // The screen owns the button, the button its menu, and the menu its actions. A strong
            // pointer in the action would close that circle and keep the screen alive.
            std::weak_ptr<MagazineHomeScreen> weak = std::static_pointer_cast<MagazineHomeScreen>(shared_from_this());
            helpButtonItem_->menu = makeHelpMenu(*helpMenuContent, [weak](const Shortcut& shortcut) {
                if (auto self = weak.lock()) self->interactor()->openMenu(shortcut);
            });
        }
    }
    return helpButtonItem_;
}

std::shared_ptr<sdk::BarButtonItem> MagazineHomeScreen::preferencesButtonItem() {
    if (!preferencesButtonItem_) {
        // Weak for the same reason as in the help menu: the screen keeps this button.
        std::weak_ptr<MagazineHomeScreen> weak = std::static_pointer_cast<MagazineHomeScreen>(shared_from_this());
        preferencesButtonItem_ = sdk::BarButtonItem::make("", [weak] {
            if (auto self = weak.lock()) self->preferencesButtonTapped();
        });
        preferencesButtonItem_->image = sdk::Image::named("gear");
        preferencesButtonItem_->accessibilityIdentifier = "preferencesButton";
    }
    return preferencesButtonItem_;
}

void MagazineHomeScreen::display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) {
    std::vector<std::shared_ptr<sdk::BarButtonItem>> items;
    if (!helpMenu.children.empty()) {
        // Must be set before helpButtonItem is called, which builds the menu from it on first use.
        helpMenuContent = helpMenu;
        items.push_back(helpButtonItem());
    }
    if (shouldShowPreferencesButton) items.push_back(preferencesButtonItem());
    // The whole list is replaced, so a button that no longer applies disappears. Help comes before
    // preferences when both are shown.
    navigationItem().rightBarButtonItems = items;
}

void MagazineHomeScreen::startLoading() { activityIndicatorView->startAnimating(); }
void MagazineHomeScreen::stopLoading() { activityIndicatorView->stopAnimating(); }
void MagazineHomeScreen::displayError(const std::string& error) { present(makeHomeErrorDialog(error), true); }

// The position is asked for at the moment of the tap, since cells are reused and rows change on
// reload. A cell that is not in the table gives nothing, and callers then do nothing.
std::optional<sdk::IndexPath> MagazineHomeScreen::rowOf(sdk::TableViewCell& cell) {
    return magazineSectionsTableView->indexPathForCell(cell);
}

void MagazineHomeScreen::shareContent(sdk::TableViewCell& cell, int index) {
    auto path = rowOf(cell);
    if (!path) return;
    // Remembered before the interactor is called, because the navigation that follows may ask
    // shareViewSource for it.
    lastContextMenuSource_ = cell.shared_from_this();
    interactor()->shareMagazine(sdk::IndexPath{path->row, index});
}

void MagazineHomeScreen::shortcutContainer(ShortcutsContainer&, int index) { interactor()->openShortcut(index); }

ShareViewSource MagazineHomeScreen::shareViewSource() const {
    // The cell is held weakly, so if it is gone the screen's own view serves as the source.
    // viewIfLoaded does not cause the view to be loaded.
    if (auto source = lastContextMenuSource_.lock()) return ShareViewSource::ofView(source);
    return ShareViewSource::ofView(viewIfLoaded());
}

void MagazineHomeScreen::preferencesButtonTapped() { interactor()->openPreferences(); }

}  // namespace Duridi
