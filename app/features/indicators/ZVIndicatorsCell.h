// ZVIndicatorsCell.h — the cells of the indicators table: the row of indicator cards with its page
// control, the section title, and the multiplier gauge with its scale and map button.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/indicators/ZVIndicatorsCellViewModel.h"
#include "features/indicators/ZVIndicatorsMultiplierCellViewModel.h"
#include "features/indicators/ZVMetricCollectionView.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"

namespace Zadovov {

class ZVIndicatorsCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    std::shared_ptr<sdk::PageControl> pageControl;
    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<ZVMetricCollectionView> metricsCollectionView;
    std::weak_ptr<ZVIndicatorsCellViewModel> viewModel;

    void load(const std::shared_ptr<ZVIndicatorsCellViewModel>& model);
    // Builds the card strip afresh in the container (an earlier strip goes).
    void setupCollectionView();
    // Sizes the container to the first card and binds the strip and the row's view model.
    void setupIndicators();
    void configure();
    // Shows the page the row was left on.
    void showCurrentPage();
    // The row's height: its first card's, or 20 without one, and the page control.
    static double height(const ZVIndicatorsCellViewModel* model);
    void layoutSubviews() override;

private:
    void build();
};

class ZVIndicatorSeparatorCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    static constexpr double rowHeight = 48;
    std::shared_ptr<sdk::Label> titleLabel;
    std::weak_ptr<ZVIndicatorSeparatorCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVIndicatorSeparatorCellViewModel>& model);
};

class ZVIndicatorsMultiplierTableViewCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    static constexpr double gaugeHeight = 200;
    std::shared_ptr<sdk::Label> labelTitle, labelMultiplier, labelCompleted, labelSlash, labelTotal, labelMultiplierValue;
    std::shared_ptr<sdk::Button> buttonMap;
    std::shared_ptr<sdk::View> viewStatusColor, needleView;
    std::shared_ptr<PWXCircleProgressView> viewCircleProgress;
    std::vector<std::shared_ptr<sdk::Label>> valueLabels;
    std::weak_ptr<ZVIndicatorsMultiplierCellViewModel> viewModel;

    void load(const std::shared_ptr<ZVIndicatorsMultiplierCellViewModel>& model);
    void configure();
    void buttonMapPressed();
    void prepareForReuse() override;
    static double height(const ZVIndicatorsMultiplierCellViewModel* model);

private:
    void build();
    void drawScaleLabels(const ZVIndicatorsMultiplierCellViewModel& model);
};

}  // namespace Zadovov
