// ZVFilterV2ViewController.h — the filter list (one row per filter, apply and cancel) and the
// option list of one filter, their three cells, and how an owning list screen opens them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Lists.h>

#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

// Shows the filters of a list screen as rows and the options of one filter on a second screen,
// putting the user's choices into the filter objects the view models hold. Each controller needs
// its view model before its view loads; viewDidLoad then connects the model's callbacks and starts
// the load, which ends in a table reload or an empty state with a retry. A tap on a choice row
// pushes the option list over the same filter, and the list rereads its rows when it appears
// again. A switch row edits its filter in place. Cells draw from small view models supplied per
// row.
class ZVFilterV2TableViewCell final : public sdk::TableViewCell {
public:
    explicit ZVFilterV2TableViewCell(Style = Style::value1, std::string reuseIdentifier = {});
    // Assign before calling configure, which leaves the labels alone when this or its filter is
    // null.
    std::shared_ptr<ZVFilterV2CellViewModel> viewModel;
    void prepareForReuse() override;
    void configure();
};

// A row edited in place: configure reads the filter into the switch and switchChanged writes the
// flip back. Its subviews are placed by hand in layoutSubviews, with no constraints.
class ZVFilterV2SwitchTableViewCell final : public sdk::TableViewCell {
public:
    explicit ZVFilterV2SwitchTableViewCell(Style = Style::defaultStyle, std::string reuseIdentifier = {});
    std::shared_ptr<sdk::Switch> switchFilter;
    std::shared_ptr<sdk::Label> labelTitle;
    std::shared_ptr<ZVFilterV2CellViewModel> viewModel;
    // The switch's fixed frame size. layoutSubviews uses it to centre the switch: in a row 44 high
    // it starts at (44 - 31) / 2 = 6.5.
    static constexpr double kSwitchWidth = 51, kSwitchHeight = 31;
    void prepareForReuse() override;
    void layoutSubviews() override;
    // Takes the view model as an argument, where the other two cells read a field set beforehand.
    // The first call also builds the cell's content.
    void configure(std::shared_ptr<ZVFilterV2CellViewModel> with);
    void switchChanged();
};

// One option of a filter, with a check mark when chosen. The mark is drawn from the option in
// configure and from the cell's selected state in setSelected, so the table's selection has to be
// kept in step with the options.
class ZVFilterV2SelectableTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr const char* kCheckImageName = "check";
    explicit ZVFilterV2SelectableTableViewCell(Style = Style::defaultStyle, std::string reuseIdentifier = {});
    // Looked up once for each cell and kept, so showing the mark again while scrolling needs no
    // new lookup.
    std::optional<sdk::Image> checkImage = sdk::Image::named(kCheckImageName);
    std::shared_ptr<ZVFilterV2DetailCellViewModel> viewModel;
    void prepareForReuse() override;
    void setSelected(bool selected, bool animated = false) override;
    void setHighlighted(bool highlighted, bool animated = false) override;
    void configure();
    // Whether the check mark shows.
    bool showsCheck() const;

private:
    void showCheck(bool on);
};

// The screen is the table's data source and delegate as well as the host of the loading and error
// views. It keeps no copy of the filters: each table call reads the view model's current list, so
// a changed list needs a reload before the table asks for rows again.
class ZVFilterV2ViewController final : public ZVViewController,
                                       public LoadingState,
                                       public ZVCanShowGeneralError,
                                       public sdk::TableViewDataSource,
                                       public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Common";
    static constexpr double kApplyButtonHeight = 48;

    std::shared_ptr<sdk::TableView> tableView = std::make_shared<sdk::TableView>();
    std::shared_ptr<JXButton> applyButton = std::make_shared<JXButton>();
    // Null until viewDidLoad makes it.
    std::shared_ptr<sdk::BarButtonItem> cancelButton;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void buttonCancelPressed();
    void applyFilterPressed();

    // The loading and error mixins reach the screen through these accessors: they ask for the
    // overlay and for the view to put it in, which here is the screen's whole view.
    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    void openOptions(const std::shared_ptr<Filter>& filter);
    void showEmptyState();
    std::shared_ptr<LoadingView> loading_ = LoadingView::make();
    // Null until setErrorView stores one, so errorView() can return null before the first error is
    // shown.
    std::shared_ptr<ZVErrorView> errorView_;
};

// Edits the options of a single filter. There is no apply button: a tap goes straight to the view
// model's selectOption, and the user leaves by going back.
class ZVFilterV2DetailViewController final : public ZVViewController,
                                             public LoadingState,
                                             public ZVCanShowGeneralError,
                                             public sdk::TableViewDataSource,
                                             public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Common";
    // Returned as the height of the late-order footer and also used to build its view, so the two
    // agree.
    static constexpr double kFooterHeight = 70;

    std::shared_ptr<sdk::TableView> tableView = std::make_shared<sdk::TableView>();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::View> viewForFooterInSection(sdk::TableView&, int section) override;
    double heightForFooterInSection(sdk::TableView&, int section) override;
    // Brings the cell and the table's selection into line with the option about to appear.
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    // A disabled option cannot be chosen.
    std::optional<sdk::IndexPath> willSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    // Matters above all in multiple choice, where tapping a chosen row takes it off again.
    void didDeselectRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    void showEmptyState();
    // Builds a new view on each call, as wide as the table is at that moment.
    std::shared_ptr<sdk::View> lateOrderFooter();
    std::shared_ptr<LoadingView> loading_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    // Holds the footer built last; each request for the footer replaces it.
    std::shared_ptr<sdk::View> footer_;
};

// Registers the two filter scenes in the "Common" storyboard (done once at start-up).
void registerFilterScenes();

// What an owning list screen does to let the user filter its list: a filter view model over its
// request filter, the definitions reader and the user, with the screen as delegate; the filter
// list from "Common" with the screen's completion, presented in a navigation controller.
// Returns the presented navigation controller (nothing when the scene is not registered).
std::shared_ptr<sdk::NavigationController> presentFilterScreen(
    ZVViewController& from, std::shared_ptr<ZVRequestFilterType> requestFilter, std::shared_ptr<ZVFilterUserType> user,
    std::weak_ptr<ZVFilterV2ViewModelDelegate> delegate,
    std::shared_ptr<ZVFilterDefinitionsSource> definitions = nullptr,
    std::shared_ptr<ZVStructureFiltersSource> structures = nullptr);

}  // namespace Zadovov
