// ZVCoreDataStack.cpp — opening, replacing only unusable files, and saving.
#include "platform/shell/ZVCoreDataStack.h"

#include <cstdio>
#include <cstdlib>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

namespace Zadovov {

namespace {
// Builds the persistence layer on demand: the context asks for the coordinator, the coordinator
// asks for the model, and creating the coordinator opens the SQLite store. The results are kept
// and shared under one mutex, which these methods lock again while already holding it, so it has
// to be recursive. When opening fails, the error decides what happens to the file: one that can
// never be used is destroyed and replaced by an empty store, and any other is left for
// reopenStore(). Saving runs on the context's own queue and reports through a completion.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

sdk::PersistentStoreOptions storeOptions(int busyTimeoutMilliseconds) {
    sdk::PersistentStoreOptions options;
    options.busyTimeoutMilliseconds = busyTimeoutMilliseconds;
    options.sqliteAnalyze = true;
    // Together these two let a store from an earlier model be migrated without a hand-written
    // mapping, so its data is carried over where possible. Without them a changed model would lead
    // straight to the replacement in openStore().
    options.migratePersistentStoresAutomatically = true;
    options.inferMappingModelAutomatically = true;
    return options;
}
}  // namespace

ZVCoreDataStack& ZVCoreDataStack::shared() {
    static ZVCoreDataStack stack;
    return stack;
}

ZVCoreDataStack::ZVCoreDataStack(std::optional<std::string> storePath, std::optional<std::string> modelPath)
    : modelPath_(std::move(modelPath)) {
    storePath_ = storePath ? *storePath : applicationDocumentsDirectory() + "/" + std::string(storeFileName);
}

std::string ZVCoreDataStack::applicationDocumentsDirectory() const { return sdk::FileManager::documentsDirectory(); }

std::shared_ptr<const sdk::ManagedObjectModel> ZVCoreDataStack::managedObjectModel() {
    std::lock_guard lock(mutex_);
    if (modelLoaded_) return model_;
    // Set before the attempt, so a failed load is remembered as well: later calls return the empty
    // model_ without trying or logging again.
    modelLoaded_ = true;
    auto path = modelPath_ ? modelPath_ : sdk::Bundle::main().path(modelName, sdk::ManagedObjectModel::compiledModelExtension);
    if (!path) {
        std::fprintf(stderr, "ZVCoreDataStack: the model %s is not in the bundle\n", std::string(modelName).c_str());
        return nullptr;
    }
    auto loaded = sdk::ManagedObjectModel::load(*path);
    if (!loaded) {
        std::fprintf(stderr, "ZVCoreDataStack: the model cannot be read: %s\n", loaded.error().localizedDescription.c_str());
        return nullptr;
    }
    model_ = loaded.value();
    return model_;
}

bool ZVCoreDataStack::isIncompatibleStoreError(const sdk::Error& error) {
    if (error.domain != sdk::CoreDataError::domain) return false;
    if (error.code == sdk::CoreDataError::persistentStoreIncompatibleVersionHash ||
        error.code == sdk::CoreDataError::migration || error.code == sdk::CoreDataError::persistentStoreInvalidType ||
        error.code == sdk::CoreDataError::fileReadCorruptFile)
        return true;
    // From here on only a general open failure is examined. A cause that is not recognised, such
    // as a locked file, returns false and so keeps the user's data.
    if (error.code != sdk::CoreDataError::persistentStoreOpen) return false;
    // A file that holds tables but no store metadata is another application's database.
    if (error.localizedDescription.find("database of another kind") != std::string::npos) return true;
    auto it = error.userInfo.find("NSSQLiteErrorDomain");
    if (it == error.userInfo.end()) return false;
    // SQLite's extended result codes carry the primary code in the low byte: 267 & 0xff is 11,
    // which counts as corrupt. Text that is not a number becomes 0 and matches neither code.
    int primary = std::atoi(it->second.c_str()) & 0xff;
    return primary == kSqliteCorrupt || primary == kSqliteNotADatabase;
}

sdk::Error ZVCoreDataStack::wrap(const sdk::Error& underlying) const {
    sdk::Error out;
    out.domain = sdk::Bundle::main().bundleIdentifier().value_or("com.zadovov.app");
    out.code = wrappedErrorCode;
    out.localizedDescription = std::string(wrappedErrorDescription);
    out.userInfo["NSLocalizedDescription"] = std::string(wrappedErrorDescription);
    out.userInfo["NSLocalizedFailureReason"] = std::string(wrappedErrorReason);
    // The cause is flattened into text here, so its domain and code cannot be tested on the
    // wrapped error.
    out.userInfo["NSUnderlyingError"] = underlying.domain + " " + std::to_string(underlying.code) + ": " +
                                        underlying.localizedDescription;
    return out;
}

bool ZVCoreDataStack::openStore() {
    auto added = coordinator_->addPersistentStore(sdk::SQLiteStoreType, storePath_, storeOptions(busyTimeoutMilliseconds));
    if (added) {
        lastError_.reset();
        return true;
    }
    auto wrapped = wrap(added.error());
    lastError_ = wrapped;
    std::fprintf(stderr, "ZVCoreDataStack: %s (%s)\n", wrapped.localizedDescription.c_str(),
                 wrapped.userInfo["NSUnderlyingError"].c_str());
    // The handler runs with the mutex held and before any replacement, so it is also told about
    // failures that the code below goes on to repair.
    if (onStoreError) onStoreError(wrapped);
    // The test needs the original error, because wrap() puts the application's own domain and code
    // on its result.
    if (!isIncompatibleStoreError(added.error())) return false;  // the file is kept for a later try
    if (auto destroyed = coordinator_->destroyPersistentStore(storePath_, sdk::SQLiteStoreType); !destroyed) {
        std::fprintf(stderr, "Unresolved error %s\n", destroyed.error().localizedDescription.c_str());
        return false;
    }
    auto fresh = coordinator_->addPersistentStore(sdk::SQLiteStoreType, storePath_, storeOptions(busyTimeoutMilliseconds));
    if (!fresh) {
        lastError_ = wrap(fresh.error());
        return false;
    }
    // lastError_ still holds the first failure after a successful replacement, which is the trace
    // left of the old file having been discarded.
    return true;
}

std::shared_ptr<sdk::PersistentStoreCoordinator> ZVCoreDataStack::persistentStoreCoordinator() {
    std::lock_guard lock(mutex_);
    if (coordinator_) return coordinator_;
    auto model = managedObjectModel();
    if (!model) return nullptr;
    coordinator_ = sdk::PersistentStoreCoordinator::make(model);
    // The result is ignored on purpose: the coordinator is kept and returned even without a store,
    // which is what lets reopenStore() try again on the same object.
    openStore();
    return coordinator_;
}

bool ZVCoreDataStack::reopenStore() {
    std::lock_guard lock(mutex_);
    auto coordinator = persistentStoreCoordinator();
    if (!coordinator) return false;
    // A second store must not be added on top of an open one. If this call has just created the
    // coordinator and its first attempt failed, the store is tried once more right away.
    if (coordinator->hasStore()) return true;
    return openStore();
}

std::optional<sdk::Error> ZVCoreDataStack::lastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

std::shared_ptr<sdk::ManagedObjectContext> ZVCoreDataStack::managedObjectContext() {
    std::lock_guard lock(mutex_);
    if (context_) return context_;
    auto coordinator = persistentStoreCoordinator();
    if (!coordinator) return nullptr;
    context_ = sdk::ManagedObjectContext::make(sdk::ManagedObjectContext::ConcurrencyType::mainQueue, coordinator);
    // When a save conflicts with the store, the changes in memory win property by property, and
    // properties not changed here keep the stored value.
    context_->mergePolicy = sdk::MergePolicy::mergeByPropertyObjectTrump;
    return context_;
}

void ZVCoreDataStack::saveContext(std::function<void(bool)> completion) {
    auto context = managedObjectContext();
    if (!context) {
        if (completion) completion(false);
        return;
    }
    bool ok = true;
    // Waiting for the block is what makes capturing `ok` by reference valid and lets the
    // completion run afterwards on the calling thread. With nothing to save, `ok` stays true and
    // the completion reports success.
    context->performAndWait([&] {
        if (!context->hasChanges()) return;
        auto saved = context->save();
        if (!saved) {
            ok = false;
            std::fprintf(stderr, "ZVCoreDataStack: saving failed: %s\n", saved.error().localizedDescription.c_str());
        }
    });
    if (completion) completion(ok);
}

}  // namespace Zadovov
