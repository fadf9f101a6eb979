// ConsultantSingleton.cpp — the shared consultant record.
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {

ConsultantSingleton& ConsultantSingleton::shared() {
    static ConsultantSingleton instance;
    return instance;
}

std::optional<std::string> ConsultantSingleton::cartId() const {
    std::lock_guard lock(mutex_);
    return cartId_;
}

void ConsultantSingleton::setCartId(std::optional<std::string> cartId) {
    std::lock_guard lock(mutex_);
    cartId_ = std::move(cartId);
}

std::optional<std::vector<ConsultantToggle>> ConsultantSingleton::toggles() const {
    std::lock_guard lock(mutex_);
    return toggles_;
}

void ConsultantSingleton::setToggles(std::optional<std::vector<ConsultantToggle>> toggles) {
    std::lock_guard lock(mutex_);
    toggles_ = std::move(toggles);
}

void ConsultantSingleton::update(const nlohmann::json& section) {
    if (!section.is_object()) return;
    std::optional<std::string> cartId;
    if (auto it = section.find("cartId"); it != section.end() && it->is_string()) cartId = it->get<std::string>();
    std::optional<std::vector<ConsultantToggle>> toggles;
    if (auto it = section.find("toggles"); it != section.end() && it->is_array()) {
        toggles.emplace();
        for (const auto& toggle : *it) {
            if (!toggle.is_object()) continue;
            const auto name = toggle.find("name");
            const auto active = toggle.find("active");
            if (name == toggle.end() || !name->is_string()) continue;
            toggles->push_back({name->get<std::string>(), active != toggle.end() && active->is_boolean() && active->get<bool>()});
        }
    }
    std::lock_guard lock(mutex_);
    cartId_ = std::move(cartId);
    toggles_ = std::move(toggles);
}

bool ConsultantSingleton::isEnabled(std::string_view toggle) const {
    std::lock_guard lock(mutex_);
    if (!toggles_) return true;
    for (const auto& t : *toggles_)
        if (t.name == toggle) return t.active;
    return true;
}

std::optional<std::vector<std::string>> ConsultantSingleton::searchHistory() const {
    std::lock_guard lock(mutex_);
    return searchHistory_;
}

void ConsultantSingleton::setSearchHistory(std::optional<std::vector<std::string>> terms) {
    std::lock_guard lock(mutex_);
    searchHistory_ = std::move(terms);
}

std::optional<std::vector<SortOptionsModels::ViewModel::SortOption>> ConsultantSingleton::searchSortOptions() const {
    std::lock_guard lock(mutex_);
    return searchSortOptions_;
}

void ConsultantSingleton::setSearchSortOptions(std::optional<std::vector<SortOptionsModels::ViewModel::SortOption>> options) {
    std::lock_guard lock(mutex_);
    searchSortOptions_ = std::move(options);
}

std::optional<SortOptionsModels::ViewModel::SortOption> ConsultantSingleton::selectedSearchSortOption() const {
    std::lock_guard lock(mutex_);
    return selectedSearchSortOption_;
}

void ConsultantSingleton::setSelectedSearchSortOption(std::optional<SortOptionsModels::ViewModel::SortOption> option) {
    std::lock_guard lock(mutex_);
    selectedSearchSortOption_ = std::move(option);
}

void ConsultantSingleton::reset() {
    std::lock_guard lock(mutex_);
    cartId_.reset();
    toggles_.reset();
    searchHistory_.reset();
    searchSortOptions_.reset();
    selectedSearchSortOption_.reset();
}

}  // namespace VizShowcase
