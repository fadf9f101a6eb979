// ManagedObject.h — one object of the store: typed attribute values and related objects, with
// the changes not yet saved.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/data/AttributeValue.h>
#include <sdk/data/ManagedObjectModel.h>

namespace sdk {

class ManagedObjectContext;

// The identity of an object in its store: entity and primary key (fixed when it is inserted).
struct ManagedObjectID {
    std::string entityName;
    std::int64_t primaryKey = 0;
    // "x-coredata:///<entity>/p<key>"
    std::string uriRepresentation() const;
    bool operator==(const ManagedObjectID&) const = default;
};

class ManagedObject : public std::enable_shared_from_this<ManagedObject> {
public:
    struct State;  // the context's bookkeeping, opaque to callers

    ManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                  std::weak_ptr<ManagedObjectContext> context);
    // With its bookkeeping kept by the caller (in the same allocation as the object), which
    // outlives it.
    ManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                  std::weak_ptr<ManagedObjectContext> context, State& state);
    ~ManagedObject();
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    const std::shared_ptr<const EntityDescription>& entity() const { return entity_; }
    ManagedObjectID objectID() const;
    std::shared_ptr<ManagedObjectContext> managedObjectContext() const { return context_.lock(); }

    // Attribute values. `value<T>` converts between number kinds (a Boolean attribute reads as
    // an integer and the other way round); nothing when unset, unknown or of another kind.
    // T: std::string, bool, std::int16_t, int, long, long long, double, float, Date, Data.
    template <class T>
    std::optional<T> value(std::string_view key) const;
    AttributeValue attributeValue(std::string_view key) const;
    // Sets an attribute (numbers are converted to the attribute's type; a value of another
    // kind is kept and refused when saving). False for a key the entity does not have.
    bool setValue(std::string_view key, AttributeValue value);

    // Relationships. The inverse side is kept in step.
    std::shared_ptr<ManagedObject> object(std::string_view toOneKey) const;
    bool setObject(std::string_view toOneKey, const std::shared_ptr<ManagedObject>& object);
    std::vector<std::shared_ptr<ManagedObject>> objects(std::string_view toManyKey) const;
    bool setObjects(std::string_view toManyKey, const std::vector<std::shared_ptr<ManagedObject>>& objects);
    bool addObject(std::string_view toManyKey, const std::shared_ptr<ManagedObject>& object);
    bool removeObject(std::string_view toManyKey, const std::shared_ptr<ManagedObject>& object);

    bool isInserted() const;
    bool isUpdated() const;
    bool isDeleted() const;
    bool hasChanges() const;
    // The attributes changed since the last save, with their new values.
    std::map<std::string, AttributeValue> changedValues() const;

    State& state() { return *state_; }
    const State& state() const { return *state_; }

private:
    // Deletes the bookkeeping the object made itself, and leaves a caller's alone.
    struct StateRelease {
        bool owned = true;
        void operator()(State* state) const;
    };
    void prepareState();

    std::shared_ptr<const EntityDescription> entity_;
    std::weak_ptr<ManagedObjectContext> context_;
    std::unique_ptr<State, StateRelease> state_;
};

}  // namespace sdk
