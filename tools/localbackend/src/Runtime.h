// Runtime.h — what the running back end keeps between requests: each persona's collections as
// the mutations left them, and the faults asked for. A new process starts from the fixtures.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "Faults.h"
#include "LocalBackend.h"

namespace LocalBackend {

// Under the fixtures root (and under personas/<code>/ for a persona's own): collections/<name>.json.
inline constexpr std::string_view kCollectionsFolder = "collections";

// The collections: named lists (orders, notifications, a basket) or records (contact data) that
// queries read and mutations change, one copy a persona, loaded from its fixture on first use.
// Those of a persona of the fixtures (or a member of a group, or the service's own, persona "")
// are kept for the life of the back end; those of a name that is no one's (a code a page or a form
// names) `kMaxStrangerCollections` at the most, the one made first going first (once the lock
// that made it is let go), and none of a name no fixture could have.
class StateStore {
public:
    static constexpr std::size_t kMaxStrangerCollections = 1024;

    // Held while collections are read or changed (again by the same thread, as need be): what
    // `collection` and `collectionOr` hand out stays in place until the thread's outermost lock
    // is let go.
    class Lock {
    public:
        explicit Lock(StateStore& store);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        StateStore& store_;
    };

    // The persona's collection, or null when it has no fixture (or the name could name none). The
    // caller holds lock().
    nlohmann::json* collection(const LocalBackendConfig& config, const std::string& persona, const std::string& name);
    // The same, starting as `empty` when no fixture gives one (a record only mutations fill); for a
    // name no fixture could have, an `empty` that is not kept.
    nlohmann::json& collectionOr(const LocalBackendConfig& config, const std::string& persona, const std::string& name,
                                 const nlohmann::json& empty);
    Lock lock() { return Lock(*this); }
    // Whether a collection may come to hold `bytes` (its memory, KeptBytes.h): what it held when
    // it was made, and kMaxGrowthBytes more (kMaxStrangerGrowthBytes for one of no one's), so that
    // what the mutations keep of what they are sent stays bounded. The caller holds lock().
    static constexpr std::size_t kMaxGrowthBytes = 256 * 1024;
    static constexpr std::size_t kMaxStrangerGrowthBytes = 16 * 1024;
    bool mayHold(const nlohmann::json* collection, std::size_t bytes) const;
    // Back to the fixtures.
    void reset();
    // Forgets every persona's collection of that name (back to its fixture, if it has one).
    void clearCollection(const std::string& name);

private:
    using Key = std::pair<std::string, std::string>;
    // Keeps the collection made for `key`, letting the oldest of no one go past the bound.
    nlohmann::json& keep(const LocalBackendConfig& config, Key key, nlohmann::json collection);

    // Lets go of the oldest of no one past the bound, and of what was handed out unkept. Under
    // `mutex_`, when the outermost lock is let go.
    void forgetPastTheBound();
    // Lets go of one kept collection.
    void forget(const Key& key);

    std::recursive_mutex mutex_;
    std::size_t depth_ = 0;  // how many locks the holding thread holds
    std::map<Key, nlohmann::json> collections_;
    std::map<const nlohmann::json*, std::size_t> limits_;  // the most each kept collection may hold
    std::deque<Key> strangers_;          // the keys of those of no one, oldest first
    std::deque<nlohmann::json> unkept_;  // handed out, kept only while the lock is held
};

// A record's number field as text: an integer's digits, a string as it is, otherwise empty.
inline std::string numberText(const nlohmann::json& value) {
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_string()) return value.get<std::string>();
    return {};
}

// The tokens the back end has issued while it runs, each for one consultant and of one kind
// ("access" for a session, "refresh" to renew one, "key", "ags", ...). A token is known only by
// being issued: its text holds a random part, so no one makes one up from a code. Of each
// consultant and kind the latest `kKeptPerConsultant` are known, an older one no more (as a
// session that expired): signing in, renewing or asking for a key again and again would
// otherwise grow them without end.
class IssuedTokens {
public:
    static constexpr std::string_view kAccess = "access";
    static constexpr std::string_view kRefresh = "refresh";
    static constexpr std::size_t kKeptPerConsultant = 256;

    // A fresh token of that kind for the consultant.
    std::string issue(const std::string& consultant, std::string_view kind);
    // The consultant of an issued token of that kind; nothing for any other text.
    std::optional<std::string> consultantOf(const std::string& token, std::string_view kind = kAccess) const;
    // Whether the token is one still known, of any kind.
    bool isKnown(const std::string& token) const;
    // The access token of the session opened last, if any: the phone this back end serves is
    // signed in with it, for the pages the application opens with no session of their own.
    std::optional<std::string> lastSession() const;

private:
    struct Issued {
        std::string consultant, kind;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Issued> tokens_;
    std::map<std::pair<std::string, std::string>, std::deque<std::string>> byConsultant_;  // oldest first
    std::string lastSession_;
    std::uint64_t counter_ = 0;
};

// The consultant each leader's session acts as: the one whose user record she last loaded to
// act as her (her own record again ends it). Kept per session token, so a new sign-in starts as
// herself; a session no longer known (IssuedTokens) is forgotten too.
class ActingSessions {
public:
    explicit ActingSessions(const IssuedTokens& tokens) : tokens_(tokens) {}
    void actAs(const std::string& token, const std::string& consultant);
    void end(const std::string& token);
    std::optional<std::string> consultantOf(const std::string& token) const;
    void reset();

private:
    const IssuedTokens& tokens_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> consultants_;
    std::size_t forgetAt_ = 64;  // how many sessions are kept before those no longer known go
};

class Runtime {
public:
    StateStore state;
    Faults faults;
    IssuedTokens tokens;
    ActingSessions acting{tokens};
};

}  // namespace LocalBackend
