// ManagedObjectContext.h — the scratch pad of store objects: insert, fetch, delete, save,
// roll back.
//
// A context hands out one object per stored row while the object is in use. Unsaved changes
// count in its fetches (unless the request says otherwise). Saving writes every change in one
// transaction; the merge policy decides what happens when the store changed underneath:
// with `mergeByPropertyObjectTrump` (the default here) the properties this context changed
// win and the store keeps the others. A failed save keeps the changes in the context.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <sdk/data/FetchRequest.h>
#include <sdk/data/ManagedObject.h>
#include <sdk/data/PersistentStoreCoordinator.h>

namespace sdk {

class DispatchQueue;
class FetchedResultsController;

// How a save treats values that changed in the store since they were read: the properties this
// context changed are written over the store's, the others keep the store's values.
enum class MergePolicy { mergeByPropertyObjectTrump };

class ManagedObjectContext : public std::enable_shared_from_this<ManagedObjectContext> {
public:
    enum class ConcurrencyType { mainQueue, privateQueue };
    using Objects = std::vector<std::shared_ptr<ManagedObject>>;

    static std::shared_ptr<ManagedObjectContext> make(ConcurrencyType type,
                                                      std::shared_ptr<PersistentStoreCoordinator> coordinator);
    ~ManagedObjectContext();

    ConcurrencyType concurrencyType() const { return type_; }
    const std::shared_ptr<PersistentStoreCoordinator>& persistentStoreCoordinator() const { return coordinator_; }
    MergePolicy mergePolicy = MergePolicy::mergeByPropertyObjectTrump;

    // Runs the block on the context's queue: later (`perform`) or now, waiting (`performAndWait`).
    void perform(std::function<void()> block);
    void performAndWait(const std::function<void()>& block);

    // A new object of the entity, inserted; nullptr for an entity the model does not have.
    std::shared_ptr<ManagedObject> insertNewObject(std::string_view entityName);
    Result<Objects, Error> fetch(const FetchRequest& request);
    Result<std::size_t, Error> count(const FetchRequest& request);
    // The object with that identity (registered or read from the store); nullptr when gone.
    std::shared_ptr<ManagedObject> existingObject(const ManagedObjectID& id);
    // Marks the object deleted (applying its relationships' delete rules) until the next save.
    void deleteObject(const std::shared_ptr<ManagedObject>& object);
    // Runs a batch delete in the store; the number of objects of the entity removed.
    Result<std::size_t, Error> execute(const BatchDeleteRequest& request);

    bool hasChanges() const;
    std::set<std::shared_ptr<ManagedObject>> insertedObjects() const;
    std::set<std::shared_ptr<ManagedObject>> updatedObjects() const;
    const std::set<std::shared_ptr<ManagedObject>>& deletedObjects() const { return deleted_; }

    Result<Unit, Error> save();
    void rollback();
    // Forgets every object (changes included).
    void reset();

    // Internal, for objects and controllers of this context.
    struct Internal;
    Internal& internal() { return *internal_; }

private:
    ManagedObjectContext(ConcurrencyType type, std::shared_ptr<PersistentStoreCoordinator> coordinator);
    friend struct Internal;
    ConcurrencyType type_;
    std::shared_ptr<PersistentStoreCoordinator> coordinator_;
    std::shared_ptr<DispatchQueue> queue_;
    std::vector<std::shared_ptr<ManagedObject>> inserted_;  // in insertion order; deleted ones are skipped
    std::set<std::shared_ptr<ManagedObject>> changed_;  // fetched objects touched since the last save
    std::set<std::shared_ptr<ManagedObject>> deleted_;
    std::unique_ptr<Internal> internal_;
};

}  // namespace sdk
