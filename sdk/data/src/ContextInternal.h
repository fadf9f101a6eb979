// ContextInternal.h — the bookkeeping shared by objects, contexts and controllers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sdk/data/FetchedResultsController.h>
#include <sdk/data/ManagedObject.h>
#include <sdk/data/ManagedObjectContext.h>

#include "SQLiteStore.h"

namespace sdk {

// An object's attribute values, one per attribute of its entity (their number is fixed when the
// object is made). The context keeps them in the object's own allocation; an object made
// elsewhere keeps them on the heap.
class AttributeValues {
public:
    AttributeValues() = default;
    AttributeValues(const AttributeValues&) = delete;
    AttributeValues& operator=(const AttributeValues&) = delete;
    ~AttributeValues() { release(); }

    // `count` values of nothing, in `room` when given (which outlives this and holds them).
    void make(std::size_t count, void* room = nullptr) {
        release();
        owned_ = room == nullptr;
        data_ = static_cast<AttributeValue*>(owned_ ? ::operator new(count * sizeof(AttributeValue)) : room);
        std::uninitialized_value_construct_n(data_, count);
        size_ = count;
    }
    std::size_t size() const { return size_; }
    AttributeValue& operator[](std::size_t i) { return data_[i]; }
    const AttributeValue& operator[](std::size_t i) const { return data_[i]; }
    AttributeValue* begin() { return data_; }
    AttributeValue* end() { return data_ + size_; }
    const AttributeValue* begin() const { return data_; }
    const AttributeValue* end() const { return data_ + size_; }

    std::vector<AttributeValue> copy() const { return std::vector<AttributeValue>(begin(), end()); }
    // Takes the values of a copy made of these.
    void assign(const std::vector<AttributeValue>& values) { std::copy_n(values.begin(), std::min(size_, values.size()), data_); }
    bool operator==(const std::vector<AttributeValue>& values) const { return std::equal(begin(), end(), values.begin(), values.end()); }

private:
    void release() {
        std::destroy_n(data_, size_);
        if (owned_) ::operator delete(data_);
        data_ = nullptr;
        size_ = 0;
        owned_ = false;
    }
    AttributeValue* data_ = nullptr;
    std::size_t size_ = 0;
    bool owned_ = false;
};

struct ManagedObject::State {
    std::int64_t primaryKey = 0;
    AttributeValues values;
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

// An object the context makes, with its bookkeeping and attribute values in the same allocation
// (the bookkeeping is made first and goes last).
struct ManagedObjectStateHolder {
    ManagedObjectStateHolder(std::size_t valueCount, void* valueRoom) { heldState.values.make(valueCount, valueRoom); }
    ManagedObject::State heldState;
};
struct ContextManagedObject final : ManagedObjectStateHolder, ManagedObject {
    // The object, its shared count and its values in one allocation.
    static std::shared_ptr<ContextManagedObject> make(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                                                      std::weak_ptr<ManagedObjectContext> context) {
        void* valueRoom = nullptr;
        const std::size_t count = entity->attributes().size();
        return std::allocate_shared<ContextManagedObject>(RoomAllocator<ContextManagedObject>{count * sizeof(AttributeValue), &valueRoom},
                                                          std::move(entity), primaryKey, std::move(context), &valueRoom);
    }

    // Through make: `valueRoom` points at the room the allocation keeps for the values.
    ContextManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                         std::weak_ptr<ManagedObjectContext> context, void* const* valueRoom)
        : ManagedObjectStateHolder(entity->attributes().size(), *valueRoom),
          ManagedObject(std::move(entity), primaryKey, std::move(context), heldState) {}

private:
    // Allocates room for `extra` more bytes after what is asked for (the shared count and the
    // object) and tells where that room starts; it is freed with the rest.
    template <class T>
    struct RoomAllocator {
        using value_type = T;
        std::size_t extra = 0;
        void** room = nullptr;  // read only while allocating
        RoomAllocator(std::size_t e, void** r) : extra(e), room(r) {}
        template <class U>
        RoomAllocator(const RoomAllocator<U>& other) : extra(other.extra), room(other.room) {}  // NOLINT: rebinding
        T* allocate(std::size_t n) {
            static_assert(alignof(T) >= alignof(AttributeValue), "the values start right after the object, aligned");
            auto* block = static_cast<char*>(::operator new(n * sizeof(T) + extra));
            if (room) *room = block + n * sizeof(T);
            return reinterpret_cast<T*>(block);
        }
        void deallocate(T* p, std::size_t) { ::operator delete(p); }
        template <class U>
        bool operator==(const RoomAllocator<U>& other) const { return extra == other.extra; }
    };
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
            // Fibonacci hashing: keys that share their low bits do not pile up in one run.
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
