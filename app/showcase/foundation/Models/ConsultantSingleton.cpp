// ConsultantSingleton.cpp — the consultant section's decoding and the shared consultant state.
#include "Models/ConsultantSingleton.h"

#include <array>
#include <utility>

#include <sdk/foundation/JSON.h>

namespace VizShowcase {
namespace zv_consultant_singleton {
namespace {

// Maps feature switches to their texts through one table, codes the consultant section, and keeps
// the state shared by the screens behind one mutex. A decoded section enters through update, which
// replaces toggles and search terms together; isEnabled then answers from those toggles or from
// the caller's default. Sort orders and the cart id arrive through their setters and survive an
// update, until reset clears everything. Getters return copies, so no caller holds a reference
// into the guarded state.
constexpr std::array<std::pair<FeatureKey, std::string_view>, 11> kFeatureKeys = {{
    {FeatureKey::addProductsByCode, "ADD_PRODUCTS_BY_CODE"},
    {FeatureKey::filterProducts, "FILTER_PRODUCTS"},
    {FeatureKey::productsPrice, "SHOWCASE_PRODUCTS_PRICE"},
    {FeatureKey::searchHistory, "SEARCH_HISTORY"},
    {FeatureKey::unifiedBaskets, "UNIFIED_BASKETS"},
    {FeatureKey::showWebViewBasket, "SHOW_WEBVIEW_BASKET"},
    {FeatureKey::showHelpButton, "SHOW_HELP_BUTTON"},
    {FeatureKey::showSeeOffersButton, "SHOW_SEE_OFFERS_BUTTON"},
    {FeatureKey::showTotalItensInSearch, "SHOW_SEARCH_TOTAL_ITENS"},
    {FeatureKey::sustainableTermModal, "SHOW_MAGAZINE_OPTIN"},
    {FeatureKey::unknown, "unknown"},
}};

}  // namespace
}  // namespace zv_consultant_singleton

// A key without a row reads as "unknown", so a new switch needs its row and a larger array size as
// well as its enumerator.
std::string_view rawValue(FeatureKey key) {
    for (const auto& [k, raw] : zv_consultant_singleton::kFeatureKeys)
        if (k == key) return raw;
    return "unknown";
}

std::optional<FeatureKey> featureKeyFromRawValue(std::string_view text) {
    for (const auto& [k, raw] : zv_consultant_singleton::kFeatureKeys)
        if (raw == text) return k;
    return std::nullopt;
}

void from_json(const nlohmann::json& j, FeatureKey& key) {
    // The type is tested first because get<std::string> throws on any other value. The temporary
    // string outlives the lookup, and the result holds only a key, so nothing dangles.
    key = j.is_string() ? featureKeyFromRawValue(j.get<std::string>()).value_or(FeatureKey::unknown) : FeatureKey::unknown;
}

void to_json(nlohmann::json& j, FeatureKey key) { j = std::string(rawValue(key)); }

void from_json(const nlohmann::json& j, Feature& value) {
    // Comes before the key test: contains is false for a non-object, which would then be reported
    // as a missing name.
    sdk::json::detail::checkObject(j);
    // Only presence is checked. A null or unfamiliar name passes and becomes unknown, so a switch
    // this code does not know does not spoil the list.
    if (!j.contains("name"))
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {"name"}, "No value associated with key \"name\".");
    from_json(j.at("name"), value.name);
    sdk::json::require(j, "active", value.active);
}

// An unfamiliar name is not kept: "NEW_SWITCH" is read as unknown and written back as "unknown".
void to_json(nlohmann::json& j, const Feature& value) { j = {{"name", rawValue(value.name)}, {"active", value.active}}; }

void from_json(const nlohmann::json& j, ConsultantSection& value) {
    sdk::json::optional(j, "toggles", value.toggles);
    sdk::json::optional(j, "searchHistory", value.searchHistory);
}

void to_json(nlohmann::json& j, const ConsultantSection& value) {
    // Makes a section with neither member an empty object instead of null.
    j = nlohmann::json::object();
    if (value.toggles) j["toggles"] = *value.toggles;
    if (value.searchHistory) j["searchHistory"] = *value.searchHistory;
}

ConsultantSingleton& ConsultantSingleton::shared() {
    // Built on first use; the language guarantees a single construction even when several threads
    // arrive together.
    static ConsultantSingleton instance;
    return instance;
}

// Defines a getter and setter that each lock for one access, so a get followed by a set is not one
// atomic step. The getter's copy is made before the lock is released. A Type containing a comma
// would be split into two macro arguments.
#define ZV_CONSULTANT_FIELD(Type, getter, setter, member) \
    Type ConsultantSingleton::getter() const {            \
        std::lock_guard lock(mutex_);                     \
        return member;                                    \
    }                                                     \
    void ConsultantSingleton::setter(Type value) {        \
        std::lock_guard lock(mutex_);                     \
        member = std::move(value);                        \
    }

ZV_CONSULTANT_FIELD(std::optional<std::vector<Feature>>, toggles, setToggles, toggles_)
ZV_CONSULTANT_FIELD(std::optional<std::vector<ConsultantSingleton::SortOption>>, sortOptions, setSortOptions, sortOptions_)
ZV_CONSULTANT_FIELD(std::optional<ConsultantSingleton::SortOption>, selectedSortOption, setSelectedSortOption, selectedSortOption_)
ZV_CONSULTANT_FIELD(std::optional<std::vector<ConsultantSingleton::SortOption>>, searchSortOptions, setSearchSortOptions,
                    searchSortOptions_)
ZV_CONSULTANT_FIELD(std::optional<ConsultantSingleton::SortOption>, selectedSearchSortOption, setSelectedSearchSortOption,
                    selectedSearchSortOption_)
ZV_CONSULTANT_FIELD(std::optional<std::vector<std::string>>, searchHistory, setSearchHistory, searchHistory_)
ZV_CONSULTANT_FIELD(std::optional<std::string>, cartId, setCartId, cartId_)

#undef ZV_CONSULTANT_FIELD

void ConsultantSingleton::update(const std::optional<ConsultantSection>& section) {
    // Copied before locking, so the mutex is held just for the two moves. Left empty, they clear
    // the old values.
    std::optional<std::vector<Feature>> toggles;
    std::optional<std::vector<std::string>> terms;
    if (section) {
        toggles = section->toggles;
        if (section->searchHistory) terms = section->searchHistory->terms;
    }
    std::lock_guard lock(mutex_);
    // Assigned directly, because the setters would lock the same non-recursive mutex again.
    toggles_ = std::move(toggles);
    searchHistory_ = std::move(terms);
}

bool ConsultantSingleton::isEnabled(FeatureKey key, bool defaultValue) const {
    std::lock_guard lock(mutex_);
    if (!toggles_) return defaultValue;
    // The first match decides: with SEARCH_HISTORY false and later true, the answer is false.
    for (const auto& toggle : *toggles_)
        if (toggle.name == key) return toggle.active;
    return defaultValue;
}

// A new member must be cleared here too, or it would carry over to the next consultant. With the
// toggles gone, isEnabled returns its defaults.
void ConsultantSingleton::reset() {
    std::lock_guard lock(mutex_);
    toggles_.reset();
    sortOptions_.reset();
    selectedSortOption_.reset();
    searchSortOptions_.reset();
    selectedSearchSortOption_.reset();
    searchHistory_.reset();
    cartId_.reset();
}

}  // namespace VizShowcase
