// CardSearchModels.h — what the search scene hands its screen for one page of results.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Foundation/ViewStates.h"
#include "Models/Card.h"
#include "Models/CardViewModel.h"
#include "Models/FilterOptions.h"
#include "Models/ShowcaseHomeModels.h"
#include "Offers/OfferCardsConverter.h"

namespace VizShowcase::CardSearchModels {

// The offer-card table's page: the cells' models, the raw cards, the load-more button.
using OffersViewModel = OfferCardsModels::ViewModel;

struct ViewModel {
    OffersViewModel offersViewModel;
    std::int64_t total = 0;
    std::optional<SearchHistory> searchHistory;
    std::optional<FilterData> filterData;
    bool showTotalItensInSearch = false;
    bool operator==(const ViewModel&) const = default;
};

// One page of an answer as the presenter receives it.
struct CardPage {
    CardsSection section;
    bool isLastPage = false;
};

}  // namespace VizShowcase::CardSearchModels
