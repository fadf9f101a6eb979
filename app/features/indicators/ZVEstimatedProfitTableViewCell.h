// ZVEstimatedProfitTableViewCell.h — the cells of the estimated profit: the card with the cycle's
// minimum earnings and the calculator card whose goals row, inputs and estimate flip into each other.
#pragma once

#include <VizDS/Feedback.h>

#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

#include "features/indicators/ZVEstimatedProfitCellViewModel.h"
#include "platform/uikit/Buttons.h"

namespace Zadovov {

// The design system's circular loader of the earnings cards: its third size, over its track.
std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> makeEarningsLoader();

class ZVEstimatedProfitTableViewCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    static constexpr double rowHeight = 210;
    std::shared_ptr<sdk::View> estimatedProfitView;
    std::shared_ptr<sdk::Label> valueLabel, titleLabel, subTitleLabel;
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> loadingView;
    std::weak_ptr<ZVEstimatedProfitCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVEstimatedProfitCellViewModel>& model);
    void configure();
    void showLoadedValue();
    void showFailedValue();

private:
    void build();
    // The message under the title and the indicator over the card, for a card this wide.
    void setupSubtitle(const std::shared_ptr<ZVEstimatedProfitCellViewModel>& model, double width);
};

class ZVCalculateEstimatedProfitTableViewCell final : public sdk::TableViewCell, public sdk::TextFieldDelegate {
public:
    using sdk::TableViewCell::TableViewCell;
    static constexpr double rowHeight = 210;
    // A flip between the faces takes this long.
    static constexpr double flipDuration = 0.5;
    // Remuneration mode: more columns than this scroll sideways over a content this wide, with
    // this much room after it.
    static constexpr std::size_t scrollingColumns = 3;
    static constexpr double scrollContentWidth = 300, scrollRightInset = 100;
    std::shared_ptr<sdk::View> containerOfViews, calculatorContentView, resultContentView;
    // Classic mode: the table of the row titles, the goal cells, the inputs and the column titles.
    std::shared_ptr<sdk::View> calculatorView;
    // Remuneration mode: the columns, in a row that scrolls sideways when there are many.
    std::shared_ptr<sdk::ScrollView> calculatorScrollView;
    std::shared_ptr<ZVLoaderButton> calculatorButton;
    std::shared_ptr<sdk::Button> resultButton;
    std::shared_ptr<sdk::Label> leftFirstTitleLabel, leftSecondTitleLabel, resultTitleLabel, resultValueLabel;
    // The classic card's three inputs, goal cells and column titles (none in remuneration mode).
    std::shared_ptr<sdk::TextField> firstTextField, secondTextField, thirdTextField;
    std::shared_ptr<sdk::Label> firstValueLabel, secondValueLabel, thirdValueLabel;
    std::shared_ptr<sdk::Label> topFirstTitleLabel, topSecondTitleLabel, topThirdTitleLabel;
    // The columns as lists, in order: the classic three or one per remuneration indicator.
    std::vector<std::shared_ptr<sdk::TextField>> textFieldList;
    std::vector<std::shared_ptr<sdk::Label>> titleLabelList, valueLabelList;
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> loadingView;
    std::weak_ptr<ZVCalculateEstimatedProfitCellViewModel> viewModel;

    void load(const std::shared_ptr<ZVCalculateEstimatedProfitCellViewModel>& model);
    void configure();
    void calculate();
    void flipCard();
    void fillGoalValues();
    bool shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) override;
    // A classic input takes digits and the point only (a deletion passes).
    static bool isAcceptedInput(const std::string& replacement);

private:
    void build(const ZVCalculateEstimatedProfitCellViewModel& model);
    void buildClassicColumns(double width);
    void buildRemunerationColumns(const ZVCalculateEstimatedProfitCellViewModel& model, double width);
    void showFace();
};

}  // namespace Zadovov
