// MenuScreens.cpp — the grouped and flat menu screens and the container around them.
#include "MenuScreens.h"

#include <sdk/ui/Gestures.h>

#include "MenuConfig.h"

namespace VizMenu {
namespace {
// Asks the application on each call, so a changed filter takes effect at the next load. With the
// delegate gone the set is empty, which lets only url entries without params through.
std::set<std::string> allowList(const std::weak_ptr<VizMenuDelegate>& d) {
    auto app = d.lock();
    return app ? app->equalFromFilter() : std::set<std::string>{};
}
// With the delegate gone nothing is denied.
std::set<std::string> denyList(const std::weak_ptr<VizMenuDelegate>& d) {
    auto app = d.lock();
    return app ? app->differentFromFilter() : std::set<std::string>{};
}
}  // namespace

// MARK: Grouped menu

void VizGroupedMenuViewModel::loadItems() {
    if (auto d = delegate.lock()) d->showLoading();
    // The pending request holds the view model weakly: closing the menu releases it, and a late
    // reply is dropped.
    std::weak_ptr<VizGroupedMenuViewModel> weak = weak_from_this();
    repository_->loadItems(profile, [weak](MenuGroupsResult result) {
        auto self = weak.lock();
        if (!self) return;
        // A failure goes straight to the error state; the profile's fallBackItems are flat entries
        // and are used by the flat menu only.
        if (result.isFailure()) {
            if (auto d = self->delegate.lock()) d->showError();
            return;
        }
        self->show(result.value());
    });
}

// Filters once and hands the same result to three receivers in turn: the container for the strip,
// the application, and the screen. Each is optional and is skipped when gone.
void VizGroupedMenuViewModel::show(const std::vector<VizMenuGroupItem>& groups) {
    auto filtered = filterGroups(groups, allowList(vizMenuDelegate), &filterEqualFrom);
    // Works on the output of the allow list, so an id in both lists is dropped. The second pass
    // also removes groups that only now became empty.
    filtered = filterGroups(filtered, denyList(vizMenuDelegate), &filterDifferentFrom);
    if (auto z = zorudedeDelegate.lock()) {
        std::vector<VizShortcuts::ShortcutGroupModel> shortcutGroups;
        for (const auto& g : filtered) {
            VizShortcuts::ShortcutGroupModel sg{g.id, g.label, {}};
            // Only the top entries of a group become shortcuts; their children do not.
            for (const auto& item : g.menus) sg.shortcuts.push_back(shortcutOf(item));
            shortcutGroups.push_back(std::move(sg));
        }
        z->updateShortcutItems(shortcutGroups);
    }
    if (auto app = vizMenuDelegate.lock()) {
        std::vector<VizMenuInfo> infos;
        // The groups are flattened in order for the application: groups with 2 and 3 entries
        // arrive as 5 items, without the group ids or labels.
        for (const auto& g : filtered)
            for (const auto& item : g.menus) infos.emplace_back(item);
        app->menuDidLoad(infos);
    }
    if (auto d = delegate.lock()) {
        // The screen doubles as the receiver of chosen entries. The cast gives null if the
        // delegate does not implement that interface.
        auto entryDelegate = std::dynamic_pointer_cast<VizMenuItemViewModelDelegate>(d);
        std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>> rows;
        for (const auto& g : filtered) rows.push_back(std::make_shared<VizGroupedMenuGroupCellViewModel>(g, entryDelegate));
        d->showItems(rows);
    }
}

// Ends no session itself: the row is reported like a chosen entry, and what follows is up to the
// application.
void VizGroupedMenuViewModel::logout() {
    VizMenuItem exit;
    exit.id = "exit";
    exit.iconId = "outlined-navigation-exit";
    exit.type = VizMenuItemType::default_;
    if (auto app = vizMenuDelegate.lock()) app->menuDidSelect(VizMenuInfo(exit));
}

void VizGroupedMenuViewController::viewDidLoad() {
    auto root = view();
    auto self = std::static_pointer_cast<VizGroupedMenuViewController>(shared_from_this());
    // The closure below is stored in a view this controller owns; a strong pointer in it would
    // keep the controller alive for good.
    std::weak_ptr<VizGroupedMenuViewController> weak = self;
    root->setBackgroundColor(VizDS::VizColors::background());
    errorView_ = ErrorView::make();
    // The error view shows only after a failed load.
    errorView_->setHidden(true);
    errorView_->didTapTryAgainButton = [weak] {
        if (auto s = weak.lock()) s->viewModel_->loadItems();
    };
    errorView_->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(errorView_);
    sdk::Constraint::activate({errorView_->topAnchor().constraintEqualTo(root->layoutMarginsGuide()->topAnchor()),
                               errorView_->bottomAnchor().constraintEqualTo(root->layoutMarginsGuide()->bottomAnchor()),
                               errorView_->leftAnchor().constraintEqualTo(root->leftAnchor()),
                               errorView_->rightAnchor().constraintEqualTo(root->rightAnchor())});
    loadingView_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    loadingView_->hidesWhenStopped = true;
    loadingView_->setHidden(true);
    loadingView_->color = VizDS::VizColors::secondary();
    loadingView_->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(loadingView_);
    sdk::Constraint::activate({loadingView_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
                               loadingView_->centerYAnchor().constraintEqualTo(root->centerYAnchor())});
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::grouped);
    tableView_->separatorInset = {};
    tableView_->setBackgroundColor(VizDS::VizColors::background());
    // The height is the smallest positive normal double: not zero, yet nothing that can be seen.
    tableView_->setTableHeaderView(std::make_shared<sdk::View>(sdk::Rect{0, 0, 0, 2.2250738585072014e-308}));
    tableView_->estimatedRowHeight = 48;
    tableView_->rowHeight = sdk::TableView::automaticDimension;
    // Must be registered before the table asks for rows, since cellForRowAt dequeues by this
    // identifier. setup runs once per cell created, not each time a cell is filled.
    tableView_->registerCell(std::string(VizGroupedMenuGroupCell::reuseIdentifier), [](const std::string& id) {
        auto cell = std::make_shared<VizGroupedMenuGroupCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->setup();
        return cell;
    });
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(tableView_);
    sdk::Constraint::activate({tableView_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
                               tableView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                               tableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               tableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor())});
    // Comes last on purpose: showLoading, showItems and showError use the views built above
    // without checking them, and loadItems calls showLoading at once.
    viewModel_->delegate = self;
    viewModel_->loadItems();
}

void VizGroupedMenuViewController::showItems(const std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>>& items) {
    // The rows are replaced before reloadData, because cellForRowAt reads them from this member.
    groupedItemViewModels_ = items;
    tableView_->reloadData();
    loadingView_->stopAnimating();
    loadingView_->setHidden(true);
    errorView_->setHidden(true);
    tableView_->setHidden(false);
    // Lifts the container's loading cover after the table is filled, so the old rows do not show
    // in between.
    if (auto d = responseDelegate_.lock()) d->setZorudedeLoadingVisible(false);
}

void VizGroupedMenuViewController::showError() {
    // Inside a container the error is shown there, over header, strip and menu, and this screen's
    // own views are left as they are. The lines below serve a screen used without one.
    if (auto d = responseDelegate_.lock()) return d->showZorudedeError();
    errorView_->setHidden(false);
    tableView_->setHidden(true);
    loadingView_->stopAnimating();
    loadingView_->setHidden(true);
}

void VizGroupedMenuViewController::showLoading() {
    // As with errors, the container's cover replaces the screen's own indicator.
    if (auto d = responseDelegate_.lock()) return d->setZorudedeLoadingVisible(true);
    loadingView_->setHidden(false);
    tableView_->setHidden(true);
    errorView_->setHidden(true);
    loadingView_->startAnimating();
}

void VizGroupedMenuViewController::setProfile(const VizMenuUserInfo& profile) {
    // Stored before the load, which reads it. The remote switch is not asked again, so the new
    // user also gets the grouped layout.
    viewModel_->profile = profile;
    viewModel_->loadItems();
}

// Called by the entries inside the group cells, which got this controller as their delegate in
// show.
void VizGroupedMenuViewController::didSelectMenuItem(const VizMenuInfo& item) {
    if (auto app = viewModel_->vizMenuDelegate.lock()) app->menuDidSelect(item);
}

std::shared_ptr<sdk::TableViewCell> VizGroupedMenuViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto cell = table.dequeueReusableCell<VizGroupedMenuGroupCell>(std::string(VizGroupedMenuGroupCell::reuseIdentifier), path);
    // Rows map one to one to groups: with three groups rows 0 to 2 are valid and row 3 gets a
    // plain empty cell instead of reading past the end.
    if (!cell || path.row < 0 || static_cast<std::size_t>(path.row) >= groupedItemViewModels_.size()) {
        return std::make_shared<sdk::TableViewCell>();
    }
    const auto& vm = groupedItemViewModels_[static_cast<std::size_t>(path.row)];
    cell->setViewModel(vm);
    // A group with the id "orders" gets the identifier "group_orders".
    cell->accessibilityIdentifier = "group_" + vm->groupItem.id;
    return cell;
}

// Flips the fold of one row. The flag lives in the row's view model and not in the cell, so it
// survives when the reload fills a cell anew. The result is null if the table has no such cell for
// the path.
std::shared_ptr<VizGroupedMenuGroupCell> VizGroupedMenuViewController::reloadCell(const sdk::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<VizGroupedMenuGroupCell>(tableView_->cellForRow(path));
    if (cell && cell->viewModel()) {
        cell->viewModel()->groupIsHidden = !cell->viewModel()->groupIsHidden;
        cell->applyFold();
    }
    tableView_->reloadRows({path}, sdk::TableView::RowAnimation::automatic);
    return cell;
}

// Keeps the groups working as an accordion. With A open and B tapped, B opens first and the loop
// then folds A. Tapping B again folds it and leaves nothing open.
void VizGroupedMenuViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) {
    auto tapped = reloadCell(path);
    for (std::size_t i = 0; i < groupedItemViewModels_.size(); ++i) {
        const auto& vm = groupedItemViewModels_[i];
        // The tapped group has already been flipped by reloadCell; without this skip a group just
        // opened would be folded again in the same tap. Groups are compared by id, so ids must be
        // unique within the menu.
        if (tapped && tapped->viewModel() && vm->groupItem.id == tapped->viewModel()->groupItem.id) continue;
        if (vm->groupIsHidden) continue;
        // The table index equals the index in groupedItemViewModels_, all in section 0.
        const sdk::IndexPath row{0, static_cast<int>(i)};
        auto cell = std::dynamic_pointer_cast<VizGroupedMenuGroupCell>(tableView_->cellForRow(row));
        if (cell && cell->viewModel()) {
            cell->viewModel()->groupIsHidden = !cell->viewModel()->groupIsHidden;
            cell->applyFold();
            tableView_->reloadRows({row}, sdk::TableView::RowAnimation::automatic);
        }
    }
}

std::shared_ptr<sdk::View> VizGroupedMenuViewController::logoutButtonView() {
    // Built on the first call and then reused, so later calls return the same view with a single
    // tap recognizer.
    if (logoutButtonView_) return logoutButtonView_;
    auto base = std::make_shared<sdk::View>();
    base->setBackgroundColor(VizDS::VizColors::surface());
    auto label = std::make_shared<sdk::Label>();
    label->setText(menuText("menu.logout"));
    label->textColor = VizDS::VizColors::onPrimary();
    label->font = VizDS::VizFonts::font(7, 0);
    label->accessibilityIdentifier = "menu_item_logout";
    base->addSubview(label);
    auto line = std::make_shared<sdk::View>();
    line->setBackgroundColor(sdk::Color::rgb255(219, 219, 219));
    base->addSubview(line);
    label->translatesAutoresizingMaskIntoConstraints = false;
    line->translatesAutoresizingMaskIntoConstraints = false;
    // The label sits 16 from the leading edge, centred vertically; the line, 1 high, runs along
    // the bottom over the full width. The height of the whole row is not set here.
    sdk::Constraint::activate({label->leadingAnchor().constraintEqualTo(base->leadingAnchor(), 16),
                               label->centerYAnchor().constraintEqualTo(base->centerYAnchor()),
                               line->bottomAnchor().constraintEqualTo(base->bottomAnchor()),
                               line->leadingAnchor().constraintEqualTo(base->leadingAnchor()),
                               line->trailingAnchor().constraintEqualTo(base->trailingAnchor()),
                               line->heightAnchor().constraintEqualToConstant(1)});
    // A tap after the view model is gone does nothing.
    std::weak_ptr<VizGroupedMenuViewModel> weak = viewModel_;
    base->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto vm = weak.lock()) vm->logout();
    }));
    logoutButtonView_ = base;
    return base;
}

// MARK: Flat menu

void VizUngroupedMenuViewModel::loadItems() {
    // Loading is shown before the request starts, because the repository may call back at once. In
    // the other order an immediate error would be covered by a loading state that nothing ends.
    if (auto d = delegate.lock()) d->showLoading();
    std::weak_ptr<VizUngroupedMenuViewModel> weak = weak_from_this();
    repository_->loadItems(profile, [weak](MenuItemsResult result) {
        auto self = weak.lock();
        if (!self) return;
        // Success counts even with an empty list: the menu is then empty and the fallback entries
        // are not used.
        if (result.isSuccess()) return self->show(result.value());
        // Fallback entries take the same path as loaded ones, so both filters apply and the
        // application gets menuDidLoad. The error state is left for a failure without any
        // fallback.
        if (!self->profile.fallBackItems.empty()) return self->show(self->profile.fallBackItems);
        if (auto d = self->delegate.lock()) d->showError();
    });
}

// The application hears of the entries first, then the screen, then the container for the strip.
// All three get the same filtered list, and the screen and strip are skipped when gone.
void VizUngroupedMenuViewModel::show(const std::vector<VizMenuItem>& items) {
    auto filtered = filterDifferentFrom(filterEqualFrom(items, allowList(vizMenuDelegate)), denyList(vizMenuDelegate));
    // Locked once and held, so the screen asked for the entry delegate is the same one that gets
    // the rows, and it cannot vanish in between.
    auto d = delegate.lock();
    auto entryDelegate = std::dynamic_pointer_cast<VizMenuItemViewModelDelegate>(d);
    std::vector<std::shared_ptr<VizMenuItemViewModel>> models;
    for (const auto& item : filtered) models.push_back(std::make_shared<VizMenuItemViewModel>(item, entryDelegate));
    if (auto app = vizMenuDelegate.lock()) {
        std::vector<VizMenuInfo> infos;
        for (const auto& item : filtered) infos.emplace_back(item);
        app->menuDidLoad(infos);
    }
    if (d) d->showItems(models);
    if (auto z = zorudedeDelegate.lock()) {
        // A flat menu has no groups, so all top entries go to the strip as one unnamed group. It
        // is sent even when no entry is left, so the strip also learns of an empty menu.
        VizShortcuts::ShortcutGroupModel group{"", "", {}};
        for (const auto& item : filtered) group.shortcuts.push_back(shortcutOf(item));
        z->updateShortcutItems({group});
    }
}

// A factory and not a constructor, because the drawer's delegate is the view itself and needs a
// shared pointer that already exists.
std::shared_ptr<VizMenuView> VizMenuView::make(std::function<void(const VizMenuInfo&)> openAction, std::function<void()> reloadAction) {
    auto v = std::make_shared<VizMenuView>();
    v->openAction = std::move(openAction);
    v->reloadAction = std::move(reloadAction);
    v->setBackgroundColor(sdk::Color::whiteColor());
    v->accessibilityIdentifier = "vizMenuView";
    v->translatesAutoresizingMaskIntoConstraints = false;
    v->navigationDrawer = VizDS::ui::NavigationDrawer::make(std::make_shared<sdk::TableView>());
    v->navigationDrawer->setDelegate(v);
    v->addSubview(v->navigationDrawer);
    v->loading->hidesWhenStopped = true;
    v->loading->setHidden(true);
    v->loading->color = VizDS::VizColors::secondary();
    // Added after the drawer, so the indicator lies on top of it.
    v->addSubview(v->loading);
    // The drawer fills the view; the indicator turns at its centre.
    v->navigationDrawer->translatesAutoresizingMaskIntoConstraints = false;
    v->loading->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({v->navigationDrawer->topAnchor().constraintEqualTo(v->topAnchor()),
                               v->navigationDrawer->rightAnchor().constraintEqualTo(v->rightAnchor()),
                               v->navigationDrawer->bottomAnchor().constraintEqualTo(v->bottomAnchor()),
                               v->navigationDrawer->leftAnchor().constraintEqualTo(v->leftAnchor()),
                               v->loading->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
                               v->loading->centerYAnchor().constraintEqualTo(v->centerYAnchor())});
    return v;
}

void VizMenuView::showLoadingState() {
    // Only taken off the screen; the object is kept and showErrorState adds it again.
    if (errorView) errorView->removeFromSuperview();
    navigationDrawer->setHidden(true);
    loading->setHidden(false);
    loading->startAnimating();
}

void VizMenuView::showItemsState(std::vector<std::shared_ptr<VizMenuItemViewModel>> newItems) {
    // The drawer's callbacks index into items, so the new list must be in place before reloadData.
    items = std::move(newItems);
    loading->stopAnimating();
    loading->setHidden(true);
    navigationDrawer->setHidden(false);
    navigationDrawer->reloadData();
}

void VizMenuView::showErrorState() {
    loading->stopAnimating();
    loading->setHidden(true);
    if (!errorView) {
        errorView = ErrorView::make();
        // The view owns the error view, which owns this closure; the weak pointer breaks the
        // circle.
        std::weak_ptr<VizMenuView> weak = std::static_pointer_cast<VizMenuView>(shared_from_this());
        errorView->didTapTryAgainButton = [weak] {
            if (auto self = weak.lock(); self && self->reloadAction) self->reloadAction();
        };
    }
    // A second failure in a row finds the error view in place. Adding it again would create its
    // constraints twice.
    if (errorView->superview()) return;
    // Top and bottom on the layout margins, the sides on the view's edges.
    errorView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(errorView);
    sdk::Constraint::activate({errorView->topAnchor().constraintEqualTo(layoutMarginsGuide()->topAnchor()),
                               errorView->bottomAnchor().constraintEqualTo(layoutMarginsGuide()->bottomAnchor()),
                               errorView->leftAnchor().constraintEqualTo(leftAnchor()),
                               errorView->rightAnchor().constraintEqualTo(rightAnchor())});
}

void VizMenuView::didSelectItem(int index) {
    // An index outside 0 to size - 1 is ignored, as is a tap when no open action was given.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !openAction) return;
    openAction(items[static_cast<std::size_t>(index)]->itemVizMenuInfo());
}

// Both positions are checked, first the entry and then its child. The children come from the
// filtered entry, so the indices match what the drawer shows.
void VizMenuView::didSelectSubitem(VizDS::ui::DrawerIndex index) {
    if (index.item < 0 || static_cast<std::size_t>(index.item) >= items.size() || !openAction) return;
    const auto& subs = items[static_cast<std::size_t>(index.item)]->menuItem.subItems;
    if (index.subitem < 0 || static_cast<std::size_t>(index.subitem) >= subs.size()) return;
    // The child is reported on its own, with its own id and params and without its parent.
    openAction(VizMenuInfo(subs[static_cast<std::size_t>(index.subitem)]));
}

void VizMenuView::configureItem(VizDS::ui::NavigationDrawerItemCell& cell, int index) {
    // Unlike the tap handlers, at throws for a bad index, so the drawer must ask only for
    // positions within the current items.
    const auto& vm = *items.at(static_cast<std::size_t>(index));
    cell.title = vm.itemTitle();
    auto icon = VizDSIcons::icon(vm.itemIconString());
    // An icon name the set does not know gets the left arrow, so the entry still has a glyph. The
    // shortcut made from the same entry gets an empty text instead.
    cell.icon = icon ? VizDSIcons::getIcon(*icon) : VizDSIcons::getIcon("outlined-navigation-arrowleft");
    // Written in both cases, so a cell that showed the badge before loses it when filled with
    // another entry.
    cell.tagText = vm.shouldShowIsNewBadge() ? std::optional<std::string>(menuText("menu.new")) : std::nullopt;
    cell.accessibilityIdentifier = "menu_" + vm.itemId();
    if (vm.shouldDisableItem()) cell.isDisabled = true;
}

void VizMenuView::configureSubitem(VizDS::ui::NavigationDrawerItemCell& cell, VizDS::ui::DrawerIndex index) {
    const auto& sub = items.at(static_cast<std::size_t>(index.item))->menuItem.subItems.at(static_cast<std::size_t>(index.subitem));
    cell.title = sub.label;
    if (sub.disabled) cell.isDisabled = true;
}

// Create the controller through this method: the view model needs a shared pointer to it as
// delegate, and without that link no state or entry reaches the screen.
std::shared_ptr<VizMenuViewController> VizMenuViewController::make(std::shared_ptr<VizUngroupedMenuViewModel> viewModel) {
    auto controller = std::make_shared<VizMenuViewController>(viewModel);
    viewModel->delegate = controller;
    return controller;
}

// Built on first use, either by loadView or by a state that arrives earlier. Entries shown before
// the screen is loaded are therefore already in the view when it appears.
std::shared_ptr<VizMenuView> VizMenuViewController::vizMenuView() {
    if (!view_) {
        // The actions reach the view model weakly, so a tap or retry after it is gone does
        // nothing.
        std::weak_ptr<VizUngroupedMenuViewModel> weak = viewModel_;
        view_ = VizMenuView::make(
            [weak](const VizMenuInfo& info) {
                auto vm = weak.lock();
                if (!vm) return;
                if (auto app = vm->vizMenuDelegate.lock()) app->menuDidSelect(info);
            },
            [weak] {
                if (auto vm = weak.lock()) vm->loadItems();
            });
    }
    return view_;
}

void VizMenuViewController::loadView() { setView(vizMenuView()); }

void VizMenuViewController::showItems(const std::vector<std::shared_ptr<VizMenuItemViewModel>>& items) {
    // Filled first, then the container's cover is lifted, so the user does not see the previous
    // entries.
    vizMenuView()->showItemsState(items);
    if (auto d = responseDelegate_.lock()) d->setZorudedeLoadingVisible(false);
}

void VizMenuViewController::showLoading() {
    // Inside a container its cover is used and the view's own loading state is not entered.
    if (auto d = responseDelegate_.lock()) return d->setZorudedeLoadingVisible(true);
    vizMenuView()->showLoadingState();
}

void VizMenuViewController::showError() {
    // Likewise the container's error view, with its own retry, takes the place of the one in this
    // view.
    if (auto d = responseDelegate_.lock()) return d->showZorudedeError();
    vizMenuView()->showErrorState();
}

void VizMenuViewController::setProfile(const VizMenuUserInfo& profile) {
    // Must precede loadItems, which reads the user and the fallback entries from the view model.
    viewModel_->profile = profile;
    viewModel_->loadItems();
}

// MARK: Container

VizMenuZorudedeViewController::VizMenuZorudedeViewController(std::shared_ptr<VizProfile::VizProfileProtocol> vizProfile,
                                                             std::shared_ptr<VizShortcuts::VizShortcutsProtocol> vizShortcuts)
    : vizProfile_(std::move(vizProfile)), vizShortcuts_(std::move(vizShortcuts)), loadingView_(ZorudedeLoadingView::make()) {}

// Holds the strip, if there is one, above the inner menu.
std::shared_ptr<sdk::StackView> VizMenuZorudedeViewController::menuStackView() {
    if (!menuStackView_) {
        menuStackView_ = std::make_shared<sdk::StackView>();
        menuStackView_->axis = sdk::StackView::Axis::vertical;
    }
    return menuStackView_;
}

// Created on demand, because the error view needs a shared pointer to this container and
// shared_from_this does not work inside the constructor. It starts hidden.
std::shared_ptr<ZorudedeErrorView> VizMenuZorudedeViewController::errorView() {
    if (!errorView_) {
        errorView_ = ZorudedeErrorView::make(std::static_pointer_cast<VizMenuZorudedeViewController>(shared_from_this()));
        errorView_->setHidden(true);
    }
    return errorView_;
}

// Call it before the view loads: viewDidLoad is the only place that attaches the menu's screen.
// The container must already be owned by a shared pointer.
void VizMenuZorudedeViewController::updateVizMenu(std::shared_ptr<VizMenuProtocol> vizMenu) {
    vizMenu_ = std::move(vizMenu);
    if (!vizMenu_) return;
    if (auto screen = std::dynamic_pointer_cast<VizMenuViewControllerProtocol>(vizMenu_->viewController())) {
        // From here on the inner screen sends loading and errors to the container instead of
        // showing them itself, including those of its first load.
        screen->setZorudedeNetworkResponseDelegate(std::static_pointer_cast<VizMenuZorudedeViewController>(shared_from_this()));
    }
}

void VizMenuZorudedeViewController::loadView() { setView(std::make_shared<sdk::View>()); }

// Follows the order for child controllers: addChild, then the view, then didMoveToParent. In a
// stack the view must be an arranged subview, or the stack would not lay it out; elsewhere the
// caller adds the constraints.
void VizMenuZorudedeViewController::attach(const std::shared_ptr<sdk::ViewController>& child, const std::shared_ptr<sdk::View>& into) {
    addChild(child);
    auto childView = child->view();
    childView->translatesAutoresizingMaskIntoConstraints = false;
    if (auto stack = std::dynamic_pointer_cast<sdk::StackView>(into)) {
        stack->addArrangedSubview(childView);
    } else {
        into->addSubview(childView);
    }
    child->didMoveToParent(shared_from_this());
}

// Lays out header, strip and menu from top to bottom, then the error and loading views over them.
// The order of addSubview decides what covers what.
void VizMenuZorudedeViewController::viewDidLoad() {
    auto root = view();
    attach(vizProfile_->viewController(), root);
    auto headerView = vizProfile_->viewController()->view();
    // No height is set for the header; the stack below hangs on its bottom edge and takes the
    // rest.
    sdk::Constraint::activate({headerView->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
                               headerView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               headerView->trailingAnchor().constraintEqualTo(root->trailingAnchor())});
    auto stack = menuStackView();
    stack->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stack);
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(headerView->bottomAnchor(), 12),
                               stack->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               stack->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               stack->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
    // The strip has a fixed height of 120. Without it the menu is the only view in the stack and
    // gets that space too.
    if (vizShortcuts_) {
        attach(vizShortcuts_->viewController(), stack);
        auto stripView = vizShortcuts_->viewController()->view();
        sdk::Constraint::activate({stripView->heightAnchor().constraintEqualToConstant(120)});
    }
    if (vizMenu_) attach(vizMenu_->viewController(), stack);
    // Added after the content so that it covers everything, header included.
    auto error = errorView();
    error->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(error);
    sdk::Constraint::activate({error->topAnchor().constraintEqualTo(root->topAnchor()),
                               error->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               error->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               error->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
    loadingView_->translatesAutoresizingMaskIntoConstraints = false;
    // Added last, so it lies above the error view as well; showZorudedeError has to hide it for
    // the error to be seen.
    root->addSubview(loadingView_);
    sdk::Constraint::activate({loadingView_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
                               loadingView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               loadingView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               loadingView_->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

// Reaches the inner menu only. The header and the strip are updated through reloadProfile and
// reloadShortCuts, so a change of user needs those calls too.
void VizMenuZorudedeViewController::setProfile(const VizMenuUserInfo& profile) {
    if (!vizMenu_) return;
    // Nothing happens if the screen does not implement the action interface.
    if (auto screen = std::dynamic_pointer_cast<VizMenuActionProtocol>(vizMenu_->viewController())) screen->setProfile(profile);
}

void VizMenuZorudedeViewController::loadItems() {
    if (!vizMenu_) return;
    if (auto screen = std::dynamic_pointer_cast<VizMenuActionProtocol>(vizMenu_->viewController())) screen->loadItems();
}

void VizMenuZorudedeViewController::reloadProfile(const VizMenuProfileInfo& info) {
    // The action takes the request first and the configuration second, the reverse of the order in
    // the record.
    vizProfile_->reloadAction()(info.profileRequest, info.profileConfiguration);
}

void VizMenuZorudedeViewController::reloadShortCuts(const VizMenuShortcutsInfo& info) {
    // A container built without a strip stays without one; no reload adds it later.
    if (!vizShortcuts_) return;
    // Without a type the strip is not reloaded and only its visibility changes.
    if (info.shortcutsProfileType) vizShortcuts_->reloadShortcutsAction()(*info.shortcutsProfileType);
    // The same rule as in create: impersonating somebody else hides the strip, self-impersonation
    // or none shows it. Hiding is reversible here, unlike leaving the strip out when the container
    // is built.
    vizShortcuts_->viewController()->view()->setHidden(info.isImpersonated && !info.isSelfImpersonated);
}

// Called by the inner view model after each load it shows, with entries that have passed both
// filters.
void VizMenuZorudedeViewController::updateShortcutItems(const std::vector<VizShortcuts::ShortcutGroupModel>& items) {
    if (vizShortcuts_) vizShortcuts_->updateSelectionItemsAction()(items);
}

void VizMenuZorudedeViewController::setZorudedeLoadingVisible(bool visible) { loadingView_->setHidden(!visible); }

void VizMenuZorudedeViewController::showZorudedeError() {
    // The loading view lies on top and would otherwise hide the error.
    loadingView_->setHidden(true);
    errorView()->setHidden(false);
}

void VizMenuZorudedeViewController::tryAgainFromError() {
    // Hidden before the reload starts, because the reload may fail at once; hiding it afterwards
    // would wipe out the new error.
    errorView()->setHidden(true);
    // The action is checked too, since calling an empty std::function throws.
    if (vizMenu_ && vizMenu_->reloadAction()) vizMenu_->reloadAction()();
    // The header is reloaded along with the menu, with neither a new request nor a new
    // configuration passed in.
    vizProfile_->reloadAction()(std::nullopt, std::nullopt);
}

}  // namespace VizMenu
