// ZVMyGroupContainerViewController.h — the leader's my-group screen: search with its filter
// button, the Mexico segments over the member pages, selection mode with its bar, and the text
// message to the chosen members.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>

#include "features/team/group/ZVMyGroupContainerViewModel.h"
#include "platform/uikit/Composer.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

// Declares the screen that ties the member pages to their controls. The screen is itself the
// delegate of the search bar, the filter model and the page view controller, and also the data
// source of the latter, so user events arrive here first. The search bar callbacks for text,
// search and cancel pass straight on to the plain actions of the same purpose, which keeps one
// path for each action. Layout is driven by plain numeric fields that hold the current sizes.
class ZVMyGroupContainerViewController final : public ZVViewController,
                                               public ZVComposeBuilderProtocol,
                                               public ZVFilterV2ViewModelDelegate,
                                               public ContainerSetupButtonsProtocol,
                                               public sdk::SearchBarDelegate,
                                               public sdk::PageViewControllerDataSource,
                                               public sdk::PageViewControllerDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Group";
    // Each pair holds a normal and a reduced size: 64 against 3 for the search bar, and 56 against
    // 16 for the filter button below. The reduced sizes are not zero, so layout code must not
    // treat the reduced state as taking no room.
    static constexpr double searchBarHeight = 64, selectingSearchBarHeight = 3;
    static constexpr double filterButtonWidth = 56, hiddenFilterButtonWidth = 16;
    static constexpr double segmentedHeight = 44;
    static constexpr double messageBarHeight = 54.5;

    std::optional<std::string> tagType() const override;

    std::shared_ptr<sdk::SegmentedControl> segmentedControl;
    // The search bar; its glass and placeholder stand near its middle while it is not edited.
    std::shared_ptr<sdk::SearchBar> searchBar;
    // The room kept free beside the placeholder (computed once, on the first appearance) and the
    // glass's offset it gives.
    std::optional<double> _offsetForSearchPlaceholderWidth;
    sdk::Point _offsetForSearchPlaceholder;
    std::shared_ptr<sdk::Button> filterButton;
    // These fields hold current sizes, not limits. The search bar and filter button start at their
    // full 64 and 56, while the segments and the message bar start at 0 and take no height until a
    // value is set.
    double constraintHeightSearchBar = searchBarHeight;
    double constraintWidthFilterButton = filterButtonWidth;
    double constraintHeightSegmentedControl = 0;
    std::shared_ptr<sdk::BarButtonItem> barButtonItemSelect, barButtonItemOk, barButtonItemSelectAll;
    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<sdk::View> viewSendMessage;
    std::shared_ptr<sdk::Label> labelSellersSelected;
    std::shared_ptr<sdk::Button> sendMessageButton;
    double constraintHeightViewSendMessageLabel = 0;
    bool _isSelecting = false;
    // Starts at 0. In the view model's page list, index 0 is the leader page in Mexico and the
    // single page elsewhere; index 1 exists only in Mexico.
    int activeTab = 0;
    // Created together with the screen, so unlike the controls above it is not null before the
    // view loads.
    std::shared_ptr<ZVComposeBuilder> messageCompose = std::make_shared<ZVComposeBuilder>();
    // Hands out shared ownership of the pager, and is null until the private field has been
    // filled.
    std::shared_ptr<sdk::PageViewController> pageViewController() const { return pageViewController_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Actions.
    void segmentedDidChange();
    void filterPressed() { presentFilter(); }
    void barButtonSelectPressed();
    void barButtonOKPressed();
    void barButtonSelectAllPressed();
    void sendMessageButtonPressed() { showMessageOptions(); }
    // The versions without arguments hold the behaviour. The delegate overloads further down only
    // drop the search bar argument and call these, so a change made here reaches both ways in.
    void searchButtonClicked();
    void searchCancelClicked();
    void searchTextDidChange(const std::string& text);

    void presentFilter();
    void reloadWithSearchText();
    void showPage(int previous);
    void setFilterButtonHidden(bool hidden);
    void enableControls();
    void openProfile(const ZVUser& user, const std::string& type);

    // Selection and messages.
    void setupButtons() override;
    void applySelectionMode();
    void updateMessageBar(int page);
    void layoutMessageBar();
    void showMessageOptions();
    void confirmTextMessage();
    void composeTextMessage(const std::string& body, const std::vector<std::string>& recipients);

    // The structure is optional, so an applied filter can arrive without one and the
    // implementation has to handle that case.
    void filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;

    // Editing is never refused here; what changes when editing starts or ends belongs in the two
    // callbacks that follow.
    bool searchBarShouldBeginEditing(sdk::SearchBar&) override { return true; }
    void searchBarTextDidBeginEditing(sdk::SearchBar&) override;
    void searchBarTextDidEndEditing(sdk::SearchBar&) override;
    void textDidChange(sdk::SearchBar&, const std::string& searchText) override { searchTextDidChange(searchText); }
    void searchButtonClicked(sdk::SearchBar&) override { searchButtonClicked(); }
    void cancelButtonClicked(sdk::SearchBar&) override { searchCancelClicked(); }

    std::shared_ptr<sdk::ViewController> viewControllerBefore(sdk::PageViewController&,
                                                              const std::shared_ptr<sdk::ViewController>&) override;
    std::shared_ptr<sdk::ViewController> viewControllerAfter(sdk::PageViewController&,
                                                             const std::shared_ptr<sdk::ViewController>&) override;
    void didFinishAnimating(sdk::PageViewController&, bool finished,
                            const std::vector<std::shared_ptr<sdk::ViewController>>& previous, bool completed) override;

private:
    void resetPaging();
    // The segments as drawn: the chosen one filled with the primary colour.
    void updateSegmentTargets();
    void layoutViews();
    std::shared_ptr<sdk::PageViewController> pageViewController_;
    // Held as separate buttons beside the segmented control, so the two have to be kept in step
    // whenever the chosen segment changes.
    std::vector<std::shared_ptr<sdk::Button>> segmentTargets_;
    std::string lastSearchText_;
};

}  // namespace Zadovov
