// MenuScreens.h — the grouped and the flat menu screens with their view models, and the
// container that stacks the profile header, the shortcuts strip and the menu.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>
#include <VizMenu/VizMenuRepository.h>
#include <VizProfile/VizProfile.h>
#include <VizShortcuts/VizShortcuts.h>

#include "MenuViews.h"
#include "VizGroupedMenuRepository.h"

namespace VizMenu {

// MARK: Grouped menu

class VizGroupedMenuViewModelDelegate {
public:
    virtual ~VizGroupedMenuViewModelDelegate() = default;
    // Reports a finished load with one view model per group; showLoading and showError cover the
    // other two states a screen can be asked to display.
    virtual void showItems(const std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>>& items) = 0;
    virtual void showError() = 0;
    virtual void showLoading() = 0;
};

// Has to be owned by a shared_ptr before any code asks it for a pointer to itself, because
// enable_shared_from_this has nothing to share for an object on the stack.
class VizGroupedMenuViewModel : public std::enable_shared_from_this<VizGroupedMenuViewModel> {
public:
    // Inside the initializers, profile and vizMenuDelegate name the parameters, not the fields, so
    // each move empties the argument. The other two delegates start out empty and are assigned
    // through the public fields afterwards.
    VizGroupedMenuViewModel(VizMenuUserInfo profile, std::shared_ptr<VizGroupedMenuRepositoryType> repository,
                            std::weak_ptr<VizMenuDelegate> vizMenuDelegate)
        : profile(std::move(profile)), vizMenuDelegate(std::move(vizMenuDelegate)), repository_(std::move(repository)) {}
    void loadItems();
    void logout();

    VizMenuUserInfo profile;
    // Weak because the view controller owns this view model through a shared_ptr; a strong pointer
    // back would keep both alive for good. Lock it before each use and expect null once the screen
    // is gone.
    std::weak_ptr<VizGroupedMenuViewModelDelegate> delegate;
    std::weak_ptr<ZorudedeDelegate> zorudedeDelegate;
    std::weak_ptr<VizMenuDelegate> vizMenuDelegate;

private:
    void show(const std::vector<VizMenuGroupItem>& groups);
    std::shared_ptr<VizGroupedMenuRepositoryType> repository_;
};

// Acts both as the listener for the view model's results and as the source of the table's rows, so
// what arrives in showItems has to end up in groupedItemViewModels_ before the table can show it.
class VizGroupedMenuViewController : public sdk::ViewController,
                                     public VizGroupedMenuViewModelDelegate,
                                     public VizMenuViewControllerProtocol,
                                     public VizMenuActionProtocol,
                                     public VizMenuItemViewModelDelegate,
                                     public sdk::TableViewDataSource,
                                     public sdk::TableViewDelegate {
public:
    // The pointer must not be null, since loadItems dereferences it without a check.
    explicit VizGroupedMenuViewController(std::shared_ptr<VizGroupedMenuViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    void viewDidLoad() override;

    void showItems(const std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>>& items) override;
    void showError() override;
    void showLoading() override;
    // Gives null when no delegate was set or when the delegate has since been destroyed, so
    // callers test the result.
    std::shared_ptr<ZorudedeNetworkResponseDelegate> zorudedeNetworkResponseDelegate() const override {
        return responseDelegate_.lock();
    }
    void setZorudedeNetworkResponseDelegate(std::weak_ptr<ZorudedeNetworkResponseDelegate> d) override { responseDelegate_ = std::move(d); }
    void setProfile(const VizMenuUserInfo& profile) override;
    void loadItems() override { viewModel_->loadItems(); }
    void didSelectMenuItem(const VizMenuInfo& item) override;

    // One row stands for a whole group, not for a single menu item: three groups holding ten items
    // give three rows. The section argument is ignored, so the count only fits a table with one
    // section. The table has to be reloaded whenever the vector changes, or its row indexes no
    // longer match.
    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(groupedItemViewModels_.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
    // The logout button sits in the section footer and so is not counted among the rows; an index
    // path never refers to it.
    std::shared_ptr<sdk::View> viewForFooterInSection(sdk::TableView&, int) override { return logoutButtonView(); }
    // Fixed height, independent of the button view's own size, so a taller button needs this
    // number changed too.
    double heightForFooterInSection(sdk::TableView&, int) override { return 48; }

    std::shared_ptr<sdk::View> logoutButtonView();
    // Null until the table has been created, as the constructor sets only the view model; the same
    // holds for the error and loading views below.
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ErrorView>& errorView() const { return errorView_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& loadingView() const { return loadingView_; }
    // Returns a reference to the live vector, so copy it if it must outlast the next change of
    // items.
    const std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>>& groupedItemViewModels() const {
        return groupedItemViewModels_;
    }
    const std::shared_ptr<VizGroupedMenuViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<VizGroupedMenuGroupCell> reloadCell(const sdk::IndexPath& path);

    std::weak_ptr<ZorudedeNetworkResponseDelegate> responseDelegate_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::View> logoutButtonView_;
    std::shared_ptr<sdk::ActivityIndicatorView> loadingView_;
    std::shared_ptr<ErrorView> errorView_;
    std::shared_ptr<VizGroupedMenuViewModel> viewModel_;
    std::vector<std::shared_ptr<VizGroupedMenuGroupCellViewModel>> groupedItemViewModels_;
};

// MARK: Flat menu

class VizUngroupedMenuViewModelDelegate {
public:
    virtual ~VizUngroupedMenuViewModelDelegate() = default;
    virtual void showItems(const std::vector<std::shared_ptr<VizMenuItemViewModel>>& items) = 0;
    virtual void showLoading() = 0;
    virtual void showError() = 0;
};

class VizUngroupedMenuViewModel : public std::enable_shared_from_this<VizUngroupedMenuViewModel> {
public:
    // The private block with repository_ stands ahead of the public fields, which makes the
    // declaration order match this initializer list. Members are initialized in declaration order,
    // whatever order is written here.
    VizUngroupedMenuViewModel(std::shared_ptr<VizMenuRepositoryType> repository, VizMenuUserInfo profile,
                              std::weak_ptr<VizMenuDelegate> vizMenuDelegate)
        : repository_(std::move(repository)), profile(std::move(profile)), vizMenuDelegate(std::move(vizMenuDelegate)) {}
    void loadItems();

private:
    std::shared_ptr<VizMenuRepositoryType> repository_;

public:
    VizMenuUserInfo profile;
    std::weak_ptr<VizMenuDelegate> vizMenuDelegate;
    std::weak_ptr<VizUngroupedMenuViewModelDelegate> delegate;
    std::weak_ptr<ZorudedeDelegate> zorudedeDelegate;

private:
    void show(const std::vector<VizMenuItem>& items);
};

// Serves as the drawer's delegate itself: the drawer asks it for counts and cell contents, and it
// answers from items.
class VizMenuView : public sdk::View, public VizDS::ui::NavigationDrawerDelegate {
public:
    static std::shared_ptr<VizMenuView> make(std::function<void(const VizMenuInfo&)> openAction, std::function<void()> reloadAction);

    void showLoadingState();
    void showItemsState(std::vector<std::shared_ptr<VizMenuItemViewModel>> items);
    void showErrorState();

    // Read from items at the moment of the call, so replace items first and refresh the drawer
    // afterwards.
    int numberOfItems() override { return static_cast<int>(items.size()); }
    // Zero for every index keeps the menu flat. The two subitem methods are still declared because
    // the delegate role includes them.
    int numberOfSubitems(int) override { return 0; }
    void didSelectItem(int index) override;
    void didSelectSubitem(VizDS::ui::DrawerIndex index) override;
    void configureItem(VizDS::ui::NavigationDrawerItemCell& cell, int index) override;
    void configureSubitem(VizDS::ui::NavigationDrawerItemCell& cell, VizDS::ui::DrawerIndex index) override;

    // A closure stored here lives as long as the view. If it captures the owning controller
    // strongly, the two keep each other alive. Calling an empty std::function throws, so both
    // actions need a target before use.
    std::function<void(const VizMenuInfo&)> openAction;
    std::function<void()> reloadAction;
    std::shared_ptr<VizDS::ui::NavigationDrawer> navigationDrawer;
    // Created together with the view, unlike navigationDrawer and errorView, which are null until
    // assigned.
    std::shared_ptr<sdk::ActivityIndicatorView> loading =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    std::shared_ptr<ErrorView> errorView;
    std::vector<std::shared_ptr<VizMenuItemViewModel>> items;
};

class VizMenuViewController : public sdk::ViewController,
                              public VizMenuActionProtocol,
                              public VizMenuViewControllerProtocol,
                              public VizUngroupedMenuViewModelDelegate {
public:
    static std::shared_ptr<VizMenuViewController> make(std::shared_ptr<VizUngroupedMenuViewModel> viewModel);
    explicit VizMenuViewController(std::shared_ptr<VizUngroupedMenuViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    void loadView() override;
    // Loading begins as soon as the view has loaded, so the view model's delegate should be set by
    // then for the screen to receive the outcome.
    void viewDidLoad() override { viewModel_->loadItems(); }
    std::shared_ptr<VizMenuView> vizMenuView();

    void showItems(const std::vector<std::shared_ptr<VizMenuItemViewModel>>& items) override;
    void showLoading() override;
    void showError() override;
    std::shared_ptr<ZorudedeNetworkResponseDelegate> zorudedeNetworkResponseDelegate() const override {
        return responseDelegate_.lock();
    }
    void setZorudedeNetworkResponseDelegate(std::weak_ptr<ZorudedeNetworkResponseDelegate> d) override { responseDelegate_ = std::move(d); }
    void setProfile(const VizMenuUserInfo& profile) override;
    // Repeats the request made in viewDidLoad, which lets a caller refresh the menu without
    // rebuilding the screen.
    void loadItems() override { viewModel_->loadItems(); }
    const std::shared_ptr<VizUngroupedMenuViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<VizUngroupedMenuViewModel> viewModel_;
    std::weak_ptr<ZorudedeNetworkResponseDelegate> responseDelegate_;
    std::shared_ptr<VizMenuView> view_;
};

// MARK: Container

class VizMenuZorudedeViewController : public sdk::ViewController,
                                      public VizMenuZorudedeActionProtocol,
                                      public ZorudedeDelegate,
                                      public ZorudedeNetworkResponseDelegate,
                                      public ZorudedeErrorViewDelegate {
public:
    // Takes the profile and shortcuts modules but no menu; that one is handed over separately
    // through updateVizMenu, which can also swap it later.
    VizMenuZorudedeViewController(std::shared_ptr<VizProfile::VizProfileProtocol> vizProfile,
                                  std::shared_ptr<VizShortcuts::VizShortcutsProtocol> vizShortcuts);

    void loadView() override;
    void viewDidLoad() override;
    void updateVizMenu(std::shared_ptr<VizMenuProtocol> vizMenu);

    void setProfile(const VizMenuUserInfo& profile) override;
    void loadItems() override;
    void reloadProfile(const VizMenuProfileInfo& profileInfo) override;
    void reloadShortCuts(const VizMenuShortcutsInfo& shortcutsInfo) override;
    void updateShortcutItems(const std::vector<VizShortcuts::ShortcutGroupModel>& items) override;
    // One method covers both directions: true shows the loading state and false removes it, so
    // calls should come in pairs.
    void setZorudedeLoadingVisible(bool visible) override;
    void showZorudedeError() override;
    void tryAgainFromError() override;

    const std::shared_ptr<VizMenuProtocol>& vizMenu() const { return vizMenu_; }
    const std::shared_ptr<VizProfile::VizProfileProtocol>& vizProfile() const { return vizProfile_; }
    const std::shared_ptr<VizShortcuts::VizShortcutsProtocol>& vizShortcuts() const { return vizShortcuts_; }
    std::shared_ptr<sdk::StackView> menuStackView();
    std::shared_ptr<ZorudedeErrorView> errorView();
    const std::shared_ptr<ZorudedeLoadingView>& loadingView() const { return loadingView_; }

private:
    void attach(const std::shared_ptr<sdk::ViewController>& child, const std::shared_ptr<sdk::View>& into);

    // The container holds its three modules strongly. Anything inside them that reports back
    // should refer to it weakly, as the menu view models do with zorudedeDelegate.
    std::shared_ptr<VizMenuProtocol> vizMenu_;
    std::shared_ptr<VizProfile::VizProfileProtocol> vizProfile_;
    std::shared_ptr<VizShortcuts::VizShortcutsProtocol> vizShortcuts_;
    std::shared_ptr<sdk::StackView> menuStackView_;
    std::shared_ptr<ZorudedeErrorView> errorView_;
    std::shared_ptr<ZorudedeLoadingView> loadingView_;
};

}  // namespace VizMenu
