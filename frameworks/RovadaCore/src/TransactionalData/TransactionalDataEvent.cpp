// TransactionalDataEvent.cpp — JSON forms of the user-action records.
#include <RovadaCore/TransactionalDataEvent.h>

#include <sdk/foundation/JSON.h>

namespace RovadaCore {

// Compares events by their dictionaries and gives two event records their JSON forms. Equality
// looks at the entries as JSON and not at the types, so two different types with the same entries
// are equal. A null other counts as having no dictionary; two sides without one are equal, and one
// side without is not.
bool TransactionalDataEventConvertible::isEqual(const DictionaryConvertible* other) const {
    auto event = asTransactionalDataEvent();
    auto mine = event ? event->asDictionary() : std::nullopt;
    auto theirs = other ? other->asDictionary() : std::nullopt;
    if (mine && theirs) return nlohmann::json(*mine) == nlohmann::json(*theirs);
    return !mine && !theirs;
}

void to_json(nlohmann::json& json, const ActionTransactionalDataEvent& event) {
    json = nlohmann::json{{"action", event.action}};
}

void from_json(const nlohmann::json& json, ActionTransactionalDataEvent& event) {
    sdk::json::require(json, "action", event.action);
}

void to_json(nlohmann::json& json, const ContentTransactionalDataEvent& event) {
    json = nlohmann::json{{"action", event.action}};
    // The id travels as "itemId", the key from_json reads. An absent field leaves its key out
    // instead of writing null.
    if (event.id) json["itemId"] = *event.id;
    if (event.year) json["year"] = *event.year;
    if (event.magazineCycle) json["magazineCycle"] = *event.magazineCycle;
}

void from_json(const nlohmann::json& json, ContentTransactionalDataEvent& event) {
    sdk::json::require(json, "action", event.action);
    sdk::json::optional(json, "itemId", event.id);
    sdk::json::optional(json, "year", event.year);
    sdk::json::optional(json, "magazineCycle", event.magazineCycle);
}

}  // namespace RovadaCore
