// PersistentStoreCoordinator.h — the SQLite file behind a model: opening it (with automatic
// migration), destroying it, and the one connection every context of it shares.
//
// The coordinator's lock serialises every use of the connection.
//
// Layout of the file: one table per entity, named as the entity, with the column "Z_PK" and one
// column per attribute and per to-one relationship (the related object's key); a to-many
// relationship without a to-one inverse has a table "Z_<Entity>_<relationship>" of key pairs.
// The table "Z_METADATA" holds the model the file was last written with. Opening with automatic
// migration adds the tables and columns of new entities, attributes and relationships and keeps
// every stored row; dropped attributes stay in the file unread. Dates are stored as seconds since
// 2001-01-01, Booleans as 0/1, transformable values as JSON text.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sdk/data/ManagedObjectModel.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk {

namespace CoreDataError {
inline constexpr std::string_view domain = "NSCocoaErrorDomain";
inline constexpr long validationMissingMandatoryProperty = 1570;
inline constexpr long validationRelationshipDeniedDelete = 1600;
inline constexpr long managedObjectValidation = 1550;
inline constexpr long persistentStoreInvalidType = 134000;
inline constexpr long persistentStoreIncompatibleVersionHash = 134100;
inline constexpr long migration = 134110;
inline constexpr long persistentStoreOpen = 134080;
inline constexpr long persistentStoreSave = 134030;
inline constexpr long persistentStoreOperation = 134070;
inline constexpr long persistentStoreNotFound = 134060;  // no store added yet, or destroyed
inline constexpr long fileReadCorruptFile = 259;
}  // namespace CoreDataError

inline constexpr std::string_view SQLiteStoreType = "SQLite";

// The options a store is added with.
struct PersistentStoreOptions {
    bool sqliteAnalyze = false;                        // run ANALYZE after opening
    bool migratePersistentStoresAutomatically = true;  // migrate an older file when opening
    bool inferMappingModelAutomatically = true;
    // How long a statement waits for another connection's lock before failing with "busy".
    int busyTimeoutMilliseconds = 5000;
    bool operator==(const PersistentStoreOptions&) const = default;
};

class SQLiteStore;

class PersistentStoreCoordinator : public std::enable_shared_from_this<PersistentStoreCoordinator> {
public:
    static std::shared_ptr<PersistentStoreCoordinator> make(std::shared_ptr<const ManagedObjectModel> model);
    ~PersistentStoreCoordinator();

    const std::shared_ptr<const ManagedObjectModel>& managedObjectModel() const { return model_; }

    // Opens (creating when missing) the store file at `path`; its folder is created. Fails with
    // persistentStoreOpen for a file that is not a store (the underlying reason in userInfo
    // "NSUnderlyingError"), persistentStoreIncompatibleVersionHash when the file needs a
    // migration that was not allowed, migration when it cannot be inferred. One store at a time.
    Result<Unit, Error> addPersistentStore(std::string_view type, const std::string& path,
                                           const PersistentStoreOptions& options = {});
    // Closes the store when it is the open one and removes its file (with its journal files).
    Result<Unit, Error> destroyPersistentStore(const std::string& path, std::string_view type = SQLiteStoreType);

    bool hasStore() const;
    std::string storePath() const;

    // Internal: the open store for the contexts (nullptr without one), and the lock that
    // serialises its use. Primary keys are handed out here so that every context agrees.
    std::shared_ptr<SQLiteStore> store() const;
    std::recursive_mutex& mutex() const { return mutex_; }
    std::int64_t nextPrimaryKey(std::string_view entityName);

private:
    explicit PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model);
    std::shared_ptr<const ManagedObjectModel> model_;
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<SQLiteStore> store_;
    std::unordered_map<std::string, std::int64_t> nextKeys_;
};

}  // namespace sdk
