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
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }
    // Back to the fixtures.
    void reset();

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

class Runtime {
public:
    StateStore state;
    Faults faults;
    ActingSessions acting;
};

}  // namespace LocalBackend
