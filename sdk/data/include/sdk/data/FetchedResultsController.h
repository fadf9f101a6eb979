// FetchedResultsController.h — the result of a fetch kept current: after each save (and batch
// delete or rollback) of its context it fetches again and tells its delegate what moved.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/data/ManagedObjectContext.h>
#include <sdk/foundation/IndexPath.h>

namespace sdk {

enum class FetchedResultsChangeType { insert = 1, delete_ = 2, move = 3, update = 4 };

class FetchedResultsController;

struct FetchedResultsSectionInfo {
    std::string name;
    std::vector<std::shared_ptr<ManagedObject>> objects;
    std::size_t numberOfObjects() const { return objects.size(); }
};

// The delegate's calls, in order: willChangeContent, section changes, object changes (deletes,
// inserts, moves, updates), didChangeContent; none when nothing changed.
class FetchedResultsControllerDelegate {
public:
    virtual ~FetchedResultsControllerDelegate() = default;
    virtual void controllerWillChangeContent(FetchedResultsController&) {}
    virtual void controllerDidChangeObject(FetchedResultsController&, const std::shared_ptr<ManagedObject>& object,
                                           std::optional<IndexPath> indexPath, FetchedResultsChangeType type,
                                           std::optional<IndexPath> newIndexPath) {
        (void)object, (void)indexPath, (void)type, (void)newIndexPath;
    }
    virtual void controllerDidChangeSection(FetchedResultsController&, const FetchedResultsSectionInfo& section,
                                            std::size_t sectionIndex, FetchedResultsChangeType type) {
        (void)section, (void)sectionIndex, (void)type;
    }
    virtual void controllerDidChangeContent(FetchedResultsController&) {}
};

class FetchedResultsController : public std::enable_shared_from_this<FetchedResultsController> {
public:
    // `sectionNameKeyPath`: an attribute whose value (as text) names each object's section;
    // the sort descriptors should sort by it first.
    static std::shared_ptr<FetchedResultsController> make(FetchRequest fetchRequest,
                                                          std::shared_ptr<ManagedObjectContext> context,
                                                          std::optional<std::string> sectionNameKeyPath = std::nullopt);
    ~FetchedResultsController();

    const FetchRequest& fetchRequest() const { return request_; }
    const std::shared_ptr<ManagedObjectContext>& managedObjectContext() const { return context_; }
    std::weak_ptr<FetchedResultsControllerDelegate> delegate;

    Result<Unit, Error> performFetch();
    const std::vector<std::shared_ptr<ManagedObject>>& fetchedObjects() const { return objects_; }
    const std::vector<FetchedResultsSectionInfo>& sections() const { return sections_; }
    std::shared_ptr<ManagedObject> object(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPath(const std::shared_ptr<ManagedObject>& object) const;

    // Internal: the context calls it after it changed the store.
    void contextDidChange(const std::set<std::shared_ptr<ManagedObject>>& updated);

private:
    FetchedResultsController(FetchRequest request, std::shared_ptr<ManagedObjectContext> context,
                             std::optional<std::string> sectionNameKeyPath);
    void buildSections();
    FetchRequest request_;
    std::shared_ptr<ManagedObjectContext> context_;
    std::optional<std::string> sectionKey_;
    bool fetched_ = false;
    std::vector<std::shared_ptr<ManagedObject>> objects_;
    std::vector<FetchedResultsSectionInfo> sections_;
};

}  // namespace sdk
