// BasketSceneModels.h — the view models the basket presenter hands to the basket screens, and
// the context texts the basket operations take.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/ViewStates.h"
#include "Models/BasketModels.h"
#include "Models/Context.h"
#include "Models/ProductiveScore.h"

namespace VizShowcase {

namespace BasketModels {
struct ViewModel {
    BasketSection basketSection;
};
}  // namespace BasketModels

namespace RemoveFromBasketModels {
struct ViewModel {
    BasketSection basketSection;
};
}  // namespace RemoveFromBasketModels

namespace SendBasketOrderModels {
struct ViewModel {
    bool sendBasketResponse = false;
};
}  // namespace SendBasketOrderModels

namespace AddToBasketModels {
struct ViewModel {
    std::int64_t total = 0;
    std::optional<Label> errorMessage;
    std::optional<BasketSection> basketSection;
    std::optional<ProductiveScoreViewModel> productiveScore;
};
}  // namespace AddToBasketModels

// The order of both brands' carts at once.
inline constexpr std::string_view unifiedBasketContext = "MULTIMARCA";

// "ZODOD", "VIVOZI", or the empty text for a line without a context.
inline std::string contextText(std::optional<Context> context) { return context ? std::string(rawValue(*context)) : std::string(); }

}  // namespace VizShowcase
