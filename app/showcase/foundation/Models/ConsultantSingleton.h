// ConsultantSingleton.h — the consultant state every showcase screen shares: the switches of
// the last showcase answer, the sort orders offered and chosen, her search history and her cart.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/FilterOptions.h"
#include "Sort/SortOptionsModels.h"

namespace VizShowcase {

// The switches the gateway knows, in this order; anything else is `unknown`.
enum class FeatureKey {
    addProductsByCode,
    filterProducts,
    productsPrice,
    searchHistory,
    unifiedBaskets,
    showWebViewBasket,
    showHelpButton,
    showSeeOffersButton,
    showTotalItensInSearch,
    sustainableTermModal,
    unknown,
};
std::string_view rawValue(FeatureKey key);
// Exact and case-sensitive over the eleven raw values ("unknown" included); nothing otherwise.
std::optional<FeatureKey> featureKeyFromRawValue(std::string_view text);
// Never fails: a text that names no switch, or a value that is not a text, is `unknown`.
void from_json(const nlohmann::json& j, FeatureKey& key);
void to_json(nlohmann::json& j, FeatureKey key);

// One switch of the consultant section.
struct Feature {
    FeatureKey name = FeatureKey::unknown;
    bool active = false;
    Feature() = default;
    Feature(FeatureKey name, bool active) : name(name), active(active) {}
    // A switch named by its raw text, read as the gateway's name is.
    Feature(std::string_view rawName, bool active)
        : name(featureKeyFromRawValue(rawName).value_or(FeatureKey::unknown)), active(active) {}
    bool operator==(const Feature&) const = default;
};
using ConsultantToggle = Feature;
// "name" must be there (any value), "active" a Boolean.
void from_json(const nlohmann::json& j, Feature& value);
void to_json(nlohmann::json& j, const Feature& value);

// The "consultantSection" of a showcase answer.
struct ConsultantSection {
    std::optional<std::vector<Feature>> toggles;
    std::optional<SearchHistory> searchHistory;
    bool operator==(const ConsultantSection&) const = default;
};
void from_json(const nlohmann::json& j, ConsultantSection& value);
void to_json(nlohmann::json& j, const ConsultantSection& value);

class ConsultantSingleton {
public:
    using SortOption = SortOptionsModels::ViewModel::SortOption;

    static ConsultantSingleton& shared();

    std::optional<std::vector<Feature>> toggles() const;
    void setToggles(std::optional<std::vector<Feature>> toggles);
    std::optional<std::vector<SortOption>> sortOptions() const;
    void setSortOptions(std::optional<std::vector<SortOption>> options);
    std::optional<SortOption> selectedSortOption() const;
    void setSelectedSortOption(std::optional<SortOption> option);
    std::optional<std::vector<SortOption>> searchSortOptions() const;
    void setSearchSortOptions(std::optional<std::vector<SortOption>> options);
    std::optional<SortOption> selectedSearchSortOption() const;
    void setSelectedSearchSortOption(std::optional<SortOption> option);
    std::optional<std::vector<std::string>> searchHistory() const;
    void setSearchHistory(std::optional<std::vector<std::string>> terms);
    std::optional<std::string> cartId() const;
    void setCartId(std::optional<std::string> cartId);

    // What a successful showcase answer replaces: the toggles and the search history of its
    // consultant section (none when the section or the list is absent). Never merges.
    void update(const std::optional<ConsultantSection>& section);

    // Each switch is read afresh: the first toggle of its key, else its default.
    bool isUnifiedBasketsEnabled() const { return isEnabled(FeatureKey::unifiedBaskets, true); }
    bool isSearchHistoryEnabled() const { return isEnabled(FeatureKey::searchHistory, true); }
    bool isFilterProductsEnabled() const { return isEnabled(FeatureKey::filterProducts, true); }
    bool isAddProductsByCodeEnabled() const { return isEnabled(FeatureKey::addProductsByCode, true); }
    bool isWebViewBasketEnabled() const { return isEnabled(FeatureKey::showWebViewBasket, false); }
    bool isHelpButtonEnabled() const { return isEnabled(FeatureKey::showHelpButton, true); }
    bool isSeeOffersButtonEnabled() const { return isEnabled(FeatureKey::showSeeOffersButton, true); }
    bool isSearchTotalItensEnabled() const { return isEnabled(FeatureKey::showTotalItensInSearch, true); }
    bool isSustainableTermModalEnabled() const { return isEnabled(FeatureKey::sustainableTermModal, true); }
    bool isEnabled(FeatureKey key, bool defaultValue) const;

    // Back to the state of a new process: the sign-out calls it (Showcase::endSession), so that
    // the next consultant starts without the toggles, sort orders, search history and cart id of
    // the one who left.
    void reset();

private:
    mutable std::mutex mutex_;
    std::optional<std::vector<Feature>> toggles_;
    std::optional<std::vector<SortOption>> sortOptions_;
    std::optional<SortOption> selectedSortOption_;
    std::optional<std::vector<SortOption>> searchSortOptions_;
    std::optional<SortOption> selectedSearchSortOption_;
    std::optional<std::vector<std::string>> searchHistory_;
    std::optional<std::string> cartId_;
};

}  // namespace VizShowcase
