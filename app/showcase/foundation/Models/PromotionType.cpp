// PromotionType.cpp — the promotion's texts and its strict decoding.
#include "Models/PromotionType.h"

#include <array>
#include <string>

#include <sdk/foundation/JSON.h>

namespace VizShowcase {
namespace zv_promotion_type {
namespace {

// Maps the promotion to its wire text and back through one table indexed by the enum's number, so
// the texts must stay in the enum's order. Reading wants a string equal to one of them, capitals
// included, and reports a decoding error instead of choosing a default.
constexpr std::array<std::string_view, 4> kRaw{"GIFT", "DISCOUNT", "PROGRESSIVE", "NO_ACTIVE_PROMOTION"};

}  // namespace
}  // namespace zv_promotion_type

std::string_view rawValue(PromotionType type) { return zv_promotion_type::kRaw[static_cast<std::size_t>(type)]; }

std::optional<PromotionType> promotionTypeFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < zv_promotion_type::kRaw.size(); ++i)
        if (zv_promotion_type::kRaw[i] == text) return static_cast<PromotionType>(i);
    return std::nullopt;
}

void from_json(const nlohmann::json& j, PromotionType& type) {
    sdk::json::detail::checkString(j);
    const auto text = j.get<std::string>();
    const auto parsed = promotionTypeFromRawValue(text);
    if (!parsed)
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize PromotionType from invalid String value " + text);
    // Relies on fail() not returning: for a text such as "gift" in small letters, parsed is empty
    // here.
    type = *parsed;
}

void to_json(nlohmann::json& j, PromotionType type) { j = std::string(rawValue(type)); }

}  // namespace VizShowcase
