// FetchedResultsController.cpp — fetching again after a change and reporting the difference.
#include <sdk/data/FetchedResultsController.h>

#include <algorithm>
#include <unordered_map>

#include "ContextInternal.h"

namespace sdk {

namespace {

// Keeps the result of a fetch grouped into sections and, when the context changes, fetches again
// and tells the delegate what differs. performFetch fills objects_ and buildSections derives
// sections_ from it; contextDidChange copies both beforehand, so it can compare old and new
// positions. Until a first fetch has succeeded, changes are ignored.
IndexPath pathAt(std::size_t section, std::size_t row) { return IndexPath{static_cast<int>(section), static_cast<int>(row)}; }

}  // namespace

// The context's list holds weak pointers, so the controller needs its shared_ptr before it can be
// listed, which rules out doing this in the constructor. The controller holds the context strongly
// and is held weakly in return, so the two do not keep each other alive.
std::shared_ptr<FetchedResultsController> FetchedResultsController::make(FetchRequest fetchRequest,
                                                                         std::shared_ptr<ManagedObjectContext> context,
                                                                         std::optional<std::string> sectionNameKeyPath) {
    auto c = std::shared_ptr<FetchedResultsController>(
        new FetchedResultsController(std::move(fetchRequest), std::move(context), std::move(sectionNameKeyPath)));
    if (c->context_) c->context_->internal().controllers.push_back(c);
    return c;
}

FetchedResultsController::FetchedResultsController(FetchRequest request, std::shared_ptr<ManagedObjectContext> context,
                                                   std::optional<std::string> sectionNameKeyPath)
    : request_(std::move(request)), context_(std::move(context)), sectionKey_(std::move(sectionNameKeyPath)) {}

FetchedResultsController::~FetchedResultsController() = default;

void FetchedResultsController::buildSections() {
    sections_.clear();
    if (!sectionKey_) {
        // Without a section key there is one unnamed section, even for an empty result.
        sections_.push_back(FetchedResultsSectionInfo{"", objects_});
        return;
    }
    for (const auto& o : objects_) {
        // A missing value describes itself as empty text, so objects without one share the section
        // with the empty name.
        std::string name = o->attributeValue(*sectionKey_).description();
        if (sections_.empty() || sections_.back().name != name) {
            // Names stay unique even when the fetch order does not group them: for A, B, A the
            // third object joins the first section, giving A with two objects and B with one.
            // contextDidChange relies on this when it matches sections by name.
            auto existing = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.name == name; });
            if (existing != sections_.end()) {
                existing->objects.push_back(o);
                continue;
            }
            sections_.push_back(FetchedResultsSectionInfo{name, {}});
        }
        sections_.back().objects.push_back(o);
    }
}

Result<Unit, Error> FetchedResultsController::performFetch() {
    if (!context_) return failure(Error{std::string(CoreDataError::domain), CoreDataError::persistentStoreOperation, "There is no context.", {}});
    if (sectionKey_) {
        // An unknown key would read as nil on every object and put them all in one unnamed
        // section, so it is reported before fetching. An unknown entity is not reported here; the
        // request goes on to fetch.
        auto entity = context_->internal().entity(request_.entityName);
        if (entity && !entity->attribute(*sectionKey_))
            return failure(Error{std::string(Predicate::errorDomain), Predicate::unknownKeyError,
                                 "keypath " + *sectionKey_ + " not found in entity " + entity->name(), {}});
    }
    auto fetched = context_->fetch(request_);
    if (!fetched) return failure(fetched.error());
    // Replaced only once the fetch has succeeded, so a failure leaves the previous objects and
    // sections in place.
    objects_ = std::move(fetched).value();
    buildSections();
    fetched_ = true;
    return Unit{};
}

std::shared_ptr<ManagedObject> FetchedResultsController::object(const IndexPath& indexPath) const {
    if (indexPath.section < 0 || indexPath.row < 0) return nullptr;
    const auto section = static_cast<std::size_t>(indexPath.section), row = static_cast<std::size_t>(indexPath.row);
    if (section >= sections_.size() || row >= sections_[section].objects.size()) return nullptr;
    return sections_[section].objects[row];
}

std::optional<IndexPath> FetchedResultsController::indexPath(const std::shared_ptr<ManagedObject>& object) const {
    // Searches by object identity, in time linear in the number of fetched objects.
    for (std::size_t s = 0; s < sections_.size(); ++s)
        for (std::size_t r = 0; r < sections_[s].objects.size(); ++r)
            if (sections_[s].objects[r] == object) return pathAt(s, r);
    return std::nullopt;
}

void FetchedResultsController::contextDidChange(const std::set<std::shared_ptr<ManagedObject>>& updated) {
    if (!fetched_) return;
    // These copies also keep the old objects alive, so the raw pointers used as map keys below
    // cannot be reused by a new object.
    auto oldSections = sections_;
    std::unordered_map<const ManagedObject*, IndexPath> oldPaths;
    for (std::size_t s = 0; s < oldSections.size(); ++s)
        for (std::size_t r = 0; r < oldSections[s].objects.size(); ++r) oldPaths[oldSections[s].objects[r].get()] = pathAt(s, r);
    auto oldObjects = objects_;
    if (!performFetch()) return;
    std::unordered_map<const ManagedObject*, IndexPath> newPaths;
    for (std::size_t s = 0; s < sections_.size(); ++s)
        for (std::size_t r = 0; r < sections_[s].objects.size(); ++r) newPaths[sections_[s].objects[r].get()] = pathAt(s, r);

    // `from` is a position in the old sections and `to` one in the new; a delete has no `to` and
    // an insert no `from`.
    struct Change {
        std::shared_ptr<ManagedObject> object;
        std::optional<IndexPath> from, to;
        FetchedResultsChangeType type;
    };
    std::vector<Change> deletes, inserts, moves, updates;
    for (const auto& o : oldObjects)
        if (!newPaths.count(o.get())) deletes.push_back({o, oldPaths[o.get()], std::nullopt, FetchedResultsChangeType::delete_});
    for (const auto& o : objects_)
        if (!oldPaths.count(o.get())) inserts.push_back({o, std::nullopt, newPaths[o.get()], FetchedResultsChangeType::insert});

    // Objects kept: those outside the longest run that kept its relative order have moved.
    std::vector<std::shared_ptr<ManagedObject>> kept;
    for (const auto& o : objects_)
        if (oldPaths.count(o.get())) kept.push_back(o);
    // Ranks count only the kept objects, so deletes and inserts around them do not look like
    // moves. Old order A B C D and new order D A C give ranks A 0, C 1, D 2, and `kept` reads 2 0
    // 1.
    std::unordered_map<const ManagedObject*, std::size_t> oldRank;
    {
        std::size_t rank = 0;
        for (const auto& o : oldObjects)
            if (newPaths.count(o.get())) oldRank[o.get()] = rank++;
    }
    // Longest increasing subsequence in n log n: tails[k] is the smallest rank that ends a run of
    // k + 1 objects, tailIndex[k] its place in `kept`, and `previous` links each object to the one
    // before it in its run. For 2 0 1, tails goes from {2} to {0} to {0, 1}, so A and C stay and D
    // moves.
    std::vector<std::size_t> tails, tailIndex, previous(kept.size(), SIZE_MAX);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::size_t v = oldRank[kept[i].get()];
        auto it = std::lower_bound(tails.begin(), tails.end(), v);
        std::size_t pos = static_cast<std::size_t>(it - tails.begin());
        if (it == tails.end()) {
            tails.push_back(v);
            tailIndex.push_back(i);
        } else {
            *it = v;
            tailIndex[pos] = i;
        }
        previous[i] = pos ? tailIndex[pos - 1] : SIZE_MAX;
    }
    std::vector<bool> stays(kept.size(), false);
    // Walks back from the end of the longest run; SIZE_MAX marks the start of a run and also
    // covers the case of no kept objects.
    for (std::size_t i = tailIndex.empty() ? SIZE_MAX : tailIndex.back(); i != SIZE_MAX; i = previous[i]) stays[i] = true;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto& o = kept[i];
        IndexPath from = oldPaths[o.get()], to = newPaths[o.get()];
        // Compared by name, since a section inserted or removed ahead shifts the index without
        // moving the object. An object can keep its place in the order and still change section,
        // which counts as a move.
        bool sectionChanged = sectionKey_ && oldSections[static_cast<std::size_t>(from.section)].name != sections_[static_cast<std::size_t>(to.section)].name;
        // A moved object that is also in `updated` is reported once, as a move.
        if (!stays[i] || sectionChanged) moves.push_back({o, from, to, FetchedResultsChangeType::move});
        else if (updated.count(o)) updates.push_back({o, from, to, FetchedResultsChangeType::update});
    }

    std::vector<std::pair<std::size_t, FetchedResultsSectionInfo>> sectionDeletes, sectionInserts;
    if (sectionKey_) {
        // Deleted sections carry their old index and inserted ones their new index.
        for (std::size_t s = 0; s < oldSections.size(); ++s)
            if (std::none_of(sections_.begin(), sections_.end(), [&](const auto& n) { return n.name == oldSections[s].name; }))
                sectionDeletes.emplace_back(s, oldSections[s]);
        for (std::size_t s = 0; s < sections_.size(); ++s)
            if (std::none_of(oldSections.begin(), oldSections.end(), [&](const auto& n) { return n.name == sections_[s].name; }))
                sectionInserts.emplace_back(s, sections_[s]);
    }
    if (deletes.empty() && inserts.empty() && moves.empty() && updates.empty() && sectionDeletes.empty() && sectionInserts.empty())
        return;
    auto d = delegate.lock();
    if (!d) return;
    auto self = shared_from_this();  // the delegate may let go of the controller meanwhile
    // The delegate hears of sections before objects, all between the will and did calls, and after
    // sections_ already holds the new result.
    d->controllerWillChangeContent(*this);
    for (const auto& [i, s] : sectionDeletes) d->controllerDidChangeSection(*this, s, i, FetchedResultsChangeType::delete_);
    for (const auto& [i, s] : sectionInserts) d->controllerDidChangeSection(*this, s, i, FetchedResultsChangeType::insert);
    for (const auto* list : {&deletes, &inserts, &moves, &updates})
        for (const auto& c : *list) d->controllerDidChangeObject(*this, c.object, c.from, c.type, c.to);
    d->controllerDidChangeContent(*this);
}

}  // namespace sdk
