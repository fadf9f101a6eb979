// BasketContextView.h — one brand's basket: the classic screen's brand block (title, the lines
// with show-more, the cross-sell link, totals and the go-to-order button) and the unified
// screen's section header (brand, units, fold arrow, empty basket).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "BasketContextCell.h"
#include "BasketHelperViews.h"
#include "Models/BasketModels.h"

namespace VizShowcase {

// Carries the user's actions on one brand's basket to whoever owns the screen. The product is
// optional in both line callbacks, and so are the quantity and the context of a quantity change,
// so an implementer has to handle missing values before using them.
class BasketContextViewDelegate {
public:
    virtual ~BasketContextViewDelegate() = default;
    virtual void didRequestRemove(const std::optional<BasketProduct>& product, Context context, std::int64_t index) = 0;
    virtual void didRequestQuantityChange(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                          std::optional<Context> context) = 0;
    virtual void didRequestCrossSellCategory(const std::string& category, Context context) = 0;
    virtual void didRequestOrder(Context context) = 0;
};

// One object serves as the table's data source, the table's delegate and the delegate of its
// cells. The cell callbacks bring an optional context, while didRequestRemove takes a plain one,
// so a concrete value has to be settled before a removal can be passed on.
class BasketContextView : public sdk::View,
                          public sdk::TableViewDataSource,
                          public sdk::TableViewDelegate,
                          public BasketContextCellDelegate {
public:
    static constexpr std::size_t collapsedLines = 3;
    static std::shared_ptr<BasketContextView> make(Context context = Context::zodod);

    const std::string cellIdentifier = "basketContentCell";
    Context context = Context::zodod;
    // Both vectors own their elements. A product changed here is not seen in displayedProducts
    // until that list is filled again, and the reverse holds too.
    std::vector<BasketProduct> products;
    std::vector<BasketProduct> displayedProducts;
    std::optional<Basket> basket;
    // These two scores can be absent, whereas the two below always hold text and start as
    // "Nenhuma", Portuguese for "none".
    std::optional<std::string> zododScore;
    std::optional<std::string> vivoziScore;
    std::string goalOrderScore = "Nenhuma";
    std::string productiveOrderScore = "Nenhuma";
    bool collapsed = true;
    // Held weakly, so the view does not keep its owner alive. It has to be locked and checked
    // before each use.
    std::weak_ptr<BasketContextViewDelegate> delegate;

    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::View> titleIndicatorView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<VizDS::ui::VizButton> moreProductsButton;
    std::shared_ptr<sdk::View> linkButtonTopSeparator;
    std::shared_ptr<sdk::Button> crossSellCategoryButton;
    std::shared_ptr<VizDS::ui::VizBadge> linkIcon;
    std::shared_ptr<sdk::Label> linkLabel;
    std::shared_ptr<sdk::View> linkButtonBottomSeparator;
    std::shared_ptr<sdk::Label> productsTotalLabel;
    std::shared_ptr<sdk::Label> pointsTotalLabel;
    std::shared_ptr<sdk::Label> minimumOrderLabel;
    std::shared_ptr<sdk::StackView> orderValueStackView;
    std::shared_ptr<sdk::Label> orderValueLabel;
    std::shared_ptr<VizDS::ui::VizButton> goToOrderButton;
    std::shared_ptr<BasketEmptyView> basketEmptyView;
    // Kept as a member so that the height can be changed after the constraint has been made.
    std::shared_ptr<sdk::Constraint> tableViewHeight;

    void configure(const Basket& basket);
    void update(const Basket& basket);
    void moreProductsButtonTap();
    void crossSellCategoryButtonTap();
    void didTapGoToOrder();

    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void didTapRemove(BasketContextCell& cell, const std::optional<BasketProduct>& product, std::int64_t index,
                      std::optional<Context> context) override;
    void didChangeQuantity(BasketContextCell& cell, const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                           std::optional<Context> context) override;
    void layoutSubviews() override;

private:
    void setupViews();
    void setupBrand();
    void updateDisplayedProducts();
    void updateTotals(const Basket& basket);
    void updateScores();
    void showLines();
    void updateTableHeight();
    std::shared_ptr<BasketContextCell> sizingCell_;
    // The lines and the width the table's height was last measured for: a layout that changes
    // neither keeps it without measuring the rows again.
    std::uint64_t displayedGeneration_ = 0;
    std::uint64_t measuredGeneration_ = 0;
    // Both generations start at 0 and so already match. The width of -1 is what makes the first
    // layout count as changed, because no real width equals it.
    double measuredWidth_ = -1;
};

class BasketContextSectionDelegate {
public:
    virtual ~BasketContextSectionDelegate() = default;
    virtual void didTapSection(int section) = 0;
};

// A header that the table can reuse for another section, so whatever depends on the section has to
// be set again each time it is configured, including what an earlier use left behind.
class BasketContextSection : public sdk::TableViewHeaderFooterView {
public:
    static std::shared_ptr<BasketContextSection> make(const std::string& reuseIdentifier);
    // Passes only the identifier to the base class, so every view pointer below is still null when
    // it ends. Since setupViews is private, callers get a usable header through make.
    explicit BasketContextSection(std::string reuseIdentifier) : sdk::TableViewHeaderFooterView(std::move(reuseIdentifier)) {}

    std::weak_ptr<BasketContextSectionDelegate> delegate;
    Context context = Context::zodod;
    std::int64_t productsAmount = 0;
    // A stored copy of the index. If sections are inserted or removed above this one, it stays at
    // the old number until it is set again.
    int section = 0;

    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> titleStackView;
    std::shared_ptr<sdk::View> titleIndicatorView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> amountLabel;
    std::shared_ptr<VizDS::ui::VizIconButton> iconButton;
    std::shared_ptr<BasketEmptyView> emptyView;

    void configure(Context context, std::int64_t productsAmount, int section, bool isExpanded);
    void setExpanded(bool expanded, bool hasProducts);
    void stackViewTapped();

private:
    void setupViews();
};

}  // namespace VizShowcase
