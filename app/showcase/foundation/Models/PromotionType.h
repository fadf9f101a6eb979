// PromotionType.h — the promotion of a product card; only its four wire texts decode.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VizShowcase {

enum class PromotionType { gift, discount, progressive, noActivePromotion };

// "GIFT", "DISCOUNT", "PROGRESSIVE", "NO_ACTIVE_PROMOTION".
std::string_view rawValue(PromotionType type);
std::optional<PromotionType> promotionTypeFromRawValue(std::string_view text);

// Any other text fails with a data-corrupted error.
void from_json(const nlohmann::json& j, PromotionType& type);
void to_json(nlohmann::json& j, PromotionType type);

}  // namespace VizShowcase
