// OffersCardCell.h — the two card cells of the offers table: a simple card (one product, its
// prices, a counter and the add or update button) and a list card (a promotion with its
// description and a see-products button).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "Models/CardViewModel.h"

namespace VizShowcase {

// The simple cell's way out to the table. The cell holds it weakly, so something else must own the
// delegate; once it is gone, changes and taps are dropped without an error.
class OffersCardCellDelegate {
public:
    virtual ~OffersCardCellDelegate() = default;
    // `value` is the counter's total, not a step, and `index` is the row given to the last
    // `configure`.
    virtual void didChangeQuantity(std::int64_t value, std::int64_t index) = 0;
    // The cell passes the counter's value here even though the type allows none. The basket flow's
    // addToBasket takes the same three values.
    virtual void didTapAddButton(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index) = 0;
};

class OffersListCardCellDelegate {
public:
    virtual ~OffersListCardCellDelegate() = default;
    virtual void didTapSeeProducts(const OfferCardsModels::CardViewModel& card, std::int64_t index) = 0;
};

// What both cells share: the inset card and the product picture with its fallback.
class OfferCardCellBase : public sdk::TableViewCell {
public:
    // Used on all four sides, negated for the right and bottom, so the card is 16 narrower and 16
    // shorter than its content view.
    static constexpr double margin = 8;
    explicit OfferCardCellBase(std::string reuseIdentifier);

    // Empty until the first `configure`; the tap handlers return early without it.
    std::optional<OfferCardsModels::CardViewModel> viewModel;
    // The row as it was at the last `configure`. A cell whose row has moved must be configured
    // again, or its delegate hears the old row.
    std::int64_t index = 0;
    // Read when tags and buttons are made, so changing it alone does not recolour those already
    // shown.
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    std::shared_ptr<VizDS::ui::VizCard> cardView;
    // Made by each cell's own `build`, as is `titleLabel`, because their identifiers or line
    // limits differ; the other views here come from buildCard.
    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::StackView> headerStackView;
    std::shared_ptr<VizDS::ui::VizImage> productImageView;
    std::shared_ptr<sdk::StackView> detailsStackView;
    std::shared_ptr<sdk::StackView> descriptionStackView;
    std::shared_ptr<sdk::Label> codeLabel;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::StackView> tagsStackView;

    void setProductImage(std::optional<sdk::Image> image);
    static const sdk::Image& fallbackImage();

protected:
    void buildCard();
    void showDiscountTags(const Card& card);
    static void fill(sdk::Label& label, const Label& model);
};

// One product with an editable quantity. Expected order: `make`, then `configure` for each row,
// with counter changes and taps going to the delegate in between.
class OffersCardCell final : public OfferCardCellBase {
public:
    static constexpr const char* reuseIdentifier = "simpleCell";
    // The row a simple card takes: the inset card around its picture, prices and actions.
    static constexpr double rowHeight = 316;
    explicit OffersCardCell(std::string identifier = reuseIdentifier);
    // Built once owned.
    static std::shared_ptr<OffersCardCell> make(const std::string& identifier = reuseIdentifier);

    // Only passed along with the analytics events; it is not shown in the cell.
    std::string category;
    std::weak_ptr<OffersCardCellDelegate> delegate;
    std::shared_ptr<sdk::StackView> bottomStackView;
    std::shared_ptr<sdk::Label> purchasePriceTitleLabel;
    std::shared_ptr<sdk::Label> purchasePriceOriginalLabel;
    std::shared_ptr<sdk::Label> purchasePriceFinalLabel;
    std::shared_ptr<sdk::Label> resalePriceTitleLabel;
    std::shared_ptr<sdk::Label> resalePriceFinalLabel;
    std::shared_ptr<sdk::StackView> actionStackView;
    std::shared_ptr<VizDS::ui::VizCounter> counter;
    // Replaced by every refreshButton, so a pointer kept from outside soon refers to a button no
    // longer on screen.
    std::shared_ptr<VizDS::ui::VizButton> button;
    std::shared_ptr<VizDS::ui::VizTag> pointsTag;

    void configure(const OfferCardsModels::CardViewModel& model, std::int64_t row, VizDS::AvailableTheme cellTheme,
                   const std::string& categoryLabel);
    void counterDidChange(std::int64_t value);
    void didTapButton();
    // Renews only the button. The last row's model, texts and counter stay until `configure`
    // overwrites them.
    void prepareForReuse() override { refreshButton(); }
    void refreshButton();

private:
    void build();
};

// A promotion that leads to its products instead of the basket: the delegate gets the card and its
// row, and no quantity.
class OffersListCardCell final : public OfferCardCellBase {
public:
    static constexpr const char* reuseIdentifier = "listCell";
    static constexpr double rowHeight = 252;
    explicit OffersListCardCell(std::string identifier = reuseIdentifier);
    static std::shared_ptr<OffersListCardCell> make(const std::string& identifier = reuseIdentifier);

    std::weak_ptr<OffersListCardCellDelegate> delegate;
    std::shared_ptr<sdk::Label> descriptionLabel;
    // Replaced on each refresh, like the simple card's button.
    std::shared_ptr<VizDS::ui::VizButton> seeProductsButton;

    void configure(const OfferCardsModels::CardViewModel& model, std::int64_t row, VizDS::AvailableTheme cellTheme);
    void didTapSeeProductsButton();
    void prepareForReuse() override { refreshButton(); }
    void refreshButton();

private:
    // Private, so that a cell is built through `make`, after a shared pointer owns it.
    void build();
};

}  // namespace VizShowcase
