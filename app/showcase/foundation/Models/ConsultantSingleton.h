// ConsultantSingleton.h — the consultant record of the showcase answer that every screen
// shares: her cart and her showcase switches.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sort/SortOptionsModels.h"

namespace VizShowcase {

struct ConsultantToggle {
    std::string name;
    bool active = false;
    bool operator==(const ConsultantToggle&) const = default;
};

class ConsultantSingleton {
public:
    static constexpr std::string_view unifiedBasketsToggle = "UNIFIED_BASKETS";
    static constexpr std::string_view seeOffersButtonToggle = "SHOW_SEE_OFFERS_BUTTON";
    static constexpr std::string_view filterProductsToggle = "FILTER_PRODUCTS";
    static constexpr std::string_view searchHistoryToggle = "SEARCH_HISTORY";
    static constexpr std::string_view searchTotalItensToggle = "SHOW_SEARCH_TOTAL_ITENS";

    static ConsultantSingleton& shared();

    std::optional<std::string> cartId() const;
    void setCartId(std::optional<std::string> cartId);
    std::optional<std::vector<ConsultantToggle>> toggles() const;
    void setToggles(std::optional<std::vector<ConsultantToggle>> toggles);
    // The consultant section of the home's answer ({"cartId", "toggles": [{"name", "active"}]}).
    void update(const nlohmann::json& consultantSection);

    // The first toggle of that name; true when there are no toggles or none has the name.
    bool isUnifiedBasketsEnabled() const { return isEnabled(unifiedBasketsToggle); }
    bool isSeeOffersButtonEnabled() const { return isEnabled(seeOffersButtonToggle); }
    bool isFilterProductsEnabled() const { return isEnabled(filterProductsToggle); }
    bool isSearchHistoryEnabled() const { return isEnabled(searchHistoryToggle); }
    bool isSearchTotalItensEnabled() const { return isEnabled(searchTotalItensToggle); }
    bool isEnabled(std::string_view toggle) const;

    // The search's state: the recent terms, the sort orders it offers and the one chosen.
    std::optional<std::vector<std::string>> searchHistory() const;
    void setSearchHistory(std::optional<std::vector<std::string>> terms);
    std::optional<std::vector<SortOptionsModels::ViewModel::SortOption>> searchSortOptions() const;
    void setSearchSortOptions(std::optional<std::vector<SortOptionsModels::ViewModel::SortOption>> options);
    std::optional<SortOptionsModels::ViewModel::SortOption> selectedSearchSortOption() const;
    void setSelectedSearchSortOption(std::optional<SortOptionsModels::ViewModel::SortOption> option);

    void reset();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> cartId_;
    std::optional<std::vector<ConsultantToggle>> toggles_;
    std::optional<std::vector<std::string>> searchHistory_;
    std::optional<std::vector<SortOptionsModels::ViewModel::SortOption>> searchSortOptions_;
    std::optional<SortOptionsModels::ViewModel::SortOption> selectedSearchSortOption_;
};

}  // namespace VizShowcase
