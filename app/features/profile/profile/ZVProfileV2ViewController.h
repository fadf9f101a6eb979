// ZVProfileV2ViewController.h — the profile page: the table of the viewed consultant's actions
// under its section title (with the invitation banner over them when it shows), its option row
// with the "new" badge, and the page source that the profile container's sliding tabs show.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/profile/profile/ZVProfileV2ViewModel.h"
#include "platform/uikit/CellBinding.h"
#include "platform/uikit/SlidingTabsPage.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::profile {

// One option row: its icon, its title and the "new" badge the view model hides or shows.
class ZVProfileOptionTableViewCell final : public sdk::TableViewCell, public Loadable<ZVProfileOptionCellViewModel> {
public:
    explicit ZVProfileOptionTableViewCell(std::string reuseIdentifier = "ZVProfileOptionTableViewCell");
    static constexpr double rowHeight = 56;
    // The title's lines are this factor of its font's height.
    static constexpr double titleLineHeight = 0.96;
    // The outlets, as the row's nib connects them (held weakly, the views are the row's own).
    std::shared_ptr<sdk::Label> labelTitle() const { return labelTitle_.lock(); }
    std::shared_ptr<sdk::ImageView> iconImageView() const { return iconImageView_.lock(); }
    std::shared_ptr<sdk::View> contentNewView() const { return contentNewView_.lock(); }
    std::shared_ptr<sdk::Label> labelNew() const { return labelNew_.lock(); }
    std::shared_ptr<ZVProfileOptionCellViewModel> viewModel() const { return viewModel_.lock(); }

    // Keeps the view model weakly and fills the row: title, "profile.menu.new" badge, icon; the
    // badge hidden by `hideNewContent` (and when the view model is gone, with no title and no icon).
    void load(const std::shared_ptr<ZVProfileOptionCellViewModel>& viewModel) override;

private:
    void build();
    std::weak_ptr<sdk::Label> labelTitle_;
    std::weak_ptr<sdk::ImageView> iconImageView_;
    std::weak_ptr<sdk::View> contentNewView_;
    std::weak_ptr<sdk::Label> labelNew_;
    std::weak_ptr<ZVProfileOptionCellViewModel> viewModel_;
    bool built_ = false;
};

class ZVProfileV2ViewController final : public ZVViewController, public ZVViewControllerSelectable, public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "ProfileV2";
    static constexpr std::string_view tableIdentifier = "profile.options";
    static constexpr std::string_view headerIdentifier = "ZVTableViewHeaderFooterView";
    static constexpr std::string_view bannerIdentifier = "profile.banner";
    static constexpr std::string_view optionsTitleIdentifier = "profile.options.title";
    static constexpr double bannerWidth = 335, bannerHeight = 84, headerHeightWithBanner = 124, headerHeight = 40;

    std::shared_ptr<sdk::TableView> tableView;
    bool isBannerVisible = false;
    std::optional<std::string> alternativePersonId;
    // The invitation banner of the header (none when it does not show).
    std::shared_ptr<sdk::View> invitationBanner;
    // The table's whole height, each time its rows change (the container lays the page at it).
    std::function<void(double height)> onContentHeightChanged;

    std::shared_ptr<ZVProfileV2ViewModel> viewModel() const { return ZVViewController::viewModel<ZVProfileV2ViewModel>(); }
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The sliding tabs show this page: its rows are built again.
    void didSelectPage(int at, ZVSlidingTabsPageViewController& pageController,
                       const std::shared_ptr<ZVSlidingTabsContainerProtocol>& container) override;

    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override;
    double heightForHeaderInSection(sdk::TableView& table, int section) override;
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    // The height the table's content takes: its header and its rows.
    double contentHeight();

private:
    void bindCallbacks();
    // Asks the register for the viewed consultant's person id, once; the answer becomes
    // `alternativePersonId`; a failure leaves it absent and shows nothing.
    void lookUpPersonId();
    void push(std::shared_ptr<sdk::ViewController> screen);
};

// The page source of the profile container's tabs: one page, the profile page of the viewed
// consultant.
class ZVProfileV2DataSource final : public ZVSlidingTabsPageDataSource {
public:
    ZVProfileV2DataSource(const ZVUser& user, std::weak_ptr<ZVSlidingTabsContainerProtocol> container);

    std::vector<std::shared_ptr<ZVViewControllerSelectable>> tabs() const override { return tabs_; }
    std::shared_ptr<ZVSlidingTabsContainerProtocol> container() const override { return container_.lock(); }
    const std::string singlePageTitle;
    // The profile page (none when the scene could not be made).
    std::shared_ptr<ZVProfileV2ViewController> page() const;

private:
    std::vector<std::shared_ptr<ZVViewControllerSelectable>> tabs_;
    std::weak_ptr<ZVSlidingTabsContainerProtocol> container_;
};

// Registers the page's scene ("ProfileV2"/"ZVProfileV2ViewController") and its row cell.
void registerProfilePageScenes();

}  // namespace Zadovov::profile
