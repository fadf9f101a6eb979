// FilterOptionPicker.h — the option picker the content search shows as a bottom sheet: a title,
// a button that clears the selection, a wrapping list of chips of which any number can be
// selected, and a button that confirms the selection, tells the delegate and closes the sheet.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>

#include <Rovada/BottomSheet.h>
#include <Rovada/ContentSearch.h>

namespace Rovada {

class FilterOptionPickerViewController;

// Told the positions confirmed, in the order the chip list reports them.
class FilterOptionPickerViewControllerDelegate {
public:
    virtual ~FilterOptionPickerViewControllerDelegate() = default;
    virtual void filterOptionPickerController(FilterOptionPickerViewController& controller,
                                              const std::vector<int>& selectedOptions) = 0;
};

class FilterOptionPickerViewing {
public:
    virtual ~FilterOptionPickerViewing() = default;
    virtual void displayPicker(const std::string& title, const std::string& identifier,
                               const std::vector<std::string>& options) = 0;
    virtual void selectOptions(const std::vector<sdk::IndexPath>& indexPaths) = 0;
};

class FilterOptionPickerCoordinating {
public:
    virtual ~FilterOptionPickerCoordinating() = default;
    virtual void closePicker() = 0;
    std::weak_ptr<sdk::ViewController> viewController;
};

// Dismisses the sheet, animated.
class FilterOptionPickerCoordinator final : public FilterOptionPickerCoordinating {
public:
    void closePicker() override;
};

class FilterOptionPickerPresenting {
public:
    virtual ~FilterOptionPickerPresenting() = default;
    virtual void present(const FilterOptionPickerData& pickerData) = 0;
    virtual void closePicker() = 0;
    std::weak_ptr<FilterOptionPickerViewing> view;
};

class FilterOptionPickerPresenter final : public FilterOptionPickerPresenting {
public:
    explicit FilterOptionPickerPresenter(std::shared_ptr<FilterOptionPickerCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    // Shows the title and chips, then selects the given positions; nothing when the view is gone.
    void present(const FilterOptionPickerData& pickerData) override;
    void closePicker() override { coordinator->closePicker(); }
    const std::shared_ptr<FilterOptionPickerCoordinating> coordinator;
};

class FilterOptionPickerInteracting {
public:
    virtual ~FilterOptionPickerInteracting() = default;
    virtual void loadPickerData() = 0;
    virtual void closePicker() = 0;
};

class FilterOptionPickerInteractor final : public FilterOptionPickerInteracting {
public:
    FilterOptionPickerInteractor(std::shared_ptr<FilterOptionPickerPresenting> presenter, FilterOptionPickerData pickerData)
        : presenter(std::move(presenter)), pickerData(std::move(pickerData)) {}
    void loadPickerData() override { presenter->present(pickerData); }
    void closePicker() override { presenter->closePicker(); }
    const std::shared_ptr<FilterOptionPickerPresenting> presenter;
    const FilterOptionPickerData pickerData;
};

// One chip: its text over an outlined shape, or in the light colour over a filled one while selected.
class FilterOptionPickerCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "FilterOptionPickerCollectionViewCell";
    static constexpr std::string_view outlineImageName = "chip.background.outline";
    static constexpr std::string_view fillImageName = "chip.background.fill";
    explicit FilterOptionPickerCollectionViewCell(std::string identifier = std::string(reuseIdentifier));
    // A cell with its views built (the tree needs the cell's own handle, so not from the constructor).
    static std::shared_ptr<FilterOptionPickerCollectionViewCell> make(std::string identifier = std::string(reuseIdentifier));

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void setSelected(bool selected) override;
    void apply(const sdk::CollectionViewLayoutAttributes& attributes) override;

    // The chip's size for a text: the label's size inside the content view's margins.
    static sdk::Size fittingSize(const std::string& text, double maximumWidth);

    std::shared_ptr<sdk::Label> optionNameLabel();
    // The outline behind an unselected chip and the fill behind a selected one.
    std::shared_ptr<sdk::ImageView> backgroundView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::ImageView> selectedBackgroundView = std::make_shared<sdk::ImageView>();

private:
    std::shared_ptr<sdk::Label> optionNameLabel_;
};

// Left-aligned rows of chips with equal gaps.
class FilterOptionPickerCollectionViewFlowLayout final : public sdk::CollectionViewFlowLayout {
public:
    void prepare() override;
    std::vector<sdk::CollectionViewLayoutAttributes> layoutAttributesForElements(sdk::Rect rect) const override;
};

class FilterOptionPickerViewController final : public RovadaCore::VIPViewController<FilterOptionPickerInteracting>,
                                               public FilterOptionPickerViewing,
                                               public sdk::CollectionViewDataSource,
                                               public sdk::CollectionViewDelegate,
                                               public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr double initialCollectionViewHeight = 40;
    explicit FilterOptionPickerViewController(std::shared_ptr<FilterOptionPickerInteracting> interactor);

    // Presents this picker as a bottom sheet over `presenting`.
    void presentAsBottomSheet(const std::shared_ptr<sdk::ViewController>& presenting, bool animated);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void displayPicker(const std::string& title, const std::string& identifier,
                       const std::vector<std::string>& options) override;
    void selectOptions(const std::vector<sdk::IndexPath>& indexPaths) override;

    // Deselects every chip; the sheet stays open and the delegate is not told.
    void clearSelectionButtonTapped();
    // Tells the delegate the selected positions, then closes the sheet.
    void confirmSelectionButtonTapped();

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;

    // Created on first use.
    std::shared_ptr<sdk::Label> titleLabel();
    std::shared_ptr<VizDS::ui::VizButton> clearSelectionButton();
    std::shared_ptr<sdk::StackView> headerStackView();
    std::shared_ptr<FilterOptionPickerCollectionViewFlowLayout> collectionViewLayout();
    std::shared_ptr<sdk::CollectionView> collectionView();
    std::shared_ptr<VizDS::ui::VizButton> confirmSelectionButton();
    std::shared_ptr<sdk::Constraint> collectionViewHeightConstraint();
    BottomSheetTransitioningDelegate& bottomSheetTransitioningDelegateInstance() { return transitioningDelegate_; }

    std::weak_ptr<FilterOptionPickerViewControllerDelegate> delegate;
    const std::vector<std::string>& options() const { return options_; }
    const std::string& identifier() const { return identifier_; }

private:
    std::shared_ptr<FilterOptionPickerViewController> self();
    void placeSubviews();
    void updatePreferredContentSize();

    std::shared_ptr<sdk::Label> titleLabel_;
    std::shared_ptr<VizDS::ui::VizButton> clearSelectionButton_;
    std::shared_ptr<sdk::StackView> headerStackView_;
    std::shared_ptr<FilterOptionPickerCollectionViewFlowLayout> collectionViewLayout_;
    std::shared_ptr<sdk::CollectionView> collectionView_;
    std::shared_ptr<VizDS::ui::VizButton> confirmSelectionButton_;
    std::shared_ptr<sdk::Constraint> collectionViewHeightConstraint_;
    BottomSheetTransitioningDelegate transitioningDelegate_;
    bool dismissing_ = false;
    std::vector<std::string> options_;
    std::string identifier_;
};

struct FilterOptionPickerFactory {
    // The scene over the data; the caller sets the delegate and presents it.
    static std::shared_ptr<FilterOptionPickerViewController> make(const FilterOptionPickerData& pickerData);
};

// The builder other screens call.
inline std::shared_ptr<FilterOptionPickerViewController> makeFilterOptionPicker(const FilterOptionPickerData& pickerData) {
    return FilterOptionPickerFactory::make(pickerData);
}

}  // namespace Rovada
