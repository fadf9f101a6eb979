// TextManager.cpp — the remote texts of the last home load.
#include <Rovada/TextManager.h>

#include <sdk/foundation/JSON.h>

namespace Rovada {

// Holds the remote texts by key and answers lookups from any thread. override() replaces the whole
// set and getText() reads it under the same mutex, so a reader sees either the old set or the new
// one.
void from_json(const nlohmann::json& json, MyDisclosureText& out) {
    sdk::json::require(json, "key", out.key);
    sdk::json::require(json, "text", out.text);
}

void to_json(nlohmann::json& json, const MyDisclosureText& value) {
    json = nlohmann::json{{"key", value.key}, {"text", value.text}};
}

std::shared_ptr<RovadaTextManager> RovadaTextManager::shared() {
    static const auto manager = std::make_shared<RovadaTextManager>();
    return manager;
}

std::string RovadaTextManager::getText(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = texts_.find(key);
    return found == texts_.end() ? std::string(keyNotFound) : found->second;
}

void RovadaTextManager::override(const std::vector<MyDisclosureText>& texts) {
    std::map<std::string, std::string, std::less<>> next;
    // With a key listed twice the last entry wins. The map is built before the lock is taken, so
    // readers wait only for the move.
    for (const auto& entry : texts) next[entry.key] = entry.text;
    std::lock_guard lock(mutex_);
    texts_ = std::move(next);
}

}  // namespace Rovada
