// PersistentContainer.h — model, coordinator and main-queue context of one named store.
//
// `PersistentContainer::make("Zadovov", model)` keeps its store at
// "<data root>/Library/Application Support/Zadovov.sqlite" unless its store description says
// another path. A store that cannot be opened is reported through the load completion; the
// caller may then `destroyPersistentStore` and load again for a fresh, empty store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/data/ManagedObjectContext.h>

namespace sdk {

struct PersistentStoreDescription {
    std::string type{SQLiteStoreType};
    std::string path;  // the store file
    PersistentStoreOptions options;
    bool operator==(const PersistentStoreDescription&) const = default;
};

class PersistentContainer {
public:
    static std::shared_ptr<PersistentContainer> make(std::string name, std::shared_ptr<const ManagedObjectModel> model);
    // The model "<name>.momd" (or "<name>.json") of the main bundle; nullptr when it is missing or
    // malformed (the error goes to `error` when given).
    static std::shared_ptr<PersistentContainer> make(std::string name, Error* error = nullptr);
    // "<data root>/Library/Application Support"
    static std::string defaultDirectoryURL();

    const std::string& name() const { return name_; }
    const std::shared_ptr<const ManagedObjectModel>& managedObjectModel() const { return model_; }
    const std::shared_ptr<PersistentStoreCoordinator>& persistentStoreCoordinator() const { return coordinator_; }
    std::vector<PersistentStoreDescription> persistentStoreDescriptions;

    // Opens each described store; the completion runs once per store, on the caller's thread,
    // before this returns, with the error when it could not be opened.
    void loadPersistentStores(const std::function<void(const PersistentStoreDescription&, std::optional<Error>)>& completion);
    Result<Unit, Error> destroyPersistentStore(const std::string& path);

    // The main-queue context (made on first use).
    std::shared_ptr<ManagedObjectContext> viewContext();
    std::shared_ptr<ManagedObjectContext> newBackgroundContext();

private:
    PersistentContainer(std::string name, std::shared_ptr<const ManagedObjectModel> model);
    std::string name_;
    std::shared_ptr<const ManagedObjectModel> model_;
    std::shared_ptr<PersistentStoreCoordinator> coordinator_;
    std::shared_ptr<ManagedObjectContext> viewContext_;
};

}  // namespace sdk
