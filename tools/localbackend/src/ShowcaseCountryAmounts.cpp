// ShowcaseCountryAmounts.cpp — the showcase's amounts at the scale of the consultant's country.
#include "ShowcaseCountryAmounts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>

#include "Personas.h"

namespace LocalBackend {
namespace zv_showcase_country_amounts {
namespace {

using Json = nlohmann::json;

// What an Argentine peso of the fixtures is worth in each country's currency, roughly as the
// company prices one product across its countries, and how each currency is written.
const std::map<std::string, CurrencyScale, std::less<>> kScales{
    {"CL", {2.5, 0}},     // Chilean pesos, whole
    {"CO", {10, 0}},      // Colombian pesos, whole
    {"EC", {0.0025, 2}},  // US dollars
    {"MX", {0.05, 2}},    // Mexican pesos
    {"PE", {0.01, 2}},    // soles
    {"MY", {0.01, 2}},    // ringgit
};

// The fixtures of the showcase's catalogue and of the basket's: whatever the showcase gateway
// answers from (fixtures under showcase/) and the collections its cards, search and basket read.
constexpr std::string_view kShowcaseFolder = "showcase/";
constexpr std::string_view kShowcaseCollections[] = {"collections/showcaseCards.json", "collections/showcaseSearch.json",
                                                     "collections/showcaseBasket.json"};

// The members that hold an amount: a price's figures ("purchasePrice": {"from", "to"}) and a
// catalogue product's own.
bool isPriceObject(const std::string& key) { return key == "purchasePrice" || key == "resalePrice"; }
bool isPriceValue(const std::string& key) { return key == "price" || key == "regularPrice"; }

double scaled(double amount, const CurrencyScale& scale) {
    const double unit = std::pow(10.0, scale.decimals);
    return std::round(amount * scale.factor * unit) / unit;
}

void scaleNumbers(Json& value, const CurrencyScale& scale) {
    if (value.is_number()) {
        value = scaled(value.get<double>(), scale);
    } else if (value.is_object()) {
        for (auto& [key, member] : value.items()) scaleNumbers(member, scale);
    }
}

void scaleAmounts(Json& value, const CurrencyScale& scale) {
    if (value.is_array()) {
        for (auto& element : value) scaleAmounts(element, scale);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, member] : value.items()) {
        if (isPriceObject(key) && member.is_object()) {
            scaleNumbers(member, scale);
        } else if (isPriceValue(key) && member.is_number()) {
            member = scaled(member.get<double>(), scale);
        } else {
            scaleAmounts(member, scale);
        }
    }
}

}  // namespace
}  // namespace zv_showcase_country_amounts

std::optional<CurrencyScale> showcaseCurrencyScale(std::string_view country) {
    const auto& scales = zv_showcase_country_amounts::kScales;
    const auto found = scales.find(country);
    if (found == scales.end()) return std::nullopt;
    return found->second;
}

std::string showcasePriceText(std::string_view country, const std::string& price) {
    const auto scale = showcaseCurrencyScale(country);
    if (!scale || price.empty() || price.size() > 15 || price.find_first_not_of("0123456789.") != std::string::npos ||
        price.find('.') != price.rfind('.') || price.front() == '.' || price.back() == '.')
        return price;
    const double amount = zv_showcase_country_amounts::scaled(std::stod(price), *scale);
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", scale->decimals, amount);
    return text;
}

bool holdsShowcaseAmounts(std::string_view relativePath) {
    namespace here = zv_showcase_country_amounts;
    if (relativePath.substr(0, here::kShowcaseFolder.size()) == here::kShowcaseFolder) return relativePath.ends_with(".json");
    for (const auto collection : here::kShowcaseCollections)
        if (relativePath == collection) return true;
    return false;
}

std::string showcaseAmountsFor(const LocalBackendConfig& config, const std::string& persona, std::string_view relativePath,
                               std::string text) {
    if (persona.empty() || !holdsShowcaseAmounts(relativePath)) return text;
    const auto facts = loadPersona(config, persona);
    const auto scale = facts ? showcaseCurrencyScale(facts->facts.value("country", std::string())) : std::nullopt;
    if (!scale) return text;
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return text;
    zv_showcase_country_amounts::scaleAmounts(document, *scale);
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace LocalBackend
