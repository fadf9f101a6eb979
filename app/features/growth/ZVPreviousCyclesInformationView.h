// ZVPreviousCyclesInformationView.h — the strip of previous cycles: a title, a paged row of cards
// (online and offline blocks side by side, the total below) and a page control.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/growth/ZVPreviousCyclesInformationCellViewModel.h"

namespace Zadovov {

// One figure of a card: icon, title and value.
class ZVPreviousCyclesValueView final : public sdk::View {
public:
    std::shared_ptr<sdk::View> image = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleLabel, valueLabel;
    void setIcon(int iconNumber);
    void setTitle(const std::string& title);
    void setValue(const std::string& value, sdk::Color color);
    void layoutSubviews() override;
};

class ZVPreviousCyclesInformationCollectionViewCell final : public sdk::CollectionViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVPreviousCyclesInformationCollectionViewCell";
    explicit ZVPreviousCyclesInformationCollectionViewCell(std::string id = std::string(reuseIdentifier));
    std::shared_ptr<sdk::Label> titleLabel, totalValueLabel;
    std::shared_ptr<sdk::View> topLineView, bottomLineView;
    std::shared_ptr<ZVPreviousCyclesValueView> onlineBlock, offlineBlock;
    std::shared_ptr<ZVPreviousCyclesInformationCellViewModel> viewModel;
    // Clears an earlier configuration and fills the card.
    void configure(const UserGrowthCycleRequirement& cycle, ZVUserLevelType userLevelType, ZVGrowthModuleType growthModuleType);
    void layoutSubviews() override;
};

class ZVPreviousCyclesInformationView final : public sdk::View {
public:
    static constexpr double cardHeight = 170;
    // The frame's width sizes the cards; the subviews are made once the view is owned.
    static std::shared_ptr<ZVPreviousCyclesInformationView> make(std::vector<UserGrowthCycleRequirement> cycles,
                                                                 ZVUserLevelType userLevelType, ZVGrowthModuleType growthModuleType,
                                                                 sdk::Rect frame);
    ZVPreviousCyclesInformationView(std::vector<UserGrowthCycleRequirement> cycles, ZVUserLevelType userLevelType,
                                    ZVGrowthModuleType growthModuleType, sdk::Rect frame);

    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::PageControl> pageControl;
    std::shared_ptr<sdk::CollectionView> cyclesCollectionView;
    const std::vector<UserGrowthCycleRequirement> cycles;
    const ZVUserLevelType userLevelType;
    const ZVGrowthModuleType growthModuleType;

    // After a swipe: the card under the visible centre is centred and the page control follows.
    void snapToCentre();
    void layoutSubviews() override;

private:
    class Cards;
    void build();
    std::shared_ptr<Cards> cards_;
};

}  // namespace Zadovov
