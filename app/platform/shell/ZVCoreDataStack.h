// ZVCoreDataStack.h — the application's one local store ("Zadovov.sqlite" in the documents
// folder, model "ZVDataModel"): received pushes and the cached menu per country.
//
// The store is opened with automatic migration. Only a file that cannot be used with the model
// (not a store, another database, or a migration that cannot be done) is reported and then
// replaced by a fresh store; any other failure (a locked or unreadable file, a full disk) is
// reported and leaves the file as it is, and the stack runs without a store until reopened.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/data/ManagedObjectContext.h>
#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/PersistentStoreCoordinator.h>
#include <sdk/foundation/Error.h>

namespace Zadovov {

class ZVCoreDataStack {
public:
    static constexpr std::string_view storeFileName = "Zadovov.sqlite";
    static constexpr std::string_view modelName = "ZVDataModel";
    static constexpr long wrappedErrorCode = 9999;
    static constexpr std::string_view wrappedErrorDescription = "Failed to initialize the application's saved data";
    static constexpr std::string_view wrappedErrorReason = "There was an error creating or loading the application's saved data.";

    static ZVCoreDataStack& shared();

    // The documents folder and model of the running application unless given.
    explicit ZVCoreDataStack(std::optional<std::string> storePath = std::nullopt,
                             std::optional<std::string> modelPath = std::nullopt);

    std::string applicationDocumentsDirectory() const;
    const std::string& coreDataURL() const { return storePath_; }
    // Nothing when the model resource cannot be loaded.
    std::shared_ptr<const sdk::ManagedObjectModel> managedObjectModel();
    std::shared_ptr<sdk::PersistentStoreCoordinator> persistentStoreCoordinator();
    // The main-queue context every reader and writer uses; first use opens the store.
    std::shared_ptr<sdk::ManagedObjectContext> managedObjectContext();

    // Saves the context when it has changes; the completion gets false when the save failed
    // (the changes stay in the context) and true otherwise. Called before returning.
    void saveContext(std::function<void(bool)> completion = {});

    // The wrapped error of the last failed opening; nothing after a successful one.
    std::optional<sdk::Error> lastError() const;
    // Tries again to add the store after an earlier opening failed; true when it is open.
    bool reopenStore();
    // Called with the wrapped error whenever opening fails (before a replaced file is removed).
    std::function<void(const sdk::Error&)> onStoreError;

    // Whether an opening error means the file can never be used with the model.
    static bool isIncompatibleStoreError(const sdk::Error& error);

    // How long opening and saving wait for a file another connection holds locked (5 s unless set
    // before first use).
    int busyTimeoutMilliseconds = 5000;

private:
    bool openStore();  // with mutex_ held
    sdk::Error wrap(const sdk::Error& underlying) const;

    mutable std::recursive_mutex mutex_;
    std::string storePath_;
    std::optional<std::string> modelPath_;
    bool modelLoaded_ = false;
    std::shared_ptr<const sdk::ManagedObjectModel> model_;
    std::shared_ptr<sdk::PersistentStoreCoordinator> coordinator_;
    std::shared_ptr<sdk::ManagedObjectContext> context_;
    std::optional<sdk::Error> lastError_;
};

}  // namespace Zadovov
