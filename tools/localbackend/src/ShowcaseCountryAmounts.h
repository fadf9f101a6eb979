// ShowcaseCountryAmounts.h — the showcase's amounts in the consultant's own currency. The
// showcase's fixtures (the cards, the search results and the offers of the catalogue, and the
// basket's catalogue) write their amounts once, in Argentine pesos; each consultant reads them at
// her country's scale, rounded as her currency is written, so that a lipstick costs some tens of
// soles in Peru and some thousands of pesos in Chile. The basket's totals and the orders it sends
// are added up from these amounts, so they are in her currency as well.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace LocalBackend {

// How many units of a country's currency an amount of the showcase's fixtures is ("PE": 0.01),
// and the decimals that currency is written with; nothing for a country without a scale of its
// own (its amounts are the fixtures' as written).
struct CurrencyScale {
    double factor = 1;
    int decimals = 2;
};
std::optional<CurrencyScale> showcaseCurrencyScale(std::string_view country);

// A price text of the showcase's scale ("2510.00", Argentine pesos) as the country's currency
// writes it: at its scale, with its decimals after a point ("6275" in Chile, "25.10" in Peru); the
// text as it is for a country without a scale of its own, or for a text that is no amount.
std::string showcasePriceText(std::string_view country, const std::string& price);

// Whether the fixture at `relativePath` is one whose amounts are the showcase's.
bool holdsShowcaseAmounts(std::string_view relativePath);

// The fixture's text with its amounts at the scale of the persona's country (her persona's
// "country"); the text as it is for a fixture without showcase amounts, a persona without a
// scale, or a text that is no JSON.
std::string showcaseAmountsFor(const LocalBackendConfig& config, const std::string& persona, std::string_view relativePath,
                               std::string text);

}  // namespace LocalBackend
