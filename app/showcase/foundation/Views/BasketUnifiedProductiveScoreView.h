// BasketUnifiedProductiveScoreView.h — the unified basket's order points, expanded: per brand a
// row with the title and minimum, the three-segment ruler with the points pill placed at the
// point reached, the cart's message and the help icon that opens the row's popover.
#pragma once

#include <memory>
#include <optional>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "Models/ProductiveScore.h"

namespace VizShowcase {

// Declares the three nested views of the points display and the two delegate interfaces that carry
// a tap on the help icon outwards. Owners hold their children by shared_ptr, while children reach
// their owners through weak delegates, so no cycle forms. Create each view with its make, because
// the child views are null after plain construction; then set its model field and call setupView.
class ProductiveScorePointsRulerView : public sdk::View {
public:
    static constexpr std::string_view pointsRulerBackground = "#EEEEEE";
    static constexpr std::string_view colorAlertDark = "#C13014";
    static constexpr std::string_view colorSuccessDark = "#386823";
    // Smallest offset, in points, of the pill's centre from the left edge of the first segment.
    static constexpr double minConstantContraint = 16;

    static std::shared_ptr<ProductiveScorePointsRulerView> make();

    // Input of configureScale; assigning it changes nothing on screen until that or setupView
    // runs.
    std::optional<ProductiveScoreScaleViewModel> productiveScoreScale;
    // This and pointsPillWidth are kept so that configureScale can deactivate the old pair before
    // it activates a new one. Both are null until a scale has been applied.
    std::shared_ptr<sdk::Constraint> pillHorizontalPosition;
    std::shared_ptr<sdk::Constraint> pointsPillWidth;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::View> pointsPill;
    std::shared_ptr<sdk::Label> pointsPillLabel;
    std::shared_ptr<sdk::ProgressView> minimumProgress;
    std::shared_ptr<sdk::ProgressView> middleProgress;
    std::shared_ptr<sdk::ProgressView> maximumProgress;

    void setupView();
    void configureScale();
    void setProgressColor(std::optional<ProductiveScoreStatus> status);
    // Where the pill's centre goes: the segment (0, 1, 2) and the offset from its left edge.
    static std::pair<int, double> pillPlace(const ProgressPercentagesViewModel& fractions, float segmentWidth);

private:
    void setupConstraints();
    bool constrained_ = false;
};

class BasketItemProductiveScoreViewDelegate;

class BasketUnifiedItemProductiveScoreView : public sdk::View {
public:
    static std::shared_ptr<BasketUnifiedItemProductiveScoreView> make();

    std::optional<ProductiveScoreItemViewModel> productiveScoreItem;
    // Null until the first setupView; setupConstraints replaces it on each call, so do not hold on
    // to an old pointer.
    std::shared_ptr<sdk::Constraint> footerStackViewHeight;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> headerStackView;
    std::shared_ptr<sdk::Label> headerBrandTitle;
    std::shared_ptr<sdk::Label> headerMinimumPointsLabel;
    std::shared_ptr<ProductiveScorePointsRulerView> pointsRulerView;
    std::shared_ptr<sdk::StackView> footerStackView;
    std::shared_ptr<sdk::Label> placeholderPointsLabel;
    std::shared_ptr<VizDS::ui::VizIconButton> discountIcon;
    // Copied from the item by configureView, so it is empty until an item with a scale has been
    // shown.
    std::optional<Popover> popoverMessage;
    std::weak_ptr<BasketItemProductiveScoreViewDelegate> delegate;

    void setupView();
    void configureView();
    // Lines the placeholder needs at its current text and font, and 0 for an empty text.
    int placeholderLineCount() const;
    void configureBadge(std::optional<ProductiveScoreStatus> status);
    void didTapDiscountIcon();

private:
    void setupConstraints();
    bool built_ = false;
};

// Implemented by the section. The row knows only this interface, which lets it be declared before
// the section class.
class BasketItemProductiveScoreViewDelegate {
public:
    virtual ~BasketItemProductiveScoreViewDelegate() = default;
    virtual void didTapDiscountIcon(const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) = 0;
};

class BasketUnifiedProductiveScoreView;

class BasketUnifiedProductiveScoreViewDelegate {
public:
    virtual ~BasketUnifiedProductiveScoreViewDelegate() = default;
    // Receives both the section and the tapped row, so that one host can tell several rows apart.
    virtual void showPopover(const std::shared_ptr<BasketUnifiedProductiveScoreView>& section,
                             const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) = 0;
};

class BasketUnifiedProductiveScoreView : public sdk::View, public BasketItemProductiveScoreViewDelegate {
public:
    static std::shared_ptr<BasketUnifiedProductiveScoreView> make();

    // Set before setupView. With no section or no item list, the rows are left untouched.
    std::optional<ProductiveScoreViewModel> productiveScoreSection;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::View> separator;
    // Takes the item isMainBrandItem accepts; the other items go to vivoziItem.
    std::shared_ptr<BasketUnifiedItemProductiveScoreView> zododItem;
    std::shared_ptr<BasketUnifiedItemProductiveScoreView> vivoziItem;
    std::weak_ptr<BasketUnifiedProductiveScoreViewDelegate> delegate;

    void setupView();
    void didTapDiscountIcon(const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) override;

private:
    void setupConstraints();
    // Guards the one-time building of the tree and its constraints, so setupView can be repeated
    // for new data.
    bool built_ = false;
};

// Whether an item belongs to the main brand: its upper-cased title reads "ZODOD".
bool isMainBrandItem(const ProductiveScoreItemViewModel& item);

}  // namespace VizShowcase
