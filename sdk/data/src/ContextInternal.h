// ContextInternal.h — the bookkeeping shared by objects, contexts and controllers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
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

    // The objects of one entity by key, held weakly: open addressing with linear probing, so
    // registering an object allocates nothing (the slots grow by doubling) and a removal shifts
    // the following entries back instead of leaving a mark.
    class KeyTable {
    public:
        std::shared_ptr<ManagedObject> find(std::int64_t pk) const {
            if (const Slot* s = slot(pk)) return s->object.lock();
            return nullptr;
        }
        void set(std::int64_t pk, const std::shared_ptr<ManagedObject>& o) {
            if ((count_ + 1) * 10 > slots_.size() * 7) grow();
            std::size_t i = home(pk);
            while (slots_[i].used && slots_[i].key != pk) i = (i + 1) & mask();
            if (!slots_[i].used) ++count_;
            slots_[i].used = true;
            slots_[i].key = pk;
            slots_[i].object = o;
        }
        void erase(std::int64_t pk) {
            if (const Slot* s = slot(pk)) remove(static_cast<std::size_t>(s - slots_.data()));
        }
        void eraseIfExpired(std::int64_t pk) {
            if (const Slot* s = slot(pk); s && s->object.expired()) remove(static_cast<std::size_t>(s - slots_.data()));
        }
        bool empty() const { return count_ == 0; }
        // The live objects, gathered first so that the caller may register or let go of objects.
        std::vector<std::shared_ptr<ManagedObject>> objects() const {
            std::vector<std::shared_ptr<ManagedObject>> out;
            out.reserve(count_);
            for (const auto& s : slots_)
                if (s.used)
                    if (auto o = s.object.lock()) out.push_back(std::move(o));
            return out;
        }

    private:
        struct Slot {
            std::int64_t key = 0;
            bool used = false;
            std::weak_ptr<ManagedObject> object;
        };
        std::size_t mask() const { return slots_.size() - 1; }
        std::size_t home(std::int64_t pk) const {
            // Fibonacci hashing spreads the runs of consecutive keys the store hands out.
            return static_cast<std::size_t>((static_cast<std::uint64_t>(pk) * 0x9E3779B97F4A7C15ull) >> 32) & mask();
        }
        const Slot* slot(std::int64_t pk) const {
            if (count_ == 0) return nullptr;
            for (std::size_t i = home(pk);; i = (i + 1) & mask()) {
                if (!slots_[i].used) return nullptr;
                if (slots_[i].key == pk) return &slots_[i];
            }
        }
        void remove(std::size_t hole) {
            // Backward shift: an entry further along the run moves into the hole when its home
            // does not lie between the hole and where it stands.
            for (std::size_t j = (hole + 1) & mask(); slots_[j].used; j = (j + 1) & mask()) {
                std::size_t h = home(slots_[j].key);
                bool stays = hole <= j ? (hole < h && h <= j) : (hole < h || h <= j);
                if (stays) continue;
                slots_[hole].key = slots_[j].key;
                slots_[hole].object = std::move(slots_[j].object);
                hole = j;
            }
            slots_[hole].used = false;
            slots_[hole].object.reset();
            --count_;
        }
        void grow() {
            std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : slots_.size() * 2));
            count_ = 0;
            for (auto& s : old)
                if (s.used && !s.object.expired()) {
                    std::size_t i = home(s.key);
                    while (slots_[i].used) i = (i + 1) & mask();
                    slots_[i].used = true;
                    slots_[i].key = s.key;
                    slots_[i].object = std::move(s.object);
                    ++count_;
                }
        }
        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };

    // The objects handed out, by entity and key, held weakly.
    class Registry {
    public:
        std::shared_ptr<ManagedObject> find(const EntityDescription* e, std::int64_t pk) const {
            auto t = tables_.find(e);
            return t == tables_.end() ? nullptr : t->second.find(pk);
        }
        void set(const EntityDescription* e, std::int64_t pk, const std::shared_ptr<ManagedObject>& o) { tables_[e].set(pk, o); }
        void erase(const EntityDescription* e, std::int64_t pk) {
            if (auto t = tables_.find(e); t != tables_.end()) t->second.erase(pk);
        }
        void eraseIfExpired(const EntityDescription* e, std::int64_t pk) {
            if (auto t = tables_.find(e); t != tables_.end()) t->second.eraseIfExpired(pk);
        }
        bool hasObjects(const EntityDescription* e) const {
            auto t = tables_.find(e);
            return t != tables_.end() && !t->second.empty();
        }
        template <class F>
        void forEach(F&& f) const {
            for (const auto& [e, table] : tables_)
                for (const auto& o : table.objects()) f(e, o);
        }
        void clear() { tables_.clear(); }

    private:
        std::unordered_map<const EntityDescription*, KeyTable> tables_;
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
