// ContextInternal.h — the bookkeeping shared by objects, contexts and controllers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <sdk/data/FetchedResultsController.h>
#include <sdk/data/ManagedObject.h>
#include <sdk/data/ManagedObjectContext.h>

#include "SQLiteStore.h"

namespace sdk {

struct ManagedObject::State {
    std::int64_t primaryKey = 0;
    std::vector<AttributeValue> values;
    std::vector<std::int64_t> toOne;                                // per relationship; 0 = none
    std::vector<std::optional<std::vector<std::int64_t>>> toMany;  // per relationship; nullopt = not read yet
    std::vector<bool> toManyChanged;
    // The state at the last save (taken on the first change).
    bool hasSnapshot = false;
    std::vector<AttributeValue> committedValues;
    std::vector<std::int64_t> committedToOne;
    std::vector<std::optional<std::vector<std::int64_t>>> committedToMany;
    bool inserted = false;
    bool deleted = false;
    bool gone = false;  // removed from the store, or an insert rolled back
};

// Attribute value in the attribute's kind when the value converts; otherwise unchanged.
AttributeValue coerceAttributeValue(const AttributeValue& value, AttributeType type);

struct ManagedObjectContext::Internal {
    explicit Internal(ManagedObjectContext& c) : context(c) {}
    ManagedObjectContext& context;

    struct Key {
        const EntityDescription* entity;
        std::int64_t pk;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.entity) ^ (std::hash<std::int64_t>()(k.pk) * 1099511628211ULL);
        }
    };
    std::unordered_map<Key, std::weak_ptr<ManagedObject>, KeyHash> registry;
    std::vector<std::weak_ptr<FetchedResultsController>> controllers;

    std::shared_ptr<const EntityDescription> entity(std::string_view name) const;
    std::shared_ptr<ManagedObject> registered(const EntityDescription& entity, std::int64_t pk) const;
    // The registered object or the stored row; nullptr when there is neither.
    std::shared_ptr<ManagedObject> resolve(const EntityDescription& entity, std::int64_t pk);
    std::shared_ptr<ManagedObject> objectFromRow(const std::shared_ptr<const EntityDescription>& entity, sqlite3_stmt* stmt,
                                                 SQLiteStore& store);
    void refreshFromRow(ManagedObject& object, sqlite3_stmt* stmt, SQLiteStore& store);

    void willChange(ManagedObject& object);
    void ensureLoaded(ManagedObject& object, std::size_t relationship);
    std::shared_ptr<ManagedObject> relatedObject(const ManagedObject& object, std::size_t relationship);
    void sideAdd(ManagedObject& x, std::size_t relationship, std::int64_t pk);
    void sideRemove(ManagedObject& x, std::size_t relationship, std::int64_t pk);
    std::optional<std::size_t> inverseIndex(const EntityDescription& entity, std::size_t relationship) const;
    void link(ManagedObject& x, std::size_t relationship, ManagedObject& y);
    void unlink(ManagedObject& x, std::size_t relationship, ManagedObject& y);

    void forget(ManagedObject& object);
    void notifyControllers(const std::set<std::shared_ptr<ManagedObject>>& updated);
};

}  // namespace sdk
