// ProductiveScore.h — a brand cart's order points as the order-points views draw them: the
// three-segment ruler and its fill fractions, the points pill, the header with the minimum, the
// entry of the collapsed bar and the popover message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/ViewStates.h"
#include "Models/BasketProduct.h"
#include "Models/Context.h"

namespace VizShowcase {

enum class ProductiveScoreStatus { minimumNotReached, minimumReached, productiveReached, unknown };

// "MINIMUM_POINTS_NOT_REACHED", "MINIMUM_POINTS_REACHED", "PRODUCTIVE_POINTS_REACHED", "unknown".
std::string_view rawValue(ProductiveScoreStatus status);
// Exact.
std::optional<ProductiveScoreStatus> productiveScoreStatusFromRawValue(std::string_view text);
// Never fails: upper-cased text compared with the raw values, anything else unknown.
void from_json(const nlohmann::json& j, ProductiveScoreStatus& status);
void to_json(nlohmann::json& j, ProductiveScoreStatus status);

struct Popover {
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> linkPopoverButton;
    bool operator==(const Popover&) const = default;
};
void from_json(const nlohmann::json& j, Popover& value);

// One brand cart of the basket answer: its context and points, the thresholds the order points
// read, and its lines.
struct Basket {
    Context context = Context::zodod;
    std::int64_t totalPoints = 0;
    std::optional<std::int64_t> minimumPointsOrder;
    std::optional<std::int64_t> minimumPromotionalPointsOrder;
    std::optional<ProductiveScoreStatus> pointsStatus;
    std::optional<std::string> pointsMessage;
    std::optional<Popover> popoverMessage;
    std::optional<std::int64_t> productivePointsOrder;
    std::string cartId;
    std::int64_t totalProducts = 0;
    std::optional<std::string> totalPrice;
    std::optional<std::string> crossSellCategory;
    std::vector<BasketProduct> products;
    bool operator==(const Basket&) const = default;
};
// "cartId", "context", "totalPoints", "totalProducts" and "products" are required. The context is
// read leniently: the second brand's text in any case is that brand, any other text the main
// brand, anything but a text fails.
void from_json(const nlohmann::json& j, Basket& value);

struct ProgressPercentagesViewModel {
    float minimum = 0;
    float middle = 0;
    float maximum = 0;

    // The fill fractions of the three segments; always finite: a segment whose span is nothing
    // counts as full once it is reached and empty before.
    static ProgressPercentagesViewModel make(ProductiveScoreStatus status, std::int64_t currentPoints, std::int64_t minimumPoints,
                                             std::optional<std::int64_t> minimumPromotionalPoints, std::int64_t productivePoints);
    bool operator==(const ProgressPercentagesViewModel&) const = default;
};

struct ProductiveScoreScaleViewModel {
    std::optional<Label> descriptionPoints;
    std::optional<ProductiveScoreStatus> status;
    std::optional<std::int64_t> currentPoints;
    std::optional<std::int64_t> minimumPoints;
    std::optional<std::int64_t> minimumPromotionalPointsOrder;
    std::optional<std::int64_t> productivePoints;
    std::optional<ProgressPercentagesViewModel> progressPercentages;
    bool operator==(const ProductiveScoreScaleViewModel&) const = default;
};

struct ProductiveScoreCollapseViewModel {
    std::optional<Label> title;
    std::optional<Label> boldtitle;
    std::optional<ProductiveScoreStatus> status;
    std::optional<std::int64_t> currentPoints;

    static ProductiveScoreCollapseViewModel make(const std::string& name, ProductiveScoreStatus status, std::int64_t currentPoints);
    bool operator==(const ProductiveScoreCollapseViewModel&) const = default;
};

struct ProductiveScoreItemViewModel {
    std::optional<Label> name;
    std::optional<Label> description;
    std::optional<Label> placeholder;
    std::optional<ProductiveScoreScaleViewModel> scale;
    std::optional<std::string> minimumPoints;
    std::optional<std::int64_t> promotionalPoints;
    std::optional<ProductiveScoreCollapseViewModel> collapse;
    std::optional<Popover> popover;
    bool showOfferButton = false;

    explicit ProductiveScoreItemViewModel(const Basket& basket);
    ProductiveScoreItemViewModel() = default;
    static std::optional<std::vector<ProductiveScoreItemViewModel>> items(const std::optional<std::vector<Basket>>& baskets);
    static std::string minimumPointsDescription(std::int64_t minimumPoints, std::optional<std::int64_t> promotionalPoints);
    bool operator==(const ProductiveScoreItemViewModel&) const = default;
};

struct ProductiveScoreViewModel {
    std::optional<std::vector<ProductiveScoreItemViewModel>> productiveScoreItems;
    bool operator==(const ProductiveScoreViewModel&) const = default;
};

}  // namespace VizShowcase
