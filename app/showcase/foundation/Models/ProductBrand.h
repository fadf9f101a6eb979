// ProductBrand.h — the brand of a basket product; an unknown or missing brand decodes as
// `unknown` so that a new value never breaks a product list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VizShowcase {

enum class ProductBrand { zodod, vivozi, dizuvev, unknown };

// The wire text: "ZODOD", "VIVOZI", "DIZUVEV", "unknown".
std::string_view rawValue(ProductBrand brand);
// The case's own name as written into texts: "zodod", "vivozi", "dizuvev", "unknown".
std::string_view caseName(ProductBrand brand);
// Exact, case-sensitive.
std::optional<ProductBrand> productBrandFromRawValue(std::string_view text);

void from_json(const nlohmann::json& j, ProductBrand& brand);
void to_json(nlohmann::json& j, ProductBrand brand);

}  // namespace VizShowcase
