// AutocompleteCard.h — one product suggestion of the autocomplete answer and the answer's list,
// with their JSON keys: an unknown promotion or a missing required key fails the whole answer,
// an unreadable stock state is unknown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/Price.h"
#include "Models/PromotionType.h"
#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

struct AutocompleteCard {
    std::string image;
    std::string name;
    std::string brand;
    std::string context;
    std::string code;
    std::optional<std::int64_t> points;
    std::vector<AutocompleteCardProduct> products;
    std::optional<Price> purchasePrice;
    std::optional<Price> resalePrice;
    std::optional<PromotionType> promotionType;
    bool operator==(const AutocompleteCard&) const = default;
};

struct AutocompleteSearch {
    std::optional<std::vector<AutocompleteCard>> cards;
    bool operator==(const AutocompleteSearch&) const = default;
};

void from_json(const nlohmann::json& j, AutocompleteCardProduct& value);
void to_json(nlohmann::json& j, const AutocompleteCardProduct& value);
void from_json(const nlohmann::json& j, AutocompleteCard& value);
void to_json(nlohmann::json& j, const AutocompleteCard& value);
void from_json(const nlohmann::json& j, AutocompleteSearch& value);
void to_json(nlohmann::json& j, const AutocompleteSearch& value);

}  // namespace VizShowcase
