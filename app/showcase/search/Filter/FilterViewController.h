// FilterViewController.h — the filter sheet: checkable product categories and lines and the
// points range; every change is reported at once to the presenting screen, which reloads its
// cards while the sheet shows its loading overlay.
#pragma once

#include <sdk/foundation/NotificationCenter.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include "Filter/FilterViewModel.h"
#include "Slider/RangeSlider.h"
#include "Views/Accordion.h"

namespace VizShowcase {

class FilterViewController;

class FilterViewControllerDelegate {
public:
    virtual ~FilterViewControllerDelegate() = default;
    // The new filter (nothing after a clear). True when the screen started a reload, whose end
    // hides the sheet's loading overlay; false when it reloads nothing.
    virtual bool filterViewController(FilterViewController& controller, const std::optional<FilterOptions>& filterOptions) = 0;
};

class FilterViewDelegate {
public:
    virtual ~FilterViewDelegate() = default;
    virtual void dismissFilter() = 0;
    virtual bool didUpdate(const std::optional<FilterOptions>& filterOptions) = 0;
};

class FilterOptionsList;

class FilterOptionsListDelegate {
public:
    virtual ~FilterOptionsListDelegate() = default;
    virtual void filterOptionsList(FilterOptionsList& list, const std::vector<std::string>& selection) = 0;
};

class FilterCell final : public sdk::TableViewCell {
public:
    static constexpr const char* identifier = "FilterCell";
    static constexpr double cellHeight = 48;
    FilterCell(Style style, const std::string& reuseIdentifier);
    static std::shared_ptr<FilterCell> make(const std::string& reuseIdentifier);
    void setSelected(bool selected, bool animated = false) override;

    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<VizDS::ui::VizCheckbox> filterCheckbox;
    std::shared_ptr<sdk::Label> filterLabel;

private:
    void build();
};

class FilterOptionsList final : public sdk::View, public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    static std::shared_ptr<FilterOptionsList> make();
    void configure(std::optional<std::vector<FilterDataModel>> rows, std::vector<std::string> selected);
    void layoutSubviews() override;
    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
    void didDeselectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    std::weak_ptr<FilterOptionsListDelegate> delegate;
    std::optional<std::vector<FilterDataModel>> data;
    std::shared_ptr<sdk::Constraint> tableViewHeight;
    std::vector<std::string> selectedOptions;
    std::shared_ptr<sdk::TableView> contentTableView;

private:
    void setupViews();
    bool sizing_ = false;
};

class FilterView final : public sdk::View, public FilterOptionsListDelegate, public RangeSliderDelegate {
public:
    static std::shared_ptr<FilterView> make();

    void configure(const FilterViewModel& viewModel);
    void showLoading();
    void hideLoading();
    bool isLoading() const { return overlayView->superview() != nullptr; }
    void updateAccordions();
    void sendFilterOptions();
    void clearAllButtonTap();
    void handleTap(sdk::GestureRecognizer& recognizer);
    void filterOptionsList(FilterOptionsList& list, const std::vector<std::string>& selection) override;
    void rangeSliderDidChange(std::int64_t min, std::int64_t max) override;

    std::weak_ptr<FilterViewDelegate> delegate;
    std::vector<std::string> selectedCategories, selectedLines;
    std::optional<PointsData> pointsData;
    std::optional<FilterViewModel> viewModel;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;

    std::shared_ptr<sdk::StackView> contentStackView, headerStackView, bodyStackView, bodyContentStackView, pointsBody, footerStackView,
        footerContentStackView;
    std::shared_ptr<VizDS::ui::VizIconButton> backButton;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::View> separator, footerSeparator, overlayView;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<Accordion> categoriesAccordion, linesAccordion, pointsAccordion;
    std::shared_ptr<FilterOptionsList> categoriesBody, linesBody;
    std::shared_ptr<RangeSlider> pointsSlider;
    std::shared_ptr<VizDS::ui::VizButton> clearAllButton;
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> progressIndicator;
    std::shared_ptr<sdk::TapGestureRecognizer> backgroundTap;

    // The on-screen keyboard's frame on the screen, or nothing once it went: the sheet stands on
    // the keys while they are shown, as a sheet with a field does, and back at the bottom after.
    void keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard);
    ~FilterView() override;

private:
    void setupViews();
    void logFilterSelection(const std::string& title, const std::string& value);
    std::shared_ptr<sdk::Constraint> sheetBottom_, footerBottom_;
    std::vector<sdk::NotificationCenter::ObserverToken> keyboardTokens_;
};

class FilterViewController final : public sdk::ViewController, public FilterViewDelegate {
public:
    static std::shared_ptr<FilterViewController> make();
    // Sets the sheet's theme in the filter state, then presents a new sheet over the presenting
    // screen's navigation controller with the given view model; nothing without one.
    static std::shared_ptr<FilterViewController> present(const std::weak_ptr<sdk::ViewController>& presenting,
                                                         const std::optional<FilterViewModel>& viewModel, VizDS::AvailableTheme theme,
                                                         const std::weak_ptr<FilterViewControllerDelegate>& delegate);

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void dismissFilter() override;
    bool didUpdate(const std::optional<FilterOptions>& filterOptions) override;

    std::weak_ptr<FilterViewControllerDelegate> delegate;
    std::optional<FilterViewModel> viewModel;
    std::shared_ptr<FilterView> filterView;
};

}  // namespace VizShowcase
