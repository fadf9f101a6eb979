// TransactionalDataEvent.h — the user-action records posted to the transactional receiver, their
// dictionary form (the post's body) and the interface of everything that can be tracked.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSONCoder.h>

namespace RovadaCore {

// A JSON object: text keys to JSON values.
using JSONDictionary = nlohmann::json::object_t;

class DictionaryConvertible {
public:
    virtual ~DictionaryConvertible() = default;
    // Nothing when the record cannot be encoded or is not a JSON object.
    virtual std::optional<JSONDictionary> asDictionary() const = 0;
};

// The default dictionary of a JSON-encodable record: its encoding when that is an object.
template <class T>
std::optional<JSONDictionary> dictionaryOf(const T& value) {
    auto tree = sdk::JSONEncoder().encodeTree(value);
    if (!tree || !tree.value().is_object()) return std::nullopt;
    return tree.value().template get<JSONDictionary>();
}

// Everything the user-action tracker can track: gives the record whose dictionary is posted.
class TransactionalDataEventConvertible {
public:
    virtual ~TransactionalDataEventConvertible() = default;
    virtual std::shared_ptr<const DictionaryConvertible> asTransactionalDataEvent() const = 0;

    // Whether this event's dictionary equals the other's (both absent counts as equal).
    bool isEqual(const DictionaryConvertible* other) const;
};

// An action alone: {"action": text}.
struct ActionTransactionalDataEvent final : DictionaryConvertible, TransactionalDataEventConvertible {
    ActionTransactionalDataEvent() = default;
    explicit ActionTransactionalDataEvent(std::string action) : action(std::move(action)) {}

    std::string action;

    std::optional<JSONDictionary> asDictionary() const override { return dictionaryOf(*this); }
    std::shared_ptr<const DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<ActionTransactionalDataEvent>(*this);
    }
    bool operator==(const ActionTransactionalDataEvent& other) const { return action == other.action; }
};
void to_json(nlohmann::json& json, const ActionTransactionalDataEvent& event);
// "action" is required and must be a text.
void from_json(const nlohmann::json& json, ActionTransactionalDataEvent& event);

// An action about one content item: "action", and "itemId", "year", "magazineCycle" when present.
struct ContentTransactionalDataEvent final : DictionaryConvertible, TransactionalDataEventConvertible {
    ContentTransactionalDataEvent() = default;
    ContentTransactionalDataEvent(std::string action, std::optional<std::string> id, std::optional<std::int64_t> year,
                                  std::optional<std::int64_t> magazineCycle)
        : action(std::move(action)), id(std::move(id)), year(year), magazineCycle(magazineCycle) {}

    std::string action;
    std::optional<std::string> id;  // written as "itemId"
    std::optional<std::int64_t> year;
    std::optional<std::int64_t> magazineCycle;

    std::optional<JSONDictionary> asDictionary() const override { return dictionaryOf(*this); }
    std::shared_ptr<const DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<ContentTransactionalDataEvent>(*this);
    }
    bool operator==(const ContentTransactionalDataEvent& other) const {
        return action == other.action && id == other.id && year == other.year && magazineCycle == other.magazineCycle;
    }
};
void to_json(nlohmann::json& json, const ContentTransactionalDataEvent& event);
void from_json(const nlohmann::json& json, ContentTransactionalDataEvent& event);

}  // namespace RovadaCore
