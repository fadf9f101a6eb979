// Runtime.h — what the running back end keeps between requests: each persona's collections as
// the mutations left them, and the faults asked for. A new process starts from the fixtures.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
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
class StateStore {
public:
    // The persona's collection, or null JSON when it has no fixture. The caller holds lock().
    nlohmann::json* collection(const LocalBackendConfig& config, const std::string& persona, const std::string& name);
    // The same, starting as `empty` when no fixture gives one (a record only mutations fill).
    nlohmann::json& collectionOr(const LocalBackendConfig& config, const std::string& persona, const std::string& name,
                                 const nlohmann::json& empty);
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }
    // Back to the fixtures.
    void reset();
    // Forgets every persona's collection of that name (back to its fixture, if it has one).
    void clearCollection(const std::string& name);

private:
    std::recursive_mutex mutex_;
    std::map<std::pair<std::string, std::string>, nlohmann::json> collections_;
};

// A record's number field as text: an integer's digits, a string as it is, otherwise empty.
inline std::string numberText(const nlohmann::json& value) {
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_string()) return value.get<std::string>();
    return {};
}

// The consultant each leader's session acts as: the one whose user record she last loaded to
// act as her (her own record again ends it). Kept per session token, so a new sign-in starts as
// herself.
class ActingSessions {
public:
    void actAs(const std::string& token, const std::string& consultant);
    void end(const std::string& token);
    std::optional<std::string> consultantOf(const std::string& token) const;
    void reset();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> consultants_;
};

// The tokens the back end has issued while it runs, each for one consultant and of one kind
// ("access" for a session, "refresh" to renew one, "key", "ags", ...). A token is known only by
// being issued: its text holds a random part, so no one makes one up from a code.
class IssuedTokens {
public:
    static constexpr std::string_view kAccess = "access";
    static constexpr std::string_view kRefresh = "refresh";

    // A fresh token of that kind for the consultant.
    std::string issue(const std::string& consultant, std::string_view kind);
    // The consultant of an issued token of that kind; nothing for any other text.
    std::optional<std::string> consultantOf(const std::string& token, std::string_view kind = kAccess) const;
    // The access token of the session opened last, if any: the phone this back end serves is
    // signed in with it, for the pages the application opens with no session of their own.
    std::optional<std::string> lastSession() const;

private:
    struct Issued {
        std::string consultant, kind;
    };
    mutable std::mutex mutex_;
    std::map<std::string, Issued> tokens_;
    std::string lastSession_;
    std::uint64_t counter_ = 0;
};

class Runtime {
public:
    StateStore state;
    Faults faults;
    ActingSessions acting;
    IssuedTokens tokens;
};

}  // namespace LocalBackend
