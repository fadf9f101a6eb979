// PersistentStoreCoordinator.cpp — adding and destroying the store file.
#include <sdk/data/PersistentStoreCoordinator.h>

#include <cstdio>
#include <cerrno>

#include "SQLiteStore.h"

namespace sdk {

std::shared_ptr<PersistentStoreCoordinator> PersistentStoreCoordinator::make(std::shared_ptr<const ManagedObjectModel> model) {
    return std::shared_ptr<PersistentStoreCoordinator>(new PersistentStoreCoordinator(std::move(model)));
}

PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model) : model_(std::move(model)) {}

PersistentStoreCoordinator::~PersistentStoreCoordinator() = default;

Result<Unit, Error> PersistentStoreCoordinator::addPersistentStore(std::string_view type, const std::string& path,
                                                                   const PersistentStoreOptions& options) {
    // The type and model checks need no lock, since they touch neither the store nor the key
    // counters.
    if (type != SQLiteStoreType)
        return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreInvalidType,
                             "Unsupported store type " + std::string(type) + ".", {}});
    if (!model_)
        return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreOpen, "There is no model.", {}});
    std::lock_guard lock(mutex_);
    // One store at a time. The lock is held through the open below, so two threads cannot both
    // find store_ empty and open a file each.
    if (store_)
        return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreOpen,
                             "A store is already open at " + store_->path() + ".", {}});
    auto opened = SQLiteStore::open(path, model_, options);
    if (!opened) return failure(opened.error());
    // Reached only after a successful open, so a failed one leaves the coordinator as it was and
    // can be tried again.
    store_ = opened.value();
    nextKeys_.clear();
    return Unit{};
}

// Needs no open store: the files are removed by path alone.
Result<Unit, Error> PersistentStoreCoordinator::destroyPersistentStore(const std::string& path, std::string_view type) {
    if (type != SQLiteStoreType)
        return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreInvalidType,
                             "Unsupported store type " + std::string(type) + ".", {}});
    std::lock_guard lock(mutex_);
    // Lets go of the store before its files are removed. Paths are compared as plain text, and
    // this drops only the coordinator's own reference; whoever got the store from store() still
    // holds it.
    if (store_ && store_->path() == path) store_.reset();
    // The database file and the side files SQLite may keep next to it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::string file = path + suffix;
        // A file that does not exist counts as removed, as the side files are often absent. Any
        // other error ends the loop at that file.
        if (std::remove(file.c_str()) != 0 && errno != ENOENT)
            return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreOperation,
                                 "The store file " + file + " could not be removed.", {}});
    }
    nextKeys_.clear();
    return Unit{};
}

bool PersistentStoreCoordinator::hasStore() const {
    std::lock_guard lock(mutex_);
    return store_ != nullptr;
}

std::string PersistentStoreCoordinator::storePath() const {
    std::lock_guard lock(mutex_);
    return store_ ? store_->path() : std::string();
}

// Hands out shared ownership, so the store stays alive for the caller even if the coordinator
// drops it meanwhile.
std::shared_ptr<SQLiteStore> PersistentStoreCoordinator::store() const {
    std::lock_guard lock(mutex_);
    return store_;
}

// Finding and advancing the counter under one lock keeps two threads from getting the same key for
// an entity.
std::int64_t PersistentStoreCoordinator::nextPrimaryKey(std::string_view entityName) {
    std::lock_guard lock(mutex_);
    auto& next = nextKeys_;
    auto it = next.find(std::string(entityName));
    if (it == next.end()) {
        // The store is asked once per entity, then the counter runs in memory. With a largest key
        // of 41 the calls return 42, 43 and so on. Without a store the count starts at 1.
        std::int64_t max = store_ ? store_->maxPrimaryKey(std::string(entityName)) : 0;
        it = next.emplace(std::string(entityName), max + 1).first;
    }
    return it->second++;
}

}  // namespace sdk
