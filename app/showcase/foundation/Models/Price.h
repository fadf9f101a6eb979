// Price.h — a product's price (without and after a discount) and the reading of a price text
// back into a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>

namespace VizShowcase {

struct Price {
    float from = 0;
    std::optional<float> to;

    // The price that counts: `to` when there is one, else `from`.
    float effective() const { return to.value_or(from); }

    // A price text as the screens show it ("$ 1.234,50"), read with the separators of the
    // session language's locale after every blank and every grouping full stop is taken out.
    // A text that holds no readable number is an error, never 0.
    static sdk::Result<float, std::string> amount(std::string_view fromText);
    // The same with the locale given.
    static sdk::Result<float, std::string> amount(std::string_view fromText, const std::string& localeIdentifier);

    bool operator==(const Price&) const = default;
};

void from_json(const nlohmann::json& j, Price& price);
void to_json(nlohmann::json& j, const Price& price);

}  // namespace VizShowcase
