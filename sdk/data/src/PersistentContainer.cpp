// PersistentContainer.cpp — the named store with its model, coordinator and contexts.
#include <sdk/data/PersistentContainer.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

namespace sdk {

std::shared_ptr<PersistentContainer> PersistentContainer::make(std::string name, std::shared_ptr<const ManagedObjectModel> model) {
    return std::shared_ptr<PersistentContainer>(new PersistentContainer(std::move(name), std::move(model)));
}

// Leaves the store unopened; loadPersistentStores must run before the contexts have data to work
// on. A null return means failure, and error may be null.
std::shared_ptr<PersistentContainer> PersistentContainer::make(std::string name, Error* error) {
    Bundle main = Bundle::main();
    auto path = main.path(name, ManagedObjectModel::compiledModelExtension);
    // Tried only when no compiled model was found. A compiled model that fails to load does not
    // fall back to json.
    if (!path) path = main.path(name, "json");
    if (!path) {
        if (error)
            *error = Error{std::string(ManagedObjectModel::errorDomain), ManagedObjectModel::invalidModelError,
                           "There is no model named " + name + " in the main bundle.", {}};
        return nullptr;
    }
    auto model = ManagedObjectModel::load(*path);
    if (!model) {
        if (error) *error = model.error();
        return nullptr;
    }
    return make(std::move(name), model.value());
}

std::string PersistentContainer::defaultDirectoryURL() { return FileManager::applicationSupportDirectory(); }

// The coordinator is built from the model_ member because the parameter has already been moved
// from. The name also picks the file: "Notes" gives "Notes.sqlite" in the default directory.
PersistentContainer::PersistentContainer(std::string name, std::shared_ptr<const ManagedObjectModel> model)
    : name_(std::move(name)), model_(std::move(model)), coordinator_(PersistentStoreCoordinator::make(model_)) {
    PersistentStoreDescription description;
    description.path = defaultDirectoryURL() + "/" + name_ + ".sqlite";
    persistentStoreDescriptions.push_back(std::move(description));
}

// Runs completion before returning, once per description, and goes on after a failure. The
// coordinator holds one store at a time, so a second description reports an error while the first
// is open. The callback must not change the list being walked.
void PersistentContainer::loadPersistentStores(
    const std::function<void(const PersistentStoreDescription&, std::optional<Error>)>& completion) {
    for (const auto& d : persistentStoreDescriptions) {
        auto added = coordinator_->addPersistentStore(d.type, d.path, d.options);
        if (completion) completion(d, added ? std::nullopt : std::optional<Error>(added.error()));
    }
}

Result<Unit, Error> PersistentContainer::destroyPersistentStore(const std::string& path) {
    // Drops the view context's objects before their file goes. Background contexts are not tracked
    // here, so their owners must reset them.
    if (viewContext_) viewContext_->reset();
    return coordinator_->destroyPersistentStore(path, SQLiteStoreType);
}

std::shared_ptr<ManagedObjectContext> PersistentContainer::viewContext() {
    if (!viewContext_) viewContext_ = ManagedObjectContext::make(ManagedObjectContext::ConcurrencyType::mainQueue, coordinator_);
    return viewContext_;
}

std::shared_ptr<ManagedObjectContext> PersistentContainer::newBackgroundContext() {
    return ManagedObjectContext::make(ManagedObjectContext::ConcurrencyType::privateQueue, coordinator_);
}

}  // namespace sdk
