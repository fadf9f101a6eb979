// ContentSearchScreen.h — the content search screen: a search field under a back arrow, the row
// of sub-brand and category chips that open the option pickers, the two-column grid of results
// that pages as it scrolls, the validation tooltip, the empty and error messages; its presenter,
// its grid layout (shared with the see-all page) and the builder the homes call.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

#include <RovadaCore/VIPViewController.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/ContentSearchScene.h>
#include <Rovada/FilterOptionPicker.h>
#include <Rovada/KitViews.h>

namespace Rovada {

class ChipButton;

// Two columns of square pictures with their captions, recomputed on every size change.
class ContentSearchCollectionViewLayout final : public sdk::CollectionViewFlowLayout {
public:
    void prepare() override;
};

class ContentSearchViewing : public FilterOptionPickerViewControllerDelegate {
public:
    // Shows exactly these results and hides the empty-state view.
    virtual void display(const std::vector<ContentItemViewModel>& items) = 0;
    // The spinner runs only while no result is shown.
    virtual void displayLoading() = 0;
    virtual void hideLoading() = 0;
    // The tooltip shows the text for three seconds.
    virtual void displayValidationMessage(const std::string& message) = 0;
    virtual void display(const std::vector<EmptyStateMessageBlockViewModel>& messageBlocks) = 0;
    virtual void setFilterOptionsHidden(bool hidden) = 0;
    virtual void setSubBrandsFilterSelected(bool selected) = 0;
    virtual void setCategoriesFilterSelected(bool selected) = 0;
    virtual void focusSearchField() = 0;
    virtual void dismissKeyboard() = 0;
    // Shows the picker as a sheet over the screen.
    virtual void presentPicker(const std::shared_ptr<FilterOptionPickerViewController>& picker) = 0;
};

class ContentSearchPresenter final : public ContentSearchPresenting {
public:
    explicit ContentSearchPresenter(std::shared_ptr<ContentItemCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}

    // Every operation but route does nothing once the view is gone.
    void present(const std::vector<ContentItem>& items) override;
    void presentEmptyState() override;
    // The no-connection texts for the adapter's noInternet, the problem texts for anything else.
    void present(const RovadaCore::HttpRequestError& error) override;
    void presentPicker(const FilterOptionPickerData& data) override;
    void startLoading() override;
    void stopLoading() override;
    void presentValidationMessage(const std::string& message) override;
    void clearResults() override;
    void dismissKeyboard() override;
    void focusSearchField() override;
    void setFilterOptionsHidden(bool hidden) override;
    void setSubBrandsFilterSelected(bool selected) override;
    void setCategoriesFilterSelected(bool selected) override;
    void route(const ContentItemGate& gate) override { coordinator->navigate(gate); }

    std::weak_ptr<ContentSearchViewing> view;
    const std::shared_ptr<ContentItemCoordinating> coordinator;
};

class ContentSearchViewController final : public RovadaCore::VIPViewController<ContentSearchInteractor>,
                                          public ContentSearchViewing,
                                          public sdk::TextFieldDelegate,
                                          public sdk::CollectionViewDataSource,
                                          public sdk::CollectionViewDelegate {
public:
    static constexpr double validationMessageSeconds = 3;
    ContentSearchViewController(std::shared_ptr<ContentSearchInteractor> interactor,
                                std::shared_ptr<HasToggleSettings> dependencies);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    // ContentSearchViewing.
    void display(const std::vector<ContentItemViewModel>& items) override;
    void displayLoading() override;
    void hideLoading() override;
    void displayValidationMessage(const std::string& message) override;
    void display(const std::vector<EmptyStateMessageBlockViewModel>& messageBlocks) override;
    void setFilterOptionsHidden(bool hidden) override;
    void setSubBrandsFilterSelected(bool selected) override;
    void setCategoriesFilterSelected(bool selected) override;
    void focusSearchField() override;
    void dismissKeyboard() override;
    void presentPicker(const std::shared_ptr<FilterOptionPickerViewController>& picker) override;
    // "categories" and "subBrands" store the positions and search again; other pickers are ignored.
    void filterOptionPickerController(FilterOptionPickerViewController& controller,
                                      const std::vector<int>& selectedOptions) override;

    // The field's search key submits its text as typed.
    bool textFieldShouldReturn(sdk::TextField& textField) override;

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                         const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;

    void backButtonTapped();
    void subBrandsFilterButtonTapped();
    void categoriesFilterButtonTapped();

    const std::shared_ptr<HasToggleSettings> dependencies;
    const std::vector<ContentItemViewModel>& items() const { return items_; }

    // The subviews, made with the screen and kept.
    const std::shared_ptr<sdk::View> navigationBar = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::View> navigationBarSeparator = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>(sdk::Button::Type::custom);
    const std::shared_ptr<sdk::TextField> searchTextField = std::make_shared<sdk::TextField>();
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    const std::shared_ptr<sdk::StackView> navigationBarStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<TooltipView> validationTooltip;
    const std::shared_ptr<ChipButton> subBrandsFilterButton;
    const std::shared_ptr<ChipButton> categoriesFilterButton;
    const std::shared_ptr<sdk::StackView> filterOptionsStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<ContentSearchCollectionViewLayout> collectionViewLayout =
        std::make_shared<ContentSearchCollectionViewLayout>();
    const std::shared_ptr<sdk::CollectionView> collectionView;
    const std::shared_ptr<EmptyStateView> emptyStateView;
    std::shared_ptr<sdk::Constraint> collectionViewTopConstraint;

private:
    std::shared_ptr<ContentSearchViewController> self();
    bool gridBelowFilters_ = false;
    std::vector<ContentItemViewModel> items_;
};

struct ContentSearchFactory {
    // The screen over a new container and the content gateway's search service.
    static std::shared_ptr<sdk::ViewController> make();
    // The same scene over another service.
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<ContentSearchServicing> service);
};

// The builder the homes call; the caller presents the screen full screen.
inline std::shared_ptr<sdk::ViewController> makeContentSearchScreen() { return ContentSearchFactory::make(); }

}  // namespace Rovada
