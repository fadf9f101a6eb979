// ShowcaseHomeModels.h — the records of the showcase home that the analytics read: a banner,
// a category and an autocomplete row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/ViewStates.h"
#include "Models/FilterOptions.h"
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
    std::optional<FilterData> filterData{};
    bool operator==(const Category&) const = default;
};

// The category chips of a showcase answer, in display order.
struct CategorySection {
    std::vector<Category> categories;
    bool operator==(const CategorySection&) const = default;
};

// "id" and "label" required; "dsIcon" and "filterData" read and written only when present.
void from_json(const nlohmann::json& j, Category& value);
void to_json(nlohmann::json& j, const Category& value);
void from_json(const nlohmann::json& j, CategorySection& value);
void to_json(nlohmann::json& j, const CategorySection& value);

// One product behind a suggestion: its basket item, its stock state and the quantity already in
// the consultant's basket.
struct AutocompleteCardProduct {
    std::optional<std::string> itemId;
    std::int64_t code = 0;
    std::optional<StockStatus> stockStatus;
    std::optional<std::int64_t> quantity;
    bool operator==(const AutocompleteCardProduct&) const = default;
};

namespace AutocompleteModels {
// The autocomplete list: its rows and the see-all-results button.
struct ViewModel {
    // One row of the autocomplete list.
    struct Card {
        std::string imageUrl;
        Label name;
        Label brandCode;
        Label points;
        Label purchasePriceOriginal;
        Label purchasePriceFinal;
        bool separatorIsHidden = false;
        std::vector<AutocompleteCardProduct> products;
        std::string context;
        std::optional<std::int64_t> quantity;
        Button addButton;
        bool isUpdate = false;
        std::optional<std::int64_t> previousQuantity;
        std::string brand;
        std::string productCode;
        bool isStockUnavailable = false;
        std::optional<std::string> message;
        std::optional<PromotionType> promotionType;
        bool operator==(const Card&) const = default;
    };
    Button moreResultsButton;
    Table<Card> results;
    bool operator==(const ViewModel&) const = default;
};
}  // namespace AutocompleteModels

}  // namespace VizShowcase
