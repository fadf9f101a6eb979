// ZVGrowthPathCollectionViewCell.h — one card of the level carousel: the level's title on its
// gradient, the status line, a padlock on every level but hers, and her benefits as bullets.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/growth/ZVGrowthPathCellViewModel.h"

namespace Zadovov {

class ZVGrowthPathCollectionViewCell final : public sdk::CollectionViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVGrowthPathCollectionViewCell";
    static constexpr std::string_view padlockImageName = "ic-padlock";
    static constexpr double benefitHeight = 20;

    explicit ZVGrowthPathCollectionViewCell(std::string reuseIdentifier = std::string(ZVGrowthPathCollectionViewCell::reuseIdentifier));

    std::shared_ptr<sdk::View> contentViewShadowCell;
    std::shared_ptr<sdk::View> contentViewCell;
    std::shared_ptr<sdk::View> viewGradient;
    std::shared_ptr<sdk::Label> labelLevel;
    std::shared_ptr<sdk::Label> labelStatus;
    std::shared_ptr<sdk::ImageView> imageViewPadLock;
    std::shared_ptr<sdk::View> contentBenefitsLabels;
    std::shared_ptr<ZVGrowthPathCellViewModel> viewModel;

    void prepareForReuse() override;
    void layoutSubviews() override;
    // Clears the gradient, the texts, the padlock and the benefits.
    void resetContent();
    // Fills the card from the view model; nothing without one.
    void configure();
    void buildBenefitsList();
    // The benefits list's labels, in order.
    std::vector<std::shared_ptr<sdk::Label>> benefitLabels() const;

private:
    void ensureBuilt();
    std::shared_ptr<sdk::StackView> benefits_;
};

}  // namespace Zadovov
