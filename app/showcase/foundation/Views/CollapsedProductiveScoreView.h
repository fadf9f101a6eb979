// CollapsedProductiveScoreView.h — the unified basket's order points, collapsed: one line per
// brand with a coloured status dot and the brand title with its points.
#pragma once

#include <memory>
#include <optional>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

#include "Models/ProductiveScore.h"

namespace VizShowcase {

class CollapsedProductiveScoreView : public sdk::View {
public:
    static constexpr std::string_view colorAlertDark = "#C13014";
    static constexpr std::string_view colorSuccessDark = "#386823";

    static std::shared_ptr<CollapsedProductiveScoreView> make();

    std::optional<ProductiveScoreViewModel> productiveScoreSection;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> zododItem;
    std::shared_ptr<sdk::StackView> vivoziItem;
    std::shared_ptr<VizDS::ui::IconView> zododIconView;
    std::shared_ptr<sdk::Label> zododTitle;
    std::shared_ptr<VizDS::ui::IconView> vivoziIconView;
    std::shared_ptr<sdk::Label> vivoziTitle;

    void setupView();
    void configureItem(const ProductiveScoreItemViewModel& item);
    void setIconColor(std::optional<ProductiveScoreStatus> status, bool isEmpty, VizDS::ui::IconView& iconView);

private:
    bool built_ = false;
};

}  // namespace VizShowcase
