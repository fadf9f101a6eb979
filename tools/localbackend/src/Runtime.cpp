// Runtime.cpp — the collections of the running back end.
#include "Runtime.h"

#include "KeptBytes.h"
#include "MemberRecords.h"
#include "Personas.h"

#include <algorithm>

namespace LocalBackend {

// Looks in the kept collections first and reads a fixture only on a miss, so changes made through
// the returned pointer are what later calls see. Erasing or adding other entries leaves the
// pointer valid, because a std::map does not move its values.
nlohmann::json* StateStore::collection(const LocalBackendConfig& config, const std::string& persona,
                                       const std::string& name) {
    if (!isSafeFixtureName(name)) return nullptr;
    auto key = std::make_pair(persona, name);
    auto it = collections_.find(key);
    if (it == collections_.end()) {
        // A name no fixture could have (a page's or a form's text) has none.
        if (!persona.empty() && !isSafeFixtureName(persona)) return nullptr;
        // The persona's own fixture first, then the common one, then the shared.
        auto text = readPersonaFixture(config, persona, std::string(kCollectionsFolder) + "/" + name + ".json");
        if (!text) return nullptr;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        // Malformed JSON counts as no fixture. Nothing is kept for it, so the next call reads the
        // text again.
        if (json.is_discarded()) return nullptr;
        return &keep(config, std::move(key), std::move(json));
    }
    return &it->second;
}

nlohmann::json& StateStore::collectionOr(const LocalBackendConfig& config, const std::string& persona,
                                         const std::string& name, const nlohmann::json& empty) {
    if (auto* found = collection(config, persona, name)) return *found;
    // collection() gives null for unusable names too, so they are sorted out here before keep().
    // Appending to a deque leaves references to its earlier elements valid, so several of these
    // can be in use under one lock.
    if ((!persona.empty() && !isSafeFixtureName(persona)) || !isSafeFixtureName(name)) return unkept_.emplace_back(empty);
    return keep(config, std::make_pair(persona, name), empty);
}

nlohmann::json& StateStore::keep(const LocalBackendConfig& config, Key key, nlohmann::json collection) {
    // Names that are no one's, one after another, would otherwise keep a copy each without end.
    const bool someones = key.first.empty() || loadPersona(config, key.first) || isMadeMember(config, key.first);
    // The key is copied here, before it is moved into the map below. Nothing is evicted yet, as
    // the caller may still hold references to older collections.
    if (!someones) strangers_.push_back(key);
    // Measured before the move empties the collection. One of 10,000 bytes may reach 272,144, or
    // 26,384 when it is no one's.
    const std::size_t limit = keptBytes(collection) + (someones ? kMaxGrowthBytes : kMaxStrangerGrowthBytes);
    auto& kept = collections_.insert_or_assign(std::move(key), std::move(collection)).first->second;
    limits_[&kept] = limit;
    return kept;
}

bool StateStore::mayHold(const nlohmann::json* collection, std::size_t bytes) const {
    const auto limit = limits_.find(collection);
    // One handed out unkept lives only while the lock is held: it grows no more than a stranger's.
    return bytes <= (limit != limits_.end() ? limit->second : kMaxStrangerGrowthBytes);
}

void StateStore::forget(const Key& key) {
    const auto it = collections_.find(key);
    if (it == collections_.end()) return;
    // The limit is keyed by the value's address, so it goes first, while that address still
    // belongs to this entry.
    limits_.erase(&it->second);
    collections_.erase(it);
}

void StateStore::forgetPastTheBound() {
    while (strangers_.size() > kMaxStrangerCollections) {
        forget(strangers_.front());
        strangers_.pop_front();
    }
    unkept_.clear();
}

// The mutex is recursive, so a nested lock on the same thread only raises the depth.
StateStore::Lock::Lock(StateStore& store) : store_(store) {
    store_.mutex_.lock();
    ++store_.depth_;
}

StateStore::Lock::~Lock() {
    // The depth is read and the eviction done before unlocking, so no other thread sees either
    // halfway.
    if (--store_.depth_ == 0) store_.forgetPastTheBound();
    store_.mutex_.unlock();
}

void StateStore::reset() {
    std::lock_guard lock(mutex_);
    collections_.clear();
    limits_.clear();
    strangers_.clear();
}

void StateStore::clearCollection(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(collections_, [&](const auto& entry) {
        if (entry.first.second != name) return false;
        limits_.erase(&entry.second);
        return true;
    });
    // A key left in the queue would be queued again when its collection is next made, and its old
    // place would evict the new one too early.
    std::erase_if(strangers_, [&](const Key& key) { return key.second == name; });
}

void ActingSessions::actAs(const std::string& token, const std::string& consultant) {
    if (token.empty()) return;
    std::lock_guard lock(mutex_);
    consultants_[token] = consultant;
    // Renewed sessions, one after another, would otherwise be kept without end: those whose token
    // is no longer known go, each time the kept ones have doubled.
    if (consultants_.size() > forgetAt_) {
        std::erase_if(consultants_, [&](const auto& entry) { return !tokens_.isKnown(entry.first); });
        // With 40 sessions left the next sweep comes at the 81st; with 10 left the floor of 64
        // holds.
        forgetAt_ = std::max<std::size_t>(64, consultants_.size() * 2);
    }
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
    // The counter keeps tokens distinct whatever the random part is.
    std::string token = std::string(kind) + "-" + consultant + "-" + std::to_string(++counter_) + "-" + secret;
    tokens_[token] = Issued{consultant, std::string(kind)};
    auto& latest = byConsultant_[{consultant, std::string(kind)}];
    latest.push_back(token);
    // Each call adds one token, so dropping one is enough: the 257th pushes out the first.
    if (latest.size() > kKeptPerConsultant) {
        tokens_.erase(latest.front());
        latest.pop_front();
    }
    // This token stays known, since only newer access tokens of the same consultant could push it
    // out, and each of those replaces it here.
    if (kind == kAccess) lastSession_ = token;
    return token;
}

bool IssuedTokens::isKnown(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return tokens_.count(token) > 0;
}

std::optional<std::string> IssuedTokens::consultantOf(const std::string& token, std::string_view kind) const {
    std::lock_guard lock(mutex_);
    auto it = tokens_.find(token);
    // A token of another kind is treated as unknown, so a refresh token does not pass as a
    // session.
    if (it == tokens_.end() || it->second.kind != kind) return std::nullopt;
    return it->second.consultant;
}

std::optional<std::string> IssuedTokens::lastSession() const {
    std::lock_guard lock(mutex_);
    if (lastSession_.empty()) return std::nullopt;
    return lastSession_;
}

}  // namespace LocalBackend
