// BasketUnifiedView.h — the unified basket: one table with a foldable section per brand cart,
// the footer with both brands' order points, the totals and the order button, the score
// popovers, the skeleton, the load error and the progress overlay.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "BasketContextView.h"
#include "BasketHelperViews.h"
#include "Views/BasketUnifiedProductiveScoreView.h"
#include "Views/CollapsedProductiveScoreView.h"
#include "Views/GenericErrorView.h"
#include "Views/PopoverView.h"

namespace VizShowcase {

class BasketUnifiedViewDelegate {
public:
    virtual ~BasketUnifiedViewDelegate() = default;
    virtual void retryLoading() = 0;
    virtual void openCart() = 0;
    virtual void openOffers(const std::string& category, Context context) = 0;
    virtual void sendOrder() = 0;
};

class BasketUnifiedItemSkeletonView : public sdk::View {
public:
    static std::shared_ptr<BasketUnifiedItemSkeletonView> make();
};

class BasketUnifiedSkeletonView : public sdk::View {
public:
    static std::shared_ptr<BasketUnifiedSkeletonView> make();
};

class BasketUnifiedView : public sdk::View,
                          public sdk::TableViewDataSource,
                          public sdk::TableViewDelegate,
                          public BasketContextSectionDelegate,
                          public BasketUnifiedProductiveScoreViewDelegate {
public:
    static std::shared_ptr<BasketUnifiedView> make();

    std::optional<BasketSection> basketSection;
    std::optional<std::vector<Basket>> displayedBaskets;
    std::optional<ProductiveScoreViewModel> productiveScoreSection;
    std::vector<bool> expanded;
    bool shouldTrackViewCart = false;
    const std::string cellIdentifier = "basketUnifiedContentCell";
    const std::string sectionIdentifier = "basketUnifiedContentSection";
    std::shared_ptr<PopoverView> zododPopover;
    std::shared_ptr<PopoverView> vivoziPopover;
    sdk::Rect zododBadgePosition;
    sdk::Rect vivoziBadgePosition;
    std::string popoverTitle;
    std::optional<std::string> zododCategory;
    std::optional<std::string> vivoziCategory;
    std::optional<std::string> goalOrderScore;
    std::optional<std::string> productiveOrderScore;
    std::weak_ptr<BasketContextCellDelegate> contextCellDelegate;
    std::weak_ptr<BasketUnifiedViewDelegate> delegate;
    std::weak_ptr<BasketProductAddDelegate> basketProductAddDelegate;
    bool collapsedFooter = true;

    std::shared_ptr<sdk::StackView> rootStackView;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<BasketProductAddView> productAddView;  // none while adding by code is off
    std::shared_ptr<sdk::TableView> productsTableView;
    std::shared_ptr<sdk::StackView> footerStackView;
    std::shared_ptr<VizDS::ui::VizIconButton> collapseFooterButton;
    std::shared_ptr<BasketUnifiedProductiveScoreView> productiveScoreView;
    std::shared_ptr<CollapsedProductiveScoreView> collapsedProductiveScoreView;
    std::shared_ptr<sdk::StackView> productsTotalStackView;
    std::shared_ptr<sdk::Label> productsTotalLabel;
    std::shared_ptr<sdk::Label> totalValueLabel;
    std::shared_ptr<VizDS::ui::VizButton> goToOrderButton;
    std::shared_ptr<sdk::StackView> errorStackView;
    std::shared_ptr<GenericErrorView> errorView;
    std::shared_ptr<BasketUnifiedSkeletonView> skeletonView;
    std::shared_ptr<sdk::View> tempTapView;
    std::shared_ptr<sdk::View> overlayView;
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> progressIndicator;

    void setBasketProductAddDelegate(const std::shared_ptr<BasketProductAddDelegate>& target);
    void display(const BasketSection& section);
    void updateTotals();
    void updateProductiveScore();
    void showProgress();
    void toggleFooter();
    void expandSection(int section);
    void collapseSection(int section);
    void didTapGoToOrder();
    void goToOffers(int tag, const std::string& buttonTitle);
    void tapOutsideToClose();

    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override;
    double heightForHeaderInSection(sdk::TableView& table, int section) override;
    void didTapSection(int section) override;
    void showPopover(const std::shared_ptr<BasketUnifiedProductiveScoreView>& section,
                     const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) override;

    // "Nenhuma", "Zodod", "Vivozi" or "Mutuas": which brands' points reach their thresholds (the
    // goals, or the productive thresholds); a brand without a cart counts as an empty one.
    static std::string orderScore(const std::optional<BasketSection>& section, bool productive);

private:
    void setupView();
    void logViewCart(const BasketSection& section);
    std::shared_ptr<sdk::View> makePopoverContent(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                                  bool isSecondBrand);
    void closePopover(bool secondBrand);
    // Shows section `section`'s brand, amount and state in `header`; false when there is no such section.
    bool configureHeader(BasketContextSection& header, int section);
    // The header a section's height is measured with, kept from measure to measure.
    std::shared_ptr<BasketContextSection> sizingHeader_;
    // The heights measured so far, by what the header showed and the width it had: a table
    // asks for every header's height on each of its layouts, and the headers seldom change.
    struct MeasuredHeader {
        std::string title;
        std::string amount;
        std::string emptyDescription;
        bool emptyShown = false;
        double width = 0;
        double height = 0;
    };
    std::vector<MeasuredHeader> measuredHeaders_;
};

}  // namespace VizShowcase
