// BenefitsViewController.h — the benefits screen: the level row, the reset row and one row per
// benefit under the comparison header, with loading and error states.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/Benefits.h>

#include "BenefitsCells.h"
#include "GrowthViews.h"

namespace ZKDevelopment {

// First step of a tap's way up from the level row: the cell asks this interface, the data source
// implements it and passes the question on to the controller. The returned bool says whether the
// level was accepted, and the button takes it as its selected state.
class BenefitSelectCellDelegate {
public:
    virtual ~BenefitSelectCellDelegate() = default;
    virtual bool didSelect(ConsultantLevel level) = 0;
};

// Row with one button per level. It shows selection but doesn't decide it: taps go to the
// delegate, and the calls from outside only change how the buttons look.
class BenefitSelectTableViewCell : public sdk::TableViewCell,
                                   public ViewConfiguration,
                                   public LevelSelectionButtonDelegate {
public:
    static constexpr std::string_view identifier = "BenefitSelectTableViewCell";
    explicit BenefitSelectTableViewCell(Style style = Style::defaultStyle,
                                        std::string reuseIdentifier = std::string(identifier))
        : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}
    static std::shared_ptr<BenefitSelectTableViewCell> make() { return makeView<BenefitSelectTableViewCell>(); }

    // Weak, because the data source owns this cell and also serves as its delegate.
    std::weak_ptr<BenefitSelectCellDelegate> delegate;
    // Empty until configure runs; select, configureActualLevel and clearSelections do nothing
    // before that.
    std::vector<std::shared_ptr<LevelSelectionButton>> levelButtons;
    std::shared_ptr<VizDS::VizCard> card;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> levelsStackView;

    // Needs the cell to be owned by a shared_ptr, since the buttons get a weak pointer to it.
    void configure(const std::vector<ConsultantLevel>& levels, std::optional<ConsultantLevel> consultantLevel);
    void configureActualLevel(ConsultantLevel actualLevel);
    void select(ConsultantLevel level);
    void clearSelections();
    void didSelect(LevelSelectionButton& button) override;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// Second step of the way up, implemented by the controller. It repeats didSelect and adds
// clearSelections, so the data source can pass on both taps and resets without knowing the screen.
class BenefitsTableViewDataSourceDelegate {
public:
    virtual ~BenefitsTableViewDataSourceDelegate() = default;
    virtual bool didSelect(ConsultantLevel level) = 0;
    virtual void clearSelections() = 0;
};

// Serves the table and also sits between the fixed rows and the controller as the delegate of
// both. It must be owned by a shared_ptr, because the rows hold weak pointers to it.
class BenefitsTableViewDataSource final : public sdk::TableViewDataSource,
                                          public BenefitSelectCellDelegate,
                                          public ResetSelectionCellDelegate,
                                          public std::enable_shared_from_this<BenefitsTableViewDataSource> {
public:
    BenefitsTableViewDataSource();
    // Links the fixed rows to the data source once it is owned.
    void attach();

    std::weak_ptr<BenefitsViewModelContract> viewModel;
    std::weak_ptr<BenefitsTableViewDataSourceDelegate> delegate;
    // Created once and kept for the life of the data source, so the buttons keep their state
    // across reloads.
    const std::shared_ptr<BenefitSelectTableViewCell> benefitSelectCell;
    const std::shared_ptr<ResetSelectionTableViewCell> resetSelectionCell;
    // The benefit rows of section 1. The controller replaces the whole list and reloads the table
    // right after.
    std::vector<std::shared_ptr<BenefitTableViewCell>> cells;

    std::vector<std::shared_ptr<BenefitTableViewCell>> createCells(
        const std::vector<Benefit>& benefits, std::optional<ConsultantLevel> firstSelectedLevel,
        bool isFirstLevelConsultantLevel, std::optional<ConsultantLevel> secondSelectedLevel,
        bool isSecondLevelConsultantLevel) const;
    bool didSelect(ConsultantLevel level) override;
    void didTapResetButton() override;

    int numberOfSections(sdk::TableView&) override { return 2; }
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
};

// Keeps table, header and level row in step with the view model. Selections are stored in the view
// model; the views are refilled from it after each change.
class BenefitsViewController final : public sdk::ViewController,
                                     public ViewConfiguration,
                                     public BenefitsViewControllerDisplay,
                                     public BenefitsTableViewDataSourceDelegate {
public:
    BenefitsViewController(std::shared_ptr<BenefitsViewModelContract> viewModel,
                           std::shared_ptr<BenefitsTableViewDataSource> tableViewDataSource);

    // The controller holds the data source and view model strongly, while both point back weakly.
    const std::shared_ptr<BenefitsTableViewDataSource> tableViewDataSource;
    const std::shared_ptr<BenefitsViewModelContract> viewModel;
    const std::shared_ptr<sdk::TableView> tableView;
    const std::shared_ptr<BenefitTableViewHeaderFooterView> benefitTableViewHeaderFooterView;
    const std::shared_ptr<sdk::View> loadingView;
    const std::shared_ptr<ErrorView> errorView;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

    void displayBenefitsData() override;
    void displayConsultantActualLevel() override;
    void displayError() override;
    void displayLoading();
    bool didSelect(ConsultantLevel level) override;
    void clearSelections() override;

private:
    // Declared here and defined in the source file, so the header's layout details stay out of
    // this interface. A shared_ptr can hold the incomplete type.
    struct TableDelegate;
    // For selection from code; taps arrive through didSelect.
    void selectLevel(ConsultantLevel level);
    // To be called after a change to the benefits or the selected levels, as the rows are built
    // copies and don't follow the view model.
    void setupCells();
    // Holds the table's delegate for as long as the controller lives.
    std::shared_ptr<TableDelegate> tableDelegate_;
};

}  // namespace ZKDevelopment
