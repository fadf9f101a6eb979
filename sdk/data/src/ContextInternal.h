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

// An object the context makes, with its bookkeeping in the same allocation (the bookkeeping is
// made first and goes last).
struct ManagedObjectStateHolder {
    ManagedObject::State heldState;
};
struct ContextManagedObject final : ManagedObjectStateHolder, ManagedObject {
    ContextManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                         std::weak_ptr<ManagedObjectContext> context)
        : ManagedObject(std::move(entity), primaryKey, std::move(context), heldState) {}
};

// Attribute value in the attribute's kind when the value converts; otherwise unchanged.
AttributeValue coerceAttributeValue(AttributeValue value, AttributeType type);

struct ManagedObjectContext::Internal {
    explicit Internal(ManagedObjectContext& c) : context(c) {}
    ManagedObjectContext& context;

    // The objects handed out, by entity and key, held weakly.
    class Registry {
    public:
        using Table = std::unordered_map<std::int64_t, std::weak_ptr<ManagedObject>>;
        std::shared_ptr<ManagedObject> find(const EntityDescription* e, std::int64_t pk) const {
            auto t = tables_.find(e);
            if (t == tables_.end()) return nullptr;
            auto it = t->second.find(pk);
            return it == t->second.end() ? nullptr : it->second.lock();
        }
        void set(const EntityDescription* e, std::int64_t pk, const std::shared_ptr<ManagedObject>& o) { tables_[e][pk] = o; }
        void erase(const EntityDescription* e, std::int64_t pk) {
            if (auto t = tables_.find(e); t != tables_.end()) t->second.erase(pk);
        }
        void eraseIfExpired(const EntityDescription* e, std::int64_t pk) {
            auto t = tables_.find(e);
            if (t == tables_.end()) return;
            auto it = t->second.find(pk);
            if (it != t->second.end() && it->second.expired()) t->second.erase(it);
        }
        bool hasObjects(const EntityDescription* e) const {
            auto t = tables_.find(e);
            return t != tables_.end() && !t->second.empty();
        }
        template <class F>
        void forEach(F&& f) const {
            for (const auto& [e, table] : tables_)
                for (const auto& [pk, weak] : table)
                    if (auto o = weak.lock()) f(e, o);
        }
        void clear() { tables_.clear(); }

    private:
        std::unordered_map<const EntityDescription*, Table> tables_;
    };
    Registry registry;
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
    // Drops the entry of an object that went away (objects are held weakly).
    void unregister(const EntityDescription& entity, std::int64_t pk);
    void notifyControllers(const std::set<std::shared_ptr<ManagedObject>>& updated);
};

}  // namespace sdk
