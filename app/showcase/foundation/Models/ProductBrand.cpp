// ProductBrand.cpp — the brand's texts and its lenient decoding.
#include "Models/ProductBrand.h"

#include <array>

namespace VizShowcase {
namespace zv_product_brand {
namespace {

// Keeps the brand's wire text and case name together in one table from which the conversions are
// answered. Writing picks a row by the enum's number; reading searches the rows by raw text.
struct Entry {
    ProductBrand brand;
    std::string_view raw;
    std::string_view name;
};
// Rows must follow the enum's order, since the number is the index: dizuvev is 2 and picks the
// third row.
constexpr std::array<Entry, 4> kEntries{{{ProductBrand::zodod, "ZODOD", "zodod"},
                                         {ProductBrand::vivozi, "VIVOZI", "vivozi"},
                                         {ProductBrand::dizuvev, "DIZUVEV", "dizuvev"},
                                         {ProductBrand::unknown, "unknown", "unknown"}}};

}  // namespace
}  // namespace zv_product_brand

std::string_view rawValue(ProductBrand brand) { return zv_product_brand::kEntries[static_cast<std::size_t>(brand)].raw; }

std::string_view caseName(ProductBrand brand) { return zv_product_brand::kEntries[static_cast<std::size_t>(brand)].name; }

std::optional<ProductBrand> productBrandFromRawValue(std::string_view text) {
    for (const auto& entry : zv_product_brand::kEntries)
        if (entry.raw == text) return entry.brand;
    return std::nullopt;
}

void from_json(const nlohmann::json& j, ProductBrand& brand) {
    // Nothing is rejected for being unlisted: "ZODOD" gives zodod, while "zodod", a number or null
    // gives unknown.
    brand = j.is_string() ? productBrandFromRawValue(j.get<std::string>()).value_or(ProductBrand::unknown) : ProductBrand::unknown;
}

void to_json(nlohmann::json& j, ProductBrand brand) { j = std::string(rawValue(brand)); }

}  // namespace VizShowcase
