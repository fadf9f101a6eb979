// AutocompleteProductCell.h — one suggested product in the autocomplete list: picture, code
// line, name, prices, a quantity counter and the add or update button, whose tap it reports.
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

#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

class AutocompleteProductCellDelegate {
public:
    virtual ~AutocompleteProductCellDelegate() = default;
    virtual void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) = 0;
};

class AutocompleteProductCell final : public sdk::TableViewCell {
public:
    static constexpr double margin = 8;

    AutocompleteProductCell(Style style, const std::string& reuseIdentifier);
    // A row with its views built and constrained.
    static std::shared_ptr<AutocompleteProductCell> make(const std::string& reuseIdentifier);

    void configure(const AutocompleteModels::ViewModel::Card& card, std::int64_t index, VizDS::AvailableTheme theme);
    void didTapButton();
    // The counter reported a new value.
    void counterChanged(std::int64_t value);

    std::optional<AutocompleteModels::ViewModel::Card> card;
    std::int64_t index = 0;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    std::weak_ptr<AutocompleteProductCellDelegate> delegate;

    std::shared_ptr<VizDS::ui::VizCard> containerView;
    std::shared_ptr<sdk::StackView> stackView, headerStackView, productDetailsStackView, productDescriptionStackView, bottomStackView,
        purchasePriceStackView, actionStackView;
    std::shared_ptr<VizDS::ui::VizImage> productImage;
    std::shared_ptr<sdk::Label> productCodeLabel, productTitleLabel, purchasePriceTitleLabel, purchasePriceOriginalLabel, purchasePriceFinalLabel;
    std::shared_ptr<VizDS::ui::VizCounter> productCounter;
    std::shared_ptr<sdk::View> productCounterView, separator;
    std::shared_ptr<VizDS::ui::VizButton> addButton;

private:
    void build();
    void loadImage(const std::string& address);
    std::string loadingImage_;
};

}  // namespace VizShowcase
