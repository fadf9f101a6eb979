// ProductiveScore.cpp — building the order-points models from the brand carts.
#include "Models/ProductiveScore.h"

#include <array>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/StringFormat.h>

#include "Foundation/Localization.h"
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {
namespace zv_productive_score {
namespace {

// Turns a decoded brand cart into the models that the order-points views draw. Decoding fills a
// Basket, then items() builds one item per cart, whose constructor settles missing thresholds,
// formats the texts and has ProgressPercentagesViewModel::make work out the ruler's fills. The
// cart's status chooses which segment is being filled, and the points say how far. The texts in
// this table are indexed by the status's number, so they must stay in the enum's order.
constexpr std::array<std::string_view, 4> kRaw{"MINIMUM_POINTS_NOT_REACHED", "MINIMUM_POINTS_REACHED", "PRODUCTIVE_POINTS_REACHED",
                                               "unknown"};

// The localized text is itself the format string, so the value lands where the translation puts
// its placeholder.
std::string formatted(std::string_view key, std::int64_t value) { return sdk::formatString(localizedShowcase(key), {value}); }

Label label(std::optional<std::string> text) { return Label{std::move(text), false, std::nullopt}; }

// A quotient over a span of points; a span of nothing is full once reached, empty before.
float fraction(std::int64_t done, std::int64_t span) {
    // Tested before dividing, since a zero span would give infinity or NaN. With both thresholds
    // at 100, a cart of 100 points has 0 done over a span of 0 and counts as full.
    if (span == 0) return done >= 0 ? 1.0f : 0.0f;
    // Both sides become floats first; an integer quotient of 30 over 120 would be 0 instead of
    // 0.25.
    return static_cast<float>(done) / static_cast<float>(span);
}

}  // namespace
}  // namespace zv_productive_score

std::string_view rawValue(ProductiveScoreStatus status) { return zv_productive_score::kRaw[static_cast<std::size_t>(status)]; }

std::optional<ProductiveScoreStatus> productiveScoreStatusFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < zv_productive_score::kRaw.size(); ++i)
        if (zv_productive_score::kRaw[i] == text) return static_cast<ProductiveScoreStatus>(i);
    return std::nullopt;
}

void from_json(const nlohmann::json& j, ProductiveScoreStatus& status) {
    if (!j.is_string()) {
        status = ProductiveScoreStatus::unknown;
        return;
    }
    // The three real statuses are spelled in capitals, so "minimum_points_reached" matches once
    // raised. The raw text "unknown" no longer matches after this step, but the fallback below
    // gives the same status.
    const auto upper = contextUppercased(j.get_ref<const std::string&>());
    status = productiveScoreStatusFromRawValue(upper).value_or(ProductiveScoreStatus::unknown);
}

void to_json(nlohmann::json& j, ProductiveScoreStatus status) { j = std::string(rawValue(status)); }

void from_json(const nlohmann::json& j, Popover& value) {
    sdk::json::optional(j, "title", value.title);
    sdk::json::optional(j, "message", value.message);
    sdk::json::optional(j, "linkPopoverButton", value.linkPopoverButton);
}

void from_json(const nlohmann::json& j, Basket& value) {
    sdk::json::detail::checkObject(j);
    sdk::json::require(j, "cartId", value.cartId);
    sdk::json::require(j, "context", value.context);
    sdk::json::require(j, "totalPoints", value.totalPoints);
    sdk::json::require(j, "totalProducts", value.totalProducts);
    sdk::json::optional(j, "totalPrice", value.totalPrice);
    sdk::json::optional(j, "crossSellCategory", value.crossSellCategory);
    sdk::json::require(j, "products", value.products);
    sdk::json::optional(j, "minimumPointsOrder", value.minimumPointsOrder);
    sdk::json::optional(j, "minimumPromotionalPointsOrder", value.minimumPromotionalPointsOrder);
    // Handled by hand to keep two cases apart: a missing or null status stays absent, while one
    // that is present but unreadable becomes unknown.
    if (auto it = j.find("pointsStatus"); it != j.end() && !it->is_null()) {
        ProductiveScoreStatus status{};
        from_json(*it, status);
        value.pointsStatus = status;
    } else {
        // Clears a status left over from an earlier decoding into the same object.
        value.pointsStatus.reset();
    }
    sdk::json::optional(j, "pointsMessage", value.pointsMessage);
    sdk::json::optional(j, "popoverMessage", value.popoverMessage);
    sdk::json::optional(j, "productivePointsOrder", value.productivePointsOrder);
}

ProgressPercentagesViewModel ProgressPercentagesViewModel::make(ProductiveScoreStatus status, std::int64_t current, std::int64_t minimum,
                                                                std::optional<std::int64_t> promotional, std::int64_t productive) {
    using zv_productive_score::fraction;
    // A promotional minimum takes the place of the ordinary one, both as the end of the first
    // segment and as the start of the second.
    const std::int64_t reference = promotional.value_or(minimum);
    switch (status) {
        case ProductiveScoreStatus::minimumNotReached: return {fraction(current, reference), 0, 0};
        // The second segment measures the way from the reference to the productive threshold. With
        // 150 points, a reference of 100 and a productive threshold of 200, it is 50 over 100,
        // giving 1, 0.5 and 0.
        case ProductiveScoreStatus::minimumReached: return {1, fraction(current - reference, productive - reference), 0};
        case ProductiveScoreStatus::productiveReached:
            // The last segment has no scale of its own: with a threshold of 200 it is empty at
            // exactly 200 points and half full from 201 on.
            if (current >= productive) return {1, 1, current == productive ? 0.0f : 0.5f};
            // The status says productive but the points are still below the threshold, so the
            // second segment is drawn by the points, as for a reached minimum.
            return {1, fraction(current - reference, productive - reference), 0};
        case ProductiveScoreStatus::unknown: break;
    }
    return {0, 0, 0};
}

ProductiveScoreCollapseViewModel ProductiveScoreCollapseViewModel::make(const std::string& name, ProductiveScoreStatus status,
                                                                        std::int64_t currentPoints) {
    ProductiveScoreCollapseViewModel model;
    // This text is exactly the beginning of the full title below; a change to the separator has to
    // be made in both.
    model.boldtitle = zv_productive_score::label(name + ": ");
    model.title = zv_productive_score::label(name + ": " + zv_productive_score::formatted("basketContextPointsSuffix", currentPoints));
    model.status = status;
    model.currentPoints = currentPoints;
    return model;
}

std::string ProductiveScoreItemViewModel::minimumPointsDescription(std::int64_t minimumPoints, std::optional<std::int64_t> promotionalPoints) {
    std::string text = localizedShowcase("basketUnifiedMinimumPointsLabel") + " " +
                       zv_productive_score::formatted("basketUnifiedMinimumPoints", minimumPoints);
    if (promotionalPoints) text += " " + zv_productive_score::formatted("basketUnifiedPromotinalPoints", *promotionalPoints);
    return text;
}

ProductiveScoreItemViewModel::ProductiveScoreItemViewModel(const Basket& basket) {
    const std::int64_t minimum = basket.minimumPointsOrder.value_or(0);
    // A missing productive threshold falls back to the minimum. Without a promotional minimum the
    // second span is then 0, which is the case fraction() answers without dividing.
    const std::int64_t productive = basket.productivePointsOrder.value_or(minimum);
    const auto status = basket.pointsStatus.value_or(ProductiveScoreStatus::unknown);
    const std::string pointsText = zv_productive_score::formatted("basketContextPointsSuffix", basket.totalPoints);
    const std::string title =
        localizedShowcase(basket.context == Context::zodod ? "productiveScoreZododTitle" : "productiveScoreVivoziTitle");

    name = zv_productive_score::label(title);
    description = zv_productive_score::label(minimumPointsDescription(minimum, basket.minimumPromotionalPointsOrder));
    // The label is set even when the cart has no message, so whether there is one shows in the
    // label's text and not in placeholder being present.
    placeholder = zv_productive_score::label(basket.pointsMessage);
    ProductiveScoreScaleViewModel ruler;
    ruler.descriptionPoints = zv_productive_score::label(pointsText);
    ruler.status = status;
    ruler.currentPoints = basket.totalPoints;
    ruler.minimumPoints = minimum;
    ruler.minimumPromotionalPointsOrder = basket.minimumPromotionalPointsOrder;
    ruler.productivePoints = productive;
    ruler.progressPercentages =
        ProgressPercentagesViewModel::make(status, basket.totalPoints, minimum, basket.minimumPromotionalPointsOrder, productive);
    scale = ruler;
    minimumPoints = zv_productive_score::formatted("basketUnifiedMinimumPoints", minimum);
    promotionalPoints = basket.minimumPromotionalPointsOrder;
    collapse = ProductiveScoreCollapseViewModel::make(title, status, basket.totalPoints);
    popover = basket.popoverMessage;
    // Read from the shared consultant state while the item is built; a later change there doesn't
    // reach an existing item.
    showOfferButton = ConsultantSingleton::shared().isSeeOffersButtonEnabled();
}

std::optional<std::vector<ProductiveScoreItemViewModel>> ProductiveScoreItemViewModel::items(const std::optional<std::vector<Basket>>& baskets) {
    // No basket list stays absent, whereas an empty list gives an empty list of items.
    if (!baskets) return std::nullopt;
    std::vector<ProductiveScoreItemViewModel> items;
    items.reserve(baskets->size());
    for (const auto& basket : *baskets) items.emplace_back(basket);
    return items;
}

}  // namespace VizShowcase
