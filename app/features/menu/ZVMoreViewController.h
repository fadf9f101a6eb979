// ZVMoreViewController.h — the classic "More" tab: the signed-in user's menu as a list of option
// rows and section rows, only the entries her role and profile allow, each opened through the
// selection router; the option cell, the option button view and the list's view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <VizDS/Components.h>

#include "features/menu/ZVMenuCache.h"
#include "features/menu/ZVMenuSelection.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace MoreIdentifiers {
inline constexpr std::string_view screen = "moreScreen";
inline constexpr std::string_view table = "more.table";
inline constexpr std::string_view loading = "more.loading";
inline constexpr std::string_view error = "more.error";
inline constexpr std::string_view retry = "more.retry";
inline constexpr std::string_view cached = "more.cached";
inline constexpr std::string_view optionPrefix = "more.option.";
inline constexpr std::string_view section = "more.section";
inline constexpr std::string_view newBadge = "more.new";
inline constexpr std::string_view acting = "more.acting";
inline constexpr std::string_view actingChange = "more.acting.change";
inline constexpr std::string_view actingLeave = "more.acting.leave";
}  // namespace MoreIdentifiers

class ZVMoreViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVMoreViewModel> {
public:
    static constexpr std::string_view storedUserKey = "ZVUserKey";
    static constexpr std::string_view profileKey = "profile";

    // `store`: the per-country cache the list falls back on when the menu cannot be fetched.
    ZVMoreViewModel(std::shared_ptr<MenuRepository> menuRepository, std::shared_ptr<ZVMenuStore> store);

    void loadMenu();
    // The repository's answer: a fetched menu rebuilds the list; a failure shows the cached menu
    // and says it is the kept one when there is one, else reports the failure, so the screen never
    // stays loading.
    void menuLoaded(const Result<ZVMenu>& result);
    void buildDataSource(const ZVMenuTree& menu);
    // The items the stored user may see; empty without a stored user or her role name.
    static std::vector<std::shared_ptr<ZVMenuItem>> filterByRole(const std::vector<std::shared_ptr<ZVMenuItem>>& items);
    // With a "magazine_digital" entry, the last "magazine" entry goes.
    static std::vector<std::shared_ptr<ZVMenuItem>> filterMagazineItems(std::vector<std::shared_ptr<ZVMenuItem>> items);

    const std::vector<std::shared_ptr<ZVMenuItem>>& dataSource() const { return dataSource_; }
    std::function<void()> onMenuInformationLoaded;
    std::function<void(const std::string& message)> onMenuFailed;
    // The menu could not be fetched and the list shows the one kept from before.
    std::function<void()> onMenuShownFromCache;

private:
    std::shared_ptr<MenuRepository> menuRepository_;
    std::shared_ptr<ZVMenuStore> store_;
    std::vector<std::shared_ptr<ZVMenuItem>> dataSource_;
};

// One option row: the option's icon, its title and the new-entry badge.
class ZVOptionTableViewCell final : public sdk::TableViewCell {
public:
    // The side of the icon's box at the row's leading edge.
    static constexpr double iconSide = 24;

    using sdk::TableViewCell::TableViewCell;
    void prepareForReuse() override { reset(); }
    void reset();
    void configure(const std::shared_ptr<ZVMenuItem>& item);
    // Pins the first view of the icon's box to its edges.
    void pinIcon();
    std::shared_ptr<sdk::Label> newIcon();
    // The box holding the icon, the option's image and its design-system icon (made on first use).
    std::shared_ptr<sdk::View> iconView();
    std::shared_ptr<sdk::ImageView> imageOption();
    std::shared_ptr<VizDS::ui::IconView> iconOption();
    std::string iconName;
    void layoutSubviews() override;

private:
    std::shared_ptr<sdk::Label> newIcon_;
    std::shared_ptr<sdk::View> iconView_;
    std::shared_ptr<sdk::ImageView> imageOption_;
    std::shared_ptr<VizDS::ui::IconView> iconOption_;
};

// A row's name and image.
class ZVOptionCellViewModel final : public ZVViewModel {
public:
    ZVOptionCellViewModel(std::string optionName, std::string optionImage)
        : optionName(std::move(optionName)), optionImage(std::move(optionImage)) {}
    std::string optionName;
    std::string optionImage;
};

// One option as a button; the delegate is the screen that presents what it opens.
class ZVOptionView final : public sdk::View {
public:
    // The view with its button, which opens the option.
    static std::shared_ptr<ZVOptionView> make();
    void setOption(std::shared_ptr<ZVMenuItem> option);
    void buttonOptionPressed();
    std::weak_ptr<ZVViewController> delegate;
    std::shared_ptr<ZVMenuItem> currentOption;
    std::shared_ptr<sdk::Button> buttonOption;
    std::shared_ptr<ZVMenuRoutePerformer> performer;
};

class ZVMoreViewController final : public ZVViewController, public LoadingState {
public:
    static constexpr std::string_view tabTitleKey = "tab_bar.more";
    static constexpr std::string_view loaderKey = "menu-loader.text";
    static constexpr std::string_view retryKey = "general.retry";
    // The notice over a menu that is the one kept from before (no connection or a failing server).
    static constexpr std::string_view cachedNoticeKey = "menu.cached_notice";
    // While a leader acts as one of her consultants: whom the list is hers, and the ways to
    // change the consultant or go back to her own profile.
    static constexpr std::string_view actingTextKey = "impersonate.acting_as";
    static constexpr std::string_view changeTitleKey = "impersonate.change";
    static constexpr std::string_view leaveTitleKey = "impersonate.leave";
    // The loading view's indicator while the menu loads.
    static constexpr std::string_view loaderColorHex = "#f4ab34";

    explicit ZVMoreViewController(std::shared_ptr<ZVMoreViewModel> viewModel,
                                  std::shared_ptr<ZVMenuRoutePerformer> performer = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Places the notices under the navigation bar: the kept menu's banner above the table, or
    // the error with its retry in the middle of the screen.
    void viewWillLayoutSubviews() override;
    void menuDidLoad();
    void selectItem(const std::shared_ptr<ZVMenuItem>& item);

    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ZVMoreViewModel>& moreViewModel() const { return viewModel_; }
    // The loading view over the screen until the menu is there (or cannot be).
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    bool isLoading() const { return loadingView_->superview() != nullptr; }

private:
    class Table;
    void setupTableView();
    void setupMenuLabel();
    void placeMenuLabel();
    void showMenuError(const std::string& message);
    void showCachedNotice();
    void setupActingBanner();
    // The banner's height for the view's width; 0 when hidden.
    double actingBannerHeight(double width) const;

    std::shared_ptr<ZVMoreViewModel> viewModel_;
    std::shared_ptr<ZVMenuRoutePerformer> performer_;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::Label> menuLabel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<sdk::Label> errorLabel_;
    std::shared_ptr<sdk::Button> retryButton_;
    std::shared_ptr<sdk::Label> cachedLabel_;
    std::shared_ptr<sdk::View> actingView_;
    std::shared_ptr<sdk::Label> actingLabel_;
    std::shared_ptr<sdk::Button> changeButton_;
    std::shared_ptr<sdk::Button> leaveButton_;
};

}  // namespace Zadovov
