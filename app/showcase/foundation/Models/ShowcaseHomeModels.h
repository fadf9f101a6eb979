// ShowcaseHomeModels.h — the records of the showcase home that the analytics read: a banner,
// a category and an autocomplete row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ViewStates.h"
#include "Models/PromotionType.h"
#include "Models/StockStatus.h"

namespace VizShowcase {

struct BannerWithLink {
    std::string image;
    std::optional<std::string> link;
    std::optional<std::string> creativeName;
    std::optional<std::string> creativeSlot;
    std::optional<std::string> promotionId;
    std::optional<std::string> promotionName;
    std::optional<std::string> createdId;
    bool operator==(const BannerWithLink&) const = default;
};

struct Category {
    std::string id;
    std::string label;
    std::optional<std::string> dsIcon;
    bool operator==(const Category&) const = default;
};

struct AutocompleteCardProduct {
    std::optional<std::string> itemId;
    std::int64_t code = 0;
    std::optional<StockStatus> stockStatus;
    std::optional<std::int64_t> quantity;
    bool operator==(const AutocompleteCardProduct&) const = default;
};

namespace AutocompleteModels::ViewModel {
// One row of the autocomplete list.
struct Card {
    Label name;
    Label purchasePriceOriginal;
    Label purchasePriceFinal;
    std::vector<AutocompleteCardProduct> products;
    std::string context;
    std::string productCode;
    std::optional<PromotionType> promotionType;
    bool operator==(const Card&) const = default;
};
}  // namespace AutocompleteModels::ViewModel

}  // namespace VizShowcase
