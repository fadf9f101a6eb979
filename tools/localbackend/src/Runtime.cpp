// Runtime.cpp — the collections of the running back end.
#include "Runtime.h"


namespace LocalBackend {

nlohmann::json* StateStore::collection(const LocalBackendConfig& config, const std::string& persona,
                                       const std::string& name) {
    if (!isSafeFixtureName(name)) return nullptr;
    auto key = std::make_pair(persona, name);
    auto it = collections_.find(key);
    if (it == collections_.end()) {
        // The persona's own fixture first, then the common one, then the shared.
        auto text = readPersonaFixture(config, persona, std::string(kCollectionsFolder) + "/" + name + ".json");
        if (!text) return nullptr;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded()) return nullptr;
        it = collections_.emplace(key, std::move(json)).first;
    }
    return &it->second;
}

nlohmann::json& StateStore::collectionOr(const LocalBackendConfig& config, const std::string& persona,
                                         const std::string& name, const nlohmann::json& empty) {
    if (auto* found = collection(config, persona, name)) return *found;
    return collections_.insert_or_assign(std::make_pair(persona, name), empty).first->second;
}

void StateStore::reset() {
    std::lock_guard lock(mutex_);
    collections_.clear();
}

void StateStore::clearCollection(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(collections_, [&](const auto& entry) { return entry.first.second == name; });
}

void ActingSessions::actAs(const std::string& token, const std::string& consultant) {
    if (token.empty()) return;
    std::lock_guard lock(mutex_);
    consultants_[token] = consultant;
}

void ActingSessions::end(const std::string& token) {
    std::lock_guard lock(mutex_);
    consultants_.erase(token);
}

std::optional<std::string> ActingSessions::consultantOf(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = consultants_.find(token);
    if (it == consultants_.end()) return std::nullopt;
    return it->second;
}

void ActingSessions::reset() {
    std::lock_guard lock(mutex_);
    consultants_.clear();
}

std::string IssuedTokens::issue(const std::string& consultant, std::string_view kind) {
    const std::string secret = madeUpSecret();
    std::lock_guard lock(mutex_);
    std::string token = std::string(kind) + "-" + consultant + "-" + std::to_string(++counter_) + "-" + secret;
    tokens_[token] = Issued{consultant, std::string(kind)};
    if (kind == kAccess) lastSession_ = token;
    return token;
}

std::optional<std::string> IssuedTokens::consultantOf(const std::string& token, std::string_view kind) const {
    std::lock_guard lock(mutex_);
    auto it = tokens_.find(token);
    if (it == tokens_.end() || it->second.kind != kind) return std::nullopt;
    return it->second.consultant;
}

std::optional<std::string> IssuedTokens::lastSession() const {
    std::lock_guard lock(mutex_);
    if (lastSession_.empty()) return std::nullopt;
    return lastSession_;
}

}  // namespace LocalBackend
