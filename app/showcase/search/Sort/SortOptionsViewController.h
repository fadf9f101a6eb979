// SortOptionsViewController.h — the sort sheet: the orders a cards answer offers, the one in
// force marked; a tap reports the chosen order to the presenting screen and closes the sheet.
#pragma once

#include <memory>
#include <optional>

#include <VizDS/Components.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include "Sort/SortOptionsModels.h"

namespace VizShowcase {

class SortOptionsViewController;

class SortOptionsViewControllerDelegate {
public:
    virtual ~SortOptionsViewControllerDelegate() = default;
    virtual void sortOptionsViewController(SortOptionsViewController& controller, const SortOptionsModels::ViewModel::SortOption& option) = 0;
};

class SortOptionsViewDelegate {
public:
    virtual ~SortOptionsViewDelegate() = default;
    virtual void didSelect(const SortOptionsModels::ViewModel::SortOption& option) = 0;
    virtual void didTapClose() = 0;
};

class SortOptionsCell final : public sdk::TableViewCell {
public:
    static constexpr const char* identifier = "SortOptionsCell";
    static constexpr double cellHeight = 40;
    SortOptionsCell(Style style, const std::string& reuseIdentifier);
    static std::shared_ptr<SortOptionsCell> make(const std::string& reuseIdentifier);
    void setSelected(bool selected, bool animated = false) override;
    void prepareForReuse() override;
    // A new radio button of the cell's theme before the label.
    void replaceRadioButton();

    std::optional<SortOptionsModels::ViewModel::SortOption> sortOption;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<VizDS::ui::VizRadioButton> sortRadioButton;
    std::shared_ptr<sdk::Label> sortLabel;

private:
    void build();
};

class SortOptionsView final : public sdk::View,
                              public sdk::TableViewDataSource,
                              public sdk::TableViewDelegate,
                              public sdk::GestureRecognizerDelegate {
public:
    static std::shared_ptr<SortOptionsView> make();

    void layoutSubviews() override;
    // A tap on the dimmed area closes the sheet; taps inside the content are left to it.
    void handleTap(sdk::GestureRecognizer& recognizer);
    bool gestureRecognizerShouldBegin(sdk::GestureRecognizer& recognizer) override;
    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;

    std::weak_ptr<SortOptionsViewDelegate> delegate;
    std::optional<SortOptionsModels::ViewModel> viewModel;
    std::shared_ptr<sdk::Constraint> tableHeight;
    std::shared_ptr<sdk::StackView> contentStackView, headerStackView;
    std::shared_ptr<sdk::Label> headerLabel;
    std::shared_ptr<VizDS::ui::VizIconButton> headerIcon;
    std::shared_ptr<sdk::View> separator, footer;
    std::shared_ptr<sdk::TableView> sortOptionsTableView;
    std::shared_ptr<sdk::TapGestureRecognizer> backgroundTap;

private:
    void setupViews();
    bool sizing_ = false;
};

class SortOptionsViewController final : public sdk::ViewController, public SortOptionsViewDelegate {
public:
    static std::shared_ptr<SortOptionsViewController> make();
    // Makes the sheet for the options and theme and presents it over the presenting screen's
    // navigation controller; nothing when that controller or its navigation controller is gone.
    static std::shared_ptr<SortOptionsViewController> present(const std::weak_ptr<sdk::ViewController>& presenting,
                                                              const std::vector<SortOptionsModels::ViewModel::SortOption>& options,
                                                              VizDS::AvailableTheme theme,
                                                              const std::weak_ptr<SortOptionsViewControllerDelegate>& delegate);

    void loadView() override;
    void viewDidLoad() override;
    void didSelect(const SortOptionsModels::ViewModel::SortOption& option) override;
    void didTapClose() override;

    std::weak_ptr<SortOptionsViewControllerDelegate> delegate;
    std::optional<SortOptionsModels::ViewModel> viewModel;
    std::shared_ptr<SortOptionsView> sortOptionsView;
};

}  // namespace VizShowcase
